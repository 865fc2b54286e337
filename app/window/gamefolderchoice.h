#pragma once

// The game folder the window starts with, the one remembered, and the folder dialog's hook.

#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "app/text/pathtext.h"
#include "savegame/folderpath.h"

class QSettings;
class QWidget;

namespace tarnholt {

// The folder the window starts with: the folder named on the command line, or
// else the working directory when it holds save slots, the folder chosen last
// time, or the first usual place holding save slots. A named folder is taken
// as given, so that the window can say what is wrong with it.
std::optional<std::filesystem::path> startingGameFolder(const QStringList& positionalArguments,
                                                        const std::filesystem::path& workingDir,
                                                        const std::filesystem::path& home, const QSettings& settings);
std::optional<std::filesystem::path> startingGameFolder(const std::vector<std::filesystem::path>& namedFolders,
                                                        const std::filesystem::path& workingDir,
                                                        const std::filesystem::path& home, const QSettings& settings);

// The folder chosen in the window last time, kept in the settings.
std::optional<std::filesystem::path> rememberedGameFolder(const QSettings& settings);
void rememberGameFolder(QSettings& settings, const std::filesystem::path& folder);

// Where the player picks a folder: the folder, or an empty text when the
// dialog was cancelled. The program's is askForFolder; tests answer with their
// own, so that no dialog waits for a person.
using FolderDialog = std::function<QString(QWidget* parent, const QString& caption, const QString& startIn)>;
QString askForFolder(QWidget* parent, const QString& caption, const QString& startIn);

}  // namespace tarnholt
