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
constexpr TableColumn kColumns[] = {{"3%", "center", "", u"L.p."},
                                    {"7%", "center", "", u"Data nabycia"},
                                    {"7%", "center", "", u"Data przyjęcia do używania"},
                                    {"7%", "center", "", u"Dokument nabycia"},
                                    {"12%", "left", kCentred, u"Określenie środka"},
                                    {"7%", "center", "", u"Symbol KŚT"},
                                    {"7%", "right", kCentred, u"Wart. początkowa"},
                                    {"7%", "right", kCentred, u"Zaktualizowana wart. początkowa"},
                                    {"6%", "center", "", u"Stawka amortyzacji"},
                                    {"7%", "right", kCentred, u"Wart. ulepszenia"},
                                    {"7%", "center", "", u"Data likwidacji"},
                                    {"9%", "left", kCentred, u"Przyczyna likwidacji"},
                                    {"7%", "right", kCentred, u"Odpis za rok "},
                                    {"7%", "right", kCentred, u"Odpis narastająco"}};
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
    SelectedAssets.push_back(asset);
}

void TFixedAssetsRecordScript::Make(TScriptLines& output)
{
    BeginDocument(output);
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
    FStyles.clear();
    FStyles.append(
        R"(<class name="table" border-top="0.1mm" border-right="0.1mm" transparent="on" />)"_ba);
    FStyles.append(
        R"(<class name="tcell" border-bottom="0.1mm" border-left="0.1mm" padding="0.15ln" />)"_ba);
}

void TFixedAssetsRecordScript::GenerateContents()
{
    FOutput->append(R"(<p fontbold="on">)" + StrForRender(FTitle) + "</p>");
    QByteArray head = "<table><columns>";
    head += ColumnsMarkup(kColumns);
    head += "</columns><trow>";
    for (std::size_t i = 0; i < std::size(kColumns); ++i) {
        const TableColumn& column = kColumns[i];
        QString caption = QString::fromUtf16(column.Caption);
        if (i == kYearColumn)
            caption += QString::number(Year);
        head += CaptionCellMarkup(column, StrForRender(caption));
    }
    head += "</trow>";
    FOutput->append(head);

    const TFixedAssetsList* assets = FixedAssetsRecord->Assets;
    int position = 0;
    for (int i = 0; assets && i < assets->GetCount(); ++i) {
        const TFixedAsset& asset = *assets->GetItem(i);
        if (!asset.IsNotDeleted())
            continue;
        ++position;
        if (SelectedOnly &&
            std::find(SelectedAssets.begin(), SelectedAssets.end(), &asset) == SelectedAssets.end())
            continue;
        GenerateAssetRow(asset, position);
    }
    FOutput->append("</table>"_ba);
}

void TFixedAssetsRecordScript::GenerateAssetRow(const TFixedAsset& asset, int position)
{
    Currency yearAmount;
    Currency accumulated;
    const TDepreciationYear* year =
        asset.Years ? asset.Years->FindYear(std::uint32_t(Year)) : nullptr;
    if (year) {
        yearAmount = year->Months ? year->Months->GetTotal() : Currency();
        accumulated = year->GetCumulativeDepreciation();
    } else if (const TDepreciationYear* previous =
                   asset.Years ? asset.Years->GetPreviousYear(std::uint32_t(Year)) : nullptr) {
        accumulated = previous->GetCumulativeDepreciation();
    }
    const bool liquidated = asset.Liquidated.GetValue();
    const QString cells[] = {QString::number(position),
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
    QByteArray row = "<trow>";
    for (const QString& cell : cells)
        row += "<tcell>" + StrForRender(cell) + "</tcell>";
    row += "</trow>";
    FOutput->append(row);
}
