// The factions SAVEVARS.DAT ends with, and the words for a faction it gives no name.
#include "savegame/factions.h"

#include <gtest/gtest.h>
#include <span>
#include <string>

#include "fixture.h"
#include "questfixture.h"

namespace tarnholt {
namespace {

using test::Bytes;
using test::SaveVars;

// ParseFactions has to use up its input exactly. A table that ends early or has bytes left over
// gives no result, not the factions read so far.
TEST(Factions, AWholeSaveVarsReadsToItsLastByteOrNotAtAll) {
    const Bytes good = SaveVars({{42, "The Mages Guild"}, {7, std::string(26, 'N')}});
    const auto table = ParseFactions(good);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->factions.size(), 2u);
    EXPECT_EQ(table->ById(42)->name, "The Mages Guild");
    EXPECT_EQ(table->ById(7)->name, std::string(26, 'N'));  // a name filling its field
    EXPECT_EQ(table->ById(8), nullptr);

    // The number at 6092 takes four bytes, so these cuts leave nothing at all, everything before
    // that number, three of its bytes, and a table one byte short of whole.
    for (std::size_t cut : {std::size_t{0}, std::size_t{6092}, std::size_t{6095}, good.size() - 1}) {
        EXPECT_FALSE(ParseFactions(std::span(good.data(), cut))) << cut << " bytes";
    }
    Bytes longer = good;
    longer.push_back(0);
    EXPECT_FALSE(ParseFactions(longer));
    // Both records stay as they are and the number before them becomes -1, which must be refused
    // and not taken as a huge size.
    Bytes huge = good;
    test::PutLong(huge, 6092, -1);
    EXPECT_FALSE(ParseFactions(huge));
}

TEST(Factions, WordsForAFactionWithoutAName) {
    EXPECT_EQ(UnnamedFactionWords(12, true), "faction 12 (not in SAVEVARS.DAT)");
    EXPECT_EQ(UnnamedFactionWords(-3, false), "faction -3 (SAVEVARS.DAT does not read)");
    EXPECT_EQ(RewardWords(true), "rewarded");
    EXPECT_EQ(RewardWords(false), "not rewarded");
}

}  // namespace
}  // namespace tarnholt
