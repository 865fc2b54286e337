/*
 * Builds the help window: the constructor lays out one memo and fills it a single time from
 * HelpText, which makes a new list at each call.
 */
#include "app/help/unit2.h"

namespace tarnholt {

// Stays null until a window is assigned to it; the constructor does not set it.
TForm2* Form2 = nullptr;

// Each entry is one line, and an empty entry parts two paragraphs. A line that breaks off inside a
// paragraph ends in a space, so that words stay apart if the lines are joined; keep that when
// editing the text.
QStringList HelpText() {
    return {
        QStringLiteral("Tarnholt"),
        QStringLiteral("Version 0.2 for WIN95"),
        QString(),
        QStringLiteral("USING THIS PROGRAM IS CHEATING AND MAY RUIN A LOT OF "),
        QStringLiteral("THE FUN OF Daggerfall."),
        QString(),
        QStringLiteral("This program must be started from the main Daggerfall directory. "),
        QStringLiteral("Tarnholt will frequently help locate the object of a quest in a dungeon, "),
        QStringLiteral("giving you both the direction and the distance to the object."),
        QString(),
        QStringLiteral("The names of your saved games appear in the list at the upper right. "),
        QStringLiteral("Click one to choose it. The Find Items button then lists the possible "),
        QStringLiteral("objects in that save game. Right after you enter a dungeon the list "),
        QStringLiteral("is short; it grows as objects pile up, for example on dead monsters. "),
        QStringLiteral("Click an object in the Possible Quest Items list to copy it to the "),
        QStringLiteral("search box, or type a few letters of its name into the search box "),
        QStringLiteral("instead (This is case sensitive!)."),
        QString(),
        QStringLiteral("The Search button looks for the item and shows its full name under "),
        QStringLiteral("the search box: a search for \"Long\" shows \"Longsword\" or \"Long "),
        QStringLiteral("shirt\", for example. The compass points toward the object, and the "),
        QStringLiteral("distances North-South, East-West and Up-Down are given. Levels are "),
        QStringLiteral("256 units apart, and quest items often lie a little above an even "),
        QStringLiteral("level (540 rather than 512). The Again button searches farther in the "),
        QStringLiteral("file for the quest item."),
        QString(),
        QStringLiteral("Have fun!"),
    };
}

TForm2::TForm2(double scale) : TForm("Form2", scale) {
    setWindowTitle(QStringLiteral("Form2"));
    // Only the main window's closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    // These numbers and the memo's belong together: 8 + 425 = 433 stays within 448, and 8 + 257 =
    // 265 within 300. Changing one set means checking the other.
    PlaceForm(112, 254, 448, 300);
    // Made before the next two calls, as both work on it.
    HelpMemo = new ui::TMemo("HelpMemo", this);
    Place(HelpMemo, 8, 8, 425, 257);
    HelpMemo->SetLines(HelpText());
}

}  // namespace tarnholt
