/*
 * Sends output to file descriptors through POSIX calls and turns failures into OutputError
 * messages that name the file and the strerror text. ReplaceFile has a caller's callback write a
 * hidden temporary next to the target, then sets its mode, syncs it, closes it and renames it over
 * the target, so the target holds either its old content or all of the new. An existing path that
 * is not a regular file, such as a pipe or device, is written in place instead. DescriptorBuffer
 * is a streambuf with a 64 KiB buffer that flushes through WriteEvery and keeps the first errno,
 * after which it refuses output; StreamFailure reads that errno back.
 */
#include "cli/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ostream>

namespace dornavo::cli {

namespace {

constexpr std::size_t kBlock = 64 * 1024;

std::string Reason(int error)
{
    return error != 0 ? std::strerror(error) : "unknown error";
}

OutputError CannotWrite(const std::string& name, int error)
{
    return OutputError("cannot write '" + name + "': " + Reason(error));
}

// Each write is at most 1 GiB, so that its count is a valid ssize_t.
constexpr std::size_t kMostPerWrite = std::size_t{1} << 30;

// 0, or the errno of the write that failed.
int WriteEvery(int descriptor, const char* data, std::size_t size)
{
    while (size > 0) {
        // Partial writes advance data and the loop continues; EINTR retries the same chunk.
        // Example: 3 GiB of text takes at least three write calls.
        const ssize_t written = ::write(descriptor, data, size < kMostPerWrite ? size : kMostPerWrite);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            // If errno is 0 after a failed write, EIO is returned so that 0 always means success.
            return errno != 0 ? errno : EIO;
        }
        if (written == 0) {
            return EIO; // a regular write never gives 0 for a positive count
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

// The folder part of a path with its final "/", or "" for a bare name.
std::string FolderOf(const std::string& path)
{
    // Example: "out/a.json" gives "out/" here and "a.json" from NameOf; for "a.json" this gives
    // "", so the temporary goes in the current directory.
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

mode_t CreationMode()
{
    // The umask can only be read by setting it, so the old mask is put back at once. Example: mask
    // 022 gives 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

void WriteInPlace(const std::string& path, const std::function<void(int, const std::string&)>& write)
{
    // There is no O_CREAT or O_TRUNC, so only an existing path opens and its old content is not
    // cut.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (descriptor < 0) {
        throw CannotWrite(path, errno);
    }
    try {
        write(descriptor, path);
    } catch (...) {
        ::close(descriptor);
        throw;
    }
    // EINTR from close is not treated as a failure.
    if (::close(descriptor) != 0 && errno != EINTR) {
        throw CannotWrite(path, errno);
    }
}

} // namespace

void WriteAll(int descriptor, std::string_view text, const std::string& name)
{
    const int error = WriteEvery(descriptor, text.data(), text.size());
    if (error != 0) {
        throw CannotWrite(name, error);
    }
}

void ReplaceFile(const std::string& path, const std::function<void(int, const std::string&)>& write)
{
    if (path.empty()) {
        throw OutputError("cannot write '': " + Reason(ENOENT));
    }
    std::string target = path;
    mode_t mode = 0;
    struct stat status {};
    // stat follows symbolic links, so a link to a regular file takes the permission bits of the
    // file it points to.
    if (::stat(path.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode)) {
            WriteInPlace(path, write);
            return;
        }
        mode = status.st_mode & 07777;
        struct stat link {};
        // For a link, the temporary and the rename use the resolved path, so the link stays and
        // the file it points to is replaced. If realpath fails, target remains the link and the
        // rename replaces the link itself.
        if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
            char resolved[PATH_MAX];
            if (::realpath(path.c_str(), resolved) != nullptr) {
                target = resolved;
            }
        }
    } else {
        mode = CreationMode();
    }

    // Example: "out/a.json" gives "out/.a.json.XXXXXX", and mkostemp replaces the X's. Keeping it
    // in the same folder lets the rename stay on one file system.
    std::string temporary = FolderOf(target) + "." + NameOf(target) + ".XXXXXX";
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) {
        throw CannotWrite(path, errno);
    }
    const auto fail = [&](int error) {
        ::close(descriptor);
        ::unlink(temporary.c_str());
        throw CannotWrite(path, error);
    };
    try {
        // The callback gets the name of the file it actually writes, here the temporary, for its
        // own error messages.
        write(descriptor, temporary);
    } catch (...) {
        ::close(descriptor);
        ::unlink(temporary.c_str());
        throw;
    }
    // mkostemp creates the file as 0600, so the intended mode is applied here. The fsync puts the
    // content on disk before the file can replace the target.
    if (::fchmod(descriptor, mode) != 0 || ::fsync(descriptor) != 0) {
        fail(errno);
    }
    if (::close(descriptor) != 0 && errno != EINTR) {
        const int error = errno;
        ::unlink(temporary.c_str());
        throw CannotWrite(path, error);
    }
    // If the rename fails, the target is untouched and only the temporary is removed.
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        throw CannotWrite(path, error);
    }
}

