#include "app/game/gamefolderchoice.h"

#include <QFile>
#include <QFileDialog>
#include <QSettings>

#include "savegame/gamefolder.h"

namespace tarnholt {

namespace {

const QString kGameFolderKey = QStringLiteral("gameFolder");

}  // namespace

QString pathText(const std::filesystem::path& path) {
#ifdef _WIN32
    return QString::fromStdWString(path.wstring());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
#endif
}

std::filesystem::path pathFromText(const QString& text) {
#ifdef _WIN32
    return std::filesystem::path(text.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(text).toStdString());
#endif
}

std::optional<std::filesystem::path> rememberedGameFolder(const QSettings& settings) {
    const QString folder = settings.value(kGameFolderKey).toString();
    if (folder.isEmpty()) return std::nullopt;
    return pathFromText(folder);
}

void rememberGameFolder(QSettings& settings, const std::filesystem::path& folder) {
    settings.setValue(kGameFolderKey, pathText(folder));
    settings.sync();
}

std::optional<std::filesystem::path> startingGameFolder(const QStringList& positionalArguments,
                                                        const std::filesystem::path& workingDir,
                                                        const std::filesystem::path& home, const QSettings& settings) {
    if (!positionalArguments.isEmpty()) return CleanFolderPath(workingDir / pathFromText(positionalArguments.first()));
    return FindGameFolder(workingDir, home, rememberedGameFolder(settings));
}

QString askForFolder(QWidget* parent, const QString& caption, const QString& startIn) {
    return QFileDialog::getExistingDirectory(parent, caption, startIn);
}

}  // namespace tarnholt
