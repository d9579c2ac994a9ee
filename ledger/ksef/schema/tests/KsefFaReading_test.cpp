// What the reader makes of a document's bytes: UTF-8 only, elements by their namespace whatever
// prefix binds it, the Ministry's examples read whole whether prefixed or not.
#include "KsefFaTestSupport.h"

#include <QFile>
#include <QFileInfo>

using namespace KsefFa_v3_0;
using namespace Qt::StringLiterals;

namespace {

// Returns a value, so it cannot use ASSERT. If the file does not open, the failure is recorded and
// the result is an empty array, which the caller goes on to read.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Passes the bytes as a view with an explicit length, without copying, so xml must live until the
// call returns. The result is the refusal text, empty when the document was read.
QString Read(ReportingKsefFa& invoice, const QByteArray& xml)
{
    return invoice.ReadInvoice(std::string_view(xml.constData(), std::size_t(xml.size())));
}

} // namespace

// The examples use repeated parties, contacts, corrected invoices, partial advances and payment
// terms: a prefixed copy must keep every one of them.
TEST(KsefFaReadingTest, ExamplesReadTheSameUnderAnyPrefix)
{
    const QStringList files = Fa3Examples();
    // Without a fixed count, a missing or misplaced folder of examples would leave the loop
    // nothing to do and the test would pass.
    ASSERT_EQ(files.size(), 26);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QByteArray xml = FileBytes(file);
        ReportingKsefFa plain;
        ASSERT_EQ(Read(plain, xml), QString());
        EXPECT_EQ(plain.Reports, QStringList());
        for (const QString& prefix : {u"tns"_s, u"fa"_s}) {
            ReportingKsefFa prefixed;
            const QByteArray copy = WithPrefix(xml, prefix);
            // Makes sure the prefix was really put in; otherwise the comparison below would set a
            // document against itself.
            ASSERT_NE(copy, xml);
            ASSERT_EQ(Read(prefixed, copy), QString());
            EXPECT_EQ(prefixed.Reports, QStringList());
            // The sources differ in their prefixes, so the two bindings are compared by what they
            // write. A repeated element lost under a prefix would show here.
            EXPECT_EQ(prefixed.Written(), plain.Written());
        }
    }
}

TEST(KsefFaReadingTest, RepeatedElementsOfAPrefixedExampleAreRead)
{
    ReportingKsefFa invoice;
    // value(0) gives an empty string for an empty list, where at(0) would be an access out of
    // range.
    const QString dir = QFileInfo(Fa3Examples().value(0)).path();
    ASSERT_EQ(Read(invoice, WithPrefix(FileBytes(dir + u"/FA3_MF_14.xml"_s), u"tns"_s)), QString());
    TKsefFa_Faktura& root = invoice.Root();
    // Two third parties are expected. ASSERT stops before the lines below dereference items that
    // do not exist.
    ASSERT_EQ(root.Podmiot3->LastItemIndex(), 1);
    // The roles 4 and 3 differ, so the checks also prove that the parties kept their order.
    EXPECT_EQ(root.Podmiot3->ItemAt(0)->Rola->Value()->GetText(), u"4"_s);
    EXPECT_EQ(root.Podmiot3->ItemAt(1)->Rola->Value()->GetText(), u"3"_s);
    // At least one contact must be read; an empty list has a last index below 0.
    EXPECT_GE(root.Podmiot1->DaneKontaktowe->LastItemIndex(), 0);
}

// Each case: a change of the minimal invoice's text and what reading it gives.
struct ReadingCase
{
    const char* Name;
    // A plain function pointer, which lambdas without captures convert to. The document is thus
    // made inside the running test, where a failed check in Replaced is recorded under the name of
    // its case.
    QByteArray (*Make)();
    const char* Refusal;   // a part of the refusal; null: read
    const char* BuyerName; // the buyer's name read; null: the buyer is missing
};

// Changes all occurrences of the text in the minimal invoice. The check that it occurs at all
// keeps a case from quietly reading the unchanged invoice.
QByteArray Replaced(const char* from, const QByteArray& to)
{
    QByteArray xml = MinimalInvoice();
    EXPECT_TRUE(xml.contains(from)) << from;
    return xml.replace(from, to);
}

