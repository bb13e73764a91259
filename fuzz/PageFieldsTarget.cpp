// A page driven through the in-memory view as the command line drives it,
// but with the choices taken from the input: which page and language, then a
// sequence of steps (type into a field, choose a radio button, a check box or
// a list item, press a group's "Calculer", leave the page and come back).
// Every text typed is either one of the hostile numbers below or raw bytes.
//
// After every press: a calculation that completed shows no infinite or
// undefined value and no negative size or count in its results; one that a
// check stopped left the screen as it was; and nothing ends in an exception.
#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzTargets.h"
#include "pages/PageRegistry.h"
#include "ui/core/Language.h"
#include "ui/core/MemoryPageView.h"
#include "ui/core/PageGroup.h"
#include "ui/core/TextConversions.h"

namespace dornavo::fuzz {
namespace {

using ui::ControlSpec;
using ui::FieldBinding;
using ui::FieldKind;

// Texts at the edges of what a field reads: values near the double limits, including the smallest
// denormal, the largest finite and the overflowing 1e999. It also holds values around the 32-bit
// integer limits, not-a-number and infinity spellings, malformed numbers such as "1e", "1,5" and
// "", and 400-digit strings.
const std::vector<std::string>& HostileNumbers()
{
    static const std::vector<std::string> numbers = {
        "0", "-0", "1", "-1", "2", "0.5", "0.05", "0.95", "0.999999", "0.9999999999999999", "1.0000000000000002",
        "1e-300", "-1e-300", "5e-324", "2.2250738585072014e-308", "1e308", "-1e308", "1.7976931348623157e308",
        "1e999", "1e15", "1e-5", "100", "1000000", "2147483647", "2147483648", "-2147483648", "-2147483649",
        "4294967296", "99999999999999999999", "nan", "-nan", "inf", "-inf", "infinity", " 1", "1,5", "0x10", "1e",
        "+", "-", "", ".", " ", "1 2", "3", "6", "50", "0.0000000000000000000001",
        "123456789012345678901234567890.5", std::string(400, '9'), "0." + std::string(398, '0') + "1",
    };
    return numbers;
}

// Consumes the fuzz input from the front. Once it is exhausted, Next gives 0 and Take gives an
// empty text, so a short input still yields a definite run.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool Empty() const { return m_size == 0; }
    unsigned Next()
    {
        if (m_size == 0) {
            return 0;
        }
        --m_size;
        return *m_data++;
    }
    // Returns fewer bytes than asked when fewer remain.
    std::string Take(std::size_t length)
    {
        length = std::min(length, m_size);
        std::string text(reinterpret_cast<const char*>(m_data), length);
        m_data += length;
        m_size -= length;
        return text;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
};

std::string Quoted(const std::string& text)
{
    return Printable(text, 60);
}

// A page freshly constructed with its defaults, on the in-memory view.
struct HeadlessPage {
    // The members are built in declaration order, and the view needs the page, so `page` must stay
    // declared before `view`.
    std::unique_ptr<ui::CalculatorPage> page;
    std::unique_ptr<ui::MemoryPageView> view;
    const std::vector<ui::PageGroup>* groups = nullptr;

    explicit HeadlessPage(const pages::PageEntry& entry)
        : page(entry.create()), view(std::make_unique<ui::MemoryPageView>(*page)), groups(&page->Groups())
    {
    }
};

// Drives one page step by step, recording each action in m_log so that a report shows the path to
// the failure.
class Session {
public:
    // Keeps every binding that is not a plain Control, together with the Control bindings that are
    // combo boxes. These are the inputs Step can set and the outputs CheckOutcome can read.
    explicit Session(const pages::PageEntry& entry) : m_page(entry)
    {
        m_page.page->Show();
        for (const FieldBinding& binding : m_page.page->Bindings()) {
            if (binding.kind != FieldKind::Control || IsList(binding)) {
                m_fields.push_back(&binding);
            }
        }
        m_log = "page " + std::to_string(entry.number);
    }

