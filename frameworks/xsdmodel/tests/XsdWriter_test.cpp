// The bytes a document writes: golden files per rule, and the file sink.
#include "XsdTestSupport.h"

#include "DateTime.h"
#include "Golden.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>

namespace {

using Dates = TMultipliedXsdElement<TXsdElement, 0, 3>;

// Rows of a register; read back through CreateItem.
class RowList : public TXsdElementsList
{
public:
    using TXsdElementsList::TXsdElementsList;
    // Passing this as the parent puts the row into the list, and Name() gives it the list's own
    // tag. The order of the children is relied on elsewhere: Fill reaches Lp as child 0 and Nazwa
    // as child 1.
    TXsdElement* CreateItem() override
    {
        auto* row = new TXsdElement(this, Name(), 0);
        new TXsdElement(row, QStringLiteral("Lp"), 6);
        new TXsdElement(row, QStringLiteral("Nazwa"), 1);
        return row;
    }
};

// A tree with one node for each writing rule.
struct Sample
{
    // Builds the shape alone and leaves the values to Fill, so that the round-trip test can read
    // into a second tree that has none of them yet. The nodes belong to the binding, not to the
    // Sample.
    explicit Sample(TestBinding& binding)
    {
        TXsdDocument& root = binding.Root();
        // Entries are complete declarations, with the quotes and the xmlns part included. The
        // second one holds letters beyond ASCII to test the encoding of the root tag too.
        root.Namespaces << QStringLiteral(R"(xmlns="http://example.com/ns/")")
                        << Q(R"(xmlns:z="urn:zażółć")");
        header = new TXsdElement(&root, QStringLiteral("Naglowek"), 0);
        form = new TXsdElement(header, QStringLiteral("KodFormularza"), 1);
        systemCode = form->AddAttribute(QStringLiteral("kodSystemowy"), 1);
        version = form->AddAttribute(QStringLiteral("wersjaSchemy"), 1);
        text = new TXsdElement(header, QStringLiteral("Opis"), 2);
        controls = new TXsdElement(header, QStringLiteral("Uwagi"), 2);
        new TXsdElement(header, QStringLiteral("Pusty"), 0);
        optional = new TXsdElement(header, QStringLiteral("Opcjonalny"), 1);
        optional->Required = 0;
        required = new TXsdElement(header, QStringLiteral("Wymagany"), 6);
        auto* choice = new TXsdElement(&root, QStringLiteral("Wybor"), 0);
        first = new TXsdElement(choice, QStringLiteral("A"), 1);
        second = new TXsdElement(choice, QStringLiteral("B"), 1);
        choice->AddChoice({first, second});
        auto* group = new TXsdElement(&root, QStringLiteral("Grupa"), 0);
        groupChild = new TXsdElement(group, QStringLiteral("C"), 1);
        groupChild->Required = 0;
        amounts = new TXsdValuesList(&root, QStringLiteral("Kwota"), 3);
        // Sets this list apart from codes, which keeps the default, so that both forms of a list
        // of values occur in one document.
        amounts->Transparent = false;
        codes = new TXsdValuesList(&root, QStringLiteral("Kod"), 1);
        rows = new RowList(&root, QStringLiteral("Wiersz"));
        dates = new Dates(&root, QStringLiteral("Termin"), 4);
        new RowList(&root, QStringLiteral("Pozycja")); // empty: writes nothing
    }

    void Fill()
    {
        // An attribute that is absent and not required is left out, so the start tag should hold
        // wersjaSchemy alone.
        systemCode->Absent = true;
        version->Value()->SetText(QStringLiteral("1-0E"));
        form->Value()->SetText(QStringLiteral("JPK_VAT"));
        text->Value()->SetText(Q("Tom & Jerry <\"Spółka\"> 'x'"));
        // The literal is broken after \x0b because the d that follows is itself a hex digit and
        // would become part of the escape.
        controls->Value()->SetText(Q("a\tb\r\nc\x0b"
                                     "d\x01"));
        optional->Absent = true;
        // Being required outweighs being absent: this element is still written, with the 7 set
        // next, while Opcjonalny above disappears.
        required->Absent = true;
        required->Value()->SetValue(TMultiVar(7));
        second->Chosen = true;
        second->Value()->SetText(QStringLiteral("drugi"));
        // Takes away the group's one child, so the group is written with nothing inside.
        groupChild->Absent = true;
        // One amount comes from text and the other from a number, so both ways into a value of
        // type id 3 are used.
        amounts->AddValue(TMultiVar(QStringLiteral("1.50")));
        amounts->AddValue(TMultiVar(2));
        codes->AddValue(TMultiVar(QStringLiteral("a")));
        codes->AddValue(TMultiVar(QStringLiteral("b")));
        for (int i = 1; i <= 3; ++i) {
            // Add() returns a row made by CreateItem, already in the list and holding its two
            // children, so the indexes below are valid at once.
            TXsdElement* row = rows->Add();
            row->GetChild(0)->Value()->SetValue(TMultiVar(i));
            row->GetChild(1)->Value()->SetText(QStringLiteral("Wiersz %1").arg(i));
        }
        // filled out of order, written in slot order
        dates->ItemAt(2)->Value()->SetValue(TMultiVar::FromDateTime(EncodeDate(2026, 3, 31)));
        dates->ItemAt(0)->Value()->SetValue(TMultiVar::FromDateTime(EncodeDate(2026, 1, 31)));
    }

    TXsdElement* header;
    TXsdElement* form;
    TXsdAttribute* systemCode;
    TXsdAttribute* version;
    TXsdElement* text;
    TXsdElement* controls;
    TXsdElement* optional;
    TXsdElement* required;
    TXsdElement* first;
    TXsdElement* second;
    TXsdElement* groupChild;
    TXsdValuesList* amounts;
    TXsdValuesList* codes;
    RowList* rows;
    Dates* dates;
};

// Hands back the sink's own bytes without joining lines as Written does, because golden files and
// saved files are compared byte for byte.
QByteArray WrittenBytes(const TXsdAtom& atom)
{
    XsdLines lines;
    atom.SaveToStrings(lines);
    return lines.Text();
}

// One golden file per writing rule, each from a small tree of its own.
struct Rule
{
    // Serves twice: as the trace shown on failure and as the golden file's name without its
    // extension.
    const char* Name;
    // A plain function pointer, so the lambdas in the table cannot capture anything; whatever a
    // rule needs it must build from the root it is given.
    void (*Build)(TXsdDocument& root);
};

// A new entry needs a golden file of the same name. The bindings set no values beyond those in the
// lambda, so the remaining nodes are written as they were created.
const Rule kRules[] = {
    {"declaration_and_namespaces",
     [](TXsdDocument& root) {
         root.Namespaces
             << QStringLiteral(R"(xmlns="http://crd.gov.pl/wzor/2025/12/19/14090/")")
             << QStringLiteral(
                    R"(xmlns:etd="http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/")")
             << Q(R"(xmlns:z="urn:zażółć")");
         // The name brings its own prefix, which stays as it is.
         new TXsdElement(&root, QStringLiteral("etd:NIP"), 2);
     }},
    {"elements",
     [](TXsdDocument& root) {
         auto* complex = new TXsdElement(&root, QStringLiteral("Naglowek"), 0);
         new TXsdElement(complex, QStringLiteral("Prosty"), 1);
         new TXsdElement(complex, QStringLiteral("Pusty"), 0);
         auto* optional = new TXsdElement(complex, QStringLiteral("Opcjonalny"), 1);
         optional->Required = 0;
         optional->Absent = true;
         auto* required = new TXsdElement(complex, QStringLiteral("Wymagany"), 6);
         required->Absent = true; // written all the same
         // Differs from Pusty above: this element does have a child, but one that is left out, so
         // it is empty just in the output.
         auto* emptied = new TXsdElement(&root, QStringLiteral("Grupa"), 0);
         auto* left = new TXsdElement(emptied, QStringLiteral("C"), 1);
         left->Required = 0;
         left->Absent = true;
     }},
    {"attributes",
     [](TXsdDocument& root) {
         auto* form = new TXsdElement(&root, QStringLiteral("KodFormularza"), 1);
         // The absent attribute comes first on purpose: the one after it must still be set off by
         // a single blank.
         form->AddAttribute(QStringLiteral("kodSystemowy"), 1)->Absent = true;
         form->AddAttribute(QStringLiteral("wersjaSchemy"), 1)
             ->Value()
             ->SetText(QStringLiteral("1-0E"));
         form->Value()->SetText(QStringLiteral("JPK_VAT"));
         auto* only = new TXsdElement(&root, QStringLiteral("Jeden"), 1);
         only->AddAttribute(QStringLiteral("a"), 1)->Absent = true;
         auto* kept = new TXsdElement(&root, QStringLiteral("Wymagany"), 0);
         // Combines three things: an attribute on an element with content, one that is required
         // and so written although absent, and a value whose & and quotes need escaping inside a
         // quoted attribute.
         TXsdAttribute* required = kept->AddAttribute(QStringLiteral("poz"), 1);
         required->Required = true;
         required->Absent = true;
         required->Value()->SetText(Q("P_7 & \"ł\""));
         new TXsdElement(kept, QStringLiteral("D"), 1);
     }},
    {"escaping",
     [](TXsdDocument& root) {
         (new TXsdElement(&root, QStringLiteral("Znaki"), 2))
             ->Value()
             ->SetText(Q("Tom & Jerry <\"Spółka\"> 'x'"));
         // XML 1.0 cannot carry these controls at all: a space stands for each.
         (new TXsdElement(&root, QStringLiteral("Sterujace"), 2))
             ->Value()
             ->SetText(Q("a\x0b"
                         "b\x01"
                         "c\x1f"));
         (new TXsdElement(&root, QStringLiteral("Wiersze"), 2))->Value()->SetText(Q("a\tb\r\nc"));
         (new TXsdElement(&root, QStringLiteral("Polowka"), 2))
             ->Value()
             ->SetText(QString(QChar(0xD800)));
     }},
    {"choices",
     [](TXsdDocument& root) {
         auto* one = new TXsdElement(&root, QStringLiteral("Wybor"), 0);
         auto* a = new TXsdElement(one, QStringLiteral("A"), 1);
         auto* b = new TXsdElement(one, QStringLiteral("B"), 1);
         one->AddChoice({a, b});
         b->Chosen = true;
         auto* pairs = new TXsdElement(&root, QStringLiteral("Para"), 0);
         auto* plain = new TXsdElement(pairs, QStringLiteral("Kod"), 1);
         // An alternative may be a whole sequence. Choosing it brings in X and Y together and
         // drops Kod, while the sequence itself is a transparent node.
         auto* sequence = new TXsdSequence(pairs, QStringLiteral("S"));
         new TXsdElement(sequence, QStringLiteral("X"), 1);
         new TXsdElement(sequence, QStringLiteral("Y"), 1);
         pairs->AddChoice({plain, sequence});
         sequence->Chosen = true;
         auto* none = new TXsdElement(&root, QStringLiteral("Zaden"), 0);
         // A choice with a single alternative and nothing chosen, so A must not be written.
         none->AddChoice({new TXsdElement(none, QStringLiteral("A"), 1)});
     }},
    {"lists",
     [](TXsdDocument& root) {
         auto* amounts = new TXsdValuesList(&root, QStringLiteral("Kwota"), 3);
         amounts->Transparent = false;
         amounts->AddValue(TMultiVar(QStringLiteral("1.50")));
         amounts->AddValue(TMultiVar(2));
         auto* codes = new TXsdValuesList(&root, QStringLiteral("Kod"), 1);
         codes->AddValue(TMultiVar(QStringLiteral("a")));
         auto* rows = new RowList(&root, QStringLiteral("Wiersz"));
         for (int i = 1; i <= 2; ++i)
             rows->Add()->GetChild(0)->Value()->SetValue(TMultiVar(i));
         // An empty list that is not transparent, next to the empty transparent one below, so the
         // golden file fixes what becomes of both.
         auto* wrapped = new RowList(&root, QStringLiteral("Pozycje"));
         wrapped->Transparent = false;
         new RowList(&root, QStringLiteral("Pusta"));
         auto* dates = new Dates(&root, QStringLiteral("Termin"), 4);
         // Slot 2 is filled before slot 0 and slot 1 is left alone, so the file shows both the
         // order of the slots and the treatment of an unfilled one.
         dates->ItemAt(2)->Value()->SetValue(TMultiVar::FromDateTime(EncodeDate(2026, 3, 31)));
         dates->ItemAt(0)->Value()->SetValue(TMultiVar::FromDateTime(EncodeDate(2026, 1, 31)));
     }},
};

TEST(XsdWriterTest, EachRuleMatchesItsGoldenFile)
{
    for (const Rule& rule : kRules) {
        SCOPED_TRACE(rule.Name);
        // A new binding for each rule keeps nodes and namespaces of one rule out of the next one's
        // file.
        TestBinding binding(QStringLiteral("Dokument"));
        rule.Build(binding.Root());
        // LG_TEST_DATA has to be a string literal, since it is joined to the rest of the path at
        // compile time.
        const QString golden =
            QStringLiteral(LG_TEST_DATA "/writer/%1.xml").arg(QLatin1String(rule.Name));
        EXPECT_TRUE(MatchesGolden(golden, WrittenBytes(binding.Root())));
    }
}

TEST(XsdWriterTest, ABareDocumentIsThreeLines)
{
    TestBinding binding(QStringLiteral("JPK"));
    // The root has no children, yet its start and end tags stand on separate lines, unlike an
    // empty simple element, which is written as <E></E> on one line.
    EXPECT_EQ(Written(binding.Root()),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<JPK>\n</JPK>\n");
}

TEST(XsdWriterTest, AttributeLeftOutLeavesNoBlank)
{
    TestBinding binding;
    auto* e = new TXsdElement(&binding.Root(), QStringLiteral("E"), 1);
    TXsdAttribute* a = e->AddAttribute(QStringLiteral("a"), 1);
    a->Absent = true;
    EXPECT_EQ(Written(*e), "<E></E>\n");
    a->Required = true; // a required attribute is written with its current value
    EXPECT_EQ(Written(*e), "<E a=\"\"></E>\n");
    // GetXmlText() returns the attribute without a leading blank; the blank in "<E a" is added
    // when the start tag is put together.
    EXPECT_EQ(a->GetXmlText(), "a=\"\"");
}

TEST(XsdWriterTest, NeitherAlternativeChosenWritesNeither)
{
    TestBinding binding;
    auto* e = new TXsdElement(&binding.Root(), QStringLiteral("E"), 0);
    auto* a = new TXsdElement(e, QStringLiteral("A"), 1);
    auto* b = new TXsdElement(e, QStringLiteral("B"), 1);
    e->AddChoice({a, b});
    // With no alternative chosen the writer does not fall back to the first, and writing does not
    // fail either.
    EXPECT_EQ(Written(*e), "<E>\n</E>\n");
}

TEST(XsdWriterTest, TheWrittenDocumentReadsBackToTheSameBytes)
{
    TestBinding written(QStringLiteral("Dokument"));
    // The Sample is a temporary and is gone after this line, but the nodes it made stay with the
    // binding, so the document can still be written below.
    Sample(written).Fill();
    const QByteArray bytes = WrittenBytes(written.Root());

    TestBinding read(QStringLiteral("Dokument"));
    Sample fresh(read);
    // No handler is set, so a required part missing from the written text would surface here as an
    // exception. The size is passed along, so the length does not depend on a terminating zero.
    ASSERT_TRUE(
        read.Root().LoadFromText(std::string_view(bytes.constData(), std::size_t(bytes.size()))))
        << read.Root().ParseError().toStdString();
    // what the file lacks is marked absent on reading and left out again
    fresh.systemCode->Absent = true;
    // Bytes are compared and not values, because writing may change a value: the \x0b and \x01 in
    // Uwagi go out as blanks and are read back as blanks. The second writing must then give the
    // same bytes as the first.
    EXPECT_EQ(WrittenBytes(read.Root()), bytes);
}

TEST(XsdFileLinesTest, StreamsTheSameBytesIntoTheFile)
{
    TestBinding binding(QStringLiteral("Dokument"));
    Sample(binding).Fill();
    TempDir dir;
    const QString path = dir.File(QStringLiteral("out.xml"));
    {
        XsdFileLines file(path);
        binding.Root().SaveToStrings(file);
        // Commit() must come after the last line: a sink destroyed without it leaves the target as
        // it was. The block ends before the file is opened for reading, so the sink is closed by
        // then.
        file.Commit();
    }
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), WrittenBytes(binding.Root()));
}

TEST(XsdFileLinesTest, WithoutCommitTheOldFileStays)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("out.xml"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    {
        XsdFileLines file(path);
        // A line is written and then dropped with the sink, so the check below covers a started
        // file and not just an unused one.
        file.AddLine("<new>");
    }
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("old"));
    // One entry in the folder means that the abandoned sink has left no partial file beside
    // out.xml.
    EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files).size(), 1);
}

TEST(XsdFileLinesTest, AFolderThatIsNotThereIsAClearError)
{
    TempDir dir;
    // The constructor itself throws, before a line is written or Commit() is called, and missing
    // folders are not created on the way.
    EXPECT_THROW(XsdFileLines(dir.File(QStringLiteral("no/such/out.xml"))), EFCreateError);
}

} // namespace
