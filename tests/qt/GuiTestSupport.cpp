/*
 * Test helpers around Qt widgets and the process's file-size limit. WhenModal polls every 20 ms
 * from a heap timer for the active modal widget, runs its action once on a match and deletes the
 * timer, or gives up after the timeout; AcceptNextWarning builds on it for message boxes.
 * FileSizeLimit lowers the soft RLIMIT_FSIZE and ignores SIGXFSZ for its lifetime, restoring both
 * when destroyed.
 */
#include "GuiTestSupport.h"

#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

namespace dornavo::guitest {

void WhenModal(std::function<bool(QWidget*)> matches, std::function<void(QWidget*)> action, int timeoutMs)
{
    auto* timer = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    // The lambda captures copies and the shared clock, so it keeps polling after this call
    // returns, while the caller's exec() runs.
    QObject::connect(timer, &QTimer::timeout, [timer, clock, matches, action, timeoutMs] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible() && matches(modal)) {
            // The timer is stopped before the action, so an event loop the action starts cannot
            // fire it again and run the action twice.
            timer->stop();
            timer->deleteLater();
            action(modal);
            return;
        }
        if (clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            qWarning("no matching modal window appeared in time");
            // Close whatever is modal so that the test can end and fail.
            if (modal != nullptr) {
                modal->close();
            }
        }
    });
    timer->start(20);
}

void AcceptNextWarning(QStringList* texts)
{
    WhenModal([](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
              [texts](QWidget* w) {
                  auto* box = qobject_cast<QMessageBox*>(w);
                  if (texts != nullptr) {
                      texts->append(box->text());
                  }
                  box->button(QMessageBox::Ok)->click();
              });
}

QWidget* FindControl(QWidget* form, int id)
{
    return form->findChild<QWidget*>(QStringLiteral("ctl%1").arg(id));
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_previous);
    rlimit limit = m_previous;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    // The limit is restored before the handler, so SIGXFSZ is never default-handled while the low
    // limit still holds.
    setrlimit(RLIMIT_FSIZE, &m_previous);
    std::signal(SIGXFSZ, m_previousHandler);
}

} // namespace dornavo::guitest
