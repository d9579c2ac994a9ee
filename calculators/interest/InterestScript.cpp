/*
 * Writes the printout of a finished interest computation as markup appended to FOutput.
 * GenerateBody puts the title, inputs and total first, then a table of the period lines, and
 * closes with the program info. The free functions before it turn dates, rates and interest into
 * text, and rounding happens only there, on the way out.
 */
#include "InterestScript.h"

#include "InterestCalculation.h"
#include "NumberUtils.h"

#include <QDate>
#include <QLocale>

using namespace Qt::StringLiterals;
using namespace Vartaxcalc;

QString CalcDateText(const CCalcDate& date)
{
    // A cleared date (0, 0, 0) makes an invalid QDate, which gives an empty text.
    return QLocale().toString(QDate(date.Year, date.Month, date.Day), QLocale::ShortFormat);
}

QString RateCellText(double rate, std::uint8_t basePeriod, bool showBasePeriod)
{
    QString text = FloatToText(rate * 100, 4, true, false);
    // Any value other than PerYear gets the per-day suffix.
    if (showBasePeriod)
        text += basePeriod == CInterestRate::PerYear ? u" / r"_s : u" / d"_s;
    return text;
}

QString InterestText(const ExactInterest& interest, int decimals)
{
    return CurrencyToText(interest.ToAmount(decimals), decimals, true, false);
}

void TInterestScript::GenerateBody()
{
    // Without a computation nothing is written, not even the title or the program info.
    if (!Calculation)
        return;
    const CInterestCalculation& c = *Calculation;
    AddParagraph(FTitle, R"( class="h1")"_ba);
    AddParagraph(u"Kwota zobowiązania: "_s + FloatToText(c.Capital, 2, true, false));
    AddParagraph(u"Pierwszy dzień naliczania odsetek: "_s + CalcDateText(c.FirstDay));
    AddParagraph(u"Ostatni dzień naliczania odsetek: "_s + CalcDateText(c.LastDay));
    AddParagraph(u"Obliczone odsetki: "_s + InterestText(c.Interest, 2), R"( fontbold="on")"_ba);
    if (c.Lines && c.Lines->Count() > 0) {
        QByteArray head = R"(<table class="table"><columns>)"_ba;
        // Widths, captions and the cell calls below must keep the same count and order.
        for (const char* width : {"21%", "21%", "15%", "21%", "21%"})
            head += R"(<col width=")" + QByteArray(width) + R"(" textalign="center" />)";
        head += "</columns><trow>";
        for (const QString& caption : {u"Od"_s, u"Do"_s, u"Dni"_s, u"Stawka %"_s, u"Kwota"_s})
            head += "<tcell>" + StrForRenderW(caption) + "</tcell>";
        head += "</trow>";
        FOutput->append(head);
        auto cell = [this](const QString& text) {
            FOutput->append("<tcell>" + StrForRenderW(text) + "</tcell>");
        };
        for (int i = 0; i < c.Lines->Count(); ++i) {
            const CInterestAmount& line = *c.Lines->Item(i);
            FOutput->append("<trow>"_ba);
            cell(CalcDateText(line.FirstDay));
            cell(CalcDateText(line.LastDay));
            // A line that starts and ends on the same day counts as 1.
            cell(QString::number(CCalcDate::DaysInclusive(line.FirstDay, line.LastDay)));
            cell(RateCellText(line.Rate, line.BasePeriod, ShowBasePeriod));
            // Four decimals keep fractions that the two-decimal total rounds away.
            cell(InterestText(line.Interest, 4));
            FOutput->append("</trow>"_ba);
        }
        FOutput->append("</table>"_ba);
    }
    GenerateProgramInfo();
}
