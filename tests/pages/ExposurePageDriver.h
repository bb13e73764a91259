#pragma once
// What the case-control and cohort page tests share: the two pages have the
// same controls in the same places, so one driver types a group's inputs on
// either.
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "ui/core/MemoryPageView.h"

namespace exposure_test {

// What the user types into one group. Group 2 has no precision; group 1 no
// power.
struct Inputs {
    const char* p1 = "0";
    const char* p0 = "0";
    const char* ratio = "2";
    const char* precision = "10";
    const char* risk = "0.05";
    const char* power = "0.9";
    int mode = 0; // 0 list, 1 fixed count
    int list = 0; // selected item, -1 none
    const char* fixed = "0";
};

struct GroupIds {
    int p1, p0, ratio, precision, risk, power, fixed, first, second, calculate;
    std::vector<int> radios;
    int list;
};

inline const GroupIds kGroup1{1070, 1071, 1072, 1073, 1074, 0, 1075, 1076, 1077, 1764, {1020, 1021}, 2002};
inline const GroupIds kGroup2{1078, 1079, 1080, 0, 1081, 1082, 1083, 1084, 1085, 1765, {1022, 1023}, 2003};

// A page shown for the first time, in the in-memory view.
template <typename Page>
class ExposurePageTest : public ::testing::Test {
protected:
    ExposurePageTest() : view(page) { page.Show(); }

    // Types a group's inputs, chooses its mode by a click on the radio
    // button, and selects its list item.
    void Enter(const GroupIds& g, const Inputs& in)
    {
        view.SetText(g.p1, in.p1);
        view.SetText(g.p0, in.p0);
        view.SetText(g.ratio, in.ratio);
        if (g.precision != 0) {
            view.SetText(g.precision, in.precision);
        }
        view.SetText(g.risk, in.risk);
        if (g.power != 0) {
            view.SetText(g.power, in.power);
        }
        view.SetText(g.fixed, in.fixed);
        view.CheckRadio(g.radios, in.mode);
        view.Click(g.radios[static_cast<std::size_t>(in.mode)]);
        view.SetComboSelection(g.list, in.list);
    }

    Page page;
    dornavo::ui::MemoryPageView view;
};

} // namespace exposure_test
