// Accounting notes, invoice cycles, the side of a customer in a document, and the model's lists
// with their owners and teardown.
#include "AccountingNotes.h"
#include "CorrectingInvoice.h"
#include "Corrections.h"
#include "Currencies.h"
#include "Customer.h"
#include "DailyReport.h"
#include "Dictionaries.h"
#include "FvDataObjectFactory.h"
#include "InterestNotes.h"
#include "InvoiceCycles.h"
#include "InvoiceExtras.h"
#include "MarginInvoice.h"
#include "ModelTestSupport.h"
#include "ObjectFactory.h"
#include "Orders.h"
#include "Parties.h"
#include "Payments.h"
#include "RRInvoice.h"
#include "Receipts.h"
#include "SelectQuery.h"
#include "StockTaking.h"
#include "TransactionTerms.h"
#include "WarehouseDocuments.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

Currency Pln(double amount)
{
    return FloatToCurr(amount);
}

// Appends a line marked as inserted. The reference points into the note's own list, so it is good
// for as long as the note keeps that item.
TAccountingNoteRecord& AddNoteLine(TAccountingNote& note, const QString& title, double debit,
                                   double credit)
{
    TAccountingNoteRecord& line = *note.GetRecords()->CreateItem();
    line.SetInserted(true);
    line.Title().SetAsString(title);
    line.Debit().SetValue(Pln(debit));
    line.Credit().SetValue(Pln(credit));
    return line;
}

// Registers the factory before it asks for the object, because class ids are resolved through it.
// The caller owns the result.
std::unique_ptr<TBasicDataObject> Make(std::uint16_t classId)
{
    UseInvoicingFactory();
    return CreateDataObject(classId, false);
}

} // namespace

// Checks that totals follow later edits and skip deleted lines. The first line ends at 100 debit
// and 30 credit, the second adds 50 debit, and the deleted 999 and 1 do not count: debit 150,
// credit 30, balance 120.
TEST(AccountingNote, Totals)
{
    UseInvoicingFactory();
    TAccountingNote note;
    TAccountingNoteRecord& first = AddNoteLine(note, u"Kara umowna"_s, 150, 50);
    EXPECT_EQ(first.GetBalance(), Pln(100));
    first.Debit().SetValue(Pln(100));
    first.Credit().SetValue(Pln(30));
    AddNoteLine(note, u"Odsetki"_s, 50, 0);
    AddNoteLine(note, u"Storno"_s, 999, 1).SetDeleted(true);
    const TAccountingNoteRecordsList& lines = *note.GetRecords();
    EXPECT_EQ(lines.GetDebitTotal(), Pln(150));
    EXPECT_EQ(lines.GetCreditTotal(), Pln(30));
    EXPECT_EQ(lines.GetBalanceTotal(), Pln(120));
    // The test sets no second currency on the header, so the recalculated balance equals the plain
    // one.
    EXPECT_EQ(lines.GetRecalculatedBalanceTotal(), Pln(120));
    EXPECT_EQ(lines.GetNote(), &note);
    EXPECT_EQ(first.GetAccountingNote(), &note);
    TPayment* payment = note.GetPayments()->CreateItem();
    payment->Amount().SetValue(Pln(20));
    // The remaining amount is the note's balance less its payments: 120 - 20 = 100.
    EXPECT_EQ(note.GetPayments()->GetRemainingAmount(), Pln(100));
    EXPECT_EQ(note.GetPayments()->GetDocument(), &note);
}

