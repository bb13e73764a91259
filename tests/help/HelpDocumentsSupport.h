#pragma once
// What the help windows' tests share: the built documents (the test defines
// DORNAVO_HELP_DOCS_DIR, where the build writes them) and a wait that runs
// the event loop.
#include <cstddef>
#include <functional>
#include <string_view>

#include <QEventLoop>
#include <QFile>
#include <QObject>
#include <QString>
#include <QTimer>

#include "help/HelpSource.h"
#include "help/Mhtml.h"

namespace dornavo::helptest {

inline constexpr int kLoadTimeoutMs = 20000;

inline QString DocumentPath(const QString& name)
{
    return QStringLiteral(DORNAVO_HELP_DOCS_DIR "/") + name;
}

inline QString DocumentName(int page, const QString& language)
{
    return QStringLiteral("Brisquel_Stat_Sondage%1_%2.mht").arg(page, 2, 10, QLatin1Char('0')).arg(language);
}

// The title inside a built document; empty when it cannot be read.
inline QString DocumentTitle(int page, const QString& language)
{
    QFile file(DocumentPath(DocumentName(page, language)));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray data = file.readAll();
    help::MhtmlDocument document;
    if (!help::ParseMhtml(std::string_view(data.constData(), static_cast<std::size_t>(data.size())),
                                   document, nullptr)) {
        return {};
    }
    return QString::fromStdString(help::HtmlTitle(document.parts.front().body));
}

// Runs a real event loop until the condition holds: Chromium's work is
// scheduled through Qt's event loop, and polling with sleeps in between would
// slow it down many times over.
inline bool WaitFor(const std::function<bool()>& done, int timeoutMs = kLoadTimeoutMs)
{
    if (done()) {
        return true;
    }
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) {
            loop.quit();
        }
    });
    poll.start(5);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

} // namespace dornavo::helptest
