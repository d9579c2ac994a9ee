#pragma once

#include "TypesetterScriptBase.h"

#include <QDateTime>

namespace Viesclient {
struct TViesReport;
}

// The printable report of one VIES check: a title and one paragraph per fact.
class TViesClientReportScript : public TTypesetterScriptBase
{
public:
    // Not owned; set before Make.
    const Viesclient::TViesReport* FReport = nullptr;
    // The time printed as the report's creation; the current time when not valid.
    QDateTime FCreationTime;

    void Make(TScriptLines& output) override;
};
