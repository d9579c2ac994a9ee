/*
 * Implements orders and supplies, whose lines track how much has been realised or received, and
 * turns both into warehouse documents. A Take call puts an amount into each line's working
 * quantity, then Realise, Unrealise, Receive or Unreceive clamps that amount and books it. The
 * working quantity keeps the clamped amount, so an Undo call can reverse exactly that step if
 * nothing changes it in between. The copying methods add one note line per source line picked,
 * with the working quantity as its quantity. Documents reach their lines through an owned data
 * part, which a bare object lacks, hence the many null checks.
 */
#include "Orders.h"

#include "Customer.h"
#include "DocumentTables.h"
#include "DocumentTypes.h"
#include "InvoiceExtras.h"
#include "Product.h"
#include "Quantities.h"
#include "SaleDocuments.h"
#include "WarehouseDocuments.h"

#include <algorithm>
#include <functional>

namespace {

// A null party counts as not blank, so a document without that party raises no flag.
bool NameOrAddressBlank(const TCustomer* party)
{
    return party && (party->Name().IsBlank() || party->Address().IsBlank());
}

// The parties and the currency of a warehouse document from its source.
void CopyPartiesAndCurrency(const TStockManagingDocument& source, TInventoryDocument& target)
{
    // Each part is copied only when both documents have it; otherwise the target keeps what it
    // had.
    if (target.GetIssuer() && source.GetIssuer())
        target.GetIssuer()->CopyFrom(*source.GetIssuer());
    if (target.GetRecipient() && source.GetRecipient())
        target.GetRecipient()->CopyFrom(*source.GetRecipient());
    if (target.Header() && source.Header())
        CopyPropertyValue(*target.Header(), *source.Header(), 1802);
}

// One line per taken source line: its product, then (after the product is priced) its working
// quantity with the decimals it has.
void AddTakenLines(const TStockManagingRecordsListBase& source, TInventoryDocument& target,
                   const std::function<void(TProduct&, const TStockManagingRecordBase&)>& price)
{
    TStockManagingRecordsListBase* lines = target.GetLines();
    if (!lines)
        return;
    // LinesForStock picks the source lines. One without a product gives no line in the target,
    // which may therefore get fewer lines than were picked.
    for (const TStockManagingRecordBase* from : LinesForStock(source)) {
        TStockManagingRecordBase* line =
            from->Product() ? AddLineWithProduct(*lines, *from->Product()) : nullptr;
        if (!line)
            continue;
        // The callback changes the product of the new line; the source line is passed as const and
        // only read for its price.
        if (price && line->Product())
            price(*line->Product(), *from);
        // The decimal flag is set before the quantity, so that a value such as 1.5 can keep its
        // fraction.
        if (line->Quantity())
            line->Quantity()->IsDecimal().SetValue(true);
        // For order and supply lines GetQuantity is the working quantity: a line with 10 ordered
        // and 4 taken gives 4 here.
        line->SetQuantity(from->GetQuantity());
    }
}

// A received note's product priced by hand: not subject to VAT, net given.
void PriceForReceipt(TProduct& product, Currency netPrice, int decimals)
{
    product.NetPrice().SetValue(netPrice);
    product.PriceResolution().SetValue(std::uint8_t(decimals));
    product.VatRate().SetValue(-2.0);
    product.PriceBasis().SetValue(TProduct::kNetGiven);
    // Runs last, since the recalculation has to see the price, decimals, rate and basis set above.
    product.RecalculatePrice();
}

// Settings are passed as pointers that may be null; the value is copied only when both sides have
// one.
template <class TSetting> void CopySetting(TSetting* to, const TSetting* from)
{
    if (to && from)
        to->SetValue(from->GetValue());
}

} // namespace

// Order lines

