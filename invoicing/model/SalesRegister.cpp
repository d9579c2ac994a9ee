/*
 * Answers which VAT rates the report's live lines use. GetTaxRates scans the list on each call and
 * keeps no result, and the other rate methods are built on it, so their answers follow lines that
 * are added or deleted in between.
 */
#include "SalesRegister.h"

#include <algorithm>

const FvClassDecl& TSalesRegisterRecord::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, {}};
    return kDecl;
}

TSalesRegisterRecord* TSalesRegisterRecordsList::GetRecord(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return dynamic_cast<TSalesRegisterRecord*>(GetItem(index));
}

TSalesRegisterRecord* TSalesRegisterRecordsList::GetLiveRecord(int index) const
{
    return dynamic_cast<TSalesRegisterRecord*>(GetActiveItem(index));
}

int TSalesRegisterRecordsList::GetTaxRates(std::vector<double>& rates) const
{
    rates.clear();
    for (int i = 0; i < GetCount(); ++i) {
        const TSalesRegisterRecord* record = GetRecord(i);
        if (!record || !record->IsNotDeleted())
            continue;
        const double rate = record->VatRate().GetValue();
        // The comparison is exact, so two rates that differ in the last binary digit stay separate
        // entries. Lines at 23, 8 and 23 give 8 and 23 after the sort.
        if (std::find(rates.begin(), rates.end(), rate) == rates.end())
            rates.push_back(rate);
    }
    std::sort(rates.begin(), rates.end());
    return int(rates.size());
}

double TSalesRegisterRecordsList::GetTaxRate(int index) const
{
    std::vector<double> rates;
    GetTaxRates(rates);
    return index >= 0 && std::size_t(index) < rates.size() ? rates[std::size_t(index)] : 0.0;
}

int TSalesRegisterRecordsList::GetTaxRateCount() const
{
    std::vector<double> rates;
    return GetTaxRates(rates);
}

int TSalesRegisterRecordsList::GetPositiveTaxRateCount() const
{
    std::vector<double> rates;
    GetTaxRates(rates);
    // Leaves the zero rate out: for 0, 8 and 23 this gives 2, where GetTaxRateCount gives 3.
    return int(std::count_if(rates.begin(), rates.end(), [](double r) { return r > 0; }));
}

const FvClassDecl& TSalesRegister::Decl()
{
    static constexpr FvOwnedDecl kOwned[] = {FvList<TSalesRegisterRecordsList>(53, 877)};
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}