// The direction of the conversion depends on which side is currency 1. From currency 2 to 1 the
// amount is multiplied by the rate, 10 * 4.25 = 42.50; from 1 to 2 it is divided, 42.50 / 4.25 =
// 10. With the flag off, or with the same currency on both sides, the amount stays as it is
// although a rate is set.
TEST(AccountingNote, SecondCurrencyBothWays)
{
    struct Case
    {
        std::uint32_t Base, Second;
        bool Recalculate;
        double Debit, Converted;
    };
    const Case cases[] = {
        {2, 1, true, 10, 42.50},
        {1, 2, true, 42.50, 10},
        {2, 1, false, 10, 10},
        {1, 1, true, 10, 10},
    };
    UseInvoicingFactory();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Base << " -> " << c.Second);
        TAccountingNote note;
        note.Header()->BaseCurrency().SetValue(c.Base);
        note.Header()->RecalcCurrency().SetValue(c.Second);
        note.Header()->Recalculate().SetValue(c.Recalculate);
        note.Header()->ExchangeRate().SetValue(4.25);
        // Equal debit and credit make the converted balance exactly zero in each case, whichever
        // way the conversion goes.
        TAccountingNoteRecord& line = AddNoteLine(note, u"Opłata"_s, c.Debit, c.Debit);
        EXPECT_EQ(line.GetRecalcDebit(), Pln(c.Converted));
        EXPECT_EQ(line.GetRecalcCredit(), Pln(c.Converted));
        EXPECT_EQ(line.GetRecalcBalance(), Currency());
        EXPECT_EQ(note.GetRecords()->GetRecalculatedDebitTotal(), Pln(c.Converted));
        EXPECT_EQ(note.GetRecords()->GetRecalculatedCreditTotal(), Pln(c.Converted));
    }
}

TEST(AccountingNote, TitlesTypeAndBareForm)
{
    UseInvoicingFactory();
    TAccountingNote note;
    note.Header()->Number().SetAsString(u"NK/1"_s);
    note.GetIssuer()->Name().SetAsString(u"Firma"_s);
    note.GetIssuer()->Address().SetAsString(u"Rynek 1"_s);
    note.GetIssuer()->TaxId().SetAsString(u"123"_s);
    note.GetRecipient()->Name().SetAsString(u"Klient"_s);
    note.GetRecipient()->Address().SetAsString(u"Polna 2"_s);
    note.GetRecipient()->Country().SetValue(616);
    AddNoteLine(note, u"Żółta kartka"_s, 1, 0);
    AddNoteLine(note, u"Zolta kartka"_s, 1, 0);
    AddNoteLine(note, u"Żółta kartka"_s, 1, 0);
    // Nothing is missing yet: the number, the parties' details and each line's title are filled
    // in. This is the baseline for the blank title below.
    EXPECT_EQ(note.GetMissingDataFlags(), 0u);
    QStringList titles;
    // With true, repeated titles are dropped and the order of first appearance is kept. The
    // comparison is by exact letters, so the spelling without Polish diacritics remains a title of
    // its own.
    note.GetRecords()->GetTitles(titles, true);
    EXPECT_EQ(titles, (QStringList{u"Żółta kartka"_s, u"Zolta kartka"_s}));
    // The call replaces the contents of the list instead of appending: the two titles from before
    // are gone and the three lines are listed, the repeated one included.
    note.GetRecords()->GetTitles(titles, false);
    EXPECT_EQ(titles.size(), 3);
    // A title made of spaces counts as missing. It raises the 0x80 flag and no other, and it makes
    // the list incomplete.
    AddNoteLine(note, u"  "_s, 1, 0);
    EXPECT_EQ(note.GetMissingDataFlags(), 0x80u);
    EXPECT_FALSE(note.GetRecords()->AllLinesComplete());

    EXPECT_EQ(note.Header()->DocumentType().GetValue(), 17u);
    // The type of an accounting note is fixed: writing 16 is ignored and 17 is read back.
    note.Header()->DocumentType().SetValue(16);
    EXPECT_EQ(note.Header()->DocumentType().GetValue(), 17u);

    // The bare form, chosen by the third constructor argument, has no header but still creates its
    // note data, payment terms, records and payments. Code that handles both forms must check
    // Header() for null.
    TAccountingNote bare(nullptr, 0, true);
    EXPECT_EQ(bare.Header(), nullptr);
    ASSERT_NE(bare.NoteData(), nullptr);
    EXPECT_NE(bare.GetPaymentTerms(), nullptr);
    EXPECT_NE(bare.GetRecords(), nullptr);
    EXPECT_NE(bare.GetPayments(), nullptr);
}

