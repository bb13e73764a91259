#include "help/HelpDownload.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>

#include "help/Mhtml.h"

namespace dornavo::help {
namespace {

// A help document: an MHTML document that parses whole, whose first part is
// an HTML page. A valid header followed by anything else is not one.
bool IsHelpDocument(const QByteArray& data)
{
    MhtmlDocument document;
    if (!ParseMhtml(std::string_view(data.constData(), static_cast<std::size_t>(data.size())), document, nullptr)) {
        return false;
    }
    const MhtmlPart& page = document.parts.front();
    if (MimeValue(page.contentType) != "text/html") {
        return false;
    }
    const QByteArray start = QByteArray::fromStdString(page.body.substr(0, 1024)).trimmed().toLower();
    return start.startsWith("<!doctype html") || start.startsWith("<html");
}

} // namespace

HelpDownload::HelpDownload(QNetworkAccessManager& network, QObject* parent) : QObject(parent), m_network(network)
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] { Fail(QStringLiteral("timeout")); });
}

HelpDownload::~HelpDownload()
{
    Stop();
}

void HelpDownload::Start(const QUrl& url, const QString& destination, int timeoutMs, qint64 maxBytes)
{
    Stop();
    m_data.clear();
    m_destination = destination;
    m_maxBytes = maxBytes;

    QNetworkRequest request(url);
    // Redirects are followed only to addresses at least as safe, a few times.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    m_reply = m_network.get(request);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &HelpDownload::OnMetaData);
    connect(m_reply, &QNetworkReply::readyRead, this, &HelpDownload::OnReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &HelpDownload::OnFinished);
    m_deadline.start(timeoutMs);
}

void HelpDownload::Cancel()
{
    Stop();
}

void HelpDownload::Stop()
{
    m_deadline.stop();
    if (m_reply != nullptr) {
        QNetworkReply* reply = m_reply;
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void HelpDownload::Fail(const QString& failure)
{
    Stop();
    m_data.clear();
    emit Finished(false, failure);
}

void HelpDownload::OnMetaData()
{
    if (m_reply == nullptr) {
        return;
    }
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > m_maxBytes) {
        Fail(QStringLiteral("too large"));
    }
}

void HelpDownload::OnReadyRead()
{
    if (m_reply == nullptr) {
        return;
    }
    m_data += m_reply->read(m_maxBytes + 1 - m_data.size());
    if (m_data.size() > m_maxBytes) {
        Fail(QStringLiteral("too large"));
    }
}

void HelpDownload::OnFinished()
{
    if (m_reply == nullptr) {
        return;
    }
    OnReadyRead();
    if (m_reply == nullptr) {
        return; // failed while reading the rest
    }
    const QNetworkReply::NetworkError error = m_reply->error();
    const QString errorText = m_reply->errorString();
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    Stop();
    if (error != QNetworkReply::NoError) {
        Fail(QStringLiteral("network: ") + errorText);
        return;
    }
    if (status < 200 || status > 299) {
        Fail(QStringLiteral("HTTP status %1").arg(status));
        return;
    }
    if (!IsHelpDocument(m_data)) {
        Fail(QStringLiteral("not an MHTML document"));
        return;
    }
    QDir().mkpath(QFileInfo(m_destination).absolutePath());
    // Whole or absent: the document goes to a temporary file in one
    // unbuffered write (a buffered one fails only in the flush of commit(),
    // which renames all the same), whose length on disk is checked before the
    // rename.
    QSaveFile file(m_destination);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(m_data) != m_data.size() ||
        file.size() != m_data.size() || !file.commit()) {
        file.cancelWriting();
        Fail(QStringLiteral("cannot write ") + m_destination);
        return;
    }
    m_data.clear();
    emit Finished(true, QString());
}

} // namespace dornavo::help
