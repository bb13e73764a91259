/*
 * Lays a scenario out as CSV. ScenarioCsvHeader and ScenarioCsvRecord build matching lists of
 * fields, WriteCsvRecord quotes and joins one list, and WriteScenarioCsv writes the header and
 * then one record per point. The header and every record must list the same columns in the same
 * order: varied inputs, results, adjusted counts, status and message.
 */
#include "calc/ScenarioCsv.h"

namespace dornavo::calc {

std::string CsvField(const std::string& text)
{
    // A text without a comma, quote, CR or LF is written bare. Otherwise the whole text is quoted,
    // so a"b becomes "a""b" and 1,5 becomes "1,5".
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

const char* StatusName(const Outcome& outcome)
{
    return outcome.Computed() ? "computed" : "stopped";
}

std::vector<std::string> ScenarioCsvHeader(const std::vector<Variation>& variations, const ui::PageGroup& group,
                                           const std::optional<Adjustment>& adjustment)
{
    std::vector<std::string> header;
    for (const Variation& variation : variations) {
        header.push_back(variation.name);
    }
    for (const ui::GroupResult& result : group.results) {
        header.push_back(result.field);
    }
    if (adjustment) {
        for (const ui::GroupResult& result : group.results) {
            // Only results marked as counts get an adjusted column, so the record must give one
            // adjusted value per such result, in the same order, for the columns to line up.
            if (result.count) {
                header.push_back("adjusted." + result.field);
            }
        }
    }
    header.push_back("status");
    header.push_back("message");
    return header;
}

std::vector<std::string> ScenarioCsvRecord(const ScenarioPoint& point, const ui::PageGroup& group,
                                           const std::optional<Adjustment>& adjustment)
{
    std::vector<std::string> record = point.values;
    // Result texts come straight from the outcome, so their count and order must match the group's
    // results named in the header.
    for (const FieldText& result : point.outcome.results) {
        record.push_back(result.text);
    }
    if (adjustment) {
        for (const AdjustedResult& adjusted : AdjustResults(point.outcome, group, *adjustment)) {
            // A missing adjusted count is written as an empty field, so the column is kept.
            record.push_back(adjusted.count ? std::to_string(*adjusted.count) : std::string());
        }
    }
    record.push_back(StatusName(point.outcome));
    record.push_back(point.outcome.message);
    return record;
}

void WriteCsvRecord(std::ostream& out, const std::vector<std::string>& fields)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        out << (i == 0 ? "" : ",") << CsvField(fields[i]);
    }
    out << "\r\n";
}

void WriteScenarioCsv(std::ostream& out, const std::vector<Variation>& variations,
                      const std::vector<ScenarioPoint>& points, const ui::PageGroup& group,
                      const std::optional<Adjustment>& adjustment)
{
    WriteCsvRecord(out, ScenarioCsvHeader(variations, group, adjustment));
    for (const ScenarioPoint& point : points) {
        WriteCsvRecord(out, ScenarioCsvRecord(point, group, adjustment));
    }
}

} // namespace dornavo::calc
