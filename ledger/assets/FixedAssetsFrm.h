#pragma once

#include "RecordListFrame.h"

class TFixedAssetWnd;

namespace Lgdataspace {
class TFixedAssetsList;
} // namespace Lgdataspace

// The assets of the fixed-assets record with their main figures; a double click opens the asset.
class TFixedAssetsFrame : public RecordListFrame
{
    Q_OBJECT
public:
    TFixedAssetsFrame(UiServices& ui, TFixedAssetWnd& assetWnd, QWidget* parent = nullptr);

    void FillItem(TSmartListItem& item) override;
    void SetupColumns() override;
    QString ObjectCaption(const TDataObject& object) const override;
    // Takes only an assets list or none.
    void SetList(TBasicObjectList* list) override;

    Lgdataspace::TFixedAssetsList* FAssets = nullptr;

protected:
    TBaseForm* WindowFor(TDataObject& object) override;

private:
    TFixedAssetWnd& FAssetWnd;
};
