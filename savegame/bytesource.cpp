// Read-only files that never stop the game replacing them, and bytes in memory.
#include "savegame/bytesource.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "savegame/windowsapi.h"
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tarnholt {

Result<std::size_t> MemorySource::ReadAt(std::int64_t offset, std::span<std::uint8_t> out) {
    if (offset < 0 || static_cast<std::uint64_t>(offset) >= bytes_.size()) return std::size_t{0};
    const std::size_t n = std::min(out.size(), bytes_.size() - static_cast<std::size_t>(offset));
    // An empty span may have no storage at all, which memcpy must not see.
    if (n > 0) std::memcpy(out.data(), bytes_.data() + offset, n);
    return n;
}

std::string PathText(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

namespace {
std::string ErrnoText(int err) { return std::generic_category().message(err); }
}  // namespace

#ifdef _WIN32

namespace {

// The system's own wording, as UTF-8 whatever the code page.
std::string SystemText(DWORD err) {
    wchar_t* text = nullptr;
    const DWORD n =
        ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                         nullptr, err, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string utf8;
    if (n > 0) {
        const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(n), nullptr, 0, nullptr, nullptr);
        utf8.resize(static_cast<std::size_t>(size));
        ::WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(n), utf8.data(), size, nullptr, nullptr);
    }
    if (text) ::LocalFree(text);
    while (!utf8.empty() && (utf8.back() == '\n' || utf8.back() == '\r' || utf8.back() == '.' || utf8.back() == ' '))
        utf8.pop_back();
    return utf8.empty() ? "error " + std::to_string(err) : utf8;
}

// The reasons the other platforms give, where Windows means the same.
std::string OpenErrorText(DWORD err, const std::filesystem::path& path) {
    switch (err) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return ErrnoText(ENOENT);
    case ERROR_ACCESS_DENIED: {
        // A folder cannot be opened as a file at all.
        const DWORD attributes = ::GetFileAttributesW(path.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return "is a directory";
        return ErrnoText(EACCES);
    }
    default: return SystemText(err);
    }
}

}  // namespace

Result<ReadOnlyFile> ReadOnlyFile::Open(const std::filesystem::path& path, std::string shownPath) {
    // Shared for writing and deleting too: a game that replaces its save while
    // it is read here must not be refused, or that save is lost.
    HANDLE h = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (h == INVALID_HANDLE_VALUE) return ReadError{shownPath, OpenErrorText(::GetLastError(), path)};
    ReadOnlyFile file(h, std::move(shownPath));
    // A pipe, a console or a device is no save file.
    if (::GetFileType(h) != FILE_TYPE_DISK) return ReadError{file.shownPath_, "not a regular file", true};
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(h, &info)) return ReadError{file.shownPath_, SystemText(::GetLastError())};
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return ReadError{file.shownPath_, "is a directory", true};
    return file;
}

ReadOnlyFile::~ReadOnlyFile() {
    if (handle_ != kNone) ::CloseHandle(handle_);
}

Result<std::size_t> ReadOnlyFile::ReadAt(std::int64_t offset, std::span<std::uint8_t> out) {
    if (offset < 0) return std::size_t{0};
    std::size_t done = 0;
    while (done < out.size()) {
        const auto at = static_cast<std::uint64_t>(offset) + done;
        OVERLAPPED where{};
        where.Offset = static_cast<DWORD>(at);
        where.OffsetHigh = static_cast<DWORD>(at >> 32);
        const auto want = static_cast<DWORD>(std::min<std::size_t>(out.size() - done, 1u << 30));
        DWORD got = 0;
        if (!::ReadFile(handle_, out.data() + done, want, &got, &where)) {
            const DWORD err = ::GetLastError();
            if (err == ERROR_HANDLE_EOF) break;
            return ReadError{shownPath_, SystemText(err)};
        }
        if (got == 0) break;
        done += got;
    }
    return done;
}

#else

Result<ReadOnlyFile> ReadOnlyFile::Open(const std::filesystem::path& path, std::string shownPath) {
    // What is no regular file is refused before it is opened: opening a
    // socket fails with a reason that misleads, and opening a terminal or a
    // device may do something.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return ReadError{shownPath, S_ISDIR(st.st_mode) ? "is a directory" : "not a regular file", true};
    // O_NONBLOCK keeps a FIFO from waiting for a writer; fstat then rejects
    // one put in place meanwhile.
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return ReadError{shownPath, ErrnoText(errno)};
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        return ReadError{shownPath, ErrnoText(err)};
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return ReadError{shownPath, S_ISDIR(st.st_mode) ? "is a directory" : "not a regular file", true};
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
