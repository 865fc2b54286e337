#pragma once

// What every fuzz target shares: the input as a C stream for the plain
// reading, and a check that stops the run where the two readings differ.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace tarnholt::fuzz {

inline void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The bytes as a read-only stream; a temporary file, since an in-memory stream
// of no bytes is not portable.
inline File AsFile(const std::uint8_t* data, std::size_t size) {
    File f(std::tmpfile());
    Check(f != nullptr, "tmpfile");
    if (size) Check(std::fwrite(data, 1, size, f.get()) == size, "fwrite");
    std::rewind(f.get());
    return f;
}

}  // namespace tarnholt::fuzz
