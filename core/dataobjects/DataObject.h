#pragma once

#include "ColumnRanges.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QString>

#include <atomic>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

class TStream;
class TBasicDataObject;
class TBasicObjectList;
class InProcessDataHandler;
class TDBAppProject;
class TObjectProperty;
class TRequest;
class TUndoAction;
class XML;
class XMLElement;

// Duplicate check asked of the handler with an insert or update ("duplicates",
// "duplicationparam").
struct DuplicateCheckOptions
{
    std::uint32_t Mode = 0;
    std::uint32_t Param = 0;
};

// Save to the dictionary asked with an insert ("dictsaveparam").
struct DictSaveOptions
{
    std::uint32_t Param = 0;
};

struct TObjectComparisonItem
{
    enum Kinds : std::uint32_t
    {
        Inserted = 0,
        Deleted = 1,
        ValueDiffers = 2
    };
    TBasicDataObject* Object = nullptr;
    TObjectProperty* Property = nullptr;
    std::uint32_t Kind = ValueDiffers;
    std::uint32_t PropertyId = 0;
    std::uint32_t TypeCode = 0;
    QString OtherValue;
    QString ThisValue;
    std::uint32_t ObjectId = 0;
    std::uint32_t ObjectType = 0;
};

struct ObjectComparison
{
    const TBasicDataObject* First = nullptr;
    const TBasicDataObject* Second = nullptr;
    std::uint16_t ObjectType = 0;
    std::uint32_t FirstId = 0;
    std::uint32_t SecondId = 0;
    std::vector<TObjectComparisonItem> Items;
};

// Where the properties of every object of one class lie: offsets from one base address, in
// registration order, and their ids, so that a look-up by id reads one small shared array instead
// of every property. Made once per class and kept for the life of the process.
struct TPropertyLayout
{
    std::vector<std::uintptr_t> Offsets;
    std::vector<std::uint16_t> Ids;
};

// The properties of one object, in registration order, in one of three forms:
// - members of the object: every object of a class has them at the same offsets from itself, so
//   the list follows a layout the process learns as the first object of each class is made, and
//   holds nothing per property (and making an object costs no allocation for its list);
// - a fixed layout over a block of the object's (UseLayout);
// - plain pointers on the heap, kInline of them at first, for a property that lies anywhere else.
class TPropertyList
{
public:
    static constexpr std::uint32_t kInline = 4;

    // Yields property pointers; the same code walks every form (an entry is an address, or an
    // offset from the base).
    class const_iterator
    {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = TObjectProperty*;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = TObjectProperty*;

        const_iterator() = default;
        const_iterator(std::uintptr_t base, const std::uintptr_t* entry)
            : FBase(base), FEntry(entry)
        {}
        TObjectProperty* operator*() const
        {
            return reinterpret_cast<TObjectProperty*>(FBase + *FEntry);
        }
        TObjectProperty* operator[](difference_type n) const
        {
            return reinterpret_cast<TObjectProperty*>(FBase + FEntry[n]);
        }
        const_iterator& operator++()
        {
            ++FEntry;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator old = *this;
            ++FEntry;
            return old;
        }
        const_iterator& operator--()
        {
            --FEntry;
            return *this;
        }
        const_iterator operator--(int)
        {
            const_iterator old = *this;
            --FEntry;
            return old;
        }
        const_iterator& operator+=(difference_type n)
        {
            FEntry += n;
            return *this;
        }
        const_iterator& operator-=(difference_type n)
        {
            FEntry -= n;
            return *this;
        }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b)
        {
            return a.FEntry - b.FEntry;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b)
        {
            return a.FEntry == b.FEntry;
        }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b)
        {
            return a.FEntry <=> b.FEntry;
        }

    private:
        std::uintptr_t FBase = 0;
        const std::uintptr_t* FEntry = nullptr;
    };
    using iterator = const_iterator;

    // The properties of owner: members are placed by offsets from it.
    explicit TPropertyList(const void* owner);
    ~TPropertyList();
    TPropertyList(const TPropertyList&) = delete;
    TPropertyList& operator=(const TPropertyList&) = delete;

    std::size_t size() const { return FSize; }
    bool empty() const { return FSize == 0; }
    TObjectProperty* operator[](std::size_t index) const
    {
        return reinterpret_cast<TObjectProperty*>(FBase + FEntries[index]);
    }
    // std::out_of_range outside 0..size-1, like the vector it stands for.
    TObjectProperty* at(std::size_t index) const;
    const_iterator begin() const { return {FBase, FEntries}; }
    const_iterator end() const { return {FBase, FEntries + FSize}; }
    // The position of the property with the id, -1 when there is none.
    int IndexOf(unsigned id) const;
    // The id is the property's own: a property under construction passes it.
    void push_back(TObjectProperty* property, std::uint16_t id)
    {
        const auto address = reinterpret_cast<std::uintptr_t>(property);
        // Each property registers as it is made: with a layout it is where the layout says.
        if (FCapacity == kLearned) {
            // The next object of a class takes the step the one before it took.
            const TLearnedLayout* next =
                static_cast<const TLearnedLayout*>(FLayout)->Last.load(std::memory_order_acquire);
            if (next && next->Offsets[FSize] == address - FBase && next->Ids[FSize] == id) {
                FLayout = next;
                FEntries = next->Offsets.data();
                ++FSize;
                return;
            }
        } else if (FCapacity == kFixed) {
            if (FSize < FLayout->Offsets.size() && address == FBase + FLayout->Offsets[FSize]) {
                ++FSize;
                return;
            }
        } else if (FSize < FCapacity) {
            Entries()[FSize++] = address;
            return;
        }
        PushSlow(property, id);
    }
    // Before the first property registers: every property will lie at base plus the layout's
    // offset of its position. One that does not turns the list into plain pointers.
    void UseLayout(const TPropertyLayout& layout, void* base);

