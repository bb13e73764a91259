#pragma once
// The help window: one modeless window for the whole program, with a web
// view that shows the help documents (MHTML). The window exists from the
// first request until the user closes it (the next request makes a new one)
// or until the sheet ends (DestroyHelpWindow). The view comes from the help
// viewer library (HelpViewer.h), loaded when the first document is shown.
#include <QDialog>
#include <QPointer>
#include <QString>

class QLabel;

namespace dornavo::help {

class CDialogBrowser;

// The window itself (template 135): caption, close box, sizing frame. Its
// close box, Escape and Ctrl+W end it through CDialogBrowser::OnClose. It is
// a window of its own beside the sheet, never held above it.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    HelpWindow(CDialogBrowser& owner, QWidget* parent);

    QLabel* Notice() const { return m_notice; }
    QLabel* Message() const { return m_message; }

public slots:
    void reject() override;

signals:
    // A language was chosen while the window exists.
    void LanguageChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    CDialogBrowser& m_owner;
    QLabel* m_notice;
    QLabel* m_message;
};

class CDialogBrowser {
public:
    // Shows the document at path (a local file) in the help window, creating
    // the window (owned by owner) and its web view as needed; the notice, if
    // any, is shown above the document. True when the document was handed to
    // the view; false when the window or the view could not be made (the
    // viewer library missing: the window then exists, without a view).
    virtual bool ShowHelpDocument(const QString& path, QWidget* owner, const QString& notice = QString());
    // Shows a message in place of a document.
    bool ShowHelpMessage(const QString& text, QWidget* owner);
    // The window's close request: the view, then the window, are destroyed.
    void OnClose();
    // Destroys the view and the window, if they exist.
    void DestroyWindow();

    HelpWindow* Window() const { return m_window; }
    // The web view (a QWebEngineView), if any.
    QWidget* Browser() const { return m_pBrowser; }

    virtual ~CDialogBrowser() = default;

private:
    bool CreateWindowIfNeeded(QWidget* owner);

    QPointer<HelpWindow> m_window;
    QPointer<QWidget> m_pBrowser;
};

// The one help window object of the process.
extern CDialogBrowser theHelpDialog;

// Removes the help window and its view, if any; called once the sheet has
// closed, before the closing dialog.
void DestroyHelpWindow();

} // namespace dornavo::help
