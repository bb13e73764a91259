#pragma once
#include <optional>
#include <string>
#include <vector>

#include "calc/ExactCheck.h"

// The exact check as dornavo-calc prints it: one line of plain output, an
// "exact" object in JSON, columns of a scenario.
namespace dornavo::cli {

// "exact: Fisher's exact test has power 0.6669 at these sizes (asked 0.8000):
// short; casesResult2=14, controlsResult2=14 keep it".
std::string ExactLine(const calc::ExactCheck& check);
// {"test": ..., "promise": ..., "value": ..., "holds": ..., "exact": ...,
// "errorBound": ..., "figures": {...}, "sizes": [...], "searchBound": ...};
// "null" for a group without a check.
std::string ExactJson(const std::optional<calc::ExactCheck>& check);

// The scenario columns: their header and a point's fields (empty fields for
// a point without a check).
std::vector<std::string> ExactCsvHeader();
std::vector<std::string> ExactCsvFields(const std::optional<calc::ExactCheck>& check);

// Adds the checks to a scenario printed as CSV (a column per field, after
// the others) or as a JSON array (an "exact" member in each point).
std::string WithExactColumns(const std::string& printed, bool json,
    const std::vector<std::optional<calc::ExactCheck>>& checks);

} // namespace dornavo::cli
