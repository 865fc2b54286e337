#pragma once

// The window's language: Tarnholt's own texts and Qt's in the language a locale asks for, English otherwise.

#include <QLocale>
#include <QTranslator>

namespace tarnholt {

// Installs the translations for `locale` in the application while it lives,
// and takes them out again when it goes. Where Tarnholt has no translation
// for any of the locale's languages, the English one stands in, which only
// gives the plurals their English forms. The translations are embedded in the
// program (:/i18n); Qt's own, for its standard buttons and dialogs, come
// from there too, or from Qt's folder of translations. Numbers are written
// as the language writes them (QLocale's default) while it lives.
class Translation {
public:
    explicit Translation(const QLocale& locale);
    ~Translation();
    Translation(const Translation&) = delete;
    Translation& operator=(const Translation&) = delete;

    // The language of Tarnholt's texts now installed: "de", "fr" or "en".
    QString language() const { return language_; }

private:
    QTranslator own_;
    QTranslator qt_;
    QString language_;
    QLocale previousDefault_;
};

}  // namespace tarnholt
