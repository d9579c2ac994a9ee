#pragma once

#include "EwBookSettings.h"

#include "DateTime.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class BookWindowServices;
class UiServices;

namespace Lgdataspace {
class TEwBook;
class TEwBookItem;
} // namespace Lgdataspace

// The lump-sum entry editor's rules without the window: what the controls show for an entry,
// how they are written back, the checks before saving with their questions, the contractor
// auto-save and restoring the entry on cancel.

// What the editor's controls hold, apart from the contractor and the VAT part, which their
// frames read and write themselves.
struct EwBookItemEditorValues
{
    QString ItemPos;
    TDateTime RevenueDate = 0;
    TDateTime BookingDate = 0;
    QString DocumentSeqNo;
    QString KsefNo;
    LumpSumAmountTexts Amounts;
    QString Remarks;
    bool SelectedPartnerOnly = false;
    std::uint32_t Partner = 0;
    bool SkipFromBook = false;
    bool SkipFromHealth = false;
    bool UndefinedCustomer = false;
};

struct EwBookItemEditorStates
{
    bool SelectedPartnerOnlyVisible = false;
    bool PartnersVisible = false;
    bool Customer = true;
    bool SkipFromHealth = true;
    bool VatVisible = true;
    bool Save = true; // also "Zapisz jako szablon..."
};

// The frames' own writing: the contractor frame's fields and the VAT part (given validate).
struct EwBookItemFrameWriters
{
    std::function<void()> StoreCustomer;
    std::function<void(bool validate)> StoreVatPart;
};

class EwBookItemWndLogic
{
public:
    EwBookItemWndLogic(BookWindowServices& services, UiServices& ui);
    ~EwBookItemWndLogic();

    // The entry must belong to a month of a record. takeCopy: the entry is kept to restore it on
    // cancel.
    EwBookItemEditorValues LoadFromItem(Lgdataspace::TEwBookItem& item, bool takeCopy);
    // Writes the values into the entry. With validate: false for a read-only entry (nothing
    // written), then the questions (false at the first No) and the contractor auto-save.
    bool StoreToItem(const EwBookItemEditorValues& values, bool validate,
                     const EwBookItemFrameWriters& frames = {});
    // Closing other than by "Zapisz": the entry gets back what it held when loaded.
    void RestoreItem();

    EwBookItemEditorStates States(const EwBookItemEditorValues& values) const;
    QString Caption() const;
    bool ReadOnly() const { return FReadOnly; }
    Lgdataspace::TEwBookItem* Item() const { return FItem; }
    Lgdataspace::TEwBook* Book() const;
    bool HasPartners() const;
    UiServices& Ui() const { return FUi; }

private:
    bool Ask(const QString& text) const;
    bool RunChecks();

    BookWindowServices& FServices;
    UiServices& FUi;
    Lgdataspace::TEwBookItem* FItem = nullptr;
    std::unique_ptr<Lgdataspace::TEwBookItem> FItemBackup;
    bool FReadOnly = false;
};
