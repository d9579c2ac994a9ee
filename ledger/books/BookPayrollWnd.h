#pragma once

#include "BaseForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class UiServices;

namespace Lgdataspace {
class TPayroll;
}

// The payroll booking dialog: what to book (salaries in one entry or per employee, or the
// employer's contributions), from which payroll month, on which day, and with receipts or not.
class TBookPayrollWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TBookPayrollWnd(UiServices& ui, QWidget* parent = nullptr);

    int GetSourceMonth() const;
    int GetSourceYear() const;
    void SetSourceMonth(int month);
    void SetSourceYear(int year);
    int GetKind() const;
    void UpdateControls();
    bool GetGenerateInternalReceipt() const;
    int GetBookingDay() const;
    QString GetTitle() const;
    void Refresh();

    std::uint16_t FTargetMonth = 0;
    std::uint16_t FTargetYear = 0;
    const Lgdataspace::TPayroll* FPayroll = nullptr; // not owned

    QRadioButton* RBTotalSalaries;
    QRadioButton* RBIndividualSalaries;
    QRadioButton* RBEmployerContributions;
    QComboBox* CBSrcMonth;
    QSpinBox* UDSrcYear;
    QLineEdit* EAmount;
    QLabel* LTitle;
    QLineEdit* ETitle;
    QLineEdit* EBookingDay;
    QCheckBox* CBInternalReceipt;
    QPushButton* BBook;
    QPushButton* BCancel;

private:
    void BBookClick();
    UiServices& FUi;
    bool FUpdating = false;
};
