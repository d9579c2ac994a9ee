// The lump-sum record: amounts by rate, entries, months, numbering, partner shares, filling
// entries from receipts and templates, and a new record made from a model.
#include "BasicDocument.h"
#include "EwBook.h"
#include "EwBookItemTemplate.h"
#include "LedgerTestSupport.h"
#include "SelectQuery.h"

#include "DateTime.h"

#include <QDate>

#include <cmath>
#include <iterator>

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// Each test runs on a fixture object of its own, so the book starts as a freshly constructed
// record and nothing set in one test reaches the next.
class EwBookTest : public testing::Test
{
protected:
    void SetUp() override { UseLedgerFactory(); }
    // Looks the month up by its number, not by its place in the list, which matters once a test
    // renumbers months. The result is dereferenced unchecked, so the number must exist; a new book
    // has 1 to 12.
    TEwBookMonth& Month(int month) { return *book.Months->FindMonth(month); }
    // Creates an entry at the end of the month's list and sets its amounts in the order given, so
    // the first pair becomes amount 0. A rate given twice would keep just the last amount, because
    // setting a rate again replaces it.
    TEwBookItem& Add(int month, std::initializer_list<std::pair<double, double>> amounts)
    {
        TEwBookItem& item = *Month(month).Items->CreateItem();
        for (const auto& [rate, amount] : amounts)
            item.Amounts->SetAmountAtRate(Amount(amount), rate);
        return item;
    }
    TEwBook book;
};

TEST_F(EwBookTest, ANewRecord)
{
    // Compared with the clock at the time of the run, so the year must not be written here as a
    // constant.
    EXPECT_EQ(book.Year.GetValue(), QDate::currentDate().year());
    EXPECT_EQ(book.FirstMonth.GetValue(), 1);
    EXPECT_TRUE(book.VatTaxable.GetValue());
    EXPECT_EQ(book.DefaultRate.GetValue(), 3.0);
    ASSERT_EQ(book.Months->GetCount(), 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(book.Months->GetItem(i)->Month.GetValue(), i + 1);
        // The same status that ClearItems returns a month to in the numbering test.
        EXPECT_EQ(book.Months->GetItem(i)->Status.GetValue(), 2u);
        EXPECT_TRUE(book.Months->GetItem(i)->Inserted());
    }
    EXPECT_EQ(book.Months->FindMonth(13), nullptr);
    EXPECT_EQ(Month(4).GetEwBook(), &book);
    EXPECT_EQ(book.InitialAmounts->ParentTypeColumn(), 1305u);
    EXPECT_EQ(book.Months->GetQuery().GetQueryId(), 53u);
}

TEST_F(EwBookTest, AmountsByRate)
{
    TEwBookItem& item = Add(1, {{8.5, 100}, {3.0, 50}});
    EXPECT_EQ(item.GetTotal(), Amount(150));
    // A rate without an amount reads as zero, so callers need no check for presence first.
    EXPECT_EQ(item.Amounts->GetAmountAtRate(12.0), Amount(0));
    EXPECT_EQ(item.Amounts->GetRatesCount(), 2);
    // Setting a rate that is already there changes its amount in place: 100 becomes 70 and the
    // list stays at two.
    item.Amounts->SetAmountAtRate(Amount(70), 8.5);
    EXPECT_EQ(item.Amounts->GetCount(), 2);
    EXPECT_EQ(item.Amounts->GetAmountAtRate(8.5), Amount(70));
    TEwBookAmount& stored = *item.Amounts->FindRate(3.0);
    // An id together with a cleared inserted flag makes the amount look as if it came from the
    // database. RemoveRate then has to keep the row, so that the deletion can still be saved.
    stored.SetId(8);
    stored.SetInserted(false); // stored: only marked deleted
    item.Amounts->RemoveRate(3.0);
    // GetCount includes rows marked deleted while FindRate passes over them, so the two disagree
    // after removing a stored rate.
    EXPECT_EQ(item.Amounts->GetCount(), 2);
    EXPECT_EQ(item.Amounts->FindRate(3.0), nullptr);
    // The deleted row is not revived: a new one is appended, even for a zero amount. The list is
    // now 8.5, the deleted 3.0 and the new 3.0, which is why the new one is item 2.
    item.Amounts->SetAmountAtRate(Amount(0), 3.0);
    EXPECT_EQ(item.Amounts->GetCount(), 3);
    EXPECT_TRUE(item.Amounts->GetItem(2)->Inserted());
    item.Amounts->RemoveRate(17.0); // nothing there
    item.Amounts->RemoveRate(8.5);  // never stored: gone at once
    // What remains is the deleted 3.0 row, whose 50 no longer counts, and the new 3.0 row holding
    // zero, hence the total of 0 below.
    EXPECT_EQ(item.Amounts->GetCount(), 2);
    EXPECT_EQ(item.GetTotal(), Amount(0));
}

