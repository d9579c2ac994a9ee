/*
 * Works out what is paid on an RR invoice and hands its contents on to corrections and goods
 * received notes. The payable amount is the gross value less a fund contribution, and the balance
 * is built from it plus the settlements. Lines reach their invoice through the list that owns
 * them, and the list through the data object above it. Who printed the invoice decides the sign of
 * the balance, which party appears as issuer, and whether a correction may be made.
 */
#include "RRInvoice.h"

#include "CorrectingInvoice.h"
#include "Customer.h"
#include "DocumentTables.h"
#include "ExactDecimal.h"
#include "Exception.h"
#include "GuiLingo.h"
#include "InvoiceExtras.h"
#include "InvoicingHelpers.h"
#include "ModelAmounts.h"
#include "Parties.h"
#include "Product.h"
#include "Quantities.h"
#include "WarehouseDocuments.h"

QString RRFundName(std::uint32_t fund)
{
    return GTL_GetListItemW2("DBALIASES", "RRINVOICE_FUNDS", fund);
}

const FvClassDecl& TRRInvoiceRecord::Decl()
{
    static constexpr FvOwnedDecl kOwned[] = {
        FvSubObject<TProduct>(TProduct::kClassId, 1943),
        FvSubObject<TProductQuantity>(TProductQuantity::kClassId, 1944),
    };
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TRRInvoiceRecord::TRRInvoiceRecord(TBasicDataObject* owner, int linkColumn, bool bare,
                                   bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    // The indexes follow the order of kOwned in Decl: 0 is the product, 1 the quantity. Reordering
    // that table without changing these calls would hand over the wrong parts.
    SetOwnedParts(Owned<TProduct>(0), Owned<TProductQuantity>(1), nullptr);
}

double TRRInvoiceRecord::GetDiscount() const
{
    return DocumentDiscount();
}

std::uint32_t TRRInvoiceRecord::GetCalculationMode() const
{
    // The mode is the list's, so a line that stands outside an RR list gets 0.
    const auto* list = dynamic_cast<TRRInvoiceRecordsList*>(Owner());
    return list ? list->GetCalculationMode() : 0;
}

TBasicInvoice* TRRInvoiceRecord::GetInvoice() const
{
    const auto* list = dynamic_cast<TRRInvoiceRecordsList*>(Owner());
    return list ? list->GetInvoice() : nullptr;
}

TRRInvoiceRecordsList::TRRInvoiceRecordsList(TBasicDataObject* owner, int linkColumn,
                                             std::uint32_t parentTypeColumn)
    : TRegularInvoiceRecordsListBase(TRRInvoiceRecord::kClassId, owner, linkColumn,
                                     parentTypeColumn)
{
    SetListType(kQueryId);
}

TRRInvoiceRecord* TRRInvoiceRecordsList::CreateItem()
{
    return dynamic_cast<TRRInvoiceRecord*>(TBasicObjectList::CreateItem());
}

TBasicInvoice* TRRInvoiceRecordsList::GetInvoice() const
{
    // Two levels up: the list belongs to a TRRInvoiceData, which belongs to the invoice. Under
    // another kind of document the cast gives null.
    return dynamic_cast<TRRInvoice*>(TBasicDocument::Above(this, 2));
}

const FvClassDecl& TRRInvoiceData::Decl()
{
    static constexpr FvOwnedDecl kOwned[] = {
        FvList<TRRInvoiceRecordsList>(TRRInvoiceRecord::kClassId, 1942)};
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TRRInvoiceRecordsList* TRRInvoiceData::Records() const
{
    return Owned<TRRInvoiceRecordsList>(0);
}

const FvClassDecl& TRRInvoice::Decl()
{
    static constexpr auto kOwned =
        FvJoin(kSaleDocumentOwned, {FvSubObject<TRRInvoiceData>(TRRInvoiceData::kClassId, 732)});
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TRRInvoice::TRRInvoice(TBasicDataObject* owner, int linkColumn, bool bare, bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    FixDocumentType();
    SetRecords(GetRecords());
}

TRRInvoiceData* TRRInvoice::RRData() const
{
    // Slot 3 is the entry Decl joins after the shared sale document parts. A change in the number
    // of those parts moves it.
    return Owned<TRRInvoiceData>(3);
}

TRRInvoiceRecordsList* TRRInvoice::GetRecords() const
{
    // This and the property getters below return null when the invoice has no RR data, so callers
    // test the pointer before they read or write through it.
    return RRData() ? RRData()->Records() : nullptr;
}

TBooleanProperty* TRRInvoice::CompensateFund() const
{
    return RRData() ? &RRData()->CompensateFund() : nullptr;
}

TUnsignedIntegerProperty* TRRInvoice::Fund() const
{
    return RRData() ? &RRData()->Fund() : nullptr;
}

TUnsignedIntegerProperty* TRRInvoice::FundCompensationMethod() const
{
    return RRData() ? &RRData()->CompensationMethod() : nullptr;
}

TDoubleProperty* TRRInvoice::FundNetPercent() const
{
    return RRData() ? &RRData()->FundShare() : nullptr;
}

TCurrencyProperty* TRRInvoice::FundPerUnitRate() const
{
    return RRData() ? &RRData()->FundAmountPerUnit() : nullptr;
}

TBooleanProperty* TRRInvoice::ApproximateFundAmount() const
{
    return RRData() ? &RRData()->RoundFund() : nullptr;
}

bool TRRInvoice::PrintedByIssuer() const
{
    return Header() && Header()->PrintedBy().GetValue() == 0;
}

TCustomer* TRRInvoice::GetIssuerAsIssued() const
{
    // The two parties trade places when the invoice is printed by its issuer; GetRecipientAsIssued
    // mirrors this choice and must change together with it.
    return PrintedByIssuer() ? GetRecipient() : GetIssuer();
}

TCustomer* TRRInvoice::GetRecipientAsIssued() const
{
    return PrintedByIssuer() ? GetIssuer() : GetRecipient();
}

Currency TRRInvoice::GetFundAmount() const
{
    // The contribution to the fund; zero when compensation is off, when there is no RR data or
    // when the method is neither of the two known ones. By net share, 2600.00 at 0.001 gives 2.60,
    // which RoundFund turns into 3.
    const TRRInvoiceData* d = RRData();
    if (!d || !d->CompensateFund().GetValue())
        return {};
    using Rounding = ExactDecimal::Rounding;
    Currency fund;
    switch (d->CompensationMethod().GetValue()) {
    case TRRInvoiceData::kNetShare:
        // The share with every decimal it holds (0.125 % is 0.00125), the fund rounded once.
        fund = ShareOf(GetNetValue(), d->FundShare().GetValue());
        break;
    case TRRInvoiceData::kPerUnit: {
        // The quantities summed as their decimals, then taken to four places.
        ExactDecimal quantity = ExactDecimal::FromInteger(0);
        if (GetRecords())
            for (const TRegInvoiceRecordBase* line : GetRecords()->LiveRecords())
                if (line->Quantity())
                    quantity =
                        quantity + ExactDecimal::FromDouble(line->Quantity()->Value().GetValue());
        const Currency units = quantity.ToAmount(4, Rounding::HalfAwayFromZero);
        fund = MultiplyAmounts(units, d->FundAmountPerUnit().GetValue(), 2);
        break;
    }
    default:
        return {};
    }
    return d->RoundFund().GetValue() ? RoundAmount(fund, 0) : fund;
}

Currency TRRInvoice::GetPayableAmount() const
{
    const bool compensated = RRData() && RRData()->CompensateFund().GetValue();
    return compensated ? GetGrossValue() - GetFundAmount() : GetGrossValue();
}

Currency TRRInvoice::GetRecalcPayableAmount() const
{
    const bool compensated = RRData() && RRData()->CompensateFund().GetValue();
    if (!compensated)
        return GetRecalcGrossValue();
    // The difference is converted in one step, so gross value and fund are not rounded separately
    // before the subtraction.
    return TRegInvoiceRecordBase::ConvertAmount(GetGrossValue() - GetFundAmount(),
                                                TRegInvoiceRecordBase::SettingsOf(this), 2);
}

Currency TRRInvoice::SettlementsTotal(bool converted) const
{
    const TSettlementsList* settlements = GetSettlements();
    if (!settlements)
        return {};
    return converted ? settlements->GetConvertedTotal() : settlements->GetTotal();
}

Currency TRRInvoice::GetGrossWithSettlements() const
{
    return SettlementsTotal(false) + GetPayableAmount();
}

Currency TRRInvoice::GetBalanceBase() const
{
    const Currency base = GetGrossWithSettlements();
    // Gross 100.00 with a fund of 1.00 and no settlements gives -99.00 when printed by the issuer,
    // since the buyer owes that sum, and 99.00 otherwise.
    return PrintedByIssuer() ? -base : base;
}

Currency TRRInvoice::GetRecalcBalanceBase() const
{
    const Currency base = SettlementsTotal(true) + GetRecalcPayableAmount();
    return PrintedByIssuer() ? -base : base;
}

void TRRInvoice::InitCorrection(TCrtDocument& correction, bool zeroAfter) const
{
    // Keep this test ahead of the base call, so that a refused correction is left as it was.
    if (!PrintedByIssuer())
        throw Exception(GTL_LngStrW("ERRORS", "ErrorRRPrintByIssuerRequired"));
    TRegularInvoiceBase::InitCorrection(correction, zeroAfter);
    auto* target = dynamic_cast<TCrtInvoice*>(&correction);
    if (!target)
        return;
    // The refreshes run before the copies, so the parties copied below have the last word.
    target->RefreshRecipientAsIssuedFromIssuer();
    target->RefreshIssuerAsIssuedFromRecipient();
    const auto copyParty = [](TCustomer* to, const TCustomer* from) {
        if (to && from && to != from)
            CopyValuesDeep(*to, *from, false);
    };
    copyParty(target->GetIssuer(), GetIssuer());
    copyParty(target->GetRecipient(), GetRecipient());
    // Crossed on purpose: the test at the top ensures that this invoice is printed by its issuer,
    // so its issuer stands as the recipient in the issued form, just as GetRecipientAsIssued
    // returns it.
    copyParty(target->GetRecipientAsIssued(), GetIssuer());
    copyParty(target->GetIssuerAsIssued(), GetRecipient());
    // Additional parties are not carried into the correction. Their entries are marked deleted
    // rather than taken out of the lists.
    if (target->GetThirdParties())
        target->GetThirdParties()->MarkAllDeleted();
    if (target->GetAuthorizedParties())
        target->GetAuthorizedParties()->MarkAllDeleted();
    if (target->GetRecipient() && target->GetRecipient()->ThirdParties())
        target->GetRecipient()->ThirdParties()->MarkAllDeleted();
    target->ClearInvoiceSettings();
}

void TRRInvoice::FillGoodsReceivedNote(TGoodsReceivedNote& note) const
{
    if (note.GetIssuer() && GetIssuer())
        CopyValuesDeep(*note.GetIssuer(), *GetIssuer(), false);
    // The seller of the goods is this invoice's recipient, so the recipient becomes the note's
    // supplier.
    if (note.GetSupplier() && GetRecipient())
        CopyValuesDeep(*note.GetSupplier(), *GetRecipient(), false);
    if (note.Header() && Header())
        CopyPropertyValue(*note.Header(), *Header(), 1802);
    TStockManagingRecordsListBase* lines = note.GetLines();
    // Only the lines that LinesForStock selects go into the note.
    if (lines && GetRecords())
        for (const TStockManagingRecordBase* line : LinesForStock(*GetRecords()))
            AddLineLike(*lines, *line);
    if (note.NoteData())
        note.NoteData()->Priced().SetValue(true);
}
