#pragma once

#include "EwBookItem.h"

namespace Lgdataspace {

// A named lump-sum entry kept to fill new entries; it belongs to no record.
class TEwBookItemTemplate : public TBasicDataObject
{
public:
    // Unless bare, owns its entry with the entry's contractor, VAT record and amounts.
    explicit TEwBookItemTemplate(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                 bool bare = false, bool referential = false);

    TVarcharProperty TemplateName{this, {}, 1382};
    TUnsignedIntegerProperty TemplateId{this, 0, 1383};

    // Owned; null for a bare template.
    TEwBookItem* Item = nullptr;

    // Keeps what another entry can reuse: amounts, remarks, the two skip switches, contractor,
    // VAT lines (as new lines) and qualification. The template's remarks amount stays its own.
    virtual void AssignFromEwBookItem(const TEwBookItem& source);
};

} // namespace Lgdataspace
