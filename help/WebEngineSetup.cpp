#include "help/WebEngineSetup.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QtGlobal>

// Qt's own setter of the global share context, which QGuiApplication uses
// when Qt::AA_ShareOpenGLContexts is set at its start (exported by Qt GUI).
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace dornavo::help {

namespace {

QtMessageHandler g_previousHandler = nullptr;

// Qt warns that the attribute belongs before the application's start; here
// it is set late on purpose, together with the context it stands for.
void WithoutLateAttributeWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("AA_ShareOpenGLContexts"))) {
        return;
    }
    g_previousHandler(type, context, message);
}

void DeleteShareContext()
{
    QOpenGLContext* context = QOpenGLContext::globalShareContext();
    qt_gl_set_global_share_context(nullptr);
    delete context;
}

} // namespace

void PrepareWebEngine()
{
    if (::geteuid() == 0) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr ||
        QOpenGLContext::globalShareContext() != nullptr) {
        return; // before the application, or done already
    }
    // As Qt WebEngine does it when it starts with the application: the
    // context is kept even when OpenGL is not available (the web engine then
    // sees it is not valid and draws without it).
    auto* context = new QOpenGLContext;
    context->create();
    qt_gl_set_global_share_context(context);
    qAddPostRoutine(DeleteShareContext); // before the application's end
    // Contexts made from now on (the web view's) share with it.
    g_previousHandler = qInstallMessageHandler(WithoutLateAttributeWarning);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qInstallMessageHandler(g_previousHandler);
}

} // namespace dornavo::help
