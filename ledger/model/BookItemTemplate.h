#pragma once

#include "BookItem.h"

namespace Lgdataspace {

// A named book entry kept to pre-fill new entries.
class TBookItemTemplate : public TBasicDataObject
{
public:
    // Always owns its entry with the entry's contractor and VAT record, bare or not: a template
    // without them would have nothing to pre-fill.
    explicit TBookItemTemplate(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                               bool bare = false, bool referential = false);

    TVarcharProperty TemplateName{this, {}, 742};
    TUnsignedIntegerProperty BookItemId{this, 0, 743};

    // Owned, never null.
    TBookItem* BookItem = nullptr;

    // Copies what an entry of another date can reuse: description, amount, column, remarks,
    // markings, contractor, VAT lines (as new lines) and qualification. Dates, numbers, the
    // free column, partner and stock-taking settings stay as they are.
    virtual void AssignFromBookItem(const TBookItem& source);
};

} // namespace Lgdataspace
