#include "ProportionalTaxSettlementRules.h"

#include "BookItem.h"
#include "NumberUtils.h"
#include "ProportionalTaxSettlement.h"
#include "VatItem.h"
#include "VatRecord.h"

using namespace Lgdataspace;

std::optional<SettlementRefusal>
CheckProportionalSettlement(const TProportionalTaxSettlement& settlement)
{
    const TVatItemsList& items = settlement.VatItems;
    bool any = false;
    for (int i = 0; i < items.GetCount() && !any; ++i)
        any = items.GetItem(i)->IsNotDeleted();
    if (!any)
        return SettlementRefusal{QStringLiteral("Należy wprowadzić wartości do rozliczenia."),
                                 SettlementRefusal::Focus::None};
    const auto outside = [](double fraction) { return fraction < 0 || fraction > 1; };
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
    return TrimTrailingZeros(FloatToText(fraction * 100, 4, true, false));
}

void TakeEntryVatLines(TProportionalTaxSettlement& settlement, const TBookItem& entry)
{
    const TVatRecord* record = entry.VatRecordObject;
    if (!record || !record->Items)
        return;
    for (int i = 0; i < record->Items->GetCount(); ++i) {
        const TVatItem& line = *record->Items->GetItem(i);
        if (!line.IsNotDeleted())
            continue;
        auto& source = static_cast<TVatItem&>(*settlement.VatItems.CreateItem());
        source.NetValue.SetValue(line.NetValue.GetValue());
        source.TaxRate.SetValue(line.TaxRate.GetValue());
        source.TaxAmount.SetValue(line.TaxAmount.GetValue());
        source.GrossValue.SetValue(line.GrossValue.GetValue());
    }
}
