#pragma once

// Small save files built from literal bytes, and a throw-away game directory.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "savegame/mappos.h"

namespace tarnholt::test {

using Bytes = std::vector<std::uint8_t>;

// A case's description as a test name: letters and digits kept, the rest '_'.
inline std::string Identifier(std::string text) {
    for (char& c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) c = '_';
    return text;
}

inline void PutLong(Bytes& bytes, std::size_t at, std::int32_t value) {
    if (bytes.size() < at + 4) bytes.resize(at + 4, 0);
    const auto v = static_cast<std::uint32_t>(value);
    for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<std::uint8_t>(v >> (8 * k));
}

// A position group as the game stores it: X, U, Y.
inline void PutGroup(Bytes& bytes, std::size_t at, const MapPos& pos) {
    PutLong(bytes, at, pos.X);
    PutLong(bytes, at + 4, pos.U);
    PutLong(bytes, at + 8, pos.Y);
}

inline void PutText(Bytes& bytes, std::size_t at, std::string_view text) {
    if (bytes.size() < at + text.size()) bytes.resize(at + text.size(), 0);
    for (std::size_t i = 0; i < text.size(); ++i) bytes[at + i] = static_cast<std::uint8_t>(text[i]);
}

// A save tree with the player at offset 4 and item records appended after a
// zero-filled header: each record's position group lies 64 bytes before its
// name, and a zero byte follows the name.
class SaveTree {
public:
    explicit SaveTree(MapPos player = {}, std::size_t header = 100) : bytes_(header, 0) { PutGroup(bytes_, 4, player); }
    // Returns the offset of the name's first byte.
    std::size_t Item(std::string_view name, const MapPos& pos, std::size_t gapBefore = 8) {
        const std::size_t group = bytes_.size() + gapBefore;
        const std::size_t at = group + 64;
        bytes_.resize(at, 0);
        PutGroup(bytes_, group, pos);
        PutText(bytes_, at, name);
        bytes_.push_back(0);
        return at;
    }
    SaveTree& Raw(std::string_view text) {
        PutText(bytes_, bytes_.size(), text);
        return *this;
    }
    const Bytes& bytes() const { return bytes_; }
    Bytes& bytes() { return bytes_; }

private:
    Bytes bytes_;
};

// A save tree as the game lays it out: a 19-byte header (version, the
// player's position, map id, environment), a block of 26-byte building
// entries, then the location's records and the nonworld records, each a
// length word and that many bytes of data starting with a 71-byte root, each
// tree ended by a length of 0; then the action links (a count, 39 bytes each)
// and the active links (a count, 4 bytes each). Close() writes the ends and
// the links; a tree left open ends with the file, as an older or cut file
// does. Offsets are written out here, not taken from the reader, so that
// tests hold the reader to the layout itself.
struct RecordRoot {
    RecordRoot(std::uint8_t type, MapPos pos = {}, std::uint32_t id = 0, std::uint8_t quest = 0,
               std::uint32_t parentId = 0, std::int32_t parentType = 0)
        : type(type), pos(pos), id(id), quest(quest), parentId(parentId), parentType(parentType) {}
    std::uint8_t type;
    MapPos pos;
    std::uint32_t id;
    std::uint8_t quest;
    std::uint32_t parentId;
    std::int32_t parentType;
    std::uint16_t picture = 0;  // +27: for a container, which of the owner's it is
    std::uint32_t twin = 0;     // +51
};

class RecordTree {
public:
    explicit RecordTree(MapPos player = {}, std::int32_t version = 0x126, std::size_t buildings = 1) : bytes_(19, 0) {
        PutLong(bytes_, 0, version);
        PutGroup(bytes_, 4, player);
        bytes_[16] = 7;  // map id
        bytes_[18] = 3;  // in a dungeon
        PutLong(bytes_, 19, static_cast<std::int32_t>(26 * buildings));
        bytes_.resize(23 + 26 * buildings, 0);
    }

