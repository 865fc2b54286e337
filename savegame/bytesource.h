#pragma once

// Read-only bytes from a file or memory: the one way the core reads the game's files.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "savegame/result.h"

namespace tarnholt {

// Random-access, read-only bytes. Reads at or past the end return 0 bytes; a
// short count means the end was reached.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual Result<std::size_t> ReadAt(std::int64_t offset, std::span<std::uint8_t> out) = 0;
    // How a failure names this source to the user.
    virtual std::string Name() const = 0;
};

// A path as UTF-8 text for messages; path::string() may throw on Windows for
// a name outside the ANSI code page.
std::string PathText(const std::filesystem::path& path);

class MemorySource final : public ByteSource {
public:
    explicit MemorySource(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
    explicit MemorySource(std::string_view bytes) : bytes_(bytes.begin(), bytes.end()) {}
    Result<std::size_t> ReadAt(std::int64_t offset, std::span<std::uint8_t> out) override;
    std::string Name() const override { return "(memory)"; }

private:
    std::vector<std::uint8_t> bytes_;
};

// A game file opened for reading only. Anything but a regular file (a
// directory, a pipe, a device, a dangling link) fails to open, and opening never
// waits on a pipe's writer. The game may delete, rename or rewrite the file
// while it is open here.
class ReadOnlyFile final : public ByteSource {
public:
    static Result<ReadOnlyFile> Open(const std::filesystem::path& path, std::string shownPath);

    ReadOnlyFile(ReadOnlyFile&& other) noexcept;
    ReadOnlyFile& operator=(ReadOnlyFile&& other) noexcept;
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    ~ReadOnlyFile() override;

    Result<std::size_t> ReadAt(std::int64_t offset, std::span<std::uint8_t> out) override;
    std::string Name() const override { return shownPath_; }

private:
#ifdef _WIN32
    using Handle = void*;  // a HANDLE, without <windows.h> in every includer
    static constexpr Handle kNone = nullptr;
#else
    using Handle = int;
    static constexpr Handle kNone = -1;
#endif
    ReadOnlyFile(Handle handle, std::string shownPath) : handle_(handle), shownPath_(std::move(shownPath)) {}
    Handle handle_ = kNone;
    std::string shownPath_;
};

}  // namespace tarnholt
