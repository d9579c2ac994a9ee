// The conversion of e-invoices into entries: local files in order, their KSeF numbers and
// document types, the entries of one invoice and their visibility, the problem lines, the
// collective entries, and the on-line export against the fake e-invoicing service with the
// user's pick among the package's invoices.
#include "KsefConverter.h"
#include "KsefExportPackage.h"
#include "KsefImportTestSupport.h"
#include "KsefTestSupport.h"
#include "LedgerTestSupport.h"

#include "BookItem.h"
#include "DateUtils.h"
#include "EwBookItem.h"
#include "Exception.h"
#include "Ksef2Client.h"
#include "StoredValues.h"
#include "TempDir.h"
#include "VatItem.h"
#include "Zip.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;
using Converter = Kseftolgconverter::TKsefToLgConverter;

namespace {

// Sample invoices are written as XML and reach the converter from local files, from zip packages
// handed to it directly, or from the fake service; the entries it makes are then compared as text
// lines or field by field. A test sets the options, the message list and one target list first,
// and Convert then reads the source and fills that list. The lists belong to the test, the
// converter only holds their addresses. Collective entries are a separate step that sums the
// entries already made.
constexpr auto kKsefName = u"5265877635-20260201-0100001AF629-AF.xml";

QString Money(Currency amount)
{
    // Two decimals are enough for grosze and make the expected amounts readable as text.
    return QString::fromLatin1(FloatToDBText(amount.ForDisplay(), 2));
}

// One entry per line: number, KSeF number, amount, invisible, contractor, VAT type and rows.
QStringList Entries(const TBookItemsList& list)
{
    QStringList lines;
    for (int i = 0; i < list.GetCount(); ++i) {
        const TBookItem& e = *list.GetItem(i);
        // The VAT record is dereferenced unchecked, so this helper suits only lists whose entries
        // all have one.
        const TVatRecord& vat = *e.VatRecordObject;
        QStringList rows;
        for (int r = 0; r < vat.Items->GetCount(); ++r) {
            const TVatItem& row = *vat.Items->GetItem(r);
            // Besides being printed, each row is checked to be a newly inserted one with line code
            // 1, so a test that compares lines covers this too.
            EXPECT_TRUE(row.Inserted());
            EXPECT_EQ(row.LineCode.GetValue(), 1u);
            rows << u"%1:%2/%3/%4"_s.arg(row.TaxRate.GetValue())
                        .arg(Money(row.NetValue.GetValue()), Money(row.TaxAmount.GetValue()),
                             Money(row.GrossValue.GetValue()));
        }
        // Each arg call fills the lowest placeholders still open, so the order of the calls is the
        // order of the columns. The Investment flag is what the line prints as hidden: such an
        // entry counts in the VAT register only.
        lines << u"%1 | %2 | %3 | %4 | %5 | %6 q%7 %8 [%9]"_s
                     .arg(e.DocumentSeqNo.GetValue(), e.KsefNo.GetValue(),
                          Money(e.Amount.GetValue()))
                     .arg(e.Investment.GetValue() ? u"hidden"_s : u"shown"_s)
                     .arg(e.UndefinedCustomer.GetValue() ? u"-"_s
                                                         : e.CustomerObject->VatId.GetValue())
                     .arg(vat.VatDocumentType.GetValue())
                     .arg(vat.VatQualification.GetValue())
                     .arg(vat.SkipVatAccounting.GetValue() ? u"noVAT"_s : u"VAT"_s)
                     .arg(rows.join(u' '));
    }
    return lines;
}

class KsefConverterTest : public testing::Test
{
protected:
    // The factory is put in place before a test creates its first list of entries.
    void SetUp() override { UseLedgerFactory(); }
    QString Write(const QString& name, const Fa3Invoice& invoice)
    {
        return FDir.Write(name, invoice.Xml());
    }
    void FilesOf(Converter& converter, bool own, const QStringList& paths)
    {
        // Source 2 reads the paths in Options.Files; source 1 asks the on-line service.
        converter.Options.Source = 2;
        // Exactly one side is switched on: own invoices are booked as sales, foreign ones as
        // purchases.
        converter.SetOwnInvoices(own);
        converter.SetForeignInvoices(!own);
        converter.Options.Files = paths;
        converter.DefaultVatRate = 23;
        // The converter writes into the fixture's list, so a test that expects messages in a loop
        // clears it before each run.
        converter.Messages = &FMessages;
    }

