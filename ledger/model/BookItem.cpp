/*
 * Works out what an entry contributes to the book's columns, running totals and VAT sums, fills
 * entries from other documents and gives them their running numbers. An entry's amount is booked
 * to one column, and the list adds its entries up through AddTo before completing the derived
 * sums. Year-to-date figures start from the totals of the earlier months and add this month's
 * entries by number, so they depend on ItemPos being current. While a book's figures are frozen,
 * GetCumulative and the list's VAT totals read them first and compute directly when the month or
 * entry is not held there.
 */
#include "BookItem.h"

#include "BasicDocument.h"
#include "Book.h"
#include "BookFigures.h"
#include "BookItemTemplate.h"
#include "BookMonth.h"
#include "CashRegister.h"
#include "CostUpdateReceipt.h"
#include "Partner.h"

#include "NumberUtils.h"

namespace Lgdataspace {

// A bare entry leaves both object pointers null, which is why the code below tests them before
// use. The link columns 242 and 244 are the ones the Customer and VatRecord properties carry.
TBookItem::TBookItem(TBasicDataObject* owner, int linkColumn, bool bare, bool referential)
    : TBasicDataObject(kBookItemClass, owner, linkColumn, referential)
{
    if (bare)
        return;
    CustomerObject = &Attach(std::make_unique<TCustomer>(this, 242));
    VatRecordObject = &Attach(std::make_unique<TVatRecord>(this, 244));
}

// The amount appears under its own column and under the sum containing that column. An entry of
// 100 booked to Wages gives 100 for Wages, 100 + 0 for TotalExpenses and 0 for Sales.
// GoodsPurchase and SideCosts are not part of TotalExpenses. Investment and stock-taking entries
// are not filtered out here; callers check IsCountedInColumns.
Currency TBookItem::ColumnValue(int kind) const
{
    if (IsBookingColumn(kind))
        return Account == std::uint32_t(kind) ? Amount.GetValue() : Currency();
    if (kind == TotalRevenue)
        return GetSales() + GetOtherRevenue();
    if (kind == TotalExpenses)
        return GetWages() + GetOtherExpenses();
    return {};
}

// None and zero differ: a counted entry booked to another column gives 0, an uncounted entry gives
// none.
std::optional<Currency> TBookItem::ShownColumnValue(int kind) const
{
    if (!IsCountedInColumns())
        return std::nullopt;
    return ColumnValue(kind);
}

// Adds both amounts, so 1000 with a free column of 50 gives 1050. A stock-taking worth zero still
// returns a value, and ShownRemarks then prints it.
std::optional<Currency> TBookItem::StockTakingValue() const
{
    if (!StockTaking.GetValue())
        return std::nullopt;
    return Amount.GetValue() + FreeColumn.GetValue();
}

// With a value written as "1050" and remarks "paid" the result is "Remanent: 1050; paid". The
// separator is dropped when there are no remarks of its own.
QString TBookItem::ShownRemarks(QString (*amountText)(Currency)) const
{
    const QString own = Remarks.GetAsString();
    const std::optional<Currency> stock = StockTakingValue();
    if (!stock)
        return own;
    const QString value = QStringLiteral("Remanent: ") + amountText(*stock);
    return own.isEmpty() ? value : value + QStringLiteral("; ") + own;
}

QString BookAmountText(Currency value)
{
    return CurrencyToText(value, 2, true, false);
}

Currency TBookItem::GetSales() const
{
    return ColumnValue(Sales);
}
Currency TBookItem::GetOtherRevenue() const
{
    return ColumnValue(OtherRevenue);
}
Currency TBookItem::GetTotalRevenue() const
{
    return ColumnValue(TotalRevenue);
}
Currency TBookItem::GetGoodsPurchase() const
{
    return ColumnValue(GoodsPurchase);
}
Currency TBookItem::GetSideCosts() const
{
    return ColumnValue(SideCosts);
}
Currency TBookItem::GetWages() const
{
    return ColumnValue(Wages);
}
Currency TBookItem::GetOtherExpenses() const
{
    return ColumnValue(OtherExpenses);
}
Currency TBookItem::GetTotalExpenses() const
{
    return ColumnValue(TotalExpenses);
}
Currency TBookItem::GetResearchCosts() const
{
    return ColumnValue(ResearchCosts);
}

// Tests IsShownInBook rather than IsCountedInColumns, so a marked stock-taking entry adds its
// amount here although its column value is left out of the totals.
Currency TBookItem::GetHealthExcludedAmount() const
{
    return IsShownInBook() && SkipFromHealth.GetValue() ? Amount.GetValue() : Currency();
}

Currency TBookItem::GetCumulativeSales() const
{
    return GetCumulative(Sales);
}
Currency TBookItem::GetCumulativeOtherRevenue() const
{
    return GetCumulative(OtherRevenue);
}
Currency TBookItem::GetCumulativeTotalRevenue() const
{
    return GetCumulative(TotalRevenue);
}
Currency TBookItem::GetCumulativeGoodsPurchase() const
{
    return GetCumulative(GoodsPurchase);
}
Currency TBookItem::GetCumulativeSideCosts() const
{
    return GetCumulative(SideCosts);
}
Currency TBookItem::GetCumulativeWages() const
{
    return GetCumulative(Wages);
}
Currency TBookItem::GetCumulativeOtherExpenses() const
{
    return GetCumulative(OtherExpenses);
}
Currency TBookItem::GetCumulativeTotalExpenses() const
{
    return GetCumulative(TotalExpenses);
}
Currency TBookItem::GetCumulativeResearchCosts() const
{
    return GetCumulative(ResearchCosts);
}

// If the earlier months total 500 and this month's entries 3, 4 and 5 hold 10, 20 and 30 in the
// column, entry 4 gets 500 + 10 + 20 = 530. Entries are compared by number, not by their place in
// the list, so stale numbers give a wrong cut.
Currency TBookItem::GetCumulative(int kind) const
{
    if (!IsBookColumn(kind))
        return {};
    const TBookMonth* month = GetBookMonth();
    if (!month)
        return {};
    // The frozen figures return nothing for an entry outside their held months; the sum is then
    // computed below.
    if (const TBookFigures* figures = month->Figures())
        if (const std::optional<Currency> frozen = figures->EntryCumulative(*this, kind))
            return *frozen;
    Currency sum = month->GetTotalsBefore()[kind];
    const TBookItemsList* list = month->Items;
    const std::int32_t position = ItemPos.GetValue();
    // The list is null for a bare month, which leaves just the totals of the earlier months.
    for (int i = 0; list && i < list->GetCount(); ++i) {
        const TBookItem* item = list->GetItem(i);
        if (item->IsNotDeleted() && item->IsCountedInColumns() &&
            item->ItemPos.GetValue() <= position)
            sum += item->ColumnValue(kind);
    }
    return sum;
}

// Ownership runs from entry to list to month, so the month is two owners up. An entry without an
// owner has no month, and so no book and a cumulative figure of 0.
TBookMonth* TBookItem::GetBookMonth() const
{
    TBasicDataObject* list = Owner();
    return list ? AsItemOf<TBookMonth>(list->Owner()) : nullptr;
}

TBook* TBookItem::GetBook() const
{
    TBookMonth* month = GetBookMonth();
    return month ? month->GetBook() : nullptr;
}

// Investment entries are kept in the list but get the number 0 and use up no running number.
bool TBookItem::IsShownInBook() const
{
    return !Investment.GetValue();
}

// A stock-taking entry is shown and numbered, yet stays out of the columns.
bool TBookItem::IsCountedInColumns() const
{
    return IsShownInBook() && !StockTaking.GetValue();
}

// Writes the booking column and the health-excluded amount, not the derived sums; the caller runs
// CompleteSums once after the last entry. An account that is no booking column adds nothing to the
// columns, while the health-excluded amount is still taken.
void TBookItem::AddTo(ColumnTotals& totals) const
{
    totals[ColumnTotals::kHealthExcluded] += GetHealthExcludedAmount();
    const int account = int(Account.GetValue());
    if (IsCountedInColumns() && IsBookingColumn(account))
        totals[account] += Amount.GetValue();
}

// Does not look at Investment or StockTaking, so the VAT lines of such entries count even though
// their amounts are missing from the columns.
const TVatItemsList* TBookItem::CountedVatLines() const
{
    const TVatRecord* vat = VatRecordObject;
    if (!IsNotDeleted() || !vat || vat->SkipVatAccounting.GetValue())
        return nullptr;
    return vat->Items;
}

// The contractor and VAT record are copied when both entries own one; otherwise the target's stay
// as they were. A caller may set dates and numbers before or after this call, as they are not
// touched.
void TBookItem::CopyReusableFrom(const TBookItem& source)
{
    EventDescription.Assign(source.EventDescription);
    Amount.Assign(source.Amount);
    Account.Assign(source.Account);
    ResearchAndDevelopmentDescription.Assign(source.ResearchAndDevelopmentDescription);
    Remarks.Assign(source.Remarks);
    Investment.Assign(source.Investment);
    SkipFromHealth.Assign(source.SkipFromHealth);
    if (CustomerObject && source.CustomerObject)
        CustomerObject->AssignValues(*source.CustomerObject);
    UndefinedCustomer.Assign(source.UndefinedCustomer);
    if (VatRecordObject && source.VatRecordObject)
        VatRecordObject->CopyReusableFrom(*source.VatRecordObject);
}

void TBookItem::AssignFromTemplate(const TBookItemTemplate& source)
{
    if (source.BookItem)
        CopyReusableFrom(*source.BookItem);
}

// Common part of filling from internal and cost-update receipts. It replaces the contractor and
// VAT lines of an entry filled earlier, but leaves EventDescription to the callers.
void TBookItem::FillFromReceipt(const TBasicDocumentData& document, Currency amount, int account,
                                std::uint32_t vatQualification)
{
    EventDate.SetValue(document.IssueDate.GetValue());
    DocumentSeqNo = document.SeqNo.GetAsString();
    Amount.SetValue(amount);
    Account.SetValue(std::uint32_t(account));
    Remarks = document.Remarks.GetAsString();
    FreeColumn.SetValue(Currency());
    if (CustomerObject)
        CustomerObject->ClearValues();
    UndefinedCustomer.SetValue(true);
    if (TVatRecord* vat = VatRecordObject) {
        // This flag makes CountedVatLines return null, which keeps the receipt out of the month's
        // VAT sums.
        vat->SkipVatAccounting.SetValue(true);
        if (vat->Items)
            vat->Items->MarkAllDeleted();
        vat->VatQualification.SetValue(vatQualification);
        const double day = document.IssueDate.GetValue();
        // The four dates are reached through pointers, so the loop sets the record's own
        // properties and not copies.
        for (TDateProperty* date :
             {&vat->VatDate, &vat->InvoiceDate, &vat->DateOfSale, &vat->ReceptionDate})
            date->SetValue(day);
    }
}

// Document type 2 is booked to Sales, other types to OtherExpenses, each with its own VAT
// qualification. A receipt lacking its document or data leaves the entry unchanged.
void TBookItem::AssignFromInternalReceipt(const TInternalReceipt& receipt)
{
    const TBasicDocumentData* document = receipt.DocumentData;
    const TInternalReceiptData* data = receipt.ReceiptData;
    if (!document || !data)
        return;
    const bool sale = document->DocumentType == 2;
    EventDescription = data->Title.GetAsString();
    FillFromReceipt(*document, data->Amount.GetValue(), sale ? Sales : OtherExpenses,
                    sale ? 1 : 1024);
}

namespace {

// Ties a document type to the sign of the booked amount and the description the entry gets.
struct CostUpdateKind
{
    std::uint32_t DocumentType;
    bool Decrease;
    const char16_t* Description;
};

// Each document type occurs once. The loop that reads this table does not stop at a match, so a
// second row of the same type could negate the amount again.
constexpr CostUpdateKind kCostUpdateKinds[] = {
    {3, true, u"zmn. koszt w art. 24d ustawy o p.d.o.f."},
    {4, false, u"zwiększ. koszt w art. 24d ustawy o p.d.o.f."},
    {5, true, u"zmn. koszt w art. 22p ustawy o p.d.o.f."},
};

} // namespace

// All cost updates land in OtherExpenses and the sign carries the direction: 200 on a type 3
// document is booked as -200 and lowers the column, on type 4 as +200. A type missing from the
// table keeps the positive amount and the entry's previous description.
void TBookItem::AssignFromCostUpdateReceipt(const TCostUpdateReceipt& receipt)
{
    const TBasicDocumentData* document = receipt.DocumentData;
    const TCostUpdateReceiptData* data = receipt.Data;
    if (!document || !data)
        return;
    Currency amount = data->Amount.GetValue();
    for (const CostUpdateKind& kind : kCostUpdateKinds) {
        if (document->DocumentType != kind.DocumentType)
            continue;
        EventDescription = QString::fromUtf16(kind.Description);
        if (kind.Decrease)
            amount = -amount;
    }
    FillFromReceipt(*document, amount, OtherExpenses, 1024);
}

// The entry is dated by the payment and takes the paid amount, while the VAT record keeps the
// document's dates. Account is not set, so the entry stays in the column it already had.
void TBookItem::AssignFromCashRegisterPayment(const TCashRegisterPayment& payment)
{
    const TCashRegisterItem* document = payment.GetCashRegisterItem();
    if (!document)
        return;
    EventDate.SetValue(payment.PaymentDate.GetValue());
    DocumentSeqNo = document->SeqNo.GetAsString();
    EventDescription = document->EventDescription.GetAsString();
    Amount.SetValue(payment.Amount.GetValue());
    if (CustomerObject && document->Customer)
        CustomerObject->AssignAsNew(*document->Customer);
    UndefinedCustomer.Assign(document->UndefinedCustomer);
    CashAccounting.SetValue(true);
    if (TVatRecord* vat = VatRecordObject) {
        // The payment's entry stays out of the VAT totals, just like one filled from a receipt.
        vat->SkipVatAccounting.SetValue(true);
        vat->InvoiceDate.SetValue(document->IssueDate.GetValue());
        vat->DateOfSale.SetValue(document->DateOfSale.GetValue());
        vat->ReceptionDate.SetValue(document->ReceptionDate.GetValue());
        vat->VatDate.SetValue(0.0);
    }
    Tag = payment.Id();
}

// --- the month's list

ColumnTotals TBookItemsList::GetTotals() const
{
    // AddTo does not check for deletion, so deleted entries have to be skipped here.
    ColumnTotals totals;
    for (int i = 0; i < GetCount(); ++i) {
        const TBookItem* item = GetItem(i);
        if (item->IsNotDeleted())
            item->AddTo(totals);
    }
    // Must follow the loop: until then the revenue and expense sums hold nothing, because AddTo
    // fills booking columns only.
    totals.CompleteSums();
    return totals;
}

// Entries open to all partners go into one bucket and are divided by share; those marked for this
// partner are taken whole, and those marked for another are dropped. With 1000 shared, a share of
// one half and 200 of its own, the partner gets 500 + 200 = 700.
ColumnTotals TBookItemsList::GetPartnerTotals(const TPartner& partner) const
{
    ColumnTotals own;
    ColumnTotals shared;
    for (int i = 0; i < GetCount(); ++i) {
        const TBookItem* item = GetItem(i);
        if (!item->IsNotDeleted())
            continue;
        ColumnTotals* target = &shared;
        if (item->SelectedPartnerOnly.GetValue())
            target = item->Partner == partner.Id() ? &own : nullptr;
        if (target)
            item->AddTo(*target);
    }
    const double share = partner.Share.GetValue();
    ColumnTotals result;
    for (int kind = 0; kind <= ResearchCosts; ++kind)
        result[kind] = ShareOf(shared[kind], share) + own[kind];
    // The buckets were never completed, so the sums are built from the partner's finished columns.
    result.CompleteSums();
    return result;
}

// Each of these getters walks the whole list, even while figures are frozen. To read several
// columns, call GetTotals once and index the result.
Currency TBookItemsList::GetSalesTotal() const
{
    return GetTotals()[Sales];
}
Currency TBookItemsList::GetOtherRevenueTotal() const
{
    return GetTotals()[OtherRevenue];
}
Currency TBookItemsList::GetTotalRevenueTotal() const
{
    return GetTotals()[TotalRevenue];
}
Currency TBookItemsList::GetGoodsPurchaseTotal() const
{
    return GetTotals()[GoodsPurchase];
}
Currency TBookItemsList::GetSideCostsTotal() const
{
    return GetTotals()[SideCosts];
}
Currency TBookItemsList::GetWagesTotal() const
{
    return GetTotals()[Wages];
}
Currency TBookItemsList::GetOtherExpensesTotal() const
{
    return GetTotals()[OtherExpenses];
}
Currency TBookItemsList::GetTotalExpensesTotal() const
{
    return GetTotals()[TotalExpenses];
}
Currency TBookItemsList::GetResearchCostsTotal() const
{
    return GetTotals()[ResearchCosts];
}
Currency TBookItemsList::GetHealthExcludedTotal() const
{
    return GetTotals()[ColumnTotals::kHealthExcluded];
}

Currency TBookItemsList::GetPartnerSales(const TPartner& p) const
{
    return GetPartnerTotals(p)[Sales];
}
Currency TBookItemsList::GetPartnerOtherRevenue(const TPartner& p) const
{
    return GetPartnerTotals(p)[OtherRevenue];
}
Currency TBookItemsList::GetPartnerTotalRevenue(const TPartner& p) const
{
    return GetPartnerTotals(p)[TotalRevenue];
}
Currency TBookItemsList::GetPartnerGoodsPurchase(const TPartner& p) const
{
    return GetPartnerTotals(p)[GoodsPurchase];
}
Currency TBookItemsList::GetPartnerSideCosts(const TPartner& p) const
{
    return GetPartnerTotals(p)[SideCosts];
}
Currency TBookItemsList::GetPartnerWages(const TPartner& p) const
{
    return GetPartnerTotals(p)[Wages];
}
Currency TBookItemsList::GetPartnerOtherExpenses(const TPartner& p) const
{
    return GetPartnerTotals(p)[OtherExpenses];
}
Currency TBookItemsList::GetPartnerTotalExpenses(const TPartner& p) const
{
    return GetPartnerTotals(p)[TotalExpenses];
}
Currency TBookItemsList::GetPartnerResearchCosts(const TPartner& p) const
{
    return GetPartnerTotals(p)[ResearchCosts];
}
Currency TBookItemsList::GetPartnerHealthExcluded(const TPartner& p) const
{
    return GetPartnerTotals(p)[ColumnTotals::kHealthExcluded];
}

TBookMonth* TBookItemsList::GetBookMonth() const
{
    return AsItemOf<TBookMonth>(Owner());
}

// Counts exactly the entries that NumberFrom would give a number, which lets Renumber use it as an
// offset.
int TBookItemsList::GetShownCount() const
{
    int count = 0;
    for (int i = 0; i < GetCount(); ++i) {
        const TBookItem* item = GetItem(i);
        if (item->IsNotDeleted() && item->IsShownInBook())
            ++count;
    }
    return count;
}

// The two pointers must name the same sum, since either may supply the result: lineSum when
// computing from the entries, frozenSum when the month's figures are held. The VAT setting is
// tested first because the frozen sums exist whatever that setting is.
Currency TBookItemsList::SumVat(Currency (TVatItemsList::*lineSum)() const,
                                Currency VatTotals::*frozenSum) const
{
    const TBookMonth* month = GetBookMonth();
    const TBook* book = month ? month->GetBook() : nullptr;
    if (!book || !book->VatTaxable.GetValue())
        return {};
    const TBookFigures* figures = month->Figures();
    if (const VatTotals* frozen = figures ? figures->MonthVat(*month) : nullptr)
        return frozen->*frozenSum;
    Currency sum;
    for (int i = 0; i < GetCount(); ++i)
        if (const TVatItemsList* lines = GetItem(i)->CountedVatLines())
            sum += (lines->*lineSum)();
    return sum;
}

Currency TBookItemsList::GetVatNetTotal() const
{
    return SumVat(&TVatItemsList::GetNetTotal, &VatTotals::Net);
}
Currency TBookItemsList::GetVatTotal() const
{
    return SumVat(&TVatItemsList::GetTaxTotal, &VatTotals::Tax);
}
Currency TBookItemsList::GetVatGrossTotal() const
{
    return SumVat(&TVatItemsList::GetGrossTotal, &VatTotals::Gross);
}

// The list owns the copies; the pointers handed out through copies are borrowed from it.
void TBookItemsList::AppendCopies(const TBookItemsList& source, std::vector<TBookItem*>* copies)
{
    for (int i = 0; i < source.GetCount(); ++i) {
        const TBookItem* item = source.GetItem(i);
        if (!item->IsNotDeleted())
            continue;
        auto copy = std::make_unique<TBookItem>();
        copy->AssignAsNew(*item);
        copy->SetInserted(true);
        copy->SetItemNumber(item->ItemNumber());
        auto* added = static_cast<TBookItem*>(AddItem(std::move(copy)));
        if (copies)
            copies->push_back(added);
    }
    const TBookMonth* month = GetBookMonth();
    const TBook* book = month ? month->GetBook() : nullptr;
    // Added entries shift the numbers of later months too, so the whole book is renumbered. A list
    // without a book numbers just itself.
    if (book && book->Months)
        book->Months->RenumberAll();
    else
        Renumber();
}

// With 10 and 5 shown entries in January and February, March starts at 16, or at 116 if the book
// continues from an initial number of 101. Later months are not touched; RenumberAll handles
// those.
void TBookItemsList::Renumber()
{
    const TBookMonth* month = GetBookMonth();
    const TBook* book = month ? month->GetBook() : nullptr;
    std::int32_t start = 1;
    if (book) {
        if (book->HasExternalPredecessor.GetValue())
            start = std::int32_t(book->InitialItemPos.GetValue());
        // The months before this one by number, wherever the list holds them.
        const TBookMonthsList* months = book->Months;
        for (int i = 0; months && i < months->GetCount(); ++i) {
            const TBookMonth* earlier = months->GetItem(i);
            if (earlier->Month.GetValue() < month->Month.GetValue() && earlier->IsNotDeleted() &&
                earlier->Status != 1 && earlier->Items)
                start += earlier->Items->GetShownCount();
        }
    }
    NumberFrom(start);
}

// Starting at 5, a shown, a hidden and a shown entry get 5, 0 and 6, and 7 is returned. Deleted
// entries keep their old number.
std::int32_t TBookItemsList::NumberFrom(std::int32_t start)
{
    for (int i = 0; i < GetCount(); ++i) {
        TBookItem* item = GetItem(i);
        if (!item->IsNotDeleted())
            continue;
        const std::int32_t position = item->IsShownInBook() ? start++ : 0;
        // Writing only real differences keeps entries whose number stays the same from being
        // marked as changed.
        if (item->ItemPos.GetValue() != position) {
            item->ItemPos.SetValue(position);
            item->MarkChanged();
        }
    }
    return start;
}

} // namespace Lgdataspace
