/*
 * Turns the live lines of a correction into net, VAT and gross figures, in total and per rate, for
 * the state before, the state after and the difference. Settings() reads the calculation mode and
 * the margin flag from the owning document, and these decide which figure is summed from the lines
 * and which is derived per rate group. The public getters go through Net, Tax and Gross or their
 * per-rate counterparts, and the recalculated ones use converted amounts. The order specification
 * list also carries changed tax settings to its lines. Figures are not cached; a call walks the
 * lines again.
 */
#include "CorrectionLineLists.h"

#include "CorrectingInvoice.h"
#include "Corrections.h"
#include "InvoicingHelpers.h"
#include "Product.h"

#include <algorithm>
#include <functional>

namespace {

enum Figure
{
    NetFigure,
    VatFigure,
    GrossFigure
};

// A missing part counts as zero, so a line without a before part adds nothing to the sums before.
// A figure other than net or VAT reads as gross.
Currency PartValue(const TCrtSubrecordBase* part, int figure)
{
    if (!part)
        return {};
    const TCurrencyProperty& p = figure == NetFigure   ? part->NetValue()
                                 : figure == VatFigure ? part->TaxAmount()
                                                       : part->GrossValue();
    return p.GetValue();
}

} // namespace

using Part = TCrtRecordsListBase::Part;

TCrtRecordBase* TCrtRecordsListBase::GetRecord(int index) const
{
    return dynamic_cast<TCrtRecordBase*>(GetLine(index));
}

// Deleted lines still occupy an index in the list, so the calculations work on this filtered copy.
// It holds pointers to the lines themselves: a change made through it reaches the list.
std::vector<TCrtRecordBase*> TCrtRecordsListBase::LiveRecords() const
{
    std::vector<TCrtRecordBase*> records;
    for (int i = 0; i < GetCount(); ++i)
        if (TCrtRecordBase* r = GetRecord(i); r && r->IsNotDeleted())
            records.push_back(r);
    return records;
}

TCrtDocument* TCrtRecordsListBase::GetCrtDocument() const
{
    // Two levels up, because the list belongs to the invoice's data object and that to the
    // invoice.
    return dynamic_cast<TCrtDocument*>(TBasicDocument::Above(this, 2));
}

TCrtRecordBase* TCrtRecordsListBase::GetLiveRecord(int n) const
{
    return dynamic_cast<TCrtRecordBase*>(GetActiveItem(n));
}

LineSettings TCrtRecordsListBase::Settings() const
{
    const TCrtDocument* document = GetCrtDocument();
    // A list without a complete document gets default settings, and the calculations go on with
    // those.
    if (!document || !document->Header() || !document->InvoiceData())
        return {};
    LineSettings s = TRegInvoiceRecordBase::SettingsOf(document);
    // Set after SettingsOf, so these two values win over what it filled in. Margin follows the
    // type of the corrected document.
    s.Mode = document->InvoiceData()->CalculationMode().GetValue();
    s.Margin = document->CorrectedType() == TCrtDocumentData::kMarginInvoice;
    return s;
}

// True for a list without live lines.
bool TCrtRecordsListBase::AreAllComplete() const
{
    const auto records = LiveRecords();
    return std::all_of(records.begin(), records.end(),
                       [](const TCrtRecordBase* r) { return r->IsComplete(); });
}

// Part::Difference takes the after part's rate: a line changed from 23 to 8 has its whole
// difference under 8. A missing part gives 0.0, which cannot be told from a real zero rate.
static double RateOf(const TCrtRecordBase& line, Part part)
{
    const TCrtSubrecordBase* sub = part == Part::Before ? line.Before() : line.After();
    return sub ? sub->VatRate() : 0.0;
}

// Keeps the order of first appearance. The comparison is exact, as it is where lines are picked by
// rate, so a listed rate finds its lines again.
static void AddOnce(std::vector<double>& rates, double rate)
{
    if (std::find(rates.begin(), rates.end(), rate) == rates.end())
        rates.push_back(rate);
}

void TCrtRecordsListBase::GetBeforeTaxRates(std::vector<double>& rates) const
{
    rates.clear();
    for (const TCrtRecordBase* r : LiveRecords())
        AddOnce(rates, RateOf(*r, Part::Before));
}

