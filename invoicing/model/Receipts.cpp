/*
 * Implements two kinds of receipt and the mapping between fiscal payment modes and those of
 * payment terms. The fiscal receipt uses regular invoice lines and is filled from a sale document
 * or a dispatch note by one shared routine, which checks everything before it writes. The plain
 * receipt has its own line class, which calculates from gross prices and reports no tax. In both,
 * a line finds its receipt through the owning list, and the list through the data object above it;
 * totals of the plain receipt are summed from its lines that are not deleted.
 */
#include "Receipts.h"

#include "Customer.h"
#include "DocumentTables.h"
#include "GuiLingo.h"
#include "InvoicingHelpers.h"
#include "PriceLists.h"
#include "Product.h"
#include "Quantities.h"
#include "WarehouseDocuments.h"

namespace {

// Fiscal payment mode and the payment mode of terms, both ways.
struct FiscalPaymentRow
{
    // Modes 1 to 6; FiscalModeOfPayment returns 0 when no row fits.
    std::uint32_t Fiscal;
    // 0 marks a row with no counterpart in the terms. Both conversions pass over it, so it never
    // comes out as a result.
    std::uint32_t Payment;
    const char* Key;
};
// No value occurs twice within a column, so the first match is the only one. A new row must keep
// this, or one of the conversions would depend on the order of rows.
constexpr FiscalPaymentRow kFiscalPayments[] = {
    {1, 2, "FISCALPAYMENTMODE_CASH"},    {2, 4, "FISCALPAYMENTMODE_CARD"},
    {3, 8, "FISCALPAYMENTMODE_VOUCHER"}, {4, 9, "FISCALPAYMENTMODE_CHECKQUE"},
    {5, 10, "FISCALPAYMENTMODE_CREDIT"}, {6, 0, "FISCALPAYMENTMODE_OTHER"},
};
// The terms' "Skip" mode: what a receipt paid otherwise gives an invoice.
constexpr std::uint32_t kSkipPayment = 7;

} // namespace

QString FiscalPaymentModeText(std::uint32_t mode, int shell)
{
    // A negative shell looks the text up without naming a shell; 0 or more is passed on as the
    // shell's number. A mode outside the table gives an empty text.
    for (const FiscalPaymentRow& row : kFiscalPayments)
        if (row.Fiscal == mode)
            return shell < 0 ? GTL_LngStrW("DBALIASES", row.Key)
                             : GTL_LngStrW_2(std::uint32_t(shell), "DBALIASES", row.Key);
    return {};
}

std::uint32_t PaymentModeOfFiscal(std::uint32_t fiscalMode)
{
    // Fiscal 2 gives 4. Fiscal 6 is in the table, but its payment is 0, so it ends as 7 like an
    // unknown mode.
    for (const FiscalPaymentRow& row : kFiscalPayments)
        if (row.Fiscal == fiscalMode && row.Payment != 0)
            return row.Payment;
    return kSkipPayment;
}

std::uint32_t FiscalModeOfPayment(std::uint32_t paymentMode)
{
    // Payment 8 gives 3. The way back is not complete: fiscal 6 becomes payment 7, and 7 has no
    // row, so it returns as 0.
    for (const FiscalPaymentRow& row : kFiscalPayments)
        if (row.Payment == paymentMode && row.Payment != 0)
            return row.Fiscal;
    return 0;
}

// Fiscal receipt lines and list

