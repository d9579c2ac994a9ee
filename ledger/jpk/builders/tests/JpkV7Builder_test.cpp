// Whole JPK_V7 files built from one quarter of a ledger in every schema version, form and period
// kind: validated against the official schemas, with what the rows, controls and declaration
// show, the closures, and the values that must reach the report.
#include "JpkV7Builder.h"
#include "JpkV7Ledger.h"
#include "SchemaValidation.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Lgdataspace;

namespace {

// First index: the schema version as a number from 0. Second: 0 for the monthly form, 1 for the
// quarterly one. kYears uses the same first index, so both have to keep the order of JpkV7Schema.
const char* const kSchemas[3][2] = {
    {"jpk/Schemat_JPK_V7M(1)_v1-2E.xsd", "jpk/Schemat_JPK_V7K(1)_v1-2E.xsd"},
    {"jpk/Schemat_JPK_V7M(2)_v1-0E.xsd", "jpk/Schemat_JPK_V7K(2)_v1-0E.xsd"},
    {"jpk/Schemat_JPK_V7M(3)_v1-0E.xsd", "jpk/Schemat_JPK_V7K(3)_v1-0E.xsd"},
};
const int kYears[] = {2021, 2023, 2026};
const char* const kKsefNo = "1111111111-20260315-ABCDEF-123456-7A";

// A first quarter of the books: a sale in each month, an acquisition in February, and in March
// every marker the rows show.
struct Ledger
{
    // Eleven records count for the quarter, nine of them in March: five sales and four purchases.
    // The tests fix these counts and the sums of the amounts, so an added or changed entry moves
    // many expectations at once.
    explicit Ledger(int year, const char* email = "biuro@example.com")
    {
        UseLedgerFactory();
        TBook& book = *Books.CreateItem();
        book.Year.SetValue(year);
        TCompany& company = *book.Company;
        company.Vatid.SetAsString(QStringLiteral("1111111111"));
        company.FirstName.SetAsString(QStringLiteral("Jan"));
        company.LastName.SetAsString(QStringLiteral("Kowalski"));
        company.BirthDate.SetValue(EncodeDate(1980, 5, 1));
        company.Email.SetAsString(QString::fromLatin1(email));
        company.Phone.SetAsString(QStringLiteral("600 100 200"));
        // Points into the book held by Books, so it can be used only as long as this Ledger
        // exists.
        Company = &company;

        AddJpkV7Entry(book, {.Lines = {{1000, 230, 23}}, .Month = 1});
        // The tax of an acquisition counts on both sides: 115 goes into P_38 as well as P_48, and
        // the base of 500 into P_23.
        AddJpkV7Entry(book, {.Qualification = 16,
                             .Lines = {{500, 115, 23}},
                             .Month = 2,
                             .VatId = "DE123456789",
                             .DocumentNo = "WNT/2"});
        // One record with two rates: it gives a single sales row, and its taxes 16 and 23 both
        // enter the control sum.
        TVatRecord& later = AddJpkV7Entry(book, {.Lines = {{200, 16, 8}, {100, 23, 23}}});
        // The one sale whose date of sale is set apart from its document's, so DataSprzedazy is
        // expected exactly once.
        later.DateOfSale.SetValue(EncodeDate(year, 3, 16));
        // Two group bits are set, but the rows are expected to show a single GTU_ element, GTU_09.
        later.ProductGroups.SetValue(0x200 | 0x100);
        // Three procedure bits in one value. The versions differ in what they show: TP in each, SW
        // in version 1 alone, WSTO_EE from version 2 on.
        later.Procedures.SetValue(0x1 | 0x4000 | 0x4);
        AddJpkV7Entry(book, {.SaleMarkers = 1, .Lines = {{50, 11.5, 23}}, .Day = 16});
        // The gross amount, 300 + 69, is expected as SprzedazVAT_Marza 369.00, while the tax of 69
        // still counts in the control sum.
        AddJpkV7Entry(book, {.SaleMarkers = 32, .Lines = {{300, 69, 23}}, .Day = 17});
        TVatRecord& badDebt =
            AddJpkV7Entry(book, {.SaleMarkers = 8, .Lines = {{-100, -23, 23}}, .Day = 18});
        // A due date in the previous year; it is written as TerminPlatnosci from version 2 on, as
        // version 1 has no such element.
        badDebt.Corr89A1MaturityDate.SetValue(EncodeDate(year - 1, 12, 31));
        TVatRecord& cost = AddJpkV7Entry(book, {.Qualification = 1024,
                                                .PurchaseMarkers = 1,
                                                .Lines = {{400, 92, 23}},
                                                .Day = 19,
                                                .KsefNo = kKsefNo});
        cost.ReceptionDate.SetValue(EncodeDate(year, 3, 22));
        AddJpkV7Entry(
            book,
            {.Qualification = 256, .PurchaseMarkers = 16, .Lines = {{1000, 230, 23}}, .Day = 20});
        // The undefined customer gives the single BRAK as contractor number, and the row without a
        // country code.
        AddJpkV7Entry(book, {.Lines = {{70, 0, -1}}, .Day = 21, .UndefinedCustomer = true});
        // No net, only a tax of -5, which lowers the input tax: 92 + 230 - 5 = 317.
        AddJpkV7Entry(book,
                      {.Qualification = 2048, .Special = 2048, .Lines = {{0, -5, 23}}, .Day = 22});
        // The gross amount, 120 + 27.60, is expected as ZakupVAT_Marza 147.60.
        AddJpkV7Entry(
            book,
            {.Qualification = 1024, .PurchaseMarkers = 32, .Lines = {{120, 27.6, 23}}, .Day = 23});
        // Outside the quarter and outside the VAT settlement: never in the file.
        AddJpkV7Entry(book, {.Lines = {{999, 229.77, 23}}, .Month = 4});
        // Dated in March like the entries above that name no month, so the flag alone keeps it
        // out.
        AddJpkV7Entry(book, {.Lines = {{999, 229.77, 23}}}).SkipVatAccounting.SetValue(true);
    }

