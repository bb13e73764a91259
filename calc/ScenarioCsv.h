#pragma once
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calc/Adjustment.h"
#include "calc/Scenario.h"

// A scenario as CSV (RFC 4180, lines ending CR LF): a header of the varied
// inputs, the group's results, the adjusted counts when an adjustment is
// given, "status" and "message"; then one record per point. The command
// line prints it, the scenario dialog exports it.
namespace dornavo::calc {

// A field, quoted when it holds a comma, a quote or a line break, its quotes
// doubled.
std::string CsvField(const std::string& text);

// "computed" or "stopped".
const char* StatusName(const Outcome& outcome);

std::vector<std::string> ScenarioCsvHeader(const std::vector<Variation>& variations, const ui::PageGroup& group,
                                           const std::optional<Adjustment>& adjustment);
std::vector<std::string> ScenarioCsvRecord(const ScenarioPoint& point, const ui::PageGroup& group,
                                           const std::optional<Adjustment>& adjustment);

void WriteCsvRecord(std::ostream& out, const std::vector<std::string>& fields);
void WriteScenarioCsv(std::ostream& out, const std::vector<Variation>& variations,
                      const std::vector<ScenarioPoint>& points, const ui::PageGroup& group,
                      const std::optional<Adjustment>& adjustment);

} // namespace dornavo::calc