TEST_F(EwBookTest, SumsCountBookedEntriesOnly)
{
    Add(1, {{8.5, 100}, {3.0, 50}});
    TEwBookItem& skipped = Add(1, {{8.5, 1000}});
    // Leaves the entry in the month but out of the sums: its 1000 appears in none of the totals
    // below.
    skipped.SkipFromBook.SetValue(true);
    Add(1, {{8.5, 77}}).SetDeleted(true);
    TEwBookItem& health = Add(1, {{3.0, 25}});
    health.SkipFromHealth.SetValue(true);
    // An amount in the remarks is not revenue. The 500 must not show up in the month's total,
    // which takes just the 25 from this entry.
    health.RemarksAmount.SetValue(FloatToCurr(500));
    Add(2, {{17.0, 10}});
    // The status does not keep the month's 10 out of the sums, though the same status does take a
    // month out of the numbering.
    Month(2).Status.SetValue(TEwBookMonth::NotApplicable);
    Add(3, {{3.0, 1}}).SetDeleted(true);
    Month(5).SetDeleted(true);

    EXPECT_EQ(Month(1).Items->GetBookedCount(), 2);
    // 100 + 50 from the first entry and 25 from the last. Leaving an entry out of the health base
    // does not take it out of the revenue, so at 3.0 the sum is 50 + 25.
    EXPECT_EQ(Month(1).GetTotal(), Amount(175));
    EXPECT_EQ(Month(1).GetTotalAtRate(3.0), Amount(75));
    EXPECT_EQ(Month(1).GetSkipFromHealthTotal(), Amount(25));
    EXPECT_EQ(book.Months->GetTotal(), Amount(185));
    // Three entries in January, the skipped one among them, and one in February; the deleted
    // entries of January and March are not counted.
    EXPECT_EQ(book.Months->GetItemsCount(), 4); // excluded ones too
    // To date: every active month numbered up to this one, whatever its status.
    EXPECT_EQ(Month(3).GetTotalToDate(), Amount(185));
    EXPECT_EQ(Month(3).GetTotalAtRateToDate(17.0), Amount(10));
    EXPECT_EQ(Month(1).GetTotalToDate(), Amount(175));
}

// Checks two ways to the same figures: asking each entry for its running total, and asking the
// list for all of them at once. Both must treat excluded and deleted entries alike, so a change to
// one has to be made in the other.
TEST_F(EwBookTest, RunningTotalsOneByOneAndInOnePass)
{
    TEwBookItem& a = Add(6, {{8.5, 100}, {3.0, 1}});
    TEwBookItem& b = Add(6, {{8.5, 1000}});
    b.SkipFromBook.SetValue(true);
    TEwBookItem& c = Add(6, {{8.5, 20}});
    TEwBookItem& d = Add(6, {{3.0, 5}});
    d.SetDeleted(true);
    // 100 + 1 at this entry, then 20 more at c, since b adds nothing: 121 is both c's running
    // total and the month's.
    EXPECT_EQ(a.GetRunningTotal(), Amount(101));
    EXPECT_EQ(b.GetRunningTotal(), Amount(121)); // an excluded entry shows the month
    EXPECT_EQ(c.GetRunningTotal(), Amount(121));
    EXPECT_EQ(d.GetRunningTotal(), Amount(0));
    EXPECT_EQ(c.GetRunningTotalAtRate(8.5), Amount(120));
    // The list method gives one figure per entry in list order. Excluded and deleted entries keep
    // their slots, so an index into the result matches an index into Items.
    const std::vector<Currency> expected = {Amount(101), Amount(121), Amount(121), Amount(0)};
    EXPECT_EQ(Month(6).Items->GetRunningTotals(), expected);
    // At 3.0 the month holds just a's 1, because d is deleted. The excluded b again shows the
    // month's figure and d shows zero.
    const std::vector<Currency> atRate = {Amount(1), Amount(1), Amount(1), Amount(0)};
    EXPECT_EQ(Month(6).Items->GetRunningTotalsAtRate(3.0), atRate);
}

