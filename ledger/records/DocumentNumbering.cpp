#include "DocumentNumbering.h"

#include "LedgerRequests.h"

QString LedgerDocumentNumbering::NextSeqNo(std::uint32_t documentType, TDateTime documentDate,
                                           const QString& prefix, const QString& suffix,
                                           std::uint32_t padding)
{
    const QString number = RequestNextSeqNo(documentType, documentDate, prefix, suffix, padding);
    // The handler's word for "no number" is not a number to show.
    return number == u"NULL" ? QString() : number;
}

QString LedgerDocumentNumbering::LastSeqNo(std::uint32_t documentType)
{
    return GetLastSeqNo(documentType);
}
