#pragma once

#include <QString>

#include <memory>
#include <string>
#include <vector>

class XMLElement;
class XsdLineSink;
class TXsdStructure;
class TXsdValue;
struct XsdAtomExtras;

// The escaped UTF-8 form of a text for XML content or a double-quoted attribute value. Characters
// XML 1.0 cannot carry at all (C0 controls but TAB, LF and CR; U+FFFE, U+FFFF) become spaces.
std::string XsdXmlText(const QString& text);
// The text of a simple element as read: its first text, or, for text written as CDATA sections
// (with nothing but white space around them), the sections joined.
QString XsdElementText(const XMLElement& element);
// "<name>" and "</name>" in UTF-8.
std::string XsdStartTag(const QString& name);
std::string XsdEndTag(const QString& name);

// A node of an XSD-typed document. Kinds: 1 element or document, 2 attribute, 3 elements list,
// 4 values list, 5 sequence, 6 repeated element. A node made with a parent joins the parent's
// children, which own it: nodes are made with new and a parent, and deleted only by the parent
// (or a list operation that also drops them from the parent); children made in one block
// (TXsdElement::AddPlainChildren) are freed with their block. The node owns its value, made from
// its type id by the binding's value factory (none for a structured node, type id 0). The value
// is made on first use: the many optional elements a document never fills cost no value, and
// writing a value that was never made keeps none either.
class TXsdAtom
{
public:
    // A node without a parent must be given a binding; otherwise it takes its parent's.
    TXsdAtom(TXsdAtom* parent, const QString& name, int typeId, TXsdStructure* structure = nullptr);
    virtual ~TXsdAtom();
    TXsdAtom(const TXsdAtom&) = delete;
    TXsdAtom& operator=(const TXsdAtom&) = delete;

    // The XML name as given, possibly with a prefix. Names are interned: nodes of one name share
    // it.
    const QString& Name() const { return *FName; }
    const QString& Caption() const;
    const QString& Description() const;
    // Sets both display texts.
    void SetCaption(const QString& text);
    void SetCaption(const QString& caption, const QString& description);
    TXsdAtom* Parent() const { return FParent; }
    TXsdStructure* Structure() const;
    TXsdValue* Value() const
    {
        if (!FValueMade)
            MakeValue();
        return FValue.get();
    }
    int TypeId() const { return FTypeId; }

    // Appends child unless it is a child already (constant time). A node that belongs to another
    // parent is not taken: one node has one owner.
    virtual void AddChild(TXsdAtom* child);
    virtual int GetKind() const = 0;
    // Children that are not attributes.
    virtual std::size_t GetElementCount() const;
    virtual std::size_t GetChildCount() const;
    // index below GetChildCount.
    virtual TXsdAtom* GetChild(std::size_t index) const;
    // The qualified names from the root down, "::" between them, transparent nodes left out.
    virtual QString GetPath() const;
    virtual QString GetQualifiedName() const;
    virtual QString GetXmlName() const;
    // The trimmed name's text before its last ":"; empty without one.
    static QString GetPrefix(const QString& name);
    virtual void SaveToStrings(XsdLineSink& lines) const = 0;
    virtual void LoadFromXml(const XMLElement& element) = 0;
    bool IsElement() const { return GetKind() != 2; }
    virtual int IndexOfChild(const TXsdAtom* atom) const;
    virtual bool IsList() const = 0;
    virtual bool HasItems() const = 0;
    // No XML element of its own (sequences, transparent lists, repeated elements).
    virtual bool IsTransparent() const = 0;

protected:
    // Deletes every child and empties the list (lists and repeated elements).
    void DeleteChildren();
    XsdAtomExtras* Extras() const { return FExtras.get(); }
    XsdAtomExtras& EnsureExtras();
    // Room for count more children without growing the list one by one.
    void ReserveChildren(std::size_t count);
    // The text the value is written as; false when the type has no value. A value not made yet
    // is written from a new one that is not kept: its text is what the made value would give.
    bool WrittenText(QString& text) const;

private:
    friend class TXsdElement; // marks the children it makes in one block

    void MakeValue() const;

    const QString* FName;
    std::unique_ptr<XsdAtomExtras> FExtras; // children, texts, attributes: leaves have none
    TXsdAtom* FParent;
    mutable std::unique_ptr<TXsdValue> FValue;
    int FTypeId;
    mutable bool FValueMade : 1;
    // In some node's children already: makes AddChild's duplicate test O(1).
    bool FListed : 1 = false;
    // Made in a block of its parent's (destroyed, not deleted); the first one starts the block.
    bool FInBlock : 1 = false;
    bool FBlockStart : 1 = false;
    // Made without a parent or with another binding than its parent's: its binding is kept in
    // its extras; the others take their parent's.
    bool FOwnStructure : 1 = false;

public:
    // Left out of the written document (elements and attributes that are optional). Declared
    // last so that it packs with the flags above.
    bool Absent = false;
};

// An attribute of an element; made through TXsdElement::AddAttribute. Its type id must give a
// value.
class TXsdAttribute : public TXsdAtom
{
public:
    TXsdAttribute(TXsdAtom* parent, const QString& name, int typeId, TXsdStructure* structure);

    bool Required = false;

    int GetKind() const override { return 2; }
    QString GetQualifiedName() const override { return Name(); }
    QString GetXmlName() const override { return Name(); }
    void SaveToStrings(XsdLineSink& lines) const override;
    // element: the parent's XML element.
    void LoadFromXml(const XMLElement& element) override;
    bool IsList() const override { return false; }
    bool HasItems() const override { return false; }
    bool IsTransparent() const override { return false; }

    // name="value" for a start tag; empty when the attribute is absent and optional.
    std::string GetXmlText() const;
    void RaiseNoRequiredAttribute();
};
