#pragma once

#include "DataObject.h"
#include "DataVersions.h"
#include "LedgerClassIds.h"
#include "LedgerValues.h"
#include "Properties.h"

namespace Lgdataspace {

// What every ledger document holds: its kind, number, date, remarks and the booking entry.
class TBasicDocumentData : public TBasicDataObject
{
public:
    explicit TBasicDocumentData(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                bool bare = false, bool referential = false);

    // The kind within the document's class: 1 and 2 internal receipts, 3 to 5 cost updates.
    TUnsignedIntegerProperty DocumentType{this, 0, 662};
    TVarcharProperty SeqNo{this, {}, 663};
    TDateProperty IssueDate{this, Today(), 664};
    // 0 when not booked.
    TUnsignedIntegerProperty BookItemId{this, 0, 665};
    TTextProperty Remarks{this, {}, 666};
    TUnsignedIntegerProperty BookItemId2{this, 0, 667, Sign(DataVersion::LG1200VR26)};
};

class TBasicDocument : public TBasicDataObject
{
public:
    explicit TBasicDocument(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                            bool bare = false, bool referential = false);

    TUnsignedIntegerProperty DocumentDataId{this, 0, 682};

    // Owned; null for a bare object.
    TBasicDocumentData* DocumentData = nullptr;

protected:
    // For the document classes built on this one: they carry their own class id.
    TBasicDocument(std::uint16_t classId, TBasicDataObject* owner, int linkColumn, bool bare,
                   bool referential);
};

class TInternalReceiptData : public TBasicDataObject
{
public:
    explicit TInternalReceiptData(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                  bool bare = false, bool referential = false);

    TCurrencyProperty Amount{this, {}, 702};
    TVarcharProperty Title{this, {}, 703};
    TDateProperty TransactionDate{this, Today(), 704};
};

// A document proving a revenue or an expense for which no outside document exists.
class TInternalReceipt : public TBasicDocument
{
public:
    explicit TInternalReceipt(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                              bool bare = false, bool referential = false);

    TUnsignedIntegerProperty ReceiptDataId{this, 0, 722};

    // Owned; null for a bare object.
    TInternalReceiptData* ReceiptData = nullptr;
};

} // namespace Lgdataspace
