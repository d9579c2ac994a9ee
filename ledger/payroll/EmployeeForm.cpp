/*
 * Edits one employee on three pages: personal data, salary settings and settlement years with
 * their months. ShowObject copies the record to the controls and WriteControls copies them back;
 * both walk the same two tables, so a check box or rate listed there is shown and stored alike.
 * Changing the employment type stores the controls, sets that type's defaults and shows the salary
 * again. The years live in the salary's list, and the combo box holds pointers to them, so it is
 * filled again after a year is added or deleted. FLoading marks the time when controls change by
 * code and not by the user.
 */
#include "EmployeeForm.h"

#include "DialogButtons.h"
#include "Employee.h"
#include "EmployeeContributionMonthsFrm.h"
#include "EmployeeContributionYearForm.h"
#include "EmployeeFrm.h"
#include "EmploymentTypeFrm.h"
#include "InputGuard.h"
#include "NamedControls.h"
#include "NumberUtils.h"
#include "RecordLists.h"
#include "Salary.h"
#include "StoppableSlot.h"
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
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// A rate's percentage holds two decimals: the contributions take the rate as a fraction of four.
constexpr int kPercentDecimals = 2;

// The record keeps 0.0976 where the page shows 9.76.
QString PercentText(double fraction)
{
    return FloatToText(fraction * 100, kPercentDecimals, true, false);
}

// The reverse of PercentText: 9.76 typed is stored as 0.0976. The number comes from the edit's
// input guard and not from parsing the text here.
double FractionOf(const QLineEdit& percent)
{
    return TakenNumber(GuardOf(percent)) / 100;
}

using Wnd = TEmployeeWnd;

// Where on the salary page a check box is made: its place in the tab order.
enum class CheckGroup
{
    Costs,
    Insurance,
    TaxReduction,
    Tax
};

// The salary settings shown as check boxes, each with the setting it shows and stores.
struct SalaryCheck
{
    CheckGroup Group;
    // Pointers to members of the window and of the salary: a row names which box and which
    // setting, and the loops apply it to the window and salary at hand.
    QCheckBox* Wnd::*Box;
    const char16_t* Name;
    const char16_t* Text;
    TBooleanProperty TSalary::*Setting;
};
// MakeSalaryChecks creates a group's boxes in this order. Each group used here needs its call in
// BuildSalaryPage: a box whose group is never made would leave its pointer unset, and ShowObject
// and WriteControls go through all the rows.
constexpr SalaryCheck kSalaryChecks[] = {
    {CheckGroup::Costs, &Wnd::CBCommuter, u"CBCommuter", u"praca poza miejscem zamieszkania",
     &TSalary::Commuter},
    {CheckGroup::Insurance, &Wnd::CBRetirement, u"CBRetirement", u"emerytalne",
     &TSalary::PaysRetirement},
    {CheckGroup::Insurance, &Wnd::CBDisability, u"CBDisability", u"rentowe",
     &TSalary::PaysDisability},
    {CheckGroup::Insurance, &Wnd::CBSickness, u"CBSickness", u"chorobowe", &TSalary::PaysSickness},
    {CheckGroup::Insurance, &Wnd::CBAccidental, u"CBAccidental", u"wypadkowe",
     &TSalary::PaysAccidental},
    {CheckGroup::Insurance, &Wnd::CBHealth, u"CBHealth", u"zdrowotne", &TSalary::PaysHealth},
    {CheckGroup::Insurance, &Wnd::CBFp, u"CBFp", u"FP", &TSalary::PaysFp},
    {CheckGroup::Insurance, &Wnd::CBFgsp, u"CBFgsp", u"FGŚP", &TSalary::PaysFgsp},
    {CheckGroup::TaxReduction, &Wnd::CBTaxReduction, u"CBTaxReduction", u"kwota zmniejszająca:",
     &TSalary::TaxReduction},
    {CheckGroup::Tax, &Wnd::CBTaxExempted, u"CBTaxExempted", u"zwolnienie z podatku",
     &TSalary::TaxExempted},
    {CheckGroup::Tax, &Wnd::CBMidClass, u"CBMidClass", u"ulga dla klasy średniej",
     &TSalary::MidClass},
    {CheckGroup::Tax, &Wnd::CBSkipTax, u"CBSkipTax", u"nie pobieraj zaliczki", &TSalary::SkipTax},
};

