/*
 * Turns book and lump-sum entries into the grid's texts, one per layout column, for the rows and
 * for the sums. A layout with a VAT column reduces the entry to a common set of facts, so that one
 * function serves both kinds; otherwise each kind has its own cell function. Cells and sums are
 * read one at a time through ReadCell, so an Exception from one value marks that text and leaves
 * its neighbours readable.
 */
#include "BookItemsRows.h"

#include "Book.h"
#include "BookItem.h"
#include "BookMonth.h"
#include "CodeLists.h"
#include "DateUtils.h"
#include "EwBook.h"
#include "EwBookItem.h"
#include "NumberUtils.h"
#include "UnreadableCells.h"

#include "Exception.h"

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

const QString kDash = u"-"_s;

QString Amount(Currency value)
{
    return BookAmountText(value);
}

// A date no calendar holds (a damaged or crafted record) is refused, never shown as a year
// of its own.
QString Date(TDateTime value)
{
    // CalendarDate has to see the value before it is formatted; an Exception from it ends in
    // ReadCell and marks this one cell.
    return DateToText(CalendarDate(value), false);
}

// The parts of an entry that the VAT view shows, from a book or a lump-sum entry.
struct VatViewEntry
{
    // Filled by position in the two VatView functions, so the order of the fields must match
    // theirs. The pointers are borrowed from the entry, which must outlive this object.
    std::int32_t Position = 0;
    QString KsefNo;
    QString DocumentNo;
    bool UndefinedCustomer = false;
    const TCustomer* Customer = nullptr;
    const TVatRecord* Record = nullptr; // null without a VAT part
};

QString ContractorText(const VatViewEntry& e, ColumnRole role)
{
    // An entry without a VAT part shows a dash here even when it has a customer, unlike in the
    // book and lump-sum views.
    if (!e.Record || e.UndefinedCustomer || !e.Customer)
        return kDash;
    switch (role) {
    case ColumnRole::ContractorName:
        return e.Customer->Name.GetAsString();
    case ColumnRole::ContractorAddress:
        return e.Customer->Address.GetAsString();
    // Reached for ContractorId, the one other role VatCellText passes on.
    default:
        return e.Customer->VatId.GetAsString();
    }
}

QString VatCellText(const VatViewEntry& e, ColumnRole role)
{
    // These columns need no VAT record, so they are answered before the record is tested: an entry
    // without a VAT part still shows its number and document.
    switch (role) {
    case ColumnRole::Position:
        return PositionText(e.Position);
    case ColumnRole::KsefNo:
        return e.KsefNo;
    case ColumnRole::DocumentNo:
        return e.DocumentNo;
    case ColumnRole::ContractorName:
    case ColumnRole::ContractorAddress:
    case ColumnRole::ContractorId:
        return ContractorText(e, role);
    default:
        break;
    }
    const TVatRecord* r = e.Record;
    // From here on the record can be used without a test. Without one, Net shows a dash while the
    // check column stays empty.
    if (!r)
        return role == ColumnRole::Check ? QString() : kDash;
    const auto qualification = std::int32_t(r->VatQualification.GetValue());
    switch (role) {
    case ColumnRole::IssueDate:
        return Date(r->InvoiceDate.GetValue());
    case ColumnRole::Net:
        // A VAT record without lines shows a zero amount, not the dash of an entry without a VAT
        // part.
        return Amount(r->Items ? r->Items->GetNetTotal() : Currency());
    case ColumnRole::Vat:
        return Amount(r->Items ? r->Items->GetTaxTotal() : Currency());
    case ColumnRole::Gross:
        return Amount(r->Items ? r->Items->GetGrossTotal() : Currency());
    case ColumnRole::VatDate:
        return Date(r->VatDate.GetValue());
    case ColumnRole::SaleDate:
        // For a qualification outside the sales side the date is not read at all, so a bad value
        // there cannot mark a cell it does not apply to. ReceiptDate does the same for purchases.
        return IsSalesVatQualification(qualification) ? Date(r->DateOfSale.GetValue()) : QString();
    case ColumnRole::ReceiptDate:
        return IsPurchaseVatQualification(qualification) ? Date(r->ReceptionDate.GetValue())
                                                         : QString();
    case ColumnRole::Qualification:
        return VatQualificationToStr(qualification);
    case ColumnRole::SpecialTypes:
        return SpecialSalesTypesToStr(r->GetEffectiveSpecialQualifications());
    case ColumnRole::Procedures:
        return ProcedureMarkersToStr(r->Procedures.GetValue());
    case ColumnRole::ProductGroups:
        return GtuCodesToStr(r->ProductGroups.GetValue());
    case ColumnRole::SalesDocMarkers:
        return SalesDocumentMarkersToStr(r->SalesDocumentOptions.GetValue());
    case ColumnRole::PurchaseDocMarkers:
        return PurchaseDocumentMarkersToStr(r->PurchaseDocumentOptions.GetValue());
    case ColumnRole::Scope:
        return RegisterScope(*r);
    default:
        return QString();
    }
}

