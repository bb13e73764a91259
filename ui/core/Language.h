#pragma once
#include <cstdint>

namespace dornavo::ui {

// The message languages. Every choice by language takes Spanish for 1,
// English for 2 and French for any other value.
enum MessageLanguage : std::int32_t {
    French = 0,
    Spanish = 1,
    English = 2,
};

// The process-wide message language, French by default. Read at every use:
// the sheet caption, every catalogue message, every help request.
extern std::int32_t CurrentLanguage;

// Picks the French, Spanish or English variant for a language value.
template <typename T>
const T& ByLanguage(std::int32_t language, const T& french, const T& spanish, const T& english)
{
    switch (language) {
    case Spanish:
        return spanish;
    case English:
        return english;
    default:
        return french;
    }
}

} // namespace dornavo::ui
