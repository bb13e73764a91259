#pragma once
#include <cstddef>

namespace dornavo::translations {

// One translated text: its context (a form's class, "page132", or a class of
// the desktop program) and French source, its Spanish and English texts
// (nullptr when there is none).
struct TranslationEntry {
    const char* context;
    const char* source;
    const char* spanish;
    const char* english;
};

// Generated at build time from the .ts files, sorted by context and source.
extern const TranslationEntry kTranslations[];
extern const std::size_t kTranslationCount;

} // namespace dornavo::translations
