#pragma once

#include "DateTime.h"
#include "Xsd.h"

#include <QString>

// What the JPK builders share when they fill a document.

// Visits the items of a ledger list that are not marked deleted, in list order; a null list has
// none.
template <typename List, typename Visit> void ForEachActive(const List* list, Visit visit)
{
    if (!list)
        return;
    for (int i = 0; i < list->GetCount(); ++i)
        if (auto* item = list->GetItem(i); item && !item->Deleted())
            visit(*item);
}

// The current local date and time to the second, as written into DataWytworzeniaJPK.
TDateTime CurrentJpkDateTime();

// Whole days: the date part of a date-time.
int JpkDay(TDateTime value);

inline void JpkSet(TXsdElement& element, const TMultiVar& value)
{
    element.Value()->SetValue(value);
}

inline void JpkSetDate(TXsdElement& element, TDateTime value)
{
    element.Value()->SetValue(TMultiVar::FromDateTime(value));
}

// Sets the text, or leaves the optional element out when the text is blank.
void JpkSetOrOmit(TXsdElement& element, const QString& text);

// The text, or "BRAK" when it is empty, for the required texts of rows.
QString JpkTextOrBrak(const QString& text);
