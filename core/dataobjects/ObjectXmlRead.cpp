// Reading the object and select-result XML forms. Every malformed record raises
// EInvalidResponse; the text readers turn that into false.
#include "DataObject.h"
#include "DatabaseClient.h"
#include "IntegerText.h"
#include "ObjectFactory.h"
#include "ObjectList.h"
#include "Properties.h"
#include "SelectQuery.h"
#include "Stream.h"
#include "XML.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_map>

using namespace Qt::StringLiterals;

namespace {

const XMLVariable* Find(const XMLElement& e, std::string_view name)
{
    return e.FindVariable(name);
}

QString Utf8(const std::string& bytes)
{
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// Numbers in attributes: the digits count, a text without digits is 0.
std::int64_t Number(const XMLVariable& v)
{
    // A conversion error is turned into EInvalidResponse here, so callers meet one kind of error
    // for bad content.
    try {
        return TextToInt64(Utf8(v.GetValue()));
    } catch (const EConvertError&) {
        RaiseInvalidResponse(u"number attribute"_s);
    }
}

// Keeps the low 32 bits of the number and raises nothing for a larger one. A caller that needs a
// narrower range checks it itself, as ReadFromXMLGeneric does for property ids.
std::uint32_t Unsigned(const XMLVariable& v)
{
    return std::uint32_t(Number(v));
}

// The first child element of the root of a parsed document, or null when the text does not
// parse or fails the document check.
const XMLElement* FirstRecord(XML& document, const QByteArray& text)
{
    if (!document.Parse(std::string_view(text.constData(), std::size_t(text.size()))).Ok() ||
        !document.IntegrityTest())
        return nullptr;
    const XMLElement* root = document.GetRootElement();
    return root && root->GetChildrenNum() > 0 ? &root->GetChild(0) : nullptr;
}

// Has to run before ReadRecordAttributes, which dereferences the id attribute without a test.
const XMLVariable& RequireTypeAndId(const XMLElement& record)
{
    const XMLVariable* type = Find(record, "type");
    if (!type || !Find(record, "id"))
        RaiseInvalidResponse(u"record without type or id"_s);
    return *type;
}

// The fields that readField accepts among the "fld" children; returns the "record" children.
template <typename ReadField>
std::vector<const XMLElement*> SplitRecord(const XMLElement& record,
                                           TBasicDataObject::TDBFields& fields, ReadField readField)
{
    // The returned pointers belong to the parsed document and keep its order, which the callers
    // rely on to match records with sub-objects. Fields are appended without clearing, so several
    // records can be gathered into one list. Elements of other names are passed over.
    std::vector<const XMLElement*> records;
    for (const auto& child : record.GetChildren()) {
        if (child->GetElementName() == "fld") {
            if (const auto field = readField(*child))
                fields.push_back(*field);
        } else if (child->GetElementName() == "record") {
            records.push_back(child.get());
        }
    }
    return records;
}

// A "fld" child with both "column" and "value"; a blob's value keeps its references.
std::optional<TBasicDataObject::TDBField> TypedField(const TBasicDataObject& object,
                                                     const XMLElement& fld)
{
    const XMLVariable* column = Find(fld, "column");
    const XMLVariable* value = Find(fld, "value");
    // An incomplete field is skipped rather than raised as an error.
    if (!column || !value)
        return std::nullopt;
    const std::uint32_t id = Unsigned(*column);
    // The property decides how the text is fetched, since this form carries no type code per
    // field. A column the object has no property for is still returned, with its value read the
    // ordinary way.
    const TObjectProperty* p = object.FindProperty(id);
    const bool raw = p && p->GetTypeCode() == TBlobProperty::kTypeCode;
    return TBasicDataObject::TDBField{id, Utf8(value->GetValue(raw)), 0};
}

// The document lives just for this call, so read must not keep pointers into it. A false result
// does not mean the object is unchanged: whatever was set before the exception stays set.
template <typename Read> bool ReadText(const QByteArray& text, Read read)
{
    XML document;
    const XMLElement* record = FirstRecord(document, text);
    if (!record)
        return false;
    try {
        read(*record);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

} // namespace

bool TBasicDataObject::ReadFromXMLText(const QByteArray& text, bool keepItems)
{
    return ReadText(text, [&](const XMLElement& r) { ReadFromXML(r, false, keepItems); });
}

bool TBasicDataObject::ReadFromXMLTextGeneric(const QByteArray& text)
{
    return ReadText(text, [&](const XMLElement& r) { ReadFromXMLGeneric(r); });
}

// Shared by both readers. An absent inserted, deleted or selected attribute leaves the flag as it
// was, while an absent accessmode makes the object read-only.
void TBasicDataObject::ReadRecordAttributes(const XMLElement& record, bool generic)
{
    const XMLVariable* access = Find(record, "accessmode");
    FReadOnly = access ? Number(*access) == 0 : true;
    FId = Unsigned(*Find(record, "id"));
    if (const auto* v = Find(record, "inserted"))
        FInserted = Number(*v) != 0;
    if (const auto* v = Find(record, "deleted"))
        FDeleted = Number(*v) != 0;
    // Comes after both marks are set, so the owners are told about the state just read.
    if (FInserted || FDeleted)
        NoteMarkForOwners();
    if (const auto* v = Find(record, "selected"))
        FSelected = Number(*v) != 0;
    if (!generic)
        return;
    if (const auto* v = Find(record, "referential"))
        FReferential = Number(*v) != 0;
    if (const auto* v = Find(record, "linkcolumn"))
        FLinkColumn = std::uint16_t(Number(*v));
}

void TBasicDataObject::ReadFromXML(const XMLElement& record, bool skipNewSubObjects, bool keepItems)
{
    // The type is compared as text, so it must be the plain decimal form: for type 12, "12"
    // matches and "012" is refused. The check precedes the first change to the object.
    if (RequireTypeAndId(record).GetValue() != std::to_string(FObjectType))
        RaiseInvalidResponse(u"record of another type"_s);
    ReadRecordAttributes(record, false);

    TDBFields fields;
    const auto records = SplitRecord(
        record, fields, [this](const XMLElement& fld) { return TypedField(*this, fld); });
    SetDBFields(fields);

    // The id tested is the one just read from the record. A new object's sub-records are then left
    // alone, and their number is not checked either.
    if (FId == 0 && skipNewSubObjects)
        return;
    // Equal counts guarantee that the index below stays in range, because the two passes together
    // visit each child exactly once.
    if (records.size() != FChildren.size())
        RaiseInvalidResponse(u"sub-record count"_s);
    std::size_t next = 0;
    // Records are matched by position, plain sub-objects first and lists after them, whatever the
    // order of the children. With children A, list L and B, record 0 goes to A, record 1 to B and
    // record 2 to L.
    for (const bool lists : {false, true})
        for (const auto& c : FChildren)
            if ((c->AsList() != nullptr) == lists)
                c->ReadFromXML(*records[next++], skipNewSubObjects, keepItems);
}

namespace {

// The kept replies, beside the objects rather than in them: few objects ever keep one, and a
// pointer in each would cost every object of the store.
struct KeptReplies
{
    // Guards Documents. Count repeats the size of the map and is stored while the lock is held,
    // but it can be read without it, so objects skip the lock when no reply is kept at all.
    std::mutex Lock;
    std::unordered_map<const TBasicDataObject*, std::unique_ptr<XML>> Documents;
    std::atomic<std::size_t> Count = 0;
};

KeptReplies& Kept()
{
    static KeptReplies* kept = new KeptReplies; // outlives objects destroyed at exit
    return *kept;
}

} // namespace

// The lock covers the lookup, not the use of the result. The document stays owned by the map, and
// the pointer is good until this object's next FreeXML or LoadReplyXML.
const XML* TBasicDataObject::ReplyDocument() const
{
    KeptReplies& kept = Kept();
    if (kept.Count.load(std::memory_order_acquire) == 0)
        return nullptr;
    const std::lock_guard lock(kept.Lock);
    const auto it = kept.Documents.find(this);
    return it == kept.Documents.end() ? nullptr : it->second.get();
}

void TBasicDataObject::LoadReplyXML(TStream& stream)
{
    // The previous reply goes first, so when the new text does not parse the object is left with
    // none rather than with a stale one.
    FreeXML();
    stream.SetPosition(0);
    const QByteArray text = stream.ReadAll();
    auto document = std::make_unique<XML>();
    if (!document->Parse(std::string_view(text.constData(), std::size_t(text.size()))).Ok() ||
        !document->IntegrityTest())
        RaiseInvalidResponse(u"retrieve reply"_s);
    // Parsing is finished by now, so the lock is held just for the map change.
    KeptReplies& kept = Kept();
    const std::lock_guard lock(kept.Lock);
    kept.Documents[this] = std::move(document);
    kept.Count.store(kept.Documents.size(), std::memory_order_release);
}

// Entries are keyed by the object's address. One left behind after its object is gone would be
// found by a later object at the same address, so it has to be dropped while the object still
// exists.
void TBasicDataObject::FreeXML()
{
    KeptReplies& kept = Kept();
    if (kept.Count.load(std::memory_order_acquire) == 0)
        return;
    // Declared before the lock guard on purpose: locals are destroyed in reverse order, so the
    // lock is released first and the document tree is freed outside it.
    std::unique_ptr<XML> document;
    const std::lock_guard lock(kept.Lock);
    if (const auto it = kept.Documents.find(this); it != kept.Documents.end()) {
        document = std::move(it->second);
        kept.Documents.erase(it);
        kept.Count.store(kept.Documents.size(), std::memory_order_release);
    }
}

// Gathers the fields of all top-level records and hands them over in a single SetDBFields call, in
// document order.
void TBasicDataObject::ApplyReplyRecords(const XML& reply)
{
    // Only the records' own fields count; their sub-records are not read.
    TDBFields fields;
    for (const auto& child : reply.GetRootElement()->GetChildren())
        if (child->GetElementName() == "record")
            SplitRecord(*child, fields,
                        [this](const XMLElement& fld) { return TypedField(*this, fld); });
    SetDBFields(fields);
}

// Builds the object from the record instead of checking the record against it: the type is taken
// over and the properties are created from the type code in each field. This needs the extended
// form, as a field without a code is skipped.
void TBasicDataObject::ReadFromXMLGeneric(const XMLElement& record)
{
    FObjectType = std::uint16_t(Number(RequireTypeAndId(record)));
    ReadRecordAttributes(record, true);

    TDBFields fields;
    const auto records = SplitRecord(record, fields, [](const XMLElement& fld) {
        const XMLVariable* column = Find(fld, "column");
        const XMLVariable* value = Find(fld, "value");
        const XMLVariable* code = Find(fld, "type");
        if (!column || !value || !code)
            return std::optional<TDBField>();
        const std::uint32_t typeCode = Unsigned(*code);
        return std::optional<TDBField>(
            TDBField{Unsigned(*column), Utf8(value->GetValue(typeCode == TBlobProperty::kTypeCode)),
                     typeCode});
    });
    for (const auto& f : fields) {
        // Outside data must not reach past the property index.
        if (f.Column > TObjectPropertiesIndex::kMaxId)
            RaiseInvalidResponse(u"property id out of range"_s);
        // No property comes back for a type code that cannot be made, and such a field is dropped
        // without an error.
        auto property = CreatePropertyOfType(int(f.Type), this, f.Column);
        if (!property)
            continue;
        property->SetAsString(f.Value);
        // The properties of a generically read object are not members of a class, so the object
        // keeps them alive through this container.
        Rare().OwnedProperties.push_back(std::move(property));
    }

    // Plain sub-records first, then lists; the first record out of that order ends the reading.
    std::size_t i = 0;
    // The index runs on across both passes. For the records plain, list, plain the first pass
    // reads 0, the second reads 1 and stops at 2, which stays unread; nothing is raised.
    for (const bool lists : {false, true}) {
        for (; i < records.size() && (Find(*records[i], "listcount") != nullptr) == lists; ++i) {
            const XMLVariable* link = Find(*records[i], "linkcolumn");
            const int linkColumn = link ? int(Number(*link)) : 0;
            std::unique_ptr<TBasicDataObject> sub =
                lists ? std::make_unique<TBasicObjectList>(0, this, linkColumn)
                      : std::make_unique<TBasicDataObject>(0, this, linkColumn);
            // Only a linked sub-object joins this one; an unlinked one is read and dropped.
            TBasicDataObject& target = sub->LinkColumn() != 0 ? AddChild(std::move(sub)) : *sub;
            // An unlinked object is still held by sub until the end of this iteration, so the
            // reference is valid in both cases. Reading it although it is dropped means malformed
            // content inside it still raises.
            target.ReadFromXMLGeneric(*records[i]);
        }
    }
}

// With keepItems the existing items are refreshed in place, matched by position; without it the
// view is emptied and one item is made per record.
void TBasicObjectList::ReadFromXML(const XMLElement& record, bool skipNewSubObjects, bool keepItems)
{
    if (keepItems) {
        // A different number of elements means positions no longer correspond, so the list is left
        // untouched, without an error.
        if (record.GetChildrenNum() != FItems.size())
            return;
    } else {
        ClearItems();
    }
    for (std::size_t i = 0; i < record.GetChildrenNum(); ++i) {
        const XMLElement& child = record.GetChild(i);
        if (child.GetElementName() != "record")
            continue;
        TBasicDataObject* item = nullptr;
        if (keepItems) {
            if (i >= FItems.size())
                return;
            item = FItems[i];
        } else if (IsMixed()) {
            const XMLVariable* type = Find(child, "type");
            if (!type)
                RaiseInvalidResponse(u"mixed list record without type"_s);
            // A mixed list has no item type of its own, so each record names the class to create.
            // The item joins the list before its record is read, and stays there if that reading
            // raises.
            item = AddItem(CreateDataObject(int(Number(*type)), false));
            if (!item)
                RaiseInvalidResponse(u"unknown item type"_s);
        } else {
            item = CreateItem();
            if (!item)
                RaiseInvalidResponse(u"unknown item type"_s);
        }
        item->ReadFromXML(child, skipNewSubObjects, keepItems);
    }
}

// Items are made as plain data objects of type 0 and take their real type from their own records.
// They are appended after whatever the list already holds.
void TBasicObjectList::ReadFromXMLGeneric(const XMLElement& record)
{
    const XMLVariable* type = Find(record, "type");
    if (!type)
        RaiseInvalidResponse(u"list record without type"_s);
    FObjectType = std::uint16_t(Number(*type));
    if (const auto* v = Find(record, "linkcolumn"))
        SetLinkColumn(std::uint16_t(Number(*v)));
    if (const auto* v = Find(record, "parenttypecolumn"))
        FParentTypeColumn = Unsigned(*v);
    for (const auto& child : record.GetChildren()) {
        if (child->GetElementName() != "record")
            continue;
        // The list's children own the item and the container just refers to it, so both have to be
        // filled.
        TBasicDataObject& item = AddChild(std::make_unique<TBasicDataObject>(0));
        FItems.push_back(&item);
        item.ReadFromXMLGeneric(*child);
    }
}

void TSelectResult::LoadFromStream(TStream& stream)
{
    stream.SetPosition(0);
    const QByteArray text = stream.ReadAll();
    XML document;
    if (!document.Parse(std::string_view(text.constData(), std::size_t(text.size()))).Ok() ||
        !document.IntegrityTest())
        RaiseInvalidResponse(u"select result does not parse"_s);
    // Comes after the parse check, so a text that does not parse leaves the earlier result in
    // place. Errors found further on leave a partly filled one.
    Clear();
    bool columnsSeen = false;
    int columnCount = 0;
    // Shared by all rows and cleared for each, so its storage is reused.
    std::vector<std::string_view> values;
    for (const auto& child : document.GetRootElement()->GetChildren()) {
        const std::string& name = child->GetElementName();
        if (name == "columns") {
            columnsSeen = true;
            FColumnIds.clear();
            FColumnAliases.clear();
            FColumnTypes.clear();
            for (const auto& column : child->GetChildren()) {
                if (column->GetElementName() != "column")
                    continue;
                const XMLVariable* symbol = Find(*column, "symbol");
                const XMLVariable* alias = Find(*column, "alias");
                if (!symbol || !alias)
                    RaiseInvalidResponse(u"column without symbol or alias"_s);
                // The type is optional and counts as 0 when absent, unlike the symbol and alias.
                const XMLVariable* type = Find(*column, "type");
                AppendColumn(Unsigned(*symbol), Utf8(alias->GetValue()),
                             type ? Unsigned(*type) : 0);
                ++columnCount;
            }
        } else if (name == "record") {
            TSelectRecord* record = AddRecord();
            values.clear();
            for (const auto& field : child->GetChildren()) {
                if (field->GetElementName() != "fld")
                    continue;
                const XMLVariable* value = Find(*field, "value");
                if (!value)
                    RaiseInvalidResponse(u"field without value"_s);
                // Values are taken by position, so a field without a value cannot be skipped: the
                // later ones would slide into the wrong columns.
                values.push_back(value->GetValue());
            }
            record->AddFieldsUtf8(values);
            // With 3 columns, a row of 2 fields raises. The columns element has to come before the
            // rows, since the count is 0 until it is read.
            if (record->GetFieldCount() != columnCount)
                RaiseInvalidResponse(u"row of a wrong width"_s);
        }
    }
    // A result without rows is valid, but one without columns is not.
    if (!columnsSeen || columnCount == 0)
        RaiseInvalidResponse(u"result without columns"_s);
}
