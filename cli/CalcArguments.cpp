#include "cli/CalcArguments.h"

#include <charconv>

#include "ui/core/Language.h"

namespace dornavo::cli {

std::optional<std::int32_t> ParseDigits(std::string_view text)
{
    if (text.empty()) {
        return std::nullopt;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    // from_chars reports a value beyond 32 bits as out of range, never wraps.
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int32_t> ParseSignedInt32(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    // Read as a 64-bit magnitude of at most 10 significant digits, so that
    // -2147483648 is accepted and nothing overflows on the way.
    std::size_t first = text.find_first_not_of('0');
    if (first == std::string_view::npos) {
        return 0;
    }
    text.remove_prefix(first);
    if (text.size() > 10) {
        return std::nullopt;
    }
    std::int64_t magnitude = 0;
    for (char c : text) {
        magnitude = magnitude * 10 + (c - '0');
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> ParseLanguage(std::string_view text)
{
    if (text == "fr") {
        return ui::French;
    }
    if (text == "es") {
        return ui::Spanish;
    }
    if (text == "en") {
        return ui::English;
    }
    return ParseSignedInt32(text);
}

namespace {

bool LooksLikeOption(const std::string& arg)
{
    // "-1" is a (wrong) page or group, not an option.
    return arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9');
}

void SetLanguage(CalcRequest& request, std::string_view value)
{
    const auto language = ParseLanguage(value);
    if (!language) {
        throw UsageError("--lang takes fr, es, en or a 32-bit integer, not '" + std::string(value) + "'");
    }
    request.language = *language;
}

Setting ParseSetting(const std::string& arg)
{
    const std::size_t equals = arg.find('=');
    if (equals == std::string::npos) {
        throw UsageError("malformed setting '" + arg + "': expected NAME=TEXT");
    }
    if (equals == 0) {
        throw UsageError("malformed setting '" + arg + "': the NAME before '=' is missing");
    }
    return Setting{arg.substr(0, equals), arg.substr(equals + 1)};
}

} // namespace

CalcRequest ParseArguments(const std::vector<std::string>& args)
{
    CalcRequest request;
    bool help = false;
    bool fields = false;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            help = true;
        } else if (arg == "--json") {
            request.json = true;
        } else if (arg == "--fields") {
            fields = true;
        } else if (arg == "--lang") {
            if (i + 1 == args.size()) {
                throw UsageError("--lang needs a value: fr, es, en or an integer");
            }
            SetLanguage(request, args[++i]);
        } else if (arg.rfind("--lang=", 0) == 0) {
            SetLanguage(request, std::string_view(arg).substr(7));
        } else if (LooksLikeOption(arg)) {
            throw UsageError("unknown option '" + arg + "'");
        } else {
            positional.push_back(arg);
        }
    }

    if (help) {
        request.mode = CalcRequest::Mode::Help;
        return request;
    }
    if (positional.empty()) {
        throw UsageError("missing PAGE");
    }
    request.page = positional[0];
    if (fields) {
        request.mode = CalcRequest::Mode::Fields;
        if (positional.size() > 1) {
            throw UsageError("--fields takes a PAGE only, not '" + positional[1] + "'");
        }
        return request;
    }
    request.mode = CalcRequest::Mode::Calculate;
    if (positional.size() < 2) {
        throw UsageError("missing GROUP after PAGE " + request.page);
    }
    if (positional[1].find('=') != std::string::npos) {
        throw UsageError("missing GROUP before the setting '" + positional[1] + "'");
    }
    request.group = positional[1];
    for (std::size_t i = 2; i < positional.size(); ++i) {
        request.settings.push_back(ParseSetting(positional[i]));
    }
    return request;
}

} // namespace dornavo::cli