TEST_F(EwBookTest, NumbersRunThroughTheYearLeavingOutExcludedEntriesAndOutsideMonths)
{
    for (int i = 0; i < 3; ++i)
        Add(1, {{3.0, 1}});
    for (int i = 0; i < 2; ++i)
        Add(2, {{3.0, 1}});
    Add(2, {{3.0, 1}}).SetDeleted(true);
    for (int i = 0; i < 3; ++i)
        Add(3, {{3.0, 1}});
    Month(3).Status.SetValue(TEwBookMonth::NotApplicable);
    TEwBookItem& a = Add(4, {{3.0, 1}});
    TEwBookItem& b = Add(4, {{3.0, 1}});
    b.SkipFromBook.SetValue(true);
    TEwBookItem& c = Add(4, {{3.0, 1}});
    // Renumbering a single month still has to count the months before it: three in January and two
    // active in February, with nothing from March because of its status. So a gets 3 + 2 + 1 = 6,
    // b is excluded and gets 0, and c gets 7.
    Month(4).Items->Renumber();
    EXPECT_EQ(a.ItemPos.GetValue(), 6);
    EXPECT_EQ(b.ItemPos.GetValue(), 0);
    EXPECT_EQ(c.ItemPos.GetValue(), 7);

    // With an external predecessor the initial position is itself the first number given, not the
    // last one used: January starts at 120 and a, with five entries before it, gets 125.
    book.HasExternalPredecessor.SetValue(true);
    book.InitialItemPos.SetValue(120);
    book.Months->RenumberItems();
    EXPECT_EQ(Month(1).Items->GetItem(0)->ItemPos.GetValue(), 120);
    EXPECT_EQ(a.ItemPos.GetValue(), 125);

    // Clearing a month renumbers the later ones from what is left.
    book.HasExternalPredecessor.SetValue(false);
    // Moved off its initial status first, so that the check after ClearItems proves the status is
    // really put back.
    Month(1).Status.SetValue(TEwBookMonth::Open);
    Month(1).ClearItems();
    EXPECT_EQ(Month(1).Status.GetValue(), 2u);
    EXPECT_EQ(Month(1).Items->GetActiveCount(), 0);
    // The numbering starts at 1 again, February takes 1 and 2, and March still does not count. No
    // renumbering call is made here, so ClearItems has to bring it about.
    EXPECT_EQ(a.ItemPos.GetValue(), 3);
}

TEST_F(EwBookTest, PartnerShareRoundsTheCommonPartToGrosze)
{
    TPartner& partner = *book.Company->Partners->CreateItem();
    // Entries point to a partner by id, so the id must be set before an entry can be matched with
    // this partner.
    partner.SetId(3);
    partner.Share.SetValue(0.5);
    Add(1, {{8.5, 100}});
    Add(1, {{3.0, 0.01}});
    TEwBookItem& own = Add(1, {{8.5, 10}});
    // An entry for a selected partner goes whole to that partner, without the share being applied.
    // The next one names partner 4, so its 999 must not reach partner 3 at all.
    own.SelectedPartnerOnly.SetValue(true);
    own.Partner.SetValue(3);
    TEwBookItem& other = Add(1, {{8.5, 999}});
    other.SelectedPartnerOnly.SetValue(true);
    other.Partner.SetValue(4);
    own.SkipFromHealth.SetValue(true);
    // The common entries make 100.01, half of which is 50.005 and rounds to 50.01; the partner's
    // own 10 is then added. The cent entry is there to force a half grosz.
    EXPECT_EQ(Month(1).GetPartnerTotal(partner), Amount(60.01)); // 50.005 + 10
    EXPECT_EQ(Month(1).GetPartnerTotalAtRate(partner, 8.5), Amount(60));
    // The flag is set on the partner's own entry alone, so the figure is the full 10 and not half
    // of it.
    EXPECT_EQ(Month(1).GetPartnerSkipFromHealthTotal(partner), Amount(10));
}

