// JPK_VAT(3) files built from a ledger: how each kind of VAT item counts into the K_ fields and
// the control sums, which records and sides make rows, the texts of the rows and the subject,
// and whole files validated against the official schema.
#include "JpkV7Ledger.h"
#include "JpkVatBuilder.h"
#include "JpkVatRows.h"
#include "SchemaValidation.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// The book and the dates asked of the builder share this year, so the entries of a test fall
// inside or outside the range by month and day alone.
constexpr int kYear = 2019;

// A ledger in memory with one book and its company. Tests fill it through Add and only then build
// a File from it.
struct Ledger
{
    Ledger()
    {
        UseLedgerFactory();
        Book = Books.CreateItem();
        Book->Year.SetValue(kYear);
        TCompany& company = *Book->Company;
        company.Vatid.SetAsString(u"1111111111"_s);
        // The outer spaces here and the blank last name below must leave no trace: the subject is
        // expected as "Usługi Rachunkowe Jan", one space between the parts and none at the end.
        company.FullName.SetAsString(u"  Usługi Rachunkowe "_s);
        company.FirstName.SetAsString(u"Jan"_s);
        company.LastName.SetAsString(u"  "_s);
        company.Email.SetAsString(u"biuro@example.com"_s);
    }
    // Returns the stored record, so a test can change its dates, id or customer after adding it
    // and before the file is built.
    TVatRecord& Add(const JpkV7Entry& entry) { return AddJpkV7Entry(*Book, entry); }

    TBooksList Books;
    TBook* Book = nullptr;
};

// Builds the whole JPK file in its constructor and keeps three views of it: the bound elements,
// the values rejected on the way and the serialised text. The ledger must be complete by then; a
// later change to it needs a new File.
struct File
{
    // The defaults ask for March alone as a first filing, which is the range the entries of the
    // case table fall in without naming a month.
    explicit File(const Ledger& ledger, int fromMonth = 3, int toMonth = 3, bool correction = false,
                  int correctionNo = 2)
    {
        Binding.Initialize();
        // Set before the build, because values are checked as they are assigned. Clearing raise
        // turns a rejected value into a line of Reports and lets the build go on, so a test can
        // look at the rest of the file. The handler holds this, so a File has to stay where it was
        // constructed.
        Binding.OnInvalidValue = [this](TXsdValue*, const QString& text, bool& raise) {
            Reports << text;
            raise = false;
        };
        TJpkVat_v3_0_Params p;
        p.Books = &ledger.Books;
        p.DateFrom = EncodeDate(kYear, fromMonth, 1);
        // Both ends of the range are days that count: for March 2019 it runs from the 1st to the
        // 31st, and an entry of the 31st still makes rows.
        p.DateTo = EncodeDate(kYear, toMonth, DaysInAMonth(kYear, toMonth));
        p.Correction = correction;
        p.CorrectionNo = correctionNo;
        p.Company = ledger.Book->Company;
        p.SystemName = u"Ledgerline"_s;
        p.Document = &Binding;
        BuildJpkVat(p);
        // The text is taken once, after the build. Searches for tags and schema validation work on
        // these bytes, while the row accessors read the binding itself.
        XsdLines lines;
        Binding.Document()->SaveToStrings(lines);
        Bytes = lines.Text();
    }
    JpkVat_v3_0::TJpkVat_JPK& Jpk() { return *Binding.GetJPK(); }
    // The cast is unchecked: Row has to be the type the builder puts in that list, and i has to be
    // below the child count. The tests therefore assert the number of rows before they reach for
    // one.
    template <typename Row> Row& RowAt(TXsdElementsList& list, std::size_t i)
    {
        return *static_cast<Row*>(list.GetChild(i));
    }
    JpkVatSalesRow& Sale(std::size_t i) { return RowAt<JpkVatSalesRow>(Jpk().SprzedazWiersz, i); }
    JpkVatPurchaseRow& Purchase(std::size_t i)
    {
        return RowAt<JpkVatPurchaseRow>(Jpk().ZakupWiersz, i);
    }
    std::size_t Sales() { return Jpk().SprzedazWiersz.GetChildCount(); }
    std::size_t Purchases() { return Jpk().ZakupWiersz.GetChildCount(); }

    JpkVat_v3_0::TJpkVat Binding;
    QStringList Reports;
    QByteArray Bytes;
};