    void Step(Bytes& in)
    {
        // The byte mod 8 picks the step. Values 0 to 4 type or choose (5 in 8), 5 and 6 press a
        // group, and 7 leaves and shows the page again.
        const unsigned op = in.Next() % 8;
        if (op < 5) {
            SetField(in);
        } else if (op < 7) {
            Press(in.Next());
        } else {
            m_log += "\n  leave and show the page again";
            m_page.page->Leave();
            m_page.page->Show();
        }
    }

    void Press(unsigned choice)
    {
        const std::size_t index = choice % m_page.groups->size();
        const ui::PageGroup& group = (*m_page.groups)[index];
        m_log += "\n  press Calculer of group " + std::to_string(index + 1);
        ui::MemoryPageView& view = *m_page.view;
        // An unchanged write count means a check stopped the calculation before it wrote anything.
        // Such a stop must leave every field exactly as in the snapshot.
        const std::vector<std::string> before = view.Snapshot();
        const int writes = view.WriteCount();
        view.Click(group.buttonId);
        if (view.WriteCount() == writes) {
            if (view.Snapshot() != before) {
                Report(m_log + "\nstopped by a check, yet the screen changed");
            }
            return;
        }
        // On a page that writes its errors as text, an error there is a stopped calculation, not a
        // result to check.
        if (group.errorTextId != 0 && ui::IsErrorText(view.Text(group.errorTextId))) {
            return;
        }
        CheckOutcome(group);
    }

private:
    bool IsList(const FieldBinding& binding) const
    {
        const ControlSpec* control = m_page.page->FindControl(binding.controlId);
        return binding.kind == FieldKind::Control && control != nullptr && control->type == ui::ControlType::ComboBox;
    }

    // A control absent from the page's specs counts as writable, as long as the view shows it
    // visible and enabled.
    bool Reachable(int id) const
    {
        const ControlSpec* control = m_page.page->FindControl(id);
        return m_page.view->IsVisible(id) && m_page.view->IsEnabled(id) && (control == nullptr || !control->readOnly);
    }

