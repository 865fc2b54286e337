#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/help/unit2.h"
#include "app/unit1.h"
#include "fixture.h"
#include "ui/application.h"

using namespace tarnholt;

namespace {

const MapPos kPlayer{1000, 2000, 500};

// Slot 0 holds the help text's own example; slot 1 an item straight below the
// player; slot 5 a save tree too short to hold a position.
void MakeGame(test::GameDir& game) {
    game.SixNames();
    test::SaveTree tree(kPlayer);
    tree.Item("Longsword", {1500, 1000, 800});
    tree.Item("Far helm", {900000, 2000, 0});
    tree.Item("Long shirt", {-3000, 6000, 200});
    tree.Item("Salt & <b>pepper</b>", {1000, 2000, 500});
    game.Tree(0, tree.bytes());
    test::SaveTree below({5, 6, 7});
    below.Item("Bone key", {5, 6, 307});
    game.Tree(1, below.bytes());
    game.Tree(5, test::Bytes(10, 0));
}

QColor Pixel(TForm1& form, int x, int y) { return form.CompassImg->Canvas().Image().pixelColor(x, y); }

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::GameDir> game_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<TForm2> help_;

    TForm1& Open() {
        form_ = std::make_unique<TForm1>(1.0, game_->path());
        help_ = std::make_unique<TForm2>(1.0);
        Form2 = help_.get();
        form_->show();
        return *form_;
    }

    static void ClickEntry(ui::TListBox* list, int row) {
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

    static void CheckBareCompass(TForm1& form) {
        const QColor face = ui::ToQColor(ui::clBtnFace);
        QCOMPARE(Pixel(form, 0, 0), face);
        QCOMPARE(Pixel(form, 168, 168), face);
        QCOMPARE(Pixel(form, 0, 168), face);
        QCOMPARE(Pixel(form, 40, 40), ui::ToQColor(ui::clNavy));
        QCOMPARE(Pixel(form, 130, 130), ui::ToQColor(ui::clNavy));
        QCOMPARE(Pixel(form, 84, 20), ui::ToQColor(ui::clWhite));
        QCOMPARE(Pixel(form, 150, 84), ui::ToQColor(ui::clWhite));
        for (int x = 0; x < 169; ++x)
            for (int y = 0; y < 169; ++y) QVERIFY(Pixel(form, x, y) != ui::ToQColor(ui::clRed));
    }

private slots:
    void init() {
        game_ = std::make_unique<test::GameDir>();
        MakeGame(*game_);
    }
    void cleanup() {
        form_.reset();
        help_.reset();
        Form2 = nullptr;
        ui::SetExceptionSink({});
    }

    void startUpState() {
        TForm1& form = Open();
        QCOMPARE(form.windowTitle(), QStringLiteral("Tarnholt"));
        QCOMPARE(form.GameLB->Count(), 6);
        QCOMPARE(form.GameLB->Entry(0), QStringLiteral("Save game 0"));
        QCOMPARE(form.GameLB->Entry(5), QStringLiteral("Save game 5"));
        QCOMPARE(form.GameLB->ItemIndex(), 0);
        for (auto* label : {form.pXLbl, form.pYLbl, form.pULbl, form.iXLbl, form.iYLbl, form.iULbl})
            QCOMPARE(label->Caption(), QStringLiteral("?"));
        QCOMPARE(form.FoundLbl->Caption(), QStringLiteral("???"));
        QCOMPARE(form.GoNSLbl->Caption(), QStringLiteral("North- South ?"));
        QCOMPARE(form.QuestEdit->Text(), QStringLiteral("Quest Item"));
        QCOMPARE(form.SearchBtn->FontColor(), ui::ToQColor(ui::clRed));
        QCOMPARE(form.AgainBtn->FontColor(), ui::ToQColor(ui::clRed));
        QCOMPARE(form.FindItemsBtn->FontColor(), ui::ToQColor(ui::clBlack));
        QCOMPARE(form.pXLbl->palette().color(QPalette::WindowText), ui::ToQColor(ui::clLime));
        QCOMPARE(form.iULbl->palette().color(QPalette::WindowText), ui::ToQColor(ui::clYellow));
        QCOMPARE(GameSlot, 0);
        QCOMPARE(PlayerPos, (MapPos{}));
        CheckBareCompass(form);
    }

    void layoutMatchesTheDesign_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        const struct {
            const char* name;
            QRect geometry;
            const char* caption;
        } rows[] = {
            {"CompassImg", {432, 184, 169, 169}, ""}, {"GameLB", {416, 8, 201, 137}, ""},
            {"ReReadBtn", {472, 152, 97, 25}, "ReRead"}, {"ItemLB", {16, 136, 177, 265}, ""},
            {"FindItemsBtn", {32, 408, 145, 25}, "Find Items"}, {"SearchBtn", {216, 192, 75, 25}, "Search"},
            {"AgainBtn", {328, 192, 75, 25}, "Again"}, {"QuestEdit", {213, 224, 190, 28}, "Quest Item"},
            {"HelpBtn", {272, 304, 75, 73}, "?"}, {"pXLbl", {72, 40, 97, 20}, "?"}, {"pULbl", {184, 40, 97, 20}, "?"},
            {"pYLbl", {296, 40, 97, 20}, "?"}, {"iXLbl", {72, 64, 97, 20}, "?"}, {"iULbl", {184, 64, 97, 20}, "?"},
            {"iYLbl", {296, 64, 97, 20}, "?"}, {"Label1", {24, 112, 0, 0}, "Possible Quest Items"},
            {"Label2", {88, 16, 0, 0}, "East-West"}, {"Label3", {304, 16, 0, 0}, "North-South"},
            {"Label4", {208, 16, 0, 0}, "Up-Down"}, {"Label5", {24, 40, 0, 0}, "Player"},
            {"Label6", {24, 64, 0, 0}, "Item"}, {"FoundLbl", {216, 264, 0, 0}, "???"},
            {"GoEWLbl", {432, 368, 0, 0}, "East-West ?"}, {"GoNSLbl", {432, 392, 0, 0}, "North- South ?"},
            {"GoUDLbl", {432, 416, 0, 0}, "Up-Down ?"},
        };
        for (const auto& row : rows)
            QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.geometry << QString::fromLatin1(row.caption);
    }

