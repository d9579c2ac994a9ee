#pragma once

#include "DateTime.h"
#include "ReceiptKinds.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class UiServices;

namespace Lgdataspace {
class TBasicDocument;
}

// A stored figure the control cannot show: the control shows Shown, and until the user picks a
// value there, storing writes Stored back, so that opening and saving changes nothing the user
// did not. A value picked is stored as picked, also the one shown before.
struct KeptStoredValue
{
    bool Kept = false;
    std::uint32_t Stored = 0;
    int Shown = 0;

    // The user picked a value in the control.
    void Pick() { Kept = false; }
};

// What the receipt window's controls hold, family fields left at their defaults in the other.
struct ReceiptFields
{
    std::uint32_t Type = 0;
    QString SeqNo;
    TDateTime IssueDate = 0;
    TDateTime TransactionDate = 0; // internal
    QString Amount;
    QString Title;             // internal
    QString Invoice;           // cost update
    QString PaymentReceipt;    // cost update
    int MonthItem = -1;        // cost update: combo item, -1 none
    int UpdateYear = 2000;     // cost update: the up-down's position
    KeptStoredValue KeptMonth; // cost update: a stored month outside 1..12, until one is picked
    KeptStoredValue KeptYear;  // cost update: a stored year outside kMinYear..kMaxYear, ditto
    QString Remarks;
    bool Booked = false;
};

// Another receipt of the family that carries a number.
struct NumberHolder
{
    std::uint32_t Id = 0;
    std::uint32_t BookItem = 0; // 0 when not booked
};

// The receipt window without its controls, for both families: filling, storing with the checks
// and the save path that settles a duplicate number. Questions and errors go through ui.
class ReceiptEditor
{
public:
    static constexpr std::uint32_t kBookedByHand = 4294967295u;
    static constexpr int kMinYear = 2000;
    static constexpr int kMaxYear = 2100;

    enum class Focus
    {
        None,
        SeqNo,
        Invoice,
        PaymentReceipt
    };

    ReceiptEditor(const ReceiptKind& kind, UiServices& ui);

    const ReceiptKind& Kind() const { return FKind; }
    // A stored month or year the window cannot show is told, and kept (ReceiptFields::KeptMonth,
    // KeptYear).
    ReceiptFields Load(const Lgdataspace::TBasicDocument& receipt) const;
    // False after a refused check or a "No"; FocusWanted then names the control to focus.
    bool Store(const ReceiptFields& fields, Lgdataspace::TBasicDocument& receipt, bool validate);
    // Store with the checks, then in one edit session settle a number other receipts of the
    // family carry and insert or update. objectId is the receipt's id, set after an insert.
    bool Accept(const ReceiptFields& fields, Lgdataspace::TBasicDocument& receipt,
                std::uint32_t& objectId);
    Focus FocusWanted() const { return FFocus; }

    // The other receipts of the family (not the one with ownId) whose number is exactly number.
    std::vector<NumberHolder> FindNumberHolders(const QString& number, std::uint32_t ownId) const;

private:
    bool Check(const Lgdataspace::TBasicDocument& receipt);

    const ReceiptKind& FKind;
    UiServices& FUi;
    Focus FFocus = Focus::None;
};
