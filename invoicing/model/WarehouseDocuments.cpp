/*
 * Builds goods dispatched and goods received notes with their lines and corrections, and a loose
 * line for inserting stock. Both notes share TInventoryDocument, which collects product names,
 * header flags and the content of a correction; each note adds its own party and line checks.
 * Lines find their note by climbing their owners. The constructors rely on the owned objects being
 * there once the base constructor has run, and then give the base classes pointers to them.
 */
#include "WarehouseDocuments.h"

#include "Customer.h"
#include "DocumentTables.h"
#include "InvoicingHelpers.h"
#include "Product.h"
#include "Quantities.h"

#include <algorithm>

// Sets only price and quantity and leaves the other LineAmounts fields at their initial values, so
// the result follows the shared line calculation.
Currency QuantityValue(double quantity, Currency price)
{
    LineAmounts line;
    line.UnitPrice = price;
    line.Quantity = quantity;
    CalcAmountsFromNetPrice(line);
    return line.NetValue;
}

namespace {

// A product without a net price takes what its line's newly found stock item offers.
void TakeOfferedPrice(TStockManagingRecordBase& line, std::uint32_t previousStockItem)
{
    // The price is taken only when the fetch changed the stock item and the present price is zero.
    // With stock item 0 before and 7 after, a price of 0.00 takes the offer, while 12.50 stays.
    TProduct* product = line.Product();
    if (!product || line.StockItemId() == previousStockItem ||
        product->NetPrice().GetValue() != Currency())
        return;
    product->NetPrice().SetValue(line.OfferedNetPrice());
    product->PriceResolution().SetValue(std::uint8_t(line.OfferedPriceResolution()));
}

bool PartyNameOrAddressBlank(const TCustomer* party)
{
    // A null party doesn't count as blank: only an existing one without a name or address does.
    return party && (party->Name().IsBlank() || party->Address().IsBlank());
}

} // namespace

// Inventory documents

const FvClassDecl& TInventoryDocumentData::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, {}};
    return kDecl;
}

const FvClassDecl& TInventoryDocument::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kInventoryDocumentOwned};
    return kDecl;
}

TInventoryDocumentData* TInventoryDocument::InventoryData() const
{
    return Owned<TInventoryDocumentData>(1);
}

// Returns the number of live lines, not of names. Lines A, B, A with unique set give the names A
// and B and the result 3. Without a line list the names are still emptied.
int TInventoryDocument::GetProductNames(QStringList& names, bool unique) const
{
    names.clear();
    if (!GetLines())
        return 0;
    // Names stay as typed (Unicode): two names never merge by a code page's "?".
    const auto lines = GetLines()->LiveLines();
    for (const TStockManagingRecordBase* line : lines) {
        const QString name = line->Product() ? line->Product()->Name().GetAsString() : QString();
        if (!unique || !names.contains(name))
            names.append(name);
    }
    return int(lines.size());
}

std::uint32_t TInventoryDocument::HeaderFlags() const
{
    // The base version is named outright: the notes' GetMissingDataFlags call this method, and a
    // virtual call would come back here without end.
    std::uint32_t flags = TBasicDocument::GetMissingDataFlags();
    if (PartyNameOrAddressBlank(GetIssuer()))
        flags |= kIssuerMissing;
    return flags;
}

