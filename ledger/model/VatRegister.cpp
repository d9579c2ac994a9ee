/*
 * Builds the in-memory VAT register's object tree and answers questions about its tax rates. The
 * register attaches its list of records on construction, and the count and index queries all go
 * through GetTaxRates. The rates are collected anew on each call, so an index holds only until the
 * records change.
 */
#include "VatRegister.h"

#include <algorithm>

namespace Lgdataspace {

TVatRegisterRecord::TVatRegisterRecord(TBasicDataObject* owner, int linkColumn)
    : TBasicDataObject(kVatRegisterRecordClass, owner, linkColumn)
{}

TVatRegisterRecordsList::TVatRegisterRecordsList(TBasicDataObject* owner, int linkColumn)
    : TBasicObjectList(kVatRegisterRecordClass, owner, linkColumn)
{}

TVatRegisterRecord* TVatRegisterRecordsList::GetRecord(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return AsItemOf<TVatRegisterRecord>(GetItem(index));
}

TVatRegisterRecord* TVatRegisterRecordsList::GetUndeletedRecord(int index) const
{
    return index < 0 ? nullptr : AsItemOf<TVatRegisterRecord>(GetActiveItem(index));
}

std::vector<double> TVatRegisterRecordsList::GetTaxRates() const
{
    std::vector<double> rates;
    for (int i = 0; i < GetCount(); ++i) {
        const auto* record = GetRecord(i);
        if (!record || !record->IsNotDeleted())
            continue;
        const double rate = record->TaxRate.GetValue();
        if (std::find(rates.begin(), rates.end(), rate) == rates.end())
            rates.push_back(rate);
    }
    // Ascending order puts the negative rate codes first: records at 23, -1, 8 and 23 give -1, 8,
    // 23, of which GetPositiveTaxRateCount counts two.
    std::sort(rates.begin(), rates.end());
    return rates;
}

double TVatRegisterRecordsList::GetTaxRate(int index) const
{
    const std::vector<double> rates = GetTaxRates();
    // 0.0 is also a genuine rate, so only GetTaxRateCount tells a 0 % rate from an index out of
    // range.
    return index >= 0 && std::size_t(index) < rates.size() ? rates[std::size_t(index)] : 0.0;
}

int TVatRegisterRecordsList::GetTaxRateCount() const
{
    return int(GetTaxRates().size());
}

int TVatRegisterRecordsList::GetPositiveTaxRateCount() const
{
    const std::vector<double> rates = GetTaxRates();
    return int(std::count_if(rates.begin(), rates.end(), [](double r) { return r > 0; }));
}

TVatRegister::TVatRegister(TBasicDataObject* owner, int linkColumn)
    : TBasicDataObject(kVatRegisterClass, owner, linkColumn)
{
    Records = &Attach(std::make_unique<TVatRegisterRecordsList>(this, 497));
}

} // namespace Lgdataspace
