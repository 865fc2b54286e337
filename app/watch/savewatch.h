// Tells the window when the game has saved, once the save's files are quiet.
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <array>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

class QFileSystemWatcher;
class QSocketNotifier;
class QTimer;

namespace tarnholt {

// Watches a game folder's save slots while the player plays: the folder
// itself and each slot folder with what it holds. Only once nothing has
// changed for the quiet period does `settled` tell, so that a save still being
// written is never read half-way. A read that still fails (the game went on
// writing after the quiet period, or held the file) is reported back with
// readFailed(), and `settled` comes again after a growing pause until
// readSucceeded().
class SaveWatch : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kQuietPeriod{500};

    // How the folders are watched. On Linux the system's own watch
    // (inotify): it takes the path as the system's bytes, so a name that is
    // no UTF-8 is watched as any other, and one watch on a folder tells of
    // every write to the files in it, so a file replaced leaves nothing
    // unwatched. Qt's watcher knows paths only as text, which on Linux loses
    // such names; reaching them through /proc/self/fd would hold every
    // watched save file open across the wait, and it would still need a
    // watch on each file. On Windows the system's own watch of the game
    // folder's whole tree (ReadDirectoryChangesW): Qt's watcher holds every
    // watched folder open, and so would stop the game from removing or
    // renaming a slot folder, and it tells no entry's name. On macOS Qt's
    // watcher serves; on Linux and Windows it is there for the tests of that way.
    enum class Mechanism { Native, Portable };

    explicit SaveWatch(QObject* parent = nullptr, Mechanism mechanism = Mechanism::Native);
    ~SaveWatch() override;

    // Watches `gameDir`, or nothing; a change not yet settled is dropped, and
    // so is a pending retry.
    void watch(const std::optional<std::filesystem::path>& gameDir);
    void setQuietPeriod(std::chrono::milliseconds period);
    // The retries' first and longest pause; the tests' are short.
    void setRetryPauses(std::chrono::milliseconds first, std::chrono::milliseconds longest);

    // Watches the same game folder anew, whatever became of its watches: for
    // a reading the user asked for, which must not depend on them.
    void rearm();

    // Whether a read has failed and none has succeeded since, so that the
    // window shows its last good answer as waiting for the game.
    bool waitingForGoodRead() const { return failedReads_ > 0; }
    // The pause of the retry that waits now, if one does.
    std::optional<std::chrono::milliseconds> pendingRetryPause() const;

public slots:
    // The read of the slots `settled` named failed or found a file cut short:
    // they settle again after the next pause of the growing sequence, or
    // sooner when their files change.
    void readFailed();
    // A read succeeded: no more retries, and the pauses start short again.
    void readSucceeded();

signals:
    // The slots whose folder or files changed, in slot order; empty when the
    // game folder itself or a slot folder in it changed, as then any slot may
    // have.
    void settled(const QList<int>& changedSlots);

private:
    // What a file or folder looked like, to tell a change no watch reported.
    struct Look {
        bool exists = false;
        std::uintmax_t inode = 0, size = 0;
        std::pair<long long, long long> changed{};
        std::filesystem::file_time_type written{};
        bool operator==(const Look&) const = default;
    };
    struct SlotLook {
        std::filesystem::path folder, nameFile, treeFile;
        Look folderLook, nameLook, treeLook;
        bool operator==(const SlotLook&) const = default;
    };
    using SlotLooks = std::array<SlotLook, 6>;
    using Folders = std::vector<std::pair<std::filesystem::path, int>>;
    static constexpr int kGameFolder = -1;
    // The nearest folder above a game folder that is not there (on Windows,
    // above the game folder always: a watch inside a folder is not told when
    // the folder itself is renamed away).
    static constexpr int kAbove = -2;
    // How often a missing game folder is looked for, as a drive mounted again
    // tells no watch.
    static constexpr std::chrono::milliseconds kComeBackPoll{2000};

    void nativeEvents();
    void treeEvents();
    void aboveEvents();
    void aboveChanged();
    void portableChange(const QString& path);
    void gameFolderEntryChanged(std::string_view name);
    void gameFolderItselfChanged();
    void slotFolderChanged(int slot, bool folderItself);
    void keepForNextSettle(const QList<int>& pending);
    void noteChange();
    void rewatch();
    void queueRewatch();
    void watchNative(const Folders& folders);
    void watchPortable(const Folders& folders, const SlotLooks& now, const SlotLooks& before);
    static Look lookAt(const std::filesystem::path& path);
    SlotLooks lookAtSlots() const;
    void settle();
    void retry();

    Mechanism mechanism_;
    QTimer* quiet_;
    QTimer* retry_;
    QTimer* comeBack_;
    std::chrono::milliseconds firstRetry_{500}, longestRetry_{8000};
    std::optional<std::filesystem::path> gameDir_;
    // The slot folders as last found; found again only when the game folder
    // tells of an entry of that name, so that no change lists the game folder.
    std::array<std::filesystem::path, 6> slotFolders_;
    std::array<bool, 6> findAgain_{};
    SlotLooks looks_;
    bool gameFolderSeen_ = false;
    // While the game folder is missing: the folder above that is watched,
    // and the name below it that leads to the game folder.
    std::optional<std::filesystem::path> above_;
    std::filesystem::path towardsGame_;

    QSet<int> changed_;
    bool anySlot_ = false;
    bool rewatchQueued_ = false;
    bool rewatchNeeded_ = false;
    QList<int> lastSettled_;
    int failedReads_ = 0;

    // The native watch: one descriptor, and what each of its watches is on.
    int inotify_ = -1;
    // On Windows, the one watch of the game folder's tree.
    struct TreeWatch;
    std::unique_ptr<TreeWatch> treeWatch_;
    std::unique_ptr<TreeWatch> aboveWatch_;
    QSocketNotifier* notifier_ = nullptr;
    std::map<int, std::vector<int>> watchedBy_;
    // The portable watch and the slot of each path it holds.
    QFileSystemWatcher* watcher_ = nullptr;
    QHash<QString, int> slotOf_;
    QString aboveText_;
    Look gameLook_;
};

}  // namespace tarnholt
