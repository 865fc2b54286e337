// The window on game directories in every state players leave them: missing
// slots, short files, files of the wrong kind, a folder that vanishes between
// two clicks, and a read-only copy whose every byte and time must survive.

#include <sys/stat.h>

#include <QTest>
#include <functional>
#include <memory>

#include "app/help/unit2.h"
#include "app/unit1.h"
#include "fixture.h"
#include "snapshot.h"

using namespace tarnholt;
namespace fs = std::filesystem;

namespace {

using Setup = std::function<void(test::GameDir&)>;

// Six good slots; slot 0's save tree holds "Longsword" near the player.
void GoodGame(test::GameDir& game) {
    game.SixNames();
    for (int slot = 0; slot < 6; ++slot) {
        test::SaveTree tree({10, 20, 30});
        tree.Item("Longsword", {11, 21, 31});
        game.Tree(slot, tree.bytes());
    }
}

void Replace(const fs::path& file, const std::function<void(const fs::path&)>& with) {
    fs::remove_all(file);
    with(file);
}

}  // namespace

Q_DECLARE_METATYPE(Setup)

class RobustnessTest : public QObject {
    Q_OBJECT

    static void ClickEntry(ui::TListBox* list, int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

private slots:
    void cleanup() { Form2 = nullptr; }

    void brokenGameDirectories_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("firstEntry");   // entry 0 of the save list
        QTest::addColumn<QString>("thirdEntry");   // entry 2: the failing path for error lists
        QTest::addColumn<QString>("playerX");      // after clicking entry 0
        QTest::addColumn<int>("items");            // after "Find Items"; -1: the scan failed
        QTest::addColumn<QString>("found");        // after "Search" for "Long"

        const QString error = QStringLiteral("ERROR !!!!!!!");
        auto tree0 = [](test::GameDir& g) { return g.SlotDir(0) / "SAVETREE.DAT"; };
        auto name3 = [](test::GameDir& g) { return g.SlotDir(3) / "SAVENAME.TXT"; };

        QTest::newRow("good") << Setup(GoodGame) << "Save game 0" << "Save game 2" << "        10" << 1
                              << "Longsword";
        QTest::newRow("empty folder") << Setup([](test::GameDir&) {}) << error << "Save0\\savename.txt" << "?" << -1
                                      << "Not found once";
        QTest::newRow("slot 3 missing") << Setup([](test::GameDir& g) {
            GoodGame(g);
            fs::remove_all(g.SlotDir(3));
        }) << error << "Save3\\savename.txt" << "        10" << 1 << "Longsword";
        QTest::newRow("name file is a folder") << Setup([=](test::GameDir& g) {
            GoodGame(g);
            Replace(name3(g), [](const fs::path& p) { fs::create_directory(p); });
        }) << error << "Save3\\savename.txt" << "        10" << 1 << "Longsword";
        QTest::newRow("name file is a pipe") << Setup([=](test::GameDir& g) {
            GoodGame(g);
            Replace(name3(g), [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); });
        }) << error << "Save3\\savename.txt" << "        10" << 1 << "Longsword";
        QTest::newRow("name file links nowhere") << Setup([=](test::GameDir& g) {
            GoodGame(g);
            Replace(name3(g), [](const fs::path& p) { fs::create_symlink(p.parent_path() / "gone", p); });
        }) << error << "Save3\\savename.txt" << "        10" << 1 << "Longsword";
        QTest::newRow("name file links to itself") << Setup([=](test::GameDir& g) {
            GoodGame(g);
            Replace(name3(g), [](const fs::path& p) { fs::create_symlink(p, p); });
        }) << error << "Save3\\savename.txt" << "        10" << 1 << "Longsword";
        QTest::newRow("save tree missing") << Setup([=](test::GameDir& g) {
            GoodGame(g);
            fs::remove(tree0(g));
        }) << "Save game 0" << "Save game 2" << "?" << -1 << "Not found once";
        QTest::newRow("save tree is a folder") << Setup([=](test::GameDir& g) {
            GoodGame(g);
            Replace(tree0(g), [](const fs::path& p) { fs::create_directory(p); });
        }) << "Save game 0" << "Save game 2" << "?" << -1 << "Not found once";
        QTest::newRow("save tree is a pipe") << Setup([=](test::GameDir& g) {
            GoodGame(g);
            Replace(tree0(g), [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); });
        }) << "Save game 0" << "Save game 2" << "?" << -1 << "Not found once";
        QTest::newRow("save tree is the null device") << Setup([=](test::GameDir& g) {
            GoodGame(g);
            Replace(tree0(g), [](const fs::path& p) { fs::create_symlink("/dev/null", p); });
        }) << "Save game 0" << "Save game 2" << "?" << -1 << "Not found once";
        QTest::newRow("save tree of one byte") << Setup([=](test::GameDir& g) {
            GoodGame(g);
            test::WriteFile(tree0(g), {'L'});
        }) << "Save game 0" << "Save game 2" << "?" << -1 << "Not found once";
        QTest::newRow("save tree of 15 bytes") << Setup([=](test::GameDir& g) {
            GoodGame(g);
            test::WriteFile(tree0(g), test::Bytes(15, 0xFF));
        }) << "Save game 0" << "Save game 2" << "?" << -1 << "Not found once";
        QTest::newRow("save tree of 16 bytes") << Setup([=](test::GameDir& g) {
            GoodGame(g);
            test::WriteFile(tree0(g), test::Bytes(16, 0xFF));
        }) << "Save game 0" << "Save game 2" << "        -1" << 0 << "Not found once";
        QTest::newRow("names in lower case") << Setup([](test::GameDir& g) {
            for (int slot = 0; slot < 6; ++slot) {
                test::WriteFile(g.path() / ("save" + std::to_string(slot)) / "savename.txt", test::NameFile("low"));
                test::SaveTree tree({-7, 0, 0});
                tree.Item("Long shirt", {-8, 1, 0});
                test::WriteFile(g.path() / ("save" + std::to_string(slot)) / "savetree.dat", tree.bytes());
            }
        }) << "low" << "low" << "        -7" << 1 << "Long shirt";
    }

    void brokenGameDirectories() {
        QFETCH(Setup, setup);
        QFETCH(QString, firstEntry);
        QFETCH(QString, thirdEntry);
        QFETCH(QString, playerX);
        QFETCH(int, items);
        QFETCH(QString, found);

        test::GameDir game;
        setup(game);
        TForm1 form(1.0, game.path());
        form.show();
        QCOMPARE(form.GameLB->Entry(0), firstEntry);
        QCOMPARE(form.GameLB->Entry(2), thirdEntry);

        ClickEntry(form.GameLB, 0);
        QCOMPARE(form.pXLbl->Caption(), playerX);

        QTest::mouseClick(form.FindItemsBtn, Qt::LeftButton);
        QCOMPARE(form.FindItemsBtn->Caption(), QStringLiteral("Find Items"));
        QCOMPARE(form.ItemLB->Count(), std::max(items, 0));
        QCOMPARE(form.FindItemsBtn->FontColor(), ui::ToQColor(items < 0 ? ui::clRed : ui::clBlack));

        form.QuestEdit->SetText(QStringLiteral("Long"));
        QTest::mouseClick(form.SearchBtn, Qt::LeftButton);
        QCOMPARE(form.FoundLbl->Caption(), found);
    }

    void aFolderThatVanishesOrChangesBetweenClicks() {
        test::GameDir game;
        GoodGame(game);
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
        QVERIFY(before.size() >= 18);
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
