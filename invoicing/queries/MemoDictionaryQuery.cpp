/*
 * Lists the stored objects of class 11, one row each with the id, property 172 and property 173,
 * in the order of the three columns added first.
 */
#include "FvQueries.h"

#include "Properties.h"

namespace Dbstorage::FvQueries {

void MemoDictionaryEntries(TQueryFrame& frame)
{
    frame.AddColumn(171, 3, {"MEMODICTITEM_ID"});
    frame.AddColumn(172, 3, {"MEMODICTITEM_DICTID"});
    frame.AddColumn(173, 10, {"MEMODICTITEM_VALUE"});
    const TGlobalContainer* entries = frame.Storage().FindContainer(11);
    // The columns are already there, so a store without this container answers with captions and
    // no rows.
    if (!entries)
        return;
    for (int i = 0; i < entries->GetCount(); ++i) {
        const TBasicDataObject& entry = *entries->GetObject(i);
        if (entry.ObjectType() != 11)
            continue;
        const TObjectProperty* dictionary = entry.FindProperty(172);
        frame.AddIdCell(entry.Id());
        frame.AddCell(dictionary ? dictionary->GetAsString().toUtf8() : QByteArray());
        frame.AddPropertyCell(entry, 173);
    }
}

} // namespace Dbstorage::FvQueries
