#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "report/Report.h"

// What a report knows of each group: the fields it reads and shows, the
// counts that survey adjustments apply to, its formula and how its methods
// paragraph reads. Kept apart from the pages' own declarations so that it can
// be fed from them later.
namespace dornavo::report {

// A text in each language.
struct Phrase {
    const char* french;
    const char* spanish;
    const char* english;
};

const char* Say(Language language, const Phrase& phrase);

// The fields of a calculation, read by name.
class Fields {
public:
    explicit Fields(const std::vector<std::pair<std::string, std::string>>& fields) : m_fields(fields) {}
    bool Has(const std::string& name) const;
    // Throw ReportError for a missing or unreadable field.
    const std::string& Text(const std::string& name) const;
    double Number(const std::string& name) const;
    std::int64_t Integer(const std::string& name) const;

private:
    const std::vector<std::pair<std::string, std::string>>& m_fields;
};

// A label of a report's row in the three languages.
struct RowLabel {
    std::string french;
    std::string spanish;
    std::string english;

    RowLabel() = default;
    RowLabel(const Phrase& phrase) : french(phrase.french), spanish(phrase.spanish), english(phrase.english) {}
    RowLabel(std::string fr, std::string es, std::string en)
        : french(std::move(fr)), spanish(std::move(es)), english(std::move(en))
    {
    }
    const std::string& In(Language language) const
    {
        return language == Language::Spanish ? spanish : language == Language::English ? english : french;
    }
};

struct RowSpec {
    std::string field;
    // The label when the screen's own would not do (a radio group, a cell of
    // a table, two results both labelled "n ="); empty for the screen's,
    // translated as the form is.
    RowLabel label;
    // Whether the row applies to this calculation; none for always.
    std::function<bool(const Fields&)> applies;
};

// A count result, with what it counts (for the adjusted counts' sentence).
struct CountSpec {
    std::string field;
    Phrase noun; // plural: "sujets", "sujetos", "subjects"
};

struct GroupSpec {
    int page = 0;
    int group = 0;
    Phrase title;
    std::vector<std::string> formulas;   // embedded documents, "maths/p01g1"
    std::function<std::vector<RowSpec>(const Fields&)> inputs;
    std::function<std::vector<RowSpec>(const Fields&)> results;
    std::vector<CountSpec> counts;
    // The paragraph without its adjustments sentence. Throws ReportError
    // when the calculation has no result.
    std::function<std::string(const Fields&, Language)> paragraph;
};

const std::vector<GroupSpec>& GroupSpecs();
// Throws ReportError for a page or group that does not exist.
const GroupSpec& FindGroupSpec(int page, int group);

// The sentences that describe survey adjustments, in the language.
std::vector<std::string> AdjustmentSentences(const GroupSpec& described, const Adjustments& adjustments,
                                             Language language);

// French typography: a no-break space before a colon, a narrow one before a
// semicolon, in place of the ordinary space.
std::string FrenchPunctuation(const std::string& text);

// Replaces every {name} of a template by its value; a placeholder left
// without a value is a fault of the template (std::logic_error).
std::string Fill(const std::string& text, const std::vector<std::pair<std::string, std::string>>& values);

} // namespace dornavo::report