    TempDir FDir;
    QStringList FMessages;
};

TEST_F(KsefConverterTest, FilesConvertInOrderWithTheirNumbersAndVisibility)
{
    Fa3Invoice one;
    Fa3Invoice two;
    two.Head = u"<P_1>2026-02-03</P_1><P_2>FV/2/2026</P_2>"_s;
    // Two kinds of turnover in one invoice: 100.00 with 23.00 VAT and 50.00 taxed at the buyer's
    // side, together 173.00.
    two.Amounts = u"<P_13_1>100.00</P_13_1><P_14_1>23.00</P_14_1><P_13_6_2>50.00</P_13_6_2>"
                  u"<P_15>173.00</P_15>"_s;
    // The sample is checked against the schema first, so a failure further down points to the
    // conversion and not to a malformed sample.
    ASSERT_EQ(Fa3SchemaErrors(two.Xml()), QString());
    Converter converter;
    // The first file is named by a KSeF number and the second is not, which decides the number
    // column and the document type: 1 with a number, 2 without.
    FilesOf(converter, true,
            {Write(QString::fromUtf16(kKsefName), one), Write(u"faktura1.xml"_s, two)});
    TBookItemsList items;
    converter.SetBookItemsList(&items);
    ASSERT_TRUE(converter.Convert());
    EXPECT_EQ(FMessages, QStringList());
    // An invoice with a single VAT group gives one entry that is both shown and in the register.
    // The second one has two groups, so it gives a hidden entry for each and one shown entry of
    // 173.00 that skips VAT; counting it in the register as well would double the turnover.
    EXPECT_EQ(Entries(items),
              QStringList(
                  {u"FV/1/2026 | 5265877635-20260201-0100001AF629-AF | 100.00 | shown | "
                   u"1111111111 | 1 q1 VAT [23:100.00/23.00/123.00]"_s,
                   u"FV/2/2026 |  | 100.00 | hidden | 1111111111 | 2 q1 VAT "
                   u"[23:100.00/23.00/123.00]"_s,
                   u"FV/2/2026 |  | 50.00 | hidden | 1111111111 | 2 q4 VAT [0:50.00/0.00/50.00]"_s,
                   u"FV/2/2026 |  | 173.00 | shown | 1111111111 | 2 q1 noVAT []"_s}));
    EXPECT_EQ(converter.KindCode(*items.GetItem(0)), 1);
    // Sales go to account 1; purchases in the later tests go to account 3.
    EXPECT_EQ(items.GetItem(0)->Account.GetValue(), 1u);
    EXPECT_EQ(DateToDBText(items.GetItem(1)->VatRecordObject->InvoiceDate.GetValue()),
              "2026-02-03");

    // Posting per document off: every entry stays in the VAT register only.
    converter.Options.PitBookingMethod = 2;
    ASSERT_TRUE(converter.Convert());
    // The same list is filled again and still holds four entries: a successful run replaces the
    // contents and does not append to them.
    EXPECT_EQ(items.GetCount(), 4);
    for (int i = 0; i < items.GetCount(); ++i)
        EXPECT_TRUE(items.GetItem(i)->Investment.GetValue()) << i;
}

// The buyer's own VAT at 23 % of an acquisition, an import of services and a reverse charge
// whose VAT ends in half a grosz: each rounds up, and the register's total is their sum.
TEST_F(KsefConverterTest, OwnRateVatOfHalfGroszeReachesTheRegister)
{
    Fa3Invoice invoice;
    // At 23% the VAT comes to 0.575, 1.035 and 1.265, which round to 0.58, 1.04 and 1.27. The
    // invoice states no VAT for these fields, so the converter has to work it out.
    invoice.Amounts = u"<P_13_6_2>2.50</P_13_6_2><P_13_9>4.50</P_13_9><P_13_10>5.50</P_13_10>"
                      u"<P_15>12.50</P_15>"_s;
    ASSERT_EQ(Fa3SchemaErrors(invoice.Xml()), QString());
    Converter converter;
    FilesOf(converter, false, {Write(u"faktura.xml"_s, invoice)});
    TBookItemsList items;
    converter.SetBookItemsList(&items);
    ASSERT_TRUE(converter.Convert());
    EXPECT_EQ(FMessages, QStringList());
    // The qualification follows the field the amount came from: 16 for P_13_6_2, 64 for P_13_9 and
    // 512 for P_13_10. The shown total of 12.50 is the sum of the net amounts, without the buyer's
    // VAT.
    EXPECT_EQ(Entries(items),
              QStringList({u"FV/1/2026 |  | 2.50 | hidden | 5261040828 | 2 q16 VAT "
                           u"[23:2.50/0.58/3.08]"_s,
                           u"FV/1/2026 |  | 4.50 | hidden | 5261040828 | 2 q64 VAT "
                           u"[23:4.50/1.04/5.54]"_s,
                           u"FV/1/2026 |  | 5.50 | hidden | 5261040828 | 2 q512 VAT "
                           u"[23:5.50/1.27/6.77]"_s,
                           u"FV/1/2026 |  | 12.50 | shown | 5261040828 | 2 q1 noVAT []"_s}));
    Currency tax;
    for (int i = 0; i < items.GetCount(); ++i) {
        const TVatRecord* vat = items.GetItem(i)->VatRecordObject;
        // The entry of the invoice's total skips VAT, so it is left out of the sum just as it is
        // left out of the register.
        if (vat && !vat->SkipVatAccounting.GetValue())
            tax += vat->Items->GetTaxTotal();
    }
    // 0.58 + 1.04 + 1.27 = 2.89. Rounding only the sum of the exact values, 2.875, would give
    // 2.88.
    EXPECT_EQ(tax, Amount(2.89));
}

TEST_F(KsefConverterTest, ProblemsBecomeLinesAndBadDocumentsAreSkipped)
{
    Fa3Invoice noNumber;
    // Head replaces the whole opening of the invoice, so leaving P_2 out of it removes the number
    // altogether.
    noNumber.Head = u"<P_1>2026-02-01</P_1>"_s;
    Fa3Invoice noDate;
    noDate.Head = u"<P_2>FV/3/2026</P_2>"_s;
    Fa3Invoice other;
    other.Namespace = u"http://example.com/inna"_s;
    Fa3Invoice euro;
    euro.Currency = u"EUR"_s;
    Fa3Invoice badAmount;
    // A decimal comma is not accepted in an amount, although a Polish reader would take it for
    // 12.50.
    badAmount.Amounts = u"<P_13_1>12,50</P_13_1><P_15>12.50</P_15>"_s;
    // Amounts within the books' reach whose sum, or whose gross at the buyer's own rate, is not.
    Fa3Invoice sumPastTheReach;
    // Net and VAT can each be stored, but together they make 1 107 000 000 000 000, which cannot.
    sumPastTheReach.Amounts = u"<P_13_1>900000000000000.00</P_13_1><P_14_1>207000000000000.00"
                              u"</P_14_1><P_15>100.00</P_15>"_s;
    Fa3Invoice grossPastTheReach;
    // Here the net is the only large amount in the file; 23% of it adds 207 000 000 000 000 and
    // the gross ends up at the same unreachable sum.
    grossPastTheReach.Amounts = u"<P_13_6_2>900000000000000.00</P_13_6_2>"
                                u"<P_15>900000000000000.00</P_15>"_s;
    Converter converter;
    FilesOf(converter, false,
            {Write(u"a.xml"_s, noNumber), Write(u"b.xml"_s, noDate), Write(u"c.xml"_s, other),
             FDir.Write(u"d.xml"_s, "<Faktura"), Write(u"e.xml"_s, euro),
             Write(u"f.xml"_s, badAmount), Write(u"g.xml"_s, sumPastTheReach),
             Write(u"h.xml"_s, grossPastTheReach)});
    TBookItemsList items;
    converter.SetBookItemsList(&items);
    ASSERT_TRUE(converter.Convert());
    // Lines come in the order of the files. The missing number in a.xml is only reported and the
    // invoice still converts, while the missing date in b.xml is reported and then also skips the
    // document. With eight files and seven skipped, one is left for the closing summary; a run
    // without problems writes no summary.
    EXPECT_EQ(FMessages,
              QStringList({
                  u"a.xml Niezdefiniowany wymagany element \"Faktura::Fa::P_2\" struktury KSeF."_s,
                  u"b.xml Niezdefiniowany wymagany element \"Faktura::Fa::P_1\" struktury KSeF."_s,
                  u"b.xml: Brak daty wystawienia w polu Faktura::Fa::P_1; dokument został "
                  u"pominięty."_s,
                  u"c.xml: Dokument nie jest fakturą w strukturze FA(3); dokument został "
                  u"pominięty."_s,
                  u"d.xml: Dokument nie jest poprawnym plikiem XML; dokument został pominięty."_s,
                  u"e.xml: Brak informacji o kursie waluty w polu Faktura::Fa::KursWalutyZ; "
                  u"dokument został pominięty."_s,
                  // A value the reader refused is never booked as the default in its place.
                  u"f.xml: Nieprawidłowa lub niedopuszczalna wartość (\"12,50\") pola "
                  u"\"Faktura::Fa::P_13_1\" struktury KSeF; dokument został pominięty."_s,
                  u"g.xml: Dokument zawiera kwotę większą, niż program może zapisać; dokument "
                  u"został pominięty."_s,
                  u"h.xml: Dokument zawiera kwotę większą, niż program może zapisać; dokument "
                  u"został pominięty."_s,
                  u"Faktury przygotowane do zaksięgowania: 1, pominięte: 7."_s,
              }));
    // The documents that could be read are converted with what they hold.
    ASSERT_EQ(items.GetCount(), 1);
    // The surviving entry comes from a.xml, hence the empty number.
    EXPECT_EQ(items.GetItem(0)->DocumentSeqNo.GetValue(), QString());
    EXPECT_EQ(items.GetItem(0)->CustomerObject->VatId.GetValue(), u"5261040828"_s);
    EXPECT_EQ(items.GetItem(0)->Account.GetValue(), 3u);

    // Without a message list the run leaves no trace and still succeeds.
    converter.Messages = nullptr;
    // The list is emptied so that later contents could only come from the second run, which has no
    // list to write to.
    FMessages.clear();
    EXPECT_TRUE(converter.Convert());
    EXPECT_EQ(items.GetCount(), 1);

    // A path that cannot be opened is no problem line: the exception leaves Convert, even with no
    // message list set.
    converter.Options.Files = {FDir.File(u"missing.xml"_s)};
    EXPECT_THROW(converter.Convert(), EFOpenError);
}

// A value the reader refuses leaves its invoice out whole, named by its file: never booked with
// the default the reader put in its place (a net of 0,00 beside its VAT).
TEST_F(KsefConverterTest, AnInvoiceWithASpoiledValueIsLeftOutWhole)
{
    const struct
    {
        const char* Name;
        // An empty Head or Amounts keeps the sample's own valid text, so each case spoils only
        // what it names.
        QString Head;
        QString Amounts;
        QString Line; // after the file's name
    } cases[] = {
        {"net",
         {},
         u"<P_13_1>12,5a</P_13_1><P_14_1>81.90</P_14_1><P_15>437.90</P_15>"_s,
         u"Nieprawidłowa lub niedopuszczalna wartość (\"12,5a\") pola \"Faktura::Fa::P_13_1\" "
         u"struktury KSeF; dokument został pominięty."_s},
        {"VAT",
         {},
         u"<P_13_1>356.00</P_13_1><P_14_1>81.9O</P_14_1><P_15>437.90</P_15>"_s,
         u"Nieprawidłowa lub niedopuszczalna wartość (\"81.9O\") pola \"Faktura::Fa::P_14_1\" "
         u"struktury KSeF; dokument został pominięty."_s},
        {"two values",
         {},
         u"<P_13_1>12,5a</P_13_1><P_14_1>81.9O</P_14_1><P_15>437.90</P_15>"_s,
         u"Nieprawidłowa lub niedopuszczalna wartość (\"12,5a\") pola \"Faktura::Fa::P_13_1\" "
         u"struktury KSeF (oraz nieprawidłowych wartości innych pól: 1); dokument został "
         u"pominięty."_s},
        {"sale date",
         u"<P_1>2026-02-01</P_1><P_2>FV/1/2026</P_2><P_6>2026-02-30</P_6>"_s,
         {},
         u"Nieprawidłowa lub niedopuszczalna wartość (\"2026-02-30\") pola "
         u"\"Faktura::Fa::P_6\" struktury KSeF; dokument został pominięty."_s},
    };
    // Both directions are run, since sales and purchases must refuse the same values.
    for (const auto& c : cases)
        for (const bool own : {true, false}) {
            SCOPED_TRACE(std::string(c.Name) + (own ? " sale" : " purchase"));
            Fa3Invoice spoiled;
            if (!c.Head.isEmpty())
                spoiled.Head = c.Head;
            if (!c.Amounts.isEmpty())
                spoiled.Amounts = c.Amounts;
            Converter converter;
            FMessages.clear();
            // The sound invoice comes second, which shows that the refusal ends only the spoiled
            // document and not the run.
            FilesOf(converter, own, {Write(u"zepsuta.xml"_s, spoiled), Write(u"dobra.xml"_s, {})});
            TBookItemsList items;
            converter.SetBookItemsList(&items);
            ASSERT_TRUE(converter.Convert());
            // With two refused values only the first is quoted and the others are counted: the
            // letter O in 81.9O becomes the 1 in brackets.
            EXPECT_EQ(FMessages, QStringList({u"zepsuta.xml: "_s + c.Line,
                                              u"Faktury przygotowane do zaksięgowania: 1, "
                                              u"pominięte: 1."_s}));
            ASSERT_EQ(items.GetCount(), 1);
            // 100.00 is the net of the sound sample. The spoiled one would have brought 356.00, or
            // 0.00 in place of the refused net.
            EXPECT_EQ(Money(items.GetItem(0)->Amount.GetValue()), u"100.00"_s);
        }
}

// The month numbers its entries in list order: the invoices come in the order of their dates
// of sale, whatever the order of the files; one invoice's entries stay together.
TEST_F(KsefConverterTest, EntriesComeInTheOrderOfTheirDates)
{
    // A null date of sale leaves P_6 out, and the date of issue then decides the place of the
    // invoice.
    const auto invoice = [](const char* number, const char* issued, const char* sold) {
        Fa3Invoice i;
        i.Head = u"<P_1>%1</P_1><P_2>%2</P_2>"_s.arg(QString::fromUtf8(issued),
                                                     QString::fromUtf8(number)) +
                 (sold ? u"<P_6>%1</P_6>"_s.arg(QString::fromUtf8(sold)) : QString());
        return i;
    };
    // The correction carries its own date of 21 February and that of the corrected invoice, 3
    // February. Its own date counts, so it comes last although its file is first.
    Fa3Invoice correction = invoice("KOR/1", "2026-02-21", nullptr);
    correction.Kind = u"KOR"_s;
    correction.AfterKind =
        u"<DaneFaKorygowanej><DataWystFaKorygowanej>2026-02-03</DataWystFaKorygowanej>"
        u"<NrFaKorygowanej>FV/1</NrFaKorygowanej><NrKSeFN>1</NrKSeFN></DaneFaKorygowanej>"_s;
    // Two rates outside the country: two groups and the invoice's total, three entries.
    Fa3Invoice threeEntries = invoice("FV/3", "2026-02-20", "2026-02-10");
    threeEntries.Amounts = u"<P_13_8>100.00</P_13_8><P_13_9>200.00</P_13_9><P_15>300.00</P_15>"_s;
    // The book and the lump-sum record must give the same order and the same number of entries.
    for (const bool lumpSum : {false, true}) {
        SCOPED_TRACE(lumpSum);
        Converter converter;
        // FV/2 and FV/4 share the 15th; they keep the order of their files, the second and the
        // fifth.
        FilesOf(converter, true,
                {Write(u"1.xml"_s, correction),
                 Write(u"2.xml"_s, invoice("FV/2", "2026-02-15", nullptr)),
                 Write(u"3.xml"_s, invoice("FV/1", "2026-02-03", nullptr)),
                 Write(u"4.xml"_s, threeEntries),
                 Write(u"5.xml"_s, invoice("FV/4", "2026-02-15", nullptr))});
        QStringList numbers;
        if (lumpSum) {
            // The converter is left holding the address of this list after the block ends, so
            // Convert has to run within it.
            TEwBookItemsList items;
            converter.SetEwBookItemsList(&items);
            ASSERT_TRUE(converter.Convert());
            for (int i = 0; i < items.GetCount(); ++i)
                numbers << items.GetItem(i)->DocumentSeqNo.GetValue();
        } else {
            TBookItemsList items;
            converter.SetBookItemsList(&items);
            ASSERT_TRUE(converter.Convert());
            for (int i = 0; i < items.GetCount(); ++i)
                numbers << items.GetItem(i)->DocumentSeqNo.GetValue();
        }
        // By the deciding dates: 3rd, 10th three times over, 15th twice and 21st.
        EXPECT_EQ(numbers, QStringList({u"FV/1"_s, u"FV/3"_s, u"FV/3"_s, u"FV/3"_s, u"FV/2"_s,
                                        u"FV/4"_s, u"KOR/1"_s}));
    }
}

// A correction's entry keeps in its remarks what it corrects and why; a note the remarks cannot
// hold whole is cut and the report says so; other invoices keep empty remarks.
TEST_F(KsefConverterTest, ACorrectionNotesTheInvoicesItCorrectsAndWhy)
{
    const auto corrected = [](int n) {
        // The number is padded to two digits and used in both places: 3 gives FV/03/2026 dated
        // 2026-01-03. It doubles as the day, so n has to stay within 1 to 31.
        return u"<DaneFaKorygowanej><DataWystFaKorygowanej>2026-01-%1</DataWystFaKorygowanej>"
               u"<NrFaKorygowanej>FV/%1/2026</NrFaKorygowanej><NrKSeFN>1</NrKSeFN>"
               u"</DaneFaKorygowanej>"_s.arg(n, 2, 10, QChar(u'0'));
    };
    // Twelve references make a note of 351 characters: 15 for the opening words, 12 times 23 for
    // number and date, 11 times 2 for the separators, 13 for the words before the reason and 25
    // for the reason.
    const QString many = [&] {
        QString all;
        for (int n = 1; n <= 12; ++n)
            all += corrected(n);
        return all;
    }();
    const struct
    {
        const char* Name;
        QString Kind;
        QString AfterKind;
        QString Remarks;
        // An empty Report also selects which branch of the checks below applies: the remarks
        // compared whole, or only their length and beginning.
        QString Report; // after the file's name; empty for none
    } cases[] = {
        {"one invoice and a reason",
         u"KOR"_s,
         u"<PrzyczynaKorekty>zwrot towaru</PrzyczynaKorekty><TypKorekty>1</TypKorekty>"_s +
             corrected(3),
         u"Korekta faktury FV/03/2026 z 03.01.2026; przyczyna: zwrot towaru"_s,
         {}},
        {"no reason", u"KOR_ZAL"_s, corrected(5), u"Korekta faktury FV/05/2026 z 05.01.2026"_s, {}},
        {"two invoices",
         u"KOR_ROZ"_s,
         u"<PrzyczynaKorekty>rabat</PrzyczynaKorekty>"_s + corrected(1) + corrected(2),
         u"Korekta faktur FV/01/2026 z 01.01.2026, FV/02/2026 z 02.01.2026; "
         u"przyczyna: rabat"_s,
         {}},
        {"more than the remarks hold",
         u"KOR"_s,
         u"<PrzyczynaKorekty>rabat za pierwszy kwartał</PrzyczynaKorekty>"_s + many,
         {},
         u"uwagi wpisu zawierają pierwsze 255 z 351 znaków opisu korekty; więcej pole uwag nie "
         u"mieści."_s},
        {"an invoice", u"VAT"_s, {}, {}, {}},
    };
    for (const auto& c : cases)
        for (const bool own : {true, false}) {
            SCOPED_TRACE(std::string(c.Name) + (own ? " sale" : " purchase"));
            Fa3Invoice invoice;
            invoice.Kind = c.Kind;
            invoice.AfterKind = c.AfterKind;
            // The kind and the elements after it are put together from separate strings, so the
            // schema check guards against a combination that no real invoice could have.
            ASSERT_EQ(Fa3SchemaErrors(invoice.Xml()), QString());
            Converter converter;
            FMessages.clear();
            FilesOf(converter, own, {Write(u"k.xml"_s, invoice)});
            TBookItemsList items;
            converter.SetBookItemsList(&items);
            ASSERT_TRUE(converter.Convert());
            ASSERT_EQ(items.GetCount(), 1);
            // Kept for the comparison with the lump-sum entry at the end.
            const QString remarks = items.GetItem(0)->Remarks.GetValue();
            if (c.Report.isEmpty()) {
                EXPECT_EQ(remarks, c.Remarks);
                EXPECT_EQ(FMessages, QStringList());
            } else {
                // The cut falls exactly at the limit of the field, so the text ends wherever
                // character 255 happens to be.
                EXPECT_EQ(remarks.size(), 255);
                EXPECT_TRUE(remarks.startsWith(u"Korekta faktur FV/01/2026 z 01.01.2026, "_s));
                // value(0) gives an empty string when nothing was reported, so the test fails here
                // instead of reading past the end of the list.
                EXPECT_EQ(FMessages.value(0), u"k.xml: "_s + c.Report);
            }
            // The lump-sum record keeps it in the remarks of its entry alike.
            TEwBookItemsList ewItems;
            // The same converter runs again with the other kind of list. The messages were checked
            // before this, because the second run reports into the same list.
            converter.SetEwBookItemsList(&ewItems);
            ASSERT_TRUE(converter.Convert());
            ASSERT_EQ(ewItems.GetCount(), 1);
            EXPECT_EQ(ewItems.GetItem(0)->Remarks.GetValue(), remarks);
        }
}

// With local files the side imported must name the company: the seller of an own invoice, the
// buyer of a foreign one, whatever the buyer is identified by.
TEST_F(KsefConverterTest, AnInvoiceNamingAnotherFirmIsNoted)
{
    Fa3Invoice euBuyer;
    // The buyer is identified by an EU country code and number in place of a NIP; the note joins
    // both and says that there is no NIP.
    euBuyer.BuyerId = u"<KodUE>DE</KodUE><NrVatUE>999999999</NrVatUE>"_s;
    Fa3Invoice noBuyerId;
    noBuyerId.BuyerId = u"<BrakID>1</BrakID>"_s;
    const struct
    {
        const char* Name;
        Fa3Invoice Invoice;
        bool Own;
        QString Note;
    } cases[] = {
        {"a purchase taken as own", {}, true, u"sprzedawcą jest NIP 5261040828, nie firma"_s},
        {"a sale taken as foreign", {}, false, u"nabywcą jest NIP 1111111111, nie firma"_s},
        {"an EU buyer", euBuyer, false, u"nabywcą jest DE999999999 (bez NIP), nie firma"_s},
        {"a buyer without an id", noBuyerId, false, u"nabywca bez NIP, nie firma"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Converter converter;
        FilesOf(converter, c.Own, {Write(u"x.xml"_s, c.Invoice)});
        // The company's number matches neither party of the samples, so the side imported is wrong
        // in each case.
        converter.CompanyTaxId = u"813-274-05-19"_s;
        TBookItemsList items;
        converter.SetBookItemsList(&items);
        ASSERT_TRUE(converter.Convert());
        ASSERT_EQ(items.GetCount(), 1);
        // Notes are keyed by the address of the entry, so they can be looked up only while the
        // list holds it. Presence is asserted first because at() throws for an absent key.
        ASSERT_TRUE(converter.Notes.contains(items.GetItem(0)));
        EXPECT_EQ(converter.Notes.at(items.GetItem(0)).OtherParty, c.Note);
        // Posted stays empty: naming another firm fills only the remark about the party.
        EXPECT_EQ(converter.Notes.at(items.GetItem(0)).Posted, QString());
    }
}

TEST_F(KsefConverterTest, UnknownSourceConvertsNothing)
{
    Converter converter;
    // Sources 1 and 2 are the ones that convert; 0 stands for no choice made.
    converter.Options.Source = 0;
    TBookItemsList items;
    // An entry already in the list shows whether it is touched. A successful run would have
    // replaced it, whereas this one returns false and has to leave it.
    items.CreateItem();
    converter.SetBookItemsList(&items);
    EXPECT_FALSE(converter.Convert());
    EXPECT_EQ(items.GetCount(), 1);
}

TEST_F(KsefConverterTest, NegativeDefaultRateBecomesTwentyThree)
{
    Fa3Invoice wnt;
    wnt.Amounts = u"<P_13_6_2>1000.00</P_13_6_2><P_15>1000.00</P_15>"_s;
    Converter converter;
    FilesOf(converter, false, {Write(u"w.xml"_s, wnt)});
    // FilesOf has set the rate to 23, so the override has to come after it.
    converter.DefaultVatRate = -1; // "zw." chosen as the book's rate
    TBookItemsList items;
    converter.SetBookItemsList(&items);
    ASSERT_TRUE(converter.Convert());
    // 23% of 1000.00 gives 230.00. With one group only, the entry is shown and in the VAT register
    // at once, and no separate total is needed.
    EXPECT_EQ(Entries(items),
              QStringList({u"FV/1/2026 |  | 1000.00 | shown | 5261040828 | 2 q16 VAT "
                           u"[23:1000.00/230.00/1230.00]"_s}));
}

// Three sales: an ordinary invoice, a correction and a margin sale, booked without VAT so that
// each gives one entry of its total.
class CollectiveEntriesTest : public KsefConverterTest
{
protected:
    // Only the options and the files are set up here; each test chooses its target list and calls
    // the converter's own Convert.
    void Convert(Converter& converter, bool own)
    {
        Fa3Invoice ordinary;
        ordinary.Amounts = u"<P_13_1>1000.00</P_13_1><P_14_1>0</P_14_1><P_15>1000.00</P_15>"_s;
        Fa3Invoice correction;
        correction.Kind = u"KOR"_s;
        correction.AfterKind =
            u"<DaneFaKorygowanej><DataWystFaKorygowanej>2025-01-10</DataWystFaKorygowanej>"
            u"<NrFaKorygowanej>FV/9</NrFaKorygowanej><NrKSeFN>1</NrKSeFN></DaneFaKorygowanej>"_s;
        // The correction states just its difference, -200.00, and enters the sums with that sign.
        correction.Amounts = u"<P_15>-200.00</P_15>"_s;
        Fa3Invoice margin;
        // The margin flags are what keeps this invoice out of the collective sales entry.
        margin.Margin = u"<P_PMarzy>1</P_PMarzy><P_PMarzy_2>1</P_PMarzy_2>"_s;
        margin.Amounts = u"<P_15>300.00</P_15>"_s;
        FilesOf(converter, own,
                {Write(u"1.xml"_s, ordinary), Write(u"2.xml"_s, correction),
                 Write(u"3.xml"_s, margin)});
        converter.Options.BookIntoVat = false;
        converter.Options.PitBookingMethod = 2;
        // The collective entry takes its label, 01.2025, and its date, the 31st, from the end of
        // the period. The fraction 0.99 is a time late that evening and must not push the date
        // into February.
        converter.Options.DateTo = EncodeDate(2025, 1, 31) + 0.99;
        // This rate is where the lump-sum amounts are entered, so the second test reads them back
        // at 8.5.
        converter.Options.DefaultEwRate = 8.5;
    }
};

TEST_F(CollectiveEntriesTest, MarginSalesStayOutCorrectionsReduce)
{
    for (const bool own : {true, false}) {
        SCOPED_TRACE(own);
        Converter converter;
        Convert(converter, own);
        TBookItemsList items;
        converter.SetBookItemsList(&items);
        ASSERT_TRUE(converter.Convert());
        EXPECT_EQ(FMessages, QStringList());
        ASSERT_EQ(items.GetCount(), 3);
        TBookItemsList collective;
        converter.BookCollectiveItems(); // no collective list yet: nothing happens
        converter.SetCollectiveBookItemsList(&collective);
        converter.BookCollectiveItems();
        ASSERT_EQ(collective.GetCount(), 1);
        const TBookItem& sum = *collective.GetItem(0);
        // Sales give 1000 - 200 = 800.00 with the margin sale of 300 left out. Purchases have no
        // such exception: 1000 - 200 + 300 = 1100.00.
        EXPECT_EQ(Money(sum.Amount.GetValue()), own ? u"800.00"_s : u"1100.00"_s);
        const QString label = own ? u"Sprzedaż 01.2025"_s : u"Zakupy 01.2025"_s;
        EXPECT_EQ(sum.DocumentSeqNo.GetValue(), label);
        EXPECT_EQ(sum.EventDescription.GetValue(), label);
        EXPECT_EQ(sum.Account.GetValue(), own ? 1u : 3u);
        // The entry stands for many contractors, so it names none.
        EXPECT_TRUE(sum.UndefinedCustomer.GetValue());
        EXPECT_TRUE(sum.VatRecordObject->SkipVatAccounting.GetValue());
        EXPECT_EQ(DateToDBText(sum.EventDate.GetValue()), "2025-01-31");
        EXPECT_EQ(sum.VatRecordObject->Items->GetCount(), 0);

        // An entry the user dropped no longer counts; entries that cancel out make none.
        items.MarkDeleted(items.GetItem(0));
        // The earlier collective entry is removed first, so the single one counted below is the
        // new sum.
        collective.DeleteItemAt(0);
        converter.BookCollectiveItems();
        ASSERT_EQ(collective.GetCount(), 1);
        // Without the ordinary invoice of 1000.00, sales are left with the correction alone,
        // -200.00, and purchases with -200 + 300 = 100.00.
        EXPECT_EQ(Money(collective.GetItem(0)->Amount.GetValue()),
                  own ? u"-200.00"_s : u"100.00"_s);
    }
}

TEST_F(CollectiveEntriesTest, LumpSumCollectiveIsNumberedAsSalesAtTheRecordsRate)
{
    for (const bool own : {true, false}) {
        SCOPED_TRACE(own);
        Converter converter;
        Convert(converter, own);
        TEwBookItemsList items;
        converter.SetEwBookItemsList(&items);
        ASSERT_TRUE(converter.Convert());
        ASSERT_EQ(items.GetCount(), 3);
        // Raw amounts count ten-thousandths, so 10000000 is 1000.00.
        EXPECT_EQ(items.GetItem(0)->GetAmountAtRate(8.5), Currency::FromRaw(10000000));
        TEwBookItemsList collective;
        converter.SetCollectiveEwBookItemsList(&collective);
        converter.BookCollectiveEwItems();
        ASSERT_EQ(collective.GetCount(), 1);
        const TEwBookItem& sum = *collective.GetItem(0);
        // The label says sales for both directions, unlike the book's collective entry, which says
        // Zakupy for purchases.
        EXPECT_EQ(sum.DocumentSeqNo.GetValue(), u"Sprzedaż 01.2025"_s);
        // The same 800.00 and 1100.00 as in the book, now entered at the record's rate.
        EXPECT_EQ(sum.GetAmountAtRate(8.5), Currency::FromRaw(own ? 8000000 : 11000000));
        EXPECT_EQ(DateToDBText(sum.BookingDate.GetValue()), "2025-01-31");
    }
}

// Package entries: the list is no invoice (only under its exact name), an oversized entry is
// skipped unread, and a name only names the document.
TEST_F(KsefConverterTest, PackageEntriesAreReadByTheirNamesAndSize)
{
    Converter converter;
    converter.Options.Source = 1;
    converter.Messages = &FMessages;
    converter.DefaultVatRate = 23;
    const QByteArray list = R"({"invoices": []})";
    // Under its exact name the list is passed over silently, as the expected messages show.
    converter.ReadPackage(ZipSingleEntry(u"_metadata.json"_s, list), nullptr);
    // In capitals the same content is treated as an invoice and fails as XML.
    converter.ReadPackage(ZipSingleEntry(u"_METADATA.json"_s, list), nullptr);
    // One byte over 16 MiB, or 16777217 bytes. Blanks are no XML either, so the message about the
    // size proves that the check comes before any parsing.
    converter.ReadPackage(ZipSingleEntry(u"big.xml"_s, QByteArray((16 << 20) + 1, ' ')), nullptr);
    // The folder in front is dropped, and the file name without its extension becomes the KSeF
    // number.
    converter.ReadPackage(
        ZipSingleEntry(u"part/5265877635-20260201-0100001AF629-AF.xml"_s, Fa3Invoice().Xml()),
        nullptr);
    EXPECT_EQ(FMessages,
              QStringList({u"_METADATA.json: Dokument nie jest poprawnym plikiem XML; dokument "
                           u"został pominięty."_s,
                           u"big.xml: Dokument przekracza 16 MiB; dokument został pominięty."_s}));
    TBookItemsList items;
    converter.SetBookItemsList(&items);
    // ReadPackage only gathers the invoices; the entries are made in this step. Convert is not
    // called here, so the test has to take it itself, after the target list is set.
    converter.MakeTargetEntries();
    ASSERT_EQ(items.GetCount(), 1);
    EXPECT_EQ(items.GetItem(0)->KsefNo.GetValue(), u"5265877635-20260201-0100001AF629-AF"_s);
}

// The export of the fake service: two invoices of the official template and the package's list.
class KsefOnlineConversionTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        UseKsefTestLanguage();
        // One service serves the whole suite; SetUp gives it a fresh script for each test.
        FService = new FakeKsef;
    }
    static void TearDownTestSuite()
    {
        // The client signed in to the fake service is replaced before the service is deleted, so
        // none is left that still talks to it.
        Ksef2client::RecreateKsef2Client();
        delete FService;
        FService = nullptr;
        Ksef2client::TKsef2Client::SetPause(nullptr);
    }
    void SetUp() override
    {
        UseLedgerFactory();
        // Waiting between status queries is replaced by nothing, so the tests do not spend real
        // time on it. The hook is shared by all clients, which is why the suite's teardown resets
        // it.
        Ksef2client::TKsef2Client::SetPause([](int) {});
        SignIn(R"({"invoices": 3})");
    }
    // A fresh service state under script, and a client signed in to it.
    void SignIn(const char* script)
    {
        // A new client drops the session of the previous one, and only then does the service get
        // its new script.
        Ksef2client::RecreateKsef2Client();
        FService->Script(script);
        Ksef2client::TCreateNewAuthParams params;
        params.CredentialType = 1;
        params.KsefToken = u"ksef-token"_s;
        params.ContextType = 0;
        params.Nip = u"5265877635"_s;
        // A fatal assertion leaves only this helper. A test that calls SignIn in its own body goes
        // on after a failed sign-in and fails at a later check.
        ASSERT_TRUE(Ksef2client::GetKsef2Client().CreateNewAuth(params));
    }
    void SetUpConverter(Converter& converter)
    {
        converter.Options.Source = 1;
        converter.Options.SubjectType = 0;
        // All seven low bits are set, so no kind of invoice is filtered out by the query.
        converter.Options.InvoiceKinds = 0x7f;
        converter.Options.DateFrom = EncodeDate(2026, 1, 1);
        converter.Options.DateTo = EncodeDate(2026, 1, 31) + 0.99;
        converter.DefaultVatRate = 23;
        converter.Messages = &FMessages;
    }

