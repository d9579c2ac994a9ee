// Sale documents made from dispatch notes and orders.
#include "Currencies.h"
#include "Customer.h"
#include "DisplayDoubleReader.h"
#include "DocumentFixtures.h"
#include "InvoiceExtras.h"
#include "InvoiceFixture.h"
#include "ModelTestSupport.h"
#include "Orders.h"
#include "Product.h"
#include "Quantities.h"
#include "WarehouseDocuments.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A gross amount with its VAT rate in percent. The same pair describes an order line, a line of an
// earlier invoice and an expected share.
struct RateValue
{
    double Gross;
    double Rate;
};

// An order of gross lines, one per value.
std::unique_ptr<TOrder> MakeOrder(std::initializer_list<RateValue> lines)
{
    UseInvoicingFactory();
    auto order = std::make_unique<TOrder>();
    // The id 90 and the number ZAM/5 are what the tests later look for on the invoice, as its
    // order id and as the default name of its lines.
    order->SetId(90);
    order->Header()->Number().SetAsString(u"ZAM/5"_s);
    order->GetIssuer()->Name().SetAsString(u"Firma"_s);
    order->GetRecipient()->Name().SetAsString(u"Klient"_s);
    order->OrderData()->PriceBasis().SetValue(kGrossMode);
    for (const RateValue& line : lines) {
        auto& item = AddProductLine(*order->GetLines(), {u"Meble"_s, line.Gross, 2, line.Rate});
        // The symbol is set so that the advance test can see it left out of the order
        // specification.
        item.Product()->Symbol().SetAsString(u"31.01"_s);
    }
    return order;
}

// Fills in what the settlements have in common; a test then sets the fields of its own kind. The
// request keeps a plain pointer to the order, so the order must outlive it. LineName stays empty
// on purpose of the default: CreateFromOrder() then uses the order's number.
TOrderSettlementRequest RequestFor(const TOrder& order, int kind)
{
    TOrderSettlementRequest request;
    request.Order = &order;
    request.CalculationMode = kGrossMode;
    // Taken once from the lines as they are now; a line changed afterwards does not alter the
    // request.
    request.OrderValue = order.GetLines()->GetGrossValue();
    request.Kind = kind;
    request.Unit = u"usł."_s;
    return request;
}

// An earlier invoice of the order: its gross per rate, its type and scope, issued on a day.
struct EarlierInvoice
{
    // The default scope 2 is the one an advance invoice gets from CreateFromOrder(). A whole
    // invoice has scope 1 and a final one scope 3, so passing 1 here makes an invoice that is not
    // an advance.
    EarlierInvoice(std::initializer_list<RateValue> lines, std::uint32_t type, TDateTime issued,
                   std::uint32_t scope = 2)
        : Fixture(kGrossMode)
    {
        Fixture.Header().DocumentType().SetValue(type);
        Fixture.Header().Number().SetAsString(u"FZ/%1"_s.arg(issued));
        Fixture.Header().IssueDate().SetValue(issued);
        Fixture.Data().Scope().SetValue(scope);
        for (const RateValue& line : lines)
            Fixture.Add({line.Gross, TProduct::kGrossGiven, line.Rate});
    }
    InvoiceFixture Fixture;
};

// Goes through the display form of each price, which gives plain decimals such as 33.33 that
// compare equal to the literals in the tables. The order of the lines is kept and is part of what
// is compared.
std::vector<double> LineGrossPrices(const TSaleDocument& document)
{
    std::vector<double> prices;
    for (const TStockManagingRecordBase* line : document.GetLines()->LiveLines())
        prices.push_back(
            DisplayDoubleReader::Read(line->Product()->GrossPrice().GetValue().ForDisplay()));
    return prices;
}

// The holder owns the note and the returned reference is just a shortcut to it, so it ends with
// the holder. The issuer's name contains the id, which shows later which note a header came from.
TGoodsDispatchedNote& NoteWith(std::unique_ptr<TGoodsDispatchedNote>& holder, std::uint32_t id,
                               const QString& name, double quantity)
{
    holder = std::make_unique<TGoodsDispatchedNote>();
    holder->SetId(id);
    holder->Header()->BaseCurrency().SetValue(1);
    holder->GetIssuer()->Name().SetAsString(u"Magazyn %1"_s.arg(id));
    holder->GetRecipient()->Name().SetAsString(u"Odbiorca"_s);
    AddProductLine(*holder->GetLines(), {name, 10, 2, 23, quantity});
    return *holder;
}

} // namespace

