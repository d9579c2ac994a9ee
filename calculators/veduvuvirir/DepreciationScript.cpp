#include "DepreciationScript.h"

#include "Depreciation.h"
#include "NumberUtils.h"
#include "StringUtils.h"

using namespace Qt::StringLiterals;

namespace {

QByteArray Cell(const QString& text)
{
    return "<tcell>" + StrForRenderW(text) + "</tcell>";
}

QString Amount(Currency value)
{
    return CurrencyToText(value, 2, true, false);
}

} // namespace

void TDepreciationScript::GenerateBody()
{
    const CDeprecInput& in = FInput;
    AddParagraph(FTitle, R"( class="h1")"_ba);
    AddParagraph(u"Wartość początkowa: "_s +
                 CurrencyToText(FloatToCurr(in.InitialValue), 2, true, false));
    AddParagraph(u"Stawka roczna: "_s + FloatToText(in.Rate * 100, 4, true, false) + u'%');
    AddParagraph(u"Mnożnik stawki: "_s + FloatToText(in.Multiplier, 4, true, false));
    AddParagraph(u"Miesiąc początkowy: "_s + PadLeft(QString::number(in.StartMonth), u'0', 2) +
                 u'.' + PadLeft(QString::number(in.StartYear), u'0', 4));
    AddParagraph(u"Rodzaj amortyzacji: "_s + (in.Method == 1 ? u"degresywna"_s : u"liniowa"_s));
    QByteArray head = R"(<table class="table"><columns>)"_ba;
    for (const char* width : {"21%", "21%", "15%", "21%", "21%"})
        head += R"(<col width=")" + QByteArray(width) + R"(" textalign="center" />)";
    head += "</columns><trow>";
    for (const QString& caption :
         {u"Rok"_s, u"Kwota /rok"_s, u"Kwota /m-c"_s, u"Ilość m-cy"_s, u"Pozostanie"_s})
        head += Cell(caption);
    head += "</trow>";
    FOutput->append(head);
    if (in.Schedule) {
        for (int i = 0; i < in.Schedule->Count(); ++i) {
            const Vartaxcalc::CAnnualDeprec* row = in.Schedule->Item(i);
            FOutput->append("<trow>"_ba);
            FOutput->append(Cell(QString::number(row->Year)));
            FOutput->append(Cell(Amount(row->Yearly)));
            FOutput->append(Cell(Amount(row->Monthly)));
            FOutput->append(Cell(QString::number(row->Months)));
            FOutput->append(Cell(Amount(row->Remaining)));
            FOutput->append("</trow>"_ba);
        }
    }
    FOutput->append("</table>"_ba);
    GenerateProgramInfo();
}
