#pragma once

#include "EntryWndLogic.h"
#include "EwBookSettings.h"

#include "DateTime.h"

#include <QString>

#include <functional>

namespace Lgdataspace {
class TEwBook;
class TEwBookItem;
} // namespace Lgdataspace

// The lump-sum entry editor's rules without the window: what the controls show for an entry,
// how they are written back, the checks before saving with their questions, the contractor
// auto-save and restoring the entry on cancel.

// What the editor's controls hold, apart from the contractor and the VAT part, which their
// frames read and write themselves.
struct EwBookItemEditorValues : EntryEditorValues
{
    TDateTime RevenueDate = 0;
    TDateTime BookingDate = 0;
    LumpSumAmountTexts Amounts;
    bool SkipFromBook = false;
};

using EwBookItemEditorStates = EntryEditorStates;

// The frames' own writing: the contractor frame's fields and the VAT part (given validate).
struct EwBookItemFrameWriters
{
    std::function<void()> StoreCustomer;
    std::function<void(bool validate)> StoreVatPart;
};

class EwBookItemWndLogic : public EntryWndLogic
{
public:
    EwBookItemWndLogic(BookWindowServices& services, UiServices& ui);
    ~EwBookItemWndLogic() override;

    // The entry must belong to a month of a record. takeCopy: the entry is kept to restore it on
    // cancel.
    EwBookItemEditorValues LoadFromItem(Lgdataspace::TEwBookItem& item, bool takeCopy);
    // Writes the values into the entry. With validate: false for a read-only entry (nothing
    // written), then the questions (false at the first No) and the contractor auto-save.
    bool StoreToItem(const EwBookItemEditorValues& values, bool validate,
                     const EwBookItemFrameWriters& frames = {});
    EwBookItemEditorStates States(const EwBookItemEditorValues& values) const;
    Lgdataspace::TEwBookItem* Item() const;
    Lgdataspace::TEwBook* Book() const;
    Lgdataspace::TCompany* Company() const override;

protected:
    bool RunChecks() override;
};
