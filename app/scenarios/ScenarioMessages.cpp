/*
 * Turns the calculation layer's refusals and unsolved searches into phrases in the interface
 * language, naming fields by the labels the page shows through FieldLabel and ResultLabel, and
 * writing numbers through calc::NumberText. Refusal(page, error) switches on the error's reason
 * and fills each placeholder from the error's arguments by index. Refusal(AdjustmentRefusal) gives
 * a fixed phrase for each adjustment refusal. Unsolved builds one sentence from the search's low,
 * high and breaking points. The functions are static and share no state, so they can be called in
 * any order.
 */
#include "app/scenarios/ScenarioMessages.h"

#include "app/scenarios/LastCalculation.h"
#include "calc/NumberText.h"

namespace dornavo::app {

namespace {

// QString::fromStdString reads the bytes as UTF-8.
QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// A result's value at a point of a search, as the dialog writes numbers.
QString Count(const calc::SolvePoint& point)
{
    // A point without a result gives an empty string, so the sentence then shows "result = " with
    // nothing after it.
    return point.result ? Q(calc::NumberText(*point.result)) : QString();
}

} // namespace

QString ScenarioMessages::Refusal(const ui::CalculatorPage& page, const calc::CalcError& error)
{
    using Reason = calc::CalcError::Reason;
    // arg quotes an argument as it is, while field replaces it with the label the page shows for
    // the field of that name; which index carries what depends on the reason, as each case below
    // uses it.
    const auto arg = [&](std::size_t i) { return Q(error.Argument(i)); };
    const auto field = [&](std::size_t i) { return FieldLabel(page, error.Argument(i)); };
    switch (error.GetReason()) {
    // Other leaves the switch and ends at the generic refusal below.
    case Reason::Other:
        break;
    case Reason::UnknownPage:
        return tr("la page « %1 » est inconnue").arg(arg(0));
    case Reason::UnknownGroup:
        return tr("le groupe %1 est inconnu sur cette page").arg(arg(0));
    case Reason::UnknownField:
        return tr("le champ « %1 » est inconnu sur cette page").arg(arg(0));
    case Reason::Hidden:
        return tr("« %1 » est masqué avec ces réglages").arg(field(0));
    case Reason::Disabled:
        return tr("« %1 » est désactivé avec ces réglages").arg(field(0));
    case Reason::ResultField:
        return tr("« %1 » est un résultat, pas une entrée").arg(field(0));
    case Reason::DigitsOnly:
        return tr("« %1 » n'accepte que des chiffres, pas « %2 »").arg(field(0), arg(1));
    case Reason::RadioIndex: {
        // Argument 2 is the number of buttons and argument 1 the refused value; the highest index
        // is one less than the count, so 3 buttons read "de 0 à 2", and an unreadable or zero
        // count shows 0 rather than -1.
        const auto count = calc::ParseDigits(error.Argument(2));
        return tr("« %1 » prend le numéro d'un de ses %2 boutons, de 0 à %3, pas « %4 »")
            .arg(field(0), arg(2), QString::number(count && *count > 0 ? *count - 1 : 0), arg(1));
    }
    case Reason::CheckBoxValue:
        return tr("« %1 » est une case à cocher : 0 ou 1, pas « %2 »").arg(field(0), arg(1));
    case Reason::ListItem:
        return tr("la liste « %1 » n'a pas d'élément « %2 »").arg(field(0), arg(1));
    case Reason::NotAnInput:
        return tr("« %1 » n'est pas une entrée de ce groupe").arg(field(0));
    case Reason::VariationSyntax:
        return tr("les valeurs « %1 » ne se lisent pas").arg(arg(0));
    case Reason::NoValues:
        return tr("« %1 » n'a aucune valeur").arg(field(0));
    case Reason::EmptyListItem:
        return tr("la liste de « %1 » a une valeur vide : « %2 »").arg(field(0), arg(1));
    case Reason::TooManyListValues:
        return tr("une liste donne au plus %1 valeurs").arg(arg(0));
    case Reason::RangeSyntax:
        return tr("la plage de « %1 » ne se lit pas : un nombre dans chaque case").arg(field(0));
    case Reason::RangeNotANumber: {
        // Argument 1 names the part of the range and argument 2 its text; an empty text gets its
        // own phrase instead of quoting empty guillemets.
        const std::string part = error.Argument(1);
        const bool empty = error.Argument(2).empty();
        if (part == "from") {
            return empty ? tr("le début de la plage est vide")
                         : tr("le début de la plage n'est pas un nombre : « %1 »").arg(arg(2));
        }
        if (part == "to") {
            return empty ? tr("la fin de la plage est vide")
                         : tr("la fin de la plage n'est pas un nombre : « %1 »").arg(arg(2));
        }
        // Any part other than "from" and "to" is taken to be the step.
        return empty ? tr("le pas est vide") : tr("le pas n'est pas un nombre : « %1 »").arg(arg(2));
    }
    case Reason::RangeNotFinite:
        return tr("une plage prend des nombres finis");
    case Reason::RangeZeroStep:
        return tr("le pas ne peut pas être nul");
    case Reason::RangeWrongWay: {
        // The sign the step needs comes from the two ends: from 10 to 2 asks for a negative step,
        // while to ≥ from, or an end that does not parse, asks for a positive one.
        const auto from = calc::ParseFiniteNumber(error.Argument(0));
        const auto to = calc::ParseFiniteNumber(error.Argument(1));
        return from && to && *to < *from ? tr("pour aller de %1 à %2, le pas doit être négatif").arg(arg(0), arg(1))
                                         : tr("pour aller de %1 à %2, le pas doit être positif").arg(arg(0), arg(1));
    }
    case Reason::TooManyRangeValues:
        return tr("une plage donne au plus %1 valeurs").arg(arg(0));
    case Reason::NotWholeNumber:
        return tr("« %1 » prend des nombres entiers, pas %2").arg(field(0), arg(1));
    case Reason::VariationCount:
        return tr("un scénario fait varier une ou deux entrées");
    case Reason::VariedTwice:
        return tr("la même entrée, « %1 », est choisie deux fois").arg(field(0));
    case Reason::TooManyPoints:
        return tr("un scénario a au plus %1 points").arg(arg(0));
    case Reason::NotContinuous:
        return tr("on ne peut pas résoudre pour « %1 » : c'est un choix ou un effectif, pas une grandeur continue")
            .arg(field(0));
    case Reason::NotACount:
        // This reason names a result rather than an input, so it takes ResultLabel instead of
        // FieldLabel.
        return tr("« %1 » n'est pas un effectif de ce groupe").arg(ResultLabel(page, error.Argument(0)));
    case Reason::AdjustedWithoutAdjustment:
        return tr("une cible ajustée demande un ajustement");
    case Reason::NoEffectSide:
        // When argument 2 names a field, the no-effect value is that field's value, shown by the
        // field's label; otherwise argument 1 holds the value itself.
        if (!error.Argument(2).empty()) {
            return tr("« %1 » est à l'absence d'effet (la valeur de « %2 ») : donnez-lui une valeur au-dessus ou "
                      "au-dessous, du côté où chercher")
                .arg(field(0), field(2));
        }
        return tr("« %1 » est à l'absence d'effet (%2) : donnez-lui une valeur au-dessus ou au-dessous, du côté où "
                  "chercher")
            .arg(field(0), arg(1));
    }
    // Reached by Other and by any reason for which no case returns.
    return tr("le calcul refuse cette demande");
}

QString ScenarioMessages::Refusal(calc::AdjustmentRefusal refusal)
{
    switch (refusal) {
    // None is not a refusal; it leaves the switch and gives the empty string below.
    case calc::AdjustmentRefusal::None:
        break;
    case calc::AdjustmentRefusal::DesignEffectBelowOne:
        return tr("l'effet de plan doit valoir au moins 1");
    case calc::AdjustmentRefusal::ClusterSizeBelowOne:
        return tr("la taille des grappes doit valoir au moins 1");
    case calc::AdjustmentRefusal::CorrelationOutsideZeroOne:
        return tr("la corrélation intra-grappe doit être comprise entre 0 et 1");
    case calc::AdjustmentRefusal::NonresponseOutsideZeroOne:
        return tr("la non-réponse doit valoir au moins 0");
    case calc::AdjustmentRefusal::DesignEffectTooLarge:
        return tr("l'effet de plan doit valoir au plus 100");
    case calc::AdjustmentRefusal::ClusterSizeTooLarge:
        return tr("la taille des grappes doit valoir au plus 10000");
    case calc::AdjustmentRefusal::ClusterDesignEffectTooLarge:
        return tr("l'effet de plan des grappes, 1 + (taille - 1) × corrélation, doit valoir au plus 100");
    case calc::AdjustmentRefusal::NonresponseTooLarge:
        return tr("la non-réponse doit valoir au plus 0.95");
    }
    // None, and any value without a case, give an empty string, so a caller can test isEmpty().
    return QString();
}

QString ScenarioMessages::Unsolved(const calc::SolveResult& solved, const QString& input, const QString& result)
{
    const calc::SolvePoint& low = solved.low;
    const calc::SolvePoint& high = solved.high;
    const calc::SolvePoint& breaking = solved.breaking;
    // Solved has nothing to explain and gives an empty string.
    switch (solved.status) {
    case calc::SolveStatus::Solved:
        break;
    case calc::SolveStatus::OutOfReach:
        // Quotes the result at both the low and the high point, so the reader sees that the target
        // lies beyond both of them.
        return tr("Pas de solution : la cible %1 = %2 est hors d'atteinte (%3 = %4 donne %1 = %5 ; %3 = %6 donne "
                  "%1 = %7).")
            .arg(result, Q(calc::NumberText(solved.target)), input, Q(low.text), Count(low), Q(high.text),
                 Count(high));
    case calc::SolveStatus::NotMonotone:
        // The low, breaking and high points are listed in that order to show where the result
        // changes direction; without a result at the breaking point, the wording falls through to
        // that of a stopped calculation.
        if (breaking.result) {
            return tr("Pas de solution : %1 ne varie pas dans un seul sens avec %2 (%2 = %3 donne %1 = %4 ; "
                      "%2 = %5 donne %1 = %6 ; %2 = %7 donne %1 = %8).")
                .arg(result, input, Q(low.text), Count(low), Q(breaking.text), Count(breaking), Q(high.text),
                     Count(high));
        }
        [[fallthrough]];
    case calc::SolveStatus::NotComputed:
        // The calculation's own message for the point where it stopped is appended as it is, when
        // it gave one.
        if (!breaking.outcome.message.empty()) {
            return tr("Pas de solution : le calcul s'arrête à %1 = %2 : %3")
                .arg(input, Q(breaking.text), Q(breaking.outcome.message));
        }
        return tr("Pas de solution : le calcul s'arrête à %1 = %2.").arg(input, Q(breaking.text));
    }
    return QString();
}

} // namespace dornavo::app
