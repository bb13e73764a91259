#pragma once
#include <limits>
#include <string>
#include <vector>

namespace dornavo::ui {

// The values a group's checks accept for a quantity, bounds included or not.
// A bound may be infinite (a standard deviation has no upper bound).
struct AcceptedRange {
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
    bool lowIncluded = true;
    bool highIncluded = true;

    bool Contains(double x) const
    {
        return (lowIncluded ? x >= low : x > low) && (highIncluded ? x <= high : x < high);
    }
};

// What an input of a group is to a calculation that searches along it.
enum class InputKind {
    // A choice (a radio group, a list, a check box) or a count typed as an
    // integer: it may be varied, never solved for.
    Setting,
    // A continuous quantity (a precision, an error risk, a power, a standard
    // deviation, a duration) within its accepted range.
    Quantity,
    // A quantity set against a value of no effect (a proportion against the
    // other proportion, an odds ratio against 1): the sizes are monotone only
    // on each side of it, and are not defined at it.
    Effect,
};

struct GroupInput {
    std::string field; // the binding's name
    InputKind kind = InputKind::Setting;
    AcceptedRange range;
    // An effect: the value of no effect is the value of this other field when
    // it is named, else noEffectValue.
    std::string noEffectField;
    double noEffectValue = 0;

    static GroupInput Setting(std::string field) { return {std::move(field), InputKind::Setting, {}, {}, 0}; }
    static GroupInput Quantity(std::string field, AcceptedRange range)
    {
        return {std::move(field), InputKind::Quantity, range, {}, 0};
    }
    static GroupInput EffectAgainst(std::string field, AcceptedRange range, std::string otherField)
    {
        return {std::move(field), InputKind::Effect, range, std::move(otherField), 0};
    }
    static GroupInput EffectAgainst(std::string field, AcceptedRange range, double noEffect)
    {
        return {std::move(field), InputKind::Effect, range, {}, noEffect};
    }
};

struct GroupResult {
    std::string field; // the binding's name
    // A number of subjects (a 32-bit integer field): adjusted for a survey's
    // design, and a target when solving for an input.
    bool count = false;

    static GroupResult Count(std::string field) { return {std::move(field), true}; }
    static GroupResult Value(std::string field) { return {std::move(field), false}; }
};

// A numbered group of a page: its "Calculer" button, its title, the fields it
// reads and the fields it computes. A field that several groups read (the
// population size) is an input of each. Inputs that enable others (a radio
// group choosing between a list and a fixed count) come first, so that the
// inputs applied in this order reach every field they enable.
struct PageGroup {
    int number = 0;
    int buttonId = 0;
    std::string title; // the frame's title, without the blanks around it
    std::vector<GroupInput> inputs;
    std::vector<GroupResult> results;
    // A page that writes its errors as text into a result field (the
    // confidence-interval page) names that field: an error text there
    // (IsErrorText) means the calculation was stopped. 0 otherwise.
    int errorTextId = 0;

    const GroupInput* FindInput(const std::string& field) const
    {
        for (const GroupInput& input : inputs) {
            if (input.field == field) {
                return &input;
            }
        }
        return nullptr;
    }
    const GroupResult* FindResult(const std::string& field) const
    {
        for (const GroupResult& result : results) {
            if (result.field == field) {
                return &result;
            }
        }
        return nullptr;
    }
};

// The texts the pages write as errors into a result field begin so in French,
// and with kErrorTextPrefixOther in Spanish and English.
inline constexpr const char* kErrorTextPrefix = "Erreur";
inline constexpr const char* kErrorTextPrefixOther = "Error";

// A result field's text that a page wrote as an error, in any language.
inline bool IsErrorText(const std::string& text)
{
    return text.rfind(kErrorTextPrefix, 0) == 0 || text.rfind(kErrorTextPrefixOther, 0) == 0;
}

} // namespace dornavo::ui
