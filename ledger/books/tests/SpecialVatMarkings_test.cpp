// The special VAT markings: the bit tables the JPK files are built from, the radio groups of the
// special kinds, the exclusive document markings and the check of the art. 89a corrections.
#include "SpecialVatMarkings.h"

#include "BookTestSupport.h"

#include "Book.h"
#include "BookItem.h"
#include "VatRecord.h"

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace {

// Turns a table of rows with Bit, Code and Description into a map and checks each row on the way:
// exactly one bit set, no bit used twice, a description present. The checks do not stop the test,
// so a bad row is reported with its bit and the rest is still read. On a repeated bit the first
// code stays, as emplace does not overwrite.
template <typename Row> std::map<std::uint32_t, QString> CodesByBit(std::span<const Row> rows)
{
    std::map<std::uint32_t, QString> codes;
    for (const Row& row : rows) {
        EXPECT_EQ(std::popcount(row.Bit), 1) << row.Bit;
        EXPECT_TRUE(codes.emplace(row.Bit, QString::fromUtf16(row.Code)).second) << row.Bit;
        EXPECT_FALSE(QString::fromUtf16(row.Description).isEmpty());
    }
    return codes;
}

TEST(SpecialVatMarkingsData, ProcedureBits)
{
    // The whole map is compared, so an extra row fails the test just as a missing one does. Bit
    // 512 has no code here.
    const std::map<std::uint32_t, QString> expected = {{16384, u"WSTO_EE"_s},
                                                       {32768, u"IED"_s},
                                                       {1, u"SW"_s},
                                                       {2, u"EE"_s},
                                                       {4, u"TP"_s},
                                                       {8, u"TT_WNT"_s},
                                                       {16, u"TT_D"_s},
                                                       {32, u"MR_T"_s},
                                                       {64, u"MR_UZ"_s},
                                                       {128, u"I_42"_s},
                                                       {256, u"I_63"_s},
                                                       {1024, u"B_SPV"_s},
                                                       {2048, u"B_SPV_DOSTAWA"_s},
                                                       {4096, u"B_MPV_PROWIZJA"_s},
                                                       {8192, u"MPP"_s}};
    EXPECT_EQ(CodesByBit(ProcedureCodes()), expected);
    // The map sorts by bit and hides the order of the rows, so the first row is checked on the
    // table itself.
    EXPECT_EQ(ProcedureCodes().front().Bit, 16384u); // the list's order
}

TEST(SpecialVatMarkingsData, ProductGroupBits)
{
    std::map<std::uint32_t, QString> expected;
    int number = 1;
    // The number moves on only for bits in use, so bit and number drift apart after the gap: 128
    // is GTU_08, 512 is GTU_09 and 8192 is GTU_13. The number is padded to two digits.
    for (std::uint32_t bit = 1; bit <= 8192; bit <<= 1) {
        if (bit == 256)
            continue; // unused
        expected[bit] = QStringLiteral("GTU_%1").arg(number++, 2, 10, QLatin1Char('0'));
    }
    EXPECT_EQ(CodesByBit(ProductGroupCodes()), expected);
}

TEST(SpecialVatMarkingsData, SpecialKindsAndDocumentMarkings)
{
    std::uint32_t a = 0, b = 0, checks = 0, only2021 = 0;
    // The nested conditional picks one of the three variables itself, so the |= writes into the
    // mask of the row's group. A kind in neither A nor B is collected in checks.
    for (const SpecialKind& kind : SpecialKinds()) {
        (kind.Group == SpecialKindGroup::A   ? a
         : kind.Group == SpecialKindGroup::B ? b
                                             : checks) |= kind.Bit;
        if (kind.Form2021Only)
            only2021 |= kind.Bit;
    }
    EXPECT_EQ(checks, 1u | 2u | 4u | 8192u);
    EXPECT_EQ(a, 8u | 16u);
    EXPECT_EQ(b, 0x1FE0u); // 32 .. 4096
    // Bit 8192 is also among the checks above: being limited to the 2021 form is a separate flag,
    // not a group of its own.
    EXPECT_EQ(only2021, 8192u);
    // The fixed indexes tie these captions to their places in the table, and the texts must match
    // to the character, spaces included.
    EXPECT_TRUE(QString::fromUtf16(SpecialKinds()[12].Caption).endsWith(u"ust. 4 ustawy "));
    EXPECT_TRUE(QString::fromUtf16(SpecialKinds()[13].Caption).contains(u"napoje  objęte"));

    // The key needs both parts, because the bits 1 to 32 occur under each of the two properties;
    // the bit alone would let one set overwrite the other.
    std::map<std::pair<int, std::uint32_t>, QString> controls;
    for (const DocumentMarking& m : DocumentMarkings())
        controls[{m.Property, m.Bit}] = QString::fromUtf16(m.Control);
    const std::map<std::pair<int, std::uint32_t>, QString> expected = {
        {{1185, 1}, u"CBVsoFp"_s},
        {{1185, 2}, u"CBVsoRo"_s},
        {{1185, 4}, u"CBVsoWew"_s},
        {{1185, 8}, u"CBVsoKorekta89aUst1"_s},
        {{1185, 16}, u"CBVsoKorekta89aUst4"_s},
        {{1185, 32}, u"CBVsoMarza"_s},
        {{1186, 1}, u"CBVpoMk"_s},
        {{1186, 2}, u"CBVpoVatRr"_s},
        {{1186, 4}, u"CBVpoWew"_s},
        {{1186, 8}, u"CBVpoMpp"_s},
        {{1186, 16}, u"CBVpoImp"_s},
        {{1186, 32}, u"CBVpoMarza"_s}};
    EXPECT_EQ(controls, expected);
}

TEST(SpecialKindsRadioGroups, SetAndGetValue)
{
    struct Case
    {
        bool form2021;
        // Each expected value holds one bit of group A (8 or 16) and one of group B (32 to 4096),
        // since a radio group always has a choice. Thus 64 | 1024 gives 16 | 64: A has nothing set
        // and falls back to 16, and B takes the lower of its two bits.
        std::uint32_t previous, value, expected;
    };
    const Case cases[] = {
        {false, 0, 40, 40},       // pkt 5 and the stock-taking radio
        {false, 0, 0, 48},        // a fresh frame: 16 and 32
        {false, 8 | 128, 0, 136}, // both groups keep their last choice
        {false, 0, 8232, 40},     // the 2017 frame drops 8192
        {true, 0, 8232, 8232},
        {true, 0, 8 | 16 | 7, 8 | 7 | 32}, // group A takes pkt 5 first
        {true, 0, 64 | 1024, 16 | 64},     // group B takes the lowest bit
        {true, 0, 4096 | 2, 2 | 16 | 4096},
    };
    for (const Case& c : cases) {
        SpecialKindsChoice choice(c.form2021);
        // A previous value of 0 is not applied, so those cases start from a newly made choice and
        // see its initial radios.
        if (c.previous)
            choice.SetValue(c.previous);
        choice.SetValue(c.value);
        EXPECT_EQ(choice.GetValue(), c.expected) << c.form2021 << " " << c.value;
    }
}

TEST(DocumentMarkingRules, ExclusiveBoxes)
{
    std::uint32_t sales = ExclusiveCheck(0, 1, true, kSalesDocumentExclusive); // FP
    // Checking 2 clears 1, which is in the same exclusive set, while 32 lies outside the set and
    // stays.
    sales = ExclusiveCheck(sales | 32, 2, true, kSalesDocumentExclusive);      // RO
    EXPECT_EQ(sales, 2u | 32u);
    std::uint32_t purchase = ExclusiveCheck(1 | 2 | 8, 4, true, kPurchaseDocumentExclusive);
    EXPECT_EQ(purchase, 4u | 8u); // WEW clears MK and VAT_RR
    std::uint32_t corrections = ExclusiveCheck(0, 8, true, kCorrections89a);
    corrections = ExclusiveCheck(corrections, 16, true, kCorrections89a);
    EXPECT_EQ(corrections, 16u);
    // Unchecking removes the bit and puts nothing in its place, so unlike a radio group this set
    // may end up empty.
    EXPECT_EQ(ExclusiveCheck(16, 16, false, kCorrections89a), 0u);
}

TEST(DocumentMarkingRules, CorrectionDatesFrom2022)
{
    const QString first = QStringLiteral("Jeśli wybrano ocję Korekta, o której mowa w art. 89a "
                                         "ust. 1 ustawy, należy wskazać również termin płatności.");
    const QString second = QStringLiteral("Jeśli wybrano ocję Korekta, o której mowa w art. 89a "
                                          "ust. 4 ustawy, należy wskazać również datę zapłaty.");
    // Bit 8 needs the first date and bit 16 the second, and 0 counts as no date. std::nullopt
    // means there is nothing to report, as for 2021, when the missing date is not yet checked.
    EXPECT_EQ(ValidateDocumentMarkings(8, 0, 0, 2022), first);
    EXPECT_EQ(ValidateDocumentMarkings(8, 0, 0, 2021), std::nullopt);
    EXPECT_EQ(ValidateDocumentMarkings(8, 45000, 0, 2022), std::nullopt);
    EXPECT_EQ(ValidateDocumentMarkings(16, 0, 0, 2023), second);
    EXPECT_EQ(ValidateDocumentMarkings(16, 0, 45000, 2023), std::nullopt);
    EXPECT_EQ(ValidateDocumentMarkings(0, 0, 0, 2023), std::nullopt);

    UseLedgerFactory(); // the month's list makes its entries through it
    Lgdataspace::TBook book;
    book.Year.SetValue(2022);
    Lgdataspace::TBookItem* item = book.Months->FindMonth(1)->Items->CreateItem();
    // Only the VAT record is passed in; the year has to be found through its entry and month in
    // the book that holds them.
    EXPECT_EQ(MarkingsCheckYear(*item->VatRecordObject), 2022);
}

} // namespace
