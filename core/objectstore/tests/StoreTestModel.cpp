/*
 * Implements the model that the store tests share: how an invoice builds its children, when two
 * contractors are the same, which object belongs to a type number, and which classes the test
 * store registers. Constructing a TTestStore installs the factory first, so a test needs no set-up
 * of its own before it creates or loads objects.
 */
#include "StoreTestModel.h"

using namespace Qt::StringLiterals;

namespace storetest {

TInvoice::TInvoice(bool bare) : TBasicDataObject(kInvoice)
{
    // A bare invoice has no children, so Note and Lines stay null and must be tested before use.
    if (bare)
        return;
    // Attach takes over the new object and returns a reference; Note and Lines are plain pointers
    // that own nothing. 1302 is the id of NoteId, the column that links the note.
    Note = &Attach(std::make_unique<TNote>(this, 1302));
    Lines = &Attach(std::make_unique<TLineList>(this, kLineOwner, kLineOwnerType));
}

bool TContractor::IsDuplicate(const TBasicDataObject& other) const
{
    // An object of another class makes the cast give null, so it is never a duplicate. The name
    // plays no part: equal Nip values are enough.
    const auto* c = dynamic_cast<const TContractor*>(&other);
    return c && c->Nip.GetValue() == Nip.GetValue();
}

namespace {
const char* const kSigns[] = {"ST090VAR25", "ST100VAR26"};
// The 2 is the number of signs in kSigns and must follow any change to that list.
constexpr DataVersionList kVersions{kSigns, nullptr, 2};
} // namespace

std::unique_ptr<TBasicDataObject> StoreTestFactory::CreateObject(int objectType, bool bare)
{
    switch (objectType) {
    case kInvoice:
        return std::make_unique<TInvoice>(bare);
    case kLine:
        return std::make_unique<TLine>();
    case kNote:
        return std::make_unique<TNote>();
    case kContractor:
        return std::make_unique<TContractor>();
    case kContractorDict:
        return std::make_unique<TDictEntry>();
    case kLater:
        return std::make_unique<TLater>();
    case kScratch:
        return std::make_unique<TBasicDataObject>(kScratch);
    // Null tells the caller that the type is unknown.
    default:
        return nullptr;
    }
}

bool StoreTestFactory::CompareVersions(const QByteArray& propertySign, const QByteArray& dataSign)
{
    return kVersions.PropertyInData(propertySign, dataSign);
}

bool StoreTestFactory::IsKnownVersion(const QByteArray& dataSign)
{
    return kVersions.Contains(dataSign);
}

void UseStoreTestFactory()
{
    // The factory is registered by address, so it is static and outlives every store that uses it.
    static StoreTestFactory factory;
    RegisterDataObjectFactory(&factory);
    SetDefaultDataObjectFactory(&factory);
}

TTestStore::TTestStore(int reservedBytes, int lineIndices) : FReserved(reservedBytes)
{
    UseStoreTestFactory();
    SetDataVersionSign(kDataSign);
    SetArchiveVersionSign(kArchiveSign);
    RegisterClass(kContractor, {}, u"Data\\contractors.dat"_s, true, kContractorDict);
    RegisterClass(kContractorDict, {}, u"Data\\contractordict.dat"_s, false, 0);
    RegisterClass(kInvoice, {}, u"Data\\invoices.dat"_s, false, 0);
    Dbstorage::TGlobalContainer& lines = RegisterClass(kLine, {}, u"Data\\lines.dat"_s, false, 0);
    // The second index comes on top of the first: 1 indexes by owner id, 2 by owner id and owner
    // class.
    if (lineIndices > 0)
        lines.AddMultiIndex(kLineOwner);
    if (lineIndices > 1)
        lines.AddMultiIndex(kLineOwnerType);
    RegisterClass(kNote, {}, u"Data\\notes.dat"_s, false, 0);
    RegisterClass(kScratch, {}, QString(), false, 0);
    RegisterClass(kLater, "NEW", u"Data\\later.dat"_s, false, 0);
}

bool TTestStore::IsKnownArchiveVersion(const QByteArray& sign) const
{
    return sign == kArchiveSign || sign == kOldArchiveSign;
}

bool TTestStore::IsContainerInArchive(const QByteArray& containerSign,
                                      const QByteArray& archiveSign) const
{
    // The one combination refused is a container signed NEW in an archive with the old sign.
    return containerSign != "NEW" || archiveSign != kOldArchiveSign;
}

QString TTestStore::GetColumnAlias(std::uint32_t columnId) const
{
    return u"Kolumna ż%1"_s.arg(columnId);
}

} // namespace storetest
