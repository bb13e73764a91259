// The program in French, Spanish and English: the language selector, the
// texts of every page, what the user typed, the warnings, the help requests,
// and room for every text.
#include <clocale>
#include <cstdio>
#include <map>
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "GuiTestSupport.h"
#include "SheetFixture.h"
#include "app/CalculatorSheet.h"
#include "app/Dialogs.h"
#include "app/RunCalculatorSheet.h"
#include "app/Translations.h"
#include "pages/PageRegistry.h"
#include "ui/core/Help.h"
#include "ui/core/Language.h"
#include "ui/core/Messages.h"
#include "ui/qt/QtPageView.h"

using namespace dornavo;
using guitest::ControlOf;
using guitest::ShownSheet;
using guitest::Type;

namespace {

// The three languages in the order the per-language loops visit them; French comes first and is
// also what cleanup restores after each test.
const std::int32_t kLanguages[] = {ui::French, ui::Spanish, ui::English};

// Every text of a form that a user reads, each with its widget and what it
// is: a label's or a button's text, a group's title, a tooltip, a caption.
struct FormText {
    // The widget that owns the text; CurrentText reads it again later to get the text as it is
    // after a switch.
    QWidget* widget;
    // One of "text", "title", "toolTip" or "windowTitle"; CurrentText compares it to choose which
    // getter to call again.
    const char* what;
    // The text when TextsOf ran; in the translation test this is the French source and the key
    // looked up in the translation context.
    QString text;
};

// The form is prepended so its own text comes first. One widget can give two entries, its text and
// its tooltip, and only the form gives a window title, added last.
std::vector<FormText> TextsOf(QWidget* form)
{
    std::vector<FormText> texts;
    QList<QWidget*> widgets = form->findChildren<QWidget*>();
    widgets.prepend(form);
    for (QWidget* w : widgets) {
        if (auto* label = qobject_cast<QLabel*>(w)) {
            texts.push_back({w, "text", label->text()});
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            texts.push_back({w, "text", button->text()});
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            texts.push_back({w, "title", group->title()});
        }
        // Tooltips are read from every widget, not only labels, buttons and groups; empty tooltips
        // give no entry.
        if (!w->toolTip().isEmpty()) {
            texts.push_back({w, "toolTip", w->toolTip()});
        }
    }
    texts.push_back({form, "windowTitle", form->windowTitle()});
    return texts;
}

// Calls the same getter TextsOf used for this entry, so the value is compared like for like. Only
// groups get a "title" entry, and "text" entries are made only for labels and buttons, so the
// casts below match the widget they are given.
QString CurrentText(const FormText& t)
{
    const QString what = QLatin1String(t.what);
    if (what == QLatin1String("toolTip")) {
        return t.widget->toolTip();
    }
    if (what == QLatin1String("windowTitle")) {
        return t.widget->windowTitle();
    }
    if (what == QLatin1String("title")) {
        return qobject_cast<QGroupBox*>(t.widget)->title();
    }
    if (auto* label = qobject_cast<QLabel*>(t.widget)) {
        return label->text();
    }
    return qobject_cast<QAbstractButton*>(t.widget)->text();
}

// What the user has put into a form: edit texts, list texts, checked states.
QStringList InputsOf(QWidget* form)
{
    // Entries read as "objectName=value", e.g. "ctl1070=7" or "opt=1". QCOMPARE on two such lists
    // is order-sensitive, so they match only if the children come back in the same order.
    QStringList inputs;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            // A line edit whose parent is a combo box is that combo's own editor and is skipped;
            // its text would change with the translated items, and the combo already gives its
            // index.
            if (edit->parentWidget() == nullptr || qobject_cast<QComboBox*>(edit->parentWidget()) == nullptr) {
                inputs << w->objectName() + QLatin1Char('=') + edit->text();
            }
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // The choice, not its text: a list of words is translated.
            inputs << w->objectName() + QLatin1Char('=') + QString::number(combo->currentIndex());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w); button != nullptr && button->isCheckable()) {
            // A checkable button gives 1 or 0 for its checked state.
            inputs << w->objectName() + QLatin1Char('=') + QString::number(button->isChecked());
        }
    }
    return inputs;
}

