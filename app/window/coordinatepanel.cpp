// The navy panel's readouts of the player's and the item's positions.
#include "app/window/coordinatepanel.h"

#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>

#include "app/text/accessibletext.h"
#include "app/text/gametext.h"
#include "app/widgets/designsize.h"
#include "app/widgets/palette.h"
#include "app/widgets/plainlabel.h"
#include "app/widgets/statuslight.h"
#include "app/window/designgrid.h"
#include "app/window/spokenwords.h"
#include "directions/readout.h"

namespace tarnholt {

namespace {

// The coordinates stand on navy, where lime and yellow read at 11.7:1 and
// 14.9:1 and the white headings at 16:1.
constexpr QColor kPanel = colours::navy;
constexpr QColor kPanelText = colours::white;
// Design pixels of navy round the readouts, and of the panel left bare on its
// right, before the save list.
constexpr int kMargin = 8;
constexpr int kRightGap = 4;
// The last found position: yellow dimmed toward the navy, still 7:1 on it.
constexpr QColor kLastFound{0xB0, 0xB0, 0x50};

}  // namespace

CoordinatePanel::CoordinatePanel(double scale, QWidget* parent) : QWidget(parent), scale_(scale) {
    const QFont text = designFont(-17, scale);
    DesignGrid grid(kDesigned.size(), scale);
    // Each label's designed place in the window, so the panel's own
    // coordinates are measured from its corner.
    const auto label = [&](const char* name, const QString& caption, const QColor& colour, bool rightAligned,
                           QRect designed) {
        auto* l = plainLabel(this, name, caption, text, colour, rightAligned);
        grid.place(l, designed.translated(-kDesigned.topLeft()));
        return l;
    };
    const auto heading = [&](const char* name, const QString& caption, QRect designed) {
        auto* l = plainLabel(this, name, caption, text, kPanelText, false);
        grid.placeWhole(l, designed.translated(-kDesigned.topLeft()));
        return l;
    };
    // Each readout says its row and axis, so the headings are for the eye.
    for (QLabel* l : {heading("eastWestHeading", tr("East-West"), {88, 16, 120, 20}),
                      heading("upDownHeading", tr("Up-Down"), {208, 16, 96, 20}),
                      heading("northSouthHeading", tr("North-South"), {304, 16, 112, 20}),
                      heading("playerHeading", tr("Player", "the heading of the player's row"), {24, 40, 48, 20}),
                      heading("itemHeading", tr("Item", "the heading of the item's row"), {24, 64, 48, 20})})
        leaveToItsReadouts(l);
    player_ = {label("playerEastWest", tr("?"), colours::lime, true, {72, 40, 97, 20}),
               label("playerUpDown", tr("?"), colours::lime, true, {184, 40, 97, 20}),
               label("playerNorthSouth", tr("?"), colours::lime, true, {296, 40, 97, 20}), std::nullopt};
    item_ = {label("itemEastWest", tr("?"), colours::yellow, true, {72, 64, 97, 20}),
             label("itemUpDown", tr("?"), colours::yellow, true, {184, 64, 97, 20}),
             label("itemNorthSouth", tr("?"), colours::yellow, true, {296, 64, 97, 20}), std::nullopt};
    // When the window grows the readouts keep their size and their place at
    // the top left, as designed; the room right of them takes the growth.
    grid.stretchColumn(296 + 97 - kDesigned.left(), 1);
    grid.install(this);
    // One Tab stop for both positions, each axis said once, so that a
    // screen reader reaches them from the keyboard; labels take no focus.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(tr("Positions"));
    describe();
}

void CoordinatePanel::describe() {
    setAccessibleDescription(positionPhrase(tr("Player"), player_.at) + QStringLiteral(". ") +
                             positionPhrase(itemLastFound_ ? tr("Item last found") : tr("Item"), item_.at));
}

void CoordinatePanel::showPlayer(const std::optional<MapPos>& player) {
    show(player_, {tr("Player east-west"), tr("Player north-south"), tr("Player up-down")}, player);
}

void CoordinatePanel::showItem(const std::optional<MapPos>& item) {
    itemPos_ = item;
    if (itemLastFound_) colourItem(colours::yellow);
    itemLastFound_ = false;
    show(item_, {tr("Item east-west"), tr("Item north-south"), tr("Item up-down")}, item);
}

void CoordinatePanel::showItemAsLastFound() {
    if (!itemPos_ || itemLastFound_) return;
    itemLastFound_ = true;
    colourItem(kLastFound);
    show(item_, {tr("Item last found, east-west"), tr("Item last found, north-south"), tr("Item last found, up-down")},
         itemPos_);
}

void CoordinatePanel::colourItem(const QColor& colour) {
    for (QLabel* label : {item_.eastWest, item_.upDown, item_.northSouth}) setTextColour(label, colour);
}

void CoordinatePanel::show(Readouts& readouts, const std::array<QString, 3>& spoken, const std::optional<MapPos>& pos) {
    readouts.at = pos;
    const MapPos at = pos.value_or(MapPos{});
    const std::pair<QLabel*, std::int32_t> axes[] = {
        {readouts.eastWest, at.X}, {readouts.northSouth, at.Y}, {readouts.upDown, at.U}};
    for (std::size_t i = 0; i < std::size(axes); ++i) {
        const auto [label, value] = axes[i];
        const QString shown = pos ? fromUtf8(CoordinateText(value)) : tr("?");
        label->setText(shown);
        label->setAccessibleName(readoutAccessibleName(spoken[i], shown));
    }
    describe();
}

// The navy reaches a margin past the readouts and their headings; when the
// window grows, the room right of them stays bare.
void CoordinatePanel::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QRect panel;
    for (const QLabel* label : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) panel |= label->geometry();
    const int margin = scaled(kMargin, scale_);
    panel.adjust(-margin, -margin, margin, margin / 2);
    // No further right than the last readout's margin, however wide the
    // labels' room has grown.
    panel.setRight(std::min(panel.right(), player_.northSouth->geometry().right() + margin));
    QPainter painter(this);
    painter.fillRect(panel & QRect(0, 0, width() - scaled(kRightGap, scale_), height()), kPanel);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = panel.adjusted(1, 1, -1, -1) & rect();
        focus.backgroundColor = kPanel;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

}  // namespace tarnholt
