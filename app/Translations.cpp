#include "app/Translations.h"

#include <memory>

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include "ui/core/Language.h"

namespace dornavo::app {
namespace {

// The code of a language in file names and in the settings.
QString LanguageCode(std::int32_t language)
{
    return ui::ByLanguage<QString>(language, QStringLiteral("fr"), QStringLiteral("es"), QStringLiteral("en"));
}

// The translators installed now: the program's, then Qt's.
std::unique_ptr<QTranslator>& ProgramTranslator()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator>& QtTranslator()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

void Remove(std::unique_ptr<QTranslator>& translator)
{
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
}

} // namespace

std::int32_t LanguageForLocale(const QLocale& locale)
{
    switch (locale.language()) {
    case QLocale::Spanish:
        return ui::Spanish;
    case QLocale::English:
        return ui::English;
    default:
        return ui::French;
    }
}

QString LanguageSettingsKey()
{
    return QStringLiteral("language");
}

std::int32_t StartupLanguage()
{
    const QString stored = QSettings().value(LanguageSettingsKey()).toString();
    for (std::int32_t language : {ui::French, ui::Spanish, ui::English}) {
        if (stored == LanguageCode(language)) {
            return language;
        }
    }
    return LanguageForLocale(QLocale::system());
}

bool StoreLanguage(std::int32_t language)
{
    QSettings settings;
    settings.setValue(LanguageSettingsKey(), LanguageCode(language));
    settings.sync();
    return settings.status() == QSettings::NoError && settings.isWritable();
}

bool SetProgramLanguage(std::int32_t language)
{
    // Every choice by language: Spanish for 1, English for 2, French otherwise.
    language = ui::ByLanguage<std::int32_t>(language, ui::French, ui::Spanish, ui::English);
    ui::CurrentLanguage = language;
    const bool hadTranslators = ProgramTranslator() || QtTranslator();
    Remove(ProgramTranslator());
    Remove(QtTranslator());
    bool loaded = true;
    const QString code = LanguageCode(language);
    // Qt's standard texts (context menus, standard buttons) are English at
    // their source: French needs them translated too.
    auto qtTranslator = std::make_unique<QTranslator>();
    if (qtTranslator->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QtTranslator() = std::move(qtTranslator);
        QCoreApplication::installTranslator(QtTranslator().get());
    } else {
        loaded = false;
    }
    if (language != ui::French) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(QStringLiteral(":/i18n/dornavo_") + code)) {
            ProgramTranslator() = std::move(translator);
            QCoreApplication::installTranslator(ProgramTranslator().get());
        } else {
            loaded = false;
        }
    }
    if (!hadTranslators && !QtTranslator() && !ProgramTranslator()) {
        // No translator came or went, so no window heard of the new message
        // language: tell them, so that the caption follows.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    }
    return loaded;
}

} // namespace dornavo::app
