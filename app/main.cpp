// Starts the window on the game folder named, found or remembered.
#include <QApplication>
#include <QCommandLineParser>
#include <QSettings>
#include <QStyleFactory>
#include <filesystem>
#include <system_error>

#include "app/text/translation.h"
#include "app/window/errorbox.h"
#include "app/window/gamefolderchoice.h"
#include "app/window/mainwindow.h"
#include "savegame/gamefolder.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tarnholt"));
    QApplication::setApplicationName(QStringLiteral("tarnholt"));
    QApplication::setApplicationVersion(QStringLiteral(TARNHOLT_VERSION));
    // The status colours live in the buttons' text; Fusion draws them on every desktop.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The system's language, as far as Tarnholt speaks it; English otherwise.
    const tarnholt::Translation translation(QLocale::system());

    QCommandLineParser arguments;
    arguments.setApplicationDescription(
        QCoreApplication::translate("main", "Finds the object of a Daggerfall quest in a saved game."));
    arguments.addHelpOption();
    arguments.addVersionOption();
    arguments.addPositionalArgument(
        QStringLiteral("GAME_DIR"),
        QCoreApplication::translate("main", "The game's DAGGER folder, or the folder it is installed in."),
        QStringLiteral("[GAME_DIR]"));
    arguments.process(application);

    int status = 1;
    // A failure while the window is built is shown; a click's own failures are
    // shown by the window, and its event loop goes on.
    tarnholt::runGuarded({}, [&] {
        QSettings settings;
        std::error_code ec;
        // QApplication has taken its own options out of argv; the rest are
        // the system's bytes, which a folder's name may need.
        const auto folder =
            tarnholt::startingGameFolder(tarnholt::argumentPaths(arguments.positionalArguments(), argc, argv),
                                         std::filesystem::current_path(ec), tarnholt::HomeFolder(), settings);
        tarnholt::MainWindow window(tarnholt::MainWindow::fittingScale(), folder);
        window.setSettings(&settings);
        window.show();
        status = QApplication::exec();
    });
    return status;
}
