#pragma once

#include "ObjectsCheckFrame.h"

#include <cstdint>

namespace Lgdataspace {
class TEwBook;
}

// A check list of lump-sum records by company and year, for windows in which the user ticks the
// records to include.
class TEwBooksFrame : public TObjectsCheckFrame
{
    Q_OBJECT
public:
    explicit TEwBooksFrame(UiServices& ui, QWidget* parent = nullptr);

    void FillItem(TSmartListItem& item) override;             // FillRow
    bool StoreItem(TSmartListItem& item, bool flag) override; // CheckRow
    void SetupColumns() override;
    // Only a list of lump-sum records (or none) is taken: the list taken, else null.
    virtual TBasicObjectList* SetList(TBasicObjectList* list);
    bool AcceptObject(TDataObject& object) override;
    // Ticks exactly the rows of the records of year; the first ticked row is scrolled to.
    virtual void CheckYear(int year);
    // Ticks the row of the record, unticking the rows before it.
    virtual void CheckRecord(std::uint32_t id);

    bool VatOnly = false;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ScrollTo(int row);
};
