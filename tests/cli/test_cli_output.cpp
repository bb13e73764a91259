// What dornavo-calc writes either reaches its reader whole or fails loudly:
// standard output on a full device, closed, or read by a reader gone; files
// of --output replaced only once complete, on a file system that fills up,
// and by writers racing for one name.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CalcArguments.h"
#include "cli/OutputFile.h"
#include "tests/cli/ProgramRunner.h"

namespace dornavo::cli::test {
namespace {

void WriteText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = ::testing::TempDir() + "dornavo-output-XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr) {
            m_path = pattern;
        }
    }
    ~TempFolder()
    {
        if (!m_path.empty()) {
            std::system(("rm -rf '" + m_path + "'").c_str());
        }
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::string File(const std::string& name) const { return m_path + "/" + name; }
    bool Made() const { return !m_path.empty(); }
    // The names in the folder, sorted: a temporary file left behind shows.
    std::set<std::string> Names() const
    {
        std::set<std::string> names;
        if (DIR* dir = opendir(m_path.c_str())) {
            while (const dirent* entry = readdir(dir)) {
                const std::string name = entry->d_name;
                if (name != "." && name != "..") {
                    names.insert(name);
                }
            }
            closedir(dir);
        }
        return names;
    }

private:
    std::string m_path;
};

// How the program's standard output is given to it.
enum class Sink {
    DevFull,  // /dev/full: every write fails with ENOSPC
    Closed,   // descriptor 1 closed
    GoneRead, // a pipe whose reading end is closed, SIGPIPE ignored
};

const char* SinkName(Sink sink)
{
    switch (sink) {
    case Sink::DevFull:
        return "/dev/full";
    case Sink::Closed:
        return "closed";
    case Sink::GoneRead:
        return "pipe closed early";
    }
    return "?";
}

struct Sunk {
    int status = -1;
    std::string err;
};

