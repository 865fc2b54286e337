/*
 * Runs the main window: the user picks a save, lists its items, searches for one by name and is
 * shown the way to it. The handlers hand results on through the namespace's variables: picking a
 * save sets GameSlot and PlayerPos, and a search sets ItemPos, FoundName and ItemFound.
 * ShowDirections turns the two positions into direction lines and a needle. SearchPos carries a
 * search on from one match to the next, and MarkSearchReady sets it back whenever the save or the
 * text changes. The constructor makes the controls first, then attaches the handlers, and runs
 * FormCreate last.
 */
#include "app/unit1.h"

#include <QIcon>
#include <QString>

#include "app/help/unit2.h"
#include "compass/compassdraw.h"
#include "compass/readout.h"
#include "savegame/cp1252.h"
#include "savegame/itemscan.h"
#include "savegame/questsearch.h"
#include "savegame/savenames.h"
#include "savegame/savetree.h"
#include "ui/application.h"

namespace tarnholt {

std::int32_t GameSlot = 0;
std::int64_t SearchPos = 0;
MapPos PlayerPos;
MapPos ItemPos;
std::int32_t ItemFound = 0;
std::string FoundName;

TForm1* Form1 = nullptr;

using namespace ui;

namespace {

// For raw bytes from the save; Text below is for words that are UTF-8 already. A `%it` in a name
// stays as saved, which matters because ItemLBClick copies a list entry into the search text.
QString FromGame(const std::string& bytes) { return QString::fromStdString(Cp1252ToUtf8(bytes)); }
QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// The member pointer says which field of the form receives the control, so one loop can make and
// store them all.
struct LabelRow {
    TLabel* TForm1::*member;
    const char* name;
    int left, top, width, height;
    const char* caption;
    TColor color;
    bool fixed;
};

struct ButtonRow {
    TBitBtn* TForm1::*member;
    const char* name;
    int left, top, width, height;
    const char* caption;
    TColor color;
    int fontHeight;
};

}  // namespace

TForm1::TForm1(double scale, std::filesystem::path gameDir) : TForm("Form1", scale), gameDir_(std::move(gameDir)) {
    // These variables belong to the namespace and outlive a form, so a second form in the same
    // process would otherwise start with the first one's search.
    GameSlot = 0;
    SearchPos = 0;
    PlayerPos = {};
    ItemPos = {};
    ItemFound = 0;
    FoundName.clear();

    setWindowTitle(QStringLiteral("Tarnholt"));
    setWindowIcon(QIcon(QStringLiteral(":/tarnholt/tarnholt.xpm")));
    PlaceForm(22, 109, 640, 480);

    GameLB = new TListBox("GameLB", this);
    Place(GameLB, 416, 8, 201, 137);
    GameLB->SetItemHeight(20);

    CompassImg = new TImage("CompassImg", this);
    Place(CompassImg, 432, 184, 169, 169);

    ItemLB = new TListBox("ItemLB", this);
    Place(ItemLB, 16, 136, 177, 265);
    ItemLB->setFont(font());
    ItemLB->SetItemHeight(16);

    QuestEdit = new TEdit("QuestEdit", this);
    Place(QuestEdit, 213, 224, 190, 28);
    // The pattern buffer holds 63 characters; longer text could never be searched.
    QuestEdit->setMaxLength(63);
    // Set before OnChange is attached: the handler reaches the buttons and FoundLbl, which do not
    // exist yet.
    QuestEdit->SetText(QStringLiteral("Quest Item"));

    static const ButtonRow kButtons[] = {
        {&TForm1::ReReadBtn, "ReReadBtn", 472, 152, 97, 25, "ReRead", clBlack, -17},
        {&TForm1::FindItemsBtn, "FindItemsBtn", 32, 408, 145, 25, "Find Items", clBlack, -17},
        {&TForm1::SearchBtn, "SearchBtn", 216, 192, 75, 25, "Search", clRed, -17},
        {&TForm1::AgainBtn, "AgainBtn", 328, 192, 75, 25, "Again", clRed, -17},
        {&TForm1::HelpBtn, "HelpBtn", 272, 304, 75, 73, "?", clRed, -30},
    };
    for (const ButtonRow& row : kButtons) {
        TBitBtn* button = new TBitBtn(row.name, this);
        Place(button, row.left, row.top, row.width, row.height);
        button->setFont(DesignFont(row.fontHeight, scale));
        button->SetCaption(QString::fromLatin1(row.caption));
        button->SetFontColor(row.color);
        // The fields have no initial value, so a button without a row in the table would leave its
        // pointer undefined.
        this->*row.member = button;
    }

    static const LabelRow kLabels[] = {
        {&TForm1::Label1, "Label1", 24, 112, 158, 20, "Possible Quest Items", clBlack, false},
        {&TForm1::Label2, "Label2", 88, 16, 79, 20, "East-West", clBlack, false},
        {&TForm1::Label3, "Label3", 304, 16, 90, 20, "North-South", clBlack, false},
        {&TForm1::Label4, "Label4", 208, 16, 70, 20, "Up-Down", clBlack, false},
        {&TForm1::Label5, "Label5", 24, 40, 47, 20, "Player", clBlack, false},
        {&TForm1::Label6, "Label6", 24, 64, 32, 20, "Item", clBlack, false},
        {&TForm1::pXLbl, "pXLbl", 72, 40, 97, 20, "?", clLime, true},
        {&TForm1::pULbl, "pULbl", 184, 40, 97, 20, "?", clLime, true},
        {&TForm1::pYLbl, "pYLbl", 296, 40, 97, 20, "?", clLime, true},
        {&TForm1::iXLbl, "iXLbl", 72, 64, 97, 20, "?", clYellow, true},
        {&TForm1::iULbl, "iULbl", 184, 64, 97, 20, "?", clYellow, true},
        {&TForm1::iYLbl, "iYLbl", 296, 64, 97, 20, "?", clYellow, true},
        {&TForm1::FoundLbl, "FoundLbl", 216, 264, 27, 20, "???", clBlack, false},
        {&TForm1::GoEWLbl, "GoEWLbl", 432, 368, 92, 20, "East-West ?", clBlack, false},
        {&TForm1::GoNSLbl, "GoNSLbl", 432, 392, 107, 20, "North- South ?", clBlack, false},
        {&TForm1::GoUDLbl, "GoUDLbl", 432, 416, 83, 20, "Up-Down ?", clBlack, false},
    };
    for (const LabelRow& row : kLabels) {
        TLabel* label = new TLabel(row.name, this);
        Place(label, row.left, row.top, row.width, row.height);
        label->SetFixed(row.fixed);
        label->SetFontColor(row.color);
        label->SetCaption(QString::fromLatin1(row.caption));
        this->*row.member = label;
    }

    QWidget* tabOrder[] = {GameLB, ReReadBtn, ItemLB, FindItemsBtn, SearchBtn, AgainBtn, QuestEdit, HelpBtn};
    // setTabOrder links two controls at a time, so the eight are chained by seven calls, each
    // starting from the control the last one ended with.
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // Attached only now that every control exists, because a handler may touch controls other than
    // its own.
    GameLB->OnClick(Guarded([this] { GameLBClick(); }));
    ReReadBtn->OnClick(Guarded([this] { ReReadBtnClick(); }));
    ItemLB->OnClick(Guarded([this] { ItemLBClick(); }));
    FindItemsBtn->OnClick(Guarded([this] { FindItemsBtnClick(); }));
    SearchBtn->OnClick(Guarded([this] { SearchBtnClick(); }));
    AgainBtn->OnClick(Guarded([this] { AgainBtnClick(); }));
    QuestEdit->OnChange(Guarded([this] { QuestEditChange(); }));
    HelpBtn->OnClick(Guarded([this] { HelpBtnClick(); }));

    Guarded([this] { FormCreate(); })();
}

void TForm1::FormCreate() {
    // The list has to be filled before its first row can be selected.
    ReadSaveNames();
    DrawCompass();
    GameLB->SetItemIndex(0);
    GameSlot = 0;
}

void TForm1::ReadSaveNames() {
    const SaveList list = ReadSaveList(gameDir_);
    QStringList entries;
    for (const std::string& entry : list.entries) entries << FromGame(entry);
    // Cleared first, so that reading again replaces the entries instead of adding to them.
    GameLB->Clear();
    GameLB->AddAll(entries);
}

void TForm1::ReReadBtnClick() { ReadSaveNames(); }

// A search position holds only for the save and text it came from, so a change of either starts
// again at 0. Green marks the buttons as ready; the colour is only a sign, and nothing here
// disables them.
void TForm1::MarkSearchReady() {
    SearchBtn->SetFontColor(clGreen);
    AgainBtn->SetFontColor(clGreen);
    SearchPos = 0;
    FoundLbl->SetCaption(QStringLiteral("???"));
}

void TForm1::GameLBClick() {
    MarkSearchReady();
    GameSlot = GameLB->ItemIndex();
    const auto player = ReadPlayerPos(gameDir_, GameSlot);
    if (!player) return;
    PlayerPos = *player;
    // The columns on screen run X, U, Y from left to right: U is the height and stands in the
    // middle, under Up-Down.
    pXLbl->SetCaption(Text(CoordinateText(PlayerPos.X)));
    pYLbl->SetCaption(Text(CoordinateText(PlayerPos.Y)));
    pULbl->SetCaption(Text(CoordinateText(PlayerPos.U)));
}

void TForm1::FindItemsBtnClick() {
    ItemLB->Clear();
    FindItemsBtn->SetFontColor(clRed);
    FindItemsBtn->SetCaption(QStringLiteral("Wait"));
    const auto scan = ScanItems(gameDir_, GameSlot);
    // A failed scan leaves the list empty and the button red; only a finished one turns it black.
    if (!scan) {
        FindItemsBtn->SetCaption(QStringLiteral("Find Items"));
        return;
    }
    PlayerPos = scan->player;
    if (scan->lastJudged) ItemPos = *scan->lastJudged;
    QStringList names;
    names.reserve(static_cast<qsizetype>(scan->items.size()));
    for (const FoundItem& item : scan->items) names << FromGame(item.name);
    ItemLB->AddAll(names);
    FindItemsBtn->SetFontColor(clBlack);
    FindItemsBtn->SetCaption(QStringLiteral("Find Items"));
}

void TForm1::ItemLBClick() {
    QuestEdit->SetText(ItemLB->Entry(ItemLB->ItemIndex()));
    // Called outright, since picking the same entry again leaves the text as it was and may bring
    // no change event.
    MarkSearchReady();
}

void TForm1::QuestEditChange() { MarkSearchReady(); }

void TForm1::FindQuestItem() {
    // A search that does not run counts as failed, never as the last one again.
    ItemFound = 0;
    // The cut counts characters, but code page 1252 has one byte for each, so it bounds the
    // pattern's bytes too. Text that does not convert, or is shorter than kMinPattern, ends here
    // with ItemFound still 0.
    const auto pattern = Utf8ToCp1252(QuestEdit->Text().left(kMaxPattern).toStdString());
    if (!pattern || pattern->size() < kMinPattern) return;
    const auto found = SearchSaveTree(gameDir_, GameSlot, *pattern, SearchPos);
    // The result is wrapped twice, and an empty layer at either level counts as no match.
    // SearchPos then stays put, so another Again looks from the same place.
    if (!found || !*found) return;
    const QuestMatch& match = **found;
    FoundName = match.name;
    // The next Again goes on from here, past this match; Search sets it back to 0.
    SearchPos = match.searchPos;
    ItemPos = match.pos;
    iXLbl->SetCaption(Text(CoordinateText(ItemPos.X)));
    iYLbl->SetCaption(Text(CoordinateText(ItemPos.Y)));
    iULbl->SetCaption(Text(CoordinateText(ItemPos.U)));
    ItemFound = 1;
}

void TForm1::SearchBtnClick() {
    // This is what sets Search apart from Again: it looks from the start of the save tree,
    // whatever was found before.
    SearchPos = 0;
    AgainBtn->SetFontColor(clRed);
    AgainBtn->SetCaption(QStringLiteral("Wait"));
    SearchBtn->SetFontColor(clRed);
    SearchBtn->SetCaption(QStringLiteral("Wait"));
    FindQuestItem();
    // Only a match turns the buttons green again. After a failure both stay red until
    // MarkSearchReady runs or a later search succeeds.
    if (ItemFound == 1) {
        AgainBtn->SetFontColor(clGreen);
        SearchBtn->SetFontColor(clGreen);
        FoundLbl->SetCaption(FromGame(FoundName));
        ShowDirections();
    } else {
        FoundLbl->SetCaption(QStringLiteral("Not found once"));
        ResetDirections();
    }
    AgainBtn->SetCaption(QStringLiteral("Again"));
    SearchBtn->SetCaption(QStringLiteral("Search"));
}

void TForm1::AgainBtnClick() {
    AgainBtn->SetFontColor(clRed);
    AgainBtn->SetCaption(QStringLiteral("Wait"));
    // SearchPos is left alone, so this finds the match after the last one. The Search button keeps
    // its colour, as a fresh search does not depend on how this one ends.
    FindQuestItem();
    if (ItemFound == 1) {
        AgainBtn->SetFontColor(clGreen);
        FoundLbl->SetCaption(FromGame(FoundName));
        ShowDirections();
    } else {
        FoundLbl->SetCaption(QStringLiteral("Not found again"));
        ResetDirections();
    }
    AgainBtn->SetCaption(QStringLiteral("Again"));
}

void TForm1::ShowDirections() {
    // Called only after a match, so ItemPos is that match's position. The offsets lead from the
    // player to the item: a dx of 900 reads "Go East 900".
    const Offsets d = OffsetsBetween(ItemPos, PlayerPos);
    GoEWLbl->SetCaption(Text(DirectionLine(Axis::EastWest, d.dx)));
    GoNSLbl->SetCaption(Text(DirectionLine(Axis::NorthSouth, d.dy)));
    GoUDLbl->SetCaption(Text(DirectionLine(Axis::UpDown, d.du)));
    // The face goes on first, to cover the needle of the last search before the new one is drawn
    // on the same canvas.
    DrawCompass();
    // The height goes in the middle here, unlike the order of the lines above. All three have the
    // same type, so the compiler would not notice a swap.
    DrawNeedle(d.dx, d.du, d.dy);
}

void TForm1::ResetDirections() {
    // Painting the face alone leaves the compass without a needle while no way is known.
    DrawCompass();
    GoNSLbl->SetCaption(Text(UnknownDirectionLine(Axis::NorthSouth)));
    GoEWLbl->SetCaption(Text(UnknownDirectionLine(Axis::EastWest)));
    GoUDLbl->SetCaption(Text(UnknownDirectionLine(Axis::UpDown)));
}

void TForm1::DrawCompass() {
    PaintCompassFace(CompassImg->Canvas());
    // Drawing on the canvas does not show by itself; update() asks for the repaint. When a needle
    // follows at once, Qt merges the two requests into one.
    CompassImg->update();
}

void TForm1::DrawNeedle(std::int64_t dx, std::int64_t du, std::int64_t dy) {
    PaintNeedle(CompassImg->Canvas(), dx, du, dy);
    CompassImg->update();
}

void TForm1::HelpBtnClick() {
    // Form2 is null while there is no help window, and the click then does nothing.
    if (!Form2) return;
    Form2->show();
    // show() does nothing for a window already open behind this one, so it is also raised and
    // given the focus.
    Form2->raise();
    Form2->activateWindow();
}

}  // namespace tarnholt
