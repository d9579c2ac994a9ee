#pragma once

#include "DesignedDocumentScript.h"

namespace Lgdataspace {
class TEquipmentRecord;
}

// The company's equipment record as one landscape table, one row per item.
class TEquipmentRecordScript : public TDesignedDocumentScript
{
public:
    void Make(TScriptLines& output) override;
    void LoadLayoutParams(const TMySettings& settings) override;

    const Lgdataspace::TEquipmentRecord* FEquipmentRecord = nullptr;

protected:
    virtual void GenerateBody();
};
