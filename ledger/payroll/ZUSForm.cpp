/*
 * Edits one taxpayer's monthly contributions and yearly tax rules. LoadContributions copies the
 * current record into the controls, StoreContributions copies them back, and UpdateControls
 * derives from them what is enabled. The rules tying the tax form to the relief come from
 * ZUSFormLogic, and FLoading keeps the handlers quiet while code sets the controls. The two health
 * calculators are separate windows held by reference; the edits are stored first, then each window
 * is given the book and the record before it runs.
 */
#include "ZUSForm.h"

#include "Book.h"
#include "ContributionMonthsFrm.h"
#include "DialogButtons.h"
#include "GuiLingo.h"
#include "HealthCalculation.h"
#include "HealthContributionForm.h"
#include "InputGuard.h"
#include "MessageBoxes.h"
#include "MidClassModeFrm.h"
#include "NamedControls.h"
#include "NumberUtils.h"
#include "Partner.h"
#include "PartnersListFrame.h"
#include "SmartListView.h"
#include "UiServices.h"
#include "YearlyHealthContributionForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

// The calculator windows are only referenced, so they must outlive this one. The constructor
// builds the controls and connects them but loads no record, since Book is still null here.
TZUSWnd::TZUSWnd(UiServices& ui, THealthContributionWnd& health,
                 TYearlyHealthContributionWnd& yearly, QWidget* parent)
    : TContributionsEditWnd(ui, parent), FHealth(health), FYearly(yearly)
{
    setObjectName(u"ZUSWnd"_s);
    setWindowTitle(u"ZUS i PIT"_s);

    auto* gbInsured = new QGroupBox(u"Ubezpieczony / podatnik:"_s, this);
    gbInsured->setObjectName(u"GBInsured"_s);
    PartnersListFrame = new TPartnersListFrame(gbInsured);
    (new QVBoxLayout(gbInsured))->addWidget(PartnersListFrame);

    auto* gbContributions = new QGroupBox(u"Składki ZUS i zaliczki na podatek dochodowy:"_s, this);
    gbContributions->setObjectName(u"GBContributions"_s);
    LContributionsNotice = new QLabel(gbContributions);
    LContributionsNotice->setObjectName(u"LContributionsNotice"_s);
    LContributionsNotice->setWordWrap(true);
    ContributionMonthsFrame = new TContributionMonthsFrame(ui, gbContributions);
    BCalculateHealth = new QPushButton(u"Oblicz składkę zdrowotną..."_s, gbContributions);
    BCalculateHealth->setObjectName(u"BCalculateHealth"_s);
    BCalculateYearlyHealth = new QPushButton(u"Roczna składka zdrowotna..."_s, gbContributions);
    BCalculateYearlyHealth->setObjectName(u"BCalculateYearlyHealth"_s);
    auto* contributions = new QVBoxLayout(gbContributions);
    contributions->addWidget(LContributionsNotice);
    contributions->addWidget(ContributionMonthsFrame, 1);
    auto* calculators = new QHBoxLayout;
    calculators->addStretch();
    calculators->addWidget(BCalculateHealth);
    calculators->addWidget(BCalculateYearlyHealth);
    contributions->addLayout(calculators);

    auto* cbTaxation = new QGroupBox(u"Reguły opodatkowania:"_s, this);
    cbTaxation->setObjectName(u"CBTaxation"_s);
    LTaxMode = new QLabel(u"Sposób obliczenia:"_s, cbTaxation);
    LTaxMode->setObjectName(u"LTaxMode"_s);
    RBProgressive = new QRadioButton(u"wg skali"_s, cbTaxation);
    RBProgressive->setObjectName(u"RBProgressive"_s);
    RBFlat = new QRadioButton(u"liniowo"_s, cbTaxation);
    RBFlat->setObjectName(u"RBFlat"_s);
    // The group makes the two buttons exclusive: checking one unchecks the other. That is why the
    // rest of the code can read RBProgressive alone to know the tax form.
    auto* modes = new QButtonGroup(this);
    modes->addButton(RBProgressive);
    modes->addButton(RBFlat);
    CBExemptedIncome = new QCheckBox(u"Uwzględnij kwotę wolną od podatku"_s, cbTaxation);
    CBExemptedIncome->setObjectName(u"CBExemptedIncome"_s);
    CBIncludeLoss = new QCheckBox(u"Rozlicz stratę z lat poprzednich:"_s, cbTaxation);
    CBIncludeLoss->setObjectName(u"CBIncludeLoss"_s);
    ELoss = NamedAmountEdit(cbTaxation, u"ELoss"_s);
    GuardAmountWithoutMinus(*ELoss);
    // The caption repeats the text of the check box beside the field, without its colon.
    TInputGuard::Of(*ELoss)->Caption = u"Rozlicz stratę z lat poprzednich"_s;
    LMidClassMode = new QLabel(u"Ulga dla klasy średniej:"_s, cbTaxation);
    LMidClassMode->setObjectName(u"LMidClassMode"_s);
    MidClassModeFrame = new TMidClassModeFrame(cbTaxation);
    MidClassModeFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* taxation = new QGridLayout(cbTaxation);
    taxation->addWidget(LTaxMode, 0, 0);
    taxation->addWidget(RBProgressive, 0, 1);
    taxation->addWidget(RBFlat, 0, 2);
    taxation->addWidget(CBExemptedIncome, 1, 0, 1, 3);
    taxation->addWidget(CBIncludeLoss, 2, 0, 1, 2);
    taxation->addWidget(ELoss, 2, 2);
    taxation->addWidget(LMidClassMode, 3, 0);
    taxation->addWidget(MidClassModeFrame, 3, 1, 1, 2);

    // BOK and BCancel are inherited members used by the connections below, so this row has to be
    // made before them.
    auto* buttons = MakeOkCancelRow(this, BOK, BCancel, u"OK"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gbInsured);
    layout->addWidget(gbContributions, 1);
    layout->addWidget(cbTaxation);
    layout->addLayout(buttons);
    resize(620, 720);

    PartnersListFrame->OnPartnerChange = [this](TPartnersListFrame*) { PartnerChanged(); };
    MidClassModeFrame->OnChange = [this](TStaticDictionaryListFrame*) { MidClassModeChanged(); };
    // One handler serves the scale button and both check boxes, because each of them only changes
    // which controls are enabled. The flat-tax button has its own handler, as it also drops the
    // relief.
    connect(RBProgressive, &QRadioButton::clicked, this, &TZUSWnd::RBProgressiveClick);
    connect(CBExemptedIncome, &QCheckBox::clicked, this, &TZUSWnd::RBProgressiveClick);
    connect(CBIncludeLoss, &QCheckBox::clicked, this, &TZUSWnd::RBProgressiveClick);
    connect(RBFlat, &QRadioButton::clicked, this, &TZUSWnd::RBFlatClick);
    connect(BOK, &QPushButton::clicked, this, &TZUSWnd::BOKClick);
    connect(BCancel, &QPushButton::clicked, this, &TZUSWnd::BCancelClick);
    connect(BCalculateHealth, &QPushButton::clicked, this, &TZUSWnd::BCalculateHealthClick);
    connect(BCalculateYearlyHealth, &QPushButton::clicked, this,
            &TZUSWnd::BCalculateYearlyHealthClick);
}

