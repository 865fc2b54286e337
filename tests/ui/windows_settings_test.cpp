// The window's settings land in the registry under the program's own key,
// as Qt's native format puts them on Windows.
#include <QCoreApplication>
#include <QSettings>
#include <QTest>
#include <windows.h>

#include "app/window/gamefolderchoice.h"
#include "offscreen_main.h"

using namespace tarnholt;

class WindowsSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void theRememberedFolderIsARegistryValue() {
        // A key of the test's own, so that a real Tarnholt's settings stay untouched.
        QCoreApplication::setOrganizationName(QStringLiteral("Tarnholt-test"));
        QCoreApplication::setApplicationName(QStringLiteral("settings"));
        const std::filesystem::path folder = L"C:\\Games\\Cyr\u00e8ne\\DAGGER";
        {
            QSettings settings;
            QCOMPARE(settings.format(), QSettings::NativeFormat);
            rememberGameFolder(settings, folder);
        }
        wchar_t value[512] = {};
        DWORD bytes = sizeof value;
        const LSTATUS rc = ::RegGetValueW(HKEY_CURRENT_USER, L"Software\\Tarnholt-test\\settings", L"gameFolder",
                                          RRF_RT_REG_SZ, nullptr, value, &bytes);
        ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Tarnholt-test");
        QCOMPARE(rc, ERROR_SUCCESS);
        QCOMPARE(QString::fromWCharArray(value), QStringLiteral(u"C:\\Games\\Cyr\u00e8ne\\DAGGER"));
        QSettings again;
        QVERIFY(!rememberedGameFolder(again));  // deleted again
    }
};

TARNHOLT_QTEST_MAIN(WindowsSettingsTest)

#include "windows_settings_test.moc"
