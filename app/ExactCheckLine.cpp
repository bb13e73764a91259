/*
 * Shows, under each checked group's results on a calculator page, a line telling what an exact
 * check of the test or interval finds at the sizes the page gave. ExactCheckLines listens to the
 * view's commands and to edits of each checked group's inputs. After a calculation that wrote
 * fields, it recalculates the group, runs the check function on the global thread pool and hands
 * the result back to the GUI thread by a queued call. A per-group ticket counter, bumped by every
 * cancel, decides whether a returning result is still current; only then is the group's
 * ExactCheckLine created in its group box, if needed, and shown. ExactCheckLine turns the check
 * into a sentence, a tooltip and a warning mark, and renders again on a language change.
 */
#include "app/ExactCheckLine.h"

#include <mutex>
#include <utility>

#include <QAbstractButton>
#include <QBoxLayout>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QSizePolicy>
#include <QStringList>
#include <QStyle>
#include <QThreadPool>

#include "app/scenarios/LastCalculation.h"
#include "pages/PageRegistry.h"
#include "ui/qt/QtPageView.h"

namespace dornavo::app {

namespace {

// The figures of the line are written as the fields write numbers: with a
// point, whatever the language.
QString Figure(double value, int decimals)
{
    // With 2 decimals, 0.8 gives "0.80" and 0.79996 also gives "0.80".
    return QString::number(value, 'f', decimals);
}

// Maps the check's test key to the translated name used in the sentence and the tooltip; a key not
// listed is shown as it stands rather than as an empty name.
QString TestName(const std::string& test)
{
    if (test == "binomial") {
        return ExactCheckLine::tr("le test binomial exact");
    }
    if (test == "poisson") {
        return ExactCheckLine::tr("le test exact de Poisson");
    }
    if (test == "fisher") {
        return ExactCheckLine::tr("le test exact de Fisher");
    }
    if (test == "conditional-poisson") {
        return ExactCheckLine::tr("le test exact conditionnel de deux taux");
    }
    if (test == "rate-events") {
        return ExactCheckLine::tr("le test exact du taux sur le suivi de n événements");
    }
    if (test == "rates-events") {
        return ExactCheckLine::tr("le test exact de deux taux sur le suivi de n événements chacun");
    }
    if (test == "t") {
        return ExactCheckLine::tr("le test t de Student");
    }
    if (test == "within") {
        return ExactCheckLine::tr("l'estimation à ±d de la proportion");
    }
    return QString::fromStdString(test);
}

// Maps the names of the detail figures listed in the tooltip in the same way; a name not listed
// falls back to the raw key.
QString FigureName(const std::string& name)
{
    if (name == "power") {
        return ExactCheckLine::tr("Puissance");
    }
    if (name == "size") {
        return ExactCheckLine::tr("Risque réel de première espèce");
    }
    if (name == "fisherPower") {
        return ExactCheckLine::tr("Puissance du test exact de Fisher");
    }
    if (name == "fisherSize") {
        return ExactCheckLine::tr("Risque réel de première espèce du test exact de Fisher");
    }
    if (name == "chiSquarePower") {
        return ExactCheckLine::tr("Puissance du test du chi-deux de Pearson");
    }
    if (name == "chiSquareSize") {
        return ExactCheckLine::tr("Risque réel de première espèce du test du chi-deux de Pearson");
    }
    if (name == "within") {
        return ExactCheckLine::tr("Probabilité que l'estimation tombe à ±d de la proportion");
    }
    if (name == "waldCoverage") {
        return ExactCheckLine::tr("Couverture réelle de l'intervalle de Wald");
    }
    return QString::fromStdString(name);
}

// The page's number in the registry, found by its template.
int PageNumberOf(const ui::CalculatorPage& page)
{
    // A page is built from each registry entry so its template id can be compared; the first entry
    // that matches gives the number, and 0 is returned when none does.
    for (const pages::PageEntry& entry : pages::CalculatorPages()) {
        if (entry.create()->TemplateId() == page.TemplateId()) {
            return entry.number;
        }
    }
    return 0;
}

// Shared by every line of every page: SetCheckFunction writes the replacement and CurrentCheck
// reads it, each under the mutex.
std::mutex checkMutex;
ExactCheckLines::CheckFunction replacedCheck;

// Returns a copy of the function to run, taken under the lock, so a later SetCheckFunction does
// not change a check already handed to the pool; an empty replacement means calc::CheckExactly.
ExactCheckLines::CheckFunction CurrentCheck()
{
    std::lock_guard<std::mutex> lock(checkMutex);
    if (replacedCheck) {
        return replacedCheck;
    }
    return [](const calc::Calculation& calculation, const calc::Outcome& outcome) {
        return calc::CheckExactly(calculation, outcome);
    };
}

// A size that keeps the promise, named as the study counts it: "247 cas",
// "12 sujets par population", "30 événements" (the incidence page's n of
// groups 2 and 3 counts events).
QString SizeWords(int page, const std::string& field, std::int64_t count)
{
    // Only a count of exactly 1 takes the singular; 0 and anything above 1 take the plural, e.g.
    // 247 on controlsResult2 gives "247 témoins".
    const bool one = count == 1;
    const QString n = QString::number(count);
    // The case-control and cohort fields are tested before the page number, so they read the same
    // on any page.
    if (field == "casesResult2") {
        return (one ? ExactCheckLine::tr("%1 cas", "one") : ExactCheckLine::tr("%1 cas")).arg(n);
    }
    if (field == "controlsResult2") {
        return (one ? ExactCheckLine::tr("%1 témoin") : ExactCheckLine::tr("%1 témoins")).arg(n);
    }
    if (field == "exposedResult2") {
        return (one ? ExactCheckLine::tr("%1 exposé") : ExactCheckLine::tr("%1 exposés")).arg(n);
    }
    if (field == "unexposedResult2") {
        return (one ? ExactCheckLine::tr("%1 non-exposé") : ExactCheckLine::tr("%1 non-exposés")).arg(n);
    }
    // Only page 5 reads these two fields as events: page 5, sampleSize3 and 30 give "30 événements
    // par population", while sampleSize2 on another page falls through to "sujets".
    if (page == 5 && (field == "sampleSize2" || field == "sampleSize3")) {
        if (field == "sampleSize2") {
            return (one ? ExactCheckLine::tr("%1 événement") : ExactCheckLine::tr("%1 événements")).arg(n);
        }
        return (one ? ExactCheckLine::tr("%1 événement par population") : ExactCheckLine::tr("%1 événements par population"))
            .arg(n);
    }
    // Any field not named above ends as plain subjects, e.g. 12 on sampleSize1 gives "12 sujets".
    if (field == "sampleSize4") {
        return (one ? ExactCheckLine::tr("%1 sujet par population") : ExactCheckLine::tr("%1 sujets par population")).arg(n);
    }
    return (one ? ExactCheckLine::tr("%1 sujet") : ExactCheckLine::tr("%1 sujets")).arg(n);
}

} // namespace

// The page number is looked up once here, for SizeWords; the line starts cleared, and therefore
// hidden, until Show gives it a check.
ExactCheckLine::ExactCheckLine(const ui::CalculatorPage& page, QWidget* parent)
    : QWidget(parent), m_page(page), m_pageNumber(PageNumberOf(page)), m_icon(new QLabel(this)), m_text(new QLabel(this))
{
    m_icon->setObjectName(QStringLiteral("exactCheckIcon"));
    m_text->setObjectName(QStringLiteral("exactCheckText"));
    // The warning pixmap is one text line high, and the icon is top-aligned, so it sits beside the
    // first line of wrapped text.
    const int side = m_text->fontMetrics().height();
    m_icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(side, side));
    m_icon->setAlignment(Qt::AlignTop);
    m_icon->hide();
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_text->setMinimumWidth(1); // a long line wraps, never widens the page
    // Once shown, a cleared line keeps its room: the groups below do not
    // jump up and down under the mouse with each edit and calculation.
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_icon, 0, Qt::AlignTop);
    layout->addWidget(m_text, 1);
    Clear();
}

