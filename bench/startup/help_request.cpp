// The first "?" of a session, timed inside the program: the sheet as the
// desktop program builds it, shown on the display; then a click on page 1's
// "?" and the time until the help window is on screen (exposed) and until its
// document has loaded. Prints one line:
//   shown_ms=<t> loaded_ms=<t> rss_before_kib=<n> rss_after_kib=<n>
// The help host comes from the usual settings (DORNAVO_HELP_HOST): point it
// at an address where nothing answers to time the offline copy.
#include <cstdio>
#include <memory>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

#include "app/CalculatorSheet.h"
#include "app/RunCalculatorSheet.h"
#include "help/CDialogBrowser.h"
#include "help/OnlineHelp.h"
#include "help/WebEngineSetup.h"
#include "pages/PageRegistry.h"
#include "ui/core/CalculatorPage.h"
#include "ui/qt/Forms.h"
#include "ui/qt/QtPageView.h"

using namespace dornavo;

namespace {

long ResidentKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').front().toLong();
        }
    }
    return -1;
}

// Whether the view has ended loading its document.
class LoadWatch : public QObject {
    Q_OBJECT
public:
    bool done = false;
public slots:
    void Finished(bool) { done = true; }
};

bool Exposed(QWidget* window)
{
    return window != nullptr && window->isVisible() && window->windowHandle() != nullptr &&
           window->windowHandle()->isExposed();
}

// Serves events until the condition holds or the time is up.
template <typename Condition>
bool Until(Condition done, int timeoutMs = 30000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs) {
            return false;
        }
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    help::PrepareWebEngine();
    QApplication application(argc, argv);
    app::RegisterApplicationIdentity();

    std::vector<std::unique_ptr<ui::CalculatorPage>> pages;
    std::vector<ui::CalculatorPage*> order;
    for (const pages::PageEntry& entry : pages::CalculatorPages()) {
        pages.push_back(entry.create());
        order.push_back(pages.back().get());
    }
    app::CalculatorSheet sheet(order);
    help::OnlineHelp onlineHelp(help::InstalledHelpSettings(), &sheet);
    sheet.show();
    if (!Until([&] { return Exposed(&sheet); })) {
        std::fprintf(stderr, "the sheet never showed\n");
        return 1;
    }
    Until([] { return false; }, 500); // let it settle
    auto* button = sheet.View(0)->Form()->findChild<QPushButton*>(qt::ControlObjectName(ui::kHelpButtonId));
    if (button == nullptr) {
        std::fprintf(stderr, "no \"?\" on page 1\n");
        return 1;
    }
    const long before = ResidentKib();

    LoadWatch watch;
    QPointer<QWidget> view;
    // Watches the view from the moment it exists.
    auto watchView = [&] {
        if (view == nullptr && help::theHelpDialog.Browser() != nullptr) {
            view = help::theHelpDialog.Browser();
            QObject::connect(view, SIGNAL(loadFinished(bool)), &watch, SLOT(Finished(bool)));
        }
    };
    QElapsedTimer clock;
    clock.start();
    button->click();
    if (!Until([&] {
            watchView();
            return Exposed(help::theHelpDialog.Window());
        })) {
        std::fprintf(stderr, "no help window\n");
        return 1;
    }
    const qint64 shown = clock.elapsed();
    const bool loaded = Until([&] {
        watchView();
        return watch.done;
    });
    const qint64 done = clock.elapsed();
    Until([] { return false; }, 1000);
    std::printf("shown_ms=%lld loaded_ms=%lld rss_before_kib=%ld rss_after_kib=%ld\n", static_cast<long long>(shown),
                loaded ? static_cast<long long>(done) : -1LL, before, ResidentKib());
    std::fflush(stdout);
    app::ImmediateExit(0);
}

#include "help_request.moc"
