#pragma once

#include "DateTime.h"

#include <QString>

#include <cstdint>

// The document numbers the ledger's request handler issues (action 51).
class DocumentNumbering
{
public:
    virtual ~DocumentNumbering() = default;
    // The next number of the type for the date; prefix and suffix may hold date tokens.
    virtual QString NextSeqNo(std::uint32_t documentType, TDateTime documentDate,
                              const QString& prefix, const QString& suffix,
                              std::uint32_t padding) = 0;
    // The empty text when the type has no number yet.
    virtual QString LastSeqNo(std::uint32_t documentType) = 0;
};

// The program's requests; failures of the database client pass to the caller as EDatabaseError.
class LedgerDocumentNumbering final : public DocumentNumbering
{
public:
    QString NextSeqNo(std::uint32_t documentType, TDateTime documentDate, const QString& prefix,
                      const QString& suffix, std::uint32_t padding) override;
    QString LastSeqNo(std::uint32_t documentType) override;
};
