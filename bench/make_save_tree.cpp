// Writes a game directory with one large save tree, for the benchmarks:
//
//     tarnholt_make_save_tree OUT_DIR MEGABYTES [records | quests | near | ends]
//
// OUT_DIR gets SAVE0..SAVE5/SAVENAME.TXT and SAVE0/SAVETREE.DAT of the given
// size. The tree is item records in binary filler, laid out as the game lays
// them out: the player's position at offset 4, each record's position 64 bytes
// before its name. With `records` it is a tree of records as the game writes
// one instead (a header, a building block, then length-prefixed records: items
// on the floor, in treasure piles, on monsters and in chests that keep no
// position of their own, lights and quest data), ending with a whole record
// at or just past the size, then the ends of the two trees and empty link
// lists. With `near` every record lies near the player: the most a list
// can hold; with `ends` only those of the first and the last megabyte do,
// the longest way between two names. Otherwise about one record in twelve
// lies near the player, so a
// 100 MB tree lists tens of thousands of names. Now and then a record carries
// a long text, so runs are cut at 63 too. The same arguments give the same
// bytes on every machine: only the generator's raw output is used, never a
// library distribution. With `quests` the tree of records is mostly quests,
// each of hundreds of item slots naming the items before it (and now and
// then an id no record holds), as a crafted save could be: the quest-heavy
// tree that the quests' memory is measured on.

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::int32_t kPlayerX = 1234567, kPlayerY = -2345678, kPlayerU = 3072;

constexpr std::array<std::string_view, 24> kNames = {
    "Longsword",
    "Long shirt",
    "Dwarven dagger",
    "Elven broadsword",
    "Leather cuirass",
    "Chain boots",
    "Ruby",
    "Gold pieces",
    "Letter of credit",
    "Potion of healing",
    "Ebony claymore",
    "Mithril gauntlets",
    "Silver ring",
    "Daedric helm",
    "Orcish tower shield",
    "Iron mace",
    "Steel katana",
    "Adamantium staff",
    "Holy water",
    "Parchment",
    "Torch",
    "Glass war axe",
    "Bone amulet",
    "Map of the barrow",
};

constexpr std::string_view kText =
    "The bearer of this letter is to be given every help the guild can offer, by order of the "
    "Lady of the keep, who asks that the reader keep its contents to himself until the moon is new. ";

class Writer {
public:
    explicit Writer(std::uint32_t seed) : rng_(seed) {}

    std::uint32_t Next() { return static_cast<std::uint32_t>(rng_()); }
    std::uint32_t Below(std::uint32_t n) { return Next() % n; }

    void Long(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int k = 0; k < 4; ++k) out_.push_back(static_cast<std::uint8_t>(u >> (8 * k)));
    }
    void Group(std::int32_t x, std::int32_t y, std::int32_t u) {
        Long(x);
        Long(u);
        Long(y);
    }
    void Text(std::string_view text) { out_.insert(out_.end(), text.begin(), text.end()); }
    void Byte(std::uint8_t b) { out_.push_back(b); }
    void Bytes2(std::uint16_t v) {
        Byte(static_cast<std::uint8_t>(v));
        Byte(static_cast<std::uint8_t>(v >> 8));
    }

    // Record fields as the game writes them: mostly zeros and small counts,
    // some flags and handles, now and then a stray 32-bit value.
    void Fields(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            const auto r = Below(100);
            Long(r < 45   ? 0
                 : r < 75 ? static_cast<std::int32_t>(Below(256))
                 : r < 90 ? static_cast<std::int32_t>(Below(65536))
                          : static_cast<std::int32_t>(Next()));
        }
    }

    Bytes& bytes() { return out_; }

private:
    std::mt19937 rng_;
    Bytes out_;
};

void Record(Writer& w) {
    w.Fields(2 + w.Below(30));
    const bool near = w.Below(12) == 0;
    const auto spread = [&](std::uint32_t range) {
        return static_cast<std::int32_t>(w.Below(2 * range)) - static_cast<std::int32_t>(range);
    };
    if (near)
        w.Group(kPlayerX + spread(19999), kPlayerY + spread(19999), kPlayerU + spread(2000));
    else
        w.Group(static_cast<std::int32_t>(w.Next()) / 4, static_cast<std::int32_t>(w.Next()) / 4, spread(20000));
    w.Fields(12);
    w.Long(0);  // the last field before the name is a zero length word
    const auto name = kNames[w.Below(kNames.size())];
    w.Text(name);
    if (w.Below(40) == 0) {
        w.Byte(' ');
        w.Text(kText.substr(0, 60 + w.Below(static_cast<std::uint32_t>(kText.size()) - 60)));
    }
    w.Byte(0);
    w.Fields(w.Below(8));
}

