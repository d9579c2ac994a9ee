// A JPK_V7M(3) file built, written and read with the generic model validates against the
// official schema: the writer's bytes are what the tax office's schema accepts.
#include "SchemaValidation.h"
#include "XsdTestSupport.h"

#include "DateTime.h"

#include <QFile>

namespace {

const QString kSchema = QStringLiteral("jpk/Schemat_JPK_V7M(3)_v1-0E.xsd");

// The same numbering as in the other value tests. Id 0 is passed below for elements that only hold
// other elements.
enum TypeIds
{
    kToken = 1,
    kString = 2,
    kDecimal = 3,
    kDate = 4,
    kDateTime = 5,
    kInteger = 6
};

// The constructor hangs the element under its parent, so the order of the calls is the order of
// the children. An empty text is skipped and not set, because a date or a number would report it
// as badly formatted.
TXsdElement* Simple(TXsdAtom* parent, const char* name, int typeId, const QString& text = {})
{
    auto* e = new TXsdElement(parent, QString::fromLatin1(name), typeId);
    if (!text.isEmpty())
        e->Value()->SetText(text);
    return e;
}

// The two decimals are what turns the 100.005 of a later test into 100.01.
TXsdElement* Amount(TXsdAtom* parent, const char* name)
{
    TXsdElement* e = Simple(parent, name, kDecimal);
    XsdFacets& f = e->Value()->EditFacets();
    f.TotalDigits = 18;
    f.FractionDigits = 2;
    return e;
}

// Makes the rows of the sales register. AddSale reaches the children by position, so adding,
// removing or moving a line in CreateItem means changing the indexes there.
class SalesRows : public TXsdElementsList
{
public:
    using TXsdElementsList::TXsdElementsList;
    TXsdElement* CreateItem() override
    {
        auto* row = new TXsdElement(this, Name(), 0);
        Simple(row, "LpSprzedazy", kInteger);
        Simple(row, "NrKontrahenta", kString);
        Simple(row, "NazwaKontrahenta", kToken);
        Simple(row, "DowodSprzedazy", kToken);
        Simple(row, "DataWystawienia", kDate);
        TXsdElement* ksef = Simple(row, "NrKSeF", kToken);
        TXsdElement* offline = Simple(row, "BFK", kInteger);
        // Only one of the two may appear in a row; AddSale selects BFK by setting its Chosen flag.
        // The choice takes no place among the children: the sequence that follows is child 7,
        // right after BFK at 6.
        row->AddChoice({ksef, offline});
        auto* taxed = new TXsdSequence(row, QStringLiteral("Stawka23"));
        // The pair of amounts is optional as a whole. K_19 and K_20 are children 0 and 1 of this
        // sequence and not of the row.
        taxed->Required = 0;
        Amount(taxed, "K_19");
        Amount(taxed, "K_20");
        return row;
    }
};

// The header, the taxpayer and the register of the return for February 2026.
struct V7Document
{
    // Builds the tree in the order the schema prescribes and fills in the constant texts. What
    // differs between tests is left to the members, which point into the tree and are valid only
    // while the binding lives.
    explicit V7Document(TestBinding& binding)
    {
        TXsdDocument& root = binding.Root();
        root.Namespaces << QStringLiteral(R"(xmlns="http://crd.gov.pl/wzor/2025/12/19/14090/")");
        auto* header = new TXsdElement(&root, QStringLiteral("Naglowek"), 0);
        TXsdElement* form = Simple(header, "KodFormularza", kToken, QStringLiteral("JPK_VAT"));
        form->AddAttribute(QStringLiteral("kodSystemowy"), kToken)
            ->Value()
            ->SetText(QStringLiteral("JPK_V7M (3)"));
        form->AddAttribute(QStringLiteral("wersjaSchemy"), kToken)
            ->Value()
            ->SetText(QStringLiteral("1-0E"));
        Simple(header, "WariantFormularza", kInteger, QStringLiteral("3"));
        created = Simple(header, "DataWytworzeniaJPK", kDateTime);
        // Has to be set before the text. In this pattern mm is the month and nn the minutes, and
        // the quoted 'T' and 'Z' are written literally; the type's own format drops the Z.
        created->Value()->EditFacets().DateTimeFormat = QStringLiteral("yyyy-mm-dd'T'hh:nn:ss'Z'");
        created->Value()->SetText(QStringLiteral("2026-03-10T09:00:00Z"));
        Simple(header, "NazwaSystemu", kToken, QStringLiteral("Ledgerline"));
        TXsdElement* purpose = Simple(header, "CelZlozenia", kInteger, QStringLiteral("1"));
        purpose->AddAttribute(QStringLiteral("poz"), kToken)
            ->Value()
            ->SetText(QStringLiteral("P_7"));
        Simple(header, "KodUrzedu", kToken, QStringLiteral("1471"));
        Simple(header, "Rok", 10, QStringLiteral("2026"));
        Simple(header, "Miesiac", kInteger, QStringLiteral("2"));

        auto* subject = new TXsdElement(&root, QStringLiteral("Podmiot1"), 0);
        subject->AddAttribute(QStringLiteral("rola"), kToken)
            ->Value()
            ->SetText(QStringLiteral("Podatnik"));
        auto* company = new TXsdElement(subject, QStringLiteral("OsobaNiefizyczna"), 0);
        Simple(company, "NIP", kString, QStringLiteral("1111111111"));
        name = Simple(company, "PelnaNazwa", kToken);
        Simple(company, "Email", kToken, QStringLiteral("biuro@example.com"));

        auto* records = new TXsdElement(&root, QStringLiteral("Ewidencja"), 0);
        rows = new SalesRows(records, QStringLiteral("SprzedazWiersz"));
        auto* salesCtrl = new TXsdElement(records, QStringLiteral("SprzedazCtrl"), 0);
        // AddSale does not touch this count or the tax total, so a test that adds rows has to set
        // both itself.
        rowCount = Simple(salesCtrl, "LiczbaWierszySprzedazy", kInteger, QStringLiteral("0"));
        taxTotal = Amount(salesCtrl, "PodatekNalezny");
        purchases = new TXsdElement(records, QStringLiteral("ZakupCtrl"), 0);
        Simple(purchases, "LiczbaWierszyZakupow", kInteger, QStringLiteral("0"));
        Amount(purchases, "PodatekNaliczony");
    }

    // The one number serves as row number, as part of the invoice number and as the day in
    // February 2026, so it must lie between 1 and 28.
    void AddSale(int lp, const QString& buyer, const char* net, const char* tax)
    {
        TXsdElement* row = rows->Add();
        row->GetChild(0)->Value()->SetValue(TMultiVar(lp));
        row->GetChild(1)->Value()->SetText(QStringLiteral("5260250274"));
        row->GetChild(2)->Value()->SetText(buyer);
        row->GetChild(3)->Value()->SetText(QStringLiteral("FV/%1/02/2026").arg(lp));
        row->GetChild(4)->Value()->SetValue(TMultiVar::FromDateTime(EncodeDate(2026, 2, lp)));
        // The cast is needed to reach Chosen, and it holds because CreateItem puts a plain element
        // at index 6.
        auto* offline = static_cast<TXsdElement*>(row->GetChild(6));
        offline->Chosen = true;
        offline->Value()->SetValue(TMultiVar(1));
        auto* taxed = row->GetChild(7);
        taxed->GetChild(0)->Value()->SetText(Q(net));
        taxed->GetChild(1)->Value()->SetText(Q(tax));
    }

    TXsdElement* created;
    TXsdElement* name;
    SalesRows* rows;
    TXsdElement* rowCount;
    TXsdElement* taxTotal;
    TXsdElement* purchases;
};

// Gives the written form exactly as the validator receives it, so content checks and validation
// look at the same bytes.
QByteArray Bytes(const TXsdAtom& atom)
{
    XsdLines lines;
    atom.SaveToStrings(lines);
    return lines.Text();
}

// The amounts need rounding on purpose: 23.001 is written as 23.00, and with 230 it makes the
// total of 253.00. In the buyer's own name the line break must come out as one space and the
// control character must vanish, while quotes, ampersand and angle brackets are escaped.
TEST(SchemaDocumentTest, AWrittenReturnValidates)
{
    TestBinding binding(QStringLiteral("JPK"));
    V7Document v7(binding);
    // A control character, markup characters and a two-line name must not spoil the file.
    v7.name->Value()->SetText(Q("Przykładowa \"Spółka\" & <Syn>\r\nz o.o.\x0b"));
    v7.AddSale(1, Q("Zakład Usług Leśnych \"Dąb\""), "100.005", "23.001");
    v7.AddSale(2, Q("Jan & Syn <Hurt>"), "1000", "230");
    v7.rowCount->Value()->SetValue(TMultiVar(2));
    v7.taxTotal->Value()->SetText(QStringLiteral("253.00"));
    const QByteArray bytes = Bytes(binding.Root());
    EXPECT_TRUE(ValidatesAgainstSchema(bytes, kSchema)) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("<K_19>100.01</K_19>"));
    EXPECT_TRUE(bytes.contains(
        Q("<PelnaNazwa>Przykładowa &quot;Spółka&quot; &amp; &lt;Syn&gt; z o.o.</PelnaNazwa>")
            .toUtf8()));
}

// Guards the other tests against a validator that accepts everything. The message must name the
// element left out, so that a failure for some other reason does not count.
TEST(SchemaDocumentTest, TheValidatorCatchesAMissingPart)
{
    TestBinding binding(QStringLiteral("JPK"));
    V7Document v7(binding);
    v7.purchases->Required = 0;
    v7.purchases->Absent = true;
    const auto result = ValidatesAgainstSchema(Bytes(binding.Root()), kSchema);
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("ZakupCtrl"), std::string::npos)
        << result.message();
}