void TCrtRecordsListBase::GetAfterTaxRates(std::vector<double>& rates) const
{
    rates.clear();
    for (const TCrtRecordBase* r : LiveRecords())
        AddOnce(rates, RateOf(*r, Part::After));
}

// Highest first: 8, -1 and 23 become 23, 8 and -1, which puts the negative special rates last.
void TCrtRecordsListBase::GetTaxRates(std::vector<double>& rates) const
{
    GetAfterTaxRates(rates);
    std::sort(rates.begin(), rates.end(), std::greater<>());
}

int TCrtRecordsListBase::GetTaxRateCount() const
{
    std::vector<double> rates;
    GetTaxRates(rates);
    return int(rates.size());
}

// An index outside the list gives 0.0, which can also be a real rate, so callers need
// GetTaxRateCount for the bound. An index holds as long as the lines do not change.
double TCrtRecordsListBase::GetTaxRate(int index) const
{
    std::vector<double> rates;
    GetTaxRates(rates);
    return index >= 0 && std::size_t(index) < rates.size() ? rates[std::size_t(index)] : 0.0;
}

bool TCrtRecordsListBase::HasTaxRate(double rate) const
{
    // The test of Before() keeps a line without that part from matching a search for rate 0, since
    // RateOf would return 0.0 for it.
    for (const TCrtRecordBase* r : LiveRecords())
        if (RateOf(*r, Part::After) == rate || (r->Before() && RateOf(*r, Part::Before) == rate))
            return true;
    return false;
}

// The rates listed for a part must be those RateOf gives for the same part. Then each live line
// falls into exactly one group, and totals built from the groups neither miss a line nor count it
// twice.
void TCrtRecordsListBase::RatesOf(Part part, std::vector<double>& rates) const
{
    switch (part) {
    case Part::Before:
        GetBeforeTaxRates(rates);
        break;
    case Part::After:
        GetAfterTaxRates(rates);
        break;
    case Part::Difference:
        GetTaxRates(rates);
        break;
    }
}

// A null rate means no filter; otherwise lines whose rate for this part equals it are summed.
Currency TCrtRecordsListBase::SumLines(Part part, int figure, const double* rate) const
{
    Currency sum;
    for (const TCrtRecordBase* r : LiveRecords()) {
        if (rate && RateOf(*r, part) != *rate)
            continue;
        if (part == Part::Difference) {
            const CrtFigures d = r->Differences();
            sum += figure == NetFigure ? d.Net : figure == VatFigure ? d.Vat : d.Gross;
        } else {
            sum += PartValue(part == Part::Before ? r->Before() : r->After(), figure);
        }
    }
    return sum;
}

Currency TCrtRecordsListBase::NetForRate(Part part, double rate) const
{
    const LineSettings s = Settings();
    if (s.Margin)
        return GrossForRate(part, rate);
    if (s.Mode == kGrossMode) {
        const Currency gross = GrossForRate(part, rate);
        return gross - CalcVatFromGross(gross, rate);
    }
    return SumLines(part, NetFigure, &rate);
}

// Per-product mode trusts the VAT on each line; the other two calculate it from the group's net or
// gross. In the modes they are called in here, NetForRate and GrossForRate return plain line sums,
// so the calls do not circle. An unknown mode gives zero.
Currency TCrtRecordsListBase::TaxForRate(Part part, double rate) const
{
    const LineSettings s = Settings();
    if (s.Margin)
        return {};
    switch (s.Mode) {
    case kPerProductMode:
        return SumLines(part, VatFigure, &rate);
    case kNetMode:
        return CalcVatFromNet(NetForRate(part, rate), rate);
    case kGrossMode:
        return CalcVatFromGross(GrossForRate(part, rate), rate);
    default:
        return {};
    }
}

// Net mode builds the gross up from the group: net 100.00 and VAT 23.00 give 123.00.
Currency TCrtRecordsListBase::GrossForRate(Part part, double rate) const
{
    const LineSettings s = Settings();
    // A margin correction's net is its gross: in net mode the gross comes from the lines too,
    // not from a net that would ask for the gross again.
    if (s.Mode == kNetMode && !s.Margin) {
        const Currency net = NetForRate(part, rate);
        return net + CalcVatFromNet(net, rate);
    }
    return SumLines(part, GrossFigure, &rate);
}

