// The element tree of the three JPK_V7 bindings as written: the bytes of each freshly set-up
// form, and what the flags the fillers set leave in the file.
#include "JpkV7Support.h"
#include "Jpkv7_v1_0.h"
#include "Jpkv7_v2_0.h"
#include "Jpkv7_v3_0.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The start tags of the written document in order, with their attributes.
QStringList StartTags(AnyJpkV7& jpk)
{
    XsdLines lines;
    jpk.Root().SaveToStrings(lines);
    QStringList tags;
    // Relies on the writer putting each start tag at the beginning of a line. From
    // "<P_56>1</P_56>" the tag ends at index 5, so the four characters after the bracket, "P_56",
    // are kept; end tags and the XML declaration are passed over.
    for (const std::string& line : lines.Lines()) {
        const QString text = QString::fromStdString(line);
        if (text.startsWith(u'<') && !text.startsWith(u"</"_s) && !text.startsWith(u"<?"_s))
            tags << text.mid(1, text.indexOf(u'>') - 1);
    }
    return tags;
}

// Cuts each tag at its first space, so "Podmiot1 rola="Podatnik"" becomes "Podmiot1" while a
// prefix as in "etd:NIP" stays. Order and duplicates are kept, which the tests need for counting
// and slicing.
QStringList Names(const QStringList& tags)
{
    QStringList names;
    for (const QString& tag : tags)
        names << tag.section(u' ', 0, 0);
    return names;
}

QString Golden(JpkV7Schema schema, bool monthly)
{
    // LG_TEST_DATA is a string literal joined to the pattern at compile time; the quarterly form
    // of version 3 gives "JPK_V7K(3)-initial.xml" in that folder.
    return QStringLiteral(LG_TEST_DATA "/%1-initial.xml").arg(JpkV7Name(schema, monthly));
}

// Each form of each version, as a creation window holds it right after choosing the form; the
// creation time, which starts at the current date, is fixed first. LG_WRITE_GOLDEN=1 writes the
// files anew (review the difference before committing it).
TEST(JpkV7Tree, FreshFormsAreWrittenAsTheGoldenFiles)
{
    for (JpkV7Schema schema : kJpkV7Schemas)
        for (bool monthly : {true, false}) {
            SCOPED_TRACE(JpkV7Name(schema, monthly).toStdString());
            auto jpk = MakeJpkV7(schema);
            jpk->Setup(monthly);
            jpk->Binding().IgnoreErrors = true;
            jpk->Named(u"DataWytworzeniaJPK"_s).Value()->SetText(u"2026-03-10T09:30:00"_s);
            const QByteArray bytes = jpk->Bytes();
            QFile file(Golden(schema, monthly));
            // An unset or non-numeric variable reads as 0 and leads to the comparison. A writing
            // run skips the comparison for every form, so its success says nothing about the
            // bytes.
            if (qEnvironmentVariableIntValue("LG_WRITE_GOLDEN")) {
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(bytes);
                continue;
            }
            // A missing golden file ends the whole test here, while differing bytes below only
            // record a failure and let the remaining forms be compared.
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            EXPECT_EQ(bytes.toStdString(), file.readAll().toStdString());
        }
}

TEST(JpkV7Tree, WithoutAFormBothFormsAlternativesAreWrittenAndNoNamespace)
{
    for (JpkV7Schema schema : kJpkV7Schemas) {
        SCOPED_TRACE(int(schema) + 1);
        auto jpk = MakeJpkV7(schema);
        // Setup is deliberately not called: the monthly and the quarterly alternatives both stay
        // in the tree, so the code and variant tags are counted twice. Kwartal is a single element
        // and appears once.
        const QStringList tags = StartTags(*jpk);
        // Compares the whole tag, so this also shows that the root has no attributes at all, hence
        // no namespace.
        EXPECT_EQ(tags.first(), u"JPK"_s);
        EXPECT_EQ(Names(tags).count(u"KodFormularza"_s), 2);
        EXPECT_EQ(Names(tags).count(u"KodFormularzaDekl"_s), 2);
        EXPECT_EQ(Names(tags).count(u"WariantFormularzaDekl"_s), 2);
        EXPECT_EQ(Names(tags).count(u"Kwartal"_s), 1);
        EXPECT_TRUE(tags.contains(u"Podmiot1 rola=\"Podatnik\""_s));
    }
}