// Runs the program with standard error read back and standard output as
// `sink`; `fileSizeLimit` (bytes, when positive) caps the files it may write,
// SIGXFSZ ignored, as a full file system stops them.
Sunk RunWith(const std::vector<std::string>& args, std::optional<Sink> sink, rlim_t fileSizeLimit = 0)
{
    std::vector<std::string> strings{DORNAVO_CALC_PATH};
    strings.insert(strings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& text : strings) {
        argv.push_back(text.data());
    }
    argv.push_back(nullptr);

    // The system's reasons in English, as the test's strerror gives them.
    setenv("LC_ALL", "C", 1);
    int errPipe[2];
    int outPipe[2] = {-1, -1};
    if (pipe2(errPipe, O_CLOEXEC) != 0 || (sink == Sink::GoneRead && pipe2(outPipe, O_CLOEXEC) != 0)) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return {};
    }
    if (sink == Sink::GoneRead) {
        close(outPipe[0]); // the reader is gone before the program starts
    }
    const int devFull = sink == Sink::DevFull ? open("/dev/full", O_WRONLY | O_CLOEXEC) : -1;
    const pid_t pid = fork();
    if (pid == 0) {
        // Only async-signal-safe calls until exec.
        dup2(errPipe[1], STDERR_FILENO);
        if (sink == Sink::DevFull) {
            dup2(devFull, STDOUT_FILENO);
        } else if (sink == Sink::Closed) {
            close(STDOUT_FILENO);
        } else if (sink == Sink::GoneRead) {
            dup2(outPipe[1], STDOUT_FILENO);
            signal(SIGPIPE, SIG_IGN);
        }
        if (fileSizeLimit > 0) {
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
            signal(SIGXFSZ, SIG_IGN);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(errPipe[1]);
    if (devFull >= 0) {
        close(devFull);
    }
    if (sink == Sink::GoneRead) {
        close(outPipe[1]);
    }
    Sunk run;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(errPipe[0], buffer, sizeof buffer);
        if (n > 0) {
            run.err.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    close(errPipe[0]);
    int wstatus = 0;
    while (waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
    }
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    return run;
}

// --- Standard output -------------------------------------------------------------

TEST(CliOutput, AStandardOutputThatFailsIsAnErrorWithItsReason)
{
    const std::vector<std::vector<std::string>> commands = {
        {"1", "1"},
        {"1", "1", "--json"},
        {"1", "1", "--vary", "precision1=0.01:0.05:0.01"},
        // Many times the output buffer: the failure comes mid-output.
        {"1", "1", "--vary", "precision1=0.001:0.5:0.0001", "--json"},
        {"1", "1", "--report", "text"},
        {"1", "--fields"},
        {"--help"},
        // A stopped calculation whose output is lost is a lost output too.
        {"7", "1", "value=1.2"},
    };
    const struct {
        Sink sink;
        int error;
    } sinks[] = {{Sink::DevFull, ENOSPC}, {Sink::Closed, EBADF}, {Sink::GoneRead, EPIPE}};
    for (const auto& [sink, error] : sinks) {
        for (const auto& args : commands) {
            std::string line;
            for (const std::string& arg : args) {
                line += " " + arg;
            }
            SCOPED_TRACE(std::string(SinkName(sink)) + ":" + line);
            const Sunk run = RunWith(args, sink);
            EXPECT_EQ(run.status, kOutput);
            EXPECT_EQ(run.err, std::string("dornavo-calc: cannot write the standard output: ") +
                                   std::strerror(error) + "\n");
        }
    }
}

// --- Files of --output ------------------------------------------------------------

const std::vector<std::string> kReport{"1", "1", "proportion1=0.3", "populationSize=10000", "--report"};

std::vector<std::string> ReportTo(const std::string& format, const std::string& path)
{
    std::vector<std::string> args = kReport;
    args.insert(args.end(), {format, "--output", path});
    return args;
}

TEST(CliOutputFile, AFailedWriteLeavesTheOldFileAndSaysWhy)
{
    std::vector<std::string> formats = {"text", "html"};
    if (HasPdfReports()) {
        formats.push_back("pdf");
    }
    for (const std::string& format : formats) {
        SCOPED_TRACE(format);
        TempFolder folder;
        ASSERT_TRUE(folder.Made());
        const std::string path = folder.File("report");
        const std::string old = "the old report\n";
        WriteText(path, old);
        // 200 bytes hold the old report, not a new one: the file system is
        // full for this program.
        const Sunk run = RunWith(ReportTo(format, path), std::nullopt, 200);
        EXPECT_EQ(run.status, kOutput);
        EXPECT_TRUE(Contains(run.err, "dornavo-calc: cannot write '" + path + "': ")) << run.err;
        EXPECT_FALSE(Contains(run.err, "--help")) << run.err;
        EXPECT_EQ(ReadFile(path), old);
        EXPECT_EQ(folder.Names(), std::set<std::string>{"report"}) << "a temporary file is left";

        // With room, the same command replaces it.
        const ProgramOutcome written = RunProgram(ReportTo(format, path));
        EXPECT_EQ(written.status, kComputed) << written.err;
        EXPECT_NE(ReadFile(path), old);
        EXPECT_EQ(folder.Names(), std::set<std::string>{"report"});
    }
}

// A PDF cut short anywhere (its first block, its middle, its last byte) is a
// failed write: the old file stays and the system's reason is said.
TEST(CliOutputFile, APdfCutShortIsAFailedWrite)
{
    if (!HasPdfReports()) {
        GTEST_SKIP() << "this build writes no PDF";
    }
    TempFolder folder;
    ASSERT_TRUE(folder.Made());
    const std::string path = folder.File("report.pdf");
    const ProgramOutcome whole = RunProgram(ReportTo("pdf", path));
    ASSERT_EQ(whole.status, kComputed) << whole.err;
    const rlim_t size = ReadFile(path).size();
    ASSERT_GT(size, 2000u);
    const std::string old = "the old report\n";
    for (const rlim_t limit : {rlim_t{1000}, size / 2, size - 1}) {
        SCOPED_TRACE("file size limit " + std::to_string(limit) + " of " + std::to_string(size));
        WriteText(path, old);
        const Sunk run = RunWith(ReportTo("pdf", path), std::nullopt, limit);
        EXPECT_EQ(run.status, kOutput);
        EXPECT_EQ(run.err, "dornavo-calc: cannot write '" + path + "': " + std::strerror(EFBIG) + "\n");
        EXPECT_EQ(ReadFile(path), old);
        EXPECT_EQ(folder.Names(), std::set<std::string>{"report.pdf"}) << "a temporary file is left";
    }
}

TEST(CliOutputFile, ADeviceIsWrittenInPlaceAndItsFailureSaid)
{
    const std::vector<std::string> english{"LC_ALL=C"};
    const ProgramOutcome full = RunProgram(ReportTo("text", "/dev/full"), english);
    EXPECT_EQ(full.status, kOutput);
    EXPECT_EQ(full.err, std::string("dornavo-calc: cannot write '/dev/full': ") + std::strerror(ENOSPC) + "\n");
    const ProgramOutcome null = RunProgram(ReportTo("text", "/dev/null"));
    EXPECT_EQ(null.status, kComputed) << null.err;
    const ProgramOutcome missing = RunProgram(ReportTo("text", "/nonexistent-folder/report.txt"), english);
    EXPECT_EQ(missing.status, kOutput);
    EXPECT_EQ(missing.err, std::string("dornavo-calc: cannot write '/nonexistent-folder/report.txt': ") +
                               std::strerror(ENOENT) + "\n");
}

// Twenty writers of one file at once, each with its own report: the file
// ends as one of them, whole.
TEST(CliOutputFile, ConcurrentWritersLeaveOneWholeFile)
{
    std::vector<std::string> formats = {"text"};
    if (HasPdfReports()) {
        formats.push_back("pdf");
    }
    for (const std::string& format : formats) {
        SCOPED_TRACE(format);
        TempFolder folder;
        ASSERT_TRUE(folder.Made());
        const std::string path = folder.File("shared");
        constexpr int kWriters = 20;
        std::vector<pid_t> writers;
        for (int i = 0; i < kWriters; ++i) {
            std::vector<std::string> strings{DORNAVO_CALC_PATH, "1", "1",
                                             "proportion1=0." + std::to_string(10 + i),
                                             "--report", format, "--output", path};
            std::vector<char*> argv;
            for (std::string& text : strings) {
                argv.push_back(text.data());
            }
            argv.push_back(nullptr);
            const pid_t pid = fork();
            if (pid == 0) {
                execv(argv[0], argv.data());
                _exit(127);
            }
            ASSERT_GT(pid, 0);
            writers.push_back(pid);
        }
        for (const pid_t pid : writers) {
            int wstatus = 0;
            while (waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
            }
            EXPECT_TRUE(WIFEXITED(wstatus) && WEXITSTATUS(wstatus) == 0);
        }
        EXPECT_EQ(folder.Names(), std::set<std::string>{"shared"}) << "a temporary file is left";
        const std::string written = ReadFile(path);
        if (format == "text") {
            std::set<std::string> whole;
            for (int i = 0; i < kWriters; ++i) {
                whole.insert(RunProgram({"1", "1", "proportion1=0." + std::to_string(10 + i), "--report", "text"}).out);
            }
            EXPECT_EQ(whole.count(written), 1u) << written;
        } else {
            // A whole PDF: its header, its end, and the cross-reference
            // table where its last line but one says.
            ASSERT_GT(written.size(), 100u);
            EXPECT_EQ(written.compare(0, 5, "%PDF-"), 0);
            const std::size_t start = written.rfind("startxref\n");
            ASSERT_NE(start, std::string::npos);
            const std::size_t offset = std::strtoull(written.c_str() + start + 10, nullptr, 10);
            EXPECT_EQ(written.compare(offset, 4, "xref"), 0);
            EXPECT_EQ(written.compare(written.size() - 6, 6, "%%EOF\n"), 0);
        }
    }
}

// --- The replacing writer itself -----------------------------------------------------

TEST(ReplaceFile, AWriterThatFailsMidwayLeavesTheOldFile)
{
    TempFolder folder;
    ASSERT_TRUE(folder.Made());
    const std::string path = folder.File("data.csv");
    WriteText(path, "old,complete\n");
    try {
        ReplaceFile(path, [&](int descriptor, const std::string& written) {
            EXPECT_NE(written, path);
            WriteAll(descriptor, "new,cut", written);
            throw OutputError("cannot write '" + path + "': " + std::strerror(ENOSPC));
        });
        ADD_FAILURE() << "no error";
    } catch (const OutputError& error) {
        EXPECT_EQ(std::string(error.what()), "cannot write '" + path + "': " + std::strerror(ENOSPC));
    }
    EXPECT_EQ(ReadFile(path), "old,complete\n");
    EXPECT_EQ(folder.Names(), std::set<std::string>{"data.csv"});
}

TEST(ReplaceFile, KeepsTheModeAndFollowsALink)
{
    TempFolder folder;
    ASSERT_TRUE(folder.Made());
    const std::string path = folder.File("report.txt");
    WriteText(path, "old");
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    const std::string link = folder.File("latest");
    ASSERT_EQ(symlink("report.txt", link.c_str()), 0);
    ReplaceFile(link, [&](int descriptor, const std::string& written) { WriteAll(descriptor, "new", written); });
    EXPECT_EQ(ReadFile(path), "new");
    struct stat status {};
    ASSERT_EQ(lstat(link.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode)) << "the link is kept";
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"latest", "report.txt"}));

    // A new file gets 0666 less the umask.
    const mode_t mask = umask(022);
    const std::string fresh = folder.File("fresh.txt");
    ReplaceFile(fresh, [&](int descriptor, const std::string& written) { WriteAll(descriptor, "x", written); });
    umask(mask);
    ASSERT_EQ(stat(fresh.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0644u);
}

} // namespace
} // namespace dornavo::cli::test
