/*
 * Maps a French text and a context to its Spanish (language 1) or English (language 2) text from
 * kTranslations. Any other language, a missing entry or a null column returns the French text
 * unchanged. Translate and HasTranslation use a binary search on exact keys; TranslateTrimmed
 * scans every entry and compares sources with their spaces trimmed.
 */
#include "translations/Translate.h"

#include <algorithm>
#include <cstring>

#include "translations/TranslationTable.h"

namespace dornavo::translations {
namespace {

// The binary search requires kTranslations to be sorted by context, then source, under strcmp
// order.
const TranslationEntry* Find(const std::string& context, const std::string& french)
{
    const TranslationEntry* begin = kTranslations;
    const TranslationEntry* end = kTranslations + kTranslationCount;
    const auto less = [](const TranslationEntry& entry, const std::pair<const std::string*, const std::string*>& key) {
        const int byContext = std::strcmp(entry.context, key.first->c_str());
        return byContext < 0 || (byContext == 0 && std::strcmp(entry.source, key.second->c_str()) < 0);
    };
    const auto key = std::make_pair(&context, &french);
    const TranslationEntry* it = std::lower_bound(begin, end, key, less);
    // lower_bound only returns the first entry not less than the key, so an exact match is
    // confirmed here.
    if (it != end && context == it->context && french == it->source) {
        return it;
    }
    return nullptr;
}

} // namespace

std::string Translate(const std::string& context, const std::string& french, std::int32_t language)
{
    if (language != 1 && language != 2) {
        return french;
    }
    const TranslationEntry* entry = Find(context, french);
    const char* text = entry == nullptr ? nullptr : language == 1 ? entry->spanish : entry->english;
    return text != nullptr ? std::string(text) : french;
}

namespace {

std::string Trimmed(const char* text)
{
    std::string out(text);
    // On an all-space text, the first erase empties the string; npos + 1 then wraps to 0, and the
    // second erase does nothing.
    out.erase(0, out.find_first_not_of(' '));
    out.erase(out.find_last_not_of(' ') + 1);
    return out;
}

} // namespace

std::string TranslateTrimmed(const std::string& context, const std::string& french, std::int32_t language)
{
    if (language != 1 && language != 2) {
        return french;
    }
    const TranslationEntry* end = kTranslations + kTranslationCount;
    // The first entry whose trimmed source matches wins. The french argument is compared as given,
    // without trimming.
    for (const TranslationEntry* it = kTranslations; it != end; ++it) {
        if (context == it->context && Trimmed(it->source) == french) {
            const char* text = language == 1 ? it->spanish : it->english;
            return text != nullptr ? Trimmed(text) : french;
        }
    }
    return french;
}

bool HasTranslation(const std::string& context, const std::string& french)
{
    const TranslationEntry* entry = Find(context, french);
    // True only when both columns are filled, whatever language is current.
    return entry != nullptr && entry->spanish != nullptr && entry->english != nullptr;
}

std::string FormContext(int templateId)
{
    // For example, 900 gives "page900".
    return "page" + std::to_string(templateId);
}

} // namespace dornavo::translations
