#pragma once

#include "DesignedDocumentScript.h"

namespace Lgdataspace {
class TFixedAsset;
}

// The card of one fixed asset: identification, liquidation, depreciation settings and the
// monthly plan of one year with running totals.
class TFixedAssetScript : public TDesignedDocumentScript
{
public:
    void Make(TScriptLines& output) override;
    // The card keeps the default layout.
    void LoadLayoutParams(const TMySettings& settings) override;

    const Lgdataspace::TFixedAsset* Asset = nullptr;
    std::int32_t Year = 0; // 0: no plan

protected:
    virtual void GenerateContents();
    void DefineStyles();
};
