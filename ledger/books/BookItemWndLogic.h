#pragma once

#include "Currency.h"
#include "DateTime.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class BookWindowServices;
class UiServices;

namespace Lgdataspace {
class TBookItem;
}

// The entry editor's rules without the window: what the controls show for an entry, how they
// are written back with the year rules, the checks before saving with their questions, the
// contractor auto-save, the cash-accounting unlink and restoring the entry on cancel.

// What the editor's controls hold; amounts as typed.
struct BookItemEditorValues
{
    QString ItemPos;
    TDateTime EventDate = 0;
    QString DocumentSeqNo;
    QString KsefNo;
    QString EventDescription;
    QString Amount;
    std::uint32_t Account = 1;
    bool CashAccounting = false;
    QString ResearchAndDevelopmentDescription;
    QString FreeColumn;
    QString Remarks;
    bool Investment = false;
    bool SkipFromHealth = false;
    bool StockTaking = false;
    std::uint32_t StockTakingType = 0;
    bool SelectedPartnerOnly = false;
    std::uint32_t Partner = 0;
    QString CustomerName;
    QString CustomerAddress;
    QString CustomerVatId;
    bool UndefinedCustomer = false;
};

struct BookItemEditorStates
{
    bool KsefNo = true;
    bool ResearchAndDevelopmentDescription = false;
    bool SelectedPartnerOnlyVisible = false;
    bool PartnersVisible = false;
    bool Customer = true;
    bool StockTakingType = false;
    bool ProportionalTaxSettlement = false;
    bool SkipFromHealth = true;
    bool CashAccounting = true;
    bool VatVisible = true;
    bool Save = true; // also "Zapisz jako szablon..." and "Dodaj do wyposażenia..."
};

// Year rules of the entry's book.
bool KsefNumberAllowed(int bookYear);
bool CashAccountingAllowed(int bookYear);

class BookItemWndLogic
{
public:
    BookItemWndLogic(BookWindowServices& services, UiServices& ui);
    ~BookItemWndLogic();

    // The entry must belong to a month of a book. takeCopy: the entry is kept to restore it on
    // cancel, with its cash-accounting flag and amount as loaded.
    BookItemEditorValues LoadFromItem(Lgdataspace::TBookItem& item, bool takeCopy);
    // Writes the values into the entry and, through storeVatPart, the VAT part (given validate). With validate: nothing for a read-only entry, then the checks; false
    // when saving is to be abandoned.
    bool StoreToItem(const BookItemEditorValues& values, bool validate,
                     const std::function<void(bool validate)>& storeVatPart = {});
    // Closing other than by "Zapisz": the entry gets back what it held when loaded.
    void RestoreItem();
    // The cash-accounting box was unchecked: false when it is to be checked again. A stored
    // entry loaded as cash-accounted with a booked payment is unlinked at once after a Yes.
    bool CashAccountingUnchecked();

    BookItemEditorStates States(const BookItemEditorValues& values) const;
    QString Caption() const;
    bool ReadOnly() const { return FReadOnly; }
    Lgdataspace::TBookItem* Item() const { return FItem; }
    int BookYear() const;
    UiServices& Ui() const { return FUi; }
    bool HasPartners() const;

    // A typed amount: unreadable text gives 0; rounded to the grosz.
    static Currency ReadAmount(const QString& text);
    static QString AmountText(Currency amount);

private:
    bool Ask(const QString& text) const;
    bool RunChecks();

    BookWindowServices& FServices;
    UiServices& FUi;
    Lgdataspace::TBookItem* FItem = nullptr;
    std::unique_ptr<Lgdataspace::TBookItem> FItemBackup;
    bool FReadOnly = false;
    bool FLoadedCashAccounting = false;
    Currency FLoadedAmount;
};
