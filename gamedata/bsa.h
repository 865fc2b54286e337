#pragma once

// The game's BSA archives (MAPS.BSA, BLOCKS.BSA): the directory at the file's
// end, and one record at a time through a window that cannot read past it.
// Nothing is held but the header; each look-up reads the directory in small
// pieces, so memory stays flat whatever the archive's size.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "savegame/bytesource.h"
#include "savegame/littleendian.h"
#include "savegame/result.h"

namespace tarnholt {

enum class BsaDirectory : std::uint16_t { Names = 0x0100, Numbers = 0x0200 };

// Where one record lies in its archive.
struct BsaRecord {
    std::int64_t offset = 0;
    std::int64_t size = 0;
    friend bool operator==(const BsaRecord&, const BsaRecord&) = default;
};

// A directory name: 14 bytes, NUL padded; the game compares them without
// regard to case.
inline constexpr std::size_t kBsaNameSize = 14;

class BsaArchive {
public:
    // Reads the 4-byte header and the file's length, and checks that the
    // directory fits between the header and the end. The source must outlive
    // the archive.
    static Result<BsaArchive> Open(ByteSource& source);

    int count() const { return count_; }
    BsaDirectory type() const { return type_; }
    std::int64_t directoryOffset() const { return directoryAt_; }

    // The record of that name (a name directory only), or nothing when the
    // directory holds none. A size below zero, or records that would run into
    // the directory, are a ReadError: the offsets after them mean nothing.
    Result<std::optional<BsaRecord>> Find(std::string_view name) const;
    // The same for a number directory's id.
    Result<std::optional<BsaRecord>> FindNumber(std::uint32_t id) const;
    // The record at a directory index.
    Result<BsaRecord> At(int index) const;

    ByteSource& source() const { return *source_; }

private:
    BsaArchive(ByteSource& source, int count, BsaDirectory type, std::int64_t directoryAt)
        : source_(&source), count_(count), type_(type), directoryAt_(directoryAt) {}
    // Walks the directory up to `stopAt` (or all of it), passing each entry;
    // `match` returns true to stop there. Gives the matched record.
    template <class Match>
    Result<std::optional<BsaRecord>> Walk(int stopAt, const Match& match) const;

    ByteSource* source_;
    int count_;
    BsaDirectory type_;
    std::int64_t directoryAt_;
};

// A length found by reading: the first offset at which `source` gives no byte.
Result<std::int64_t> SourceLength(ByteSource& source);

// One record of an archive as a source of its own: offsets start at the
// record's first byte and nothing past its end is ever read.
class RecordSource final : public ByteSource {
public:
    RecordSource(ByteSource& archive, BsaRecord record, std::string name)
        : archive_(&archive), record_(record), name_(std::move(name)) {}
    Result<std::size_t> ReadAt(std::int64_t offset, std::span<std::uint8_t> out) override;
    std::string Name() const override { return name_; }
    std::int64_t size() const { return record_.size; }

private:
    ByteSource* archive_;
    BsaRecord record_;
    std::string name_;
};

// Exactly `out.size()` bytes at `offset`, or a ReadError that says `what`
// ends early.
Result<bool> ReadExactly(ByteSource& source, std::int64_t offset, std::span<std::uint8_t> out, std::string_view what);

// Text up to the first NUL of a fixed field, or all of it when it has none.
std::string FixedText(const std::uint8_t* field, std::size_t size);

}  // namespace tarnholt
