#include "savegame/bytesource.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#ifdef _WIN32
#include <cstdio>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tarnholt {

Result<std::size_t> MemorySource::ReadAt(std::int64_t offset, std::span<std::uint8_t> out) {
    if (offset < 0 || static_cast<std::uint64_t>(offset) >= bytes_.size()) return std::size_t{0};
    const std::size_t n = std::min(out.size(), bytes_.size() - static_cast<std::size_t>(offset));
    std::memcpy(out.data(), bytes_.data() + offset, n);
    return n;
}

namespace {
std::string ErrnoText(int err) { return std::generic_category().message(err); }
}  // namespace

#ifdef _WIN32

Result<ReadOnlyFile> ReadOnlyFile::Open(const std::filesystem::path& path, std::string shownPath) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec) return ReadError{shownPath, ec.message()};
    if (!std::filesystem::is_regular_file(status)) return ReadError{shownPath, "not a regular file"};
    std::FILE* f = _wfopen(path.c_str(), L"rb");
    if (!f) return ReadError{shownPath, ErrnoText(errno)};
    return ReadOnlyFile(f, std::move(shownPath));
}

ReadOnlyFile::~ReadOnlyFile() {
    if (handle_ != kNone) std::fclose(handle_);
}

Result<std::size_t> ReadOnlyFile::ReadAt(std::int64_t offset, std::span<std::uint8_t> out) {
    std::FILE* f = handle_;
    if (offset < 0) return std::size_t{0};
    if (_fseeki64(f, offset, SEEK_SET) != 0) return ReadError{shownPath_, ErrnoText(errno)};
    const std::size_t n = std::fread(out.data(), 1, out.size(), f);
    if (n < out.size() && std::ferror(f)) return ReadError{shownPath_, "read error"};
    return n;
}

#else

Result<ReadOnlyFile> ReadOnlyFile::Open(const std::filesystem::path& path, std::string shownPath) {
    // O_NONBLOCK keeps a FIFO from waiting for a writer; fstat then rejects it.
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return ReadError{shownPath, ErrnoText(errno)};
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        return ReadError{shownPath, ErrnoText(err)};
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return ReadError{shownPath, S_ISDIR(st.st_mode) ? "is a directory" : "not a regular file"};
    }
    return ReadOnlyFile(fd, std::move(shownPath));
}

ReadOnlyFile::~ReadOnlyFile() {
    if (handle_ != kNone) ::close(handle_);
}

Result<std::size_t> ReadOnlyFile::ReadAt(std::int64_t offset, std::span<std::uint8_t> out) {
    if (offset < 0) return std::size_t{0};
    const int fd = handle_;
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t n = ::pread(fd, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return ReadError{shownPath_, ErrnoText(errno)};
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

#endif

ReadOnlyFile::ReadOnlyFile(ReadOnlyFile&& other) noexcept
    : handle_(std::exchange(other.handle_, kNone)), shownPath_(std::move(other.shownPath_)) {}

ReadOnlyFile& ReadOnlyFile::operator=(ReadOnlyFile&& other) noexcept {
    if (this != &other) {
        ReadOnlyFile old(std::move(*this));
        handle_ = std::exchange(other.handle_, kNone);
        shownPath_ = std::move(other.shownPath_);
    }
    return *this;
}

}  // namespace tarnholt
