#pragma once
#include <utility>
#include <vector>

#include <QDialog>
#include <QSettings>
#include <QString>

#include "ui/core/PageSheet.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace dornavo::qt {
class QtPageView;
}

namespace dornavo::app {

class LastCalculationBar;

// The calculator sheet: one modal dialog with a tab per page, the confirm
// button (captioned by the pages, "Exit") and the cancel button. Selecting
// another tab or confirming reads the visible page first, and a failed read
// keeps it; cancelling and the close box read nothing.
class CalculatorSheet : public QDialog {
    Q_OBJECT
public:
    CalculatorSheet(const std::vector<ui::CalculatorPage*>& pages, QWidget* parent = nullptr);

    QTabWidget* Tabs() const { return m_tabs; }
    QPushButton* ConfirmButton() const { return m_confirm; }
    QPushButton* CancelButton() const { return m_cancel; }
    QPushButton* AboutButton() const { return m_about; }
    // The language selector: "Français", "Español", "English".
    QComboBox* LanguageSelector() const { return m_language; }
    LastCalculationBar* LastBar() const { return m_lastBar; }
    // "Valeurs par défaut": the defaults of the page shown.
    QPushButton* DefaultsButton() const { return m_defaults; }
    // A line under the pages for what the user should know once (a choice
    // that could not be kept); hidden while empty.
    QLabel* StatusLabel() const { return m_status; }
    qt::QtPageView* View(int index) const { return m_views.at(static_cast<std::size_t>(index)); }

    void accept() override;
    void done(int result) override;

    // Keeps the user's work between sessions: brings back now what the last
    // session saved (every page's inputs as typed, the page shown), and from
    // now on saves it after each calculation and when the sheet closes. Call
    // before the sheet is shown. A saved state that cannot be read, whole or
    // in part, leaves the defaults where it fails, without a message.
    void KeepState();
    // Saves the state now (the pages shown in this session; the others keep
    // what was saved of them).
    void SaveState();
    // The settings group that holds the state.
    static QString StateGroup();
    // Brings back the defaults of the page shown, as a fresh start shows them.
    void RestoreDefaults();

    // Shrinks the sheet and moves it so that, with a window frame of the
    // given margins, it lies within an area of the screen.
    void FitWithin(const QRect& available, const QMargins& frame);

signals:
    // For what else belongs to the user's work (the adjustments): saved and
    // brought back with the pages, in groups of their own of these settings.
    void StateSaving(QSettings& settings);
    void StateRestoring(QSettings& settings);

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void OnTabChanged(int index);
    void RefocusFailedControl();
    void FocusFirstField();
    // After the first showing of a page: what was saved of it, typed in.
    void ApplySavedPage(int index);
    // A group's "Calculer" refused: its results are marked as not those of
    // the values shown, until the group computes again.
    void MarkResults(int index, int buttonId, bool stale);
    void ShowStatus(const QString& text);
    // The window frame's margins, once the window system has framed the
    // sheet; until then a generous guess.
    QMargins FrameMargins() const;
    // Every text of the sheet's own in the language now installed.
    void Retranslate();
    bool m_fittedToFrame = false;
    bool m_keepState = false;
    bool m_languageNotKept = false;
    int m_firstIndex = 0;
    // Per page: the saved texts not yet typed in (the page not shown yet).
    std::vector<std::vector<std::pair<QString, QString>>> m_savedPages;

    ui::PageSheet m_sheet;
    std::vector<qt::QtPageView*> m_views;
    QTabWidget* m_tabs;
    QPushButton* m_confirm;
    QPushButton* m_cancel;
    QPushButton* m_about;
    QComboBox* m_language;
    QPushButton* m_defaults;
    QLabel* m_status;
    LastCalculationBar* m_lastBar;
    QString m_okCaption; // as the pages give it, untranslated
};

} // namespace dornavo::app
