// The object, list and select-result XML readers on arbitrary bytes: they may refuse, never crash.
#include "DataObject.h"
#include "ObjectList.h"
#include "SelectQuery.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    TBasicDataObject object(0);
    if (object.ReadFromXMLTextGeneric(text)) {
        QByteArrayList lines;
        object.WriteXML(lines, true, true);
    }
    TBasicObjectList list(TBasicObjectList::kMixedTypes);
    list.ReadFromXMLText(text);
    TSelectResult result;
    if (result.LoadFromText(text)) {
        result.SortByColumn(result.GetColumnId(0), false);
        QByteArrayList lines;
        result.SaveToStrings(lines);
    }
    return 0;
}
