#include "FilterItems.h"

#include "StringList.h"

void DistinctFilterItems(QStringList& values)
{
    // Through a text: a value with line breaks gives one entry per line.
    TStringList sorted;
    sorted.SetText(values.join(u'\n'));
    sorted.SetCaseSensitive(false);
    sorted.Sort();
    values.clear();
    QString previous;
    for (qsizetype i = 0; i < sorted.Count(); ++i) {
        const QString entry = sorted.Strings(i);
        if (i > 0 && entry.toLower() == previous)
            continue;
        values.append(entry);
        previous = entry.toLower();
    }
}
