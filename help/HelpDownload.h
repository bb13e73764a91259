#pragma once
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
#include <QNetworkReply>

namespace dornavo::help {

// One download of a help document into a file of ours, asynchronous: the
// caller's event loop keeps serving the windows meanwhile. It fails when the
// server cannot be reached, when it answers with an HTTP status outside 2xx
// (404, 500 ...), when the whole transfer lasts longer than the timeout, when
// the answer is larger than the limit, or when it is not an MHTML document.
// The file is written only when everything succeeded, and replaced at once.
class HelpDownload : public QObject {
    Q_OBJECT
public:
    HelpDownload(QNetworkAccessManager& network, QObject* parent = nullptr);
    ~HelpDownload() override;

    void Start(const QUrl& url, const QString& destination, int timeoutMs, qint64 maxBytes);
    // Ends the transfer without a Finished signal.
    void Cancel();
    bool IsRunning() const { return m_reply != nullptr; }

signals:
    // ok: the document is in the destination file. Otherwise why it failed.
    void Finished(bool ok, const QString& failure);

private:
    void OnMetaData();
    void OnReadyRead();
    void OnFinished();
    void Fail(const QString& failure);
    void Stop();

    QNetworkAccessManager& m_network;
    QPointer<QNetworkReply> m_reply;
    QTimer m_deadline;
    QByteArray m_data;
    QString m_destination;
    qint64 m_maxBytes = 0;
};

} // namespace dornavo::help
