#pragma once

#include "VatVocabulary.h"

#include <QString>

#include <cstdint>

// Classifications and short texts of the ledger's codes and flag sets. A classifying function
// answers only for a single listed code: a value with several bits set is never classified.
namespace Lgdataspace {

bool IsSalesVatQualification(std::int32_t code);
bool IsPurchaseVatQualification(std::int32_t code);
bool HasVatAmountQualification(std::int32_t code);
inline bool IsPurchaseVatQualification(VatQualificationCode code)
{
    return IsPurchaseVatQualification(std::int32_t(Stored(code)));
}
bool IsRevenueBookAccount(std::int32_t account);
bool IsExpenseBookAccount(std::int32_t account);
// The receipt class that books a basic document of the type; 0 for none.
std::uint16_t LinkedReceiptClassId(std::uint32_t documentType);

// The caption in the active language (section "DBALIASES"); empty for an unlisted value.
QString VatQualificationToStr(std::int32_t code);
// The caption's key in that section; empty for an unlisted value.
QString VatQualificationKey(std::int32_t code);
// The caption of a stock-taking kind (1 beginning, 2 in-year, 3 end) in the active language;
// empty for another value. Its key in section "DBALIASES"; empty likewise.
QString StockTakingTypeToStr(std::uint32_t type);
QString StockTakingTypeKey(std::uint32_t type);
// The texts of the set bits joined by " | ".
QString ProcedureMarkersToStr(std::uint32_t flags);
QString GtuCodesToStr(std::uint32_t flags);
QString SpecialSalesTypesToStr(std::uint32_t flags);
QString SalesDocumentMarkersToStr(std::uint32_t flags);
QString PurchaseDocumentMarkersToStr(std::uint32_t flags);

} // namespace Lgdataspace
