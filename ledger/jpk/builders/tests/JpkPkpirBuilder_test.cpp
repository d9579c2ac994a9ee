// JPK_PKPIR(2) files built from a book: the header and subject from the creation parameters, the
// book's rows, stock-takings, figures and control sums, and whole files validated against the
// official schema.
#include "BookBuilder.h"
#include "BookItem.h"
#include "Customer.h"
#include "JpkPkpirBuilder.h"
#include "LedgerTestSupport.h"
#include "SchemaValidation.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

constexpr int kYear = 2024;

// The defaults make an ordinary sale of 10 January, so a test names just what differs. Designated
// initialisers have to follow the declaration order.
struct EntrySpec
{
    int Month = 1;
    int Day = 10;
    std::uint32_t Account = 1;
    double Amount = 100;
    // Expected in K_15 of the row; for a stock-taking it is also part of the value: 3300 and 12.5
    // give 3312.50.
    double Free = 0;
    const char* DocumentNo = "FV/1";
    const char* Description = "Sprzedaż towarów";
    const char* Contractor = "Odbiorca";
    const char* Address = "Warszawa";
    const char* Remarks = "";
    bool Investment = false;
    std::uint32_t StockTaking = 0; // 1 opening, 2 during the year, 3 closing
    bool Deleted = false;
};

struct Ledger
{
    Ledger()
    {
        UseLedgerFactory();
        Book.Year.SetValue(kYear);
    }
    TBookItem& Add(const EntrySpec& s)
    {
        // The month found is used unchecked, so Month has to be one the book has.
        TBookItem& e = *Book.Months->FindMonth(s.Month)->Items->CreateItem();
        // Positions start at 1 and run on across the months in the order of the Add calls, not by
        // date.
        e.ItemPos.SetValue(++Positions);
        e.EventDate.SetValue(EncodeDate(kYear, s.Month, s.Day));
        e.Account.SetValue(s.Account);
        e.Amount.SetValue(FloatToCurr(s.Amount));
        e.FreeColumn.SetValue(FloatToCurr(s.Free));
        e.DocumentSeqNo.SetAsString(QString::fromUtf8(s.DocumentNo));
        e.EventDescription.SetAsString(QString::fromUtf8(s.Description));
        e.CustomerObject->Name.SetAsString(QString::fromUtf8(s.Contractor));
        e.CustomerObject->Address.SetAsString(QString::fromUtf8(s.Address));
        e.Remarks.SetAsString(QString::fromUtf8(s.Remarks));
        // Set on every entry, so the column cases also prove that K_16A shows it for account 9 and
        // stays absent for the others.
        e.ResearchAndDevelopmentDescription.SetAsString(u"Prototyp"_s);
        e.Investment.SetValue(s.Investment);
        // One number drives both fields: 0 clears the flag and leaves type 0, while 1 to 3 set the
        // flag and name the type.
        e.StockTaking.SetValue(s.StockTaking != 0);
        e.StockTakingType.SetValue(s.StockTaking);
        e.SetDeleted(s.Deleted);
        return e;
    }
    TBook Book;
    int Positions = 0;
};

// A January period and a subject whose values are all accepted, so a test that changes nothing
// expects an empty report.
struct Params : TJpkPkpir_v2_0_Params
{
    Params()
    {
        DateFrom = EncodeDate(kYear, 1, 1);
        DateTo = EncodeDate(kYear, 1, 31);
        TaxOfficeCode = u"1471"_s;
        FullName = u"Jan Kowalski"_s;
        Nip = u"1111111111"_s;
        City = u"Warszawa"_s;
    }
};