Currency TCrtRecordsListBase::Net(Part part) const
{
    const LineSettings s = Settings();
    if (s.Margin)
        return Gross(part);
    // The VAT inside a gross depends on its rate, so the total has to go through the rate groups.
    // In the other modes the lines' net can be added up directly.
    if (s.Mode == kGrossMode) {
        std::vector<double> rates;
        RatesOf(part, rates);
        Currency sum;
        for (const double r : rates)
            sum += NetForRate(part, r);
        return sum;
    }
    return SumLines(part, NetFigure, nullptr);
}

Currency TCrtRecordsListBase::Tax(Part part) const
{
    const LineSettings s = Settings();
    if (s.Margin)
        return {};
    if (s.Mode == kPerProductMode)
        return SumLines(part, VatFigure, nullptr);
    // VAT cannot be taken from a total that mixes rates, so it is calculated per group and then
    // added up.
    std::vector<double> rates;
    RatesOf(part, rates);
    Currency sum;
    for (const double r : rates)
        sum += TaxForRate(part, r);
    return sum;
}

// Net hands margin corrections over to this method; for them the gross is the line sum whatever
// the mode.
Currency TCrtRecordsListBase::Gross(Part part) const
{
    const LineSettings s = Settings();
    if (s.Mode == kNetMode && !s.Margin) {
        std::vector<double> rates;
        RatesOf(part, rates);
        Currency sum;
        for (const double r : rates)
            sum += GrossForRate(part, r);
        return sum;
    }
    return SumLines(part, GrossFigure, nullptr);
}

Currency TCrtRecordsListBase::GetNetDifference() const
{
    return Net(Part::Difference);
}

Currency TCrtRecordsListBase::GetTaxDifference() const
{
    return Tax(Part::Difference);
}

Currency TCrtRecordsListBase::GetGrossDifference() const
{
    return Gross(Part::Difference);
}

Currency TCrtRecordsListBase::GetNetBefore() const
{
    return Net(Part::Before);
}

Currency TCrtRecordsListBase::GetTaxBefore() const
{
    return Tax(Part::Before);
}

Currency TCrtRecordsListBase::GetGrossBefore() const
{
    return Gross(Part::Before);
}

Currency TCrtRecordsListBase::GetNetAfter() const
{
    return Net(Part::After);
}

Currency TCrtRecordsListBase::GetTaxAfter() const
{
    return Tax(Part::After);
}

Currency TCrtRecordsListBase::GetGrossAfter() const
{
    return Gross(Part::After);
}

// The rate is that of the after part; the before part of the same line may have had another.
Currency TCrtRecordsListBase::GetNetDifferenceForRate(double rate) const
{
    return NetForRate(Part::Difference, rate);
}

Currency TCrtRecordsListBase::GetTaxDifferenceForRate(double rate) const
{
    return TaxForRate(Part::Difference, rate);
}

Currency TCrtRecordsListBase::GetGrossDifferenceForRate(double rate) const
{
    return GrossForRate(Part::Difference, rate);
}

// Groups by the before part's rate. A line changed from 23 to 8 is found here under 23, but under
// 8 in GetNetAfterForRate.
Currency TCrtRecordsListBase::GetNetBeforeForRate(double rate) const
{
    return NetForRate(Part::Before, rate);
}

Currency TCrtRecordsListBase::GetTaxBeforeForRate(double rate) const
{
    return TaxForRate(Part::Before, rate);
}

Currency TCrtRecordsListBase::GetGrossBeforeForRate(double rate) const
{
    return GrossForRate(Part::Before, rate);
}

Currency TCrtRecordsListBase::GetNetAfterForRate(double rate) const
{
    return NetForRate(Part::After, rate);
}

Currency TCrtRecordsListBase::GetTaxAfterForRate(double rate) const
{
    return TaxForRate(Part::After, rate);
}

Currency TCrtRecordsListBase::GetGrossAfterForRate(double rate) const
{
    return GrossForRate(Part::After, rate);
}

