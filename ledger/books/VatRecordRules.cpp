#include "VatRecordRules.h"

#include "Book.h"
#include "BookItem.h"
#include "BookMonth.h"
#include "CodeLists.h"
#include "EwBookItem.h"
#include "InvoicingHelpers.h"
#include "LedgerValues.h"
#include "VatRecord.h"

using namespace Lgdataspace;

namespace {

constexpr VatChoice kQualifications[] = {
    {1, u"sprzedaż krajowa"},
    {2, u"sprzedaż poza krajem"},
    {4, u"WDT"},
    {8, u"eksport towarów"},
    {16, u"WNT"},
    {32, u"import towarów"},
    {64, u"import usług"},
    {128, u"sprzedaż opodatkowana u nabywcy"},
    {256, u"nabycie środków trwałych"},
    {512, u"nabycie opodatkowane u nabywcy"},
    {1024, u"nabycie pozostałe"},
    {2048, u"inne"},
};

constexpr VatChoice kSalesTypes[] = {
    {1, u"opodatkowana"},
    {2, u"zwolniona"},
    {3, u"mieszana"},
};

constexpr VatChoice kDocumentKinds[] = {
    {1, u"Faktura KSeF online (KSEF)"},
    {2, u"Faktura KSeF offline (OFF)"},
    {3, u"Faktura tradycyjna (BFK)"},
    {4, u"Inny dowód (DI)"},
};

constexpr std::uint32_t kKsefOnline = 1;
constexpr std::uint32_t kTraditionalInvoice = 3;
constexpr double kNotApplicable = -2;
constexpr double kUndefined = -3;

// The rate of a line that carries no VAT computed from its rate.
double RateWithoutVatAmount(std::uint32_t qualification, bool fromEntryAmount)
{
    if (qualification == 2)
        return kNotApplicable;
    if (qualification == 128 || (fromEntryAmount && qualification == 2048))
        return kUndefined;
    return 0;
}

TBookItem* OwningBookItem(const TVatRecord& record)
{
    return dynamic_cast<TBookItem*>(record.Owner());
}

} // namespace

std::span<const VatChoice> VatQualificationLines()
{
    return kQualifications;
}

std::span<const VatChoice> VatSalesTypeLines()
{
    return kSalesTypes;
}

std::span<const VatChoice> VatDocumentKinds()
{
    return kDocumentKinds;
}

std::optional<int> PickerLineForValue(std::span<const VatChoice> lines, std::uint32_t value)
{
    if (value == 0)
        return -1;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].Value == value)
            return int(i);
    return std::nullopt;
}

std::uint32_t PickerValueOfLine(std::span<const VatChoice> lines, int line)
{
    return line >= 0 && std::size_t(line) < lines.size() ? lines[line].Value : 0;
}

std::uint32_t DocumentKindForKsefNumber(const QString& ksefNumber, std::uint32_t shownKind)
{
    if (!ksefNumber.isEmpty())
        return kKsefOnline;
    return shownKind == kKsefOnline ? kTraditionalInvoice : shownKind;
}

QString OwningEntryKsefNumber(const TVatRecord& record)
{
    if (const TBookItem* entry = OwningBookItem(record))
        return entry->KsefNo.GetValue();
    if (const auto* entry = dynamic_cast<const TEwBookItem*>(record.Owner()))
        return entry->KsefNo.GetValue();
    return {};
}

VatPartStates VatPartControlStates(const TVatRecord& record, bool skip, std::uint32_t qualification)
{
    VatPartStates states;
    states.Settled = !skip;
    const TBookItem* entry = OwningBookItem(record);
    const TBook* book = entry ? entry->GetBook() : nullptr;
    states.SpecialMarkings = !skip && (!book || book->Year.GetValue() > 2016);
    states.PurchaseFields = !skip && IsPurchaseVatQualification(std::int32_t(qualification));
    states.DateOfSale = !skip && IsSalesVatQualification(std::int32_t(qualification));
    return states;
}

SpecialMarkingsVersion SpecialMarkingsVersionFor(const TVatRecord& record)
{
    const TBookItem* entry = OwningBookItem(record);
    const TBook* book = entry ? entry->GetBook() : nullptr;
    const TBookMonth* month = entry ? entry->GetBookMonth() : nullptr;
    if (!book || !month)
        return SpecialMarkingsVersion::Form2021;
    const int year = book->Year.GetValue();
    if (year < 2020 || (year == 2020 && month->Month.GetValue() < 10))
        return SpecialMarkingsVersion::Form2017;
    return SpecialMarkingsVersion::Form2021;
}

void InitNewVatItem(TVatItem& item, const TVatItemsList& list, bool asInBook,
                    const VatItemDefaults& defaults)
{
    const TBookItem* bookItem = list.GetBookItem();
    const TEwBookItem* ewItem = list.GetEwBookItem();
    const auto* record = dynamic_cast<const TVatRecord*>(list.Owner());
    const std::uint32_t q =
        (bookItem || ewItem) && record ? record->VatQualification.GetValue() : 0;
    const bool hasEntry = bookItem || ewItem;
    const double defaultRate = bookItem ? defaults.BookItemVatRate
                               : ewItem ? defaults.EwBookItemVatRate
                                        : 0.0;
    const bool vatFromRate = HasVatAmountQualification(std::int32_t(q));

    Currency net, vat, gross;
    double rate = 0;
    if (asInBook) {
        const Currency amount = bookItem                    ? bookItem->Amount.GetValue()
                                : ewItem && ewItem->Amounts ? ewItem->Amounts->GetTotal()
                                                            : Currency();
        net = amount;
        if (vatFromRate) {
            rate = defaultRate;
            vat = CalcVatFromNet(amount, rate);
        } else {
            rate = RateWithoutVatAmount(q, true);
        }
        gross = net + vat;
    } else if (list.Owner()) {
        rate = vatFromRate ? (hasEntry ? defaultRate : 0.0) : RateWithoutVatAmount(q, false);
    } else {
        rate = defaults.BookItemVatRate;
    }
    item.NetValue.SetValue(net);
    item.TaxAmount.SetValue(vat);
    item.GrossValue.SetValue(gross);
    item.TaxRate.SetValue(rate);
}

QString AsInBookCaption(const TVatItemsList* list)
{
    return list && list->GetEwBookItem() ? QStringLiteral("Jak do ryczałtu")
                                         : QStringLiteral("Jak do księgi");
}

void ComputeVatItemFromNet(TVatItem& item, Currency net, double rate)
{
    item.NetValue.SetValue(RoundToCents(net));
    item.TaxRate.SetValue(rate);
    item.Recalculate(TVatItem::FromNet);
}

void ComputeVatItemFromGross(TVatItem& item, Currency gross, double rate)
{
    item.GrossValue.SetValue(RoundToCents(gross));
    item.TaxRate.SetValue(rate);
    item.Recalculate(TVatItem::FromGross);
}
