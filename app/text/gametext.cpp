// The core's UTF-8 words and the game's code-page names as QString.
#include "app/text/gametext.h"

#include "savegame/cp1252.h"
#include "savegame/journal.h"

namespace tarnholt {

QString fromUtf8(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

QString fromGameText(std::string_view bytes) { return fromUtf8(ShownItemName(bytes)); }

QString fromSavedText(std::string_view bytes) { return fromUtf8(Cp1252ToUtf8(bytes)); }

}  // namespace tarnholt
