/*
 * Lists fixed assets one per row and opens the asset window to add or change one. RowTexts turns
 * an asset into ten cell texts, in the order of the ten columns handed to the base constructor, so
 * the two lists must change together. EditNew and EditItem share one asset window: both point it
 * at the object, begin an edit and run it modally, and they touch the shown rows only after an
 * accept.
 */
#include "FixedAssetsFrm.h"

#include "DateUtils.h"
#include "FixedAsset.h"
#include "FixedAssetForm.h"
#include "NumberUtils.h"
#include "UiServices.h"

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

QString Amount(Currency value)
{
    return CurrencyToText(value, 2, true, false);
}

// Mode and frequency count from 1 while the tables count from 0. Mode 2 with frequency 1 reads
// "degresywna / miesięcznie"; a mode outside 1 to 3 gives an empty text.
QString MethodText(const TFixedAsset& asset)
{
    static const QString kModes[] = {u"liniowa"_s, u"degresywna"_s, u"jednorazowa"_s};
    static const QString kFrequencies[] = {u" / miesięcznie"_s, u" / kwartalnie"_s,
                                           u" / rocznie"_s};
    const std::uint32_t mode = asset.DepreciationMode.GetValue();
    const std::uint32_t frequency = asset.DepreciationFrequency.GetValue();
    if (mode < 1 || mode > 3)
        return {};
    QString text = kModes[mode - 1];
    // A one-off write-off has no frequency to name, and a frequency outside 1 to 3 leaves the mode
    // standing alone.
    if (mode != TFixedAsset::dmOneOff && frequency >= 1 && frequency <= 3)
        text += kFrequencies[frequency - 1];
    return text;
}

} // namespace

TFixedAssetsFrame::TFixedAssetsFrame(UiServices& ui, TFixedAssetWnd& assetWnd, QWidget* parent)
    : TCheckListFrame(ui,
                      {{u"Lp."_s, Qt::AlignCenter, 0.04},
                       {u"Nazwa / opis"_s, Qt::AlignLeft, 0.18},
                       {u"Symbol KŚT"_s, Qt::AlignCenter, 0.085},
                       {u"Wprowadzono"_s, Qt::AlignCenter, 0.075},
                       {u"Wart. początkowa"_s, Qt::AlignRight, 0.075},
                       {u"Sposób amortyzacji"_s, Qt::AlignCenter, 0.17},
                       {u"Stawka"_s, Qt::AlignCenter, 0.075},
                       {u"Umorzono"_s, Qt::AlignRight, 0.075},
                       {u"Pozostało"_s, Qt::AlignRight, 0.075},
                       {u"Likwidacja"_s, Qt::AlignCenter, 0.075}},
                      parent),
      FAssetWnd(assetWnd)
{
    setObjectName(u"FixedAssetsFrame"_s);
}

QStringList TFixedAssetsFrame::RowTexts(int row, const TBasicDataObject& object) const
{
    // The cast is unchecked, so the rows must hold TFixedAsset objects, the kind CreateObject
    // makes.
    const auto& asset = static_cast<const TFixedAsset&>(object);
    const bool oneOff = asset.DepreciationMode.GetValue() == TFixedAsset::dmOneOff;
    // The rate is stored as a fraction: 0.2 with a multiplier of 2 gives 0.2 * 100 * 2 = 40 before
    // the percent sign. One-off assets show "n/d" there.
    return {QString::number(row + 1),
            asset.Name.GetValue(),
            asset.Symbol.GetValue(),
            DateToText(asset.UseDate.GetValue(), false),
            Amount(asset.GetDepreciableValue()),
            MethodText(asset),
            oneOff ? u"n/d"_s
                   : FloatToText(asset.DepreciationRate.GetValue() * 100 *
                                     asset.DepreciationMultiplier.GetValue(),
                                 4, true, false) +
                         u'%',
            Amount(asset.GetTotalDepreciation()),
            Amount(asset.GetRemainingValue()),
            asset.Liquidated.GetValue() ? DateToText(asset.LiquidationDate.GetValue(), false)
                                        : u"n/d"_s};
}

std::unique_ptr<TBasicDataObject> TFixedAssetsFrame::CreateObject() const
{
    return std::make_unique<TFixedAsset>();
}

bool TFixedAssetsFrame::EditNew(TBasicDataObject& object)
{
    FAssetWnd.Object = &object;
    FAssetWnd.BeginEdit(true);
    const TDynamicPopupScope popup(FAssetWnd, window());
    const bool saved = Ui().RunModal(FAssetWnd) == QDialog::Accepted;
    if (saved)
        UncheckAll();
    return saved;
}

void TFixedAssetsFrame::EditItem(int row)
{
    TBasicDataObject* asset = ObjectAt(row);
    if (!asset)
        return;
    FAssetWnd.Object = asset;
    FAssetWnd.BeginEdit(true);
    const TDynamicPopupScope popup(FAssetWnd, window());
    // A rejected edit leaves the row's texts as they were.
    if (Ui().RunModal(FAssetWnd) == QDialog::Accepted)
        FillRow(row);
}
