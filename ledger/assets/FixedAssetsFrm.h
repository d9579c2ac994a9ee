#pragma once

#include "ObjectsCheckFrame.h"

class TFixedAssetWnd;

namespace Lgdataspace {
class TFixedAssetsList;
} // namespace Lgdataspace

// The assets of the fixed-assets record with their main figures; a click opens the asset.
class TFixedAssetsFrame : public TObjectsCheckFrame
{
    Q_OBJECT
public:
    TFixedAssetsFrame(UiServices& ui, TFixedAssetWnd& assetWnd, QWidget* parent = nullptr);

    void FillItem(TSmartListItem& item) override;
    bool StoreItem(TSmartListItem& item, bool flag) override;
    void SetupColumns() override;
    // Takes only an assets list or none.
    virtual void SetList(TBasicObjectList* list);
    bool DoEditNew(TDataObject& object) override;
    void DoListChanged() override;
    virtual void EditItem(TSmartListItem& item);

    Lgdataspace::TFixedAssetsList* FAssets = nullptr;

private:
    bool ShowAsset(TDataObject& object);
    TFixedAssetWnd& FAssetWnd;
};
