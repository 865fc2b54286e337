// The direction lines and the block distance, each set from values and spoken as it reads.
#include "app/window/directionspanel.h"

#include <QLabel>
#include <cstdlib>

#include "app/text/accessibletext.h"
#include "app/text/corewords.h"
#include "app/widgets/columnlabel.h"
#include "app/widgets/designsize.h"
#include "app/widgets/palette.h"
#include "app/widgets/plainlabel.h"
#include "app/widgets/statuslight.h"
#include "app/window/designgrid.h"

namespace tarnholt {

// Shows the way to an item as three axis lines and a distance, in one of four states: unsearched,
// unknown, offsets or carried. Each show method settles the distance first and then the lines, and
// ends by emitting changed(). The accessible names are renewed with the text, while the
// descriptions set here stay fixed. lines() reads the labels back, so the labels themselves hold
// the panel's state.
DirectionsPanel::DirectionsPanel(double scale, QWidget* parent) : QWidget(parent) {
    const QFont text = designFont(-17, scale);
    DesignGrid grid(kDesigned.size(), scale, kDesigned.topLeft());
    // Each line's designed place in the window, measured from the panel's corner.
    const auto place = [&](QWidget* widget, QRect designed) {
        grid.place(widget, designed.translated(-kDesigned.topLeft()));
    };
    // Drawn in columns, so that the words and the numbers of the three lines line up.
    const auto line = [&](const char* name, QRect designed) {
        auto* l = new ColumnLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setTextFormat(Qt::PlainText);
        l->setFont(text);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setColumnWords(directionLead(), directionWords());
        setTextColour(l, colours::black);
        place(l, designed);
        return l;
    };
    // The lines stand 24 apart from 368, which puts the distance at 440; its height of 22 ends at
    // 462, the panel's own foot (368 + 94).
    eastWest_ = line("goEastWest", {432, 368, 208, 24});
    northSouth_ = line("goNorthSouth", {432, 392, 208, 24});
    upDown_ = line("goUpDown", {432, 416, 208, 24});
    distance_ = new QLabel(this);
    distance_->setObjectName(QStringLiteral("blockDistance"));
    distance_->setTextFormat(Qt::PlainText);
    distance_->setFont(text);
    distance_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColour(distance_, colours::black);
    place(distance_, {432, 440, 208, 22});
    // Every label starts at the panel's left edge and spans its whole 208, so the grid has a
    // single column, at 0, and all four widen together.
    grid.stretchColumn(0, 1);
    grid.install(this);
    eastWest_->setAccessibleDescription(tr("How far east or west the item lies"));
    northSouth_->setAccessibleDescription(tr("How far north or south the item lies"));
    upDown_->setAccessibleDescription(tr("How far up or down the item lies"));
}

void DirectionsPanel::showUnsearched() {
    // Cleared before setLines(), which emits changed(): a listener calling lines() would otherwise
    // still find the old distance.
    distance_->clear();
    setLines(tr("East-West ?"), tr("North- South ?"), tr("Up-Down ?"));
}

void DirectionsPanel::showUnknown() {
    distance_->clear();
    setLines(unknownDirectionLine(Axis::EastWest), unknownDirectionLine(Axis::NorthSouth),
             unknownDirectionLine(Axis::UpDown));
}

void DirectionsPanel::showOffsets(const Offsets& d, const QString& distance) {
    distance_->setText(distance);
    const std::pair<ColumnLabel*, std::pair<Axis, std::int64_t>> lines[] = {
        {eastWest_, {Axis::EastWest, d.dx}}, {northSouth_, {Axis::NorthSouth, d.dy}}, {upDown_, {Axis::UpDown, d.du}}};
    for (const auto& [label, way] : lines) {
        // The signed offset picks the word and the number drops the sign: a dx of -12 is worded as
        // -12 but shown as "12".
        label->setLine(directionWord(way.first, way.second), QString::number(std::llabs(way.second)));
        // Taken from the label once setLine() has run, so what is spoken follows what the label
        // holds.
        label->setAccessibleName(spokenLine(label->text()));
    }
    emit changed();
}

QStringList DirectionsPanel::lines() const {
    QStringList shown;
    // The casts give the list a single element type, QLabel*; the order is the reading order,
    // distance last.
    for (const QLabel* label : {static_cast<QLabel*>(eastWest_), static_cast<QLabel*>(northSouth_),
                                static_cast<QLabel*>(upDown_), distance_}) {
        const QString line = spokenLine(label->text());
        // Empty lines occur after showCarried(), which blanks two axes and the distance.
        if (!line.isEmpty() && !line.endsWith(QLatin1Char('?'))) shown << line;
    }
    return shown;
}

void DirectionsPanel::showCarried(const QString& where) {
    distance_->clear();
    // The sentence takes the east-west label, the topmost of the three.
    setLines(where, QString(), QString());
}

void DirectionsPanel::setLines(const QString& eastWest, const QString& northSouth, const QString& upDown) {
    // The pairs refer to the caller's strings without copying them, which holds because the array
    // does not outlive this call.
    const std::pair<ColumnLabel*, const QString&> lines[] = {
        {eastWest_, eastWest}, {northSouth_, northSouth}, {upDown_, upDown}};
    for (const auto& [label, text] : lines) {
        label->setText(text);
        label->setAccessibleName(spokenLine(text));
    }
    emit changed();
}

}  // namespace tarnholt
