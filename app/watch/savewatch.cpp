// Watches the game folder for saves and tells of them once they are quiet.
#include "app/watch/savewatch.h"

#include <QFileSystemWatcher>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <system_error>

#include "app/text/pathtext.h"
#include "app/watch/retrypause.h"
#include "savegame/slotpaths.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif
#ifdef __linux__
#include <sys/inotify.h>
#include <unistd.h>
#endif
#ifdef _WIN32
#include <QWinEventNotifier>

#include "savegame/windowsapi.h"
#endif

namespace tarnholt {

namespace fs = std::filesystem;

namespace {

// A slot's folder and file names as the game spells them ("Save3", "savename.txt").
std::string slotFolderName(int slot) {
    const std::string text = SlotPathText(kSaveNameFile, slot);
    return text.substr(0, text.find('\\'));
}
std::string fileName(std::string_view pattern) { return std::string(pattern.substr(pattern.find('\\') + 1)); }

char foldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The slot whose folder an entry of the game folder may be, in any case.
std::optional<int> slotOfEntry(std::string_view name) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const std::string folder = slotFolderName(slot);
        if (std::equal(name.begin(), name.end(), folder.begin(), folder.end(),
                       [](char a, char b) { return foldAscii(a) == foldAscii(b); }))
            return slot;
    }
    return std::nullopt;
}

#ifdef __linux__
// Every change of an entry and of the folder itself. A folder watch tells of
// writes to the files inside it too, so a file replaced in any way is seen
// with no watch of its own to lose.
constexpr std::uint32_t kFolderEvents = IN_ATTRIB | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_DELETE_SELF |
                                        IN_MODIFY | IN_MOVE_SELF | IN_MOVED_FROM | IN_MOVED_TO | IN_ONLYDIR;
#endif

// The nearest folder above `path` that is there, and the name below it on
// the way to `path`; nothing when not even the top of the path is there.
std::optional<std::pair<fs::path, fs::path>> nearestAbove(const fs::path& path) {
    std::error_code ec;
    fs::path below = fs::absolute(path, ec).lexically_normal();
    if (ec) return std::nullopt;
    if (!below.has_filename()) below = below.parent_path();
    for (fs::path at = below.parent_path(); !at.empty(); below = at, at = at.parent_path()) {
        if (fs::is_directory(at, ec)) return std::pair{at, below.filename()};
        if (at == at.parent_path()) break;
    }
    return std::nullopt;
}

}  // namespace

#ifdef _WIN32
// One watch of the game folder and everything below it. Only the game folder
// itself is held open, and with share read, write and delete, so that the
// game or a copy tool may remove, rename and remake a slot folder or its
// files while it is watched. Each change names its entry.
struct SaveWatch::TreeWatch {
    // What is watched: names come and go, files are written, cut or touched.
    static constexpr DWORD kChanges = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME |
                                      FILE_NOTIFY_CHANGE_ATTRIBUTES | FILE_NOTIFY_CHANGE_SIZE |
                                      FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_CREATION;

    // Only the names of folders in it, for the watch above the game folder.
    static constexpr DWORD kFolderNames = FILE_NOTIFY_CHANGE_DIR_NAME;

    fs::path folder;
    // Above the game folder: the one name in it that leads there.
    fs::path towards;
    bool subtree = true;
    DWORD changes = kChanges;
    HANDLE handle = INVALID_HANDLE_VALUE;
    HANDLE done = nullptr;
    OVERLAPPED overlapped{};
    // 64 KB, the most a network share takes; what overflows it is told as a
    // change of everything.
    std::vector<DWORD> buffer = std::vector<DWORD>(16384);
    bool reading = false;
    // A slot folder came, went or was renamed: see watchNative.
    bool remake = false;
    QWinEventNotifier* notifier = nullptr;

