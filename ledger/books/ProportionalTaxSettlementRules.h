#pragma once

#include <QString>

#include <optional>

namespace Lgdataspace {
class TBookItem;
class TProportionalTaxSettlement;
} // namespace Lgdataspace

// Why a proportional settlement cannot be applied, and which edit then takes the focus.
struct SettlementRefusal
{
    enum class Focus
    {
        None,
        VatFraction,
        BookFraction
    };
    QString Message;
    Focus FocusOn = Focus::None;
};

// None when the settlement may be applied to the entry.
std::optional<SettlementRefusal>
CheckProportionalSettlement(const Lgdataspace::TProportionalTaxSettlement& settlement);
// A fraction of 1 as the percentage typed in its edit, in the shortest form ("100", "12,5").
QString SettlementPercentText(double fraction);
// The settlement's source lines start as the entry's own VAT lines (those not marked deleted):
// the document's values are in the entry already and need not be typed again.
void TakeEntryVatLines(Lgdataspace::TProportionalTaxSettlement& settlement,
                       const Lgdataspace::TBookItem& entry);