// Building happens in the constructor, so a test reads a finished file. The handler set there
// holds this, so a File must stay where it was constructed.
struct File
{
    // The parameters are taken by value: filling in Book and Document leaves the caller's copy
    // unchanged.
    File(const Ledger& ledger, Params p = {})
    {
        // Initialised before the handler is set, so Reports holds what the build itself had
        // rejected.
        Binding.Initialize();
        Binding.OnInvalidValue = [this](TXsdValue*, const QString& text, bool& raise) {
            Reports << text;
            // With raise cleared the build goes on after a rejected value, and one run can collect
            // several.
            raise = false;
        };
        p.Book = &ledger.Book;
        p.Document = &Binding;
        BuildJpkPkpir(p);
        XsdLines lines;
        Binding.Document()->SaveToStrings(lines);
        // A snapshot of the document as saved here; Valid() checks these bytes, not the binding.
        Bytes = lines.Text();
    }
    JpkPkpir_v2_0::TJpkPkpir_JPK& Jpk() { return *Binding.GetJPK(); }
    JpkPkpir_v2_0::TJpkPkpir_PKPIRWiersz& Row(std::size_t i)
    {
        // The list's children are all of this row type, which makes the cast hold. The index must
        // be below GetChildCount(), so the tests assert the count first.
        return *static_cast<JpkPkpir_v2_0::TJpkPkpir_PKPIRWiersz*>(Jpk().PKPIRWiersz.GetChild(i));
    }
    JpkPkpir_v2_0::TJpkPkpir_PKPIRSpis& Spis(std::size_t i)
    {
        return *static_cast<JpkPkpir_v2_0::TJpkPkpir_PKPIRSpis*>(Jpk().PKPIRSpis.GetChild(i));
    }
    bool Valid() { return ValidatesAgainstSchema(Bytes, u"jpk/Schemat_JPK_PKPIR(2)_v1-0.xsd"_s); }

    JpkPkpir_v2_0::TJpkPkpir Binding;
    QStringList Reports;
    QByteArray Bytes;
};

QString Text(const TXsdElement& e)
{
    return e.Value()->GetText();
}

// The columns K_7 to K_15 of a row that are not zero, as "K_n=amount".
QString Columns(JpkPkpir_v2_0::TJpkPkpir_PKPIRWiersz& r)
{
    QStringList out;
    for (TXsdElement* k :
         {&r.K_7, &r.K_8, &r.K_9, &r.K_10, &r.K_11, &r.K_12, &r.K_13, &r.K_14, &r.K_15}) {
        // Compares the amount, not its text, so a column written as 0.00 is left out and an empty
        // result means that all nine are zero.
        if (k->Value()->GetValue().AsCurrency() != Currency())
            out << k->Name() + u'=' + Text(*k);
    }
    // K_16A decides for the pair: when it is present, K_16B is listed too, even at zero.
    if (!r.K_16A.Absent)
        out << u"K_16A="_s + Text(r.K_16A) << u"K_16B="_s + Text(r.K_16B);
    return out.join(u' ');
}

struct ColumnCase
{
    std::uint32_t Account;
    const char* Columns;
    const char* Revenue;
};

// Accounts 1 and 2 fill their own column and the revenue total K_9, 5 and 6 their own and the cost
// total K_14, while 3 and 4 stand alone. Accounts 0 and 7 fill nothing, yet the test still expects
// their row.
const ColumnCase kColumnCases[] = {
    {1, "K_7=150.00 K_9=150.00", "150.00"},
    {2, "K_8=150.00 K_9=150.00", "150.00"},
    {3, "K_10=150.00", "0.00"},
    {4, "K_11=150.00", "0.00"},
    {5, "K_12=150.00 K_14=150.00", "0.00"},
    {6, "K_13=150.00 K_14=150.00", "0.00"},
    {9, "K_16A=Prototyp K_16B=150.00", "0.00"},
    {0, "", "0.00"},
    {7, "", "0.00"},
};

TEST(JpkPkpirBuilder, EachColumnOfTheBookFillsItsFields)
{
    for (const ColumnCase& c : kColumnCases) {
        SCOPED_TRACE(c.Account);
        // A new ledger for each case, so the single row and the control sum come from this entry
        // alone.
        Ledger ledger;
        ledger.Add({.Account = c.Account, .Amount = 150});
        File file(ledger);
        EXPECT_TRUE(file.Reports.isEmpty()) << file.Reports.join(u'\n').toStdString();
        // Stops the test here when the row is missing, since Row(0) below would have no child to
        // read.
        ASSERT_EQ(file.Jpk().PKPIRWiersz.GetChildCount(), 1U);
        EXPECT_EQ(Columns(file.Row(0)), QLatin1String(c.Columns));
        EXPECT_EQ(Text(file.Jpk().PKPIRCtrl.SumaPrzychodow), QLatin1String(c.Revenue));
        EXPECT_TRUE(file.Valid());
    }
}

