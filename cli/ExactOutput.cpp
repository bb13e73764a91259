/*
 * Renders an ExactCheck in the three shapes dornavo-calc prints: ExactLine for plain output,
 * ExactJson as an object, and ExactCsvHeader with ExactCsvFields as extra CSV columns.
 * WithExactColumns splices the JSON member or the CSV columns into a scenario that is already
 * printed. It matches points to checks purely by order, so the checks must come in the same order
 * as the printed points.
 */
#include "cli/ExactOutput.h"

#include <cstdio>
#include <sstream>

#include "calc/NumberText.h"
#include "calc/ScenarioCsv.h"
#include "cli/JsonText.h"

namespace dornavo::cli {

namespace {

// Four fixed decimals, so a power of 0.8 shows as 0.8000.
std::string Fixed4(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

std::string Verdict(const calc::ExactCheck& check)
{
    return check.holds ? "holds" : "short";
}

// Empty when the check was enumerated throughout; otherwise the line names the error bound of the
// normal approximation used beyond the enumerated sizes.
std::string Approximation(const calc::ExactCheck& check)
{
    if (check.exact) return "";
    return " (normal approximation beyond the sizes enumerated, within " + calc::NumberText(check.errorBound) + ")";
}

} // namespace

std::string ExactLine(const calc::ExactCheck& check)
{
    std::string line = "exact: ";
    // 'within' is the precision check, stated as a probability; every other test is stated as a
    // power at the page's sizes.
    if (check.test == "within") {
        line += "the estimate falls within the precision with probability " + Fixed4(check.value) +
                " at this size (asked " + Fixed4(check.promise) + "): " + Verdict(check);
        for (const calc::ExactCheck::Figure& figure : check.figures) {
            if (figure.name == "waldCoverage") line += "; the Wald interval covers " + Fixed4(figure.value);
        }
    } else {
        line += calc::ExactTestName(check.test) + " has power " + Fixed4(check.value) + " at " +
                (check.sizes.size() > 1 ? "these sizes" : "this size") + " (asked " + Fixed4(check.promise) +
                "): " + Verdict(check);
        for (const calc::ExactCheck::Figure& figure : check.figures) {
            if (figure.name == "size" || figure.name == "fisherSize") {
                line += ", real type-I error " + Fixed4(figure.value);
            } else if (figure.name == "chiSquarePower") {
                line += "; Pearson's chi-square test has power " + Fixed4(figure.value);
            }
        }
    }
    line += Approximation(check);
    // A first size whose keeps is 0 means no size up to searchBound was found. Otherwise each size
    // field is listed with the smallest count from which the check holds, as in 'n1=40, n2=40 keep
    // it'.
    if (!check.sizes.empty() && check.sizes.front().keeps == 0) {
        line += "; no size up to " + std::to_string(check.searchBound) + " keeps it";
    } else {
        line += "; ";
        for (std::size_t i = 0; i < check.sizes.size(); ++i) {
            line += (i == 0 ? "" : ", ") + check.sizes[i].field + "=" + std::to_string(check.sizes[i].keeps);
        }
        line += check.sizes.size() > 1 ? " keep it" : " keeps it";
    }
    return line;
}

std::string ExactJson(const std::optional<calc::ExactCheck>& check)
{
    if (!check) return "null";
    std::string json = "{\"test\": " + JsonString(check->test) + ", \"testName\": " +
                       JsonString(calc::ExactTestName(check->test)) + ", \"promise\": " +
                       calc::NumberText(check->promise) + ", \"value\": " + calc::NumberText(check->value) +
                       ", \"holds\": " + (check->holds ? "true" : "false") + ", \"exact\": " +
                       (check->exact ? "true" : "false") + ", \"errorBound\": " + calc::NumberText(check->errorBound) +
                       ", \"figures\": {";
    for (std::size_t i = 0; i < check->figures.size(); ++i) {
        json += (i == 0 ? "" : ", ") + JsonString(check->figures[i].name) + ": " +
                calc::NumberText(check->figures[i].value);
    }
    json += "}, \"sizes\": [";
    for (std::size_t i = 0; i < check->sizes.size(); ++i) {
        const calc::ExactCheck::Size& size = check->sizes[i];
        // A keeps of 0 or less is written as null, meaning that no size was found.
        json += std::string(i == 0 ? "" : ", ") + "{\"field\": " + JsonString(size.field) +
                ", \"page\": " + std::to_string(size.page) + ", \"keeps\": " +
                (size.keeps > 0 ? std::to_string(size.keeps) : std::string("null")) + "}";
    }
    return json + "], \"searchBound\": " + std::to_string(check->searchBound) + "}";
}

std::vector<std::string> ExactCsvHeader()
{
    return {"exactTest", "exactValue", "exactPromise", "exactHolds", "exactKeeps"};
}

std::vector<std::string> ExactCsvFields(const std::optional<calc::ExactCheck>& check)
{
    if (!check) return {"", "", "", "", ""};
    // Only the first size's keeps goes into the CSV column; the field is left empty when none was
    // found or there are no sizes.
    const std::int64_t keeps = check->sizes.empty() ? 0 : check->sizes.front().keeps;
    return {check->test, calc::NumberText(check->value), calc::NumberText(check->promise),
            check->holds ? "yes" : "no", keeps > 0 ? std::to_string(keeps) : std::string()};
}

// The scenario's printers write one point per line (JSON escapes line
// breaks; the CSV's messages hold none), so the columns go at each line's end.
std::string WithExactColumns(const std::string& printed, bool json,
    const std::vector<std::optional<calc::ExactCheck>>& checks)
{
    std::istringstream in(printed);
    std::ostringstream out;
    std::string line;
    std::size_t row = 0;
    while (std::getline(in, line)) {
        if (json) {
            const std::size_t end = line.rfind('}');
            // Only lines that begin a point with '{"vary"' get the member; the '[' and ']' lines
            // pass through and do not advance row. The member goes before the last '}' so that the
            // comma PrintScenario puts after every point but the last stays outside the object.
            if (line.rfind("{\"vary\"", 0) == 0 && end != std::string::npos && row < checks.size()) {
                line.insert(end, ", \"exact\": " + ExactJson(checks[row++]));
            }
            out << line << '\n';
            continue;
        }
        // The CSV rows end in CRLF. The CR is dropped so the new fields land before it, and CRLF
        // is written back after them.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Row 0 is the header, and data row r takes checks[r - 1]. Rows past the end of checks get
        // empty fields.
        const std::vector<std::string> fields = row == 0 ? ExactCsvHeader() : ExactCsvFields(
            row - 1 < checks.size() ? checks[row - 1] : std::nullopt);
        for (const std::string& field : fields) line += "," + calc::CsvField(field);
        ++row;
        out << line << "\r\n";
    }
    return out.str();
}

} // namespace dornavo::cli
