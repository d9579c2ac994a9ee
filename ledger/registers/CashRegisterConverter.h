#pragma once

#include "Currency.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Lgdataspace {
class TBookItem;
class TBookItemsList;
class TBookMonth;
class TCashRegister;
class TCashRegisterPayment;
} // namespace Lgdataspace

using TCashRegisterList = std::vector<Lgdataspace::TCashRegister*>;

// Turns the payments of one month recorded in cash-basis registers into new book entries: one
// per payment, or one collective entry for all of them. It only fills BookItems; the caller adds
// the accepted entries to its month and then marks the payments booked through MarkBooked.
class TCashRegisterConverter
{
public:
    TCashRegisterConverter();
    virtual ~TCashRegisterConverter() = default;

    // True after a confirmed conversion; false when nothing matched or the confirmation was
    // refused, and then BookItems and ConvertedPayments are unchanged.
    virtual bool Convert();
    virtual bool DoConfirmPayments();
    virtual void DoNothingFound();

    // For an entry of BookItems the caller has added to its book as entry id: the payments it
    // was made of become booked with that id. The collective entry books every converted payment.
    void MarkBooked(const Lgdataspace::TBookItem& converted, std::uint32_t entryId) const;

    // Whether payment is taken into this run (before the confirmation).
    bool Matches(const Lgdataspace::TCashRegisterPayment& payment, std::uint32_t itemType) const;

    Lgdataspace::TBookMonth* BookMonth = nullptr;
    std::uint32_t ItemType = 1;
    std::uint32_t PaymentMonth;
    std::uint32_t BookAccount = 1;
    bool SingleBooking = false;
    bool SkipBooked = false;
    TCashRegisterList Registers;
    Lgdataspace::TBookItemsList* BookItems = nullptr;
    std::vector<Lgdataspace::TCashRegisterPayment*>* ConvertedPayments = nullptr;
    std::function<void(TCashRegisterConverter* sender, const TCashRegisterList& registers,
                       bool& accept)>
        OnConfirmPayments;
    std::function<void(TCashRegisterConverter* sender)> OnNothingFound;

private:
    // Calls visit(payment, item type) for every payment of every register, in list order.
    template <typename Visit> void ForEachPayment(Visit visit) const;
    void FillCollectiveEntry(Lgdataspace::TBookItem& entry, Currency sum) const;
    void SortByEventDate() const;
    int BookYear() const;

    const Lgdataspace::TBookItem* FCollectiveEntry = nullptr;
    std::vector<Lgdataspace::TCashRegisterPayment*> FConverted;
};