// Reads the text the element's value gives, so amounts compare with their two decimals and dates
// as year-month-day.
QString Text(const TXsdElement& e)
{
    return e.Value()->GetText();
}

// The amounts of a row that are not zero, as "K_n=amount".
QString Amounts(const JpkVatRow& row)
{
    // Fields come out in rising order of number, joined by one space, as in "K_19=100.00
    // K_20=23.00". A row whose amounts are all zero gives an empty string, which the case table
    // keeps apart from having no row.
    QStringList out;
    for (int k = row.FirstAmount(); k <= row.LastAmount(); ++k)
        if (row.K(k).Value()->GetValue().AsCurrency() != Currency())
            out << u"K_%1=%2"_s.arg(k).arg(Text(row.K(k)));
    return out.join(u' ');
}

// One entry and what it must produce. A null Sales or Purchase means no row on that side, while ""
// means a row with every amount zero. OutputTax and InputTax are compared only when their own side
// has a row.
struct CountCase
{
    const char* Title;
    // Each line holds net, tax and rate, with an optional fourth value that marks the item as
    // deleted. A rate of -1 stands for exempt, so {100, 0, -1} lands in K_10 and {100, 0, 0} in
    // K_13.
    JpkV7Entry Entry;
    const char* Sales;    // null: no sales row
    const char* Purchase; // null: no purchase row
    const char* OutputTax = "0.00";
    const char* InputTax = "0.00";
};

