// The type-table engine the schema families share: a family's base map, a row's facets over its
// base's, the look-up of a row and the factory over a table.
#include "XsdTestSupport.h"
#include "XsdTypeTable.h"

#include <typeinfo>

namespace {

// Absent stands for an id without a row; Table::Has tests for it.
enum class Base
{
    Absent,
    Token,
    Decimal
};

using BaseClasses = XsdBaseClasses<TXsdString, XsdBaseClass<Base::Token, TXsdToken>,
                                   XsdBaseClass<Base::Decimal, TXsdDecimal>>;
static_assert(std::is_same_v<BaseClasses::Of<Base::Token>, TXsdToken>);
static_assert(std::is_same_v<BaseClasses::Of<Base::Decimal>, TXsdDecimal>);
// The first argument of XsdBaseClasses is the class for a base that has no entry of its own.
static_assert(std::is_same_v<BaseClasses::Of<Base::Absent>, TXsdString>);

using Row = XsdTypeRow<Base>;

// Id 21 has no row, which gives the tests a gap inside the range 20 to 22.
constexpr Row kRows[] = {
    {.Id = 20, .Base = Base::Token, .MaxLength = 5},
    {.Id = 22, .Base = Base::Decimal, .RangeMode = 1, .Min = "1", .TotalDigits = 4},
};

// Turns the text of a row's Min or Max into a value for SetRowFacets. The base is not looked at,
// as the bounds used here are whole numbers; toLongLong gives 0 for other text.
TMultiVar Bound(Base, const char* text)
{
    TMultiVar v;
    v.SetAsInt64(QByteArray(text).toLongLong());
    return v;
}

// The row picks the parent class at compile time: TableType<20> derives from TXsdToken and
// TableType<22> from TXsdDecimal. The constructor has to name the parent by the same expression.
template <int Id> class TableType : public BaseClasses::Of<XsdTypeRowOf(kRows, Id).Base>
{
public:
    explicit TableType(TXsdAtom* owner) : BaseClasses::Of<XsdTypeRowOf(kRows, Id).Base>(owner) {}
};

struct Table
{
    static constexpr int FirstId = 20;
    static constexpr int LastId = 22;
    // Being between FirstId and LastId is not enough: 21 is in the range and still gives false.
    static constexpr bool Has(int id) { return XsdTypeRowOf(kRows, id).Base != Base::Absent; }
    template <int Id> using Type = TableType<Id>;
};

// The facets of a base are compared with those of a freshly built object of its class, so the test
// holds no default values of its own.
TEST(TypeTableTest, ABaseMapGivesTheFacetsOfItsClassesAndItsDefaultForTheRest)
{
    EXPECT_EQ(BaseClasses::FacetsOf(Base::Decimal).TotalDigits,
              TXsdDecimal(nullptr).Facets().TotalDigits);
    EXPECT_EQ(BaseClasses::FacetsOf(Base::Token).MaxLength, TXsdToken(nullptr).Facets().MaxLength);
    EXPECT_EQ(BaseClasses::FacetsOf(Base::Absent).Pattern, TXsdString(nullptr).Facets().Pattern);
}

TEST(TypeTableTest, ARowSetsWhatItGivesAndKeepsTheRestOfItsBase)
{
    XsdFacets base;
    base.MinLength = 2;
    base.RangeMode = 2;
    base.MaxValue = Bound(Base::Decimal, "9");
    XsdFacets f = base;
    // The row gives MaxLength, RangeMode and Min, which replace the base's; MinLength 2 and the
    // upper bound 9 must survive.
    SetRowFacets(f, Row{.Base = Base::Decimal, .MaxLength = 7, .RangeMode = 3, .Min = "1"}, &Bound);
    EXPECT_EQ(f.MinLength, 2);
    EXPECT_EQ(f.MaxLength, 7);
    EXPECT_EQ(f.RangeMode, 3);
    EXPECT_EQ(f.MinValue.GetAsString(), u"1");
    EXPECT_EQ(f.MaxValue.GetAsString(), u"9"); // not given: the base's
    EXPECT_TRUE(f.AutoCorrect);
    // Starts again from the untouched base. This row gives no RangeMode, so 2 stays, and Strict
    // turns AutoCorrect off.
    f = base;
    SetRowFacets(f, Row{.Base = Base::Token, .Strict = true}, &Bound);
    EXPECT_EQ(f.RangeMode, 2);
    EXPECT_FALSE(f.AutoCorrect);
}

TEST(TypeTableTest, TheFactoryMakesTheTablesRowsAndNothingElse)
{
    EXPECT_EQ(XsdTypeRowOf(kRows, 21).Base, Base::Absent);
    // The look-up of a missing row still carries the id that was asked for.
    EXPECT_EQ(XsdTypeRowOf(kRows, 21).Id, 21);
    TestBinding binding;
    XsdTypeTableFactory<Table> factory;
    // typeid on the dereferenced pointer gives the class of the object itself, not that of the
    // pointer.
    EXPECT_EQ(typeid(*factory.CreateValue(20, &binding.Root())), typeid(TableType<20>));
    EXPECT_EQ(typeid(*factory.CreateValue(22, &binding.Root())), typeid(TableType<22>));
    // 1, 19 and 23 lie outside the table's range and 21 is the gap inside it; all four give null.
    for (const int id : {1, 19, 21, 23})
        EXPECT_EQ(factory.CreateValue(id, &binding.Root()), nullptr) << id;
}

} // namespace