// Turns this document into a correction of source. The refusals come before the first write, so
// false leaves the document as it was.
bool TInventoryDocument::FillCorrection(const TInventoryDocument& source, bool withSettings)
{
    const DocumentTypeRule* rule = FindDocumentTypeRule(Declaration().ClassId);
    TBasicDocumentData* header = Header();
    const TBasicDocumentData* from = source.Header();
    // Types[0] is the type the source must have and Types[1] the one its correction gets, so a
    // source that already has a differing correction type is refused.
    if (!rule || !header || !from || from->DocumentType() != rule->Types[0])
        return false;
    header->DocumentType().SetValue(rule->Types[1]);
    header->IssueDate().SetValue(FvToday());
    if (InventoryData()) {
        // The correction starts unaccepted whatever state the source is in.
        InventoryData()->Accepted().SetValue(false);
        InventoryData()->CorrectedNumber().SetAsString(from->Number().GetAsString());
    }
    for (const unsigned id : {1809u, 1816u, 1817u, 1802u})
        CopyPropertyValue(*header, *from, id);
    if (withSettings) {
        // Takes pointers because a document may lack a setting; the value is copied only when both
        // sides have it.
        const auto copy = [](auto* to, const auto* fromSetting) {
            if (to && fromSetting)
                to->SetValue(fromSetting->GetValue());
        };
        copy(GetCalculationModeProperty(), source.GetCalculationModeProperty());
        copy(GetDiscountTypeProperty(), source.GetDiscountTypeProperty());
        copy(GetDiscountProperty(), source.GetDiscountProperty());
        copy(GetStockSetting2(), source.GetStockSetting2());
        copy(GetStockSetting1(), source.GetStockSetting1());
    }
    // Done whatever withSettings says, so corrections of both kinds of note keep the order and
    // supply ids.
    if (InventoryData() && source.InventoryData()) {
        InventoryData()->OrderId().SetValue(source.InventoryData()->OrderId().GetValue());
        InventoryData()->SupplyId().SetValue(source.InventoryData()->SupplyId().GetValue());
    }
    // The correction's parties and lines are new copies: the source's stored ids would make
    // storing the correction overwrite the source's own rows.
    if (GetIssuer() && source.GetIssuer())
        GetIssuer()->CopyFrom(*source.GetIssuer());
    if (GetRecipient() && source.GetRecipient())
        GetRecipient()->CopyFrom(*source.GetRecipient());
    if (GetLines() && source.GetLines()) {
        // Must come before the loop, which turns round the quantities just assigned to this
        // document's own lines and leaves the source's alone.
        GetLines()->AssignValues(*source.GetLines());
        for (TStockManagingRecordBase* line : GetLines()->LiveLines()) {
            if (!line->Quantity())
                continue;
            // A correction starts as the full return of every line that had a positive quantity.
            const double returned = -line->Quantity()->Value().GetValue();
            // A quantity of 5 becomes -5. For -3, returned is 3 and the line is set to 0, so no
            // quantity set here is above zero.
            line->Quantity()->Value().SetValue(returned > 0 ? 0.0 : returned);
        }
    }
    // Runs last, so the hook gets the filled correction and the steps above can't overwrite what
    // it changes.
    CallDocumentCorrectionHook(source, *this);
    return true;
}

// Goods dispatched notes