// Rates that share a pair of fields are summed: 100 at 7 % and 200 at 8 % give K_17=300.00 and
// K_18=7+16=23.00. A rate with no field still makes a row, only without amounts. Kinds where the
// buyer owes the tax fill both registers with the same figures. The INNE cases carry only tax, 10,
// and the Special bit picks the field; bits 128 and 256 take it off the output total, hence
// "-10.00".
const CountCase kCountCases[] = {
    {"KRAJ exempt", {.Lines = {{100, 0, -1}}}, "K_10=100.00", nullptr},
    {"KRAJ 0 %", {.Lines = {{100, 0, 0}}}, "K_13=100.00", nullptr},
    {"KRAJ 0 % with bit 1",
     {.Special = 1, .Lines = {{100, 0, 0}}},
     "K_13=100.00 K_14=100.00",
     nullptr},
    {"KRAJ 5 %", {.Lines = {{100, 5, 5}}}, "K_15=100.00 K_16=5.00", nullptr, "5.00"},
    {"KRAJ 7 % and 8 %",
     {.Lines = {{100, 7, 7}, {200, 16, 8}}},
     "K_17=300.00 K_18=23.00",
     nullptr,
     "23.00"},
    {"KRAJ 22 % and 23 %",
     {.Lines = {{100, 22, 22}, {100, 23, 23}}},
     "K_19=200.00 K_20=45.00",
     nullptr,
     "45.00"},
    {"KRAJ 23 % and 8 %",
     {.Lines = {{100, 23, 23}, {100, 8, 8}}},
     "K_17=100.00 K_18=8.00 K_19=100.00 K_20=23.00",
     nullptr,
     "31.00"},
    {"KRAJ unlisted rate", {.Lines = {{100, 3, 3}}}, "", nullptr},
    {"ZAGRANICA", {.Qualification = 2, .Lines = {{100, 0, 0}}}, "K_11=100.00", nullptr},
    {"ZAGRANICA with bit 2",
     {.Qualification = 2, .Special = 2, .Lines = {{100, 0, 0}}},
     "K_11=100.00 K_12=100.00",
     nullptr},
    {"WDT", {.Qualification = 4, .Lines = {{100, 0, 0}}}, "K_21=100.00", nullptr},
    {"EKSPORT", {.Qualification = 8, .Lines = {{100, 0, 0}}}, "K_22=100.00", nullptr},
    {"WNT",
     {.Qualification = 16, .Lines = {{100, 23, 23}}},
     "K_23=100.00 K_24=23.00",
     "K_45=100.00 K_46=23.00",
     "23.00",
     "23.00"},
    {"IMPORT_TOWAROW",
     {.Qualification = 32, .Lines = {{100, 23, 23}}},
     "K_25=100.00 K_26=23.00",
     "K_45=100.00 K_46=23.00",
     "23.00",
     "23.00"},
    {"IMPORT_USLUG",
     {.Qualification = 64, .Lines = {{100, 23, 23}}},
     "K_27=100.00 K_28=23.00",
     "K_45=100.00 K_46=23.00",
     "23.00",
     "23.00"},
    {"IMPORT_USLUG with bit 4",
     {.Qualification = 64, .Special = 4, .Lines = {{100, 23, 23}}},
     "K_29=100.00 K_30=23.00",
     "K_45=100.00 K_46=23.00",
     "23.00",
     "23.00"},
    {"SPRZEDAZ_PODATNIK_NABYWCA",
     {.Qualification = 128, .Lines = {{100, 0, 0}}},
     "K_31=100.00",
     nullptr},
    {"NABYCIE_ST",
     {.Qualification = 256, .Lines = {{100, 23, 23}}},
     nullptr,
     "K_43=100.00 K_44=23.00",
     "0.00",
     "23.00"},
    {"NABYCIE_PODATNIK_NABYWCA",
     {.Qualification = 512, .Lines = {{100, 23, 23}}},
     "K_34=100.00 K_35=23.00",
     "K_45=100.00 K_46=23.00",
     "23.00",
     "23.00"},
    {"NABYCIE_PODATNIK_NABYWCA with bit 8",
     {.Qualification = 512, .Special = 8, .Lines = {{100, 23, 23}}},
     "K_32=100.00 K_33=23.00",
     "K_45=100.00 K_46=23.00",
     "23.00",
     "23.00"},
    {"NABYCIE_POZOSTALE",
     {.Qualification = 1024, .Lines = {{100, 23, 23}}},
     nullptr,
     "K_45=100.00 K_46=23.00",
     "0.00",
     "23.00"},
    {"INNE 32",
     {.Qualification = 2048, .Special = 32, .Lines = {{0, 10, 23}}},
     "K_36=10.00",
     nullptr,
     "10.00"},
    {"INNE 64",
     {.Qualification = 2048, .Special = 64, .Lines = {{0, 10, 23}}},
     "K_37=10.00",
     nullptr,
     "10.00"},
    {"INNE 128 lowers the output tax",
     {.Qualification = 2048, .Special = 128, .Lines = {{0, 10, 23}}},
     "K_38=10.00",
     nullptr,
     "-10.00"},
    {"INNE 256 lowers the output tax",
     {.Qualification = 2048, .Special = 256, .Lines = {{0, 10, 23}}},
     "K_39=10.00",
     nullptr,
     "-10.00"},
    {"INNE 32 and 128: only the first bit",
     {.Qualification = 2048, .Special = 32 | 128, .Lines = {{0, 10, 23}}},
     "K_36=10.00",
     nullptr,
     "10.00"},
    {"INNE 512",
     {.Qualification = 2048, .Special = 512, .Lines = {{0, 10, 23}}},
     nullptr,
     "K_47=10.00",
     "0.00",
     "10.00"},
    {"INNE 1024",
     {.Qualification = 2048, .Special = 1024, .Lines = {{0, 10, 23}}},
     nullptr,
     "K_48=10.00",
     "0.00",
     "10.00"},
    {"INNE 2048",
     {.Qualification = 2048, .Special = 2048, .Lines = {{0, 10, 23}}},
     nullptr,
     "K_49=10.00",
     "0.00",
     "10.00"},
    {"INNE 4096",
     {.Qualification = 2048, .Special = 4096, .Lines = {{0, 10, 23}}},
     nullptr,
     "K_50=10.00",
     "0.00",
     "10.00"},
    {"INNE without a bit", {.Qualification = 2048, .Lines = {{0, 10, 23}}}, nullptr, nullptr},
    {"no items", {.Lines = {}}, nullptr, nullptr},
    {"deleted items do not count", {.Lines = {{100, 23, 23, true}}}, nullptr, nullptr},
    // Exempt related sales take the input side only: the tax owed as the buyer stays.
    {"WNT for exempt sales",
     {.Qualification = 16, .SalesType = 2, .Lines = {{100, 23, 23}}},
     "K_23=100.00 K_24=23.00",
     nullptr,
     "23.00"},
    {"NABYCIE_POZOSTALE for exempt sales",
     {.Qualification = 1024, .SalesType = 2, .Lines = {{100, 23, 23}}},
     nullptr,
     nullptr},
    {"FP", {.SaleMarkers = 1, .Lines = {{100, 23, 23}}}, nullptr, nullptr},
    {"margin sale", {.SaleMarkers = 32, .Lines = {{100, 23, 23}}}, nullptr, nullptr},
    {"margin purchase",
     {.Qualification = 1024, .PurchaseMarkers = 32, .Lines = {{100, 23, 23}}},
     nullptr,
     nullptr},
};