    // A record of `size` data bytes (by default the root, the name's field when
    // there is a name, and eight more); returns the offset of its length word.
    std::size_t Record(const RecordRoot& root, std::string_view name = {}, std::size_t size = 0) {
        if (size == 0) size = 71 + (name.empty() ? 0 : 32) + 8;
        const std::size_t at = bytes_.size();
        PutLong(bytes_, at, static_cast<std::int32_t>(size));
        const std::size_t data = at + 4;
        bytes_.resize(data + size, 0);
        bytes_[data] = root.type;
        if (size >= 71) {
            PutGroup(bytes_, data + 7, root.pos);
            PutLong(bytes_, data + 31, static_cast<std::int32_t>(root.id));
            bytes_[data + 38] = root.quest;
            PutLong(bytes_, data + 39, static_cast<std::int32_t>(root.parentId));
            PutLong(bytes_, data + 67, root.parentType);
            bytes_[data + 27] = static_cast<std::uint8_t>(root.picture);
            bytes_[data + 28] = static_cast<std::uint8_t>(root.picture >> 8);
            PutLong(bytes_, data + 51, static_cast<std::int32_t>(root.twin));
        }
        for (std::size_t i = 0; i < name.size() && 71 + i < size; ++i)
            bytes_[data + 71 + i] = static_cast<std::uint8_t>(name[i]);
        return at;
    }
    std::size_t Item(std::string_view name, const MapPos& pos, std::uint32_t id, std::uint32_t parentId = 0,
                     std::int32_t parentType = 0, std::uint8_t quest = 0) {
        return Record({0x02, pos, id, quest, parentId, parentType}, name);
    }
    // A record whose data after the root is a whole 634-byte character
    // record, with the name at its start.
    std::size_t Character(const RecordRoot& root, std::string_view name) { return Record(root, name, 71 + 634); }
    // A type-0x0E record whose data after the root is `quest`.
    std::size_t Quest(const RecordRoot& root, const Bytes& quest) {
        const std::size_t at = Record(root, {}, 71 + quest.size());
        std::copy(quest.begin(), quest.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(at + 4 + 71));
        return at;
    }
    // The end of a tree: a length of 0.
    std::size_t EndTree() { return Word(0); }
    // The two lists after the trees; the links' bytes are `fill`, their
    // first byte `first`.
    std::size_t Links(std::uint32_t count, std::uint8_t first = 1, std::uint8_t fill = 0x55) {
        const std::size_t at = Word(static_cast<std::int32_t>(count));
        for (std::uint32_t i = 0; i < count; ++i) {
            bytes_.push_back(first);
            bytes_.insert(bytes_.end(), 38, fill);
        }
        return at;
    }
    std::size_t ActiveLinks(std::uint32_t count) {
        const std::size_t at = Word(static_cast<std::int32_t>(count));
        for (std::uint32_t i = 0; i < count; ++i) Word(static_cast<std::int32_t>(i + 1));
        return at;
    }
    // Ends the trees still open and writes the links, as the game does.
    void Close(std::uint32_t links = 0, std::uint32_t active = 0, int treesOpen = 2) {
        for (int i = 0; i < treesOpen; ++i) EndTree();
        Links(links, 7);
        ActiveLinks(active);
    }
    // An empty record between sections, or any other bare length word.
    std::size_t Word(std::int32_t value = 0) {
        const std::size_t at = bytes_.size();
        PutLong(bytes_, at, value);
        return at;
    }
    // A text in the data of the record at `record`, `at` bytes into it, with
    // a position group 64 bytes before it as the scan reads one.
    void TextInRecord(std::size_t record, std::size_t at, std::string_view text, const MapPos& pos) {
        PutGroup(bytes_, record + 4 + at - 64, pos);
        PutText(bytes_, record + 4 + at, text);
    }
    static std::size_t NameAt(std::size_t record) { return record + 4 + 71; }

    const Bytes& bytes() const { return bytes_; }
    Bytes& bytes() { return bytes_; }

private:
    Bytes bytes_;
};

inline void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Whether names that differ only in letter case can stand side by side in
// `dir`; not so on the usual macOS and Windows volumes.
inline bool CaseSensitive(const std::filesystem::path& dir) {
    const auto probe = dir / ("case-probe-" + std::to_string(std::random_device{}()));
    WriteFile(probe, {});
    std::string upper = probe.filename().string();
    for (char& c : upper) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    const bool sensitive = !std::filesystem::exists(dir / upper);
    std::filesystem::remove(probe);
    return sensitive;
}

inline Bytes NameFile(std::string_view name, std::size_t size = 33) {
    Bytes bytes(size, 0);
    for (std::size_t i = 0; i < name.size() && i < size; ++i) bytes[i] = static_cast<std::uint8_t>(name[i]);
    return bytes;
}

// A game directory below the system's temporary folder, removed afterwards.
class GameDir {
public:
    GameDir() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() /
                ("tarnholt-test-" + std::to_string(seed()) + "-" + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~GameDir() {
        // Write access back everywhere, for a read-only copy (CopyReadOnly):
        // Windows deletes no read-only file, and Unix nothing inside a
        // read-only folder.
        std::error_code ec;
        const auto writable = [&](const std::filesystem::path& p) {
            std::filesystem::permissions(p, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        };
        writable(path_);
        for (std::filesystem::recursive_directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec))
            if (!it->is_symlink(ec)) writable(it->path());
        std::filesystem::remove_all(path_, ec);
    }
    GameDir(const GameDir&) = delete;
    GameDir& operator=(const GameDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Slots as the game writes them: SAVEn\SAVENAME.TXT and SAVEn\SAVETREE.DAT.
    void Name(int slot, std::string_view name) { WriteFile(SlotDir(slot) / "SAVENAME.TXT", NameFile(name)); }
    void Tree(int slot, const Bytes& bytes) { WriteFile(SlotDir(slot) / "SAVETREE.DAT", bytes); }
    void SixNames() {
        for (int slot = 0; slot < 6; ++slot) Name(slot, "Save game " + std::to_string(slot));
    }
    std::filesystem::path SlotDir(int slot) const { return path_ / ("SAVE" + std::to_string(slot)); }

private:
    std::filesystem::path path_;
};

// Noise with item records sown through it, near and far, with names of every
// length and every kind of ending, for comparing the core with the plain
// reading.
inline Bytes RandomSaveTree(std::uint32_t seed, std::size_t size) {
    std::mt19937 rng(seed);
    Bytes bytes(size);
    for (auto& b : bytes) {
        const auto r = rng() % 100;
        b = static_cast<std::uint8_t>(r < 40   ? 'a' + rng() % 26
                                      : r < 45 ? ' '
                                      : r < 50 ? '{' + rng() % 6
                                               : rng() % 256);
    }
    if (size >= 16) PutGroup(bytes, 4, {0, 0, 0});
    for (std::size_t at = 16 + rng() % 64; at + 64 + 80 < size; at += 64 + rng() % 120) {
        const auto spread = [&] { return static_cast<std::int32_t>(rng() % 50000) - 25000; };
        PutGroup(bytes, at, {spread(), spread(), static_cast<std::int32_t>(rng())});
        const std::size_t len = 1 + rng() % 80;
        for (std::size_t i = 0; i < len; ++i) bytes[at + 64 + i] = static_cast<std::uint8_t>(' ' + rng() % 91);
    }
    return bytes;
}

}  // namespace tarnholt::test
