#pragma once

#include "EmbeddedObjectBaseWnd.h"
#include "EmployeeContributionMonthFormLogic.h"
#include "FollowingHandler.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TCalendarWnd;
class TIncidentalSalaryItemsFrame;
class TTDateFrame;

namespace Lgdataspace {
class TEmployeeContributionMonth;
}

// One month of an employee's salary: the amounts entered, the computed components and the
// month's derived values, which follow every keystroke. The computation is the month's own.
class TEmployeeContributionMonthWnd : public TEmbeddedObjectBaseWnd
{
    Q_OBJECT
public:
    TEmployeeContributionMonthWnd(UiServices& ui, PrintingServices& printing,
                                  TCalendarWnd& calendar, QWidget* parent = nullptr);

    void ShowObject(bool full) override;
    void MakePrintScript(TStringList& script) override;
    // Follows the typing: its body runs within TFollowingChanges, whoever calls it.
    const TFollowingHandler<TEmployeeContributionMonthWnd> RefreshValues{
        this, &TEmployeeContributionMonthWnd::FollowRefreshValues};
    void FollowRefreshValues();

    void BRecalculateClick();

    Lgdataspace::TEmployeeContributionMonth* FMonth = nullptr;
    QTabWidget* PageControl;
    QLineEdit* EAmount;
    QLineEdit* ECompensation;
    TIncidentalSalaryItemsFrame* IncidentalSalaryItemsFrame;
    TTDateFrame* PaidDateFrame;
    QLineEdit* ECosts;
    QLabel* LIncome;
    QLineEdit* ERetirementEmployee;
    QLineEdit* ERetirementEmployer;
    QLineEdit* EDisabilityEmployee;
    QLineEdit* EDisabilityEmployer;
    QLineEdit* EAccidental;
    QLineEdit* ESickness;
    QLabel* LTotalSocialEmployee;
    QLabel* LTotalSocialEmployer;
    QLabel* LSocialBasis;
    QLineEdit* EFgsp;
    QLineEdit* EFp;
    QLineEdit* EMidClass;
    QLabel* LTaxationBasis;
    QLineEdit* ETaxAmount;
    QLineEdit* EHealthDeductible;
    QLineEdit* EHealthNonDeductible;
    QLabel* LHealthBasis;
    QLineEdit* ETaxDue;
    TTDateFrame* TaxPaymentDateFrame;
    QLabel* LNetAmount;
    QLabel* LEmployerGrossAmount;
    QPushButton* BRecalculate;
    QPushButton* BPrinter;
    QPushButton* BPreview;
    QPushButton* BPrint;
    QPushButton* BPdf;
    QPushButton* BOK;
    QPushButton* BCancel;

protected:
    bool WriteControls(bool validate) override;
    void showEvent(QShowEvent* event) override;

private:
    // The two pages, each built from its tables.
    QWidget* BuildBasePage(UiServices& ui, TCalendarWnd& calendar);
    QWidget* BuildCalculatedPage(UiServices& ui, TCalendarWnd& calendar);

    EmployeeContributionMonthFormLogic FLogic;
    bool FLoading = false;
};
