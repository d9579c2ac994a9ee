/*
 * Defines the system records as data objects whose content is a fixed set of property members.
 * Each class hands its type code to the base object, and each property gets its owner, a start
 * value and a property id, which equals the number in the member's name. The members are built
 * after the base object, in the order of declaration, and the object's property list follows that
 * order, so moving a member changes its index. The settings record differs from the others: it
 * takes no owner and turns insertion and deletion into calls without effect.
 */
#pragma once

#include "DataObject.h"
#include "Properties.h"

// The sales-and-warehouse server's system records. Plain data objects: their values have no
// meaning for the core. Every property is present in every data version.

class TSystemUserBase : public TBasicDataObject
{
public:
    // The base owns no sub-objects, so bare changes nothing here.
    explicit TSystemUserBase(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                             bool bare = false, bool referential = false);
    TVarcharProperty P2{this, {}, 2};
    TVarcharProperty P3{this, {}, 3};
    TVarcharProperty P4{this, {}, 4};
    // Starts at 1, while the other unsigned properties declared here start at 0.
    TUnsignedIntegerProperty P5{this, 1, 5};
    TVarcharProperty P6{this, {}, 6};
    TBooleanProperty P7{this, true, 7};
    TDateTimeProperty P8{this, 0.0, 8};
};

class TSystemObjectHistory : public TBasicDataObject
{
public:
    // An owner given with link column 0 is recorded as owner, but the record does not become one
    // of its children.
    explicit TSystemObjectHistory(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                  bool referential = false)
        : TBasicDataObject(2, owner, linkColumn, referential)
    {}
    TUnsignedIntegerProperty P22{this, 0, 22};
    TUnsignedIntegerProperty P23{this, 0, 23};
    TDateTimeProperty P24{this, 0.0, 24};
    TDateTimeProperty P25{this, 0.0, 25};
    TDateTimeProperty P26{this, 0.0, 26};
    TUnsignedIntegerProperty P27{this, 0, 27};
    TUnsignedIntegerProperty P28{this, 0, 28};
    TUnsignedIntegerProperty P29{this, 0, 29};
};

class TSystemHistory : public TBasicDataObject
{
public:
    explicit TSystemHistory(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                            bool referential = false)
        : TBasicDataObject(3, owner, linkColumn, referential)
    {}
    TUnsignedIntegerProperty P62{this, 0, 62};
    TUnsignedIntegerProperty P63{this, 0, 63};
    TVarcharProperty P64{this, {}, 64};
    TDateTimeProperty P65{this, 0.0, 65};
};

class TSystemEvent : public TBasicDataObject
{
public:
    explicit TSystemEvent(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                          bool referential = false)
        : TBasicDataObject(4, owner, linkColumn, referential)
    {}
    TVarcharProperty P912{this, {}, 912};
};

// Never inserted or deleted: its id is always 1.
class TSystemSettingsBase : public TBasicDataObject
{
public:
    TSystemSettingsBase();
    TUnsignedIntegerProperty P72{this, 0, 72};
    // Being overrides, this and Insert also take effect when the record is handled through its
    // base class.
    void Delete() override {}
    // Both option pointers are ignored, so null and filled options give the same answer: the
    // current id, which the constructor set to 1.
    std::uint32_t Insert(const DuplicateCheckOptions* = nullptr,
                         const DictSaveOptions* = nullptr) override
    {
        return Id();
    }
};

class TSystemObject : public TBasicDataObject
{
public:
    explicit TSystemObject(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                           bool referential = false)
        : TBasicDataObject(6, owner, linkColumn, referential)
    {}
    TUnsignedIntegerProperty P12{this, 0, 12};
    TUnsignedIntegerProperty P13{this, 0, 13};
    TVarcharProperty P14{this, {}, 14};
    TDateTimeProperty P15{this, 0.0, 15};
};

class TSystemSession : public TBasicDataObject
{
public:
    // The type codes have a gap: 1 to 6, 8 and 9 are used here, 7 is not.
    explicit TSystemSession(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                            bool referential = false)
        : TBasicDataObject(8, owner, linkColumn, referential)
    {}
    TUnsignedIntegerProperty P152{this, 0, 152};
    TVarcharProperty P153{this, {}, 153};
    TDateTimeProperty P154{this, 0.0, 154};
    TBooleanProperty P155{this, false, 155};
};

class TSystemDatabase : public TBasicDataObject
{
public:
    explicit TSystemDatabase(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                             bool referential = false)
        : TBasicDataObject(9, owner, linkColumn, referential)
    {}
    TVarcharProperty P162{this, {}, 162};
    TVarcharProperty P163{this, {}, 163};
};