// A cycle accepts the document types 0, 1, 2, 6, 7 and 9 here; the others tried, 3, 8 and 25, are
// stored as 1. The stored type then selects the template: 1, 2 and 6 share the one of class 28, 7
// uses class 32 and 9 uses class 35.
TEST(InvoiceCycle, DocumentTypeAndTemplates)
{
    struct Case
    {
        std::uint32_t Written, Kept;
        std::uint16_t Template;
    };
    const Case cases[] = {{0, 0, 0},  {1, 1, 28}, {2, 2, 28}, {3, 1, 28}, {6, 6, 28},
                          {7, 7, 32}, {8, 1, 28}, {9, 9, 35}, {25, 1, 28}};
    UseInvoicingFactory();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Written);
        TInvoiceCycle cycle;
        cycle.DocumentType().SetValue(c.Written);
        EXPECT_EQ(cycle.DocumentType().GetValue(), c.Kept);
        const TBasicInvoice* found = cycle.GetTemplate();
        // Type 0 has no template, so GetTemplate() returns null and the table writes that as class
        // 0.
        EXPECT_EQ(found ? found->ObjectType() : 0, c.Template);
        // A bare cycle corrects the type in the same way but has neither templates nor
        // assignments, so both getters return null whatever type is written.
        TInvoiceCycle bare(nullptr, 0, true);
        bare.DocumentType().SetValue(c.Written);
        EXPECT_EQ(bare.DocumentType().GetValue(), c.Kept);
        EXPECT_EQ(bare.GetTemplate(), nullptr);
        EXPECT_EQ(bare.Assignments(), nullptr);
    }
    TInvoiceCycle cycle;
    // A different flag is raised on each of two templates, so the check fails if the reset reaches
    // just one of them.
    cycle.RegularTemplate()->InvoiceData()->ProceduresByHand().SetValue(true);
    cycle.MarginTemplate()->InvoiceData()->ProductGroupsByHand().SetValue(true);
    cycle.ResetTemplates();
    EXPECT_FALSE(cycle.RegularTemplate()->InvoiceData()->ProceduresByHand().GetValue());
    EXPECT_FALSE(cycle.MarginTemplate()->InvoiceData()->ProductGroupsByHand().GetValue());
}

// An assignment is complete when it has a customer id, a name and an address that is not blank. B
// fails on its address of one space, C on its zero id and the last one on its empty name, which
// leaves A and D.
TEST(InvoiceCycle, IncompleteAssignmentsLeave)
{
    struct Assignment
    {
        const char16_t* Name;
        const char16_t* Address;
        std::uint32_t Id;
        bool Stored;
    };
    const Assignment assignments[] = {
        {u"A", u"Rynek 1", 5, true},  {u"B", u" ", 6, false},     {u"C", u"Polna 2", 0, false},
        {u"D", u"Leśna 3", 7, false}, {u"", u"Wąska 4", 8, true},
    };
    UseInvoicingFactory();
    TInvoiceCycle cycle;
    TCustomerToCycleAssignmentsList& list = *cycle.Assignments();
    for (const Assignment& a : assignments) {
        TCustomerToCycleAssignment* item = list.CreateItem();
        // Stored items are the ones not marked as inserted. RemoveIncomplete() treats the two
        // kinds differently, so the table holds an incomplete item of each.
        item->SetInserted(!a.Stored);
        item->CustomerId().SetValue(a.Id);
        item->Customer()->Name().SetAsString(QString::fromUtf16(a.Name));
        item->Customer()->Address().SetAsString(QString::fromUtf16(a.Address));
        EXPECT_TRUE(item->Customer()->Referential());
    }
    EXPECT_TRUE(list.RemoveIncomplete());
    ASSERT_EQ(list.GetActiveCount(), 2);
    EXPECT_EQ(list.GetActiveItem(0)->Customer()->Name().GetAsString(), u"A"_s);
    EXPECT_EQ(list.GetActiveItem(1)->Customer()->Name().GetAsString(), u"D"_s);
    // The stored incomplete one stays, marked deleted; the new ones leave.
    EXPECT_EQ(list.GetCount(), 3);
    // A second pass reports no change, although the stored incomplete item is still in the list:
    // an item already marked deleted is not counted again.
    EXPECT_FALSE(list.RemoveIncomplete());
}

