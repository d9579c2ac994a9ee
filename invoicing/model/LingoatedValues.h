#pragma once

#include "FvDataObject.h"
#include "ObjectList.h"

#include <vector>

// The text of one field of its owner in one document language.
class TLingoatedValue : public FvClass<TLingoatedValue>
{
public:
    static constexpr std::uint16_t kClassId = 114;
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::UInt(2522), FvProp::UInt(2523), FvProp::Varchar(2524), FvProp::Text(2525),
        FvProp::UInt(2526), FvProp::Bool(2527), FvProp::UInt(2528),    FvProp::UInt(2529)};
    static const FvClassDecl& Decl();
    explicit TLingoatedValue(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                             bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}

    TUnsignedIntegerProperty& FieldId() const { return P<2522>(); }
    TUnsignedIntegerProperty& Language() const { return P<2523>(); }
    TVarcharProperty& ShortValue() const { return P<2524>(); }
    TTextProperty& LongValue() const { return P<2525>(); }
    // 0: no limit.
    TUnsignedIntegerProperty& MaxLength() const { return P<2526>(); }
    TBooleanProperty& LongText() const { return P<2527>(); }

    // Cut to the maximum length (in UTF-16 units), kept as a long or a short text.
    virtual void SetValue(const QString& text);
    virtual QString GetValue() const;
};

// The per-language values of an owner's registered fields. The registry of fields is filled by
// the owner's constructor and is not stored.
class TLingoatedValuesList : public TItemsListBase<TLingoatedValue, 114, 118>
{
public:
    struct Field
    {
        std::uint32_t Id = 0;
        bool LongText = false;
        std::uint32_t MaxLength = 0;
    };
    // The document languages every registered field has a value for, in this order.
    static constexpr std::uint32_t kLanguages[] = {0, 1, 2, 5, 31, 32, 33};

    using TItemsListBase::TItemsListBase;

    virtual void GetLanguages(std::vector<std::uint32_t>& codes) const;
    virtual std::uint32_t GetFieldId(int index) const;
    virtual int GetFieldCount() const;
    virtual std::uint32_t GetLanguage(int index) const;
    virtual int GetLanguageCount() const;
    // An id registered already keeps its first entry.
    virtual void RegisterField(std::uint32_t id, bool longText, std::uint32_t maxLength);
    virtual void AddMissingValues();
    virtual void RemoveEmptyValues();
    // The first live value of the field in the language.
    virtual TLingoatedValue* FindValue(std::uint32_t fieldId, std::uint32_t language) const;
    virtual void SortByLanguage();
    // This list's values of targetField become copies of the source's values of sourceField.
    virtual void CopyField(const TLingoatedValuesList& source, std::uint32_t sourceField,
                           std::uint32_t targetField);

private:
    TLingoatedValue* AddValue(std::uint32_t fieldId, bool longText, std::uint32_t maxLength,
                              std::uint32_t language);
    std::vector<Field> FFields;
};

// The text of a field in the active document language when the list has one, else the owner's
// own text. A null list gives the own text.
QString TextInDocumentLanguage(const TLingoatedValuesList* values, const TStringProperty& own);
