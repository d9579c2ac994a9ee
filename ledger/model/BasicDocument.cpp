/*
 * Builds documents as parent objects that own separate data objects, attached during construction
 * unless the object is bare. An internal receipt ends up with two: the base constructor attaches
 * the common data first, then its own constructor adds the receipt data.
 */
#include "BasicDocument.h"

namespace Lgdataspace {

TBasicDocumentData::TBasicDocumentData(TBasicDataObject* owner, int linkColumn, bool,
                                       bool referential)
    : TBasicDataObject(kBasicDocumentDataClass, owner, linkColumn, referential)
{}

TBasicDocument::TBasicDocument(TBasicDataObject* owner, int linkColumn, bool bare, bool referential)
    : TBasicDocument(kBasicDocumentClass, owner, linkColumn, bare, referential)
{}

TBasicDocument::TBasicDocument(std::uint16_t classId, TBasicDataObject* owner, int linkColumn,
                               bool bare, bool referential)
    : TBasicDataObject(classId, owner, linkColumn, referential)
{
    // 682 is also the column of DocumentDataId, so the two numbers must stay equal.
    if (!bare)
        DocumentData = &Attach(std::make_unique<TBasicDocumentData>(this, 682));
}

TInternalReceiptData::TInternalReceiptData(TBasicDataObject* owner, int linkColumn, bool,
                                           bool referential)
    : TBasicDataObject(kInternalReceiptDataClass, owner, linkColumn, referential)
{}

TInternalReceipt::TInternalReceipt(TBasicDataObject* owner, int linkColumn, bool bare,
                                   bool referential)
    : TBasicDocument(kInternalReceiptClass, owner, linkColumn, bare, referential)
{
    // DocumentData is already attached here, and bare went to the base too, so a receipt has both
    // data objects or neither.
    if (!bare)
        ReceiptData = &Attach(std::make_unique<TInternalReceiptData>(this, 722));
}

} // namespace Lgdataspace
