#pragma once

#include "FvDataObject.h"
#include "ObjectList.h"

#include <vector>

// One line of the VAT sales report.
class TSalesRegisterRecord : public FvClass<TSalesRegisterRecord>
{
public:
    static constexpr std::uint16_t kClassId = 53;
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::UInt(862),   FvProp::UInt(863),    FvProp::Varchar(864), FvProp::Date(865),
        FvProp::Date(866),   FvProp::Varchar(867), FvProp::Varchar(868), FvProp::Varchar(869),
        FvProp::Double(870), FvProp::Money(871),   FvProp::Money(872),   FvProp::Money(873),
        FvProp::Money(874),  FvProp::Money(875),   FvProp::Money(876),   FvProp::UInt(877)};
    static const FvClassDecl& Decl();
    explicit TSalesRegisterRecord(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                  bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
    TDoubleProperty& VatRate() const { return P<870>(); }
};

class TSalesRegisterRecordsList : public TBasicObjectList
{
public:
    explicit TSalesRegisterRecordsList(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                       std::uint32_t parentTypeColumn = 0)
        : TBasicObjectList(TSalesRegisterRecord::kClassId, owner, linkColumn, parentTypeColumn)
    {}

    // Null past the end or for an item of another class.
    virtual TSalesRegisterRecord* GetRecord(int index) const;
    virtual TSalesRegisterRecord* GetLiveRecord(int index) const;
    // The distinct rates of the live lines, ascending; their number.
    virtual int GetTaxRates(std::vector<double>& rates) const;
    // 0 past the end.
    virtual double GetTaxRate(int index) const;
    virtual int GetTaxRateCount() const;
    virtual int GetPositiveTaxRateCount() const;
};

// The VAT sales report: no properties of its own, always with its line list.
class TSalesRegister : public FvClass<TSalesRegister>
{
public:
    static constexpr std::uint16_t kClassId = 54;
    static constexpr std::span<const FvPropertyDecl> kProperties{};
    static const FvClassDecl& Decl();
    // Never bare: the flag is accepted for the factory and ignored.
    explicit TSalesRegister(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool = false,
                            bool referential = false)
        : FvClass(owner, linkColumn, false, referential)
    {}
    TSalesRegisterRecordsList* Records() const { return Owned<TSalesRegisterRecordsList>(0); }
};
