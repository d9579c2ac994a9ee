// Which side of a document a customer object stands for, over every document class.
#include "AccountingNotes.h"
#include "CorrectingInvoice.h"
#include "Corrections.h"
#include "Customer.h"
#include "DailyReport.h"
#include "InterestNotes.h"
#include "Orders.h"
#include "Parties.h"
#include "Reminders.h"
#include "SaleDocuments.h"
#include "WarehouseDocuments.h"

#include <array>

namespace {

using Party = const TCustomer* (*)(const TBasicDocument&);

template <class T> const T* As(const TBasicDocument& document)
{
    return dynamic_cast<const T*>(&document);
}

const TCustomer* Issuer(const TBasicDocument& d)
{
    return d.GetIssuer();
}

const TCustomer* Recipient(const TBasicDocument& d)
{
    return d.GetRecipient();
}

const TCustomer* SaleIssuerAsIssued(const TBasicDocument& d)
{
    // The cast result is used unchecked: this function stands only in rows whose Matches has
    // already found a TSaleDocument, and it must not be put in another row.
    return As<TSaleDocument>(d)->GetIssuerAsIssued();
}

const TCustomer* SaleRecipientAsIssued(const TBasicDocument& d)
{
    return As<TSaleDocument>(d)->GetRecipientAsIssued();
}

const TCustomer* CrtIssuerAsIssued(const TBasicDocument& d)
{
    return As<TCrtDocument>(d)->GetIssuerAsIssued();
}

const TCustomer* CrtRecipientAsIssued(const TBasicDocument& d)
{
    return As<TCrtDocument>(d)->GetRecipientAsIssued();
}

// The receiver among the recipient's third parties, when it is in use.
const TCustomer* ReceiverInUse(const TBasicDocument& d)
{
    const TCustomer* recipient = d.GetRecipient();
    const TThirdParty* receiver =
        recipient && recipient->ThirdParties()
            ? recipient->ThirdParties()->FindByRole(TThirdParty::kReceiver)
            : nullptr;
    // A null result stands for no party and equals no customer, so a missing or unused receiver
    // never decides a side.
    return receiver && receiver->InUse().GetValue() ? receiver->Customer() : nullptr;
}

bool IsFlatRateInvoice(const TBasicDocument& d)
{
    // A document without a header counts as not flat-rate, so a sale document in that state falls
    // to the ordinary sale row.
    return d.Header() && d.Header()->DocumentType() == 3;
}

// One row per document family, first matching row wins: the parties compared for side 1 and
// for side 2, in order.
struct SideRow
{
    bool (*Matches)(const TBasicDocument&);
    std::array<Party, 2> First;
    // Unfilled places in both arrays are null, and the search skips them.
    std::array<Party, 2> Second;
    // Every customer is on side 1 (a document without a recipient).
    bool AllFirst = false;
};

template <class... T> bool IsOneOf(const TBasicDocument& d)
{
    return (... || (As<T>(d) != nullptr));
}

// The two sale rows exclude each other. Type 3 turns the sides round: there the recipient as
// issued is side 1 and the issuer side 2.
const SideRow kSideRows[] = {
    {&IsOneOf<TOrder, TReminder, TInterestNote, TAccountingNote>, {&Issuer}, {&Recipient}},
    {[](const TBasicDocument& d) { return As<TSaleDocument>(d) && !IsFlatRateInvoice(d); },
     {&SaleIssuerAsIssued},
     {&SaleRecipientAsIssued}},
    {[](const TBasicDocument& d) { return As<TSaleDocument>(d) && IsFlatRateInvoice(d); },
     {&SaleRecipientAsIssued},
     {&SaleIssuerAsIssued}},
    {&IsOneOf<TCrtDocument>, {&Issuer, &CrtIssuerAsIssued}, {&Recipient, &CrtRecipientAsIssued}},
    {&IsOneOf<TDailyReport>, {}, {}, true},
    {&IsOneOf<TGoodsDispatchedNote>, {&Issuer}, {&Recipient, &ReceiverInUse}},
    {&IsOneOf<TGoodsReceivedNote>, {&Issuer}, {&Recipient}},
};

} // namespace

// Gives 1 or 2 for the side and 0 when the customer is on neither or no row matches. Customers are
// compared by address, so a copy of the issuer with equal values still gives 0.
int TCustomer::GetSideInDocument(const TBasicDocument& document) const
{
    for (const SideRow& row : kSideRows) {
        if (!row.Matches(document))
            continue;
        if (row.AllFirst)
            return 1;
        // Side 1 is tried first, so one object that serves as both issuer and recipient gets 1.
        for (const auto& [side, parties] : {std::pair{1, row.First}, {2, row.Second}})
            for (const Party party : parties)
                if (party && party(document) == this)
                    return side;
        // The matching row is final; later rows are not tried even when none of its parties is
        // this customer.
        return 0;
    }
    return 0;
}
