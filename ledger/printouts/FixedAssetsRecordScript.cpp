/*
 * Prints the record of fixed assets for one year as a landscape table, either complete or limited
 * to selected assets. Make prepares page, title and styles, and GenerateContents then walks the
 * asset list and decides which assets get a row. AddAssetRow appends one asset's values to the
 * same flat cell list that begins with the captions. FixedAssetsRecord must be set before Make,
 * and assets chosen through AddSelectedAsset take effect only when SelectedOnly is on.
 */
#include "FixedAssetsRecordScript.h"

#include "AppPrinter.h"
#include "AppSettings.h"
#include "FixedAsset.h"

#include "NumberUtils.h"

#include <QPrinter>

#include <algorithm>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

constexpr const char* kCentred = R"( textalign="center" )";
constexpr TextHold kWhole = TextHold::Whole;
constexpr TextHold kWords = TextHold::Words;
// Fourteen columns whose widths add up to 100. AddAssetRow lists its values in the same order, and
// FittedTableMarkup gets no other link between value and column.
constexpr TableColumn kColumns[] = {
    {3, "center", "", u"L.p.", kWhole},
    {7, "center", "", u"Data nabycia", kWhole},
    {7, "center", "", u"Data przyjęcia do używania", kWhole},
    {7, "center", "", u"Dokument nabycia", kWhole},
    {12, "left", kCentred, u"Określenie środka", kWords},
    {7, "center", "", u"Symbol KŚT", kWhole},
    {7, "right", kCentred, u"Wart. początkowa", kWhole},
    {7, "right", kCentred, u"Zaktualizowana wart. początkowa", kWhole},
    {6, "center", "", u"Stawka amortyzacji", kWhole},
    {7, "right", kCentred, u"Wart. ulepszenia", kWhole},
    {7, "center", "", u"Data likwidacji", kWhole},
    {9, "left", kCentred, u"Przyczyna likwidacji", kWords},
    {7, "right", kCentred, u"Odpis za rok ", kWhole},
    {7, "right", kCentred, u"Odpis narastająco", kWhole}};
// Counted from zero, so a column inserted before it means raising this number. The caption's
// trailing blank separates it from the year: "Odpis za rok 2024".
constexpr std::size_t kYearColumn = 12; // its caption ends with the year

QString Amount(const TCurrencyProperty& value)
{
    return PrintoutAmount(value.GetValue());
}

} // namespace

void TFixedAssetsRecordScript::LoadLayoutParams(const TMySettings& settings)
{
    FLayoutParams->Assign(settings.FixedAssetsLayout());
}

void TFixedAssetsRecordScript::AddSelectedAsset(const TFixedAsset* asset)
{
    // Keeps the pointer, not a copy, so the asset has to stay alive until printing ends. Repeated
    // calls with one asset are harmless, since the list is only searched.
    SelectedAssets.push_back(asset);
}

void TFixedAssetsRecordScript::Make(TScriptLines& output)
{
    BeginDocument(output);
    // Set before SetMetrics, so that page measures taken there are those of the landscape page.
    ApplicationPrinter().setPageOrientation(QPageLayout::Landscape);
    SetMetrics();
    ApplyLayoutParams();
    const TMySettings& settings = Settings();
    FTitle = u"Ewidencja środków trwałych oraz wartości niematerialnych i prawnych dla "_s +
             settings.CompanyDescriptiveName() + u" NIP "_s + settings.CompanyVatid;
    DefineStyles();
    GenerateHeader();
    GenerateContents();
    GenerateFooter();
}

void TFixedAssetsRecordScript::DefineStyles()
{
    // Starts from an empty list, so the two classes below are the only styles left when this
    // returns, however often it is called.
    FStyles.clear();
    FStyles.append(
        R"(<class name="table" border-top="0.1mm" border-right="0.1mm" transparent="on" />)"_ba);
    // Cells draw bottom and left, the table top and right, so each grid line is drawn once.
    FStyles.append(
        R"(<class name="tcell" border-bottom="0.1mm" border-left="0.1mm" padding="0.15ln" />)"_ba);
}

