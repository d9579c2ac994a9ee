// The structure types: their children in order, their values from the version's factory, and
// what they write against the official structures schemas.
#include "EdOracle.h"
#include "EdStructures.h"
#include "Edelem_v4_0e.h"
#include "Edelem_v6_0e.h"
#include "Edelem_v8_0e.h"
#include "SchemaValidation.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Lists direct children only, in document order. The names keep their prefix, so "etd:NIP" and
// "NIP" count as different.
QStringList ChildNames(const TXsdAtom& atom)
{
    QStringList names;
    for (std::size_t i = 0; i < atom.GetChildCount(); ++i)
        names << atom.GetChild(i)->Name();
    return names;
}

// Collects what the element writes, one line feed after each line, as bytes ready for the
// validator.
QByteArray WrittenLines(const TXsdAtom& atom)
{
    XsdLines lines;
    atom.SaveToStrings(lines);
    QByteArray out;
    for (const auto& line : lines.Lines())
        out += QByteArray::fromStdString(line) + '\n';
    return out;
}

// The structure fixes the names, the order and the type ids of its children, while the values come
// from the binding's factory. All three structures run here on the 12.0 factory, so this checks
// the children and not each version's own value types.
template <typename Structure> void ExpectNaturalPersonChildren()
{
    EdBinding binding(std::make_unique<eDStruct_v12_0E::TeDStructValueFactory>());
    auto* person = new Structure(&binding.Root(), QStringLiteral("OsobaFizyczna"));
    EXPECT_EQ(ChildNames(*person), (QStringList{u"etd:NIP"_s, u"etd:ImiePierwsze"_s,
                                                u"etd:Nazwisko"_s, u"etd:DataUrodzenia"_s}));
    // A structure only holds children and has no value of its own.
    EXPECT_EQ(person->Value(), nullptr);
    EXPECT_NE(dynamic_cast<TXsdDate*>(person->DataUrodzenia.Value()), nullptr);
}

TEST(StructureTypesTest, NaturalPersonHasFourChildrenInOrder)
{
    ExpectNaturalPersonChildren<eDStruct_v12_0E::TeDIdentyfikatorOsobyFizycznej2>();
    ExpectNaturalPersonChildren<eDStruct_v6_0E::TeDIdentyfikatorOsobyFizycznej2>();
    ExpectNaturalPersonChildren<eDStruct_v8_0E::TeDIdentyfikatorOsobyFizycznej2>();
}

// A binding's element that appends children of its own after the structure's.
class ExtendedPerson : public eDStruct_v6_0E::TeDIdentyfikatorOsobyFizycznej2
{
public:
    // The base constructor has created its four children by the time this body runs, so the two
    // new ones follow them. Their pointers aren't kept, as the parent passed to each is enough for
    // it to appear among the children. Their names carry no etd prefix, unlike the inherited ones.
    ExtendedPerson(TXsdAtom* parent, const QString& name)
        : eDStruct_v6_0E::TeDIdentyfikatorOsobyFizycznej2(parent, name)
    {
        new TXsdElement(this, QStringLiteral("Email"), 144);
        new TXsdElement(this, QStringLiteral("Telefon"), 129);
    }
};

TEST(StructureTypesTest, DerivedStructuresAppendAfterTheGivenChildren)
{
    EdBinding binding(std::make_unique<eDElem_v6_0E::TeDElemValueFactory>());
    auto* person = new ExtendedPerson(&binding.Root(), QStringLiteral("OsobaFizyczna"));
    EXPECT_EQ(ChildNames(*person),
              (QStringList{u"etd:NIP"_s, u"etd:ImiePierwsze"_s, u"etd:Nazwisko"_s,
                           u"etd:DataUrodzenia"_s, u"Email"_s, u"Telefon"_s}));
}

// The name is a plain built-in token whose length limits were narrowed on this one value. The
// exact class is checked with typeid, and the last line makes sure that the narrowing didn't reach
// other tokens, which still allow 255 characters and not 240.
TEST(StructureTypesTest, NonNaturalPersonNameIsBoundedAndRegonOptional)
{
    EdBinding binding(std::make_unique<eDElem_v4_0E::TeDElemValueFactory>());
    auto* subject = new eDStruct_v4_0E::TeDIdentyfikatorOsobyNiefizycznej(
        &binding.Root(), QStringLiteral("IdentyfikatorPodmiotu"));
    EXPECT_EQ(ChildNames(*subject),
              (QStringList{u"etd:NIP"_s, u"etd:PelnaNazwa"_s, u"etd:REGON"_s}));
    const XsdFacets& name = subject->PelnaNazwa.Value()->Facets();
    EXPECT_EQ(name.MinLength, 1);
    EXPECT_EQ(name.MaxLength, 240);
    EXPECT_EQ(typeid(*subject->PelnaNazwa.Value()), typeid(TXsdToken));
    // Only REGON may be left out, which the writer below makes use of by marking it absent.
    EXPECT_TRUE(subject->NIP.Required);
    EXPECT_TRUE(subject->PelnaNazwa.Required);
    EXPECT_FALSE(subject->REGON.Required);
    // The bounds are the type's: another token keeps the plain ones.
    EXPECT_EQ(binding.NewValue(1)->Facets().MaxLength, 255);
}

