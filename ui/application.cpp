/*
 * Derives the program's title from its file name and shows exceptions that escape event handlers,
 * through the installed sink if there is one and otherwise in a modal box.
 */
#include "ui/application.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <exception>

namespace tarnholt::ui {

namespace {
ExceptionSink& Sink() {
    static ExceptionSink sink;
    return sink;
}
}  // namespace

QString ApplicationTitle() {
    const QString base = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    // A file named MYGAME.EXE gives "M" plus "ygame", so "Mygame".
    return base.left(1) + base.mid(1).toLower();
}

void SetExceptionSink(ExceptionSink sink) { Sink() = std::move(sink); }

void ShowException(const QString& message) {
    const QString text = message + QLatin1Char('.');
    if (Sink()) {
        Sink()(ApplicationTitle(), text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), text, QMessageBox::Ok);
    box.exec();
}

Handler Guarded(Handler handler) {
    return [h = std::move(handler)] {
        try {
            // An empty handler throws std::bad_function_call here, which is caught and shown like
            // other exceptions.
            h();
        } catch (const std::exception& e) {
            ShowException(QString::fromLocal8Bit(e.what()));
        } catch (...) {
            ShowException(QStringLiteral("Unknown error"));
        }
    };
}

}  // namespace tarnholt::ui
