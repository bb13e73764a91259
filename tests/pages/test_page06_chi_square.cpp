// The chi-square page through its logic and the in-memory view.
#include <cstdio>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/CPageStatSondage06.h"
#include "ui/core/MemoryPageView.h"
#include "ui/core/TextConversions.h"

namespace {

using dornavo::pages::CPageStatSondage06;
using dornavo::ui::MemoryPageView;

constexpr int kCalculate = 1764;
constexpr int kChiSquare = 1534;
constexpr int kPValue = 1535;
constexpr int kDegreesOfFreedom = 1536;

using Table = std::vector<std::vector<std::int64_t>>;

// Pearson's statistic by the other algebraic form,
// T × (Σ O² / (Ri × Cj) - 1), in long double: a check that shares neither
// the expected counts nor the order of summation with the page. Assumes
// every row and column total is positive.
long double Pearson(const Table& t)
{
    const std::size_t rows = t.size();
    const std::size_t columns = t[0].size();
    std::vector<long double> r(rows, 0), c(columns, 0);
    long double total = 0;
    for (std::size_t s = 0; s < rows; ++s) {
        for (std::size_t k = 0; k < columns; ++k) {
            r[s] += t[s][k];
            c[k] += t[s][k];
            total += t[s][k];
        }
    }
    long double sum = 0;
    for (std::size_t s = 0; s < rows; ++s) {
        for (std::size_t k = 0; k < columns; ++k) {
            sum += static_cast<long double>(t[s][k]) * t[s][k] / (r[s] * c[k]);
        }
    }
    return total * (sum - 1);
}

// The upper tail of the chi-square distribution in closed form for 1, 2 and
// 4 degrees of freedom.
double UpperTail(double x, int df)
{
    switch (df) {
    case 1:
        return std::erfc(std::sqrt(x / 2));
    case 2:
        return std::exp(-x / 2);
    case 4:
        return std::exp(-x / 2) * (1 + x / 2);
    }
    ADD_FAILURE() << "no closed form for " << df;
    return 0;
}

// The upper tail for any degrees of freedom, as 1 - P(df/2, x/2) with P by
// its power series in long double; for moderate x only.
long double UpperTailBySeries(long double x, int df)
{
    const long double a = df / 2.0L;
    const long double h = x / 2;
    long double term = 1;
    long double sum = 1;
    for (int n = 1; n < 1000 && term > 1e-22L * sum; ++n) {
        term *= h / (a + n);
        sum += term;
    }
    return 1 - std::exp(a * std::log(h) - h - std::lgamma(a + 1)) * sum;
}

class ChiSquarePage : public ::testing::Test {
protected:
    ChiSquarePage() : view(page) { page.Show(); }

    // Clicks the boxes so that the first `rows` sets and `columns` classes
    // are active, as a user would, from the current shape.
    void Shape(int rows, int columns)
    {
        for (int i = 3; i >= 0; --i) {
            if (view.Checked(CPageStatSondage06::kSetBoxes[i]) != 0 && i + 3 > rows) {
                Toggle(CPageStatSondage06::kSetBoxes[i], 0);
            }
            if (view.Checked(CPageStatSondage06::kClassBoxes[i]) != 0 && i + 3 > columns) {
                Toggle(CPageStatSondage06::kClassBoxes[i], 0);
            }
        }
        for (int i = 0; i < 4; ++i) {
            if (i + 3 <= rows) {
                Toggle(CPageStatSondage06::kSetBoxes[i], 1);
            }
            if (i + 3 <= columns) {
                Toggle(CPageStatSondage06::kClassBoxes[i], 1);
            }
        }
    }

    void Toggle(int box, int state)
    {
        view.SetChecked(box, state);
        view.Click(box);
    }

