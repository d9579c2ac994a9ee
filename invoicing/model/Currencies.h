#pragma once

#include "Currency.h"
#include "DateTimeFormat.h"
#include "FvDataObject.h"
#include "ObjectList.h"

class TPublicList;

// One entry of the currency dictionary; its object id is the currency id.
class TCurrency : public FvClass<TCurrency>
{
public:
    static constexpr std::uint16_t kClassId = 31;
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::Varchar(322),
        FvProp::Varchar(323),
        FvProp::Varchar(324),
        FvProp::Varchar(325),
        FvProp::Varchar(326),
        FvProp::Varchar(327),
        FvProp::Varchar(328),
        FvProp::UInt(329, 1),
        FvProp::Double(330, 1.0),
        FvProp::Date(331),
        FvProp::Varchar(332).Since(FvVersion::FV390VAR23, WmVersion::WM170VAR23)};
    static const FvClassDecl& Decl();
    // Free-standing: the owner and link are there only for the factory's uniform call.
    explicit TCurrency(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                       bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
    TVarcharProperty& IsoCode() const { return P<326>(); }
    TVarcharProperty& CurrencySign() const { return P<327>(); }
    TVarcharProperty& TableType() const { return P<328>(); }
    // The number of units the rate is quoted for.
    TUnsignedIntegerProperty& Denominator() const { return P<329>(); }
    TDoubleProperty& ExchangeRate() const { return P<330>(); }
    TDateProperty& RateDate() const { return P<331>(); }
    TVarcharProperty& TableNumber() const { return P<332>(); }
};

using CurrenciesList = TItemsListBase<TCurrency, 31, 21>;

// The process-wide currencies, made and loaded on the first call; they live until the process
// ends. Loading raises what the database client raises.
CurrenciesList& Currencies();
// The process-wide public list of statutory interest-rate periods, made on the first call.
TPublicList& InterestRates();
// Drops the interest-rate list (the data unit's end).
void ReleaseInterestRates();

// The look-ups over a given list; the one-argument forms use Currencies().
std::uint32_t GetCurrencyIdByISO(const CurrenciesList& currencies, const QByteArray& code);
std::uint32_t GetCurrencyIdByISO(const QByteArray& code);
QByteArray GetCurrencyISOById(const CurrenciesList& currencies, std::uint32_t id);
QByteArray GetCurrencyISOById(std::uint32_t id);

// The separators and formats of section "NUMBERS" of the active GUI language.
struct NumberFormatSettings
{
    QChar DecimalSeparator;
    QChar ThousandSeparator;
    TFormatSettings Dates;
};
void FillNumberFormatSettings(NumberFormatSettings& settings);

// The amount text with the currency's sign (when asked and it has one) or ISO code, before or
// after it as the GUI language places them; unchanged for currency 0 or an unknown id.
void AppendCurrencySign(const CurrenciesList& currencies, QString& amountText,
                        std::uint32_t currencyId, bool useSign);
void AppendCurrencySign(QString& amountText, std::uint32_t currencyId, bool useSign);
// The amount with thousands grouping and the decimals in the GUI language's separators, then
// its currency as AppendCurrencySign puts it.
QString FormatCurrencyAmount(const CurrenciesList& currencies, Currency value,
                             std::uint32_t currencyId, bool useSign, int decimals);
QString FormatCurrencyAmount(Currency value, std::uint32_t currencyId, bool useSign, int decimals);

// The number texts of query cells: "." and no grouping on every locale. A negative (special)
// rate is its whole part; any other rate the fraction rate / 100.
QByteArray TaxRateToDBText(double rate);
// decimals <= 0 give 2.
QByteArray CurrencyToDBText(Currency value, int decimals);
// From the 1-based position, at most count characters; empty past the end or for count < 1.
QByteArray CopyAnsiSubtext(const QByteArray& text, int position, int count);