TEST_F(EwBookTest, FilledFromAnInternalReceipt)
{
    // The receipt carries no rate, so its amount goes to the book's default one. With 8.5 as the
    // default, the 1 put there by Add is replaced by 250 while the 40 at 3.0 stays.
    book.DefaultRate.SetValue(8.5);
    for (const std::uint32_t kind : {1u, 2u}) {
        SCOPED_TRACE(kind);
        TEwBookItem& item = Add(3, {{3.0, 40}, {8.5, 1}});
        // The customer and the VAT line are filled beforehand to show that the receipt clears
        // them: the entry must not keep a contractor or VAT lines from earlier use.
        item.CustomerObject->Name = u"Klient"_s;
        item.VatRecordObject->Items->CreateItem();
        TInternalReceipt receipt;
        receipt.DocumentData->DocumentType.SetValue(kind);
        receipt.DocumentData->SeqNo = u"DW/3"_s;
        receipt.DocumentData->IssueDate.SetValue(EncodeDate(2025, 3, 14));
        receipt.DocumentData->Remarks.SetAsString(u"opis"_s);
        receipt.ReceiptData->Amount.SetValue(FloatToCurr(250));
        item.AssignFromInternalReceipt(receipt);
        EXPECT_EQ(item.DocumentSeqNo.GetValue(), u"DW/3"_s);
        EXPECT_EQ(item.RevenueDate.GetValue(), EncodeDate(2025, 3, 14));
        EXPECT_EQ(item.Amounts->GetAmountAtRate(8.5), Amount(250));
        EXPECT_EQ(item.Amounts->GetAmountAtRate(3.0), Amount(40));
        EXPECT_EQ(item.Remarks.GetValue(), u"opis"_s);
        EXPECT_TRUE(item.UndefinedCustomer.GetValue());
        EXPECT_EQ(item.CustomerObject->Name.GetValue(), QString());
        const TVatRecord& vat = *item.VatRecordObject;
        EXPECT_TRUE(vat.SkipVatAccounting.GetValue());
        EXPECT_EQ(vat.Items->GetActiveCount(), 0);
        // The qualification depends on the kind of receipt: kind 2 gives 1 and kind 1 gives 1024.
        EXPECT_EQ(vat.VatQualification.GetValue(), kind == 2 ? 1u : 1024u);
        EXPECT_EQ(vat.InvoiceDate.GetValue(), EncodeDate(2025, 3, 14));
        // The VAT record and its list of lines must still lead back to this entry after being
        // refilled.
        EXPECT_EQ(vat.GetEwBookItem(), &item);
        EXPECT_EQ(vat.Items->GetEwBookItem(), &item);
    }
}

