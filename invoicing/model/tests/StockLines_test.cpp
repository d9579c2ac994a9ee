// Quantities, stock-moving lines and their requests, availability checks and stock bookings.
#include "InvoiceExtras.h"
#include "InvoiceFixture.h"
#include "ModelTestSupport.h"
#include "NumberUtils.h"
#include "StockItems.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks how quantities are read and written as text, how invoice lines ask for stock and fiscal
// data, and how availability is checked and quantities are booked on stock items. Lines naming the
// same stock item share its quantity in list order, both when checking and when booking, and these
// sums are kept at six decimals so that binary fractions leave no residue. ScriptedClient stands
// in for the server: it records each request in Sent and answers with what Reply returns, which
// lets the tests compare the exact fields and their order. Checking with adjustment comes before
// booking, because it trims the quantities that booking then subtracts.
QString Base64(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

// Reduces a request to name and value pairs that gtest can compare in one go, so a changed order
// fails just as a changed value does.
std::vector<std::pair<QByteArray, QString>> Items(const std::vector<TRequestItem>& sent)
{
    std::vector<std::pair<QByteArray, QString>> items;
    for (const TRequestItem& item : sent)
        items.emplace_back(item.Name, item.Value);
    return items;
}

} // namespace

TEST(ProductQuantity, TimeTexts)
{
    struct Case
    {
        // Hours are turned into whole minutes before they are split: 1.9999 h is 119.994 minutes,
        // rounded to 120. The minus sign has to survive when the hour part is zero, as in -0:15,
        // and minutes are padded to two digits.
        double Hours;
        const char16_t* Text;
    };
    // A full hour of rounded minutes carries: 1.9999 h is 2:00.
    const Case cases[] = {{1.5, u"1:30"},    {-0.25, u"-0:15"}, {3.25, u"3:15"},
                          {1.9999, u"2:00"}, {0.05, u"0:03"},   {0, u"0:00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Hours);
        TProductQuantity q;
        q.IsDecimal().SetValue(false);
        q.Value().SetValue(c.Hours);
        EXPECT_EQ(q.GetLocalText(), QString::fromUtf16(c.Text));
        EXPECT_EQ(q.GetText(), QString::fromUtf16(c.Text));
    }
}

TEST(ProductQuantity, FromText)
{
    // The decimal separator comes from the locale, so the test passes on machines that use a comma
    // as well as on those that use a point.
    const QChar point = LocaleNumberSeparators().Decimal;
    struct Case
    {
        QString Text;
        // When set, the number of decimals typed is kept as the precision: 1 for "1.5" and 0 for
        // "7". Otherwise the precision becomes -1, meaning none is fixed.
        bool Keep;
        double Value;
        bool Decimal;
        int Precision;
    };
    const Case cases[] = {
        {u"2:75"_s, true, 3.25, false, 0},
        {u"-1:30"_s, false, 1.5, false, -1},
        {u"1"_s + point + u"5"_s, true, 1.5, true, 1},
        {u"12"_s + point + u"500"_s, false, 12.5, true, -1},
        {u"7"_s, true, 7, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        TProductQuantity q;
        EXPECT_DOUBLE_EQ(q.SetFromText(c.Text, c.Keep), c.Value);
        EXPECT_DOUBLE_EQ(q.Value().GetValue(), c.Value);
        EXPECT_EQ(q.IsDecimal().GetValue(), c.Decimal);
        EXPECT_EQ(q.Precision().GetValue(), c.Precision);
    }
    TProductQuantity q;
    q.SetFromText(u"12"_s + point + u"500"_s, false);
    // Without a fixed precision trailing zeros are dropped, so the typed 12.500 shows as 12.5; a
    // precision of 2 pads it to 12.50.
    EXPECT_EQ(q.GetLocalText(), u"12"_s + point + u"5"_s);
    q.Precision().SetValue(2);
    EXPECT_EQ(q.GetLocalText(), u"12"_s + point + u"50"_s);
    // A colon in the text switches the quantity from decimal to time, and the text is shown
    // normalised as 3:15.
    q.SetFromText(u"2:75"_s, false);
    EXPECT_EQ(q.GetLocalText(), u"3:15"_s);
}

TEST(StockLines, SetQuantityKeepsTheDecimalsItHas)
{
    const std::pair<double, int> cases[] = {
        {2, -1}, {2.5, 1}, {0.125, 3}, {1.0000004, -1}, {1.1234567, 6}};
    UseInvoicingFactory();
    for (const auto& [value, decimals] : cases) {
        SCOPED_TRACE(value);
        TRegInvoiceRecord line;
        line.SetQuantity(value);
        EXPECT_EQ(line.Quantity()->Precision().GetValue(), decimals);
        // Just the displayed precision is limited; the quantity itself is stored without rounding.
        EXPECT_EQ(line.GetQuantity(), value);
    }
}

TEST(StockLines, AvailabilityRepliesOfOneLine)
{
    struct Case
    {
        // The fields are stock item id, available quantity, unit, net price and price resolution.
        // A blank unit leaves "szt." in place, and a price without its resolution is ignored, as
        // in the fourth case.
        QByteArray Reply;
        std::uint32_t Id;
        double Available;
        const char16_t* Unit;
        double Price;
        int Resolution;
    };
    const Case cases[] = {
        {"12;3.5", 12, 3.5, u"szt.", 0, 0},
        {"12;3.5;   ", 12, 3.5, u"szt.", 0, 0},
        {"12;3.5;kg;10.25;2", 12, 3.5, u"kg", 10.25, 2},
        {"12;3.5;m\xc2\xb2;10.25", 12, 3.5, u"m²", 0, 0},
        {"", 7, 1, u"szt.", 0, 0}, // no reply line: nothing changes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Reply.toStdString());
        InvoiceFixture invoice(3);
        TRegInvoiceRecord& line = invoice.Add({1.00});
        line.Product()->Name() = u"Śruba M6"_s;
        // Values set beforehand tell an empty reply, which keeps 7 and 1, from one that overwrites
        // them.
        line.SetStockItemId(7);
        line.SetAvailableQuantity(1);
        ScriptedClient client;
        client.Reply = [&](const TRequest&) { return c.Reply; };
        line.FetchStockAvailability(true);
        ASSERT_EQ(client.Sent.size(), 1u);
        // Product names travel as Base64 of their UTF-8 text, which keeps Polish letters and line
        // breaks intact within one field.
        EXPECT_EQ(Items(client.Sent[0]), (std::vector<std::pair<QByteArray, QString>>{
                                             {"action", u"51"_s},
                                             {"exaction", u"22"_s},
                                             {"productnames", Base64(u"Śruba M6"_s)},
                                             {"stocksavailabilityoption", u"0"_s},
                                             {"stocksincludeavailability", u"1"_s}}));
        EXPECT_EQ(line.StockItemId(), c.Id);
        EXPECT_EQ(line.AvailableQuantity(), c.Available);
        EXPECT_EQ(line.Product()->Unit().GetAsString(), QString::fromUtf16(c.Unit));
        EXPECT_EQ(line.OfferedNetPrice(), Pln(c.Price));
        EXPECT_EQ(line.OfferedPriceResolution(), c.Resolution);
    }
    // A blank name asks nothing and knows no stock.
    InvoiceFixture invoice(3);
    TRegInvoiceRecord& line = invoice.Add({1.00});
    line.Product()->Name() = u"  "_s;
    // A stock item from an earlier name must not stick to a blank one, so the id is reset to 0.
    // This differs from an empty reply, which leaves the id alone.
    line.SetStockItemId(3);
    ScriptedClient client;
    line.FetchStockAvailability(false);
    EXPECT_TRUE(client.Sent.empty());
    EXPECT_EQ(line.StockItemId(), 0u);
}

TEST(StockLines, ListRequestsInOrder)
{
    InvoiceFixture invoice(3);
    invoice.Add({1.00}).Product()->Name() = u"A"_s;
    TRegInvoiceRecord& stored = invoice.Add({1.00});
    stored.SetInserted(false); // a stored line stays in the list, marked deleted
    invoice.Lines().MarkDeleted(&stored);
    invoice.Add({1.00}).Product()->Name() = u"Żółw"_s;
    ScriptedClient client;
    // One reply line is expected per line asked about. The second is blank but present, which
    // means that the product has no stock item.
    client.Reply = [](const TRequest&) { return QByteArray("5;2\r\n \r\n"); };
    TStockAvailabilityOptions options;
    options.IncludeAvailability = true;
    // Each option in the mask adds its own mode, start and end date to the request; both together
    // are sent as 6.
    options.OptionMask = TStockAvailabilityOptions::kOrdered | TStockAvailabilityOptions::kSupplies;
    options.OrderedMode = 1;
    options.OrderedFrom = EncodeDate(2024, 1, 1);
    options.OrderedTo = EncodeDate(2024, 1, 31);
    options.SuppliesMode = 2;
    options.SuppliesFrom = EncodeDate(2024, 2, 1);
    options.SuppliesTo = EncodeDate(2024, 2, 29);
    // Index 2 is the third line, since the deleted one still holds index 1. The 9 has to be
    // cleared by the blank reply.
    invoice.Lines().GetLine(2)->SetStockItemId(9);
    invoice.Lines().FetchStockAvailabilityEx(options);
    ASSERT_EQ(client.Sent.size(), 1u);
    EXPECT_EQ(Items(client.Sent[0]), (std::vector<std::pair<QByteArray, QString>>{
                                         {"action", u"51"_s},
                                         {"exaction", u"22"_s},
                                         {"productnames", Base64(u"A\r\nŻółw\r\n"_s)},
                                         {"stocksincludeavailability", u"1"_s},
                                         {"stocksavailabilityoption", u"6"_s},
                                         {"stocksavailabilityordered", u"1"_s},
                                         {"stocksavailabilityorderedstartdate", u"2024-01-01"_s},
                                         {"stocksavailabilityorderedenddate", u"2024-01-31"_s},
                                         {"stocksavailabilitysupplies", u"2"_s},
                                         {"stocksavailabilitysuppliesstartdate", u"2024-02-01"_s},
                                         {"stocksavailabilitysuppliesenddate", u"2024-02-29"_s}}));
    // Replies are matched to the live lines in order, so the second reply line belongs to index 2
    // and not to the deleted line at index 1.
    EXPECT_EQ(invoice.Lines().GetLine(0)->StockItemId(), 5u);
    EXPECT_EQ(invoice.Lines().GetLine(2)->StockItemId(), 0u); // a blank reply line
    EXPECT_EQ(invoice.Lines().CountStockLines(), 1);

    // A short reply is ignored as a whole.
    client.Reply = [](const TRequest&) { return QByteArray("8;1"); };
    invoice.Lines().FetchStockAvailability(false);
    EXPECT_EQ(Items(client.Sent[1]).size(), 4u);
    EXPECT_EQ(invoice.Lines().GetLine(0)->StockItemId(), 5u);
}

TEST(StockLines, FiscalData)
{
    struct Case
    {
        const char* Name;
        // The second field says whether the product is fiscal, the third is its rate and the
        // fourth its fiscal name. With fewer than three fields the line stays as it was.
        QByteArray Reply;
        bool ReverseCharge;
        bool Fiscal;
        double Rate;
        const char16_t* FiscalName;
    };
    const Case cases[] = {
        {"rate taken", "0;1;8;KAWA", false, true, 8, u"KAWA"},
        {"not fiscal, rate kept", "0;0;8", false, false, 23, u""},
        {"reverse charge keeps the rate", "0;1;8;KAWA", true, true, 23, u"KAWA"},
        {"two fields change nothing", "0;1", false, false, 23, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        InvoiceFixture invoice(3);
        TRegInvoiceRecord& line = invoice.Add({10.00, 1, 23});
        // Under reverse charge the rate of 23 must survive the reply's 8, while the fiscal flag
        // and name are still taken.
        invoice.Data().ReverseCharge().SetValue(c.ReverseCharge);
        ScriptedClient client;
        client.Reply = [&](const TRequest&) { return c.Reply; };
        line.FetchFiscalData(true);
        // at() throws if nothing was sent, where [] would read past the end.
        EXPECT_EQ(
            Items(client.Sent.at(0)),
            (std::vector<std::pair<QByteArray, QString>>{
                {"action", u"51"_s}, {"exaction", u"30"_s}, {"productnames", Base64(u"Towar"_s)}}));
        EXPECT_EQ(line.Product()->Fiscal().GetValue(), c.Fiscal);
        EXPECT_EQ(line.Product()->VatRate().GetValue(), c.Rate);
        EXPECT_EQ(line.Product()->FiscalName().GetAsString(), QString::fromUtf16(c.FiscalName));
    }
    InvoiceFixture invoice(3);
    invoice.Add({10.00, 1, 23});
    invoice.Add({10.00, 1, 23});
    ScriptedClient client;
    client.Reply = [](const TRequest&) { return QByteArray("0;1;5;A\r\n0;1;8;B"); };
    invoice.Lines().FetchFiscalData(true);
    EXPECT_TRUE(invoice.Lines().AllLinesFiscal());
    // The second reply line goes to the second line, which therefore takes 8 and not 5.
    EXPECT_EQ(invoice.Lines().GetLine(1)->Product()->VatRate().GetValue(), 8.0);
}

TEST(StockLines, AvailabilityCheck)
{
    struct Case
    {
        const char* Name;
        double Available;
        // Lines of one stock item draw on the same quantity in turn: of 5, the first takes 4 and
        // leaves 1, so the second, asking for 3, is short.
        std::vector<double> Asked;
        // Adjusting lowers a short line to what is left. The check still returns false and the
        // line stays marked short, so the caller can tell that something was changed.
        bool Adjust;
        bool Covered;
        std::vector<bool> Short;
        std::vector<double> After;
    };
    const Case cases[] = {
        {"second line short", 5, {4, 3}, false, false, {false, true}, {4, 3}},
        {"adjusted to what is left", 5, {4, 3}, true, false, {false, true}, {4, 1}},
        {"covered", 5, {2, 3}, false, true, {false, false}, {2, 3}},
        // 1 - 0.9 leaves 0.1 for the next line: compared at six decimals, not in binary.
        {"decimal fractions", 1, {0.9, 0.1}, false, true, {false, false}, {0.9, 0.1}},
        {"fractions adjusted",
         0.3,
         {0.1, 0.1, 0.2},
         true,
         false,
         {false, false, true},
         {0.1, 0.1, 0.1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        InvoiceFixture invoice(3);
        for (const double asked : c.Asked) {
            TRegInvoiceRecord& line = invoice.Add({1.00, 1, 23, asked});
            line.SetStockItemId(4);
            line.SetAvailableQuantity(c.Available);
        }
        // A line of another stock item is checked on its own.
        TRegInvoiceRecord& other = invoice.Add({1.00, 1, 23, 100});
        other.SetStockItemId(5);
        other.SetAvailableQuantity(100);
        EXPECT_EQ(invoice.Lines().CheckAvailability(c.Adjust, false), c.Covered);
        for (std::size_t i = 0; i < c.Asked.size(); ++i) {
            const TStockManagingRecordBase& line = *invoice.Lines().GetLine(int(i));
            // The cast turns the proxy object of vector<bool> into a plain bool that gtest can
            // compare and print.
            EXPECT_EQ(line.IsShort(), bool(c.Short[i])) << i;
            EXPECT_DOUBLE_EQ(line.GetQuantity(), c.After[i]) << i;
        }
        EXPECT_FALSE(other.IsShort());
    }
}

TEST(StockLines, BookingOnStockItems)
{
    struct Case
    {
        const char* Name;
        double Stock;
        std::vector<double> Lines;
        bool Increase;
        // The number of events to keep: 0 keeps them all, and 2 drops the oldest of three.
        int Limit;
        // The stock after each line in turn, including lines whose event is trimmed later; the
        // last value is what the stock item must end with.
        std::vector<double> Updated;
        int EventsLeft;
    };
    const Case cases[] = {
        {"one line out", 10, {2}, false, 0, {8}, 1},
        {"in", 10, {2.5}, true, 0, {12.5}, 1},
        // Each event already holds the earlier lines' changes, at six decimals: 9.7, not
        // 9.700000000000001.
        {"decimal fractions", 10, {0.1, 0.2}, false, 0, {9.9, 9.7}, 2},
        {"trimmed", 10, {1, 1, 1}, false, 2, {9, 8, 7}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        InvoiceFixture invoice(3);
        invoice.Header().Number() = u"FV 7/2024"_s;
        invoice.Invoice().SetId(77);
        TStockItem item;
        item.SetId(4);
        item.Quantity()->Value().SetValue(c.Stock);
        for (const double q : c.Lines)
            invoice.Add({1.00, 1, 23, q}).SetStockItemId(4);
        // Its id matches none of the items passed in, so the line is passed over and must add no
        // event.
        invoice.Add({1.00, 1, 23, 5}).SetStockItemId(6); // no such stock item at hand
        invoice.Lines().BookOnStockItems({&item}, c.Increase, c.Limit);
        EXPECT_EQ(item.Quantity()->Value().GetValue(), c.Updated.back());
        TStockItemEventsList& events = *item.Events();
        ASSERT_EQ(events.GetActiveCount(), c.EventsLeft);
        // Trimming takes the oldest events, so the remaining ones match the tail of Updated: with
        // three values and two events left, the comparison starts at 8.
        const std::size_t first = c.Updated.size() - std::size_t(c.EventsLeft);
        for (int i = 0; i < c.EventsLeft; ++i) {
            const TStockItemEvent& e = *events.GetActiveItem(i);
            // An exact comparison on purpose: it would fail on a sum that was not rounded to six
            // decimals.
            EXPECT_EQ(e.UpdatedQuantity()->Value().GetValue(), c.Updated[first + std::size_t(i)]);
            EXPECT_TRUE(e.Inserted());
            EXPECT_EQ(e.Description().GetAsString(), u"FV 7/2024"_s);
            EXPECT_EQ(e.DocumentId().GetValue(), 77u);
            EXPECT_EQ(e.DocumentType().GetValue(), 1u);
        }
        // The change is recorded with its sign, negative when goods leave the stock: -2 for the
        // first case and 2.5 for the second.
        const double change = c.Lines.back();
        EXPECT_EQ(events.GetActiveItem(c.EventsLeft - 1)->Change()->Value().GetValue(),
                  c.Increase ? change : -change);
    }
}

TEST(StockLines, CheckedThenBookedLeavesNoNegativeStock)
{
    InvoiceFixture invoice(3);
    TStockItem item;
    item.SetId(4);
    item.Quantity()->Value().SetValue(0.3);
    for (const double q : {0.1, 0.1, 0.2}) {
        TRegInvoiceRecord& line = invoice.Add({1.00, 1, 23, q});
        line.SetStockItemId(4);
        line.SetAvailableQuantity(0.3);
    }
    // The third line is lowered from 0.2 to the 0.1 left over, and the later booking relies on
    // that.
    EXPECT_FALSE(invoice.Lines().CheckAvailability(true, false));
    invoice.Lines().BookOnStockItems({&item}, false, 0);
    // In plain binary arithmetic 0.3 - 0.1 - 0.1 - 0.1 ends slightly below zero; rounding at each
    // step gives exactly 0.
    EXPECT_EQ(item.Quantity()->Value().GetValue(), 0.0);
}

TEST(StockLines, ListQuestions)
{
    InvoiceFixture invoice(3);
    TRegInvoiceRecord& a = invoice.Add({1.00, 1, 23, 2});
    a.Product()->Name() = u"śruba m6"_s;
    TRegInvoiceRecord& b = invoice.Add({1.00, 1, 23, -1});
    // The search ignores case, for Polish letters too, and surrounding blanks.
    EXPECT_EQ(invoice.Lines().FindLineByProductName(u"  ŚRUBA M6 "_s), &a);
    EXPECT_EQ(invoice.Lines().FindLineByProductName(u"nakrętka"_s), nullptr);
    EXPECT_TRUE(invoice.Lines().HasNegativeQuantity());
    // The negative line has no stock item yet, so it counts as a negative quantity but not as a
    // stock line. Giving it one changes the answer.
    EXPECT_FALSE(invoice.Lines().HasNonPositiveStockLine());
    b.SetStockItemId(3);
    EXPECT_TRUE(invoice.Lines().HasNonPositiveStockLine());
    EXPECT_FALSE(invoice.Lines().HasMarkedItemOptions());
    b.ItemOptions()->Marked().SetValue(true);
    EXPECT_TRUE(invoice.Lines().HasMarkedItemOptions());
    EXPECT_FALSE(invoice.Lines().HasNewMeansOfTransport());
}

TEST(StockItems, DefaultsAndTrim)
{
    UseInvoicingFactory();
    TStockItem item;
    EXPECT_EQ(item.StockId().GetValue(), 1u);
    EXPECT_EQ(item.Quantity()->Value().GetValue(), 0.0);
    EXPECT_TRUE(item.Product()->Referential());
    // Built this way the item has neither a product nor an events list, so both pointers are null
    // and have to be checked before use.
    TStockItem bare(nullptr, 0, true);
    EXPECT_EQ(bare.Product(), nullptr);
    EXPECT_EQ(bare.Events(), nullptr);
    TStock stock;
    EXPECT_EQ(stock.Id(), 1u);

    TStockItemEventsList& events = *item.Events();
    for (int i = 0; i < 5; ++i)
        events.CreateItem(); // stored events
    // A limit of 0 switches trimming off.
    events.Trim(0);
    EXPECT_EQ(events.GetActiveCount(), 5);
    events.Trim(2);
    // Stored events are marked deleted and stay in the list: the count remains 5, items 0 to 2 are
    // marked, and 3 and 4 stay active.
    EXPECT_EQ(events.GetCount(), 5);
    EXPECT_EQ(events.GetActiveCount(), 2);
    EXPECT_TRUE(events.GetItem(2)->Deleted());
    EXPECT_FALSE(events.GetItem(3)->Deleted());
}

TEST(StockLines, StockEffectRetrievesAndStoresTheStockItems)
{
    InvoiceFixture invoice(3);
    invoice.Header().Number() = u"FV 1"_s;
    invoice.Add({1.00, 1, 23, 0.1}).SetStockItemId(4);
    invoice.Add({1.00, 1, 23, 0.2}).SetStockItemId(4);
    invoice.Add({1.00, 1, 23, 3}); // no stock item
    // The stored stock item as the handler sends it back.
    TItemsListBase<TStockItem, 74, 0> stored;
    TStockItem* item = stored.CreateItem();
    item->SetId(4);
    item->Quantity()->Value().SetValue(10);
    const QByteArray reply = stored.XMLText();

    ScriptedClient client;
    QByteArrayList actions;
    QString ids;
    QByteArray written;
    client.Reply = [&](const TRequest& request) {
        // Records the actions in the order they arrive: 6 fetches the stock items, and the other
        // requests store something and have their decoded XML collected.
        actions.append(request.Value("action").toLatin1());
        if (request.Value("action") == u"6"_s) {
            ids = request.Value("id");
            return reply;
        }
        written += QByteArray::fromBase64(request.Value("objectxml").toLatin1());
        return QByteArray();
    };
    invoice.Lines().ApplyStockEffect(false, 0);
    // Stops the test here if nothing was sent, since first() needs a list that is not empty.
    ASSERT_FALSE(actions.isEmpty());
    EXPECT_EQ(actions.first(), "6");
    // Two lines share stock item 4, yet its id is asked for once, and the line without a stock
    // item adds none.
    EXPECT_EQ(ids, u"4"_s);
    EXPECT_EQ(actions.mid(1), QByteArrayList{"5"}); // then stored, with both new events
    // The quantity written is 10 - 0.1 - 0.2. The next check finds the second line's change of
    // -0.2, and the last one the invoice number as the event's description.
    EXPECT_TRUE(written.contains(R"(column="233" value="9.700000")")) << written.toStdString();
    EXPECT_TRUE(written.contains(R"(column="233" value="-0.200000")")) << written.toStdString();
    EXPECT_TRUE(written.contains(R"(column="1554" value="FV 1")")) << written.toStdString();
}
