/*
 * Keeps the work first and composes the message afterwards: an empty path selects the text that
 * gives the reason, any other path the text that names the file.
 */
#include "LastResort.h"

#include "AppTexts.h"
#include "CompanyFiles.h"

using namespace Qt::StringLiterals;

QString KeepWorkPastError(const QString& error)
{
    QString why;
    const QString kept = KeepUnsavedWorkSomewhere(why);
    const QString cause = error.isEmpty() ? LanguageText(u"GENERAL", u"ErrorWithoutText") : error;
    return kept.isEmpty() ? LanguageText(u"GENERAL", u"ErrorPastHandlersNotKept", {cause, why})
                          : LanguageText(u"GENERAL", u"ErrorPastHandlersKept", {cause, kept});
}