// The help paths that the pages' "?" buttons ask for.
class RecordingRequester : public ui::HelpRequester {
public:
    // Records the path that ui::HelpDocumentPath builds for the page instead of opening anything;
    // the help test checks the last entry and the count.
    void RequestHelp(int pageNumber) override { paths << QString::fromStdString(ui::HelpDocumentPath(pageNumber)); }
    QStringList paths;
};

// Simulates a user's pick in the language selector. setCurrentIndex alone does not emit activated,
// which is the user-interaction signal, so the test emits it by hand to reach whatever the sheet
// connected to it. processEvents then delivers posted events before the caller checks anything.
void Choose(app::CalculatorSheet& sheet, std::int32_t language)
{
    QComboBox* selector = sheet.LanguageSelector();
    // findData gives -1 when no item carries this language as its data.
    const int index = selector->findData(language);
    // On failure QVERIFY returns from this helper only; the test is already marked failed, but the
    // caller goes on.
    QVERIFY(index >= 0);
    selector->setCurrentIndex(index);
    emit selector->activated(index);
    QCoreApplication::processEvents();
}

QString Code(std::int32_t language)
{
    // The language's code in the help file names, in French, Spanish, English order: English gives
    // "EN", so the help path ends in "_EN.mht".
    return ui::ByLanguage<QString>(language, QStringLiteral("FR"), QStringLiteral("SP"), QStringLiteral("EN"));
}

} // namespace

class LanguagesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Points user-scope settings at the temporary directory, so every QSettings() in these
        // tests reads and writes there.
        QVERIFY(m_settingsDir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
        app::RegisterApplicationIdentity();
    }

    void cleanup()
    {
        // Runs after each test: back to French, posted events delivered, then settings cleared.
        // Clearing comes last, so anything stored by the reset is removed too and the next test
        // starts with no stored choice.
        app::SetProgramLanguage(ui::French);
        QCoreApplication::processEvents();
        QSettings().clear();
    }

    void theLocaleDecidesAtFirstStartThenTheStoredChoice()
    {
        // Spanish and English locales map to their language; any other, such as German or the C
        // locale, falls back to French.
        QCOMPARE(app::LanguageForLocale(QLocale(QStringLiteral("fr_CA"))), ui::French);
        QCOMPARE(app::LanguageForLocale(QLocale(QStringLiteral("es_MX"))), ui::Spanish);
        QCOMPARE(app::LanguageForLocale(QLocale(QStringLiteral("en_GB"))), ui::English);
        QCOMPARE(app::LanguageForLocale(QLocale(QStringLiteral("de_DE"))), ui::French);
        QCOMPARE(app::LanguageForLocale(QLocale::c()), ui::French);

        QSettings().clear();
        QCOMPARE(app::StartupLanguage(), app::LanguageForLocale(QLocale::system()));
        // A stored value that names no language is ignored, and the system locale decides as if
        // nothing were stored.
        QSettings().setValue(app::LanguageSettingsKey(), QStringLiteral("klingon"));
        QCOMPARE(app::StartupLanguage(), app::LanguageForLocale(QLocale::system()));

        // The selector stores the choice; the next start restores it.
        ShownSheet s;
        Choose(*s.sheet, ui::English);
        // The selector stores the choice under the settings key as "en".
        QCOMPARE(QSettings().value(app::LanguageSettingsKey()).toString(), QStringLiteral("en"));
        QCOMPARE(app::StartupLanguage(), ui::English);
        // A second choice overwrites the first, and StartupLanguage follows it.
        Choose(*s.sheet, ui::Spanish);
        QCOMPARE(app::StartupLanguage(), ui::Spanish);
    }

    void switchingTranslatesEveryPageAndKeepsWhatWasTyped()
    {
        ShownSheet s;
        const auto& entries = pages::CalculatorPages();
        // Both maps are keyed by form pointer. The test thus relies on a switch retranslating the
        // existing forms; a new form object would find an empty entry here.
        std::map<QWidget*, std::vector<FormText>> french;
        std::map<QWidget*, QStringList> typed;
        QStringList frenchTabs;
        for (const pages::PageEntry& entry : entries) {
            QWidget* form = s.Open(entry.number);
            QVERIFY(form != nullptr);
            french[form] = TextsOf(form);
            // Something typed on every page: its first edit field.
            for (QLineEdit* edit : form->findChildren<QLineEdit*>()) {
                // Only an enabled, editable edit named "ctl" plus a number qualifies; mid(3) drops
                // "ctl", so "ctl1070" gives control 1070 to Type.
                if (edit->isEnabled() && !edit->isReadOnly() && edit->objectName().startsWith(QStringLiteral("ctl"))) {
                    Type(form, edit->objectName().mid(3).toInt(), QStringLiteral("7"));
                    break;
                }
            }
            // The inputs are captured after typing, while still in French, as the reference for
            // every later language.
            typed[form] = InputsOf(form);
        }
        // The French tab captions, to check after the final French round.
        for (int i = 0; i < s.sheet->Tabs()->count(); ++i) {
            frenchTabs << s.sheet->Tabs()->tabText(i);
        }
        s.Open(1);

        // Spanish, English, then French: the last round proves that switching back restores every
        // original text.
        for (std::int32_t language : {ui::Spanish, ui::English, ui::French}) {
            Choose(*s.sheet, language);
            QCOMPARE(ui::CurrentLanguage, language);
            QCOMPARE(s.sheet->LanguageSelector()->currentData().toInt(), language);
            QCOMPARE(s.sheet->windowTitle(),
                     ui::ByLanguage<QString>(
                         language,
                         QStringLiteral(" Dornavo! Calcul de tailles d'échantillon pour les enquêtes en épidémiologie"),
                         QStringLiteral("Cálculo del tamaño de muestra para encuestas epidemiológicas"),
                         QStringLiteral("Sample size calculator for epidemiological surveys")));
            QCOMPARE(s.sheet->ConfirmButton()->text(), ui::ByLanguage<QString>(language, QStringLiteral("Exit"),
                                                                               QStringLiteral("Salir"),
                                                                               QStringLiteral("Exit")));
            QCOMPARE(s.sheet->CancelButton()->text(),
                     ui::ByLanguage<QString>(language, QStringLiteral("Annuler"), QStringLiteral("Cancelar"),
                                             QStringLiteral("Cancel")));
            // For Spanish and English the compiled file is loaded from resources to check that
            // each text has its own entry; French is the source language, and the || skips loading
            // for it.
            QTranslator compiled;
            QVERIFY(language == ui::French ||
                    compiled.load(QStringLiteral(":/i18n/dornavo_") + (language == ui::Spanish ? "es" : "en")));
            for (std::size_t i = 0; i < entries.size(); ++i) {
                // Form i is the form at tab i and order[i] is its page; its object name "page"
                // plus the template id, e.g. "page3", is the translation context.
                QWidget* form = s.Form(static_cast<int>(i));
                const QByteArray context = form->objectName().toLatin1();
                QCOMPARE(context, QByteArray("page") + QByteArray::number(s.order[i]->TemplateId()));
                // The tab caption is the form's caption.
                QCOMPARE(s.sheet->Tabs()->tabText(static_cast<int>(i)), form->windowTitle());
                int translated = 0;
                for (const FormText& source : french[form]) {
                    // translate uses the application's installed translators and returns the
                    // source when none has an entry, so in French the expected text is the source
                    // itself.
                    const QString expected = QCoreApplication::translate(context.constData(), source.text.toUtf8());
                    QVERIFY2(CurrentText(source) == expected,
                             qPrintable(form->objectName() + "/" + source.widget->objectName() + "." + source.what +
                                        ": \"" + CurrentText(source) + "\", not \"" + expected + "\""));
                    if (language == ui::French) {
                        QCOMPARE(CurrentText(source), source.text);
                    } else if (!source.text.isEmpty()) {
                        // The compiled translations hold every text.
                        QVERIFY2(!compiled.translate(context.constData(), source.text.toUtf8()).isEmpty(),
                                 qPrintable(QStringLiteral("untranslated: ") + form->objectName() + " \"" +
                                            source.text + "\""));
                        // Counts only texts that really differ; a word the same in both languages,
                        // like "Exit", passes the entry check but is not counted.
                        translated += expected != source.text ? 1 : 0;
                    }
                }
                if (language != ui::French) {
                    // More than five differing texts per form, so a form left in French fails even
                    // if a few words coincide.
                    QVERIFY(translated > 5);
                }
                // The typed "7", the checked states and the combo indices all survive the switch.
                QCOMPARE(InputsOf(form), typed[form]);
            }
        }
        for (int i = 0; i < s.sheet->Tabs()->count(); ++i) {
            QCOMPARE(s.sheet->Tabs()->tabText(i), frenchTabs[i]);
        }
    }

    void theWordsOfEachLanguage()
    {
        ShownSheet s;
        // Labels are found by their French text and the pointers kept, so each check after a
        // switch reads the same label objects retranslated in place.
        const auto labelOf = [](QWidget* form, const QString& text) -> QLabel* {
            for (QLabel* label : form->findChildren<QLabel*>()) {
                if (label->text() == text) {
                    return label;
                }
            }
            return nullptr;
        };
        QLabel* risk = labelOf(s.Open(3), QStringLiteral("Risque d'erreur :"));
        // Page 3 is already open, so its form is reached by tab index instead of opening it again.
        QLabel* power = labelOf(s.Form(s.IndexOfPage(3)), QStringLiteral("Puissance :"));
        QLabel* size = labelOf(s.Open(7), QStringLiteral("Effectif de l'échantillon :"));
        QVERIFY(risk != nullptr && power != nullptr && size != nullptr);
        // Maps a page number to its tab index and reads the caption; captions in these languages
        // begin with a space.
        const auto tab = [&](int page) { return s.sheet->Tabs()->tabText(s.IndexOfPage(page)); };
        Choose(*s.sheet, ui::Spanish);
        QCOMPARE(tab(3), QStringLiteral(" Casos y controles"));
        QCOMPARE(tab(4), QStringLiteral(" Cohortes"));
        QCOMPARE(risk->text(), QStringLiteral("Riesgo de error:"));
        QCOMPARE(power->text(), QStringLiteral("Potencia:"));
        QCOMPARE(size->text(), QStringLiteral("Tamaño de la muestra:"));
        Choose(*s.sheet, ui::English);
        QCOMPARE(tab(3), QStringLiteral(" Case-control"));
        QCOMPARE(tab(4), QStringLiteral(" Cohort"));
        QCOMPARE(risk->text(), QStringLiteral("Error risk (α):"));
        QCOMPARE(power->text(), QStringLiteral("Power:"));
        QCOMPARE(size->text(), QStringLiteral("Sample size:"));
    }

    void warningsAndHelpFollowTheLanguage()
    {
        // Installed before the sheet is built and removed at the end, so only this test's help
        // requests are recorded.
        RecordingRequester requester;
        ui::SetHelpRequester(&requester);
        ShownSheet s;
        for (std::int32_t language : kLanguages) {
            Choose(*s.sheet, language);
            QWidget* proportion = s.Open(1);
            // "2" in control 1070 is rejected by page 1's check; pressing button 1764 must raise
            // exactly one warning in the current language.
            Type(proportion, 1070, QStringLiteral("2"));
            QStringList warnings;
            QString okText;
            // Records the box's text and its OK caption, then clicks OK so the modal box closes
            // and the mouse click returns.
            guitest::WhenModal([](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
                               [&](QWidget* w) {
                                   auto* box = qobject_cast<QMessageBox*>(w);
                                   warnings << box->text();
                                   okText = box->button(QMessageBox::Ok)->text();
                                   box->button(QMessageBox::Ok)->click();
                               });
            QTest::mouseClick(ControlOf<QPushButton>(proportion, 1764), Qt::LeftButton);
            QCOMPARE(warnings, QStringList{QString::fromStdString(
                                   ui::MessageTextIn(ui::MessageKey::WARN_ESTIMATED_PERCENT_RANGE, language))});
            if (language == ui::Spanish) {
                // The '&' marks a mnemonic and is not part of the word.
                QCOMPARE(okText.remove(QLatin1Char('&')), QStringLiteral("Aceptar"));
            }
            // A valid value replaces the rejected one before the next language.
            Type(proportion, 1070, QStringLiteral("0.5"));

            QWidget* caseControl = s.Open(3);
            QTest::mouseClick(ControlOf<QPushButton>(caseControl, ui::kHelpButtonId), Qt::LeftButton);
            // The path carries the language's code, e.g. Spanish gives
            // "Brisquel_Stat_Sondage03_SP.mht".
            QCOMPARE(requester.paths.last(),
                     QStringLiteral("/Pelmoro/Help/Brisquel_Stat_Sondage03_%1.mht").arg(Code(language)));
        }
        // One help request per language, three in all.
        QCOMPARE(requester.paths.size(), 3);
        ui::SetHelpRequester(nullptr);
    }

    void dialogsOpenInTheChosenLanguage()
    {
        ShownSheet s;
        Choose(*s.sheet, ui::English);
        QCOMPARE(s.sheet->AboutButton()->text(), QStringLiteral("About Dornavo! ..."));
        // Built after English was chosen, so it opens in English.
        app::CAboutDlg about;
        QCOMPARE(about.windowTitle(), QStringLiteral("About Dornavo!"));
        app::CDialogQuitter closing;
        QCOMPARE(closing.windowTitle(), QStringLiteral("Thank you for using Dornavo!"));
        QCOMPARE(closing.findChild<QPushButton*>(QStringLiteral("quitButton"))->text(), QStringLiteral("Quit"));
        // An open dialog follows a change at once.
        Choose(*s.sheet, ui::Spanish);
        // The closing dialog stays open across these switches and its texts follow each one.
        QCOMPARE(closing.windowTitle(), QStringLiteral("Gracias por usar Dornavo!"));
        QCOMPARE(closing.findChild<QPushButton*>(QStringLiteral("quitButton"))->text(), QStringLiteral("Salir"));
        Choose(*s.sheet, ui::French);
        QCOMPARE(closing.windowTitle(), QStringLiteral("Merci d'avoir utilisé Dornavo!"));
    }

    void noTextIsCutAtTheOpeningSize()
    {
        for (std::int32_t language : kLanguages) {
            // The language is set before the sheet is built so it opens already translated, and
            // the window must be exposed so the geometry is final.
            app::SetProgramLanguage(language);
            QCoreApplication::processEvents();
            ShownSheet s;
            QVERIFY(QTest::qWaitForWindowExposed(s.sheet.get()));
            const QString lang = Code(language);
            // The sheet's own controls join the first tab's widgets only, since the list is
            // cleared after each tab.
            std::vector<QWidget*> widgets = {s.sheet->AboutButton(), s.sheet->LanguageSelector(),
                                             s.sheet->ConfirmButton(), s.sheet->CancelButton()};
            for (int i = 0; i < s.sheet->Tabs()->count(); ++i) {
                // The tab is made current and events processed so its page is laid out and
                // isVisible holds only for what is shown.
                s.sheet->Tabs()->setCurrentIndex(i);
                QCoreApplication::processEvents();
                QWidget* form = s.Form(i);
                for (QWidget* w : form->findChildren<QWidget*>()) {
                    if (w->isVisible() && (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
                                           qobject_cast<QGroupBox*>(w))) {
                        widgets.push_back(w);
                    }
                }
                for (QWidget* w : widgets) {
                    const QSize hint = w->sizeHint();
                    auto* label = qobject_cast<QLabel*>(w);
                    auto* push = qobject_cast<QPushButton*>(w);
                    // By default the size hint must fit in both width and height.
                    bool fits = hint.width() <= w->width() && hint.height() <= w->height();
                    if (label != nullptr && label->wordWrap()) {
                        // A word-wrapped label needs only enough height for the lines it takes at
                        // its current width.
                        fits = label->heightForWidth(w->width()) <= w->height();
                    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
                        // A group's contents may be squeezed: its title fits.
                        fits = group->fontMetrics().horizontalAdvance(group->title()) + 16 <= w->width();
                    } else if (push != nullptr) {
                        // A push button's hint has a style's minimum width
                        // (the small "?" buttons have less): its text fits.
                        fits = push->fontMetrics().horizontalAdvance(push->text().remove(QLatin1Char('&'))) + 6 <=
                                   w->width() &&
                               hint.height() <= w->height();
                    }
                    QVERIFY2(fits, qPrintable(lang + " " + form->objectName() + "/" + w->objectName() + " " +
                                              QString::number(hint.width()) + "x" + QString::number(hint.height()) +
                                              " in " + QString::number(w->width()) + "x" +
                                              QString::number(w->height())));
                }
                widgets.clear();
            }
            // Every tab caption in full, none elided or scrolled away.
            QTabBar* bar = s.sheet->Tabs()->tabBar();
            for (int i = 0; i < bar->count(); ++i) {
                // Each tab must be wider than its caption and lie wholly inside the bar, so no
                // caption is elided or scrolled out of view.
                QVERIFY2(bar->tabRect(i).width() > bar->fontMetrics().horizontalAdvance(bar->tabText(i)) &&
                             bar->rect().contains(bar->tabRect(i)),
                         qPrintable(lang + " tab " + bar->tabText(i) + QStringLiteral(" %1+%2 in %3, screen %4x%5")
                                                                             .arg(bar->tabRect(i).x())
                                                                             .arg(bar->tabRect(i).width())
                                                                             .arg(bar->width())
                                                                             .arg(s.sheet->screen()->size().width())
                                                                             .arg(s.sheet->screen()->size().height())));
            }
        }
    }

private:
    QTemporaryDir m_settingsDir;
};

