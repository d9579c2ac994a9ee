/*
 * Gives a non-bare template its own entry at construction, then fills that entry from an existing
 * one through CopyReusableFrom; a bare template ignores the assignment.
 */
#include "EwBookItemTemplate.h"

namespace Lgdataspace {

TEwBookItemTemplate::TEwBookItemTemplate(TBasicDataObject* owner, int linkColumn, bool bare,
                                         bool referential)
    : TBasicDataObject(kEwBookItemTemplateClass, owner, linkColumn, referential)
{
    if (!bare)
        Item = &Attach(std::make_unique<TEwBookItem>(this, 1383));
}

void TEwBookItemTemplate::AssignFromEwBookItem(const TEwBookItem& source)
{
    if (Item)
        Item->CopyReusableFrom(source, false);
}

} // namespace Lgdataspace
