// How one VAT record becomes rows, K_ amounts, control sums and declaration sums: one table of
// records covering every row of the classification, the FP, margin and bad-debt markers.
#include "JpkV7Builder.h"
#include "JpkV7Ledger.h"
#include "JpkV7Registers.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace {

using Amounts = std::map<int, double>; // K_ or P_ number -> amount

// An absent row and an empty one mean different things here. No value in Sales or Purchase means
// that no row may appear, while an empty Amounts means that a row must appear with every amount at
// zero, as for the sale at an unlisted rate.
struct Expected
{
    std::optional<Amounts> Sales;    // the sales row's K_ amounts; none: no sales row
    std::optional<Amounts> Purchase; // the purchase row's
    // Signed: tax shown in K_35 or K_36 is taken off, so a line with tax 9 in K_35 gives -9 here
    // although the row itself shows 9.
    double SalesTax = 0;
    double PurchaseTax = 0;
    // Keyed by P_ number. A position left out is expected to be zero, so an amount that lands in a
    // wrong sum fails the case too.
    Amounts Sums;
    // Net plus tax of the margin lines: -50 and -11.5 give -61.5. It is kept even when the
    // declaration sums leave the sale out.
    double SalesMargin = 0;
    double PurchaseMargin = 0;
};

struct RecordCase
{
    const char* Name;
    JpkV7Entry Entry;
    Expected Result;
    // One bit for each schema version, the lowest for the first: 0b011 runs the case for the first
    // two versions and 0b100 for the third only.
    unsigned Versions = kJpkV7All;
    // False for a record of an earlier month of the quarter: it gives no rows and no control sums
    // but still enters the declaration sums.
    bool Reported = true;
};

// The two margin markers share the value 32 without clashing, because one is set in SaleMarkers
// and the other in PurchaseMarkers.
constexpr std::uint32_t kFp = 1, kBadDebt = 8, kMarginSale = 32, kMarginPurchase = 32;