TEST(JpkV7Tree, TheFormDecidesCodesVariantsAndQuarter)
{
    const struct
    {
        JpkV7Schema Schema;
        bool Monthly;
        // Covers two attributes: the text closes the quotes of kodSystemowy and opens those of
        // wersjaSchemy, and the pattern below supplies the outer pair. The first row yields
        // kodSystemowy="JPK_V7M (1)" wersjaSchemy="1-2E".
        const char* FileCode;
        const char* DeclarationCode;
        int Namespaces;
    } cases[] = {
        {JpkV7Schema::V1, true, "JPK_V7M (1)\" wersjaSchemy=\"1-2E", "VAT-7 (21)", 3},
        {JpkV7Schema::V1, false, "JPK_V7K (1)\" wersjaSchemy=\"1-2E", "VAT-7K (15)", 3},
        {JpkV7Schema::V2, true, "JPK_V7M (2)\" wersjaSchemy=\"1-0E", "VAT-7 (22)", 3},
        {JpkV7Schema::V2, false, "JPK_V7K (2)\" wersjaSchemy=\"1-0E", "VAT-7K (16)", 3},
        {JpkV7Schema::V3, true, "JPK_V7M (3)\" wersjaSchemy=\"1-0E", "VAT-7 (23)", 5},
        {JpkV7Schema::V3, false, "JPK_V7K (3)\" wersjaSchemy=\"1-0E", "VAT-7K (17)", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(JpkV7Name(c.Schema, c.Monthly).toStdString());
        auto jpk = MakeJpkV7(c.Schema);
        jpk->Setup(c.Monthly);
        const QStringList tags = StartTags(*jpk);
        // Counts the default namespace as well as the prefixed ones, so 3 means the default and
        // two prefixes; version 3 declares two more.
        EXPECT_EQ(tags.first().count(u"xmlns"_s), c.Namespaces);
        // Together with the next check this fixes the order of the root's attributes: the form's
        // own namespace comes first and the xsd prefix last.
        EXPECT_TRUE(tags.first().startsWith(
            QStringLiteral("JPK xmlns=\"%1\"")
                .arg(QLatin1String(JpkV7Form(c.Schema, c.Monthly).Namespace))));
        EXPECT_TRUE(tags.first().endsWith(u"xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""_s));
        const QStringList names = Names(tags);
        EXPECT_EQ(names.count(u"KodFormularza"_s), 1);
        EXPECT_EQ(names.count(u"KodFormularzaDekl"_s), 1);
        EXPECT_EQ(names.count(u"WariantFormularzaDekl"_s), 1);
        EXPECT_EQ(names.count(u"Kwartal"_s), c.Monthly ? 0 : 1);
        // The list is searched for a complete tag, so an additional attribute or another attribute
        // order fails as surely as a wrong code.
        EXPECT_TRUE(tags.contains(
            QStringLiteral("KodFormularza kodSystemowy=\"%1\"").arg(QLatin1String(c.FileCode))));
        // The declaration's schema version follows the file's: 1-2E in version 1 and 1-0E in the
        // later two, for both forms.
        EXPECT_TRUE(tags.contains(QStringLiteral("KodFormularzaDekl kodSystemowy=\"%1\" "
                                                 "kodPodatku=\"VAT\" rodzajZobowiazania=\"Z\" "
                                                 "wersjaSchemy=\"%2\"")
                                      .arg(QLatin1String(c.DeclarationCode),
                                           int(c.Schema) == 0 ? u"1-2E"_s : u"1-0E"_s)));
    }
}

// Which parts are written as the fillers set the flags: required elements stay whatever their
// omitted flag says; the chosen kind of taxpayer is written with its own children.
TEST(JpkV7Tree, FlagsDecideWhatIsWritten)
{
    // Each case runs on a new binding. The lists name only the elements that matter to the case;
    // anything else that is written goes unchecked.
    const struct
    {
        const char* Name;
        std::function<void(AnyJpkV7&)> Fill;
        QStringList Present;
        QStringList Absent;
    } cases[] = {
        {"no choice: an empty taxpayer",
         [](AnyJpkV7&) {},
         {u"Podmiot1"_s},
         {u"OsobaFizyczna"_s, u"OsobaNiefizyczna"_s, u"Email"_s}},
        {"a natural person with etd: identifiers",
         [](AnyJpkV7& j) { j.Named(u"OsobaFizyczna"_s).Chosen = true; },
         {u"OsobaFizyczna"_s, u"etd:NIP"_s, u"etd:ImiePierwsze"_s, u"etd:Nazwisko"_s,
          u"etd:DataUrodzenia"_s, u"Email"_s, u"Telefon"_s},
         {u"OsobaNiefizyczna"_s, u"PelnaNazwa"_s}},
        {"a company, telephone left out, e-mail kept",
         [](AnyJpkV7& j) {
             auto& company = static_cast<TXsdElement&>(j.Named(u"OsobaNiefizyczna"_s));
             company.Chosen = true;
             // Marks every child alike, yet only Telefon disappears: NIP, PelnaNazwa and Email are
             // required for a company and ignore the mark.
             for (std::size_t i = 0; i < company.GetChildCount(); ++i)
                 company.GetChild(i)->Absent = true;
         },
         {u"OsobaNiefizyczna"_s, u"NIP"_s, u"PelnaNazwa"_s, u"Email"_s},
         {u"OsobaFizyczna"_s, u"Telefon"_s}},
        {"required parts marked omitted",
         [](AnyJpkV7& j) {
             j.Named(u"Naglowek"_s).Absent = true;
             j.Named(u"Podmiot1"_s).Absent = true;
         },
         {u"Naglowek"_s, u"Podmiot1"_s, u"Deklaracja"_s, u"Ewidencja"_s},
         {}},
        {"no declaration",
         [](AnyJpkV7& j) { j.Named(u"Deklaracja"_s).Absent = true; },
         {u"Naglowek"_s, u"Ewidencja"_s, u"SprzedazCtrl"_s},
         {u"Deklaracja"_s, u"PozycjeSzczegolowe"_s, u"Pouczenia"_s}},
        {"no records",
         [](AnyJpkV7& j) { j.Named(u"Ewidencja"_s).Absent = true; },
         {u"Deklaracja"_s, u"Pouczenia"_s},
         {u"Ewidencja"_s, u"SprzedazCtrl"_s, u"ZakupCtrl"_s}},
    };
    for (JpkV7Schema schema : kJpkV7Schemas)
        for (const auto& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1, version %2")
                             .arg(QLatin1String(c.Name))
                             .arg(int(schema) + 1)
                             .toStdString());
            auto jpk = MakeJpkV7(schema);
            jpk->Setup(true);
            c.Fill(*jpk);
            const QStringList names = Names(StartTags(*jpk));
            // Names are matched whole, prefix included. "NIP" in the company case is therefore not
            // satisfied by the "etd:NIP" of a natural person.
            for (const QString& name : c.Present)
                EXPECT_TRUE(names.contains(name)) << name.toStdString();
            for (const QString& name : c.Absent)
                EXPECT_FALSE(names.contains(name)) << name.toStdString();
        }
}

TEST(JpkV7Tree, RowsStandUnwrappedBeforeTheirControls)
{
    for (JpkV7Schema schema : kJpkV7Schemas) {
        SCOPED_TRACE(int(schema) + 1);
        auto jpk = MakeJpkV7(schema);
        auto& sales = jpk->Named(u"SprzedazWiersz"_s);
        auto& purchases = jpk->Named(u"ZakupWiersz"_s);
        for (const char* number : {"1", "2"}) {
            // A row is an element constructed with the container as its parent and given the
            // container's name; that alone puts it into the output. The number in the child's name
            // shows later which row came first.
            auto* row = new TXsdElement(&sales, sales.Name(), 0);
            new TXsdElement(row, u"LpSprzedazy"_s + QLatin1String(number), 0);
        }
        auto* row = new TXsdElement(&purchases, purchases.Name(), 0);
        new TXsdElement(row, u"LpZakupu1"_s, 0);

        QStringList names = Names(StartTags(*jpk));
        // Keeps everything after the Ewidencja tag to the end of the document, so the comparison
        // fixes the full order of the records. Two sales rows give two SprzedazWiersz tags; a
        // container writing a tag of its own would make three.
        names = names.mid(names.indexOf(u"Ewidencja"_s) + 1);
        EXPECT_EQ(names,
                  (QStringList{u"SprzedazWiersz"_s, u"LpSprzedazy1"_s, u"SprzedazWiersz"_s,
                               u"LpSprzedazy2"_s, u"SprzedazCtrl"_s, u"LiczbaWierszySprzedazy"_s,
                               u"PodatekNalezny"_s, u"ZakupWiersz"_s, u"LpZakupu1"_s,
                               u"ZakupCtrl"_s, u"LiczbaWierszyZakupow"_s, u"PodatekNaliczony"_s}));
    }
}

// Which positions a fresh declaration writes, and how choosing and clearing marks change it.
TEST(JpkV7Tree, PositionsWriteMarksOnlyWhenChosenOrCleared)
{
    for (JpkV7Schema schema : kJpkV7Schemas) {
        SCOPED_TRACE(int(schema) + 1);
        auto jpk = MakeJpkV7(schema);
        QStringList names = Names(StartTags(*jpk));
        const auto first = names.indexOf(u"PozycjeSzczegolowe"_s) + 1;
        // The slice excludes the tags at both ends, PozycjeSzczegolowe and Pouczenia, leaving only
        // positions.
        const QStringList fresh = names.mid(first, names.indexOf(u"Pouczenia"_s) - first);
        EXPECT_EQ(fresh.first(), u"P_10"_s);
        EXPECT_EQ(fresh.last(), u"P_ORDZU"_s);
        EXPECT_EQ(fresh.contains(u"P_360"_s), schema == JpkV7Schema::V3);
        // The list serves all versions, so some entries pass simply because the version has no
        // such position: P_540 and P_660 in version 1, P_57 in version 3.
        for (const char* mark :
             {"P_540", "P_55", "P_56", "P_57", "P_58", "P_59", "P_63", "P_660", "P_67"})
            EXPECT_FALSE(fresh.contains(QLatin1String(mark))) << mark;
        for (const char* amount : {"P_54", "P_60", "P_61", "P_62", "P_68", "P_69"})
            EXPECT_TRUE(fresh.contains(QLatin1String(amount))) << amount;

        // A mark can be switched on in two ways, by choosing it or by clearing its omitted flag,
        // and is written as 1 either way. P_56 and P_58 are both chosen, which shows that one does
        // not displace the other.
        jpk->Position(u"P_56"_s)->Chosen = true;
        jpk->Position(u"P_58"_s)->Chosen = true;
        jpk->Position(u"P_63"_s)->Absent = false;
        // Of the three positions marked omitted, P_38 and P_51 are required and are still written,
        // with 0; P_10 is optional and disappears.
        jpk->Position(u"P_38"_s)->Absent = true;
        jpk->Position(u"P_51"_s)->Absent = true;
        jpk->Position(u"P_10"_s)->Absent = true;
        const QByteArray bytes = jpk->Bytes();
        for (const char* written : {"<P_56>1</P_56>", "<P_58>1</P_58>", "<P_63>1</P_63>",
                                    "<P_38>0</P_38>", "<P_51>0</P_51>"})
            EXPECT_TRUE(bytes.contains(written)) << written;
        EXPECT_FALSE(bytes.contains("<P_10>"));
    }
}

TEST(JpkV7Tree, VersionsDifferInTheirPositions)
{
    // Lists only positions in which the versions differ; Position answers null for those a version
    // lacks.
    const struct
    {
        JpkV7Schema Schema;
        std::vector<const char*> Has;
        std::vector<const char*> Lacks;
    } cases[] = {
        {JpkV7Schema::V1, {"P_57", "P_69"}, {"P_360", "P_540", "P_560", "P_660"}},
        {JpkV7Schema::V2, {"P_540", "P_560", "P_57", "P_660"}, {"P_360"}},
        {JpkV7Schema::V3, {"P_360", "P_540", "P_560", "P_660"}, {"P_57"}},
    };
    for (const auto& c : cases) {
        auto jpk = MakeJpkV7(c.Schema);
        for (const char* name : c.Has)
            EXPECT_NE(jpk->Position(QLatin1String(name)), nullptr) << name;
        for (const char* name : c.Lacks)
            EXPECT_EQ(jpk->Position(QLatin1String(name)), nullptr) << name;
    }
    // Looks at the members directly instead of by name. P_57 exists as a pointer in version 3 too
    // but is null there, so code shared between versions must test such members before using them.
    JpkV7_v3_0::TJpkV7 v3;
    v3.Initialize();
    EXPECT_EQ(v3.GetJPK()->Deklaracja.PozycjeSzczegolowe.P_57, nullptr);
    EXPECT_NE(v3.GetJPK()->Deklaracja.PozycjeSzczegolowe.P_360, nullptr);
}

TEST(JpkV7Tree, EachBindingKnowsOnlyItsOwnRoot)
{
    JpkV7_v2_0::TJpkV7 v2;
    // Constructing the binding does not create the tree; until Initialize runs there is no root to
    // return.
    EXPECT_EQ(v2.GetJPK(), nullptr);
    v2.Initialize();
    ASSERT_NE(v2.GetJPK(), nullptr);
    // The root types of the versions are distinct classes, so casting a version 2 document to
    // another version's root gives null and cannot confuse the two.
    EXPECT_EQ(dynamic_cast<JpkV7_v3_0::TJpkV7_JPK*>(v2.Document()), nullptr);
    EXPECT_EQ(dynamic_cast<JpkV7_v1_0::TJpkV7_JPK*>(v2.Document()), nullptr);
}

TEST(JpkV7Tree, TheFileVariantIsTheVersionNumber)
{
    for (JpkV7Schema schema : kJpkV7Schemas) {
        auto jpk = MakeJpkV7(schema);
        int reports = 0;
        // Clearing raise keeps a rejected value from throwing, so the test can count the reports
        // instead.
        jpk->Binding().OnInvalidValue = [&](TXsdValue*, const QString&, bool& raise) {
            ++reports;
            raise = false;
        };
        // Named has no entry for the variant, so it is taken as the header's third child. Adding
        // or moving children before it would make this read another element.
        auto* variant = static_cast<TXsdElement*>(jpk->Named(u"Naglowek"_s).GetChild(2))->Value();
        ASSERT_EQ(variant->GetEnumeratedItemCount(), 1U);
        EXPECT_EQ(variant->GetEnumeratedItem(0).Value.AsInt64(), int(schema) + 1);
        // The count is not reset between the two entries. In version 1, "1" is accepted and leaves
        // it at 0, then "2" is rejected and brings it to 1.
        variant->SetText(QString::number(int(schema) + 1));
        EXPECT_EQ(reports, 0);
        variant->SetText(QString::number(int(schema) + 2));
        EXPECT_EQ(reports, 1);
    }
}

} // namespace