TEST(SchemaDocumentTest, TheOfficialExampleReadsAndWritesBackValid)
{
    QFile example(SchemasDir() + QStringLiteral("/examples/JPK_V7M3-minimal.xml"));
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    const QByteArray text = example.readAll();
    // Checks the example before the model sees it, so that a later failure can be put down to
    // reading or writing.
    ASSERT_TRUE(ValidatesAgainstSchema(text, kSchema));

    TestBinding binding(QStringLiteral("JPK"));
    V7Document v7(binding);
    // Called after the tree is built: a wrong constant in V7Document would still raise, and only
    // what loading reports is collected.
    binding.CollectReports();
    ASSERT_TRUE(
        binding.Root().LoadFromText(std::string_view(text.constData(), std::size_t(text.size()))));
    EXPECT_TRUE(binding.Reports().isEmpty()) << binding.Reports().join(u'|').toStdString();
    EXPECT_EQ(v7.name->Value()->GetText(), Q("Przykładowa Spółka z o.o."));
    // The Z shows that the format set while building the tree is still in force after loading.
    EXPECT_EQ(v7.created->Value()->GetText(), QStringLiteral("2026-03-10T09:00:00Z"));
    EXPECT_FALSE(v7.rows->HasItems());
    EXPECT_TRUE(ValidatesAgainstSchema(Bytes(binding.Root()), kSchema));
}

} // namespace