    TBooksList Books;
    const TCompany* Company = nullptr;
};

// Stands in for the declaration window: leaves out what it leaves empty.
void CompleteDeclaration(TXsdElement& declaration, bool&)
{
    TXsdAtom& positions = *declaration.GetChild(1);
    for (std::size_t i = 0; i < positions.GetChildCount(); ++i) {
        TXsdAtom& p = *positions.GetChild(i);
        if (p.Name() == QLatin1String("P_60") || p.Name() == QLatin1String("P_61") ||
            p.Name() == QLatin1String("P_ORDZU"))
            p.Absent = true;
    }
    static_cast<TXsdElement*>(declaration.GetChild(2))->Value()->SetText(QStringLiteral("1"));
}

// What one build left behind, copied out so that it outlasts the binding and the ledger.
struct Outcome
{
    bool Result = false;
    QByteArray Bytes;
    QStringList Reports; // "element: text" of every value the types rejected
    // Stays at -1 when the closure was not called.
    int Selected = -1;   // records the select closure saw
};

struct Options
{
    int Kind = 3;
    // Installs the closure that completes the declaration; CancelDeclaration installs it too, as
    // there would be nothing to cancel otherwise.
    bool Declaration = true;
    bool CancelSelect = false;
    bool CancelDeclaration = false;
    // Empties the selection but lets the build go on, unlike CancelSelect.
    bool DropAll = false;
    const char* Email = "biuro@example.com";
};

// The months of a kind: a quarter for kinds 7 and 8, March otherwise.
template <typename Params> void SetPeriod(Params& p, int year, int kind)
{
    // Kinds 4 to 6 use the quarterly form too, but cover one month, so they take March.
    const bool quarter = kind == 7 || kind == 8;
    p.DateFrom = EncodeDate(year, quarter ? 1 : 3, 1);
    // The end carries a time of day, so these builds run with a period that does not end at
    // midnight.
    p.DateTo = ComposeDateTime(EncodeDate(year, 3, 31), EncodeTime(18, 30, 0, 0));
    p.Year = year;
    p.Correction = false;
    p.TaxOfficeCode = QStringLiteral("1471");
    p.SystemName = QStringLiteral("Ledgerline");
}

// Keeps the order the builds need: handler, Initialize, declaration closure, build, save. The
// document is saved even when the build returns false, so a test can look at what a cancelled one
// left.
template <typename Binding, typename Params, typename Build>
Outcome Run(Binding& binding, Params& p, const Options& o, Build build)
{
    Outcome out;
    // Set before Initialize, so a value rejected there would be reported too. It refers to the
    // local out, so nothing may set values in the binding once Run has returned.
    binding.OnInvalidValue = [&out](TXsdValue* value, const QString& text, bool& raise) {
        out.Reports << value->Owner()->Name() + QStringLiteral(": ") + text;
        raise = false;
    };
    binding.Initialize();
    if (o.Declaration || o.CancelDeclaration)
        p.OnDeclaration = [&o](TXsdElement& declaration, bool& cancel) {
            CompleteDeclaration(declaration, cancel);
            // Assigned after the declaration is completed, so a cancelled build has been through
            // the same steps.
            cancel = o.CancelDeclaration;
        };
    // The callers' lambdas hold the parameters by reference and thus see the OnDeclaration set
    // just above.
    out.Result = build();
    XsdLines lines;
    binding.Document()->SaveToStrings(lines);
    out.Bytes = lines.Text();
    return out;
}

Outcome BuildFile(JpkV7Schema schema, const Options& o)
{
    const int year = kYears[int(schema)];
    Ledger ledger(year, o.Email);
    Outcome out;
    // Generic because each version passes its own container type. The count is taken before the
    // container is emptied, so Selected tells what was collected, not what was kept.
    const auto select = [&](auto& container, bool& cancel) {
        out.Selected = container.Count();
        if (o.DropAll)
            container.Clear();
        cancel = o.CancelSelect;
    };
    Outcome got;
    switch (schema) {
    case JpkV7Schema::V1: {
        JpkV7_v1_0::TJpkV7 binding;
        TJpkV7_v1_0_Params p;
        SetPeriod(p, year, o.Kind);
        p.Books = &ledger.Books;
        p.Company = ledger.Company;
        p.PeriodKind = o.Kind;
        // Set for monthly kinds as well; EveryVersionAndKindValidates checks that Kwartal then
        // stays out of the file.
        p.Quarter = 1;
        p.OnSelectItems = select;
        p.Structure = &binding;
        got = Run(binding, p, o, [&] { return BuildJpkV7_v1_0(&p); });
        break;
    }
    case JpkV7Schema::V2: {
        JpkV7_v2_0::TJpkV7 binding;
        TJpkV7_v2_0_Params p;
        SetPeriod(p, year, o.Kind);
        p.Books = &ledger.Books;
        p.Company = ledger.Company;
        p.PeriodKind = o.Kind;
        p.Quarter = 1;
        p.OnSelectVatRecords = select;
        p.Structure = &binding;
        got = Run(binding, p, o, [&] { return BuildJpkV7_v2_0(&p); });
        break;
    }
    case JpkV7Schema::V3: {
        JpkV7_v3_0::TJpkV7 binding;
        TJpkV7_v3_0_Params p;
        SetPeriod(p, year, o.Kind);
        p.Books = &ledger.Books;
        p.Company = ledger.Company;
        p.Scope = o.Kind;
        p.PeriodNo = 1;
        p.OnSelect = select;
        p.Document = &binding;
        got = Run(binding, p, o, [&] { return BuildJpkV7_v3_0(p); });
        break;
    }
    }
    // The closure wrote its count into out, while Run returned an Outcome of its own, so the count
    // has to be carried over.
    got.Selected = out.Selected;
    return got;
}

std::string Name(JpkV7Schema schema, int kind)
{
    return "version " + std::to_string(int(schema) + 1) + ", kind " + std::to_string(kind);
}

// A search text with its closing bracket finds that one tag; "<GTU_" without it counts the tags of
// every group.
int Count(const QByteArray& bytes, const char* what)
{
    return int(bytes.count(what));
}

TEST(JpkV7Builder, EveryVersionAndKindValidates)
{
    for (JpkV7Schema schema : {JpkV7Schema::V1, JpkV7Schema::V2, JpkV7Schema::V3})
        for (int kind = 1; kind <= 8; ++kind) {
            SCOPED_TRACE(Name(schema, kind));
            const Outcome out = BuildFile(schema, {.Kind = kind});
            ASSERT_TRUE(out.Result);
            EXPECT_TRUE(out.Reports.isEmpty()) << out.Reports.join(u'\n').toStdString();
            // From kind 4 on the quarterly schema applies. Kinds 2 and 7 hold the declaration
            // alone, 1 and 4 to 6 the records alone, 3 and 8 both.
            const bool quarterly = kind >= 4;
            EXPECT_TRUE(ValidatesAgainstSchema(
                out.Bytes, QLatin1String(kSchemas[int(schema)][quarterly ? 1 : 0])));
            const bool records = kind != 2 && kind != 7;
            const bool declaration = kind == 2 || kind == 3 || kind == 7 || kind == 8;
            EXPECT_EQ(out.Bytes.contains("<Ewidencja>"), records);
            EXPECT_EQ(out.Bytes.contains("<Deklaracja>"), declaration);
            // A quarterly file without a declaration, kinds 4 to 6, names its month but no
            // quarter.
            EXPECT_EQ(out.Bytes.contains("<Kwartal>1</Kwartal>"), quarterly && declaration);
            EXPECT_TRUE(out.Bytes.contains("<Miesiac>3</Miesiac>"));
            // Eleven records of the quarter are collected for its kinds, nine of March else.
            EXPECT_EQ(out.Selected, kind == 7 || kind == 8 ? 11 : 9);
        }
}

// The rows of March as each version writes them.
TEST(JpkV7Builder, RowsShowTheirMarkersDatesAndChoices)
{
    for (JpkV7Schema schema : {JpkV7Schema::V1, JpkV7Schema::V2, JpkV7Schema::V3}) {
        SCOPED_TRACE(Name(schema, 3));
        const Outcome out = BuildFile(schema, {.Kind = 3});
        const QByteArray& b = out.Bytes;
        const bool v1 = schema == JpkV7Schema::V1;
        const bool v3 = schema == JpkV7Schema::V3;
        EXPECT_EQ(Count(b, "<SprzedazWiersz>"), 5);
        EXPECT_EQ(Count(b, "<ZakupWiersz>"), 4);
        EXPECT_TRUE(b.contains("<LiczbaWierszySprzedazy>5</LiczbaWierszySprzedazy>"));
        // 16 + 23 + 69 − 23; the FP row counts in no sum.
        EXPECT_TRUE(b.contains("<PodatekNalezny>85.00</PodatekNalezny>"));
        // 92 + 230 − 5; the margin purchase counts in none.
        EXPECT_TRUE(b.contains("<PodatekNaliczony>317.00</PodatekNaliczony>"));
        EXPECT_EQ(Count(b, "<DataSprzedazy>"), 1);
        EXPECT_EQ(Count(b, "<DataWplywu>"), 4);
        EXPECT_TRUE(b.contains("<GTU_09>1</GTU_09>"));
        EXPECT_EQ(Count(b, "<GTU_"), 1);
        EXPECT_EQ(b.contains("<SW>1</SW>"), v1);
        EXPECT_EQ(b.contains("<WSTO_EE>1</WSTO_EE>"), !v1);
        EXPECT_TRUE(b.contains("<TP>1</TP>"));
        EXPECT_TRUE(b.contains("<TypDokumentu>FP</TypDokumentu>"));
        EXPECT_TRUE(b.contains("<DokumentZakupu>MK</DokumentZakupu>"));
        EXPECT_TRUE(b.contains("<IMP>1</IMP>"));
        EXPECT_TRUE(b.contains("<SprzedazVAT_Marza>369.00</SprzedazVAT_Marza>"));
        EXPECT_TRUE(b.contains("<ZakupVAT_Marza>147.60</ZakupVAT_Marza>"));
        EXPECT_TRUE(b.contains("<KorektaPodstawyOpodt>1</KorektaPodstawyOpodt>"));
        EXPECT_EQ(b.contains("<TerminPlatnosci>"), !v1);
        EXPECT_EQ(Count(b, "<NrKontrahenta>BRAK</NrKontrahenta>"), 1);
        // Nine rows less the one of the undefined customer; the German acquisition belongs to
        // February and is not among them.
        EXPECT_EQ(Count(b, "<KodKrajuNadaniaTIN>PL</KodKrajuNadaniaTIN>"), 8);
        // One per row: the amount is written in every sales row, also where the sale has nothing
        // to put in it. The same holds for K_40 in the purchase rows.
        EXPECT_EQ(Count(b, "<K_10>"), 5);
        EXPECT_EQ(Count(b, "<K_40>"), 4);
        EXPECT_EQ(Count(b, "<K_360>"), v3 ? 5 : 0);
        EXPECT_EQ(Count(b, "<NrKSeF>"), v3 ? 1 : 0);
        // In version 3, one of the nine rows has a KSeF number and the other eight carry this mark
        // instead.
        EXPECT_EQ(Count(b, "<BFK>1</BFK>"), v3 ? 8 : 0);
        // The bad-debt entry again, now as whole amounts in the declaration.
        EXPECT_TRUE(b.contains("<P_68>-100</P_68>"));
        EXPECT_TRUE(b.contains("<P_69>-23</P_69>"));
    }
}

// For the declaration of a quarter with the records of its last month: the rows and controls
// of March, the positions of the whole quarter.
TEST(JpkV7Builder, AQuarterlyDeclarationCoversTheQuarterAndItsRecordsTheLastMonth)
{
    for (JpkV7Schema schema : {JpkV7Schema::V1, JpkV7Schema::V2, JpkV7Schema::V3}) {
        SCOPED_TRACE(Name(schema, 8));
        const QByteArray b = BuildFile(schema, {.Kind = 8}).Bytes;
        // P_19 below takes the nets at 23 %: 1000 + 100 + 300 - 100 = 1300. The 200 at 8 % and the
        // 50 of the FP sale are not in it.
        EXPECT_EQ(Count(b, "<SprzedazWiersz>"), 5);
        EXPECT_TRUE(b.contains("<PodatekNalezny>85.00</PodatekNalezny>"));
        // 1000 + 200 + 100 + 300 − 100 at 23 % and 8 %; the WNT of February in P_23.
        EXPECT_TRUE(b.contains("<P_19>1300</P_19>"));
        EXPECT_TRUE(b.contains("<P_23>500</P_23>"));
        // Output tax of the quarter by month: 230 + 115 + 85 = 430.
        EXPECT_TRUE(b.contains("<P_38>430</P_38>"));
        // Input tax: 115 in February and 317 in March; the excess over the output tax, 432 - 430,
        // is the 2 in P_53.
        EXPECT_TRUE(b.contains("<P_48>432</P_48>"));
        EXPECT_TRUE(b.contains("<P_53>2</P_53>"));
        EXPECT_FALSE(b.contains("<P_54>")) << "no refund asked, none written";
    }
}

TEST(JpkV7Builder, ClosuresCanNarrowOrCancel)
{
    for (JpkV7Schema schema : {JpkV7Schema::V1, JpkV7Schema::V2, JpkV7Schema::V3}) {
        SCOPED_TRACE(Name(schema, 3));
        const Outcome cancelled = BuildFile(schema, {.CancelSelect = true});
        EXPECT_FALSE(cancelled.Result);
        // The namespace declarations come with the filled document, so their absence shows that
        // the build stopped before writing.
        EXPECT_FALSE(cancelled.Bytes.contains("xmlns")) << "nothing was filled";

        // An empty selection is no failure: the file is built with zero counts and sums.
        const Outcome empty = BuildFile(schema, {.DropAll = true});
        EXPECT_TRUE(empty.Result);
        EXPECT_FALSE(empty.Bytes.contains("<SprzedazWiersz>"));
        EXPECT_TRUE(empty.Bytes.contains("<LiczbaWierszySprzedazy>0</LiczbaWierszySprzedazy>"));
        EXPECT_TRUE(empty.Bytes.contains("<P_38>0</P_38>"));

        EXPECT_FALSE(BuildFile(schema, {.CancelDeclaration = true}).Result);
    }
}

// After the declaration window, a refund is written only when asked for: an amount, or the
// crediting mark P_59; else neither P_54 nor a refund term is.
TEST(JpkV7Builder, TheRefundIsWrittenOnlyWhenAsked)
{
    // P_55 is chosen in every case, so the first one shows that a refund term alone does not count
    // as asking.
    const struct
    {
        const char* Name;
        int Refund;
        bool Credit;
        bool Written;
    } cases[] = {{"nothing asked", 0, false, false},
                 {"crediting asked", 0, true, true},
                 {"an amount asked", 2, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Ledger ledger(2026);
        JpkV7_v3_0::TJpkV7 binding;
        binding.Initialize();
        TJpkV7_v3_0_Params p;
        SetPeriod(p, 2026, 3);
        p.Books = &ledger.Books;
        p.Company = ledger.Company;
        p.Scope = 3;
        p.Document = &binding;
        // Ignores its arguments and edits the binding that is being built; the build reads these
        // positions after the closure returns.
        p.OnDeclaration = [&](TXsdElement&, bool&) {
            auto& positions = binding.GetJPK()->Deklaracja.PozycjeSzczegolowe;
            positions.P_54->Value()->SetValue(TMultiVar(c.Refund));
            positions.P_55->Chosen = true;
            // The mark counts by being present: asking for crediting means making P_59 not absent.
            positions.P_59->Absent = !c.Credit;
        };
        ASSERT_TRUE(BuildJpkV7_v3_0(p));
        XsdLines lines;
        binding.Document()->SaveToStrings(lines);
        const QByteArray b = lines.Text();
        EXPECT_EQ(b.contains("<P_54>"), c.Written);
        EXPECT_EQ(b.contains("<P_55>1</P_55>"), c.Written);
    }
}

// An empty e-mail is written all the same, and the report says so.
TEST(JpkV7Builder, AnEmptyEmailReachesTheReport)
{
    for (JpkV7Schema schema : {JpkV7Schema::V1, JpkV7Schema::V2, JpkV7Schema::V3}) {
        SCOPED_TRACE(Name(schema, 3));
        const Outcome out = BuildFile(schema, {.Email = ""});
        EXPECT_TRUE(out.Result);
        // The reported text is empty, so the whole entry is the element name and the separator.
        EXPECT_TRUE(out.Reports.contains(QStringLiteral("Email: ")))
            << out.Reports.join(u'\n').toStdString();
        EXPECT_TRUE(out.Bytes.contains("<Email></Email>"));
    }
}

// A KSeF invoice without its number is reported, not passed off as another kind.
TEST(JpkV7Builder, AKsefInvoiceWithoutItsNumberIsReported)
{
    Ledger ledger(2026);
    TBook& book = *ledger.Books.GetItem(0);
    // The document kind calls for a KSeF number, but none is given.
    AddJpkV7Entry(book, {.Lines = {{10, 2.3, 23}}, .Day = 25, .DocumentKind = 1});
    JpkV7_v3_0::TJpkV7 binding;
    QStringList reports;
    binding.OnInvalidValue = [&](TXsdValue* value, const QString&, bool& raise) {
        reports << value->Owner()->Name();
        raise = false;
    };
    binding.Initialize();
    TJpkV7_v3_0_Params p;
    // Kind 1 holds records alone, so no declaration closure is needed.
    SetPeriod(p, 2026, 1);
    p.Books = &ledger.Books;
    p.Company = ledger.Company;
    p.Scope = 1;
    p.Document = &binding;
    ASSERT_TRUE(BuildJpkV7_v3_0(p));
    // The whole list is compared: the ledger's other entries without a number must not be
    // reported.
    EXPECT_EQ(reports, QStringList{QStringLiteral("NrKSeF")});
}

} // namespace
