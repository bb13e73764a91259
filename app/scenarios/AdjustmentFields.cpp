/*
 * Gives the survey adjustment of one calculation as a checkable group box and as a dialog around
 * it, plus number parsing that other dialogs can call. AdjustmentFields rereads every field in
 * OnEdited on each edit, toggle or change of way. OnEdited stores either a valid calc::Adjustment
 * in m_adjustment or a reason in m_refusal, never both, then rewrites the summary label and emits
 * Edited. AdjustmentDialog listens to Edited and enables Apply only when the box is unchecked or
 * the fields give an adjustment. The fields hold a reference to the LastCalculation, which must
 * outlive them.
 */
#include "app/scenarios/AdjustmentFields.h"

#include <algorithm>

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QScreen>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/scenarios/ScenarioMessages.h"
#include "calc/NumberText.h"
#include "ui/core/Language.h"
#include "ui/core/Messages.h"

namespace dornavo::app {

namespace {

QString NumberString(double x)
{
    return QString::fromStdString(calc::NumberText(x));
}

std::optional<double> NumberOf(const QLineEdit* edit)
{
    return DialogNumber(edit->text());
}

} // namespace

ui::DecimalMark DialogDecimalMark()
{
    // English takes only the point, while French and Spanish take the point or the comma. The
    // language is read at each call, so a language change applies to the next parse.
    return ui::CurrentLanguage == ui::English ? ui::DecimalMark::Point : ui::DecimalMark::PointOrComma;
}

std::optional<double> DialogNumber(const QString& text)
{
    QString compact = text;
    // Only the plain space is removed, so "1 000" is parsed as "1000". Tabs and other blank
    // characters stay.
    compact.remove(QLatin1Char(' '));
    return ui::ParseNumber(compact.toStdString(), DialogDecimalMark());
}

QString NotANumberMessage(const QString& text)
{
    // The point message is chosen only when the point alone is taken and a comma is present, as
    // with "1,5" in English. Any other text gets the plain number message.
    const bool comma = DialogDecimalMark() == ui::DecimalMark::Point && text.contains(QLatin1Char(','));
    return QString::fromStdString(
        ui::MessageText(comma ? ui::MessageKey::WARN_ENTER_NUMBER_WITH_POINT : ui::MessageKey::WARN_ENTER_NUMBER));
}

AdjustmentFields::AdjustmentFields(const LastCalculation& last, const std::optional<calc::Adjustment>& given,
                                   QWidget* parent)
    : QGroupBox(tr("&Ajustement de l'enquête"), parent), m_last(last), m_choices(new QButtonGroup(this)),
      m_deffChoice(new QRadioButton(tr("Effet de pla&n :"), this)),
      m_clusterChoice(new QRadioButton(tr("Ta&ille des grappes :"), this)), m_deff(new QLineEdit(this)),
      m_clusterSize(new QLineEdit(this)), m_icc(new QLineEdit(this)), m_nonresponse(new QLineEdit(this)),
      m_text(new QLabel(this))
{
    setObjectName(QStringLiteral("adjustmentBox"));
    // The box's own check turns the whole adjustment on or off, and an unchecked group box
    // disables its children.
    setCheckable(true);
    m_deff->setObjectName(QStringLiteral("designEffectEdit"));
    m_clusterSize->setObjectName(QStringLiteral("clusterSizeEdit"));
    m_icc->setObjectName(QStringLiteral("iccEdit"));
    m_nonresponse->setObjectName(QStringLiteral("nonresponseEdit"));
    m_text->setObjectName(QStringLiteral("adjustmentText"));
    m_text->setWordWrap(true);
    // The text quotes what the user typed: a long word is cut rather than
    // widening the dialog past the screen.
    m_text->setSizePolicy(QSizePolicy::Ignored, m_text->sizePolicy().verticalPolicy());
    m_text->setMinimumWidth(1);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The two ways are exclusive between themselves only, apart from any
    // other radio buttons of the window.
    m_choices->setExclusive(true);
    m_choices->addButton(m_deffChoice);
    m_choices->addButton(m_clusterChoice);
    auto* iccLabel = new QLabel(tr("corrélation intra-grappe :"), this);
    iccLabel->setBuddy(m_icc);
    auto* nonresponseLabel = new QLabel(tr("Non-réponse atten&due :"), this);
    nonresponseLabel->setBuddy(m_nonresponse);
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_deffChoice, 0, 0);
    grid->addWidget(m_deff, 0, 1);
    grid->addWidget(nonresponseLabel, 0, 2);
    grid->addWidget(m_nonresponse, 0, 3);
    grid->addWidget(m_clusterChoice, 1, 0);
    grid->addWidget(m_clusterSize, 1, 1);
    grid->addWidget(iccLabel, 1, 2);
    grid->addWidget(m_icc, 1, 3);
    grid->addWidget(m_text, 2, 0, 1, 4);

