#pragma once
#include <string>
#include <string_view>

namespace dornavo::cli {

// The JSON string literal of a text, quotes included. UTF-8 passes through;
// quotes, backslashes and control characters are escaped, and bytes that are
// not well-formed UTF-8 become U+FFFD so that the output is always valid JSON.
std::string JsonString(std::string_view text);

} // namespace dornavo::cli
