// The document classes of receipts, margin invoices, daily and RR documents, warehouse
// documents, orders, supplies and stock-taking: their types, their object text and older data.
#include "DailyReport.h"
#include "DocumentFixtures.h"
#include "DocumentTypes.h"
#include "MarginInvoice.h"
#include "ModelTestSupport.h"
#include "ObjectFactory.h"
#include "Orders.h"
#include "Product.h"
#include "Quantities.h"
#include "RRInvoice.h"
#include "Receipts.h"
#include "StockItems.h"
#include "StockTaking.h"
#include "Stream.h"
#include "WarehouseDocuments.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Goes through the installed factory, so a class the factory cannot build, or one that is no
// TBasicDocument, ends as a null pointer instead of a document. Callers that use static_cast on
// the result rely on having passed that class's own id.
std::unique_ptr<TBasicDocument> MakeDocument(std::uint16_t classId, bool bare = false)
{
    UseInvoicingFactory();
    std::unique_ptr<TBasicDataObject> object = CreateDataObject(classId, bare);
    auto* document = dynamic_cast<TBasicDocument*>(object.get());
    // Ownership moves only after the cast has succeeded. For any other object the first unique_ptr
    // keeps it and destroys it on return, so nothing leaks and nothing is deleted twice.
    if (document)
        object.release();
    return std::unique_ptr<TBasicDocument>(document);
}

} // namespace

TEST(DocumentTypeRules, EveryRuleBelongsToItsTypesClass)
{
    for (const DocumentTypeRule& rule : DocumentTypeRules()) {
        SCOPED_TRACE(rule.ClassId);
        const auto document = MakeDocument(rule.ClassId);
        ASSERT_NE(document, nullptr);
        // A new document carries the first type of its rule, so the order of entries within a rule
        // matters.
        EXPECT_EQ(document->Header()->DocumentType().GetValue(), rule.Types[0]);
        // Zero entries are unused slots of the fixed list and are skipped. Every other type must
        // map back to the class that lists it.
        for (const std::uint8_t type : rule.Types)
            if (type != 0) {
                EXPECT_EQ(DocumentTypeToObjectType(type), rule.ClassId) << int(type);
            }
    }
}

// Start is a type the class accepts, Written is the attempt that follows, and Kept is what the
// property then holds. A refused value does not always leave the old one: a dispatched note at 19
// that is given 20 ends at 18, and a received note at 21 that is given 18 ends at 20. A regular
// invoice at 6 that is given 9 stays at 6.
TEST(DocumentTypeRules, AnotherTypeIsRefused)
{
    struct Case
    {
        std::uint16_t ClassId;
        std::uint32_t Start, Written, Kept;
    };
    const Case cases[] = {
        {TGoodsDispatchedNote::kClassId, 18, 19, 19},
        {TGoodsDispatchedNote::kClassId, 19, 20, 18},
        {TGoodsReceivedNote::kClassId, 21, 18, 20},
        {TGoodsReceivedNote::kClassId, 20, 21, 21},
        {TFiscalReceipt::kClassId, 22, 1, 22},
        {TReceipt::kClassId, 7, 1, 7},
        {TMarginInvoice::kClassId, 9, 1, 9},
        {TDailyReport::kClassId, 10, 1, 10},
        {TRRInvoice::kClassId, 3, 1, 3},
        {TOrder::kClassId, 23, 24, 23},
        {TSupply::kClassId, 24, 23, 24},
        {TStockTaking::kClassId, 25, 1, 25},
        {TRegularInvoice::kClassId, 6, 9, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ClassId << ": " << c.Start << " -> " << c.Written);
        const auto document = MakeDocument(c.ClassId);
        TUnsignedIntegerProperty& type = document->Header()->DocumentType();
        type.SetValue(c.Start);
        // Checks that the starting type was accepted, since otherwise the kept value would say
        // nothing about the second write.
        ASSERT_EQ(type.GetValue(), c.Start);
        type.SetValue(c.Written);
        EXPECT_EQ(type.GetValue(), c.Kept);
    }
}