    // What was given, as it was entered: clusters, or a design effect.
    const calc::Adjustment shown = given.value_or(calc::Adjustment{});
    // A cluster size of 1 or more means the adjustment was entered as clusters. Any smaller size
    // selects the design-effect way.
    const bool clusters = shown.clusterSize >= 1;
    // The box is checked only when an adjustment was given. With none given, an unchecked box
    // shows the default values.
    setChecked(given.has_value());
    (clusters ? m_clusterChoice : m_deffChoice)->setChecked(true);
    // When clusters were given, the design-effect field shows 1 rather than the derived effect,
    // and it is disabled.
    m_deff->setText(NumberString(clusters ? 1 : shown.designEffect));
    if (clusters) {
        m_clusterSize->setText(NumberString(shown.clusterSize));
        m_icc->setText(NumberString(shown.intraClusterCorrelation));
    }
    m_nonresponse->setText(NumberString(shown.nonresponse));
    // The toggled handler is connected only below, so the initial checks never reach it. The
    // enabled states are therefore set here by hand to match it.
    m_deff->setEnabled(!clusters);
    m_clusterSize->setEnabled(clusters);
    m_icc->setEnabled(clusters);

    connect(this, &QGroupBox::toggled, this, &AdjustmentFields::OnEdited);
    // Choosing a way (by its mnemonic too) goes on to its first field.
    connect(m_deffChoice, &QRadioButton::clicked, m_deff, [this] { m_deff->setFocus(Qt::ShortcutFocusReason); });
    connect(m_clusterChoice, &QRadioButton::clicked, m_clusterSize,
            [this] { m_clusterSize->setFocus(Qt::ShortcutFocusReason); });
    connect(m_deffChoice, &QRadioButton::toggled, this, [this](bool deff) {
        m_deff->setEnabled(deff);
        m_clusterSize->setEnabled(!deff);
        m_icc->setEnabled(!deff);
        OnEdited();
    });
    // All four fields re-evaluate on any text change, whether typed or set by code.
    for (QLineEdit* edit : {m_deff, m_clusterSize, m_icc, m_nonresponse}) {
        connect(edit, &QLineEdit::textChanged, this, &AdjustmentFields::OnEdited);
    }
    // Evaluates the initial values, so Adjustment(), Refusal() and the text are set before anyone
    // reads them.
    OnEdited();
}

QString AdjustmentFields::NotANumber(const QLineEdit* edit, const QString& which)
{
    // A decimal comma where only a point is taken says so.
    if (DialogDecimalMark() == ui::DecimalMark::Point && edit->text().contains(QLatin1Char(','))) {
        return which + QStringLiteral(" (") + NotANumberMessage(edit->text()) + QLatin1Char(')');
    }
    return which;
}

