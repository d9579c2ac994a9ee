#pragma once

#include "CheckListFrame.h"

class QCheckBox;
class TEmployeeWnd;

// The employees of the payroll; archival ones only when asked for. A click opens the employee.
class TEmployeesFrame : public TCheckListFrame
{
    Q_OBJECT
public:
    TEmployeesFrame(UiServices& ui, TEmployeeWnd& employeeWnd, QWidget* parent = nullptr);

    bool IsObjectShown(const TBasicDataObject& object) const override;
    QStringList RowTexts(int row, const TBasicDataObject& object) const override;
    std::unique_ptr<TBasicDataObject> CreateObject() const override;
    bool EditNew(TBasicDataObject& object) override;
    void EditItem(int row) override;
    void CBShowArchivalClick();

    QCheckBox* CBShowArchival;
    bool FHideArchival = true;

private:
    TEmployeeWnd& FEmployeeWnd;
};
