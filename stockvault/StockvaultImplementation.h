#pragma once

#include "StorageLibCore.h"

// The library's one storage object: on load it binds the host's language, text-conversion and
// renderer libraries from the host program's folder (each failure ignored) and makes the
// invoicing classes the default data objects.
class TStockvault final : public TStorageLibCore
{
public:
    ~TStockvault() override;
    void Initialize() override;
};

TStockvault& TheStockvault();
