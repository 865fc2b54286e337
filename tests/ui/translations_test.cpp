// The translations: every text of the sources translated in each .ts file,
// whole and with the same placeholders and access keys; the core's word
// tables all reach the window's translation; and the window speaks German
// when the system does. The test's main sets LANG=de_DE.UTF-8 before the
// application starts, as a German desktop does.

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <filesystem>

#include "app/items/itemfacts.h"
#include "app/map/markwords.h"
#include "app/text/corewords.h"
#include "app/text/translation.h"
#include "app/window/mainwindow.h"
#include "savegame/factions.h"
#include "savegame/kindwords.h"
#include "savegame/namefacts.h"
#include "savegame/quests.h"
#include "windowwidgets.h"

using namespace tarnholt;

namespace {

// One message element of a .ts file, with the context it stands in. Context and source together
// name the message when a check fails.
struct Message {
    QString context;
    QString source;
    bool numerus = false;
    // Set by any type attribute on the translation, so entries marked vanished or obsolete count
    // here too.
    bool unfinished = false;
    QStringList forms;  // one, or one for each plural form
};

// Walks the file once, from start element to start element. An unreadable or malformed file ends
// the whole run through qFatal, so no test can pass on a short list.
QList<Message> ReadTs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    QList<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        // A context gives its name once, before its messages, so the name is kept until the next
        // one replaces it.
        if (xml.name() == QLatin1String("name")) context = xml.readElementText();
        if (xml.name() != QLatin1String("message")) continue;
        Message m;
        m.context = context;
        m.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        // Reads on to this message's own end tag. The atEnd test is needed for a file that breaks
        // off inside a message, where that tag never comes.
        while (!(xml.isEndElement() && xml.name() == QLatin1String("message")) && !xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement()) continue;
            if (xml.name() == QLatin1String("source")) m.source = xml.readElementText();
            if (xml.name() == QLatin1String("translation")) {
                m.unfinished = !xml.attributes().value(QLatin1String("type")).isEmpty();
                // A plural message keeps its texts in numerusform children, and readElementText
                // raises an error when it meets a child element. Those texts are picked up below
                // instead, one for each form.
                if (!m.numerus) m.forms << xml.readElementText();
            }
            if (xml.name() == QLatin1String("numerusform")) m.forms << xml.readElementText();
        }
        messages << m;
    }
    // atEnd is also true after a parse error, so both loops stop quietly on one. Only this check
    // tells a broken file from a finished one.
    if (xml.hasError()) qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

// Gives a set, so a translation may reorder or repeat its values: "%2 of %1" and "%1 of %2" both
// give %1 and %2. Only one digit is read, so %12 would count as %1.
QSet<QString> Placeholders(const QString& text) {
    QSet<QString> found;
    static const QRegularExpression placeholder(QStringLiteral("%(\\d|n)"));
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(text)) found << m.captured();
    return found;
}

// An access key: "&Search", never the "&&" that shows one ampersand.
bool HasAccessKey(const QString& text) { return QString(text).remove(QStringLiteral("&&")).contains(u'&'); }

// The folder macro must be a string literal, because it is joined to the file name at compile
// time. "de" gives the folder followed by /tarnholt_de.ts.
QString Ts(const char* language) {
    return QStringLiteral(TARNHOLT_TRANSLATIONS "/tarnholt_%1.ts").arg(QLatin1String(language));
}

}  // namespace

