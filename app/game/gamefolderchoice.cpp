/*
 * Turns file system paths into Qt text and back, and picks the game folder to start with. On the
 * command line route, argumentPaths recovers the paths as they were typed, and startingGameFolder
 * takes the first of them or else hands the remembered folder to FindGameFolder. The settings
 * entry has two forms, text or raw bytes: rememberGameFolder picks the form and
 * rememberedGameFolder tells them apart by the stored type, so the two must change together.
 */
#include "app/game/gamefolderchoice.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSettings>
#include <algorithm>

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

// The reverse of pathText. Off Windows the round trip can lose bytes that the file name encoding
// cannot decode, which is why rememberGameFolder compares the result with the path it began with.
std::filesystem::path pathFromText(const QString& text) {
#ifdef _WIN32
    return std::filesystem::path(text.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(text).toStdString());
#endif
}

// For display only: control characters and bytes that are not UTF-8 come out as \xNN, so byte 0x0A
// reads \x0A. A backslash already in the name is not escaped, so the text cannot be turned back
// into the path reliably.
QString readablePathText(const std::filesystem::path& path) {
    QString text;
    const auto escape = [&](unsigned char byte) {
        text += QLatin1String("\\x") + QString::number(byte, 16).rightJustified(2, QLatin1Char('0')).toUpper();
    };
#ifdef _WIN32
    for (const QChar c : QDir::toNativeSeparators(QString::fromStdWString(path.wstring()))) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            escape(static_cast<unsigned char>(c.unicode()));
        else
            text += c;
    }
#else
    const std::string bytes = path.string();
    // Past the end this gives 0, which is below every lower bound used in continues, so a sequence
    // cut off by the end of the name counts as malformed without reading outside the string.
    const auto at = [&](std::size_t i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u; };
    const auto continues = [](unsigned byte, unsigned low = 0x80, unsigned high = 0xBF) {
        return byte >= low && byte <= high;
    };
    for (std::size_t i = 0; i < bytes.size();) {
        const unsigned lead = at(i);
        // The length of a well-formed UTF-8 sequence here, or 0.
        std::size_t length = 0;
        // The narrowed second-byte ranges shut out overlong forms (after E0 and F0), surrogates
        // (after ED) and values above U+10FFFF (after F4). C3 A9 gives length 2; C3 28 gives 0 for
        // C3, and 28 is then read by itself as "(".
        if (lead < 0x80)
            length = 1;
        else if (lead >= 0xC2 && lead <= 0xDF && continues(at(i + 1)))
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF &&
                 continues(at(i + 1), lead == 0xE0 ? 0xA0 : 0x80, lead == 0xED ? 0x9F : 0xBF) && continues(at(i + 2)))
            length = 3;
        else if (lead >= 0xF0 && lead <= 0xF4 &&
                 continues(at(i + 1), lead == 0xF0 ? 0x90 : 0x80, lead == 0xF4 ? 0x8F : 0xBF) &&
                 continues(at(i + 2)) && continues(at(i + 3)))
            length = 4;
        const QString character =
            length ? QString::fromUtf8(bytes.data() + i, static_cast<qsizetype>(length)) : QString();
        // The length test must come first, as front() may not be called on an empty string.
        // Controls of two bytes are caught too: C2 85 is written \xC2\x85.
        const bool control = length && character.front().category() == QChar::Other_Control;
        if (!length || control) {
            for (std::size_t k = 0; k < std::max<std::size_t>(length, 1); ++k) escape(at(i + k));
        } else {
            text += character;
        }
        // A malformed byte has length 0 but still moves on by one, so the loop ends and the next
        // byte gets its own chance to start a character.
        i += std::max<std::size_t>(length, 1);
    }
#endif
    return text;
}

std::vector<std::filesystem::path> argumentPaths(const QStringList& positionalArguments, int argc,
                                                 const char* const* argv) {
    std::vector<std::filesystem::path> paths;
#ifdef _WIN32
    // The arguments came as UTF-16, as the names are.
    (void)argc;
    (void)argv;
    for (const QString& argument : positionalArguments) paths.push_back(pathFromText(argument));
#else
    // Each positional argument is the next program argument that reads as it.
    int next = 1;
    for (const QString& argument : positionalArguments) {
        // The search resumes after the last match, which keeps order and duplicates apart: with
        // "-v", "a", "a" as arguments 1 to 3, the two positional "a" match 2 and then 3.
        int found = next;
        while (found < argc && QString::fromLocal8Bit(argv[found]) != argument) ++found;
        if (found < argc) {
            // The raw argument is taken, not its decoded text, so a name that text cannot carry
            // still reaches its folder.
            paths.emplace_back(argv[found]);
            next = found + 1;
        } else {
            // With no match, the text itself is converted and next stays put, so later arguments
            // can still be found.
            paths.push_back(pathFromText(argument));
        }
    }
#endif
    return paths;
}

std::optional<std::filesystem::path> rememberedGameFolder(const QSettings& settings) {
    const QVariant value = settings.value(kGameFolderKey);
    if (value.typeId() == QMetaType::QByteArray) {
        const QByteArray bytes = value.toByteArray();
        if (bytes.isEmpty()) return std::nullopt;
        return std::filesystem::path(bytes.toStdString());
    }
    const QString folder = value.toString();
    if (folder.isEmpty()) return std::nullopt;
    return pathFromText(folder);
}

// An empty folder is stored as empty text, which rememberedGameFolder reads as none.
void rememberGameFolder(QSettings& settings, const std::filesystem::path& folder) {
    // A name that text cannot carry is kept as its bytes; any other as text,
    // which reads plainly in the settings file.
    if (pathFromText(pathText(folder)) == folder)
        settings.setValue(kGameFolderKey, pathText(folder));
    else
        settings.setValue(kGameFolderKey, QByteArray::fromStdString(folder.string()));
    // Writes the entry out at once instead of leaving it to a later turn of the event loop.
    settings.sync();
}

std::optional<std::filesystem::path> startingGameFolder(const QStringList& positionalArguments,
                                                        const std::filesystem::path& workingDir,
                                                        const std::filesystem::path& home, const QSettings& settings) {
    std::vector<std::filesystem::path> named;
    for (const QString& argument : positionalArguments) named.push_back(pathFromText(argument));
    return startingGameFolder(named, workingDir, home, settings);
}

std::optional<std::filesystem::path> startingGameFolder(const std::vector<std::filesystem::path>& namedFolders,
                                                        const std::filesystem::path& workingDir,
                                                        const std::filesystem::path& home, const QSettings& settings) {
    // Joining with an absolute path yields that path alone, so "/play" with "game" gives
    // "/play/game", while "/games/x" stays as it is. Further named folders are ignored, and the
    // remembered one is not consulted.
    if (!namedFolders.empty()) return CleanFolderPath(workingDir / namedFolders.front());
    return FindGameFolder(workingDir, home, rememberedGameFolder(settings));
}

// Returns an empty string when the player cancels.
QString askForFolder(QWidget* parent, const QString& caption, const QString& startIn) {
    return QFileDialog::getExistingDirectory(parent, caption, startIn);
}

}  // namespace tarnholt
