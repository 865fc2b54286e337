// tarnholt-cli: the window's answers in a terminal. Every answer comes from the
// same core calls the window makes; this file only parses and prints.

#include <CLI/CLI.hpp>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <shellapi.h>
#endif

#include "directions/readout.h"
#include "savegame/cp1252.h"
#include "savegame/folderpath.h"
#include "savegame/gamefolder.h"
#include "savegame/itemscan.h"
#include "savegame/namefacts.h"
#include "savegame/questsearch.h"
#include "savegame/records.h"
#include "savegame/savesearch.h"
#include "savegame/savenames.h"
#include "savegame/savetree.h"
#include "savegame/searchtext.h"
#include "savegame/slotpaths.h"

namespace {

using namespace tarnholt;
using Json = nlohmann::ordered_json;

constexpr int kAnswered = 0;
constexpr int kNotFound = 1;
constexpr int kTrouble = 2;

constexpr std::string_view kProgram = "tarnholt-cli";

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
            if (!std::filesystem::exists(status)) return "Directory does not exist: " + text;
            if (!std::filesystem::is_directory(status)) return "Directory is actually a file: " + text;
            return std::string();
        },
        "");
}

struct Options {
    std::filesystem::path gameDir;
    bool json = false;
};

int CannotRead(const ReadError& error) {
    std::cerr << kProgram << ": " << error.path << ": " << error.reason << '\n';
    return kTrouble;
}

// A save name may hold any byte. Control characters would steer the terminal
// rather than show, so text output shows each as '?'; JSON escapes them.
std::string ForTerminal(std::string bytes) {
    for (char& c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // 0x81, 0x8D, 0x8F, 0x90 and 0x9D are the code page's C1 controls.
        if (b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) c = '?';
    }
    return Cp1252ToUtf8(bytes);
}