// Which side of each document class a party stands for, by identity.
TEST(SideInDocument, EveryDocumentClass)
{
    // Copy is a separate customer filled from the issuer, and Receiver is the customer of a third
    // party attached to the recipient. The two AsIssued parties exist on correcting documents
    // alone.
    enum Party
    {
        Issuer,
        Recipient,
        IssuerAsIssued,
        RecipientAsIssued,
        Copy,
        Receiver
    };
    struct Case
    {
        std::uint16_t ClassId;
        Party Who;
        // 1 is the issuer's side, 2 the recipient's, and 0 means that the party has no side in the
        // document.
        int Side;
        // Does double duty: it is written to the header, where it swaps the sides of a TRRInvoice,
        // and any value but 0 also takes the receiver out of use.
        std::uint32_t PrintedBy = 0;
    };
    // Some classes depart from the plain pattern. A daily report answers 1 even for the recipient
    // and for a copy, while a supply and a stock taking answer 0 even for their own issuer. A
    // dispatch note gives its receiver side 2 while that third party is in use and 0 when it is
    // not.
    const Case cases[] = {
        {TOrder::kClassId, Issuer, 1},
        {TOrder::kClassId, Recipient, 2},
        {TOrder::kClassId, Copy, 0},
        {TReminder::kClassId, Recipient, 2},
        {TInterestNote::kClassId, Issuer, 1},
        {TAccountingNote::kClassId, Recipient, 2},
        {TRegularInvoice::kClassId, Issuer, 1},
        {TRegularInvoice::kClassId, Recipient, 2},
        {TRegularInvoice::kClassId, Copy, 0},
        {TMarginInvoice::kClassId, Recipient, 2},
        {TReceipt::kClassId, Issuer, 1},
        {TFiscalReceipt::kClassId, Recipient, 2},
        // Printed by the buyer, its issuer: the buyer is the side of the receipt's issuer.
        {TRRInvoice::kClassId, Issuer, 1, 0},
        {TRRInvoice::kClassId, Recipient, 2, 0},
        {TRRInvoice::kClassId, Issuer, 2, 1},
        {TRRInvoice::kClassId, Recipient, 1, 1},
        {TCrtInvoice::kClassId, Issuer, 1},
        {TCrtInvoice::kClassId, IssuerAsIssued, 1},
        {TCrtInvoice::kClassId, RecipientAsIssued, 2},
        {TCrtNote::kClassId, Recipient, 2},
        {TCrtNote::kClassId, IssuerAsIssued, 1},
        {TDailyReport::kClassId, Recipient, 1},
        {TDailyReport::kClassId, Copy, 1},
        {TGoodsDispatchedNote::kClassId, Issuer, 1},
        {TGoodsDispatchedNote::kClassId, Receiver, 2},
        {TGoodsDispatchedNote::kClassId, Receiver, 0, 1},
        {TGoodsReceivedNote::kClassId, Recipient, 2},
        {TSupply::kClassId, Issuer, 0},
        {TStockTaking::kClassId, Issuer, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ClassId << " party " << c.Who);
        const auto object = Make(c.ClassId);
        // The cast to a reference throws std::bad_cast if a class id in the table does not create
        // a document, so a wrong row cannot pass unnoticed.
        auto& document = dynamic_cast<TBasicDocument&>(*object);
        document.Header()->PrintedBy().SetValue(c.PrintedBy);
        TCustomer& issuer = *document.Header()->Issuer();
        TCustomer& recipient = *document.Header()->Recipient();
        TThirdParty* receiver = recipient.ThirdParties()->CreateItem();
        receiver->Role().SetValue(TThirdParty::kReceiver);
        // The receiver in use only where printed by is 0 (a way to vary the case).
        receiver->InUse().SetValue(c.PrintedBy == 0);
        // The name is set before the copy is taken, so the copy matches the issuer in content. A
        // comparison by value would then find side 1 where the table expects 0.
        issuer.Name().SetAsString(u"Wystawca"_s);
        TCustomer copy;
        copy.CopyFrom(issuer);
        const TCustomer* party = nullptr;
        switch (c.Who) {
        case Issuer:
            party = &issuer;
            break;
        case Recipient:
            party = &recipient;
            break;
        case IssuerAsIssued:
            // The cast is made inside this case because just the correcting documents in the table
            // have a party as issued; for the other classes it would throw.
            party = dynamic_cast<TCrtDocument&>(document).GetIssuerAsIssued();
            break;
        case RecipientAsIssued:
            party = dynamic_cast<TCrtDocument&>(document).GetRecipientAsIssued();
            break;
        case Copy:
            party = &copy;
            break;
        case Receiver:
            // The side is asked of the customer inside the third party, not of the third party
            // itself.
            party = receiver->Customer();
            break;
        }
        ASSERT_NE(party, nullptr);
        EXPECT_EQ(party->GetSideInDocument(document), c.Side);
    }
}