const FvClassDecl& TFiscalReceiptRecord::Decl()
{
    static constexpr FvOwnedDecl kOwned[] = {
        FvSubObject<TProduct>(TProduct::kClassId, 1783),
        FvSubObject<TProductQuantity>(TProductQuantity::kClassId, 1784),
    };
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TFiscalReceiptRecord::TFiscalReceiptRecord(TBasicDataObject* owner, int linkColumn, bool bare,
                                           bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    // Index 0 is the product and 1 the quantity, in the order of kOwned above.
    SetOwnedParts(Owned<TProduct>(0), Owned<TProductQuantity>(1), nullptr);
}

double TFiscalReceiptRecord::GetDiscount() const
{
    // No recipient's discount: a fiscal receipt's type 1 counts as the document's discount.
    const TBasicInvoice* invoice = GetInvoice();
    const TBasicInvoiceData* data = invoice ? invoice->InvoiceData() : nullptr;
    if (!data)
        return 0;
    // Type 0 means no discount and 3 takes the product's own; the rest, type 1 included, use the
    // rate held in the invoice data. A line without an invoice has returned 0 already.
    switch (data->DiscountType().GetValue()) {
    case 0:
        return 0;
    case 3:
        return Product() ? Product()->Discount().GetValue() : 0.0;
    default:
        return data->Discount().GetValue();
    }
}

TBasicInvoice* TFiscalReceiptRecord::GetInvoice() const
{
    const auto* list = dynamic_cast<TFiscalReceiptRecordsList*>(Owner());
    return list ? list->GetInvoice() : nullptr;
}

TFiscalReceiptRecordsList::TFiscalReceiptRecordsList(TBasicDataObject* owner, int linkColumn,
                                                     std::uint32_t parentTypeColumn)
    : TRegularInvoiceRecordsListBase(TFiscalReceiptRecord::kClassId, owner, linkColumn,
                                     parentTypeColumn)
{
    SetListType(kQueryId);
}

TFiscalReceiptRecord* TFiscalReceiptRecordsList::CreateItem()
{
    return dynamic_cast<TFiscalReceiptRecord*>(TBasicObjectList::CreateItem());
}

const TStringProperty* TFiscalReceiptRecordsList::NameOf(const TRegInvoiceRecordBase& line) const
{
    // Fiscal receipts go by the product's fiscal name, not its ordinary one. The pointer leads
    // into the product, so it must not outlive the line.
    return line.Product() ? &line.Product()->FiscalName() : nullptr;
}

TBasicInvoice* TFiscalReceiptRecordsList::GetInvoice() const
{
    return dynamic_cast<TFiscalReceipt*>(TBasicDocument::Above(this, 2));
}

const FvClassDecl& TFiscalReceiptData::Decl()
{
    static constexpr FvOwnedDecl kOwned[] = {
        FvList<TFiscalReceiptRecordsList>(TFiscalReceiptRecord::kClassId, 1782)};
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TFiscalReceiptRecordsList* TFiscalReceiptData::Records() const
{
    return Owned<TFiscalReceiptRecordsList>(0);
}

// Fiscal receipt

const FvClassDecl& TFiscalReceipt::Decl()
{
    static constexpr auto kOwned = FvJoin(
        kSaleDocumentOwned, {FvSubObject<TFiscalReceiptData>(TFiscalReceiptData::kClassId, 1762)});
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TFiscalReceipt::TFiscalReceipt(TBasicDataObject* owner, int linkColumn, bool bare, bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    FixDocumentType();
    SetRecords(GetRecords());
    // A bare receipt lacks these parts and stays without defaults. The values set below are only
    // starting values, which filling or loading may replace.
    if (!InvoiceData() || !Header() || !SaleData())
        return;
    InvoiceData()->CalculationMode().SetValue(kGrossMode);
    Header()->BaseCurrency().SetValue(TBasicDocumentData::kHomeCurrency);
    Header()->IssueDate().SetValue(FvToday());
    SaleData()->SaleDate().SetValue(FvToday());
}

TFiscalReceiptData* TFiscalReceipt::ReceiptData() const
{
    return Owned<TFiscalReceiptData>(3);
}

TFiscalReceiptRecordsList* TFiscalReceipt::GetRecords() const
{
    return ReceiptData() ? ReceiptData()->Records() : nullptr;
}

TDateTime TFiscalReceipt::GetReceiptDateTime() const
{
    if (!Header() || !ReceiptData())
        return 0;
    // A TDateTime counts days, with the time of day as the fraction, so a date plus 0.75 is 18:00
    // on that day. Without the header or the receipt data the result is 0.
    return Header()->IssueDate().GetValue() + ReceiptData()->Time().GetValue();
}

bool TFiscalReceipt::FillFromDocument(const TStockManagingDocument& source,
                                      const TCustomer* recipient, bool recipientDefined)
{
    const TBasicDocumentData* from = source.Header();
    const TStockManagingRecordsListBase* sourceLines = source.GetLines();
    TBasicInvoiceData* data = InvoiceData();
    TRegularInvoiceRecordsListBase* lines = GetRecords();
    // Both refusals come before the first write, so a false result leaves the receipt unchanged.
    // The callers also rely on this test: after a true result InvoiceData() and Header() are not
    // null.
    if (!from || !sourceLines || !data || !lines || !Header())
        return false;
    // Takes only documents in the home currency whose lines all pass as fiscal; a single
    // unsuitable line refuses the whole document.
    if (from->BaseCurrency() != TBasicDocumentData::kHomeCurrency || !sourceLines->AllLinesFiscal())
        return false;

    if (GetIssuer() && source.GetIssuer())
        GetIssuer()->CopyFrom(*source.GetIssuer());
    // Of the recipient only the tax number is taken over, and only if the source really names one.
    // The receipt itself is marked as having no defined recipient either way.
    if (recipientDefined && recipient && GetRecipientAsIssued())
        GetRecipientAsIssued()->TaxId().SetAsString(recipient->TaxId().GetAsString());
    Header()->UndefinedRecipient().SetValue(true);

    const TUnsignedIntegerProperty* discountType = source.GetDiscountTypeProperty();
    const TDoubleProperty* discount = source.GetDiscountProperty();
    constexpr std::uint32_t kRecipientDiscount = 1;
    constexpr std::uint32_t kDocumentDiscount = 2;
    // A source with type 1 and a recipient whose discount is 5 gives type 2 with discount 5;
    // without a recipient the discount is 0.
    if (discountType && *discountType == kRecipientDiscount) {
        // The receipt has no recipient to ask: the discount becomes the document's.
        data->DiscountType().SetValue(kDocumentDiscount);
        const TCustomer* buyer = source.GetRecipient();
        data->Discount().SetValue(buyer ? buyer->Discount().GetValue() : 0.0);
    } else {
        // Other types are copied as they are. A source without one of these properties leaves the
        // receipt's own value in place.
        if (discountType)
            data->DiscountType().SetValue(discountType->GetValue());
        if (discount)
            data->Discount().SetValue(discount->GetValue());
    }
    const TUnsignedIntegerProperty* setting1 = source.GetStockSetting1();
    const TUnsignedIntegerProperty* setting2 = source.GetStockSetting2();
    if (setting1)
        data->FirstStockSetting().SetValue(setting1->GetValue());
    // The value 2 is stored as 0; other values pass unchanged.
    if (setting2)
        data->SecondStockSetting().SetValue(*setting2 == 2 ? 0u : setting2->GetValue());
    // Payment terms exist only on sale documents, so for a dispatch note the cast gives null and
    // the payment mode stays as it was. Terms with mode 2 give fiscal mode 1; terms with no fiscal
    // counterpart give 0.
    if (ReceiptData())
        if (const auto* sale = dynamic_cast<const TSaleDocument*>(&source))
            if (const TPaymentTerms* terms = sale->GetPaymentTerms())
                ReceiptData()->PaymentMode().SetValue(
                    FiscalModeOfPayment(terms->PaymentMode().GetValue()));

    for (const TStockManagingRecordBase* line : sourceLines->LiveLines())
        AddLineLike(*lines, *line);
    // Set after the loop, when the copied lines are already in the list, so that the receipt
    // counts from gross prices as its constructor's calculation mode says.
    lines->SetCalculationBase(TProduct::kGrossGiven);
    return true;
}

bool TFiscalReceipt::CreateFromInvoice(const TSaleDocument& invoice)
{
    const TBasicDocumentData* header = invoice.Header();
    // Without a header the recipient counts as undefined, and no tax number is copied.
    const bool defined = header && !header->UndefinedRecipient().GetValue();
    if (!FillFromDocument(invoice, invoice.GetRecipientAsIssued(), defined))
        return false;
    // The id is kept together with the source's object type, so that the two can identify the
    // invoice.
    if (TFiscalReceiptData* data = ReceiptData()) {
        data->SourceId().SetValue(invoice.Id());
        data->SourceClassId().SetValue(invoice.ObjectType());
    }
    // Only the invoice's side needs a test here: FillFromDocument has succeeded, so the receipt's
    // own invoice data exists.
    if (invoice.InvoiceData())
        for (const unsigned id : {1862u, 1863u, 1861u, 1867u, 1868u})
            CopyPropertyValue(*InvoiceData(), *invoice.InvoiceData(), id);
    return true;
}

bool TFiscalReceipt::CreateFromDispatchNote(const TGoodsDispatchedNote& note)
{
    const TBasicDocumentData* header = note.Header();
    const bool defined = header && !header->UndefinedRecipient().GetValue();
    // A note passes its plain recipient, where an invoice passes the one it was issued to.
    if (!FillFromDocument(note, note.GetRecipient(), defined))
        return false;
    NoteSourceInto(*InvoiceData(), note);
    return true;
}

void TFiscalReceipt::CopyToDispatchNote(TGoodsDispatchedNote& note) const
{
    TBasicDocumentData* header = note.Header();
    if (!header || !Header())
        return;
    if (note.GetIssuer() && GetIssuer())
        note.GetIssuer()->CopyFrom(*GetIssuer());
    const TCustomer* asIssued = GetRecipientAsIssued();
    // True only if the receipt has a defined recipient with a tax number that is not blank.
    const bool taxId =
        !Header()->UndefinedRecipient().GetValue() && asIssued && !asIssued->TaxId().IsBlank();
    if (taxId && note.GetRecipient())
        note.GetRecipient()->TaxId().SetAsString(asIssued->TaxId().GetAsString());
    // Written in both cases, so a note that had a defined recipient before becomes undefined when
    // the receipt brings no tax number.
    header->UndefinedRecipient().SetValue(!taxId);
    CopySettingsToNote(note);
}

// Receipt lines and list

const FvClassDecl& TReceiptRecord::Decl()
{
    static constexpr FvOwnedDecl kOwned[] = {
        FvSubObject<TProduct>(TProduct::kClassId, 2563),
        FvSubObject<TProductQuantity>(TProductQuantity::kClassId, 2564),
    };
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TReceiptRecord::TReceiptRecord(TBasicDataObject* owner, int linkColumn, bool bare, bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    // Same order as in kOwned: product first, then quantity.
    SetOwnedParts(Owned<TProduct>(0), Owned<TProductQuantity>(1), nullptr);
}

TReceipt* TReceiptRecord::GetInvoice() const
{
    const auto* list = dynamic_cast<TReceiptRecordsList*>(Owner());
    return list ? list->GetInvoice() : nullptr;
}

double TReceiptRecord::GetDiscount() const
{
    return DocumentDiscountFor(GetInvoice(), Product());
}

void TReceiptRecord::SetDiscount(double value)
{
    // The value goes to the product. Reading differs: GetDiscount lets DocumentDiscountFor decide
    // from the receipt and the product together.
    if (Product())
        Product()->Discount().SetValue(value);
}

int TReceiptRecord::PriceDecimals() const
{
    // A resolution of 0 stands for the usual two decimals; this also covers a line without a
    // product.
    const int n = Product() ? Product()->PriceResolution().GetValue() : 0;
    return n == 0 ? 2 : n;
}

void TReceiptRecord::SetGrossPrice(Currency value)
{
    if (!Product())
        return;
    // The basis is set first and the recalculation runs last, so that it works from the new gross
    // price and not from an earlier basis.
    Product()->PriceBasis().SetValue(TProduct::kGrossGiven);
    Product()->GrossPrice().SetValue(value);
    Product()->RecalculatePrice();
}

Currency TReceiptRecord::GetListGrossPrice() const
{
    return Product() ? Product()->GrossPrice().GetValue() : Currency();
}

Currency TReceiptRecord::GetRecalcListGrossPrice() const
{
    const LineSettings s = TRegInvoiceRecordBase::SettingsOf(GetInvoice());
    const Currency price = GetListGrossPrice();
    // Converted only when the receipt's settings ask for it; otherwise the list price is returned
    // as it stands. GetRecalcGrossValue follows the same pattern.
    return s.Recalculated ? TRegInvoiceRecordBase::ConvertAmount(price, s, PriceDecimals()) : price;
}

Currency TReceiptRecord::GetDiscountedGrossPrice() const
{
    const TReceipt* receipt = GetInvoice();
    const TBasicInvoiceData* data = receipt ? receipt->InvoiceData() : nullptr;
    // With no discount in force the list price is returned untouched, without passing through the
    // discount's rounding.
    if (!data || data->DiscountType() == 0)
        return GetListGrossPrice();
    return DiscountedAmount(GetListGrossPrice(), PriceDecimals(), GetDiscount());
}

Currency TReceiptRecord::GetGrossValue() const
{
    if (!Product())
        return {};
    // The structure carries input and result: the fields below go in, and the calculation fills
    // GrossValue. The unit price goes in before discount, because the discount is passed beside
    // it; the discounted price here would take it off twice.
    LineAmounts line;
    line.UnitPrice = GetListGrossPrice();
    line.VatRate = Product()->VatRate().GetValue();
    line.Quantity = GetQuantity();
    line.Discount = GetDiscount();
    line.Decimals = Product()->PriceResolution().GetValue();
    CalcAmountsFromGrossPrice(line);
    return line.GrossValue;
}

Currency TReceiptRecord::GetRecalcGrossValue() const
{
    const LineSettings s = TRegInvoiceRecordBase::SettingsOf(GetInvoice());
    const Currency value = GetGrossValue();
    return s.Recalculated ? TRegInvoiceRecordBase::ConvertAmount(value, s, PriceDecimals()) : value;
}

Currency TReceiptRecord::GetRecalcGrossPrice() const
{
    const LineSettings s = TRegInvoiceRecordBase::SettingsOf(GetInvoice());
    if (!s.Recalculated)
        return GetListGrossPrice();
    // The price is worked back from the converted value instead of being converted itself, so that
    // it agrees with the value shown: 10.00 for 4 units gives 2.50.
    return UnitPriceOfValue(GetRecalcGrossValue(), GetQuantity(), PriceDecimals());
}

bool TReceiptRecord::IsComplete() const
{
    // A line needs a product with both a name and a unit. Price and quantity are not looked at, so
    // a line worth 0 can be complete.
    return Product() && !Product()->Unit().IsBlank() && !Product()->Name().IsBlank();
}

TReceiptRecordsList::TReceiptRecordsList(TBasicDataObject* owner, int linkColumn,
                                         std::uint32_t parentTypeColumn)
    : TStockManagingRecordsListBase(TReceiptRecord::kClassId, owner, linkColumn, parentTypeColumn)
{
    SetListType(kQueryId);
}

TReceiptRecord* TReceiptRecordsList::CreateItem()
{
    return dynamic_cast<TReceiptRecord*>(TBasicObjectList::CreateItem());
}

TReceiptRecord* TReceiptRecordsList::GetRecord(int index) const
{
    return dynamic_cast<TReceiptRecord*>(GetItem(index));
}

std::vector<TReceiptRecord*> TReceiptRecordsList::LiveRecords() const
{
    std::vector<TReceiptRecord*> records;
    for (int i = 0; i < GetCount(); ++i)
        if (TReceiptRecord* r = GetRecord(i); r && !r->Deleted())
            records.push_back(r);
    return records;
}

TReceiptRecord* TReceiptRecordsList::GetLiveLine(int n) const
{
    return dynamic_cast<TReceiptRecord*>(GetActiveItem(n));
}

TReceipt* TReceiptRecordsList::GetInvoice() const
{
    // The list sits in a TReceiptData and that in the receipt, hence two levels. The result is
    // null under any other kind of document.
    return dynamic_cast<TReceipt*>(TBasicDocument::Above(this, 2));
}

Currency TReceiptRecordsList::GetGrossValue() const
{
    Currency sum;
    for (const TReceiptRecord* r : LiveRecords())
        sum += r->GetGrossValue();
    return sum;
}

Currency TReceiptRecordsList::GetRecalcGrossValue() const
{
    Currency sum;
    // Each line is converted and rounded by itself before it is added, so the sum matches the line
    // values shown. It may differ slightly from the converted total of GetGrossValue.
    for (const TReceiptRecord* r : LiveRecords())
        sum += r->GetRecalcGrossValue();
    return sum;
}

bool TReceiptRecordsList::AreAllComplete() const
{
    const auto records = LiveRecords();
    // An empty list counts as complete, because all_of is true when there is nothing to test.
    return std::all_of(records.begin(), records.end(),
                       [](const TReceiptRecord* r) { return r->IsComplete(); });
}

int TReceiptRecordsList::ApplyPriceList(const TPriceList& priceList)
{
    for (TReceiptRecord* r : LiveRecords()) {
        TProduct* product = r->Product();
        if (!product)
            continue;
        product->ApplyPriceList(priceList);
        // Checked after the price list has been applied, since that may change the product. A
        // basis of 0 is replaced by the gross one, because receipt lines take their price from the
        // gross price.
        if (product->PriceBasis() == 0) {
            product->PriceBasis().SetValue(TProduct::kGrossGiven);
            product->RecalculatePrice();
        }
    }
    // The count of the whole list, with deleted lines and lines without a product included; it is
    // not the number of lines repriced.
    return GetCount();
}

const FvClassDecl& TReceiptData::Decl()
{
    static constexpr FvOwnedDecl kOwned[] = {
        FvList<TReceiptRecordsList>(TReceiptRecord::kClassId, 2562)};
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TReceiptRecordsList* TReceiptData::Records() const
{
    return Owned<TReceiptRecordsList>(0);
}

// Receipt

const FvClassDecl& TReceipt::Decl()
{
    static constexpr auto kOwned =
        FvJoin(kSaleDocumentOwned, {FvSubObject<TReceiptData>(TReceiptData::kClassId, 502)});
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TReceipt::TReceipt(TBasicDataObject* owner, int linkColumn, bool bare, bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    FixDocumentType();
    // Only points at the list that the receipt data owns, and is null when there is no such data.
    FLines = GetRecords();
}

TReceiptRecordsList* TReceipt::GetRecords() const
{
    // Index 3 is the receipt data, joined in Decl after the shared sale document parts.
    const TReceiptData* data = Owned<TReceiptData>(3);
    return data ? data->Records() : nullptr;
}

std::uint32_t TReceipt::GetMissingDataFlags() const
{
    std::uint32_t flags = TSaleDocument::GetMissingDataFlags();
    // Adds to the flags of the base class. A missing or empty list raises nothing here.
    if (GetRecords() && !GetRecords()->AreAllComplete())
        flags |= kIncompleteLines;
    return flags;
}

Currency TReceipt::GetNetValue() const
{
    // A receipt shows no tax: net equals gross and the tax is zero, so net plus tax still makes
    // the gross value. The recalculated amounts keep to the same rule.
    return GetGrossValue();
}

Currency TReceipt::GetTaxAmount() const
{
    return {};
}

Currency TReceipt::GetGrossValue() const
{
    return GetRecords() ? GetRecords()->GetGrossValue() : Currency();
}

Currency TReceipt::GetRecalcNetValue() const
{
    return GetRecalcGrossValue();
}

Currency TReceipt::GetRecalcTaxAmount() const
{
    return {};
}

Currency TReceipt::GetRecalcGrossValue() const
{
    return GetRecords() ? GetRecords()->GetRecalcGrossValue() : Currency();
}

void TReceipt::GetNames(QStringList& names, bool unique) const
{
    // Cleared before the test, so a receipt without lines returns an empty list and not the
    // caller's old names.
    names.clear();
    if (!GetRecords())
        return;
    for (const TReceiptRecord* r : GetRecords()->LiveRecords()) {
        const QString name = r->Product() ? r->Product()->Name().GetAsString() : QString();
        // Unique keeps the first occurrence and the order of lines: A, B, A gives A, B. The
        // comparison is case-sensitive, and a line without a product adds an empty name.
        if (!unique || !names.contains(name))
            names.append(name);
    }
}