// The byte cases break UTF-8 in different ways: C3 must be followed by a continuation byte and 28
// is none; C0 AF and E0 80 AF are longer forms of 2F, the slash; B9 is a continuation byte with no
// start. The declared windows-1250 is refused for the declaration alone, since ASCII bytes are
// valid UTF-8.
const ReadingCase kReadingCases[] = {
    {"declared utf-8 in small letters", [] { return MinimalInvoice(); }, nullptr, "Nabywca"},
    {"no declaration", [] { return Replaced("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n", {}); },
     nullptr, "Nabywca"},
    {"an invalid UTF-8 byte in the buyer's name",
     [] { return Replaced("<Nazwa>Nabywca", "<Nazwa>Naby\xC3\x28wca"); }, "UTF-8", nullptr},
    {"an overlong two-byte form",
     [] { return Replaced("<Nazwa>Nabywca", "<Nazwa>Naby\xC0\xAFwca"); }, "UTF-8", nullptr},
    {"an overlong three-byte form",
     [] { return Replaced("<Nazwa>Nabywca", "<Nazwa>Naby\xE0\x80\xAFwca"); }, "UTF-8", nullptr},
    {"a Windows-1250 letter", [] { return Replaced("<Nazwa>Nabywca", "<Nazwa>Nabywca \xB9"); },
     "UTF-8", nullptr},
    {"Windows-1250 declared over plain ASCII",
     [] { return Replaced("encoding=\"utf-8\"", "encoding=\"windows-1250\""); }, "windows-1250",
     nullptr},
    {"a root of another namespace",
     [] {
         return Replaced("xmlns=\"http://crd.gov.pl/wzor/2025/06/25/13775/\"",
                         "xmlns=\"http://crd.gov.pl/wzor/2023/06/29/12648/\"");
     },
     "nie jest fakturą", nullptr},
    {"the buyer under its own prefix bound to FA(3)",
     [] {
         // Opening and closing tags are changed separately and must match. The children keep no
         // prefix and stay in the default namespace, which is the same one.
         QByteArray xml = Replaced("<Podmiot2>", "<k:Podmiot2 xmlns:k=\"http://crd.gov.pl/wzor/"
                                                 "2025/06/25/13775/\">");
         return xml.replace("</Podmiot2>", "</k:Podmiot2>");
     },
     nullptr, "Nabywca"},
    {"the buyer's name under a prefix of the parent's scope",
     [] {
         // The prefix is declared on the root but used several levels down, so the reader must
         // look through the scopes of the ancestors.
         QByteArray xml = Replaced("<Faktura ", "<Faktura xmlns:k=\"http://crd.gov.pl/wzor/"
                                                "2025/06/25/13775/\" ");
         return xml.replace("<Nazwa>Nabywca</Nazwa>", "<k:Nazwa>Nabywca</k:Nazwa>");
     },
     nullptr, "Nabywca"},
    {"the buyer in another namespace by default",
     [] { return Replaced("<Podmiot2>", "<Podmiot2 xmlns=\"http://example.com/inna\">"); }, nullptr,
     nullptr},
    {"the buyer under a prefix of another namespace",
     [] {
         // Just the buyer element changes namespace; its children remain in the invoice's own.
         // They must still be passed over, because their parent is not the invoice's Podmiot2.
         QByteArray xml = Replaced("<Podmiot2>", "<k:Podmiot2 xmlns:k=\"http://example.com/\">");
         return xml.replace("</Podmiot2>", "</k:Podmiot2>");
     },
     nullptr, nullptr},
};

TEST(KsefFaReadingTest, BytesAreReadOnlyAsUtf8AndByNamespace)
{
    for (const ReadingCase& c : kReadingCases) {
        SCOPED_TRACE(c.Name);
        ReportingKsefFa invoice;
        const QString refusal = Read(invoice, c.Make());
        if (c.Refusal) {
            EXPECT_TRUE(refusal.contains(QString::fromUtf8(c.Refusal))) << refusal.toStdString();
            // Nothing of a refused document reaches the binding.
            EXPECT_EQ(invoice.Root().Podmiot2->DaneIdentyfikacyjne->Nazwa->Value()->GetText(),
                      QString());
            // A refused document has no buyer or reports worth comparing, so the remaining checks
            // are skipped.
            continue;
        }
        ASSERT_EQ(refusal, QString());
        // The binding has a Podmiot2 object even when the document gave none, so this reference
        // holds in the cases of a missing buyer too.
        const TKsefFa_FakturaPodmiot2& buyer = *invoice.Root().Podmiot2;
        if (c.BuyerName) {
            EXPECT_EQ(buyer.DaneIdentyfikacyjne->Nazwa->Value()->GetText(),
                      QString::fromUtf8(c.BuyerName));
            EXPECT_EQ(invoice.Reports, QStringList());
        } else {
            EXPECT_EQ(buyer.DaneIdentyfikacyjne->Nazwa->Value()->GetText(), QString());
            // One report for the buyer as a whole: the elements missing inside it are not reported
            // one by one.
            EXPECT_EQ(invoice.Reports, QStringList({u"element: Faktura/Podmiot2"_s}));
        }
    }
}
