#include "EmployeeForm.h"

#include "DialogButtons.h"
#include "Employee.h"
#include "EmployeeContributionMonthsFrm.h"
#include "EmployeeContributionYearForm.h"
#include "EmployeeFrm.h"
#include "EmploymentTypeFrm.h"
#include "MessageBoxes.h"
#include "NumberUtils.h"
#include "Rounding.h"
#include "Salary.h"
#include "TDateFrame.h"
#include "UiServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

QString PercentText(double fraction)
{
    return FloatToText(fraction * 100, 2, true, false);
}

double FractionOf(const QString& percent)
{
    return RoundToDecimals(TextToFloat(percent), 2) / 100;
}

} // namespace

TEmployeeWnd::TEmployeeWnd(UiServices& ui, PrintingServices& printing, TCalendarWnd& calendar,
                           TEmployeeContributionYearWnd& yearWnd,
                           TEmployeeContributionMonthWnd& monthWnd, QWidget* parent)
    : TEmbeddedObjectBaseWnd(ui, printing, parent), FYearWnd(yearWnd)
{
    setObjectName(u"EmployeeWnd"_s);
    setWindowTitle(u"Zatrudniony"_s);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(u"PageControl"_s);

    auto* tsEmployee = new QWidget;
    tsEmployee->setObjectName(u"TSEmployee"_s);
    EmployeeFrame = new TEmployeeFrame(ui, calendar, tsEmployee);
    CBArchival = new QCheckBox(u"Archiwalny (nie jest obecnie zatrudniony)"_s, tsEmployee);
    CBArchival->setObjectName(u"CBArchival"_s);
    auto* employee = new QVBoxLayout(tsEmployee);
    employee->addWidget(EmployeeFrame);
    employee->addWidget(CBArchival);
    employee->addStretch();
    PageControl->addTab(tsEmployee, u"Zatrudniony"_s);

    auto* tsSalary = new QWidget;
    tsSalary->setObjectName(u"TSSalary"_s);
    const auto check = [tsSalary](const QString& name, const QString& text) {
        auto* c = new QCheckBox(text, tsSalary);
        c->setObjectName(name);
        return c;
    };
    const auto edit = [tsSalary](const QString& name, Qt::Alignment alignment) {
        auto* e = new QLineEdit(tsSalary);
        e->setObjectName(name);
        e->setAlignment(alignment);
        return e;
    };
    EmploymentTypeFrame = new TEmploymentTypeFrame(tsSalary);
    EmploymentTypeFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    EAmount = edit(u"EAmount"_s, Qt::AlignRight);
    RBRateCosts = new QRadioButton(u"wg stawki (%):"_s, tsSalary);
    RBRateCosts->setObjectName(u"RBRateCosts"_s);
    ECostsRate = edit(u"ECostsRate"_s, Qt::AlignCenter);
    RBFixedCosts = new QRadioButton(u"ryczałtowe"_s, tsSalary);
    RBFixedCosts->setObjectName(u"RBFixedCosts"_s);
    RBNoCosts = new QRadioButton(u"pomiń"_s, tsSalary);
    RBNoCosts->setObjectName(u"RBNoCosts"_s);
    CBCommuter = check(u"CBCommuter"_s, u"praca poza miejscem zamieszkania"_s);
    CBRetirement = check(u"CBRetirement"_s, u"emerytalne"_s);
    CBDisability = check(u"CBDisability"_s, u"rentowe"_s);
    CBSickness = check(u"CBSickness"_s, u"chorobowe"_s);
    CBAccidental = check(u"CBAccidental"_s, u"wypadkowe"_s);
    CBHealth = check(u"CBHealth"_s, u"zdrowotne"_s);
    CBFp = check(u"CBFp"_s, u"FP"_s);
    CBFgsp = check(u"CBFgsp"_s, u"FGŚP"_s);
    EAccidentalRate = edit(u"EAccidentalRate"_s, Qt::AlignCenter);
    ETaxRate = edit(u"ETaxRate"_s, Qt::AlignCenter);
    CBTaxReduction = check(u"CBTaxReduction"_s, u"kwota zmniejszająca:"_s);
    CBTaxReductionCount = new QComboBox(tsSalary);
    CBTaxReductionCount->setObjectName(u"CBTaxReductionCount"_s);
    CBTaxReductionCount->addItems({u"1/12"_s, u"1/24"_s, u"1/36"_s});
    CBTaxExempted = check(u"CBTaxExempted"_s, u"zwolnienie z podatku"_s);
    CBMidClass = check(u"CBMidClass"_s, u"ulga dla klasy średniej"_s);
    CBSkipTax = check(u"CBSkipTax"_s, u"nie pobieraj zaliczki"_s);
    BCalculator = new QPushButton(u"Kalkulator poglądowy..."_s, tsSalary);
    BCalculator->setObjectName(u"BCalculator"_s);
    CalculatorsMenu = new QMenu(this);
    CalculatorsMenu->setObjectName(u"CalculatorsMenu"_s);
    QAction* popLabor = CalculatorsMenu->addAction(u"Umowa o pracę..."_s);
    popLabor->setObjectName(u"popLabor"_s);
    QAction* popCivil = CalculatorsMenu->addAction(u"Umowa cywilnoprawna..."_s);
    popCivil->setObjectName(u"popCivil"_s);

    auto* salary = new QGridLayout(tsSalary);
    int row = 0;
    salary->addWidget(new QLabel(u"Podstawa zatrudnienia:"_s, tsSalary), row, 0);
    salary->addWidget(EmploymentTypeFrame, row++, 1, 1, 2);
    salary->addWidget(new QLabel(u"Wynagrodzenie zasadnicze:"_s, tsSalary), row, 0);
    salary->addWidget(EAmount, row++, 1);
    salary->addWidget(new QLabel(u"Koszty uzyskania przychodu:"_s, tsSalary), row++, 0);
    salary->addWidget(RBRateCosts, row, 0);
    salary->addWidget(ECostsRate, row++, 1);
    salary->addWidget(RBFixedCosts, row, 0);
    salary->addWidget(CBCommuter, row++, 1, 1, 2);
    salary->addWidget(RBNoCosts, row++, 0);
    salary->addWidget(new QLabel(u"Ubezpieczenia i składki:"_s, tsSalary), row++, 0);
    salary->addWidget(CBRetirement, row, 0);
    salary->addWidget(CBDisability, row, 1);
    salary->addWidget(CBSickness, row++, 2);
    salary->addWidget(CBAccidental, row, 0);
    salary->addWidget(CBHealth, row, 1);
    salary->addWidget(CBFp, row++, 2);
    salary->addWidget(CBFgsp, row++, 0);
    salary->addWidget(new QLabel(u"ubezp. wypadkowe (%):"_s, tsSalary), row, 0);
    salary->addWidget(EAccidentalRate, row++, 1);
    salary->addWidget(new QLabel(u"Podatek dochodowy:"_s, tsSalary), row++, 0);
    salary->addWidget(new QLabel(u"stawka (%):"_s, tsSalary), row, 0);
    salary->addWidget(ETaxRate, row++, 1);
    salary->addWidget(CBTaxReduction, row, 0);
    salary->addWidget(CBTaxReductionCount, row++, 1);
    salary->addWidget(CBTaxExempted, row, 0);
    salary->addWidget(CBMidClass, row, 1);
    salary->addWidget(CBSkipTax, row++, 2);
    salary->addWidget(BCalculator, row++, 2);
    salary->setRowStretch(row, 1);
    PageControl->addTab(tsSalary, u"Wynagrodzenie"_s);

    auto* tsContributions = new QWidget;
    tsContributions->setObjectName(u"TSContributions"_s);
    CBContributionYears = new QComboBox(tsContributions);
    CBContributionYears->setObjectName(u"CBContributionYears"_s);
    BAddNextContributionsYear = new QPushButton(u"Dodaj kolejny rok..."_s, tsContributions);
    BAddNextContributionsYear->setObjectName(u"BAddNextContributionsYear"_s);
    BDeleteContributionsYear = new QPushButton(u"Usuń wybrany rok..."_s, tsContributions);
    BDeleteContributionsYear->setObjectName(u"BDeleteContributionsYear"_s);
    LContributionsMonths = new QLabel(u"Wybrany rok rozliczeniowy:"_s, tsContributions);
    LContributionsMonths->setObjectName(u"LContributionsMonths"_s);
    ContributionMonthsFrame = new TEmployeeContributionMonthsFrame(ui, monthWnd, tsContributions);
    auto* years = new QHBoxLayout;
    auto* lYears = new QLabel(u"Lata rozliczeniowe:"_s, tsContributions);
    lYears->setObjectName(u"LContributionsYears"_s);
    years->addWidget(lYears);
    years->addWidget(CBContributionYears, 1);
    years->addWidget(BAddNextContributionsYear);
    years->addWidget(BDeleteContributionsYear);
    auto* contributions = new QVBoxLayout(tsContributions);
    contributions->addLayout(years);
    contributions->addWidget(LContributionsMonths);
    contributions->addWidget(ContributionMonthsFrame, 1);
    PageControl->addTab(tsContributions, u"ZUS / PIT"_s);

    auto* buttons = MakeOkCancelRow(this, BOK, BCancel, u"Zapisz"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl, 1);
    layout->addLayout(buttons);
    resize(620, 560);

    EmploymentTypeFrame->OnChange = [this](TStaticDictionaryListFrame*) {
        EmploymentTypeChanged();
    };
    connect(CBTaxReduction, &QCheckBox::clicked, this, [this] {
        if (!FLoading)
            UpdateEnabledState();
    });
    connect(CBContributionYears, &QComboBox::activated, this,
            &TEmployeeWnd::CBContributionYearsSelect);
    connect(BAddNextContributionsYear, &QPushButton::clicked, this,
            &TEmployeeWnd::BAddNextContributionsYearClick);
    connect(BDeleteContributionsYear, &QPushButton::clicked, this,
            &TEmployeeWnd::BDeleteContributionsYearClick);
    ContributionMonthsFrame->OnBeforeOpen = [this] { ApplyControls(false); };
    connect(BCalculator, &QPushButton::clicked, this,
            [this] { ShowButtonMenu(BCalculator, CalculatorsMenu); });
    connect(popLabor, &QAction::triggered, this, [this] {
        if (RunCalculator)
            RunCalculator(false);
    });
    connect(popCivil, &QAction::triggered, this, [this] {
        if (RunCalculator)
            RunCalculator(true);
    });
    connect(BOK, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(BCancel, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
}

void TEmployeeWnd::SetTaxReductionCount(int value)
{
    CBTaxReductionCount->setCurrentIndex(value >= 1 && value <= 3 ? value - 1 : 0);
}

int TEmployeeWnd::GetTaxReductionCount() const
{
    return CBTaxReductionCount->currentIndex() + 1;
}

void TEmployeeWnd::ShowObject(bool full)
{
    FEmployee = dynamic_cast<TEmployee*>(Object);
    if (!FEmployee || !FEmployee->Salary)
        return;
    FLoading = true;
    EmployeeFrame->FEmployee = FEmployee;
    EmployeeFrame->ShowValues();
    const TSalary& s = *FEmployee->Salary;
    EmploymentTypeFrame->SetEmploymentType(int(s.EmploymentType.GetValue()));
    EAmount->setText(CurrencyToText(s.BaseSalary.GetValue(), 2, true, false));
    RBRateCosts->setChecked(s.CostsMode.GetValue() == TSalary::cmByRate);
    RBFixedCosts->setChecked(s.CostsMode.GetValue() == TSalary::cmFixed);
    RBNoCosts->setChecked(s.CostsMode.GetValue() == TSalary::cmNone);
    ECostsRate->setText(PercentText(s.CostsRate.GetValue()));
    CBCommuter->setChecked(s.Commuter.GetValue());
    CBRetirement->setChecked(s.PaysRetirement.GetValue());
    CBDisability->setChecked(s.PaysDisability.GetValue());
    CBSickness->setChecked(s.PaysSickness.GetValue());
    CBAccidental->setChecked(s.PaysAccidental.GetValue());
    CBHealth->setChecked(s.PaysHealth.GetValue());
    CBFp->setChecked(s.PaysFp.GetValue());
    CBFgsp->setChecked(s.PaysFgsp.GetValue());
    EAccidentalRate->setText(PercentText(s.AccidentalRate.GetValue()));
    ETaxRate->setText(PercentText(s.TaxRate.GetValue()));
    CBTaxReduction->setChecked(s.TaxReduction.GetValue());
    SetTaxReductionCount(s.TaxReductionCount.GetValue());
    CBTaxExempted->setChecked(s.TaxExempted.GetValue());
    CBMidClass->setChecked(s.MidClass.GetValue());
    CBSkipTax->setChecked(s.SkipTax.GetValue());
    CBArchival->setChecked(FEmployee->Archival.GetValue());
    if (full) {
        FillContributionYears();
        ShowSelectedYearMonths();
    }
    FLoading = false;
    UpdateEnabledState();
}

bool TEmployeeWnd::ApplyControls(bool)
{
    if (!FEmployee || !FEmployee->Salary)
        return true;
    EmployeeFrame->StoreValues();
    TSalary& s = *FEmployee->Salary;
    s.EmploymentType.SetValue(std::uint32_t(EmploymentTypeFrame->GetEmploymentType()));
    s.BaseSalary.SetValue(TextToCurrency(EAmount->text()));
    s.CostsMode.SetValue(RBRateCosts->isChecked()    ? TSalary::cmByRate
                         : RBFixedCosts->isChecked() ? TSalary::cmFixed
                                                     : TSalary::cmNone);
    s.CostsRate.SetValue(FractionOf(ECostsRate->text()));
    s.Commuter.SetValue(CBCommuter->isChecked());
    s.PaysRetirement.SetValue(CBRetirement->isChecked());
    s.PaysDisability.SetValue(CBDisability->isChecked());
    s.PaysSickness.SetValue(CBSickness->isChecked());
    s.PaysAccidental.SetValue(CBAccidental->isChecked());
    s.PaysHealth.SetValue(CBHealth->isChecked());
    s.PaysFp.SetValue(CBFp->isChecked());
    s.PaysFgsp.SetValue(CBFgsp->isChecked());
    s.AccidentalRate.SetValue(FractionOf(EAccidentalRate->text()));
    s.TaxRate.SetValue(FractionOf(ETaxRate->text()));
    s.TaxReduction.SetValue(CBTaxReduction->isChecked());
    s.TaxReductionCount.SetValue(GetTaxReductionCount());
    s.TaxExempted.SetValue(CBTaxExempted->isChecked());
    s.MidClass.SetValue(CBMidClass->isChecked());
    s.SkipTax.SetValue(CBSkipTax->isChecked());
    FEmployee->Archival.SetValue(CBArchival->isChecked());
    return true;
}

void TEmployeeWnd::UpdateEnabledState()
{
    const int type = EmploymentTypeFrame->GetEmploymentType();
    CBCommuter->setEnabled(type == TSalary::etEmploymentContract);
    CBMidClass->setEnabled(type == TSalary::etEmploymentContract);
    RBRateCosts->setEnabled(type == TSalary::etCivilContract);
    ECostsRate->setEnabled(type == TSalary::etCivilContract);
    CBSkipTax->setEnabled(type == TSalary::etCivilContract);
    CBTaxReductionCount->setEnabled(CBTaxReduction->isChecked());
    const bool year = GetSelectedContributionYear() != nullptr;
    LContributionsMonths->setVisible(year);
    ContributionMonthsFrame->setVisible(year);
}

void TEmployeeWnd::EmploymentTypeChanged()
{
    if (FLoading || !FEmployee)
        return;
    ApplyControls(false);
    TSalary& s = *FEmployee->Salary;
    if (s.EmploymentType.GetValue() == TSalary::etEmploymentContract)
        s.SetEmploymentContractDefaults();
    else
        s.SetCivilContractDefaults();
    ShowObject(false);
    UpdateEnabledState();
}

void TEmployeeWnd::FillContributionYears()
{
    CBContributionYears->clear();
    const TEmployeeContributionYearsList& years = *FEmployee->Salary->Years;
    for (int i = 0; i < years.GetCount(); ++i)
        if (TEmployeeContributionYear* year = years.GetItem(i); year->IsNotDeleted())
            CBContributionYears->addItem(QString::number(year->Year.GetValue()),
                                         QVariant::fromValue<quintptr>(quintptr(year)));
    CBContributionYears->setEnabled(CBContributionYears->count() > 0);
    CBContributionYears->setCurrentIndex(CBContributionYears->count() - 1);
}

TEmployeeContributionYear* TEmployeeWnd::GetSelectedContributionYear() const
{
    if (CBContributionYears->currentIndex() < 0)
        return nullptr;
    return reinterpret_cast<TEmployeeContributionYear*>(
        CBContributionYears->currentData().value<quintptr>());
}

void TEmployeeWnd::ShowSelectedYearMonths()
{
    if (TEmployeeContributionYear* year = GetSelectedContributionYear()) {
        ContributionMonthsFrame->SetList(year->Months);
        ContributionMonthsFrame->RefreshList();
    }
}

void TEmployeeWnd::CBContributionYearsSelect()
{
    ShowSelectedYearMonths();
    UpdateEnabledState();
}

void TEmployeeWnd::BAddNextContributionsYearClick()
{
    TEmployeeContributionYearsList& years = *FEmployee->Salary->Years;
    const TEmployeeContributionYear* last = years.GetLastYear();
    FYearWnd.SetMinYear(1900);
    FYearWnd.SetYear(last ? int(last->Year.GetValue()) + 1 : Ui().Now().date().year());
    {
        const TDynamicPopupScope popup(FYearWnd, this);
        if (Ui().RunModal(FYearWnd) != QDialog::Accepted)
            return;
    }
    const int year = FYearWnd.GetYear();
    if (last && years.FindYear(std::uint32_t(year))) {
        ErrorMsg(Ui(), u"Rok %1 już istnieje."_s.arg(year));
        return;
    }
    auto* added = static_cast<TEmployeeContributionYear*>(
        years.AddItem(std::make_unique<TEmployeeContributionYear>()));
    added->SetInserted(true);
    added->Year.SetValue(std::uint32_t(year));
    FillContributionYears();
    ShowSelectedYearMonths();
    UpdateEnabledState();
}

void TEmployeeWnd::BDeleteContributionsYearClick()
{
    TEmployeeContributionYear* year = GetSelectedContributionYear();
    if (!year ||
        !ConfirmMsg(Ui(), u"Czy na pewno chcesz usunąć wybrany rok rozliczeniowy? Nie zaleca "
                          u"się dokonywać tej operacji o ile nie jest to rzeczywiście "
                          u"niezbędne!"_s))
        return;
    ContributionMonthsFrame->SetList(nullptr);
    ContributionMonthsFrame->RefreshList();
    FEmployee->Salary->Years->MarkDeleted(year);
    FillContributionYears();
    ShowSelectedYearMonths();
    UpdateEnabledState();
}

void TEmployeeWnd::done(int result)
{
    TEmbeddedObjectBaseWnd::done(result);
    ContributionMonthsFrame->SetList(nullptr);
    ContributionMonthsFrame->RefreshList();
}

void TEmployeeWnd::showEvent(QShowEvent* event)
{
    TEmbeddedObjectBaseWnd::showEvent(event);
    PageControl->setCurrentIndex(0);
}
