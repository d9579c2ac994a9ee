#pragma once

#include <cstdint>
#include <utility>
#include <vector>

class TCashRegisterImportWnd;
class TCashRegisterMatchedPaymentsWnd;
class UiServices;

namespace Lgdataspace {
class TBookItem;
class TBookItemsList;
class TBookMonth;
} // namespace Lgdataspace

// The book side of a register import, supplied by the book entries frame of a book month.
class CashRegisterBooking
{
public:
    // An entry of the converted list and the id of the book entry added from it.
    using AddedEntry = std::pair<const Lgdataspace::TBookItem*, std::uint32_t>;

    virtual ~CashRegisterBooking() = default;
    virtual Lgdataspace::TBookMonth& BookMonth() = 0;
    // Shows the converted entries for acceptance and adds the accepted ones to the book month;
    // empty when none was added.
    virtual std::vector<AddedEntry> AddEntries(Lgdataspace::TBookItemsList& entries) = 0;
    // Writes the company's data file.
    virtual void SaveDatabase() = 0;
};

// "Rozliczenia z ewidencji kasowej PIT...": the user chooses registers and options, confirms the
// payments found, and the accepted entries reach the book month; their payments become booked
// and the registers and the database are saved. True when entries were added.
bool ImportCashRegisterPayments(UiServices& ui, TCashRegisterImportWnd& importWnd,
                                TCashRegisterMatchedPaymentsWnd& matchedWnd,
                                CashRegisterBooking& booking);
