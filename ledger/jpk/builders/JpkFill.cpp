/*
 * Small helpers that the JPK builders use to write dates and texts into a document.
 */
#include "JpkFill.h"

#include "JpkV7Registers.h"

#include <QDateTime>

#include <cmath>

TDateTime CurrentJpkDateTime()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return ComposeDateTime(EncodeDate(d.year(), d.month(), d.day()),
                           EncodeTime(t.hour(), t.minute(), t.second(), 0));
}

int JpkDay(TDateTime value)
{
    // The whole part of a date-time is its day: 45352.75, 18:00 on 1 March 2024, gives 45352.
    return int(std::floor(value));
}

void JpkSetOrOmit(TXsdElement& element, const QString& text)
{
    if (TrimJpkV7Text(text).isEmpty())
        element.Absent = true;
    else
        JpkSet(element, TMultiVar(text));
}

QString JpkTextOrBrak(const QString& text)
{
    // Unlike JpkSetOrOmit, this does not trim: a text of blanks is kept.
    return text.isEmpty() ? QStringLiteral("BRAK") : text;
}
