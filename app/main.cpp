#include <QApplication>
#include <QStyleFactory>

#include "app/errorbox.h"
#include "app/mainwindow.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // The status colours live in the buttons' text; Fusion draws them on every desktop.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    int status = 1;
    // A failure while the window is built is shown; a click's own failures are
    // shown by the window, and its event loop goes on.
    tarnholt::runGuarded({}, [&] {
        tarnholt::MainWindow window;
        window.show();
        status = QApplication::exec();
    });
    return status;
}
