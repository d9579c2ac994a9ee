#include "EmployeeContributionMonthForm.h"

#include "AppSettings.h"
#include "DateUtils.h"
#include "EmployeeContributionMonthScript.h"
#include "EmployeeContributionYear.h"
#include "IncidentalSalaryItemsFrm.h"
#include "LanguageTexts.h"
#include "MessageBoxes.h"
#include "NumberUtils.h"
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

} // namespace

TEmployeeContributionMonthWnd::TEmployeeContributionMonthWnd(UiServices& ui,
                                                             PrintingServices& printing,
                                                             TCalendarWnd& calendar,
                                                             QWidget* parent)
    : TEmbeddedObjectBaseWnd(ui, printing, parent)
{
    setObjectName(u"EmployeeContributionMonthWnd"_s);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(u"PageControl"_s);
    const auto edit = [](QWidget* owner, const QString& name) {
        auto* e = new QLineEdit(owner);
        e->setObjectName(name);
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    const auto value = [](QWidget* owner, const QString& name) {
        auto* l = new QLabel(owner);
        l->setObjectName(name);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };

    auto* tsBase = new QWidget;
    tsBase->setObjectName(u"TSBaseItems"_s);
    EAmount = edit(tsBase, u"EAmount"_s);
    ECompensation = edit(tsBase, u"ECompensation"_s);
    IncidentalSalaryItemsFrame = new TIncidentalSalaryItemsFrame(ui, tsBase);
    PaidDateFrame = new TTDateFrame(ui, calendar, tsBase);
    PaidDateFrame->setObjectName(u"PaidDateFrame"_s);
    PaidDateFrame->setMinimumSize(140, 24);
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
    PageControl->addTab(tsBase, u"Składniki bazowe"_s);

    auto* tsCalc = new QWidget;
    tsCalc->setObjectName(u"TSCalculatedItems"_s);
    ECosts = edit(tsCalc, u"ECosts"_s);
    LIncome = value(tsCalc, u"LIncome"_s);
    ERetirementEmployee = edit(tsCalc, u"ERetirementEmployee"_s);
    ERetirementEmployer = edit(tsCalc, u"ERetirementEmployer"_s);
    EDisabilityEmployee = edit(tsCalc, u"EDisabilityEmployee"_s);
    EDisabilityEmployer = edit(tsCalc, u"EDisabilityEmployer"_s);
    EAccidental = edit(tsCalc, u"EAccidental"_s);
    ESickness = edit(tsCalc, u"ESickness"_s);
    LTotalSocialEmployee = value(tsCalc, u"LTotalSocialEmployee"_s);
    LTotalSocialEmployer = value(tsCalc, u"LTotalSocialEmployer"_s);
    LSocialBasis = value(tsCalc, u"LSocialBasis"_s);
    EFgsp = edit(tsCalc, u"EFgsp"_s);
    EFp = edit(tsCalc, u"EFp"_s);
    EMidClass = edit(tsCalc, u"EMidClass"_s);
    LTaxationBasis = value(tsCalc, u"LTaxationBasis"_s);
    ETaxAmount = edit(tsCalc, u"ETaxAmount"_s);
    EHealthDeductible = edit(tsCalc, u"EHealthDeductible"_s);
    EHealthNonDeductible = edit(tsCalc, u"EHealthNonDeductible"_s);
    LHealthBasis = value(tsCalc, u"LHealthBasis"_s);
    ETaxDue = edit(tsCalc, u"ETaxDue"_s);
    TaxPaymentDateFrame = new TTDateFrame(ui, calendar, tsCalc);
    TaxPaymentDateFrame->setObjectName(u"TaxPaymentDateFrame"_s);
    TaxPaymentDateFrame->setMinimumSize(140, 24);
    TaxPaymentDateFrame->SetClearVisible(true);
    LNetAmount = value(tsCalc, u"LNetAmount"_s);
    LEmployerGrossAmount = value(tsCalc, u"LEmployerGrossAmount"_s);
    auto* calc = new QGridLayout(tsCalc);
    calc->addWidget(new QLabel(u"ZATRUDNIONY"_s, tsCalc), 0, 1, Qt::AlignHCenter);
    calc->addWidget(new QLabel(u"PRACODAWCA"_s, tsCalc), 0, 2, Qt::AlignHCenter);
    int row = 1;
    const auto line = [&](const QString& caption, QWidget* employee, QWidget* employer) {
        calc->addWidget(new QLabel(caption, tsCalc), row, 0);
        if (employee)
            calc->addWidget(employee, row, 1);
        if (employer)
            calc->addWidget(employer, row, 2);
        ++row;
    };
    line(u"Koszty uzyskania przychodu:"_s, ECosts, nullptr);
    line(u"Dochód:"_s, LIncome, nullptr);
    line(u"Ubezp. emerytalne:"_s, ERetirementEmployee, ERetirementEmployer);
    line(u"Ubezp. rentowe:"_s, EDisabilityEmployee, EDisabilityEmployer);
    line(u"Ubezp. wypadkowe:"_s, nullptr, EAccidental);
    line(u"Ubezp. chorobowe:"_s, ESickness, nullptr);
    line(u"Ubezpieczenie społeczne razem:"_s, LTotalSocialEmployee, LTotalSocialEmployer);
    line(u"Ubezpieczenie społeczne - podstawa:"_s, LSocialBasis, nullptr);
    line(u"FGŚP:"_s, nullptr, EFgsp);
    line(u"FP:"_s, nullptr, EFp);
    line(u"Ulga dla klasy średniej:"_s, EMidClass, nullptr);
    line(u"Podstawa obliczenia podatku:"_s, LTaxationBasis, nullptr);
    line(u"Obliczona zaliczka na podatek:"_s, ETaxAmount, nullptr);
    auto* health = new QWidget(tsCalc);
    auto* healthLayout = new QHBoxLayout(health);
    healthLayout->setContentsMargins(0, 0, 0, 0);
    healthLayout->addWidget(EHealthDeductible);
    healthLayout->addWidget(new QLabel(u"+"_s, health));
    healthLayout->addWidget(EHealthNonDeductible);
    line(u"Ubezpieczenie zdrowotne:"_s, health, nullptr);
    line(u"Ubezpieczenie zdrowotne - podstawa:"_s, LHealthBasis, nullptr);
    line(u"Należna zaliczka / data wpłaty do US:"_s, ETaxDue, TaxPaymentDateFrame);
    line(u"Netto pracownik / brutto pracodawca:"_s, LNetAmount, LEmployerGrossAmount);
    calc->setRowStretch(row, 1);
    PageControl->addTab(tsCalc, u"Składniki obliczane"_s);

    const auto button = [this](const QString& name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        return b;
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

    for (QLineEdit* e :
         {EAmount, ECompensation, ECosts, ERetirementEmployee, ERetirementEmployer,
          EDisabilityEmployee, EDisabilityEmployer, EAccidental, ESickness, EFgsp, EFp,
          EHealthDeductible, EHealthNonDeductible, ETaxAmount, ETaxDue, EMidClass})
        connect(e, &QLineEdit::textEdited, this, &TEmployeeContributionMonthWnd::RefreshValues);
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

void TEmployeeContributionMonthWnd::ShowObject(bool full)
{
    FMonth = dynamic_cast<TEmployeeContributionMonth*>(Object);
    if (!FMonth)
        return;
    FLoading = true;
    const auto set = [full](QLineEdit* edit, Currency value) {
        if (full || !edit->hasFocus())
            edit->setText(Amount(value));
    };
    const TEmployeeContributionMonth& m = *FMonth;
    const TSalary* salary = m.GetSalary();
    set(EAmount, m.GrossAmount.GetValue() != Currency() || !salary ? m.GrossAmount.GetValue()
                                                                   : salary->BaseSalary.GetValue());
    set(ECompensation, m.GrossDeductions.GetValue());
    const TEmployeeContributionYear* year = m.GetYear();
    const int yearNumber = year ? int(year->Year.GetValue()) : 0;
    const int monthNumber = int(m.Month.GetValue());
    if (full)
        PaidDateFrame->SetDate(m.PaidDate.GetValue() != 0.0 || yearNumber == 0
                                   ? m.PaidDate.GetValue()
                                   : LastDayOfMonthOf(yearNumber, monthNumber));
    LTotalSocialEmployee->setText(Amount(m.Sickness.GetValue() + m.DisabilityEmployee.GetValue() +
                                         m.RetirementEmployee.GetValue()));
    LTotalSocialEmployer->setText(Amount(m.Accidental.GetValue() + m.DisabilityEmployer.GetValue() +
                                         m.RetirementEmployer.GetValue()));
    set(ECosts, m.Costs.GetValue());
    LIncome->setText(Amount(m.GetIncome()));
    set(ERetirementEmployee, m.RetirementEmployee.GetValue());
    set(ERetirementEmployer, m.RetirementEmployer.GetValue());
    set(EDisabilityEmployee, m.DisabilityEmployee.GetValue());
    set(EDisabilityEmployer, m.DisabilityEmployer.GetValue());
    set(EAccidental, m.Accidental.GetValue());
    set(ESickness, m.Sickness.GetValue());
    set(EFgsp, m.Fgsp.GetValue());
    set(EFp, m.Fp.GetValue());
    LSocialBasis->setText(Amount(m.GetSocialBase()));
    set(EMidClass, m.MidClassRelief.GetValue());
    LTaxationBasis->setText(Amount(m.GetTaxBase()));
    set(ETaxAmount, m.TaxAmount.GetValue());
    set(EHealthDeductible, m.HealthDeductible.GetValue());
    set(EHealthNonDeductible, m.HealthNonDeductible.GetValue());
    LHealthBasis->setText(Amount(m.GetHealthBase()));
    set(ETaxDue, m.TaxDue.GetValue());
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

bool TEmployeeContributionMonthWnd::ApplyControls(bool)
{
    if (!FMonth)
        return true;
    TEmployeeContributionMonth& m = *FMonth;
    const auto read = [](QLineEdit* edit, TCurrencyProperty& property) {
        property.SetValue(TextToCurrency(edit->text()));
    };
    read(EAmount, m.GrossAmount);
    read(ECompensation, m.GrossDeductions);
    m.PaidDate.SetValue(PaidDateFrame->Date);
    read(ECosts, m.Costs);
    read(ERetirementEmployee, m.RetirementEmployee);
    read(ERetirementEmployer, m.RetirementEmployer);
    read(EDisabilityEmployee, m.DisabilityEmployee);
    read(EDisabilityEmployer, m.DisabilityEmployer);
    read(EAccidental, m.Accidental);
    read(ESickness, m.Sickness);
    read(EFgsp, m.Fgsp);
    read(EFp, m.Fp);
    read(EMidClass, m.MidClassRelief);
    read(ETaxAmount, m.TaxAmount);
    read(EHealthDeductible, m.HealthDeductible);
    read(EHealthNonDeductible, m.HealthNonDeductible);
    read(ETaxDue, m.TaxDue);
    m.TaxPaymentDate.SetValue(TaxPaymentDateFrame->Date);
    return true;
}

void TEmployeeContributionMonthWnd::RefreshValues()
{
    if (FLoading)
        return;
    ApplyControls(false);
    ShowObject(false);
}

void TEmployeeContributionMonthWnd::BRecalculateClick()
{
    if (!FMonth ||
        !ConfirmMsg(Ui(), u"Ta operacja obliczy wynagrodzenie zatrudnionego za ten miesiąc "
                          u"opierając się na wprowadzonych parametrach. Kontynuować?"_s))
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
