#pragma once

#include "DataObject.h"
#include "ObjectFactory.h"
#include "ObjectList.h"
#include "Properties.h"

#include <QByteArray>
#include <QString>

// One currency the calculator knows; its object id is its line in the currency table.
class TCurrency : public TBasicDataObject
{
public:
    static constexpr std::uint16_t kClassId = 16;

    explicit TCurrency(TBasicDataObject* owner = nullptr) : TBasicDataObject(kClassId, owner) {}

    TVarcharProperty NameSingular{this, {}, 322};
    TVarcharProperty NamePlural{this, {}, 323};
    TVarcharProperty NameGenitivePlural{this, {}, 324};
    TVarcharProperty NameEnglish{this, {}, 325};
    TVarcharProperty ISOCode{this, {}, 326};
    TVarcharProperty Symbol{this, {}, 327};
    TVarcharProperty TableLetter{this, {}, 328};
    TUnsignedIntegerProperty Denominator{this, 1, 329};
    TDoubleProperty Rate{this, 1.0, 330};
    TDateProperty RateDate{this, 0, 331};
};

// The calculator's data-object factory: currencies and nothing else; every data version is
// taken.
class TCurrCalcDataObjectFactory final : public TDataObjectFactory
{
public:
    std::unique_ptr<TBasicDataObject> CreateObject(int objectType, bool bare) override;
    bool CompareVersions(const QByteArray&, const QByteArray&) override { return true; }
    bool IsKnownVersion(const QByteArray&) override { return true; }
};
TCurrCalcDataObjectFactory& CurrCalcDataObjectFactory();

using TCurrenciesList = TItemsListBase<TCurrency, TCurrency::kClassId, 0>;

// Fills list from a currency table: UTF-8 (a byte-order mark skipped), one currency a line,
// ten comma-separated fields; a line of fewer fields is skipped, but still counts for the ids.
void LoadCurrencies(TCurrenciesList& list, const QByteArray& table);

// The program's currencies, read from its table on first use.
TCurrenciesList& Currencies();
// The ISO code of the currency with that id; empty when none has it.
QString CurrencyISOById(std::uint32_t id);
