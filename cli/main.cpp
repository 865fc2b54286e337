// tarnholt-cli: the window's answers in a terminal. This file reads the
// command line, finds the game folder and hands the command to commands.cpp;
// on Windows it takes the command line as UTF-16.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <climits>
#include <exception>
#include <filesystem>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "savegame/windowsapi.h"
#ifdef _WIN32
#include <shellapi.h>
#endif

#include "cli/commands.h"
#include "cli/output.h"
#include "savegame/bytesource.h"
#include "savegame/folderpath.h"
#include "savegame/gamefolder.h"
#include "savegame/searchtext.h"
#include "savegame/slotpaths.h"

namespace {

using namespace tarnholt;
using namespace tarnholt::cli;

#ifdef PATH_MAX
constexpr std::size_t kLongestPath = PATH_MAX;
#else
constexpr std::size_t kLongestPath = 260;
#endif

// The command line is UTF-8 on every platform (see main), so paths are built
// from it as UTF-8; a plain std::string would be read in the ANSI code page
// on Windows.
std::filesystem::path PathFromUtf8(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

// CLI11's ExistingDirectory, with the path read as UTF-8.
CLI::Validator ExistingDirectory() {
    return CLI::Validator(
        [](std::string& text) {
            std::error_code ec;
            const auto status = std::filesystem::status(PathFromUtf8(text), ec);
            const std::string shown = Escaped(text);
            // The system's own reason, as "Too many levels of symbolic links"
            // or "File name too long" say more than that it is missing.
            if (ec && ec != std::errc::no_such_file_or_directory)
                return shown + ": " + ec.message() + "; name the game's DAGGER folder another way";
            if (!std::filesystem::exists(status))
                return shown + ": no such folder; name the game's DAGGER folder, or the folder that holds it";
            if (!std::filesystem::is_directory(status))
                return shown + ": a file, not a folder; name the game's DAGGER folder, or the folder that holds it";
            return std::string();
        },
        "");
}

int NoSaveSlots(const std::filesystem::path& dir) {
    // A folder that cannot be read may hold them: that is what is wrong.
    if (const auto unreadable = UnreadableGameFolder(dir)) {
        ErrorLine(unreadable->path + ": " + unreadable->reason + "; the save slots in it cannot be read");
        return kTrouble;
    }
    ErrorLine("no save slots (SAVE0..SAVE5) in " + PathText(dir) +
              "; run it in the game's DAGGER folder or name that folder with -C");
    return kTrouble;
}

// The folder named with -C, or else the one the window would find, leaving
// out the window's remembered choice.
std::optional<std::filesystem::path> GameFolder(const std::string& named) {
    if (!named.empty()) {
        const std::filesystem::path chosen = PathFromUtf8(named);
        if (auto folder = ResolveChosenFolder(CleanFolderPath(chosen))) return folder;
        NoSaveSlots(chosen);
        return std::nullopt;
    }
    std::error_code ec;
    const std::filesystem::path here = std::filesystem::current_path(ec);
    // A working directory whose name is too long for the system to give or
    // take is read as ".", which reaches it all the same.
    if (ec || here.native().size() >= kLongestPath)
        if (auto folder = ResolveChosenFolder(".")) return folder;
    if (ec) {
        ErrorLine("working directory: " + ec.message() +
                  "; run it in the game's DAGGER folder or name that folder with -C");
        return std::nullopt;
    }
    if (auto folder = FindGameFolder(here, HomeFolder())) return folder;
    NoSaveSlots(here);
    return std::nullopt;
}

// The first argument that looks like an option but is none of tarnholt-cli's,
// before any "--"; the value after -C is no option.
std::optional<std::string> UnknownOption(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--") break;
        if (arg == "-C") {
            ++i;
            continue;
        }
        // A negative number is a value, which its own check turns down.
        if (arg.size() < 2 || arg[0] != '-' || arg.starts_with("-C") || (arg[1] >= '0' && arg[1] <= '9')) continue;
        if (arg == "--json" || arg == "--all" || arg == "--help" || arg == "-h" || arg == "--version") continue;
        return arg;
    }
    return std::nullopt;
}

int UsageError(const CLI::App& app, const CLI::ParseError& error) {
    if (error.get_exit_code() == 0) return app.exit(error);  // --help, --version
    std::string message = error.what();
    for (char& c : message)
        if (c == '\n') c = ' ';
    ErrorLine(message + " (see " + std::string(kProgram) + " --help)");
    return kTrouble;
}

int Run(int argc, char** argv) {
    CLI::App app{"Finds the object of a Daggerfall quest in a saved game, as the Tarnholt window does.",
                 std::string(kProgram)};
    app.set_version_flag("--version", std::string(kProgram) + " " + TARNHOLT_VERSION);
    app.require_subcommand(1);
    app.footer(
        "Without -C it reads the working directory when that is the game's DAGGER folder, else the first of\n"
        "the usual places that holds save slots (Steam, GOG, DOSBox's C: drive).\n"
        "Exit status: 0 answered, 1 nothing found, 2 usage error or a file that cannot be read.");

    // -C and --json go before or after the command, as in git-style tools.
    bool json = false;
    std::string namedDir;
    auto addDir = [&](CLI::App* command) {
        command->add_option("-C", namedDir, "The game's DAGGER folder, or the folder that holds it")
            ->type_name("DIR")
            ->check(ExistingDirectory());
    };
    auto addJson = [&](CLI::App* command) {
        command->add_flag("--json", json, "One JSON object a line (JSON Lines) instead of text");
    };
    addDir(&app);
    addJson(&app);

    std::string slotText;
    std::string text;
    bool all = false;

    // Only a slot number 0 to 5 gets through, so nothing else ever reaches a path.
    const CLI::Validator slotCheck(
        [](std::string& value) -> std::string {
            const bool ok = value.size() == 1 && value[0] >= '0' && value[0] < '0' + kSlotCount;
            return ok ? std::string() : "a save slot is a number from 0 to 5";
        },
        "", "slot");
    auto addSlot = [&](CLI::App* command) {
        command->add_option("SLOT", slotText, "The save slot, 0 to 5, in the order of the window's list")
            ->type_name("")
            ->required()
            ->check(slotCheck);
    };

    CLI::App* saves =
        app.add_subcommand("saves", "The six save slots, one a line, slot 0 first: a name or \"(empty slot N)\"");
    CLI::App* player = app.add_subcommand("player", "The player's position: east-west, up-down, north-south");
    addSlot(player);
    CLI::App* items = app.add_subcommand("items", "The names of the items near the player, in file order");
    addSlot(items);
    CLI::App* find =
        app.add_subcommand("find", "Search for TEXT as the window does: the full name, position and way to walk");
    addSlot(find);
    find->add_option("TEXT", text, "Part of the item's name; case-sensitive")->type_name("")->required();
    find->add_flag("--all", all, "Go on to the next item, as \"Again\" does, until none is left");
    CLI::App* records =
        app.add_subcommand("records", "Every record of the save tree: what it is, its ids and position");
    addSlot(records);
    CLI::App* quests = app.add_subcommand(
        "quests", "Each quest of the save: its faction, whether rewarded, and where each thing it uses lies");
    addSlot(quests);
    CLI::App* where = app.add_subcommand(
        "where", "Where the player is: in a dungeon, in a building or outside, the place's name and the region");
    addSlot(where);
    CLI::App* map = app.add_subcommand(
        "map", "The dungeon's blocks as a grid, one character a block, with the player and the things marked");
    addSlot(map);
    // Every command takes -C and --json.
    for (CLI::App* command : app.get_subcommands([](CLI::App*) { return true; })) {
        addDir(command);
        addJson(command);
    }

    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() != 0)
            if (const auto unknown = UnknownOption(args)) {
                const bool finding = std::find(args.begin(), args.end(), "find") != args.end();
                ErrorLine("unknown option '" + *unknown + "'" +
                          (finding ? "; to search for a text that starts with '-', put -- before it: " +
                                         std::string(kProgram) + " find SLOT -- " + *unknown
                                   : "; see " + std::string(kProgram) + " --help"));
                return kTrouble;
            }
        // A word where the command belongs is most likely a mistyped command.
        if (app.get_subcommands().empty())
            for (const std::string& arg : app.remaining())
                if (!arg.starts_with('-')) {
                    ErrorLine("'" + arg + "' is not a command; see " + std::string(kProgram) + " --help");
                    return kTrouble;
                }
        return UsageError(app, error);
    }
    if (find->parsed())
        if (const auto refused = SearchTextRefusal(text)) {
            ErrorLine(*refused);
            return kTrouble;
        }
    const auto gameDir = GameFolder(namedDir);
    if (!gameDir) return kTrouble;
    const int slot = slotText.empty() ? 0 : slotText[0] - '0';

    // Every command but saves reads one slot's save tree.
    TreeCommand onTree;
    if (player->parsed()) onTree = Player;
    if (items->parsed()) onTree = Items;
    if (find->parsed()) onTree = [&](ByteSource& tree, Output& out) { return Find(tree, text, all, out); };
    if (records->parsed())
        onTree = [&](ByteSource& tree, Output& out) { return Records(tree, SlotFactions(*gameDir, slot), out); };
    if (quests->parsed())
        onTree = [&](ByteSource& tree, Output& out) {
            return Quests(tree, SlotFactions(*gameDir, slot), *gameDir, out);
        };

    if (where->parsed()) onTree = [&](ByteSource& tree, Output& out) { return Where(*gameDir, slot, tree, out); };
    if (map->parsed()) onTree = [&](ByteSource& tree, Output& out) { return Map(*gameDir, slot, tree, out); };

    const auto out = MakeOutput(json);
    int status = kTrouble;
    if (saves->parsed()) status = Saves(*gameDir, *out);
    if (onTree) status = OnSaveTree(*gameDir, slot, onTree, *out);
    return FlushOutput(status);
}