    void SetField(Bytes& in)
    {
        if (m_fields.empty()) {
            return;
        }
        const FieldBinding& field = *m_fields[in.Next() % m_fields.size()];
        ui::MemoryPageView& view = *m_page.view;
        // A choice below 0xC0 (192 of 256 values) takes a hostile number by modulo. Otherwise the
        // next byte mod 48 gives a length of 0 to 47 raw bytes, cut to what remains.
        const unsigned choice = in.Next();
        switch (field.kind) {
        case FieldKind::Number:
        case FieldKind::Integer:
        case FieldKind::Text: {
            if (!Reachable(field.controlId)) {
                return;
            }
            std::string text = choice < 0xC0 ? HostileNumbers()[choice % HostileNumbers().size()]
                                             : in.Take(in.Next() % 48);
            const ControlSpec* control = m_page.page->FindControl(field.controlId);
            // For example, "-1e5" is typed as "15", and "nan" as "".
            if (control != nullptr && control->digitsOnly) {
                // Such an edit takes no other key.
                text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c < '0' || c > '9'; }),
                           text.end());
            }
            m_log += "\n  type " + field.name + " = " + Quoted(text);
            view.SetText(field.controlId, text);
            return;
        }
        case FieldKind::RadioGroup: {
            const std::size_t index = choice % field.radioButtons.size();
            const int button = field.radioButtons[index];
            if (!Reachable(button)) {
                return;
            }
            m_log += "\n  choose " + field.name + " = " + std::to_string(index);
            // The radio is checked before the click so that the page's click handling sees the new
            // choice.
            view.CheckRadio(field.radioButtons, static_cast<int>(index));
            view.Click(button);
            return;
        }
        case FieldKind::CheckBox: {
            if (!Reachable(field.controlId)) {
                return;
            }
            m_log += "\n  set " + field.name + " = " + std::to_string(choice % 2);
            view.SetChecked(field.controlId, static_cast<int>(choice % 2));
            view.Click(field.controlId);
            return;
        }
        case FieldKind::Control: {
            if (!Reachable(field.controlId)) {
                return;
            }
            const int count = static_cast<int>(view.ComboItems(field.controlId).size());
            // The index runs from -1 to count-1. With 3 items, choice mod 4 gives 0 to 3, hence -1
            // to 2, and -1 selects nothing.
            const int index = static_cast<int>(choice % static_cast<unsigned>(count + 1)) - 1;
            m_log += "\n  select " + field.name + " item " + std::to_string(index);
            view.SetComboSelection(field.controlId, index);
            return;
        }
        }
    }

    // Numbers are read and written back by every calculation; a text field
    // is the group's result only where the page writes its result as text
    // (other texts stand as typed).
    void CheckOutcome(const ui::PageGroup& group) const
    {
        const ui::MemoryPageView& view = *m_page.view;
        for (const FieldBinding* field : m_fields) {
            // Only number and integer fields and this group's error text field are judged. Other
            // text fields hold what the user typed.
            if (field->kind != FieldKind::Number && field->kind != FieldKind::Integer &&
                !(field->kind == FieldKind::Text && field->controlId == group.errorTextId)) {
                continue;
            }
            const std::string& text = view.Text(field->controlId);
            if (ShowsNonFinite(text)) {
                Report(m_log + "\ncalculated, and " + field->name + " shows " + Quoted(text));
            }
            const ControlSpec* control = m_page.page->FindControl(field->controlId);
            // A read-only integer field is a result size or count: it must read as an integer and
            // must not be negative.
            if (field->kind == FieldKind::Integer && control != nullptr && control->readOnly) {
                const auto value = ui::ParseInteger(text);
                if (!value || *value < 0) {
                    Report(m_log + "\ncalculated, and the result " + field->name + " shows " + Quoted(text));
                }
            }
        }
    }

public:
    // The steps taken so far, starting with the page number.
    const std::string& Log() const { return m_log; }

private:
    HeadlessPage m_page;
    std::vector<const FieldBinding*> m_fields;
    std::string m_log;
};

// Bounds the work per input, whatever its length.
constexpr int kMaxSteps = 64;

} // namespace

// The first byte picks both the page and the language. For example, 0x35 gives page 0x35 mod the
// page count and language (0x35 >> 4) mod 4 = 3.
void FuzzPageFields(const std::uint8_t* data, std::size_t size)
{
    Bytes in(data, size);
    const auto& pages = pages::CalculatorPages();
    if (pages.empty()) {
        return;
    }
    const unsigned first = in.Next();
    const pages::PageEntry& entry = pages[first % pages.size()];
    const int pageNumber = entry.number;
    ui::CurrentLanguage = static_cast<std::int32_t>((first >> 4) % 4);
    std::unique_ptr<Session> session;
    try {
        session = std::make_unique<Session>(entry);
        // Steps stop after 64 or when the input runs out, whichever comes first.
        for (int step = 0; step < kMaxSteps && !in.Empty(); ++step) {
            session->Step(in);
        }
        // Every input ends with a press, of the group its last byte names.
        session->Press(size > 1 ? data[size - 1] : 0);
    } catch (const Finding&) {
        // The language is set back to French on every way out, so that the next input starts from
        // the same language.
        ui::CurrentLanguage = ui::French;
        // A Finding passes on unchanged, so its log is not wrapped a second time.
        throw;
    } catch (const std::exception& error) {
        ui::CurrentLanguage = ui::French;
        // Any other exception becomes a Finding. If the Session itself failed to build, only the
        // page number can be logged.
        Report((session ? session->Log() : "page " + std::to_string(pageNumber)) +
               "\nends in an internal error: " + error.what());
    }
    ui::CurrentLanguage = ui::French;
}

} // namespace dornavo::fuzz