// Each case reads as name, entry, then sales row, purchase row, sales tax, purchase tax,
// declaration sums and the two margins; trailing members left out keep their defaults. Lines of
// one record that fall in the same field are added up: in "other purchases" net 100 and 10 give
// K_42 = 110, and tax 23 and 0.8 give K_43 = 23.8. Where several special flags are set, one may
// win: 64 with 128 fills K_34 and leaves K_35 at zero, so the tax is added and not taken off.
const RecordCase kCases[] = {
    {"domestic sale at 23 % and 8 %",
     {.Lines = {{100, 23, 23}, {50, 4, 8}}},
     {Amounts{{19, 100}, {20, 23}, {17, 50}, {18, 4}},
      {},
      27,
      0,
      {{19, 100}, {20, 23}, {17, 50}, {18, 4}}}},
    {"domestic sale at 22 % and 7 %",
     {.Lines = {{10, 2.2, 22}, {10, 0.7, 7}}},
     {Amounts{{19, 10}, {20, 2.2}, {17, 10}, {18, 0.7}},
      {},
      2.9,
      0,
      {{19, 10}, {20, 2.2}, {17, 10}, {18, 0.7}}}},
    {"domestic sale at 5 %",
     {.Lines = {{40, 2, 5}}},
     {Amounts{{15, 40}, {16, 2}}, {}, 2, 0, {{15, 40}, {16, 2}}}},
    {"exempt domestic sale", {.Lines = {{70, 0, -1}}}, {Amounts{{10, 70}}, {}, 0, 0, {{10, 70}}}},
    {"0 % sale with goods of art. 129",
     {.Special = 1, .Lines = {{30, 0, 0}}},
     {Amounts{{13, 30}, {14, 30}}, {}, 0, 0, {{13, 30}, {14, 30}}}},
    {"0 % sale", {.Lines = {{30, 0, 0}}}, {Amounts{{13, 30}}, {}, 0, 0, {{13, 30}}}},
    {"domestic sale at an unlisted rate still gives a row",
     {.Lines = {{30, 0.9, 3}, {10, 0, -2}}},
     {Amounts{}, {}, 0, 0, {}}},
    {"sale abroad with services of art. 100",
     {.Qualification = 2, .Special = 2, .Lines = {{80, 0, -2}}},
     {Amounts{{11, 80}, {12, 80}}, {}, 0, 0, {{11, 80}, {12, 80}}}},
    {"intra-Community supply",
     {.Qualification = 4, .Lines = {{90, 0, 0}}},
     {Amounts{{21, 90}}, {}, 0, 0, {{21, 90}}}},
    {"export",
     {.Qualification = 8, .Lines = {{60, 0, 0}}},
     {Amounts{{22, 60}}, {}, 0, 0, {{22, 60}}}},
    {"intra-Community acquisition on both sides",
     {.Qualification = 16, .Lines = {{200, 46, 23}}},
     {Amounts{{23, 200}, {24, 46}},
      Amounts{{42, 200}, {43, 46}},
      46,
      46,
      {{23, 200}, {24, 46}, {42, 200}, {43, 46}}}},
    {"import of goods on both sides",
     {.Qualification = 32, .Lines = {{100, 23, 23}}},
     {Amounts{{25, 100}, {26, 23}},
      Amounts{{42, 100}, {43, 23}},
      23,
      23,
      {{25, 100}, {26, 23}, {42, 100}, {43, 23}}}},
    {"import of services of art. 28b",
     {.Qualification = 64, .Special = 4, .Lines = {{100, 23, 23}}},
     {Amounts{{29, 100}, {30, 23}},
      Amounts{{42, 100}, {43, 23}},
      23,
      23,
      {{29, 100}, {30, 23}, {42, 100}, {43, 23}}}},
    {"import of other services",
     {.Qualification = 64, .Lines = {{100, 23, 23}}},
     {Amounts{{27, 100}, {28, 23}},
      Amounts{{42, 100}, {43, 23}},
      23,
      23,
      {{27, 100}, {28, 23}, {42, 100}, {43, 23}}}},
    // A service bought from a taxpayer of another member state: the art. 28b marking, with which
    // an import of services starts for such a contractor, decides the pair of fields.
    {"import of services from an EU taxpayer under art. 28b",
     {.Qualification = 64, .Special = 4, .Lines = {{100, 23, 23}}, .VatId = "SE556677889901"},
     {Amounts{{29, 100}, {30, 23}},
      Amounts{{42, 100}, {43, 23}},
      23,
      23,
      {{29, 100}, {30, 23}, {42, 100}, {43, 23}}}},
    {"import of services from an EU taxpayer with art. 28b cleared",
     {.Qualification = 64, .Lines = {{100, 23, 23}}, .VatId = "SE556677889901"},
     {Amounts{{27, 100}, {28, 23}},
      Amounts{{42, 100}, {43, 23}},
      23,
      23,
      {{27, 100}, {28, 23}, {42, 100}, {43, 23}}}},
    {"supply taxed at the buyer gives nothing", {.Qualification = 128, .Lines = {{100, 0, 0}}}, {}},
    {"purchase of fixed assets",
     {.Qualification = 256, .Lines = {{1000, 230, 23}}},
     {{}, Amounts{{40, 1000}, {41, 230}}, 0, 230, {{40, 1000}, {41, 230}}}},
    {"acquisition taxed at the buyer of art. 17",
     {.Qualification = 512, .Special = 8, .Lines = {{100, 23, 23}}},
     {Amounts{{31, 100}, {32, 23}},
      Amounts{{42, 100}, {43, 23}},
      23,
      23,
      {{31, 100}, {32, 23}, {42, 100}, {43, 23}}}},
    {"acquisition taxed at the buyer without art. 17 gives nothing",
     {.Qualification = 512, .Lines = {{100, 23, 23}}},
     {}},
    {"other purchases",
     {.Qualification = 1024, .Lines = {{100, 23, 23}, {10, 0.8, 8}}},
     {{}, Amounts{{42, 110}, {43, 23.8}}, 0, 23.8, {{42, 110}, {43, 23.8}}}},
    {"stock-taking tax",
     {.Qualification = 2048, .Special = 32, .Lines = {{0, 15, 23}}},
     {Amounts{{33, 15}}, {}, 15, 0, {{33, 15}}}},
    {"refund of the cash-register relief",
     {.Qualification = 2048, .Special = 64 | 128, .Lines = {{0, 12, 23}}},
     {Amounts{{34, 12}}, {}, 12, 0, {{34, 12}}}},
    {"tax of means of transport lowers the output tax",
     {.Qualification = 2048, .Special = 128, .Lines = {{0, 9, 23}}},
     {Amounts{{35, 9}}, {}, -9, 0, {{35, 9}}}},
    {"tax of art. 103 lowers the output tax",
     {.Qualification = 2048, .Special = 256, .Lines = {{0, 7, 23}}},
     {Amounts{{36, 7}}, {}, -7, 0, {{36, 7}}}},
    {"correction of fixed-asset input tax",
     {.Qualification = 2048, .Special = 512, .Lines = {{0, 5, 23}}},
     {{}, Amounts{{44, 5}}, 0, 5, {{44, 5}}}},
    {"correction of other input tax",
     {.Qualification = 2048, .Special = 1024, .Lines = {{0, 4, 23}}},
     {{}, Amounts{{45, 4}}, 0, 4, {{45, 4}}}},
    {"bad-debt correction of input tax",
     {.Qualification = 2048, .Special = 2048, .Lines = {{0, -3, 23}}},
     {{}, Amounts{{46, -3}}, 0, -3, {{46, -3}}}},
    {"repaid bad debt",
     {.Qualification = 2048, .Special = 4096, .Lines = {{0, 2, 23}}},
     {{}, Amounts{{47, 2}}, 0, 2, {{47, 2}}}},
    {"other without a kind gives nothing", {.Qualification = 2048, .Lines = {{0, 2, 23}}}, {}},
    {"an invoice for a receipt shows its amounts and counts in no sum",
     {.SaleMarkers = kFp, .Lines = {{100, 23, 23}}},
     {Amounts{{19, 100}, {20, 23}}, {}, 0, 0, {}}},
    {"an invoice for a receipt that corrects a bad debt",
     {.SaleMarkers = kFp | kBadDebt, .Lines = {{-100, -23, 23}}},
     {Amounts{{19, -100}, {20, -23}}, {}, 0, 0, {{68, -100}, {69, -23}}}},
    {"a margin sale below zero counts in the row and the control sum only",
     {.SaleMarkers = kMarginSale, .Lines = {{-50, -11.5, 23}}},
     {Amounts{{19, -50}, {20, -11.5}}, {}, -11.5, 0, {}, -61.5}},
    {"a margin sale",
     {.SaleMarkers = kMarginSale, .Lines = {{50, 11.5, 23}}},
     {Amounts{{19, 50}, {20, 11.5}}, {}, 11.5, 0, {{19, 50}, {20, 11.5}}, 61.5}},
    {"a margin purchase shows only its gross amount",
     {.Qualification = 1024, .PurchaseMarkers = kMarginPurchase, .Lines = {{100, 23, 23}}},
     {{}, Amounts{}, 0, 0, {}, 0, 123}},
    {"a deleted line counts nowhere",
     {.SaleMarkers = kMarginSale, .Lines = {{100, 23, 23}, {900, 207, 23, true}}},
     {Amounts{{19, 100}, {20, 23}}, {}, 23, 0, {{19, 100}, {20, 23}}, 123}},
    {"the reduction of art. 113 in the third version",
     {.Special = 8192, .Lines = {{100, 23, 23}}},
     {Amounts{{19, 100}, {20, 23}, {360, 23}}, {}, 0, 0, {{19, 100}, {20, 23}, {360, 23}}},
     0b100},
    {"the reduction of art. 113 before the third version",
     {.Special = 8192, .Lines = {{100, 23, 23}}},
     {Amounts{{19, 100}, {20, 23}}, {}, 23, 0, {{19, 100}, {20, 23}}},
     0b011},
    {"exempt related sales take away the input side only",
     {.Qualification = 16, .SalesType = 2, .Lines = {{200, 46, 23}}},
     {Amounts{{23, 200}, {24, 46}}, {}, 46, 0, {{23, 200}, {24, 46}}}},
    {"exempt related sales of a purchase without output side",
     {.Qualification = 1024, .SalesType = 2, .Lines = {{200, 46, 23}}},
     {}},
    {"an earlier month of the quarter counts in the declaration only",
     {.Qualification = 16, .Lines = {{200, 46, 23}}},
     {{}, {}, 0, 0, {{23, 200}, {24, 46}, {42, 200}, {43, 46}}},
     kJpkV7All,
     false},
    {"a bad debt of an earlier month of the quarter still corrects the declaration",
     {.SaleMarkers = kBadDebt, .Lines = {{-100, -23, 23}}},
     {{}, {}, 0, 0, {{19, -100}, {20, -23}, {68, -100}, {69, -23}}},
     kJpkV7All,
     false},
};