// Record data as the game writes it: the 71-byte root, a name's field for
// items and monsters, then fields.
void RecordData(Writer& w, std::uint8_t type, std::int32_t x, std::int32_t y, std::int32_t u, std::uint32_t id,
                std::uint32_t parent, std::uint8_t parentType, std::string_view name, std::size_t fields) {
    Bytes& out = w.bytes();
    const bool named = !name.empty();
    w.Long(static_cast<std::int32_t>(71 + (named ? 32 : 0) + 4 * fields));
    const std::size_t data = out.size();
    out.resize(data + 71, 0);
    out[data] = type;
    auto put = [&](std::size_t at, std::uint32_t v) {
        for (int k = 0; k < 4; ++k) out[data + at + k] = static_cast<std::uint8_t>(v >> (8 * k));
    };
    put(7, static_cast<std::uint32_t>(x));
    put(11, static_cast<std::uint32_t>(u));
    put(15, static_cast<std::uint32_t>(y));
    put(27, w.Below(512));
    put(31, id);
    out[data + 38] = w.Below(50) == 0 ? static_cast<std::uint8_t>(1 + w.Below(9)) : 0;
    put(39, parent);
    put(67, parentType);
    if (named) {
        w.Text(name.substr(0, 31));
        out.resize(data + 71 + 32, 0);
    }
    w.Fields(fields);
}

class RecordWriter {
public:
    enum class Near { Some, All, None };
    RecordWriter(Writer& w, Near near) : w_(w), near_(near) {}
    void SetNear(Near near) { near_ = near; }

    void Group() {
        const bool near = near_ == Near::All || (near_ == Near::Some && w_.Below(12) == 0);
        const auto spread = [&](std::uint32_t range) {
            return static_cast<std::int32_t>(w_.Below(2 * range)) - static_cast<std::int32_t>(range);
        };
        std::int32_t x, y, u = kPlayerU + spread(2000);
        if (near) {
            x = kPlayerX + spread(19999);
            y = kPlayerY + spread(19999);
        } else {
            x = static_cast<std::int32_t>(w_.Next()) / 4;
            y = static_cast<std::int32_t>(w_.Next()) / 4;
        }
        const auto name = [&] { return kNames[w_.Below(kNames.size())]; };
        const auto r = w_.Below(100);
        if (r < 55) {
            RecordData(w_, 0x02, x, y, u, ++id_, 0, 0, name(), 4 + w_.Below(20));
        } else if (r < 70) {
            const std::uint32_t pile = ++id_;
            RecordData(w_, 0x21, x, y, u, pile, 0, 0, {}, 2);
            for (auto n = 1 + w_.Below(4); n > 0; --n) RecordData(w_, 0x02, x, y, u, ++id_, pile, 0x21, name(), 6);
        } else if (r < 80) {
            const std::uint32_t monster = ++id_;
            RecordData(w_, 0x12, x, y, u, monster, 0, 0, "Skeletal warrior", 12);
            RecordData(w_, 0x02, x, y, u, ++id_, monster, 0x12, name(), 6);
        } else if (r < 88) {
            // A chest whose items keep no position of their own.
            const std::uint32_t chest = ++id_;
            RecordData(w_, 0x34, x, y, u, chest, 0, 0, {}, 2);
            for (auto n = 1 + w_.Below(3); n > 0; --n) RecordData(w_, 0x02, 0, 0, 0, ++id_, chest, 0x34, name(), 6);
        } else if (r < 94) {
            const std::uint32_t size = 39 * (1 + w_.Below(3));
            w_.Long(static_cast<std::int32_t>(size));
            w_.Byte(0x07);
            for (std::size_t i = 1; i < size; ++i) w_.Byte(0);
        } else {
            RecordData(w_, 0x0E, 0, 0, 0, ++id_, 0, 0, {}, 16 + w_.Below(64));
        }
    }

