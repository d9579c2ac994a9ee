#pragma once

#include "RecordListFrame.h"

class QCheckBox;
class TEmployeeWnd;

namespace Lgdataspace {
class TEmployeesList;
} // namespace Lgdataspace

// The employees of the payroll; archival ones only when asked for. A double click opens the
// employee.
class TEmployeesFrame : public RecordListFrame
{
    Q_OBJECT
public:
    TEmployeesFrame(UiServices& ui, TEmployeeWnd& employeeWnd, QWidget* parent = nullptr);

    void FillItem(TSmartListItem& item) override;
    void SetupColumns() override;
    QString ObjectCaption(const TDataObject& object) const override;
    bool AcceptObject(TDataObject& object) override;
    // Takes only an employees list or none.
    void SetList(TBasicObjectList* list) override;
    // An employee who became archival or current leaves or joins a list that hides archival ones.
    void EditItem(TSmartListItem& item) override;
    void CBShowArchivalClick();

    QCheckBox* CBShowArchival;
    bool FHideArchival = true;
    Lgdataspace::TEmployeesList* FEmployees = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    TBaseForm* WindowFor(TDataObject& object) override;

private:
    TEmployeeWnd& FEmployeeWnd;
};
