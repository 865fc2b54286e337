// The phrases the window's announcer speaks, as free functions of values.
#include "app/window/spokenwords.h"

#include <QCoreApplication>

#include "app/text/corewords.h"
#include "app/text/gametext.h"

namespace tarnholt {

namespace {

// Builds the phrases the announcer speaks from plain values and keeps no state between calls. Most
// phrases pass through one joiner, which drops empty parts and puts a sentence break between the
// rest, so callers can hand over optional text untested. The way to a thing is made first and then
// passed in as the last part of a found phrase.
struct SpokenWords {
    Q_DECLARE_TR_FUNCTIONS(SpokenWords)
};

bool endsSentence(const QString& s) {
    if (s.isEmpty()) return true;
    const QChar last = s.back();
    return last == QLatin1Char('.') || last == QLatin1Char('!') || last == QLatin1Char('?');
}

// Joins the parts as sentences, leaving out the empty ones.
QString sentences(std::initializer_list<QString> parts) {
    QString joined;
    for (const QString& part : parts) {
        const QString p = part.simplified();
        if (p.isEmpty()) continue;
        // "Not found once." is followed by a space alone, while "Ruby Amulet, quest item" gets ".
        // " before "East 900".
        if (!joined.isEmpty()) joined += endsSentence(joined) ? QStringLiteral(" ") : QStringLiteral(". ");
        joined += p;
    }
    return joined;
}

}  // namespace

QString wayPhrase(const Offsets& toThing, const QString& distance) {
    const QString way = wayText(toThing);
    return distance.isEmpty() ? way : SpokenWords::tr("%1; %2", "the way; the distance").arg(way, distance);
}

QString foundPhrase(const QString& name, const QString& facts, const QString& way) {
    // Each line of the facts a sentence of its own.
    QString said;
    // Empty facts split into one empty line, which the joiner drops, so `said` stays empty and no
    // comma follows the name below.
    for (const QString& line : facts.split(QLatin1Char('\n'))) said = sentences({said, line});
    return sentences({said.isEmpty() ? name : name + QStringLiteral(", ") + said, way});
}

QString notFoundPhrase(const QString& headline, const QString& hint) { return sentences({headline, hint}); }

QString positionPhrase(const QString& who, const std::optional<MapPos>& at) {
    if (!at) return SpokenWords::tr("%1's position unknown").arg(who);
    return SpokenWords::tr("%1 at east-west %2, north-south %3, up-down %4").arg(who).arg(at->X).arg(at->Y).arg(at->U);
}

QString chosenSavePhrase(const QString& saveName, const std::optional<MapPos>& player) {
    return sentences({saveName, positionPhrase(SpokenWords::tr("Player"), player)});
}

QString buttonStatePhrase(const QString& caption, const QString& reason) {
    QString plain = caption;
    plain.remove(QLatin1Char('&'));
    plain.remove(QChar(u'\u2713'));
    plain.remove(QChar(u'\u2717'));
    // Taking out a check or cross can leave its space behind, so the trimming has to come after
    // the removals.
    plain = plain.simplified();
    return reason.isEmpty() ? plain
                            : SpokenWords::tr("%1: %2", "a button, and why it can or cannot act").arg(plain, reason);
}

}  // namespace tarnholt