    // A few items, then a quest whose item slots name them and earlier ones.
    void QuestGroup() {
        const std::uint32_t first = id_ + 1;
        for (auto n = 1 + w_.Below(4); n > 0; --n)
            RecordData(w_, 0x02, kPlayerX, kPlayerY, kPlayerU, ++id_, 0, 0, kNames[w_.Below(kNames.size())], 4);
        const std::uint32_t slots = 200 + w_.Below(800);
        const std::uint32_t size = 71 + 60 + 19 * slots;
        Bytes& out = w_.bytes();
        w_.Long(static_cast<std::int32_t>(size));
        const std::size_t data = out.size();
        out.resize(data + size, 0);
        out[data] = 0x0E;
        const auto put = [&](std::size_t at, std::uint32_t v, int bytes) {
            for (int k = 0; k < bytes; ++k) out[data + at + k] = static_cast<std::uint8_t>(v >> (8 * k));
        };
        put(31, ++id_, 4);
        const std::size_t q = 71;
        put(q + 0, id_ & 0x7FFF, 2);
        put(q + 2, 42, 2);
        for (int s = 0; s < 10; ++s) put(q + 36 + 2 * s, 60 + 19 * slots, 2);
        put(q + 16, slots, 2);
        put(q + 36, 60, 2);
        for (std::uint32_t i = 0; i < slots; ++i) {
            const std::uint32_t named = w_.Below(50) == 0 ? 0x7FFFFFFF - w_.Below(1000) : 1 + w_.Below(first + 3);
            put(q + 60 + 19 * i + 11, named, 4);
        }
    }

private:
    Writer& w_;
    Near near_;
    std::uint32_t id_ = 0;
};

bool WriteAll(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc == 4 ? argv[3] : "";
    const bool allNear = mode == "near", ends = mode == "ends", quests = mode == "quests";
    const bool records = allNear || ends || quests || mode == "records";
    if (argc != 3 && !records) {
        std::fprintf(stderr, "usage: %s OUT_DIR MEGABYTES [records | quests | near | ends]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    const std::uint64_t size = std::strtoull(argv[2], nullptr, 10) << 20;
    if (size < 256) {
        std::fprintf(stderr, "%s: size too small\n", argv[0]);
        return 2;
    }

    for (int slot = 0; slot < 6; ++slot) {
        const auto slotDir = dir / ("SAVE" + std::to_string(slot));
        std::filesystem::create_directories(slotDir);
        Bytes name(33, 0);
        const std::string text = "Benchmark " + std::to_string(slot);
        std::copy(text.begin(), text.end(), name.begin());
        if (!WriteAll(slotDir / "SAVENAME.TXT", name)) return 1;
    }

    // Written in pieces, so that even a gigabyte never sits in memory.
    const auto treePath = dir / "SAVE0" / "SAVETREE.DAT";
    std::ofstream out(treePath, std::ios::binary | std::ios::trunc);
    Writer w(20240531);
    w.Long(records ? 0x126 : 0);
    w.Group(kPlayerX, kPlayerY, kPlayerU);
    using Near = RecordWriter::Near;
    RecordWriter tree(w, allNear ? Near::All : Near::Some);
    if (records) {
        w.Bytes2(1042);
        w.Byte(3);
        w.Long(26 * 4);
        w.Fields(26);
    } else {
        w.Fields(30);
    }
    std::uint64_t written = 0;
    while (written < size) {
        if (ends) tree.SetNear(written < (1u << 20) || written + (2u << 20) >= size ? Near::All : Near::None);
        // Records are never cut: the last one ends at the size or just past it.
        while (w.bytes().size() < (1u << 20) && (!records || written + w.bytes().size() < size))
            quests ? tree.QuestGroup() : records ? tree.Group() : Record(w);
        if (records) {
            const std::uint64_t n = w.bytes().size();
            out.write(reinterpret_cast<const char*>(w.bytes().data()), static_cast<std::streamsize>(n));
            written += n;
            w.bytes().clear();
            continue;
        }
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(w.bytes().size(), size - written));
        out.write(reinterpret_cast<const char*>(w.bytes().data()), static_cast<std::streamsize>(n));
        written += n;
        w.bytes().clear();
    }
    if (records) {
        // Both trees end, and no links follow.
        for (int i = 0; i < 4; ++i) w.Long(0);
        out.write(reinterpret_cast<const char*>(w.bytes().data()), static_cast<std::streamsize>(w.bytes().size()));
    }
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], treePath.string().c_str());
        return 1;
    }
    return 0;
}
