#include "pages/CPageStatSondage06.h"

#include <charconv>
#include <string>

#include "stats/ContingencyTests.h"
#include "stats/IncompleteGamma.h"
#include "ui/core/Help.h"
#include "ui/core/Messages.h"
#include "ui/core/TextConversions.h"

namespace dornavo::pages {

using ui::ControlSpec;
using ui::FieldBinding;

namespace {

// The cells' control ids, [set][class].
constexpr int kCellIds[6][6] = {
    {1070, 1076, 1082, 1516, 1522, 1528},
    {1071, 1077, 1083, 1517, 1523, 1529},
    {1072, 1078, 1084, 1518, 1524, 1530},
    {1073, 1079, 1085, 1088, 1525, 1531},
    {1074, 1080, 1086, 1089, 1526, 1532},
    {1075, 1081, 1087, 1519, 1527, 1533},
};

constexpr int kCalculate = 1764;
constexpr int kChiSquare = 1534;
constexpr int kPValue = 1535;
constexpr int kDegreesOfFreedom = 1536;

// "[S][C]" as the page's labels number the sets and classes, from 1.
std::string CellSuffix(int set, int cls)
{
    return "[" + std::to_string(set + 1) + "][" + std::to_string(cls + 1) + "]";
}

// Clears every box after the first cleared one.
void Nest(std::int32_t* boxes[4])
{
    bool cleared = false;
    for (int i = 0; i < 4; ++i) {
        if (cleared) {
            *boxes[i] = 0;
        } else if (*boxes[i] == 0) {
            cleared = true;
        }
    }
}

// 2 plus the number of boxes set before the first cleared one.
int ActiveCount(const std::int32_t* const boxes[4])
{
    int count = 2;
    for (int i = 0; i < 4 && *boxes[i] != 0; ++i) {
        ++count;
    }
    return count;
}

} // namespace

int CPageStatSondage06::CellId(int set, int cls)
{
    return kCellIds[set][cls];
}

CPageStatSondage06::CPageStatSondage06() : CalculatorPage(kTemplateId, "Chi-Square")
{
    // The counts column by column ("Classe 1" from "Set 1" to "Set 6", then
    // "Classe 2", ...), the results, the cells again as controls, then the
    // boxes: a cell that fails to parse leaves the boxes as they were.
    for (int c = 0; c < kSize; ++c) {
        for (int s = 0; s < kSize; ++s) {
            m_bindings.push_back(FieldBinding::Integer(kCellIds[s][c], m_counts[s][c], "counts" + CellSuffix(s, c)));
        }
    }
    m_bindings.push_back(FieldBinding::Number(kChiSquare, m_chiSquare, "chiSquare"));
    m_bindings.push_back(FieldBinding::Text(kPValue, m_pValueText, "pValue"));
    m_bindings.push_back(FieldBinding::Integer(kDegreesOfFreedom, m_degreesOfFreedom, "degreesOfFreedom"));
    for (int c = 0; c < kSize; ++c) {
        for (int s = 0; s < kSize; ++s) {
            m_bindings.push_back(FieldBinding::Control(kCellIds[s][c], "countEdits" + CellSuffix(s, c)));
        }
    }
    // The results of the small-count checks: texts, which cannot fail to
    // parse, so the boxes stay last.
    for (int s = 0; s < kSize; ++s) {
        m_bindings.push_back(FieldBinding::Text(kExpectedIds[s], m_expected[s], "expected[" + std::to_string(s + 1) + "]"));
    }
    m_bindings.push_back(FieldBinding::Text(kExactPValue, m_exactPValue, "exactPValue"));
    m_bindings.push_back(FieldBinding::Text(kCochranNote, m_cochranNote, "cochranNote"));
    std::int32_t* const members[8] = {&m_useSet3,   &m_useSet4,   &m_useSet5,   &m_useSet6,
                                      &m_useClass3, &m_useClass4, &m_useClass5, &m_useClass6};
    const char* const names[8] = {"useSet3",   "useSet4",   "useSet5",   "useSet6",
                                  "useClass3", "useClass4", "useClass5", "useClass6"};
    for (int i = 0; i < 8; ++i) {
        const int id = i < 4 ? kSetBoxes[i] : kClassBoxes[i - 4];
        m_bindings.push_back(FieldBinding::CheckBox(id, *members[i], names[i]));
    }

    // Every cell takes digits only, so that no negative count enters the
    // table.
    m_controls.push_back(ControlSpec::PushButton(ui::kHelpButtonId, "?"));
    for (int i = 0; i < 4; ++i) {
        m_controls.push_back(ControlSpec::CheckBox(kClassBoxes[i], ""));
    }
    for (int s = 0; s < kSize; ++s) {
        if (s >= 2) {
            m_controls.push_back(ControlSpec::CheckBox(kSetBoxes[s - 2], "Set " + std::to_string(s + 1)));
        }
        for (int c = 0; c < kSize; ++c) {
            m_controls.push_back(ControlSpec::DigitsEdit(kCellIds[s][c], ""));
        }
    }
    m_controls.push_back(ControlSpec::PushButton(kCalculate, "Calculer"));
    // The statistic and the p-value hold decimals and exponents: read-only,
    // not digits only.
    ControlSpec chiSquare = ControlSpec::Edit(kChiSquare, "Chi-square :");
    chiSquare.readOnly = true;
    m_controls.push_back(chiSquare);
    ControlSpec pValue = ControlSpec::Edit(kPValue, "p-value :");
    pValue.readOnly = true;
    m_controls.push_back(pValue);
    m_controls.push_back(ControlSpec::ResultEdit(kDegreesOfFreedom, "(degrés de liberté :"));
    for (int s = 0; s < kSize; ++s) {
        ControlSpec expected = ControlSpec::Edit(kExpectedIds[s], s == 0 ? "Effectifs attendus" : "");
        expected.readOnly = true;
        m_controls.push_back(expected);
    }
    ControlSpec exact = ControlSpec::Edit(kExactPValue, "p-value exacte :");
    exact.readOnly = true;
    m_controls.push_back(exact);
    ControlSpec note = ControlSpec::Edit(kCochranNote, "");
    note.readOnly = true;
    m_controls.push_back(note);

    m_commands.push_back({kCalculate, [this] { OnCalculate(); }});
    for (int id : kSetBoxes) {
        m_commands.push_back({id, [this] { OnTableShapeChanged(); }});
    }
    for (int id : kClassBoxes) {
        m_commands.push_back({id, [this] { OnTableShapeChanged(); }});
    }
    m_commands.push_back({ui::kHelpButtonId, [this] { OnHelp(); }});
}

void CPageStatSondage06::OnInitDialog()
{
    View().SetSheetOkCaption("Exit");
    // With the boxes cleared only "Set 1"-"Set 2" x "Classe 1"-"Classe 2"
    // stay visible.
    ShowActiveCells();
}

void CPageStatSondage06::OnHelp()
{
    ui::RequestPageHelp(kPageNumber);
}

int CPageStatSondage06::ActiveSets() const
{
    const std::int32_t* const boxes[4] = {&m_useSet3, &m_useSet4, &m_useSet5, &m_useSet6};
    return ActiveCount(boxes);
}

int CPageStatSondage06::ActiveClasses() const
{
    const std::int32_t* const boxes[4] = {&m_useClass3, &m_useClass4, &m_useClass5, &m_useClass6};
    return ActiveCount(boxes);
}

void CPageStatSondage06::RestoreNesting()
{
    std::int32_t* sets[4] = {&m_useSet3, &m_useSet4, &m_useSet5, &m_useSet6};
    std::int32_t* classes[4] = {&m_useClass3, &m_useClass4, &m_useClass5, &m_useClass6};
    Nest(sets);
    Nest(classes);
}

void CPageStatSondage06::ShowActiveCells()
{
    const int rows = ActiveSets();
    const int columns = ActiveClasses();
    for (int s = 0; s < kSize; ++s) {
        for (int c = 0; c < kSize; ++c) {
            View().ShowControl(kCellIds[s][c], s < rows && c < columns);
        }
        View().ShowControl(kExpectedIds[s], s < rows);
    }
}

// "%.4g" of the C locale (std::to_chars writes what printf writes there,
// whatever the process's locale): 0.06948, 7.744e-06, 1.
std::string CPageStatSondage06::FormatPValue(double p)
{
    char text[32];
    const std::to_chars_result end = std::to_chars(text, text + sizeof text, p, std::chars_format::general, 4);
    return std::string(text, end.ptr);
}

void CPageStatSondage06::OnTableShapeChanged()
{
    View().ReadAllFields();
    RestoreNesting();
    ShowActiveCells();
    View().WriteAllFields();
}

void CPageStatSondage06::OnCalculate()
{
    if (!View().ReadAllFields()) {
        return;
    }
    // The boxes change only through OnTableShapeChanged, which keeps them
    // nested; restoring it here is then a no-op, and keeps the degrees of
    // freedom, the cells used and the cells shown in agreement whatever set
    // the boxes.
    RestoreNesting();
    ShowActiveCells();

    const int rows = ActiveSets();
    const int columns = ActiveClasses();
    m_degreesOfFreedom = (rows - 1) * (columns - 1);

    m_chiSquare = TruncateTo(ChiSquareStatistic(m_counts, rows, columns), 1e6);
    if (m_chiSquare > 0) {
        m_pValue = stats::IncompleteGammaComplement(m_degreesOfFreedom * 0.5, m_chiSquare * 0.5);
    } else {
        // The upper tail at 0: a statistic of 0 (proportional rows, an empty
        // table) is no evidence at all against homogeneity.
        m_pValue = 1;
    }
    m_pValueText = FormatPValue(m_pValue);

    stats::CountTable table(static_cast<std::size_t>(rows), std::vector<std::int64_t>(static_cast<std::size_t>(columns)));
    for (int s = 0; s < rows; ++s) {
        for (int c = 0; c < columns; ++c) {
            table[s][c] = m_counts[s][c];
        }
    }
    const std::vector<std::vector<double>> expected = stats::ExpectedCounts(table);
    for (int s = 0; s < kSize; ++s) {
        m_expected[s].clear();
        for (int c = 0; s < rows && c < columns; ++c) {
            m_expected[s] += (c == 0 ? "" : "  ") + ui::FormatFixed(expected[s][c], 2);
        }
    }
    const stats::CochranCheck cochran = stats::CheckCochran(table);
    m_cochranNote = cochran.Holds() ? std::string() : ui::MessageText(ui::MessageKey::NOTE_COCHRAN_RULE);
    m_exactPValue = ExactPValueText(table);
    View().WriteAllFields();
}

// Fisher's exact p-value when the tables with these margins can be walked
// within the budget (every 2 x 2 table of a few thousand subjects, small
// larger tables), otherwise the Monte Carlo p-value of the statistic with its
// standard error and replicates; nothing for negative counts (the cells take
// digits only, so only a page driven around its form meets them).
std::string CPageStatSondage06::ExactPValueText(const stats::CountTable& table)
{
    if (const std::optional<double> exact = stats::ExactTestPValue(table)) {
        return FormatPValue(*exact) + " (Fisher)";
    }
    if (const std::optional<stats::MonteCarloResult> mc = stats::MonteCarloPValue(table)) {
        // "p ± standard error (Monte Carlo, B = replicates)": the same in every
        // language.
        return FormatPValue(mc->pValue) + " ± " + FormatPValue(mc->standardError) + " (Monte Carlo, B = " +
               std::to_string(mc->replicates) + ")";
    }
    return std::string();
}

const std::vector<ui::PageGroup>& CPageStatSondage06::Groups() const
{
    // One group: the boxes first (they show the cells), then every cell,
    // column by column as the bindings hold them.
    static const std::vector<ui::PageGroup> groups = [] {
        ui::PageGroup group{1, kCalculate, "Chi-Square", {}, {}};
        for (const char* box :
             {"useSet3", "useSet4", "useSet5", "useSet6", "useClass3", "useClass4", "useClass5", "useClass6"}) {
            group.inputs.push_back(ui::GroupInput::Setting(box));
        }
        for (int c = 0; c < kSize; ++c) {
            for (int s = 0; s < kSize; ++s) {
                group.inputs.push_back(ui::GroupInput::Setting("counts" + CellSuffix(s, c)));
            }
        }
        // The exact p-value, the expected counts and the note are fields of
        // the page (every output lists them), not results of a scenario.
        group.results = {ui::GroupResult::Value("chiSquare"), ui::GroupResult::Value("pValue"),
                         ui::GroupResult::Value("degreesOfFreedom")};
        return std::vector<ui::PageGroup>{group};
    }();
    return groups;
}

} // namespace dornavo::pages
