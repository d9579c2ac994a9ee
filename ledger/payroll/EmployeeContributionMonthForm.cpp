#include "EmployeeContributionMonthForm.h"

#include "AppSettings.h"
#include "DateUtils.h"
#include "EmployeeContributionMonthScript.h"
#include "EmployeeContributionYear.h"
#include "IncidentalSalaryItemsFrm.h"
#include "InputGuard.h"
#include "LanguageTexts.h"
#include "MessageBoxes.h"
#include "NamedControls.h"
#include "NumberUtils.h"
#include "RecordLists.h"
#include "Salary.h"
#include "StringList.h"
#include "TDateFrame.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

QString Amount(Currency value)
{
    return CurrencyToText(value, 2, true, false);
}

using Wnd = TEmployeeContributionMonthWnd;
using Month = TEmployeeContributionMonth;

// The amounts the month's pages edit, each with the figure it stores and, unless it shows
// another, shows, in the order they are made (the tab order): the base items, then the
// calculated ones.
struct MonthAmount
{
    bool Calculated;
    QLineEdit* Wnd::*Edit;
    const char16_t* Name;
    TCurrencyProperty Month::*Figure;
    Currency (*Shown)(const Month&) = nullptr;
    bool WithoutMinus = false; // a pay, deduction or cost that cannot be negative
};
constexpr MonthAmount kMonthAmounts[] = {
    {false, &Wnd::EAmount, u"EAmount", &Month::GrossAmount,
     &EmployeeContributionMonthFormLogic::ShownGrossAmount, true},
    {false, &Wnd::ECompensation, u"ECompensation", &Month::GrossDeductions, nullptr, true},
    {true, &Wnd::ECosts, u"ECosts", &Month::Costs, nullptr, true},
    {true, &Wnd::ERetirementEmployee, u"ERetirementEmployee", &Month::RetirementEmployee},
    {true, &Wnd::ERetirementEmployer, u"ERetirementEmployer", &Month::RetirementEmployer},
    {true, &Wnd::EDisabilityEmployee, u"EDisabilityEmployee", &Month::DisabilityEmployee},
    {true, &Wnd::EDisabilityEmployer, u"EDisabilityEmployer", &Month::DisabilityEmployer},
    {true, &Wnd::EAccidental, u"EAccidental", &Month::Accidental},
    {true, &Wnd::ESickness, u"ESickness", &Month::Sickness},
    {true, &Wnd::EFgsp, u"EFgsp", &Month::Fgsp},
    {true, &Wnd::EFp, u"EFp", &Month::Fp},
    {true, &Wnd::EMidClass, u"EMidClass", &Month::MidClassRelief},
    {true, &Wnd::ETaxAmount, u"ETaxAmount", &Month::TaxAmount},
    {true, &Wnd::EHealthDeductible, u"EHealthDeductible", &Month::HealthDeductible},
    {true, &Wnd::EHealthNonDeductible, u"EHealthNonDeductible", &Month::HealthNonDeductible},
    {true, &Wnd::ETaxDue, u"ETaxDue", &Month::TaxDue},
};

// The worked-out figures shown as right-aligned labels.
struct MonthResult
{
    QLabel* Wnd::*Label;
    const char16_t* Name;
};
constexpr MonthResult kMonthResults[] = {
    {&Wnd::LIncome, u"LIncome"},
    {&Wnd::LTotalSocialEmployee, u"LTotalSocialEmployee"},
    {&Wnd::LTotalSocialEmployer, u"LTotalSocialEmployer"},
    {&Wnd::LSocialBasis, u"LSocialBasis"},
    {&Wnd::LTaxationBasis, u"LTaxationBasis"},
    {&Wnd::LHealthBasis, u"LHealthBasis"},
    {&Wnd::LNetAmount, u"LNetAmount"},
    {&Wnd::LEmployerGrossAmount, u"LEmployerGrossAmount"},
};

// The edits of one page, right-aligned.
void MakeMonthAmounts(Wnd& window, QWidget* page, bool calculated)
{
    for (const MonthAmount& amount : kMonthAmounts) {
        if (amount.Calculated != calculated)
            continue;
        window.*amount.Edit = NamedAmountEdit(page, QString::fromUtf16(amount.Name));
        if (amount.WithoutMinus)
            GuardAmountWithoutMinus(*(window.*amount.Edit));
    }
}

