// Every page's Designer form against the page's own tables: each bound or
// listed control exists with the right kind of widget, and the generic view
// gives it the template's properties.
#include <clocale>
#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>

#include "GuiTestSupport.h"
#include "pages/PageRegistry.h"
#include "ui/qt/Forms.h"
#include "ui/qt/QtPageView.h"

using namespace dornavo;

// Checks every registered page's loaded form against the page's own bindings and control
// declarations, then checks one digits-only field by typing into it.
class FormsTest : public QObject {
    Q_OBJECT
private slots:
    // One data row per entry of CalculatorPages, named after the entry, so each registered page is
    // checked and a failure names its page.
    void everyPageHasItsForm_data()
    {
        QTest::addColumn<int>("number");
        for (const pages::PageEntry& entry : pages::CalculatorPages()) {
            QTest::newRow(entry.name) << entry.number;
        }
    }

    void everyPageHasItsForm()
    {
        QFETCH(int, number);
        const pages::PageEntry* entry = pages::FindCalculatorPage(number);
        QVERIFY(entry != nullptr);
        std::unique_ptr<ui::CalculatorPage> page = entry->create();
        // The form is loaded without a parent and owned by the unique_ptr, so it is deleted when
        // the row ends; a null result means the page's template has no form in the resources.
        std::unique_ptr<QWidget> form(qt::LoadPageForm(page->TemplateId(), nullptr));
        QVERIFY2(form != nullptr, "the page's form is missing from the resources");
        QCOMPARE(form->windowTitle(), QString::fromStdString(page->Caption()));
        // The view is built before any check below, because the enabled states, palettes, tooltips
        // and validators compared with the declarations are the ones it gives the form's widgets.
        qt::QtPageView view(*page, form.get(), {});

        // Each binding kind expects its own widget: the three text kinds a QLineEdit, a radio
        // group every id in its radioButtons rather than its controlId, a check box a QCheckBox,
        // and a plain control any widget with that id.
        for (const ui::FieldBinding& binding : page->Bindings()) {
            const QByteArray what = QByteArray::fromStdString(binding.name);
            switch (binding.kind) {
            case ui::FieldKind::Number:
            case ui::FieldKind::Integer:
            case ui::FieldKind::Text:
                QVERIFY2(guitest::ControlOf<QLineEdit>(form.get(), binding.controlId) != nullptr, what);
                break;
            case ui::FieldKind::RadioGroup:
                for (int id : binding.radioButtons) {
                    QVERIFY2(guitest::ControlOf<QRadioButton>(form.get(), id) != nullptr, what);
                }
                break;
            case ui::FieldKind::CheckBox:
                QVERIFY2(guitest::ControlOf<QCheckBox>(form.get(), binding.controlId) != nullptr, what);
                break;
            case ui::FieldKind::Control:
                QVERIFY2(guitest::FindControl(form.get(), binding.controlId) != nullptr, what);
                break;
            }
        }

        for (const ui::ControlSpec& declared : page->Controls()) {
            const QByteArray what = QByteArray::number(declared.id);
            QWidget* widget = guitest::FindControl(form.get(), declared.id);
            QVERIFY2(widget != nullptr, what);
            // This is checked both ways: a control declared disabled must start disabled, and one
            // declared enabled must start enabled.
            QCOMPARE(widget->isEnabled(), declared.initiallyEnabled);
            switch (declared.type) {
            case ui::ControlType::Edit: {
                auto* edit = qobject_cast<QLineEdit*>(widget);
                QVERIFY2(edit != nullptr, what);
                QCOMPARE(edit->isReadOnly(), declared.readOnly);
                // A read-only field looks read-only: no input background
                // (and, read-only, no caret), yet it can be selected.
                const QPalette& palette = edit->palette();
                // Read-only is shown by an input background equal to the window colour, so an
                // editable field must keep a Base colour different from Window.
                QCOMPARE(palette.color(QPalette::Base) == palette.color(QPalette::Window), declared.readOnly);
                // Tab focus is required of every edit, read-only ones included, so a result can
                // still be reached and selected from the keyboard.
                QVERIFY(edit->focusPolicy() & Qt::TabFocus);
                // Every input says what it expects, its range and an example.
                if (!declared.readOnly) {
                    // Only editable fields need this: the tooltip must contain at least one digit,
                    // which its range or example supplies.
                    QVERIFY2(edit->toolTip().contains(QRegularExpression(QStringLiteral("\\d"))), what);
                }
                // A validator is present exactly when the declaration asks for digits only, and
                // absent otherwise.
                QCOMPARE(edit->validator() != nullptr, declared.digitsOnly);
                break;
            }
            case ui::ControlType::ComboBox: {
                auto* combo = qobject_cast<QComboBox*>(widget);
                QVERIFY2(combo != nullptr, what);
                // A drop-down list with no edit portion: what it shows is an
                // item, the one the page uses.
                QVERIFY(!combo->isEditable());
                QVERIFY(combo->lineEdit() == nullptr);
                QVERIFY2(!combo->toolTip().isEmpty(), what);
                QStringList items;
                for (const std::string& item : declared.items) {
                    items << QString::fromStdString(item);
                }
                QStringList shown;
                for (int i = 0; i < combo->count(); ++i) {
                    shown << combo->itemText(i);
                }
                // The items must match the declaration in text and in order, with no extra or
                // missing entry.
                QCOMPARE(shown, items);
                break;
            }
            case ui::ControlType::RadioButton:
                QVERIFY2(qobject_cast<QRadioButton*>(widget) != nullptr, what);
                QCOMPARE(qobject_cast<QRadioButton*>(widget)->text(), QString::fromStdString(declared.label));
                break;
            case ui::ControlType::CheckBox:
                QVERIFY2(qobject_cast<QCheckBox*>(widget) != nullptr, what);
                QCOMPARE(qobject_cast<QCheckBox*>(widget)->text(), QString::fromStdString(declared.label));
                break;
            case ui::ControlType::PushButton:
                QVERIFY2(qobject_cast<QPushButton*>(widget) != nullptr, what);
                QCOMPARE(qobject_cast<QPushButton*>(widget)->text(), QString::fromStdString(declared.label));
                break;
            }
        }
    }

    // Typing into a digits-only field drops every other character; page 7's field 1517 is cleared
    // first so its default text does not mix with the keys.
    void digitsOnlyFieldsTakeDigitsOnly()
    {
        const pages::PageEntry* entry = pages::FindCalculatorPage(7);
        QVERIFY(entry != nullptr);
        std::unique_ptr<ui::CalculatorPage> page = entry->create();
        std::unique_ptr<QWidget> form(qt::LoadPageForm(page->TemplateId(), nullptr));
        qt::QtPageView view(*page, form.get(), {});
        auto* population = guitest::ControlOf<QLineEdit>(form.get(), 1517);
        QVERIFY(population != nullptr);
        population->clear();
        QTest::keyClicks(population, "12a-3.5");
        // From "12a-3.5" the letter, the minus sign and the point are refused, which leaves the
        // digits 1, 2, 3, 5 in the order typed.
        QCOMPARE(population->text(), QStringLiteral("1235"));
    }
};

DORNAVO_GUI_TEST_MAIN(FormsTest)
#include "test_gui_forms.moc"
