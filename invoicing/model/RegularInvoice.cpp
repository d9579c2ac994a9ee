/*
 * Invoices answer their totals and completeness from one line list, which the concrete class hands
 * to the shared base when it is constructed. Going exempt or simplified moves the whole document
 * to gross mode, and the sale date is realigned with the issue date along the way. An invoice can
 * also seed a correction, whose lines get a before and an after part, or be filled from a fiscal
 * receipt. A bare document has no line list, so the code here tests the list before using it.
 */
#include "RegularInvoice.h"

#include "CorrectionLineLists.h"
#include "DocumentTables.h"
#include "InvoiceLineLists.h"
#include "Product.h"
#include "Quantities.h"
#include "Receipts.h"

// Both pointers must name the same list: code here works through FRecords, while FLines serves the
// inherited side.
void TRegularInvoiceBase::SetRecords(TRegularInvoiceRecordsListBase* records)
{
    FRecords = records;
    FLines = records;
}

std::uint32_t TRegularInvoiceBase::GetMissingDataFlags() const
{
    std::uint32_t flags = TSaleDocument::GetMissingDataFlags();
    // A bare invoice has no list and so does not count as having incomplete lines.
    if (FRecords && !FRecords->AreAllComplete())
        flags |= kIncompleteLines;
    return flags;
}

void TRegularInvoiceBase::SwitchToGrossMode()
{
    TBasicInvoiceData* data = InvoiceData();
    // An invoice already in gross mode returns here, so its lines' calculation bases are not
    // touched again.
    if (!data || data->CalculationMode() == kGrossMode)
        return;
    data->CalculationMode().SetValue(kGrossMode);
    if (FRecords)
        FRecords->SetCalculationBase(TProduct::kGrossGiven);
}

void TRegularInvoiceBase::AlignSaleDate()
{
    if (InvoiceData() && InvoiceData()->SaleDateIsIssueDate().GetValue() && SaleData() && Header())
        SaleData()->SaleDate().SetValue(Header()->IssueDate().GetValue());
}

bool TRegularInvoiceBase::SetExempt()
{
    if (!TSaleDocument::SetExempt())
        return false;
    AlignSaleDate();
    InvoiceData()->ReverseCharge().SetValue(false);
    // Lines without a product are skipped, as they have no rate to set.
    if (FRecords)
        for (TRegInvoiceRecordBase* r : FRecords->LiveRecords())
            if (r->Product())
                r->Product()->VatRate().SetValue(-1.0);
    SwitchToGrossMode();
    return true;
}

// The base's answer is not passed on: the result is always true. Line rates and the calculation
// mode are not changed at this level.
bool TRegularInvoiceBase::ClearExempt()
{
    TSaleDocument::ClearExempt();
    AlignSaleDate();
    return true;
}