void PrintJson(const Json& object) {
    // Names are decoded to valid UTF-8 already; replacing is a last guard only.
    std::cout << object.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

// Labelled one axis a line, in the window's column order, so that a screen
// reader says which axis each number belongs to.
void PrintPosition(const MapPos& pos) {
    std::cout << "East-West   " << CoordinateText(pos.X) << '\n'
              << "Up-Down     " << CoordinateText(pos.U) << '\n'
              << "North-South " << CoordinateText(pos.Y) << '\n';
}

// The window's six entries: each slot's name, or "(empty slot N)" where it
// has none; JSON says why instead.
int Saves(const Options& options) {
    const std::vector<SaveSlot> slots = ReadSaveSlots(options.gameDir);
    bool anyRead = false;
    for (const SaveSlot& slot : slots) {
        anyRead = anyRead || slot.name.ok();
        if (options.json)
            PrintJson(slot.name ? Json{{"slot", slot.slot}, {"name", Cp1252ToUtf8(*slot.name)}}
                                : Json{{"slot", slot.slot}, {"error", slot.why}});
        else
            std::cout << (slot.name ? ForTerminal(*slot.name) : EmptySlotEntry(slot.slot)) << '\n';
    }
    return anyRead ? kAnswered : CannotRead(slots.front().name.error());
}

int Player(const Options& options, int slot) {
    const auto pos = ReadPlayerPos(options.gameDir, slot);
    if (!pos) return CannotRead(pos.error());
    if (options.json)
        PrintJson({{"x", pos->X}, {"u", pos->U}, {"y", pos->Y}});
    else
        PrintPosition(*pos);
    return kAnswered;
}

// The record that holds a name, as JSON; null when none does.
Json RecordJson(const std::optional<NameFacts>& facts) {
    if (!facts) return nullptr;
    return {{"type", facts->type},
            {"id", facts->id},
            {"quest_id", facts->questId},
            {"parent_id", facts->parentId},
            {"parent_type", facts->parentType}};
}

// "Longsword  item in a treasure pile, quest 3": what the name is, after two
// blanks, when the file has records; the bare name as before when it has none.
std::string NameLine(const std::string& name, std::string_view kind, const std::optional<NameFacts>& facts) {
    std::string line = ForTerminal(name);
    if (!kind.empty()) line.append("  ").append(kind);
    if (facts && facts->questId != 0) line += ", quest " + std::to_string(facts->questId);
    return line;
}

int Items(const Options& options, int slot) {
    auto tree = OpenSaveTree(options.gameDir, slot);
    if (!tree) return CannotRead(tree.error());
    // Printed as they come, so a huge save tree that is no record tree never
    // has to fit in memory.
    const auto list = ListNearItems(*tree, [&](const ListedItem& row) {
        const FoundItem& item = row.item;
        if (options.json) {
            Json line{{"name", Cp1252ToUtf8(item.name)},
                      {"offset", item.offset},
                      {"x", item.pos.X},
                      {"u", item.pos.U},
                      {"y", item.pos.Y},
                      {"record", RecordJson(row.facts)}};
            if (row.fromRecords) line["from_records"] = true;
            if (row.positionFromHolder) line["position_from_holder"] = true;
            PrintJson(line);
            return;
        }
        std::string text = NameLine(item.name, row.kind, row.facts);
        if (row.fromRecords) text += ", found by the records";
        if (row.positionFromHolder) text += ", at its holder's position";
        std::cout << text << '\n';
    });
    return list ? kAnswered : CannotRead(list.error());
}

void PrintMatch(const SearchMatch& found, const MapPos& player, bool json) {
    const QuestMatch& match = found.match;
    const Offsets d = OffsetsBetween(match.pos, player);
    if (json) {
        PrintJson({{"name", Cp1252ToUtf8(match.name)},
                   {"search_pos", match.searchPos},
                   {"x", match.pos.X},
                   {"u", match.pos.U},
                   {"y", match.pos.Y},
                   {"dx", d.dx},
                   {"du", d.du},
                   {"dy", d.dy},
                   {"record", RecordJson(found.facts)}});
        return;
    }
    std::cout << NameLine(match.name, found.kind, found.facts) << '\n';
    PrintPosition(match.pos);
    std::cout << DirectionLine(Axis::EastWest, d.dx) << '\n'
              << DirectionLine(Axis::NorthSouth, d.dy) << '\n'
              << DirectionLine(Axis::UpDown, d.du) << '\n';
}

// "Search", then with `all` "Again" until it fails, as the window's buttons go.
int Find(const Options& options, int slot, const std::string& text, bool all) {
    auto search = SaveSearch::Open(options.gameDir, slot);
    if (!search) return CannotRead(search.error());
    const auto& player = search->player();
    if (!player) return CannotRead(player.error());
    // Read before searching, so that a save whose records cannot be read
    // fails whether or not the text is in it.
    if (const auto& records = search->Records(); !records) return CannotRead(records.error());

    const auto pattern = SearchTextFromUtf8(text);
    std::int64_t from = 0;
    int shown = 0;
    while (pattern) {
        const auto found = search->Find(*pattern, from);
        if (!found) return CannotRead(found.error());
        if (!*found) break;
        if (shown > 0 && !options.json) std::cout << '\n';
        PrintMatch(**found, *player, options.json);
        ++shown;
        from = (*found)->match.searchPos;
        if (!all) break;
    }
    if (shown == 0) {
        // JSON Lines output holds matches only; the exit status says the rest.
        if (!options.json) std::cout << "Not found once\n";
        return kNotFound;
    }
    if (all && !options.json) std::cout << "\nNot found again\n";
    return kAnswered;
}

int NoSaveSlots(const std::filesystem::path& dir) {
    std::cerr << kProgram << ": no save slots (SAVE0..SAVE5) in " << PathText(dir)
              << "; run it in the game's DAGGER folder or name that folder with -C\n";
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
    if (ec) {
        CannotRead(ReadError{"working directory", ec.message()});
        return std::nullopt;
    }
    if (auto folder = FindGameFolder(here, HomeFolder())) return folder;
    NoSaveSlots(here);
    return std::nullopt;
}

// Every record of the save tree, for anyone who wants to look into a save.
int Records(const Options& options, int slot) {
    auto tree = OpenSaveTree(options.gameDir, slot);
    if (!tree) return CannotRead(tree.error());
    const auto walk = ReadRecords(*tree);
    if (!walk) return CannotRead(walk.error());
    if (walk->unreadable) {
        std::cerr << kProgram << ": " << tree->Name() << ": " << walk->unreadable->Text() << '\n';
        return kNotFound;
    }
    if (!options.json) {
        char heading[128];
        std::snprintf(heading, sizeof heading, "%8s %7s  %-23s%10s %5s %10s %10s %10s %10s  %s", "offset", "length",
                      "type", "id", "quest", "parent", "x", "u", "y", "name");
        std::cout << heading << '\n';
    }
    for (const Record& r : walk->records) {
        const std::string_view word = RecordTypeWord(r.type);
        if (options.json) {
            Json line{{"offset", r.offset}, {"length", r.length}, {"type", r.type}};
            line["type_name"] = word.empty() ? Json(nullptr) : Json(std::string(word));
            if (r.hasRoot) {
                line.update({{"id", r.id},
                             {"quest_id", r.questId},
                             {"parent_id", r.parentId},
                             {"parent_type", r.parentType},
                             {"x", r.pos.X},
                             {"u", r.pos.U},
                             {"y", r.pos.Y}});
                if (r.hasName()) line["name"] = Cp1252ToUtf8(std::string(r.name()));
            }
            PrintJson(line);
            continue;
        }
        char head[64];
        std::snprintf(head, sizeof head, "%8lld %7lld  0x%02X %-18s", static_cast<long long>(r.offset),
                      static_cast<long long>(r.length), static_cast<unsigned>(r.type),
                      std::string(word.empty() ? "?" : word).c_str());
        std::string line = head;
        if (r.hasRoot) {
            char root[96];
            std::snprintf(root, sizeof root, "%10lu %5u %10lu %10ld %10ld %10ld", static_cast<unsigned long>(r.id),
                          static_cast<unsigned>(r.questId), static_cast<unsigned long>(r.parentId),
                          static_cast<long>(r.pos.X), static_cast<long>(r.pos.U), static_cast<long>(r.pos.Y));
            line += root;
            if (r.hasName()) line += "  " + ForTerminal(std::string(r.name()));
        }
        std::cout << line << '\n';
    }
    return kAnswered;
}

int UsageError(const CLI::App& app, const CLI::ParseError& error) {
    if (error.get_exit_code() == 0) return app.exit(error);  // --help, --version
    std::string message = error.what();
    for (char& c : message)
        if (c == '\n') c = ' ';
    std::cerr << kProgram << ": " << message << " (see " << kProgram << " --help)\n";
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
    Options options;
    std::string namedDir;
    auto addDir = [&](CLI::App* command) {
        command->add_option("-C", namedDir, "The game's DAGGER folder, or the folder that holds it")
            ->type_name("DIR")
            ->check(ExistingDirectory());
    };
    auto addJson = [&](CLI::App* command) {
        command->add_flag("--json", options.json, "One JSON object a line (JSON Lines) instead of text");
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
    CLI::App* records = app.add_subcommand("records", "Every record of the save tree: what it is, its ids and position");
    addSlot(records);
    for (CLI::App* command : {saves, player, items, find, records}) {
        addDir(command);
        addJson(command);
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A word where the command belongs is most likely a mistyped command.
        if (app.get_subcommands().empty())
            for (const std::string& arg : app.remaining())
                if (!arg.starts_with('-')) {
                    std::cerr << kProgram << ": '" << arg << "' is not a command; see " << kProgram << " --help\n";
                    return kTrouble;
                }
        return UsageError(app, error);
    }
    const auto gameDir = GameFolder(namedDir);
    if (!gameDir) return kTrouble;
    options.gameDir = *gameDir;
    const int slot = slotText.empty() ? 0 : slotText[0] - '0';

    int status = kTrouble;
    if (saves->parsed()) status = Saves(options);
    if (player->parsed()) status = Player(options, slot);
    if (items->parsed()) status = Items(options, slot);
    if (find->parsed()) status = Find(options, slot, text, all);
    if (records->parsed()) status = Records(options, slot);

    std::cout.flush();
    if (!std::cout) {
        std::cerr << kProgram << ": standard output: write error\n";
        return kTrouble;
    }
    return status;
}

int RunGuarded(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << kProgram << ": " << e.what() << '\n';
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
        std::cerr << kProgram << ": cannot read the command line\n";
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