// A bare document is made without its child objects, so the accessors have to answer null, zero or
// false instead of reaching through a missing header or list.
TEST(DocumentFamilies, BareDocumentsHaveNoDataAndNoGuard)
{
    const auto taking = MakeDocument(TStockTaking::kClassId, true);
    EXPECT_EQ(taking->Header(), nullptr);
    EXPECT_EQ(static_cast<TStockTaking&>(*taking).GetItems(), nullptr);
    const auto receipt = MakeDocument(TFiscalReceipt::kClassId, true);
    EXPECT_EQ(static_cast<TFiscalReceipt&>(*receipt).GetRecords(), nullptr);
    EXPECT_EQ(static_cast<TFiscalReceipt&>(*receipt).GetGrossValue(), Currency());
    const auto order = MakeDocument(TOrder::kClassId, true);
    EXPECT_EQ(static_cast<TOrder&>(*order).GetLines(), nullptr);
    EXPECT_FALSE(static_cast<TOrder&>(*order).HasFixedTaxRate());
}

// A fiscal receipt starts in gross mode, in the home currency, of today.
TEST(DocumentFamilies, NewFiscalReceipt)
{
    UseInvoicingFactory();
    // The replaced source of today is needed only while the constructor runs. The dates are
    // checked after it has been cleared, which shows that they are fixed at construction and not
    // looked up on reading.
    SetFvTodaySource([] { return EncodeDate(2025, 6, 30); });
    TFiscalReceipt receipt;
    SetFvTodaySource(nullptr);
    EXPECT_EQ(receipt.InvoiceData()->CalculationMode().GetValue(), kGrossMode);
    EXPECT_EQ(receipt.Header()->BaseCurrency().GetValue(), 1u);
    EXPECT_EQ(receipt.Header()->IssueDate().GetValue(), EncodeDate(2025, 6, 30));
    EXPECT_EQ(receipt.SaleData()->SaleDate().GetValue(), EncodeDate(2025, 6, 30));
    EXPECT_EQ(receipt.GetReceiptDateTime(), EncodeDate(2025, 6, 30));
    // Both accessors must return the same list object, not two lists with equal content.
    EXPECT_EQ(receipt.GetLines(), receipt.GetRecords());
}

// The object text another deliverable hands over reads back into the same tree, lines and all.
TEST(DocumentFamilies, ObjectTextRoundTrip)
{
    // Stock-taking is left out because its items are no product lines; it has a round trip of its
    // own below.
    for (const std::uint16_t classId :
         {TReceipt::kClassId, TFiscalReceipt::kClassId, TMarginInvoice::kClassId,
          TDailyReport::kClassId, TRRInvoice::kClassId, TGoodsDispatchedNote::kClassId,
          TGoodsReceivedNote::kClassId, TOrder::kClassId, TSupply::kClassId}) {
        SCOPED_TRACE(classId);
        const auto document = MakeDocument(classId);
        document->SetId(40);
        // The quotes, angle brackets, ampersand and Polish letter make the number depend on
        // correct escaping and encoding in both directions.
        document->Header()->Number().SetAsString(u"Nr 7/2025 \"Ż\" <a&b>"_s);
        auto* managing = dynamic_cast<TStockManagingDocument*>(document.get());
        ASSERT_NE(managing, nullptr);
        ASSERT_NE(managing->GetLines(), nullptr);
        TStockManagingRecordBase& line =
            AddProductLine(*managing->GetLines(), {u"Łopata"_s, 12.34, 2, 8, 2.5});
        line.SetId(41);
        // AddProductLine marks its line inserted. With an id and the mark cleared, the line goes
        // into the text as one that is already stored.
        line.SetInserted(false);

        const QByteArray text = document->XMLText();
        const auto back = MakeDocument(classId);
        ASSERT_TRUE(back->ReadFromXMLText(text));
        EXPECT_EQ(back->Header()->Number().GetAsString(), u"Nr 7/2025 \"Ż\" <a&b>"_s);
        const auto* lines = dynamic_cast<TStockManagingDocument&>(*back).GetLines();
        ASSERT_EQ(lines->GetCount(), 1);
        // The line is taken from the live lines, so one that came back marked as deleted would not
        // be found here.
        const TStockManagingRecordBase* backLine = lines->LiveLines().at(0);
        EXPECT_EQ(backLine->Product()->Name().GetAsString(), u"Łopata"_s);
        EXPECT_EQ(backLine->Quantity()->Value().GetValue(), 2.5);
        ObjectComparison comparison;
        // The checks above name single values, which makes a failure easy to place; the comparison
        // then sets the two documents against each other as wholes.
        EXPECT_TRUE(document->Compare(*back, comparison));
    }
}

