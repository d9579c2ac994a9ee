/*
 * Works out the totals of an invoice's lines, as a whole, per tax rate and converted, and applies
 * changes to all live lines: calculation base, price list, tax settings and the copy into a
 * correction. The calculation mode decides which figures are summed from the lines and which are
 * derived from the sum of a rate. While a TInvoiceFiguresScope is open, each list keeps the
 * figures it has worked out and returns them again, so code that changes lines inside a scope must
 * call Renew before it reads totals. With no scope open, every call computes afresh.
 */
#include "InvoiceLineLists.h"

#include "CorrectionLineLists.h"
#include "Invoice.h"
#include "InvoiceExtras.h"
#include "InvoicingHelpers.h"
#include "LingoatedValues.h"
#include "Product.h"
#include "Quantities.h"
#include "RegularInvoice.h"

#include <algorithm>
#include <functional>
#include <typeinfo>

TCrtTaxSettings TCrtTaxSettings::Of(const TBasicInvoiceData& data)
{
    // Copies the values out of the invoice data, so settings taken before an edit stay as they
    // were and can be passed to ApplyTaxSettings as the previous ones.
    TCrtTaxSettings s;
    s.Territoriality = data.Territoriality().GetValue();
    s.RateA = data.P<1871>().GetValue();
    s.RateB = data.P<1916>().GetValue();
    s.CalculationMode = data.CalculationMode().GetValue();
    s.ReverseCharge = data.ReverseCharge().GetValue();
    s.Exempt = data.Exempt().GetValue();
    s.NoDocumentRate = data.P<1884>().GetValue();
    return s;
}

namespace {

// Scopes are counted per thread. Scope number 0 means that none is open, and tLastScope only
// grows, so figures kept under an ended scope are not taken for those of a later one on the same
// thread.
thread_local int tScopeDepth = 0;
thread_local std::uint64_t tScope = 0;
thread_local std::uint64_t tLastScope = 0;

} // namespace

TInvoiceFiguresScope::TInvoiceFiguresScope()
{
    // Only the outermost scope draws a number. A nested one shares it and so reuses the figures
    // already kept.
    if (tScopeDepth++ == 0)
        tScope = ++tLastScope;
}

TInvoiceFiguresScope::~TInvoiceFiguresScope()
{
    if (--tScopeDepth == 0)
        tScope = 0;
}

void TInvoiceFiguresScope::Renew()
{
    // A new number makes each list drop its kept figures when it is next asked, without the lists
    // being known here. With no scope open there is nothing to renew.
    if (tScopeDepth > 0)
        tScope = ++tLastScope;
}

std::uint64_t TInvoiceFiguresScope::Current()
{
    return tScope;
}

TRegularInvoiceRecordsListBase::~TRegularInvoiceRecordsListBase() = default;

TRegularInvoiceRecordsListBase::FrozenFigures* TRegularInvoiceRecordsListBase::Frozen() const
{
    // Null tells the callers to compute without keeping anything.
    const std::uint64_t scope = TInvoiceFiguresScope::Current();
    if (scope == 0)
        return nullptr;
    if (!FFrozen)
        FFrozen = std::make_unique<FrozenFigures>();
    // Figures from another scope are dropped all at once: amounts, live lines, line figures and
    // rates. A reference into them must therefore not be held across Renew.
    if (FFrozen->Scope != scope)
        *FFrozen = FrozenFigures{scope, false, false, {}, {}, {}, {}};
    return FFrozen.get();
}

// Returns the kept amount for this figure and rate, or computes and keeps it. Totals over all
// rates pass rate 0; they have figure kinds of their own, so they do not mix with the per-rate
// figure at rate 0.
template <typename Compute>
Currency TRegularInvoiceRecordsListBase::Kept(Figure figure, double rate, Compute compute) const
{
    FrozenFigures* frozen = Frozen();
    if (!frozen)
        return compute();
    for (const FrozenFigures::Value& v : frozen->Values)
        if (v.Kind == figure && v.Rate == rate)
            return v.Amount;
    // The computation may call Kept again and make Values grow: gross at a rate in net mode asks
    // for the tax, which asks for the net. So the entry is added only afterwards, and no reference
    // into Values is held across the call.
    const Currency amount = compute();
    frozen->Values.push_back({figure, rate, amount});
    return amount;
}