    static FakeKsef* FService;
    QStringList FMessages;
};

FakeKsef* KsefOnlineConversionTest::FService = nullptr;

TEST_F(KsefOnlineConversionTest, OnlyTheInvoicesPickedFromThePackageAreConverted)
{
    Converter converter;
    SetUpConverter(converter);
    int offered = 0;
    QStringList picked;
    // The converter hands its own list over by reference: the marks set here decide what is
    // converted, and the flag tells whether the user gave up.
    converter.OnPickInvoices = [&](TKsefInvoiceMetadataList& invoices, bool& aborted) {
        offered = int(invoices.size());
        for (std::size_t i = 0; i < invoices.size(); ++i) {
            EXPECT_FALSE(invoices[i].KsefNumber.isEmpty());
            // The middle one of the three is left out, so neither taking the first few nor taking
            // all would pass.
            invoices[i].SelectedForImport = i != 1;
            if (i != 1)
                picked << invoices[i].KsefNumber;
        }
        aborted = false;
    };
    TBookItemsList items;
    converter.SetBookItemsList(&items);
    ASSERT_TRUE(converter.Convert()) << FService->Problems().join(u'\n').toStdString();
    EXPECT_EQ(FService->Problems(), QStringList());
    EXPECT_EQ(offered, 3);
    QStringList numbers;
    for (int i = 0; i < items.GetCount(); ++i) {
        numbers << items.GetItem(i)->KsefNo.GetValue();
        // Invoices from the service come with a KSeF number and get document type 1, like the
        // local file named by such a number.
        EXPECT_EQ(items.GetItem(i)->VatRecordObject->VatDocumentType.GetValue(), 1u);
    }
    // An invoice may give several entries with the same number. Reduced to one each, the numbers
    // must equal the picked ones in the same order.
    numbers.removeDuplicates();
    EXPECT_EQ(numbers, picked);
}

