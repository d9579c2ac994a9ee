/*
 * Decides what the number field shows: a stored number that still fits its document, or else what
 * the mode calls for.
 */
#include "SeqNoProposal.h"

#include "DocumentNumbering.h"
#include "SeqNoTemplates.h"

SeqNoShown ShowSeqNo(std::uint32_t documentId, std::uint32_t documentType,
                     std::uint32_t previousType, const QString& storedNumber,
                     TDateTime documentDate, int mode, const TSeqNoTemplates& templates,
                     DocumentNumbering& numbering)
{
    // A stored document of type 3 keeps its number with previousType 0 or 3; with previousType 2
    // it gets a proposal like a new one.
    if (documentId != 0 && (previousType == 0 || previousType == documentType))
        return {storedNumber, false};
    switch (mode) {
    case snmLeaveAlone:
        return {};
    case snmRemindLast:
        return {numbering.LastSeqNo(documentType), true};
    default: {
        const TSeqNoTemplate* pattern = templates.FindByType(documentType);
        if (!pattern)
            return {};
        return {numbering.NextSeqNo(documentType, documentDate, pattern->Prefix(),
                                    pattern->Suffix(), pattern->Padding()),
                false};
    }
    }
}
