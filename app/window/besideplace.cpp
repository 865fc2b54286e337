// The placing of the quests and help windows beside the main window.
#include "app/window/besideplace.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace tarnholt {

namespace {

// A frame's width and height before the window is shown and its own is known.
constexpr QSize kFrameGuess{16, 40};

}  // namespace

QRect PlaceBeside(QRect main, QSize size, QRect room) {
    QRect outer(QPoint(0, 0), size.boundedTo(room.size()));
    outer.moveTop(std::clamp(main.top(), room.top(), room.bottom() - outer.height() + 1));
    if (main.right() + outer.width() <= room.right())
        outer.moveLeft(main.right() + 1);
    else if (main.left() - outer.width() >= room.left())
        outer.moveRight(main.left() - 1);
    else
        // The side with more room, overlapping the main window there.
        outer.moveLeft(room.right() - main.right() >= main.left() - room.left() ? room.right() - outer.width() + 1
                                                                                : room.left());
    return outer;
}

void placeBeside(QWidget* window, const QWidget* main) {
    const QScreen* screen = main->screen();
    if (!screen) return;
    const QSize frame = window->isVisible() ? window->frameGeometry().size() - window->size() : kFrameGuess;
    const QRect outer = PlaceBeside(main->frameGeometry(), window->size() + frame, screen->availableGeometry());
    window->resize(outer.size() - frame);
    window->move(outer.topLeft());
}

}  // namespace tarnholt
