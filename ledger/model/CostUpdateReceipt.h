#pragma once

#include "BasicDocument.h"

namespace Lgdataspace {

// The month and year whose costs a receipt made at that moment updates.
struct UpdatePeriod
{
    std::uint32_t Month;
    std::uint32_t Year;
};
UpdatePeriod UpdatePeriodAt(TDateTime moment);

// What a cost-update receipt says: the month updated, the amount, the document concerned and
// the evidence of its settlement.
class TCostUpdateReceiptData : public TBasicDataObject
{
public:
    // The update month and year default to the moment of construction.
    explicit TCostUpdateReceiptData(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                    bool bare = false, bool referential = false);

    TUnsignedIntegerProperty UpdateMonth;
    TUnsignedIntegerProperty UpdateYear;
    TCurrencyProperty Amount{this, {}, 1074};
    TVarcharProperty Invoice{this, {}, 1075};
    TVarcharProperty PaymentReceipt{this, {}, 1076};

private:
    TCostUpdateReceiptData(UpdatePeriod period, TBasicDataObject* owner, int linkColumn,
                           bool referential);
};

// The evidence of an update of tax-deductible costs (document types 3 to 5).
class TCostUpdateReceipt : public TBasicDocument
{
public:
    explicit TCostUpdateReceipt(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                bool bare = false, bool referential = false);

    TUnsignedIntegerProperty DataId{this, 0, 1092};

    // Owned; null for a bare object.
    TCostUpdateReceiptData* Data = nullptr;
};

} // namespace Lgdataspace
