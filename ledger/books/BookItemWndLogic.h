#pragma once

#include "Currency.h"
#include "DateTime.h"
#include "EntryWndLogic.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace Lgdataspace {
class TBookItem;
}

// The entry editor's rules without the window: what the controls show for an entry, how they
// are written back with the year rules, the checks before saving with their questions, the
// contractor auto-save, the cash-accounting unlink and restoring the entry on cancel.

// What the editor's controls hold; amounts as typed.
struct BookItemEditorValues : EntryEditorValues
{
    TDateTime EventDate = 0;
    QString EventDescription;
    QString Amount;
    std::uint32_t Account = 1;
    bool CashAccounting = false;
    QString ResearchAndDevelopmentDescription;
    QString FreeColumn;
    bool Investment = false;
    bool StockTaking = false;
    std::uint32_t StockTakingType = 0;
    QString CustomerName;
    QString CustomerAddress;
    QString CustomerVatId;
};

// Save also enables "Dodaj do wyposażenia...".
struct BookItemEditorStates : EntryEditorStates
{
    bool KsefNo = true;
    bool ResearchAndDevelopmentDescription = false;
    bool StockTakingType = false;
    bool ProportionalTaxSettlement = false;
    bool CashAccounting = true;
};

// Year rules of the entry's book.
bool KsefNumberAllowed(int bookYear);
bool CashAccountingAllowed(int bookYear);

class BookItemWndLogic : public EntryWndLogic
{
public:
    BookItemWndLogic(BookWindowServices& services, UiServices& ui);
    ~BookItemWndLogic() override;

    // The entry must belong to a month of a book. takeCopy: the entry is kept to restore it on
    // cancel, with its cash-accounting flag and amount as loaded.
    BookItemEditorValues LoadFromItem(Lgdataspace::TBookItem& item, bool takeCopy);
    // Writes the values into the entry and, through storeVatPart, the VAT part (given
    // validate). With validate: nothing for a read-only entry, then the checks; false when
    // saving is to be abandoned.
    bool StoreToItem(const BookItemEditorValues& values, bool validate,
                     const std::function<void(bool validate)>& storeVatPart = {});
    // The cash-accounting box was unchecked: false when it is to be checked again. A stored
    // entry loaded as cash-accounted with a booked payment is unlinked at once after a Yes.
    bool CashAccountingUnchecked();

    BookItemEditorStates States(const BookItemEditorValues& values) const;
    Lgdataspace::TBookItem* Item() const;
    int BookYear() const;
    Lgdataspace::TCompany* Company() const override;

    // A typed amount: unreadable text gives 0; rounded to the grosz.
    static Currency ReadAmount(const QString& text);
    static QString AmountText(Currency amount);

protected:
    bool RunChecks() override;

private:
    bool FLoadedCashAccounting = false;
    Currency FLoadedAmount;
};
