#pragma once

// A save file in memory whose Nth read goes wrong, as a failing disk or a file
// cut short while it is read would: the read fails, or reports only half of
// the bytes it brought (which a ByteSource means as the end of the file; the
// other half lies in the buffer all the same, for a reader that looks past
// the count to find).

#include <string>

#include "fixture.h"
#include "savegame/bytesource.h"

namespace tarnholt::test {

class FlakySource final : public ByteSource {
public:
    enum class Fault { Fails, ComesUpShort };

    // badRead counts from 1; 0 never goes wrong.
    FlakySource(Bytes bytes, int badRead, Fault fault) : memory_(std::move(bytes)), badRead_(badRead), fault_(fault) {}

    Result<std::size_t> ReadAt(std::int64_t offset, std::span<std::uint8_t> out) override {
        const bool bad = ++reads_ == badRead_;
        if (bad && fault_ == Fault::Fails) return ReadError{"flaky.dat", "Input/output error"};
        auto got = memory_.ReadAt(offset, out);
        if (!bad) return got;
        cutAt_ = offset + static_cast<std::int64_t>(*got / 2);
        return *got / 2;
    }
    std::string Name() const override { return "flaky.dat"; }

    int reads() const { return reads_; }
    // Where the short read made the file end.
    std::int64_t cutAt() const { return cutAt_; }

private:
    MemorySource memory_;
    int badRead_;
    Fault fault_;
    int reads_ = 0;
    std::int64_t cutAt_ = -1;
};

}  // namespace tarnholt::test