TEST_F(EwBookTest, TemplatesCarryTheReusableParts)
{
    TEwBookItem& source = Add(2, {{3.0, 100}, {8.5, 200}, {17.0, 5}});
    source.Amounts->FindRate(17.0)->SetInserted(true);
    source.Amounts->RemoveRate(17.0); // deleted before saving: not copied
    source.Remarks = u"stała usługa"_s;
    source.RemarksAmount.SetValue(FloatToCurr(9));
    source.DocumentSeqNo = u"FV/1"_s;
    source.SkipFromHealth.SetValue(true);
    source.CustomerObject->Name = u"Stały klient"_s;
    source.VatRecordObject->VatQualification.SetValue(4);
    TVatItem& line = *source.VatRecordObject->Items->CreateItem();
    line.NetValue.SetValue(FloatToCurr(300));

    TEwBookItemTemplate keep;
    // Put in before filling to show what is replaced and what is kept: the amounts are taken over
    // as a set, so this 12.0 disappears, while the template's remarks amount of 4 survives the
    // source's 9.
    keep.Item->Amounts->SetAmountAtRate(Amount(1), 12.0);
    keep.Item->RemarksAmount.SetValue(FloatToCurr(4));
    keep.AssignFromEwBookItem(source);
    const TEwBookItem& kept = *keep.Item;
    EXPECT_EQ(kept.Amounts->GetRatesCount(), 2);
    EXPECT_EQ(kept.Amounts->GetAmountAtRate(8.5), Amount(200));
    EXPECT_EQ(kept.Amounts->GetAmountAtRate(12.0), Amount(0));
    EXPECT_EQ(kept.RemarksAmount.GetValue(), FloatToCurr(4)); // the template's own
    EXPECT_EQ(kept.DocumentSeqNo.GetValue(), QString());
    // The template's entry stands outside any book, so code handed one must expect a null month.
    EXPECT_EQ(kept.GetEwBookMonth(), nullptr);

    TEwBookItem& target = Add(5, {{14.0, 3}});
    target.DocumentSeqNo = u"FV/9"_s;
    target.Partner.SetValue(7);
    // Replaces the target's amounts rather than merging them: 100 + 200 = 300, with the earlier 3
    // at 14.0 gone. In this direction the remarks amount is carried over, whereas the document
    // number and the partner stay the target's own.
    target.AssignFromTemplate(keep);
    EXPECT_EQ(target.GetTotal(), Amount(300));
    EXPECT_EQ(target.Amounts->GetAmountAtRate(14.0), Amount(0));
    EXPECT_EQ(target.RemarksAmount.GetValue(), FloatToCurr(4));
    EXPECT_EQ(target.Remarks.GetValue(), u"stała usługa"_s);
    EXPECT_TRUE(target.SkipFromHealth.GetValue());
    EXPECT_EQ(target.CustomerObject->Name.GetValue(), u"Stały klient"_s);
    EXPECT_EQ(target.VatRecordObject->VatQualification.GetValue(), 4u);
    EXPECT_EQ(target.VatRecordObject->Items->GetActiveCount(), 1);
    EXPECT_EQ(target.DocumentSeqNo.GetValue(), u"FV/9"_s);
    EXPECT_EQ(target.Partner.GetValue(), 7u);
    EXPECT_EQ(target.ItemPos.GetValue(), 0);
    EXPECT_EQ(target.RevenueDate.GetValue(), Today());

    // A bare template has no entry to fill. The call below has no result to compare; the check is
    // that it returns without touching the null Item.
    TEwBookItemTemplate bare(nullptr, 0, true);
    EXPECT_EQ(bare.Item, nullptr);
    bare.AssignFromEwBookItem(source);
}

TEST_F(EwBookTest, CopiesAppendedAsNewEntriesAndRenumbered)
{
    Add(1, {{3.0, 10}});
    Add(1, {{3.0, 20}}).SetDeleted(true);
    Add(1, {{5.5, 30}});
    TEwBookItemsList source;
    // Copies an entry into the separate source list. The callers change the id or the deleted flag
    // on the copy, leaving the originals in January as they were.
    const auto copy = [&source](const TEwBookItem& from) {
        TEwBookItem& item = *source.CreateItem();
        item.AssignValues(from);
        return &item;
    };
    copy(*Month(1).Items->GetItem(0))->SetId(5);
    copy(*Month(1).Items->GetItem(2))->SetDeleted(true);
    std::vector<TEwBookItem*> copies;
    // The deleted source entry is left out, so one copy comes back. It drops the id 5 and counts
    // as new, so saving cannot mistake it for the source entry. January's active entries take 1
    // and 2, which leaves 3 for the copy.
    Month(1).Items->AppendCopies(source, &copies);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0]->Id(), 0u);
    EXPECT_TRUE(copies[0]->Inserted());
    EXPECT_EQ(copies[0]->ItemPos.GetValue(), 3);
}

