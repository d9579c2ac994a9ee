#pragma once

#include "DesignedDocumentScript.h"

namespace Lgdataspace {
class TBasicDocumentData;
}

// What the internal and the cost-update receipt share: the layout section, the order of Make,
// the heading with the number, the notes and the issuer's signature box.
class ReceiptScript : public TDesignedDocumentScript
{
public:
    void Make(TScriptLines& output) override;
    void LoadLayoutParams(const TMySettings& settings) override;

protected:
    virtual void GenerateBody() = 0;
    virtual void GenerateStyles();
    virtual const Lgdataspace::TBasicDocumentData* DocumentData() const = 0;

    void WriteHeading(const QString& heading);
    void WriteNotesAndSignature();
};
