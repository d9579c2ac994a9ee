/*
 * Turns the public fields of one conversion into paragraphs in printing order, from the title down
 * to the result, without computing or checking the figures.
 */
#include "CurrExchangeScript.h"

#include "DateTimeFormat.h"
#include "NumberUtils.h"

#include <QDate>
#include <QDateTime>

#include <cmath>

using namespace Qt::StringLiterals;

TCurrExchangeScript::TCurrExchangeScript()
{
    const QDateTime now = QDateTime::currentDateTime();
    // Counts days from 30 December 1899 with the time as a fraction, so noon adds 0.5.
    FRateDate = double(QDate(1899, 12, 30).daysTo(now.date())) +
                double(now.time().msecsSinceStartOfDay()) / 86400000.0;
}

void TCurrExchangeScript::GenerateBody()
{
    AddParagraph(FTitle, R"( class="h1")"_ba);
    AddParagraph(u"Kwota i waluta źródłowa: "_s + CurrencyToText(FAmount, 2, true, false) + u' ' +
                 FSourceCurrency);
    AddParagraph(u"Waluta docelowa: "_s + FTargetCurrency);
    AddParagraph(u"Kurs: "_s + FloatToText(FRate, 4, true, false));
    // Floor drops the time of day; a date of zero prints as nothing.
    const QString date =
        FRateDate == 0 ? QString() : DateToStr(std::floor(FRateDate), FormatSettingsFromLocale());
    AddParagraph(u"Rodzaj kursu: "_s + (FNBPRate ? u"NBP z "_s + date : u"dowolny / własny"_s));
    AddParagraph(u"Kwota przeliczona: "_s + CurrencyToText(FResult, 2, true, false),
                 R"( fontbold="on")"_ba);
    GenerateProgramInfo();
}