TEST_F(EwBookTest, ANewRecordFromAModel)
{
    TEwBook model;
    model.Year.SetValue(2025);
    model.Description = u"Ewidencja"_s;
    model.InitialAmounts->SetAmountAtRate(Amount(500), 8.5);
    model.Months->FindMonth(2)->Items->CreateItem();
    model.Company->Contributions->Months->FindMonth(1)->PaidSocial.SetValue(FloatToCurr(100));
    TPartner& partner = *model.Company->Partners->CreateItem();
    partner.Contributions->Months->FindMonth(3)->PaidSocial.SetValue(FloatToCurr(50));
    // A stored model, so that the check for id 0 shows that the new record does not take over the
    // model's identity.
    model.SetId(4);

    book.AssignFromModel(model);
    EXPECT_EQ(book.Id(), 0u);
    EXPECT_EQ(book.Year.GetValue(), 2025);
    EXPECT_EQ(book.Description.GetValue(), u"Ewidencja"_s);
    EXPECT_EQ(book.InitialAmounts->GetAmountAtRate(8.5), Amount(500));
    // The settings and initial amounts are taken over but the entries are not; the twelve months
    // are still there, empty.
    EXPECT_EQ(book.Months->GetItemsCount(), 0);
    EXPECT_EQ(book.Months->GetActiveCount(), 12);
    const TContributionMonth* own = book.Company->Contributions->Months->FindMonth(1);
    ASSERT_NE(own, nullptr);
    // Contributions already paid belong to the model's year and must start at zero, both for the
    // company and for each copied partner. The model holds 100 and 50 in these places, so a plain
    // copy would fail here.
    EXPECT_EQ(own->PaidSocial.GetValue(), Currency());
    ASSERT_EQ(book.Company->Partners->GetActiveCount(), 1);
    const TPartner& copied = *book.Company->Partners->GetActiveItem(0);
    EXPECT_EQ(copied.Contributions->Months->FindMonth(3)->PaidSocial.GetValue(), Currency());
    EXPECT_EQ(model.Months->GetItemsCount(), 1); // the model keeps its entries
}

// Every figure a scope freezes, read as the program reads it: month by month in list order.
std::vector<Currency> AllFigures(const TEwBook& book)
{
    std::vector<double> rates(std::begin(kLumpSumRates), std::end(kLumpSumRates));
    // Rates beyond the table: 2.0 is used by an entry in the test below, 99.0 by none, and NaN is
    // not equal even to itself, so a lookup by equality can never find it.
    rates.insert(rates.end(), {2.0, 99.0, std::nan("")});
    std::vector<Currency> figures{book.Months->GetTotal()};
    for (int i = 0; i < book.Months->GetCount(); ++i) {
        const TEwBookMonth& month = *book.Months->GetItem(i);
        figures.insert(figures.end(),
                       {month.GetTotal(), month.GetSkipFromHealthTotal(), month.GetTotalToDate()});
        // The number of figures depends on the number of entries, so two results can be compared
        // position by position just when the book's lists have not changed in between.
        const std::vector<Currency> running = month.Items->GetRunningTotals();
        figures.insert(figures.end(), running.begin(), running.end());
        for (const double rate : rates) {
            figures.insert(figures.end(),
                           {month.GetTotalAtRate(rate), month.GetTotalAtRateToDate(rate)});
            const std::vector<Currency> atRate = month.Items->GetRunningTotalsAtRate(rate);
            figures.insert(figures.end(), atRate.begin(), atRate.end());
        }
    }
    return figures;
}

