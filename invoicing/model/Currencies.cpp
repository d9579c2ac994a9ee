#include "Currencies.h"

#include "Dictionaries.h"
#include "ExactDecimal.h"
#include "Exception.h"
#include "FloatFormat.h"
#include "FvDataObjectFactory.h"
#include "GuiLingo.h"
#include "StoredValues.h"

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

QChar FirstCharOr(const QByteArray& text, QChar fallback)
{
    return text.isEmpty() ? fallback : QString::fromLatin1(text.left(1)).at(0);
}

// The first character of a format that is none of the given letters; null when none is.
QChar SeparatorOf(const QString& format, QStringView letters)
{
    for (const QChar c : format)
        if (!letters.contains(c))
            return c;
    return QChar();
}

// Released by the data unit's end only: destroyed among the statics at exit, a list still held
// would unregister from the core's registry after that registry is gone.
std::unique_ptr<TPublicList>& InterestRatesHolder()
{
    static auto* const list = new std::unique_ptr<TPublicList>;
    return *list;
}

// The position text is "before" in any letter case, or anything else for after.
QString Placed(const QString& amountText, const QString& mark, const QByteArray& position)
{
    if (position.toLower() == "before")
        return mark + u' ' + amountText;
    return amountText + u' ' + mark;
}

} // namespace

const FvClassDecl& TCurrency::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, {}};
    return kDecl;
}

CurrenciesList& Currencies()
{
    static const std::unique_ptr<CurrenciesList> list = [] {
        auto made = std::make_unique<CurrenciesList>();
        made->Retrieve(0);
        return made;
    }();
    return *list;
}

TPublicList& InterestRates()
{
    auto& list = InterestRatesHolder();
    if (!list)
        list = std::make_unique<TPublicList>(90, &CreatePublicList);
    return *list;
}

void ReleaseInterestRates()
{
    InterestRatesHolder().reset();
}

std::uint32_t GetCurrencyIdByISO(const CurrenciesList& currencies, const QByteArray& code)
{
    const QString wanted = QString::fromUtf8(code).toLower();
    for (int i = 0; i < currencies.GetCount(); ++i)
        if (const TCurrency* c = currencies.GetItem(i); c && c->IsoCode().GetLowerCase() == wanted)
            return c->Id();
    return 0;
}

std::uint32_t GetCurrencyIdByISO(const QByteArray& code)
{
    return GetCurrencyIdByISO(Currencies(), code);
}

QByteArray GetCurrencyISOById(const CurrenciesList& currencies, std::uint32_t id)
{
    const TCurrency* c = currencies.FindById(id);
    return c ? c->IsoCode().GetAsUTF8() : QByteArray();
}

QByteArray GetCurrencyISOById(std::uint32_t id)
{
    return GetCurrencyISOById(Currencies(), id);
}

void FillNumberFormatSettings(NumberFormatSettings& settings)
{
    settings.DecimalSeparator = FirstCharOr(GTL_LngStr("NUMBERS", "DecimalSeparator"), u',');
    settings.ThousandSeparator = FirstCharOr(GTL_LngStr("NUMBERS", "ThousandSeparator"), u' ');
    settings.Dates.ShortDateFormat = QString::fromLatin1(GTL_LngStr("NUMBERS", "DateFormat"));
    settings.Dates.DateSeparator = SeparatorOf(settings.Dates.ShortDateFormat, u"dmy");
    settings.Dates.LongTimeFormat = QString::fromLatin1(GTL_LngStr("NUMBERS", "TimeFormat"));
    settings.Dates.TimeSeparator = SeparatorOf(settings.Dates.LongTimeFormat, u"hn");
}

void AppendCurrencySign(const CurrenciesList& currencies, QString& amountText,
                        std::uint32_t currencyId, bool useSign)
{
    const TCurrency* currency = currencyId != 0 ? currencies.FindById(currencyId) : nullptr;
    if (!currency)
        return;
    const QString sign = currency->CurrencySign().GetAsString();
    // "z " stands for the złoty sign that only Polish texts can show.
    const bool signShown = useSign && !sign.isEmpty() &&
                           (sign != u"z "_s || GTL_LngStr("Head", "Symbol").toLower() == "pl");
    if (signShown)
        amountText = Placed(amountText, sign, GTL_LngStr("NUMBERS", "CurrencySignPos"));
    else
        amountText = Placed(amountText, currency->IsoCode().GetAsString(),
                            GTL_LngStr("NUMBERS", "CurrencyISOCodePos"));
}

void AppendCurrencySign(QString& amountText, std::uint32_t currencyId, bool useSign)
{
    AppendCurrencySign(Currencies(), amountText, currencyId, useSign);
}

QString FormatCurrencyAmount(const CurrenciesList& currencies, Currency value,
                             std::uint32_t currencyId, bool useSign, int decimals)
{
    NumberFormatSettings settings;
    FillNumberFormatSettings(settings);
    // Rounded on the amount itself: a double of it may lie just below a half.
    Currency shown = value;
    if (decimals >= 0 && decimals <= 4) {
        try {
            shown = ExactDecimal::FromCurrency(value).ToAmount(
                decimals, ExactDecimal::Rounding::HalfAwayFromZero);
        } catch (const ERangeError&) {
            // Within half a unit of the reach the rounded figure is none: the stored amount is
            // shown with its own decimals, never stored again.
        }
    }
    QString text = FormatFloatNumber(shown.ForDisplay(), std::max(decimals, 0),
                                     settings.DecimalSeparator, settings.ThousandSeparator);
    AppendCurrencySign(currencies, text, currencyId, useSign);
    return text;
}

QString FormatCurrencyAmount(Currency value, std::uint32_t currencyId, bool useSign, int decimals)
{
    return FormatCurrencyAmount(Currencies(), value, currencyId, useSign, decimals);
}

QByteArray TaxRateToDBText(double rate)
{
    if (rate < 0)
        return QByteArray::number(static_cast<long long>(std::trunc(rate)));
    return FloatToDBText(rate / 100, -1);
}

QByteArray CurrencyToDBText(Currency value, int decimals)
{
    const int places = decimals > 0 ? decimals : 2;
    // Two decimals or more: no rounding of an amount passes the reach.
    const Currency rounded = places <= 4 ? RoundCurrency(value, places) : value;
    return FloatToDBText(rounded.ForDisplay(), places);
}

QByteArray CopyAnsiSubtext(const QByteArray& text, int position, int count)
{
    const int start = std::max(position, 1) - 1;
    if (count < 1 || start >= text.size())
        return {};
    return text.mid(start, count);
}