    TreeWatch(const fs::path& path, SaveWatch* owner, void (SaveWatch::*told)() = &SaveWatch::treeEvents,
              fs::path towardsGame = {})
        : folder(path),
          towards(std::move(towardsGame)),
          subtree(towards.empty()),
          changes(subtree ? kChanges : kFolderNames) {
        handle =
            ::CreateFileW(path.c_str(), FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                          nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr);
        if (handle == INVALID_HANDLE_VALUE) return;
        done = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
        if (!done || !read()) return;
        notifier = new QWinEventNotifier(done, owner);
        QObject::connect(notifier, &QWinEventNotifier::activated, owner, told);
    }
    ~TreeWatch() {
        if (notifier) {
            // Told from its own signal, perhaps: it goes once that is over.
            notifier->setEnabled(false);
            notifier->deleteLater();
        }
        if (reading) {
            // The system writes into the buffer until the cancel is through.
            ::CancelIoEx(handle, &overlapped);
            DWORD ignored = 0;
            ::GetOverlappedResult(handle, &overlapped, &ignored, TRUE);
        }
        if (handle != INVALID_HANDLE_VALUE) ::CloseHandle(handle);
        if (done) ::CloseHandle(done);
    }
    TreeWatch(const TreeWatch&) = delete;
    TreeWatch& operator=(const TreeWatch&) = delete;

    bool watching() const { return reading; }

    // Asks for the next changes; the system keeps those made meanwhile.
    bool read() {
        ::ResetEvent(done);
        overlapped = OVERLAPPED{};
        overlapped.hEvent = done;
        reading = ::ReadDirectoryChangesW(handle, buffer.data(), static_cast<DWORD>(buffer.size() * sizeof(DWORD)),
                                          subtree ? TRUE : FALSE, changes, nullptr, &overlapped, nullptr);
        return reading;
    }
};
#else
struct SaveWatch::TreeWatch {};
#endif

SaveWatch::SaveWatch(QObject* parent, Mechanism mechanism)
    : QObject(parent),
      mechanism_(mechanism),
      quiet_(new QTimer(this)),
      retry_(new QTimer(this)),
      comeBack_(new QTimer(this)) {
    // Neither may fire early: a read before the quiet period is over may
    // meet a file still being written.
    quiet_->setSingleShot(true);
    quiet_->setTimerType(Qt::PreciseTimer);
    quiet_->setInterval(kQuietPeriod);
    retry_->setSingleShot(true);
    retry_->setTimerType(Qt::PreciseTimer);
    connect(quiet_, &QTimer::timeout, this, &SaveWatch::settle);
    connect(retry_, &QTimer::timeout, this, &SaveWatch::retry);
    comeBack_->setInterval(kComeBackPoll);
    connect(comeBack_, &QTimer::timeout, this, [this] {
        if (!gameDir_) return;
        const auto above = nearestAbove(*gameDir_);
        if (lookAt(*gameDir_).exists)
            aboveChanged();
        else if (!above || above->first != above_)
            rewatchNeeded_ = true;
        if (rewatchNeeded_) rewatch();
    });
#ifdef __linux__
    if (mechanism_ == Mechanism::Native) {
        inotify_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (inotify_ >= 0) {
            notifier_ = new QSocketNotifier(inotify_, QSocketNotifier::Read, this);
            connect(notifier_, &QSocketNotifier::activated, this, &SaveWatch::nativeEvents);
        }
    }
#endif
    bool native = inotify_ >= 0;
#ifdef _WIN32
    // The watch itself is made with each game folder.
    native = mechanism_ == Mechanism::Native;
#endif
    if (!native) {
        mechanism_ = Mechanism::Portable;
        watcher_ = new QFileSystemWatcher(this);
        connect(watcher_, &QFileSystemWatcher::fileChanged, this, &SaveWatch::portableChange);
        connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &SaveWatch::portableChange);
    }
}

SaveWatch::~SaveWatch() {
#ifdef __linux__
    if (inotify_ >= 0) {
        delete notifier_;
        ::close(inotify_);
    }
#endif
}

