#pragma once

#include "StorageLibCore.h"

#include <span>

namespace Dbstorage {

// The main-window class names of the invoicing program's versions, in the order they are asked.
std::span<const char* const> InvoicingProgramWindowClasses();

// The invoicing library's API object: its start (the shared libraries of the host's folder, the
// invoicing factory, the in-process data path, the built-in dictionaries), its embedded
// languages, and the document numbers and currency look-ups.
class TBillvault : public TStorageLibCore
{
public:
    ~TBillvault() override;

    void Initialize() override;
    void LoadLanguages() override;
    bool IsApplicationRunning() override;

    virtual bool GetNextSeqNo(std::uint32_t documentType, double dateOfIssue, const char* prefix,
                              const char* suffix, std::uint32_t padding, char** buffer,
                              std::uint32_t* size);
    virtual std::uint32_t GetCurrencyId(const char* iso);
    virtual bool GetCurrencyISO(std::uint32_t currencyId, char** buffer, std::uint32_t* size);
};

// The library's one instance, started (Initialize) on first use.
TBillvault& Billvault();

} // namespace Dbstorage
