#include "app/RunCalculatorSheet.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <QCoreApplication>

#include "app/CalculatorSheet.h"
#include "app/Dialogs.h"
#include "app/Translations.h"
#include "help/CDialogBrowser.h"
#include "help/OnlineHelp.h"
#include "pages/PageRegistry.h"

namespace dornavo::app {

void ImmediateExit(int status)
{
    std::fflush(nullptr);
    std::_Exit(status);
}

void RegisterApplicationIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("Dornavo!"));
    QCoreApplication::setOrganizationName(QStringLiteral("Dornavo!-TJ/KVL"));
}

void RunCalculatorSheet(const std::function<void(int)>& endProcess)
{
    // The page objects live until the process ends.
    std::vector<std::unique_ptr<ui::CalculatorPage>> pages;
    std::vector<ui::CalculatorPage*> order;
    for (const pages::PageEntry& entry : pages::CalculatorPages()) {
        pages.push_back(entry.create());
        order.push_back(pages.back().get());
    }
    // The language of the user's last choice, or of the system at first.
    SetProgramLanguage(StartupLanguage());
    {
        CalculatorSheet sheet(order);
        // The user's work of the last session comes back, and is kept.
        sheet.KeepState();
        // The pages' "?" buttons reach the help window while the sheet is open.
        help::OnlineHelp onlineHelp(help::InstalledHelpSettings(), &sheet);
        // Modal to nothing but itself, so that the help window beside it
        // takes input and either can be in front.
        sheet.setWindowModality(Qt::WindowModal);
        sheet.exec(); // how it ended is not examined
        help::DestroyHelpWindow();
    }
    {
        CDialogQuitter closing;
        closing.exec(); // nor is this one's result
    }
    endProcess(0);
}

} // namespace dornavo::app