void SaveWatch::watch(const std::optional<fs::path>& gameDir) {
    gameDir_ = gameDir;
    quiet_->stop();
    retry_->stop();
    changed_.clear();
    anySlot_ = false;
    failedReads_ = 0;
    lastSettled_.clear();
    findAgain_.fill(true);
    looks_ = {};
    gameFolderSeen_ = false;
    rewatch();
    // What is there now is the start, no change.
    changed_.clear();
    anySlot_ = false;
    quiet_->stop();
}

void SaveWatch::rearm() {
    if (!gameDir_) return;
    findAgain_.fill(true);
#ifdef _WIN32
    if (treeWatch_) treeWatch_->remake = true;
    aboveWatch_.reset();
#endif
    rewatch();
}

void SaveWatch::setQuietPeriod(std::chrono::milliseconds period) { quiet_->setInterval(period); }

void SaveWatch::setRetryPauses(std::chrono::milliseconds first, std::chrono::milliseconds longest) {
    firstRetry_ = first;
    longestRetry_ = longest;
}

std::optional<std::chrono::milliseconds> SaveWatch::pendingRetryPause() const {
    if (!retry_->isActive()) return std::nullopt;
    return std::chrono::milliseconds(retry_->interval());
}

void SaveWatch::readFailed() {
    ++failedReads_;
    // A change already waits to settle, and the slots go with it.
    if (quiet_->isActive()) {
        keepForNextSettle(lastSettled_);
        return;
    }
    retry_->start(retryPause(failedReads_, firstRetry_, longestRetry_));
}

void SaveWatch::readSucceeded() {
    failedReads_ = 0;
    retry_->stop();
}

void SaveWatch::keepForNextSettle(const QList<int>& pending) {
    if (pending.isEmpty()) anySlot_ = true;
    for (const int slot : pending) changed_.insert(slot);
}

// Every change starts the quiet period afresh; a retry waiting is overtaken
// by it.
void SaveWatch::noteChange() {
    if (retry_->isActive()) {
        retry_->stop();
        keepForNextSettle(lastSettled_);
    }
    quiet_->start();
}

void SaveWatch::gameFolderEntryChanged(std::string_view name) {
    // Anything else that comes and goes beside the slots is none of theirs.
    const auto slot = slotOfEntry(name);
    if (!slot) return;
    // A slot folder made, removed or renamed may already hold files no watch
    // has seen, and another of its spellings may now be the one the game reads.
    findAgain_[static_cast<std::size_t>(*slot)] = true;
    anySlot_ = true;
    rewatchNeeded_ = true;
    noteChange();
}

void SaveWatch::gameFolderItselfChanged() {
    findAgain_.fill(true);
    anySlot_ = true;
    rewatchNeeded_ = true;
    noteChange();
}

// The game folder, or a folder on the way to it, came, went or was renamed.
void SaveWatch::aboveChanged() {
#ifdef _WIN32
    if (treeWatch_) treeWatch_->remake = true;
#endif
    gameFolderItselfChanged();
}

void SaveWatch::slotFolderChanged(int slot, bool folderItself) {
    changed_.insert(slot);
    if (folderItself) {
        findAgain_[static_cast<std::size_t>(slot)] = true;
        rewatchNeeded_ = true;
    }
    noteChange();
}

