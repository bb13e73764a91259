#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include <QWidget>

#include "calc/Calculation.h"
#include "calc/ExactCheck.h"

class QLabel;

namespace dornavo::qt {
class QtPageView;
}

namespace dornavo::app {

// One line under a group's results: what the test or interval the user will
// run really delivers at the sizes the page gave, and, when that falls short
// of the promise, the sizes that keep it. Quiet when the promise holds;
// marked by a warning icon and a colour when it does not. Its tooltip names
// the test and how the figure was computed. Follows the interface language.
class ExactCheckLine : public QWidget {
    Q_OBJECT
public:
    explicit ExactCheckLine(const ui::CalculatorPage& page, QWidget* parent = nullptr);

    void Show(const calc::ExactCheck& check);
    void Clear();

    const std::optional<calc::ExactCheck>& Check() const { return m_check; }
    QString Text() const;
    // The promise fails: the icon shows and the text takes the warning colour.
    bool Marked() const;
    QLabel* Icon() const { return m_icon; }
    QLabel* Label() const { return m_text; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void Render();

    const ui::CalculatorPage& m_page;
    int m_pageNumber;
    std::optional<calc::ExactCheck> m_check;
    QLabel* m_icon;
    QLabel* m_text;
};

// The exact-check lines of a page of the sheet. After a group's "Calculer"
// wrote its results, the group is calculated again by the calculation layer
// and its check runs on a worker thread; the line shows the result when it
// comes back, unless a newer calculation of the group, an edit of one of its
// inputs or a refused calculation came first (the line is then cleared, and
// the late result dropped). A line is put into its group box's layout the
// first time it has something to show; the line of group g is named
// "exactCheckLine<g>".
class ExactCheckLines : public QObject {
    Q_OBJECT
public:
    ExactCheckLines(const ui::CalculatorPage& page, qt::QtPageView& view, QObject* parent = nullptr);

    // The line of a group; nullptr until it has shown something.
    ExactCheckLine* Line(int group) const;

    // What runs on the worker thread; calc::CheckExactly unless replaced
    // (tests put a slow one in its place). Empty restores the default.
    using CheckFunction = std::function<std::optional<calc::ExactCheck>(const calc::Calculation&, const calc::Outcome&)>;
    static void SetCheckFunction(CheckFunction check);

signals:
    // A check's result was shown or dropped for being stale; for tests.
    void CheckFinished(int group, bool shown);

private:
    void CommandRan(int controlId, bool wroteFields);
    void Start(const ui::PageGroup& group);
    void Finish(int group, std::uint64_t ticket, const std::optional<calc::ExactCheck>& check);
    void Cancel(int group);
    ExactCheckLine* LineFor(const ui::PageGroup& group);

    const ui::CalculatorPage& m_page;
    qt::QtPageView& m_view;
    int m_pageNumber = 0;
    std::map<int, std::uint64_t> m_tickets; // per group: the calculation whose check may show
    std::map<int, ExactCheckLine*> m_lines;
};

} // namespace dornavo::app
