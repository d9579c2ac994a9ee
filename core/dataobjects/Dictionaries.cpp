/*
 * Loads id-to-text dictionaries from select queries, and object lists through maker functions,
 * when they are first asked for. Each public dictionary or list enters a process-wide registry on
 * construction and leaves it on destruction, so one call can drop the contents of all of them; the
 * next access loads afresh. The registry also holds the known languages and the current one, which
 * Load applies to the texts it has just read.
 */
#include "Dictionaries.h"

#include "IntegerText.h"
#include "XmlEscape.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr std::int32_t kMemoValueColumn = 172;
constexpr std::int32_t kMemoTextColumn = 173;

struct Registries
{
    std::vector<TPublicDictionary*> Dictionaries;
    std::vector<TPublicList*> Lists;
    std::vector<TPublicDictionary::TLanguage> Languages;
    std::int32_t CurrentLanguage = 0;
};

// Built on first use, so a dictionary or list with static storage can register whatever the
// initialization order. The registries are complete before that object's constructor ends, hence
// they are destroyed after it and its destructor can still unregister.
Registries& TheRegistries()
{
    static Registries registries;
    return registries;
}

template <typename T> void Unregister(std::vector<T*>& list, T* entry)
{
    list.erase(std::remove(list.begin(), list.end(), entry), list.end());
}

} // namespace

// --- TDictionaryItem

TDictionaryItem::TDictionaryItem(std::uint16_t objectType) : TBasicDataObject(objectType)
{}

void TDictionaryItem::GetDBFields(TDBFields& fields) const
{
    // The text always goes out, even when empty; the number goes only when a value column is set,
    // 0 meaning that the dictionary has none.
    fields.push_back({std::uint32_t(TextColumn), Text, 0});
    if (ValueColumn != 0)
        fields.push_back({std::uint32_t(ValueColumn), QString::number(Value), 0});
}

void TDictionaryItem::SetDBFields(const TDBFields& fields)
{
    for (const auto& f : fields) {
        if (f.Column == std::uint32_t(TextColumn))
            Text = f.Value;
        else if (f.Column == std::uint32_t(ValueColumn))
            Value = std::uint32_t(TextToInt(f.Value));
    }
}

bool TDictionaryItem::Assign(const TBasicDataObject& source, bool)
{
    // The type is checked before anything changes, so a source of another kind leaves this item as
    // it was.
    const auto* item = dynamic_cast<const TDictionaryItem*>(&source);
    if (!item)
        return false;
    SetId(item->Id());
    SetInserted(item->Inserted());
    SetDeleted(item->Deleted());
    Text = item->Text;
    TextColumn = item->TextColumn;
    Value = item->Value;
    ValueColumn = item->ValueColumn;
    return true;
}

bool TDictionaryItem::AssignAsNew(const TBasicDataObject& source, bool restricted)
{
    if (!Assign(source, restricted))
        return false;
    // Assign has just copied the source's id and marks, so these resets must follow it.
    SetId(0);
    SetInserted(false);
    SetDeleted(false);
    return true;
}

void TDictionaryItem::WriteXML(QByteArrayList& lines, bool, bool) const
{
    lines.append("<record accessmode=\"" + QByteArray(ReadOnly() ? "0" : "1") + "\" type=\"" +
                 QByteArray::number(ObjectType()) + "\" id=\"" + QByteArray::number(Id()) +
                 "\" inserted=\"" + QByteArray(Inserted() ? "1" : "0") + "\" deleted=\"" +
                 QByteArray(Deleted() ? "1" : "0") + "\" >");
    // Written under the fixed memo columns, not the item's own TextColumn and ValueColumn, which
    // serve GetDBFields and SetDBFields.
    lines.append("<fld column=\"" + QByteArray::number(kMemoValueColumn) + "\" value=\"" +
                 QByteArray::number(Value) + "\" />");
    lines.append("<fld column=\"" + QByteArray::number(kMemoTextColumn) + "\" value=\"" +
                 XmlAttributeValue(Text) + "\" />");
    lines.append(QByteArrayLiteral("</record>"));
}

bool TDictionaryItem::ReadFromXMLText(const QByteArray&, bool)
{
    return true;
}

// --- TDictionary

TDictionary::TDictionary(std::uint16_t objectType) : TBasicObjectList(objectType)
{}