void ExactCheckLine::Show(const calc::ExactCheck& check)
{
    // The check is kept so that a language change can rebuild the text from it.
    m_check = check;
    Render();
}

void ExactCheckLine::Clear()
{
    m_check.reset();
    Render();
}

QString ExactCheckLine::Text() const
{
    return m_text->text();
}

bool ExactCheckLine::Marked() const
{
    // False both when there is no check and when the promise holds.
    return m_check && !m_check->holds;
}

void ExactCheckLine::changeEvent(QEvent* event)
{
    // Rebuilds the tr() strings when a new translator is installed; the base handler still runs
    // afterwards.
    if (event->type() == QEvent::LanguageChange) {
        Render();
    }
    QWidget::changeEvent(event);
}

void ExactCheckLine::Render()
{
    // With no check, both labels are emptied, the text palette returns to the widget's own so no
    // warning colour lingers, and the widget hides while keeping its room.
    if (!m_check) {
        m_text->clear();
        m_text->setToolTip(QString());
        m_text->setAccessibleDescription(QString());
        m_icon->hide();
        m_text->setPalette(palette());
        hide();
        return;
    }
    const calc::ExactCheck& check = *m_check;
    // More than one size selects the "ces effectifs" wording here and the plural verb further on.
    const bool several = check.sizes.size() > 1;
    const QString value = Figure(check.value, 2);
    QString text;
    if (check.test == "within") {
        text = several ? tr("Vérification exacte : l'estimation tombe à ±d de la proportion avec une probabilité de %1 "
                            "à ces effectifs")
                             .arg(value)
                       : tr("Vérification exacte : l'estimation tombe à ±d de la proportion avec une probabilité de %1 "
                            "à cet effectif")
                             .arg(value);
    } else {
        text = several ? tr("Vérification exacte : %1 a une puissance de %2 à ces effectifs").arg(TestName(check.test), value)
                       : tr("Vérification exacte : %1 a une puissance de %2 à cet effectif").arg(TestName(check.test), value);
    }
    const QString promise = Figure(check.promise, 2);
    // There are three endings: a full stop when the promise holds; the search bound when it fails
    // and no size was found (an empty list or a first size of 0 or less); else the sizes that keep
    // it, joined by " et ".
    if (check.holds) {
        text += QLatin1Char('.');
    } else if (check.sizes.empty() || check.sizes.front().keeps <= 0) {
        text += tr(" ; aucun effectif jusqu'à %1 n'atteint %2.").arg(QString::number(check.searchBound), promise);
    } else {
        QStringList sizes;
        for (const calc::ExactCheck::Size& size : check.sizes) {
            sizes << SizeWords(m_pageNumber, size.field, size.keeps);
        }
        // A single size of 1 reads " ; 1 cas atteint 0.80." while 247 reads " ; 247 cas atteignent
        // 0.80."; the join of one item is that item alone.
        const bool plural = several || check.sizes.front().keeps > 1;
        text += plural ? tr(" ; %1 atteignent %2.").arg(sizes.join(tr(" et ")), promise)
                       : tr(" ; %1 atteint %2.").arg(sizes.join(QString()), promise);
    }
    m_text->setText(text);

    QStringList tip;
    tip << tr("Test jugé : %1.").arg(TestName(check.test));
    // The tooltip's second line says how the figure was reached: the normal approximation with its
    // error bound when the check was not exact, else a note chosen by test key.
    if (!check.exact) {
        // Two significant digits: an error bound of 0.00123 shows as "0.0012".
        tip << tr("Au-delà des effectifs énumérés : approximation normale, d'erreur au plus %1.")
                   .arg(QString::number(check.errorBound, 'g', 2));
    } else if (check.test == "t") {
        tip << tr("Calculé avec la loi de Student non centrale.");
    } else if (check.test == "rate-events" || check.test == "rates-events") {
        tip << tr("Calculé exactement, le n de la page comptant des événements : chaque sujet suivi jusqu'à son "
                  "événement, le suivi total de n événements suit une loi gamma.");
    } else if (check.test == "conditional-poisson") {
        tip << tr("Calculé par énumération exacte, les sujets entrant régulièrement pendant la durée de l'étude et "
                  "suivis jusqu'à sa fin : les nombres d'événements attendus sur leurs temps de suivi attendus.");
    } else {
        tip << tr("Calculé par énumération exacte de tous les résultats possibles de l'étude.");
    }
    // Each detail figure is shown with four decimals, e.g. a power of 0.81234 as "Puissance :
    // 0.8123".
    for (const calc::ExactCheck::Figure& figure : check.figures) {
        tip << tr("%1 : %2").arg(FigureName(figure.name), Figure(figure.value, 4));
    }
    tip << tr("Promesse : %1, tenue à 0.005 près.").arg(Figure(check.promise, 4));
    // Same test as the ending above: the sentence about sizes appears only when a size keeping the
    // promise was found.
    if (!check.sizes.empty() && check.sizes.front().keeps > 0) {
        tip << tr("L'effectif qui tient la promesse est le plus petit à partir duquel elle tient aussi pour les "
                  "effectifs qui suivent (la valeur exacte monte en dents de scie).");
    }
    // Rich text, so that a long tooltip wraps instead of spanning the screen.
    QStringList escaped;
    // Escaping makes a name holding < or & show literally inside the <qt> rich text.
    for (const QString& line : tip) {
        escaped << line.toHtmlEscaped();
    }
    m_text->setToolTip(QStringLiteral("<qt>") + escaped.join(QStringLiteral("<br>")) + QStringLiteral("</qt>"));
    // Screen readers get the same lines as plain text joined by spaces, with no markup.
    m_text->setAccessibleDescription(tip.join(QLatin1Char(' ')));

    // The icon shows only when the promise fails, and it carries the same tooltip as the text.
    m_icon->setVisible(!check.holds);
    m_icon->setToolTip(m_text->toolTip());
    m_icon->setAccessibleName(tr("Promesse non tenue"));
    // The warning colour, the icon and the sizes named say the same thing:
    // the line reads without colour too.
    // (A palette, not a style sheet: the tooltip keeps its own colours.)
    QPalette palette = m_text->parentWidget()->palette();
    if (!check.holds) {
        palette.setColor(QPalette::WindowText, QColor(0xb3, 0x26, 0x1e));
    }
    m_text->setPalette(palette);
    show();
}

