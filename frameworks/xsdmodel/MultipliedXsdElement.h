#pragma once

#include "XML.h"
#include "XsdElement.h"

#include <cstdint>
#include <map>

// More XML occurrences of a repeated element than its maximum: reported under the binding's
// policy (OnTooManyOccurrences, EXsdTooManyOccurrences). occurrence is 0-based.
void RaiseTooManyOccurrences(TXsdElement* repeated, int occurrence);

// A child element that may occur from Min to Max times, each occurrence an item of class T
// (constructed with parent, name, type id, binding) named as this element. It has no tag of its
// own: the items stand in the parent's XML element, in slot order. Slots 0 to Min - 1 always hold
// items after construction and Reset; others are filled on demand. Only filled slots take memory.
template <typename T, int Min, int Max> class TMultipliedXsdElement : public TXsdElement
{
    static_assert(Min >= 0 && Min <= Max && Max > 0);

public:
    TMultipliedXsdElement(TXsdElement* parent, const QString& name, int typeId = 0,
                          TXsdStructure* structure = nullptr)
        : TXsdElement(parent, name, typeId, structure), FItemTypeId(typeId)
    {
        ResetSlots();
    }

    int GetKind() const override { return 6; }
    bool IsList() const override { return true; }
    bool HasItems() const override { return !FSlots.empty(); }
    bool IsTransparent() const override { return true; }

    // The item of slot index, made when the slot is empty; null for an index outside 0..Max-1.
    T* ItemAt(std::int64_t index)
    {
        if (index < 0 || index >= Max)
            return nullptr;
        T*& slot = FSlots[index];
        if (!slot)
            slot = NewItem();
        return slot;
    }
    // The highest filled slot; -1 when none is.
    std::int64_t LastItemIndex() const { return FSlots.empty() ? -1 : FSlots.rbegin()->first; }

    // Fills the first Min slots; items already there are not deleted (Reset clears first).
    virtual void ResetSlots()
    {
        FSlots.erase(FSlots.lower_bound(Min), FSlots.end());
        for (std::int64_t i = 0; i < Min; ++i)
            FSlots[i] = NewItem();
    }
    virtual void Clear()
    {
        DeleteChildren();
        FSlots.clear();
    }
    virtual void Reset()
    {
        Clear();
        ResetSlots();
    }

    void SaveToStrings(XsdLineSink& lines) const override
    {
        for (const auto& [index, item] : FSlots)
            item->SaveToStrings(lines);
    }

    // element: the parent's XML element. The k-th occurrence lands in slot k; occurrences beyond
    // Max are reported once and left unread.
    void LoadFromXml(const XMLElement& element) override
    {
        Reset();
        const std::string name = Name().toStdString();
        int k = 0;
        for (const auto& child : element.GetChildren()) {
            if (child->GetElementName() != name)
                continue;
            if (k >= Max) {
                RaiseTooManyOccurrences(this, k);
                return;
            }
            ItemAt(k++)->LoadFromXml(*child);
        }
    }

private:
    T* NewItem() { return new T(this, Name(), FItemTypeId, Structure()); } // owned as a child

    int FItemTypeId;
    std::map<std::int64_t, T*> FSlots; // filled slots only
};