int RunGuarded(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        ErrorLine("not enough memory to finish; close other programs and try again");
        return kTrouble;
    } catch (const std::exception& e) {
        ErrorLine(e.what());
        return kTrouble;
    }
}

#ifdef _WIN32
// Windows hands main() its arguments in the ANSI code page, which cannot spell
// most names; the UTF-16 command line can, and becomes UTF-8 here as on every
// other platform. The console is told that the output is UTF-8 too.
std::string Utf8(const wchar_t* wide) {
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    std::string text(size > 0 ? static_cast<std::size_t>(size) : 1u, '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
    text.pop_back();  // the terminating zero
    return text;
}

int RunWithUtf8() {
    int argc = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
    if (!wide) {
        ErrorLine("cannot read the command line");
        return kTrouble;
    }
    std::vector<std::string> args;
    for (int i = 0; i < argc; ++i) args.push_back(Utf8(wide[i]));
    ::LocalFree(wide);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    const UINT consolePage = ::GetConsoleOutputCP();  // 0 without a console
    if (consolePage != 0) ::SetConsoleOutputCP(CP_UTF8);
    const int status = RunGuarded(argc, argv.data());
    if (consolePage != 0) ::SetConsoleOutputCP(consolePage);  // the console outlives this program
    return status;
}
#endif

}  // namespace

#ifdef _WIN32
int main() { return RunWithUtf8(); }
#else
int main(int argc, char** argv) { return RunGuarded(argc, argv); }
#endif