// CommandRan drives Start and Cancel. Then, for each group that has an exact check, every control
// bound to one of its inputs (each radio button and the main control) cancels that group's line
// when used.
ExactCheckLines::ExactCheckLines(const ui::CalculatorPage& page, qt::QtPageView& view, QObject* parent)
    : QObject(parent), m_page(page), m_view(view), m_pageNumber(PageNumberOf(page))
{
    connect(&view, &qt::QtPageView::CommandRan, this, &ExactCheckLines::CommandRan);
    // An edit of a group's input leaves its results out of date: its line goes.
    for (const ui::PageGroup& group : page.Groups()) {
        if (!calc::HasExactCheck(m_pageNumber, group.number)) {
            continue;
        }
        const int number = group.number;
        for (const ui::GroupInput& input : group.inputs) {
            // Bindings are matched to an input by field name; an input with no matching binding
            // gets no connection.
            for (const ui::FieldBinding& binding : page.Bindings()) {
                if (binding.name != input.field) {
                    continue;
                }
                std::vector<int> ids = binding.radioButtons;
                ids.push_back(binding.controlId);
                for (int id : ids) {
                    QWidget* control = view.Control(id);
                    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
                        // textEdited and activated come from user actions, not from setText or
                        // setCurrentIndex, so fields the calculation writes do not cancel the
                        // line.
                        connect(edit, &QLineEdit::textEdited, this, [this, number] { Cancel(number); });
                    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
                        connect(combo, qOverload<int>(&QComboBox::activated), this, [this, number] { Cancel(number); });
                    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                        // A control of any other kind gets no connection.
                        connect(button, &QAbstractButton::clicked, this, [this, number] { Cancel(number); });
                    }
                }
            }
        }
    }
}