// With no scope open, the lines are stored in the caller's vector and the result refers to it, so
// that vector must live as long as the reference is used.
const std::vector<TRegInvoiceRecordBase*>&
TRegularInvoiceRecordsListBase::ReadLiveRecords(std::vector<TRegInvoiceRecordBase*>& own) const
{
    FrozenFigures* frozen = Frozen();
    if (!frozen) {
        own = LiveRecords();
        return own;
    }
    if (!frozen->HasLive) {
        frozen->Live = LiveRecords();
        frozen->HasLive = true;
    }
    return frozen->Live;
}

TBasicDocument* TRegularInvoiceRecordsListBase::GetDocument() const
{
    return TBasicDocument::Above(this, 2);
}

TRegInvoiceRecordBase* TRegularInvoiceRecordsListBase::GetRecord(int index) const
{
    return dynamic_cast<TRegInvoiceRecordBase*>(GetLine(index));
}

std::vector<TRegInvoiceRecordBase*> TRegularInvoiceRecordsListBase::LiveRecords() const
{
    std::vector<TRegInvoiceRecordBase*> records;
    for (int i = 0; i < GetCount(); ++i)
        if (TRegInvoiceRecordBase* r = GetRecord(i); r && r->IsNotDeleted())
            records.push_back(r);
    return records;
}

TRegInvoiceRecordBase* TRegularInvoiceRecordsListBase::GetLiveLine(int n) const
{
    return dynamic_cast<TRegInvoiceRecordBase*>(GetActiveItem(n));
}

std::uint32_t TRegularInvoiceRecordsListBase::GetCalculationMode() const
{
    const TBasicInvoice* invoice = GetInvoice();
    return invoice && invoice->InvoiceData() ? invoice->InvoiceData()->CalculationMode().GetValue()
                                             : 0;
}

LineSettings TRegularInvoiceRecordsListBase::Settings() const
{
    const TBasicInvoice* invoice = GetInvoice();
    // Without an invoice the settings come from the document above. The mode is then set from
    // GetCalculationMode, so conversion and totals work in the same mode.
    LineSettings s = TRegInvoiceRecordBase::SettingsOf(invoice ? invoice : GetDocument());
    s.Mode = GetCalculationMode();
    return s;
}

// Keeps one amount per live line for the given line method, in the order of the live lines, so
// that index i means the same line in both vectors. Summing the same figure for several rates then
// asks each line only once. The pointer is good until another figure is added to Lines, so it
// should be used at once.
const std::vector<Currency>* TRegularInvoiceRecordsListBase::KeptLineFigures(
    LineFigure value, const std::vector<TRegInvoiceRecordBase*>& live) const
{
    FrozenFigures* frozen = Frozen();
    if (!frozen)
        return nullptr;
    for (const FrozenFigures::LineValues& kept : frozen->Lines)
        if (kept.Kind == value)
            return &kept.Amounts;
    FrozenFigures::LineValues& made = frozen->Lines.emplace_back();
    made.Kind = value;
    made.Amounts.reserve(live.size());
    for (const TRegInvoiceRecordBase* r : live)
        made.Amounts.push_back(std::invoke(value, r));
    return &made.Amounts;
}

Currency TRegularInvoiceRecordsListBase::SumLines(LineFigure value, const double* rate) const
{
    std::vector<TRegInvoiceRecordBase*> own;
    const std::vector<TRegInvoiceRecordBase*>& live = ReadLiveRecords(own);
    const std::vector<Currency>* kept = KeptLineFigures(value, live);
    Currency sum;
    // A null rate takes all lines. Rates are compared exactly, which works because GetTaxRates
    // hands out the lines' own values. With 10.00 and 5.00 at one rate and 2.00 at another, the
    // first rate gives 15.00 and null gives 17.00.
    for (std::size_t i = 0; i < live.size(); ++i)
        if (!rate || live[i]->VatRate() == *rate)
            sum += kept ? (*kept)[i] : std::invoke(value, live[i]);
    return sum;
}

Currency TRegularInvoiceRecordsListBase::SumLinesAt(double rate, LineFigure value) const
{
    return SumLines(value, &rate);
}

