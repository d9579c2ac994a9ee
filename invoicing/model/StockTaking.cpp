/*
 * Works out how far a counted stock quantity lies from its reference, and drops counted lines that
 * name no product. A stock-taking owns its data, the data owns the list of lines, and a line owns
 * a stock item and two quantities. A line climbs the same chain to read the flag that picks its
 * reference, so its difference depends on the stock-taking it hangs in.
 */
#include "StockTaking.h"

#include "DocumentTables.h"
#include "Quantities.h"
#include "StockItems.h"

#include <algorithm>

const FvClassDecl& TStockTakingItem::Decl()
{
    // Owned<T>(0) to Owned<T>(2) below count on this order. The two quantities share a type, so
    // swapping them would compile and mix up counted and recorded.
    static constexpr FvOwnedDecl kOwned[] = {
        FvSubObject<TStockItem>(TStockItem::kClassId, 2382, true),
        FvSubObject<TProductQuantity>(TProductQuantity::kClassId, 2383),
        FvSubObject<TProductQuantity>(TProductQuantity::kClassId, 2384),
    };
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TStockItem* TStockTakingItem::StockItem() const
{
    return Owned<TStockItem>(0);
}

TProductQuantity* TStockTakingItem::Counted() const
{
    return Owned<TProductQuantity>(1);
}

TProductQuantity* TStockTakingItem::Recorded() const
{
    return Owned<TProductQuantity>(2);
}

TStockTaking* TStockTakingItem::GetStockTaking() const
{
    return dynamic_cast<TStockTaking*>(TBasicDocument::Above(this, 3));
}

const TProductQuantity* TStockTakingItem::Reference() const
{
    const TStockTaking* taking = GetStockTaking();
    const TStockTakingData* data = taking ? taking->StockTakingData() : nullptr;
    // A line outside a stock-taking falls through to the stock item's current quantity.
    if (data && data->UsesRecordedQuantities().GetValue())
        return Recorded();
    return StockItem() ? StockItem()->Quantity() : nullptr;
}

double TStockTakingItem::GetDifference() const
{
    // A missing quantity counts as 0. Counted 8 against a reference of 10 gives -2.
    const double counted = Counted() ? Counted()->Value().GetValue() : 0.0;
    const TProductQuantity* reference = Reference();
    return counted - (reference ? reference->Value().GetValue() : 0.0);
}

int TStockTakingItem::GetDifferencePrecision() const
{
    // -1 stands for a missing quantity, so decimals of 0 and 3 give 3, and two missing quantities
    // give -1.
    const int counted = Counted() ? Counted()->Precision().GetValue() : -1;
    const TProductQuantity* reference = Reference();
    return std::max(counted, reference ? reference->Precision().GetValue() : -1);
}

TStockTaking* TStockTakingItemsList::GetStockTaking() const
{
    return dynamic_cast<TStockTaking*>(TBasicDocument::Above(this, 2));
}

bool TStockTakingItemsList::DeleteLinesWithoutProduct(int& count)
{
    count = 0;
    for (int i = 0; i < GetCount();) {
        TStockTakingItem* line = GetItem(i);
        const bool withoutProduct =
            line && !line->Deleted() && line->StockItem() && line->StockItem()->ProductId() == 0;
        if (!withoutProduct) {
            ++i;
            continue;
        }
        ++count;
        // Read before MarkDeleted, which may take the line out of the list. With an inserted and
        // then a stored line, both without product, i stays 0 after the first and becomes 1 after
        // the second.
        const bool leaves = line->Inserted();
        MarkDeleted(line);
        // A line inserted since the last load leaves the list: the next one takes its place.
        if (!leaves)
            ++i;
    }
    return count == 0;
}

const FvClassDecl& TStockTakingData::Decl()
{
    static constexpr FvOwnedDecl kOwned[] = {
        FvList<TStockTakingItemsList>(TStockTakingItem::kClassId, 2385)};
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TStockTakingItemsList* TStockTakingData::Items() const
{
    return Owned<TStockTakingItemsList>(0);
}

const FvClassDecl& TStockTaking::Decl()
{
    static constexpr auto kOwned = FvJoin(
        kBasicDocumentOwned, {FvSubObject<TStockTakingData>(TStockTakingData::kClassId, 2402)});
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TStockTaking::TStockTaking(TBasicDataObject* owner, int linkColumn, bool bare, bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    FixDocumentType();
}

TStockTakingData* TStockTaking::StockTakingData() const
{
    return Owned<TStockTakingData>(1);
}

TStockTakingItemsList* TStockTaking::GetItems() const
{
    return StockTakingData() ? StockTakingData()->Items() : nullptr;
}
