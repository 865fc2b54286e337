// The error box, its title and the guard that shows a failure.
#include "app/window/errorbox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <exception>

namespace tarnholt {

// The program's own name, whatever its file is called.
QString applicationTitle() { return QCoreApplication::translate("tarnholt", "Tarnholt"); }

void showErrorBox(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
    box.exec();
}

void runGuarded(const ErrorBox& box, const std::function<void()>& work) {
    QString message;
    try {
        work();
        return;
    } catch (const std::exception& e) {
        message = QString::fromLocal8Bit(e.what());
    } catch (...) {
        message = QCoreApplication::translate("tarnholt", "Unknown error");
    }
    const QString text = message + QLatin1Char('.');
    if (box)
        box(applicationTitle(), text);
    else
        showErrorBox(applicationTitle(), text);
}

}  // namespace tarnholt
