#pragma once
#include <optional>

#include <QDialog>
#include <QGroupBox>

#include "app/scenarios/LastCalculation.h"
#include "ui/core/TextConversions.h"

class QButtonGroup;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace dornavo::app {

// The decimal separators a number typed in the adjustment and scenario
// dialogs may use: the point, and in the French and Spanish interface the
// comma too.
ui::DecimalMark DialogDecimalMark();

// A number typed in one of those dialogs' fields, its blanks ignored; empty
// for anything else (ui::ParseNumber with DialogDecimalMark()).
std::optional<double> DialogNumber(const QString& text);

// Why a text is no number, in the interface language: the message that asks
// for a decimal point when the comma is not taken, the number message else.
QString NotANumberMessage(const QString& text);

// The survey adjustment of one calculation: a design effect, or a cluster
// size with the intra-cluster correlation, and the expected non-response,
// with the adjusted counts (and clusters) of the calculation below them. A
// checkable box: unchecked, no adjustment.
class AdjustmentFields : public QGroupBox {
    Q_OBJECT
public:
    AdjustmentFields(const LastCalculation& last, const std::optional<calc::Adjustment>& given, QWidget* parent);

    // The adjustment the fields give; empty when the box is unchecked or a
    // value is refused (Refusal() then says why).
    const std::optional<calc::Adjustment>& Adjustment() const { return m_adjustment; }
    const QString& Refusal() const { return m_refusal; }

    QRadioButton* DesignEffectChoice() const { return m_deffChoice; }
    QRadioButton* ClusterChoice() const { return m_clusterChoice; }
    QLineEdit* DesignEffect() const { return m_deff; }
    QLineEdit* ClusterSize() const { return m_clusterSize; }
    QLineEdit* IntraClusterCorrelation() const { return m_icc; }
    QLineEdit* Nonresponse() const { return m_nonresponse; }
    QLabel* Text() const { return m_text; }

signals:
    void Edited();

private:
    void OnEdited();
    // "which" (the field's refusal), and the point message for a decimal
    // comma where only a point is taken.
    static QString NotANumber(const QLineEdit* edit, const QString& which);

    const LastCalculation& m_last;
    std::optional<calc::Adjustment> m_adjustment;
    QString m_refusal;
    QButtonGroup* m_choices;
    QRadioButton* m_deffChoice;
    QRadioButton* m_clusterChoice;
    QLineEdit* m_deff;
    QLineEdit* m_clusterSize;
    QLineEdit* m_icc;
    QLineEdit* m_nonresponse;
    QLabel* m_text;
};

// The adjustment fields on their own, for the calculation of the
// last-calculation bar: OK keeps what they give (nothing when unchecked).
class AdjustmentDialog : public QDialog {
    Q_OBJECT
public:
    AdjustmentDialog(const LastCalculation& last, const std::optional<calc::Adjustment>& given, QWidget* parent);

    AdjustmentFields* Fields() const { return m_fields; }
    QDialogButtonBox* Buttons() const { return m_buttons; }
    const std::optional<calc::Adjustment>& Adjustment() const { return m_fields->Adjustment(); }

private:
    AdjustmentFields* m_fields;
    QDialogButtonBox* m_buttons;
};

} // namespace dornavo::app
