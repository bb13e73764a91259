#pragma once
// The web page of the help view, part of the viewer library (HelpViewer.h).
#include <QUrl>
#include <QWebEnginePage>

namespace dornavo::help {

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

} // namespace dornavo::help
