#pragma once

#include "Book.h"
#include "DateTime.h"
#include "Jpkvat_v3_0.h"
#include "VatVocabulary.h"

#include <QString>

#include <array>
#include <cstdint>
#include <span>

namespace Lgdataspace {

struct TJpkVat_v3_0_Params
{
    const TBooksList* Books = nullptr;
    TDateTime DateFrom = 0;
    TDateTime DateTo = 0;
    bool Correction = false;
    int CorrectionNo = 0; // read only with Correction
    const TCompany* Company = nullptr;
    QString SystemName;
    JpkVat_v3_0::TJpkVat* Document = nullptr; // initialised, without rows
};

} // namespace Lgdataspace

// Fills the initialised binding of the record from the VAT records of the period in the record's
// VAT-taxable books: header, subject, one sales and/or purchase row per record, the controls
// (left out when their register has no row). Values their types reject go to the binding's
// invalid-value policy; the ledger is only read.
void BuildJpkVat(const Lgdataspace::TJpkVat_v3_0_Params& params);

// ---- How a VAT item counts ----

// What one amount of an item adds to a K_ field: its net or its tax, and how the tax moves the
// register's control sum. With OnlyWith the addition needs that special qualification.
struct JpkVatAddition
{
    int Field = 0; // K_Field; 0: none
    bool Tax = false;
    int Control = 0; // +1 adds the tax to the control sum, -1 subtracts it
    Lgdataspace::SpecialQualifications OnlyWith = {};
};

// One row of the accumulation: for an item whose condition holds, the additions of the sales
// side (when the record is a sales record and SalesSide) and of the purchase side (when it is a
// purchase record and PurchaseSide). A side that applies marks its row used even without
// additions. The first row whose condition holds counts.
struct JpkVatRule
{
    Lgdataspace::VatLineCondition Condition;
    bool SalesSide = false;
    std::array<JpkVatAddition, 2> Sales = {};
    bool PurchaseSide = false;
    std::array<JpkVatAddition, 2> Purchase = {};
};

std::span<const JpkVatRule> JpkVatRules();