    // Types the table into its cells, shaping the page to it, and calculates.
    void Calculate(const Table& t)
    {
        Shape(static_cast<int>(t.size()), static_cast<int>(t[0].size()));
        for (std::size_t s = 0; s < t.size(); ++s) {
            for (std::size_t c = 0; c < t[s].size(); ++c) {
                view.SetText(CPageStatSondage06::CellId(static_cast<int>(s), static_cast<int>(c)),
                             std::to_string(t[s][c]));
            }
        }
        view.Click(kCalculate);
    }

    double Statistic() const { return std::stod(view.Text(kChiSquare)); }
    double PValue() const { return std::stod(view.Text(kPValue)); }

    std::vector<bool> Visibility() const
    {
        std::vector<bool> shown;
        for (int s = 0; s < 6; ++s) {
            for (int c = 0; c < 6; ++c) {
                shown.push_back(view.IsVisible(CPageStatSondage06::CellId(s, c)));
            }
        }
        return shown;
    }

    // The visibility of an R x C table.
    static std::vector<bool> Visible(int rows, int columns)
    {
        std::vector<bool> shown;
        for (int s = 0; s < 6; ++s) {
            for (int c = 0; c < 6; ++c) {
                shown.push_back(s < rows && c < columns);
            }
        }
        return shown;
    }

