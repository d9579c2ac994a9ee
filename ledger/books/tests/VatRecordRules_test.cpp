// The VAT part's rules: new lines by qualification, computing from net or gross, the KSeF-number
// rule, the pickers, the enabled controls and which markings window an entry gets.
#include "BookTestSupport.h"
#include "VatRecordRules.h"

#include "Book.h"
#include "BookItem.h"
#include "EwBookItem.h"
#include "ProportionalTaxSettlement.h"
#include "VatRecord.h"

#include <gtest/gtest.h>

using namespace Lgdataspace;

namespace {

// Lets the case tables use plain numbers while the comparisons are made on Currency.
Currency Zl(double value)
{
    return FloatToCurr(value);
}

// Keeps a book together with one entry in the given month, because the year and month rules reach
// them through the entry. The entry belongs to the book's list, so item and the reference from
// Record() hold only as long as this object lives.
struct EntryInBook
{
    explicit EntryInBook(int year, int month = 5)
    {
        UseLedgerFactory(); // the month's list makes its entries through it
        book.Year.SetValue(year);
        item = book.Months->FindMonth(month)->Items->CreateItem();
    }
    TBook book;
    TBookItem* item;
    TVatRecord& Record() const { return *item->VatRecordObject; }
};

TEST(VatItemInit, ByQualificationAndKindOfAdding)
{
    struct Case
    {
        std::uint32_t qualification;
        // True takes the entry's 1,000.00 as net and adds VAT at the line's rate, 80.00 at 8.
        // False leaves the amounts at zero and sets the rate alone. The rates -2 and -3 are
        // markers, not percentages: VAT is 0 and gross equals net. Qualification 2048 gets -3 in
        // the first way and 0 in the second.
        bool asInBook;
        double net, vat, gross, rate;
    };
    // Entry of 1,000.00, default book rate 8 (the lump-sum rate differs to tell them apart).
    const Case cases[] = {
        {1, true, 1000, 80, 1080, 8},   {2, true, 1000, 0, 1000, -2},
        {128, true, 1000, 0, 1000, -3}, {2048, true, 1000, 0, 1000, -3},
        {4, true, 1000, 0, 1000, 0},    {1024, true, 1000, 80, 1080, 8},
        {0, true, 1000, 0, 1000, 0},    {1, false, 0, 0, 0, 8},
        {2, false, 0, 0, 0, -2},        {128, false, 0, 0, 0, -3},
        {2048, false, 0, 0, 0, 0},      {256, false, 0, 0, 0, 8},
    };
    const VatItemDefaults defaults{8, 5};
    for (const Case& c : cases) {
        EntryInBook entry(2026);
        entry.item->Amount.SetValue(Zl(1000));
        entry.Record().VatQualification.SetValue(c.qualification);
        TVatItem item;
        // The new line is not in the list yet; the list passed along leads to the entry. Amount
        // and qualification must therefore be set before this call.
        InitNewVatItem(item, *entry.Record().Items, c.asInBook, defaults);
        SCOPED_TRACE(testing::Message() << c.qualification << (c.asInBook ? " as in book" : ""));
        EXPECT_EQ(item.NetValue.GetValue(), Zl(c.net));
        EXPECT_EQ(item.TaxAmount.GetValue(), Zl(c.vat));
        EXPECT_EQ(item.GrossValue.GetValue(), Zl(c.gross));
        EXPECT_DOUBLE_EQ(item.TaxRate.GetValue(), c.rate);
    }
}

TEST(VatItemInit, LumpSumEntryAndOwnerlessList)
{
    const VatItemDefaults defaults{8, 5};
    TEwBookItem ew;
    // The 8.5 is the rate the amount is recorded at and has no part in the VAT: the line takes the
    // second default, so 200.00 at 5 gives 10.00.
    ew.Amounts->SetAmountAtRate(Zl(200), 8.5);
    ew.VatRecordObject->VatQualification.SetValue(1);
    TVatItem derived;
    InitNewVatItem(derived, *ew.VatRecordObject->Items, true, defaults);
    EXPECT_EQ(derived.NetValue.GetValue(), Zl(200));
    EXPECT_EQ(derived.TaxAmount.GetValue(), Zl(10));
    EXPECT_DOUBLE_EQ(derived.TaxRate.GetValue(), 5);

    // This list has no book or lump-sum entry behind it, so the line gets zero amounts and the
    // first default rate, and the caption falls back to the book's wording.
    TProportionalTaxSettlement settlement;
    TVatItem empty;
    InitNewVatItem(empty, settlement.VatItems, false, defaults);
    EXPECT_EQ(empty.GrossValue.GetValue(), Currency());
    EXPECT_DOUBLE_EQ(empty.TaxRate.GetValue(), 8);
    EXPECT_EQ(AsInBookCaption(ew.VatRecordObject->Items), QStringLiteral("Jak do ryczałtu"));
    EXPECT_EQ(AsInBookCaption(&settlement.VatItems), QStringLiteral("Jak do księgi"));
}

TEST(VatItemCompute, FromNetAndFromGross)
{
    struct Case
    {
        bool fromGross;
        double typed, rate, net, vat, gross;
    };
    // Net plus VAT must equal gross to the grosz. From gross, 100.00 / 1.23 rounds to 81.30 and
    // VAT is the remaining 18.70. From net, the typed amount is rounded first, 10.004 to 10.00,
    // and VAT after it: 0.05 at 23 is 0.0115, so 0.01. Negative amounts keep their sign
    // throughout, and a negative rate means no VAT.
    const Case cases[] = {
        {true, 100.00, 23, 81.30, 18.70, 100.00}, // 81.31 would give VAT 18.69
        {true, 1.00, 8, 0.93, 0.07, 1.00},
        {true, 50.00, -1, 50.00, 0, 50.00},
        {true, -123.00, 23, -100.00, -23.00, -123.00},
        {false, 1000.00, 23, 1000.00, 230.00, 1230.00},
        {false, 0.05, 23, 0.05, 0.01, 0.06},
        {false, 10.004, 8, 10.00, 0.80, 10.80},
        {false, 40.00, -2, 40.00, 0, 40.00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typed << " at " << c.rate);
        TVatItem item;
        if (c.fromGross)
            ComputeVatItemFromGross(item, Zl(c.typed), c.rate);
        else
            ComputeVatItemFromNet(item, Zl(c.typed), c.rate);
        EXPECT_EQ(item.NetValue.GetValue(), Zl(c.net));
        EXPECT_EQ(item.TaxAmount.GetValue(), Zl(c.vat));
        EXPECT_EQ(item.GrossValue.GetValue(), Zl(c.gross));
    }
}

TEST(VatKsefRule, NumberForcesKsefAndItsAbsenceExcludesIt)
{
    struct Case
    {
        const char* number;
        // With a number the kind becomes 1 whatever was shown. Without one, only a shown 1 is
        // changed, to 3; the kinds 2, 3 and 4 stay as they were.
        std::uint32_t shown, expected;
    };
    const Case cases[] = {
        {"1234567890-20260101-ABCDEF-12", 3, 1},
        {"x", 2, 1},
        {"x", 4, 1},
        {"x", 1, 1},
        {"", 1, 3},
        {"", 2, 2},
        {"", 3, 3},
        {"", 4, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DocumentKindForKsefNumber(QString::fromLatin1(c.number), c.shown), c.expected)
            << c.number << " / " << c.shown;

    EntryInBook entry(2026);
    entry.item->KsefNo.SetAsString(QStringLiteral("K1"));
    // The number is held by the entry, not by the VAT record, and is looked up through the
    // record's owner, which may be of either entry type. A record with no owner gives an empty
    // string.
    EXPECT_EQ(OwningEntryKsefNumber(entry.Record()), QStringLiteral("K1"));
    TEwBookItem ew;
    ew.KsefNo.SetAsString(QStringLiteral("K2"));
    EXPECT_EQ(OwningEntryKsefNumber(*ew.VatRecordObject), QStringLiteral("K2"));
    EXPECT_EQ(OwningEntryKsefNumber(TVatRecord()), QString());
}

TEST(VatPickers, ValuesAndLines)
{
    const auto q = VatQualificationLines();
    ASSERT_EQ(q.size(), 12u);
    for (std::size_t i = 0; i < q.size(); ++i)
        EXPECT_EQ(q[i].Value, 1u << i);
    // Value 0 and line -1 stand for no selection and map to each other. A value with no line, such
    // as 3, which would be two bits at once, gives std::nullopt instead, so the caller can tell
    // "clear" from "leave alone".
    EXPECT_EQ(PickerLineForValue(q, 0), -1);
    EXPECT_EQ(PickerLineForValue(q, 16), 4);
    EXPECT_EQ(PickerLineForValue(q, 3), std::nullopt); // keeps the selection
    EXPECT_EQ(PickerValueOfLine(q, -1), 0u);
    EXPECT_EQ(PickerValueOfLine(q, 11), 2048u);

    const auto s = VatSalesTypeLines();
    // The sales types are plain numbers rather than bits, so 3 is a line of its own here.
    EXPECT_EQ(PickerLineForValue(s, 3), 2);
    EXPECT_EQ(PickerLineForValue(s, 4), std::nullopt);
    EXPECT_EQ(PickerValueOfLine(s, 0), 1u);

    const auto d = VatDocumentKinds();
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(QString::fromUtf16(d[0].Caption), QStringLiteral("Faktura KSeF online (KSEF)"));
    EXPECT_EQ(QString::fromUtf16(d[3].Caption), QStringLiteral("Inny dowód (DI)"));
}

TEST(VatPartStates, BySkipQualificationAndYear)
{
    struct Case
    {
        int year;
        bool skip;
        std::uint32_t q;
        // Skipping turns all four off, whatever the qualification. Otherwise the qualification
        // decides the last two, while markings depend on the year: off for 2016, on from 2017.
        bool settled, markings, purchase, sale;
    };
    const Case cases[] = {
        {2026, false, 16, true, true, true, true},     // WNT: both dates
        {2026, false, 2048, true, true, false, false}, // inne: neither
        {2026, false, 1, true, true, false, true},     {2026, false, 1024, true, true, true, false},
        {2026, true, 16, false, false, false, false},  {2016, false, 1, true, false, false, true},
        {2017, false, 1, true, true, false, true},
    };
    for (const Case& c : cases) {
        EntryInBook entry(c.year);
        // The qualification is passed in and never set on the record, so the result follows the
        // argument; the entry supplies the year.
        const VatPartStates s = VatPartControlStates(entry.Record(), c.skip, c.q);
        SCOPED_TRACE(testing::Message() << c.year << " " << c.skip << " " << c.q);
        EXPECT_EQ(s.Settled, c.settled);
        EXPECT_EQ(s.SpecialMarkings, c.markings);
        EXPECT_EQ(s.PurchaseFields, c.purchase);
        EXPECT_EQ(s.DateOfSale, c.sale);
    }
    TEwBookItem ew;
    // This lump-sum entry stands alone, in no record and thus with no year, and still has the
    // markings enabled.
    EXPECT_TRUE(VatPartControlStates(*ew.VatRecordObject, false, 1).SpecialMarkings);
}

TEST(VatPartStates, MarkingsWindowByPeriod)
{
    // The month counts as well as the year: September 2020 is the last with the 2017 form and
    // October the first with the 2021 one. The temporary entry lives until the whole check is
    // evaluated, so the reference from Record() stays valid during the call.
    EXPECT_EQ(SpecialMarkingsVersionFor(EntryInBook(2020, 9).Record()),
              SpecialMarkingsVersion::Form2017);
    EXPECT_EQ(SpecialMarkingsVersionFor(EntryInBook(2020, 10).Record()),
              SpecialMarkingsVersion::Form2021);
    EXPECT_EQ(SpecialMarkingsVersionFor(EntryInBook(2019, 12).Record()),
              SpecialMarkingsVersion::Form2017);
    TEwBookItem ew;
    // With no period to go by, the lump-sum entry gets the newer form.
    EXPECT_EQ(SpecialMarkingsVersionFor(*ew.VatRecordObject), SpecialMarkingsVersion::Form2021);
}

// An import of services from a taxpayer of VAT in another member state falls under art. 28b;
// the prefix decides, read as the VIES lists write the member states (EL, XI), never PL.
TEST(VatImportOfServices, ArtTwentyEightBByTheContractorsPrefix)
{
    const struct
    {
        const char* VatId;
        // Letter case and a leading space do not matter, but something must follow the prefix, so
        // "SE" alone fails. Greece counts under EL and not GR, and a number without a prefix is
        // not taken as foreign.
        bool OtherMemberState;
    } kCases[] = {
        {"SE556677889901", true},
        {"se556677889901", true},
        {" DE 123456789", true},
        {"EL123456789", true},
        {"XI123456789", true},
        {"ATU12345678", true},
        {"PL5260250274", false},
        {"5260250274", false},
        {"GR123456789", false},
        {"GB123456789", false},
        {"CHE-123.456.789", false},
        {"US12-3456789", false},
        {"SE", false},
        {"", false},
    };
    constexpr std::uint32_t kArt28b = 4, kOthers = 8 | 32;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.VatId);
        const QString vatId = QString::fromUtf8(c.VatId);
        EXPECT_EQ(IsOtherMemberStateVatId(vatId), c.OtherMemberState);
        // The bit follows the contractor both ways; the other kinds stay.
        const std::uint32_t expected = kOthers | (c.OtherMemberState ? kArt28b : 0U);
        // Starting once without and once with bit 4 shows that it is both set and cleared: for
        // "PL5260250274" the value 44 drops to 40, for "SE556677889901" 40 rises to 44.
        EXPECT_EQ(ImportOfServicesSpecials(kOthers, vatId), expected);
        EXPECT_EQ(ImportOfServicesSpecials(kOthers | kArt28b, vatId), expected);
    }
    EXPECT_EQ(ImportOfServicesCaption(64, 4), u"Usługa od podatnika VAT z UE, art. 28b: K_29/K_30");
    // 40 is 8 | 32, so bit 4 is missing and the other pair of fields is named. The caption is
    // given for qualification 64; with 1024 it is empty even though bit 4 is set.
    EXPECT_EQ(ImportOfServicesCaption(64, 40), u"Usługa spoza art. 28b: K_27/K_28");
    EXPECT_TRUE(ImportOfServicesCaption(1024, 4).isEmpty());
}

} // namespace