// Calls a per-rate method of this list once for each distinct rate and adds the results.
template <typename Value> Currency TRegularInvoiceRecordsListBase::SumRates(Value value) const
{
    std::vector<double> rates;
    GetTaxRates(rates);
    Currency sum;
    for (const double rate : rates)
        sum += std::invoke(value, this, rate);
    return sum;
}

// In gross mode the net is derived for each rate from the gross sum, so it need not equal the sum
// of the lines' own net values. In the other modes the lines are simply added.
Currency TRegularInvoiceRecordsListBase::GetNetValue() const
{
    return Kept(Figure::Net, 0, [this]() -> Currency {
        if (GetCalculationMode() == kGrossMode)
            return SumRates(&TRegularInvoiceRecordsListBase::GetNetValueForRate);
        return SumLines(&TRegInvoiceRecordBase::GetNetValue);
    });
}

Currency TRegularInvoiceRecordsListBase::GetGrossValue() const
{
    return Kept(Figure::Gross, 0, [this]() -> Currency {
        if (GetCalculationMode() == kNetMode)
            return SumRates(&TRegularInvoiceRecordsListBase::GetGrossValueForRate);
        return SumLines(&TRegInvoiceRecordBase::GetGrossValue);
    });
}

// Outside the per-product mode the tax is worked out on the sum of each rate, not line by line.
// With tax rounded to 0.01, three lines of 0.10 net at 23% give 0.02 each, or 0.06 together, while
// their sum of 0.30 gives 0.07.
Currency TRegularInvoiceRecordsListBase::GetTaxAmount() const
{
    return Kept(Figure::Tax, 0, [this]() -> Currency {
        if (GetCalculationMode() == kPerProductMode)
            return SumLines(&TRegInvoiceRecordBase::GetTaxAmount);
        return SumRates(&TRegularInvoiceRecordsListBase::GetTaxAmountForRate);
    });
}

// The converted totals follow one pattern: line sums in the per-product mode, otherwise a sum over
// the rates. The per-rate methods fall back to the unconverted figure when the document is not
// recalculated.
Currency TRegularInvoiceRecordsListBase::GetRecalcNetValue() const
{
    return Kept(Figure::RecalcNet, 0, [this]() -> Currency {
        if (GetCalculationMode() == kPerProductMode)
            return SumLines(&TRegInvoiceRecordBase::GetRecalcNetValue);
        return SumRates(&TRegularInvoiceRecordsListBase::GetRecalcNetValueForRate);
    });
}

Currency TRegularInvoiceRecordsListBase::GetRecalcGrossValue() const
{
    return Kept(Figure::RecalcGross, 0, [this]() -> Currency {
        if (GetCalculationMode() == kPerProductMode)
            return SumLines(&TRegInvoiceRecordBase::GetRecalcGrossValue);
        return SumRates(&TRegularInvoiceRecordsListBase::GetRecalcGrossValueForRate);
    });
}

Currency TRegularInvoiceRecordsListBase::GetRecalcTaxAmount() const
{
    return Kept(Figure::RecalcTax, 0, [this]() -> Currency {
        if (GetCalculationMode() == kPerProductMode)
            return SumLines(&TRegInvoiceRecordBase::GetRecalcTaxAmount);
        return SumRates(&TRegularInvoiceRecordsListBase::GetRecalcTaxAmountForRate);
    });
}

// A list without live lines counts as complete.
bool TRegularInvoiceRecordsListBase::AreAllComplete() const
{
    const auto records = LiveRecords();
    return std::all_of(records.begin(), records.end(),
                       [](const TRegInvoiceRecordBase* r) { return r->IsComplete(); });
}

// Gives the distinct rates of the live lines, highest first: 8, 23, -1 and 23 give 23, 8, -1. The
// negative markers set by ApplyTaxSettings therefore come last. The caller gets a copy and may
// change it without touching the kept rates.
void TRegularInvoiceRecordsListBase::GetTaxRates(std::vector<double>& rates) const
{
    FrozenFigures* frozen = Frozen();
    if (frozen && frozen->HasRates) {
        rates = frozen->Rates;
        return;
    }
    std::vector<TRegInvoiceRecordBase*> own;
    rates.clear();
    for (const TRegInvoiceRecordBase* r : ReadLiveRecords(own))
        if (std::find(rates.begin(), rates.end(), r->VatRate()) == rates.end())
            rates.push_back(r->VatRate());
    std::sort(rates.begin(), rates.end(), std::greater<>());
    if (frozen) {
        frozen->Rates = rates;
        frozen->HasRates = true;
    }
}

