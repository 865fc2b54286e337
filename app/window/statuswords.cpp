// The status line's sentences, one function for each kind of line.
#include "app/window/statuswords.h"

#include <QCoreApplication>
#include <QStringList>

#include "app/text/gametext.h"

namespace tarnholt {

namespace {

// Puts the status line together from a head sentence and fragments that each bring their own
// leading "; ", so an empty fragment leaves the line well formed. A re-read's answer is first
// reduced to a note on the thing shown. That note, the kind of refresh and the list's cut note
// then become the fragments that the whole-line functions append after the time.
struct StatusWords {
    Q_DECLARE_TR_FUNCTIONS(StatusWords)
};

bool listedAgain(Refresh refresh) {
    return refresh == Refresh::ListedAgain || refresh == Refresh::ListedAndSearchedAgain;
}

// The list's cut note where the reading listed the items again, and the thing's note.
QString tail(const ReReadWords& words) {
    QString text;
    // The cut note describes a fresh list, so after any other kind of refresh it is left out even
    // when it is set.
    if (listedAgain(words.refresh) && !words.cutNote.isEmpty()) text += QStringLiteral("; ") + words.cutNote;
    switch (words.thing.kind) {
    case ThingNote::Kind::None: break;
    case ThingNote::Kind::FoundAgain: text += StatusWords::tr("; '%1' found again").arg(words.thing.name); break;
    case ThingNote::Kind::Gone:
        text += StatusWords::tr("; '%1' is no longer where it was").arg(words.thing.name);
        break;
    case ThingNote::Kind::Back: text += StatusWords::tr("; '%1' is back, and shown").arg(words.thing.name); break;
    }
    return text;
}

}  // namespace

// Without a search in the answer, or with one of another kind, the note keeps its default kind
// None and adds no words. A thing found again counts as Back when the search marks it so.
ThingNote thingNoteOf(const ReReadShown& read) {
    if (!read.search) return {};
    const SearchShown& s = *read.search;
    if (s.kind == SearchShown::Kind::FoundAgain)
        return {s.back ? ThingNote::Kind::Back : ThingNote::Kind::FoundAgain, fromGameText(s.name)};
    if (s.kind == SearchShown::Kind::Gone) return {ThingNote::Kind::Gone, fromGameText(s.name)};
    return {};
}

// Untouched adds no words of its own, but the thing's note still follows. ListedAgain with an
// empty cut note and 'Ruby Amulet' found again gives "; position re-read and items listed again;
// 'Ruby Amulet' found again".
QString refreshWords(const ReReadWords& words) {
    QString text;
    switch (words.refresh) {
    case Refresh::Untouched: break;
    case Refresh::PositionRead: text = StatusWords::tr("; position read"); break;
    case Refresh::PositionReRead: text = StatusWords::tr("; position re-read"); break;
    case Refresh::SearchedAgain: text = StatusWords::tr("; position re-read and searched again"); break;
    case Refresh::ListedAgain: text = StatusWords::tr("; position re-read and items listed again"); break;
    case Refresh::ListedAndSearchedAgain:
        text = StatusWords::tr("; position re-read, items listed and searched again");
        break;
    case Refresh::NowEmpty: text = StatusWords::tr("; the chosen slot holds no saved game"); break;
    }
    return text + tail(words);
}

// Refreshes that concern only the position fall to the default and add nothing here; the thing's
// note is still appended.
QString followedWords(const ReReadWords& words) {
    QString text;
    switch (words.refresh) {
    case Refresh::ListedAgain: text = StatusWords::tr("; items listed again"); break;
    case Refresh::SearchedAgain: text = StatusWords::tr("; searched again"); break;
    case Refresh::ListedAndSearchedAgain: text = StatusWords::tr("; items listed and searched again"); break;
    default: break;
    }
    return text + tail(words);
}

QString writtenWords(const std::vector<std::pair<int, QString>>& written) {
    QStringList saves;
    // The slot number goes in before the name, so a "%1" within a save's name is not taken for a
    // placeholder.
    for (const auto& [slot, name] : written) saves << StatusWords::tr("slot %1 '%2'").arg(slot).arg(name);
    if (saves.isEmpty()) return StatusWords::tr("; no save written since");
    return StatusWords::tr("; written since: %1").arg(saves.join(QStringLiteral(", ")));
}

QString reReadLine(const QString& clock, const std::vector<std::pair<int, QString>>& written,
                   const ReReadWords& words) {
    return StatusWords::tr("Saved games read again at %1").arg(clock) + writtenWords(written) + refreshWords(words);
}

// Only a single changed slot is named; none or several give the general words. That test also
// guarantees that `first()` has an element.
QString changedWhat(const QList<int>& changedSlots, bool holdsSave, const QString& entryName) {
    if (changedSlots.size() != 1) return StatusWords::tr("Saved games");
    return holdsSave ? StatusWords::tr("Save '%1'").arg(entryName)
                     : StatusWords::tr("Slot %1").arg(changedSlots.first());
}

// Both values are filled in by one `arg` call, so a save named "%2" keeps its name instead of
// receiving the time.
QString changedLine(const QString& what, const QString& clock, const ReReadWords& words) {
    return StatusWords::tr("%1 changed at %2").arg(what, clock) + refreshWords(words);
}

QString followedLine(int slot, const QString& entryName, const QString& clock, const ReReadWords& words) {
    // The player is playing the save the game wrote last: it is shown now.
    return StatusWords::tr("Slot %1 '%2' saved at %3: now shown").arg(slot).arg(entryName, clock) +
           followedWords(words);
}

QString beingWrittenLine(const QString& entryName, const QString& why) {
    return StatusWords::tr("Save '%1' is still being written (%2); showing the last reading until it reads whole")
        .arg(entryName, why);
}

// Expects words without their leading "; ", since only the first character is raised: "position
// read" becomes "Position read". Empty words come back empty.
QString startOfLine(QString words) {
    if (!words.isEmpty()) words[0] = words[0].toUpper();
    return words;
}

}  // namespace tarnholt