// A stock-taking row reads as the book's: 0.00 in every summed column, its value (amount and
// free column) in its remarks before its own, and no part of the control total, whichever column
// it was booked in.
TEST(JpkPkpirBuilder, AStockTakingRowCountsInNoColumn)
{
    for (const std::uint32_t account : {1U, 2U, 3U, 4U, 5U, 6U, 9U}) {
        SCOPED_TRACE(account);
        Ledger ledger;
        ledger.Add({.Day = 1,
                    .Account = account,
                    .Amount = 3300,
                    .Free = 12.5,
                    .DocumentNo = "SN 1",
                    .Description = "Spis z natury",
                    .Remarks = "częściowy",
                    .StockTaking = 1});
        // An ordinary sale beside the stock-taking: the control sum must be 1000.00, not 4300.00,
        // even when the stock-taking is booked in a revenue column.
        ledger.Add({.Day = 2, .Amount = 1000});
        File file(ledger);
        EXPECT_TRUE(file.Reports.isEmpty()) << file.Reports.join(u'\n').toStdString();
        ASSERT_EQ(file.Jpk().PKPIRWiersz.GetChildCount(), 2U);
        EXPECT_EQ(Columns(file.Row(0)), u"K_15=12.50"_s);
        EXPECT_EQ(Text(file.Row(0).K_1), u"1"_s);
        EXPECT_EQ(Text(file.Row(0).K_3), u"SN 1"_s);
        EXPECT_EQ(Text(file.Row(0).K_6), u"Spis z natury"_s);
        EXPECT_EQ(Text(file.Row(0).K_17),
                  u"Remanent: "_s + BookAmountText(FloatToCurr(3312.5)) + u"; częściowy"_s);
        EXPECT_EQ(Text(file.Jpk().PKPIRCtrl.SumaPrzychodow), u"1000.00"_s);
        // An opening stock-taking also gives the year's opening figure, with the free column
        // added: 3300 + 12.50.
        EXPECT_EQ(Text(file.Jpk().PKPIRInfo.P_1), u"3312.50"_s);
        EXPECT_TRUE(file.Valid());
    }
}

TEST(JpkPkpirBuilder, AMonthOfTheBookMakesAValidFile)
{
    Ledger ledger;
    ledger.Add({.Day = 1, .Account = 0, .Amount = 1000, .StockTaking = 1});
    // Covers the texts that need replacing: a document number of blanks and an empty contractor
    // both become BRAK, and the line break in the address becomes one blank.
    ledger.Add({.Day = 2,
                .Amount = 200,
                .Free = 5,
                .DocumentNo = "   ",
                .Contractor = "",
                .Address = "ul. Długa 1\r\n00-001 Warszawa",
                .Remarks = "Z"});
    // Dated on the last day of the period, which still belongs to it.
    ledger.Add({.Day = 31, .Account = 2, .Amount = 50, .DocumentNo = " FV/2 "});
    // This investment and the deleted entry after it lie within the period but must give no row;
    // the entry of 1 February falls just past its end.
    ledger.Add({.Day = 15, .Account = 3, .Investment = true});
    ledger.Add({.Day = 16, .Deleted = true});
    ledger.Add({.Month = 2, .Day = 1});
    // Day keeps its default of 10, hence the expected date 2024-06-10; the value is 300 + 20 =
    // 320.00.
    ledger.Add({.Month = 6, .Account = 0, .Amount = 300, .Free = 20, .StockTaking = 2});
    ledger.Add({.Month = 12, .Day = 31, .Account = 0, .Amount = 700, .StockTaking = 3});

    Params p;
    // Blanks alone count as no number: the REGON element must be missing from the file, not empty.
    p.Regon = u"  "_s;
    p.Street = u"  Polna"_s;
    p.HouseNo = u"7"_s;
    File file(ledger, p);
    EXPECT_TRUE(file.Reports.isEmpty()) << file.Reports.join(u'\n').toStdString();
    EXPECT_TRUE(file.Valid());

    // The opening stock-taking entry of 1 January is a row of the book too.
    ASSERT_EQ(file.Jpk().PKPIRWiersz.GetChildCount(), 3U);
    EXPECT_EQ(Text(file.Row(0).K_1), u"1"_s);
    EXPECT_EQ(Text(file.Row(1).K_1), u"2"_s);
    EXPECT_EQ(Text(file.Row(2).K_1), u"3"_s);
    EXPECT_EQ(Text(file.Row(1).K_3), u"BRAK"_s);
    EXPECT_EQ(Text(file.Row(1).K_4), u"BRAK"_s);
    EXPECT_EQ(Text(file.Row(1).K_5), u"ul. Długa 1 00-001 Warszawa"_s);
    EXPECT_EQ(Text(file.Row(1).K_15), u"5.00"_s);
    EXPECT_EQ(Text(file.Row(1).K_17), u"Z"_s);
    // The stock-taking's value stands in its remarks, as the book shows it.
    EXPECT_EQ(Text(file.Row(0).K_17), u"Remanent: "_s + BookAmountText(FloatToCurr(1000)));
    // Not blank: passed on as it stands (the token type may tidy its blanks).
    EXPECT_EQ(Text(file.Row(2).K_3).trimmed(), u"FV/2"_s);
    EXPECT_EQ(Text(file.Jpk().PKPIRCtrl.LiczbaWierszy), u"3"_s);
    // 200 + 50 from the two sales; neither the stock-taking's 1000 nor the free column's 5 is part
    // of it.
    EXPECT_EQ(Text(file.Jpk().PKPIRCtrl.SumaPrzychodow), u"250.00"_s);

    // The stock-taking during the year, though outside the period; the opening and closing ones
    // only as the year's figures.
    ASSERT_EQ(file.Jpk().PKPIRSpis.GetChildCount(), 1U);
    EXPECT_EQ(Text(file.Spis(0).P_5A), u"2024-06-10"_s);
    EXPECT_EQ(Text(file.Spis(0).P_5B), u"320.00"_s);
    EXPECT_EQ(Text(file.Jpk().PKPIRInfo.P_1), u"1000.00"_s);
    EXPECT_EQ(Text(file.Jpk().PKPIRInfo.P_2), u"700.00"_s);

    auto& h = file.Jpk().Naglowek;
    EXPECT_EQ(Text(h.CelZlozenia), u"1"_s);
    EXPECT_EQ(Text(h.WariantFormularza), u"2"_s);
    EXPECT_EQ(Text(h.DomyslnyKodWaluty), u"PLN"_s);
    EXPECT_EQ(Text(h.KodUrzedu), u"1471"_s);
    auto& s = file.Jpk().Podmiot1;
    EXPECT_FALSE(file.Bytes.contains("etd:REGON"));
    EXPECT_TRUE(Text(s.AdresPodmiotu.Ulica).endsWith(u"Polna"_s));
    EXPECT_EQ(Text(s.AdresPodmiotu.KodKraju), u"PL"_s);
    // Address parts that the parameters leave empty have to be absent, while the street and house
    // number given above are present.
    for (TXsdElement* e :
         {&s.AdresPodmiotu.Wojewodztwo, &s.AdresPodmiotu.Powiat, &s.AdresPodmiotu.Gmina,
          &s.AdresPodmiotu.NrLokalu, &s.AdresPodmiotu.KodPocztowy, &s.AdresPodmiotu.Poczta})
        EXPECT_TRUE(e->Absent) << e->Name().toStdString();
    EXPECT_FALSE(s.AdresPodmiotu.Ulica.Absent);
    EXPECT_FALSE(s.AdresPodmiotu.NrDomu.Absent);
}