// Makes amounts comparable with the literals of the table by exact equality. Raw 238000 divided by
// 10000 is rounded to the double nearest to 23.8, which is also what the literal 23.8 becomes, so
// no tolerance is needed.
double Zloty(Currency amount)
{
    // The cast comes before the division so that the fraction survives: raw 22000 has to give 2.2,
    // not 2.
    return double(amount.Raw()) / Currency::kScale;
}

// Runs every case in each version its mask allows, and compares all fields and sums, including
// those which must stay zero.
TEST(JpkV7Registers, EveryRecordKindGivesItsRowsAndSums)
{
    for (JpkV7Schema schema : {JpkV7Schema::V1, JpkV7Schema::V2, JpkV7Schema::V3})
        for (const RecordCase& c : kCases) {
            // Cases whose result depends on the version appear twice in the table with masks that
            // do not overlap, and this check picks the right one.
            if (!JpkV7Has(c.Versions, schema))
                continue;
            // Schema values count from zero, hence the 1 added to show the version number in a
            // failure message.
            SCOPED_TRACE(std::string(c.Name) + ", version " + std::to_string(int(schema) + 1));
            // The book and the registers are made anew for each case, because rows and sums
            // accumulate in the registers and would carry over into the next one.
            BookBuilder book(2026);
            const Lgdataspace::TVatRecord& record = AddJpkV7Entry(book.Book, c.Entry);
            JpkV7Registers registers;
            // Only the bit of the current version is passed, such as 0b100 for the third. The
            // reduction of art. 113 depends on it: the same record gives a control sum of 0 with
            // that bit and 23 with either of the others.
            AddJpkV7Record(record, c.Reported, 1U << unsigned(schema), registers);

            // An assertion and not an expectation, since the code below reads element 0. The
            // optional is tested for having a value, so an empty map still asks for one row.
            ASSERT_EQ(registers.Sales.size(), c.Result.Sales ? 1U : 0U);
            if (c.Result.Sales) {
                const auto& amounts = registers.Sales[0].Amounts;
                // Walks the whole unbroken range K_10 to K_36 instead of just the listed numbers,
                // so tax put into a neighbouring field is caught twice: there and where it is
                // missing.
                for (int k = 10; k <= 36; ++k) {
                    const auto it = c.Result.Sales->find(k);
                    EXPECT_EQ(Zloty(amounts[std::size_t(JpkV7AmountIndex(k))]),
                              it == c.Result.Sales->end() ? 0 : it->second)
                        << "K_" << k;
                }
                // K_360 lies outside the range above and needs its own check. It is compared in
                // each version, and must be zero wherever the case does not list it.
                const auto k360 = c.Result.Sales->find(360);
                EXPECT_EQ(Zloty(amounts[std::size_t(JpkV7AmountIndex(360))]),
                          k360 == c.Result.Sales->end() ? 0 : k360->second);
                // The margin has a slot of its own in the same array, not reached through a K_
                // number.
                EXPECT_EQ(Zloty(amounts[kJpkV7SalesMargin]), c.Result.SalesMargin);
            }
            // The purchase side is judged independently of the sales side: an acquisition taxed on
            // both sides has one row in each register, while exempt related sales leave only the
            // sales row.
            ASSERT_EQ(registers.Purchases.size(), c.Result.Purchase ? 1U : 0U);
            if (c.Result.Purchase) {
                const auto& amounts = registers.Purchases[0].Amounts;
                for (int k = 40; k <= 47; ++k) {
                    const auto it = c.Result.Purchase->find(k);
                    // Purchase amounts are stored from K_40 on without gaps, so K_42 is found at
                    // index 2.
                    EXPECT_EQ(Zloty(amounts[std::size_t(k - 40)]),
                              it == c.Result.Purchase->end() ? 0 : it->second)
                        << "K_" << k;
                }
                EXPECT_EQ(Zloty(amounts[kJpkV7PurchaseMargin]), c.Result.PurchaseMargin);
            }
            // Checked outside the row blocks on purpose: a case without rows, such as an earlier
            // month of the quarter, must also leave both control sums at zero.
            EXPECT_EQ(Zloty(registers.SalesTax), c.Result.SalesTax);
            EXPECT_EQ(Zloty(registers.PurchaseTax), c.Result.PurchaseTax);
            for (int i = 0; i < kJpkV7DeclarationSums; ++i) {
                // Sums are stored by a dense index, while the table uses P_ numbers, so each index
                // is translated before the lookup.
                const int position = JpkV7SumPosition(i);
                const auto it = c.Result.Sums.find(position);
                EXPECT_EQ(Zloty(registers.Sums[std::size_t(i)]),
                          it == c.Result.Sums.end() ? 0 : it->second)
                    << "P_" << position;
            }
        }
}

