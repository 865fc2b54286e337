#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "savegame/mappos.h"
#include "ui/controls.h"

namespace tarnholt {

// The window state every handler shares; zeroed when the main window is made.
extern std::int32_t GameSlot;   // chosen save, 0 to 5; also its place in GameLB
extern std::int64_t SearchPos;  // where the next search starts in the save tree
extern MapPos PlayerPos;
extern MapPos ItemPos;          // position of the last item record read
extern std::int32_t ItemFound;  // 1 when the last search found a match
extern std::string FoundName;   // the name shown for the last match (raw bytes)

class TForm1 : public ui::TForm {
public:
    // The game directory is the working directory unless a test names another.
    explicit TForm1(double scale = ui::ScreenScale(), std::filesystem::path gameDir = ".");

    ui::TListBox* GameLB;
    ui::TBitBtn* ReReadBtn;
    ui::TImage* CompassImg;
    ui::TListBox* ItemLB;
    ui::TLabel* Label1;
    ui::TBitBtn* FindItemsBtn;
    ui::TBitBtn* SearchBtn;
    ui::TBitBtn* AgainBtn;
    ui::TEdit* QuestEdit;
    ui::TLabel* Label2;
    ui::TLabel* Label3;
    ui::TLabel* Label4;
    ui::TLabel* Label5;
    ui::TLabel* Label6;
    ui::TLabel* pXLbl;
    ui::TLabel* pYLbl;
    ui::TLabel* pULbl;
    ui::TLabel* iXLbl;
    ui::TLabel* iYLbl;
    ui::TLabel* iULbl;
    ui::TLabel* FoundLbl;
    ui::TLabel* GoEWLbl;
    ui::TLabel* GoNSLbl;
    ui::TLabel* GoUDLbl;
    ui::TBitBtn* HelpBtn;

    void FormCreate();
    void ReReadBtnClick();
    void GameLBClick();
    void FindItemsBtnClick();
    void ItemLBClick();
    void SearchBtnClick();
    void AgainBtnClick();
    void QuestEditChange();
    void HelpBtnClick();

    void ReadSaveNames();
    void FindQuestItem();
    void ShowDirections();
    void ResetDirections();
    void DrawCompass();
    void DrawNeedle(std::int64_t dx, std::int64_t du, std::int64_t dy);

private:
    void MarkSearchReady();
    std::filesystem::path gameDir_;
};

extern TForm1* Form1;

}  // namespace tarnholt