// A row of the calculated page: its caption and the employee's and the employer's control.
struct CalculatedLine
{
    const char16_t* Caption;
    QWidget* Employee;
    QWidget* Employer = nullptr;
};

} // namespace

TEmployeeContributionMonthWnd::TEmployeeContributionMonthWnd(UiServices& ui,
                                                             PrintingServices& printing,
                                                             TCalendarWnd& calendar,
                                                             QWidget* parent)
    : TEmbeddedObjectBaseWnd(ui, printing, parent), FLogic(ui)
{
    setObjectName(u"EmployeeContributionMonthWnd"_s);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(u"PageControl"_s);
    PageControl->addTab(BuildBasePage(ui, calendar), u"Składniki bazowe"_s);
    PageControl->addTab(BuildCalculatedPage(ui, calendar), u"Składniki obliczane"_s);

    const auto button = [this](const QString& name, const QString& text) {
        return NamedButton(this, name, text);
    };
    BRecalculate = button(u"BRecalculate"_s, u"OBLICZ..."_s);
    BPrinter = button(u"BPrinter"_s, u"Drukarka..."_s);
    BPreview = button(u"BPreview"_s, u"Podgląd..."_s);
    BPrint = button(u"BPrint"_s, u"Drukuj"_s);
    BPdf = button(u"BPdf"_s, u"PDF..."_s);
    BOK = button(u"BOK"_s, u"Zapisz"_s);
    BCancel = button(u"BCancel"_s, u"Anuluj"_s);
    auto* bottom = new QHBoxLayout;
    for (QPushButton* b : {BRecalculate, BPrinter, BPreview, BPrint, BPdf})
        bottom->addWidget(b);
    bottom->addStretch();
    bottom->addWidget(BOK);
    bottom->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl, 1);
    layout->addLayout(bottom);
    resize(700, 600);

    for (const MonthAmount& amount : kMonthAmounts)
        connect(this->*amount.Edit, &QLineEdit::textEdited, this, [this] { RefreshValues(); });
    PaidDateFrame->OnChange = [this](TTDateFrame*) { RefreshValues(); };
    IncidentalSalaryItemsFrame->OnObjectValueChanged = [this](TObjectsFrame*, TBasicDataObject&,
                                                              int) { RefreshValues(); };
    IncidentalSalaryItemsFrame->OnObjectAdded = [this](TObjectsFrame*, TBasicDataObject&) {
        RefreshValues();
    };
    IncidentalSalaryItemsFrame->OnListChanged = [this](TObjectsFrame*) { RefreshValues(); };
    connect(BRecalculate, &QPushButton::clicked, this,
            &TEmployeeContributionMonthWnd::BRecalculateClick);
    connect(BPrinter, &QPushButton::clicked, this, [this] { PrinterSetup(); });
    connect(BPreview, &QPushButton::clicked, this, [this] { Preview(); });
    connect(BPrint, &QPushButton::clicked, this, [this] { Print(); });
    connect(BPdf, &QPushButton::clicked, this, [this] { SaveAsPDF(); });
    connect(BOK, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(BCancel, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
}

QWidget* TEmployeeContributionMonthWnd::BuildBasePage(UiServices& ui, TCalendarWnd& calendar)
{
    auto* tsBase = new QWidget;
    tsBase->setObjectName(u"TSBaseItems"_s);
    MakeMonthAmounts(*this, tsBase, false);
    IncidentalSalaryItemsFrame = new TIncidentalSalaryItemsFrame(ui, tsBase);
    PaidDateFrame = new TTDateFrame(ui, calendar, tsBase);
    PaidDateFrame->setObjectName(u"PaidDateFrame"_s);
    PaidDateFrame->setMinimumSize(140, 24);
    PaidDateFrame->SetEditable(true);
    auto* base = new QGridLayout(tsBase);
    base->addWidget(new QLabel(u"Wynagrodzenie zasadnicze brutto:"_s, tsBase), 0, 0);
    base->addWidget(EAmount, 0, 1);
    base->addWidget(new QLabel(u"Potrącenia brutto:"_s, tsBase), 1, 0);
    base->addWidget(ECompensation, 1, 1);
    base->addWidget(new QLabel(u"Incydentalne składniki wynagrodzenia - np. wynagrodzenie "
                               u"chorobowe, premia, itp.:"_s,
                               tsBase),
                    2, 0, 1, 2);
    base->addWidget(IncidentalSalaryItemsFrame, 3, 0, 1, 2);
    base->addWidget(new QLabel(u"Data wypłaty wynagrodzenia zatrudnionemu:"_s, tsBase), 4, 0);
    base->addWidget(PaidDateFrame, 4, 1);
    base->setRowStretch(3, 1);
    return tsBase;
}

QWidget* TEmployeeContributionMonthWnd::BuildCalculatedPage(UiServices& ui, TCalendarWnd& calendar)
{
    auto* tsCalc = new QWidget;
    tsCalc->setObjectName(u"TSCalculatedItems"_s);
    MakeMonthAmounts(*this, tsCalc, true);
    TaxPaymentDateFrame = new TTDateFrame(ui, calendar, tsCalc);
    TaxPaymentDateFrame->setObjectName(u"TaxPaymentDateFrame"_s);
    TaxPaymentDateFrame->setMinimumSize(140, 24);
    TaxPaymentDateFrame->SetEditable(true);
    TaxPaymentDateFrame->SetClearVisible(true);
    // It stands in the employer's column with no label beside it.
    TInputGuard::Of(*TaxPaymentDateFrame->EDate)->Caption = u"Data wpłaty do US"_s;
    for (const MonthResult& result : kMonthResults) {
        auto* label = NewNamed<QLabel>(QString::fromUtf16(result.Name), tsCalc);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        this->*result.Label = label;
    }
    auto* health = new QWidget(tsCalc);
    auto* healthLayout = new QHBoxLayout(health);
    healthLayout->setContentsMargins(0, 0, 0, 0);
    healthLayout->addWidget(EHealthDeductible);
    healthLayout->addWidget(new QLabel(u"+"_s, health));
    healthLayout->addWidget(EHealthNonDeductible);

    const CalculatedLine lines[] = {
        {u"Koszty uzyskania przychodu:", ECosts},
        {u"Dochód:", LIncome},
        {u"Ubezp. emerytalne:", ERetirementEmployee, ERetirementEmployer},
        {u"Ubezp. rentowe:", EDisabilityEmployee, EDisabilityEmployer},
        {u"Ubezp. wypadkowe:", nullptr, EAccidental},
        {u"Ubezp. chorobowe:", ESickness},
        {u"Ubezpieczenie społeczne razem:", LTotalSocialEmployee, LTotalSocialEmployer},
        {u"Ubezpieczenie społeczne - podstawa:", LSocialBasis},
        {u"FGŚP:", nullptr, EFgsp},
        {u"FP:", nullptr, EFp},
        {u"Ulga dla klasy średniej:", EMidClass},
        {u"Podstawa obliczenia podatku:", LTaxationBasis},
        {u"Obliczona zaliczka na podatek:", ETaxAmount},
        {u"Ubezpieczenie zdrowotne:", health},
        {u"Ubezpieczenie zdrowotne - podstawa:", LHealthBasis},
        {u"Należna zaliczka / data wpłaty do US:", ETaxDue, TaxPaymentDateFrame},
        {u"Netto pracownik / brutto pracodawca:", LNetAmount, LEmployerGrossAmount},
    };
    auto* calc = new QGridLayout(tsCalc);
    calc->addWidget(new QLabel(u"ZATRUDNIONY"_s, tsCalc), 0, 1, Qt::AlignHCenter);
    calc->addWidget(new QLabel(u"PRACODAWCA"_s, tsCalc), 0, 2, Qt::AlignHCenter);
    int row = 1;
    for (const CalculatedLine& line : lines) {
        const QString caption = QString::fromUtf16(line.Caption);
        calc->addWidget(new QLabel(caption, tsCalc), row, 0);
        // A field in the employer's column is named by its row and column: no label is beside it.
        if (auto* edit = qobject_cast<QLineEdit*>(line.Employer))
            TInputGuard::Of(*edit)->Caption = caption.chopped(1) + u" (pracodawca)"_s;
        if (line.Employee)
            calc->addWidget(line.Employee, row, 1);
        if (line.Employer)
            calc->addWidget(line.Employer, row, 2);
        ++row;
    }
    calc->setRowStretch(row, 1);
    return tsCalc;
}

void TEmployeeContributionMonthWnd::ShowObject(bool full)
{
    FMonth = dynamic_cast<TEmployeeContributionMonth*>(Object);
    if (!FMonth)
        return;
    FLoading = true;
    // Neither the field being typed in nor one holding a refused text is written over.
    const auto set = [full](QLineEdit* edit, auto amount) {
        if (full || (!edit->hasFocus() && GuardOf(*edit).Refusal().isEmpty()))
            edit->setText(Amount(amount));
    };
    const TEmployeeContributionMonth& m = *FMonth;
    for (const MonthAmount& amount : kMonthAmounts) {
        if (amount.Shown)
            set(this->*amount.Edit, amount.Shown(m));
        else
            set(this->*amount.Edit, (m.*amount.Figure).GetValue());
    }
    const TEmployeeContributionYear* year = m.GetYear();
    const int yearNumber = year ? int(year->Year.GetValue()) : 0;
    const int monthNumber = int(m.Month.GetValue());
    if (full)
        PaidDateFrame->SetDate(EmployeeContributionMonthFormLogic::ShownPaidDate(m));
    LTotalSocialEmployee->setText(
        Amount(EmployeeContributionMonthFormLogic::EmployeeSocialTotal(m)));
    LTotalSocialEmployer->setText(
        Amount(EmployeeContributionMonthFormLogic::EmployerSocialTotal(m)));
    LIncome->setText(Amount(m.GetIncome()));
    LSocialBasis->setText(Amount(m.GetSocialBase()));
    LTaxationBasis->setText(Amount(m.GetTaxBase()));
    LHealthBasis->setText(Amount(m.GetHealthBase()));
    TaxPaymentDateFrame->SetDate(m.TaxPaymentDate.GetValue());
    LNetAmount->setText(Amount(m.GetNetAmount()));
    LEmployerGrossAmount->setText(Amount(m.GetEmployerGrossCost()));
    if (full) {
        IncidentalSalaryItemsFrame->SetList(FMonth->Items);
        IncidentalSalaryItemsFrame->RefreshList();
    }
    FLoading = false;
    setWindowTitle(u"Składniki wynagrodzenia za miesiąc %1 %2r."_s
                       .arg(CurrentLanguageTexts().ListItem(u"NUMBERS", u"Months", monthNumber - 1))
                       .arg(yearNumber));
}

bool TEmployeeContributionMonthWnd::WriteControls(bool forSave)
{
    if (!FMonth)
        return true;
    if (forSave && !SettleInputs(*this, Ui(), TStoppedAction::Save))
        return false;
    TEmployeeContributionMonth& m = *FMonth;
    for (const MonthAmount& amount : kMonthAmounts)
        (m.*amount.Figure).SetValue(TakenAmount(GuardOf(*(this->*amount.Edit))));
    m.PaidDate.SetValue(PaidDateFrame->TakenDate());
    m.TaxPaymentDate.SetValue(TaxPaymentDateFrame->TakenDate());
    return true;
}

void TEmployeeContributionMonthWnd::FollowRefreshValues()
{
    if (FLoading)
        return;
    // Stored at each change, the figures follow it: a refused text leaves its last value.
    ApplyControls(false);
    ShowObject(false);
}

void TEmployeeContributionMonthWnd::BRecalculateClick()
{
    if (!FMonth || !FLogic.ConfirmCalculation())
        return;
    FMonth->Calculate();
    ShowObject(true);
    if (PageControl->currentIndex() != 1) {
        PageControl->setCurrentIndex(1);
        ECosts->setFocus();
    }
}

void TEmployeeContributionMonthWnd::MakePrintScript(TStringList& script)
{
    TEmployeeContributionMonthScript card;
    card.ContributionMonth = FMonth;
    card.LoadLayoutParams(Settings());
    card.MakeInto(script);
}

void TEmployeeContributionMonthWnd::showEvent(QShowEvent* event)
{
    TEmbeddedObjectBaseWnd::showEvent(event);
    PageControl->setCurrentIndex(0);
    EAmount->setFocus();
}