// Every list of the model with its item class, list type and the columns that link its items
// to their owner.
TEST(ListInstances, OwnersItemsTypesAndLinks)
{
    // Owner and Item are class ids, ListType is the query id of the list, and Link is the column
    // that ties an item to its owner. OwnerType is the column that tells the owner's class, or 0
    // where the list has none. The items found under several owner classes, 59, 114 and 116, all
    // have such a column.
    struct Case
    {
        std::uint16_t Owner;
        std::uint16_t Item;
        std::uint32_t ListType;
        std::uint16_t Link;
        std::uint32_t OwnerType;
    };
    const Case cases[] = {
        {22, 51, 57, 823, 0},       {22, 52, 56, 842, 0},        {22, 59, 65, 1192, 1193},
        {65, 59, 65, 1192, 1193},   {71, 59, 65, 1192, 1193},    {62, 60, 66, 1230, 0},
        {65, 64, 68, 1320, 0},      {69, 70, 73, 1443, 0},       {71, 73, 75, 1505, 0},
        {75, 74, 78, 1514, 0},      {74, 76, 79, 1552, 0},       {20, 91, 96, 2062, 0},
        {16, 92, 102, 2082, 0},     {17, 100, 0, 2283, 0},       {101, 102, 0, 2317, 0},
        {74, 103, 0, 2332, 0},      {106, 107, 0, 2385, 0},      {22, 112, 115, 2484, 0},
        {16, 113, 117, 2505, 2506}, {17, 114, 118, 2528, 2529},  {120, 114, 118, 2528, 2529},
        {56, 114, 118, 2528, 2529}, {123, 114, 118, 2528, 2529}, {16, 116, 121, 2607, 2608},
        {20, 116, 121, 2607, 2608}, {20, 117, 122, 2624, 2625},  {22, 118, 123, 2647, 0},
        {22, 120, 124, 2684, 2685}, {17, 121, 129, 2732, 0},     {16, 122, 130, 2820, 2821},
        {129, 125, 132, 2874, 0},   {129, 126, 133, 2884, 0},    {129, 127, 134, 2893, 0},
        {129, 128, 135, 2920, 0},   {128, 130, 136, 2955, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Owner << " owns " << c.Item);
        const auto owner = Make(c.Owner);
        ASSERT_NE(owner, nullptr);
        const TBasicObjectList* found = nullptr;
        // Lists are found among the owner's children. AsList() gives null for a child that is not
        // a list, so it is tested before the item class is compared.
        for (int i = 0; i < owner->GetChildCount(); ++i)
            if (const TBasicObjectList* list = owner->GetChild(i)->AsList();
                list && list->ObjectType() == c.Item)
                found = list;
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->GetQuery().GetQueryId(), c.ListType);
        EXPECT_EQ(found->LinkColumn(), c.Link);
        EXPECT_EQ(found->ParentTypeColumn(), c.OwnerType);
    }
    // The process-wide public lists.
    for (const auto& [item, type] : {std::pair{90, 95u}, {105, 110u}}) {
        const auto list = CreatePublicList(item);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->ObjectType(), item);
        EXPECT_EQ(list->GetQuery().GetQueryId(), type);
    }
}

