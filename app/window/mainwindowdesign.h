#pragma once

// The main window's designed sizes and places and its buttons' captions, shared by its building and its presenting.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include "app/window/mainwindow.h"

namespace tarnholt::mainwindow {

// Design pixels at 120 pixels per inch.
inline constexpr QSize kDesignSize{640, 480};
inline constexpr QPoint kDesignPosition{22, 109};
// The size it opens at the first time: room for the item table's names and
// kinds, and a compass whose dots stand apart; the screen may make it less.
// 1000 wide fits, with its frame, the 1024 pixels of the narrowest screens
// it is met on.
inline constexpr QSize kOpeningSize{1000, 600};
// A window frame's width and height before the window is shown and its own
// is known: a title bar and borders as thick as common desktops draw them.
inline constexpr QSize kFrameGuess{16, 40};
// The table is wider, and the search's column narrower, than first designed,
// so that the table's words fit at the platform's own text size.
inline constexpr int kItemTableLeft = 12;
inline constexpr int kItemTableWidth = 233;
// The design's small text, in design pixels: the platform's own text at the
// design's scale.
inline constexpr double kSmallTextDesignPixels = 15.0;
// Over and under the item table, whose growth keeps their places.
inline constexpr QRect kItemsHeadingPlace{20, 112, 169, 20};
inline constexpr QRect kFindItemsPlace{56, 408, 145, 25};
inline const QString kGeometryKey = QStringLiteral("window/geometry");
inline const QString kQuestsGeometryKey = QStringLiteral("questsWindow/geometry");

// The captions with their access keys.
inline QString searchCaption() { return MainWindow::tr("&Search"); }
inline QString againCaption() { return MainWindow::tr("&Again"); }
inline QString findItemsCaption() { return MainWindow::tr("&Find Items"); }
// What the green and the red of Search and Again say in words.
inline QString readyWords() { return MainWindow::tr("a search may start"); }
inline QString noSaveWords() { return MainWindow::tr("no saved game is chosen"); }
inline QString noFolderWords() { return MainWindow::tr("no game folder is chosen"); }
inline QString itemListWords() {
    return MainWindow::tr("The items lying near the player; choose one to put its name in the search box");
}

}  // namespace tarnholt::mainwindow