    CPageStatSondage06 page;
    MemoryPageView view;
};

TEST_F(ChiSquarePage, OpensWithA2By2TableAndNoPValueYet)
{
    EXPECT_EQ(view.OkCaption(), "Exit");
    EXPECT_EQ(Visibility(), Visible(2, 2));
    EXPECT_EQ(view.Text(kChiSquare), "0");
    EXPECT_EQ(view.Text(kPValue), "");
    EXPECT_EQ(view.Text(kDegreesOfFreedom), "0");
    for (int s = 0; s < 6; ++s) {
        for (int c = 0; c < 6; ++c) {
            EXPECT_EQ(view.Text(CPageStatSondage06::CellId(s, c)), "0");
        }
    }
    for (int box = 2003; box <= 2010; ++box) {
        EXPECT_EQ(view.Checked(box), 0) << box;
    }
}

TEST_F(ChiSquarePage, CellIdsFollowTheTemplate)
{
    EXPECT_EQ(CPageStatSondage06::CellId(0, 0), 1070);
    EXPECT_EQ(CPageStatSondage06::CellId(5, 0), 1075);
    EXPECT_EQ(CPageStatSondage06::CellId(0, 1), 1076);
    EXPECT_EQ(CPageStatSondage06::CellId(3, 3), 1088);
    EXPECT_EQ(CPageStatSondage06::CellId(4, 3), 1089);
    EXPECT_EQ(CPageStatSondage06::CellId(5, 3), 1519);
    EXPECT_EQ(CPageStatSondage06::CellId(5, 5), 1533);
    // The counts are bound column by column, and the front ends know each
    // cell as counts[S][C].
    const auto& b = page.Bindings();
    EXPECT_EQ(b[0].name, "counts[1][1]");
    EXPECT_EQ(b[1].name, "counts[2][1]");
    EXPECT_EQ(b[6].name, "counts[1][2]");
    EXPECT_EQ(b[6].controlId, 1076);
    EXPECT_EQ(b[35].name, "counts[6][6]");
    EXPECT_EQ(b[36].name, "chiSquare");
    EXPECT_EQ(b.back().name, "useClass6");
}

struct Worked {
    const char* title;
    Table table;
    const char* statistic; // as shown
    int df;
    double p; // 0 for the closed form of the shown statistic
};

TEST_F(ChiSquarePage, WorkedExamples)
{
    const Worked cases[] = {
        // 20/3 = 6.6666666...: truncated, the sixth decimal is 6.
        {"20/3", {{10, 20}, {20, 10}}, "6.666666", 1, 0},
        {"12 5 / 7 9", {{12, 5}, {7, 9}}, nullptr, 1, 0},
        {"10 0 / 0 10", {{10, 0}, {0, 10}}, "20", 1, 0},
        {"2 x 3, 16/3", {{10, 20, 30}, {20, 20, 20}}, "5.333333", 2, 0},
        {"3 x 3", {{15, 25, 10}, {20, 10, 30}, {5, 15, 20}}, nullptr, 4, 0},
    };
    for (const Worked& c : cases) {
        SCOPED_TRACE(c.title);
        Calculate(c.table);
        const long double exact = Pearson(c.table);
        if (c.statistic != nullptr) {
            EXPECT_EQ(view.Text(kChiSquare), c.statistic);
        }
        EXPECT_EQ(Statistic(), std::trunc(static_cast<double>(exact) * 1e6) / 1e6);
        EXPECT_EQ(view.Text(kDegreesOfFreedom), std::to_string(c.df));
        const double p = UpperTail(Statistic(), c.df);
        // Four significant digits, rounded: never cut to a misleading 0.
        EXPECT_NEAR(PValue(), p, 5e-4 * p);
    }
    EXPECT_TRUE(view.Warnings().empty());

    // The figures quoted for them.
    Calculate({{10, 20}, {20, 10}});
    EXPECT_NEAR(PValue(), 0.00982, 0.00001);
    Calculate({{12, 5}, {7, 9}});
    EXPECT_NEAR(Statistic(), 2.43, 0.005);
    EXPECT_NEAR(PValue(), 0.119, 0.0005);
    Calculate({{10, 0}, {0, 10}});
    EXPECT_EQ(view.Text(kPValue), "7.744e-06");
    Calculate({{10, 20, 30}, {20, 20, 20}});
    EXPECT_NEAR(PValue(), 0.0695, 0.00005);
    Calculate({{15, 25, 10}, {20, 10, 30}, {5, 15, 20}});
    EXPECT_NEAR(Statistic(), 21.1, 0.05);
    EXPECT_NEAR(PValue(), 0.000303, 0.0000005);
}

TEST_F(ChiSquarePage, NoEvidenceGivesAPValueOf1)
{
    struct Case {
        const char* title;
        Table table;
        int df;
    };
    // A statistic of 0 is the upper tail at 0: p = 1, never 0 nor NaN. A
    // zero grand total has no expected counts at all.
    const Case cases[] = {
        {"default page", {{0, 0}, {0, 0}}, 1},
        {"proportional rows", {{10, 20}, {10, 20}}, 1},
        {"3 x 3 of zeros", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, 4},
        {"6 x 6 of the largest count", Table(6, std::vector<std::int64_t>(6, 2147483647)), 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Calculate(c.table);
        EXPECT_EQ(view.Text(kChiSquare), "0");
        EXPECT_EQ(view.Text(kPValue), "1");
        EXPECT_EQ(view.Text(kDegreesOfFreedom), std::to_string(c.df));
    }
}

TEST_F(ChiSquarePage, NegativeCountsFromTheInMemoryViewGiveDefinedResults)
{
    // Only a front end without the digits-only cells can type a sign; the
    // counts are then used as typed, and a grand total of 0 gives 0 and 1.
    Calculate({{5, -5}, {-5, 5}});
    EXPECT_EQ(view.Text(kChiSquare), "0");
    EXPECT_EQ(view.Text(kPValue), "1");
    // Expected counts that are not positive add nothing.
    Calculate({{10, -5}, {3, 4}});
    EXPECT_EQ(view.Text(kChiSquare).find("nan"), std::string::npos);
    EXPECT_GE(Statistic(), 0);
}

TEST_F(ChiSquarePage, AZeroRowAddsNothingButCountsInTheDegreesOfFreedom)
{
    Calculate({{10, 20, 30}, {0, 0, 0}, {20, 20, 20}});
    EXPECT_EQ(view.Text(kDegreesOfFreedom), "4");
    EXPECT_EQ(view.Text(kChiSquare), "5.333333");
}

TEST_F(ChiSquarePage, A6By6TableAgreesWithAnIndependentComputation)
{
    const Table t = {
        {15, 17, 19, 25, 30, 24}, {18, 13, 28, 17, 20, 24}, {11, 18, 30, 12, 23, 27},
        {21, 22, 19, 19, 22, 21}, {20, 24, 19, 13, 19, 12}, {8, 9, 14, 18, 18, 13},
    };
    Calculate(t);
    EXPECT_EQ(Visibility(), Visible(6, 6));
    EXPECT_EQ(view.Text(kDegreesOfFreedom), "25");
    const long double exact = Pearson(t);
    EXPECT_NEAR(Statistic(), static_cast<double>(exact), 1.01e-6);
    EXPECT_LE(Statistic(), static_cast<double>(exact)) << "truncated, not rounded";
    const long double p = UpperTailBySeries(Statistic(), 25);
    EXPECT_NEAR(PValue(), static_cast<double>(p), 5e-4 * static_cast<double>(p));
    EXPECT_NEAR(PValue(), 0.14, 0.01);
}

TEST_F(ChiSquarePage, LargeTotalsNeitherOverflowNorLoseTheStatistic)
{
    struct Case {
        const char* title;
        Table table;
    };
    // Row and column totals above 46,340: their products pass 2^31; the
    // grand total of the last passes 2^32. Each statistic is also above
    // 2147.483647, the most a 32-bit count of millionths holds.
    const Case cases[] = {
        {"totals of 150,000", {{100000, 50000}, {50000, 100000}}},
        {"3 x 4 of millions", {{4000000, 1500000, 2500000, 900000},
                               {1200000, 3300000, 2000000, 2600000},
                               {2500000, 2500000, 1000000, 4100000}}},
        {"largest counts", {{2147483647, 0}, {0, 2147483647}}},
        {"largest counts, 6 x 6 diagonal",
         {{2147483647, 0, 0, 0, 0, 0}, {0, 2147483647, 0, 0, 0, 0}, {0, 0, 2147483647, 0, 0, 0},
          {0, 0, 0, 2147483647, 0, 0}, {0, 0, 0, 0, 2147483647, 0}, {0, 0, 0, 0, 0, 2147483647}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Calculate(c.table);
        const long double exact = Pearson(c.table);
        ASSERT_GT(exact, 2147.483647L);
        // Truncated to millionths, and about 16 significant digits.
        EXPECT_NEAR(Statistic(), static_cast<double>(exact), 1e-6 + 1e-14 * static_cast<double>(exact));
        EXPECT_EQ(view.Text(kPValue), "0");
    }
    Calculate({{100000, 50000}, {50000, 100000}});
    EXPECT_EQ(view.Text(kChiSquare), "33333.333333");
}

TEST_F(ChiSquarePage, TheBoxesStayNested)
{
    // Setting "Set 4" while "Set 3" is cleared leaves both cleared and
    // changes nothing else.
    view.SetText(CPageStatSondage06::CellId(0, 0), "7");
    Toggle(2004, 1);
    EXPECT_EQ(view.Checked(2003), 0);
    EXPECT_EQ(view.Checked(2004), 0);
    EXPECT_EQ(Visibility(), Visible(2, 2));
    EXPECT_EQ(view.Text(CPageStatSondage06::CellId(0, 0)), "7");
    EXPECT_EQ(view.Text(kPValue), "");

    // Classes 3 to 5 set, then "Classe 3" cleared: 4 and 5 are cleared
    // with it and their cells hidden.
    Toggle(2007, 1);
    Toggle(2008, 1);
    Toggle(2009, 1);
    EXPECT_EQ(Visibility(), Visible(2, 5));
    Toggle(2007, 0);
    for (int box : {2007, 2008, 2009, 2010}) {
        EXPECT_EQ(view.Checked(box), 0) << box;
    }
    EXPECT_EQ(Visibility(), Visible(2, 2));

    // Sets and classes combine; clearing a middle box keeps those before it.
    Shape(6, 4);
    EXPECT_EQ(Visibility(), Visible(6, 4));
    Toggle(2005, 0);
    EXPECT_EQ(view.Checked(2003), 1);
    EXPECT_EQ(view.Checked(2004), 1);
    EXPECT_EQ(view.Checked(2006), 0);
    EXPECT_EQ(Visibility(), Visible(4, 4));
}

TEST_F(ChiSquarePage, HiddenCellsKeepTheirValuesAndTakeNoPart)
{
    Calculate({{10, 20}, {20, 10}, {99, 1}});
    ASSERT_EQ(view.Text(kDegreesOfFreedom), "2");
    const std::string threeRows = view.Text(kChiSquare);

    Toggle(2003, 0);
    EXPECT_EQ(Visibility(), Visible(2, 2));
    view.Click(kCalculate);
    EXPECT_EQ(view.Text(kChiSquare), "6.666666") << "Set 3 is ignored";
    EXPECT_EQ(view.Text(kDegreesOfFreedom), "1");
    EXPECT_EQ(view.Text(CPageStatSondage06::CellId(2, 0)), "99");

    Toggle(2003, 1);
    EXPECT_EQ(Visibility(), Visible(3, 2));
    EXPECT_EQ(view.Text(CPageStatSondage06::CellId(2, 0)), "99");
    EXPECT_EQ(view.Text(CPageStatSondage06::CellId(2, 1)), "1");
    view.Click(kCalculate);
    EXPECT_EQ(view.Text(kChiSquare), threeRows);
}

TEST_F(ChiSquarePage, AnUnreadableCellStopsTheCalculation)
{
    Calculate({{10, 20}, {20, 10}});
    const double before = Statistic();
    view.SetText(CPageStatSondage06::CellId(0, 0), "12");
    view.SetText(CPageStatSondage06::CellId(1, 0), "7");
    view.SetText(CPageStatSondage06::CellId(0, 1), "x");
    view.SetText(CPageStatSondage06::CellId(1, 1), "9");
    view.Click(kCalculate);
    EXPECT_EQ(view.Warnings(), std::vector<std::string>{"Veuillez entrer un nombre entier."});
    // Nothing is computed from a table the user did not type, and every
    // typed cell stays as it was typed.
    EXPECT_EQ(view.FocusedControl(), CPageStatSondage06::CellId(0, 1));
    EXPECT_EQ(view.Text(CPageStatSondage06::CellId(0, 0)), "12");
    EXPECT_EQ(view.Text(CPageStatSondage06::CellId(0, 1)), "x");
    EXPECT_EQ(view.Text(CPageStatSondage06::CellId(1, 1)), "9");
    EXPECT_EQ(Statistic(), before);
}

TEST_F(ChiSquarePage, BoxesSetOutOfOrderByAFrontEndAreNestedByTheCalculation)
{
    // Only a front end that sets boxes without clicking them can do this.
    view.SetChecked(2004, 1);
    view.SetChecked(2008, 1);
    view.SetChecked(2007, 1);
    view.Click(kCalculate);
    EXPECT_EQ(view.Checked(2004), 0);
    EXPECT_EQ(view.Checked(2008), 1);
    EXPECT_EQ(view.Text(kDegreesOfFreedom), "3");
    EXPECT_EQ(Visibility(), Visible(2, 4));
}

// Exact p-values from R 4: fisher.test(matrix(c(...), nrow, byrow = TRUE))$p.value
// (%.12g): 12 5 / 7 9: 0.166320065774; 3 1 / 1 3: 0.485714285714;
// 10 0 / 0 10: 1.08250882245e-05; 15 25 10 / 20 10 30 / 5 15 20:
// 0.000138338145377; 3 0 2 / 0 0 0 / 1 4 2: 0.212121212121. Shown with four
// significant digits.
TEST_F(ChiSquarePage, ExpectedCountsCochranAndFisher)
{
    struct Case {
        const char* title;
        Table table;
        const char* exact;
        bool cochranNote;
    };
    const Case cases[] = {
        {"12 5 / 7 9", {{12, 5}, {7, 9}}, "0.1663 (Fisher)", false},
        {"3 1 / 1 3: every E is 2", {{3, 1}, {1, 3}}, "0.4857 (Fisher)", true},
        {"10 0 / 0 10", {{10, 0}, {0, 10}}, "1.083e-05 (Fisher)", false},
        {"3 x 3", {{15, 25, 10}, {20, 10, 30}, {5, 15, 20}}, "0.0001383 (Fisher)", false},
        {"3 x 3 with a zero row", {{3, 0, 2}, {0, 0, 0}, {1, 4, 2}}, "0.2121 (Fisher)", true},
    };
    const std::string note = "Règle de Cochran non respectée (plus de 20 % des effectifs attendus inférieurs à 5, "
                             "ou un inférieur à 1) : le chi-square est approximatif, lisez la p-value exacte.";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Calculate(c.table);
        EXPECT_EQ(view.Text(CPageStatSondage06::kExactPValue), c.exact);
        EXPECT_EQ(view.Text(CPageStatSondage06::kCochranNote), c.cochranNote ? note : "");
    }

    // E = Ri·Cj/T, two decimals, one text per set; the rows not in the table
    // are empty and hidden.
    Calculate({{12, 5}, {7, 9}});
    EXPECT_EQ(view.Text(CPageStatSondage06::kExpectedIds[0]), "9.79  7.21");
    EXPECT_EQ(view.Text(CPageStatSondage06::kExpectedIds[1]), "9.21  6.79");
    EXPECT_EQ(view.Text(CPageStatSondage06::kExpectedIds[2]), "");
    EXPECT_TRUE(view.IsVisible(CPageStatSondage06::kExpectedIds[1]));
    EXPECT_FALSE(view.IsVisible(CPageStatSondage06::kExpectedIds[2]));
    Calculate({{3, 0, 2}, {0, 0, 0}, {1, 4, 2}});
    EXPECT_EQ(view.Text(CPageStatSondage06::kExpectedIds[0]), "1.67  1.67  1.67");
    EXPECT_EQ(view.Text(CPageStatSondage06::kExpectedIds[1]), "0.00  0.00  0.00");
    EXPECT_TRUE(view.IsVisible(CPageStatSondage06::kExpectedIds[2]));
}

// A 6 x 6 table of 48 subjects has far too many arrangements to walk: its
// p-value is the Monte Carlo one. R 4, set.seed(7),
// chisq.test(m, simulate.p.value = TRUE, B = 100000): p = 0.6881431.
TEST_F(ChiSquarePage, LargeSparseTableGetsAMonteCarloPValue)
{
    Calculate({{3, 2, 1, 2, 0, 1},
               {1, 3, 2, 0, 2, 1},
               {2, 0, 3, 1, 1, 2},
               {0, 2, 1, 3, 2, 1},
               {1, 1, 2, 2, 3, 0},
               {2, 1, 0, 1, 2, 3}});
    const std::string text = view.Text(CPageStatSondage06::kExactPValue);
    double p = 0;
    double se = 0;
    char tail[64] = {};
    ASSERT_EQ(std::sscanf(text.c_str(), "%lf ± %lf (Monte Carlo, B = %63[^)])", &p, &se, tail), 3) << text;
    EXPECT_EQ(std::string(tail), "2000");
    EXPECT_NEAR(p, 0.6881431, 4 * se + 0.005);
    EXPECT_GT(se, 0.005);
    EXPECT_LT(se, 0.02);
    // Seeded: the same table gives the same figure.
    view.Click(kCalculate);
    EXPECT_EQ(view.Text(CPageStatSondage06::kExactPValue), text);
}

} // namespace
