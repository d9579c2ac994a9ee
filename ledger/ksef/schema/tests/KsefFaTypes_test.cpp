// The simple types of the FA(3) binding: the factory chain, the facets each type applies to a
// text, and the enumerations, the last also against the official schema.
#include "EdOracle.h"
#include "Golden.h"
#include "KsefFaTestSupport.h"
#include "TypeFacetsDump.h"
#include "XsdErrors.h"

#include <QString>

using namespace KsefFa_v3_0;

namespace {

// What became of a text given to a value: taken, possibly in a changed form, or refused with one
// of the two exceptions that SetText below tells apart.
enum class Outcome
{
    Stored,
    InvalidFormat,
    OutOfRange
};

// A value of the type id in a binding that raises every report.
class TypedValues
{
public:
    // No report handlers are set, so a refused text reaches the test as an exception.
    TypedValues() { FBinding.Initialize(); }
    // Wraps the type in a new element named "v" under the binding's document, so each call gives a
    // fresh value. Use it only during the life of this TypedValues, whose document is the
    // element's parent.
    TXsdValue* New(int typeId)
    {
        return (new TXsdElement(FBinding.Document(), QStringLiteral("v"), typeId))->Value();
    }
    TKsefFa FBinding;
};

struct TextCase
{
    // The number the value factories know the type by; the cases below use ids from 298 to 345.
    int TypeId;
    QString Text;
    Outcome Expected;
    QString Stored; // the value's text after a stored set; empty: the text itself
};

// Makes texts of an exact length, for cases just at or beyond a length limit.
QString Repeat(char16_t c, int n)
{
    return QString(n, QChar(c));
}

// The cases pair texts on both sides of a bound where a type has one: type 307 refuses 0, takes 1,
// takes fourteen nines and refuses fifteen; type 312 refuses 2016-06-30 and takes 2016-07-01. A
// text of the wrong shape, such as "1.7.2016", counts as a format error, not as a range error.
std::vector<TextCase> TextCases()
{
    // Too long a text is cut rather than refused by several types: of these 300 characters type
    // 308 keeps the first 256. Type 316 differs and refuses 13 characters.
    const QString t300 = Repeat(u'a', 300);
    // Type 318 has a limit at each end: 9 digits are refused, 10 and 34 are taken as they are, and
    // these 40 are cut to 34.
    const QString t40 = Repeat(u'1', 40);
    // For type 310, which keeps 255 characters. The same type also trims a text and reduces inner
    // runs of spaces to one, so "  any  text " is stored as "any text".
    const QString t300k = Repeat(u'K', 300);
    // Numbers may come back in another form than they were given. Type 305 pads to two decimals,
    // so "1234.5" becomes "1234.50", while type 306 keeps all eight decimals of "0.12345678". Type
    // 322 moves a number outside its range to the nearest bound instead of refusing it: 150
    // becomes 100.000000 and -1 becomes 0.000000.
    return {
        {308, t300, Outcome::Stored, t300.left(256)},
        {308, QString(), Outcome::InvalidFormat, {}},
        {309, QString(), Outcome::Stored, {}},
        {318, Repeat(u'1', 9), Outcome::InvalidFormat, {}},
        {318, Repeat(u'1', 10), Outcome::Stored, {}},
        {318, Repeat(u'1', 34), Outcome::Stored, {}},
        {318, t40, Outcome::Stored, t40.left(34)},
        {310, QStringLiteral("  any  text "), Outcome::Stored, QStringLiteral("any text")},
        {310, t300k, Outcome::Stored, t300k.left(255)},
        {317, QStringLiteral("1234567890-12345"), Outcome::Stored, {}},
        {317, QStringLiteral("0234567890-12345"), Outcome::InvalidFormat, {}},
        {317, QStringLiteral("1234567890-1234"), Outcome::InvalidFormat, {}},
        {317, QStringLiteral("1004567890-12345"), Outcome::InvalidFormat, {}},
        {316, QStringLiteral("ab12"), Outcome::Stored, {}},
        {316, QStringLiteral("12*+"), Outcome::Stored, {}},
        {316, Repeat(u'A', 13), Outcome::InvalidFormat, {}},
        {316, QStringLiteral("12-34"), Outcome::InvalidFormat, {}},
        {322, QStringLiteral("150"), Outcome::Stored, QStringLiteral("100.000000")},
        {322, QStringLiteral("-1"), Outcome::Stored, QStringLiteral("0.000000")},
        {312, QStringLiteral("2016-06-30"), Outcome::OutOfRange, {}},
        {312, QStringLiteral("2016-07-01"), Outcome::Stored, {}},
        {312, QStringLiteral("2050-01-01"), Outcome::Stored, {}},
        {312, QStringLiteral("1.7.2016"), Outcome::InvalidFormat, {}},
        {314, QStringLiteral("1990-01-01"), Outcome::Stored, {}},
        {313, QStringLiteral("2005-12-31"), Outcome::OutOfRange, {}},
        {315, QStringLiteral("2050-01-01T23:59:59"), Outcome::Stored, {}},
        {315, QStringLiteral("2025-08-31T23:59:59"), Outcome::OutOfRange, {}},
        {343, QStringLiteral("2021-10-01T00:00:00"), Outcome::Stored, {}},
        {307, QStringLiteral("0"), Outcome::OutOfRange, {}},
        {307, Repeat(u'9', 15), Outcome::OutOfRange, {}},
        {307, QStringLiteral("1"), Outcome::Stored, {}},
        {307, Repeat(u'9', 14), Outcome::Stored, {}},
        {336, QStringLiteral("3"), Outcome::Stored, {}},
        {336, QStringLiteral("2"), Outcome::OutOfRange, {}},
        {335, QStringLiteral("6"), Outcome::OutOfRange, {}},
        {335, QStringLiteral("7"), Outcome::Stored, {}},
        {331, QStringLiteral("np II"), Outcome::Stored, {}},
        {331, QStringLiteral("6"), Outcome::OutOfRange, {}},
        {298, QStringLiteral("XI"), Outcome::Stored, {}},
        {298, QStringLiteral("EL"), Outcome::Stored, {}},
        {298, QStringLiteral("GR"), Outcome::OutOfRange, {}},
        {299, QStringLiteral("PLN"), Outcome::Stored, {}},
        {299, QStringLiteral("XCG"), Outcome::Stored, {}},
        {299, QStringLiteral("PLZ"), Outcome::OutOfRange, {}},
        {305, QStringLiteral("1234.5"), Outcome::Stored, QStringLiteral("1234.50")},
        {311, QStringLiteral("2"), Outcome::Stored, QStringLiteral("2.000000")},
        {306, QStringLiteral("0.12345678"), Outcome::Stored, {}},
        {328, Repeat(u'5', 20), Outcome::Stored, Repeat(u'5', 16)},
        {344, QStringLiteral("0000999999"), Outcome::Stored, QStringLiteral("000099999")},
        {337, Repeat(u'x', 40), Outcome::Stored, Repeat(u'x', 32)},
        {342, Repeat(u'I', 20), Outcome::Stored, Repeat(u'I', 13)},
        {329, QStringLiteral("KOR_ROZ"), Outcome::Stored, {}},
        {329, QStringLiteral("FA"), Outcome::OutOfRange, {}},
        {345, QStringLiteral("txt"), Outcome::Stored, {}},
        {345, QStringLiteral("bool"), Outcome::OutOfRange, {}},
        {339, QStringLiteral("2"), Outcome::Stored, {}},
        {339, QStringLiteral("3"), Outcome::OutOfRange, {}},
        {300, QStringLiteral("FA"), Outcome::Stored, {}},
        {300, QStringLiteral("FA (3)"), Outcome::OutOfRange, {}},
    };
}

// Turns the two expected exceptions into an Outcome that can be compared with the table. Any other
// exception passes through and fails the test.
Outcome SetText(TXsdValue& value, const QString& text)
{
    try {
        value.SetText(text);
    } catch (const EXsdInvalidValueFormat&) {
        return Outcome::InvalidFormat;
    } catch (const EXsdValueOutOfRange&) {
        return Outcome::OutOfRange;
    }
    return Outcome::Stored;
}

} // namespace

