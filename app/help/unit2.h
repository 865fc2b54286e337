#pragma once

#include <QStringList>

#include "ui/controls.h"

namespace tarnholt {

// The help window: one memo with a fixed usage text. Closing it only hides
// it, so the next "?" shows the same window with the text as the user left it.
class TForm2 : public ui::TForm {
public:
    explicit TForm2(double scale = ui::ScreenScale());
    ui::TMemo* HelpMemo;
};

QStringList HelpText();

extern TForm2* Form2;

}  // namespace tarnholt
