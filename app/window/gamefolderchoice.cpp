// The starting game folder, its remembering in the settings, and the folder dialog.
#include "app/window/gamefolderchoice.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSettings>
#include <algorithm>

#include "savegame/gamefolder.h"

namespace tarnholt {

namespace {

// Both functions below use this key, so the saved entry and the one looked up cannot drift apart.
const QString kGameFolderKey = QStringLiteral("gameFolder");

}  // namespace

std::optional<std::filesystem::path> rememberedGameFolder(const QSettings& settings) {
    const QVariant value = settings.value(kGameFolderKey);
    // The stored type tells which form rememberGameFolder chose: a byte array goes back into a
    // path byte for byte, anything else is read as text. An absent key gives an invalid value,
    // whose text is empty, so it ends as no folder.
    if (value.typeId() == QMetaType::QByteArray) {
        const QByteArray bytes = value.toByteArray();
        if (bytes.isEmpty()) return std::nullopt;
        return std::filesystem::path(bytes.toStdString());
    }
    const QString folder = value.toString();
    if (folder.isEmpty()) return std::nullopt;
    return pathFromText(folder);
}

void rememberGameFolder(QSettings& settings, const std::filesystem::path& folder) {
    // A name that text cannot carry is kept as its bytes; any other as text,
    // which reads plainly in the settings file.
    if (pathFromText(pathText(folder)) == folder)
        settings.setValue(kGameFolderKey, pathText(folder));
    else
        settings.setValue(kGameFolderKey, QByteArray::fromStdString(folder.string()));
    // Writes the settings out now instead of at Qt's next own moment, so that the choice survives
    // a program that ends abruptly.
    settings.sync();
}

std::optional<std::filesystem::path> startingGameFolder(const QStringList& positionalArguments,
                                                        const std::filesystem::path& workingDir,
                                                        const std::filesystem::path& home, const QSettings& settings) {
    std::vector<std::filesystem::path> named;
    for (const QString& argument : positionalArguments) named.push_back(pathFromText(argument));
    // The vector of paths selects the other overload, so this is no recursion.
    return startingGameFolder(named, workingDir, home, settings);
}

std::optional<std::filesystem::path> startingGameFolder(const std::vector<std::filesystem::path>& namedFolders,
                                                        const std::filesystem::path& workingDir,
                                                        const std::filesystem::path& home, const QSettings& settings) {
    // Only the first named folder counts, and the settings are not asked. A relative name starts
    // at workingDir: "saves" in /games gives /games/saves, while an absolute name replaces
    // workingDir altogether.
    if (!namedFolders.empty()) return CleanFolderPath(workingDir / namedFolders.front());
    return FindGameFolder(workingDir, home, rememberedGameFolder(settings));
}

QString askForFolder(QWidget* parent, const QString& caption, const QString& startIn) {
    return QFileDialog::getExistingDirectory(parent, caption, startIn);
}

}  // namespace tarnholt