// --- DescriptorBuffer -------------------------------------------------------------

DescriptorBuffer::DescriptorBuffer(int descriptor) : m_descriptor(descriptor), m_buffer(kBlock)
{
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

DescriptorBuffer::~DescriptorBuffer()
{
    // Any error from this last drain is only recorded in m_error, because a destructor cannot
    // report it.
    Drain();
}

bool DescriptorBuffer::Drain()
{
    const std::size_t pending = static_cast<std::size_t>(pptr() - pbase());
    // The put area is reset before the error check, so after a failure the buffered bytes are
    // dropped and the stream always has room.
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    // Once an error has been recorded, every later drain fails without writing.
    if (m_error != 0) {
        return false;
    }
    m_error = WriteEvery(m_descriptor, m_buffer.data(), pending);
    return m_error == 0;
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c)
{
    if (!Drain()) {
        return traits_type::eof();
    }
    // An eof argument is only a request to flush, so no character is stored.
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

std::streamsize DescriptorBuffer::xsputn(const char* text, std::streamsize count)
{
    if (m_error != 0 || count <= 0) {
        // Returning 0 after an error lets the ostream set badbit. A count of 0 or less succeeds
        // without any write.
        return m_error != 0 ? 0 : count;
    }
    const auto size = static_cast<std::size_t>(count);
    if (size <= static_cast<std::size_t>(epptr() - pptr())) {
        std::memcpy(pptr(), text, size);
        pbump(static_cast<int>(size)); // at most the 64 KiB of the buffer
        return count;
    }
    // Longer than the room left: the buffer, then the text itself.
    if (!Drain()) {
        // Draining first keeps the buffered bytes ahead of the text. The long text is then written
        // directly, without being copied into the buffer.
        return 0;
    }
    m_error = WriteEvery(m_descriptor, text, size);
    return m_error == 0 ? count : 0;
}

int DescriptorBuffer::sync()
{
    return Drain() ? 0 : -1;
}

std::string StreamFailure(const std::ostream& stream)
{
    // Only a DescriptorBuffer carries an errno; other streambufs get the generic message.
    if (const auto* buffer = dynamic_cast<const DescriptorBuffer*>(stream.rdbuf()); buffer && buffer->Error() != 0) {
        return Reason(buffer->Error());
    }
    return "the stream refused the output";
}

void OccupyClosedStandardDescriptors()
{
    for (;;) {
        // open returns the lowest free descriptor, so each closed slot among 0, 1 and 2 gets
        // /dev/null. The first descriptor above 2 shows that all three are taken, and it is closed
        // again. If open fails, the loop gives up.
        const int descriptor = ::open("/dev/null", O_RDONLY);
        if (descriptor < 0) {
            return;
        }
        if (descriptor > STDERR_FILENO) {
            ::close(descriptor);
            return;
        }
    }
}

} // namespace dornavo::cli
