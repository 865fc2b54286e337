#include <QApplication>
#include <QStyleFactory>
#include <exception>

#include "app/help/unit2.h"
#include "app/unit1.h"
#include "ui/application.h"

int main(int argc, char** argv) {
    using namespace tarnholt;
    QApplication application(argc, argv);
    // The status colours live in the buttons' text; Fusion draws them on every desktop.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    try {
        Form1 = new TForm1();
        Form2 = new TForm2();
        Form1->show();
        QApplication::exec();
    } catch (const std::exception& e) {
        ui::ShowException(QString::fromLocal8Bit(e.what()));
    }
    delete Form2;
    delete Form1;
    return 0;
}
