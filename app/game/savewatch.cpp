/*
 * Gathers bursts of file changes into one signal. Each change is noted in changed_ or
 * folderChanged_, restarts the quiet timer and queues a rewatch; when the timer runs out, settle
 * hands over what was gathered and empties it.
 */
#include "app/game/savewatch.h"

#include <QFileSystemWatcher>
#include <QTimer>
#include <algorithm>
#include <system_error>

#include "app/game/gamefolderchoice.h"
#include "savegame/slotpaths.h"

namespace tarnholt {

namespace fs = std::filesystem;

SaveWatch::SaveWatch(QObject* parent)
    : QObject(parent), watcher_(new QFileSystemWatcher(this)), quiet_(new QTimer(this)) {
    quiet_->setSingleShot(true);
    quiet_->setInterval(kQuietPeriod);
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, &SaveWatch::changed);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &SaveWatch::changed);
    connect(quiet_, &QTimer::timeout, this, &SaveWatch::settle);
}

void SaveWatch::watch(const std::optional<fs::path>& gameDir) {
    gameDir_ = gameDir;
    // The timer and the gathered changes belong to the former folder, so they go before the new
    // one is watched. A rewatch still queued just builds the watches again from the new gameDir_.
    quiet_->stop();
    changed_.clear();
    folderChanged_ = false;
    rewatch();
}

void SaveWatch::setQuietPeriod(std::chrono::milliseconds period) { quiet_->setInterval(period); }

QStringList SaveWatch::watchedPaths() const { return watcher_->directories() + watcher_->files(); }

void SaveWatch::changed(const QString& path) {
    // A slot folder made or removed may already hold files no watch has seen.
    if (const auto slot = slotOf_.find(path); slot != slotOf_.end())
        changed_.insert(*slot);
    else
        folderChanged_ = true;
    // Watched anew once the watcher has told every change it read at once:
    // a path no longer watched would have the rest of them dropped.
    if (!rewatchQueued_) {
        // Set until the queued call runs, so a burst of changes causes one rewatch, not one for
        // each.
        rewatchQueued_ = true;
        QMetaObject::invokeMethod(this, [this] {
            rewatchQueued_ = false;
            rewatch();
        }, Qt::QueuedConnection);
    }
    // Every change starts the quiet period afresh.
    quiet_->start();
}

void SaveWatch::rewatch() {
    const QStringList old = watchedPaths();
    if (!old.isEmpty()) watcher_->removePaths(old);
    slotOf_.clear();
    if (!gameDir_) return;

    QStringList paths;
    std::error_code ec;
    const auto add = [&](const fs::path& path, int slot) {
        // The same text goes to the watcher and into slotOf_, as changed looks up the path the
        // watcher reports. The game folder, added with -1, is left out of slotOf_, and so its
        // changes set folderChanged_.
        const QString text = pathText(path);
        paths << text;
        if (slot >= 0) slotOf_.insert(text, slot);
    };
    if (fs::is_directory(*gameDir_, ec)) add(*gameDir_, -1);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const std::string nameFile = SlotPathText(kSaveNameFile, slot);
        // The slot's folder is the part of the name file's path before the first backslash: "A\B"
        // gives "A".
        const fs::path folder = ResolveSlotPath(*gameDir_, nameFile.substr(0, nameFile.find('\\')));
        // A missing slot folder needs no watch: its creation shows as a change of the game folder.
        if (!fs::is_directory(folder, ec)) continue;
        add(folder, slot);
        for (const std::string_view file : {kSaveNameFile, kSaveTreeFile}) {
            const fs::path path = ResolveSlotPath(*gameDir_, SlotPathText(file, slot));
            if (fs::is_regular_file(path, ec)) add(path, slot);
        }
    }
    if (!paths.isEmpty()) watcher_->addPaths(paths);
}

void SaveWatch::settle() {
    QList<int> changedSlots;
    // Slots 3 and 1 are told as 1, 3; if the game folder changed as well, the list stays empty.
    if (!folderChanged_) changedSlots = QList<int>(changed_.begin(), changed_.end());
    std::sort(changedSlots.begin(), changedSlots.end());
    // Emptied before the signal, so that a change noted by a receiver during it is not wiped out
    // afterwards.
    changed_.clear();
    folderChanged_ = false;
    emit settled(changedSlots);
}

}  // namespace tarnholt