// The rates shown in percent, each with the fraction it shows and stores.
struct SalaryRate
{
    QLineEdit* Wnd::*Edit;
    TDoubleProperty TSalary::*Setting;
};
// These edits are made one by one in BuildSalaryPage, where they also get the guard against more
// than 100 percent. A rate added here needs both.
constexpr SalaryRate kSalaryRates[] = {
    {&Wnd::ECostsRate, &TSalary::CostsRate},
    {&Wnd::EAccidentalRate, &TSalary::AccidentalRate},
    {&Wnd::ETaxRate, &TSalary::TaxRate},
};

// The salary page's check boxes of one group, in the table's order.
void MakeSalaryChecks(Wnd& window, QWidget* tab, CheckGroup group)
{
    // Assigns the new box to the window's own member, so after the call CBCommuter and the others
    // can be used by name.
    for (const SalaryCheck& check : kSalaryChecks)
        if (check.Group == group)
            window.*check.Box = NewNamed<QCheckBox>(QString::fromUtf16(check.Name),
                                                    QString::fromUtf16(check.Text), tab);
}

// A row of the salary page's grid, one control a column; a wide second control takes the
// second and the third.
struct SalaryLine
{
    QWidget* First;
    QWidget* Second = nullptr;
    QWidget* Third = nullptr;
    bool WideSecond = false;
};

} // namespace