const FvClassDecl& TRegularInvoiceData::Decl()
{
    static constexpr FvOwnedDecl kOwned[] = {
        FvList<TRegularInvoiceRecordsList>(TRegInvoiceRecord::kClassId, 212)};
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TRegularInvoiceRecordsList* TRegularInvoiceData::Records() const
{
    return Owned<TRegularInvoiceRecordsList>(0);
}

const FvClassDecl& TRegularInvoice::Decl()
{
    static constexpr auto kOwned = FvJoin(
        kSaleDocumentOwned, {FvSubObject<TRegularInvoiceData>(TRegularInvoiceData::kClassId, 272)});
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TRegularInvoice::TRegularInvoice(TBasicDataObject* owner, int linkColumn, bool bare,
                                 bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    FixDocumentType();
    // Runs in the constructor body because GetRecords() reads an owned sub-object, which exists
    // only once the base part is built.
    SetRecords(GetRecords());
}

TRegularInvoiceRecordsList* TRegularInvoice::GetRecords() const
{
    // The index counts through the joined kOwned: entries 0 to 2 come from kSaleDocumentOwned, so
    // adding one there shifts this 3.
    const TRegularInvoiceData* data = Owned<TRegularInvoiceData>(3);
    return data ? data->Records() : nullptr;
}

bool TRegularInvoice::MakeSimplified()
{
    if (!TRegularInvoiceBase::MakeSimplified())
        return false;
    SwitchToGrossMode();
    return true;
}

void TRegularInvoiceBase::InitCorrection(TCrtDocument& correction, bool zeroAfter) const
{
    TSaleDocument::InitCorrection(correction, zeroAfter);
    auto* target = dynamic_cast<TCrtInvoice*>(&correction);
    TCrtInvoiceRecordsList* lines = target ? target->GetRecords() : nullptr;
    // For another kind of correction, or a bare document on either side, only the base's part of
    // the work is done.
    if (!lines || !FRecords)
        return;
    target->RefreshRecipientAsIssued();
    target->RefreshIssuerAsIssued();
    lines->MarkAllDeleted();
    for (const TRegInvoiceRecordBase* line : FRecords->LiveRecords()) {
        TCrtInvoiceRecord* item = lines->CreateItem();
        item->SetInserted(true);
        item->NameProperty().SetAsString(line->Product() ? line->Product()->Name().GetAsString()
                                                         : QString());
        TCrtSubrecordBase& before = *item->Before();
        FillCorrectionPart(before, *line);
        // Overwrites the prices with the discounted ones, so this must follow FillCorrectionPart.
        before.Product()->NetPrice().SetValue(line->GetDiscountedNetPrice());
        before.Product()->GrossPrice().SetValue(line->GetDiscountedGrossPrice());
        if (item->ItemOptions() && line->ItemOptions())
            item->ItemOptions()->CopyValues(*line->ItemOptions(), false, false);
        // Amounts are copied from the line, not recomputed, so the before part repeats the
        // invoice's own figures.
        before.TaxAmount().SetValue(line->GetTaxAmount());
        before.NetValue().SetValue(line->GetNetValue());
        before.GrossValue().SetValue(line->GetGrossValue());
        if (line->Product())
            before.Product()->PriceBasis().SetValue(line->Product()->PriceBasis().GetValue());

        TCrtSubrecordBase& after = *item->After();
        FillCorrectionPart(after, *line);
        CopyLanguageTexts(*item, *line, 1122, 1107, 1108);
        if (zeroAfter) {
            after.Quantity()->Value().SetValue(0);
            after.Recalculate();
        } else {
            // With the same amounts on both sides, the new correction starts with no difference in
            // value.
            after.TaxAmount().SetValue(line->GetTaxAmount());
            after.NetValue().SetValue(line->GetNetValue());
            after.GrossValue().SetValue(line->GetGrossValue());
        }
    }
}

bool TRegularInvoice::CreateFromFiscalReceipt(const TFiscalReceipt& receipt)
{
    TBasicInvoiceData* data = InvoiceData();
    const TBasicDocumentData* from = receipt.Header();
    // Checked before anything is written, so a false result leaves the invoice unchanged.
    if (!Header() || !data || !from || !receipt.InvoiceData())
        return false;
    if (GetIssuer() && receipt.GetIssuer())
        GetIssuer()->CopyFrom(*receipt.GetIssuer());
    const TCustomer* buyer = receipt.GetRecipientAsIssued();
    // The buyer's tax id is taken over only when the receipt has a defined recipient and the id is
    // not blank; otherwise the invoice keeps its own.
    if (!from->UndefinedRecipient().GetValue() && buyer && !buyer->TaxId().IsBlank() &&
        GetRecipientAsIssued())
        GetRecipientAsIssued()->TaxId().SetAsString(buyer->TaxId().GetAsString());
    CopyPropertyValue(*Header(), *from, 1802);
    for (const unsigned id : {1860u, 1857u, 1856u, 1873u, 1872u, 1867u, 1868u, 1862u, 1863u, 1861u})
        CopyPropertyValue(*data, *receipt.InvoiceData(), id);
    if (GetPaymentTerms() && receipt.ReceiptData())
        GetPaymentTerms()->PaymentMode().SetValue(
            PaymentModeOfFiscal(receipt.ReceiptData()->PaymentMode().GetValue()));
    // Lines are added to those the invoice already has; none is removed here.
    if (GetRecords() && receipt.GetRecords())
        for (const TStockManagingRecordBase* line : receipt.GetRecords()->LiveLines())
            AddLineLike(*GetRecords(), *line);
    return true;
}