TEST(JpkPkpirBuilder, APeriodOutsideTheBooksYearWritesNothingOfTheBook)
{
    Ledger ledger;
    ledger.Add({.Amount = 100});
    Params p;
    // The period now runs from December 2023 to 31 January 2024. The entry of 10 January lies
    // within it, yet is left out because the period starts in another year than the book's.
    p.DateFrom = EncodeDate(kYear - 1, 12, 1);
    File file(ledger, p);
    EXPECT_EQ(file.Jpk().PKPIRWiersz.GetChildCount(), 0U);
    // A binding that was only initialised supplies the expected texts, so the test shows the
    // figures were left untouched without fixing what they start as.
    JpkPkpir_v2_0::TJpkPkpir fresh;
    fresh.Initialize();
    EXPECT_EQ(Text(file.Jpk().PKPIRInfo.P_1), Text(fresh.GetJPK()->PKPIRInfo.P_1));
    EXPECT_EQ(Text(file.Jpk().PKPIRCtrl.SumaPrzychodow),
              Text(fresh.GetJPK()->PKPIRCtrl.SumaPrzychodow));
    // The header and the subject are written all the same.
    EXPECT_EQ(Text(file.Jpk().Naglowek.KodFormularza), u"JPK_PKPIR"_s);
    // Without the closing bracket the search would also find a row tag that carries attributes.
    EXPECT_FALSE(file.Bytes.contains("<PKPIRWiersz"));
}

TEST(JpkPkpirBuilder, RejectedValuesReachTheReport)
{
    Ledger ledger;
    ledger.Add({});
    Params p;
    p.Nip = u"123"_s;
    p.Regon = u"12"_s;
    File file(ledger, p);
    // Exactly two: the short tax number and the short REGON. The default entry and the other
    // parameters add no report.
    EXPECT_EQ(file.Reports.size(), 2);
}

} // namespace
