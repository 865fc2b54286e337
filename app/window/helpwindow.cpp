// The help window's text and its Close button.
#include "app/window/helpwindow.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/widgets/designsize.h"
#include "app/widgets/reviewtext.h"

namespace tarnholt {

// One string for each paragraph: the text box wraps them at its own width.
QStringList HelpWindow::helpText() {
    // The first string alone holds a newline; the constructor splits it there into the name and
    // the version. TARNHOLT_VERSION has to be a string literal, as QStringLiteral builds its text
    // at compile time, and it goes in through %1 so that a translation stays valid when the
    // version changes.
    return {
        tr("Tarnholt") + QLatin1Char('\n') + tr("Version %1").arg(QStringLiteral(TARNHOLT_VERSION)),
        tr("USING THIS PROGRAM IS CHEATING AND MAY RUIN A LOT OF THE FUN OF Daggerfall."),
        tr("Press Game folder\u2026 (Ctrl+O) once and choose the main Daggerfall directory, the DAGGER folder that "
           "holds the save folders SAVE0 to SAVE5, or the folder the game is installed in. Tarnholt remembers it, "
           "and reads your saves again by itself each time the game saves (F5 or ReRead reads them at once). "
           "Tarnholt will frequently help locate the object of a quest in a dungeon, giving you both the direction "
           "and the distance to the object."),
        tr("The names of your saved games appear in the list at the upper right; the line under the coordinates "
           "says where the chosen save's player is, and each save's tooltip says it too. Click one to choose it. "
           "The Find Items button then lists the possible objects in that save game. Right after you enter a "
           "dungeon the list is short; it grows as objects pile up, for example on dead monsters. Click an object "
           "in the Possible Quest Items list to copy it to the search box, or type a few letters of its name into "
           "the search box instead (Ctrl+F goes there; this is case sensitive!)."),
        tr("The Search button looks for the item and shows its full name under the search box: a search for "
           "\"Long\" shows \"Longsword\" or \"Long shirt\", for example. The compass points toward the object, "
           "and the distances North-South, East-West and Up-Down are given. Levels are 256 units apart, and a "
           "larger Up-Down value lies lower: with the player at 512, an item at 540 lies a little below, and the "
           "directions read \"Go Down 28\". The Again button searches farther in the file for the quest item; "
           "when it finds nothing more, the last position found stays, dimmed. F1 opens this help, Esc closes it, "
           "Ctrl+Q quits."),
        tr("A green caption with a tick (Search \u2713) means a search can start; a red one with a cross (Search "
           "\u2717) that it cannot, or that the last search found nothing. The button's tooltip says which; a "
           "button that cannot act at all is greyed."),
        tr("The list of items has three columns: Name; Kind, what the save says the name is (an item, an item in "
           "a chest or on a monster, a monster, or a name the save lists no thing for); and Blocks, how far away "
           "it lies across the map, \"~\" where it is measured to the thing that holds it. Click a heading to "
           "sort by it, again to reverse, a third time for file order. A bold row is marked as the object of a "
           "quest; a grey one belongs to no thing; an italic one was listed from the save's own data. Show only "
           "items hides every row that is no item. The row of the thing shown is highlighted."),
        tr("Enter or a double-click on a row leads straight to that very row, even when another thing has the "
           "same name; Search does the same after a click on a row. A thing inside a chest or carried by a "
           "monster leads to its holder, and the line under its name says so. The dots on the compass are the "
           "listed items, a bigger bright dot a quest's; the map fits them, the farthest just inside the rim. "
           "When the game saves, Tarnholt finds the same thing again, or says it is gone, and finds it again when "
           "it is back. Each saved game shows when it was saved; when the game saves into another slot, that "
           "save is shown, as you are playing it. The line at the foot of the window says what was read on its "
           "own, or by ReRead, and when."),
        // The quests window.
        tr("The Quests\u2026 button (Alt+Q) opens the quests of the chosen save in a window of its own beside "
           "this one: each quest by its faction and the place of its latest journal entry, with its code and "
           "whether it is rewarded, and the items, people and places it uses, with what each is, how many blocks "
           "away it lies and the way there; below them the chosen quest's journal, newest first. Double-click a "
           "thing, or choose it and press Enter or Lead to it, and the main window leads to that very thing, even "
           "where another has the same name. A found item a quest uses names that quest under its name."),
        // The map window.
        tr("The Map\u2026 button (Alt+M, Ctrl+M) opens the chosen save's dungeon in a window of its own: its "
           "blocks, you, the thing shown and every quest and near thing, coloured by height. Enter on a thing's "
           "mark leads to it. It needs the game's ARENA2 folder beside the saves."),
        tr("Have fun!"),
    };
}

// Gathers lines in `paragraph` until a line ends without a space, an empty line comes or the input
// runs out. For example "Press ", "F1.", "", "Done" comes out as "Press F1.", "", "Done".
QStringList HelpWindow::paragraphs(const QStringList& lines) {
    QStringList joined;
    QString paragraph;
    // Closes the open paragraph. With nothing gathered it adds no line, so it may be called at
    // each possible end without making empty lines of its own. simplified() also turns a run of
    // spaces inside the paragraph into one.
    const auto end = [&] {
        if (!paragraph.isEmpty()) joined << paragraph.simplified();
        paragraph.clear();
    };
    // A line that goes on in the next ends in a space.
    for (const QString& line : lines) {
        // Tested first, because a line of spaces alone also ends in a space and would otherwise
        // count as one that goes on. An empty line closes the paragraph before it even if that
        // one's last line ended in a space, and two empty lines in a row stay two.
        if (line.trimmed().isEmpty()) {
            end();
            joined << QString();
            continue;
        }
        // Each piece is trimmed and joined by a single space, so indentation and the trailing mark
        // do not pile up. The test below looks at the untrimmed line, as trimming removes the very
        // space it asks for.
        paragraph += (paragraph.isEmpty() ? QString() : QStringLiteral(" ")) + line.trimmed();
        if (!line.endsWith(QLatin1Char(' '))) end();
    }
    // When the last line ends in a space its paragraph is still open here and would be lost
    // without this call.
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
    // With the vertical bar there from the start, the width at which the text wraps does not jump
    // when the text outgrows the box. Wrapping at the widget's width leaves nothing for a
    // horizontal bar to reach.
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QStringList lines;
    // An empty line goes between two paragraphs, none before the first or after the last. The name
    // and the version both end without a space, so paragraphs() keeps them as two lines.
    for (const QString& paragraph : helpText()) {
        if (!lines.isEmpty()) lines << QString();
        lines << paragraph.split(QLatin1Char('\n'));
    }
    text->setLines(paragraphs(lines));

    // Esc runs reject() as well; on a dialog that shown without exec() only hides it.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role in a button box, so its click arrives as rejected(); a connection
    // to accepted() would not hear it.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    const int margin = scaled(8, scale);
    layout->setContentsMargins(margin, margin, margin, margin);
    // The text box takes the height the window gains, as the button row keeps its own; the order
    // of the two calls is the order from top to bottom.
    layout->addWidget(text);
    layout->addWidget(buttons);

    // The main window places it beside itself, inside the screen, when it opens.
    resize(scaled(448, scale), scaled(300, scale));
}

}  // namespace tarnholt
