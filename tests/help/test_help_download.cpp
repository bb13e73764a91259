// A downloaded help document is kept whole or not at all: a file system that
// fills up while it is written leaves the cached copy as it was (or absent)
// and the download says it failed; with room, the copy is the document sent.
#include <signal.h>
#include <sys/resource.h>

#include <clocale>
#include <memory>
#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "HelpTestServer.h"
#include "help/HelpDownload.h"

using namespace dornavo;
using helptest::HelpTestServer;

namespace {

const QString kDocument = QStringLiteral("Brisquel_Stat_Sondage01_EN.mht");
const QString kSmall = QStringLiteral("small.mht");

// A help document of a few hundred bytes: less than a file's write buffer,
// so that a buffered write would fail only when it is flushed.
QByteArray SmallDocument()
{
    QByteArray page = "<!DOCTYPE html><html><head><title>Small</title></head><body>";
    for (int i = 0; i < 20; ++i) {
        page += "<p>A short help page.</p>";
    }
    page += "</body></html>";
    return "MIME-Version: 1.0\r\nContent-Type: multipart/related; type=\"text/html\"; boundary=\"----=_Part\"\r\n"
           "\r\n------=_Part\r\nContent-Type: text/html; charset=\"utf-8\"\r\n"
           "Content-Location: file:///small.html\r\n\r\n" +
           page + "\r\n------=_Part--\r\n";
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Caps the size of the files this process writes for its lifetime, SIGXFSZ
// ignored, as a file system that is full.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, m_previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

} // namespace

class HelpDownloadTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_documents.isValid());
        const QByteArray built = ReadAll(QStringLiteral(DORNAVO_HELP_DOCS_DIR) + QLatin1Char('/') + kDocument);
        QVERIFY(built.size() > 4096);
        for (const auto& [name, data] : {std::pair{kDocument, built}, std::pair{kSmall, SmallDocument()}}) {
            QFile file(m_documents.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(data), data.size());
        }
        m_server = std::make_unique<HelpTestServer>(m_documents.path());
        QVERIFY(m_server->Start());
    }

    void aDocumentCutShortLeavesTheCachedCopyAsItWas_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<qint64>("limit");
        // A limit inside the first block, in the middle and a byte short of
        // the end; with and without a copy from before.
        const QByteArray older = "an older copy";
        for (const QString& name : {kDocument, kSmall}) {
            const qint64 size = ReadAll(m_documents.filePath(name)).size();
            const QByteArray row = name.toUtf8();
            QTest::newRow(row + ", copy, first block") << name << older << qint64(100);
            QTest::newRow(row + ", copy, last byte") << name << older << size - 1;
            QTest::newRow(row + ", none, middle") << name << QByteArray() << size / 2;
            QTest::newRow(row + ", none, last byte") << name << QByteArray() << size - 1;
        }
    }

    void aDocumentCutShortLeavesTheCachedCopyAsItWas()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, old);
        QFETCH(qint64, limit);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString destination = folder.filePath(name);
        if (!old.isEmpty()) {
            QFile file(destination);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(old), old.size());
        }
        QNetworkAccessManager network;
        help::HelpDownload download(network);
        QSignalSpy finished(&download, &help::HelpDownload::Finished);
        {
            const FileSizeLimit full(static_cast<rlim_t>(limit));
            download.Start(Address(name), destination, 10000, 10 * 1024 * 1024);
            QVERIFY(finished.wait(10000));
        }
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.front().at(0).toBool(), false);
        QVERIFY(finished.front().at(1).toString().startsWith(QStringLiteral("cannot write ")));
        if (old.isEmpty()) {
            QVERIFY(!QFile::exists(destination));
        } else {
            QCOMPARE(ReadAll(destination), old);
        }
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), old.isEmpty() ? 0 : 1);

        // With room, the same download replaces it with the whole document.
        download.Start(Address(name), destination, 10000, 10 * 1024 * 1024);
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.count(), 2);
        QCOMPARE(finished.back().at(0).toBool(), true);
        QCOMPARE(ReadAll(destination), ReadAll(m_documents.filePath(name)));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

private:
    QUrl Address(const QString& name) const
    {
        return QUrl(QStringLiteral("http://") + m_server->Host() + "/Pelmoro/Help/" + name);
    }

    QTemporaryDir m_documents;
    std::unique_ptr<HelpTestServer> m_server;
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::setlocale(LC_ALL, "C");
    HelpDownloadTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_help_download.moc"
