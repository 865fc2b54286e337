#pragma once

// A main for the window tests that picks Qt's offscreen platform itself, so a
// test binary run by hand behaves as it does under ctest, with no display.
// The window speaks English, with its plurals, as the program on an English
// desktop does; a test may install another language over it.
// `platform` may carry options, as "offscreen:configfile=...".

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTest>

#include "app/text/translation.h"

#define TARNHOLT_QTEST_MAIN_ON(TestObject, platform)                    \
    int main(int argc, char** argv) {                                   \
        qputenv("QT_QPA_PLATFORM", QByteArray(platform));               \
        QApplication application(argc, argv);                           \
        const tarnholt::Translation english{QLocale(QLocale::English)}; \
        TestObject test;                                                \
        return QTest::qExec(&test, argc, argv);                         \
    }

#define TARNHOLT_QTEST_MAIN(TestObject) TARNHOLT_QTEST_MAIN_ON(TestObject, "offscreen")

// Runs TestObject on the offscreen screens that `screens` describes (the
// offscreen platform's JSON), written to a file of the run's own.
template <typename TestObject>
int RunOnScreens(int argc, char** argv, const char* name, const char* screens) {
    const QString file =
        QStringLiteral("tarnholt-%1-%2.json").arg(QLatin1String(name)).arg(QCoreApplication::applicationPid());
#ifdef Q_OS_WIN
    // Qt splits the platform's options at every ':', so a drive letter cuts
    // the path short: the file lies in the working directory instead.
    const QString config = file;
#else
    const QString config = QDir::temp().filePath(file);
#endif
    {
        QFile out(config);
        if (!out.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(config));
        out.write(screens);
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    int status;
    {
        QApplication application(argc, argv);
        const tarnholt::Translation english{QLocale(QLocale::English)};
        TestObject test;
        status = QTest::qExec(&test, argc, argv);
    }
    QFile::remove(config);
    return status;
}

#define TARNHOLT_QTEST_MAIN_ON_SCREENS(TestObject, name, screens) \
    int main(int argc, char** argv) { return RunOnScreens<TestObject>(argc, argv, name, screens); }
