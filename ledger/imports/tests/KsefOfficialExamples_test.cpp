// The Ministry of Finance's example e-invoices through the conversion, as a sale and as a
// purchase: the bookings each kind asks for by its own fields and the VAT act, every file booked
// or reported and none booked as zero, and one conversion for files, the on-line export and the
// collective entries.
#include "KsefConverter.h"
#include "KsefFaTestSupport.h"
#include "KsefTestSupport.h"
#include "LedgerTestSupport.h"

#include "BookItem.h"
#include "DateUtils.h"
#include "Golden.h"
#include "Ksef2Client.h"
#include "StoredValues.h"
#include "TempDir.h"
#include "VatItem.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;
using Converter = Kseftolgconverter::TKsefToLgConverter;

namespace {

QString Money(Currency amount)
{
    return QString::fromLatin1(FloatToDBText(amount.ForDisplay(), 2));
}

QString Day(TDateTime date)
{
    return QString::fromLatin1(DateToDBText(date));
}

// One entry per line: number, amount, shown in the book or not, contractor, then the VAT part:
// qualification, sales, purchase, procedure and GTU markers, issue and sale dates and its rows
// (rate: net/VAT/gross), or noVAT.
QStringList Describe(const TBookItemsList& list)
{
    QStringList lines;
    for (int i = 0; i < list.GetCount(); ++i) {
        const TBookItem& e = *list.GetItem(i);
        const TVatRecord& vat = *e.VatRecordObject;
        QString line = u"%1 | %2 | %3 | %4 | "_s.arg(
            e.DocumentSeqNo.GetValue(), Money(e.Amount.GetValue()),
            e.Investment.GetValue() ? u"hidden"_s : u"shown"_s,
            e.UndefinedCustomer.GetValue() ? u"-"_s : e.CustomerObject->VatId.GetValue());
        if (vat.SkipVatAccounting.GetValue()) {
            lines << line + u"noVAT"_s;
            continue;
        }
        QStringList rows;
        for (int r = 0; r < vat.Items->GetCount(); ++r) {
            const TVatItem& row = *vat.Items->GetItem(r);
            rows << u"%1:%2/%3/%4"_s.arg(row.TaxRate.GetValue())
                        .arg(Money(row.NetValue.GetValue()), Money(row.TaxAmount.GetValue()),
                             Money(row.GrossValue.GetValue()));
        }
        lines << line + u"q%1 s%2 p%3 r%4 g%5 %6/%7 %8"_s.arg(vat.VatQualification.GetValue())
                            .arg(vat.SalesDocumentOptions.GetValue())
                            .arg(vat.PurchaseDocumentOptions.GetValue())
                            .arg(vat.Procedures.GetValue())
                            .arg(vat.ProductGroups.GetValue())
                            .arg(Day(vat.InvoiceDate.GetValue()), Day(vat.DateOfSale.GetValue()),
                                 rows.join(u' '));
        EXPECT_EQ(Day(vat.VatDate.GetValue()), Day(vat.InvoiceDate.GetValue()));
        EXPECT_EQ(Day(vat.ReceptionDate.GetValue()), Day(vat.InvoiceDate.GetValue()));
    }
    return lines;
}

QString Example(const QString& name)
{
    return QFileInfo(Fa3Examples().value(0)).path() + u'/' + name;
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Whether the invoice states any amount other than 0 (net, VAT or total fields of Fa).
bool StatesAmounts(const QByteArray& xml)
{
    static const QRegularExpression amount(u"<(P_13_\\d+|P_14_\\d+W?|P_15)>(-?[0-9.]+)</"_s);
    auto it = amount.globalMatch(QString::fromUtf8(xml));
    while (it.hasNext())
        if (it.next().captured(2).toDouble() != 0)
            return true;
    return false;
}

class KsefOfficialExamplesTest : public testing::Test
{
protected:
    void SetUp() override { UseLedgerFactory(); }
    // The files as the company's sales (own) or purchases, the company known by its tax number.
    QStringList Convert(const QStringList& files, bool own, const QString& company,
                        TBookItemsList& items, ImportedEntryNotes* notes = nullptr)
    {
        Converter converter;
        converter.Options.Source = 2;
        converter.SetOwnInvoices(own);
        converter.SetForeignInvoices(!own);
        converter.Options.Files = files;
        converter.DefaultVatRate = 23;
        converter.CompanyTaxId = company;
        QStringList messages;
        converter.Messages = &messages;
        converter.SetBookItemsList(&items);
        EXPECT_TRUE(converter.Convert());
        if (notes)
            *notes = converter.Notes;
        return messages;
    }
    // Who each entry's invoice names where the company should stand; "" for none.
    static QStringList OtherParties(const TBookItemsList& items, const ImportedEntryNotes& notes)
    {
        QStringList parties;
        for (int i = 0; i < items.GetCount(); ++i) {
            const auto note = notes.find(items.GetItem(i));
            parties << (note == notes.end() ? QString() : note->second.OtherParty);
        }
        return parties;
    }
};

struct Booking
{
    const char* File;
    bool Sale;
    const char* Company; // the company's tax number
    std::vector<const char*> Entries;
    std::vector<const char*> Report; // whole lines; the last is the summary when any
};

// Worked out from each invoice's fields: margin invoices dated by P_1 and P_6, their taxed rows
// at their rate beside the margin part (P_13_11) without VAT of its own, FP and GTU kept on a
// sale; a simplified invoice's net and VAT from its gross (450 × 23 / 123 = 84.15); rows at their
// own exchange rates (4060 × 4.4080 + 5000 × 4.5005 + 4500 × 4.3250 = 59 861.48) with the VAT
// in złoty as stated; a shared purchase at the company's share (50 % of 16 260.16 and 3 739.84).
const Booking kBookings[] = {
    {"FA3_MF_08.xml",
     true,
     "9999999999",
     {"FM2026/02/150 | 15000.00 | shown | 1111111111 | q1 s33 p0 r64 g64 2026-02-27/2026-01-27 "
      "-3:15000.00/0.00/15000.00"},
     {}},
    {"FA3_MF_08.xml",
     false,
     "1111111111",
     {"FM2026/02/150 | 15000.00 | shown | 9999999999 | q1024 s0 p32 r64 g64 "
      "2026-02-27/2026-01-27 -3:15000.00/0.00/15000.00"},
     {}},
    {"FA3_MF_19.xml",
     true,
     "9999999999",
     {"FM2026/02/150 | 813.00 | shown | 1111111111 | q1 s0 p0 r0 g0 2026-02-15/2026-01-27 "
      "23:813.00/187.00/1000.00",
      "FM2026/02/150 | 2000.00 | shown | 1111111111 | q1 s32 p0 r32 g0 2026-02-15/2026-01-27 "
      "-3:2000.00/0.00/2000.00"},
     {}},
    {"FA3_MF_19.xml",
     false,
     "1111111111",
     {"FM2026/02/150 | 813.00 | shown | 9999999999 | q1024 s0 p0 r0 g0 2026-02-15/2026-01-27 "
      "23:813.00/187.00/1000.00",
      "FM2026/02/150 | 2000.00 | shown | 9999999999 | q1024 s0 p32 r32 g0 "
      "2026-02-15/2026-01-27 -3:2000.00/0.00/2000.00"},
     {}},
    {"FA3_MF_15.xml",
     true,
     "9999999999",
     {"FV2026/02/150 | 365.85 | shown | 1111111111 | q1 s0 p0 r0 g0 2026-02-15/2026-01-03 "
      "23:365.85/84.15/450.00"},
     {}},
    {"FA3_MF_16.xml",
     true,
     "9999999999",
     {"FV2026/02/150 | 365.85 | shown | 1111111111 | q1 s0 p0 r0 g0 2026-02-15/2026-01-03 "
      "23:365.85/84.15/450.00"},
     {}},
    {"FA3_MF_16.xml",
     false,
     "1111111111",
     {"FV2026/02/150 | 365.85 | shown | 9999999999 | q1024 s0 p0 r0 g0 2026-02-15/2026-01-03 "
      "23:365.85/84.15/450.00"},
     {}},
    {"FA3_MF_21.xml",
     true,
     "9999999999",
     {"FV2026/02/150 | 59861.48 | shown | 1111111111 | q1 s0 p0 r0 g0 2026-02-15/2026-02-15 "
      "23:59861.48/13768.14/73629.62"},
     {}},
    {"FA3_MF_10.xml",
     true,
     "9999999999",
     {"FZ2026/02/150 | 16260.16 | shown | 1111111111 | q1 s0 p0 r0 g0 2026-02-15/2026-02-15 "
      "23:16260.16/3739.84/20000.00"},
     {}},
    {"FA3_MF_10.xml",
     false,
     "1111111111",
     {"FZ2026/02/150 | 8130.08 | shown | 9999999999 | q1024 s0 p0 r0 g0 2026-02-15/2026-02-15 "
      "23:8130.08/1869.92/10000.00"},
     {"FA3_MF_10.xml: Zakup wspólny z dodatkowymi nabywcami: zaksięgowano udział firmy 50 % "
      "kwot netto i VAT każdej stawki.",
      "Faktury przygotowane do zaksięgowania: 1, pominięte: 0."}},
    {"FA3_MF_10.xml",
     false,
     "PL 333-333-33-33",
     {"FZ2026/02/150 | 8130.08 | shown | 9999999999 | q1024 s0 p0 r0 g0 2026-02-15/2026-02-15 "
      "23:8130.08/1869.92/10000.00"},
     {"FA3_MF_10.xml: Zakup wspólny z dodatkowymi nabywcami: zaksięgowano udział firmy 50 % "
      "kwot netto i VAT każdej stawki.",
      "Faktury przygotowane do zaksięgowania: 1, pominięte: 0."}},
    {"FA3_MF_10.xml",
     false,
     "5555555555",
     {},
     {"FA3_MF_10.xml: Faktura ma dodatkowych nabywców, a NIP firmy (5555555555) nie wskazuje "
      "żadnego z nabywców, więc nie można ustalić udziału firmy; dokument został pominięty.",
      "Faktury przygotowane do zaksięgowania: 0, pominięte: 1."}},
};

TEST_F(KsefOfficialExamplesTest, EachKindIsBookedAsItsFieldsSay)
{
    for (const Booking& b : kBookings) {
        SCOPED_TRACE(std::string(b.File) + (b.Sale ? " sale " : " purchase ") + b.Company);
        TBookItemsList items;
        const QStringList report = Convert({Example(QString::fromUtf8(b.File))}, b.Sale,
                                           QString::fromUtf8(b.Company), items);
        QStringList entries;
        for (const char* e : b.Entries)
            entries << QString::fromUtf8(e);
        EXPECT_EQ(Describe(items), entries);
        QStringList expectedReport;
        for (const char* line : b.Report)
            expectedReport << QString::fromUtf8(line);
        EXPECT_EQ(report, expectedReport);
    }
}

// The side imported must name the company: a purchase taken as the company's own sale, or a sale
// taken as a purchase, is noted with the tax number the invoice names there, and booked as
// before. The company stands for itself also as an additional buyer, by its digits however its
// number is written; a company without a number is never asked about.
TEST_F(KsefOfficialExamplesTest, AnInvoiceNamingAnotherFirmForTheCompanyIsNoted)
{
    const struct
    {
        const char* File;
        bool Own;
        const char* Company;
        const char* Note;  // for every entry of the invoice; null: the invoice is left out
        const char* Named; // the company that side names, booked alike
    } cases[] = {
        {"FA3_MF_01.xml", true, "9999999999", "", "9999999999"},
        {"FA3_MF_01.xml", false, "1111111111", "", "1111111111"},
        {"FA3_MF_01.xml", true, "1111111111", "sprzedawcą jest NIP 9999999999, nie firma",
         "9999999999"},
        {"FA3_MF_01.xml", false, "9999999999", "nabywcą jest NIP 1111111111, nie firma",
         "1111111111"},
        {"FA3_MF_02.xml", true, "1111111111", "sprzedawcą jest NIP 9999999999, nie firma",
         "9999999999"},
        {"FA3_MF_01.xml", true, "PL 999-999-99-99", "", "9999999999"},
        {"FA3_MF_01.xml", true, "", "", "9999999999"},
        {"FA3_MF_10.xml", false, "3333333333", "", "3333333333"},
        // The company is none of the buyers whose shares it names.
        {"FA3_MF_10.xml", false, "2222222222", nullptr, nullptr},
        {"FA3_MF_26.xml", false, "1111111111", "nabywcą jest NIP 2222222222, nie firma",
         "2222222222"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.File) + (c.Own ? " own " : " foreign ") + c.Company);
        TBookItemsList items;
        ImportedEntryNotes notes;
        Convert({Example(QString::fromUtf8(c.File))}, c.Own, QString::fromUtf8(c.Company), items,
                &notes);
        if (!c.Note) {
            EXPECT_EQ(items.GetCount(), 0);
            continue;
        }
        ASSERT_GT(items.GetCount(), 0);
        EXPECT_EQ(OtherParties(items, notes),
                  QStringList(items.GetCount(), QString::fromUtf8(c.Note)));
        // The note changes nothing of what is booked.
        TBookItemsList named;
        Convert({Example(QString::fromUtf8(c.File))}, c.Own, QString::fromUtf8(c.Named), named);
        EXPECT_EQ(Describe(items), Describe(named));
    }
    // Every kind of the Ministry's examples, on the side it is issued for, names the company.
    for (const QString& file : Fa3Examples()) {
        SCOPED_TRACE(file.toStdString());
        for (const bool own : {true, false}) {
            const QByteArray xml = Bytes(file);
            const QString party = own ? u"Podmiot1"_s : u"Podmiot2"_s;
            const QRegularExpression nip(party + u">\\s*<DaneIdentyfikacyjne>\\s*<NIP>(\\d+)<"_s);
            const QRegularExpressionMatch named = nip.match(QString::fromUtf8(xml));
            if (!named.hasMatch())
                continue; // a buyer without a Polish tax number
            TBookItemsList items;
            ImportedEntryNotes notes;
            Convert({file}, own, named.captured(1), items, &notes);
            EXPECT_EQ(OtherParties(items, notes), QStringList(items.GetCount(), QString()));
        }
    }
}

// A prefixed copy holds the same parties: the additional buyer and its share are found in it.
TEST_F(KsefOfficialExamplesTest, APrefixedCopyIsBookedAsTheOriginal)
{
    TempDir dir;
    for (const char* name : {"FA3_MF_10.xml", "FA3_MF_14.xml", "FA3_MF_19.xml"}) {
        SCOPED_TRACE(name);
        const QString original = Example(QString::fromUtf8(name));
        const QString copy =
            dir.Write(QString::fromUtf8(name), WithPrefix(Bytes(original), u"tns"_s));
        for (const bool own : {true, false}) {
            TBookItemsList plain;
            TBookItemsList prefixed;
            EXPECT_EQ(Convert({copy}, own, u"3333333333"_s, prefixed),
                      Convert({original}, own, u"3333333333"_s, plain));
            EXPECT_EQ(Describe(prefixed), Describe(plain));
            EXPECT_GT(prefixed.GetCount(), 0);
        }
    }
}

// Every file and side: entries that carry the invoice's amounts, or a line saying why it was
// left out; never entries of nothing from an invoice that states amounts.
TEST_F(KsefOfficialExamplesTest, EveryExampleIsBookedOrReportedNeverZero)
{
    const QStringList files = Fa3Examples();
    ASSERT_EQ(files.size(), 26);
    for (const bool own : {true, false}) {
        int booked = 0;
        int skipped = 0;
        for (const QString& file : files) {
            const QString name = QFileInfo(file).fileName();
            SCOPED_TRACE(name.toStdString() + (own ? " sale" : " purchase"));
            TBookItemsList items;
            const QStringList report = Convert({file}, own, u"1111111111"_s, items);
            const bool left = report.filter(name + u": "_s).filter(u"pominięty"_s).size() == 1;
            if (left) {
                ++skipped;
                EXPECT_EQ(items.GetCount(), 0);
                EXPECT_EQ(report.last(),
                          u"Faktury przygotowane do zaksięgowania: 0, pominięte: 1."_s);
                continue;
            }
            ++booked;
            ASSERT_GT(items.GetCount(), 0);
            if (!StatesAmounts(Bytes(file)))
                continue;
            bool something = false;
            for (int i = 0; i < items.GetCount(); ++i) {
                const TBookItem& e = *items.GetItem(i);
                something = something || e.Amount.GetValue() != Currency();
                for (int r = 0; r < e.VatRecordObject->Items->GetCount(); ++r) {
                    const TVatItem& row = *e.VatRecordObject->Items->GetItem(r);
                    something = something || row.NetValue.GetValue() != Currency() ||
                                row.TaxAmount.GetValue() != Currency();
                }
            }
            EXPECT_TRUE(something) << Describe(items).join(u'\n').toStdString();
        }
        // Together the report counts them all.
        TBookItemsList items;
        const QStringList report = Convert(files, own, u"1111111111"_s, items);
        EXPECT_EQ(report.last(),
                  u"Faktury przygotowane do zaksięgowania: %1, pominięte: %2."_s.arg(booked).arg(
                      skipped));
        // The invoices without a rate of exchange are the only ones left out.
        EXPECT_EQ(skipped, 2);
    }
}

// Texts are what the file says: not UTF-8 or longer than the books' field, the invoice is
// reported and left out.
TEST_F(KsefOfficialExamplesTest, TextsTheBooksCannotHoldAsTheyStandAreReported)
{
    const QByteArray original = Bytes(Example(u"FA3_MF_01.xml"_s));
    ASSERT_TRUE(original.contains("<Nazwa>F.H.U. Jan Kowalski</Nazwa>"));
    const auto withBuyer = [&](const QByteArray& name) {
        return QByteArray(original).replace("<Nazwa>F.H.U. Jan Kowalski</Nazwa>",
                                            "<Nazwa>" + name + "</Nazwa>");
    };
    const struct
    {
        const char* Name;
        QByteArray Xml;
        const char* Reason;
    } cases[] = {
        {"not UTF-8", withBuyer("Pawe\xB3 Kowalski"), "kodowaniu UTF-8"},
        {"overlong", withBuyer("Pawe\xC5\x82 \xC0\xAF"), "kodowaniu UTF-8"},
        {"Windows-1250 declared",
         QByteArray(original).replace("encoding=\"UTF-8\"", "encoding=\"windows-1250\""),
         "kodowanie windows-1250"},
        {"a buyer's name beyond the field", withBuyer(QString(300, u'ą').toUtf8()),
         "Faktura::Podmiot2::DaneIdentyfikacyjne::Nazwa"},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TBookItemsList items;
        const QStringList report = Convert({dir.Write(u"a.xml"_s, c.Xml)}, true, {}, items);
        EXPECT_EQ(items.GetCount(), 0);
        ASSERT_EQ(report.size(), 2) << report.join(u'\n').toStdString();
        EXPECT_TRUE(report[0].startsWith(u"a.xml: "_s)) << report[0].toStdString();
        EXPECT_TRUE(report[0].contains(QString::fromUtf8(c.Reason))) << report[0].toStdString();
        EXPECT_TRUE(report[0].endsWith(u"dokument został pominięty."_s));
    }
    // An amount of a megabyte is reported by its start and its length, in a short line.
    {
        TBookItemsList items;
        const QByteArray amount = QByteArray(1 << 20, 'x') + "1666.66";
        const QStringList report =
            Convert({dir.Write(u"c.xml"_s, QByteArray(original).replace(
                                               "<P_13_1>1666.66<", "<P_13_1>" + amount + '<'))},
                    true, {}, items);
        EXPECT_EQ(
            report.filter(u"…\", %1 znaków) pola \"Faktura::Fa::P_13_1\""_s.arg(amount.size()))
                .size(),
            1)
            << report.join(u'\n').left(2000).toStdString();
        for (const QString& line : report)
            EXPECT_LT(line.size(), 1000);
    }
    // A name as long as the field allows is kept whole.
    TBookItemsList items;
    const QString longest(127, u'ą');
    EXPECT_EQ(Convert({dir.Write(u"b.xml"_s, withBuyer(longest.toUtf8()))}, true, {}, items),
              QStringList());
    ASSERT_GT(items.GetCount(), 0);
    EXPECT_EQ(items.GetItem(0)->CustomerObject->Name.GetValue(), longest);
}

// The file import, the on-line export and the collective entries share the one conversion.
class KsefConversionPathsTest : public KsefOfficialExamplesTest
{
protected:
    static void SetUpTestSuite() { UseKsefTestLanguage(); }
    static void TearDownTestSuite()
    {
        Ksef2client::RecreateKsef2Client();
        Ksef2client::TKsef2Client::SetPause(nullptr);
    }
};

TEST_F(KsefConversionPathsTest, OnlineExportIsBookedAsTheFile)
{
    FakeKsef service;
    Ksef2client::TKsef2Client::SetPause([](int) {});
    for (const char* name : {"FA3_MF_16.xml", "FA3_MF_19.xml", "FA3_MF_21.xml"}) {
        SCOPED_TRACE(name);
        const QString file = Example(QString::fromUtf8(name));
        Ksef2client::RecreateKsef2Client();
        service.Script(u"{\"invoiceFiles\": [\"%1\"]}"_s.arg(file).toUtf8());
        Ksef2client::TCreateNewAuthParams params;
        params.CredentialType = 1;
        params.KsefToken = u"ksef-token"_s;
        params.Nip = u"5265877635"_s;
        ASSERT_TRUE(Ksef2client::GetKsef2Client().CreateNewAuth(params));
        Converter converter;
        converter.Options.Source = 1;
        converter.Options.SubjectType = 0;
        converter.Options.InvoiceKinds = 0x7f;
        converter.Options.DateFrom = EncodeDate(2026, 2, 1);
        converter.Options.DateTo = EncodeDate(2026, 2, 28) + 0.99;
        converter.DefaultVatRate = 23;
        QStringList messages;
        converter.Messages = &messages;
        TBookItemsList online;
        converter.SetBookItemsList(&online);
        ASSERT_TRUE(converter.Convert()) << service.Problems().join(u'\n').toStdString();
        EXPECT_EQ(service.Problems(), QStringList());
        EXPECT_EQ(messages, QStringList());
        TBookItemsList fromFile;
        Convert({file}, true, {}, fromFile);
        ASSERT_GT(online.GetCount(), 0);
        EXPECT_EQ(Describe(online), Describe(fromFile));
        EXPECT_FALSE(online.GetItem(0)->KsefNo.GetValue().isEmpty());
    }
}

TEST_F(KsefConversionPathsTest, CollectiveEntriesSumTheConvertedEntries)
{
    // A margin sale stays out of the sales sum; its purchase counts with its taxed part.
    const struct
    {
        const char* File;
        bool Sale;
        const char* Sum; // null: no collective entry
    } cases[] = {
        {"FA3_MF_16.xml", true, "365.85"},   {"FA3_MF_16.xml", false, "365.85"},
        {"FA3_MF_21.xml", true, "59861.48"}, {"FA3_MF_19.xml", false, "2813.00"},
        {"FA3_MF_19.xml", true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.File) + (c.Sale ? " sale" : " purchase"));
        Converter converter;
        converter.Options.Source = 2;
        converter.SetOwnInvoices(c.Sale);
        converter.SetForeignInvoices(!c.Sale);
        converter.Options.Files = {Example(QString::fromUtf8(c.File))};
        converter.Options.PitBookingMethod = 2;
        converter.Options.DateTo = EncodeDate(2026, 2, 28) + 0.99;
        converter.DefaultVatRate = 23;
        converter.CompanyTaxId = u"1111111111"_s;
        TBookItemsList items;
        converter.SetBookItemsList(&items);
        ASSERT_TRUE(converter.Convert());
        ASSERT_GT(items.GetCount(), 0);
        for (int i = 0; i < items.GetCount(); ++i)
            EXPECT_TRUE(items.GetItem(i)->Investment.GetValue());
        TBookItemsList collective;
        converter.SetCollectiveBookItemsList(&collective);
        converter.BookCollectiveItems();
        if (!c.Sum) {
            EXPECT_EQ(collective.GetCount(), 0);
            continue;
        }
        ASSERT_EQ(collective.GetCount(), 1);
        EXPECT_EQ(Money(collective.GetItem(0)->Amount.GetValue()), QString::fromUtf8(c.Sum));
    }
}

// Every example as a sale and as a purchase against its golden file: the entries with their
// qualifications, special qualifications, markers and rows, and the report.
TEST_F(KsefOfficialExamplesTest, EveryExampleIsBookedAsItsGoldenFileSays)
{
    QStringList lines;
    for (const bool own : {true, false})
        for (const QString& file : Fa3Examples()) {
            lines << QFileInfo(file).fileName() + (own ? u" as a sale"_s : u" as a purchase"_s);
            TBookItemsList items;
            lines << Convert({file}, own, u"1111111111"_s, items);
            lines << Describe(items);
            for (int i = 0; i < items.GetCount(); ++i)
                lines << u"special %1"_s.arg(
                    items.GetItem(i)->VatRecordObject->SpecialVatQualifications.GetValue());
        }
    EXPECT_TRUE(MatchesGolden(QStringLiteral(LG_TEST_DATA "/KsefExamplesBooked.golden"),
                              (lines.join(u'\n') + u'\n').toUtf8()));
}

} // namespace
