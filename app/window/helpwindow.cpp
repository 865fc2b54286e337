// The help window's text and its Close button.
#include "app/window/helpwindow.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/widgets/designsize.h"
#include "app/widgets/reviewtext.h"

namespace tarnholt {

QStringList HelpWindow::helpText() {
    return {
        tr("Tarnholt"),
        tr("Version %1").arg(QStringLiteral(TARNHOLT_VERSION)),
        QString(),
        tr("USING THIS PROGRAM IS CHEATING AND MAY RUIN A LOT OF "),
        tr("THE FUN OF Daggerfall."),
        QString(),
        tr("Press Game folder\u2026 (Ctrl+O) once and choose the main Daggerfall "),
        tr("directory, the DAGGER folder that holds the save folders SAVE0 to "),
        tr("SAVE5, or the folder the game is installed in. Tarnholt remembers it, "),
        tr("and reads your saves again by itself each time the game saves. "),
        tr("Tarnholt will frequently help locate the object of a quest in a dungeon, "),
        tr("giving you both the direction and the distance to the object."),
        QString(),
        tr("The names of your saved games appear in the list at the upper right. "),
        tr("Click one to choose it. The Find Items button then lists the possible "),
        tr("objects in that save game. Right after you enter a dungeon the list "),
        tr("is short; it grows as objects pile up, for example on dead monsters. "),
        tr("Click an object in the Possible Quest Items list to copy it to the "),
        tr("search box, or type a few letters of its name into the search box "),
        tr("instead (This is case sensitive!)."),
        QString(),
        tr("The Search button looks for the item and shows its full name under "),
        tr("the search box: a search for \"Long\" shows \"Longsword\" or \"Long "),
        tr("shirt\", for example. The compass points toward the object, and the "),
        tr("distances North-South, East-West and Up-Down are given. Levels are "),
        tr("256 units apart, and quest items often lie a little above an even "),
        tr("level (540 rather than 512). The Again button searches farther in the "),
        tr("file for the quest item. F1 opens this help, Esc closes it."),
        QString(),
        tr("A green caption with a tick (Search \u2713) means a search can start; "),
        tr("a red one with a cross (Search \u2717) that it cannot, or that the last "),
        tr("search found nothing. The button's tooltip says which."),
        QString(),
        tr("The list of items has three columns: Name; Kind, what the save's "),
        tr("records say the name is (an item, an item in a chest or on a monster, "),
        tr("a monster, or \"(not a record)\" for a name no record holds); and "),
        tr("Blocks, how far away it lies across the map, \"~\" where it is measured "),
        tr("to the thing that holds it. Click a heading to sort by it, again to "),
        tr("reverse, a third time for file order. A bold row is marked as the "),
        tr("object of a quest; a grey one belongs to no record; an italic one only "),
        tr("the records found. Show only items hides every row that is no item."),
        QString(),
        tr("Enter or a double-click on a row leads straight to that very row, "),
        tr("even when another thing has the same name; Search does the same after "),
        tr("a click on a row. A thing inside a chest or carried by a monster leads "),
        tr("to its holder, and the line under its name says so. The dots on the "),
        tr("compass are the listed items, a bigger bright dot a quest's; the map "),
        tr("fits them, the farthest just inside the rim. When the game saves, "),
        tr("Tarnholt finds the same thing again, or says it is gone. Each saved "),
        tr("game shows when it was saved; when the game saves into another slot, "),
        tr("that save is shown, as you are playing it. The line at the foot of the "),
        tr("window says what was read on its own, or by ReRead, and when."),
        QString(),
        // The quests window.
        tr("The Quests\u2026 button (Alt+Q) opens the quests of the chosen save "),
        tr("in a window of its own: each quest by its faction and the place of its "),
        tr("latest journal entry, with its code and whether it is rewarded, and the "),
        tr("items, people and places it uses, with what each is, how many blocks "),
        tr("away it lies and the way there; below them the chosen quest's journal, "),
        tr("newest first. Double-click a thing, or choose it and press Enter or Lead "),
        tr("to it, and the main window leads to that very thing, even where another "),
        tr("has the same name. A found item a quest uses names that quest under its name."),
        QString(),
        // The map window.
        tr("The Map\u2026 button (Alt+M, Ctrl+M) opens the chosen save's dungeon in a "),
        tr("window of its own: its blocks, you, the thing shown and every quest and "),
        tr("near thing, coloured by height. Enter on a thing's mark leads to it. It "),
        tr("needs the game's ARENA2 folder beside the saves."),
        QString(),
        tr("Have fun!"),
    };
}

QStringList HelpWindow::paragraphs(const QStringList& lines) {
    QStringList joined;
    QString paragraph;
    const auto end = [&] {
        if (!paragraph.isEmpty()) joined << paragraph.simplified();
        paragraph.clear();
    };
    // A line that goes on in the next ends in a space.
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty()) {
            end();
            joined << QString();
            continue;
        }
        paragraph += (paragraph.isEmpty() ? QString() : QStringLiteral(" ")) + line.trimmed();
        if (!line.endsWith(QLatin1Char(' '))) end();
    }
    end();
    return joined;
}

HelpWindow::HelpWindow(double scale, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(tr("Tarnholt help"));
    setFont(smallTextFont(scale));
    // A caret the arrow keys move, and each paragraph one block, so that a
    // screen reader reads it line by line and Say All in whole sentences.
    auto* text = new ReviewText(tr("Help"), this);
    text->setObjectName(QStringLiteral("helpText"));
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text->setLines(paragraphs(helpText()));

    // Esc runs reject() as well; on a dialog that shown without exec() only hides it.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    const int margin = scaled(8, scale);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(text);
    layout->addWidget(buttons);

    move(112, 254);
    resize(scaled(448, scale), scaled(300, scale));
}

}  // namespace tarnholt