// The three figures are filled in together even if the caller wants one, because ConvertTriple
// takes the whole set and writes the converted amounts back into it.
void TCrtRecordsListBase::ConvertedForRate(double rate, Currency& net, Currency& vat,
                                           Currency& gross) const
{
    net = GetNetDifferenceForRate(rate);
    vat = GetTaxDifferenceForRate(rate);
    gross = GetGrossDifferenceForRate(rate);
    TRegInvoiceRecordBase::ConvertTriple(net, vat, gross, rate, Settings());
}

// Adds figures that are already converted, so a total agrees with its rate rows added up. No rates
// give zero.
template <typename Sum> static Currency SumOver(const std::vector<double>& rates, Sum sum)
{
    Currency total;
    for (const double r : rates)
        total += sum(r);
    return total;
}

// Per-product mode adds amounts converted line by line, while the other modes convert the group's
// sums once. The two ways can round differently, so the mode has to decide between them.
Currency TCrtRecordsListBase::GetRecalcNetDifferenceForRate(double rate) const
{
    const LineSettings s = Settings();
    if (s.Margin)
        return GetRecalcGrossDifferenceForRate(rate);
    if (s.Mode == kPerProductMode) {
        Currency sum;
        for (const TCrtRecordBase* r : LiveRecords())
            if (RateOf(*r, Part::Difference) == rate)
                sum += r->GetRecalcNetDifference();
        return sum;
    }
    Currency net, vat, gross;
    ConvertedForRate(rate, net, vat, gross);
    return net;
}

Currency TCrtRecordsListBase::GetRecalcTaxDifferenceForRate(double rate) const
{
    const LineSettings s = Settings();
    if (s.Margin)
        return {};
    if (s.Mode == kPerProductMode) {
        Currency sum;
        for (const TCrtRecordBase* r : LiveRecords())
            if (RateOf(*r, Part::Difference) == rate)
                sum += r->GetRecalcTaxDifference();
        return sum;
    }
    Currency net, vat, gross;
    ConvertedForRate(rate, net, vat, gross);
    return vat;
}

// Has no margin branch of its own, and must not call the net getter: that one delegates here for
// margin corrections, and the calls would not end.
Currency TCrtRecordsListBase::GetRecalcGrossDifferenceForRate(double rate) const
{
    if (Settings().Mode == kPerProductMode) {
        Currency sum;
        for (const TCrtRecordBase* r : LiveRecords())
            if (RateOf(*r, Part::Difference) == rate)
                sum += r->GetRecalcGrossDifference();
        return sum;
    }
    Currency net, vat, gross;
    ConvertedForRate(rate, net, vat, gross);
    return gross;
}

// Outside per-product mode the total is the sum of the converted rate groups, not a conversion of
// the unconverted total.
Currency TCrtRecordsListBase::GetRecalcNetDifference() const
{
    const LineSettings s = Settings();
    if (s.Margin)
        return GetRecalcGrossDifference();
    if (s.Mode == kPerProductMode) {
        Currency sum;
        for (const TCrtRecordBase* r : LiveRecords())
            sum += r->GetRecalcNetDifference();
        return sum;
    }
    std::vector<double> rates;
    GetTaxRates(rates);
    return SumOver(rates, [this](double r) { return GetRecalcNetDifferenceForRate(r); });
}

Currency TCrtRecordsListBase::GetRecalcTaxDifference() const
{
    const LineSettings s = Settings();
    if (s.Margin)
        return {};
    if (s.Mode == kPerProductMode) {
        Currency sum;
        for (const TCrtRecordBase* r : LiveRecords())
            sum += r->GetRecalcTaxDifference();
        return sum;
    }
    std::vector<double> rates;
    GetTaxRates(rates);
    return SumOver(rates, [this](double r) { return GetRecalcTaxDifferenceForRate(r); });
}

Currency TCrtRecordsListBase::GetRecalcGrossDifference() const
{
    if (Settings().Mode == kPerProductMode) {
        Currency sum;
        for (const TCrtRecordBase* r : LiveRecords())
            sum += r->GetRecalcGrossDifference();
        return sum;
    }
    std::vector<double> rates;
    GetTaxRates(rates);
    return SumOver(rates, [this](double r) { return GetRecalcGrossDifferenceForRate(r); });
}

