#pragma once

#include <cstdint>
#include <utility>
#include <vector>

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
    // The user keeps the converted entries to book; the others are marked deleted in entries.
    // False when the user cancelled.
    virtual bool AcceptEntries(Lgdataspace::TBookItemsList& entries) = 0;
    // Adds the live converted entries to the book month and stores the book, so that they get
    // their ids; the caller's edit session makes them durable, or, rolled back, takes them out
    // of the month and the store again. Empty when none was added.
    virtual std::vector<AddedEntry> AddEntries(Lgdataspace::TBookItemsList& entries) = 0;
};
