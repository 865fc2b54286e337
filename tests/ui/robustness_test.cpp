// The window on game directories in every state players leave them: missing
// slots, short files, files of the wrong kind, a folder that vanishes between
// two clicks, and a read-only copy whose every byte and time must survive.

#include <sys/stat.h>

#include <QTest>
#include <memory>

#include "app/help/unit2.h"
#include "app/unit1.h"
#include "brokengames.h"
#include "fixture.h"
#include "snapshot.h"

using namespace tarnholt;
namespace fs = std::filesystem;

Q_DECLARE_METATYPE(test::BrokenGame)

class RobustnessTest : public QObject {
    Q_OBJECT

    static void ClickEntry(ui::TListBox* list, int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

private slots:
    void cleanup() { Form2 = nullptr; }

    void brokenGameDirectories_data() {
        QTest::addColumn<test::BrokenGame>("broken");
        for (const test::BrokenGame& broken : test::BrokenGames()) QTest::newRow(broken.name.c_str()) << broken;
    }

    void brokenGameDirectories() {
        QFETCH(test::BrokenGame, broken);
        test::GameDir game;
        broken.setup(game);
        TForm1 form(1.0, game.path());
        form.show();
        QCOMPARE(form.GameLB->Entry(0), QString::fromStdString(broken.firstEntry));
        QCOMPARE(form.GameLB->Entry(2), QString::fromStdString(broken.thirdEntry));

        ClickEntry(form.GameLB, 0);
        QCOMPARE(form.pXLbl->Caption(), QString::fromStdString(broken.playerX));

        QTest::mouseClick(form.FindItemsBtn, Qt::LeftButton);
        QCOMPARE(form.FindItemsBtn->Caption(), QStringLiteral("Find Items"));
        QCOMPARE(form.ItemLB->Count(), std::max(broken.items, 0));
        QCOMPARE(form.FindItemsBtn->FontColor(), ui::ToQColor(broken.treeFails() ? ui::clRed : ui::clBlack));

        form.QuestEdit->SetText(QStringLiteral("Long"));
        QTest::mouseClick(form.SearchBtn, Qt::LeftButton);
        QCOMPARE(form.FoundLbl->Caption(), QString::fromStdString(broken.found));
    }

    void aFolderThatVanishesOrChangesBetweenClicks() {
        test::GameDir game;
        test::GoodGame(game);
        TForm1 form(1.0, game.path());
        form.show();
        ClickEntry(form.GameLB, 0);
        form.QuestEdit->SetText(QStringLiteral("Long"));
        QTest::mouseClick(form.SearchBtn, Qt::LeftButton);
        QCOMPARE(form.FoundLbl->Caption(), QStringLiteral("Longsword"));

        const fs::path away = game.path().string() + "-away";
        fs::rename(game.path(), away);
        QTest::mouseClick(form.AgainBtn, Qt::LeftButton);
        QCOMPARE(form.FoundLbl->Caption(), QStringLiteral("Not found again"));
        QTest::mouseClick(form.FindItemsBtn, Qt::LeftButton);
        QCOMPARE(form.ItemLB->Count(), 0);
        QCOMPARE(form.FindItemsBtn->FontColor(), ui::ToQColor(ui::clRed));
        QTest::mouseClick(form.ReReadBtn, Qt::LeftButton);
        QCOMPARE(form.GameLB->Entry(2), QStringLiteral("Save0\\savename.txt"));

        // Back, with other contents: every click reads afresh.
        fs::rename(away, game.path());
        game.Name(0, "Changed");
        test::SaveTree tree({-5, -6, -7});
        tree.Item("Long shirt", {-5, -6, 0});
        game.Tree(0, tree.bytes());
        QTest::mouseClick(form.ReReadBtn, Qt::LeftButton);
        QCOMPARE(form.GameLB->Entry(0), QStringLiteral("Changed"));
        ClickEntry(form.GameLB, 0);
        QCOMPARE(form.pXLbl->Caption(), QStringLiteral("        -5"));
        QTest::mouseClick(form.SearchBtn, Qt::LeftButton);
        QCOMPARE(form.FoundLbl->Caption(), QStringLiteral("Long shirt"));
        QCOMPARE(form.GoUDLbl->Caption(), QStringLiteral("Go  Down          7"));
    }

    void everyHandlerLeavesAReadOnlyGameUntouched() {
        test::GameDir scratch;
        const fs::path game = scratch.path() / "DAGGER";
        test::CopyReadOnly(TARNHOLT_SAMPLE_GAME, game);
        const auto before = test::Snapshot(game);
        QVERIFY(before.size() >= 17);
        {
            TForm1 form(1.0, game);
            TForm2 help(1.0);
            Form2 = &help;
            form.show();
            for (int slot = 0; slot < form.GameLB->Count(); ++slot) {
                ClickEntry(form.GameLB, slot);
                QTest::mouseClick(form.FindItemsBtn, Qt::LeftButton);
                for (int i = 0; i < form.ItemLB->Count(); ++i) ClickEntry(form.ItemLB, i);
                QTest::mouseClick(form.SearchBtn, Qt::LeftButton);
                for (int i = 0; i < 4; ++i) QTest::mouseClick(form.AgainBtn, Qt::LeftButton);
                QTest::keyClicks(form.QuestEdit, QStringLiteral("x"));
                QTest::mouseClick(form.ReReadBtn, Qt::LeftButton);
            }
            QTest::mouseClick(form.HelpBtn, Qt::LeftButton);
            form.close();
        }
        QVERIFY(test::Snapshot(game) == before);
    }
};

QTEST_MAIN(RobustnessTest)
#include "robustness_test.moc"