void SaveWatch::nativeEvents() {
#ifdef __linux__
    alignas(inotify_event) char buffer[16384];
    for (;;) {
        const ssize_t length = ::read(inotify_, buffer, sizeof buffer);
        if (length < 0 && errno == EINTR) continue;
        if (length <= 0) break;
        for (const char* at = buffer; at < buffer + length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            at += sizeof(inotify_event) + event->len;
            if (event->mask & IN_Q_OVERFLOW) {
                // Changes were lost: any of them may have been a save.
                gameFolderItselfChanged();
                continue;
            }
            const auto watched = watchedBy_.find(event->wd);
            if (watched == watchedBy_.end()) continue;
            const std::vector<int> tags = watched->second;
            const bool itself = event->len == 0;
            if (event->mask & IN_IGNORED) watchedBy_.erase(watched);
            for (const int tag : tags) {
                if (tag == kAbove) {
                    // Only the way to the game folder counts, not what else
                    // comes and goes beside it.
                    if (itself || towardsGame_.native() == event->name) aboveChanged();
                    continue;
                }
                if (tag == kGameFolder && itself)
                    gameFolderItselfChanged();
                else if (tag == kGameFolder)
                    gameFolderEntryChanged(event->name);
                else
                    slotFolderChanged(tag, itself);
            }
        }
    }
    // At once: what is made meanwhile in a new folder is seen by the look
    // that follows the new watch.
    if (rewatchNeeded_) rewatch();
#endif
}

// Every change below the game folder, by the path below it ("SAVE3",
// "SAVE3\SAVETREE.DAT"): one in a slot folder is that slot's; a slot folder
// made, removed or renamed is the game folder's entry; anything else beside
// the slots is none of theirs.
void SaveWatch::treeEvents() {
#ifdef _WIN32
    TreeWatch* tree = treeWatch_.get();
    if (!tree || !tree->reading) return;
    DWORD length = 0;
    const bool got = ::GetOverlappedResult(tree->handle, &tree->overlapped, &length, FALSE);
    if (!got && ::GetLastError() == ERROR_IO_INCOMPLETE) return;
    tree->reading = false;
    // What came, before the buffer takes the next changes; a watch that
    // failed (its folder went) is not asked again but made anew.
    const std::vector<DWORD> events(tree->buffer.begin(),
                                    tree->buffer.begin() + (got ? (length + sizeof(DWORD) - 1) / sizeof(DWORD) : 0));
    const bool goesOn = got && tree->read();
    if (events.empty()) {
        // Changes were lost (too many at once), or the game folder went:
        // any of them may have been a save.
        gameFolderItselfChanged();
    } else {
        const auto* bytes = reinterpret_cast<const std::byte*>(events.data());
        for (std::size_t at = 0;;) {
            const auto* event = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(bytes + at);
            const std::wstring_view path(event->FileName, event->FileNameLength / sizeof(WCHAR));
            const std::wstring_view entry = path.substr(0, path.find(L'\\'));
            // A slot folder's name is plain ASCII; any other is no slot's.
            std::string name;
            for (const wchar_t c : entry) name += c < 0x80 ? static_cast<char>(c) : '\0';
            if (const auto slot = slotOfEntry(name)) {
                const bool itsFolder = entry.size() == path.size();
                if (!itsFolder || event->Action == FILE_ACTION_MODIFIED) {
                    slotFolderChanged(*slot, false);
                } else {
                    tree->remake = true;
                    gameFolderEntryChanged(name);
                }
            }
            if (event->NextEntryOffset == 0) break;
            at += event->NextEntryOffset;
        }
    }
    // Made again from the game folder's path, if it is still there.
    if (!goesOn) {
        treeWatch_.reset();
        rewatchNeeded_ = true;
    }
    if (rewatchNeeded_) rewatch();
#endif
}

