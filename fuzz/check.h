#pragma once

// What every fuzz target shares: the input as a C stream for the plain
// reading, and a check that stops the run where the two readings differ.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#ifdef _WIN32
#include <filesystem>

#include "scratchfile.h"
#endif

namespace tarnholt::fuzz {

inline void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}

#ifdef _WIN32
// Windows' tmpfile() writes into the drive's root folder, and fails now and
// then under wine when several replays run at once.
using File = test::ScratchFile;

inline File AsFile(const std::uint8_t* data, std::size_t size) {
    return File(std::filesystem::temp_directory_path(), data, size);
}
#else
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The bytes as a read-only stream; a temporary file, since an in-memory stream
// of no bytes is not portable. Nameless, as it is the cheapest for libFuzzer.
inline File AsFile(const std::uint8_t* data, std::size_t size) {
    File f(std::tmpfile());
    Check(f != nullptr, "tmpfile");
    if (size) Check(std::fwrite(data, 1, size, f.get()) == size, "fwrite");
    std::rewind(f.get());
    return f;
}
#endif

}  // namespace tarnholt::fuzz
