#pragma once

// A main for the window tests that picks Qt's offscreen platform itself, so a
// test binary run by hand behaves as it does under ctest, with no display.
// `platform` may carry options, as "offscreen:configfile=...".

#include <QApplication>
#include <QByteArray>
#include <QTest>

#define TARNHOLT_QTEST_MAIN_ON(TestObject, platform)              \
    int main(int argc, char** argv) {                              \
        qputenv("QT_QPA_PLATFORM", QByteArray(platform));          \
        QApplication application(argc, argv);                      \
        TestObject test;                                           \
        return QTest::qExec(&test, argc, argv);                    \
    }

#define TARNHOLT_QTEST_MAIN(TestObject) TARNHOLT_QTEST_MAIN_ON(TestObject, "offscreen")
