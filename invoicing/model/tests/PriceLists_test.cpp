// Price lists: prices from products, the other price, duplicates and the stock look-up.
#include "Currency.h"
#include "ModelTestSupport.h"
#include "PriceLists.h"
#include "Product.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

Currency Pln(double amount)
{
    return FloatToCurr(amount);
}

class PriceListTest : public testing::Test
{
protected:
    // FList is a member and so already exists when this runs; its lines are created later, in the
    // test bodies.
    void SetUp() override { UseInvoicingFactory(); }
    // Several tests switch the deliverable. It is put back after each one because
    // TheMainProgramAsksNothing relies on it without setting it.
    void TearDown() override { SetTestDeliverable(TDeliverable::Lg); }

    // Fills only the product behind the line. The line's own prices stay at zero until a test sets
    // them or calls SetPricesFromProducts.
    TPriceListItem* AddLine(const QString& name, std::uint32_t basis, double net, double gross,
                            double rate, int precision)
    {
        TPriceListItem* line = FList.Lines()->CreateItem();
        TProduct& p = *line->Product();
        p.Name().SetAsString(name);
        p.PriceBasis().SetValue(basis);
        p.NetPrice().SetValue(Pln(net));
        p.GrossPrice().SetValue(Pln(gross));
        p.VatRate().SetValue(rate);
        p.PriceResolution().SetValue(std::uint8_t(precision));
        return line;
    }

    TPriceList FList;
};

} // namespace

TEST_F(PriceListTest, PricesFromProducts)
{
    struct Case
    {
        std::uint32_t Basis;
        double Net, Gross, Rate;
        int Precision;
        double Fraction;
        double LineNet, LineGross;
    };
    // With basis 1 the net price is raised by the fraction and rounded to the given precision,
    // then tax is added to that rounded net. With basis 2 it runs the other way: 1.00 + 15 % =
    // 1.15 gross, and 1.15 / 1.23 = 0.93 net. A negative rate adds no tax.
    const Case cases[] = {
        {1, 12.34, 0, 23, 2, 0.1, 13.57, 16.69}, // 13.574; gross 13.57 + 3.1211
        {1, 12.34, 0, 23, 0, 0.1, 14.00, 17.22}, // whole units; the gross at 2 decimals
        {1, 100.00, 0, -1, 2, 0, 100.00, 100.00},
        {1, 10.05, 0, 0, 1, 0.5, 15.10, 15.10}, // 15.075 to one decimal
        {2, 0, 1.00, 23, 2, 0.15, 0.93, 1.15},
        {2, 0, 123.00, 23, 2, 0, 100.00, 123.00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.Basis << " " << c.Net << " " << c.Gross << " +" << c.Fraction);
        TPriceList list;
        TPriceListItem* line = list.Lines()->CreateItem();
        TProduct& p = *line->Product();
        p.PriceBasis().SetValue(c.Basis);
        p.NetPrice().SetValue(Pln(c.Net));
        p.GrossPrice().SetValue(Pln(c.Gross));
        p.VatRate().SetValue(c.Rate);
        p.PriceResolution().SetValue(std::uint8_t(c.Precision));
        EXPECT_EQ(list.SetPricesFromProducts(c.Fraction, false), 1);
        EXPECT_EQ(line->NetPrice().GetValue(), Pln(c.LineNet));
        EXPECT_EQ(line->GrossPrice().GetValue(), Pln(c.LineGross));
        EXPECT_EQ(line->PriceBasis().GetValue(), c.Basis);
        EXPECT_EQ(line->Precision().GetValue(), c.Precision);
        EXPECT_EQ(line->GetPriceList(), &list);
        EXPECT_EQ(list.Lines()->GetPriceList(), &list);
    }
}

TEST_F(PriceListTest, OnlySelectedLinesAndDeletedOnes)
{
    TPriceListItem* a = AddLine(u"A"_s, 1, 10, 0, 23, 2);
    TPriceListItem* b = AddLine(u"B"_s, 1, 20, 0, 23, 2);
    b->SetSelected(true);
    b->SetDeleted(true);
    // Selection alone decides here, so the deleted line is priced too: 20 + 50 % = 30. The
    // unselected one keeps its zero.
    EXPECT_EQ(FList.SetPricesFromProducts(0.5, true), 1);
    EXPECT_EQ(a->NetPrice().GetValue(), Currency());
    EXPECT_EQ(b->NetPrice().GetValue(), Pln(30));
    EXPECT_EQ(FList.SetPricesFromProducts(0, false), 2);
}

TEST_F(PriceListTest, OtherPriceByBasis)
{
    TPriceListItem* line = AddLine(u"A"_s, 1, 0, 0, 23, 2);
    line->NetPrice().SetValue(Pln(100));
    line->RecalculateOtherPrice();
    EXPECT_EQ(line->GrossPrice().GetValue(), Pln(123));
    // A negative rate works like 0 %, so the gross equals the net.
    line->Product()->VatRate().SetValue(-2);
    line->RecalculateOtherPrice();
    EXPECT_EQ(line->GrossPrice().GetValue(), Pln(100));
    line->PriceBasis().SetValue(2);
    line->Product()->VatRate().SetValue(8);
    line->GrossPrice().SetValue(Pln(108));
    // Basis 2 derives the net from the gross, 108 / 1.08 = 100. The result is the number of lines
    // handled.
    EXPECT_EQ(FList.Lines()->RecalculateAll(), 1);
    EXPECT_EQ(line->NetPrice().GetValue(), Pln(100));
    // Basis 3 is neither net nor gross, so nothing is recalculated and the net stays at 100
    // despite the new gross.
    line->PriceBasis().SetValue(3);
    line->GrossPrice().SetValue(Pln(1));
    line->RecalculateOtherPrice();
    EXPECT_EQ(line->NetPrice().GetValue(), Pln(100));
}