// Two lines merge when their product names are equal after outer spaces are trimmed, and letter
// case matters. "Cegła" with 2 and " Cegła  " with 3 give one line of 5, while "cegła" stays a
// second line and leaves the first at 2.
TEST(FromDispatchNotes, LinesOfOneProductMerge)
{
    struct Case
    {
        const char16_t* Second;
        std::size_t Lines;
        double FirstQuantity;
    };
    const Case cases[] = {{u"Cegła", 1, 5}, {u" Cegła  ", 1, 5}, {u"cegła", 2, 2}};
    UseInvoicingFactory();
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Second).toStdString());
        std::unique_ptr<TGoodsDispatchedNote> a, b;
        NoteWith(a, 1, u"Cegła"_s, 2);
        NoteWith(b, 2, QString::fromUtf16(c.Second), 3);
        TRegularInvoice invoice;
        invoice.CreateFromDispatchNotes({a.get(), b.get()});
        const auto lines = invoice.GetRecords()->LiveRecords();
        ASSERT_EQ(lines.size(), c.Lines);
        EXPECT_EQ(lines[0]->Quantity()->Value().GetValue(), c.FirstQuantity);
        // The header is the first note's: the invoice's issuer has a name by then.
        EXPECT_EQ(invoice.InvoiceData()->SourceDocumentId().GetValue(), 1u);
        EXPECT_EQ(invoice.GetIssuer()->Name().GetAsString(), u"Magazyn 1"_s);
    }
    std::unique_ptr<TGoodsDispatchedNote> a, b;
    // With the first note's issuer unnamed, the invoice still has no issuer name when the second
    // note is reached, so the header comes from that note and the source id becomes 2.
    NoteWith(a, 1, u"Cegła"_s, 2).GetIssuer()->Name().SetAsString(QString());
    NoteWith(b, 2, u"Cegła"_s, 3);
    TRegularInvoice invoice;
    invoice.CreateFromDispatchNotes({a.get(), b.get()});
    EXPECT_EQ(invoice.InvoiceData()->SourceDocumentId().GetValue(), 2u);
}

TEST(FromDispatchNotes, HeaderAndLinesOfOneNote)
{
    UseInvoicingFactory();
    std::unique_ptr<TGoodsDispatchedNote> holder;
    TGoodsDispatchedNote& note = NoteWith(holder, 7, u"Piasek"_s, 1.5);
    note.Header()->BaseCurrency().SetValue(2);
    note.InventoryData()->OrderId().SetValue(90);
    note.NoteData()->PriceBasis().SetValue(1);
    note.NoteData()->DiscountType().SetValue(2);
    note.NoteData()->Discount().SetValue(0.1);
    // The two settings get different values so that a mix-up between them would show.
    note.NoteData()->FirstFurtherSetting().SetValue(5);
    note.NoteData()->SecondFurtherSetting().SetValue(6);
    note.GetRecipient()->Name().SetAsString(u"Budowa"_s);
    // A deleted line of the note must not reach the invoice, hence the single line expected below.
    AddProductLine(*note.GetLines(), {u"Żwir"_s}).SetDeleted(true);

    TRegularInvoice invoice;
    // Set beforehand to prove that the conversion resets the scope to 0 instead of leaving it
    // alone.
    invoice.InvoiceData()->Scope().SetValue(1);
    ASSERT_TRUE(invoice.CreateFromDispatchNote(note));
    const TBasicInvoiceData& d = *invoice.InvoiceData();
    EXPECT_EQ(invoice.Header()->BaseCurrency().GetValue(), 2u);
    EXPECT_EQ(d.CalculationMode().GetValue(), 1u);
    EXPECT_EQ(d.DiscountType().GetValue(), 2u);
    EXPECT_EQ(d.Discount().GetValue(), 0.1);
    EXPECT_EQ(d.FirstStockSetting().GetValue(), 5u);
    EXPECT_EQ(d.SecondStockSetting().GetValue(), 6u);
    EXPECT_EQ(d.SourceDocumentId().GetValue(), 7u);
    EXPECT_EQ(d.SourceDocumentType().GetValue(), 18u);
    EXPECT_EQ(d.Scope().GetValue(), 0u);
    EXPECT_EQ(d.OrderId().GetValue(), 90u);
    EXPECT_EQ(invoice.GetRecipient()->Name().GetAsString(), u"Budowa"_s);
    const auto lines = invoice.GetRecords()->LiveRecords();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->Product()->Name().GetAsString(), u"Piasek"_s);
    EXPECT_EQ(lines[0]->Quantity()->Value().GetValue(), 1.5);
}