private:
    // FCapacity of the two layout forms.
    static constexpr std::uint32_t kFixed = 0;
    static constexpr std::uint32_t kLearned = ~std::uint32_t(0);

    // One step of the layouts learned from member properties: the offsets and ids of a list so
    // far, the steps that have followed it (each a list one property longer) and the one taken
    // last. Steps are made under a lock and never change or go once published, so walking them
    // needs none.
    struct TLearnedLayout : TPropertyLayout
    {
        mutable std::atomic<const TLearnedLayout*> Last{nullptr};
        mutable std::atomic<const TLearnedLayout*> FirstNext{nullptr};
        // The next of the steps that followed the same list.
        std::atomic<const TLearnedLayout*> Sibling{nullptr};
    };
    friend struct TLearnedLayouts;
    static const TLearnedLayout& LearnedRoot();
    static const TLearnedLayout* LearnedStep(const TLearnedLayout& from, std::uintptr_t offset,
                                             std::uint16_t id);

    void PushSlow(TObjectProperty* property, std::uint16_t id);
    // Plain pointers on the heap with room for capacity entries.
    void MoveToHeap(std::uint32_t capacity);
    bool OnHeap() const { return FCapacity != kFixed && FCapacity != kLearned; }
    // Writable in the pointer form only.
    std::uintptr_t* Entries() { return const_cast<std::uintptr_t*>(FEntries); }

    std::uintptr_t FBase = 0;
    // The layout's offsets, or the pointers on the heap.
    const std::uintptr_t* FEntries = nullptr;
    // Null in the pointer form.
    const TPropertyLayout* FLayout = nullptr;
    std::uint32_t FSize = 0;
    std::uint32_t FCapacity = kLearned;
};

// The sub-objects an object owns, in order: a vector of owning pointers in one word less, as
// every stored object carries one and most hold nothing.
class TChildList
{
public:
    using value_type = std::unique_ptr<TBasicDataObject>;
    using iterator = value_type*;
    using const_iterator = const value_type*;

    TChildList() = default;
    ~TChildList();
    TChildList(const TChildList&) = delete;
    TChildList& operator=(const TChildList&) = delete;

    std::size_t size() const { return FSize; }
    bool empty() const { return FSize == 0; }
    iterator begin() { return FItems; }
    iterator end() { return FItems + FSize; }
    const_iterator begin() const { return FItems; }
    const_iterator end() const { return FItems + FSize; }
    value_type& operator[](std::size_t index) { return FItems[index]; }
    const value_type& operator[](std::size_t index) const { return FItems[index]; }
    // std::out_of_range outside 0..size-1, like the vector it stands for.
    const value_type& at(std::size_t index) const;
    value_type& back() { return FItems[FSize - 1]; }
    void push_back(value_type child);
    // The children after it move up; the removed one is destroyed (empty when it was moved out).
    void erase(const_iterator position);

private:
    value_type* FItems = nullptr;
    std::uint32_t FSize = 0;
    std::uint32_t FCapacity = 0;
};

// The base of every persistent object: an object type, typed properties (members of the derived
// class, registered in construction order) and a tree of sub-objects that the object owns.
//
// Ownership is explicit: a sub-object lives in its owner's children (AddChild takes a
// unique_ptr, RemoveChild gives it back), otherwise in whatever unique_ptr holds it.
class TBasicDataObject
{
public:
    struct TDBField
    {
        std::uint32_t Column = 0;
        QString Value;
        std::uint32_t Type = 0;
    };
    using TDBFields = std::vector<TDBField>;

