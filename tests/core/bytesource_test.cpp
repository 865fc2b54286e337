#include <gtest/gtest.h>

#include <array>

#include "fixture.h"
#include "savegame/bytesource.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace tarnholt {
namespace {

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

#ifndef _WIN32
TEST(ReadOnlyFile, AnythingButARegularFileCannotBeOpened) {
    test::GameDir dir;
    std::filesystem::create_directory(dir.path() / "dir");
    ASSERT_EQ(::mkfifo((dir.path() / "fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink(dir.path() / "nowhere", dir.path() / "dangling");
    std::filesystem::create_symlink(dir.path() / "loop", dir.path() / "loop");
    for (const char* name : {"dir", "fifo", "dangling", "loop", "missing"}) {
        const auto file = ReadOnlyFile::Open(dir.path() / name, name);  // a FIFO must not block here
        ASSERT_FALSE(file) << name;
        EXPECT_EQ(file.error().path, name);
        EXPECT_FALSE(file.error().reason.empty());
    }
    EXPECT_FALSE(ReadOnlyFile::Open("/dev/null", "/dev/null"));
}

TEST(ReadOnlyFile, ALinkToARegularFileIsFollowed) {
    test::GameDir dir;
    test::WriteFile(dir.path() / "real", {7});
    std::filesystem::create_symlink(dir.path() / "real", dir.path() / "link");
    EXPECT_TRUE(ReadOnlyFile::Open(dir.path() / "link", "link"));
}
#endif

}  // namespace
}  // namespace tarnholt
