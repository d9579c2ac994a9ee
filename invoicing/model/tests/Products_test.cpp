// Products and the per-language values of their texts.
#include "Currency.h"
#include "LingoatedValues.h"
#include "ModelTestSupport.h"
#include "PriceLists.h"
#include "Product.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks how a product filters the values put into it, derives one price from the other,
// recognises a duplicate and takes over data from another product or a price list; then how the
// list of per-language texts fills, prunes, sorts and copies its entries. The list works as a grid
// of registered fields times seven languages, so a product's three fields give 21 entries. Entries
// already stored are marked deleted and stay in the list, while new ones drop out, which explains
// the counts expected after pruning and copying. Amounts pass through Pln so that both sides of a
// comparison are converted alike.
Currency Pln(double amount)
{
    return FloatToCurr(amount);
}

} // namespace

TEST(Product, VatRateAndDiscountHooks)
{
    // The codes -1, -2 and -3 pass through the rate's setter unchanged, while the other negatives
    // tried here, -5 and -0.5, read back as 0.
    TProduct p(nullptr, 0, true);
    for (const auto& [in, out] : {std::pair{-2.0, -2.0},
                                  {-1.0, -1.0},
                                  {-3.0, -3.0},
                                  {-5.0, 0.0},
                                  {-0.5, 0.0},
                                  {23.0, 23.0}}) {
        p.VatRate().SetValue(in);
        EXPECT_EQ(p.VatRate().GetValue(), out) << in;
    }
    // A discount is a fraction held between 0 and 1, so 2 is cut to 1 and -1 is raised to 0.
    p.Discount().SetValue(2);
    EXPECT_EQ(p.Discount().GetValue(), 1.0);
    p.Discount().SetValue(-1);
    EXPECT_EQ(p.Discount().GetValue(), 0.0);
}

TEST(Product, RecalculatesTheOtherPrice)
{
    struct Case
    {
        // Picks the price taken as given: 1 works out the gross from the net, 2 the net from the
        // gross. With 0 and 3 both prices stay as set, so 5.00 and 7.00 survive although they do
        // not fit a rate of 23 %.
        std::uint32_t Basis;
        // A negative rate code adds no tax: a net of 100.00 at -1 gives a gross of 100.00, and a
        // gross of 10.00 at -2 gives a net of 10.00.
        double Net, Gross, Rate;
        // Decimals kept in the derived price: 1.00 / 1.23 = 0.813 becomes 0.81 at 2, and a tax of
        // 0.09876 becomes 0.0988 at 4, which makes 1.3333.
        int Resolution;
        double NetAfter, GrossAfter;
    };
    const Case cases[] = {
        {1, 100.00, 0, 23, 0, 100.00, 123.00}, {1, 100.00, 0, -1, 0, 100.00, 100.00},
        {1, 0.05, 0, 23, 2, 0.05, 0.06},      // 0.0115 gives 0.01
        {1, 1.2345, 0, 8, 4, 1.2345, 1.3333}, // 0.09876
        {2, 0, 123.00, 23, 0, 100.00, 123.00}, {2, 0, 1.00, 23, 2, 0.81, 1.00},
        {2, 0, 10.00, -2, 0, 10.00, 10.00},    {0, 5.00, 7.00, 23, 0, 5.00, 7.00},
        {3, 5.00, 7.00, 23, 0, 5.00, 7.00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.Basis << " " << c.Net << " " << c.Gross << " " << c.Rate);
        TProduct p(nullptr, 0, true);
        p.PriceBasis().SetValue(c.Basis);
        p.NetPrice().SetValue(Pln(c.Net));
        p.GrossPrice().SetValue(Pln(c.Gross));
        p.VatRate().SetValue(c.Rate);
        p.PriceResolution().SetValue(std::uint8_t(c.Resolution));
        p.RecalculatePrice();
        EXPECT_EQ(p.NetPrice().GetValue(), Pln(c.NetAfter));
        EXPECT_EQ(p.GrossPrice().GetValue(), Pln(c.GrossAfter));
    }
}

