#pragma once

#include "ReceiptScript.h"

namespace Lgdataspace {
class TInternalReceipt;
}

// An internal receipt of a purchase or a sale.
class TInternalReceiptScript : public ReceiptScript
{
public:
    const Lgdataspace::TInternalReceipt* FReceipt = nullptr;

protected:
    void GenerateBody() override;
    const Lgdataspace::TBasicDocumentData* DocumentData() const override;
};