TZUSWnd::~TZUSWnd() = default;

TCompany* TZUSWnd::Company() const
{
    return Book ? Book->Company : nullptr;
}

// Fills the controls from the current record, or empties the list, the loss and the relief when
// there is none. FLoading is raised first, so that handlers triggered by these changes return at
// once and do not react to a half-filled window. UpdateControls runs after the flag is lowered,
// when the controls are complete, and FShown finally notes which record they show.
void TZUSWnd::LoadContributions()
{
    FLoading = true;
    TContributions* c = GetCurrentContributions();
    if (c) {
        ContributionMonthsFrame->SetList(c->Months);
        ContributionMonthsFrame->SetBook(Book);
        ContributionMonthsFrame->RefreshList();
        // The tax form and the relief are taken from the rules rather than straight from the
        // record, so a relief stored in a book of 2023 is shown as 0.
        const ZUSFormLogic::TaxChoice shown = ZUSFormLogic::Shown(int(Book->Year.GetValue()), *c);
        (shown.Progressive ? RBProgressive : RBFlat)->setChecked(true);
        CBExemptedIncome->setChecked(c->UseTaxFreeAmount.GetValue());
        CBIncludeLoss->setChecked(c->IncludeLoss.GetValue());
        ELoss->setText(CurrencyToText(c->Loss.GetValue(), 2, true, false));
        MidClassModeFrame->SetValue(shown.MidClassMode);
    } else {
        ContributionMonthsFrame->SetList(nullptr);
        ContributionMonthsFrame->SetBook(nullptr);
        ContributionMonthsFrame->RefreshList();
        ELoss->clear();
        MidClassModeFrame->SetValue(0);
    }
    FLoading = false;
    UpdateControls();
    FShown = c;
}

// Writes the controls back to the given record; with null nothing is stored, not even the months.
// The months go first, through their own frame.
void TZUSWnd::StoreContributions(TContributions* c)
{
    if (!c)
        return;
    ContributionMonthsFrame->StoreAll(true);
    // The record codes the tax scale as 1 and the flat tax as 2; ZUSFormLogic::Shown reads the
    // same code back.
    c->TaxMode.SetValue(RBProgressive->isChecked() ? 1u : 2u);
    // A ticked box counts only on the tax scale. With RBFlat checked and the box still ticked,
    // false is stored.
    c->UseTaxFreeAmount.SetValue(
        ZUSFormLogic::UsesTaxFreeAmount(RBProgressive->isChecked(), CBExemptedIncome->isChecked()));
    c->IncludeLoss.SetValue(CBIncludeLoss->isChecked());
    c->Loss.SetValue(TakenAmount(GuardOf(*ELoss)));
    c->MidClassMode.SetValue(std::uint32_t(MidClassModeFrame->GetValue()));
}

