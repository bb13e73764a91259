#pragma once
#include <cstdint>

#include <QString>

class QLocale;

namespace dornavo::app {

// The program's language: the message language of the catalogue and the help
// documents, and the language of every text on screen. French texts are the
// sources; Spanish and English come from the translations compiled into the
// program, with Qt's own for its standard texts.

// French for a French locale, Spanish for a Spanish one, English for an
// English one, French for any other.
std::int32_t LanguageForLocale(const QLocale& locale);

// The language stored by the user's last choice, or, when none was ever
// stored (or what is stored is not a language), the system locale's.
std::int32_t StartupLanguage();

// Stores the user's choice, restored at the next start. False when the
// settings could not be written: the choice then lasts for this session only.
bool StoreLanguage(std::int32_t language);

// Sets the message language and installs the translations of the language
// (removing the previous ones): every open window receives a LanguageChange
// event and translates itself. Returns false when a translation could not be
// loaded (the French sources then stay on screen).
bool SetProgramLanguage(std::int32_t language);

// The settings key that holds the choice ("fr", "es" or "en").
QString LanguageSettingsKey();

} // namespace dornavo::app
