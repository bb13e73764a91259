// The sheet with the keyboard only: Enter runs the focused field's group,
// Tab follows each page in reading order, Ctrl+Tab changes pages, and what
// the program writes is shown from its beginning.
#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include "GuiTestSupport.h"
#include "SheetFixture.h"
#include "app/CalculatorSheet.h"
#include "pages/PageRegistry.h"
#include "ui/qt/QtPageView.h"

using namespace dornavo;
using guitest::ControlOf;
using guitest::ShownSheet;
using guitest::Type;

namespace {

// Closes, and remembers, any modal window other than the sheet that opens
// while it lives (a warning box would otherwise wait for an answer).
class ModalWatch {
public:
    // Polls every 10 ms from the event loop, so it acts only while events are processed, including
    // inside a modal window's own loop; any visible modal widget other than the sheet is recorded
    // by class name and closed, which lets a blocked key click return.
    explicit ModalWatch(QWidget* sheet)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, sheet] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal != nullptr && modal != sheet && modal->isVisible()) {
                m_seen << QString::fromLatin1(modal->metaObject()->className());
                modal->close();
            }
        });
        m_timer.start(10);
    }
    // Class names of the windows closed, in order; an empty list means no modal window opened
    // while the watch lived.
    const QStringList& Seen() const { return m_seen; }

private:
    // Owned by the watch, so the polling ends when the watch goes out of scope.
    QTimer m_timer;
    QStringList m_seen;
};

// A snapshot of the visible top-level widgets, compared before and after a key press to catch any
// new window, modal or not.
std::set<QWidget*> VisibleWindows()
{
    std::set<QWidget*> shown;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible()) {
            shown.insert(top);
        }
    }
    return shown;
}

// Maps each line edit's text by the number after the first three characters of its object name, so
// "ctl1073" is keyed 1073; a name with no number there falls under key 0.
std::map<int, QString> Texts(QWidget* form)
{
    std::map<int, QString> texts;
    for (QLineEdit* edit : form->findChildren<QLineEdit*>()) {
        texts[edit->objectName().mid(3).toInt()] = edit->text();
    }
    return texts;
}

// Key clicks reach widgets through focus in the active window, so the sheet is made active and the
// helper waits until it is.
void Activate(app::CalculatorSheet& sheet)
{
    sheet.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&sheet));
}

// Where a widget lies on its form: the row (by its vertical centre) and x.
struct Spot {
    int centreY;
    int x;
};

// Takes the widget's top-left corner in form coordinates and uses its vertical centre as its row:
// a widget at y 40 and 20 high has centreY 50.
Spot SpotOf(QWidget* widget, QWidget* form)
{
    const QPoint at = widget->mapTo(form, QPoint(0, 0));
    return {at.y() + widget->height() / 2, at.x()};
}

bool SameRow(const Spot& a, const Spot& b)
{
    // Rows tolerate 6 pixels between centres, so widgets of different heights on one line still
    // match: centres 50 and 55 share a row, 50 and 57 do not.
    return std::abs(a.centreY - b.centreY) <= 6;
}

// a comes before b in reading order: a higher line, or the same line and
// further left.
bool ReadsBefore(const Spot& a, const Spot& b)
{
    return SameRow(a, b) ? a.x < b.x : a.centreY < b.centreY;
}

// Walks up the parents, stopping before the form, and returns the nearest group box; a widget
// placed directly on the form gives null.
QGroupBox* GroupOf(QWidget* widget, QWidget* form)
{
    for (QWidget* parent = widget->parentWidget(); parent != nullptr && parent != form;
         parent = parent->parentWidget()) {
        if (auto* group = qobject_cast<QGroupBox*>(parent)) {
            return group;
        }
    }
    return nullptr;
}

bool IsCalculate(QWidget* widget)
{
    auto* button = qobject_cast<QPushButton*>(widget);
    // The button is recognised by its French caption, so this holds only while the interface shows
    // French labels.
    return button != nullptr && button->text() == QStringLiteral("Calculer");
}

