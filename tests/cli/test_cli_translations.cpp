// The labels that dornavo-calc prints come translated from the same .ts
// files as the desktop program's texts: every label of every page has its
// Spanish and English translation there.
#include <gtest/gtest.h>

#include <string>

#include "calc/Calculation.h"
#include "pages/PageRegistry.h"
#include "translations/Translate.h"
#include "ui/core/Language.h"

namespace {

using dornavo::translations::FormContext;
using dornavo::translations::HasTranslation;
using dornavo::translations::Translate;

TEST(CliTranslations, EveryLabelOfEveryPageIsTranslated)
{
    for (const dornavo::pages::PageEntry& entry : dornavo::pages::CalculatorPages()) {
        const std::string context = FormContext(entry.create()->TemplateId());
        for (const dornavo::calc::FieldInfo& field : dornavo::calc::DefaultFields(entry)) {
            // A radio group's label is its buttons' joined by " / ".
            std::size_t start = 0;
            while (true) {
                const std::size_t end = field.label.find(" / ", start);
                const std::string part = field.label.substr(start, end - start);
                EXPECT_TRUE(part.empty() || HasTranslation(context, part))
                    << entry.name << " " << field.name << ": \"" << part << "\"";
                if (end == std::string::npos) {
                    break;
                }
                start = end + 3;
            }
        }
    }
}

TEST(CliTranslations, ByLanguageWithTheFrenchSourceAsFallback)
{
    struct Row {
        std::int32_t language;
        const char* expected;
    };
    for (const Row& row : {Row{dornavo::ui::French, "Puissance :"}, Row{dornavo::ui::Spanish, "Potencia:"},
                           Row{dornavo::ui::English, "Power:"}, Row{7, "Puissance :"}, Row{-1, "Puissance :"}}) {
        EXPECT_EQ(Translate("page132", "Puissance :", row.language), row.expected) << row.language;
    }
    // A text of another form's context, or no text of the forms: unchanged.
    EXPECT_EQ(Translate("page999", "Puissance :", dornavo::ui::English), "Puissance :");
    EXPECT_EQ(Translate("page132", "pas un texte", dornavo::ui::Spanish), "pas un texte");
    EXPECT_FALSE(HasTranslation("page132", "pas un texte"));
    // Entities and non-ASCII texts come through as UTF-8.
    EXPECT_EQ(Translate("page132", "Estimation de la valeur de l'odd-ratio :", dornavo::ui::Spanish),
              "Valor esperado del odds ratio:");
    EXPECT_EQ(Translate("about", "Dornavo! version\u00a02.0 (22 mai 2021)", dornavo::ui::English),
              "Dornavo! version\u00a02.0 (22 May 2021)");
    EXPECT_EQ(Translate("page132", " Cas-témoins", dornavo::ui::Spanish), " Casos y controles");
}

} // namespace
