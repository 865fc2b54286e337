#pragma once

#include <QList>
#include <QHash>
#include <QObject>
#include <QSet>
#include <chrono>
#include <filesystem>
#include <optional>

class QFileSystemWatcher;
class QTimer;

namespace tarnholt {

// Watches a game folder's save slots while the player plays: the folder
// itself, each slot folder, and each slot's name file and save tree. The game
// replaces its files rather than rewriting them, which ends a watch, so every
// change watches all of them anew. Only once nothing has changed for the
// quiet period does `settled` tell, so that a save still being written is
// never read half-way.
class SaveWatch : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kQuietPeriod{500};

    explicit SaveWatch(QObject* parent = nullptr);

    // Watches `gameDir`, or nothing; a change not yet settled is dropped.
    void watch(const std::optional<std::filesystem::path>& gameDir);
    void setQuietPeriod(std::chrono::milliseconds period);
    // What is watched now, for the tests.
    QStringList watchedPaths() const;

signals:
    // The slots whose folder or files changed, in slot order; empty when the
    // game folder itself changed, as then any slot may have.
    void settled(const QList<int>& changedSlots);

private:
    void changed(const QString& path);
    void rewatch();
    void settle();

    QFileSystemWatcher* watcher_;
    QTimer* quiet_;
    std::optional<std::filesystem::path> gameDir_;
    QHash<QString, int> slotOf_;
    QSet<int> changed_;
    bool folderChanged_ = false;
    bool rewatchQueued_ = false;
};

}  // namespace tarnholt
