#pragma once

#include "ReceiptScript.h"

namespace Lgdataspace {
class TCostUpdateReceipt;
}

// A receipt that raises costs, or lowers costs and raises revenue, in a given month.
class TCostUpdateReceiptScript : public ReceiptScript
{
public:
    const Lgdataspace::TCostUpdateReceipt* FReceipt = nullptr;

protected:
    void GenerateBody() override;
    const Lgdataspace::TBasicDocumentData* DocumentData() const override;
};
