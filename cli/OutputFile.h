#pragma once
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

// Output that is either written whole or said to have failed: standard output
// through a buffer that keeps the system's reason for a failed write, and
// files replaced only once their new content is complete.
namespace dornavo::cli {

// Output that could not be written: the message names the output and the
// system's reason ("cannot write 'x.pdf': No space left on device").
class OutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes every byte of `text` to the descriptor, resuming after a signal
// and after short writes. Throws OutputError naming `name` on the first
// failure.
void WriteAll(int descriptor, std::string_view text, const std::string& name);

// Replaces the file at `path` with what `write` puts in a new temporary file
// beside it (same folder, so that the rename cannot cross file systems):
// `write` gets the temporary file's open descriptor and its path, and throws
// OutputError when it cannot finish. Once `write` returns, the file is synced
// to disk, given the mode of the file it replaces (or 0666 less the umask),
// closed and renamed over `path`; a rename is atomic, so `path` holds either
// its old content or the whole new one, whatever fails and however many
// writers race. On any failure the temporary file is removed, `path` is
// untouched and OutputError says why. A `path` that names something other
// than a regular file (a device such as /dev/stdout, a pipe) is written in
// place, as there is nothing to replace. A symbolic link is followed: the
// file it names is replaced, the link stays.
void ReplaceFile(const std::string& path, const std::function<void(int descriptor, const std::string& written)>& write);

// A stream buffer writing to a descriptor (standard output), in blocks of
// 64 KiB. The first failed write is kept, with its errno: every later write
// then fails too, so that the stream's badbit stays set and a program can
// stop early and say why.
class DescriptorBuffer : public std::streambuf {
public:
    explicit DescriptorBuffer(int descriptor);
    ~DescriptorBuffer() override;
    DescriptorBuffer(const DescriptorBuffer&) = delete;
    DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

    // The errno of the first failed write, 0 while none failed.
    int Error() const { return m_error; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    bool Drain();

    int m_descriptor;
    int m_error = 0;
    std::vector<char> m_buffer;
};

// The reason a stream's writes failed, as the system gives it for a
// DescriptorBuffer ("No space left on device"), else a general one.
std::string StreamFailure(const std::ostream& stream);

// Gives each closed standard descriptor (0, 1, 2) /dev/null opened for
// reading only, so that no file the program opens later takes its number:
// writes to a closed standard output then fail (EBADF) instead of landing in
// that file.
void OccupyClosedStandardDescriptors();

} // namespace dornavo::cli