// Deleted lines keep the base they had.
void TCrtRecordsListBase::SetCalculationBase(std::uint32_t value)
{
    for (TCrtRecordBase* r : LiveRecords())
        r->SetCalculationBase(value);
}

// Before parts are not recalculated.
void TCrtRecordsListBase::RecalculateAfterParts()
{
    for (TCrtRecordBase* r : LiveRecords())
        if (r->After())
            r->After()->Recalculate();
}

// False for a list without live lines.
bool TCrtRecordsListBase::AnyTaxRateChanged() const
{
    const auto records = LiveRecords();
    return std::any_of(records.begin(), records.end(),
                       [](const TCrtRecordBase* r) { return r->TaxRateChanged(); });
}

int TCrtRecordsListBase::ApplyPriceList(const TPriceList& priceList)
{
    const std::uint32_t mode = Settings().Mode;
    for (TCrtRecordBase* r : LiveRecords()) {
        // The price list reaches the after part alone; the before part keeps its prices.
        TProduct* product = r->After() ? r->After()->Product() : nullptr;
        if (!product)
            continue;
        product->ApplyPriceList(priceList);
        // Net and gross mode impose their basis on the product. In per-product mode a basis
        // already chosen is kept, and 0 becomes gross.
        if (product->PriceBasis() == 0 || mode == kGrossMode)
            product->PriceBasis().SetValue(TProduct::kGrossGiven);
        if (mode == kNetMode)
            product->PriceBasis().SetValue(TProduct::kNetGiven);
        // The order matters: the basis must be set before the price is recalculated from it, and
        // the line's amounts come from the new price.
        product->RecalculatePrice();
        r->After()->Recalculate();
    }
    // This is the size of the list, with deleted and skipped lines included, not the number of
    // lines repriced.
    return GetCount();
}

void TCrtRecordsListBase::GetNames(QStringList& names, bool unique) const
{
    // Earlier contents are dropped, so names cannot be collected over several lists by repeated
    // calls.
    names.clear();
    for (const TCrtRecordBase* r : LiveRecords()) {
        // Kept as typed: a code page without a character would turn it into "?" and merge
        // distinct names.
        const QString name = r->NameProperty().GetAsString();
        // The comparison is case-sensitive: "Tea" and "tea" stay two names. Without unique,
        // repeated names are kept in line order.
        if (!unique || !names.contains(name))
            names.append(name);
    }
}

TCrtInvoiceRecordsList::TCrtInvoiceRecordsList(TBasicDataObject* owner, int linkColumn,
                                               std::uint32_t parentTypeColumn)
    : TCrtRecordsListBase(TCrtInvoiceRecord::kClassId, owner, linkColumn, parentTypeColumn)
{
    SetListType(kQueryId);
}

// The item's class follows from the class id passed to the base constructor, so that id and the
// type in this cast have to agree.
TCrtInvoiceRecord* TCrtInvoiceRecordsList::CreateItem()
{
    return dynamic_cast<TCrtInvoiceRecord*>(TBasicObjectList::CreateItem());
}

// Null when the list stands alone or its document is not a correcting invoice.
TCrtInvoice* TCrtInvoiceRecordsList::GetCrtInvoice() const
{
    return dynamic_cast<TCrtInvoice*>(GetCrtDocument());
}

TCrtInvoiceRecord* TCrtInvoiceRecordsList::GetLiveLine(int n) const
{
    return dynamic_cast<TCrtInvoiceRecord*>(GetActiveItem(n));
}

// Takes a position in the whole list, deleted lines included, unlike GetLiveLine, which goes
// through the active items.
TCrtInvoiceRecord* TCrtInvoiceRecordsList::GetLineAt(int index) const
{
    return dynamic_cast<TCrtInvoiceRecord*>(GetRecord(index));
}

TCrtOrderSpecificationItemsList::TCrtOrderSpecificationItemsList(TBasicDataObject* owner,
                                                                 int linkColumn,
                                                                 std::uint32_t parentTypeColumn)
    : TCrtRecordsListBase(TCrtOrderSpecificationItem::kClassId, owner, linkColumn, parentTypeColumn)
{
    SetListType(kQueryId);
}

