#pragma once

#include "DBStorageCore.h"
#include "ObjectFactory.h"
#include "ObjectList.h"
#include "Properties.h"

// A small data model for the store's tests: an invoice with a payment note (a child object held
// through a reference property), a list of lines (linked by owner id and owner class), and a
// contractor class with a dictionary.
namespace storetest {

constexpr std::uint16_t kInvoice = 100;
constexpr std::uint16_t kLine = 101;
constexpr std::uint16_t kNote = 102;
constexpr std::uint16_t kContractor = 16;
constexpr std::uint16_t kContractorDict = 17;
constexpr std::uint16_t kScratch = 50; // transient
constexpr std::uint16_t kLater = 103;  // present only in the newer archive version

constexpr unsigned kLineOwner = 1101;
constexpr unsigned kLineOwnerType = 1102;

inline const QByteArray kDataSign = "ST100VAR26";
inline const QByteArray kOldDataSign = "ST090VAR25";
inline const QByteArray kArchiveSign = "ST100VAR26_BCK";
inline const QByteArray kOldArchiveSign = "ST090VAR25_BCK";

class TLine : public TBasicDataObject
{
public:
    explicit TLine(TBasicDataObject* owner = nullptr, int linkColumn = 0)
        : TBasicDataObject(kLine, owner, linkColumn)
    {}
    TUnsignedIntegerProperty Owner{this, 0, kLineOwner};
    TUnsignedIntegerProperty OwnerType{this, 0, kLineOwnerType};
    TVarcharProperty Name{this, {}, 1103};
    TCurrencyProperty Amount{this, {}, 1104};
    // Stored only from the current data version on.
    TIntegerProperty Quantity{this, 1, 1105, "ST100VAR26"};
};

class TLineList : public TItemsListBase<TLine, kLine, 0>
{
public:
    using TItemsListBase::TItemsListBase;
};

class TNote : public TBasicDataObject
{
public:
    explicit TNote(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool referential = false)
        : TBasicDataObject(kNote, owner, linkColumn, referential)
    {}
    TTextProperty Text{this, {}, 1201};
};

class TInvoice : public TBasicDataObject
{
public:
    explicit TInvoice(bool bare = false);
    TVarcharProperty Number{this, {}, 1301};
    TUnsignedIntegerProperty NoteId{this, 0, 1302};
    TDateProperty Day{this, 0.0, 1303};
    TNote* Note = nullptr;
    TLineList* Lines = nullptr;
};

class TContractor : public TBasicDataObject
{
public:
    TContractor() : TBasicDataObject(kContractor) {}
    TVarcharProperty Name{this, {}, 1401};
    TVarcharProperty Nip{this, {}, 1402};
    bool IsDuplicate(const TBasicDataObject& other) const override;
};

class TDictEntry : public TBasicDataObject
{
public:
    TDictEntry() : TBasicDataObject(kContractorDict) {}
    TVarcharProperty Ref{this, {}, 1501};
};

class TLater : public TBasicDataObject
{
public:
    TLater() : TBasicDataObject(kLater) {}
    TIntegerProperty Value{this, 0, 1601};
};

class StoreTestFactory : public TDataObjectFactory
{
public:
    std::unique_ptr<TBasicDataObject> CreateObject(int objectType, bool bare) override;
    bool CompareVersions(const QByteArray& propertySign, const QByteArray& dataSign) override;
    bool IsKnownVersion(const QByteArray& dataSign) override;
};

// Registers the factory once per process and makes it the default.
void UseStoreTestFactory();

// The test store. reservedBytes 8 gives the invoicing store's archive layout; lineIndices 2
// indexes lines by owner id and owner class, 1 by owner id only, 0 not at all.
class TTestStore : public Dbstorage::TDBStorageCore
{
public:
    explicit TTestStore(int reservedBytes = 0, int lineIndices = 2);
    void BuildQueryResult(TQueryRequest&) override {}
    bool IsKnownArchiveVersion(const QByteArray& sign) const override;
    bool IsContainerInArchive(const QByteArray& containerSign,
                              const QByteArray& archiveSign) const override;
    void ArchiveLoaded(const Dbstorage::TArchiveInformation&) override { Hooks += "A"; }
    void ContainerLoaded(Dbstorage::TGlobalContainer& c) override
    {
        Hooks += QByteArray::number(c.GetClassId()) + ",";
    }
    QString GetColumnAlias(std::uint32_t columnId) const override;

    QByteArray Hooks;

protected:
    int ReservedHeaderBytes() const override { return FReserved; }

private:
    int FReserved;
};

} // namespace storetest