TEmployeeWnd::TEmployeeWnd(UiServices& ui, PrintingServices& printing, TCalendarWnd& calendar,
                           TEmployeeContributionYearWnd& yearWnd,
                           TEmployeeContributionMonthWnd& monthWnd, QWidget* parent)
    : TEmbeddedObjectBaseWnd(ui, printing, parent), FYearWnd(yearWnd), FLogic(ui)
{
    setObjectName(u"EmployeeWnd"_s);
    setWindowTitle(u"Zatrudniony"_s);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(u"PageControl"_s);
    // The pages are built first, because the connections further down use the controls they
    // create.
    PageControl->addTab(BuildEmployeePage(ui, calendar), u"Zatrudniony"_s);
    PageControl->addTab(BuildSalaryPage(), u"Wynagrodzenie"_s);
    PageControl->addTab(BuildContributionsPage(ui, monthWnd), u"ZUS / PIT"_s);

    auto* buttons = MakeOkCancelRow(this, BOK, BCancel, u"Zapisz"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl, 1);
    layout->addLayout(buttons);
    resize(620, 560);

    EmploymentTypeFrame->OnChange = [this](TStaticDictionaryListFrame*) {
        EmploymentTypeChanged();
    };
    // The count beside this box can be chosen only while the box is checked, so a click has to
    // refresh the enabled state.
    connect(CBTaxReduction, &QCheckBox::clicked, this, [this] {
        if (!FLoading)
            UpdateEnabledState();
    });
    // Qt emits activated for a choice of the user and not for setCurrentIndex. Code that selects a
    // year therefore calls ShowSelectedYearMonths and UpdateEnabledState itself.
    connect(CBContributionYears, &QComboBox::activated, this,
            &TEmployeeWnd::CBContributionYearsSelect);
    connect(BAddNextContributionsYear, &QPushButton::clicked, this,
            &TEmployeeWnd::BAddNextContributionsYearClick);
    connect(BDeleteContributionsYear, &QPushButton::clicked, this,
            &TEmployeeWnd::BDeleteContributionsYearClick);
    ContributionMonthsFrame->OnBeforeOpen = [this] { ApplyControls(false); };
    // Another year picked only shows its months.
    TCloseQuestion::MarkViewOnly(*CBContributionYears);
    AskByWhatWouldBeStored();
    connect(BCalculator, &QPushButton::clicked, this,
            [this] { ShowButtonMenu(BCalculator, CalculatorsMenu); });
    connect(BOK, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(BCancel, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
}

QWidget* TEmployeeWnd::BuildEmployeePage(UiServices& ui, TCalendarWnd& calendar)
{
    auto* tsEmployee = new QWidget;
    tsEmployee->setObjectName(u"TSEmployee"_s);
    EmployeeFrame = new TEmployeeFrame(ui, calendar, tsEmployee);
    CBArchival = NewNamed<QCheckBox>(u"CBArchival"_s,
                                     u"Archiwalny (nie jest obecnie zatrudniony)"_s, tsEmployee);
    auto* employee = new QVBoxLayout(tsEmployee);
    employee->addWidget(EmployeeFrame);
    employee->addWidget(CBArchival);
    employee->addStretch();
    return tsEmployee;
}

QWidget* TEmployeeWnd::BuildSalaryPage()
{
    auto* tsSalary = new QWidget;
    tsSalary->setObjectName(u"TSSalary"_s);
    // Takes as many decimals as PercentText writes, so a rate shown is also one that can be typed.
    const auto percent = [tsSalary](const QString& name) {
        QLineEdit* e = NamedNumberEdit(tsSalary, name, kPercentDecimals);
        e->setAlignment(Qt::AlignCenter);
        return e;
    };
    // Qt's default tab order follows the order in which widgets are created, so the controls are
    // made from here on as Tab should visit them. The grid at the end only places them; moving a
    // line here changes the tab order and not the look.
    EmploymentTypeFrame = new TEmploymentTypeFrame(tsSalary);
    EmploymentTypeFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    EAmount = NamedAmountEdit(tsSalary, u"EAmount"_s);
    GuardAmountWithoutMinus(*EAmount);
    // The three cost buttons share a parent, so Qt lets only one of them be checked at a time.
    RBRateCosts = NewNamed<QRadioButton>(u"RBRateCosts"_s, u"wg stawki (%):"_s, tsSalary);
    ECostsRate = percent(u"ECostsRate"_s);
    RBFixedCosts = NewNamed<QRadioButton>(u"RBFixedCosts"_s, u"ryczałtowe"_s, tsSalary);
    RBNoCosts = NewNamed<QRadioButton>(u"RBNoCosts"_s, u"pomiń"_s, tsSalary);
    MakeSalaryChecks(*this, tsSalary, CheckGroup::Costs);
    MakeSalaryChecks(*this, tsSalary, CheckGroup::Insurance);
    EAccidentalRate = percent(u"EAccidentalRate"_s);
    ETaxRate = percent(u"ETaxRate"_s);
    // Rates of the pay: neither the costs, a contribution nor the tax take more than the whole.
    for (QLineEdit* rate : {ECostsRate, EAccidentalRate, ETaxRate})
        GuardWholePercent(*rate, kPercentDecimals);
    MakeSalaryChecks(*this, tsSalary, CheckGroup::TaxReduction);
    CBTaxReductionCount = NewNamed<QComboBox>(u"CBTaxReductionCount"_s, tsSalary);
    // The position stands for the stored count less one: 1/12 is count 1, 1/24 is 2 and 1/36 is 3.
    // SetTaxReductionCount and GetTaxReductionCount depend on this order.
    CBTaxReductionCount->addItems({u"1/12"_s, u"1/24"_s, u"1/36"_s});
    MakeSalaryChecks(*this, tsSalary, CheckGroup::Tax);
    BCalculator = NamedButton(tsSalary, u"BCalculator"_s, u"Kalkulator poglądowy..."_s);
    CalculatorsMenu = NewNamed<QMenu>(u"CalculatorsMenu"_s, this);
    for (const auto& [name, text, civil] :
         {std::tuple{u"popLabor", u"Umowa o pracę...", false},
          std::tuple{u"popCivil", u"Umowa cywilnoprawna...", true}}) {
        QAction* action = CalculatorsMenu->addAction(QString::fromUtf16(text));
        action->setObjectName(QString::fromUtf16(name));
        // The flag is copied into the slot, since the loop's variables are gone when the menu is
        // used. RunCalculator is looked up at the click, so it can be set after the window is
        // built; while it is empty the click does nothing.
        connect(action, &QAction::triggered, this, Stoppable(action, [this, civil = civil] {
                    if (RunCalculator)
                        RunCalculator(civil);
                }));
    }

    const auto caption = [tsSalary](const QString& text) { return new QLabel(text, tsSalary); };
    // The table copies the pointers, so every control in it must already exist here. A null leaves
    // its cell empty, as in the last line, where the calculator button stands alone in the third
    // column.
    const SalaryLine lines[] = {
        {caption(u"Podstawa zatrudnienia:"_s), EmploymentTypeFrame, nullptr, true},
        {caption(u"Wynagrodzenie zasadnicze:"_s), EAmount},
        {caption(u"Koszty uzyskania przychodu:"_s)},
        {RBRateCosts, ECostsRate},
        {RBFixedCosts, CBCommuter, nullptr, true},
        {RBNoCosts},
        {caption(u"Ubezpieczenia i składki:"_s)},
        {CBRetirement, CBDisability, CBSickness},
        {CBAccidental, CBHealth, CBFp},
        {CBFgsp},
        {caption(u"ubezp. wypadkowe (%):"_s), EAccidentalRate},
        {caption(u"Podatek dochodowy:"_s)},
        {caption(u"stawka (%):"_s), ETaxRate},
        {CBTaxReduction, CBTaxReductionCount},
        {CBTaxExempted, CBMidClass, CBSkipTax},
        {nullptr, nullptr, BCalculator},
    };
    auto* salary = new QGridLayout(tsSalary);
    int row = 0;
    for (const SalaryLine& line : lines) {
        if (line.First)
            salary->addWidget(line.First, row, 0);
        // A wide second control spans columns 1 and 2; such a line must leave Third null, or both
        // would share column 2.
        if (line.Second)
            salary->addWidget(line.Second, row, 1, 1, line.WideSecond ? 2 : 1);
        if (line.Third)
            salary->addWidget(line.Third, row, 2);
        ++row;
    }
    // After the loop row is one past the last line: 16 lines fill rows 0 to 15, and the empty row
    // 16 takes the spare height, which keeps the controls together at the top.
    salary->setRowStretch(row, 1);
    return tsSalary;
}

QWidget* TEmployeeWnd::BuildContributionsPage(UiServices& ui,
                                              TEmployeeContributionMonthWnd& monthWnd)
{
    auto* tsContributions = new QWidget;
    tsContributions->setObjectName(u"TSContributions"_s);
    CBContributionYears = NewNamed<QComboBox>(u"CBContributionYears"_s, tsContributions);
    BAddNextContributionsYear =
        NamedButton(tsContributions, u"BAddNextContributionsYear"_s, u"Dodaj kolejny rok..."_s);
    BDeleteContributionsYear =
        NamedButton(tsContributions, u"BDeleteContributionsYear"_s, u"Usuń wybrany rok..."_s);
    LContributionsMonths =
        NamedLabel(tsContributions, u"LContributionsMonths"_s, u"Wybrany rok rozliczeniowy:"_s);
    ContributionMonthsFrame = new TEmployeeContributionMonthsFrame(ui, monthWnd, tsContributions);
    auto* years = new QHBoxLayout;
    years->addWidget(
        NamedLabel(tsContributions, u"LContributionsYears"_s, u"Lata rozliczeniowe:"_s));
    years->addWidget(CBContributionYears, 1);
    years->addWidget(BAddNextContributionsYear);
    years->addWidget(BDeleteContributionsYear);
    auto* contributions = new QVBoxLayout(tsContributions);
    contributions->addLayout(years);
    contributions->addWidget(LContributionsMonths);
    contributions->addWidget(ContributionMonthsFrame, 1);
    return tsContributions;
}

void TEmployeeWnd::SetTaxReductionCount(int value)
{
    // Count 2 selects index 1, which is 1/24. A count outside 1 to 3, such as 0, falls back to
    // index 0, and the next WriteControls then stores it as 1.
    CBTaxReductionCount->setCurrentIndex(value >= 1 && value <= 3 ? value - 1 : 0);
}

int TEmployeeWnd::GetTaxReductionCount() const
{
    return CBTaxReductionCount->currentIndex() + 1;
}

// With full the years are filled anew and the last one is selected. Without it only the employee
// and salary controls are refreshed, and the chosen year stays; EmploymentTypeChanged relies on
// that.
void TEmployeeWnd::ShowObject(bool full)
{
    // Null when the object is not an employee. The controls then keep what they show, and
    // WriteControls and EmploymentTypeChanged do nothing.
    FEmployee = dynamic_cast<TEmployee*>(Object);
    if (!FEmployee || !FEmployee->Salary)
        return;
    // Setting the employment type below may report a change. While this is set
    // EmploymentTypeChanged returns at once, and so does not store half-filled controls over the
    // salary.
    FLoading = true;
    EmployeeFrame->FEmployee = FEmployee;
    EmployeeFrame->ShowValues();
    const TSalary& s = *FEmployee->Salary;
    EmploymentTypeFrame->SetEmploymentType(int(s.EmploymentType.GetValue()));
    EAmount->setText(CurrencyToText(s.BaseSalary.GetValue(), 2, true, false));
    RBRateCosts->setChecked(s.CostsMode.GetValue() == TSalary::cmByRate);
    RBFixedCosts->setChecked(s.CostsMode.GetValue() == TSalary::cmFixed);
    RBNoCosts->setChecked(s.CostsMode.GetValue() == TSalary::cmNone);
    for (const SalaryCheck& check : kSalaryChecks)
        (this->*check.Box)->setChecked((s.*check.Setting).GetValue());
    for (const SalaryRate& rate : kSalaryRates)
        (this->*rate.Edit)->setText(PercentText((s.*rate.Setting).GetValue()));
    SetTaxReductionCount(s.TaxReductionCount.GetValue());
    CBArchival->setChecked(FEmployee->Archival.GetValue());
    if (full) {
        FillContributionYears();
        ShowSelectedYearMonths();
    }
    FLoading = false;
    // Comes after the years are filled, because the months are visible only when a year is
    // selected.
    UpdateEnabledState();
}

// Returns false only when validation is asked for and an input cannot be settled. That check
// precedes the first store, so a refusal leaves the record untouched. With no employee or salary
// there is nothing to store, which counts as success.
bool TEmployeeWnd::WriteControls(bool validate)
{
    if (!FEmployee || !FEmployee->Salary)
        return true;
    if (validate && !SettleInputs(*this, Ui(), TStoppedAction::Save))
        return false;
    EmployeeFrame->StoreValues();
    TSalary& s = *FEmployee->Salary;
    s.EmploymentType.SetValue(std::uint32_t(EmploymentTypeFrame->GetEmploymentType()));
    s.BaseSalary.SetValue(TakenAmount(GuardOf(*EAmount)));
    // With neither the rate nor the fixed costs checked, the mode stored is cmNone.
    s.CostsMode.SetValue(RBRateCosts->isChecked()    ? TSalary::cmByRate
                         : RBFixedCosts->isChecked() ? TSalary::cmFixed
                                                     : TSalary::cmNone);
    // Boxes disabled for the current employment type are stored as well: UpdateEnabledState
    // changes whether they can be used, not whether they are checked.
    for (const SalaryCheck& check : kSalaryChecks)
        (s.*check.Setting).SetValue((this->*check.Box)->isChecked());
    for (const SalaryRate& rate : kSalaryRates)
        (s.*rate.Setting).SetValue(FractionOf(*(this->*rate.Edit)));
    s.TaxReductionCount.SetValue(GetTaxReductionCount());
    FEmployee->Archival.SetValue(CBArchival->isChecked());
    return true;
}

void TEmployeeWnd::UpdateEnabledState()
{
    // The rules come from the type on the screen and not from the record, so they also fit a
    // choice not yet stored.
    const EmployeeFormLogic::SalaryControls controls =
        EmployeeFormLogic::SalaryControlsFor(EmploymentTypeFrame->GetEmploymentType());
    CBCommuter->setEnabled(controls.CommuterAndMidClass);
    CBMidClass->setEnabled(controls.CommuterAndMidClass);
    RBRateCosts->setEnabled(controls.RateCostsAndSkipTax);
    ECostsRate->setEnabled(controls.RateCostsAndSkipTax);
    CBSkipTax->setEnabled(controls.RateCostsAndSkipTax);
    CBTaxReductionCount->setEnabled(CBTaxReduction->isChecked());
    // With no year selected the months and their label are hidden. The list itself may still be
    // set, as ShowSelectedYearMonths leaves it alone in that case.
    const bool year = GetSelectedContributionYear() != nullptr;
    LContributionsMonths->setVisible(year);
    ContributionMonthsFrame->setVisible(year);
}

void TEmployeeWnd::EmploymentTypeChanged()
{
    if (FLoading || !FEmployee)
        return;
    // The new type's defaults are worked out from the figures typed and shown again over them: a
    // text not taken keeps the type as it was, and itself.
    if (!SettleInputs(*this, Ui(), TStoppedAction::Act)) {
        // Nothing has been stored yet, so the salary still holds the former type. FLoading keeps
        // this change back from starting the method again, and the rollback restores it on return.
        const QScopedValueRollback reverting(FLoading, true);
        EmploymentTypeFrame->SetEmploymentType(int(FEmployee->Salary->EmploymentType.GetValue()));
        return;
    }
    // The defaults are chosen by the type held in the salary, so the controls are stored first.
    // ShowObject without the years then brings the changed settings to the screen.
    ApplyControls(false);
    EmployeeFormLogic::ApplyEmploymentTypeDefaults(*FEmployee->Salary);
    ShowObject(false);
    UpdateEnabledState();
}

void TEmployeeWnd::FillContributionYears()
{
    // The combo is rebuilt from the list each time, as its entries hold plain addresses of the
    // years. An entry must not outlive its year, so each change of the list has to be followed by
    // this call.
    CBContributionYears->clear();
    const TEmployeeContributionYearsList& years = *FEmployee->Salary->Years;
    // A deleted year remains in the list with a mark and is skipped here.
    for (int i = 0; i < years.GetCount(); ++i)
        if (TEmployeeContributionYear* year = years.GetItem(i); year->IsNotDeleted())
            CBContributionYears->addItem(QString::number(year->Year.GetValue()),
                                         QVariant::fromValue<quintptr>(quintptr(year)));
    CBContributionYears->setEnabled(CBContributionYears->count() > 0);
    // Selects the last year. With none left the index is 0 - 1 = -1, which Qt takes as no
    // selection and GetSelectedContributionYear turns into null.
    CBContributionYears->setCurrentIndex(CBContributionYears->count() - 1);
}

TEmployeeContributionYear* TEmployeeWnd::GetSelectedContributionYear() const
{
    if (CBContributionYears->currentIndex() < 0)
        return nullptr;
    // Must read the same integer type that FillContributionYears stored, since the address is
    // turned back into a pointer unchecked.
    return reinterpret_cast<TEmployeeContributionYear*>(
        CBContributionYears->currentData().value<quintptr>());
}

void TEmployeeWnd::ShowSelectedYearMonths()
{
    if (TEmployeeContributionYear* year = GetSelectedContributionYear()) {
        // The rows have to be rebuilt before ShowMonth, which searches them for the month.
        ContributionMonthsFrame->SetList(year->Months);
        ContributionMonthsFrame->RefreshList();
        ContributionMonthsFrame->ShowMonth(
            EmployeeFormLogic::MonthAtHand(*year, Ui().Now().date()));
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
    // The year window is passed in from outside and kept between uses, so its limit and proposal
    // are set before each opening.
    FYearWnd.SetMinYear(1900);
    FYearWnd.SetYear(EmployeeFormLogic::ProposedYear(years, Ui().Now().date().year()));
    {
        // The block ends the popup scope before AddYear, which may show a message of its own.
        const TDynamicPopupScope popup(FYearWnd, this);
        if (Ui().RunModal(FYearWnd) != QDialog::Accepted)
            return;
    }
    // Null means that the year exists already and the user has been told; the list is unchanged,
    // so nothing needs refreshing.
    if (!FLogic.AddYear(years, FYearWnd.GetYear()))
        return;
    FillContributionYears();
    ShowSelectedYearMonths();
    UpdateEnabledState();
}

void TEmployeeWnd::BDeleteContributionsYearClick()
{
    TEmployeeContributionYear* year = GetSelectedContributionYear();
    if (!year || !FLogic.ConfirmDeleteYear())
        return;
    // The frame lets go of the year's months before the year is marked. If it was the last one,
    // ShowSelectedYearMonths sets no other list, and the frame would go on holding the months of a
    // deleted year.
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
    // The months belong to the employee and not to the frame, so it drops them when the window
    // closes, whatever the result. The next full ShowObject sets them again.
    ContributionMonthsFrame->SetList(nullptr);
    ContributionMonthsFrame->RefreshList();
}

void TEmployeeWnd::showEvent(QShowEvent* event)
{
    TEmbeddedObjectBaseWnd::showEvent(event);
    // Begins at the first page again, whichever one was open last.
    PageControl->setCurrentIndex(0);
}