// The offscreen platform with one 1366 x 768 screen, a laptop's: the sheet
// opens at the size it has on such a screen.
int main(int argc, char** argv)
{
    // The process id in the name keeps concurrent runs from sharing one config file.
    const QString config =
        QDir::temp().filePath(QStringLiteral("dornavo-languages-%1.json").arg(QCoreApplication::applicationPid()));
    {
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(config));
            // Without the config file no test runs.
            return 1;
        }
        // One 1366 x 768 screen at 96 DPI with device pixel ratio 1, so measured pixel sizes are
        // the same on every machine.
        file.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768,
                       "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    }
    // Set before QApplication is built, since the platform plugin and its config file are read at
    // construction.
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toLocal8Bit());
    int status = 0;
    {
        // The application lives in its own scope, so it is destroyed before the config file is
        // removed.
        QApplication app(argc, argv);
        // QApplication adopts the system locale on Unix; this puts the C library back on "C" so
        // its number formatting does not depend on the machine.
        std::setlocale(LC_ALL, "C");
        // Fonts are sized as at 96 DPI, matching the configured screen, for the size checks.
        app.setAttribute(Qt::AA_Use96Dpi, true);
        LanguagesTest tc;
        status = QTest::qExec(&tc, argc, argv);
    }
    QFile::remove(config);
    return status;
}
#include "test_gui_languages.moc"
