/*
 * Prints the card of one fixed asset: a table of identification data, a table of depreciation
 * settings and, if a year is chosen and found, that year's monthly plan. The first two are written
 * row by row through LabelRows. The plan is gathered as a flat list of cells while two running
 * amounts, accumulated and remaining, move from month to month. Asset is dereferenced unchecked,
 * so it must be set before Make.
 */
#include "FixedAssetScript.h"

#include "FixedAsset.h"

#include "NumberUtils.h"

#include <utility>
#include <vector>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

using LabelRow = std::pair<QString, QString>;

// Label rows of the two-column tables, all on one line.
QByteArray LabelRows(const std::vector<LabelRow>& rows)
{
    // Returns rows only. The caller opens the table with kTwoColumns and closes it, which lets
    // GenerateContents add rows in several steps.
    QByteArray line;
    for (const auto& [label, value] : rows)
        line += "<trow><tcell>" + StrForRender(label) +
                R"(</tcell><tcell class="rightcell"><text valign="middle">)" + StrForRender(value) +
                "</text></tcell></trow>";
    return line;
}

QString Number(double value)
{
    return FloatToText(value, 4, true, false);
}

// The plan adds its cells in fours in this order, so each branch there has to supply all four.
// Equal widths of 1 give the columns equal shares.
constexpr TableColumn kPlanColumns[] = {
    {1, "center", "", u"Miesiąc", TextHold::Words},
    {1, "center", "", u"Wartość umorzenia", TextHold::Whole},
    {1, "center", "", u"Umorzenia narastająco", TextHold::Whole},
    {1, "center", "", u"Pozostało do umorzenia", TextHold::Whole}};

constexpr const char* kTwoColumns =
    R"(<table><columns><col width="35%" /><col width="65%" /></columns>)";

} // namespace

void TFixedAssetScript::LoadLayoutParams(const TMySettings&)
{}

void TFixedAssetScript::Make(TScriptLines& output)
{
    BeginDocument(output);
    ApplyLayoutParams();
    SetMetrics();
    FTitle = Asset->Name.GetValue();
    DefineStyles();
    GenerateHeader();
    GenerateContents();
    GenerateFooter();
}

void TFixedAssetScript::DefineStyles()
{
    FStyles.append(HeadingStyle("h1", "1ln"));
    FStyles.append(HeadingStyle("h2", "0.5ln"));
    // A blank between the first two attributes keeps the markup well formed.
    FStyles.append(
        R"(<class name="table" transparent="on" cellpadding-top="0.3ln" )"
        R"(cellpadding-bottom="0.3ln" cellpadding-right="0.3ln" margin-bottom="1.5ln"/>)"_ba);
    FStyles.append(R"(<class name="rightcell" padding-left="2ln" />)"_ba);
    // The table draws the top and right lines and the cells their bottom and left ones, so
    // neighbouring cells don't draw the same line twice.
    FStyles.append(R"(<class name="deprectable" transparent="on" border-top="0.1mm" )"
                   R"(border-right="0.1mm" cellborder-bottom="0.1mm" cellborder-left="0.1mm" )"
                   R"(cellpadding="0.3ln" />)"_ba);
}

