#include "readfile.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrix::imagefile {
namespace {

// A pipe's or device's bytes come in pieces of this size at most.
constexpr std::size_t Piece = 1 << 20;

class Descriptor {
public:
    explicit Descriptor(int fd)
        : fd_(fd) {}
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

FileBytes ReadFile(const std::string &path) {
    const std::string tooLarge = "the file is larger than 256 MiB, more than a photo needs";
    // Not blocking: a FIFO that nothing writes to opens at once, and reads
    // as empty.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status = {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0)
        return {{}, "cannot be read"};
    if (S_ISDIR(status.st_mode))
        return {{}, "is a folder, not an image file"};
    const bool regular = S_ISREG(status.st_mode);
    const auto size = std::size_t(status.st_size);
    if (regular && size > MaxFileBytes)
        return {{}, tooLarge};
    if (::fcntl(file.get(), F_SETFL, ::fcntl(file.get(), F_GETFL) & ~O_NONBLOCK) != 0)
        return {{}, "cannot be read"};
    FileBytes result;
    Bytes &bytes = result.bytes;
    if (regular)
        bytes.reserve(size + 1);
    for (;;) {
        const std::size_t at = bytes.size();
        // One byte more than a regular file has: its end is seen at once.
        const std::size_t wanted = regular && at <= size ? size + 1 - at : Piece;
        bytes.resize(at + wanted);
        const ::ssize_t got = ::read(file.get(), bytes.data() + at, wanted);
        if (got < 0 && errno == EINTR) {
            bytes.resize(at);
            continue;
        }
        if (got < 0)
            return {{}, "cannot be read"};
        bytes.resize(at + std::size_t(got));
        if (got == 0)
            break;
        if (bytes.size() > MaxFileBytes)
            return {{}, tooLarge};
        // An endless device (/dev/zero) is no image from its first bytes.
        if (!regular && at < 8 && bytes.size() >= 8 && !IsImageStart(bytes))
            break;
    }
    return result;
}

} // namespace tavrix::imagefile
