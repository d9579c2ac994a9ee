#pragma once

#include "ObjectsCheckFrame.h"

class QCheckBox;
class TEmployeeWnd;

namespace Lgdataspace {
class TEmployeesList;
} // namespace Lgdataspace

// The employees of the payroll; archival ones only when asked for. A click opens the employee.
class TEmployeesFrame : public TObjectsCheckFrame
{
    Q_OBJECT
public:
    TEmployeesFrame(UiServices& ui, TEmployeeWnd& employeeWnd, QWidget* parent = nullptr);

    void FillItem(TSmartListItem& item) override;
    bool StoreItem(TSmartListItem& item, bool flag) override;
    void SetupColumns() override;
    bool AcceptObject(TDataObject& object) override;
    // Takes only an employees list or none.
    virtual void SetList(TBasicObjectList* list);
    bool DoEditNew(TDataObject& object) override;
    virtual void EditItem(TSmartListItem& item);
    void CBShowArchivalClick();

    QCheckBox* CBShowArchival;
    bool FHideArchival = true;
    Lgdataspace::TEmployeesList* FEmployees = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool ShowEmployee(TDataObject& object);
    TEmployeeWnd& FEmployeeWnd;
};
