// The read-only files: whole and short reads, and the game replacing a file while it is open.
#include "savegame/bytesource.h"

#include <array>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <iterator>
#include <random>
#include <string>

#include "asnobody.h"
#include "fixture.h"
#include "savegame/savetree.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace tarnholt {
namespace {

// A read of no bytes, as a dungeon with no blocks asks for, reads nothing
// and touches no memory (the sanitizers hold it to that).
TEST(MemorySource, AnEmptyReadReadsNothing) {
    MemorySource memory(std::string_view("abc"));
    EXPECT_EQ(*memory.ReadAt(1, std::span<std::uint8_t>()), 0u);
    std::vector<std::uint8_t> none;
    EXPECT_EQ(*memory.ReadAt(0, none), 0u);
}

TEST(ReadOnlyFile, ReadsUpToTheEndAndNothingPastIt) {
    test::GameDir dir;
    test::WriteFile(dir.path() / "f", {1, 2, 3, 4, 5});
    auto file = ReadOnlyFile::Open(dir.path() / "f", "f");
    ASSERT_TRUE(file);
    std::array<std::uint8_t, 4> out{};
    EXPECT_EQ(*file->ReadAt(0, out), 4u);
    EXPECT_EQ(*file->ReadAt(3, out), 2u);  // the last two bytes
    EXPECT_EQ(out[1], 5);
    EXPECT_EQ(*file->ReadAt(5, out), 0u);  // exactly at the end
    EXPECT_EQ(*file->ReadAt(6, out), 0u);  // one past it
    EXPECT_EQ(*file->ReadAt(-1, out), 0u);
}

// A game saves by renaming the old file away, writing the new one and deleting
// the old, or by writing over it. None of that may be refused while a reader
// holds the file, and the reader goes on reading what it opened.
TEST(ReadOnlyFile, TheGameMayReplaceTheFileWhileItIsRead) {
    test::GameDir dir;
    const auto path = dir.path() / "SAVETREE.DAT";
    const auto old = dir.path() / "SAVETREE.OLD";
    test::WriteFile(path, {1, 2, 3});
    auto file = ReadOnlyFile::Open(path, "tree");
    ASSERT_TRUE(file);

    std::filesystem::rename(path, old);
    test::WriteFile(path, {9, 9});
    std::filesystem::remove(old);
    std::array<std::uint8_t, 4> out{};
    ASSERT_EQ(*file->ReadAt(0, out), 3u);
    EXPECT_EQ(out, (std::array<std::uint8_t, 4>{1, 2, 3, 0}));

    auto again = ReadOnlyFile::Open(path, "tree");
    ASSERT_TRUE(again);
    {
        std::ofstream rewrite(path, std::ios::binary | std::ios::trunc);
        rewrite << "new";
        EXPECT_TRUE(rewrite.flush()) << "writing over a file being read";
    }
    EXPECT_EQ(*again->ReadAt(0, out), 3u);
    EXPECT_EQ(out[0], 'n');
    std::filesystem::remove(path);  // throws if refused
}

// Each way a program can put a new file where the save is, as a game, DOSBox
// or a save manager does it.
enum class Way { InPlace, RenameOver, DeleteAndCreate, ReplaceFile };

struct WayCase {
    std::string what;
    Way way;
};

void PrintTo(const WayCase& c, std::ostream* os) { *os << c.what; }

// Whether the new bytes took the file's place.
bool Replace(Way way, const std::filesystem::path& path, std::string_view bytes) {
    const auto fresh = path.parent_path() / "SAVETREE.NEW";
    if (way == Way::RenameOver || way == Way::ReplaceFile)
        test::WriteFile(fresh, test::Bytes(bytes.begin(), bytes.end()));
    std::error_code ec;
    switch (way) {
    case Way::InPlace: {
        std::ofstream rewrite(path, std::ios::binary | std::ios::trunc);
        rewrite << bytes;
        return static_cast<bool>(rewrite.flush());
    }
    case Way::RenameOver:
#ifdef _WIN32
        return ::MoveFileExW(fresh.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
#else
        std::filesystem::rename(fresh, path, ec);
        return !ec;
#endif
    case Way::DeleteAndCreate: {
        if (!std::filesystem::remove(path, ec) || ec) return false;
#ifdef _WIN32
        // Made anew, as a program does it: refused while the old name is still held.
        HANDLE h = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) return false;
        DWORD written = 0;
        const bool ok = ::WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                        written == bytes.size();
        ::CloseHandle(h);
        return ok;
#else
        std::ofstream create(path, std::ios::binary);
        create << bytes;
        return static_cast<bool>(create.flush());
#endif
    }
    case Way::ReplaceFile:
#ifdef _WIN32
        return ::ReplaceFileW(path.c_str(), fresh.c_str(), nullptr, 0, nullptr, nullptr) != 0;
#else
        std::filesystem::rename(fresh, path, ec);  // what Unix has for it
        return !ec;
#endif
    }
    return false;
}

std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ReplacingTest : public testing::TestWithParam<WayCase> {};

// While a read holds the file: the replacement the platform allows leaves the
// reader with the bytes it opened (or, written in place, the new ones), and
// one it refuses leaves the old save whole. On Windows writing in place and
// ReplaceFileW are never refused (share read, write and delete); renaming over
// a held file and creating one by a held name are the platform's to allow
// (wine refuses both), and so a save is never held longer than one read.
TEST_P(ReplacingTest, WhileTheSaveIsRead) {
    test::GameDir dir;
    const auto path = dir.path() / "SAVETREE.DAT";
    test::WriteFile(path, {'o', 'l', 'd'});
    auto file = ReadOnlyFile::Open(path, "tree");
    ASSERT_TRUE(file);
    const bool replaced = Replace(GetParam().way, path, "new!");
#ifdef _WIN32
    const bool mustBeAllowed = GetParam().way == Way::InPlace || GetParam().way == Way::ReplaceFile;
#else
    const bool mustBeAllowed = true;
#endif
    if (mustBeAllowed) {
        EXPECT_TRUE(replaced);
    }
    RecordProperty("replaced_while_read", replaced ? "yes" : "no");
    std::cout << GetParam().what << " while read: " << (replaced ? "allowed" : "refused") << "\n";

    std::array<std::uint8_t, 8> out{};
    const auto got = file->ReadAt(0, out);
    ASSERT_TRUE(got);
    const std::string seen(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(*got));
    if (GetParam().way == Way::InPlace) {
        EXPECT_EQ(seen, "new!");
    } else {
        EXPECT_EQ(seen, "old");
    }
    if (replaced) {
        EXPECT_EQ(Contents(path), "new!");
    } else {
        // A refused delete may have left the old name pending until the reader closes.
        EXPECT_TRUE(Contents(path) == "old" || !std::filesystem::exists(path)) << Contents(path);
    }
}

// Once a read of the save has returned, nothing holds it: every way works.
TEST_P(ReplacingTest, AfterTheSaveIsRead) {
    test::GameDir dir;
    test::Bytes tree(16, 0);
    test::PutGroup(tree, 4, MapPos{1, 2, 3});
    test::WriteFile(dir.path() / "SAVE0" / "SAVETREE.DAT", tree);
    ASSERT_TRUE(ReadPlayerPos(dir.path(), 0));
    EXPECT_TRUE(Replace(GetParam().way, dir.path() / "SAVE0" / "SAVETREE.DAT", "new!"));
    EXPECT_EQ(Contents(dir.path() / "SAVE0" / "SAVETREE.DAT"), "new!");
}

INSTANTIATE_TEST_SUITE_P(Ways, ReplacingTest,
                         testing::Values(WayCase{"written in place", Way::InPlace},
                                         WayCase{"renamed over it", Way::RenameOver},
                                         WayCase{"deleted and created anew", Way::DeleteAndCreate},
                                         WayCase{"ReplaceFileW", Way::ReplaceFile}),
                         [](const auto& info) { return test::Identifier(info.param.what); });

TEST(ReadOnlyFile, FailuresSayWhy) {
    test::GameDir dir;
    std::filesystem::create_directory(dir.path() / "dir");
    const auto folder = ReadOnlyFile::Open(dir.path() / "dir", "dir");
    ASSERT_FALSE(folder);
    EXPECT_EQ(folder.error().reason, "is a directory");
    const auto missing = ReadOnlyFile::Open(dir.path() / "missing", "missing");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().reason, "No such file or directory");
    EXPECT_FALSE(ReadOnlyFile::Open(dir.path() / "no folder" / "missing", "missing"));
}

