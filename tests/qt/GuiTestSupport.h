#pragma once
// Helpers for the GUI tests: answering modal windows that a click opens, and
// finding a page's controls by their template ids.
#include <csignal>
#include <functional>

#include <sys/resource.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

class QWidget;

namespace dornavo::guitest {

// Waits (processing events) until a modal window is active and the predicate
// holds, then runs the action on it. Polls from a timer so that it can answer
// a window whose exec() is running; fails the test after a timeout.
// Returns at once; the action runs later.
void WhenModal(std::function<bool(QWidget*)> matches, std::function<void(QWidget*)> action, int timeoutMs = 10000);

// Answers the next warning box with OK and appends its text to `texts`.
void AcceptNextWarning(QStringList* texts);

// The control of a form that carries a template id.
template <typename Widget>
Widget* ControlOf(QWidget* form, int id);

QWidget* FindControl(QWidget* form, int id);

// A file's whole content (empty when it cannot be read), and a file written
// whole (false when it could not be).
QByteArray ReadAll(const QString& path);
bool WriteAll(const QString& path, const QByteArray& bytes);

// Files written by this process can grow to `bytes` and no further, as on a
// full disk: a write beyond fails (EFBIG) instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

} // namespace dornavo::guitest

#include <QWidget>
template <typename Widget>
Widget* dornavo::guitest::ControlOf(QWidget* form, int id)
{
    return qobject_cast<Widget*>(FindControl(form, id));
}

// A QtTest main that pins the C locale after Qt has set the system's.
#define DORNAVO_GUI_TEST_MAIN(TestClass)                                                                    \
    int main(int argc, char** argv)                                                                         \
    {                                                                                                       \
        QApplication app(argc, argv);                                                                       \
        std::setlocale(LC_ALL, "C");                                                                        \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                            \
        TestClass tc;                                                                                       \
        return QTest::qExec(&tc, argc, argv);                                                               \
    }
