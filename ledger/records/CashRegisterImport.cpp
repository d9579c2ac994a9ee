/*
 * Turns payments from the chosen cash registers into entries of a book month. The first dialog
 * supplies the registers and options, the converter collects entries and asks through a callback
 * for confirmation, and the booking adds what was accepted. Only then are payments marked with
 * their new entry ids, the registers stored and the database saved, so leaving at an earlier step
 * writes nothing from here.
 */
#include "CashRegisterImport.h"

#include "BookItem.h"
#include "CashRegister.h"
#include "CashRegisterConverter.h"
#include "CashRegisterImportWnd.h"
#include "CashRegisterMatchedPaymentsWnd.h"
#include "ColumnRanges.h"
#include "MessageBoxes.h"
#include "UiServices.h"
#include "WaitCursor.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

bool ChooseRegisters(UiServices& ui, TCashRegisterImportWnd& importWnd, TBookMonth& month)
{
    {
        // The inner block ends the cursor object's life before the modal dialog starts, so the
        // wait cursor covers only the preparation.
        const WaitCursor wait(ui);
        importWnd.BookMonth = &month;
        importWnd.Prepare();
    }
    return ui.RunModal(importWnd) == QDialog::Accepted;
}

void Store(TCashRegister& record)
{
    // The set is read, widened by column 0 and put back before Update, so columns already marked
    // stay in it.
    TSmartColsRange columns = record.GetUpdateColumns();
    columns.Include(0);
    record.SetUpdateColumns(columns);
    record.Update(true);
}

} // namespace

bool ImportCashRegisterPayments(UiServices& ui, TCashRegisterImportWnd& importWnd,
                                TCashRegisterMatchedPaymentsWnd& matchedWnd,
                                CashRegisterBooking& booking)
{
    if (!ChooseRegisters(ui, importWnd, booking.BookMonth()))
        return false;

    // Owns the records; the converter gets raw pointers to them, so they must live until the last
    // Store below.
    std::vector<std::unique_ptr<TCashRegister>> registers;
    for (const std::uint32_t id : importWnd.ChosenRegisters()) {
        auto record = std::make_unique<TCashRegister>();
        record->SetId(id);
        record->Retrieve(0);
        registers.push_back(std::move(record));
    }

    TBookItemsList entries;
    std::vector<TCashRegisterPayment*> converted;
    TCashRegisterConverter converter;
    converter.BookMonth = &booking.BookMonth();
    converter.ItemType = std::uint32_t(importWnd.GetItemType());
    converter.PaymentMonth = std::uint32_t(importWnd.GetPaymentMonth());
    converter.BookAccount = std::uint32_t(importWnd.GetBookAccount());
    converter.SingleBooking = importWnd.IsSingleBooking();
    converter.SkipBooked = importWnd.IsSkipBooked();
    for (const auto& record : registers)
        converter.Registers.push_back(record.get());
    converter.BookItems = &entries;
    converter.ConvertedPayments = &converted;
    converter.OnConfirmPayments = [&](TCashRegisterConverter*, const TCashRegisterList& list,
                                      bool& accept) {
        matchedWnd.Registers = list;
        matchedWnd.ShowPayments();
        accept = ui.RunModal(matchedWnd) == QDialog::Accepted;
    };
    converter.OnNothingFound = [&](TCashRegisterConverter*) {
        NotifyMsg(ui, u"Nie znaleziono płatności spełniających wybrane kryteria."_s);
    };
    if (!converter.Convert())
        return false;

    const std::vector<CashRegisterBooking::AddedEntry> added = booking.AddEntries(entries);
    if (added.empty())
        return false;
    // MarkBooked needs the id that AddEntries gave the entry, and it must run before the registers
    // are stored.
    for (const auto& [entry, id] : added)
        converter.MarkBooked(*entry, id);
    const WaitCursor wait(ui);
    for (const auto& record : registers)
        Store(*record);
    booking.SaveDatabase();
    return true;
}
