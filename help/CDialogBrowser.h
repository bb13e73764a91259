#pragma once
// The help window: one modeless window for the whole program, with a web
// view that shows the help documents (MHTML). The window exists from the
// first request until the user closes it (the next request makes a new one)
// or until the sheet ends (DestroyHelpWindow).
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWebEnginePage>

class QLabel;
#include <QWebEngineView>

namespace dornavo::help {

class CDialogBrowser;

// Whether the help view may go to an address: only to the document it shows,
// anchors included.
bool IsHelpNavigationAllowed(const QUrl& target, const QUrl& documentFile);

// An anchor of the document as its links give it (resolved against the
// address the document's HTML part gives itself, documentLocation), as an
// address within the shown file; empty for any other address.
QUrl AnchorInDocument(const QUrl& target, const QUrl& documentFile, const QUrl& documentLocation);

// The page of the help view: JavaScript off, navigation kept to the shown
// document (its anchors followed within it); a link to elsewhere that the
// user clicks goes to the desktop's browser instead (http, https and mailto
// only).
class HelpPage : public QWebEnginePage {
    Q_OBJECT
public:
    explicit HelpPage(QObject* parent);
    void SetDocument(const QUrl& file, const QUrl& location);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    QUrl m_file;
    QUrl m_location;
};

// The window itself (template 135): caption, close box, sizing frame. Its
// close box and Escape end it through CDialogBrowser::OnClose.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    HelpWindow(CDialogBrowser& owner, QWidget* parent);

    QLabel* Notice() const { return m_notice; }
    QLabel* Message() const { return m_message; }

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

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
    // the view.
    virtual bool ShowHelpDocument(const QString& path, QWidget* owner, const QString& notice = QString());
    // Shows a message in place of a document.
    bool ShowHelpMessage(const QString& text, QWidget* owner);
    // The window's close request: the view, then the window, are destroyed.
    void OnClose();
    // Destroys the view and the window, if they exist.
    void DestroyWindow();

    HelpWindow* Window() const { return m_window; }
    QWebEngineView* Browser() const { return m_pBrowser; }

    virtual ~CDialogBrowser() = default;

private:
    bool CreateWindowIfNeeded(QWidget* owner);

    QPointer<HelpWindow> m_window;
    QPointer<QWebEngineView> m_pBrowser;
};

// The one help window object of the process.
extern CDialogBrowser theHelpDialog;

// Removes the help window and its view, if any; called once the sheet has
// closed, before the closing dialog.
void DestroyHelpWindow();

} // namespace dornavo::help