// Products are duplicates when their names match exactly, case included, or when they share a
// fiscal name that is not empty. Without that last condition Śruba M6 and Śruba M8, both lacking a
// fiscal name, would count as one product.
TEST(Product, Duplicates)
{
    struct Case
    {
        const char16_t *NameA, *FiscalA, *NameB, *FiscalB;
        bool Duplicate;
    };
    const Case cases[] = {
        {u"Śruba", u"", u"Śruba", u"", true},
        {u"Śruba", u"", u"śruba", u"", false},
        {u"Śruba M6", u"SRUBA", u"Śruba M8", u"SRUBA", true},
        {u"Śruba M6", u"", u"Śruba M8", u"", false},
        {u"Śruba M6", u"SRUBA", u"Śruba M8", u" ", false},
        {u"Śruba M6", u"SRUBA", u"Śruba M8", u"SRUBA6", false},
    };
    for (const Case& c : cases) {
        TProduct a(nullptr, 0, true);
        TProduct b(nullptr, 0, true);
        a.Name().SetAsString(QString::fromUtf16(c.NameA));
        a.FiscalName().SetAsString(QString::fromUtf16(c.FiscalA));
        b.Name().SetAsString(QString::fromUtf16(c.NameB));
        b.FiscalName().SetAsString(QString::fromUtf16(c.FiscalB));
        EXPECT_EQ(a.IsDuplicate(b), c.Duplicate) << a.Name().GetAsString().toStdString();
    }
}

TEST(Product, CopyFromProductTakesValuesAndLanguages)
{
    UseInvoicingFactory();
    TProduct source;
    source.SetId(31);
    source.Name().SetAsString(u"Kawa"_s);
    source.NetPrice().SetValue(Pln(12.5));
    // The entries have to exist before FindValue can return the one for field 462 in language 1.
    source.LingoatedValues()->AddMissingValues();
    source.LingoatedValues()->FindValue(462, 1)->SetValue(u"Coffee"_s);
    TProduct copy;
    copy.CopyFromProduct(source);
    EXPECT_EQ(copy.Name().GetAsString(), u"Kawa"_s);
    EXPECT_EQ(copy.NetPrice().GetValue(), Pln(12.5));
    // The copy keeps a link to its origin: the source's id 31 lands in SourceProductId.
    EXPECT_EQ(copy.SourceProductId().GetValue(), 31u);
    EXPECT_EQ(copy.LingoatedValues()->GetCount(), 21);
    ASSERT_NE(copy.LingoatedValues()->FindValue(462, 1), nullptr);
    EXPECT_EQ(copy.LingoatedValues()->FindValue(462, 1)->GetValue(), u"Coffee"_s);
    EXPECT_EQ(copy.LingoatedValues()->GetFieldCount(), 3);
}

TEST(Product, TakesPricesFromAPriceList)
{
    UseInvoicingFactory();
    TPriceList prices;
    TPriceListItem* line = prices.Lines()->CreateItem();
    line->Product()->Name().SetAsString(u"Herbata"_s);
    line->NetPrice().SetValue(Pln(4));
    line->GrossPrice().SetValue(Pln(4.92));
    line->PriceBasis().SetValue(2);
    line->Precision().SetValue(3);
    TProduct product(nullptr, 0, true);
    // The price list is matched by product name, ignoring case and surrounding blanks, so "
    // HERBATA" finds the line "Herbata".
    product.Name().SetAsString(u" HERBATA"_s);
    product.ApplyPriceList(prices);
    EXPECT_EQ(product.NetPrice().GetValue(), Pln(4));
    EXPECT_EQ(product.GrossPrice().GetValue(), Pln(4.92));
    EXPECT_EQ(product.PriceBasis().GetValue(), 2u);
    EXPECT_EQ(product.PriceResolution().GetValue(), 3);
    TProduct other(nullptr, 0, true);
    other.Name().SetAsString(u"Kawa"_s);
    // No line carries this name, so the price set beforehand has to survive the call.
    other.NetPrice().SetValue(Pln(1));
    other.ApplyPriceList(prices);
    EXPECT_EQ(other.NetPrice().GetValue(), Pln(1));
}

TEST(LingoatedValues, ValueLengthAndKind)
{
    TLingoatedValue v(nullptr, 0, true);
    v.MaxLength().SetValue(5);
    v.SetValue(u"Zażółćmy"_s);
    // The text is cut to the first five characters, counted as letters and not as UTF-8 bytes.
    EXPECT_EQ(v.GetValue(), u"Zażół"_s);
    EXPECT_EQ(v.ShortValue().GetAsString(), u"Zażół"_s);
    // A maximum length of 0 means no limit.
    v.MaxLength().SetValue(0);
    v.LongText().SetValue(true);
    v.SetValue(u"Zażółćmy\r\ngęślą"_s);
    EXPECT_EQ(v.GetValue(), u"Zażółćmy\r\ngęślą"_s);
    // A long text is kept apart from the short one, so the short value still holds what was
    // written before the switch.
    EXPECT_EQ(v.ShortValue().GetAsString(), u"Zażół"_s);
}

