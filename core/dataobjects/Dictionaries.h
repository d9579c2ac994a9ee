#pragma once

#include "ObjectList.h"
#include "Properties.h"
#include "SelectQuery.h"

#include <memory>

// An id paired with a text and, where the dictionary needs it, a number. Travels as a memo
// dictionary item (value under property 172, text under 173).
class TDictionaryItem : public TBasicDataObject
{
public:
    explicit TDictionaryItem(std::uint16_t objectType);

    QString Text;
    std::int32_t TextColumn = 0;
    std::uint32_t Value = 0;
    std::int32_t ValueColumn = 0;
    // The object the entry stands for, owned by the caller's list. Copies never take it: a copy
    // may outlive that list.
    TBasicDataObject* Source = nullptr;

    void GetDBFields(TDBFields& fields) const override;
    void SetDBFields(const TDBFields& fields) override;
    bool Assign(const TBasicDataObject& source, bool restricted = false) override;
    bool AssignAsNew(const TBasicDataObject& source, bool restricted = false) override;
    void WriteXML(QByteArrayList& lines, bool withDeclaration = true,
                  bool extended = false) const override;
    bool ReadFromXMLText(const QByteArray& text, bool keepItems = false) override;
};

class TDictionary : public TBasicObjectList
{
public:
    explicit TDictionary(std::uint16_t objectType);

    bool Assign(const TBasicDataObject& source, bool restricted = false) override;
    bool AssignAsNew(const TBasicDataObject& source, bool restricted = false) override;
    TDictionaryItem* CreateItem() override;

    TDictionaryItem* GetItem(int index) const;
    bool Contains(std::uint32_t id) const { return FindById(id) != nullptr; }
    QString GetText(std::uint32_t id) const;
    // The id of the occurrence-th (from 0) item with that text; 0 when none.
    std::uint32_t FindId(const QString& text, bool caseSensitive, int occurrence) const;
    // The texts of the flag items (ids 1, 2, 4, ...) set in the mask, joined by ";".
    QString GetFlagsText(std::uint32_t mask) const;

private:
    bool CopyItems(const TBasicDataObject& source, bool asNew);
};

class TMemoDictItem : public TBasicDataObject
{
public:
    static constexpr std::uint16_t kObjectType = 11;
    TMemoDictItem();
    TUnsignedIntegerProperty Number;
    TTextProperty Text;
};

// A dictionary filled from a select query on first use and dropped when the server announces
// changed dictionaries.
class TPublicDictionary
{
public:
    struct TLanguage
    {
        std::int32_t Code = 0;
        std::int32_t Column = 0;
    };

    TPublicDictionary(std::int32_t queryId, std::int32_t idColumn, std::int32_t textColumn,
                      std::int32_t valueColumn, std::uint16_t dictionaryType);
    virtual ~TPublicDictionary();
    TPublicDictionary(const TPublicDictionary&) = delete;
    TPublicDictionary& operator=(const TPublicDictionary&) = delete;

    virtual void Load();
    // Valid until the next invalidation.
    virtual TDictionary* GetDictionary();
    virtual int ApplyLanguage(std::int32_t code);
    virtual bool HasLanguageColumns() const;
    virtual void SetOrderByColumn(std::uint32_t columnId) { FQuery.SetOrderByColumn(columnId); }
    virtual void SetAscending(bool value) { FQuery.SetAscending(value); }
    virtual void Reload();
    virtual void Invalidate() { FDictionary.reset(); }
    bool IsLoaded() const { return FDictionary != nullptr; }
    TSelectQuery& Query() { return FQuery; }

private:
    std::int32_t FQueryId;
    std::int32_t FIdColumn;
    std::int32_t FTextColumn;
    std::int32_t FValueColumn;
    std::uint16_t FDictionaryType;
    std::unique_ptr<TDictionary> FDictionary;
    TSelectQuery FQuery;
};

// An object list of one list type, made by a maker function on first use.
class TPublicList
{
public:
    using ListMaker = std::unique_ptr<TBasicObjectList> (*)(std::int32_t listType);

    TPublicList(std::int32_t listType, ListMaker maker);
    virtual ~TPublicList();
    TPublicList(const TPublicList&) = delete;
    TPublicList& operator=(const TPublicList&) = delete;

    virtual TBasicObjectList* GetList();
    virtual void Load();
    virtual void Reload();
    virtual void Invalidate() { FList.reset(); }
    bool IsLoaded() const { return FList != nullptr; }

private:
    std::unique_ptr<TBasicObjectList> FList;
    std::int32_t FListType;
    ListMaker FMaker;
};

void InvalidatePublicDictionaries();
void InvalidatePublicLists();
TPublicDictionary::TLanguage* FindLanguage(std::int32_t code);
// Languages are registered by whoever builds multilingual dictionaries; none is by default.
void AddLanguage(const TPublicDictionary::TLanguage& language);
int GetLanguageCount();
const TPublicDictionary::TLanguage& GetLanguage(int index);
// The current language of public dictionaries; 0 = none.
void SetPublicDictionaryLanguage(std::int32_t code);
// Forgets the registered languages and the current one. For tests, which share one process.
void ResetPublicDictionaryLanguages();