void ExactCheckLines::SetCheckFunction(CheckFunction check)
{
    // Static and shared: the function applies to every check started afterwards, on any page.
    std::lock_guard<std::mutex> lock(checkMutex);
    replacedCheck = std::move(check);
}

ExactCheckLine* ExactCheckLines::Line(int group) const
{
    const auto found = m_lines.find(group);
    return found == m_lines.end() ? nullptr : found->second;
}

void ExactCheckLines::CommandRan(int controlId, bool wroteFields)
{
    // Only the group whose button ran the command, and that has an exact check, reacts; the first
    // such group ends the search.
    for (const ui::PageGroup& group : m_page.Groups()) {
        if (group.buttonId != controlId || !calc::HasExactCheck(m_pageNumber, group.number)) {
            continue;
        }
        if (wroteFields) {
            Start(group);
        } else {
            Cancel(group.number); // refused: no line for results not shown
        }
        return;
    }
}

void ExactCheckLines::Cancel(int group)
{
    // operator[] creates the counter at 0 on first use. Each cancel raises it, so a check started
    // under an older value no longer matches in Finish.
    ++m_tickets[group]; // a check still running will not show
    if (ExactCheckLine* line = Line(group)) {
        line->Clear();
    }
}

void ExactCheckLines::Start(const ui::PageGroup& group)
{
    // Cancelling first clears the old line and outdates any check still in flight, even when the
    // recalculation below gives nothing.
    Cancel(group.number);
    // When Recalculate gives no calculation, nothing runs and the line stays cleared.
    std::optional<LastCalculation> last = Recalculate(m_page, m_view, group);
    if (!last) {
        return;
    }
    const int number = group.number;
    // The ticket is read after the cancel. For example, Start raises the counter to 1 and takes
    // ticket 1; an edit raises it to 2, so the first check's result finds 2, not 1, and is
    // dropped.
    const std::uint64_t ticket = m_tickets[number];
    QPointer<ExactCheckLines> self(this);
    // The check may take tens of milliseconds: off the GUI thread, its result
    // comes back as a queued call, to an object that may be gone by then.
    QThreadPool::globalInstance()->start(
        [self, number, ticket, check = CurrentCheck(), calculation = last->calculation, outcome = last->outcome] {
            std::optional<calc::ExactCheck> result;
            try {
                result = check(calculation, outcome);
            } catch (...) {
                result.reset(); // no line rather than a guess, and no exception out of the thread
            }
            // Posting to the application object with a queued connection runs the lambda on the
            // GUI thread. The QPointer is tested there, where the object could have been deleted.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, number, ticket, result = std::move(result)] {
                    if (self) {
                        self->Finish(number, ticket, result);
                    }
                },
                Qt::QueuedConnection);
        });
}