    // The owner is recorded; the object is not attached to it: the creator hands it over with
    // owner->AddChild(std::move(ptr)), which also takes linkColumn as the link column.
    explicit TBasicDataObject(std::uint16_t objectType, TBasicDataObject* owner = nullptr,
                              int linkColumn = 0, bool referential = false);
    virtual ~TBasicDataObject();
    TBasicDataObject(const TBasicDataObject&) = delete;
    TBasicDataObject& operator=(const TBasicDataObject&) = delete;
    // Objects made while a store loads take their memory from its arena (ObjectArena.h).
    static void* operator new(std::size_t size);
    static void operator delete(void* memory) noexcept;

    // --- plain fields
    std::uint32_t Id() const { return FId; }
    void SetId(std::uint32_t id) { FId = id; }
    std::uint16_t ObjectType() const { return FObjectType; }
    TBasicDataObject* Owner() const { return FOwner; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value) { FReadOnly = value; }
    bool Inserted() const { return FInserted; }
    void SetInserted(bool value)
    {
        FInserted = value;
        if (value)
            NoteMarkForOwners();
    }
    bool Deleted() const { return FDeleted; }
    void SetDeleted(bool value)
    {
        FDeleted = value;
        if (value)
            NoteMarkForOwners();
    }
    // The changed mark: set on an object made or read (a fresh object counts as changed) and by
    // MarkChanged, cleared by ClearFlags(8) once the object is stored. An update stores the
    // list items marked changed, inserted or deleted, and those on the way to them.
    bool Pending() const { return FPending; }
    // With withSubtree also every sub-object and list item.
    virtual void MarkChanged(bool withSubtree = false);
    // Whether the object or anything under it is marked changed, inserted or deleted; at once,
    // as every mark is noted on the owners above it.
    bool HasMarks() const { return FPending || FInserted || FDeleted || FMarksBelow; }
    bool Selected() const { return FSelected; }
    void SetSelected(bool value) { FSelected = value; }
    bool Referential() const { return FReferential; }
    void SetReferential(bool value) { FReferential = value; }
    std::uint16_t LinkColumn() const { return FLinkColumn; }
    void SetLinkColumn(std::uint16_t value) { FLinkColumn = value; }
    std::int32_t ItemNumber() const { return FItemNumber; }
    void SetItemNumber(std::int32_t value) { FItemNumber = value; }
    TSmartColsRange& UpdateColumns() { return Ranges().Update; }
    const TSmartColsRange& UpdateColumns() const { return Ranges().Update; }
    TSmartColsRange& SkipUpdateColumns() { return Ranges().SkipUpdate; }
    const TSmartColsRange& SkipUpdateColumns() const { return Ranges().SkipUpdate; }
    TRetrieveColsRange& RetrieveColumns() { return Ranges().Retrieve; }
    const TRetrieveColsRange& RetrieveColumns() const { return Ranges().Retrieve; }
    TSmartColsRange& SkipRetrieveColumns() { return Ranges().SkipRetrieve; }
    const TSmartColsRange& SkipRetrieveColumns() const { return Ranges().SkipRetrieve; }

    // Null for anything but an object list.
    virtual TBasicObjectList* AsList() { return nullptr; }
    const TBasicObjectList* AsList() const { return const_cast<TBasicDataObject*>(this)->AsList(); }

    virtual TDBAppProject* GetProject();
    virtual void GetDBFields(TDBFields& fields) const;
    virtual void SetDBFields(const TDBFields& fields);
    virtual bool IsBatchMode() const;
    virtual void PrepareInsertRequest(const DuplicateCheckOptions* duplicates,
                                      const DictSaveOptions* dictSave);
    virtual void PrepareUpdateRequest(bool dismiss, const DuplicateCheckOptions* duplicates);
    virtual int GetPropertyCount() const { return int(FProperties.size()); }
    virtual TObjectProperty* GetProperty(int index) const { return FProperties.at(index); }
    virtual void WriteToStream(TStream& stream) const;
    virtual void ReadFromStream(TStream& stream, const QByteArray& dataVersion);

    // Moves an attached object to another owner. When it ends up with no owner holding it,
    // the caller receives it.
    [[nodiscard]] virtual std::unique_ptr<TBasicDataObject> SetOwner(TBasicDataObject* newOwner);
    // Takes ownership, makes this object the child's owner and keeps the child's link column.
    virtual TBasicDataObject& AddChild(std::unique_ptr<TBasicDataObject> child);
    // Gives the child back to the caller; null when it is not a child.
    [[nodiscard]] virtual std::unique_ptr<TBasicDataObject>
    RemoveChild(const TBasicDataObject* child);
    template <typename T> T& Attach(std::unique_ptr<T> child)
    {
        T& ref = *child;
        AddChild(std::move(child));
        return ref;
    }

