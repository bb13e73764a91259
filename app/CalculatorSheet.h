#pragma once
#include <vector>

#include <QDialog>

#include "ui/core/PageSheet.h"

class QComboBox;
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
    qt::QtPageView* View(int index) const { return m_views.at(static_cast<std::size_t>(index)); }

    void accept() override;

    // Shrinks the sheet and moves it so that, with a window frame of the
    // given margins, it lies within an area of the screen.
    void FitWithin(const QRect& available, const QMargins& frame);

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void OnTabChanged(int index);
    void RefocusFailedControl();
    void FocusFirstField();
    // The window frame's margins, once the window system has framed the
    // sheet; until then a generous guess.
    QMargins FrameMargins() const;
    // Every text of the sheet's own in the language now installed.
    void Retranslate();
    bool m_fittedToFrame = false;

    ui::PageSheet m_sheet;
    std::vector<qt::QtPageView*> m_views;
    QTabWidget* m_tabs;
    QPushButton* m_confirm;
    QPushButton* m_cancel;
    QPushButton* m_about;
    QComboBox* m_language;
    LastCalculationBar* m_lastBar;
    QString m_okCaption; // as the pages give it, untranslated
};

} // namespace dornavo::app
