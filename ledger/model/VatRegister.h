#pragma once

#include "LedgerClassIds.h"
#include "ObjectList.h"
#include "Properties.h"

#include <vector>

// A VAT register built for one query: a line per VAT rate line of each entry's VAT record, the
// record's totals repeated on each line. Never stored.
namespace Lgdataspace {

class TVatRegisterRecord : public TBasicDataObject
{
public:
    explicit TVatRegisterRecord(TBasicDataObject* owner = nullptr, int linkColumn = 0);

    TVarcharProperty SerialNo{this, {}, 482};
    // Sales: date of issue and of sale; purchases: date of reception and of VAT settlement.
    TDateProperty FirstDate{this, 0.0, 483};
    TDateProperty SecondDate{this, 0.0, 484};
    TVarcharProperty CustomerName{this, {}, 485};
    TVarcharProperty CustomerAddress{this, {}, 486};
    TVarcharProperty CustomerNip{this, {}, 487};
    TDoubleProperty TaxRate{this, 0.0, 488};
    TCurrencyProperty NetValue{this, {}, 489};
    TCurrencyProperty TaxAmount{this, {}, 490};
    TCurrencyProperty GrossValue{this, {}, 491};
    TCurrencyProperty TotalNet{this, {}, 492};
    TCurrencyProperty TotalTax{this, {}, 493};
    TCurrencyProperty TotalGross{this, {}, 494};
    // Purchases only.
    TUnsignedIntegerProperty SalesType{this, 0, 495};
    TUnsignedIntegerProperty BookItemPos{this, 0, 496};
    TUnsignedIntegerProperty RegisterId{this, 0, 497};
};

class TVatRegisterRecordsList : public TBasicObjectList
{
public:
    explicit TVatRegisterRecordsList(TBasicDataObject* owner = nullptr, int linkColumn = 0);

    // Among all records, deleted ones included; null past the end.
    virtual TVatRegisterRecord* GetRecord(int index) const;
    // Among the records not marked deleted; null past the end.
    virtual TVatRegisterRecord* GetUndeletedRecord(int index) const;
    // The distinct rates of the records not marked deleted, ascending.
    virtual std::vector<double> GetTaxRates() const;
    // 0 past the last rate.
    virtual double GetTaxRate(int index) const;
    virtual int GetTaxRateCount() const;
    virtual int GetPositiveTaxRateCount() const;
};

class TVatRegister : public TBasicDataObject
{
public:
    explicit TVatRegister(TBasicDataObject* owner = nullptr, int linkColumn = 0);

    // Owned, never null.
    TVatRegisterRecordsList* Records = nullptr;
};

} // namespace Lgdataspace