#ifdef _WIN32
TEST(ReadOnlyFile, OnlyDiskFilesCanBeOpened) {
    EXPECT_FALSE(ReadOnlyFile::Open("NUL", "NUL"));
    EXPECT_FALSE(ReadOnlyFile::Open("CON", "CON"));
    // A pipe with its server waiting would open; it must be refused, at once.
    std::random_device seed;
    const std::wstring name = L"\\\\.\\pipe\\tarnholt-test-" + std::to_wstring(seed());
    HANDLE server =
        ::CreateNamedPipeW(name.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 0, 0, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    const auto pipe = ReadOnlyFile::Open(name, "pipe");
    ::CloseHandle(server);
    ASSERT_FALSE(pipe);
    EXPECT_EQ(pipe.error().reason, "not a regular file");
}
#else
TEST(ReadOnlyFile, AnythingButARegularFileCannotBeOpened) {
    test::GameDir dir;
    std::filesystem::create_directory(dir.path() / "dir");
    ASSERT_EQ(::mkfifo((dir.path() / "fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink(dir.path() / "nowhere", dir.path() / "dangling");
    std::filesystem::create_symlink(dir.path() / "loop", dir.path() / "loop");
    struct Case {
        const char* name;
        const char* reason;
    };
    for (const Case c :
         {Case{"dir", "is a directory"}, Case{"fifo", "not a regular file"},
          Case{"dangling", "No such file or directory"}, Case{"loop", "Too many levels of symbolic links"},
          Case{"missing", "No such file or directory"}}) {
        const auto file = ReadOnlyFile::Open(dir.path() / c.name, c.name);  // a FIFO must not block here
        ASSERT_FALSE(file) << c.name;
        EXPECT_EQ(file.error().path, c.name);
        EXPECT_EQ(file.error().reason, c.reason) << c.name;
    }
    const auto device = ReadOnlyFile::Open("/dev/null", "/dev/null");
    ASSERT_FALSE(device);
    EXPECT_EQ(device.error().reason, "not a regular file");
}

TEST(ReadOnlyFile, ALinkToARegularFileIsFollowed) {
    test::GameDir dir;
    test::WriteFile(dir.path() / "real", {7});
    std::filesystem::create_symlink(dir.path() / "real", dir.path() / "link");
    EXPECT_TRUE(ReadOnlyFile::Open(dir.path() / "link", "link"));
}

TEST(ReadOnlyFile, AFileWithoutReadPermissionIsPermissionDenied) {
    test::GameDir dir;
    test::WriteFile(dir.path() / "locked", {1, 2, 3});
    std::filesystem::permissions(dir.path() / "locked", std::filesystem::perms::none);
    const auto reason = test::AsNobody([&] {
        const auto file = ReadOnlyFile::Open(dir.path() / "locked", "locked");
        return file ? std::string("opened") : file.error().path + ": " + file.error().reason;
    });
    ASSERT_TRUE(reason) << "the child could not drop to user 65534";
    EXPECT_EQ(*reason, "locked: Permission denied");
}
#endif

#ifdef __linux__
// A regular file whose every read fails: a process's own memory, read at
// addresses no page is mapped at.
TEST(ReadOnlyFile, AFailingReadIsAnErrorNamingTheFile) {
    auto file = ReadOnlyFile::Open("/proc/self/mem", "memory");
    ASSERT_TRUE(file) << file.error().reason;
    std::array<std::uint8_t, 12> out{};
    const auto got = file->ReadAt(4, out);
    ASSERT_FALSE(got);
    EXPECT_EQ(got.error().path, "memory");
    EXPECT_EQ(got.error().reason, "Input/output error");
}
#endif

}  // namespace
}  // namespace tarnholt