const FvClassDecl& TOrderItem::Decl()
{
    // The order of this table fixes the index passed to Owned in the constructor: 0 product, 1
    // quantity, 2 item options. Reordering it alone would hand out the wrong parts.
    static constexpr FvOwnedDecl kOwned[] = {
        FvSubObject<TProduct>(TProduct::kClassId, 2104),
        FvSubObject<TProductQuantity>(TProductQuantity::kClassId, 2105),
        FvSubObject<TInvoiceItemOptions>(TInvoiceItemOptions::kClassId, 2108),
    };
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TOrderItem::TOrderItem(TBasicDataObject* owner, int linkColumn, bool bare, bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    SetOwnedParts(Owned<TProduct>(0), Owned<TProductQuantity>(1), Owned<TInvoiceItemOptions>(2));
}

double TOrderItem::GetQuantity() const
{
    return WorkingQuantity();
}

void TOrderItem::SetQuantity(double value)
{
    // Touches the working quantity only; the ordered quantity lives in the owned quantity part and
    // stays as it is.
    SetWorkingQuantity(RoundedQuantity(value));
}

TOrder* TOrderItem::GetOrder() const
{
    // Three levels up: the list, the order data, the order. The cast gives null when the line does
    // not stand inside an order.
    return dynamic_cast<TOrder*>(TBasicDocument::Above(this, 3));
}

double TOrderItem::GetDiscount() const
{
    const TOrder* order = GetOrder();
    const TOrderData* data = order ? order->OrderData() : nullptr;
    if (!data)
        return 0;
    switch (data->DiscountType().GetValue()) {
    case 0:
        return 0;
    case 1: {
        // A missing recipient, like a missing product below, means a discount of 0; there is no
        // fallback to the order's own discount.
        const TCustomer* recipient = order->GetRecipient();
        return recipient ? recipient->Discount().GetValue() : 0.0;
    }
    case 3:
        return Product() ? Product()->Discount().GetValue() : 0.0;
    default:
        return data->Discount().GetValue();
    }
}

std::uint32_t TOrderItem::GetCalculationMode() const
{
    // Gives 0 when the line has no order or the order is bare.
    const TOrder* order = GetOrder();
    return order && order->OrderData() ? order->OrderData()->PriceBasis().GetValue() : 0;
}

double TOrderItem::OrderedQuantity() const
{
    return Quantity() ? Quantity()->Value().GetValue() : 0.0;
}

double TOrderItem::GetRemainingQuantity() const
{
    const double q = OrderedQuantity();
    const double x = Realised().GetValue();
    // Held at 0 or above: 10 ordered and 4 realised leaves 6, while 10 ordered and 12 realised
    // leaves 0, not -2.
    return q > x ? RoundedQuantity(q - x) : 0.0;
}

double TOrderItem::GetRealisedQuantity() const
{
    const double x = Realised().GetValue();
    return x > 0 ? x : 0.0;
}

// Books the working quantity as realised. It is first clamped between 0 and what remains, then
// written back, because UndoRealise subtracts the working quantity and must find the amount really
// booked. With 10 ordered, 7 realised and 5 taken, 3 is booked and realised becomes 10.
void TOrderItem::Realise(std::uint32_t status)
{
    const double w = std::max(0.0, std::min(WorkingQuantity(), GetRemainingQuantity()));
    SetWorkingQuantity(w);
    // An empty step leaves status and realised quantity alone; UndoRealise skips it by the same
    // test.
    if (w == 0)
        return;
    const std::uint32_t current = Status().GetValue();
    FStatusBefore = current;
    Realised().SetValue(RoundedQuantity(Realised().GetValue() + w));
    // Read after the realised quantity is updated, so it tells whether this step finished the
    // line.
    const bool left = GetRemainingQuantity() > 0;
    // A finished line takes the given status only if that is higher than its own, so this step
    // cannot lower it. A line with something left is raised to kPartlyRealised: 1 becomes 8, while
    // 16 stays 16.
    if (status > current && !left)
        Status().SetValue(status);
    else if (left && current < kPartlyRealised)
        Status().SetValue(kPartlyRealised);
}

// Takes back at most what was realised: with 6 realised and 9 taken, 6 goes back and realised
// becomes 0. Unlike Realise, it sets the given status without comparing it with the current one,
// even when part of the quantity stays realised.
void TOrderItem::Unrealise(std::uint32_t status)
{
    const double w = std::max(0.0, std::min(WorkingQuantity(), GetRealisedQuantity()));
    SetWorkingQuantity(w);
    if (w == 0)
        return;
    FStatusBefore = Status().GetValue();
    Realised().SetValue(RoundedQuantity(Realised().GetValue() - w));
    Status().SetValue(status);
}

// Reverses the last Realise. The amount comes from the working quantity and the status from
// FStatusBefore, so no Take call, SetQuantity or other step may come between the two.
void TOrderItem::UndoRealise()
{
    if (WorkingQuantity() == 0)
        return;
    Status().SetValue(FStatusBefore);
    Realised().SetValue(RoundedQuantity(Realised().GetValue() - WorkingQuantity()));
}

// The counterpart for Unrealise: it adds the amount back instead of subtracting it, under the same
// condition as UndoRealise.
void TOrderItem::UndoUnrealise()
{
    if (WorkingQuantity() == 0)
        return;
    Status().SetValue(FStatusBefore);
    Realised().SetValue(RoundedQuantity(Realised().GetValue() + WorkingQuantity()));
}

void TOrderItem::TakeRemaining(bool take)
{
    SetWorkingQuantity(take ? GetRemainingQuantity() : 0.0);
}

void TOrderItem::TakeRealised(bool take)
{
    SetWorkingQuantity(take ? GetRealisedQuantity() : 0.0);
}

TOrderItemsList::TOrderItemsList(TBasicDataObject* owner, int linkColumn,
                                 std::uint32_t parentTypeColumn)
    : TRegularInvoiceRecordsListBase(TOrderItem::kClassId, owner, linkColumn, parentTypeColumn)
{}

TOrderItem* TOrderItemsList::CreateItem()
{
    return dynamic_cast<TOrderItem*>(TBasicObjectList::CreateItem());
}

TOrder* TOrderItemsList::GetOrder() const
{
    // One level less than for a line: the order data, then the order.
    return dynamic_cast<TOrder*>(TBasicDocument::Above(this, 2));
}

std::uint32_t TOrderItemsList::GetCalculationMode() const
{
    const TOrder* order = GetOrder();
    return order && order->OrderData() ? order->OrderData()->PriceBasis().GetValue() : 0;
}

// Leaves out deleted lines and items of another type. The pointers refer to the list's own items,
// so the result should be used at once and not kept across changes to the list.
std::vector<TOrderItem*> TOrderItemsList::LiveItems() const
{
    std::vector<TOrderItem*> items;
    for (int i = 0; i < GetCount(); ++i)
        if (auto* item = dynamic_cast<TOrderItem*>(GetItem(i)); item && !item->Deleted())
            items.push_back(item);
    return items;
}

int TOrderItemsList::RealiseAll(std::uint32_t status)
{
    for (TOrderItem* item : LiveItems())
        item->Realise(status);
    // Counts deleted lines too, so the result can be higher than the number of lines worked on.
    // The same holds for the methods below.
    return GetCount();
}

int TOrderItemsList::UnrealiseAll(std::uint32_t status)
{
    for (TOrderItem* item : LiveItems())
        item->Unrealise(status);
    return GetCount();
}

int TOrderItemsList::UndoRealiseAll()
{
    for (TOrderItem* item : LiveItems())
        item->UndoRealise();
    return GetCount();
}

int TOrderItemsList::UndoUnrealiseAll()
{
    for (TOrderItem* item : LiveItems())
        item->UndoUnrealise();
    return GetCount();
}

int TOrderItemsList::TakeRemainingAll(bool take)
{
    for (TOrderItem* item : LiveItems())
        item->TakeRemaining(take);
    return GetCount();
}

int TOrderItemsList::TakeRealisedAll(bool take)
{
    for (TOrderItem* item : LiveItems())
        item->TakeRealised(take);
    return GetCount();
}

// After the base class has fetched the availability, the order is read again into a temporary
// object, and what its stored lines still have to realise is added to the available quantity of
// the lines here with the same stock item.
void TOrderItemsList::FetchStockAvailabilityEx(const TStockAvailabilityOptions& options)
{
    TStockManagingRecordsListBase::FetchStockAvailabilityEx(options);
    const TOrder* order = GetOrder();
    // An order with id 0 has no stored state to read back, and without the kOrdered option there
    // are no reservations to make up for.
    if (!order || order->Id() == 0 || !(options.OptionMask & TStockAvailabilityOptions::kOrdered))
        return;
    // The amounts come from the stored state, so changes made to this object since then do not
    // count.
    TOrder stored;
    stored.SetId(order->Id());
    stored.Retrieve();
    TOrderItemsList* storedItems = stored.GetLines();
    if (!storedItems || !stored.OrderData())
        return;
    // Looks up the stock items of the stored lines, whose ids are compared below.
    storedItems->FetchStockAvailability(false);
    // With a date limit, an undated order or one dated after the limit adds nothing. The limit is
    // reduced to its date first, so an order dated on the last day still counts.
    if (options.OrderedTo != 0) {
        const TDateTime date = stored.OrderData()->OrderDate().GetValue();
        if (date == 0 || date > DateOf(options.OrderedTo))
            return;
    }
    // The constant for lines serves here for the status of the whole order; with another status
    // nothing is added.
    if (stored.OrderData()->Status() != TOrderItem::kPartlyRealised)
        return;
    // A stored line with this status adds nothing, even if part of its quantity remains.
    constexpr std::uint32_t kClosedLine = 128;
    for (TOrderItem* line : LiveItems()) {
        // Without this test, lines with no stock item would match each other through the shared id
        // 0.
        if (line->StockItemId() == 0)
            continue;
        // Sums over all stored lines with this stock item: with 5 and 3 remaining, 8 is added to
        // each line here that uses the item.
        double reserved = 0;
        for (const TOrderItem* own : storedItems->LiveItems())
            if (own->StockItemId() == line->StockItemId() && own->Status() != kClosedLine)
                reserved += own->GetRemainingQuantity();
        line->SetAvailableQuantity(RoundedQuantity(line->AvailableQuantity() + reserved));
    }
}

// Materials

const FvClassDecl& TMaterial::Decl()
{
    // Index 0 is the used quantity, 1 the product, 2 the quantity. This is not the order of the
    // property numbers, so the constructor and UsedQuantity must follow this table.
    static constexpr FvOwnedDecl kOwned[] = {
        FvSubObject<TProductQuantity>(TProductQuantity::kClassId, 2138),
        FvSubObject<TProduct>(TProduct::kClassId, 2136),
        FvSubObject<TProductQuantity>(TProductQuantity::kClassId, 2137),
    };
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TMaterial::TMaterial(TBasicDataObject* owner, int linkColumn, bool bare, bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    SetOwnedParts(Owned<TProduct>(1), Owned<TProductQuantity>(2), nullptr);
}

TProductQuantity* TMaterial::UsedQuantity() const
{
    return Owned<TProductQuantity>(0);
}

// Can be negative, unlike the remaining quantity of an order line: a quantity of 5 with 7 used
// gives -2. A missing part counts as 0.
double TMaterial::GetQuantityLeft() const
{
    const double quantity = Quantity() ? Quantity()->Value().GetValue() : 0.0;
    const double used = UsedQuantity() ? UsedQuantity()->Value().GetValue() : 0.0;
    return RoundedQuantity(quantity - used);
}

// Orders

const FvClassDecl& TOrderData::Decl()
{
    // The three accessors below use these positions: 0 payment terms, 1 items, 2 materials.
    static constexpr FvOwnedDecl kOwned[] = {
        FvSubObject<TPaymentTerms>(TPaymentTerms::kClassId, 2161),
        FvList<TOrderItemsList>(TOrderItem::kClassId, 2102),
        FvList<TMaterialsList>(TMaterial::kClassId, 2135),
    };
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TPaymentTerms* TOrderData::PaymentTerms() const
{
    return Owned<TPaymentTerms>(0);
}

TOrderItemsList* TOrderData::Items() const
{
    return Owned<TOrderItemsList>(1);
}

TMaterialsList* TOrderData::Materials() const
{
    return Owned<TMaterialsList>(2);
}

const FvClassDecl& TOrder::Decl()
{
    // The parts of the basic document come first, which puts the order data at index 1, the index
    // OrderData uses.
    static constexpr auto kOwned =
        FvJoin(kBasicDocumentOwned, {FvSubObject<TOrderData>(TOrderData::kClassId, 2192)});
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TOrder::TOrder(TBasicDataObject* owner, int linkColumn, bool bare, bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    FixDocumentType();
    // These inherited members point into the order's own data part, so the code of the base class
    // works on the same values as the accessors here. A bare order has no data part and leaves
    // them untouched.
    if (TOrderData* data = OrderData()) {
        FStockSetting1 = &data->FirstFurtherSetting();
        FStockSetting2 = &data->SecondFurtherSetting();
        FDiscountType = &data->DiscountType();
        FDiscount = &data->Discount();
        FCalculationMode = &data->PriceBasis();
        FLines = data->Items();
    }
}

TOrderData* TOrder::OrderData() const
{
    return Owned<TOrderData>(1);
}

TPaymentTerms* TOrder::GetPaymentTerms() const
{
    return OrderData() ? OrderData()->PaymentTerms() : nullptr;
}

TOrderItemsList* TOrder::GetLines() const
{
    return OrderData() ? OrderData()->Items() : nullptr;
}

TMaterialsList* TOrder::GetMaterials() const
{
    return OrderData() ? OrderData()->Materials() : nullptr;
}

std::uint32_t TOrder::GetMissingDataFlags() const
{
    std::uint32_t flags = TBasicDocument::GetMissingDataFlags();
    if (NameOrAddressBlank(GetIssuer()))
        flags |= kIssuerMissing;
    // An order marked as having an undefined recipient may leave name and address blank. Without a
    // header the recipient is not checked.
    if (Header() && !Header()->UndefinedRecipient().GetValue() &&
        NameOrAddressBlank(GetRecipient()))
        flags |= kRecipientMissing;
    if (GetLines() && !GetLines()->AreAllComplete())
        flags |= kIncompleteLines;
    return flags;
}

// The first rule that holds decides, so an exempt order gives -1 even with reverse charge set. In
// regime 1 the zero rate comes before "not applicable", and the order's own rate applies only
// while the no-document option is off. With that option on and neither of the earlier two set, no
// rate is imposed.
std::optional<double> TOrder::RegimeRate() const
{
    const TOrderData* d = OrderData();
    if (!d)
        return std::nullopt;
    if (d->Exempt().GetValue())
        return -1.0;
    if (d->ReverseCharge().GetValue())
        return -3.0;
    const std::uint32_t regime = d->Regime().GetValue();
    if (regime == 1 && d->IntraCommunityZeroRate().GetValue())
        return 0.0;
    if (regime == 1 && d->IntraCommunityVatNotApplicable().GetValue())
        return -2.0;
    if (regime == 1 && !d->IntraCommunityNoDocumentRate().GetValue())
        return d->IntraCommunityRate().GetValue();
    if (regime == 2)
        return d->ExportRate().GetValue();
    return std::nullopt;
}

double TOrder::GetFixedTaxRate() const
{
    // Reverse charge also gives -3, so this value alone does not show whether a rate is imposed;
    // HasFixedTaxRate does.
    return RegimeRate().value_or(-3.0);
}

bool TOrder::HasFixedTaxRate() const
{
    return RegimeRate().has_value();
}

bool TOrder::HasLineWithOtherTaxRate() const
{
    const std::optional<double> rate = RegimeRate();
    // Where no rate is imposed, no line can differ from it.
    if (!rate || !GetLines())
        return false;
    for (const TRegInvoiceRecordBase* line : GetLines()->LiveRecords())
        if (line->Product() && line->Product()->VatRate().GetValue() != *rate)
            return true;
    return false;
}

// Makes the order exempt and gives its lines the rate -1, the same value RegimeRate returns for an
// exempt order, so the lines agree with the regime afterwards. Returns false, with nothing
// changed, for a bare order or an unsuitable document type.
bool TOrder::SetRegimeB()
{
    TOrderData* d = OrderData();
    const std::uint32_t type = Header() ? Header()->DocumentType().GetValue() : 0;
    if (!d || !IsInvoiceLikeOrOrderDocumentType(type))
        return false;
    d->Exempt().SetValue(true);
    d->ReverseCharge().SetValue(false);
    TOrderItemsList* items = GetLines();
    // Goes through the list by index without testing for deleted lines, unlike the methods that
    // use LiveRecords.
    if (items)
        for (int i = 0; i < items->GetCount(); ++i)
            if (TRegInvoiceRecordBase* line = items->GetRecord(i); line && line->Product())
                line->Product()->VatRate().SetValue(-1.0);
    // The lines are switched to gross prices only when the basis really changes; by then the new
    // rates are already in place.
    if (d->PriceBasis() != TProduct::kGrossGiven) {
        d->PriceBasis().SetValue(TProduct::kGrossGiven);
        if (items)
            items->SetCalculationBase(TProduct::kGrossGiven);
    }
    return true;
}

bool TOrder::ClearRegimeB()
{
    // Resets the flag alone. The line rates, the gross price basis and the cleared reverse charge
    // stay as SetRegimeB left them.
    if (OrderData())
        OrderData()->Exempt().SetValue(false);
    return true;
}

void TOrder::UpdateProcedureMarkers()
{
    TOrderData* d = OrderData();
    // Markers set by hand must not be overwritten with those of the lines.
    if (!d || d->ProceduresByHand().GetValue())
        return;
    std::uint32_t bits = 0;
    if (GetLines())
        for (const TRegInvoiceRecordBase* line : GetLines()->LiveRecords())
            if (line->ItemOptions())
                bits |= line->ItemOptions()->ProcedureMarkers().GetValue();
    // This bit can come from the order itself: lines with markers 1 and 2 together with this
    // option give 7.
    if (d->TpProcedure().GetValue())
        bits |= 4;
    // Replaces the old value, so a marker disappears once no live line carries it.
    d->Procedures().SetValue(bits);
}

void TOrder::UpdateProductGroups()
{
    TOrderData* d = OrderData();
    // Besides the by-hand flag, the document type decides: for types without line markers the
    // stored groups are left alone.
    if (!d || d->ProductGroupsByHand().GetValue() || !Header() ||
        !IsMarkerLineDocumentType(Header()->DocumentType().GetValue()))
        return;
    std::uint32_t groups = 0;
    if (GetLines())
        for (const TRegInvoiceRecordBase* line : GetLines()->LiveRecords())
            if (line->Product())
                groups |= line->Product()->ProductGroups().GetValue();
    d->ProductGroups().SetValue(groups);
}

void TOrder::UpdateLineMarkers()
{
    UpdateProcedureMarkers();
    UpdateProductGroups();
}

void TOrder::CopyToDispatchedNote(TGoodsDispatchedNote& note) const
{
    CopyPartiesAndCurrency(*this, note);
    // The settings are copied before the lines, so the note already has the order's price basis
    // and discount when its lines are added.
    CopySetting(note.GetCalculationModeProperty(), GetCalculationModeProperty());
    CopySetting(note.GetDiscountTypeProperty(), GetDiscountTypeProperty());
    CopySetting(note.GetDiscountProperty(), GetDiscountProperty());
    CopySetting(note.GetStockSetting1(), GetStockSetting1());
    CopySetting(note.GetStockSetting2(), GetStockSetting2());
    // Without a callback the products are not repriced.
    if (GetLines())
        AddTakenLines(*GetLines(), note, nullptr);
    if (note.InventoryData())
        note.InventoryData()->OrderId().SetValue(Id());
    // Called last, so the hook gets a note with its lines and its link to the order in place.
    CallDocumentConversionHook(*this, note);
}

void TOrder::CopyToReceivedNote(TGoodsReceivedNote& note) const
{
    CopyPartiesAndCurrency(*this, note);
    // An order line has no purchase price, unlike a supply line, so each product is set to a net
    // price of 0 with 2 decimals.
    if (GetLines())
        AddTakenLines(*GetLines(), note, [](TProduct& product, const TStockManagingRecordBase&) {
            PriceForReceipt(product, Currency(), 2);
        });
    if (note.InventoryData())
        note.InventoryData()->OrderId().SetValue(Id());
    CallDocumentConversionHook(*this, note);
}

// Supplies

const FvClassDecl& TSupplyItem::Decl()
{
    static constexpr FvOwnedDecl kOwned[] = {
        FvSubObject<TProduct>(TProduct::kClassId, 2233),
        FvSubObject<TProductQuantity>(TProductQuantity::kClassId, 2234),
    };
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TSupplyItem::TSupplyItem(TBasicDataObject* owner, int linkColumn, bool bare, bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    // The null stands for the item options, which a supply line does not have.
    SetOwnedParts(Owned<TProduct>(0), Owned<TProductQuantity>(1), nullptr);
}

double TSupplyItem::GetQuantity() const
{
    return WorkingQuantity();
}

void TSupplyItem::SetQuantity(double value)
{
    SetWorkingQuantity(RoundedQuantity(value));
}

void TSupplyItem::FetchStockAvailability(bool includeAvailability)
{
    // Remembered first, because the base call can change the stock item.
    const std::uint32_t previous = StockItemId();
    TStockManagingRecordBase::FetchStockAvailability(includeAvailability);
    // The offered price is taken only when the fetch found a different stock item and the line has
    // no price yet. A price entered earlier is kept; a price of 0 counts as none.
    if (StockItemId() != previous && PurchasePrice().GetValue() == Currency()) {
        PurchasePrice().SetValue(OfferedNetPrice());
        PurchasePriceDecimals().SetValue(std::uint8_t(OfferedPriceResolution()));
    }
}

TSupply* TSupplyItem::GetSupply() const
{
    return dynamic_cast<TSupply*>(TBasicDocument::Above(this, 3));
}

double TSupplyItem::SuppliedQuantity() const
{
    return Quantity() ? Quantity()->Value().GetValue() : 0.0;
}

double TSupplyItem::GetRemainingQuantity() const
{
    const double q = SuppliedQuantity();
    const double r = Received().GetValue();
    return q > r ? RoundedQuantity(q - r) : 0.0;
}

double TSupplyItem::GetReceivedQuantity() const
{
    const double r = Received().GetValue();
    return r > 0 ? r : 0.0;
}

bool TSupplyItem::IsComplete() const
{
    // Price and quantity play no part: a line with a product name and unit is complete even at
    // price 0.
    return Product() && !Product()->Unit().IsBlank() && !Product()->Name().IsBlank();
}

Currency TSupplyItem::GetNetValue() const
{
    // Based on the supplied quantity, not the working one, so the value does not change as goods
    // are received.
    return QuantityValue(SuppliedQuantity(), PurchasePrice().GetValue());
}

int TSupplyItem::GetReceiptState() const
{
    const double q = SuppliedQuantity();
    const double r = Received().GetValue();
    // With 10 supplied, 0 received gives -1, 4 gives 0, and 10 or 12 gives 1.
    if (q == 0 || r == 0)
        return -1;
    return r < q ? 0 : 1;
}

// Clamps like Realise but has no status to set. With 10 supplied, 8 received and 5 taken, 2 is
// booked and stays in the working quantity for UndoReceive.
void TSupplyItem::Receive()
{
    const double w = std::max(0.0, std::min(WorkingQuantity(), GetRemainingQuantity()));
    SetWorkingQuantity(w);
    if (w != 0)
        Received().SetValue(RoundedQuantity(Received().GetValue() + w));
}

// Limited to what was received, so the received quantity does not fall below 0: with 3 received
// and 5 taken, 3 goes back.
void TSupplyItem::Unreceive()
{
    const double w = std::max(0.0, std::min(WorkingQuantity(), GetReceivedQuantity()));
    SetWorkingQuantity(w);
    if (w != 0)
        Received().SetValue(RoundedQuantity(Received().GetValue() - w));
}

// Relies on the working quantity still holding what Receive booked; a Take call in between would
// make it subtract another amount.
void TSupplyItem::UndoReceive()
{
    if (WorkingQuantity() != 0)
        Received().SetValue(RoundedQuantity(Received().GetValue() - WorkingQuantity()));
}

// Adds back what Unreceive took off, on the same condition as UndoReceive.
void TSupplyItem::UndoUnreceive()
{
    if (WorkingQuantity() != 0)
        Received().SetValue(RoundedQuantity(Received().GetValue() + WorkingQuantity()));
}

void TSupplyItem::TakeRemaining(bool take)
{
    SetWorkingQuantity(take ? GetRemainingQuantity() : 0.0);
}

void TSupplyItem::TakeReceived(bool take)
{
    SetWorkingQuantity(take ? GetReceivedQuantity() : 0.0);
}

TSupplyItemsList::TSupplyItemsList(TBasicDataObject* owner, int linkColumn,
                                   std::uint32_t parentTypeColumn)
    : TStockManagingRecordsListBase(TSupplyItem::kClassId, owner, linkColumn, parentTypeColumn)
{}

TSupplyItem* TSupplyItemsList::CreateItem()
{
    return dynamic_cast<TSupplyItem*>(TBasicObjectList::CreateItem());
}

// With liveOnly false, deleted lines are included as well.
std::vector<TSupplyItem*> TSupplyItemsList::Items(bool liveOnly) const
{
    std::vector<TSupplyItem*> items;
    for (int i = 0; i < GetCount(); ++i)
        if (TSupplyItem* item = GetLineAt(i); item && !(liveOnly && item->Deleted()))
            items.push_back(item);
    return items;
}

// Applies the price rule of a single supply line to the whole list. The stock item ids are noted
// by position before the base call, so the lines whose item changed can be told afterwards.
void TSupplyItemsList::FetchStockAvailability(bool includeAvailability)
{
    std::vector<std::uint32_t> previous;
    for (int i = 0; i < GetCount(); ++i)
        previous.push_back(GetLine(i) ? GetLine(i)->StockItemId() : 0);
    TStockManagingRecordsListBase::FetchStockAvailability(includeAvailability);
    // Positions can be compared only while the count is the same; otherwise no price is taken
    // over.
    if (GetCount() != int(previous.size()))
        return;
    for (int i = 0; i < GetCount(); ++i) {
        TSupplyItem* item = GetLineAt(i);
        // Skips lines whose stock item did not change and lines that already have a price.
        if (!item || item->Deleted() || item->StockItemId() == previous[std::size_t(i)] ||
            item->PurchasePrice().GetValue() != Currency())
            continue;
        item->PurchasePrice().SetValue(item->OfferedNetPrice());
        item->PurchasePriceDecimals().SetValue(std::uint8_t(item->OfferedPriceResolution()));
    }
}

TSupply* TSupplyItemsList::GetSupply() const
{
    return dynamic_cast<TSupply*>(TBasicDocument::Above(this, 2));
}

TSupplyItem* TSupplyItemsList::GetLineAt(int index) const
{
    return dynamic_cast<TSupplyItem*>(GetItem(index));
}

TSupplyItem* TSupplyItemsList::GetActiveLine(int n) const
{
    return dynamic_cast<TSupplyItem*>(GetActiveItem(n));
}

bool TSupplyItemsList::AllLinesComplete() const
{
    const auto items = Items(true);
    // A list without live lines counts as complete, since all_of over nothing is true.
    return std::all_of(items.begin(), items.end(), [](const auto* i) { return i->IsComplete(); });
}

Currency TSupplyItemsList::GetNetTotal() const
{
    Currency sum;
    // Adds up the line values as already rounded, so the total agrees with the sum of the single
    // lines.
    for (const TSupplyItem* item : Items(true))
        sum += item->GetNetValue();
    return sum;
}

int TSupplyItemsList::TakeRemainingAll(bool take)
{
    // Deleted lines get a working quantity too, but ReceiveAll passes over them.
    for (TSupplyItem* item : Items(false))
        item->TakeRemaining(take);
    return GetCount();
}

int TSupplyItemsList::TakeReceivedAll(bool take)
{
    for (TSupplyItem* item : Items(false))
        item->TakeReceived(take);
    return GetCount();
}

int TSupplyItemsList::ReceiveAll()
{
    for (TSupplyItem* item : Items(true))
        item->Receive();
    return GetCount();
}

int TSupplyItemsList::UnreceiveAll()
{
    for (TSupplyItem* item : Items(true))
        item->Unreceive();
    return GetCount();
}

int TSupplyItemsList::UndoReceiveAll()
{
    for (TSupplyItem* item : Items(true))
        item->UndoReceive();
    return GetCount();
}

int TSupplyItemsList::UndoUnreceiveAll()
{
    for (TSupplyItem* item : Items(true))
        item->UndoUnreceive();
    return GetCount();
}

const FvClassDecl& TSupplyData::Decl()
{
    static constexpr FvOwnedDecl kOwned[] = {FvList<TSupplyItemsList>(TSupplyItem::kClassId, 2232)};
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TSupplyItemsList* TSupplyData::Items() const
{
    return Owned<TSupplyItemsList>(0);
}

const FvClassDecl& TSupply::Decl()
{
    // As with an order, the data part follows that of the basic document and so has index 1.
    static constexpr auto kOwned =
        FvJoin(kBasicDocumentOwned, {FvSubObject<TSupplyData>(TSupplyData::kClassId, 2252)});
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TSupply::TSupply(TBasicDataObject* owner, int linkColumn, bool bare, bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    FixDocumentType();
    // A virtual call in a constructor reaches this class's own GetLines, not an override in a
    // derived class. The result is null for a bare supply.
    FLines = GetLines();
}

TSupplyData* TSupply::SupplyData() const
{
    return Owned<TSupplyData>(1);
}

TSupplyItemsList* TSupply::GetLines() const
{
    return SupplyData() ? SupplyData()->Items() : nullptr;
}

TCustomer* TSupply::GetSupplier() const
{
    return GetRecipient();
}

std::uint32_t TSupply::GetMissingDataFlags() const
{
    std::uint32_t flags = TBasicDocument::GetMissingDataFlags();
    if (NameOrAddressBlank(GetIssuer()))
        flags |= kIssuerMissing;
    // As with an order, a supply marked as having an undefined recipient needs no name or address
    // for its supplier.
    if (Header() && !Header()->UndefinedRecipient().GetValue() && NameOrAddressBlank(GetSupplier()))
        flags |= kSupplierMissing;
    if (GetLines() && !GetLines()->AllLinesComplete())
        flags |= kIncompleteLines;
    return flags;
}

void TSupply::CopyToInventoryDocument(TInventoryDocument& target) const
{
    CopyPartiesAndCurrency(*this, target);
    // No callback, so the purchase prices of the lines are not passed on; CreatePricedReceivedNote
    // does that.
    if (GetLines())
        AddTakenLines(*GetLines(), target, nullptr);
    if (target.InventoryData())
        target.InventoryData()->SupplyId().SetValue(Id());
    CallDocumentConversionHook(*this, target);
}

void TSupply::CreatePricedReceivedNote(TGoodsReceivedNote& note) const
{
    CopyPartiesAndCurrency(*this, note);
    if (note.Header() && Header())
        CopyPropertyValue(*note.Header(), *Header(), 1812);
    if (GetLines())
        AddTakenLines(*GetLines(), note,
                      [](TProduct& product, const TStockManagingRecordBase& from) {
                          // The cast holds because the lines come from this supply's own list,
                          // which is built for TSupplyItem.
                          const auto& item = static_cast<const TSupplyItem&>(from);
                          PriceForReceipt(product, item.PurchasePrice().GetValue(),
                                          item.PurchasePriceDecimals().GetValue());
                      });
    // Marks the note as priced, since its products have just been given the purchase prices of the
    // supply.
    if (note.NoteData())
        note.NoteData()->Priced().SetValue(true);
    if (note.InventoryData())
        note.InventoryData()->SupplyId().SetValue(Id());
    CallDocumentConversionHook(*this, note);
}
