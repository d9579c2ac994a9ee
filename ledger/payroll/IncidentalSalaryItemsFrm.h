#pragma once

#include "ObjectsCheckFrame.h"

namespace Lgdataspace {
class TIncidentalSalaryItemsList;
} // namespace Lgdataspace

// The month's incidental salary items, edited in place and stored at once: title, amount and the
// bases the amount enters. The host follows the changes through OnObjectValueChanged,
// OnObjectAdded and OnListChanged.
class TIncidentalSalaryItemsFrame : public TObjectsCheckFrame
{
    Q_OBJECT
public:
    TIncidentalSalaryItemsFrame(UiServices& ui, QWidget* parent = nullptr);

    // Not owned; null shows nothing.
    virtual void SetList(Lgdataspace::TIncidentalSalaryItemsList* list);
    void FillItem(TSmartListItem& item) override;
    bool StoreItem(TSmartListItem& item, bool flag) override;
    void SetupColumns() override;
};
