#pragma once

#include "CompanyRecordWnd.h"

class QLabel;
class TEmployeeWnd;
class TEmployeesFrame;

namespace Lgdataspace {
class TPayroll;
}

// "Lista płac": the company's employees (the payroll, object 1) and its store.
class TPayrollWnd : public TCompanyRecordWnd
{
    Q_OBJECT
public:
    TPayrollWnd(UiServices& ui, PrintingServices& printing, SignaturePrompts& signature,
                TEmployeeWnd& employeeWnd, QWidget* parent = nullptr);

    void UpdateControls(int mode) override;
    void ShowObject(bool initial) override;
    // Field 931 the full name, 932 the address, 915 PESEL, 914 NIP.
    static bool MatchSearch(const TBasicDataObject& object, const QString& phrase, int field);

    Lgdataspace::TPayroll* FPayroll = nullptr;
    TEmployeesFrame* EmployeesFrame;
    QLabel* LPayrollHint;

protected:
    bool WriteControls(bool forSave) override;
};