int TRegularInvoiceRecordsListBase::GetTaxRateCount() const
{
    std::vector<double> rates;
    GetTaxRates(rates);
    return int(rates.size());
}

// An index out of range gives 0.0, which can also be a real rate, so callers should check it
// against GetTaxRateCount.
double TRegularInvoiceRecordsListBase::GetTaxRate(int index) const
{
    std::vector<double> rates;
    GetTaxRates(rates);
    return index >= 0 && std::size_t(index) < rates.size() ? rates[std::size_t(index)] : 0.0;
}

bool TRegularInvoiceRecordsListBase::HasTaxRate(double rate) const
{
    std::vector<double> rates;
    GetTaxRates(rates);
    return std::find(rates.begin(), rates.end(), rate) != rates.end();
}

// The converted totals join in only for a recalculated invoice. Amounts are compared as plain
// signed numbers, whatever currency they are in.
Currency TRegularInvoiceRecordsListBase::GetLargestTotal() const
{
    Currency largest = std::max({GetNetValue(), GetTaxAmount(), GetGrossValue()});
    const TBasicInvoice* invoice = GetInvoice();
    if (invoice && invoice->IsRecalculated())
        largest =
            std::max({largest, GetRecalcNetValue(), GetRecalcTaxAmount(), GetRecalcGrossValue()});
    return largest;
}

// In gross mode the net is what is left after the tax, so net and tax add up exactly to the gross:
// 123.00 at 23% holds 23.00 of tax and leaves 100.00.
Currency TRegularInvoiceRecordsListBase::GetNetValueForRate(double rate) const
{
    return Kept(Figure::NetAt, rate, [&]() -> Currency {
        if (GetCalculationMode() == kGrossMode) {
            const Currency gross = GetGrossValueForRate(rate);
            return gross - CalcVatFromGross(gross, rate);
        }
        return SumLinesAt(rate, &TRegInvoiceRecordBase::GetNetValue);
    });
}

// The mode fixes the direction of the calls. In gross mode the tax comes from the gross, in net
// mode from the net, and that starting figure is summed from the lines. Deriving the starting
// figure from the tax as well would make these methods call each other without end. An unknown
// mode gives zero.
Currency TRegularInvoiceRecordsListBase::GetTaxAmountForRate(double rate) const
{
    return Kept(Figure::TaxAt, rate, [&]() -> Currency {
        switch (GetCalculationMode()) {
        case kPerProductMode:
            return SumLinesAt(rate, &TRegInvoiceRecordBase::GetTaxAmount);
        case kGrossMode:
            return CalcVatFromGross(GetGrossValueForRate(rate), rate);
        case kNetMode:
            return CalcVatFromNet(GetNetValueForRate(rate), rate);
        default:
            return {};
        }
    });
}

// In net mode the gross is built from its parts: a net of 100.00 at 23% gives 23.00 of tax and
// 123.00 gross.
Currency TRegularInvoiceRecordsListBase::GetGrossValueForRate(double rate) const
{
    return Kept(Figure::GrossAt, rate, [&]() -> Currency {
        if (GetCalculationMode() == kNetMode)
            return GetTaxAmountForRate(rate) + GetNetValueForRate(rate);
        return SumLinesAt(rate, &TRegInvoiceRecordBase::GetGrossValue);
    });
}

// Takes the three figures of one rate and converts them together in place, so that the derived
// ones are settled along with the one the mode starts from.
void TRegularInvoiceRecordsListBase::ConvertedForRate(double rate, Currency& net, Currency& vat,
                                                      Currency& gross) const
{
    net = GetNetValueForRate(rate);
    vat = GetTaxAmountForRate(rate);
    gross = GetGrossValueForRate(rate);
    TRegInvoiceRecordBase::ConvertTriple(net, vat, gross, rate, Settings());
}