TEST_F(EwBookTest, FrozenFiguresAreThoseWorkedOutEntryByEntry)
{
    // Months out of number order, one of them deleted with its entries.
    Month(1).Month.SetValue(8);
    // Two months are number 8 at this moment, so this one has to be taken by its place in the list
    // instead of through Month.
    book.Months->GetItem(7)->Month.SetValue(1);
    Add(8, {{8.5, 100}, {3.0, 1}});
    Add(8, {{17.0, 40}}).SetDeleted(true);
    TEwBookItem& leftOut = Add(8, {{8.5, 1000}});
    leftOut.SkipFromBook.SetValue(true);
    Add(1, {{3.0, 20}, {2.0, 7}}).SkipFromHealth.SetValue(true);
    // A rate removed and set again, a second active amount at one rate (the first counts at
    // the rate, both in the total) and a rate equal to nothing.
    TEwBookItem& odd = Add(1, {{12.0, 5}, {5.5, 3}});
    // Made to look stored, so that RemoveRate leaves the old 12.0 row in the list marked deleted.
    // Setting the rate again then adds a second row, and its 6 must count while the old 5 must
    // not.
    odd.Amounts->FindRate(12.0)->SetId(4);
    odd.Amounts->GetItem(0)->SetInserted(false);
    odd.Amounts->RemoveRate(12.0);
    odd.Amounts->SetAmountAtRate(Amount(6), 12.0);
    // Added through CreateItem, because SetAmountAtRate would overwrite the 3 already at 5.5
    // instead of making a second row.
    TEwBookAmount& twin = *odd.Amounts->CreateItem();
    twin.Rate.SetValue(5.5);
    twin.Amount.SetValue(Amount(9));
    TEwBookAmount& nowhere = *odd.Amounts->CreateItem();
    nowhere.Rate.SetValue(std::nan(""));
    nowhere.Amount.SetValue(Amount(2));
    Add(3, {{15.0, 30}});
    Month(3).SetDeleted(true);
    Add(12, {{10.0, 11}});

    // Worked out while no scope is open, as the yardstick for the frozen figures. Nothing in the
    // book may change between here and the comparison inside the scope.
    const std::vector<Currency> worked = AllFigures(book);
    EXPECT_EQ(Month(1).GetTotal(), Amount(47)); // 20 + 7, and 6 + 3 + 9 + 2
    EXPECT_EQ(Month(1).GetTotalAtRate(5.5), Amount(3));
    {
        // The figures exist as long as this object does: they are there once it is constructed and
        // gone after the closing brace. The reading methods are called in the same way in both
        // cases and must give the same results.
        const TEwBookFiguresScope figures(*book.Months);
        ASSERT_NE(book.Months->Figures(), nullptr);
        EXPECT_EQ(AllFigures(book), worked);
        const TEwBookFigures* frozen = book.Months->Figures();
        {
            // An inner scope uses the figures already there and must not drop them when it ends,
            // since the outer one still relies on them. Hence the same pointer is expected inside
            // and after it.
            const TEwBookFiguresScope nested(*book.Months);
            EXPECT_EQ(book.Months->Figures(), frozen);
        }
        EXPECT_EQ(book.Months->Figures(), frozen);
        // An entry added meanwhile: its month's own figures are worked out again.
        Add(12, {{10.0, 4}});
        // 11 + 4. A frozen total would still say 11, and frozen running totals would have one slot
        // for two entries.
        EXPECT_EQ(Month(12).GetTotal(), Amount(15));
        EXPECT_EQ(Month(12).Items->GetRunningTotals().size(), 2u);
    }
    EXPECT_EQ(book.Months->Figures(), nullptr);
    // Checked after the scope has ended, when the to-date figures are worked out afresh. Months 9
    // to 11 are empty, so December adds exactly its own 15 to August's figure.
    EXPECT_EQ(Month(12).GetTotalToDate(), Month(8).GetTotalToDate() + Amount(15));
}

// The typed list operations every list of the model has.
TEST_F(EwBookTest, TypedListAccess)
{
    TEwBookItem& a = Add(7, {{3.0, 1}});
    a.SetId(11);
    a.SetDeleted(true);
    TEwBookItem& b = Add(7, {{3.0, 1}});
    const TEwBookItemsList& list = *Month(7).Items;
    // GetItem counts deleted entries and GetActiveItem skips them, so index 0 means a different
    // entry in each. FindById also returns an entry marked deleted.
    EXPECT_EQ(list.GetItem(0), &a);
    EXPECT_EQ(list.GetActiveItem(0), &b);
    EXPECT_EQ(list.FindById(11), &a);
    EXPECT_EQ(list.FindById(12), nullptr);
    EXPECT_EQ(b.Owner(), &list);
    EXPECT_EQ(b.GetEwBookMonth(), &Month(7));
    EXPECT_EQ(b.GetEwBook(), &book);
    EXPECT_EQ(list.GetQuery().GetQueryId(), 52u);
    // An entry outside a list has no owner to follow, so both lookups must end in null.
    TEwBookItem loose;
    EXPECT_EQ(loose.GetEwBookMonth(), nullptr);
    EXPECT_EQ(loose.GetEwBook(), nullptr);
}

} // namespace