// Runs every case through a ledger and a file of its own, so a row or a control sum can come only
// from the entry under test.
TEST(JpkVatBuilder, EachKindOfItemCountsIntoItsFieldsAndControlSums)
{
    for (const CountCase& c : kCountCases) {
        // Adds the case's title to any failure below, since all cases share the same lines of
        // code.
        SCOPED_TRACE(c.Title);
        Ledger ledger;
        ledger.Add(c.Entry);
        File file(ledger);
        // No value may be rejected on the way; the collected texts are printed when one is.
        EXPECT_TRUE(file.Reports.isEmpty()) << file.Reports.join(u'\n').toStdString();
        // These two counts must hold before row 0 is read. A failed ASSERT leaves the whole test
        // function, so the cases after it do not run either.
        ASSERT_EQ(file.Sales(), c.Sales ? 1U : 0U);
        ASSERT_EQ(file.Purchases(), c.Purchase ? 1U : 0U);
        if (c.Sales) {
            EXPECT_EQ(Amounts(file.Sale(0)), QLatin1String(c.Sales));
            EXPECT_EQ(Text(file.Jpk().SprzedazCtrl.PodatekNalezny), QLatin1String(c.OutputTax));
        }
        if (c.Purchase) {
            EXPECT_EQ(Amounts(file.Purchase(0)), QLatin1String(c.Purchase));
            EXPECT_EQ(Text(file.Jpk().ZakupCtrl.PodatekNaliczony), QLatin1String(c.InputTax));
        }
        // A control element belongs to its register: it is written exactly when that side has a
        // row, whatever the sum in it.
        EXPECT_EQ(file.Bytes.contains("<SprzedazCtrl>"), c.Sales != nullptr);
        EXPECT_EQ(file.Bytes.contains("<ZakupCtrl>"), c.Purchase != nullptr);
        // Checked for every case, including those that leave the file without any row.
        EXPECT_TRUE(ValidatesAgainstSchema(file.Bytes, u"jpk/Schemat_JPK_VAT(3)_v1-1.xsd"_s));
    }
}