// Owners free what they own and nothing else happens: run under LeakSanitizer this finds what
// a destructor leaves behind; the client sees no request.
TEST(ListInstances, TeardownByOwnership)
{
    UseInvoicingFactory();
    // Declared before the owners, so it outlives each of them and would record a request made
    // while they are destroyed.
    ScriptedClient client;
    {
        // Each owner lives in its own block, so its destructor has run before the final check on
        // the client.
        TCustomer customer;
        customer.CustomFields()->CreateItem();
        // Nests two levels: a third party owns a customer, which in turn owns a third party.
        // Freeing the outer customer has to reach the innermost item.
        customer.ThirdParties()->CreateItem()->Customer()->ThirdParties()->CreateItem();
        customer.BankAccounts()->CreateItem();
        customer.ActualRecipients()->CreateItem();
    }
    {
        TRegularInvoice invoice;
        TKsefTransactionTerms& terms = *invoice.GetKsefTransactionTerms();
        terms.Agreements()->CreateItem();
        terms.Orders()->CreateItem();
        terms.Lots()->CreateItem();
        terms.Transports()->CreateItem()->Stopovers()->CreateItem();
        invoice.GetRecords()->CreateItem();
    }
    {
        TInvoiceCycle cycle;
        cycle.Assignments()->CreateItem();
        // An item goes into each of the three templates, since the cycle owns them all at once,
        // whatever its document type is.
        cycle.RegularTemplate()->GetRecords()->CreateItem();
        cycle.ReceiptTemplate()->GetRecords()->CreateItem();
        cycle.MarginTemplate()->GetRecords()->CreateItem();
    }
    {
        // This one gets no items, so it covers just what its constructor allocates.
        TInventoryInsertion insertion;
        TReminder reminder;
        reminder.GetRecords()->CreateItem();
        TInterestNote note;
        note.GetPayments()->CreateItem();
    }
    EXPECT_TRUE(client.Sent.empty());
}

// The last end of the data unit drops the statutory interest rates; an earlier one keeps them.
TEST(ListInstances, DataUnitStartsAndEnds)
{
    UseInvoicingFactory();
    // Starts are counted, so each needs its own end. With two starts the first end leaves the
    // rates loaded and the second one drops them.
    StartFvDataUnit();
    StartFvDataUnit();
    {
        ScriptedClient client;
        // The reply has a column and no rows. That is enough for the list to count as loaded, so
        // IsLoaded() does not mean that there are any rates.
        client.Reply = [](const TRequest&) {
            return QByteArray(R"(<result><columns><column symbol="2051" alias="id"/></columns>)"
                              R"(</result>)");
        };
        InterestRates().GetList();
    }
    // The scripted client is gone by now, so the rates must still be held without a database to
    // ask.
    EXPECT_TRUE(InterestRates().IsLoaded());
    EndFvDataUnit();
    EXPECT_TRUE(InterestRates().IsLoaded());
    EndFvDataUnit();
    EXPECT_FALSE(InterestRates().IsLoaded());
}
