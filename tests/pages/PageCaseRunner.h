#pragma once
// Tables of calculations run on a fresh page: what the user does before the
// click, the messages shown, and either the texts shown after a successful
// calculation or, when a check stopped it, a screen left exactly as it was.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ui/core/MemoryPageView.h"
#include "ui/core/Messages.h"

namespace page_test {

// What the user does before a click: the text typed into a field, the radio
// button chosen (its id, text ignored), or the list item selected (by its
// text; "" selects nothing).
using Inputs = std::vector<std::pair<int, std::string>>;

struct Case {
    const char* title;
    Inputs inputs;
    std::vector<dornavo::ui::MessageKey> warnings; // in the order shown
    Inputs shown;                                  // texts after the click; none when a check stopped it
};

template <typename Page>
struct FreshPage {
    FreshPage() { page.Show(); }
    Page page;
    dornavo::ui::MemoryPageView view{page};
};

template <typename Page>
void Enter(FreshPage<Page>& f, const Inputs& inputs)
{
    for (const auto& [id, text] : inputs) {
        bool radio = false;
        for (const auto& binding : f.page.Bindings()) {
            const auto& buttons = binding.radioButtons;
            const auto found = std::find(buttons.begin(), buttons.end(), id);
            if (found != buttons.end()) {
                f.view.CheckRadio(buttons, static_cast<int>(found - buttons.begin()));
                radio = true;
            }
        }
        if (radio) {
            continue;
        }
        if (const auto& items = f.view.ComboItems(id); !items.empty()) {
            const auto found = std::find(items.begin(), items.end(), text);
            f.view.SetComboSelection(id, found == items.end() ? -1 : static_cast<int>(found - items.begin()));
        } else {
            f.view.SetText(id, text);
        }
    }
}

inline std::vector<std::string> Texts(const std::vector<dornavo::ui::MessageKey>& keys)
{
    std::vector<std::string> texts;
    for (dornavo::ui::MessageKey key : keys) {
        texts.push_back(dornavo::ui::MessageText(key));
    }
    return texts;
}

// Each case on a fresh page whose group has first computed its defaults, so
// that a stopped calculation can be seen to leave the previous results.
template <typename Page>
void RunCases(int button, const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        FreshPage<Page> f;
        f.view.Click(button);
        f.view.ClearWarnings();
        Enter(f, c.inputs);
        const std::vector<std::string> before = f.view.Snapshot();
        const int writes = f.view.WriteCount();

        f.view.Click(button);

        EXPECT_EQ(f.view.Warnings(), Texts(c.warnings));
        if (c.shown.empty()) {
            EXPECT_EQ(f.view.WriteCount(), writes) << "a stopped calculation writes nothing";
            EXPECT_EQ(f.view.Snapshot(), before);
        } else {
            EXPECT_EQ(f.view.WriteCount(), writes + 1);
            for (const auto& [id, text] : c.shown) {
                EXPECT_EQ(f.view.Text(id), text) << "control " << id;
            }
        }
    }
}

} // namespace page_test