// The folder above the game folder: a folder of the name that leads there
// came, went or was renamed, or the watch failed as its own folder went.
void SaveWatch::aboveEvents() {
#ifdef _WIN32
    TreeWatch* above = aboveWatch_.get();
    if (!above || !above->reading) return;
    DWORD length = 0;
    const bool got = ::GetOverlappedResult(above->handle, &above->overlapped, &length, FALSE);
    if (!got && ::GetLastError() == ERROR_IO_INCOMPLETE) return;
    above->reading = false;
    const std::vector<DWORD> events(above->buffer.begin(),
                                    above->buffer.begin() + (got ? (length + sizeof(DWORD) - 1) / sizeof(DWORD) : 0));
    const bool goesOn = got && above->read();
    bool towards = events.empty();
    const std::wstring& name = above->towards.native();
    const auto* bytes = reinterpret_cast<const std::byte*>(events.data());
    for (std::size_t at = 0; !events.empty();) {
        const auto* event = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(bytes + at);
        const int size = static_cast<int>(event->FileNameLength / sizeof(WCHAR));
        if (event->Action != FILE_ACTION_MODIFIED &&
            ::CompareStringOrdinal(event->FileName, size, name.c_str(), static_cast<int>(name.size()), TRUE) ==
                CSTR_EQUAL)
            towards = true;
        if (event->NextEntryOffset == 0) break;
        at += event->NextEntryOffset;
    }
    if (towards) aboveChanged();
    if (!goesOn) {
        aboveWatch_.reset();
        rewatchNeeded_ = true;
    }
    if (rewatchNeeded_) rewatch();
#endif
}

void SaveWatch::portableChange(const QString& path) {
    // Above the game folder only the game folder's own coming and going counts.
    if (path == aboveText_) {
        if (gameDir_ && lookAt(*gameDir_) != gameLook_) aboveChanged();
        queueRewatch();
        return;
    }
    // A slot folder replaced is told by the game folder's watch.
    if (const auto slot = slotOf_.find(path); slot != slotOf_.end())
        slotFolderChanged(*slot, false);
    else
        gameFolderItselfChanged();
    queueRewatch();
}

// Watched anew once Qt's watcher has told every change it read at once: a
// path no longer watched would have the rest of them dropped.
void SaveWatch::queueRewatch() {
    if (rewatchQueued_) return;
    rewatchQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            rewatchQueued_ = false;
            rewatch();
        },
        Qt::QueuedConnection);
}

SaveWatch::Look SaveWatch::lookAt(const fs::path& path) {
    Look look;
    std::error_code ec;
#ifdef _WIN32
    const auto status = fs::status(path, ec);
    if (!fs::exists(status)) return look;
    look.exists = true;
    if (fs::is_regular_file(status)) look.size = fs::file_size(path, ec);
#else
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return look;
    look.exists = true;
    look.inode = st.st_ino;
    look.size = static_cast<std::uintmax_t>(st.st_size);
    // A copy tool may keep the written time; the change time it cannot.
#ifdef __APPLE__
    look.changed = {st.st_ctimespec.tv_sec, st.st_ctimespec.tv_nsec};
#else
    look.changed = {st.st_ctim.tv_sec, st.st_ctim.tv_nsec};
#endif
#endif
    look.written = fs::last_write_time(path, ec);
    return look;
}

SaveWatch::SlotLooks SaveWatch::lookAtSlots() const {
    SlotLooks looks;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        SlotLook& look = looks[static_cast<std::size_t>(slot)];
        look.folder = slotFolders_[static_cast<std::size_t>(slot)];
        look.folderLook = lookAt(look.folder);
        if (!look.folderLook.exists) continue;
        look.nameFile = ResolveSlotPath(look.folder, fileName(kSaveNameFile));
        look.treeFile = ResolveSlotPath(look.folder, fileName(kSaveTreeFile));
        look.nameLook = lookAt(look.nameFile);
        look.treeLook = lookAt(look.treeFile);
    }
    return looks;
}

