// Fuzz target for the name search and one opening of a save for a search.
#include <string>

#include "check.h"
#include "reference.h"
#include "savegame/bytesource.h"
#include "savegame/namesearch.h"

using namespace tarnholt;

// Input: a length byte, that many pattern bytes, a block-size byte, then the
// save tree. The search is repeated as "Again" repeats it, until it fails,
// with the vector code and with the plain code.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::size_t n = std::min<std::size_t>(data[0] % 72, size - 2);
    const std::string pattern(reinterpret_cast<const char*>(data + 1), n);
    const std::size_t block = 1 + data[1 + n] % 100;
    const std::uint8_t* tree = data + 2 + n;
    const std::size_t treeSize = size - 2 - n;

    auto file = fuzz::AsFile(tree, treeSize);
    MemorySource memory(std::vector<std::uint8_t>(tree, tree + treeSize));
    for (const bool portableOnly : {false, true}) {
        std::int64_t from = 0;
        for (int round = 0; round < 64; ++round) {
            const auto plain = reference::Search(file.get(), pattern, from);
            const auto found = SearchSaveTree(memory, pattern, from, {block, portableOnly});
            fuzz::Check(found.ok(), "a save tree in memory always reads");
            fuzz::Check(*found == plain, "same match as the plain search");
            if (!plain) break;
            fuzz::Check(plain->searchPos >= from, "the search moves forward");
            from = plain->searchPos;
        }
    }
    return 0;
}
