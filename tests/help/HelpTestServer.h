#pragma once
// A tiny HTTP server for the help tests, on 127.0.0.1 and a free port only.
// It serves the built help documents under /Pelmoro/Help/ and logs the path
// of every request; it can also answer 404 to everything, send something that
// is not a document (or only starts as one), or say nothing at all (for
// timeouts).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

namespace dornavo::helptest {

class HelpTestServer : public QObject {
    Q_OBJECT
public:
    enum class Mode {
        Serve,    // the file of that name from the documents' folder, else 404
        NotFound, // 404 to every request
        NotMhtml, // 200 with a plain HTML page
        Garbage,  // 200 with a valid MHTML header, then bytes that are no document
        Silent,   // reads the request and never answers
    };

    explicit HelpTestServer(QString documentsDir);

    bool Start(); // listens on 127.0.0.1, port chosen by the system
    void Stop();  // closes the port and every open connection
    QString Host() const; // "127.0.0.1:PORT"
    void SetMode(Mode mode) { m_mode = mode; }
    const QStringList& RequestedPaths() const { return m_paths; }
    void ClearLog() { m_paths.clear(); }

private:
    void OnConnection();
    void OnReadable(QTcpSocket* socket);
    void Answer(QTcpSocket* socket, const QByteArray& path);

    QTcpServer m_server;
    QString m_documentsDir;
    Mode m_mode = Mode::Serve;
    QStringList m_paths;
};

} // namespace dornavo::helptest