TEST(ToDispatchNote, OnlyLinesKeptInStock)
{
    InvoiceFixture invoice(kNetMode);
    invoice.Data().OrderId().SetValue(90);
    invoice.Data().FirstStockSetting().SetValue(5);
    invoice.Invoice().GetRecipient()->Name().SetAsString(u"Klient"_s);
    // Just this line has a stock item id. The second one has none, so it is left out and the note
    // gets a single line.
    invoice.Add({10}).SetStockItemId(4);
    invoice.Add({20});
    TGoodsDispatchedNote note;
    invoice.Invoice().CopyToDispatchNote(note);
    EXPECT_EQ(note.GetLines()->GetCount(), 1);
    EXPECT_EQ(note.GetRecipient()->Name().GetAsString(), u"Klient"_s);
    EXPECT_EQ(note.NoteData()->PriceBasis().GetValue(), kNetMode);
    EXPECT_EQ(note.NoteData()->DiscountType().GetValue(), 3u);
    EXPECT_EQ(note.NoteData()->FirstFurtherSetting().GetValue(), 5u);
    EXPECT_EQ(note.InventoryData()->OrderId().GetValue(), 90u);
    EXPECT_EQ(note.Header()->BaseCurrency().GetValue(), 1u);
}

// The advance is split over the rates in proportion to their value, and the last rate takes what
// rounding leaves. For 100 over 333.33, 333.33 and 333.34 the first two shares are 33.33 each and
// the last is 100 - 66.66 = 33.34. For 0.01 over 0.01 and 0.02 the first share rounds to 0 and the
// last gets the whole 0.01.
TEST(FromOrder, AdvanceSharesAddUpToTheAdvance)
{
    struct Case
    {
        std::initializer_list<RateValue> Order;
        double Amount;
        double Fraction;
        bool ZeroValue;
        std::vector<double> Lines;
    };
    const Case cases[] = {
        {{{600, 23}, {400, 8}}, 1000, 0, false, {600, 400}},
        {{{333.33, 8}, {333.33, 23}, {333.34, 5}}, 100, 0, false, {33.33, 33.33, 33.34}},
        {{{600, 23}, {400, 8}}, 0, 0.25, false, {150, 100}},
        {{{0.01, 23}, {0.02, 8}}, 0.01, 0, false, {0, 0.01}},
        // An order without a value: the last rate takes the whole advance.
        {{{0, 23}, {0, 8}}, 100, 0, true, {0, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Amount << " " << c.Fraction);
        const auto order = MakeOrder(c.Order);
        TOrderSettlementRequest request = RequestFor(*order, TOrderSettlementRequest::kAdvance);
        request.Amount = Pln(c.Amount);
        request.Fraction = c.Fraction;
        // Mode 1 takes the advance from Amount, mode 2 from Fraction: 0.25 of an order of 600 and
        // 400 gives 150 and 100.
        request.AmountMode = c.Fraction > 0 ? 2 : 1;
        if (c.ZeroValue)
            request.OrderValue = Currency();
        TRegularInvoice invoice;
        ASSERT_TRUE(invoice.CreateFromOrder(request));
        EXPECT_EQ(LineGrossPrices(invoice), c.Lines);
        // CreateFromOrder() writes the name it chose back into the request, so a request used
        // again carries that name along.
        EXPECT_EQ(request.LineName, u"ZAM/5"_s);
        const auto lines = invoice.GetRecords()->LiveRecords();
        EXPECT_EQ(lines[0]->Product()->Name().GetAsString(), u"ZAM/5"_s);
        EXPECT_EQ(lines[0]->Product()->Unit().GetAsString(), u"usł."_s);
        EXPECT_EQ(lines[0]->Product()->PriceBasis().GetValue(), TProduct::kGrossGiven);
        EXPECT_EQ(invoice.InvoiceData()->Scope().GetValue(), 2u);
        EXPECT_TRUE(invoice.InvoiceData()->HasOrderSpecification().GetValue());
        EXPECT_EQ(invoice.InvoiceData()->OrderSpecificationMode().GetValue(), 1u);
        const auto specification = invoice.GetOrderSpecification()->LiveRecords();
        // The specification lists the order line by line, with the product names but without their
        // symbols, while the invoice's own lines carry the order's number as their name.
        ASSERT_EQ(specification.size(), c.Order.size());
        EXPECT_TRUE(specification[0]->Product()->Symbol().IsEmpty());
        EXPECT_EQ(specification[0]->Product()->Name().GetAsString(), u"Meble"_s);
    }
}

TEST(FromOrder, WholeInvoiceByRateOrByLine)
{
    const auto order = MakeOrder({{123, 23}, {54, 8}, {27, 8}});
    // MakeOrder() builds a gross order, so the order and each of its lines are switched to net
    // here. The amounts 123, 54 and 27 then count as net prices.
    order->OrderData()->PriceBasis().SetValue(kNetMode);
    for (TRegInvoiceRecordBase* line : order->GetLines()->LiveRecords())
        line->Product()->PriceBasis().SetValue(TProduct::kNetGiven);
    order->Header()->Language().SetValue(2);
    order->Header()->Agreement().SetAsString(u"Umowa 1"_s);
    order->OrderData()->Regime().SetValue(1);
    order->OrderData()->IntraCommunityRate().SetValue(23);
    order->OrderData()->Procedures().SetValue(0x40);
    order->GetPaymentTerms()->Count().SetValue(14);

    TOrderSettlementRequest request = RequestFor(*order, TOrderSettlementRequest::kWhole);
    // Overrides the gross mode set by RequestFor(), to agree with the order.
    request.CalculationMode = kNetMode;
    request.LineName = u"Według zamówienia"_s;
    TRegularInvoice byRate;
    ASSERT_TRUE(byRate.CreateFromOrder(request));
    const auto lines = byRate.GetRecords()->LiveRecords();
    // Three order lines make two invoice lines, one per rate. The two at 8% add up to 54 + 27 = 81
    // net, which is 81 * 1.08 = 87.48 gross.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->Product()->NetPrice().GetValue(), Pln(123));
    EXPECT_EQ(lines[1]->Product()->NetPrice().GetValue(), Pln(81));
    EXPECT_EQ(lines[1]->Product()->GrossPrice().GetValue(), Pln(87.48));
    EXPECT_EQ(lines[1]->Product()->PriceBasis().GetValue(), TProduct::kNetGiven);
    EXPECT_EQ(byRate.InvoiceData()->CalculationMode().GetValue(), kNetMode);
    EXPECT_EQ(byRate.InvoiceData()->Territoriality().GetValue(), 1u);
    EXPECT_EQ(byRate.InvoiceData()->IntraCommunityRate().GetValue(), 23.0);
    EXPECT_EQ(byRate.InvoiceData()->Procedures().GetValue(), 0x40u);
    EXPECT_EQ(byRate.InvoiceData()->OrderId().GetValue(), 90u);
    EXPECT_EQ(byRate.InvoiceData()->Scope().GetValue(), 1u);
    EXPECT_EQ(byRate.Header()->Language().GetValue(), 2u);
    EXPECT_EQ(byRate.Header()->Agreement().GetAsString(), u"Umowa 1"_s);
    EXPECT_EQ(byRate.GetPaymentTerms()->Count().GetValue(), 14);
    EXPECT_EQ(byRate.GetRecipient()->Name().GetAsString(), u"Klient"_s);
    EXPECT_EQ(byRate.GetNetValue(), order->GetLines()->GetNetValue());

    // With source 2 the order's lines are taken one by one under their own product names, so the
    // LineName still in the request is not used.
    request.LinesSource = 2;
    TRegularInvoice byLine;
    ASSERT_TRUE(byLine.CreateFromOrder(request));
    EXPECT_EQ(byLine.GetRecords()->LiveRecords().size(), 3u);
    EXPECT_EQ(byLine.GetRecords()->GetRecord(0)->Product()->Name().GetAsString(), u"Meble"_s);
}

// Final mode 2 invoices what is left at each rate. An order of 600 and 400 less advances of 100
// and 100 leaves 500 and 300, and a rate that is fully paid gives no line. With nothing left at
// any rate the call still succeeds, on an invoice without lines.
TEST(FromOrder, FinalInvoiceByWhatIsLeft)
{
    struct Case
    {
        std::initializer_list<RateValue> Advance;
        std::vector<double> Lines;
    };
    const Case cases[] = {
        {{{600, 23}, {400, 8}}, {}},
        {{{600, 23}}, {400}},
        {{{100, 23}, {100, 8}}, {500, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Lines.size());
        const auto order = MakeOrder({{600, 23}, {400, 8}});
        EarlierInvoice advance(c.Advance, 1, EncodeDate(2025, 3, 1));
        // Type 6 is not counted as an advance. If it were, its 500 would lower the first rate and
        // add a second entry to the chain.
        EarlierInvoice proforma({{500, 23}}, 6, EncodeDate(2025, 3, 1));
        TOrderSettlementRequest request = RequestFor(*order, TOrderSettlementRequest::kFinal);
        request.FinalMode = 2;
        // The advance is listed twice but must be deducted once and appear once in the chain.
        request.Documents = {&advance.Fixture.Invoice(), &proforma.Fixture.Invoice(),
                             &advance.Fixture.Invoice()};
        TRegularInvoice invoice;
        ASSERT_TRUE(invoice.CreateFromOrder(request));
        EXPECT_EQ(LineGrossPrices(invoice), c.Lines);
        ASSERT_EQ(invoice.GetInvoiceChain()->GetCount(), 1);
        const TInvoiceChainItem& entry = *invoice.GetInvoiceChain()->GetItem(0);
        EXPECT_EQ(entry.ReferenceText().GetAsString(),
                  advance.Fixture.Header().Number().GetAsString());
        EXPECT_EQ(entry.ReferenceDate().GetValue(), EncodeDate(2025, 3, 1));
        EXPECT_EQ(invoice.InvoiceData()->InvoiceChainMode().GetValue(), 1u);
        EXPECT_TRUE(invoice.InvoiceData()->HasInvoiceChain().GetValue());
        EXPECT_EQ(invoice.InvoiceData()->Scope().GetValue(), 3u);
    }
}

// Final mode 1 keeps the order's full value and adds a deduction for each rate of each advance:
// two lines for the order, one for the first advance and two for the second, five in all.
TEST(FromOrder, FinalInvoiceDeductsEachAdvance)
{
    const auto order = MakeOrder({{600, 23}, {400, 8}});
    EarlierInvoice first({{300, 23}}, 1, EncodeDate(2025, 3, 1));
    EarlierInvoice second({{100, 23}, {50, 8}}, 2, EncodeDate(2025, 4, 1));
    TOrderSettlementRequest request = RequestFor(*order, TOrderSettlementRequest::kFinal);
    request.FinalMode = 1;
    request.Documents = {&first.Fixture.Invoice(), &second.Fixture.Invoice()};
    TRegularInvoice invoice;
    ASSERT_TRUE(invoice.CreateFromOrder(request));
    const auto lines = invoice.GetRecords()->LiveRecords();
    ASSERT_EQ(lines.size(), 5u);
    // Deductions follow the order's two lines and have a quantity of -1 instead of a negative
    // price.
    for (std::size_t i = 2; i < lines.size(); ++i)
        EXPECT_EQ(lines[i]->Quantity()->Value().GetValue(), -1.0);
    EXPECT_EQ(lines[4]->Product()->VatRate().GetValue(), 8.0);
    // Both advances count, though their document types are 1 and 2. The result is 550.
    EXPECT_EQ(invoice.GetGrossValue(), Pln(1000 - 300 - 150));
    EXPECT_EQ(invoice.GetInvoiceChain()->GetCount(), 2);
}

TEST(FromOrder, TextsAboutEarlierAdvances)
{
    const auto order = MakeOrder({{600, 23}, {400, 8}});
    EarlierInvoice before({{100, 23}}, 1, EncodeDate(2025, 3, 1));
    EarlierInvoice after({{100, 23}}, 1, EncodeDate(2025, 5, 1));
    EarlierInvoice proforma({{100, 23}}, 6, EncodeDate(2025, 3, 1));
    EarlierInvoice whole({{100, 23}}, 1, EncodeDate(2025, 3, 1), 1);
    TOrderSettlementRequest request = RequestFor(*order, TOrderSettlementRequest::kFinal);
    // None of the three qualifies: one is issued after the invoice's date of 1 April, one has type
    // 6 and one has scope 1.
    request.Documents = {&after.Fixture.Invoice(), &proforma.Fixture.Invoice(),
                         &whole.Fixture.Invoice()};
    TRegularInvoice invoice;
    invoice.Header()->IssueDate().SetValue(EncodeDate(2025, 4, 1));
    // The amounts name their currency from the list the storage serves.
    ScriptedClient client;
    client.Reply = [](const TRequest&) {
        return QByteArray(
            "<result><columns><column symbol=\"321\" alias=\"id\"/></columns></result>");
    };
    QStringList lines;
    invoice.AppendPreviousAdvances(lines, request);
    EXPECT_TRUE(lines.isEmpty());
    // The one document that fits on type, scope and date adds two lines of text; the others still
    // add nothing.
    request.Documents.push_back(&before.Fixture.Invoice());
    invoice.AppendPreviousAdvances(lines, request);
    EXPECT_EQ(lines.size(), 2);
    // Cleared because these methods append to the list they are given.
    lines.clear();
    invoice.AppendEstimatedAmounts(lines, request);
    EXPECT_EQ(lines.size(), 2);
}