TCrtOrderSpecificationItem* TCrtOrderSpecificationItemsList::CreateItem()
{
    return dynamic_cast<TCrtOrderSpecificationItem*>(TBasicObjectList::CreateItem());
}

TCrtInvoice* TCrtOrderSpecificationItemsList::GetCrtInvoice() const
{
    return dynamic_cast<TCrtInvoice*>(GetCrtDocument());
}

TCrtOrderSpecificationItem* TCrtOrderSpecificationItemsList::GetLiveLine(int n) const
{
    return dynamic_cast<TCrtOrderSpecificationItem*>(GetActiveItem(n));
}

TCrtOrderSpecificationItem* TCrtOrderSpecificationItemsList::GetLineAt(int index) const
{
    return dynamic_cast<TCrtOrderSpecificationItem*>(GetRecord(index));
}

// Looks at live items alone; an empty list has no unnamed item.
bool TCrtOrderSpecificationItemsList::HasUnnamedItem() const
{
    const auto records = LiveRecords();
    return std::any_of(records.begin(), records.end(),
                       [](const TCrtRecordBase* r) { return r->NameProperty().IsBlank(); });
}

// Without next, the settings are read from the invoice, and a list that has none is left as it is.
// With next given, no invoice is needed.
void TCrtOrderSpecificationItemsList::ApplyTaxSettings(const TCrtTaxSettings& previous,
                                                       const TCrtTaxSettings* next)
{
    TCrtTaxSettings current;
    if (next) {
        current = *next;
    } else {
        const TCrtInvoice* invoice = GetCrtInvoice();
        if (!invoice || !invoice->InvoiceData())
            return;
        current = TCrtTaxSettings::Of(*invoice->InvoiceData());
    }
    // The calculation mode is left out on purpose of this test: it is compared separately in the
    // loop, so a change of mode alone sets the bases but fetches no rates.
    const bool unchanged = current.ReverseCharge == previous.ReverseCharge &&
                           current.NoDocumentRate == previous.NoDocumentRate &&
                           current.Exempt == previous.Exempt &&
                           current.Territoriality == previous.Territoriality &&
                           current.RateA == previous.RateA && current.RateB == previous.RateB;
    for (TCrtRecordBase* r : LiveRecords()) {
        TProduct* after = r->After() ? r->After()->Product() : nullptr;
        TProduct* before = r->Before() ? r->Before()->Product() : nullptr;
        if (!after)
            continue;
        // The mode's own number is passed on as the calculation base, so the two sets of values
        // have to match. A switch to per-product mode leaves the bases as they are.
        if (current.CalculationMode != previous.CalculationMode &&
            (current.CalculationMode == kNetMode || current.CalculationMode == kGrossMode))
            r->SetCalculationBase(current.CalculationMode);
        // Stands before the test of unchanged, so an exempt document gets -1.0 on its lines even
        // if no setting differs.
        if (current.Exempt) {
            after->VatRate().SetValue(-1.0);
            if (before)
                before->VatRate().SetValue(-1.0);
        }
        if (unchanged)
            continue;
        // A fiscal product takes its data from the fiscal source, but reverse charge, exemption or
        // a territoriality other than 0 overrides that.
        if (after->Fiscal().GetValue() && !current.ReverseCharge && !current.Exempt &&
            current.Territoriality == 0) {
            r->FetchFiscalData(true);
        } else if (!current.Exempt && !current.NoDocumentRate) {
            // Reverse charge comes before territoriality. With territoriality 2 and a RateB of 8
            // both parts get 8; with 0 the after part keeps its rate and the before part takes it
            // over. A territoriality above 2 gives 0.
            double rate = 0;
            if (current.ReverseCharge)
                rate = -3.0;
            else if (current.Territoriality == 0)
                rate = after->VatRate().GetValue();
            else if (current.Territoriality == 1)
                rate = current.RateA;
            else if (current.Territoriality == 2)
                rate = current.RateB;
            after->VatRate().SetValue(rate);
            if (before)
                before->VatRate().SetValue(rate);
        }
        // Price first, then the line's amounts, which are worked out from it. Lines of an exempt
        // document come here too, provided a setting changed.
        after->RecalculatePrice();
        r->After()->Recalculate();
    }
}