// A natural person of one version, filled, as its structure writes it.
template <typename Factory, typename Person> QByteArray WrittenNaturalPerson()
{
    EdBinding binding(std::make_unique<Factory>());
    // The element must be called v, because ValidatesAsOfficialType accepts only text that starts
    // with "<v>".
    auto* person = new Person(&binding.Root(), u"v"_s);
    person->NIP.Value()->SetText(u"1234567890"_s);
    person->ImiePierwsze.Value()->SetText(u"Jan"_s);
    // Letters outside ASCII check that the written bytes are valid UTF-8, as the XML declaration
    // added for validation promises.
    person->Nazwisko.Value()->SetText(QString::fromUtf8("Kowalski-Żak"));
    person->DataUrodzenia.Value()->SetText(u"1980-02-29"_s);
    return WrittenLines(*person);
}

// Gives the two forms that the official type must accept, with and without the optional REGON.
QByteArray WrittenNonNaturalPerson(bool withRegon)
{
    EdBinding binding(std::make_unique<eDElem_v4_0E::TeDElemValueFactory>());
    auto* subject = new eDStruct_v4_0E::TeDIdentyfikatorOsobyNiefizycznej(&binding.Root(), u"v"_s);
    subject->NIP.Value()->SetText(u"1234567890"_s);
    subject->PelnaNazwa.Value()->SetText(u"Firma  Sp. z o.o."_s);
    if (withRegon)
        subject->REGON.Value()->SetText(u"12345678901234"_s);
    else
        subject->REGON.Absent = true;
    return WrittenLines(*subject);
}

// What a filled structure writes is valid content of the official structure type.
TEST(StructureTypesTest, WrittenStructuresValidate)
{
    // Written holds the finished XML and not a way to produce it, so every structure is filled and
    // written while the table is built, before the first validation and outside the trace that
    // names the case.
    struct Case
    {
        const char* Name;
        OfficialSchema Schema;
        const char* Type;
        QByteArray Written;
    };
    // Each row pairs the structure and factory of one version with the structures schema of that
    // same version. The namespace matters as much as the file, since the etd prefix of the written
    // children is bound to it.
    const Case cases[] = {
        {"4-0E without REGON",
         {"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2016/01/25/eD/DefinicjeTypy/",
          "StrukturyDanych_v4-0E.xsd"},
         "TIdentyfikatorOsobyNiefizycznej",
         WrittenNonNaturalPerson(false)},
        {"4-0E with REGON",
         {"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2016/01/25/eD/DefinicjeTypy/",
          "StrukturyDanych_v4-0E.xsd"},
         "TIdentyfikatorOsobyNiefizycznej",
         WrittenNonNaturalPerson(true)},
        {"6-0E",
         {"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2020/03/11/eD/DefinicjeTypy/",
          "StrukturyDanych_v6-0E.xsd"},
         "TIdentyfikatorOsobyFizycznej2",
         WrittenNaturalPerson<eDElem_v6_0E::TeDElemValueFactory,
                              eDStruct_v6_0E::TeDIdentyfikatorOsobyFizycznej2>()},
        {"8-0E",
         {"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2021/06/08/eD/DefinicjeTypy/",
          "StrukturyDanych_v8-0E.xsd"},
         "TIdentyfikatorOsobyFizycznej2",
         WrittenNaturalPerson<eDElem_v8_0E::TeDElemValueFactory,
                              eDStruct_v8_0E::TeDIdentyfikatorOsobyFizycznej2>()},
        {"12-0E",
         {"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/",
          "StrukturyDanych_v12-0E.xsd"},
         "TIdentyfikatorOsobyFizycznej2",
         WrittenNaturalPerson<eDStruct_v12_0E::TeDStructValueFactory,
                              eDStruct_v12_0E::TeDIdentyfikatorOsobyFizycznej2>()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // An expectation and not an assertion, so one invalid structure doesn't hide the results
        // of the others; the XML that failed is printed with it.
        EXPECT_TRUE(ValidatesAsOfficialType(c.Schema, QLatin1String(c.Type), c.Written))
            << c.Written.toStdString();
    }
}

} // namespace
