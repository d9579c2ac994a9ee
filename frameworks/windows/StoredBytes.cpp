/*
 * Flattens an object tree depth first into a memory stream: an object's own values, a deletion
 * byte, then each child.
 */
#include "StoredBytes.h"

#include "DataObject.h"
#include "ObjectList.h"
#include "Stream.h"

namespace {

void WriteTree(const TBasicDataObject& object, TStream& stream)
{
    object.WriteToStream(stream);
    const char deleted = object.Deleted() ? 1 : 0;
    stream.WriteBuffer(&deleted, 1);
    for (int i = 0; i < object.GetChildCount(); ++i) {
        const TBasicDataObject& child = *object.GetChild(i);
        const TBasicObjectList* list = child.AsList();
        // -1 marks a single sub-object and sets it apart from an empty list, 0; it also keeps the
        // item loop below from running. A list itself adds just its count and items.
        const qint32 count = list ? list->GetCount() : -1;
        // The count keeps one list's last item apart from the next list's first.
        stream.WriteBuffer(&count, sizeof count);
        if (!list)
            WriteTree(child, stream);
        for (int n = 0; n < count; ++n)
            WriteTree(*list->GetItem(n), stream);
    }
}

} // namespace

QByteArray StoredBytes(const TBasicDataObject& object)
{
    TMemoryStream stream;
    WriteTree(object, stream);
    return stream.Bytes();
}