VatViewEntry VatView(const TBookItem& entry)
{
    // The record is withheld when EntryHasVat says no, so an entry of a book without VAT, or one
    // skipped in VAT accounting, looks to VatCellText like an entry with no record.
    return {entry.ItemPos.GetValue(),
            entry.KsefNo.GetAsString(),
            entry.DocumentSeqNo.GetAsString(),
            entry.UndefinedCustomer.GetValue(),
            entry.CustomerObject,
            EntryHasVat(entry) ? entry.VatRecordObject : nullptr};
}

// Gives the same facts for a lump-sum entry, with EwEntryHasVat deciding about the record.
VatViewEntry VatView(const TEwBookItem& entry)
{
    return {entry.ItemPos.GetValue(),
            entry.KsefNo.GetAsString(),
            entry.DocumentSeqNo.GetAsString(),
            entry.UndefinedCustomer.GetValue(),
            entry.CustomerObject,
            EwEntryHasVat(entry) ? entry.VatRecordObject : nullptr};
}

// Relies on the order of ColumnRole: the roles from IssueDate to Scope must be VAT columns and
// stay together. The number, document and contractor roles are shared with the other views and do
// not make a layout a VAT view.
bool IsVatViewRole(ColumnRole role)
{
    return role >= ColumnRole::IssueDate && role <= ColumnRole::Scope;
}

// The book column kind of a summed or amount role of the book view; 0 for another role.
int BookColumnOf(ColumnRole role)
{
    // Callers use the result as a condition, so no BookColumn constant returned here may be 0.
    // FreeColumn is not mapped and so gets no sum.
    switch (role) {
    case ColumnRole::Sales:
        return BookColumn::Sales;
    case ColumnRole::OtherRevenue:
        return BookColumn::OtherRevenue;
    case ColumnRole::TotalRevenue:
        return BookColumn::TotalRevenue;
    case ColumnRole::Goods:
        return BookColumn::GoodsPurchase;
    case ColumnRole::IncidentalCosts:
        return BookColumn::SideCosts;
    case ColumnRole::Salaries:
        return BookColumn::Wages;
    case ColumnRole::OtherExpenses:
        return BookColumn::OtherExpenses;
    case ColumnRole::TotalExpenses:
        return BookColumn::TotalExpenses;
    case ColumnRole::Research:
        return BookColumn::ResearchCosts;
    default:
        return 0;
    }
}

// The cell's text, or the unreadable cell's where its value cannot be read.
template <typename Reader> QString ReadCell(Reader&& read)
{
    // Exceptions of other types are not turned into a cell text and reach the caller.
    try {
        return read();
    } catch (const Exception&) {
        return QString::fromUtf16(kUnreadableCell);
    }
}

template <typename Entry, typename CellText>
QStringList RowTexts(const Entry& entry, const std::vector<BookItemsColumn>& layout,
                     CellText cellText)
{
    // The VAT view is told by its own columns; its cells share the entry's VAT facts.
    bool vatView = false;
    // One VAT column is enough to send the whole row through VatCellText.
    for (const BookItemsColumn& c : layout)
        vatView = vatView || IsVatViewRole(c.Role);
    QStringList texts;
    texts.reserve(qsizetype(layout.size()));
    if (vatView) {
        // Built once for the row, so the VAT test and the record lookup are not repeated for its
        // cells.
        const VatViewEntry facts = VatView(entry);
        for (const BookItemsColumn& c : layout)
            texts.push_back(c.Role == ColumnRole::Check ? QString() : ReadCell([&] {
                return VatCellText(facts, c.Role);
            }));
    } else {
        for (const BookItemsColumn& c : layout)
            texts.push_back(ReadCell([&] { return cellText(entry, c.Role); }));
    }
    return texts;
}

