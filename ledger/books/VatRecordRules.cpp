/*
 * Derives what the VAT part of an entry shows and stores from plain values and from the record's
 * owner. The constant tables back the pickers, and two lookups search them in opposite directions,
 * from stored value to line and back. Whether the owner is a book entry decides which book year,
 * month and amounts apply, and any other owner falls to the defaults chosen in each function. The
 * functions keep no state between calls, and the ones that fill a VAT line write only to the line
 * passed in.
 */
#include "VatRecordRules.h"

#include "Book.h"
#include "BookItem.h"
#include "BookMonth.h"
#include "CodeLists.h"
#include "EwBookItem.h"
#include "InvoicingHelpers.h"
#include "LedgerValues.h"
#include "RegistryLookups.h"
#include "VatRecord.h"

using namespace Lgdataspace;

namespace {

using Q = VatQualificationCode;
// A picker line is the index in this table, while records hold the value beside the caption.
// Reordering rows therefore moves lines on screen without changing the meaning of stored data.
constexpr VatChoice kQualifications[] = {
    {Stored(Q::Kraj), u"sprzedaż krajowa"},
    {Stored(Q::Zagranica), u"sprzedaż poza krajem"},
    {Stored(Q::Wdt), u"WDT"},
    {Stored(Q::Eksport), u"eksport towarów"},
    {Stored(Q::Wnt), u"WNT"},
    {Stored(Q::ImportTowarow), u"import towarów"},
    {Stored(Q::ImportUslug), u"import usług"},
    {Stored(Q::SprzedazPodatnikNabywca), u"sprzedaż opodatkowana u nabywcy"},
    {Stored(Q::NabycieSt), u"nabycie środków trwałych"},
    {Stored(Q::NabyciePodatnikNabywca), u"nabycie opodatkowane u nabywcy"},
    {Stored(Q::NabyciePozostale), u"nabycie pozostałe"},
    {Stored(Q::Inne), u"inne"},
};

constexpr VatChoice kSalesTypes[] = {{Stored(RelatedSales::Taxed), u"opodatkowana"},
                                     {Stored(RelatedSales::Exempt), u"zwolniona"},
                                     {Stored(RelatedSales::Mixed), u"mieszana"}};

using K = VatDocumentKind;
constexpr VatChoice kDocumentKinds[] = {{Stored(K::Ksef), u"Faktura KSeF online (KSEF)"},
                                        {Stored(K::Off), u"Faktura KSeF offline (OFF)"},
                                        {Stored(K::Bfk), u"Faktura tradycyjna (BFK)"},
                                        {Stored(K::Di), u"Inny dowód (DI)"}};

// The rate of a line that carries no VAT computed from its rate.
double RateWithoutVatAmount(std::uint32_t qualification, bool fromEntryAmount)
{
    // The two markers differ from a plain 0, which is a rate of its own. Inne gets the undefined
    // rate only when the line takes the entry's amount; an empty line under Inne gets 0.
    if (qualification == Stored(Q::Zagranica))
        return kVatRateNotApplicable;
    if (qualification == Stored(Q::SprzedazPodatnikNabywca) ||
        (fromEntryAmount && qualification == Stored(Q::Inne)))
        return kVatRateUndefined;
    return 0;
}

// Null when the record has no owner or its owner is of another type, so callers test the result
// before use.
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
    // Applying the rule to its own result changes nothing, so the kind it returns can be passed in
    // again with the same number.
    if (!ksefNumber.isEmpty())
        return Stored(K::Ksef);
    return shownKind == Stored(K::Ksef) ? Stored(K::Bfk) : shownKind;
}

QString OwningEntryKsefNumber(const TVatRecord& record)
{
    if (const TBookItem* entry = OwningBookItem(record))
        return entry->KsefNo.GetValue();
    if (const auto* entry = dynamic_cast<const TEwBookItem*>(record.Owner()))
        return entry->KsefNo.GetValue();
    return {};
}

bool IsOtherMemberStateVatId(const QString& vatId)
{
    return !OtherMemberStateOf(vatId).isEmpty();
}

QString OtherMemberStateOf(const QString& vatId)
{
    // The code is upper-cased before the comparison, so a prefix typed in small letters is matched
    // against PL as well.
    const QString country = ViesLookupOf(vatId).CountryCode.toUpper();
    return country == u"PL" ? QString() : country;
}

std::uint32_t ImportOfServicesSpecials(std::uint32_t specials, const QString& contractorVatId)
{
    const std::uint32_t art28b = Stored(SpecialVatQualification::Art28bImportOfServices);
    // Only the art. 28b bit is set or cleared; the other markings pass through. A bit already set
    // is cleared when the number does not qualify, so calling this replaces an earlier choice.
    return IsOtherMemberStateVatId(contractorVatId) ? specials | art28b : specials & ~art28b;
}

QString ImportOfServicesCaption(std::uint32_t qualification, std::uint32_t specials)
{
    if (qualification != Stored(Q::ImportUslug))
        return {};
    if (specials & Stored(SpecialVatQualification::Art28bImportOfServices))
        return QStringLiteral("Usługa od podatnika VAT z UE, art. 28b: K_29/K_30");
    return QStringLiteral("Usługa spoza art. 28b: K_27/K_28");
}

VatPartStates VatPartControlStates(const TVatRecord& record, bool skip, std::uint32_t qualification)
{
    VatPartStates states;
    states.Settled = !skip;
    const TBookItem* entry = OwningBookItem(record);
    const TBook* book = entry ? entry->GetBook() : nullptr;
    // A record without a book passes the year test. With a book, 2016 disables the markings and
    // 2017 enables them.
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
    // Both the book and the month are needed to place the entry in time.
    if (!book || !month)
        return SpecialMarkingsVersion::Form2021;
    const int year = book->Year.GetValue();
    // The month counts only within 2020: September 2020 gives the 2017 form, October 2020 and
    // January 2021 the 2021 form.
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
    // Stays 0 unless the list belongs to an entry and its owner is a VAT record.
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
        // A lump-sum entry without amounts, or no entry at all, gives a zero amount.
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
        // Where no VAT was computed it is still zero, so gross equals net. A net of 100.00 at 23
        // gives VAT 23.00 and gross 123.00.
        gross = net + vat;
    } else if (list.Owner()) {
        // Here and in the branch below the amounts stay zero and only the rate is chosen; a list
        // without an owner takes the book rate whatever the qualification.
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
    // A missing list gets the book caption.
    return list && list->GetEwBookItem() ? QStringLiteral("Jak do ryczałtu")
                                         : QStringLiteral("Jak do księgi");
}

void ComputeVatItemFromNet(TVatItem& item, Currency net, double rate)
{
    // Rounding comes first, so the other amounts are derived from the rounded net: 10.004 counts
    // as 10.00. Net and rate must both be in place before Recalculate, which works from them.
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