TEST_F(KsefOnlineConversionTest, CancelledPickOrRefusedExportLeavesTheListAlone)
{
    Converter converter;
    SetUpConverter(converter);
    converter.OnPickInvoices = [](TKsefInvoiceMetadataList&, bool& aborted) { aborted = true; };
    TBookItemsList items;
    // This entry has to survive both ways of failing below.
    items.CreateItem();
    converter.SetBookItemsList(&items);
    EXPECT_FALSE(converter.Convert());
    EXPECT_EQ(items.GetCount(), 1);

    // The new script makes the service refuse the export itself, so the run ends before there is a
    // package to pick from.
    FService->Script(R"({"exportStatus": [400], "exportDescription": "Odmowa"})");
    int shown = 0;
    // The refusal goes to this handler and Convert returns false; the exception does not reach the
    // caller.
    converter.OnServiceError = [&](const Ksef2client::EKsef2Exception&) { ++shown; };
    EXPECT_FALSE(converter.Convert());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(items.GetCount(), 1);
}

// The month goes out as Polish midnights in UTC; a package the service cut at its limits is
// refused whole, naming the invoices it lacks.
TEST_F(KsefOnlineConversionTest, TheMonthIsPolishTimeAndATruncatedExportIsNotPosted)
{
    Converter converter;
    SetUpConverter(converter);
    converter.Options.DateFrom = EncodeDate(2026, 7, 1);
    // The end is given to the last millisecond, which has to survive into the query checked below.
    converter.Options.DateTo = EncodeDate(2026, 7, 31) + EncodeTime(23, 59, 59, 999);
    // SetUp has already signed in under another script, so the sign-in is repeated with the
    // truncating one.
    SignIn(R"({"invoices": 3, "exportTruncatedAt": "2026-07-20T08:00:00.000+00:00"})");
    TBookItemsList items;
    items.CreateItem();
    converter.SetBookItemsList(&items);
    try {
        converter.Convert();
        // Reached only if Convert returns, which for a truncated package would mean that a part of
        // the month was taken for the whole.
        ADD_FAILURE() << "no failure";
    } catch (const Exception& e) {
        // The service stopped at 08:00 UTC on 20 July, which is 10:00 in Polish summer time. The
        // missing span runs from there to the end of the month asked for.
        EXPECT_TRUE(e.Message().contains(u"od 20.07.2026 10:00:00 do 31.07.2026 23:59:59"_s))
            << e.Message().toStdString();
    }
    EXPECT_EQ(items.GetCount(), 1);
    QString body;
    // The log holds every request, so the export is found by its path; if there were several, the
    // last one would be compared.
    for (const QJsonValue& entry : FService->Log())
        if (entry.toObject()[u"path"_s].toString() == u"invoices/exports"_s)
            body = entry.toObject()[u"body"_s].toString();
    // In July Poland is two hours ahead of UTC: midnight on 1 July is 22:00 on 30 June, and the
    // last millisecond of the 31st is 21:59:59.999.
    EXPECT_TRUE(body.contains(u"\"from\": \"2026-06-30T22:00:00.000Z\""_s)) << body.toStdString();
    EXPECT_TRUE(body.contains(u"\"to\": \"2026-07-31T21:59:59.999Z\""_s)) << body.toStdString();
    EXPECT_EQ(FService->Problems(), QStringList());
}

