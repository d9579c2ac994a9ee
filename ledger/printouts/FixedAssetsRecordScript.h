#pragma once

#include "DesignedDocumentScript.h"

#include <QStringList>

#include <vector>

namespace Lgdataspace {
class TFixedAsset;
class TFixedAssetsRecord;
} // namespace Lgdataspace

// The record of fixed assets and intangibles for one year, all assets or the marked ones.
class TFixedAssetsRecordScript : public TDesignedDocumentScript
{
public:
    void Make(TScriptLines& output) override;
    void LoadLayoutParams(const TMySettings& settings) override;
    virtual void AddSelectedAsset(const Lgdataspace::TFixedAsset* asset);

    const Lgdataspace::TFixedAssetsRecord* FixedAssetsRecord = nullptr;
    bool SelectedOnly = false;
    std::int32_t Year = 0;
    std::vector<const Lgdataspace::TFixedAsset*> SelectedAssets;

protected:
    virtual void GenerateContents();
    // Appends the asset's row of texts to cells.
    virtual void AddAssetRow(const Lgdataspace::TFixedAsset& asset, int position,
                             QStringList& cells);
    void DefineStyles();
};