void AdjustmentFields::OnEdited()
{
    // Both results are cleared first, so no stale adjustment or reason outlives an edit.
    m_adjustment.reset();
    m_refusal.clear();
    if (isChecked()) {
        // Turns a calculator refusal into its message, where an empty message means the value is
        // accepted.
        const auto layer = [](calc::AdjustmentRefusal refusal) { return ScenarioMessages::Refusal(refusal); };
        calc::Adjustment adjustment;
        QString refused;
        if (m_deffChoice->isChecked()) {
            const auto deff = NumberOf(m_deff);
            refused = deff ? layer(calc::CheckDesignEffect(*deff))
                           : NotANumber(m_deff, tr("l'effet de plan n'est pas un nombre"));
            // A refused design effect is stored here too, but it reaches m_adjustment only when
            // nothing was refused.
            adjustment.designEffect = deff.value_or(1);
        } else {
            const auto size = NumberOf(m_clusterSize);
            const auto icc = NumberOf(m_icc);
            // The checks run in order, each only if the previous one passed, so the first failure
            // is the one reported: the size, then the correlation, then the two together.
            refused = size ? layer(calc::CheckClusterSize(*size))
                           : NotANumber(m_clusterSize, tr("la taille des grappes n'est pas un nombre"));
            if (refused.isEmpty()) {
                refused = icc ? layer(calc::CheckIntraClusterCorrelation(*icc))
                              : NotANumber(m_icc, tr("la corrélation intra-grappe n'est pas un nombre"));
            }
            if (refused.isEmpty()) {
                // This runs only after both numbers parsed and passed on their own, so both
                // optionals hold values here.
                refused = layer(calc::CheckClusterDesignEffect(*size, *icc));
            }
            if (refused.isEmpty()) {
                // The cluster values are copied in only after all three checks pass, with the
                // design effect derived from them.
                adjustment.designEffect = calc::ClusterDesignEffect(*size, *icc);
                adjustment.clusterSize = *size;
                adjustment.intraClusterCorrelation = *icc;
            }
        }
        // Non-response is checked only after the design part passed, so at most one reason is
        // shown.
        if (refused.isEmpty()) {
            const auto rate = NumberOf(m_nonresponse);
            refused = rate ? layer(calc::CheckNonresponse(*rate))
                           : NotANumber(m_nonresponse, tr("la non-réponse n'est pas un nombre"));
            adjustment.nonresponse = rate.value_or(0);
        }
        if (refused.isEmpty()) {
            m_adjustment = adjustment;
        } else {
            m_refusal = refused;
        }
    }
    if (!isChecked()) {
        m_text->setText(tr("Aucun ajustement : les effectifs de la page."));
    } else if (m_adjustment) {
        // The summary shows the derived design effect even for clusters, followed by the adjusted
        // counts from AdjustedText.
        m_text->setText(tr("Effet de plan %1, non-réponse %2 : %3")
                            .arg(NumberString(m_adjustment->designEffect), NumberString(m_adjustment->nonresponse),
                                 AdjustedText(m_last, *m_adjustment)));
    } else {
        m_text->setText(tr("Ajustement refusé : %1").arg(m_refusal));
    }
    // Emitted on every evaluation, refused or not, including the constructor's, which has no
    // listener yet.
    emit Edited();
}

AdjustmentDialog::AdjustmentDialog(const LastCalculation& last, const std::optional<calc::Adjustment>& given,
                                   QWidget* parent)
    : QDialog(parent), m_fields(new AdjustmentFields(last, given, this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("adjustmentDialog"));
    setWindowTitle(tr("Ajustement : %1").arg(CalculationTitle(*last.page, *last.group)));
    // Opened to adjust: the box starts checked.
    m_fields->setChecked(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_fields);
    layout->addWidget(m_buttons);
    QPushButton* ok = m_buttons->button(QDialogButtonBox::Ok);
    ok->setText(tr("Appli&quer"));
    m_buttons->button(QDialogButtonBox::Cancel)->setText(tr("Annu&ler"));
    ok->setDefault(true);
    // A refused value cannot be applied.
    const auto acceptable = [this, ok] { ok->setEnabled(!m_fields->isChecked() || m_fields->Adjustment()); };
    connect(m_fields, &AdjustmentFields::Edited, this, acceptable);
    // Called once by hand, since the Edited signals sent during construction had no connection.
    acceptable();
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Wide enough for its title (the calculation's), within the screen.
    int width = std::max(sizeHint().width(), fontMetrics().horizontalAdvance(windowTitle()) + 160);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        width = std::min(width, screen->availableGeometry().width() - 40);
    }
    resize(width, sizeHint().height());
    (m_fields->DesignEffectChoice()->isChecked() ? m_fields->DesignEffect() : m_fields->ClusterSize())->setFocus();
    (m_fields->DesignEffectChoice()->isChecked() ? m_fields->DesignEffect() : m_fields->ClusterSize())->selectAll();
}

} // namespace dornavo::app