TEST(KsefExportMetadata, ReadsTheServicesRecordsAndRefusesOtherText)
{
    TKsefInvoiceMetadataList list;
    ASSERT_TRUE(ReadKsefExportMetadata(
        R"({"invoices": [{"ksefNumber": "5265877635-20260105-0100001AF629-AF",
            "invoiceNumber": "FA/1/2026", "issueDate": "2026-01-05",
            "acquisitionDate": "2026-01-05T10:00:00Z", "seller": {"nip": "5265877635",
            "name": "Sprzedawca"}, "buyer": {"identifier": {"type": "Nip", "value":
            "1111111111"}, "name": "Nabywca"}, "netAmount": 100, "grossAmount": 123.5,
            "vatAmount": 23.5, "currency": "PLN", "invoicingMode": "Online",
            "invoiceType": "Vat"}]})",
        list));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].KsefNumber, u"5265877635-20260105-0100001AF629-AF"_s);
    // The buyer's number lies one level deeper than the seller's, inside an identifier with a
    // type.
    EXPECT_EQ(list[0].BuyerId, u"1111111111"_s);
    EXPECT_EQ(list[0].GrossAmount, 123.5);
    // Records arrive unmarked, so whoever shows the list has to mark the ones to import.
    EXPECT_EQ(list[0].SelectedForImport, 0);
    // Empty text, a root that is no object, invoices that are no array, an array element that is
    // no object, and JSON cut in the middle.
    for (const char* bad : {"", "[]", "{\"invoices\": 3}", "{\"invoices\": [1]}", "{\"inv"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ReadKsefExportMetadata(bad, list));
        // The record read earlier is still there: a refused text leaves the list as it was.
        EXPECT_EQ(list.size(), 1u);
    }
}

} // namespace

