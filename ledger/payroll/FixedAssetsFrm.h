#pragma once

#include "CheckListFrame.h"

class TFixedAssetWnd;

// The assets of the fixed-assets record with their main figures; a click opens the asset.
class TFixedAssetsFrame : public TCheckListFrame
{
    Q_OBJECT
public:
    TFixedAssetsFrame(UiServices& ui, TFixedAssetWnd& assetWnd, QWidget* parent = nullptr);

    QStringList RowTexts(int row, const TBasicDataObject& object) const override;
    std::unique_ptr<TBasicDataObject> CreateObject() const override;
    bool EditNew(TBasicDataObject& object) override;
    void EditItem(int row) override;

private:
    TFixedAssetWnd& FAssetWnd;
};