// A month of a book: rows numbered per register, every amount written, the texts of the rows,
// the dates, the subject and the header; the file is valid.
TEST(JpkVatBuilder, AMonthMakesAValidFileWithNumberedRows)
{
    Ledger ledger;
    // The country prefix stays while the space and the dashes go, giving "PL1234567890". Day 1 is
    // also the first day of the range.
    ledger.Add({.Lines = {{1000, 230, 23}}, .Day = 1, .VatId = "PL 123-456-78-90"});
    // One record that makes a row in each register. It sits on the last day of the range, and its
    // blank document number must come out as "BRAK" in both rows.
    TVatRecord& wnt = ledger.Add({.Qualification = 16,
                                  .Lines = {{500, 115, 23}},
                                  .Day = 31,
                                  .VatId = "DE 123.456.789",
                                  .Name = " Lieferant GmbH ",
                                  .DocumentNo = "  "});
    // The reception date lies in April, yet the record stays in the March file: that date only
    // fills DataWplywu of the purchase row.
    wnt.ReceptionDate.SetValue(EncodeDate(kYear, 4, 2));
    // One day before the issue date of the 31st, so the sales row has to write it.
    wnt.DateOfSale.SetValue(EncodeDate(kYear, 3, 30));
    // An id made only of separators has nothing left once they are removed, so it must read
    // "BRAK", just as the empty name does.
    TVatRecord& noId = ledger.Add({.Lines = {{10, 2.3, 23}}, .VatId = "-- / --", .Name = ""});
    // Zero is a date that is not set; although it differs from the issue date, no sale date may be
    // written.
    noId.DateOfSale.SetValue(0);
    // The line break is two characters but must become a single space, because the row holds the
    // address on one line.
    noId.GetBookItem()->CustomerObject->Address.SetAsString(u"ul. Długa 1\r\n00-001 Warszawa"_s);
    // One day outside the month on either side, and a year's other book that is not taxable.
    ledger.Add({.Lines = {{1, 0.23, 23}}, .Month = 2, .Day = 28});
    // The day right after DateTo, as 28 February is the day right before DateFrom in 2019.
    ledger.Add({.Lines = {{1, 0.23, 23}}, .Month = 4, .Day = 1});
    // Sits in the same Books and the same year with an entry of its own, so only VatTaxable can
    // keep it out. Add writes to the first book alone, hence the direct call below.
    TBook& exempt = *ledger.Books.CreateItem();
    exempt.Year.SetValue(kYear);
    exempt.VatTaxable.SetValue(false);
    AddJpkV7Entry(exempt, {.Lines = {{1, 0.23, 23}}});

    File file(ledger);
    EXPECT_TRUE(file.Reports.isEmpty()) << file.Reports.join(u'\n').toStdString();
    EXPECT_TRUE(ValidatesAgainstSchema(file.Bytes, u"jpk/Schemat_JPK_VAT(3)_v1-1.xsd"_s));
    // The three March entries of the taxable book each make a sales row, and the one with
    // Qualification 16 also makes the purchase row. The other three entries make none.
    ASSERT_EQ(file.Sales(), 3U);
    ASSERT_EQ(file.Purchases(), 1U);
    EXPECT_EQ(Text(file.Sale(0).LpSprzedazy), u"1"_s);
    EXPECT_EQ(Text(file.Sale(2).LpSprzedazy), u"3"_s);
    // Each register counts from 1: the record that is second among the sales is first among the
    // purchases.
    EXPECT_EQ(Text(file.Purchase(0).LpZakupu), u"1"_s);
    EXPECT_EQ(Text(file.Sale(0).NrKontrahenta), u"PL1234567890"_s);
    EXPECT_EQ(Text(file.Sale(1).NrKontrahenta), u"DE123456789"_s);
    EXPECT_EQ(Text(file.Sale(1).NazwaKontrahenta), u"Lieferant GmbH"_s);
    EXPECT_EQ(Text(file.Sale(1).DowodSprzedazy), u"BRAK"_s);
    EXPECT_EQ(Text(file.Purchase(0).DowodZakupu), u"BRAK"_s);
    EXPECT_EQ(Text(file.Sale(2).NrKontrahenta), u"BRAK"_s);
    EXPECT_EQ(Text(file.Sale(2).NazwaKontrahenta), u"BRAK"_s);
    EXPECT_EQ(Text(file.Sale(2).AdresKontrahenta), u"ul. Długa 1 00-001 Warszawa"_s);
    EXPECT_EQ(Text(file.Sale(0).AdresKontrahenta), u"BRAK"_s);
    // The sale date is written only when it differs from the issue date and is set.
    EXPECT_TRUE(file.Sale(0).DataSprzedazy.Absent);
    EXPECT_FALSE(file.Sale(1).DataSprzedazy.Absent);
    EXPECT_EQ(Text(file.Sale(1).DataSprzedazy), u"2019-03-30"_s);
    EXPECT_TRUE(file.Sale(2).DataSprzedazy.Absent);
    EXPECT_EQ(Text(file.Purchase(0).DataWplywu), u"2019-04-02"_s);
    EXPECT_TRUE(file.Bytes.contains("<DataWplywu>2019-04-02</DataWplywu>"));
    // Every amount of a row is written, zeros included.
    EXPECT_EQ(file.Bytes.count("<K_10>"), 3);
    // K_50 is a purchase field, so it appears once for the single purchase row, although its
    // amount is zero.
    EXPECT_EQ(file.Bytes.count("<K_50>"), 1);
    EXPECT_EQ(Text(file.Jpk().SprzedazCtrl.LiczbaWierszySprzedazy), u"3"_s);
    // 230.00 + 115.00 + 2.30 = 347.30; the 0.23 of each entry left out would show up here.
    EXPECT_EQ(Text(file.Jpk().SprzedazCtrl.PodatekNalezny), u"347.30"_s);
    EXPECT_EQ(Text(file.Jpk().ZakupCtrl.PodatekNaliczony), u"115.00"_s);

    JpkVat_v3_0::TJpkVat_JPK& jpk = file.Jpk();
    EXPECT_EQ(Text(jpk.Naglowek.CelZlozenia), u"0"_s);
    EXPECT_EQ(Text(jpk.Naglowek.DataOd), u"2019-03-01"_s);
    EXPECT_EQ(Text(jpk.Naglowek.DataDo), u"2019-03-31"_s);
    EXPECT_EQ(Text(jpk.Podmiot1.PelnaNazwa), u"Usługi Rachunkowe Jan"_s);
    EXPECT_EQ(Text(jpk.Podmiot1.Email), u"biuro@example.com"_s);
}