    virtual void SetUpdateColumns(const TSmartColsRange& range);
    virtual TSmartColsRange GetUpdateColumns() const;
    virtual void SetSkipUpdateColumns(const TSmartColsRange& range);
    virtual void SetRetrieveColumns(const TSmartColsRange& range);
    virtual void SetSkipRetrieveColumns(const TSmartColsRange& range);
    virtual int GetChildCount() const { return int(FChildren.size()); }
    virtual TBasicDataObject* GetChild(int index) const { return FChildren.at(index).get(); }

    virtual bool Assign(const TBasicDataObject& source, bool restricted = false);
    virtual bool CopyValues(const TBasicDataObject& source, bool restricted, bool withLinkColumns);
    virtual bool AssignAsNew(const TBasicDataObject& source, bool restricted = false);
    virtual bool AssignValues(const TBasicDataObject& source, bool restricted = false);
    // What a.AssignValues(b) and b.AssignValues(a) would leave were each given the other's values
    // as they stood, without a temporary copy of either.
    virtual bool SwapValues(TBasicDataObject& other);
    // A full copy made by the default factory; null when it cannot make the type.
    virtual std::unique_ptr<TBasicDataObject> Clone() const;
    virtual bool IsLinkColumn(unsigned id) const;
    virtual bool IsReferentialLinkColumn(unsigned id) const;
    virtual bool HasChildren() const { return !FChildren.empty(); }
    virtual bool IsDuplicate(const TBasicDataObject& other) const;
    virtual int CompareInColumn(const TBasicDataObject& other, const unsigned* column) const;
    virtual bool Compare(const TBasicDataObject& other, ObjectComparison& comparison) const;

    // Requests through the process-wide database client; they raise what the client raises,
    // and EInvalidResponse for a reply that cannot be read.
    virtual void Discard();
    virtual void Delete();
    virtual void Retrieve(std::uint32_t mode = 0);
    // The parsed reply of the last retrieve that went through a request, kept until the next
    // one, FreeXML or the object's end; null when none is kept.
    const XML* ReplyDocument() const;
    // Frees the kept reply, then parses the stream's bytes and keeps them; EInvalidResponse,
    // nothing kept, for a reply that does not parse or fails the document check.
    void LoadReplyXML(TStream& stream);
    void FreeXML();
    virtual std::uint32_t Insert(const DuplicateCheckOptions* duplicates = nullptr,
                                 const DictSaveOptions* dictSave = nullptr);
    virtual void Update(bool dismiss = false, const DuplicateCheckOptions* duplicates = nullptr);
    virtual bool IsLocked();
    virtual bool Exists();
    static bool ObjectExists(std::uint16_t objectType, std::uint32_t id);
    static void DeleteObjects(std::uint16_t objectType, const QList<std::uint32_t>& ids);

    // Typed XML reader; raises EInvalidResponse for a record that does not fit the object.
    virtual void ReadFromXML(const XMLElement& record, bool skipNewSubObjects, bool keepItems);
    virtual void CollectRetrieveColumns(QList<unsigned>& ids, QList<unsigned>& visitedTypes) const;
    virtual void CollectUpdateColumns(QList<unsigned>& ids, QList<unsigned>& visitedTypes) const;
    virtual void ClearFlags(unsigned mask);
    void ClearAllFlags() { ClearFlags(14); }
    virtual void WriteToStreamWithId(TStream& stream) const;
    virtual void ReadFromStreamWithId(TStream& stream, const QByteArray& dataVersion);

    virtual void Undo(TUndoAction& action);
    virtual void StoreUndoValues(TUndoAction& action) const;
    virtual void RestoreUndoValues(const TUndoAction& action);
    // Null outside a project or when the project records nothing.
    virtual TUndoAction* AddUndoAction();
    virtual bool RecordUndoStep(int stepCode);

    // Adds a property not yet in the object (once).
    virtual void AddProperty(TObjectProperty* property);
    virtual TObjectProperty* FindProperty(unsigned id) const;
    virtual int IndexOfProperty(unsigned id) const;
    virtual void ClearValues();
    virtual TBasicDataObject* FindChildObject(std::uint16_t objectType, int index,
                                              bool recursive) const;
    virtual void CollectObjectsOfType(std::uint16_t objectType,
                                      QList<TBasicDataObject*>& objects) const;

