#pragma once

#include "ObjectsCheckFrame.h"

#include <cstdint>
#include <vector>

// A check list of cash-basis registers by name and year, from which an import takes its sources.
class TCashRegistersFrame : public TObjectsCheckFrame
{
    Q_OBJECT
public:
    explicit TCashRegistersFrame(UiServices& ui, QWidget* parent = nullptr);

    void FillItem(TSmartListItem& item) override;             // FillRow
    bool StoreItem(TSmartListItem& item, bool flag) override; // CheckRow
    void SetupColumns() override;
    // Only a list of registers (or none) is taken.
    virtual void SetList(TBasicObjectList* list);
    // Checks the registers of year, unchecks the others and focuses the first checked row.
    virtual void CheckYear(int year);
    std::vector<std::uint32_t> CheckedIds() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
