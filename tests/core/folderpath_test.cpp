// A named folder's path in its one spelling.

#include "savegame/folderpath.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

#include "fixture.h"

namespace tarnholt {
namespace {

struct FolderPathCase {
    const char* what;
    std::string named;
    std::string clean;
};

// GoogleTest finds this overload by the argument's type and calls it instead of dumping the
// struct's bytes, so a failing case shows its description.
void PrintTo(const FolderPathCase& c, std::ostream* os) { *os << c.what; }

class FolderPathTest : public testing::TestWithParam<FolderPathCase> {};

TEST_P(FolderPathTest, NamesTheFolderOneWay) {
    // Paths compare part by part, and a separator at the end counts as an empty last part, so a
    // result of games/DAGGER/ would still fail against games/DAGGER.
    EXPECT_EQ(CleanFolderPath(GetParam().named), std::filesystem::path(GetParam().clean));
}

// No case creates its folder, so old/.. has to fall away by the path's text alone. GoogleTest
// needs a unique name for each case in the suite, so two descriptions must not come out of
// Identifier alike.
INSTANTIATE_TEST_SUITE_P(Named, FolderPathTest,
                         testing::Values(FolderPathCase{"a plain folder as it is", "games/DAGGER", "games/DAGGER"},
                                         FolderPathCase{"a separator at the end goes", "games/DAGGER/", "games/DAGGER"},
                                         FolderPathCase{"dot parts go", "./games/./DAGGER/.", "games/DAGGER"},
                                         FolderPathCase{"a dot-dot part takes its parent with it",
                                                        "games/old/../DAGGER", "games/DAGGER"},
                                         FolderPathCase{"a leading dot-dot stays", "../DAGGER/", "../DAGGER"},
                                         FolderPathCase{"the working directory is a dot", "./", "."},
                                         FolderPathCase{"the root stays the root", "/", "/"},
                                         FolderPathCase{"an absolute folder", "/home/me/DAGGER/", "/home/me/DAGGER"}),
                         [](const auto& info) { return test::Identifier(info.param.what); });

}  // namespace
}  // namespace tarnholt