const FvClassDecl& TGoodsDispatchedNoteRecord::Decl()
{
    static constexpr FvOwnedDecl kOwned[] = {
        FvSubObject<TProduct>(TProduct::kClassId, 1613),
        FvSubObject<TProductQuantity>(TProductQuantity::kClassId, 1614),
    };
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TGoodsDispatchedNoteRecord::TGoodsDispatchedNoteRecord(TBasicDataObject* owner, int linkColumn,
                                                       bool bare, bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    // The third part is null, so ItemOptions() gives null for a dispatched line.
    SetOwnedParts(Owned<TProduct>(0), Owned<TProductQuantity>(1), nullptr);
}

TGoodsDispatchedNote* TGoodsDispatchedNoteRecord::GetNote() const
{
    return dynamic_cast<TGoodsDispatchedNote*>(TBasicDocument::Above(this, 3));
}

// The note's discount type picks the source: 0 for none, 1 for the recipient, 3 for the product,
// and any other value for the note itself. With type 1 and a recipient at 5 the result is 5, even
// if the note says 10. Outside a note, or when the recipient or product it needs is missing, the
// result is 0.
double TGoodsDispatchedNoteRecord::GetDiscount() const
{
    const TGoodsDispatchedNote* note = GetNote();
    const TGoodsDispatchedNoteData* data = note ? note->NoteData() : nullptr;
    if (!data)
        return 0;
    switch (data->DiscountType().GetValue()) {
    case 0:
        return 0;
    case 1: {
        const TCustomer* recipient = note->GetRecipient();
        return recipient ? recipient->Discount().GetValue() : 0.0;
    }
    case 3:
        return Product() ? Product()->Discount().GetValue() : 0.0;
    default:
        return data->Discount().GetValue();
    }
}

std::uint32_t TGoodsDispatchedNoteRecord::GetCalculationMode() const
{
    const TGoodsDispatchedNote* note = GetNote();
    // 0 also stands for a line outside a note, so a caller can't tell that from a price basis of
    // 0.
    return note && note->NoteData() ? note->NoteData()->PriceBasis().GetValue() : 0;
}

TGoodsDispatchedNoteRecordsList::TGoodsDispatchedNoteRecordsList(TBasicDataObject* owner,
                                                                 int linkColumn,
                                                                 std::uint32_t parentTypeColumn)
    : TRegularInvoiceRecordsListBase(TGoodsDispatchedNoteRecord::kClassId, owner, linkColumn,
                                     parentTypeColumn)
{
    SetListType(kQueryId);
}

TGoodsDispatchedNoteRecord* TGoodsDispatchedNoteRecordsList::CreateItem()
{
    return dynamic_cast<TGoodsDispatchedNoteRecord*>(TBasicObjectList::CreateItem());
}

TGoodsDispatchedNote* TGoodsDispatchedNoteRecordsList::GetNote() const
{
    return dynamic_cast<TGoodsDispatchedNote*>(TBasicDocument::Above(this, 2));
}

std::uint32_t TGoodsDispatchedNoteRecordsList::GetCalculationMode() const
{
    const TGoodsDispatchedNote* note = GetNote();
    return note && note->NoteData() ? note->NoteData()->PriceBasis().GetValue() : 0;
}

const FvClassDecl& TGoodsDispatchedNoteData::Decl()
{
    static constexpr FvOwnedDecl kOwned[] = {
        FvList<TGoodsDispatchedNoteRecordsList>(TGoodsDispatchedNoteRecord::kClassId, 1612)};
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TGoodsDispatchedNoteRecordsList* TGoodsDispatchedNoteData::Records() const
{
    return Owned<TGoodsDispatchedNoteRecordsList>(0);
}

const FvClassDecl& TGoodsDispatchedNote::Decl()
{
    // The note's own entry is joined behind the shared ones, which keep their indexes:
    // InventoryData reads 1 on both kinds of note, and NoteData reads 2.
    static constexpr auto kOwned =
        FvJoin(kInventoryDocumentOwned,
               {FvSubObject<TGoodsDispatchedNoteData>(TGoodsDispatchedNoteData::kClassId, 1662)});
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TGoodsDispatchedNote::TGoodsDispatchedNote(TBasicDataObject* owner, int linkColumn, bool bare,
                                           bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    FixDocumentType();
    // The pointers lead into the data object, so a write through them changes the note's own
    // properties. Without data, as on a bare note, they aren't set here.
    if (TGoodsDispatchedNoteData* data = NoteData()) {
        FStockSetting1 = &data->FirstFurtherSetting();
        FStockSetting2 = &data->SecondFurtherSetting();
        FDiscountType = &data->DiscountType();
        FDiscount = &data->Discount();
        FCalculationMode = &data->PriceBasis();
        FLines = data->Records();
    }
}

TGoodsDispatchedNoteData* TGoodsDispatchedNote::NoteData() const
{
    return Owned<TGoodsDispatchedNoteData>(2);
}

TGoodsDispatchedNoteRecordsList* TGoodsDispatchedNote::GetLines() const
{
    return NoteData() ? NoteData()->Records() : nullptr;
}

std::uint32_t TGoodsDispatchedNote::GetMissingDataFlags() const
{
    std::uint32_t flags = HeaderFlags();
    const TCustomer* recipient = GetRecipient();
    // With UndefinedRecipient set, an incomplete recipient raises no flag here.
    if (Header() && !Header()->UndefinedRecipient().GetValue() && recipient &&
        !recipient->HasNameAddressAndCountry())
        flags |= kRecipientMissing;
    if (GetLines() && !GetLines()->AreAllComplete())
        flags |= kIncompleteLines;
    return flags;
}

bool TGoodsDispatchedNote::CreateCorrection(const TGoodsDispatchedNote& source)
{
    return FillCorrection(source, true);
}

// Goods received notes

const FvClassDecl& TGoodsReceivedNoteSimpleRecord::Decl()
{
    static constexpr FvOwnedDecl kOwned[] = {
        FvSubObject<TProduct>(TProduct::kClassId, 1732),
        FvSubObject<TProductQuantity>(TProductQuantity::kClassId, 1733),
    };
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TGoodsReceivedNoteSimpleRecord::TGoodsReceivedNoteSimpleRecord(TBasicDataObject* owner,
                                                               int linkColumn, bool bare,
                                                               bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    SetOwnedParts(Owned<TProduct>(0), Owned<TProductQuantity>(1), nullptr);
}

void TGoodsReceivedNoteSimpleRecord::FetchStockAvailability(bool includeAvailability)
{
    // Must be read before the fetch, which can replace the id; read afterwards, it would never
    // differ and no price would be taken.
    const std::uint32_t previous = StockItemId();
    TStockManagingRecordBase::FetchStockAvailability(includeAvailability);
    TakeOfferedPrice(*this, previous);
}

TGoodsReceivedNote* TGoodsReceivedNoteSimpleRecord::GetNote() const
{
    return dynamic_cast<TGoodsReceivedNote*>(TBasicDocument::Above(this, 3));
}

bool TGoodsReceivedNoteSimpleRecord::IsComplete() const
{
    // Quantity and price play no part: a line with both at zero is complete once it has a unit and
    // a name.
    return Product() && !Product()->Unit().IsBlank() && !Product()->Name().IsBlank();
}

Currency TGoodsReceivedNoteSimpleRecord::GetNetValue() const
{
    if (!Product())
        return {};
    return QuantityValue(GetQuantity(), Product()->NetPrice().GetValue());
}

TGoodsReceivedNoteSimpleRecordsList::TGoodsReceivedNoteSimpleRecordsList(
    TBasicDataObject* owner, int linkColumn, std::uint32_t parentTypeColumn)
    : TStockManagingRecordsListBase(TGoodsReceivedNoteSimpleRecord::kClassId, owner, linkColumn,
                                    parentTypeColumn)
{
    SetListType(kQueryId);
}

TGoodsReceivedNoteSimpleRecord* TGoodsReceivedNoteSimpleRecordsList::CreateItem()
{
    return dynamic_cast<TGoodsReceivedNoteSimpleRecord*>(TBasicObjectList::CreateItem());
}

void TGoodsReceivedNoteSimpleRecordsList::FetchStockAvailability(bool includeAvailability)
{
    // Holds the ids by raw position, with 0 for an item of another class, so that the indexes
    // still fit in the second loop.
    std::vector<std::uint32_t> previous;
    for (int i = 0; i < GetCount(); ++i)
        previous.push_back(GetLine(i) ? GetLine(i)->StockItemId() : 0);
    TStockManagingRecordsListBase::FetchStockAvailability(includeAvailability);
    // When the fetch changed the number of items, the saved ids no longer line up with the lines,
    // so no offered price is taken.
    if (GetCount() != int(previous.size()))
        return;
    for (int i = 0; i < GetCount(); ++i)
        if (TStockManagingRecordBase* line = GetLine(i); line && !line->Deleted())
            TakeOfferedPrice(*line, previous[std::size_t(i)]);
}

TGoodsReceivedNote* TGoodsReceivedNoteSimpleRecordsList::GetNote() const
{
    return dynamic_cast<TGoodsReceivedNote*>(TBasicDocument::Above(this, 2));
}

TGoodsReceivedNoteSimpleRecord* TGoodsReceivedNoteSimpleRecordsList::GetActiveLine(int n) const
{
    return dynamic_cast<TGoodsReceivedNoteSimpleRecord*>(GetActiveItem(n));
}

TGoodsReceivedNoteSimpleRecord* TGoodsReceivedNoteSimpleRecordsList::GetLineAt(int index) const
{
    return dynamic_cast<TGoodsReceivedNoteSimpleRecord*>(GetItem(index));
}

bool TGoodsReceivedNoteSimpleRecordsList::AllLinesComplete() const
{
    // Deleted lines are passed over, so a list that is empty or holds only deleted lines counts as
    // complete.
    for (int i = 0; i < GetCount(); ++i)
        if (const auto* line = GetLineAt(i); line && !line->Deleted() && !line->IsComplete())
            return false;
    return true;
}

Currency TGoodsReceivedNoteSimpleRecordsList::GetNetTotal() const
{
    Currency sum;
    // Line values are worked out one by one and then added: 10.00 and 2.50 give 12.50, and a
    // deleted line adds nothing.
    for (int i = 0; i < GetCount(); ++i)
        if (const auto* line = GetLineAt(i); line && !line->Deleted())
            sum += line->GetNetValue();
    return sum;
}

const FvClassDecl& TGoodsReceivedNoteData::Decl()
{
    static constexpr FvOwnedDecl kOwned[] = {FvList<TGoodsReceivedNoteSimpleRecordsList>(
        TGoodsReceivedNoteSimpleRecord::kClassId, 1734)};
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TGoodsReceivedNoteSimpleRecordsList* TGoodsReceivedNoteData::Records() const
{
    return Owned<TGoodsReceivedNoteSimpleRecordsList>(0);
}

const FvClassDecl& TGoodsReceivedNote::Decl()
{
    static constexpr auto kOwned =
        FvJoin(kInventoryDocumentOwned,
               {FvSubObject<TGoodsReceivedNoteData>(TGoodsReceivedNoteData::kClassId, 1712)});
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TGoodsReceivedNote::TGoodsReceivedNote(TBasicDataObject* owner, int linkColumn, bool bare,
                                       bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    FixDocumentType();
    FLines = GetLines();
}

TGoodsReceivedNoteData* TGoodsReceivedNote::NoteData() const
{
    return Owned<TGoodsReceivedNoteData>(2);
}

TGoodsReceivedNoteSimpleRecordsList* TGoodsReceivedNote::GetLines() const
{
    return NoteData() ? NoteData()->Records() : nullptr;
}

TCustomer* TGoodsReceivedNote::GetSupplier() const
{
    // The supplier sits in the recipient's place, so FillCorrection carries it over with the
    // recipient, and UndefinedRecipient turns off its check below.
    return GetRecipient();
}

std::uint32_t TGoodsReceivedNote::GetMissingDataFlags() const
{
    std::uint32_t flags = HeaderFlags();
    const TCustomer* supplier = GetSupplier();
    if (Header() && !Header()->UndefinedRecipient().GetValue() && supplier &&
        !supplier->HasNameAddressAndCountry())
        flags |= kSupplierMissing;
    if (GetLines() && !GetLines()->AllLinesComplete())
        flags |= kIncompleteLines;
    return flags;
}

bool TGoodsReceivedNote::CreateCorrection(const TGoodsReceivedNote& source)
{
    // Leaves out the calculation, discount and stock settings; this class's constructor sets only
    // the lines pointer.
    return FillCorrection(source, false);
}

// Inventory insertion

const FvClassDecl& TInventoryInsertion::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, {}};
    return kDecl;
}

// Ignores the link column and both flags and builds itself bare. Its declaration lists no owned
// objects, so it makes its own product and quantity with itself as owner.
TInventoryInsertion::TInventoryInsertion(TBasicDataObject* owner, int, bool, bool)
    : FvClass(owner, 0, true, false), FOwnProduct(std::make_unique<TProduct>(this, 0)),
      FOwnQuantity(std::make_unique<TProductQuantity>(this, 0))
{
    FOwnProduct->NetPrice().SetValue(Currency());
    FOwnProduct->PriceResolution().SetValue(2);
    FOwnQuantity->Value().SetValue(0);
    // The base gets plain pointers while the unique_ptr members keep the ownership. They are set
    // from construction on, which is why GetNetValue uses Product() without a null test.
    SetOwnedParts(FOwnProduct.get(), FOwnQuantity.get(), nullptr);
}

// Defaulted here, where the headers of both owned types are included, because unique_ptr needs a
// complete type to delete its object.
TInventoryInsertion::~TInventoryInsertion() = default;

Currency TInventoryInsertion::GetNetValue() const
{
    return QuantityValue(GetQuantity(), Product()->NetPrice().GetValue());
}
