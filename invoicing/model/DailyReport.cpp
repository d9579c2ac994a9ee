/*
 * Ties a daily sales report together from its owned parts and answers questions that need more
 * than one of them. The report holds report data, the data holds the list of lines, and a line
 * finds its way back by casting its owner to the list and asking it. The owned tables in the
 * Decl() functions fix the positions that the Owned<T>(n) calls use, so tables and indices have to
 * change together.
 */
#include "DailyReport.h"

#include "Customer.h"
#include "DocumentTables.h"
#include "InvoiceExtras.h"
#include "Product.h"
#include "Quantities.h"

const FvClassDecl& TDailyRecord::Decl()
{
    static constexpr FvOwnedDecl kOwned[] = {
        FvSubObject<TProduct>(TProduct::kClassId, 583),
        FvSubObject<TProductQuantity>(TProductQuantity::kClassId, 584),
        FvSubObject<TInvoiceItemOptions>(TInvoiceItemOptions::kClassId, 585),
    };
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TDailyRecord::TDailyRecord(TBasicDataObject* owner, int linkColumn, bool bare, bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    // The indices 0, 1 and 2 follow the order of kOwned in Decl(); reordering that table without
    // this call would hand over the wrong parts.
    SetOwnedParts(Owned<TProduct>(0), Owned<TProductQuantity>(1), Owned<TInvoiceItemOptions>(2));
}

double TDailyRecord::GetDiscount() const
{
    // The report's GetRecipient is none, so the recipient's discount is 0.
    return DocumentDiscount();
}

std::uint32_t TDailyRecord::GetCalculationMode() const
{
    // A line that stands alone or under another kind of owner fails the cast and reports mode 0.
    const auto* list = dynamic_cast<TDailyRecordsList*>(Owner());
    return list ? list->GetCalculationMode() : 0;
}

TBasicInvoice* TDailyRecord::GetInvoice() const
{
    const auto* list = dynamic_cast<TDailyRecordsList*>(Owner());
    return list ? list->GetInvoice() : nullptr;
}

TDailyRecordsList::TDailyRecordsList(TBasicDataObject* owner, int linkColumn,
                                     std::uint32_t parentTypeColumn)
    : TRegularInvoiceRecordsListBase(TDailyRecord::kClassId, owner, linkColumn, parentTypeColumn)
{
    SetListType(kQueryId);
}

TDailyRecord* TDailyRecordsList::CreateItem()
{
    return dynamic_cast<TDailyRecord*>(TBasicObjectList::CreateItem());
}

TBasicInvoice* TDailyRecordsList::GetInvoice() const
{
    // Two steps up from the list: first the report data, then the report. The cast gives null when
    // the list hangs anywhere else.
    return dynamic_cast<TDailyReport*>(TBasicDocument::Above(this, 2));
}

const FvClassDecl& TDailyReportData::Decl()
{
    static constexpr FvOwnedDecl kOwned[] = {
        FvList<TDailyRecordsList>(TDailyRecord::kClassId, 582)};
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TDailyRecordsList* TDailyReportData::Records() const
{
    return Owned<TDailyRecordsList>(0);
}

const FvClassDecl& TDailyReport::Decl()
{
    // The joined base table takes positions 0 and 1 (document data, invoice data), which puts the
    // report data at 2, the index ReportData() reads.
    static constexpr auto kOwned = FvJoin(
        kBasicInvoiceOwned, {FvSubObject<TDailyReportData>(TDailyReportData::kClassId, 602)});
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TDailyReport::TDailyReport(TBasicDataObject* owner, int linkColumn, bool bare, bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    FixDocumentType();
    // Inside a constructor the virtual GetRecords() resolves to this class's own version, so the
    // pointer is that of the list just created, or null for a bare report.
    FLines = GetRecords();
}

TDailyReportData* TDailyReport::ReportData() const
{
    return Owned<TDailyReportData>(2);
}

TDailyRecordsList* TDailyReport::GetRecords() const
{
    return ReportData() ? ReportData()->Records() : nullptr;
}

TDateProperty* TDailyReport::DateOfSale() const
{
    return ReportData() ? &ReportData()->SaleDate() : nullptr;
}

TUnsignedIntegerProperty* TDailyReport::ReportType() const
{
    return ReportData() ? &ReportData()->ReportType() : nullptr;
}

TCustomer* TDailyReport::GetSeller() const
{
    return GetIssuer();
}

std::uint32_t TDailyReport::GetMissingDataFlags() const
{
    // Starts from the document's own flags and adds bits. With an empty number, a line that is not
    // complete and a seller without an address the result is 0x01 | 0x80 | 0x02 = 0x83. A report
    // without a seller object gets no seller flag.
    std::uint32_t flags = TBasicDocument::GetMissingDataFlags();
    if (GetRecords() && !GetRecords()->AreAllComplete())
        flags |= kIncompleteLines;
    if (const TCustomer* seller = GetSeller();
        seller && (seller->Name().IsBlank() || seller->Address().IsBlank()))
        flags |= kSellerMissing;
    return flags;
}