Currency TRegularInvoiceRecordsListBase::GetRecalcNetValueForRate(double rate) const
{
    return Kept(Figure::RecalcNetAt, rate, [&]() -> Currency {
        const LineSettings s = Settings();
        if (!s.Recalculated)
            return GetNetValueForRate(rate);
        Currency net, vat, gross;
        // In net mode the net is the starting figure and is converted directly to 2 decimals. In
        // gross mode it is a derived one and is taken from the joint conversion.
        switch (s.Mode) {
        case kPerProductMode:
            return SumLinesAt(rate, &TRegInvoiceRecordBase::GetRecalcNetValue);
        case kNetMode:
            return TRegInvoiceRecordBase::ConvertAmount(GetNetValueForRate(rate), s, 2);
        case kGrossMode:
            ConvertedForRate(rate, net, vat, gross);
            return net;
        default:
            return {};
        }
    });
}

Currency TRegularInvoiceRecordsListBase::GetRecalcTaxAmountForRate(double rate) const
{
    return Kept(Figure::RecalcTaxAt, rate, [&]() -> Currency {
        const LineSettings s = Settings();
        if (!s.Recalculated)
            return GetTaxAmountForRate(rate);
        // The tax is a derived figure in both net and gross mode, so every mode but the
        // per-product one takes it from the joint conversion.
        if (s.Mode == kPerProductMode)
            return SumLinesAt(rate, &TRegInvoiceRecordBase::GetRecalcTaxAmount);
        Currency net, vat, gross;
        ConvertedForRate(rate, net, vat, gross);
        return vat;
    });
}

Currency TRegularInvoiceRecordsListBase::GetRecalcGrossValueForRate(double rate) const
{
    return Kept(Figure::RecalcGrossAt, rate, [&]() -> Currency {
        const LineSettings s = Settings();
        if (!s.Recalculated)
            return GetGrossValueForRate(rate);
        Currency net, vat, gross;
        // Mirrors the net: here the gross is converted directly in gross mode and derived in net
        // mode.
        switch (s.Mode) {
        case kPerProductMode:
            return SumLinesAt(rate, &TRegInvoiceRecordBase::GetRecalcGrossValue);
        case kNetMode:
            ConvertedForRate(rate, net, vat, gross);
            return gross;
        case kGrossMode:
            return TRegInvoiceRecordBase::ConvertAmount(GetGrossValueForRate(rate), s, 2);
        default:
            return {};
        }
    });
}

// The pointer leads into the line's product and is valid only as long as that product; a line
// without a product gives null.
const TStringProperty*
TRegularInvoiceRecordsListBase::NameOf(const TRegInvoiceRecordBase& line) const
{
    return line.Product() ? &line.Product()->Name() : nullptr;
}

// Returns the number of live lines, not of names: with unique set, the names A, A and B leave two
// entries but return 3. A line without a product adds an empty name, so without unique the entries
// match the lines one to one.
int TRegularInvoiceRecordsListBase::GetNames(QStringList& names, bool unique) const
{
    names.clear();
    std::vector<TRegInvoiceRecordBase*> own;
    const std::vector<TRegInvoiceRecordBase*>& records = ReadLiveRecords(own);
    for (const TRegInvoiceRecordBase* r : records) {
        // Names stay as typed (Unicode): two names never merge by a code page's "?".
        const TStringProperty* property = NameOf(*r);
        const QString name = property ? property->GetAsString() : QString();
        if (!unique || !names.contains(name))
            names.append(name);
    }
    return int(records.size());
}

// Entry i belongs to live line i; a line without a product keeps its place with an empty name.
QByteArrayList TRegularInvoiceRecordsListBase::GetNamesUtf8() const
{
    std::vector<TRegInvoiceRecordBase*> own;
    const std::vector<TRegInvoiceRecordBase*>& records = ReadLiveRecords(own);
    QByteArrayList names;
    names.reserve(qsizetype(records.size()));
    for (const TRegInvoiceRecordBase* r : records) {
        const TStringProperty* property = NameOf(*r);
        QByteArray name = property ? property->GetAsUTF8() : QByteArray();
        // Bytes a QString would not keep (a damaged file's) come out as it gives them.
        if (!QByteArrayView(name).isValidUtf8())
            name = QString::fromUtf8(name).toUtf8();
        names.append(std::move(name));
    }
    return names;
}

int TRegularInvoiceRecordsListBase::SetCalculationBase(std::uint32_t value)
{
    const auto records = LiveRecords();
    for (TRegInvoiceRecordBase* r : records)
        r->SetCalculationBase(value);
    return int(records.size());
}

