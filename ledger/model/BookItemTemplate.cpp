/*
 * Fills the template's own entry through CopyReusableFrom, the same copy that later pre-fills an
 * entry, so both directions carry the same fields.
 */
#include "BookItemTemplate.h"

namespace Lgdataspace {

TBookItemTemplate::TBookItemTemplate(TBasicDataObject* owner, int linkColumn, bool,
                                     bool referential)
    : TBasicDataObject(kBookItemTemplateClass, owner, linkColumn, referential)
{
    BookItem = &Attach(std::make_unique<TBookItem>(this, 743));
}

void TBookItemTemplate::AssignFromBookItem(const TBookItem& source)
{
    BookItem->CopyReusableFrom(source);
}

} // namespace Lgdataspace
