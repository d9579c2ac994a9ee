/*
 * Declares the employee window, whose controls are public members so that the tables in its
 * implementation can reach them by pointer to member. Data goes from the employee to the controls
 * in ShowObject and back in WriteControls, both called through the base class's interface. The
 * methods for years work on the combo box and the months frame and are meant to run in turn: fill
 * the years, show the selected year's months, update the enabled state.
 */
#pragma once

#include "EmbeddedObjectBaseWnd.h"
#include "EmployeeFormLogic.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TCalendarWnd;
class TEmployeeContributionMonthWnd;
class TEmployeeContributionMonthsFrame;
class TEmployeeContributionYearWnd;
class TEmployeeFrame;
class TEmploymentTypeFrame;
class TTDateFrame;

namespace Lgdataspace {
class TEmployee;
class TEmployeeContributionYear;
} // namespace Lgdataspace

// "Zatrudniony": one employee of the payroll with the salary settings and the settlement years,
// edited in memory; closing other than with "Zapisz" restores the employee.
class TEmployeeWnd : public TEmbeddedObjectBaseWnd
{
    Q_OBJECT
public:
    TEmployeeWnd(UiServices& ui, PrintingServices& printing, TCalendarWnd& calendar,
                 TEmployeeContributionYearWnd& yearWnd, TEmployeeContributionMonthWnd& monthWnd,
                 QWidget* parent = nullptr);

    // With full false the years and the selected one are left as they are.
    void ShowObject(bool full) override;
    void done(int result) override;
    virtual void UpdateEnabledState();
    virtual void EmploymentTypeChanged();
    virtual void FillContributionYears();
    virtual void ShowSelectedYearMonths();
    // Null while no year is selected.
    virtual Lgdataspace::TEmployeeContributionYear* GetSelectedContributionYear() const;
    // Takes 1 to 3; other values select the first entry.
    virtual void SetTaxReductionCount(int value);
    virtual int GetTaxReductionCount() const;

    void CBContributionYearsSelect();
    void BAddNextContributionsYearClick();
    void BDeleteContributionsYearClick();

    // Starts a salary calculator (employment or civil-law contract); set by the program.
    std::function<void(bool civil)> RunCalculator;

    // Not owned. Set by ShowObject from the object being edited, and null if that is no employee.
    Lgdataspace::TEmployee* FEmployee = nullptr;
    // The controls have no initial value here: the constructor and its three page builders create
    // them, and their Qt parents delete them.
    QTabWidget* PageControl;
    TEmployeeFrame* EmployeeFrame;
    QCheckBox* CBArchival;
    TEmploymentTypeFrame* EmploymentTypeFrame;
    QLineEdit* EAmount;
    QRadioButton* RBRateCosts;
    QLineEdit* ECostsRate;
    QRadioButton* RBFixedCosts;
    QRadioButton* RBNoCosts;
    QCheckBox* CBCommuter;
    QCheckBox* CBRetirement;
    QCheckBox* CBDisability;
    QCheckBox* CBSickness;
    QCheckBox* CBAccidental;
    QCheckBox* CBHealth;
    QCheckBox* CBFp;
    QCheckBox* CBFgsp;
    QLineEdit* EAccidentalRate;
    QLineEdit* ETaxRate;
    QCheckBox* CBTaxReduction;
    QComboBox* CBTaxReductionCount;
    QCheckBox* CBTaxExempted;
    QCheckBox* CBMidClass;
    QCheckBox* CBSkipTax;
    QPushButton* BCalculator;
    QMenu* CalculatorsMenu;
    QComboBox* CBContributionYears;
    QPushButton* BAddNextContributionsYear;
    QPushButton* BDeleteContributionsYear;
    QLabel* LContributionsMonths;
    TEmployeeContributionMonthsFrame* ContributionMonthsFrame;
    QPushButton* BOK;
    QPushButton* BCancel;

protected:
    // False keeps the record as it was, which can happen only with validate set.
    bool WriteControls(bool validate) override;
    void showEvent(QShowEvent* event) override;

private:
    // The three pages, each built from its tables.
    QWidget* BuildEmployeePage(UiServices& ui, TCalendarWnd& calendar);
    QWidget* BuildSalaryPage();
    QWidget* BuildContributionsPage(UiServices& ui, TEmployeeContributionMonthWnd& monthWnd);

    // Not owned, so it has to outlive this window.
    TEmployeeContributionYearWnd& FYearWnd;
    EmployeeFormLogic FLogic;
    // True while code fills the controls, so that change handlers do not take it for the user's
    // input.
    bool FLoading = false;
};