TEST(KsefFaTypesTest, EveryTypeAppliesItsFacetsToTexts)
{
    TypedValues values;
    for (const TextCase& c : TextCases()) {
        SCOPED_TRACE(QStringLiteral("type %1, text %2").arg(c.TypeId).arg(c.Text).toStdString());
        // A new value for each case, so nothing set by an earlier text can influence the result.
        TXsdValue* value = values.New(c.TypeId);
        // Must be an ASSERT, because the pointer is dereferenced next.
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(SetText(*value, c.Text), c.Expected);
        // What a value holds after a refused text is not checked here.
        if (c.Expected == Outcome::Stored) {
            // An empty Stored stands for the text itself, so the table cannot express a non-empty
            // text that is stored as empty. For type 309 the text is empty too and both readings
            // agree.
            EXPECT_EQ(value->GetText(), c.Stored.isEmpty() ? c.Text : c.Stored);
        }
    }
}

TEST(KsefFaTypesTest, TheChainAnswersItsThreeRangesAndNothingElse)
{
    TKsefFa binding;
    binding.Initialize();
    // The factory needs an atom as owner of the new value; the document serves for all calls here.
    TXsdAtom* owner = binding.Document();
    const TXsdValueFactory& chain = *binding.ValueFactory();
    // The ids directly below and above those of this binding, 298 to 345, must get null from every
    // factory in the chain.
    EXPECT_EQ(chain.CreateValue(297, owner), nullptr);
    EXPECT_EQ(chain.CreateValue(346, owner), nullptr);
    // One id is tried from each range: 7 for the basic XML Schema types, 160 for the eDElem types
    // and 305 for the binding's own. The cast gives null both for a missing value and for one of
    // another class, so either fails. The value is a temporary and the pointer from get() is valid
    // only within this statement.
    EXPECT_NE(dynamic_cast<TXsdNonNegativeInteger*>(chain.CreateValue(7, owner).get()), nullptr);
    EXPECT_NE(dynamic_cast<eDElem_v10_0E::TeDKodKraju*>(chain.CreateValue(160, owner).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<TKsefFa_Kwotowy*>(chain.CreateValue(305, owner).get()), nullptr);
    // Derived types are their bases too.
    EXPECT_NE(dynamic_cast<TKsefFa_Znakowy*>(chain.CreateValue(328, owner).get()), nullptr);
    // Type 312 belongs to this binding, yet its class builds on a date type of the eDElem range.
    EXPECT_NE(dynamic_cast<eDElem_v10_0E::TeDData*>(chain.CreateValue(312, owner).get()), nullptr);
    // Goes through the whole range, so an id that was given no type shows up with its number.
    for (int id = kKsefFaFirstTypeId; id <= kKsefFaLastTypeId; ++id)
        EXPECT_NE(chain.CreateValue(id, owner), nullptr) << id;
}

TEST(KsefFaTypesTest, EnumerationsCarryTheirTexts)
{
    TypedValues values;
    // A value of an enumeration with the two texts expected for it; an empty Caption means that
    // the short description must come back empty.
    struct Item
    {
        int TypeId;
        // Holds a number for types such as 320 and a text for types such as 329.
        TMultiVar Value;
        QString Description;
        QString Caption;
    };
    // Samples, not full lists. They cover types without a short description (320), with one that
    // differs from the long one (329), with the same text for both (325) and with the value itself
    // as the short one (334).
    const Item items[] = {
        {320, 6, QStringLiteral("Przelew"), {}},
        {321, 15, QStringLiteral("Pojemnik do ładunków masowych stałych"), {}},
        {335, 8, QStringLiteral("Żegluga śródlądowa"), {}},
        {339, 1, QStringLiteral("Tak"), {}},
        {329, QStringLiteral("ROZ"),
         QStringLiteral("Faktura wystawiona w związku z art. 106f ust. 3 ustawy"),
         QStringLiteral("Końcowa - rozliczeniowa")},
        {325, 4, QStringLiteral("Przedsiębiorstwo w spadku"),
         QStringLiteral("Przedsiębiorstwo w spadku")},
        {327, 8, QStringLiteral("Jednostka samorządu terytorialnego - odbiorca"),
         QStringLiteral("JST - odbiorca")},
        {331, QStringLiteral("oo"), QStringLiteral("o.o."), {}},
        {334, QStringLiteral("GTU_01"),
         QStringLiteral(
             "Dostawa towarów, o których mowa w § 10 ust. 3 pkt 1 lit. a rozporządzenia w "
             "sprawie szczegółowego zakresu danych zawartych w deklaracjach podatkowych "
             "i w ewidencji w zakresie podatku od towarów i usług"),
         QStringLiteral("GTU_01")},
        {334, QStringLiteral("GTU_13"),
         QStringLiteral(
             "Świadczenie usług, o których mowa w § 10 ust. 3 pkt 2 lit. c rozporządzenia "
             "w sprawie szczegółowego zakresu danych zawartych w deklaracjach "
             "podatkowych i w ewidencji w zakresie podatku od towarów i usług"),
         QStringLiteral("GTU_13")},
        {333, QStringLiteral("B_MPV_PROWIZJA"),
         QStringLiteral("Oznaczenie dotyczące procedury, o której mowa w § 10 ust. 4 pkt 12 "
                        "rozporządzenia w sprawie szczegółowego zakresu danych zawartych w "
                        "deklaracjach podatkowych i w ewidencji w zakresie podatku od towarów i "
                        "usług"),
         QStringLiteral("B_MPV_PROWIZJA")},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(QStringLiteral("type %1").arg(item.TypeId).toStdString());
        TXsdValue* value = values.New(item.TypeId);
        // The lookup takes the item's value as an argument, so the value object is never set and
        // stays as it was created.
        EXPECT_EQ(value->GetEnumeratedItemDescription(item.Value), item.Description);
        EXPECT_EQ(value->GetEnumeratedItemShortDescription(item.Value), item.Caption);
    }
}

// The value lists of our enumerations are the official ones, in the schema's order.
TEST(KsefFaTypesTest, EnumerationsAreThoseOfTheOfficialSchema)
{
    const OfficialSchema fa3{"http://crd.gov.pl/wzor/2025/06/25/13775/", "schemat.xsd"};
    // Pairs each type id with the name of the simple type in the schema file, where its list of
    // values is looked up.
    const std::pair<int, const char*> types[] = {
        {298, "TKodyKrajowUE"},
        {299, "TKodWaluty"},
        {320, "TFormaPlatnosci"},
        {321, "TLadunek"},
        {323, "TRachunekWlasnyBanku"},
        {325, "TStatusInfoPodatnika"},
        {326, "TRolaPodmiotuUpowaznionego"},
        {327, "TRolaPodmiotu3"},
        {329, "TRodzajFaktury"},
        {330, "TTypKorekty"},
        {331, "TStawkaPodatku"},
        {332, "TOznaczenieProcedury"},
        {333, "TOznaczenieProceduryZ"},
        {334, "TGTU"},
        {335, "TRodzajTransportu"},
        {300, "TKodFormularza"},
    };
    TypedValues values;
    for (const auto& [id, name] : types) {
        SCOPED_TRACE(name);
        TXsdValue* value = values.New(id);
        QStringList ours;
        // Each item is formatted as the text it has in XML, so number values can be compared with
        // the schema's strings.
        for (std::size_t i = 0; i < value->GetEnumeratedItemCount(); ++i)
            ours.append(value->FormatValueText(value->GetEnumeratedItem(i).Value));
        // The order lines' procedure marks keep the invoice lines' list; the schema has no I_42
        // and I_63 there.
        if (id == 333) {
            // Only the two known extra marks are taken out; any other difference in type 333 still
            // fails the comparison.
            ours.removeAll(QStringLiteral("I_42"));
            ours.removeAll(QStringLiteral("I_63"));
        }
        // Compares the lists item by item, so a missing, added, misspelt or moved value fails.
        EXPECT_EQ(ours, OfficialEnumeration(fa3, QString::fromLatin1(name)));
    }
}

// Covers facets that the text cases above leave out, by dumping every id of the range and
// comparing the result with a stored file. The dump uses a factory of its own instead of a
// binding's chain, so a change to a facet of these types shows up as a difference from that file.
TEST(KsefFaTypesTest, FacetsOfEveryTypeAreThoseOfTheGoldenFile)
{
    EXPECT_TRUE(MatchesGolden(QStringLiteral(LG_TEST_DATA "/KsefFaTypeFacets.golden"),
                              TypeFacetsDump(std::make_unique<TKsefFaValueFactory>(),
                                             kKsefFaFirstTypeId, kKsefFaLastTypeId)));
}
