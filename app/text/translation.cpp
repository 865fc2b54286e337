// Finding and installing the translations for a locale.
#include "app/text/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace tarnholt {

namespace {

const QString kEmbedded = QStringLiteral(":/i18n");

}  // namespace

Translation::Translation(const QLocale& locale) {
    // load() tries each of the locale's languages in turn, "de_DE" then "de".
    if (own_.load(locale, QStringLiteral("tarnholt"), QStringLiteral("_"), kEmbedded) ||
        own_.load(QStringLiteral("tarnholt_en"), kEmbedded))
        QCoreApplication::installTranslator(&own_);
    language_ = own_.language().section(QLatin1Char('_'), 0, 0);
    if (language_.isEmpty()) language_ = QStringLiteral("en");
    QLocale::setDefault(language_ == QLatin1String("en") ? QLocale(QLocale::English) : QLocale(language_));
    // Qt's own words in the language Tarnholt speaks, never in a third one.
    if (language_ != QLatin1String("en")) {
        const QString qtFile = QStringLiteral("qtbase_") + language_;
        if (qt_.load(qtFile, kEmbedded) || qt_.load(qtFile, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qt_);
    }
}

Translation::~Translation() {
    QLocale::setDefault(previousDefault_);
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&own_);
}

}  // namespace tarnholt