// What a row takes from the entry, its contractor and the record's markers.
TEST(JpkV7Registers, RowsTakeTheEntrysPartyDocumentAndMarkers)
{
    // Each entry has qualification 16, which gives both a sales and a purchase row, so one record
    // shows how the two sides treat the same party and document. Amounts play no part in these
    // checks.
    const struct
    {
        const char* Name;
        JpkV7Entry Entry;
        // Expected on the sales row only. The two leading letters are split off the id with their
        // case kept, so "de" leaves an empty id, while the single letter "A" is no prefix and
        // stays as the id.
        const char* Country;
        // Kept apart from PurchaseId because an undefined contractor replaces the id and name with
        // BRAK on the sales row, while the purchase row still shows 1234567890. An id blank from
        // the start gives BRAK on both.
        const char* SalesId;
        const char* SalesName;
        const char* PurchaseId;
        const char* DocumentNo;
        // Several markers may be set, but a row carries one type. With 1, 2 and 4 together the
        // sale is FP and the purchase MK, so 1 wins on both sides. For a purchase 4 also wins over
        // 2: the pair gives WEW, and 2 alone gives VAT_RR.
        const char* SalesType;
        const char* PurchaseType;
    } cases[] = {
        {"a Polish id with separators",
         {.Qualification = 16, .Lines = {{1, 0, 0}}},
         "PL",
         "1234567890",
         "Hurtownia Zbyt Sp. z o.o.",
         "1234567890",
         "FV/1/2026",
         "",
         ""},
        {"a foreign id",
         {.Qualification = 16, .Lines = {{1, 0, 0}}, .VatId = "DE123456789"},
         "DE",
         "123456789",
         "Hurtownia Zbyt Sp. z o.o.",
         "123456789",
         "FV/1/2026",
         "",
         ""},
        {"digits only",
         {.Qualification = 16, .Lines = {{1, 0, 0}}, .VatId = "123-456-78-90"},
         "",
         "1234567890",
         "Hurtownia Zbyt Sp. z o.o.",
         "1234567890",
         "FV/1/2026",
         "",
         ""},
        {"a bare prefix, case kept",
         {.Qualification = 16, .Lines = {{1, 0, 0}}, .VatId = "de"},
         "de",
         "",
         "Hurtownia Zbyt Sp. z o.o.",
         "",
         "FV/1/2026",
         "",
         ""},
        {"one letter",
         {.Qualification = 16, .Lines = {{1, 0, 0}}, .VatId = "A"},
         "",
         "A",
         "Hurtownia Zbyt Sp. z o.o.",
         "A",
         "FV/1/2026",
         "",
         ""},
        {"separators only",
         {.Qualification = 16, .Lines = {{1, 0, 0}}, .VatId = "----"},
         "",
         "",
         "Hurtownia Zbyt Sp. z o.o.",
         "",
         "FV/1/2026",
         "",
         ""},
        {"blank id, name and number",
         {.Qualification = 16,
          .Lines = {{1, 0, 0}},
          .VatId = "  ",
          .Name = " \t",
          .DocumentNo = "  "},
         "",
         "BRAK",
         "BRAK",
         "BRAK",
         "BRAK",
         "",
         ""},
        {"an undefined contractor on the sales side only",
         {.Qualification = 16, .Lines = {{1, 0, 0}}, .UndefinedCustomer = true},
         "",
         "BRAK",
         "BRAK",
         "1234567890",
         "FV/1/2026",
         "",
         ""},
        {"document kinds in their order",
         {.Qualification = 16,
          .SaleMarkers = 1 | 2 | 4,
          .PurchaseMarkers = 1 | 2 | 4,
          .Lines = {{1, 0, 0}}},
         "PL",
         "1234567890",
         "Hurtownia Zbyt Sp. z o.o.",
         "1234567890",
         "FV/1/2026",
         "FP",
         "MK"},
        {"internal documents",
         {.Qualification = 16, .SaleMarkers = 4, .PurchaseMarkers = 2 | 4, .Lines = {{1, 0, 0}}},
         "PL",
         "1234567890",
         "Hurtownia Zbyt Sp. z o.o.",
         "1234567890",
         "FV/1/2026",
         "WEW",
         "WEW"},
        {"receipts and farmers' invoices",
         {.Qualification = 16, .SaleMarkers = 2, .PurchaseMarkers = 2, .Lines = {{1, 0, 0}}},
         "PL",
         "1234567890",
         "Hurtownia Zbyt Sp. z o.o.",
         "1234567890",
         "FV/1/2026",
         "RO",
         "VAT_RR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        BookBuilder book(2026);
        const auto& record = AddJpkV7Entry(book.Book, c.Entry);
        JpkV7Registers registers;
        // All version bits are passed at once, since the texts checked here are expected to be the
        // same whatever the version.
        AddJpkV7Record(record, true, kJpkV7All, registers);
        // Both rows must exist before the references below are bound to them.
        ASSERT_EQ(registers.Sales.size(), 1U);
        ASSERT_EQ(registers.Purchases.size(), 1U);
        const JpkV7SalesRecord& s = registers.Sales[0];
        const JpkV7PurchaseRecord& p = registers.Purchases[0];
        // Qt treats a null string as equal to an empty one, so the empty country of the table and
        // QString() amount to the same expectation.
        EXPECT_EQ(s.CountryCode,
                  c.Entry.UndefinedCustomer ? QString() : QString::fromLatin1(c.Country));
        EXPECT_EQ(s.ContractorId, QString::fromLatin1(c.SalesId));
        EXPECT_EQ(s.ContractorName, QString::fromUtf8(c.SalesName));
        EXPECT_EQ(p.ContractorId, QString::fromLatin1(c.PurchaseId));
        EXPECT_EQ(s.DocumentNo, QString::fromLatin1(c.DocumentNo));
        EXPECT_EQ(p.DocumentNo, QString::fromLatin1(c.DocumentNo));
        EXPECT_EQ(s.DocumentType, QString::fromLatin1(c.SalesType));
        EXPECT_EQ(p.DocumentType, QString::fromLatin1(c.PurchaseType));
        // Each register numbers its own rows from 1, so the two rows of one record both have
        // number 1.
        EXPECT_EQ(s.Lp, 1U);
        EXPECT_EQ(p.Lp, 1U);
    }
}

// Two records go into the same registers: the first has markers 8 and 16 and both dates, the
// second has only marker 16 and its payment date.
TEST(JpkV7Registers, BadDebtCorrectionsCarryTheirDate)
{
    BookBuilder book(2026);
    auto& due = AddJpkV7Entry(book.Book, {.SaleMarkers = 8 | 16, .Lines = {{-10, -2.3, 23}}});
    // Both dates are filled in on the first record, so the test shows which one is taken when both
    // markers are set: the due date goes into the row and the payment date stays out.
    due.Corr89A1MaturityDate.SetValue(EncodeDate(2025, 6, 30));
    due.Corr89A4PaidDate.SetValue(EncodeDate(2025, 7, 30));
    // The first record is still used through its reference after this call, so adding an entry
    // must not move those already in the book.
    auto& paid = AddJpkV7Entry(book.Book, {.SaleMarkers = 16, .Lines = {{10, 2.3, 23}}});
    paid.Corr89A4PaidDate.SetValue(EncodeDate(2025, 8, 30));
    JpkV7Registers registers;
    AddJpkV7Record(due, true, kJpkV7All, registers);
    AddJpkV7Record(paid, true, kJpkV7All, registers);
    ASSERT_EQ(registers.Sales.size(), 2U);
    EXPECT_TRUE(registers.Sales[0].BaseCorrection);
    EXPECT_EQ(registers.Sales[0].PaymentDueDate, EncodeDate(2025, 6, 30));
    // Zero stands for a date that was not set.
    EXPECT_EQ(registers.Sales[0].PaymentDate, 0);
    EXPECT_EQ(registers.Sales[1].PaymentDate, EncodeDate(2025, 8, 30));
    // Numbering goes on across calls as long as the same registers are passed.
    EXPECT_EQ(registers.Sales[1].Lp, 2U);
    // Only the first one is a correction under art. 89a ust. 1.
    EXPECT_EQ(Zloty(registers.Sum(68)), -10);
}

// Raw values count ten-thousandths of a zloty: 12345000 is 1234.50 and rounds to 1235, 12344999
// falls just short of the half and gives 1234, and -5000 is -0.50 and gives -1, not 0.
TEST(JpkV7Registers, SumsAreRoundedToWholeZlotyHalvesAwayFromZero)
{
    // Each pair holds the raw amount and the whole zloty expected. The last raw value is above 2
    // to the power of 53, where doubles no longer hold every integer, so a detour through double
    // could spoil the result.
    const std::pair<std::int64_t, std::int64_t> cases[] = {
        {12345000, 1235},
        {12344999, 1234},
        {-12345000, -1235},
        {-5000, -1},
        {4900, 0},
        {-4999, 0},
        {0, 0},
        // Beyond what a double holds to the ten-thousandth.
        {999999999999995000, 100000000000000}};
    for (const auto& [raw, whole] : cases)
        EXPECT_EQ(JpkV7WholeZloty(Currency::FromRaw(raw)), whole) << raw;
}

TEST(JpkV7PeriodKinds, QuarterlyAndMonthlyKindsNeverMeet)
{
    // The range runs past both ends of the valid kinds, so zero, negative numbers, 9 and 10 are
    // shown to belong to neither group, and the border between 3 and 4 is covered from both sides.
    for (int kind = -2; kind <= 10; ++kind) {
        EXPECT_EQ(IsJpkV7KPeriodKind(kind), kind >= 4 && kind <= 8) << kind;
        EXPECT_EQ(IsJpkV7MPeriodKind(kind), kind >= 1 && kind <= 3) << kind;
    }
}

} // namespace