int TRegularInvoiceRecordsListBase::ApplyPriceList(const TPriceList& priceList)
{
    const std::uint32_t mode = GetCalculationMode();
    for (TRegInvoiceRecordBase* r : LiveRecords()) {
        TProduct* product = r->Product();
        if (!product)
            continue;
        product->ApplyPriceList(priceList);
        // The basis is set after the price list has been applied and before the price is
        // recalculated, since the recalculation follows it. A product with basis 0 is treated as
        // gross given in any mode, even net. In the per-product mode a basis that is already set
        // stays.
        if (product->PriceBasis() == 0 || mode == kGrossMode)
            product->PriceBasis().SetValue(TProduct::kGrossGiven);
        else if (mode == kNetMode)
            product->PriceBasis().SetValue(TProduct::kNetGiven);
        product->RecalculatePrice();
    }
    // This counts the items of the list, not the lines whose price was updated: lines without a
    // product are included.
    return GetCount();
}

TRegularInvoiceRecordsList::TRegularInvoiceRecordsList(TBasicDataObject* owner, int linkColumn,
                                                       std::uint32_t parentTypeColumn)
    : TRegularInvoiceRecordsListBase(TRegInvoiceRecord::kClassId, owner, linkColumn,
                                     parentTypeColumn)
{
    SetListType(kQueryId);
}

TRegInvoiceRecord* TRegularInvoiceRecordsList::CreateItem()
{
    return dynamic_cast<TRegInvoiceRecord*>(TBasicObjectList::CreateItem());
}

TBasicInvoice* TRegularInvoiceRecordsList::GetInvoice() const
{
    // Asked by each line for each of its figures: an exact type check costs far less than a
    // cast down the document classes (the class is final).
    TBasicDataObject* data = Owner();
    TBasicDataObject* invoice = data ? data->Owner() : nullptr;
    return invoice && typeid(*invoice) == typeid(TRegularInvoice)
               ? static_cast<TRegularInvoice*>(invoice)
               : nullptr;
}

TOrderSpecificationItemsList::TOrderSpecificationItemsList(TBasicDataObject* owner, int linkColumn,
                                                           std::uint32_t parentTypeColumn)
    : TRegularInvoiceRecordsListBase(TOrderSpecificationItem::kClassId, owner, linkColumn,
                                     parentTypeColumn)
{
    SetListType(kQueryId);
}

TOrderSpecificationItem* TOrderSpecificationItemsList::CreateItem()
{
    return dynamic_cast<TOrderSpecificationItem*>(TBasicObjectList::CreateItem());
}

TBasicInvoice* TOrderSpecificationItemsList::GetInvoice() const
{
    // An order can belong to more than one invoice class, so a full cast is needed here; a
    // document that is not an invoice gives null.
    return dynamic_cast<TBasicInvoice*>(TBasicDocument::Above(this, 2));
}

// An item without a product counts as unnamed; a list without live items gives false.
bool TOrderSpecificationItemsList::HasUnnamedItem() const
{
    const auto records = LiveRecords();
    return std::any_of(records.begin(), records.end(), [](const TRegInvoiceRecordBase* r) {
        return !r->Product() || r->Product()->Name().IsBlank();
    });
}