// Recomputes the enabled states from the record, the book and the controls, changing no stored
// value. It has to be called after each change of the tax form or of CBIncludeLoss, since the
// states depend on both.
void TZUSWnd::UpdateControls()
{
    // Year 0 stands for no book. It also selects the older notice below, as does 2021, while 2022
    // and later years get the other one.
    const int year = Book ? Book->Year.GetValue() : 0;
    const ZUSWindowStates s =
        ZUSControlStates(GetCurrentContributions() != nullptr,
                         Book && Book->Company && Book->Company->Partnership.GetValue(),
                         RBProgressive->isChecked(), CBIncludeLoss->isChecked(), year);
    PartnersListFrame->SetEnabled(s.PartnerPicker);
    // The list type is spelled out because the pointers have different classes, and a plain braced
    // list in a range-for could not settle on one.
    for (QWidget* w : std::initializer_list<QWidget*>{ContributionMonthsFrame, LTaxMode,
                                                      RBProgressive, RBFlat, CBIncludeLoss})
        w->setEnabled(s.Taxation);
    CBExemptedIncome->setEnabled(s.ExemptedIncome);
    ELoss->setEnabled(s.Loss);
    LMidClassMode->setEnabled(s.MidClass);
    MidClassModeFrame->SetEnabled(s.MidClass);
    BCalculateHealth->setEnabled(s.HealthCalculators);
    BCalculateYearlyHealth->setEnabled(s.HealthCalculators);
    LContributionsNotice->setText(year < 2022 ? GTL_LngStrW("ZUSWND", "ContributionsNotice")
                                              : GTL_LngStrW("ZUSWND", "ContributionsNotice2022"));
}

ZUSFormLogic::TaxChoice TZUSWnd::ShownTaxChoice() const
{
    return {RBProgressive->isChecked(), MidClassModeFrame->GetValue()};
}

void TZUSWnd::RBProgressiveClick()
{
    if (!FLoading)
        UpdateControls();
}

void TZUSWnd::RBFlatClick()
{
    if (FLoading)
        return;
    // By the time the click arrives RBProgressive is already unchecked, so the choice reads as
    // flat: relief 2 becomes 0 here.
    MidClassModeFrame->SetValue(ZUSFormLogic::FlatTaxPicked(ShownTaxChoice()).MidClassMode);
    UpdateControls();
}

void TZUSWnd::MidClassModeChanged()
{
    if (FLoading)
        return;
    // With RBFlat checked and relief 2 picked, the rule answers with the scale and the button is
    // switched. With relief 0 the flat tax stays, so clearing the relief in RBFlatClick cannot
    // turn the form back to the scale.
    if (ZUSFormLogic::ReliefPicked(ShownTaxChoice()).Progressive && RBFlat->isChecked()) {
        // The flag covers just the switch of the button. It must be lowered again before the
        // user's next click, or the handlers would ignore it.
        FLoading = true;
        RBProgressive->setChecked(true);
        FLoading = false;
    }
    UpdateControls();
}

void TZUSWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    ContributionMonthsFrame->ListView->viewport()->update();
}

void TZUSWnd::BCalculateHealthClick()
{
    const TDynamicPopupScope popup(FHealth, this);
    // Storing first lets the calculator work on what the window shows now, not on what was last
    // stored.
    StoreContributions(GetCurrentContributions());
    FHealth.Book = Book;
    FHealth.Contributions = GetCurrentContributions();
    // The amount goes into the months list only when the calculator is accepted; closing it in
    // another way leaves the months as they were.
    if (FUi.RunModal(FHealth) == QDialog::Accepted)
        ContributionMonthsFrame->SetMonthHealth(FHealth.GetMonth(), FHealth.GetDueAmount());
}

void TZUSWnd::BCalculateYearlyHealthClick()
{
    // The yearly settlement needs the whole year in the program: stop rather than show figures
    // that leave out the months kept elsewhere.
    if (Book->HasExternalPredecessor.GetValue()) {
        ErrorMsg(FUi, GTL_LngStrW("ZUSWND", "ErrorYearlyHealthExtPredecessor"));
        return;
    }
    const TDynamicPopupScope popup(FYearly, this);
    // Reached only when the book has no external predecessor, so a refused calculation leaves the
    // record unstored.
    StoreContributions(GetCurrentContributions());
    // Book must be set before RunModal, because the yearly window reads its first month while
    // being shown. The result of the run is not used.
    FYearly.Book = Book;
    FYearly.Contributions = GetCurrentContributions();
    FUi.RunModal(FYearly);
}