TEST(LingoatedValues, RegistryAndMissingValues)
{
    UseInvoicingFactory();
    TProduct product;
    TLingoatedValuesList& list = *product.LingoatedValues();
    list.RegisterField(462, true, 9); // registered already by the product
    ASSERT_EQ(list.GetFieldCount(), 3);
    EXPECT_EQ(list.GetFieldId(0), 462u);
    EXPECT_EQ(list.GetFieldId(2), 464u);
    EXPECT_EQ(list.GetLanguageCount(), 7);
    EXPECT_EQ(list.GetLanguage(4), 31u);
    // The 99 put in beforehand shows that GetLanguages appends to the vector and does not clear
    // it.
    std::vector<std::uint32_t> codes{99};
    list.GetLanguages(codes);
    EXPECT_EQ(codes, (std::vector<std::uint32_t>{99, 0, 1, 2, 5, 31, 32, 33}));

    list.AddMissingValues();
    EXPECT_EQ(list.GetCount(), 21);
    // A second call finds the grid complete and adds nothing.
    list.AddMissingValues();
    EXPECT_EQ(list.GetCount(), 21);
    const TLingoatedValue* name = list.FindValue(462, 33);
    ASSERT_NE(name, nullptr);
    EXPECT_FALSE(name->LongText().GetValue()); // the first registration holds
    EXPECT_TRUE(name->Inserted());
}

TEST(LingoatedValues, RemoveEmptyAndFind)
{
    UseInvoicingFactory();
    TLingoatedValuesList list;
    list.RegisterField(10, false, 0);
    list.AddMissingValues();
    TLingoatedValue* stored = list.FindValue(10, 2);
    // Clearing the inserted flag makes this entry count as stored, which decides its fate when it
    // is found empty.
    stored->SetInserted(false);
    stored->SetValue(u"  "_s);
    TLingoatedValue* filled = list.FindValue(10, 5);
    filled->SetValue(u"Text"_s);
    list.RemoveEmptyValues();
    // Of seven entries the five untouched new ones leave. The stored one, blank and therefore
    // empty, stays marked as deleted, and the filled one stays as it is.
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_TRUE(stored->Deleted());
    EXPECT_EQ(list.FindValue(10, 2), nullptr);
    EXPECT_EQ(list.FindValue(10, 5), filled);
    EXPECT_EQ(list.FindValue(10, 0), nullptr);
}

TEST(LingoatedValues, SortAndCopyField)
{
    UseInvoicingFactory();
    TLingoatedValuesList source;
    for (const std::uint32_t language : {33u, 1u, 5u, 0u}) {
        TLingoatedValue* v = source.CreateItem();
        v->FieldId().SetValue(7);
        v->Language().SetValue(language);
        v->MaxLength().SetValue(3);
        v->SetValue(QString::number(language) + u"-text"_s);
    }
    source.SortByLanguage();
    std::vector<std::uint32_t> order;
    for (int i = 0; i < source.GetCount(); ++i)
        order.push_back(source.GetItem(i)->Language().GetValue());
    EXPECT_EQ(order, (std::vector<std::uint32_t>{0, 1, 5, 33}));
    // After sorting, index 1 is language 1. Marking it before the sort would hit another entry.
    source.GetItem(1)->SetDeleted(true);

    TLingoatedValuesList target;
    TLingoatedValue* old = target.CreateItem();
    old->FieldId().SetValue(8);
    TLingoatedValue* oldNew = target.CreateItem();
    oldNew->FieldId().SetValue(8);
    oldNew->SetInserted(true);
    TLingoatedValue* other = target.CreateItem();
    other->FieldId().SetValue(9);
    // Of field 8's old entries the stored one is marked deleted and the new one leaves the list,
    // so oldNew must not be used from here on. Added to old and other come the live source entries
    // for languages 0, 5 and 33, which makes five.
    target.CopyField(source, 7, 8);
    EXPECT_TRUE(old->Deleted());
    EXPECT_FALSE(other->Deleted());
    ASSERT_EQ(target.GetCount(), 5); // the unstored value of the field has left
    const TLingoatedValue* copied = target.FindValue(8, 33);
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetValue(), u"33-"_s);
    EXPECT_TRUE(copied->Inserted());
    EXPECT_EQ(target.FindValue(8, 1), nullptr);
}
