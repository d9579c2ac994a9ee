// Reading documents: matching, choices, prefixes, and every kind of bad input.
#include "XsdTestSupport.h"

#include "Stream.h"
#include "TempDir.h"

namespace {

bool Load(TXsdDocument& document, std::string_view text)
{
    // False stands for text that cannot be parsed, with the reason in ParseError(). A missing
    // required part takes another way out: it is reported to the binding and, with no handler and
    // IgnoreErrors off, thrown from this call.
    return document.LoadFromText(text);
}

// Naglowek (required) with a required attribute, Podmiot (optional), a choice of Osoba and Firma.
struct Tree
{
    // The nodes are made with plain new but belong to the parent passed in, so nothing here
    // deletes them and the pointers are good just as long as the binding lives. Elements start out
    // required, which is why Podmiot needs Required = 0, while the attribute has to be made
    // required by hand.
    explicit Tree(TestBinding& binding)
    {
        header = new TXsdElement(&binding.Root(), QStringLiteral("Naglowek"), 0);
        code = new TXsdElement(header, QStringLiteral("Kod"), 1);
        kind = code->AddAttribute(QStringLiteral("rodzaj"), 1);
        kind->Required = true;
        year = new TXsdElement(header, QStringLiteral("Rok"), 10);
        subject = new TXsdElement(&binding.Root(), QStringLiteral("Podmiot"), 0);
        subject->Required = 0;
        person = new TXsdElement(subject, QStringLiteral("Osoba"), 1);
        company = new TXsdElement(subject, QStringLiteral("Firma"), 1);
        subject->AddChoice({person, company});
    }
    TXsdElement* header;
    TXsdElement* code;
    TXsdAttribute* kind;
    TXsdElement* year;
    TXsdElement* subject;
    TXsdElement* person;
    TXsdElement* company;
};

// Nieznany is not in the tree and holds a Rok of its own, so a reader that looked inside it could
// disturb the year 2026. The letters after \x82 are written \x61\x64 because a hex escape swallows
// every hex digit that follows: "\x82ad" would be one escape. EveryCutOfAValidDocumentFailsCleanly
// counts on the text ending in the root's end tag and a single newline.
constexpr std::string_view kValid =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<tns:JPK xmlns:tns=\"urn:x\">\n"
    "  <tns:Naglowek><tns:Kod rodzaj=\"a&amp;b\">JPK &lt;1&gt;</tns:Kod><tns:Rok>2026</tns:Rok>"
    "<tns:Nieznany><tns:Rok>1</tns:Rok></tns:Nieznany></tns:Naglowek>\n"
    "  <tns:Podmiot><tns:Firma>Zak\xc5\x82\x61\x64</tns:Firma></tns:Podmiot>\n"
    "</tns:JPK>\n";

TEST(XsdReaderTest, ReadsUnderTheRootsPrefixAndMarksChoices)
{
    TestBinding binding(QStringLiteral("JPK"));
    Tree tree(binding);
    ASSERT_TRUE(Load(binding.Root(), kValid)) << binding.Root().ParseError().toStdString();
    EXPECT_EQ(binding.Root().Prefix, QStringLiteral("tns"));
    EXPECT_EQ(tree.code->Value()->GetText(), QStringLiteral("JPK <1>"));
    EXPECT_EQ(tree.kind->Value()->GetText(), QStringLiteral("a&b"));
    EXPECT_EQ(tree.year->Value()->GetText(), QStringLiteral("2026"));
    EXPECT_TRUE(tree.company->Chosen);
    EXPECT_FALSE(tree.person->Chosen);
    // Reading Firma settles the choice both ways: the alternative that did not occur is marked
    // absent as well as not chosen.
    EXPECT_TRUE(tree.person->Absent);
    EXPECT_EQ(tree.company->Value()->GetText(), Q("Zakład"));
}

TEST(XsdReaderTest, MissingPartsFollowTheErrorPolicy)
{
    // Three things are missing: the required attribute rodzaj, the required element Rok and the
    // optional Podmiot. The same text then runs under three policies: reports collected, the
    // default throw, and errors ignored.
    const std::string_view text = "<JPK><Naglowek><Kod>x</Kod></Naglowek></JPK>";
    {
        TestBinding binding(QStringLiteral("JPK"));
        Tree tree(binding);
        binding.CollectReports();
        ASSERT_TRUE(Load(binding.Root(), text));
        // The order counts, since the list is compared whole: the attribute is reported ahead of
        // the missing Rok. Podmiot is optional, so neither it nor the choice inside it appears.
        EXPECT_EQ(binding.Reports(),
                  (QStringList{QStringLiteral("attribute JPK::Naglowek::Kod::rodzaj"),
                               QStringLiteral("element JPK::Naglowek::Rok")}));
        EXPECT_FALSE(tree.year->Absent); // a required element stays and is written
        EXPECT_TRUE(tree.subject->Absent);
    }
    {
        TestBinding binding(QStringLiteral("JPK"));
        Tree tree(binding);
        EXPECT_THROW(Load(binding.Root(), text), ENoXsdAttribute);
        EXPECT_EQ(tree.code->Value()->GetText(), QString()); // reading stopped before the value
    }
    {
        TestBinding binding(QStringLiteral("JPK"));
        Tree tree(binding);
        binding.IgnoreErrors = true;
        EXPECT_TRUE(Load(binding.Root(), text));
        EXPECT_EQ(tree.code->Value()->GetText(), QStringLiteral("x"));
    }
}

TEST(XsdReaderTest, NamesMatchWithCaseAndTheFirstOccurrenceWins)
{
    TestBinding binding(QStringLiteral("JPK"));
    Tree tree(binding);
    binding.CollectReports();
    // The element kod does not match Kod and is passed over with its "a". The first real Kod gives
    // "b", and its RODZAJ does not count as rodzaj, although FindAttribute would accept it. The
    // second Kod, with "c", changes nothing and adds no report.
    ASSERT_TRUE(Load(binding.Root(),
                     "<JPK><Naglowek><kod rodzaj=\"r\">a</kod><Kod RODZAJ=\"q\">b</Kod>"
                     "<Kod rodzaj=\"s\">c</Kod><Rok></Rok></Naglowek></JPK>"));
    EXPECT_EQ(tree.code->Value()->GetText(), QStringLiteral("b"));
    EXPECT_EQ(binding.Reports().size(), 2); // rodzaj missing on the first Kod; the empty year
}

TEST(XsdReaderTest, AnEmptySimpleElementGivesTheEmptyText)
{
    TestBinding binding(QStringLiteral("R"));
    auto* e = new TXsdElement(&binding.Root(), QStringLiteral("E"), 1);
    // A value set beforehand shows that <E/> overwrites the old text instead of leaving it alone.
    e->Value()->SetText(QStringLiteral("before"));
    ASSERT_TRUE(Load(binding.Root(), "<R><E/></R>"));
    EXPECT_EQ(e->Value()->GetText(), QString());
}

TEST(XsdReaderTest, TextInCDataSectionsIsRead)
{
    struct Case
    {
        const char* Xml;
        const char* Text;
    };
    // Inside CDATA the & and < are plain characters, whereas &amp; outside is decoded. In the
    // second case the line breaks and blanks around the two sections are dropped and the sections
    // are joined, giving "xy".
    for (const Case c : {Case{"<R><E><![CDATA[a & <b>]]></E></R>", "a & <b>"},
                         Case{"<R><E>\n  <![CDATA[x]]><![CDATA[y]]>\n</E></R>", "xy"},
                         Case{"<R><E>t&amp;u</E></R>", "t&u"}}) {
        SCOPED_TRACE(c.Xml);
        TestBinding binding(QStringLiteral("R"));
        auto* e = new TXsdElement(&binding.Root(), QStringLiteral("E"), 2);
        ASSERT_TRUE(binding.Root().LoadFromText(c.Xml));
        EXPECT_EQ(e->Value()->GetText(), Q(c.Text));
    }
}

TEST(XsdReaderTest, AnotherRootNameIsReadAllTheSame)
{
    TestBinding binding(QStringLiteral("JPK"));
    Tree tree(binding);
    // The text has no Kod, a required element, so without this the test would meet that report and
    // not just the differing root name.
    binding.IgnoreErrors = true;
    ASSERT_TRUE(Load(binding.Root(), "<Inny><Naglowek><Rok>2025</Rok></Naglowek></Inny>"));
    EXPECT_EQ(tree.year->Value()->GetText(), QStringLiteral("2025"));
}

struct BadInput
{
    const char* Name;
    // A std::string and not a const char*, so that the cases with zero bytes keep their full
    // length.
    std::string Text;
    const char* Error; // the start of ParseError()
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in its messages
// instead of dumping the raw input.
void PrintTo(const BadInput& c, std::ostream* os)
{
    *os << c.Name;
}

class BadInputTest : public testing::TestWithParam<BadInput>
{
};

TEST_P(BadInputTest, ReturnsFalseWithAReasonAndChangesNothing)
{
    // No handler is set and <JPK/> in the "two roots" case lacks the required Naglowek. Getting
    // false and not an exception therefore relies on the syntax of the whole text being judged
    // before missing parts are reported.
    TestBinding binding(QStringLiteral("JPK"));
    Tree tree(binding);
    // The prefix and the year act as markers: a reader that filled the tree while still parsing
    // could lose them before it met the error.
    binding.Root().Prefix = QStringLiteral("kept");
    tree.year->Value()->SetText(QStringLiteral("1999"));
    EXPECT_FALSE(binding.Root().LoadFromText(GetParam().Text));
    EXPECT_TRUE(binding.Root().ParseError().startsWith(Q(GetParam().Error)))
        << binding.Root().ParseError().toStdString();
    EXPECT_EQ(binding.Root().Prefix, QStringLiteral("kept"));
    EXPECT_EQ(tree.year->Value()->GetText(), QStringLiteral("1999"));
}

// Errors are compared by their beginning, so a case may pin the position or leave it open. Byte 15
// counts from zero: <JPK> takes 5 bytes, <Firma> 7 and Zak 3, which puts \xb3 at offset 15. Texts
// with zero bytes pass their length, as a plain literal would stop at the first zero: 2 + 6 * 2 =
// 14 for UTF-16, and 6 + 1 + 3 = 10 for "zero byte".
INSTANTIATE_TEST_SUITE_P(
    Inputs, BadInputTest,
    testing::Values(
        BadInput{"entity bomb",
                 "<?xml version=\"1.0\"?><!DOCTYPE JPK [<!ENTITY a \"aaaaaaaaaa\">"
                 "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]><JPK><Rok>&b;</Rok></JPK>",
                 "Document type declarations are not allowed"},
        BadInput{"external entity",
                 "<!DOCTYPE JPK [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><JPK>&x;</JPK>",
                 "Document type declarations are not allowed"},
        BadInput{"undeclared entity", "<JPK>&x;</JPK>", "Invalid entity or character reference"},
        BadInput{"truncated", "<JPK><Naglowek><Rok>20", "Unexpected end of document"},
        BadInput{"windows-1250", "<JPK><Firma>Zak\xb3\x61\x64</Firma></JPK>",
                 "The text is not UTF-8 (byte 15)"},
        BadInput{"utf-16", std::string("\xff\xfe<\0J\0P\0K\0/\0>\0", 14), "The text is not UTF-8"},
        BadInput{"overlong utf-8", "<JPK>\xc0\xaf</JPK>", "The text is not UTF-8"},
        BadInput{"encoded surrogate", "<JPK>\xed\xa0\x80</JPK>", "The text is not UTF-8"},
        BadInput{"zero byte", std::string("<JPK/>\0<x>", 10), "The text holds a zero byte"},
        BadInput{"empty", "", "No root element"},
        BadInput{"control character", "<JPK>\x01</JPK>", "Invalid character"},
        BadInput{"two roots", "<JPK/><JPK/>", "Text after the root element"}));

TEST(XsdReaderTest, EveryCutOfAValidDocumentFailsCleanly)
{
    // Runs from the empty text up to one ending in "</tns:JP". The bound must stay below the full
    // size less one, because a text that lacks just the final newline is still a complete
    // document.
    for (std::size_t n = 0; n + 2 < kValid.size(); ++n) {
        TestBinding binding(QStringLiteral("JPK"));
        Tree tree(binding);
        // With missing parts ignored, a false result can come from the syntax alone.
        binding.IgnoreErrors = true;
        EXPECT_FALSE(binding.Root().LoadFromText(kValid.substr(0, n))) << n;
    }
}

TEST(XsdReaderTest, AByteOrderMarkAndNoDeclarationAreAccepted)
{
    TestBinding binding(QStringLiteral("R"));
    auto* e = new TXsdElement(&binding.Root(), QStringLiteral("E"), 1);
    ASSERT_TRUE(Load(binding.Root(), "\xef\xbb\xbf<R><E>x</E></R>"));
    EXPECT_EQ(e->Value()->GetText(), QStringLiteral("x"));
}

TEST(XsdReaderTest, StreamsAreReadWholeWhateverTheirPosition)
{
    TestBinding binding(QStringLiteral("R"));
    auto* e = new TXsdElement(&binding.Root(), QStringLiteral("E"), 1);
    TMemoryStream stream;
    const QByteArray text("<R><E>z</E></R>");
    stream.WriteBuffer(text.constData(), text.size());
    // Confirms the starting point of the test: the position is at the end, so a load that began
    // there would find no text.
    ASSERT_EQ(stream.Position(), text.size());
    ASSERT_TRUE(binding.Root().LoadFromStream(stream));
    EXPECT_EQ(e->Value()->GetText(), QStringLiteral("z"));
}

TEST(XsdReaderTest, FilesAndLines)
{
    TestBinding binding(QStringLiteral("R"));
    auto* e = new TXsdElement(&binding.Root(), QStringLiteral("E"), 2);
    TempDir dir;
    const QString path = dir.Write(QStringLiteral("in.xml"), "<R><E>a\r\nb</E></R>");
    ASSERT_TRUE(binding.Root().LoadFromFile(path));
    EXPECT_EQ(e->Value()->GetText(), QStringLiteral("a\nb")); // line ends read as LF
    // A file that cannot be opened throws, unlike a file with bad content, which gives false.
    EXPECT_THROW(binding.Root().LoadFromFile(dir.File(QStringLiteral("missing.xml"))), EFOpenError);

    XsdLines lines;
    binding.Root().SaveToStrings(lines);
    // Changing the value between saving and loading proves that the final "a\nb" comes from the
    // lines and is not simply left over. It also shows that a line break inside a value survives
    // the way through XsdLines.
    e->Value()->SetText(QStringLiteral("changed"));
    ASSERT_TRUE(binding.Root().LoadFromStrings(lines));
    EXPECT_EQ(e->Value()->GetText(), QStringLiteral("a\nb"));
}

} // namespace
