#pragma once

#include "DateTime.h"

#include <QString>

#include <cstdint>

class DocumentNumbering;
class TSeqNoTemplates;

// How the program treats the numbers of receipts (the settings' SeqNoMode).
enum TSeqNoMode : int
{
    snmLeaveAlone = 0, // the user numbers
    snmRemindLast = 1, // the last number used, as a reminder
    snmAutomatic = 2   // the next number by the type's template
};

// What the number field shows: a number, or a reminder (gray) the user is expected to replace.
struct SeqNoShown
{
    QString Text;
    bool Reminder = false;
};

// The number field of a document: its stored number while it is stored and keeps its type,
// otherwise a proposal for its type and date by the mode. A type without a template gets an
// empty proposal. Failures of the request handler pass to the caller.
SeqNoShown ShowSeqNo(std::uint32_t documentId, std::uint32_t documentType,
                     std::uint32_t previousType, const QString& storedNumber,
                     TDateTime documentDate, int mode, const TSeqNoTemplates& templates,
                     DocumentNumbering& numbering);
