/*
 * Runs a small HTTP responder on the loopback interface for the help tests. Each accepted socket
 * becomes a child of the server object and collects its bytes in a "request" property until the
 * blank line ending the headers arrives. The path of the request line is then logged, and Answer
 * replies according to the current mode. Every reply is sent once, with Content-Length and
 * "Connection: close", and is followed by a disconnect. Stop finds the open sockets again through
 * that parenting.
 */
#include "HelpTestServer.h"

#include <QFile>
#include <QTcpSocket>

namespace dornavo::helptest {

HelpTestServer::HelpTestServer(QString documentsDir) : m_documentsDir(std::move(documentsDir))
{
    connect(&m_server, &QTcpServer::newConnection, this, &HelpTestServer::OnConnection);
}

bool HelpTestServer::Start()
{
    // Port 0 lets the system pick a free port, and Host reads it back afterwards.
    return m_server.listen(QHostAddress(QHostAddress::LocalHost), 0);
}

void HelpTestServer::Stop()
{
    m_server.close();
    // Only sockets parented in OnConnection are found here. deleteLater is used because a socket
    // may still be inside one of its own signals.
    for (QTcpSocket* socket : findChildren<QTcpSocket*>()) {
        socket->abort();
        socket->deleteLater();
    }
}

QString HelpTestServer::Host() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort());
}

void HelpTestServer::OnConnection()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        // Each socket carries its own receive buffer as a dynamic property, so no map from socket
        // to buffer is needed.
        socket->setProperty("request", QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { OnReadable(socket); });
        // A socket deletes itself once the peer or Answer closes it.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void HelpTestServer::OnReadable(QTcpSocket* socket)
{
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    // A request can arrive in several reads, so nothing is answered until the blank line is seen;
    // any body is ignored.
    if (!request.contains("\r\n\r\n")) {
        return;
    }
    // "GET /a.mht HTTP/1.1" splits into three words, and words[1] is "/a.mht". A request line with
    // no space gives an empty path, which Serve answers with 404.
    const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
    const QByteArray path = words.size() >= 2 ? words.at(1) : QByteArray();
    // The path is logged before the mode is looked at, so a Silent server still records the
    // request.
    m_paths << QString::fromLatin1(path);
    Answer(socket, path);
}

void HelpTestServer::Answer(QTcpSocket* socket, const QByteArray& path)
{
    auto send = [socket](const QByteArray& status, const QByteArray& type, const QByteArray& body) {
        socket->write("HTTP/1.1 " + status + "\r\nContent-Type: " + type + "\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        // disconnectFromHost waits for the pending write to go out before closing.
        socket->disconnectFromHost();
    };
    static const QByteArray notFound = "<html><body>Not found</body></html>";
    switch (m_mode) {
    case Mode::Silent:
        // The socket stays open and unanswered, so the client can only time out.
        return;
    case Mode::NotFound:
        send("404 Not Found", "text/html", notFound);
        return;
    case Mode::NotMhtml:
        send("200 OK", "text/html", "<html><head><title>Portal</title></head><body>Sign in</body></html>");
        return;
    case Mode::Garbage: {
        QByteArray body = "MIME-Version: 1.0\r\nContent-Type: multipart/related; type=\"text/html\"; "
                          "boundary=\"----=_Part\"\r\n\r\n";
        for (int i = 0; i < 4096; ++i) {
            body += static_cast<char>((i * 7919) % 251 + 1);
        }
        send("200 OK", "message/rfc822", body);
        return;
    }
    case Mode::Serve:
        break;
    }
    const QByteArray prefix = "/Pelmoro/Help/";
    // For "/Pelmoro/Help/x.mht" the name is "x.mht". Any '/' in the name is refused, so only files
    // lying directly in the documents folder are served.
    const QByteArray name = path.mid(prefix.size());
    QFile file(m_documentsDir + QLatin1Char('/') + QString::fromLatin1(name));
    if (!path.startsWith(prefix) || name.isEmpty() || name.contains('/') || !file.open(QIODevice::ReadOnly)) {
        send("404 Not Found", "text/html", notFound);
        return;
    }
    send("200 OK", "message/rfc822", file.readAll());
}

} // namespace dornavo::helptest
