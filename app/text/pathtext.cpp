// Paths as the user reads and gives them, keeping every byte of a name.

#include "app/text/pathtext.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace tarnholt {

// Turns filesystem paths into QString and back, and picks the program's path arguments out of
// argv. Windows goes through UTF-16, other systems through the file name encoding that QFile uses.
// pathText and pathFromText are each other's opposite and are the pair to use for text that
// becomes a path again. readablePathText is for display alone, as nothing here turns its escapes
// back into bytes.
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

QString readablePathText(const std::filesystem::path& path) {
    QString text;
    const auto escape = [&](unsigned char byte) {
        // The padding keeps two digits for small values: byte 10 gives "a", then "0a", then
        // "\x0A". Only the digits are put in upper case, not the x.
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
    // Past the end this gives 0, which is no continuation byte, so a sequence cut short by the end
    // of the name fails by itself. A name ending in E2 82 shows as \xE2\x82.
    const auto at = [&](std::size_t i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u; };
    const auto continues = [](unsigned byte, unsigned low = 0x80, unsigned high = 0xBF) {
        return byte >= low && byte <= high;
    };
    for (std::size_t i = 0; i < bytes.size();) {
        const unsigned lead = at(i);
        // The length of a well-formed UTF-8 sequence here, or 0.
        std::size_t length = 0;
        // The narrower second-byte ranges refuse overlong forms (after E0 and F0), surrogates
        // (after ED) and values above U+10FFFF (after F4). C0 AF, an overlong slash, thus gets
        // length 0 and is escaped.
        if (lead < 0x80)
            length = 1;
        else if (lead >= 0xC2 && lead <= 0xDF && continues(at(i + 1)))
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF &&
                 continues(at(i + 1), lead == 0xE0 ? 0xA0 : 0x80, lead == 0xED ? 0x9F : 0xBF) && continues(at(i + 2)))
            length = 3;
        else if (lead >= 0xF0 && lead <= 0xF4 &&
                 continues(at(i + 1), lead == 0xF0 ? 0x90 : 0x80, lead == 0xF4 ? 0x8F : 0xBF) && continues(at(i + 2)) &&
                 continues(at(i + 3)))
            length = 4;
        const QString character =
            length ? QString::fromUtf8(bytes.data() + i, static_cast<qsizetype>(length)) : QString();
        const bool control = length && character.front().category() == QChar::Other_Control;
        if (!length || control) {
            // The bytes are escaped, not the code point: U+0085 is stored as C2 85 and shows as
            // \xC2\x85.
            for (std::size_t k = 0; k < std::max<std::size_t>(length, 1); ++k) escape(at(i + k));
        } else {
            text += character;
        }
        // A malformed byte is passed alone, so valid text right after it is still read, and the
        // loop moves on even at length 0.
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
        // Searching on from the last match relies on both lists having the same order. A name
        // given twice thus takes two entries of argv, and options in between are passed over.
        int found = next;
        while (found < argc && QString::fromLocal8Bit(argv[found]) != argument) ++found;
        if (found < argc) {
            paths.emplace_back(argv[found]);
            next = found + 1;
        } else {
            // `next` stays where it was, so an argument without a match does not use up entries
            // that later ones need.
            paths.push_back(pathFromText(argument));
        }
    }
#endif
    return paths;
}
}  // namespace tarnholt