// Two tests check the .ts files and the core's word tables directly. The others make a Translation
// as a local object and compare the words it yields; it ends with its scope, so no language
// carries over into the next test.
class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextIsTranslatedWhole_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("pluralsOnly");
        QTest::newRow("German") << QStringLiteral("de") << false;
        QTest::newRow("French") << QStringLiteral("fr") << false;
        // The sources are English already, so this file holds only the messages that need a
        // singular and a plural.
        QTest::newRow("English plurals") << QStringLiteral("en") << true;
    }

    void everyTextIsTranslatedWhole() {
        QFETCH(QString, language);
        QFETCH(bool, pluralsOnly);
        const QList<Message> messages = ReadTs(Ts(qPrintable(language)));
        // A floor on the count, because the loop below would pass on an empty list without
        // checking anything.
        QVERIFY(messages.size() > (pluralsOnly ? 2 : 300));
        for (const Message& m : messages) {
            const QString what = m.context + QLatin1String(": ") + m.source;
            QVERIFY2(!m.unfinished, qPrintable(what));
            QVERIFY2(!m.forms.isEmpty(), qPrintable(what));
            if (pluralsOnly) QVERIFY2(m.numerus, qPrintable(what));
            for (const QString& form : m.forms) {
                QVERIFY2(!form.trimmed().isEmpty(), qPrintable(what));
                // Every value the code gives has its place in the translation.
                QSet<QString> wanted = Placeholders(m.source);
                QSet<QString> given = Placeholders(form);
                if (m.numerus) {
                    // "one block" may say its one in a word.
                    wanted.remove(QStringLiteral("%n"));
                    // Taken from both sides, so a form may keep %n or drop it, while %1 and the
                    // others must still match.
                    given.remove(QStringLiteral("%n"));
                }
                QVERIFY2(wanted == given, qPrintable(what + QLatin1String(" -> ") + form));
                // Compares only whether there is an access key, not which letter it marks: a
                // translation may choose another letter.
                QVERIFY2(HasAccessKey(m.source) == HasAccessKey(form), qPrintable(what + QLatin1String(" -> ") + form));
            }
        }
    }

    // Whatever word the core's tables hand the window is one it translates.
    void theCoreWordsAreAllTranslatable() {
        // Gathers every missing word before failing, so that one run names them all.
        QStringList missing;
        const auto check = [&](std::string_view word) {
            // An empty word passes, as there is nothing to translate. The size is given because a
            // string_view need not end in a null character.
            if (!word.empty() && !isCoreWord(word)) missing << QString::fromUtf8(word.data(), qsizetype(word.size()));
        };
        // A held item's words, and where it is as its holder's line says it:
        // "item in a container", "in a container".
        const auto checkHeld = [&](std::string_view word) {
            check(word);
            // Skips the five characters of "item ", so that "item in a container" is checked a
            // second time as "in a container".
            if (word.starts_with("item ")) check(word.substr(5));
        };
        // Tries every value a type byte can hold. The counter is an int because a std::uint8_t
        // would wrap from 255 to 0 and the loop would never end.
        for (int type = 0; type < 256; ++type) {
            check(RecordTypeWord(static_cast<std::uint8_t>(type)));
            checkHeld(HeldItemWord(static_cast<std::uint8_t>(type)));
        }
        for (std::uint16_t container = 0; container < 16; ++container) {
            checkHeld(CarriedWord(container));
            check(CarriedPlaceOf(container).words);
            check(CarriedPlaceOf(container).heading);
        }
        // The roles are listed by hand, so a new QuestRole is checked only once it is added here.
        for (QuestRole role : {QuestRole::Item, QuestRole::Person, QuestRole::Place}) check(QuestRoleWord(role));
        check(RewardWords(true));
        check(RewardWords(false));
        check(kNotARecord);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
    }

    void theLanguageFollowsTheLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("east");
        QTest::newRow("German") << QStringLiteral("de_DE") << QStringLiteral("de") << QStringLiteral("Osten");
        QTest::newRow("Austrian German") << QStringLiteral("de_AT") << QStringLiteral("de") << QStringLiteral("Osten");
        QTest::newRow("French") << QStringLiteral("fr_FR") << QStringLiteral("fr") << QStringLiteral("l'Est");
        QTest::newRow("Canadian French") << QStringLiteral("fr_CA") << QStringLiteral("fr") << QStringLiteral("l'Est");
        QTest::newRow("English") << QStringLiteral("en_US") << QStringLiteral("en") << QStringLiteral("East");
        // The language reported is the one in use, "en", not the "es" that was asked for.
        QTest::newRow("Spanish falls back to English")
            << QStringLiteral("es_ES") << QStringLiteral("en") << QStringLiteral("East");
    }

    void theLanguageFollowsTheLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QFETCH(QString, east);
        {
            // The inner block ends the Translation before the last comparison. The braces around
            // QLocale matter too: with round brackets the line would declare a function and
            // install nothing.
            const Translation translation{QLocale(locale)};
            QCOMPARE(translation.language(), language);
            QCOMPARE(directionWord(Axis::EastWest, 1), east);
        }
        // Gone with it: the sources' English again.
        QCOMPARE(directionWord(Axis::EastWest, 1), QStringLiteral("East"));
    }

    // English reads right in the singular and the plural.
    void englishHasItsPlurals() {
        const Translation translation{QLocale(QLocale::English)};
        // The first pair is the target and the second is you; a positive second number is north. A
        // lone single block is spelled "one", while the pair below says "1 block".
        QCOMPARE(blockWayWords({0, 1}, {0, 0}), QStringLiteral("one block north of you"));
        QCOMPARE(blockWayWords({0, -3}, {0, 0}), QStringLiteral("3 blocks south of you"));
        QCOMPARE(blockWayWords({1, -2}, {0, 0}), QStringLiteral("2 blocks south and 1 block east of you"));
        // Positive heights lie below you and negative ones above. The level count is a separate
        // value, and zero of it reads "on your level".
        QCOMPARE(heightWords(256, 1), QStringLiteral("256 units below, 1 level down"));
        QCOMPARE(heightWords(-1, 0), QStringLiteral("1 unit above, on your level"));
        // 2048 units make one block, so this is exactly 1.0, and the decimal takes the plural
        // "blocks".
        QCOMPARE(blockDistanceText({2048, 0, 0}, {0, 0, 0}), QStringLiteral("about 1.0 blocks away"));
    }

    // The note under the item list: the player's things grouped by where they
    // are kept, the places in the order they first come, the names from the
    // game's code page; in each language.
    void theCarriedNoteGroupsThingsByWhereTheyAreKept_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("note");
        QTest::newRow("English") << QStringLiteral("en_US")
                                 << QStringLiteral(
                                        "You carry: Dagger, Ring. In your wagon: Rope, Caf\u00E9 map. "
                                        "On your ship: Anchor.");
        QTest::newRow("German") << QStringLiteral("de_DE")
                                << QStringLiteral(
                                       "Du trägst: Dagger, Ring. In deinem Wagen: Rope, Caf\u00E9 map. "
                                       "Auf deinem Schiff: Anchor.");
    }

    void theCarriedNoteGroupsThingsByWhereTheyAreKept() {
        QFETCH(QString, locale);
        QFETCH(QString, note);
        const Translation translation{QLocale(locale)};
        // With nothing kept there is no note at all, not a heading with nothing after it.
        QCOMPARE(carriedNote({}), QString());
        // The third value says where a thing is kept: 0 and kNoContainer both read as carried, 4
        // is the wagon and 6 the ship. Ring comes after Rope here but joins Dagger in the note.
        // The byte E9 is the code page's é and must come out as one.
        const std::vector<CarriedThing> kept = {
            {"Dagger", 100, 0, 0},      {"Rope", 200, 4, 0},   {"Ring", 300, kNoContainer, 0},
            {"Caf\xE9 map", 400, 4, 0}, {"Anchor", 500, 6, 0},
        };
        QCOMPARE(carriedNote(kept), note);
    }

    // German and French say the same ways in their own words and numbers.
    void theWaysReadInEachLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("distance");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("cell");  // the table's Blocks column, measured to a holder
        QTest::newRow("German") << QStringLiteral("de_DE")
                                << QStringLiteral("2 Blöcke südlich und 1 Block östlich von dir")
                                << QStringLiteral("etwa 1,5 Blöcke entfernt") << QStringLiteral("Nach Osten 900")
                                << QStringLiteral("~1,5");
        // French keeps the singular for amounts below two, hence "1,5 bloc" where German and
        // English use the plural.
        QTest::newRow("French") << QStringLiteral("fr_FR") << QStringLiteral("2 blocs au sud et 1 bloc à l'est de vous")
                                << QStringLiteral("à environ 1,5 bloc") << QStringLiteral("Vers l'Est 900")
                                << QStringLiteral("~1,5");
        QTest::newRow("English") << QStringLiteral("en_US") << QStringLiteral("2 blocks south and 1 block east of you")
                                 << QStringLiteral("about 1.5 blocks away") << QStringLiteral("Go East 900")
                                 << QStringLiteral("~1.5");
    }

    void theWaysReadInEachLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, way);
        QFETCH(QString, distance);
        QFETCH(QString, line);
        const Translation translation{QLocale(locale)};
        QCOMPARE(blockWayWords({1, -2}, {0, 0}), way);
        // 3072 / 2048 = 1.5, written with a comma or a point as the locale has it.
        QCOMPARE(blockDistanceText({3072, 0, 0}, {0, 0, 0}), distance);
        QCOMPARE(directionLine(Axis::EastWest, 900), line);
        QFETCH(QString, cell);
        ItemRow row;
        row.pos = {3072, 0, 0};
        // This flag puts the "~" before the number: the distance is the holder's, not the thing's
        // own.
        row.positionFromHolder = true;
        QCOMPARE(distanceCell(row, {0, 0, 0}), cell);
    }

    // As the program starts on a German desktop: the system's locale, and
    // the window in German.
    void theWindowStartsInGermanUnderLangDe() {
#ifdef Q_OS_WIN
        // QSKIP leaves the test at once; the lines below it still compile on Windows.
        QSKIP("Windows takes the language from its own settings, not LANG");
#endif
        // Checks what main set up first, so a wrong locale fails here and is not mistaken for a
        // missing translation.
        QCOMPARE(QLocale::system().name(), QStringLiteral("de_DE"));
        const Translation translation{QLocale::system()};
        // Locals are destroyed in reverse order: the window goes first, then the settings it
        // points to, then the folder their file lies in. Keep this order of declaration.
        QTemporaryDir settingsDir;
        QSettings settings(settingsDir.filePath(QStringLiteral("t.ini")), QSettings::IniFormat);
        MainWindow window(1.0, std::filesystem::path(TARNHOLT_SAMPLE_GAME));
        window.setSettings(&settings);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const test::Window w{window};
        // The ampersand is removed because the access key may sit on any letter. The ending is the
        // single ellipsis character, not three stops.
        QCOMPARE(QString(w.gameFolder()->text()).remove(u'&'), QStringLiteral("Spielordner\u2026"));
    }
};

// Written out by hand because the environment must be set before QApplication is made. The
// offscreen platform lets the window test run without a display, and the result of qExec becomes
// the exit code, zero when all passed.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LANG", "de_DE.UTF-8");
    // These take precedence over LANG, so one left over from the caller's shell could turn the
    // system locale away from German.
    for (const char* other : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) qunsetenv(other);
    QApplication application(argc, argv);
    TranslationsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "translations_test.moc"