// The stops of the Tab key from the focused widget until it leaves the form,
// then the next `after` stops outside it.
std::vector<QWidget*> TabStops(app::CalculatorSheet& sheet, QWidget* form, int after, std::vector<QWidget*>* outside)
{
    std::vector<QWidget*> stops;
    // At most 200 presses, so a chain that cycles inside the form cannot loop forever; the walk
    // ends as soon as focus is lost or leaves the form.
    for (int i = 0; i < 200; ++i) {
        QWidget* focused = sheet.focusWidget();
        if (focused == nullptr || !form->isAncestorOf(focused)) {
            break;
        }
        stops.push_back(focused);
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    // Then the next `after` stops beyond the form are recorded, a null one included, after which
    // the walk stops since nothing can take the key.
    for (int i = 0; i < after; ++i) {
        QWidget* focused = sheet.focusWidget();
        outside->push_back(focused);
        if (focused == nullptr) {
            break;
        }
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    return stops;
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    // Each row types its id=text pairs, presses Enter in one control and names the result field
    // that must change, or 0 when no field may change.
    void enterInAFieldRunsItsGroupAndOpensNoWindow_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("typed"); // id=text pairs typed first
        QTest::addColumn<int>("field");         // where Enter is pressed
        QTest::addColumn<int>("result");        // what the group writes; 0: nothing
        QTest::newRow("proportion 1") << 1 << QStringList{} << 1071 << 1073;
        QTest::newRow("proportion 2, on a radio button") << 1 << QStringList{} << 1026 << 1516;
        QTest::newRow("proportion 3") << 1 << QStringList{} << 1076 << 1078;
        QTest::newRow("proportion 4") << 1 << QStringList{} << 1082 << 1083;
        QTest::newRow("proportion, population size") << 1 << QStringList{} << 1517 << 0;
        QTest::newRow("mean 1") << 2 << QStringList{} << 1072 << 1073;
        QTest::newRow("mean 2") << 2 << QStringList{"1086=2"} << 1086 << 1518;
        QTest::newRow("mean 3") << 2 << QStringList{} << 1074 << 1078;
        QTest::newRow("mean 4") << 2 << QStringList{} << 1079 << 1083;
        // Enter on a combo box, which takes some keys for itself, must still run its group.
        QTest::newRow("case-control 1, on the list") << 3 << QStringList{"1071=0.3"} << 2002 << 1076;
        QTest::newRow("case-control 2") << 3 << QStringList{"1079=0.3"} << 1082 << 1084;
        QTest::newRow("cohort 1") << 4 << QStringList{"1071=0.1"} << 1074 << 1076;
        QTest::newRow("cohort 2") << 4 << QStringList{"1079=0.1"} << 1080 << 1084;
        QTest::newRow("incidence 1") << 5 << QStringList{} << 1070 << 1072;
        QTest::newRow("incidence 2") << 5 << QStringList{} << 1073 << 1077;
        QTest::newRow("incidence 3") << 5 << QStringList{} << 1081 << 1082;
        QTest::newRow("incidence 4") << 5 << QStringList{} << 1085 << 1516;
        QTest::newRow("chi-square, a cell: the page's only Calculer")
            << 6 << QStringList{"1070=10", "1076=20", "1071=30", "1077=45"} << 1077 << 1534;
        QTest::newRow("intervals 1") << 7 << QStringList{} << 1072 << 1073;
        QTest::newRow("intervals 2") << 7 << QStringList{} << 1079 << 1080;
        QTest::newRow("intervals, population size") << 7 << QStringList{} << 1517 << 0;
    }

    void enterInAFieldRunsItsGroupAndOpensNoWindow()
    {
        QFETCH(int, page);
        QFETCH(QStringList, typed);
        QFETCH(int, field);
        QFETCH(int, result);

        ShownSheet s;
        Activate(*s.sheet);
        QWidget* form = s.Open(page);
        for (const QString& pair : typed) {
            const QStringList parts = pair.split(QLatin1Char('='));
            Type(form, parts[0].toInt(), parts[1]);
        }
        // Both snapshots are taken after typing, so only what Enter does is compared.
        const std::set<QWidget*> windows = VisibleWindows();
        const std::map<int, QString> before = Texts(form);

        // The watch starts before Enter, because a warning box opened by it would block the key
        // click until closed.
        ModalWatch watch(s.sheet.get());
        QWidget* target = guitest::FindControl(form, field);
        QVERIFY(target != nullptr);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
        // Waiting lets the watch's 10 ms timer fire a few times and lets any late window appear
        // before the checks.
        QTest::qWait(30);

        QCOMPARE(watch.Seen(), QStringList{});
        QVERIFY(VisibleWindows() == windows);
        QVERIFY(s.sheet->isVisible());
        // The sheet's result code is still 0, so Enter neither accepted nor rejected it.
        QCOMPARE(s.sheet->result(), 0);
        const std::map<int, QString> after = Texts(form);
        // With 0 expected, the whole map must be unchanged; otherwise the result field must have a
        // new, non-empty value other than "0".
        if (result == 0) {
            QVERIFY(after == before);
        } else {
            QVERIFY2(after.at(result) != before.at(result) && !after.at(result).isEmpty() &&
                         after.at(result) != QStringLiteral("0"),
                     qPrintable(after.at(result)));
        }
    }

    // Keypad Enter on the focused button 1764 presses it, since field 1073 no longer reads "0"; no
    // button of the form is default or auto-default, so no button answers Enter in place of the
    // focused field.
    void enterOnAFocusedButtonPressesItAndEnterNeverClosesTheSheet()
    {
        ShownSheet s;
        Activate(*s.sheet);
        QWidget* form = s.Open(1);
        ModalWatch watch(s.sheet.get());
        auto* calculate = ControlOf<QPushButton>(form, 1764);
        calculate->setFocus();
        QTest::keyClick(calculate, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(ControlOf<QLineEdit>(form, 1073)->text() != QStringLiteral("0"));
        for (QPushButton* button : form->findChildren<QPushButton*>()) {
            QVERIFY(!button->autoDefault());
            QVERIFY(!button->isDefault());
        }
        QVERIFY(s.sheet->isVisible());
        QCOMPARE(watch.Seen(), QStringList{});
    }

    // Field 1071 gets 0.3, and field 1070, narrowed to 60 pixels, is completed by Enter with a
    // fifteen-digit value wider than its content area.
    void everyWrittenFieldShowsItsBeginning()
    {
        ShownSheet s;
        Activate(*s.sheet);
        QWidget* form = s.Open(3);
        // The odds ratio and one proportion given: the other proportion is
        // completed with fifteen digits, wider than its field.
        Type(form, 1071, "0.3");
        auto* completed = ControlOf<QLineEdit>(form, 1070);
        completed->setFixedWidth(60);
        completed->setFocus();
        QTest::keyClick(completed, Qt::Key_Return);
        QCOMPARE(completed->text(), QStringLiteral("0.461538461538462"));
        QVERIFY(completed->fontMetrics().horizontalAdvance(completed->text()) > completed->contentsRect().width());
        // Every line edit of the form keeps its cursor at position 0, so a long value shows its
        // first digits rather than its last.
        for (QLineEdit* edit : form->findChildren<QLineEdit*>()) {
            QVERIFY2(edit->cursorPosition() == 0, qPrintable(edit->objectName()));
        }
        // Painted, its first character is at the left edge.
        completed->grab();
        // The grab paints the field, so the cursor rectangle comes from a real layout; its centre
        // lying within the first 10 pixels means the text starts at the left edge.
        const int caret = completed->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        QVERIFY2(caret >= 0 && caret < 10, qPrintable(QString::number(caret)));
    }

    void theFocusChainFollowsEachPageInReadingOrder_data()
    {
        QTest::addColumn<int>("page");
        for (const pages::PageEntry& entry : pages::CalculatorPages()) {
            QTest::newRow(entry.name) << entry.number;
        }
    }

    void theFocusChainFollowsEachPageInReadingOrder()
    {
        QFETCH(int, page);
        ShownSheet s;
        Activate(*s.sheet);
        QWidget* form = s.Open(page);

        // The page opens on its first input: the highest, leftmost one.
        std::vector<QWidget*> inputs;
        // The expected first stop is found among the visible, enabled, editable line edits and
        // combo boxes: it is the one ReadsBefore ranks first, the highest row and in it the
        // leftmost.
        for (QWidget* widget : form->findChildren<QWidget*>()) {
            auto* edit = qobject_cast<QLineEdit*>(widget);
            if (widget->isVisible() && widget->isEnabled() &&
                ((edit != nullptr && !edit->isReadOnly()) || qobject_cast<QComboBox*>(widget) != nullptr)) {
                inputs.push_back(widget);
            }
        }
        QVERIFY(!inputs.empty());
        QWidget* first = *std::min_element(inputs.begin(), inputs.end(), [form](QWidget* a, QWidget* b) {
            return ReadsBefore(SpotOf(a, form), SpotOf(b, form));
        });
        QCOMPARE(s.sheet->focusWidget(), first);

        // Round the page from its first stop, whatever that is.
        QWidget* start = first;
        // Walking backwards along the focus chain while it stays in the form, start ends on the
        // furthest tab-focusable widget before the first input, so the round covers the controls
        // that precede it.
        for (QWidget* w = first->previousInFocusChain(); w != first && form->isAncestorOf(w);
             w = w->previousInFocusChain()) {
            if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                start = w;
            }
        }
        start->setFocus(Qt::TabFocusReason);
        std::vector<QWidget*> outside;
        // Six stops are taken outside the form: the five sheet buttons and the tab bar checked at
        // the end.
        const std::vector<QWidget*> stops = TabStops(*s.sheet, form, 6, &outside);

        // Every stop is a visible control of the page, each field once.
        std::set<QWidget*> seen;
        for (QWidget* stop : stops) {
            // Each stop must be visible with a non-empty rectangle, carry the ctl prefix of the
            // form's controls, and be reached only once.
            QVERIFY2(stop->isVisible() && !stop->rect().isEmpty(), qPrintable(stop->objectName()));
            QVERIFY2(stop->objectName().startsWith(QStringLiteral("ctl")), qPrintable(stop->objectName()));
            QVERIFY2(seen.insert(stop).second, qPrintable(stop->objectName()));
        }
        // In the other direction, every visible, enabled line edit, combo box and check box must
        // be among the stops; radio buttons are left out of this check.
        for (QWidget* widget : form->findChildren<QWidget*>()) {
            const bool field = qobject_cast<QLineEdit*>(widget) != nullptr ||
                               qobject_cast<QComboBox*>(widget) != nullptr ||
                               qobject_cast<QCheckBox*>(widget) != nullptr;
            if (field && widget->isVisible() && widget->isEnabled()) {
                QVERIFY2(seen.count(widget) == 1, qPrintable(widget->objectName() + " is never reached"));
            }
        }

        // Sections: the controls outside the groups first, then each group
        // in its number's order, and the help button last.
        QVERIFY(!stops.empty());
        // The round ends on ctl1925, which the loop below keeps out of the sections by stopping
        // one short of the last stop.
        QCOMPARE(stops.back()->objectName(), QStringLiteral("ctl1925"));
        std::vector<std::pair<QGroupBox*, std::vector<QWidget*>>> sections;
        // Consecutive stops with the same enclosing group form a section; leaving a group and
        // coming back opens a second section, which the checks below then see.
        for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
            QGroupBox* group = GroupOf(stops[i], form);
            if (sections.empty() || sections.back().first != group) {
                sections.push_back({group, {}});
            }
            sections.back().second.push_back(stops[i]);
        }
        for (std::size_t i = 0; i < sections.size(); ++i) {
            // Only the first section may lie outside any group.
            QVERIFY2(sections[i].first != nullptr || i == 0, "the page returns outside its groups");
            if (i > 0 && sections[i - 1].first != nullptr) {
                const QString a = sections[i - 1].first->title().trimmed();
                const QString b = sections[i].first->title().trimmed();
                // Titles that both start with a digit are compared as strings, so "1 ..." precedes
                // "2 ..."; otherwise the higher box on the form must come first.
                const bool numbered = a.front().isDigit() && b.front().isDigit();
                QVERIFY2(numbered ? a < b
                                  : SpotOf(sections[i - 1].first, form).centreY < SpotOf(sections[i].first, form).centreY,
                         qPrintable(a + " / " + b));
            }
        }

        // Within a section: its inputs in reading order, its Calculer, then
        // its results (read-only, or on the Calculer's line to its right).
        for (const auto& [group, members] : sections) {
            // The section's Calculer is the last one if it has several, and null when it has none.
            QWidget* calculate = nullptr;
            for (QWidget* member : members) {
                if (IsCalculate(member)) {
                    calculate = member;
                }
            }
            // A result is a read-only line edit, or an editable one lying on the Calculer's row to
            // its right.
            auto isResult = [&](QWidget* widget) {
                auto* edit = qobject_cast<QLineEdit*>(widget);
                if (edit == nullptr) {
                    return false;
                }
                if (edit->isReadOnly()) {
                    return true;
                }
                return calculate != nullptr && SameRow(SpotOf(edit, form), SpotOf(calculate, form)) &&
                       SpotOf(calculate, form).x < SpotOf(edit, form).x;
            };
            // The kind may only rise from inputs to Calculer to results, and within inputs or
            // within results each member must read after the one before; with inputs at x 10 then
            // x 80 on one row, a swap would fail the reading check.
            int phase = 0; // 0 inputs, 1 Calculer, 2 results
            QWidget* previous = nullptr;
            for (QWidget* member : members) {
                const int kind = member == calculate ? 1 : isResult(member) ? 2 : 0;
                QVERIFY2(kind >= phase, qPrintable(member->objectName() + " comes too late"));
                if (kind == phase && kind != 1 && previous != nullptr) {
                    QVERIFY2(ReadsBefore(SpotOf(previous, form), SpotOf(member, form)),
                             qPrintable(previous->objectName() + " before " + member->objectName()));
                }
                phase = kind;
                previous = member;
            }
        }

        // Then the sheet's buttons as they stand, then the tab bar.
        QCOMPARE(outside.size(), std::size_t{6});
        // After the form's last stop, Tab visits the sheet's About, language, defaults, Confirm
        // and Cancel controls, then the tab bar.
        QCOMPARE(outside[0], static_cast<QWidget*>(s.sheet->AboutButton()));
        QCOMPARE(outside[1], static_cast<QWidget*>(s.sheet->LanguageSelector()));
        QCOMPARE(outside[2], static_cast<QWidget*>(s.sheet->DefaultsButton()));
        QCOMPARE(outside[3], static_cast<QWidget*>(s.sheet->ConfirmButton()));
        QCOMPARE(outside[4], static_cast<QWidget*>(s.sheet->CancelButton()));
        QCOMPARE(outside[5], static_cast<QWidget*>(s.sheet->Tabs()->tabBar()));
    }

    // Ctrl+Tab moves from page 1 to page 2 and focuses its first input, 1519; Ctrl+Shift+Backtab
    // returns to page 1 and to field 1517.
    void controlTabChangesPagesAndFocusesTheFirstInput()
    {
        ShownSheet s;
        Activate(*s.sheet);
        QWidget* first = s.Open(1);
        QCOMPARE(s.sheet->focusWidget(), guitest::FindControl(first, 1517));
        QTest::keyClick(s.sheet->focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(s.sheet->Tabs()->currentIndex(), s.IndexOfPage(2));
        QCOMPARE(s.sheet->focusWidget(), guitest::FindControl(s.Form(s.IndexOfPage(2)), 1519));
        QTest::keyClick(s.sheet->focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(s.sheet->Tabs()->currentIndex(), s.IndexOfPage(1));
        QCOMPARE(s.sheet->focusWidget(), guitest::FindControl(first, 1517));

        // From a list box too, which takes other keys for itself.
        QWidget* caseControl = s.Open(3);
        // Ctrl+Tab from the focused list 2002 on page 3 must switch to page 4 and leave the list
        // on its first item, the key not being used to change the selection.
        auto* list = ControlOf<QComboBox>(caseControl, 2002);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(s.sheet->Tabs()->currentIndex(), s.IndexOfPage(4));
        QCOMPARE(list->currentIndex(), 0);
    }
};

DORNAVO_GUI_TEST_MAIN(KeyboardTest)
#include "test_gui_keyboard.moc"