TDictionaryItem* TDictionary::CreateItem()
{
    return static_cast<TDictionaryItem*>(AddItem(std::make_unique<TDictionaryItem>(ObjectType())));
}

TDictionaryItem* TDictionary::GetItem(int index) const
{
    // The cast relies on the list holding nothing but TDictionaryItem objects, which is what
    // CreateItem and CopyItems add; an item of another class must not be put in.
    return static_cast<TDictionaryItem*>(TBasicObjectList::GetItem(index));
}

bool TDictionary::CopyItems(const TBasicDataObject& source, bool asNew)
{
    const auto* other = dynamic_cast<const TDictionary*>(&source);
    if (!other)
        return false;
    // Cleared only once the source is known to be a dictionary; a refused source costs no items.
    // The new items take this list's object type, not the source's.
    ClearItems();
    for (int i = 0; i < other->GetCount(); ++i) {
        auto item = std::make_unique<TDictionaryItem>(ObjectType());
        if (asNew)
            item->AssignAsNew(*other->GetItem(i));
        else
            item->Assign(*other->GetItem(i));
        AddItem(std::move(item));
    }
    return true;
}

bool TDictionary::Assign(const TBasicDataObject& source, bool)
{
    return CopyItems(source, false);
}

bool TDictionary::AssignAsNew(const TBasicDataObject& source, bool)
{
    return CopyItems(source, true);
}

QString TDictionary::GetText(std::uint32_t id) const
{
    const auto* item = static_cast<const TDictionaryItem*>(FindById(id));
    return item ? item->Text : QString();
}

std::uint32_t TDictionary::FindId(const QString& text, bool caseSensitive, int occurrence) const
{
    const QString wanted = caseSensitive ? text : text.toLower();
    int matches = 0;
    for (int i = 0; i < GetCount(); ++i) {
        const TDictionaryItem* item = GetItem(i);
        const bool match = caseSensitive ? item->Text == wanted : item->Text.toLower() == wanted;
        // The counter goes up on matches alone. With the texts "A", "a", "B" under ids 5, 6, 7,
        // looking for "a" without case at occurrence 1 passes over 5 and returns 6; occurrence 2
        // returns 0.
        if (match && matches++ == occurrence)
            return item->Id();
    }
    return 0;
}

QString TDictionary::GetFlagsText(std::uint32_t mask) const
{
    QString result;
    for (int bit = 0; bit < 32; ++bit) {
        const std::uint32_t flag = std::uint32_t(1) << bit;
        if (!(mask & flag))
            continue;
        // Each set bit is looked up as an id of its own: mask 5 joins the texts of ids 1 and 4,
        // lowest bit first. A bit without an item or with an empty text is skipped, so no stray
        // semicolon appears.
        const QString text = GetText(flag);
        if (text.isEmpty())
            continue;
        if (!result.isEmpty())
            result += u';';
        result += text;
    }
    return result;
}

// --- TMemoDictItem

TMemoDictItem::TMemoDictItem()
    : TBasicDataObject(kObjectType), Number(this, 0, kMemoValueColumn),
      Text(this, QString(), kMemoTextColumn)
{}

// --- TPublicDictionary

TPublicDictionary::TPublicDictionary(std::int32_t queryId, std::int32_t idColumn,
                                     std::int32_t textColumn, std::int32_t valueColumn,
                                     std::uint16_t dictionaryType)
    : FQueryId(queryId), FIdColumn(idColumn), FTextColumn(textColumn), FValueColumn(valueColumn),
      FDictionaryType(dictionaryType)
{
    FQuery.SetQueryId(std::uint32_t(queryId));
    // The registry keeps a plain pointer, which is why the class cannot be copied and the
    // destructor has to take the entry out.
    TheRegistries().Dictionaries.push_back(this);
}

TPublicDictionary::~TPublicDictionary()
{
    FDictionary.reset();
    Unregister(TheRegistries().Dictionaries, this);
}