void SaveWatch::rewatch() {
    rewatchNeeded_ = false;
    if (!gameDir_) {
        watchNative({});
        watchPortable({}, {}, {});
        return;
    }
    // Only the slots the game folder told of are looked up again: a case-blind
    // lookup of a missing slot folder lists the whole game folder.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        auto& again = findAgain_[static_cast<std::size_t>(slot)];
        if (again) slotFolders_[static_cast<std::size_t>(slot)] = ResolveSlotPath(*gameDir_, slotFolderName(slot));
        again = false;
    }

    // New watches go on before old ones come off, and the look comes after
    // both, so that every change is either told by a watch or seen by the
    // look.
    Folders folders{{*gameDir_, kGameFolder}};
    for (int slot = 0; slot < kSlotCount; ++slot)
        folders.emplace_back(slotFolders_[static_cast<std::size_t>(slot)], slot);
    // A game folder that is not there is waited for from the nearest folder
    // above it that is, so that it is followed again once it comes back.
    above_.reset();
    towardsGame_.clear();
    if (!lookAt(*gameDir_).exists) {
        if (const auto above = nearestAbove(*gameDir_)) {
            above_ = above->first;
            towardsGame_ = above->second;
            folders.emplace_back(*above_, kAbove);
        }
        comeBack_->start();
    } else {
        comeBack_->stop();
    }
    const SlotLooks before = looks_;
    SlotLooks watched;
    if (mechanism_ == Mechanism::Native) {
        watchNative(folders);
    } else {
        watched = lookAtSlots();
        watchPortable(folders, watched, before);
    }
    looks_ = lookAtSlots();
    // A file made while the watches went on has none of its own yet.
    if (mechanism_ == Mechanism::Portable && looks_ != watched) rewatchNeeded_ = true;

    gameLook_ = lookAt(*gameDir_);
    const bool gameFolderSeen = gameLook_.exists;
    // A folder on the way came while the watches went on.
    if (!gameFolderSeen &&
        nearestAbove(*gameDir_).value_or(std::pair<fs::path, fs::path>{}).first != above_.value_or(fs::path{}))
        rewatchNeeded_ = true;
    if (gameFolderSeen && above_) rewatchNeeded_ = true;
    bool changed = false;
    if (gameFolderSeen != gameFolderSeen_) {
        anySlot_ = true;
        changed = true;
    }
    gameFolderSeen_ = gameFolderSeen;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (looks_[static_cast<std::size_t>(slot)] == before[static_cast<std::size_t>(slot)]) continue;
        changed_.insert(slot);
        changed = true;
    }
    if (changed) noteChange();
    if (rewatchNeeded_) queueRewatch();
}