    void layoutMatchesTheDesign() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        TForm1& form = Open();
        auto* control = form.findChild<QWidget*>(name);
        QVERIFY2(control, qPrintable(name));
        // Labels that size themselves are checked by their corner only.
        if (geometry.width() == 0)
            QCOMPARE(control->pos(), geometry.topLeft());
        else
            QCOMPARE(control->geometry(), geometry);
        if (auto* label = qobject_cast<QLabel*>(control)) QCOMPARE(label->text(), caption);
        if (auto* button = qobject_cast<QPushButton*>(control)) QCOMPARE(button->text(), caption);
    }

    void tabOrderFollowsTheDesign() {
        TForm1& form = Open();
        QWidget* order[] = {form.GameLB, form.ReReadBtn, form.ItemLB, form.FindItemsBtn,
                            form.SearchBtn, form.AgainBtn, form.QuestEdit, form.HelpBtn};
        const auto nextTabStop = [](QWidget* w) {
            do w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus));
            return w;
        };
        for (std::size_t i = 1; i < std::size(order); ++i) QCOMPARE(nextTabStop(order[i - 1]), order[i]);
    }

    void reReadGivesTheSameEntriesAndDropsTheSelection() {
        TForm1& form = Open();
        ClickEntry(form.GameLB, 2);
        QCOMPARE(GameSlot, 2);
        for (int i = 0; i < 3; ++i) QTest::mouseClick(form.ReReadBtn, Qt::LeftButton);
        QCOMPARE(form.GameLB->Count(), 6);
        QCOMPARE(form.GameLB->Entry(2), QStringLiteral("Save game 2"));
        QCOMPARE(form.GameLB->ItemIndex(), -1);
        QCOMPARE(GameSlot, 2);
    }

    void aMissingNameFileShowsFourErrorEntries() {
        std::filesystem::remove(game_->SlotDir(4) / "SAVENAME.TXT");
        TForm1& form = Open();
        QCOMPARE(form.GameLB->Count(), 4);
        QCOMPARE(form.GameLB->Entry(0), QStringLiteral("ERROR !!!!!!!"));
        QCOMPARE(form.GameLB->Entry(1), QStringLiteral("Can't find file"));
        QCOMPARE(form.GameLB->Entry(2), QStringLiteral("Save4\\savename.txt"));
        QCOMPARE(form.GameLB->Entry(3), QStringLiteral("Please EXIT."));
        // An error entry is treated as the slot of its position.
        ClickEntry(form.GameLB, 1);
        QCOMPARE(GameSlot, 1);
        QCOMPARE(form.pULbl->Caption(), QStringLiteral("         7"));
    }

    void namesAreShownInTheGamesCodePage() {
        test::WriteFile(game_->SlotDir(3) / "SAVENAME.TXT", {'C', 0xE9, 's', 0xE0, 'r', 0x80, 0});
        TForm1& form = Open();
        QCOMPARE(form.GameLB->Entry(3), QStringLiteral(u"C\u00E9s\u00E0r\u20AC"));
    }

    void helpOpensOnceAndDoesNotBlock() {
        TForm1& form = Open();
        QVERIFY(!help_->isVisible());
        QTest::mouseClick(form.HelpBtn, Qt::LeftButton);
        QTest::mouseClick(form.HelpBtn, Qt::LeftButton);
        QVERIFY(help_->isVisible());
        int shown = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Form2") && w->isVisible()) ++shown;
        QCOMPARE(shown, 1);
        QCOMPARE(help_->windowTitle(), QStringLiteral("Form2"));
        const QStringList lines = help_->HelpMemo->Lines();
        QCOMPARE(lines.first(), QStringLiteral("Tarnholt"));
        QCOMPARE(lines.at(3), QStringLiteral("USING THIS PROGRAM IS CHEATING AND MAY RUIN A LOT OF "));
        QCOMPARE(lines.last(), QStringLiteral("Have fun!"));
        // The main window still answers while the help is open.
        ClickEntry(form.GameLB, 0);
        QCOMPARE(form.pXLbl->Caption(), QStringLiteral("      1000"));

        help_->HelpMemo->appendPlainText(QStringLiteral("my note"));
        const QPoint where = help_->pos();
        help_->close();
        QVERIFY(!help_->isVisible());
        QTest::mouseClick(form.HelpBtn, Qt::LeftButton);
        QVERIFY(help_->isVisible());
        QCOMPARE(help_->pos(), where);
        QCOMPARE(help_->HelpMemo->Lines().last(), QStringLiteral("my note"));
    }

    void onlyClosingTheMainWindowEndsTheProgram() {
        TForm1& form = Open();
        bool runningAfterHelpClosed = false;
        QTimer::singleShot(0, [&] {
            QTest::mouseClick(form.HelpBtn, Qt::LeftButton);
            help_->close();
        });
        QTimer::singleShot(100, [&] {
            runningAfterHelpClosed = true;
            QTest::mouseClick(form.HelpBtn, Qt::LeftButton);
            form.close();  // with the help window still open
        });
        QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(runningAfterHelpClosed);
    }

    void clickingTheAlreadySelectedFirstSaveShowsThePlayer() {
        TForm1& form = Open();
        QCOMPARE(form.GameLB->ItemIndex(), 0);
        ClickEntry(form.GameLB, 0);
        QCOMPARE(form.pXLbl->Caption(), QStringLiteral("      1000"));
        QCOMPARE(form.pYLbl->Caption(), QStringLiteral("      2000"));
        QCOMPARE(form.pULbl->Caption(), QStringLiteral("       500"));
        QCOMPARE(form.SearchBtn->FontColor(), ui::ToQColor(ui::clGreen));
        QCOMPARE(form.AgainBtn->FontColor(), ui::ToQColor(ui::clGreen));
    }

    void keyboardSelectsASaveAndAShortSaveTreeShowsNothing() {
        TForm1& form = Open();
        form.GameLB->setFocus();
        QTest::keyClick(form.GameLB, Qt::Key_Down);
        QCOMPARE(GameSlot, 1);
        QCOMPARE(form.pXLbl->Caption(), QStringLiteral("         5"));
        // Slot 5's save tree is ten bytes: the labels keep what they showed.
        QTest::keyClick(form.GameLB, Qt::Key_End);
        QCOMPARE(GameSlot, 5);
        QCOMPARE(form.pXLbl->Caption(), QStringLiteral("         5"));
        QCOMPARE(form.FoundLbl->Caption(), QStringLiteral("???"));
        // Nor does "Find Items" list anything from it; the button stays red.
        QTest::mouseClick(form.FindItemsBtn, Qt::LeftButton);
        QCOMPARE(form.ItemLB->Count(), 0);
        QCOMPARE(form.FindItemsBtn->Caption(), QStringLiteral("Find Items"));
        QCOMPARE(form.FindItemsBtn->FontColor(), ui::ToQColor(ui::clRed));
    }

    void wholeRoadOfASearch() {
        TForm1& form = Open();
        ClickEntry(form.GameLB, 0);
        QTest::mouseClick(form.FindItemsBtn, Qt::LeftButton);
        QCOMPARE(form.FindItemsBtn->Caption(), QStringLiteral("Find Items"));
        QCOMPARE(form.FindItemsBtn->FontColor(), ui::ToQColor(ui::clBlack));
        QCOMPARE(form.ItemLB->Count(), 3);
        QCOMPARE(form.ItemLB->Entry(0), QStringLiteral("Longsword"));
        QCOMPARE(form.ItemLB->Entry(1), QStringLiteral("Long shirt"));

        ClickEntry(form.ItemLB, 0);
        QCOMPARE(form.QuestEdit->Text(), QStringLiteral("Longsword"));
        form.QuestEdit->SetText(QStringLiteral("Long"));

        QTest::mouseClick(form.SearchBtn, Qt::LeftButton);
        QCOMPARE(form.FoundLbl->Caption(), QStringLiteral("Longsword"));
        QCOMPARE(form.iXLbl->Caption(), QStringLiteral("      1500"));
        QCOMPARE(form.iYLbl->Caption(), QStringLiteral("      1000"));
        QCOMPARE(form.iULbl->Caption(), QStringLiteral("       800"));
        QCOMPARE(form.GoEWLbl->Caption(), QStringLiteral("Go  East        500"));
        QCOMPARE(form.GoNSLbl->Caption(), QStringLiteral("Go South       1000"));
        QCOMPARE(form.GoUDLbl->Caption(), QStringLiteral("Go  Down        300"));
        QCOMPARE(form.SearchBtn->Caption(), QStringLiteral("Search"));
        QCOMPARE(form.SearchBtn->FontColor(), ui::ToQColor(ui::clGreen));
        QCOMPARE(form.AgainBtn->FontColor(), ui::ToQColor(ui::clGreen));
        // dx = 500, dy = -1000: the needle ends at (121, 159).
        QCOMPARE(Pixel(form, 100, 117), ui::ToQColor(ui::clRed));
        QCOMPARE(Pixel(form, 120, 156), ui::ToQColor(ui::clRed));
        QCOMPARE(Pixel(form, 60, 60), ui::ToQColor(ui::clNavy));

        QTest::mouseClick(form.AgainBtn, Qt::LeftButton);
        QCOMPARE(form.FoundLbl->Caption(), QStringLiteral("Long shirt"));
        QCOMPARE(form.GoNSLbl->Caption(), QStringLiteral("Go North       4000"));
        QCOMPARE(form.AgainBtn->Caption(), QStringLiteral("Again"));

        QTest::mouseClick(form.AgainBtn, Qt::LeftButton);
        QCOMPARE(form.FoundLbl->Caption(), QStringLiteral("Not found again"));
        QCOMPARE(form.AgainBtn->FontColor(), ui::ToQColor(ui::clRed));
        QCOMPARE(form.SearchBtn->FontColor(), ui::ToQColor(ui::clGreen));
        QCOMPARE(form.GoEWLbl->Caption(), QStringLiteral("Go East-West ?"));
        QCOMPARE(form.GoNSLbl->Caption(), QStringLiteral("Go North-South ?"));
        QCOMPARE(form.GoUDLbl->Caption(), QStringLiteral("Go Up-Down ?"));
        QCOMPARE(form.iXLbl->Caption(), QStringLiteral("     -3000"));  // the last found position stays
        CheckBareCompass(form);

        // Any edit of the text starts the next search from the top.
        QTest::keyClick(form.QuestEdit, Qt::Key_End);
        QTest::keyClick(form.QuestEdit, Qt::Key_Backspace);
        QCOMPARE(form.SearchBtn->FontColor(), ui::ToQColor(ui::clGreen));
        QCOMPARE(form.AgainBtn->FontColor(), ui::ToQColor(ui::clGreen));
        QCOMPARE(form.FoundLbl->Caption(), QStringLiteral("???"));
        QTest::mouseClick(form.AgainBtn, Qt::LeftButton);
        QCOMPARE(form.FoundLbl->Caption(), QStringLiteral("Longsword"));
    }

    void aNameFromTheFileIsShownAsItStands() {
        TForm1& form = Open();
        ClickEntry(form.GameLB, 0);
        form.QuestEdit->SetText(QStringLiteral("Salt"));
        QTest::mouseClick(form.SearchBtn, Qt::LeftButton);
        QCOMPARE(form.FoundLbl->Caption(), QStringLiteral("Salt & <b>pepper</b>"));
        QCOMPARE(form.FoundLbl->textFormat(), Qt::PlainText);
    }

    void notFoundOnceLeavesBothButtonsRed() {
        TForm1& form = Open();
        ClickEntry(form.GameLB, 0);
        form.QuestEdit->SetText(QStringLiteral("long"));
        QTest::mouseClick(form.SearchBtn, Qt::LeftButton);
        QCOMPARE(form.FoundLbl->Caption(), QStringLiteral("Not found once"));
        QCOMPARE(form.SearchBtn->FontColor(), ui::ToQColor(ui::clRed));
        QCOMPARE(form.AgainBtn->FontColor(), ui::ToQColor(ui::clRed));
        QCOMPARE(form.SearchBtn->Caption(), QStringLiteral("Search"));
        QCOMPARE(form.AgainBtn->Caption(), QStringLiteral("Again"));
    }

    void aSearchThatCannotRunIsAFailureNotTheLastResult() {
        TForm1& form = Open();
        ClickEntry(form.GameLB, 0);
        form.QuestEdit->SetText(QStringLiteral("Long"));
        QTest::mouseClick(form.SearchBtn, Qt::LeftButton);
        QCOMPARE(form.FoundLbl->Caption(), QStringLiteral("Longsword"));
        form.QuestEdit->SetText(QStringLiteral("L"));
        QTest::mouseClick(form.SearchBtn, Qt::LeftButton);
        QCOMPARE(form.FoundLbl->Caption(), QStringLiteral("Not found once"));
        QCOMPARE(ItemFound, 0);
        // A slot with no save tree at all.
        form.QuestEdit->SetText(QStringLiteral("Long"));
        std::filesystem::remove(game_->SlotDir(0) / "SAVETREE.DAT");
        QTest::mouseClick(form.AgainBtn, Qt::LeftButton);
        QCOMPARE(form.FoundLbl->Caption(), QStringLiteral("Not found again"));
    }

    void theSearchBoxTakes63Characters() {
        TForm1& form = Open();
        form.QuestEdit->SetText(QString(80, QLatin1Char('a')));
        QCOMPARE(form.QuestEdit->Text().size(), 63);
    }

    void anItemStraightBelowGivesLinesButNoNeedle() {
        TForm1& form = Open();
        int boxes = 0;
        ui::SetExceptionSink([&](const QString&, const QString&) { ++boxes; });
        ClickEntry(form.GameLB, 1);
        form.QuestEdit->SetText(QStringLiteral("Bone"));
        QTest::mouseClick(form.SearchBtn, Qt::LeftButton);
        QCOMPARE(boxes, 0);
        QCOMPARE(form.FoundLbl->Caption(), QStringLiteral("Bone key"));
        QCOMPARE(form.GoEWLbl->Caption(), QStringLiteral("Go  West          0"));
        QCOMPARE(form.GoUDLbl->Caption(), QStringLiteral("Go  Down        300"));
        QCOMPARE(form.SearchBtn->Caption(), QStringLiteral("Search"));
        QCOMPARE(form.AgainBtn->Caption(), QStringLiteral("Again"));
        QCOMPARE(form.SearchBtn->FontColor(), ui::ToQColor(ui::clGreen));
        CheckBareCompass(form);
    }

    void anExceptionInAHandlerIsShownAndTheLoopGoesOn() {
        QString title, text;
        ui::SetExceptionSink([&](const QString& t, const QString& m) {
            title = t;
            text = m;
        });
        bool after = false;
        ui::Guarded([] { throw std::runtime_error("Floating point division by zero"); })();
        ui::Guarded([&] { after = true; })();
        QCOMPARE(text, QStringLiteral("Floating point division by zero."));
        QCOMPARE(title, ui::ApplicationTitle());
        QVERIFY(after);
    }
};

QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
