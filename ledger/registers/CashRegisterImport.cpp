#include "CashRegisterImport.h"

#include "BookItem.h"
#include "CashRegister.h"
#include "CashRegisterConverter.h"
#include "CashRegisterImportWnd.h"
#include "CashRegisterMatchedPaymentsWnd.h"
#include "ColumnRanges.h"
#include "EditSession.h"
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
        const WaitCursor wait(ui);
        importWnd.BookMonth = &month;
        importWnd.Prepare();
    }
    return ui.RunModal(importWnd) == QDialog::Accepted;
}

void Store(TCashRegister& record)
{
    TSmartColsRange columns = record.GetUpdateColumns();
    columns.Include(0);
    record.SetUpdateColumns(columns);
    record.Update(true);
}

std::vector<std::unique_ptr<TCashRegister>> RetrieveRegisters(const std::vector<std::uint32_t>& ids)
{
    std::vector<std::unique_ptr<TCashRegister>> registers;
    for (const std::uint32_t id : ids) {
        auto record = std::make_unique<TCashRegister>();
        record->SetId(id);
        record->Retrieve(0);
        registers.push_back(std::move(record));
    }
    return registers;
}

// The accepted entries reach the book and their payments are marked booked in the registers, in
// one edit session begun before either changes, whose commit makes both durable. Should a step
// fail, the session puts back the store, the month's entries and the payments' marks alike, so
// that nothing holds new entries beside payments still open, which a later run skipping booked
// payments would book a second time.
bool Settle(TCashRegisterConverter& converter, TBookItemsList& entries,
            const std::vector<std::unique_ptr<TCashRegister>>& registers,
            const std::vector<TCashRegisterPayment*>& converted, CashRegisterBooking& booking)
{
    Dbstorage::TEditSession session;
    for (TCashRegisterPayment* payment : converted)
        KeepForRollBack(*payment);
    const std::vector<CashRegisterBooking::AddedEntry> added = booking.AddEntries(entries);
    for (const auto& [entry, id] : added)
        converter.MarkBooked(*entry, id);
    for (const auto& record : registers)
        Store(*record);
    session.Commit();
    return !added.empty();
}

} // namespace

bool ImportCashRegisterPayments(UiServices& ui, TCashRegisterImportWnd& importWnd,
                                TCashRegisterMatchedPaymentsWnd& matchedWnd,
                                CashRegisterBooking& booking)
{
    // Each pass that finds nothing or is turned down brings the import window back.
    for (;;) {
        if (!ChooseRegisters(ui, importWnd, booking.BookMonth()))
            return false;

        std::vector<std::unique_ptr<TCashRegister>> registers;
        {
            const WaitCursor wait(ui);
            registers = RetrieveRegisters(importWnd.ChosenRegisters());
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
            continue;
        if (!booking.AcceptEntries(entries))
            continue;
        const WaitCursor wait(ui);
        return Settle(converter, entries, registers, converted, booking);
    }
}