    // Appends the object's document (or, for an owned object without declaration, its record).
    virtual void WriteXML(QByteArrayList& lines, bool withDeclaration = true,
                          bool extended = false) const;
    // False for text that does not parse or does not fit; the object keeps what was read.
    virtual bool ReadFromXMLText(const QByteArray& text, bool keepItems = false);
    bool ReadFromXMLTextGeneric(const QByteArray& text);
    virtual void ReadFromXMLGeneric(const XMLElement& record);
    virtual bool IsNotDeleted() const { return !FDeleted; }

    // The XML document as one UTF-8 text, lines ended by CR LF.
    QByteArray XMLText(bool extended = false) const;

protected:
    // The column ids of a request's "columns" value, or none when all columns are meant.
    bool WantsUpdateColumnList() const;
    bool WantsRetrieveColumnList() const;
    // "duplicates" and "duplicationparam" when options are given.
    static void AddDuplicateOptions(TRequest& request, const DuplicateCheckOptions* duplicates);
    // The list of ids sent as "duplicationcolumns".
    QString DuplicationColumns() const;
    void ReadRecordAttributes(const XMLElement& record, bool generic);
    // Shared by the reply readers of insert and update.
    void ReadReplyLines(const QByteArrayList& lines);
    // The request forms of the operations, shared by both data paths.
    void SendRetrieveRequest(std::uint32_t mode, TStream& reply);
    std::uint32_t InsertByRequest(const DuplicateCheckOptions* duplicates,
                                  const DictSaveOptions* dictSave);
    void UpdateByRequest(bool dismiss, const DuplicateCheckOptions* duplicates);
    // One parameter per property value: the property id in decimal, its text form. With
    // updateOnly just the columns that an update stores.
    void AddValueParameters(TRequest& request, bool updateOnly) const;
    // The in-process data path (InProcessObjects.cpp).
    void RetrieveInProcess(std::uint32_t mode, InProcessDataHandler& handler);
    std::uint32_t InsertInProcess(const DuplicateCheckOptions* duplicates,
                                  const DictSaveOptions* dictSave, InProcessDataHandler& handler);
    void UpdateInProcess(bool dismiss, const DuplicateCheckOptions* duplicates,
                         InProcessDataHandler& handler);
    // Applies the fields of every record of the kept retrieve reply, the first of each column
    // winning.
    void ApplyReplyRecords(const XML& reply);

private:
    // First, beside the virtual table pointer: a walk over many objects that reads their type,
    // id and flags then touches one cache line of each.
    std::uint32_t FId = 0;
    std::int32_t FItemNumber = 0;
    std::uint16_t FObjectType = 0;
    std::uint16_t FLinkColumn = 0;
    // Packed: every stored object carries them.
    bool FReadOnly : 1 = false;
    bool FInserted : 1 = false;
    bool FDeleted : 1 = false;
    bool FPending : 1 = true;
    bool FReferential : 1 = false;
    bool FSelected : 1 = false;
    // Something under the object may carry a mark: set on the owners of every object marked or
    // attached with marks, cleared by ClearFlags once nothing under it has any left.
    bool FMarksBelow : 1 = false;

protected:
    TPropertyList FProperties{this};
    TChildList FChildren;

private:
    friend class TObjectProperty;
    // A property under construction cannot be in the list yet: every object of a class
    // registers its members without the duplicate search.
    void AddNewProperty(TObjectProperty* property, std::uint16_t id)
    {
        FProperties.push_back(property, id);
    }

    // Only objects that take part in requests ever set column ranges, and only a generic object
    // owns its properties: a stored object carries one pointer instead of four ranges and a list.
    struct ColumnRanges
    {
        TSmartColsRange Update;
        TSmartColsRange SkipUpdate;
        TRetrieveColsRange Retrieve;
        TSmartColsRange SkipRetrieve;
    };
    struct RareParts
    {
        ColumnRanges Ranges;
        std::vector<std::unique_ptr<TObjectProperty>> OwnedProperties;
    };
    RareParts& Rare();
    ColumnRanges& Ranges() { return Rare().Ranges; }
    void NoteMarkForOwners();
    // Without ranges of its own an object reads as having the empty ones; nothing is made.
    const ColumnRanges& Ranges() const;

    TBasicDataObject* FOwner = nullptr;
    std::unique_ptr<RareParts> FRare;

    friend class TBasicObjectList;
};

// Joins ids with ";" in decimal.
QString JoinIds(const QList<unsigned>& ids);
// The text of a document's lines: each line followed by CR LF.
QByteArray LinesToText(const QByteArrayList& lines);
