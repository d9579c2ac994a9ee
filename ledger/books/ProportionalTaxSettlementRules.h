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
// Asked before a settlement that still starts from the entry's own VAT lines rewrites the entry.
// The entry keeps neither the source document's values nor the shares an earlier settlement used,
// so those lines may already be the settled part, and settling them again would lose the rest.
// Empty when the source lines were changed, or when the entry's amount and VAT stay as they are.
QString RestartFromEntryQuestion(const Lgdataspace::TProportionalTaxSettlement& settlement,
                                 const Lgdataspace::TBookItem& entry);
