#pragma once

// Paths as the window shows them and takes them from the user: the bridge
// between std::filesystem::path and QString.

#include <QString>
#include <QStringList>
#include <filesystem>
#include <vector>

namespace tarnholt {

// A path as the user reads it, and a path from a text the user gave; both
// keep every byte of a name on systems whose file names are bytes.
QString pathText(const std::filesystem::path& path);
std::filesystem::path pathFromText(const QString& text);

// A path as the window shows it (title, messages): a byte of a name that is
// no UTF-8, and a control character, as \xNN, so that every name the system
// can hold reads plainly and none is shown as another.
QString readablePathText(const std::filesystem::path& path);

// The positional arguments as paths, from the program's own argv where the
// system's names are bytes: Qt's arguments are text, and a name that is no
// UTF-8 would come back from them as another.
std::vector<std::filesystem::path> argumentPaths(const QStringList& positionalArguments, int argc,
                                                 const char* const* argv);

}  // namespace tarnholt
