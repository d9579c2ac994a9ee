/*
 * Checks that an order's stored bytes depend on its content alone: two trees built separately give
 * equal bytes, and an edit to any one part listed in kChanges gives different ones.
 */
#include "StoredBytes.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// An order with a note and two items.
std::unique_ptr<TTestOrder> StoredOrder()
{
    auto order = std::make_unique<TTestOrder>();
    order->Customer.SetAsString(u"Alfa"_s);
    order->Note->Text.SetAsString(u"pilne"_s);
    for (const QString& name : {u"śruba"_s, u"nakrętka"_s}) {
        TTestItem& item = *order->Items->CreateItem();
        item.Name.SetAsString(name);
        // The raw amount counts ten-thousandths, so 12'5000 is 12.5. Both items get the same
        // amount, so swapping them changes nothing but their order.
        item.Amount.SetValue(Currency::FromRaw(12'5000));
    }
    return order;
}

struct Change
{
    const char* Name;
    // Edits the order in place, so each change needs an order of its own.
    std::function<void(TTestOrder&)> Make;
};

// Every part of the tree an edit can change, down to a list item's mark of deletion.
const Change kChanges[] = {
    {"own value", [](TTestOrder& o) { o.Customer.SetAsString(u"Beta"_s); }},
    {"sub-object", [](TTestOrder& o) { o.Note->Text.SetAsString(u"zwykłe"_s); }},
    {"item's value", [](TTestOrder& o) { o.Items->GetItem(1)->Amount.SetValue(Currency()); }},
    {"item deleted", [](TTestOrder& o) { o.Items->GetItem(0)->SetDeleted(true); }},
    {"item added", [](TTestOrder& o) { o.Items->CreateItem(); }},
    {"items swapped", [](TTestOrder& o) { o.Items->ExchangeItems(0, 1); }},
};

TEST(StoredBytes, AreTheSameForACopyAndDifferForEveryChange)
{
    UseTestFactory();
    const std::unique_ptr<TTestOrder> stored = StoredOrder();
    EXPECT_EQ(StoredBytes(*StoredOrder()), StoredBytes(*stored));
    for (const Change& change : kChanges) {
        // A fresh order for each change keeps the edits from adding up, so a difference comes from
        // this change alone.
        std::unique_ptr<TTestOrder> edited = StoredOrder();
        change.Make(*edited);
        EXPECT_NE(StoredBytes(*edited), StoredBytes(*stored)) << change.Name;
    }
}

} // namespace