// Brings the live lines in line with changed tax settings. With next null the current settings are
// read from the invoice, and nothing happens if there is none.
void TOrderSpecificationItemsList::ApplyTaxSettings(const TCrtTaxSettings& previous,
                                                    const TCrtTaxSettings* next)
{
    TCrtTaxSettings current;
    if (next) {
        current = *next;
    } else {
        const TBasicInvoice* invoice = GetInvoice();
        if (!invoice || !invoice->InvoiceData())
            return;
        current = TCrtTaxSettings::Of(*invoice->InvoiceData());
    }
    // The calculation mode is left out because it does not decide the rate; the loop handles it on
    // its own. If only the mode changed, the lines get their new base and the rest is skipped.
    const bool unchanged = current.ReverseCharge == previous.ReverseCharge &&
                           current.NoDocumentRate == previous.NoDocumentRate &&
                           current.Exempt == previous.Exempt &&
                           current.Territoriality == previous.Territoriality &&
                           current.RateA == previous.RateA && current.RateB == previous.RateB;
    for (TRegInvoiceRecordBase* r : LiveRecords()) {
        TProduct* product = r->Product();
        if (!product)
            continue;
        // Only the net and gross modes impose a base on the lines. A switch to the per-product
        // mode leaves each line with the base it has.
        if (current.CalculationMode != previous.CalculationMode &&
            (current.CalculationMode == kNetMode || current.CalculationMode == kGrossMode))
            r->SetCalculationBase(current.CalculationMode);
        // Done before the unchanged test, so an exempt invoice puts -1.0 on its products at every
        // call.
        if (current.Exempt)
            product->VatRate().SetValue(-1.0);
        if (unchanged)
            continue;
        // A fiscal product under ordinary settings fetches its data again, which undoes a rate
        // forced earlier. Otherwise the first matching rule wins: reverse charge gives -3.0 even
        // with territoriality 2, which alone would give RateB. A product that is not fiscal keeps
        // its rate at territoriality 0.
        if (product->Fiscal().GetValue() && !current.ReverseCharge && !current.Exempt &&
            current.Territoriality == 0) {
            r->FetchFiscalData(true);
        } else if (!current.Exempt && !current.NoDocumentRate) {
            if (current.ReverseCharge)
                product->VatRate().SetValue(-3.0);
            else if (current.Territoriality == 1)
                product->VatRate().SetValue(current.RateA);
            else if (current.Territoriality == 2)
                product->VatRate().SetValue(current.RateB);
            else if (current.Territoriality != 0)
                product->VatRate().SetValue(0);
        }
        product->RecalculatePrice();
    }
}

// Copies one invoice line into one side of a correction line. A piece missing on either side is
// skipped, while the discount is always set.
void FillCorrectionPart(TCrtSubrecordBase& part, const TRegInvoiceRecordBase& line)
{
    if (part.Product() && line.Product()) {
        part.Product()->CopyValues(*line.Product(), false, false);
        // Emptied after the copy, so that no entries brought over with the product stay in the
        // correction.
        RemoveAllItems(part.Product()->NewMeansOfTransport());
    }
    if (part.Quantity() && line.Quantity())
        part.Quantity()->CopyValues(*line.Quantity(), false, false);
    part.SetDiscount(line.GetDiscount());
}

// Copies the translated name and unit texts from the line's product. The unit text, field 464, is
// copied twice because a correction line holds one unit before and one after the change. Nothing
// is copied when either list is missing.
void CopyLanguageTexts(TCrtRecordBase& target, const TStockManagingRecordBase& line,
                       std::uint32_t nameKey, std::uint32_t beforeUnitKey,
                       std::uint32_t afterUnitKey)
{
    TLingoatedValuesList* values = target.LingoatedValues();
    const TLingoatedValuesList* source =
        line.Product() ? line.Product()->LingoatedValues() : nullptr;
    if (!values || !source)
        return;
    values->CopyField(*source, 462, nameKey);
    values->CopyField(*source, 464, beforeUnitKey);
    values->CopyField(*source, 464, afterUnitKey);
}

void TOrderSpecificationItemsList::CopyToCorrection(TCrtOrderSpecificationItemsList& target) const
{
    // Earlier items are marked deleted first, so a repeated copy replaces the live items instead
    // of adding to them.
    target.MarkAllDeleted();
    for (const TRegInvoiceRecordBase* line : LiveRecords()) {
        TCrtOrderSpecificationItem* item = target.CreateItem();
        item->SetInserted(true);
        item->NameProperty().SetAsString(line->Product() ? line->Product()->Name().GetAsString()
                                                         : QString());
        // Both sides get the same content, so a new correction shows no difference until its after
        // side is edited.
        for (TCrtSubrecordBase* part : {item->Before(), item->After()}) {
            FillCorrectionPart(*part, *line);
            // The amounts are taken over from the line as it reports them, so both sides start
            // from the figures of the invoice.
            part->NetValue().SetValue(line->GetNetValue());
            part->GrossValue().SetValue(line->GetGrossValue());
            part->TaxAmount().SetValue(line->GetTaxAmount());
        }
        if (item->ItemOptions() && line->ItemOptions())
            item->ItemOptions()->CopyValues(*line->ItemOptions(), false, false);
        // The keys are the correction line's own fields: 2832 for the name, 2857 and 2858 for the
        // unit before and after.
        CopyLanguageTexts(*item, *line, 2832, 2857, 2858);
    }
}
