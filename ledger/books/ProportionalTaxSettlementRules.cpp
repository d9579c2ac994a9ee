/*
 * Holds the checks and preparation around settling a purchase entry proportionally, apart from any
 * window. TakeEntryVatLines first fills the settlement from the entry; CheckProportionalSettlement
 * then judges whether the values can be used, and RestartFromEntryQuestion compares the outcome
 * with the entry to decide if the user must be asked. None of them changes the entry.
 */
#include "ProportionalTaxSettlementRules.h"

#include "BookItem.h"
#include "NumberUtils.h"
#include "ProportionalTaxSettlement.h"
#include "VatItem.h"
#include "VatRecord.h"

#include <algorithm>
#include <vector>

using namespace Lgdataspace;

std::optional<SettlementRefusal>
CheckProportionalSettlement(const TProportionalTaxSettlement& settlement)
{
    // The first failing rule is the one returned: source lines, then the VAT share, then the book
    // share.
    const TVatItemsList& items = settlement.VatItems;
    bool any = false;
    // Lines marked deleted stay in the list, so its count alone would not tell whether anything is
    // left to settle.
    for (int i = 0; i < items.GetCount() && !any; ++i)
        any = items.GetItem(i)->IsNotDeleted();
    if (!any)
        return SettlementRefusal{QStringLiteral("Należy wprowadzić wartości do rozliczenia."),
                                 SettlementRefusal::Focus::None};
    // Both ends are allowed: 0 and 1 pass, 1.01 is refused.
    const auto outside = [](double fraction) { return fraction < 0 || fraction > 1; };
    // The share matters only in proportional mode; a value left over from another mode must not
    // block the settlement.
    if (settlement.VatMode == TProportionalTaxSettlement::Proportional &&
        outside(settlement.VatSettledFraction))
        return SettlementRefusal{
            QStringLiteral("Jeżeli wybrano procentowe rozliczenie kwoty VAT, proporcję "
                           "rozliczenia należy wyrazić w zakresie od 0 do 100%."),
            SettlementRefusal::Focus::VatFraction};
    if (settlement.BookMode == TProportionalTaxSettlement::Proportional &&
        outside(settlement.BookSettledFraction))
        return SettlementRefusal{
            QStringLiteral("Jeżeli wybrano procentowe rozliczenie kwoty do księgowania w PKPiR, "
                           "proporcję rozliczenia należy wyrazić w zakresie od 0 do 100%."),
            SettlementRefusal::Focus::BookFraction};
    return std::nullopt;
}

QString SettlementPercentText(double fraction)
{
    // 0.125 becomes 12.5 with up to four decimals, and the trailing zeros are dropped.
    return TrimTrailingZeros(FloatToText(fraction * 100, 4, true, false));
}

namespace {

std::vector<const TVatItem*> ActiveLines(const TVatItemsList& items)
{
    // The pointers belong to the list and hold only while its items live.
    std::vector<const TVatItem*> lines;
    for (int i = 0; i < items.GetCount(); ++i)
        if (const TVatItem* line = items.GetItem(i); line->IsNotDeleted())
            lines.push_back(line);
    return lines;
}

bool SameLine(const TVatItem& a, const TVatItem& b)
{
    // Values are compared exactly, and only the four that TakeEntryVatLines copies.
    return a.NetValue.GetValue() == b.NetValue.GetValue() &&
           a.TaxRate.GetValue() == b.TaxRate.GetValue() &&
           a.TaxAmount.GetValue() == b.TaxAmount.GetValue() &&
           a.GrossValue.GetValue() == b.GrossValue.GetValue();
}

QString AmountText(Currency amount)
{
    return CurrencyToText(amount, 2, true, false);
}

} // namespace

void TakeEntryVatLines(TProportionalTaxSettlement& settlement, const TBookItem& entry)
{
    const TVatRecord* record = entry.VatRecordObject;
    // An entry without a VAT record adds no source line.
    if (!record || !record->Items)
        return;
    for (int i = 0; i < record->Items->GetCount(); ++i) {
        const TVatItem& line = *record->Items->GetItem(i);
        if (!line.IsNotDeleted())
            continue;
        // Lines are appended, so a settlement that already has lines would keep them as well.
        auto& source = static_cast<TVatItem&>(*settlement.VatItems.CreateItem());
        source.NetValue.SetValue(line.NetValue.GetValue());
        source.TaxRate.SetValue(line.TaxRate.GetValue());
        source.TaxAmount.SetValue(line.TaxAmount.GetValue());
        source.GrossValue.SetValue(line.GrossValue.GetValue());
    }
}

QString RestartFromEntryQuestion(const TProportionalTaxSettlement& settlement,
                                 const TBookItem& entry)
{
    const TVatRecord* record = entry.VatRecordObject;
    if (!record || !record->Items)
        return {};
    // Deleted lines are left out on both sides, as they were never copied from the entry.
    const std::vector<const TVatItem*> own = ActiveLines(*record->Items);
    const std::vector<const TVatItem*> source = ActiveLines(settlement.VatItems);
    // The range ends make std::equal compare the counts too, so an added, removed or reordered
    // line counts as a change, and no question is needed.
    if (own.empty() ||
        !std::equal(own.begin(), own.end(), source.begin(), source.end(),
                    [](const TVatItem* a, const TVatItem* b) { return SameLine(*a, *b); }))
        return {};
    Currency net, vat;
    for (const TVatItem* line : own) {
        net = net + line->NetValue.GetValue();
        vat = vat + line->TaxAmount.GetValue();
    }
    const Currency amount = entry.Amount.GetValue();
    const Currency settledAmount = settlement.GetSettledBookAmount();
    const Currency settledNet = settlement.GetSettledVatNet();
    const Currency settledVat = settlement.GetSettledVatTax();
    // All three figures must agree to skip the question: an entry with 23.00 of tax that would be
    // left with 11.50 is asked about even if its amount and net stay the same.
    if (settledAmount == amount && settledNet == net && settledVat == vat)
        return {};
    return QStringLiteral(
               "Wpis nie przechowuje wartości dokumentu źródłowego ani proporcji wcześniejszego "
               "rozliczenia, dlatego rozliczenie zaczyna się od pozycji VAT zapisanych we "
               "wpisie. Jeśli wpis był już rozliczony proporcjonalnie, są to wartości już "
               "rozliczone: wpisz wtedy w części 1 wartości z dokumentu źródłowego.\n\n"
               "Rozliczenie zmieni kwotę wpisu z %1 na %2, a VAT wpisu z %3 netto i %4 podatku "
               "na %5 netto i %6 podatku. Rozliczyć wpis od nowa?")
        .arg(AmountText(amount), AmountText(settledAmount), AmountText(net), AmountText(vat),
             AmountText(settledNet), AmountText(settledVat));
}
