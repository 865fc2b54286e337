// Starts and quits one Qt program, so that wine's first-start stall is paid
// before any test has a limit on it.
#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTimer::singleShot(0, &application, &QApplication::quit);
    return QApplication::exec();
}
