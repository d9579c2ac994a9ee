#pragma once

#include "MultiVar.h"
#include "XsdElement.h"

#include <deque>
#include <memory>

class TXsdValue;

// A sequence group inside an element: no tag of its own, its children stand in the parent's XML
// element. Never holds attributes.
class TXsdSequence : public TXsdElement
{
public:
    TXsdSequence(TXsdElement* parent, const QString& name, TXsdStructure* structure = nullptr);

    int GetKind() const override { return 5; }
    void SaveToStrings(XsdLineSink& lines) const override;
    bool IsList() const override { return false; }
    bool HasItems() const override { return false; }
    bool IsTransparent() const override { return true; }
    TXsdAttribute* AddAttribute(const QString& name, int typeId) override;

    // Whether element holds the group: at least one of its children occurs and no required child
    // outside its own choice groups is missing.
    virtual bool IsPresentIn(const XMLElement& element) const;
};

// The occurrences of one complex child element, without a bound; its children are its items.
// While Transparent (the default) the items stand directly in the parent's XML element.
class TXsdElementsList : public TXsdElement
{
public:
    TXsdElementsList(TXsdElement* parent, const QString& name, TXsdStructure* structure = nullptr);

    bool Transparent = true;

    int GetKind() const override { return 3; }
    void SaveToStrings(XsdLineSink& lines) const override;
    // Clears the list, then reads one item per XML child of the list's qualified name.
    void LoadFromXml(const XMLElement& element) override;
    bool IsList() const override { return true; }
    bool HasItems() const override { return GetChildCount() > 0; }
    bool IsTransparent() const override { return Transparent; }

    // A new item of the list's item class named as the list, with the list as parent; none in
    // this class (lists that are only written are filled through AddItem).
    virtual TXsdElement* CreateItem();
    virtual void AddItem(TXsdElement* item);
    // CreateItem, appended; null when CreateItem gives none.
    virtual TXsdElement* Add();
    virtual void Clear();
};

// The occurrences of one simple-typed child element: values of ValueTypeId, each written as an
// element named ItemName. The values are not child nodes; the list owns them.
class TXsdValuesList : public TXsdElement
{
public:
    TXsdValuesList(TXsdElement* parent, const QString& name, int valueTypeId,
                   TXsdStructure* structure = nullptr);
    ~TXsdValuesList() override;

    bool Transparent = true;
    int ValueTypeId() const { return FValueTypeId; }
    const QString& ItemName() const { return Name(); }

    int GetKind() const override { return 4; }
    void SaveToStrings(XsdLineSink& lines) const override;
    void LoadFromXml(const XMLElement& element) override;
    bool IsList() const override { return true; }
    bool HasItems() const override { return GetCount() > 0; }
    bool IsTransparent() const override { return Transparent; }

    virtual std::size_t GetCount() const { return FValues.size(); }
    // index below GetCount.
    virtual TXsdValue* GetItem(std::size_t index) const { return FValues[index].get(); }
    // A new value set from value; nothing when the factory does not know ValueTypeId. A value
    // that SetValue refuses (tolerated) is appended with its initial content; a raised report
    // leaves it out.
    virtual void AddValue(const TMultiVar& value);
    // index below GetCount.
    virtual void Delete(std::size_t index);
    virtual void Clear();

private:
    std::unique_ptr<TXsdValue> NewValue();

    int FValueTypeId;
    std::deque<std::unique_ptr<TXsdValue>> FValues;
};
