#pragma once

// Bytes in a named file of their own, opened as a C stream for the plain
// reading and removed afterwards. std::tmpfile() will not do: on Windows it
// writes into the drive's root folder, which may be refused, and under wine it
// fails now and then when several tests call it at once.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

namespace tarnholt::test {

class ScratchFile {
public:
    // In `dir`, under a name of its own. Throws when the file cannot be
    // written or opened, so that no test reads through a null stream.
    ScratchFile(const std::filesystem::path& dir, const void* data, std::size_t size) {
        std::random_device seed;
        path_ = dir / ("scratch-" + std::to_string(seed()) + "-" + std::to_string(seed()));
        {
            std::ofstream out(path_, std::ios::binary | std::ios::trunc);
            out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
            out.close();
            if (!out) throw std::runtime_error("cannot write " + Text());
        }
#ifdef _WIN32
        file_ = ::_wfopen(path_.c_str(), L"rb");
#else
        file_ = std::fopen(path_.c_str(), "rb");
#endif
        if (!file_) {
            Remove();
            throw std::runtime_error("cannot open " + Text());
        }
    }
    ~ScratchFile() {
        std::fclose(file_);
        Remove();
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    std::FILE* get() const { return file_; }

private:
    std::string Text() const {
        const std::u8string text = path_.u8string();
        return std::string(text.begin(), text.end());
    }
    void Remove() {
        std::error_code ec;
        std::filesystem::remove(path_, ec);
    }
    std::filesystem::path path_;
    std::FILE* file_ = nullptr;
};

}  // namespace tarnholt::test
