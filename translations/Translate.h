#pragma once
#include <cstdint>
#include <string>

namespace dornavo::translations {

// The translation of a French text of the program into a message language
// (ui::MessageLanguage: French 0, Spanish 1, English 2, French for any other
// value), from the same .ts files as the desktop program's: the French text
// itself for French, or when the context holds no translation of it.
std::string Translate(const std::string& context, const std::string& french, std::int32_t language);

// The same for a text the program holds without the blanks that the form
// puts around it (a frame's title " 1. Pour ...  "): the translation of the
// context's text that is the French one once trimmed, trimmed too.
std::string TranslateTrimmed(const std::string& context, const std::string& french, std::int32_t language);

// Whether the context holds a translation of the French text in both
// Spanish and English.
bool HasTranslation(const std::string& context, const std::string& french);

// The context of the texts of a calculator page's form: "page132".
std::string FormContext(int templateId);

} // namespace dornavo::translations
