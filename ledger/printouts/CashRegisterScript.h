#pragma once

#include "DesignedDocumentScript.h"

namespace Lgdataspace {
class TCashRegister;
}

// The PIT cash-basis register: one row per payment of each invoice, or one for an invoice
// without payments, limited to revenues or costs and to one month when asked.
class TCashRegisterScript : public TDesignedDocumentScript
{
public:
    void Make(TScriptLines& output) override;
    void LoadLayoutParams(const TMySettings& settings) override;

    const Lgdataspace::TCashRegister* CashRegister = nullptr;
    std::int32_t Month = 0;
    std::int32_t KindMask = 0; // 1 revenues, 2 costs
    bool SelectedMonthOnly = false;

protected:
    virtual void GenerateContents();
    void DefineStyles();
};
