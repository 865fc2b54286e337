#include "app/widgets/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaObject>

namespace tarnholt {

namespace {

class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<const Announcer*>(widget())->lastPhrase();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* announcerFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(Announcer::staticMetaObject.className()) && object && object->isWidgetType())
        return new AnnouncerAccessible(static_cast<Announcer*>(object));
    return nullptr;
}

// Joins the parts as sentences: "Found Ruby Amulet. Slot 2 saved."
QString asSentences(const QStringList& parts) {
    QString joined;
    for (const QString& part : parts) {
        if (!joined.isEmpty()) {
            const QChar last = joined.back();
            if (last != QLatin1Char('.') && last != QLatin1Char('!') && last != QLatin1Char('?'))
                joined += QLatin1Char('.');
            joined += QLatin1Char(' ');
        }
        joined += part;
    }
    return joined;
}

}  // namespace

void installAccessibleFactories() {
    // Qt keeps each factory once, however often it is installed.
    QAccessible::installFactory(announcerFactory);
}

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    installAccessibleFactories();
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    // Never drawn, never in a layout: the screen reader finds it in the
    // accessibility tree by its parent.
    hide();
}

QString Announcer::pendingPhrase() const { return asSentences(pending_); }

void Announcer::say(const QString& phrase) {
    const QString words = phrase.simplified();
    if (words.isEmpty() || pending_.contains(words)) return;
    pending_ << words;
    if (!queued_) {
        queued_ = true;
        QMetaObject::invokeMethod(this, &Announcer::speak, Qt::QueuedConnection);
    }
}

void Announcer::sayInstead(const QString& phrase) {
    pending_.clear();
    say(phrase);
}

void Announcer::speak() {
    queued_ = false;
    if (pending_.isEmpty()) return;
    spoken_ = asSentences(pending_);
    pending_.clear();
    // Orca speaks a notification that is shown; a changed name alone it drops.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace tarnholt