// One text per layout column: the summed columns' sums (SumText), the unreadable cell's where
// one cannot be read; empty elsewhere.
template <typename SumOf>
QStringList ColumnSumTexts(const std::vector<BookItemsColumn>& layout, SumOf sumOf)
{
    QStringList texts;
    for (const BookItemsColumn& c : layout)
        texts.push_back(!c.Summed ? QString() : ReadCell([&] {
            // A column marked as summed whose role has no sum gives an empty text, while a sum of
            // zero still shows as an amount.
            const std::optional<Currency> sum = sumOf(c.Role);
            return sum ? SumText(*sum) : QString();
        }));
    return texts;
}

} // namespace

// An entry outside a month or book is judged by its VAT record alone; a book that is not VAT
// taxable rules VAT out whatever record the entry carries.
bool EntryHasVat(const TBookItem& entry)
{
    const TBookMonth* month = entry.GetBookMonth();
    const TBook* book = month ? month->GetBook() : nullptr;
    if (book && !book->VatTaxable.GetValue())
        return false;
    return entry.VatRecordObject && !entry.VatRecordObject->SkipVatAccounting.GetValue();
}

// Follows the same rule as EntryHasVat, with the record reached from the entry directly.
bool EwEntryHasVat(const TEwBookItem& entry)
{
    const TEwBook* book = entry.GetEwBook();
    if (book && !book->VatTaxable.GetValue())
        return false;
    return entry.VatRecordObject && !entry.VatRecordObject->SkipVatAccounting.GetValue();
}

QString RegisterScope(const TVatRecord& record)
{
    const auto qualification = std::int32_t(record.VatQualification.GetValue());
    bool sales = IsSalesVatQualification(qualification);
    bool purchase = IsPurchaseVatQualification(qualification);
    // The exclusion bits count in this mode alone; in another mode they are ignored even if some
    // are stored.
    if (record.VatQualificationMode.GetValue() ==
        Stored(VatQualificationModeCode::WithExclusions)) {
        const auto exclusions = VatBits<VatQualificationExclusion>::FromStored(
            record.VatQualificationOptions.GetValue());
        // Exclusions can take a side away but not add one. A qualification counting for both sides
        // gives S+Z, with OffSalesSide it gives Z, and with both exclusions an empty text.
        sales = sales && !exclusions.Has(VatQualificationExclusion::OffSalesSide);
        purchase = purchase && !exclusions.Has(VatQualificationExclusion::OffPurchaseSide);
    }
    if (sales && purchase)
        return u"S+Z"_s;
    if (sales)
        return u"S"_s;
    return purchase ? u"Z"_s : QString();
}

QString PositionText(std::int32_t position)
{
    // Zero stands for an entry without a number: 0 gives a dash, 12 gives 12.
    return position == 0 ? kDash : QString::number(position);
}

QString BookItemCellText(const TBookItem& entry, ColumnRole role)
{
    const bool undefined = entry.UndefinedCustomer.GetValue();
    const TCustomer* customer = entry.CustomerObject;
    switch (role) {
    case ColumnRole::Position:
        return PositionText(entry.ItemPos.GetValue());
    case ColumnRole::EventDate:
        return Date(entry.EventDate.GetValue());
    case ColumnRole::KsefNo:
        return entry.KsefNo.GetAsString();
    case ColumnRole::DocumentNo:
        return entry.DocumentSeqNo.GetAsString();
    case ColumnRole::ContractorId:
        // The undefined-contractor flag wins over an attached customer, here and in the next two
        // columns.
        return undefined || !customer ? kDash : customer->VatId.GetAsString();
    case ColumnRole::ContractorName:
        return undefined || !customer ? kDash : customer->Name.GetAsString();
    case ColumnRole::ContractorAddress:
        return undefined || !customer ? kDash : customer->Address.GetAsString();
    case ColumnRole::Description:
        return entry.EventDescription.GetAsString();
    case ColumnRole::FreeColumn: {
        // A zero is left blank, unlike the amount columns below, which write it out.
        const Currency free = entry.FreeColumn.GetValue();
        return free == Currency() ? QString() : Amount(free);
    }
    case ColumnRole::ResearchDescription:
        return entry.ResearchAndDevelopmentDescription.GetAsString();
    case ColumnRole::Remarks:
        // The remarks are given the cells' own formatter, so amounts written in them look the same
        // as in the columns.
        return entry.ShownRemarks(&Amount);
    default:
        if (const int column = BookColumnOf(role)) {
            // An entry the sums leave out (outside the book, a stock-taking) shows a dash, so
            // the column's cells add up to its sum; a stock-taking's value is in its remarks.
            const std::optional<Currency> value = entry.ShownColumnValue(column);
            // Tested before the account, so an entry left out of the sums shows its dash even when
            // its account is no booking column.
            if (!value)
                return kDash;
            // An entry booked in a column the book does not have has its amount in none: each
            // column shows it cannot tell.
            if (!IsBookingColumn(int(entry.Account.GetValue())))
                throw Exception(u"Kolumna wpisu spoza księgi."_s);
            return Amount(*value);
        }
        // RowTexts sends a layout with such a role through its VAT branch, so this answers a
        // direct request for a single cell.
        if (IsVatViewRole(role))
            return VatCellText(VatView(entry), role);
        return QString();
    }
}

