#pragma once

#include "XsdAtom.h"

#include <span>
#include <vector>

class TXsdAttribute;
struct XsdAtomGroups;

// A plain child element made by TXsdElement::AddPlainChildren.
struct XsdPlainChild
{
    QString Name;
    int TypeId = 0;
    bool Optional = false; // the required flag cleared
};

// An element: a typed value (simple content) or child nodes (complex content), attributes, and
// choice groups of which only the chosen alternatives are written. It writes itself as UTF-8
// lines (start tag and end tag of a complex element on lines of their own, a simple element on
// one line, no indentation, never self-closing) and reads itself from a parsed XML element.
class TXsdElement : public TXsdAtom
{
public:
    using TChoice = std::vector<TXsdElement*>;

    TXsdElement(TXsdAtom* parent, const QString& name, int typeId,
                TXsdStructure* structure = nullptr);
    ~TXsdElement() override;

    // Marks the filled alternative of a choice group.
    bool Chosen = false;
    // Non-zero: the schema requires the element.
    int Required = 1;

    int GetKind() const override { return 1; }
    void SaveToStrings(XsdLineSink& lines) const override;
    void LoadFromXml(const XMLElement& element) override;
    bool IsList() const override { return false; }
    bool HasItems() const override { return false; }
    bool IsTransparent() const override { return false; }

    // group: alternatives that are children of this element already.
    virtual void AddChoice(const TChoice& group);
    std::size_t GetAttributeCount() const;
    // index below GetAttributeCount.
    TXsdAttribute* GetAttribute(std::size_t index) const;
    // An alternative of a choice group of its parent element that is not chosen.
    bool IsUnchosenAlternative() const;
    std::size_t GetChoiceCount() const;
    std::size_t GetChoiceSize(std::size_t group) const;
    TXsdElement* GetChoiceItem(std::size_t group, std::size_t item) const;
    // Whether child is an alternative of one of this element's choice groups.
    bool IsAlternative(const TXsdAtom* child) const;
    // A required child is missing from the XML: reported under the binding's policy.
    virtual void RaiseNoRequiredElement(TXsdElement* child);
    // The attribute of that name (case ignored) when there is one already; otherwise a new one.
    virtual TXsdAttribute* AddAttribute(const QString& name, int typeId);
    TXsdAttribute* FindAttribute(const QString& name) const;
    int IndexOfAttribute(const TXsdAttribute* attribute) const;

protected:
    // Makes children of class TXsdElement in one block of memory, as new TXsdElement(this,
    // name, type id) with Required cleared for optional ones would, one after another in
    // children's order: a row of many fixed children costs one allocation. The children are
    // destroyed and the block freed with this element's children. Gives the first; child i is at
    // first + i.
    TXsdElement* AddPlainChildren(std::span<const XsdPlainChild> children);
    // The start tag with the attributes that are not left out.
    std::string StartTag() const;
    // Writes the children in order, skipping attributes and unchosen alternatives.
    void SaveChildren(XsdLineSink& lines) const;

private:
    XsdAtomGroups* Groups() const;
    XsdAtomGroups& EnsureGroups();
};
