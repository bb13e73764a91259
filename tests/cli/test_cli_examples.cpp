// Every example command that the texts show a user (--help, the manual pages,
// the README) is taken from the texts themselves and run: each must end with
// status 0.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/ProgramRunner.h"

namespace dornavo::cli::test {
namespace {

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    const std::size_t last = text.find_last_not_of(" \t");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// One example: where it was found and its arguments, as the shell splits
// them.
struct Example {
    std::string where;
    std::vector<std::string> args;
};

// The words of a shell command from "dornavo-calc" on, up to a pipe, a
// closing parenthesis of $(...) or the end: quotes and backslashes as the
// shell reads them, $NAME replaced by `value` for the loop variable `name`.
std::vector<std::string> ShellWords(const std::string& command, const std::string& name, const std::string& value)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    for (std::size_t i = 0; i < command.size(); ++i) {
        const char c = command[i];
        if (c == '\'') {
            const std::size_t end = command.find('\'', i + 1);
            word += command.substr(i + 1, end - i - 1);
            inWord = true;
            i = end;
        } else if (c == '"') {
            const std::size_t end = command.find('"', i + 1);
            word += command.substr(i + 1, end - i - 1);
            inWord = true;
            i = end;
        } else if (c == '\\' && i + 1 < command.size()) {
            word += command[++i];
            inWord = true;
        } else if (c == '$' && !name.empty() && command.compare(i + 1, name.size(), name) == 0) {
            word += value;
            inWord = true;
            i += name.size();
        } else if (c == '|' || c == ')') {
            break;
        } else if (c == ' ' || c == '\t') {
            if (inWord) {
                words.push_back(word);
            }
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) {
        words.push_back(word);
    }
    return words;
}

// The examples of a text's command lines (already free of its markup): a
// line "$ dornavo-calc ..." with its continuation lines ("\" at the end), and
// within "for NAME in A B C; do ... done" each line calling dornavo-calc, run
// once per value. A line of the synopsis (PAGE, GROUP) is no example; nor is
// "dornavo-calc" merely named in a sentence.
std::vector<Example> ExamplesOf(const std::string& source, const std::vector<std::string>& lines, bool bare)
{
    static const std::regex loop(R"(^\s*for (\w+) in ([^;]*); do\s*$)");
    std::vector<Example> examples;
    std::string loopName;
    std::vector<std::string> loopValues{""};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::smatch match;
        if (std::regex_match(lines[i], match, loop)) {
            loopName = match[1];
            loopValues = ShellWords(match[2], "", "");
            continue;
        }
        if (Trimmed(lines[i]) == "done") {
            loopName.clear();
            loopValues = {""};
            continue;
        }
        const std::string line = Trimmed(lines[i]);
        std::size_t at = std::string::npos;
        if (line.rfind("$ dornavo-calc ", 0) == 0) {
            at = 2;
        } else if (!loopName.empty() || bare) {
            const std::size_t found = line.find("dornavo-calc ");
            const bool starts = found == 0 || (found != std::string::npos && line[found - 1] == '(');
            at = starts ? found : std::string::npos;
        }
        if (at == std::string::npos) {
            continue;
        }
        std::string command = line.substr(at);
        const std::size_t first = i + 1;
        while (!command.empty() && command.back() == '\\' && i + 1 < lines.size()) {
            command.pop_back();
            command += " " + Trimmed(lines[++i]);
        }
        if (command.find(" PAGE") != std::string::npos) {
            continue; // the synopsis
        }
        for (const std::string& value : loopValues) {
            std::vector<std::string> words = ShellWords(command, loopName, value);
            words.erase(words.begin()); // the program's name
            examples.push_back({source + ":" + std::to_string(first) + (value.empty() ? "" : " with " + value),
                                words});
        }
    }
    return examples;
}

// The manual page's text: roff escapes as they print, requests left out.
std::vector<std::string> ManLines(const std::string& roff)
{
    static const std::vector<std::pair<std::string, std::string>> escapes{
        {"\\-", "-"}, {"\\(aq", "'"}, {"\\(dq", "\""}, {"\\(+-", "±"}, {"\\(mi", "-"}, {"\\(mu", "×"},
        {"\\|", ""},  {"\\fI", ""},   {"\\fB", ""},    {"\\fR", ""},    {"\\fP", ""},   {"\\c", ""},
        {"\\e", "\\"}};
    std::vector<std::string> lines;
    for (std::string line : Lines(roff)) {
        if (!line.empty() && line[0] == '.') {
            lines.emplace_back();
            continue;
        }
        for (const auto& [from, to] : escapes) {
            for (std::size_t at = line.find(from); at != std::string::npos; at = line.find(from, at + to.size())) {
                line.replace(at, from.size(), to);
            }
        }
        lines.push_back(line);
    }
    return lines;
}

// The README's code blocks only (indented by four spaces), so that a command
// named in a sentence is not taken for an example.
std::vector<std::string> ReadmeCode(const std::string& markdown)
{
    std::vector<std::string> lines;
    for (const std::string& line : Lines(markdown)) {
        lines.push_back(line.rfind("    ", 0) == 0 ? line : std::string());
    }
    return lines;
}

TEST(CliExamples, EveryExampleOfTheHelpTheManualAndTheReadmeRuns)
{
    const ProgramOutcome help = RunProgram({"--help"});
    ASSERT_EQ(help.status, 0);
    const std::string root = DORNAVO_SOURCE_DIR;
    struct Source {
        std::string name;
        std::vector<Example> examples;
        std::size_t atLeast; // as many as the text shows today, so that none is lost unseen
    };
    const Source sources[] = {
        {"--help", ExamplesOf("--help", Lines(help.out), true), 7},
        {"dornavo-calc.1", ExamplesOf("dornavo-calc.1", ManLines(ReadFile(root + "/data/man/dornavo-calc.1")), false),
         14},
        {"README.md", ExamplesOf("README.md", ReadmeCode(ReadFile(root + "/README.md")), false), 13},
    };

    // A folder of its own: an example may write a file (--output).
    std::string folder = ::testing::TempDir() + "dornavo-examples-XXXXXX";
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(folder.c_str()), 0);
    for (const Source& source : sources) {
        EXPECT_GE(source.examples.size(), source.atLeast) << source.name;
        for (const Example& example : source.examples) {
            std::string line = "dornavo-calc";
            for (const std::string& arg : example.args) {
                line += " " + arg;
            }
            const ProgramOutcome outcome = RunProgram(example.args);
            EXPECT_EQ(outcome.status, 0) << example.where << ": " << line << "\n" << outcome.err;
        }
    }
    EXPECT_EQ(chdir(previous), 0);
    std::system(("rm -rf '" + folder + "'").c_str());
}

// The extraction itself, on a text with each form it knows.
TEST(CliExamples, TakesCommandsContinuationsLoopsAndQuotes)
{
    const std::vector<std::string> text = {
        "    $ dornavo-calc chi-square 1 'counts[1][2]=12' \\",
        "        --lang en | grep x",
        "    dornavo-calc PAGE GROUP [NAME=TEXT ...]",
        "    for d in 0.01 0.02; do",
        "      n=$(dornavo-calc 1 1 precision1=$d | sed -n 's/x//p')",
        "    done",
        "    dornavo-calc 1 1 after the loop, not an example",
    };
    const std::vector<Example> examples = ExamplesOf("t", text, false);
    ASSERT_EQ(examples.size(), 3u);
    EXPECT_EQ(examples[0].args, (std::vector<std::string>{"chi-square", "1", "counts[1][2]=12", "--lang", "en"}));
    EXPECT_EQ(examples[1].args, (std::vector<std::string>{"1", "1", "precision1=0.01"}));
    EXPECT_EQ(examples[2].args, (std::vector<std::string>{"1", "1", "precision1=0.02"}));
    EXPECT_EQ(examples[2].where, "t:5 with 0.02");
}

} // namespace
} // namespace dornavo::cli::test
