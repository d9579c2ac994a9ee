/*
 * Carries amounts and settings between a lump-sum record and the texts its windows show. Position
 * i of the amount texts always belongs to kLumpSumRates[i], and an empty text means no amount at
 * that rate, both when reading and when storing. Loading and saving the settings build on the same
 * two amount functions.
 */
#include "EwBookSettings.h"

#include "EwBook.h"

#include "BookSettings.h"
#include "NumberUtils.h"
#include "TextTrim.h"

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

// The texts are sized by kLumpSumRateCount but indexed along with kLumpSumRates; if the two
// differed, a rate would be left out or an index would run past the end.
static_assert(std::size(kLumpSumRates) == kLumpSumRateCount);

QString LumpSumRateLabel(double rate)
{
    // The rates carry at most one decimal; a comma whatever the locale, as the forms write them.
    QString text = QString::number(rate, 'f', 1);
    // QString::number writes a point in any locale, so this test has to come before the point
    // becomes a comma.
    if (text.endsWith(u".0"_s))
        text.chop(2);
    return text.replace(u'.', u',');
}

QString LumpSumRatePickText(double rate)
{
    return QString::number(rate, 'f', 1).replace(u'.', u',') + u'%';
}

QString LumpSumAmountEditName(double rate)
{
    // The rate in hundredths, padded to four digits: 8.5 gives 850 and "0850", 12 gives "1200".
    // Rounding keeps a product a hair below the whole number from losing one.
    return u"EAmount"_s + QString::number(qRound(rate * 100)).rightJustified(4, u'0');
}

int LumpSumRateIndex(double rate)
{
    for (std::size_t i = 0; i < kLumpSumRateCount; ++i)
        if (kLumpSumRates[i] == rate)
            return int(i);
    return -1;
}

LumpSumAmountTexts ReadLumpSumAmounts(const TEwBookAmountsList& amounts)
{
    LumpSumAmountTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (const TEwBookAmount* amount = amounts.FindRate(kLumpSumRates[i]))
            texts[i] = CurrencyToText(amount->Amount.GetValue(), 2, true, false);
    }
    return texts;
}

void StoreLumpSumAmounts(const LumpSumAmountTexts& texts, TEwBookAmountsList& amounts)
{
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The trimmed text decides, so input that trims to nothing removes the rate instead of
        // setting it to 0.
        const QString text = TrimControls(texts[i]).toString();
        if (text.isEmpty())
            amounts.RemoveRate(kLumpSumRates[i]);
        else
            amounts.SetAmountAtRate(TextToRoundedCurrency(text, 2), kLumpSumRates[i]);
    }
}

EwBookSettingsValues LoadEwBookSettings(const TEwBook& record)
{
    EwBookSettingsValues v;
    v.Year = record.Year.GetValue();
    v.FirstMonth = record.FirstMonth.GetValue();
    v.Continues = record.HasExternalPredecessor.GetValue();
    if (record.InitialAmounts)
        v.Amounts = ReadLumpSumAmounts(*record.InitialAmounts);
    v.SkipFromHealth = CurrencyToText(record.InitialSkipFromHealth.GetValue(), 2, true, false);
    v.InitialItemPos = OfferedInitialItemPos(record.InitialItemPos.GetValue());
    v.DefaultRate = record.DefaultRate.GetValue();
    v.VatTaxable = record.VatTaxable.GetValue();
    return v;
}

void SaveEwBookSettings(const EwBookSettingsValues& values, TEwBook& record)
{
    if (record.Id() == 0)
        record.Year.SetValue(values.Year);
    record.FirstMonth.SetValue(values.FirstMonth);
    record.HasExternalPredecessor.SetValue(values.Continues);
    // Without a predecessor nine empty texts are passed, so the storing function removes every
    // rate.
    if (record.InitialAmounts)
        StoreLumpSumAmounts(values.Continues ? values.Amounts : LumpSumAmountTexts{},
                            *record.InitialAmounts);
    if (values.Continues) {
        record.InitialSkipFromHealth.SetValue(TextToRoundedCurrency(values.SkipFromHealth, 2));
        // A text that yields no number leaves the record's first entry number unchanged.
        if (const std::optional<std::int32_t> pos = InitialItemPosOf(values.InitialItemPos))
            record.InitialItemPos.SetValue(std::uint32_t(*pos));
    }
    record.DefaultRate.SetValue(values.DefaultRate);
    record.VatTaxable.SetValue(values.VatTaxable);
    // With a first month of 4, months 1 to 3 become not applicable. Moving it back to 2 later does
    // not give months 2 and 3 another status here.
    for (int i = 0; record.Months && i < record.Months->GetCount(); ++i) {
        TEwBookMonth& month = *record.Months->GetItem(i);
        if (month.Month.GetValue() < values.FirstMonth)
            month.Status.SetValue(TEwBookMonth::NotApplicable);
    }
}