// The rows follow the book: months by their number, entries in the order they were stored,
// however the lists in memory hold them.
TEST(JpkVatBuilder, RowsAreInBookOrderWhateverTheOrderInMemory)
{
    Ledger ledger;
    const char* numbers[] = {"FV/1/02", "FV/1/03", "FV/2/03", "FV/3/03", "FV/4/03"};
    // Ids rise in the order the entries are added, so that order can still be told after the lists
    // in memory are shuffled.
    std::uint32_t id = 0;
    for (const char* number : numbers) {
        const int month = number[5] == '2' ? 2 : 3;
        ledger.Add({.Lines = {{100, 23, 23}}, .Month = month, .DocumentNo = number})
            .GetBookItem()
            ->SetId(++id);
    }
    TBookMonthsList& months = *ledger.Book->Months;
    months.ExchangeItems(1, 2);
    months.ExchangeItems(0, 11);
    // Looked up by the month's number, because after the swaps above a month's position no longer
    // tells which one it is.
    TBookItemsList& march = *months.FindMonth(3)->Items;
    // The two swaps turn the first four items round, 0 1 2 3 into 3 2 1 0, so rows written in
    // memory order would fail the comparison below.
    march.ExchangeItems(0, 3);
    march.ExchangeItems(1, 2);
    File file(ledger, 1, 3);
    ASSERT_EQ(file.Sales(), std::size(numbers));
    for (std::size_t i = 0; i < std::size(numbers); ++i)
        EXPECT_EQ(Text(file.Sale(i).DowodSprzedazy), QString::fromLatin1(numbers[i])) << i;
}

// Every check builds a new File, because the company and the correction settings are read only
// while a file is built.
TEST(JpkVatBuilder, TheSubjectAndThePurposeFollowTheCompanyAndTheCorrection)
{
    Ledger ledger;
    TCompany& company = *ledger.Book->Company;
    {
        File file(ledger, 3, 3, true, 2);
        EXPECT_EQ(Text(file.Jpk().Naglowek.CelZlozenia), u"2"_s);
    }
    {
        // The correction number is still 2 here but must be ignored when Correction is off: the
        // purpose is then "0".
        File file(ledger, 3, 3, false, 2);
        EXPECT_EQ(Text(file.Jpk().Naglowek.CelZlozenia), u"0"_s);
    }
    // For a partnership the first name is left out, so "Jan" disappears from the name although the
    // company still has it.
    company.Partnership.SetValue(true);
    // An e-mail of spaces counts as none: the element is dropped altogether instead of being
    // written empty.
    company.Email.SetAsString(u"   "_s);
    File file(ledger);
    EXPECT_EQ(Text(file.Jpk().Podmiot1.PelnaNazwa), u"Usługi Rachunkowe"_s);
    EXPECT_FALSE(file.Bytes.contains("<Email>"));
    // No row at all: header and subject only, both controls left out, still valid.
    EXPECT_FALSE(file.Bytes.contains("Ctrl>"));
    EXPECT_TRUE(ValidatesAgainstSchema(file.Bytes, u"jpk/Schemat_JPK_VAT(3)_v1-1.xsd"_s));
}

// The short VAT id is refused when it is assigned, and the handler in File notes it without
// stopping the build. Exactly one report is expected, so the valid sales row must add none of its
// own.
TEST(JpkVatBuilder, RejectedValuesReachTheReport)
{
    Ledger ledger;
    ledger.Book->Company->Vatid.SetAsString(u"123"_s);
    ledger.Add({.Lines = {{100, 23, 23}}, .DocumentNo = "FV/1"});
    File file(ledger);
    EXPECT_EQ(file.Reports.size(), 1);
}

} // namespace
