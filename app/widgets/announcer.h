#pragma once

// Spoken news: what a screen reader says of a change while the keyboard focus
// stays where the player left it.

#include <QString>
#include <QWidget>

namespace tarnholt {

// A hidden widget that a screen reader presents as a notification whose name
// is the phrase; say() makes it speak. Qt 6.4 has no announcement event, and
// Orca drops name changes and alerts on labels and status bars, but it speaks
// a notification that is shown. Phrases said in one turn of the event loop
// are spoken as one, so a change is heard once and never as a flood.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    // Queues `phrase`; at the end of this turn of the event loop the phrases
    // queued, less repeats and empty ones, are spoken as one.
    void say(const QString& phrase);
    // Queues `phrase` in place of what is queued: for news that makes the
    // earlier news of this turn stale.
    void sayInstead(const QString& phrase);

    // What was spoken last, "" before anything was; and what is yet to be.
    QString lastPhrase() const { return spoken_; }
    QString pendingPhrase() const;

private:
    void speak();

    QStringList pending_;
    QString spoken_;
    bool queued_ = false;
};

// Lets Qt find the announcer's accessible interface. Announcer's constructor
// calls it too; calling it again does nothing, before QApplication or after.
void installAccessibleFactories();

}  // namespace tarnholt