void SaveWatch::watchNative(const Folders& folders) {
#ifdef __linux__
    if (inotify_ < 0) return;
    // A folder reached by two names (a link) is one watch for both slots.
    std::map<int, std::vector<int>> watchedBy;
    for (const auto& [folder, tag] : folders) {
        // The path's own bytes, which no text conversion can change.
        const int wd = ::inotify_add_watch(inotify_, folder.c_str(), kFolderEvents);
        if (wd < 0) continue;
        watchedBy[wd].push_back(tag);
    }
    for (const auto& [wd, tags] : watchedBy_)
        if (!watchedBy.contains(wd)) ::inotify_rm_watch(inotify_, wd);
    watchedBy_ = std::move(watchedBy);
#elif defined(_WIN32)
    // The game folder's one watch covers its slot folders, whatever becomes
    // of them. Wine's, though, reaches only the folders made after it or
    // opened since, and names a folder renamed by its old name ever after.
    // So the watch is made anew when a slot folder came, went or was
    // renamed, the old one closed first so that Wine forgets its names (the
    // look that follows sees what changed in between), and each slot folder
    // is opened once, and closed at once. On Windows this costs a few opens.
    const bool wanted = !folders.empty();
    // The watch above: a rename of the game folder itself is told to no watch
    // inside it, and a game folder not there is waited for from there.
    if (!wanted) {
        aboveWatch_.reset();
    } else {
        const fs::path& game = folders.front().first;
        const fs::path aboveFolder = above_ ? *above_ : game.parent_path();
        const fs::path towards = above_ ? towardsGame_ : game.filename();
        if (!(aboveWatch_ && aboveWatch_->watching() && aboveWatch_->folder == aboveFolder &&
              aboveWatch_->towards == towards)) {
            aboveWatch_.reset();
            if (!towards.empty()) {
                aboveWatch_ = std::make_unique<TreeWatch>(aboveFolder, this, &SaveWatch::aboveEvents, towards);
                if (!aboveWatch_->watching()) aboveWatch_.reset();
            }
        }
    }
    if (wanted && treeWatch_ && treeWatch_->watching() && !treeWatch_->remake &&
        treeWatch_->folder == folders.front().first)
        return;
    treeWatch_.reset();
    if (!wanted) return;
    treeWatch_ = std::make_unique<TreeWatch>(folders.front().first, this);
    if (!treeWatch_->watching()) {
        treeWatch_.reset();
        return;
    }
    for (const auto& [folder, tag] : folders) {
        if (tag == kGameFolder || tag == kAbove) continue;
        const HANDLE opened =
            ::CreateFileW(folder.c_str(), FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                          nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (opened != INVALID_HANDLE_VALUE) ::CloseHandle(opened);
    }
#else
    (void)folders;
#endif
}

void SaveWatch::watchPortable(const Folders& folders, const SlotLooks& now, const SlotLooks& before) {
    if (!watcher_) return;
    // Qt's watcher tells no entry's name, and it watches no writes to a file
    // through its folder: the slot's two files are watched too.
    QStringList wanted;
    QHash<QString, int> slotOf;
    QStringList rearm;
    QString aboveText;
    const auto want = [&](const fs::path& path, int tag, bool renewed) {
        std::error_code ec;
        if (!fs::exists(path, ec)) return;
        const QString text = pathText(path);
        wanted << text;
        if (tag == kAbove)
            aboveText = text;
        else if (tag != kGameFolder)
            slotOf.insert(text, tag);
        if (renewed) rearm << text;
    };
    for (const auto& [folder, tag] : folders) {
        if (tag == kGameFolder) {
            want(folder, tag, false);
            // Qt's watcher is not told of its folder renamed away: the
            // folder above it is, as a change of its entries.
            if (!above_) want(folder.parent_path(), kAbove, false);
            continue;
        }
        if (tag == kAbove) {
            want(folder, tag, false);
            continue;
        }
        const SlotLook& is = now[static_cast<std::size_t>(tag)];
        const SlotLook& was = before[static_cast<std::size_t>(tag)];
        // A path whose file was replaced may still be watched on the old one
        // (kqueue); its folder's watch covers the moment it is watched anew.
        want(is.folder, tag, is.folderLook.inode != was.folderLook.inode);
        if (!is.folderLook.exists) continue;
        want(is.nameFile, tag, is.nameLook.inode != was.nameLook.inode);
        want(is.treeFile, tag, is.treeLook.inode != was.treeLook.inode);
    }
    const QStringList current = watcher_->directories() + watcher_->files();
    QStringList added, removed;
    for (const QString& path : wanted)
        if (!current.contains(path)) added << path;
    for (const QString& path : current)
        if (!wanted.contains(path)) removed << path;
    for (const QString& path : rearm)
        if (current.contains(path) && !removed.contains(path)) removed << path;
    if (!added.isEmpty()) watcher_->addPaths(added);
    if (!removed.isEmpty()) watcher_->removePaths(removed);
    QStringList back;
    for (const QString& path : rearm)
        if (current.contains(path)) back << path;
    if (!back.isEmpty()) watcher_->addPaths(back);
    slotOf_ = std::move(slotOf);
    aboveText_ = aboveText;
}

void SaveWatch::settle() {
    QList<int> changedSlots;
    if (!anySlot_) changedSlots = QList<int>(changed_.begin(), changed_.end());
    std::sort(changedSlots.begin(), changedSlots.end());
    changed_.clear();
    anySlot_ = false;
    lastSettled_ = changedSlots;
    emit settled(changedSlots);
}

void SaveWatch::retry() { emit settled(lastSettled_); }

}  // namespace tarnholt