QString EwBookItemCellText(const TEwBookItem& entry, ColumnRole role)
{
    const bool undefined = entry.UndefinedCustomer.GetValue();
    const TCustomer* customer = entry.CustomerObject;
    // An entry left out of the record (no Lp.) enters none of its columns: a dash, as its Lp.
    const bool outside = entry.SkipFromBook.GetValue();
    switch (role) {
    case ColumnRole::Position:
        return PositionText(entry.ItemPos.GetValue());
    case ColumnRole::EntryDate:
        return Date(entry.BookingDate.GetValue());
    case ColumnRole::RevenueDate:
        return Date(entry.RevenueDate.GetValue());
    case ColumnRole::KsefNo:
        return entry.KsefNo.GetAsString();
    case ColumnRole::DocumentNo:
        return entry.DocumentSeqNo.GetAsString();
    case ColumnRole::ContractorName:
        return undefined || !customer ? kDash : customer->Name.GetAsString();
    case ColumnRole::ContractorId:
        return undefined || !customer ? kDash : customer->VatId.GetAsString();
    case ColumnRole::Total:
        // The total is not calculated for an entry outside the record, so its amounts cannot make
        // this cell unreadable.
        return outside ? kDash : Amount(entry.GetTotal());
    case ColumnRole::Remarks:
        return entry.Remarks.GetAsString();
    default:
        // A result of 0 means the role is not a rate column, so a column's rate must be non-zero
        // to be recognised here. The rate found then selects the part of the entry's amount to
        // show.
        if (const double rate = RateOfColumn(role))
            return outside ? kDash : Amount(entry.GetAmountAtRate(rate));
        if (IsVatViewRole(role))
            return VatCellText(VatView(entry), role);
        return QString();
    }
}

QStringList BookItemRowTexts(const TBookItem& entry, const std::vector<BookItemsColumn>& layout)
{
    // RowTexts blanks the check column itself in the VAT view; in the other views this function
    // does it.
    return RowTexts(entry, layout, [](const TBookItem& e, ColumnRole r) {
        return r == ColumnRole::Check ? QString() : BookItemCellText(e, r);
    });
}

QStringList EwBookItemRowTexts(const TEwBookItem& entry, const std::vector<BookItemsColumn>& layout)
{
    return RowTexts(entry, layout, [](const TEwBookItem& e, ColumnRole r) {
        return r == ColumnRole::Check ? QString() : EwBookItemCellText(e, r);
    });
}

QStringList BookItemsSumTexts(const TBookItemsList& entries,
                              const std::vector<BookItemsColumn>& layout)
{
    // Column by column: one sum past the reach leaves the others readable.
    return ColumnSumTexts(layout, [&](ColumnRole role) -> std::optional<Currency> {
        const int column = BookColumnOf(role);
        // Told apart from a sum of zero: no value leaves the cell empty.
        if (!column)
            return std::nullopt;
        Currency sum;
        for (int i = 0; i < entries.GetCount(); ++i) {
            const TBookItem& entry = *entries.GetItem(i);
            // Deleted entries are skipped, and an entry whose cell shows a dash adds nothing: 100,
            // a dash and 50 sum to 150.
            if (entry.IsNotDeleted())
                sum += entry.ShownColumnValue(column).value_or(Currency());
        }
        return sum;
    });
}

QStringList EwBookItemsSumTexts(const TEwBookItemsList& entries,
                                const std::vector<BookItemsColumn>& layout)
{
    return ColumnSumTexts(layout, [&](ColumnRole role) -> std::optional<Currency> {
        // The list does the adding for the total and the rates, so which entries count is decided
        // there and not here.
        if (role == ColumnRole::Total)
            return entries.GetTotal();
        if (const double rate = RateOfColumn(role))
            return entries.GetTotalAtRate(rate);
        return std::nullopt;
    });
}

QString SumText(Currency total)
{
    // The trailing space is part of the text, so a sum of the same value as a cell does not
    // compare equal to it as a string.
    return Amount(total) + u' ';
}
