#include "GuiTestSupport.h"

#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

namespace dornavo::guitest {

void WhenModal(std::function<bool(QWidget*)> matches, std::function<void(QWidget*)> action, int timeoutMs)
{
    auto* timer = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, matches, action, timeoutMs] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible() && matches(modal)) {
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

} // namespace dornavo::guitest