void TFixedAssetsRecordScript::GenerateContents()
{
    FOutput->append(R"(<p fontbold="on">)" + StrForRender(FTitle) + "</p>");
    QStringList cells;
    for (std::size_t i = 0; i < std::size(kColumns); ++i) {
        cells << QString::fromUtf16(kColumns[i].Caption);
        // Compares positions, not texts, so rewording the caption does not break the added year.
        if (i == kYearColumn)
            cells.back() += QString::number(Year);
    }
    const TFixedAssetsList* assets = FixedAssetsRecord->Assets;
    int position = 0;
    for (int i = 0; assets && i < assets->GetCount(); ++i) {
        const TFixedAsset& asset = *assets->GetItem(i);
        // Deleted assets are dropped before counting, so they leave no gap in the numbers.
        if (!asset.IsNotDeleted())
            continue;
        // Counted before the selection test, so a selected asset keeps its number from the full
        // record. With A, a deleted B, C and D, printing D alone shows 3.
        ++position;
        // Selection is matched by address: an equal copy of an asset would not be found.
        if (SelectedOnly &&
            std::find(SelectedAssets.begin(), SelectedAssets.end(), &asset) == SelectedAssets.end())
            continue;
        AddAssetRow(asset, position, cells);
    }
    // 0.15 matches the padding of the "tcell" class.
    FOutput->append(FittedTableMarkup("<table", "<trow>", kColumns, cells, 0.15));
}

void TFixedAssetsRecordScript::AddAssetRow(const TFixedAsset& asset, int position,
                                           QStringList& cells)
{
    Currency yearAmount;
    Currency accumulated;
    const TDepreciationYear* year =
        asset.Years ? asset.Years->FindYear(std::uint32_t(Year)) : nullptr;
    // There are three cases. A year with an entry gives its own total and cumulative figure;
    // without one, the preceding year supplies the cumulative figure and the year's amount stays
    // at its default; with neither, both stay at their defaults.
    if (year) {
        yearAmount = year->Months ? year->Months->GetTotal() : Currency();
        accumulated = year->GetCumulativeDepreciation();
    } else if (const TDepreciationYear* previous =
                   asset.Years ? asset.Years->GetPreviousYear(std::uint32_t(Year)) : nullptr) {
        accumulated = previous->GetCumulativeDepreciation();
    }
    const bool liquidated = asset.Liquidated.GetValue();
    // The rate is printed as a percentage with the multiplier applied: 0.1 with 1.4 gives 14. A
    // zero updated value leaves its cell blank, while the other amounts are printed even when
    // zero. The liquidation cells show "n/d" unless the flag is set.
    cells << QStringList{QString::number(position),
                         PrintoutDate(asset.AcquisitionDate.GetValue()),
                         PrintoutDate(asset.UseDate.GetValue()),
                         asset.AcquisitionDocument.GetValue(),
                         asset.Name.GetValue(),
                         asset.Symbol.GetValue(),
                         PrintoutAmount(asset.GetDepreciableValue()),
                         asset.UpdatedInitialValue.GetValue() == Currency()
                             ? QString()
                             : Amount(asset.UpdatedInitialValue),
                         FloatToText(asset.DepreciationRate.GetValue() * 100 *
                                         asset.DepreciationMultiplier.GetValue(),
                                     4, true, false) +
                             u'%',
                         Amount(asset.ImprovementValue),
                         liquidated ? PrintoutDate(asset.LiquidationDate.GetValue()) : u"n/d"_s,
                         liquidated ? asset.LiquidationReason.GetValue() : u"n/d"_s,
                         PrintoutAmount(yearAmount),
                         PrintoutAmount(accumulated)};
}