TEST(DocumentFamilies, StockTakingTextRoundTrip)
{
    UseInvoicingFactory();
    TStockTaking taking;
    taking.StockTakingData()->UsesRecordedQuantities().SetValue(true);
    TStockTakingItem* item = taking.GetItems()->CreateItem();
    item->StockItem()->ProductId().SetValue(5);
    item->Counted()->Value().SetValue(10);
    // Ten counted against seven recorded gives the difference of 3 that is expected after reading
    // back.
    item->Recorded()->Value().SetValue(7);
    const auto back = MakeDocument(TStockTaking::kClassId);
    ASSERT_TRUE(back->ReadFromXMLText(taking.XMLText()));
    auto& read = static_cast<TStockTaking&>(*back);
    ASSERT_EQ(read.GetItems()->GetCount(), 1);
    EXPECT_TRUE(read.StockTakingData()->UsesRecordedQuantities().GetValue());
    EXPECT_EQ(read.GetItems()->GetItem(0)->GetDifference(), 3.0);
    // The test sets only a product id on the stock item and never this state, yet the item read
    // back must report it.
    EXPECT_TRUE(read.GetItems()->GetItem(0)->StockItem()->Referential());
}

// Warehouse data stored by an older release: what it did not store keeps its default.
TEST(DocumentFamilies, OlderWarehouseDataKeepsNewerDefaults)
{
    UseInvoicingFactory();
    struct Case
    {
        const char* Version;
        std::uint32_t Order, Supply;
    };
    // Order and Supply are the ids expected after reading. Zero means that the version did not
    // store the property, so the default stays: the first version has neither id, the second only
    // the order id 11, the third both 11 and 12.
    const Case cases[] = {{"FV260VAR13", 0, 0}, {"FV300VAR17", 11, 0}, {"FV431VAR26", 11, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Version);
        TInventoryDocumentData written(nullptr, 0, true);
        written.Accepted().SetValue(true);
        written.OrderId().SetValue(11);
        written.SupplyId().SetValue(12);
        TMemoryStream stream;
        // Builds the older stream by hand: properties are written in their own order and those the
        // version does not know are left out. ReadFromStream has to skip the same ones, or every
        // later value would be read from the wrong place.
        for (int i = 0; i < written.GetPropertyCount(); ++i) {
            const TObjectProperty* p = written.GetProperty(i);
            if (IsPropertyInVersion(p->GetVersionSign(), c.Version))
                p->WriteToStream(stream);
        }
        // Writing leaves the position at the end, so it goes back to the start before reading.
        stream.SetPosition(0);
        TInventoryDocumentData read(nullptr, 0, true);
        read.ReadFromStream(stream, c.Version);
        EXPECT_TRUE(read.Accepted().GetValue());
        EXPECT_EQ(read.OrderId().GetValue(), c.Order);
        EXPECT_EQ(read.SupplyId().GetValue(), c.Supply);
        // The reader must have used up exactly the bytes written, neither stopping early nor
        // expecting a property that was left out.
        EXPECT_EQ(stream.Position(), stream.Size());
    }
}
