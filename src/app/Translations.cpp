#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The translation NAME_LANGUAGE.qm in FOLDER that best fits LOCALE, installed on the
// application object, which owns it from then on; null where there is none.
const QTranslator* install(const QLocale& locale, const QString& name, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, name, QStringLiteral("_"), folder) &&
        QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

} // namespace

void translateApplication() {
    translateApplication(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void translateApplication(const QString& qtFolder) {
    // Built in by qt_add_translations.
    const QTranslator* own =
        install(QLocale::system(), QStringLiteral("tebrix"), QStringLiteral(":/i18n"));
    if (own)
        install(QLocale(own->language()), QStringLiteral("qtbase"), qtFolder);
}
