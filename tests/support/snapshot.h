/*
 * Turns a directory tree into a map that can be compared with ==, and makes write-protected copies
 * of a tree. A caller takes one snapshot before the program under test runs and another after it;
 * equal maps mean that no entry was added, removed or altered in what is recorded. The two
 * functions share no state, and filesystem errors from the library calls that take no error code
 * come out as exceptions.
 */
#pragma once

// Everything about a folder tree that a read-only program must leave alone:
// each entry's kind, bytes, mode and change times (Windows keeps no
// status-change time, so there the modification time and attributes stand).

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <tuple>

namespace tarnholt::test {

struct EntryState {
    bool directory;
    std::string bytes;
    unsigned mode;
    long long mtimeNs;
    long long ctimeNs;
    friend bool operator==(const EntryState&, const EntryState&) = default;
};

using TreeState = std::map<std::string, EntryState>;

// The iterator does not yield `root` itself, so a change to that directory's own mode or times
// goes unseen.
inline TreeState Snapshot(const std::filesystem::path& root) {
    TreeState state;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
#ifdef _WIN32
        const auto status = std::filesystem::symlink_status(entry.path());
        const bool regular = std::filesystem::is_regular_file(status);
        EntryState e{std::filesystem::is_directory(status),
                     {},
                     static_cast<unsigned>(status.permissions()),
                     static_cast<long long>(std::filesystem::last_write_time(entry.path()).time_since_epoch().count()),
                     0};
#else
        // lstat describes a symbolic link itself, not its target, so a link counts as neither a
        // directory nor a regular file here.
        struct stat st {};
        ::lstat(entry.path().c_str(), &st);
        const bool regular = S_ISREG(st.st_mode);
        // Seconds and nanoseconds become one number: 2 s and 5 ns give 2000000005.
        EntryState e{S_ISDIR(st.st_mode),
                     {},
                     static_cast<unsigned>(st.st_mode),
                     st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec,
                     st.st_ctim.tv_sec * 1000000000LL + st.st_ctim.tv_nsec};
#endif
        // Only regular files are opened, since reading a FIFO, for example, could block; other
        // kinds keep empty bytes.
        if (regular) {
            std::ifstream in(entry.path(), std::ios::binary);
            e.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        // Keys are relative with forward slashes, so they do not depend on where the tree stands.
        state[std::filesystem::relative(entry.path(), root).generic_string()] = std::move(e);
    }
    return state;
}

// A copy of a game directory with every write permission taken away.
inline void CopyReadOnly(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
    // The bits go only after the whole copy is done, as a directory without write permission could
    // refuse its own files. Read and search permission stay, so the walk can go on.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(to))
        std::filesystem::permissions(entry.path(),
                                     std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                         std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove);
    // The walk above leaves out `to` itself, so it is handled on its own.
    std::filesystem::permissions(to,
                                 std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
}

}  // namespace tarnholt::test