// The names of an invoice's rows become the entry's description as far as the field holds them,
// and the report says when it could not hold them all.
TEST(KsefConverterDescription, KeptWholeWhereTheFieldHoldsItAndToldWhereNot)
{
    // This test has no fixture, so it puts the factory in place itself.
    UseLedgerFactory();
    // Only the first row carries the net of 100.00 and the others 0.00, so the rows add up to the
    // same net however many names there are. Numbering starts at 1.
    const auto rows = [](const QStringList& names) {
        QString xml;
        for (qsizetype i = 0; i < names.size(); ++i)
            xml += u"<FaWiersz><NrWierszaFa>%1</NrWierszaFa><P_7>%2</P_7><P_11>%3</P_11>"
                   u"<P_12>23</P_12></FaWiersz>"_s.arg(i + 1)
                       .arg(names[i], i == 0 ? u"100.00"_s : u"0.00"_s);
        return xml;
    };
    const QString milk = u"Mleko 3,2% w kartonie 1 l, zgrzewka"_s;
    const QString fridge = u"promocja lodówka pełna mleka"_s;
    const QString longName(200, u'ą'); // 400 bytes: more than the field holds
    // Names are joined by a space. The long one keeps 127 of its 200 characters, or 254 bytes at
    // two bytes each; the cut falls between characters and never inside one.
    struct Case
    {
        QStringList Names;
        QString Description;
        bool Told;
    } cases[] = {
        {{milk, fridge}, milk + u' ' + fridge, false},
        {{longName}, QString(127, u'ą'), true},
    };
    for (const Case& c : cases) {
        TempDir dir;
        Fa3Invoice invoice;
        invoice.Rows = rows(c.Names);
        ASSERT_EQ(Fa3SchemaErrors(invoice.Xml()), QString());
        Converter converter;
        converter.Options.Source = 2;
        converter.SetOwnInvoices(true);
        converter.SetForeignInvoices(false);
        converter.Options.Files = {dir.Write(u"faktura.xml"_s, invoice.Xml())};
        converter.DefaultVatRate = 23;
        QStringList messages;
        converter.Messages = &messages;
        TBookItemsList items;
        converter.SetBookItemsList(&items);
        ASSERT_TRUE(converter.Convert());
        // Asserted before the first entry is read, as the number of entries itself is not the
        // subject here.
        ASSERT_GT(items.GetCount(), 0);
        EXPECT_EQ(items.GetItem(0)->EventDescription.GetValue(), c.Description);
        // Only the words about the description are searched for, so other lines in the report do
        // not matter; the short case must not contain them at all.
        EXPECT_EQ(messages.join(u'\n').contains(u"opis zdarzenia zawiera pierwsze 127 z 200"_s),
                  c.Told)
            << messages.join(u'\n').toStdString();
    }
}
