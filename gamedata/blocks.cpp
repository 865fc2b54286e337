// The object lists of an .RDB block, followed link by link with a guard.

#include "gamedata/blocks.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "gamedata/bsa.h"

namespace tarnholt {

namespace {

// Flattens a block's grid of linked object lists into one vector. ReadBlockObjects reads the
// 16-byte header, then the table of list roots it points to, then follows each root from object to
// object. A model costs two further reads, its resource and then its entry in the reference table,
// whose digits ModelId turns into a number. Reads go through ReadExactly, so a block that ends
// early gives a ReadError, and a failure at any step drops the objects gathered so far.
constexpr std::int64_t kModelReferencesAt = 20;
constexpr std::uint32_t kModelReferences = 750;
constexpr std::size_t kObjectSize = 25;
constexpr std::size_t kModelResourceSize = 14;
// The game's blocks are 2 × 2; a grid this large is no block.
constexpr std::uint32_t kMaxGridCells = 64;

// Stops at the first byte that is no digit: "00123" gives 123, "12A45" gives 12, and a reference
// without a leading digit gives 0. Five digits at most keep the sum below 100000.
std::uint32_t ModelId(const std::array<std::uint8_t, 8>& reference) {
    std::uint32_t id = 0;
    for (std::size_t i = 0; i < 5; ++i) {
        const std::uint8_t c = reference[i];
        if (c < '0' || c > '9') break;
        id = id * 10 + (c - '0');
    }
    return id;
}

}  // namespace

Result<std::vector<RdbObject>> ReadBlockObjects(ByteSource& rdb) {
    const auto refused = [&](std::string reason) { return ReadError{rdb.Name(), std::move(reason)}; };
    std::array<std::uint8_t, 16> header{};
    auto read = ReadExactly(rdb, 0, header, "its header");
    if (!read) return read.error();
    const std::uint32_t width = Le32(header.data() + 4);
    const std::uint32_t height = Le32(header.data() + 8);
    const std::uint32_t listsAt = Le32(header.data() + 12);
    // The sides are tested before their product, which is 32 bits wide: 65536 × 65536 would wrap
    // to 0 and pass.
    if (width == 0 || height == 0 || width > kMaxGridCells || height > kMaxGridCells || width * height > kMaxGridCells)
        return refused("its grid of " + std::to_string(width) + " × " + std::to_string(height) +
                       " object lists is no block's");
    std::vector<std::uint8_t> roots(4 * static_cast<std::size_t>(width * height));
    read = ReadExactly(rdb, listsAt, roots, "its list of object lists");
    if (!read) return read.error();

    std::vector<RdbObject> objects;
    std::set<std::int32_t> seen;
    for (std::size_t cell = 0; cell < width * height; ++cell) {
        // Zero or below: no list (the game skips both).
        for (std::int32_t at = LeI32(roots.data() + 4 * cell); at > 0;) {
            // The set spans all cells, so a list that runs into an object of an earlier list is
            // refused as well as one that loops.
            if (!seen.insert(at).second)
                return refused("its object list " + std::to_string(cell) + " comes back to offset " +
                               std::to_string(at));
            if (objects.size() == kMaxBlockObjects)
                return refused("more than " + std::to_string(kMaxBlockObjects) + " objects");
            std::array<std::uint8_t, kObjectSize> o{};
            read = ReadExactly(rdb, at, o, "the object at offset " + std::to_string(at));
            if (!read) return read.error();
            RdbObject object;
            object.x = LeI32(o.data() + 8);
            object.y = LeI32(o.data() + 12);
            object.z = LeI32(o.data() + 16);
            object.kind = o[20] & 63;  // the game reads six bits
            if (object.kind == static_cast<std::uint8_t>(RdbKind::Model)) {
                std::array<std::uint8_t, kModelResourceSize> model{};
                const std::uint32_t resource = Le32(o.data() + 21);
                read = ReadExactly(rdb, resource, model, "the model of the object at offset " + std::to_string(at));
                if (!read) return read.error();
                const std::uint16_t index = Le16(model.data() + 12);
                if (index >= kModelReferences)
                    return refused("the object at offset " + std::to_string(at) + " names model reference " +
                                   std::to_string(index) + " of " + std::to_string(kModelReferences));
                std::array<std::uint8_t, 8> reference{};
                // The table's entries are 8 bytes each, so index 3 is read at 20 + 24 = 44.
                read = ReadExactly(rdb, kModelReferencesAt + 8 * index, reference, "its model references");
                if (!read) return read.error();
                object.modelId = ModelId(reference);
            }
            objects.push_back(object);
            at = LeI32(o.data());
        }
    }
    return objects;
}

}  // namespace tarnholt
