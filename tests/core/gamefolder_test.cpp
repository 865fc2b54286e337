// Which folder is taken as the game's.
#include "savegame/gamefolder.h"

#include <cctype>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>

#include "fixture.h"

namespace tarnholt {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// A scratch tree with a fake home folder, a working directory and a folder
// elsewhere; relative paths below are taken from its root.
class Places {
public:
    // Both folders exist from the start but hold no slot folders, so a case whose setup does
    // nothing still searches real, empty places.
    Places() {
        fs::create_directories(home());
        fs::create_directories(work());
    }
    fs::path root() const { return dir_.path(); }
    fs::path home() const { return root() / "home"; }
    fs::path work() const { return root() / "work"; }

    // A game folder as the installers leave it: six empty slot folders.
    void Game(const fs::path& relative) {
        // The slots run from SAVE0 to SAVE5. Missing parents are made along the way, so a case can
        // ask for home/dos/DAGGER without calling Folder first.
        for (int slot = 0; slot < 6; ++slot)
            fs::create_directories(root() / relative / ("SAVE" + std::to_string(slot)));
    }
    void Folder(const fs::path& relative) { fs::create_directories(root() / relative); }
    // The cases write into folders they have not made, such as home/.dosbox, and so count on
    // WriteFile to create the parents. Without a text the file is empty.
    void File(const fs::path& relative, std::string_view text = "") {
        test::WriteFile(root() / relative, test::Bytes(text.begin(), text.end()));
    }

private:
    test::GameDir dir_;
};

// The usual places of Linux, below the fake home folder.
#ifndef _WIN32
const fs::path kSteam = "home/.local/share/Steam/steamapps/common/The Elder Scrolls Daggerfall/DF/DAGGER";
// The constants begin with home because they serve both as the place to build a game and as the
// expected answer. Paths compare part by part, so root() joined with one of them equals what a
// search builds from home().
const fs::path kOldSteam = "home/.steam/steam/steamapps/common/The Elder Scrolls Daggerfall/DF/DAGGER";
const fs::path kGog = "home/GOG Games/Daggerfall/DAGGER";

// The cases fill these fields by position, and the last two have the same type. Swapping them
// would still compile but would turn each remembered folder into an expected answer. Both are
// relative because the scratch root is known only when the test runs.
struct FindCase {
    std::string what;
    std::function<void(Places&)> setup;
    std::optional<fs::path> remembered;  // relative to the root
    std::optional<fs::path> found;       // relative to the root; nothing when no folder is found
};

// GoogleTest finds this through the namespace of its argument, so it must stay beside FindCase.
// Without it a failure would show the case as raw bytes.
void PrintTo(const FindCase& c, std::ostream* os) { *os << c.what; }

class FindGameFolderTest : public testing::TestWithParam<FindCase> {};

TEST_P(FindGameFolderTest, TriesTheUsualPlacesInOrder) {
    const FindCase& c = GetParam();
    Places places;
    c.setup(places);
    std::optional<fs::path> remembered;
    // The optional stays empty when the case has no remembered folder. Joining regardless would
    // not even be possible, as there is no path to read.
    if (c.remembered) remembered = places.root() / *c.remembered;
    const auto found = FindGameFolder(places.work(), places.home(), remembered);
    if (!c.found) {
        EXPECT_EQ(found, std::nullopt);
    } else {
        // A fatal check, since the next line reads the optional and that is undefined when it is
        // empty.
        ASSERT_TRUE(found);
        // The comparison is exact, so the answer must carry the spelling found on disk: "home/gog
        // games/DAGGERFALL/dagger" has to come back in those letter cases.
        EXPECT_EQ(*found, places.root() / *c.found);
    }
}

// With the fake home folder passed to the search, ~/dos becomes home/dos below the scratch root.
// The section header is needed, because mounts outside [autoexec] do not count.
const std::string kMountDos = "[autoexec]\nmount c ~/dos\n";

// Each case gets a fresh Places, so no case sees another's folders. The test names come from the
// case descriptions by way of Identifier and must stay distinct, because GoogleTest refuses
// duplicate names within a suite.
INSTANTIATE_TEST_SUITE_P(
    Places, FindGameFolderTest,
    testing::Values(
        FindCase{"nothing anywhere", [](Places&) {}, {}, {}},
        FindCase{"the working directory", [](Places& p) { p.Game("work"); }, {}, "work"},
        FindCase{"one slot folder in lower case is enough", [](Places& p) { p.Folder("work/save3"); }, {}, "work"},
        FindCase{"files and other names are no slot folders",
                 [](Places& p) {
                     // Four near misses: a file with a slot's name, a number past 5, a letter in
                     // place of the digit, and two digits. If one of them counted as a slot, the
                     // working directory would be found.
                     p.File("work/SAVE0");
                     p.Folder("work/SAVE6");
                     p.Folder("work/SAVES");
                     p.Folder("work/SAVE00");
                 },
                 {},
                 {}},
        FindCase{"a link to a slot folder counts",
                 [](Places& p) {
                     // The target's own name is no slot name, so only the link can supply SAVE1,
                     // while its being a folder comes from following the link.
                     p.Folder("elsewhere/slot");
                     fs::create_directory_symlink(p.root() / "elsewhere/slot", p.work() / "SAVE1");
                 },
                 {},
                 "work"},
        FindCase{"Steam", [](Places& p) { p.Game(kSteam); }, {}, kSteam},
        FindCase{"a Steam library that libraryfolders.vdf names",
                 [](Places& p) {
                     // The list sits in the Steam folder under home, which holds no game itself,
                     // and points to root/games. The path has to be put in at run time because the
                     // scratch root is not fixed.
                     p.File("home/.local/share/Steam/steamapps/libraryfolders.vdf",
                            "\"libraryfolders\"\n{\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" + (p.root() / "games").string() +
                                "\"\n\t}\n}\n");
                     p.Game("games/steamapps/common/The Elder Scrolls Daggerfall/DF/DAGGER");
                 },
                 {},
                 "games/steamapps/common/The Elder Scrolls Daggerfall/DF/DAGGER"},
        FindCase{"the older Steam folder", [](Places& p) { p.Game(kOldSteam); }, {}, kOldSteam},
        FindCase{"GOG", [](Places& p) { p.Game(kGog); }, {}, kGog},
        FindCase{"GOG in other letter cases",
                 [](Places& p) { p.Game("home/gog games/DAGGERFALL/dagger"); },
                 {},
                 "home/gog games/DAGGERFALL/dagger"},
        FindCase{"a usual place without slot folders is passed over",
                 [](Places& p) {
                     // The Steam folder exists and comes earlier in the order, yet existing is not
                     // enough: without a slot folder the search must go on to GOG.
                     p.Folder(kSteam);
                     p.Game(kGog);
                 },
                 {},
                 kGog},
        FindCase{"DOSBox's drive C",
                 [](Places& p) {
                     p.File("home/.dosbox/dosbox-0.74-3.conf", kMountDos);
                     p.Game("home/dos/DAGGER");
                 },
                 {},
                 "home/dos/DAGGER"},
        FindCase{"each DOSBox configuration in name order",
                 [](Places& p) {
                     // '0' sorts before 's', so the file that mounts ~/old is read first. No
                     // home/old exists, so the search must carry on to the next file and reach
                     // home/new, even though home/other holds a game as well.
                     p.File("home/.dosbox/dosbox-0.74-3.conf", "[autoexec]\nmount c ~/old\n");
                     p.File("home/.dosbox/dosbox-staging.conf", "[autoexec]\nmount c ~/new\n");
                     p.File("home/.dosbox/notdosbox.conf", "[autoexec]\nmount c ~/other\n");
                     p.Game("home/new/DAGGER");
                     p.Game("home/other/DAGGER");
                 },
                 {},
                 "home/new/DAGGER"},
        FindCase{"the working directory comes first",
                 [](Places& p) {
                     // All three places hold a game, so only the order decides: the working
                     // directory beats both the remembered folder and Steam.
                     p.Game("work");
                     p.Game("elsewhere");
                     p.Game(kSteam);
                 },
                 "elsewhere", "work"},
        FindCase{"the remembered folder before the usual places",
                 [](Places& p) {
                     p.Game("elsewhere");
                     p.Game(kSteam);
                 },
                 "elsewhere", "elsewhere"},
        FindCase{"a remembered folder without slots is passed over",
                 [](Places& p) {
                     // A remembered folder that has lost its slots must not end the search; it
                     // falls through to the usual places.
                     p.Folder("elsewhere");
                     p.Game(kSteam);
                 },
                 "elsewhere", kSteam},
        FindCase{"the order of the usual places",
                 [](Places& p) {
                     // The games are made in the reverse of the search order, so the order of
                     // creation cannot account for Steam being found.
                     p.File("home/.dosbox/dosbox-0.74-3.conf", kMountDos);
                     p.Game("home/dos/DAGGER");
                     p.Game(kGog);
                     p.Game(kOldSteam);
                     p.Game(kSteam);
                 },
                 {},
                 kSteam}),
    [](const auto& info) { return test::Identifier(info.param.what); });

// No game is created here, yet six paths are expected: the candidates are listed without a look
// for slot folders. An empty home folder must drop the usual places altogether rather than turn
// them into paths relative to the current directory.
TEST(GameFolder, CandidatesFollowTheOrderOfTheSearch) {
    Places places;
    places.File("home/.dosbox/dosbox-x.conf", kMountDos);
    const fs::path h = places.home();
    EXPECT_THAT(GameFolderCandidates(places.work(), h, places.root() / "elsewhere"),
                ElementsAre(places.work(), places.root() / "elsewhere", places.root() / kSteam,
                            places.root() / kOldSteam, places.root() / kGog, h / "dos" / "DAGGER"));
    // Without a home folder only the working directory is left to try.
    EXPECT_THAT(GameFolderCandidates(places.work(), fs::path()), ElementsAre(places.work()));
}

// Opening a pipe for reading normally blocks until someone opens it for writing. Nobody does here,
// so a search that simply opened every matching name would hang instead of failing.
TEST(GameFolder, ADosBoxConfigurationThatIsAPipeIsNotWaitedOn) {
    Places places;
    places.Folder("home/.dosbox");
    // mkfifo makes no parent folders, hence the Folder call before it. The check is fatal because
    // without the pipe the test would pass and prove nothing.
    ASSERT_EQ(::mkfifo((places.home() / ".dosbox" / "dosbox-0.74.conf").c_str(), 0600), 0);
    // A folder can carry a configuration's name too. It has no text to read and must be passed
    // over without an error.
    places.Folder("home/.dosbox/dosbox-folder.conf");
    EXPECT_EQ(FindGameFolder(places.work(), places.home()), std::nullopt);
}

// These cases work on text alone. The expected paths need not exist on disk, and an empty list
// means that no line gives a usable drive C.
struct MountCase {
    std::string what;
    std::string conf;
    std::vector<fs::path> mounts;
};

void PrintTo(const MountCase& c, std::ostream* os) { *os << c.what; }

class DosBoxTest : public testing::TestWithParam<MountCase> {};

// With /home/me as the home folder, ~/dos gives /home/me/dos and a bare ~ gives /home/me. No start
// folder is passed, which is why the relative mounts among the cases yield nothing.
TEST_P(DosBoxTest, FindsTheFolderMountedAsC) {
    EXPECT_EQ(DosBoxDriveC(GetParam().conf, "/home/me"), GetParam().mounts);
}

// Several mounts of C are all returned, in file order. The kind matters: "-t dir" is kept and "-t
// cdrom" is not. ~other/dos is not below this user's home folder, so it is dropped like a relative
// path. A new section header such as [serial] ends the autoexec section, and Windows line ends
// must not stick to a header, path or option.
INSTANTIATE_TEST_SUITE_P(
    Lines, DosBoxTest,
    testing::Values(
        MountCase{"a plain mount", "[autoexec]\nmount c /games\n", {"/games"}},
        MountCase{"quotes hold blanks", "[autoexec]\nmount c \"/home/me/dos games\"", {"/home/me/dos games"}},
        MountCase{"a tilde is the home folder", "[autoexec]\nmount c ~/dos\nmount c ~\n", {"/home/me/dos", "/home/me"}},
        MountCase{"any letter case, an @ and options",
                  "[AutoExec]\r\n@MOUNT C: /games -freesize 1000\r\nmount c /dir -t dir\r\n",
                  {"/games", "/dir"}},
        MountCase{"blanks before and after", "  [autoexec]  \n\t mount   c   /games  \n", {"/games"}},
        MountCase{"other drives, kinds and unmounts",
                  "[autoexec]\nmount d /cd\nmount c /cd -t cdrom\nmount -u c\nmount c\nimgmount c /x.img\n",
                  {}},
        MountCase{"relative paths depend on where DOSBox started", "[autoexec]\nmount c dos\nmount c ~other/dos\n", {}},
        MountCase{"comments", "[autoexec]\n# mount c /a\n#mount c /b\nrem mount c /c\n", {}},
        MountCase{"only the autoexec section",
                  "mount c /a\n[dosbox]\nmount c /b\n[autoexec]\nmount c /c\n[serial]\nmount c /d\n",
                  {"/c"}},
        MountCase{"an unclosed quote takes the rest", "[autoexec]\nmount c \"/my games", {"/my games"}}),
    [](const auto& info) { return test::Identifier(info.param.what); });

#endif

// Steam's library list, in both its layouts; a value's backslashes are escaped.
struct VdfCase {
    std::string what;
    std::string vdf;
    // The paths as they read after unescaping, in the order of the file.
    std::vector<fs::path> libraries;
};

void PrintTo(const VdfCase& c, std::ostream* os) { *os << c.what; }

class SteamLibrariesTest : public testing::TestWithParam<VdfCase> {};

TEST_P(SteamLibrariesTest, NamesEachLibraryInOrder) { EXPECT_EQ(SteamLibraries(GetParam().vdf), GetParam().libraries); }

// The current layout keeps the folder under "path" inside a numbered block; the older one has it
// as the value of the number itself, so keys such as "TimeNextStatsReport" must not be taken for
// libraries. In the ordinary literals escaping happens twice: E:\\\\Games in the source is
// E:\\Games in the file and E:\Games in the result. A value cut off by the end of the file still
// counts, and an invalid path drops only its own library.
INSTANTIATE_TEST_SUITE_P(
    Layouts, SteamLibrariesTest,
    testing::Values(
        VdfCase{"the current layout",
                R"("libraryfolders"
{
	"0"
	{
		"path"		"C:\\Program Files (x86)\\Steam"
		"label"		""
		"apps"
		{
			"228980"		"365012541"
		}
	}
	"1"
	{
		"path"		"D:\\SteamLibrary"
		"contentid"		"4729124452226034839"
	}
}
)",
                {"C:\\Program Files (x86)\\Steam", "D:\\SteamLibrary"}},
        VdfCase{"the older numbered layout",
                "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1598000000\"\n\t\"ContentStatsID\"\t\t\"-1\"\n"
                "\t\"1\"\t\t\"E:\\\\Games\\\\Steam\"\n\t\"2\"\t\t\"/mnt/big/steam\"\n}\n",
                {"E:\\Games\\Steam", "/mnt/big/steam"}},
        VdfCase{"quotes, comments and a cut-off file",
                "// made by Steam\n\"libraryfolders\" { \"0\" { \"path\" \"/a \\\"b\\\"\" } \"1\" { \"path\" \"/c",
                {"/a \"b\"", "/c"}},
        VdfCase{"nothing that names a library", "\"libraryfolders\" { \"0\" { \"label\" \"x\" } }", {}},
        // Bytes that are no UTF-8 name no folder: on Windows their conversion to wide text would throw.
        VdfCase{"a path that is no UTF-8",
                "\"libraryfolders\" { \"0\" { \"path\" \"/a\xFF\" } \"1\" { \"path\" \"/b\xC1\x81\" } "
                "\"2\" { \"path\" \"/c\" } }",
                {"/c"}},
        VdfCase{"no file at all", "", {}}),
    [](const auto& info) { return test::Identifier(info.param.what); });