void TPublicDictionary::Load()
{
    FDictionary = std::make_unique<TDictionary>(FDictionaryType);
    // Query() hands the query out for changes, so the id is set again before each run.
    FQuery.SetQueryId(std::uint32_t(FQueryId));
    FQuery.Execute();
    const TSelectResult& result = FQuery.Result();
    for (int r = 0; r < result.GetRecordCount(); ++r) {
        const TSelectRecord* record = result.GetRecord(r);
        TDictionaryItem* item = FDictionary->CreateItem();
        item->SetId(std::uint32_t(TextToInt(record->FindField(FIdColumn).Value())));
        item->Text = record->FindField(FTextColumn).Value();
        if (FValueColumn != 0)
            item->Value = std::uint32_t(TextToInt(record->FindField(FValueColumn).Value()));
    }
    // Runs after all the items exist, because ApplyLanguage compares their count with the record
    // count. With no current language the texts from FTextColumn stay.
    if (TheRegistries().CurrentLanguage != 0)
        ApplyLanguage(TheRegistries().CurrentLanguage);
}

TDictionary* TPublicDictionary::GetDictionary()
{
    if (!FDictionary)
        Load();
    return FDictionary.get();
}

int TPublicDictionary::ApplyLanguage(std::int32_t code)
{
    if (!FDictionary)
        return 0;
    const TPublicDictionary::TLanguage* language = FindLanguage(code);
    if (!language)
        return 0;
    const TSelectResult& result = FQuery.Result();
    // Items and records are paired by position, so a dictionary whose item count has changed since
    // loading is refused. The language's Column is an index into the record, unlike the column ids
    // that Load looks up, and a result of two columns or fewer is taken to have no translations. A
    // refusal returns 0 and leaves the texts alone.
    if (language->Column < 0 || language->Column >= result.GetColumnCount() ||
        result.GetColumnCount() <= 2 || result.GetRecordCount() == 0 ||
        FDictionary->GetCount() != result.GetRecordCount())
        return 0;
    for (int i = 0; i < FDictionary->GetCount(); ++i)
        FDictionary->GetItem(i)->Text = result.GetRecord(i)->Value(language->Column);
    return FDictionary->GetCount();
}

bool TPublicDictionary::HasLanguageColumns() const
{
    const auto languages = int(TheRegistries().Languages.size());
    // Two columns are expected besides one for each language: with three languages registered, the
    // result must have exactly five.
    return languages != 0 && FQuery.Result().GetColumnCount() == languages + 2;
}

void TPublicDictionary::Reload()
{
    FDictionary.reset();
    Load();
}

// --- TPublicList

TPublicList::TPublicList(std::int32_t listType, ListMaker maker)
    : FListType(listType), FMaker(maker)
{
    TheRegistries().Lists.push_back(this);
}

TPublicList::~TPublicList()
{
    FList.reset();
    Unregister(TheRegistries().Lists, this);
}

TBasicObjectList* TPublicList::GetList()
{
    if (!FList)
        Load();
    return FList.get();
}

void TPublicList::Load()
{
    // Without a maker, or when it returns null, the list stays null: GetList then returns null and
    // tries again on the next call, so callers must allow for it.
    FList = FMaker ? FMaker(FListType) : nullptr;
    if (FList)
        FList->Retrieve(0);
}

void TPublicList::Reload()
{
    FList.reset();
    Load();
}

// --- registries

void InvalidatePublicDictionaries()
{
    // Contents are dropped but the dictionaries stay registered. Pointers obtained earlier from
    // GetDictionary must not be used afterwards.
    for (auto* d : TheRegistries().Dictionaries)
        d->Invalidate();
}

void InvalidatePublicLists()
{
    for (auto* l : TheRegistries().Lists)
        l->Invalidate();
}

// The first entry with the code wins if it was added twice. The pointer goes into the vector, so a
// later AddLanguage or reset can invalidate it.
TPublicDictionary::TLanguage* FindLanguage(std::int32_t code)
{
    for (auto& language : TheRegistries().Languages)
        if (language.Code == code)
            return &language;
    return nullptr;
}

void AddLanguage(const TPublicDictionary::TLanguage& language)
{
    TheRegistries().Languages.push_back(language);
}

int GetLanguageCount()
{
    return int(TheRegistries().Languages.size());
}

const TPublicDictionary::TLanguage& GetLanguage(int index)
{
    // A bad index throws std::out_of_range; a negative one becomes a huge unsigned number and
    // throws too.
    return TheRegistries().Languages.at(index);
}

void SetPublicDictionaryLanguage(std::int32_t code)
{
    // Dictionaries already loaded keep their texts until ApplyLanguage is called on them or they
    // are loaded again.
    TheRegistries().CurrentLanguage = code;
}

void ResetPublicDictionaryLanguages()
{
    TheRegistries().Languages.clear();
    TheRegistries().CurrentLanguage = 0;
}