TEST_F(PriceListTest, DuplicatesAndSearch)
{
    TPriceList other(nullptr, 0, true);
    FList.Name().SetAsString(u"Hurt Łódź"_s);
    other.Name().SetAsString(u"HURT ŁÓDŹ"_s);
    EXPECT_TRUE(FList.IsDuplicate(other));
    // Case is ignored, Polish letters included, but a trailing space makes the names differ.
    other.Name().SetAsString(u"Hurt Łódź "_s);
    EXPECT_FALSE(FList.IsDuplicate(other));
    TProduct product(nullptr, 0, true);
    EXPECT_FALSE(FList.IsDuplicate(product));

    TPriceListItem* gone = AddLine(u"Kawa"_s, 1, 1, 0, 0, 2);
    gone->SetDeleted(true);
    // Unlike list names, product names are trimmed before comparing. The deleted line comes first
    // and would match as well, so the search has to skip it.
    TPriceListItem* live = AddLine(u" KAWA\t"_s, 1, 1, 0, 0, 2);
    EXPECT_EQ(FList.Lines()->FindByProductName(u"kawa "_s), live);
    EXPECT_EQ(FList.Lines()->FindByProductName(u"herbata"_s), nullptr);
}

TEST_F(PriceListTest, StockLookUpSendsTheLiveNamesInOrder)
{
    SetTestDeliverable(TDeliverable::Billvault);
    TPriceListItem* a = AddLine(u"Śruba"_s, 1, 1, 0, 0, 2);
    TPriceListItem* gone = AddLine(u"Nit"_s, 1, 1, 0, 0, 2);
    gone->SetDeleted(true);
    // A marker value: if the deleted line took part in the look-up, 77 would be overwritten.
    gone->StockItemId = 77;
    TPriceListItem* b = AddLine(u"Kołek"_s, 1, 1, 0, 0, 2);
    ScriptedClient client;
    // One reply line answers each name sent, in the same order. The first gives id 12; the blank
    // second one means not found and resets the 5 set below to 0.
    client.Reply = [](const TRequest&) { return QByteArray("12;x\r\n \r\n"); };
    b->StockItemId = 5;
    FList.Lines()->FetchStockAvailability(true);
    ASSERT_EQ(client.Sent.size(), 1u);
    const auto& items = client.Sent[0];
    ASSERT_EQ(items.size(), 5u);
    // The names travel as Base64 of UTF-8 text, each one ended by a line break.
    const QByteArray names = QByteArray::fromBase64(items[2].Value.toLatin1());
    EXPECT_EQ(items[0].Name, "action");
    EXPECT_EQ(items[0].Value, u"51"_s);
    EXPECT_EQ(items[1].Name, "exaction");
    EXPECT_EQ(items[1].Value, u"22"_s);
    EXPECT_EQ(items[2].Name, "productnames");
    EXPECT_EQ(QString::fromUtf8(names), u"Śruba\r\nKołek\r\n"_s);
    EXPECT_EQ(items[3].Name, "stocksavailabilityoption");
    EXPECT_EQ(items[3].Value, u"0"_s);
    EXPECT_EQ(items[4].Name, "stocksincludeavailability");
    EXPECT_EQ(items[4].Value, u"1"_s);
    EXPECT_EQ(a->StockItemId, 12);
    EXPECT_EQ(b->StockItemId, 0);
    EXPECT_EQ(gone->StockItemId, 77);

    FList.Lines()->FetchStockAvailability(false);
    EXPECT_EQ(client.Sent.back()[4].Value, u"0"_s);
}

TEST_F(PriceListTest, StockLookUpKeepsLinesOnShortOrFailedReplies)
{
    SetTestDeliverable(TDeliverable::Stockvault);
    TPriceListItem* a = AddLine(u"A"_s, 1, 1, 0, 0, 2);
    AddLine(u"B"_s, 1, 1, 0, 0, 2);
    AddLine(u"C"_s, 1, 1, 0, 0, 2);
    a->StockItemId = 3;
    ScriptedClient client;
    // Two reply lines for three names cannot be matched up reliably, so none is applied; otherwise
    // the first line would have changed 3 to 1.
    client.Reply = [](const TRequest&) { return QByteArray("1;2;szt\r\n4;0;kg\r\n"); };
    FList.Lines()->FetchStockAvailability(true);
    EXPECT_EQ(a->StockItemId, 3);
    client.Reply = [](const TRequest&) -> QByteArray { throw EDatabaseError(u"nope"_s, 5); };
    // The error reaches the caller, and the ids stay as they were before the call.
    EXPECT_THROW(FList.Lines()->FetchStockAvailability(true), EDatabaseError);
    EXPECT_EQ(a->StockItemId, 3);
    EXPECT_FALSE(HasDispatchQueue());
}

TEST_F(PriceListTest, TheMainProgramAsksNothing)
{
    TPriceListItem* a = AddLine(u"A"_s, 1, 1, 0, 0, 2);
    a->StockItemId = 3;
    ScriptedClient client;
    // Under the default deliverable the call returns without sending a request, and the stored id
    // is left alone.
    FList.Lines()->FetchStockAvailability(true);
    EXPECT_TRUE(client.Sent.empty());
    EXPECT_EQ(a->StockItemId, 3);
    EXPECT_TRUE(HasDispatchQueue());
    // Nothing to ask about: no request either.
    SetTestDeliverable(TDeliverable::Billvault);
    TPriceList empty;
    empty.Lines()->FetchStockAvailability(true);
    EXPECT_TRUE(client.Sent.empty());
}