void ExactCheckLines::Finish(int group, std::uint64_t ticket, const std::optional<calc::ExactCheck>& check)
{
    // CheckFinished is emitted in every case; "shown" is true only for a current ticket with a
    // result.
    const bool current = m_tickets[group] == ticket;
    if (current && check) {
        for (const ui::PageGroup& candidate : m_page.Groups()) {
            if (candidate.number == group) {
                // The first result of a group creates its line through LineFor.
                if (ExactCheckLine* line = LineFor(candidate)) {
                    line->Show(*check);
                }
            }
        }
    }
    emit CheckFinished(group, current && check.has_value());
}

ExactCheckLine* ExactCheckLines::LineFor(const ui::PageGroup& group)
{
    if (ExactCheckLine* line = Line(group.number)) {
        return line;
    }
    QGroupBox* box = nullptr;
    // Walks up from the group's button, stopping before the form, to the nearest enclosing
    // QGroupBox.
    for (QWidget* widget = m_view.Control(group.buttonId); widget != nullptr && widget != m_view.Form();
         widget = widget->parentWidget()) {
        if ((box = qobject_cast<QGroupBox*>(widget)) != nullptr) {
            break;
        }
    }
    // Without a group box that has a layout, the result has nowhere to show.
    if (box == nullptr || box->layout() == nullptr) {
        return nullptr;
    }
    auto* line = new ExactCheckLine(m_page, box);
    line->setObjectName(QStringLiteral("exactCheckLine%1").arg(group.number));
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        // A column span of -1 makes the line fill every column of a new bottom row.
        grid->addWidget(line, grid->rowCount(), 0, 1, -1);
    } else if (auto* column = qobject_cast<QBoxLayout*>(box->layout())) {
        column->addWidget(line);
    } else {
        // Under any other layout the line is discarded and not recorded, so the next result tries
        // again.
        delete line;
        return nullptr;
    }
    // Recorded so that Line and Cancel find the line from now on.
    m_lines[group.number] = line;
    return line;
}

} // namespace dornavo::app