void TFixedAssetScript::GenerateContents()
{
    const TFixedAsset& a = *Asset;
    FOutput->append(R"(<div class="h1">)" + StrForRender(u"KARTA ŚRODKA TRWAŁEGO"_s) + "</div>");
    FOutput->append(QByteArray(kTwoColumns));
    FOutput->append(
        LabelRows({{u"Opis środka trwałego:"_s, a.Name.GetValue()},
                   {u"Symbol KŚT:"_s, a.Symbol.GetValue()},
                   {u"Data nabycia:"_s, PrintoutDate(a.AcquisitionDate.GetValue())},
                   {u"Dokument nabycia:"_s, a.AcquisitionDocument.GetValue()},
                   {u"Wprowadzono do ewidencji:"_s, PrintoutDate(a.RegistrationDate.GetValue())},
                   {u"Przyjęto do używania:"_s, PrintoutDate(a.UseDate.GetValue())}}));
    // Date and reason appear only for a liquidated asset; otherwise a single row says "NIE",
    // whatever those fields hold.
    if (a.Liquidated.GetValue())
        FOutput->append(
            LabelRows({{u"Zlikwidowano / zbyto:"_s, u"TAK"_s},
                       {u"Data likwidacji / zbycia:"_s, PrintoutDate(a.LiquidationDate.GetValue())},
                       {u"Przyczyna likwidacji / zbycia:"_s, a.LiquidationReason.GetValue()}}));
    else
        FOutput->append(LabelRows({{u"Zlikwidowano / zbyto:"_s, u"NIE"_s}}));
    FOutput->append("</table>"_ba);

    FOutput->append(R"(<div class="h2">)" + StrForRender(u"Parametry amortyzacji"_s) + "</div>" +
                    kTwoColumns);
    static const QString kMethods[] = {u"liniowa"_s, u"degresywna"_s, u"jednorazowa"_s};
    static const QString kFrequencies[] = {u" / miesięcznie"_s, u" / kwartalnie"_s,
                                           u" / rocznie"_s};
    const std::uint32_t method = a.DepreciationMode.GetValue();
    const std::uint32_t frequency = a.DepreciationFrequency.GetValue();
    // The stored codes start at 1 and the arrays at 0, hence the range check and the minus one.
    // Codes outside 1 to 3 give blank text. Method 2 with frequency 1 reads "degresywna /
    // miesięcznie"; method 3 gets no frequency.
    QString methodText = method >= 1 && method <= 3 ? kMethods[method - 1] : QString();
    if ((method == 1 || method == 2) && frequency >= 1 && frequency <= 3)
        methodText += kFrequencies[frequency - 1];
    const double rate = a.DepreciationRate.GetValue();
    const double coefficient = a.DepreciationMultiplier.GetValue();
    // The rate is stored as a fraction. With rate 0.2 and coefficient 2 the row shows 40 percent,
    // then 20 percent and the coefficient 2 in brackets; a coefficient of exactly 1 drops the
    // brackets.
    QString rateText = Number(rate * 100 * coefficient) + u'%';
    if (coefficient != 1)
        rateText +=
            u" ("_s + Number(rate * 100) + u"% x współczynnik "_s + Number(coefficient) + u')';
    QString values = PrintoutAmount(a.InitialValue.GetValue());
    // A zero updated value counts as not set, so only the initial value is printed.
    if (a.UpdatedInitialValue.GetValue() != Currency())
        values += u" / "_s + PrintoutAmount(a.UpdatedInitialValue.GetValue());
    FOutput->append(LabelRows({{u"Metoda:"_s, methodText}}));
    FOutput->append(LabelRows({{u"Stawka roczna:"_s, rateText}}));
    FOutput->append(
        LabelRows({{u"Wartość początkowa / wartość początkowa zaktualizowana:"_s, values}}));
    FOutput->append(LabelRows({{u"Wartość ulepszeń zwiększających wartość początkową:"_s,
                                PrintoutAmount(a.ImprovementValue.GetValue())}}));
    FOutput->append(LabelRows({{u"Data pierwszego odpisu amortyzacyjnego:"_s,
                                PrintoutDate(a.DepreciationStart.GetValue())}}) +
                    "</table>");

    const TDepreciationYear* year = a.Years ? a.Years->FindYear(std::uint32_t(Year)) : nullptr;
    // Year 0 or below, or a year the asset has no entry for, ends the card here. Both tables above
    // are already closed, so the markup is complete at this point. Past this line a.Years is known
    // not to be null.
    if (!year || Year <= 0)
        return;
    FOutput->append(R"(<div class="h2">)" +
                    StrForRender(u"Plan umorzeń na rok "_s + QString::number(Year)) + "</div>");
    QStringList cells;
    for (const TableColumn& column : kPlanColumns)
        cells << QString::fromUtf16(column.Caption);

    const TDepreciationYear* previous = a.Years->GetPreviousYear(std::uint32_t(Year));
    // The plan starts from the cumulative figure of the preceding year, or from the asset's own
    // PreviousDepreciation if there is no such year.
    Currency accumulated =
        previous ? previous->GetCumulativeDepreciation() : a.PreviousDepreciation.GetValue();
    // Accumulated and remaining always add up to the depreciable value. From 12000 with 3000
    // accumulated, 9000 remains; a month of 200 then prints 3200 and 8800.
    Currency remaining = a.GetDepreciableValue() - accumulated;
    cells << u"z przeniesienia"_s << u"-"_s << PrintoutAmount(accumulated)
          << PrintoutAmount(remaining);
    for (std::uint32_t m = 1; m <= 12; ++m) {
        const TDepreciationMonth* month = year->Months ? year->Months->FindMonth(m) : nullptr;
        // A month without an entry gets no row at all, unlike a month with a zero amount, which is
        // listed with a dash.
        if (!month)
            continue;
        const Currency amount = month->Amount.GetValue();
        // Both amounts are updated before the row is written, so it shows the state after that
        // month's write-off.
        accumulated += amount;
        remaining -= amount;
        cells << PrintoutMonthName(int(m));
        // The two empty strings hold the places of the running amounts; without them the later
        // cells would slip into the wrong columns.
        if (amount == Currency())
            cells << u"-"_s << QString() << QString();
        else
            cells << PrintoutAmount(amount) << PrintoutAmount(accumulated)
                  << PrintoutAmount(remaining);
    }
    // 0.3 matches the cell padding of the "deprectable" class in DefineStyles.
    FOutput->append(FittedTableMarkup(R"(<table class="deprectable")", R"(<trow fontbold="on">)",
                                      kPlanColumns, cells, 0.3));
}
