/*
 * Shows the fixed assets as rows of text and opens the chosen one in an asset window shared by all
 * rows. SetList takes the assets, SetupColumns fixes the captions, and FillItem turns one asset
 * into cells in that same order. WindowFor points the shared window at the object and starts its
 * editing before handing it back.
 */
#include "FixedAssetsFrm.h"

#include "DateUtils.h"
#include "FixedAsset.h"
#include "FixedAssetForm.h"
#include "NumberUtils.h"
#include "RecordLists.h"
#include "SmartListModel.h"

#include <QPushButton>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

QString Amount(Currency value)
{
    return CurrencyToText(value, 2, true, false);
}

// Mode 1 with frequency 2 gives "liniowa / kwartalnie". A one-off method shows no frequency, even
// if one is stored.
QString MethodText(const TFixedAsset& asset)
{
    static const QString kModes[] = {u"liniowa"_s, u"degresywna"_s, u"jednorazowa"_s};
    static const QString kFrequencies[] = {u" / miesięcznie"_s, u" / kwartalnie"_s,
                                           u" / rocznie"_s};
    const std::uint32_t mode = asset.DepreciationMode.GetValue();
    const std::uint32_t frequency = asset.DepreciationFrequency.GetValue();
    // The values are unsigned, so subtracting 1 from an unset 0 would wrap to a huge index; values
    // outside the table give an empty cell.
    if (mode < 1 || mode > 3)
        return {};
    QString text = kModes[mode - 1];
    if (mode != TFixedAsset::dmOneOff && frequency >= 1 && frequency <= 3)
        text += kFrequencies[frequency - 1];
    return text;
}

} // namespace

TFixedAssetsFrame::TFixedAssetsFrame(UiServices& ui, TFixedAssetWnd& assetWnd, QWidget* parent)
    : RecordListFrame(ui, Rows::Numbered, parent), FAssetWnd(assetWnd)
{
    setObjectName(u"FixedAssetsFrame"_s);
    BAdd->setText(u"Dodaj..."_s);
    // Called from this constructor because a virtual call made while the base is being constructed
    // would not reach this override.
    SetupColumns();
}

void TFixedAssetsFrame::SetupColumns()
{
    SetUpRecordColumns(*this,
                       {{u"Lp."_s, Qt::AlignCenter},
                        {u"Nazwa / opis"_s, Qt::AlignLeft},
                        {u"Symbol KŚT"_s, Qt::AlignCenter},
                        {u"Wprowadzono"_s, Qt::AlignCenter},
                        {u"Wart. początkowa"_s, Qt::AlignRight},
                        {u"Sposób amortyzacji"_s, Qt::AlignCenter},
                        {u"Stawka"_s, Qt::AlignCenter},
                        {u"Umorzono"_s, Qt::AlignRight},
                        {u"Pozostało"_s, Qt::AlignRight},
                        {u"Likwidacja"_s, Qt::AlignCenter}},
                       {0.05, 0.04, 0.18, 0.085, 0.075, 0.075, 0.17, 0.075, 0.075, 0.075, 0.075});
}

// Rows whose object is not a fixed asset are left unfilled.
void TFixedAssetsFrame::FillItem(TSmartListItem& item)
{
    const auto* asset = dynamic_cast<const TFixedAsset*>(ObjectOf(item));
    if (!asset)
        return;
    const bool oneOff = asset->DepreciationMode.GetValue() == TFixedAsset::dmOneOff;
    // The order must match the captions in SetupColumns. The rate is the effective one in percent:
    // a stored 0.2 with multiplier 2 shows as 40%. One-off assets have no periodic rate and show
    // "n/d".
    const QString texts[] = {QString::number(item.GetIndex() + 1),
                             asset->Name.GetValue(),
                             asset->Symbol.GetValue(),
                             DateToText(asset->UseDate.GetValue(), false),
                             Amount(asset->GetDepreciableValue()),
                             MethodText(*asset),
                             oneOff ? u"n/d"_s
                                    : FloatToText(asset->DepreciationRate.GetValue() * 100 *
                                                      asset->DepreciationMultiplier.GetValue(),
                                                  4, true, false) +
                                          u'%',
                             Amount(asset->GetTotalDepreciation()),
                             Amount(asset->GetRemainingValue()),
                             asset->Liquidated.GetValue()
                                 ? DateToText(asset->LiquidationDate.GetValue(), false)
                                 : u"n/d"_s};
    // Texts go to columns 1 to 10; column 0 is not written here.
    for (int c = 0; c < int(std::size(texts)); ++c)
        item.SetValues(c + 1, texts[c]);
}

void TFixedAssetsFrame::SetList(TBasicObjectList* list)
{
    TakeList(list, FAssets);
}

TBaseForm* TFixedAssetsFrame::WindowFor(TDataObject& object)
{
    // The same window serves each row, so the object is replaced before BeginEdit; otherwise
    // editing would begin with the previously opened asset.
    FAssetWnd.Object = &object;
    FAssetWnd.BeginEdit(true);
    return &FAssetWnd;
}

QString TFixedAssetsFrame::ObjectCaption(const TDataObject& object) const
{
    const auto* asset = dynamic_cast<const TFixedAsset*>(&object);
    return asset ? asset->Name.GetValue() : QString();
}