// With a start folder given, relative mounts are joined to it instead of being dropped. The result
// is not tidied: ".." gives /games/gog/.. and not /games.
TEST(GameFolder, AStoreDosBoxMountsRelativeToWhereItStarts) {
    const fs::path start = fs::path("/games/gog").make_preferred();
    EXPECT_EQ(DosBoxDriveC("[autoexec]\nmount C \"..\"\nmount c dos -t dir\n", "/home/me", start),
              (std::vector<fs::path>{start / "..", start / "dos"}));
}

#ifdef _WIN32

// A registry of literal values, keyed "HKLM\\key\\name" or "HKCU\\key\\name".
class FakeRegistry final : public Registry {
public:
    // SubKeys relies on the map's sorted order, which keeps all entries below one subkey next to
    // each other.
    std::map<std::string, std::string> values;
    // The lookup is an exact match, unlike the real registry, which ignores letter case. A key
    // filled in by a test must therefore be spelt just as the search asks for it.
    std::optional<std::string> Text(Root root, std::string_view key, std::string_view name) const override {
        const auto it = values.find(Prefix(root) + std::string(key) + "\\" + std::string(name));
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    // Subkeys are derived from the stored value paths. Below ...\\Games, the entries 1\\gameName
    // and 1\\path both cut down to "1", which is listed once because it equals the last name
    // added.
    std::vector<std::string> SubKeys(Root root, std::string_view key) const override {
        std::vector<std::string> names;
        // The closing backslash keeps a key that merely starts with the same letters, such as
        // Games2 beside Games, from matching.
        const std::string below = Prefix(root) + std::string(key) + "\\";
        for (const auto& [path, value] : values) {
            if (!path.starts_with(below)) continue;
            const std::string rest = path.substr(below.size());
            const auto cut = rest.find('\\');
            // No further backslash means a value directly in the key, not a subkey.
            if (cut == std::string::npos) continue;
            if (names.empty() || names.back() != rest.substr(0, cut)) names.push_back(rest.substr(0, cut));
        }
        return names;
    }

private:
    static std::string Prefix(Root root) { return root == Root::LocalMachine ? "HKLM\\" : "HKCU\\"; }
};

// Doubles each backslash, so that C:\\lib is written as the library list stores it and reads back
// unchanged. The DOSBox configurations below take their paths as they are.
std::string Escaped(const fs::path& path) {
    std::string text = path.string();
    std::string out;
    for (const char c : text) {
        if (c == '\\') out += '\\';
        out += c;
    }
    return out;
}

// First the list of candidates is checked while no game exists, then two games are added and the
// search has to choose by that same order.
TEST(GameFolder, WindowsPlacesComeFromSteamGogDosBoxAndDriveC) {
    Places places;
    const fs::path r = places.root();
    const std::string game = "steamapps\\common\\The Elder Scrolls Daggerfall";
    // Library 0 is the folder that the registry also names as SteamPath. The expected list holds
    // it only once, so the repeat has to be dropped.
    places.File("steam/steamapps/libraryfolders.vdf", "\"libraryfolders\" { \"0\" { \"path\" \"" +
                                                          Escaped(r / "steam") + "\" } \"1\" { \"path\" \"" +
                                                          Escaped(r / "lib") + "\" } }");
    // The mount is relative to the GOG folder that holds this file, so "..\\gogc" leads to gogc
    // beside gog. Here the expected candidate is the tidied path, without the "..".
    places.File("gog/dosboxDaggerfall.conf", "[autoexec]\nmount c \"..\\gogc\"\n");
    places.File("local/DOSBox/dosbox-0.74-3.conf", "[autoexec]\nmount c \"" + (r / "dos").string() + "\"\n");
    // The folder mounted here does not appear in the expected list; only the mount from
    // dosbox-0.74-3.conf does.
    places.File("local/DOSBox/dosbox-other.conf", "[autoexec]\nmount c \"" + (r / "other").string() + "\"\n");
    FakeRegistry registry;
    // Steam writes its own folder with '/' in the user's key.
    registry.values["HKCU\\Software\\Valve\\Steam\\SteamPath"] = (r / "steam").generic_string();
    // Both GOG entries have a path, and the game's name tells them apart: the folder of entry 1
    // must not become a candidate.
    registry.values["HKLM\\SOFTWARE\\WOW6432Node\\GOG.com\\Games\\1\\gameName"] = "Another game";
    registry.values["HKLM\\SOFTWARE\\WOW6432Node\\GOG.com\\Games\\1\\path"] = (r / "another").string();
    registry.values["HKLM\\SOFTWARE\\WOW6432Node\\GOG.com\\Games\\2\\gameName"] = "The Elder Scrolls II: Daggerfall";
    registry.values["HKLM\\SOFTWARE\\WOW6432Node\\GOG.com\\Games\\2\\path"] = (r / "gog").string();
    // This holds a plain pointer to the registry, so the registry must live as long as the
    // searches that use it.
    const UserPlaces machine{places.home(), r / "local", &registry};

    // The order expected is Steam's own folder, its libraries and its default place, then GOG's
    // folder, its mount and its default place, then the DOSBox mount and last C:\\DAGGER.
    EXPECT_THAT(UsualGameFolders(machine),
                ElementsAre(r / "steam" / game / "DF" / "DAGGER", r / "lib" / game / "DF" / "DAGGER",
                            fs::path("C:\\Program Files (x86)\\Steam") / game / "DF" / "DAGGER", r / "gog" / "DAGGER",
                            r / "gogc" / "DAGGER", fs::path("C:\\GOG Games\\Daggerfall\\DAGGER"), r / "dos" / "DAGGER",
                            fs::path("C:\\DAGGER")));

    // Both new games are among the candidates. The Steam library stands second and the DOSBox
    // folder seventh, so the library must win.
    places.Game(fs::path("lib") / game / "DF" / "DAGGER");
    places.Game("dos/DAGGER");
    EXPECT_EQ(FindGameFolder(places.work(), machine), r / "lib" / game / "DF" / "DAGGER");
}

TEST(GameFolder, WithoutRegistryOrAppDataWindowsTriesTheDefaults) {
    Places places;
    // An empty application data path and a null registry are valid input: those sources add
    // nothing, and the three fixed places on drive C remain.
    const UserPlaces machine{places.home(), {}, nullptr};
    const fs::path game = "steamapps\\common\\The Elder Scrolls Daggerfall\\DF\\DAGGER";
    EXPECT_THAT(UsualGameFolders(machine),
                ElementsAre(fs::path("C:\\Program Files (x86)\\Steam") / game,
                            fs::path("C:\\GOG Games\\Daggerfall\\DAGGER"), fs::path("C:\\DAGGER")));
}

#endif

struct ChosenCase {
    std::string what;
    std::function<void(Places&)> setup;
    fs::path chosen;                     // relative to the root
    // Empty when the choice must be refused because no game folder is found in it or below it.
    std::optional<fs::path> gameFolder;  // relative to the root
};

void PrintTo(const ChosenCase& c, std::ostream* os) { *os << c.what; }

class ChosenFolderTest : public testing::TestWithParam<ChosenCase> {};

// Unlike the search, this starts from one folder picked by the user, so no working directory, home
// folder or remembered folder plays a part.
TEST_P(ChosenFolderTest, FindsTheGameFolderInOrBelowTheChoice) {
    const ChosenCase& c = GetParam();
    Places places;
    c.setup(places);
    const auto got = ResolveChosenFolder(places.root() / c.chosen);
    if (!c.gameFolder) {
        EXPECT_EQ(got, std::nullopt);
    } else {
        ASSERT_TRUE(got);
        const fs::path want = places.root() / *c.gameFolder;
        if (test::CaseSensitive(places.root())) {
            EXPECT_EQ(*got, want);
        } else {
            // Where case does not tell folders apart (Windows) the game's
            // spelling of a part stands for the one on disk.
            const auto folded = [](const fs::path& p) {
                // The generic form uses '/' throughout, so a difference in separators cannot fail
                // the comparison.
                std::string text = p.generic_string();
                // The cast to unsigned char is needed because tolower is undefined for negative
                // values, which a plain char can hold for bytes above 127.
                for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                return text;
            };
            // The folded texts hide the real spelling, so a failure also prints the path as it was
            // returned.
            EXPECT_EQ(folded(*got), folded(want)) << *got;
        }
    }
}

// The game may lie up to two levels below the choice: "gog" leads to gog/DAGGER, and "steam" leads
// through df to steam/df/Dagger, whatever the letter case. A choice that is missing, is a file or
// has no slots gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Choices, ChosenFolderTest,
    testing::Values(ChosenCase{"the DAGGER folder", [](Places& p) { p.Game("gog/DAGGER"); }, "gog/DAGGER",
                               "gog/DAGGER"},
                    ChosenCase{"the installation folder", [](Places& p) { p.Game("gog/DAGGER"); }, "gog", "gog/DAGGER"},
                    ChosenCase{"its DAGGER in lower case", [](Places& p) { p.Game("c/dagger"); }, "c", "c/dagger"},
                    ChosenCase{"the store edition's DF folder", [](Places& p) { p.Game("steam/DF/DAGGER"); },
                               "steam/DF", "steam/DF/DAGGER"},
                    ChosenCase{"the store edition's installation folder", [](Places& p) { p.Game("steam/df/Dagger"); },
                               "steam", "steam/df/Dagger"},
                    ChosenCase{"slot folders in the folder itself win",
                               [](Places& p) {
                                   // Both folders hold slots, so the chosen one must be tested
                                   // before its DAGGER folder is tried.
                                   p.Game("x");
                                   p.Game("x/DAGGER");
                               },
                               "x", "x"},
                    ChosenCase{"a DAGGER folder without slots", [](Places& p) { p.Folder("x/DAGGER/DATA"); }, "x", {}},
                    ChosenCase{"no folder at all", [](Places&) {}, "missing", {}},
                    ChosenCase{"a file", [](Places& p) { p.File("x/SAVE0"); }, "x/SAVE0", {}}),
    [](const auto& info) { return test::Identifier(info.param.what); });

}  // namespace
}  // namespace tarnholt
