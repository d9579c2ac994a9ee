/*
 * Builds, writes and reads one element of the schema model. Attributes and choice groups sit in a
 * side block made on first use, so an element with neither goes without it. Loading fills the
 * attributes first, then either the element's own value or its children, pairing a named child
 * with the first XML child of that name and noting the outcome in Chosen or Absent. Saving
 * consults the same flags, so what a load marked decides what a later save writes.
 */
#include "XsdElement.h"

#include "XsdAtom_p.h"

#include "XML.h"
#include "XsdErrors.h"
#include "XsdLines.h"
#include "XsdLists.h"
#include "XsdStructure.h"
#include "XsdValue.h"

#include <new>
#include <unordered_map>

namespace {

std::string Bytes(const QString& text)
{
    return text.toStdString();
}

// The first XML child of every name: each model child looks its element up once. Small elements
// are searched directly; a hash pays only for many children (a register's rows).
class FirstChildren
{
public:
    // The parsed element must outlive this object and keep its children unchanged: the list is
    // held by reference, and the map holds views of names and raw pointers.
    explicit FirstChildren(const XMLElement& element) : FChildren(element.GetChildren())
    {
        if (FChildren.size() <= kDirect)
            return;
        // try_emplace leaves an existing entry alone, so of two children with the same name the
        // earlier one is found, just as in the direct search.
        for (const auto& child : FChildren)
            FByName.try_emplace(std::string_view(child->GetElementName()), child.get());
    }
    const XMLElement* Find(const std::string& name) const
    {
        // Must be the same test as in the constructor: with 16 children or fewer the map was never
        // filled and would find nothing.
        if (FChildren.size() <= kDirect) {
            for (const auto& child : FChildren)
                if (child->GetElementName() == name)
                    return child.get();
            return nullptr;
        }
        const auto found = FByName.find(std::string_view(name));
        return found == FByName.end() ? nullptr : found->second;
    }

private:
    static constexpr std::size_t kDirect = 16;
    const std::vector<std::unique_ptr<XMLElement>>& FChildren;
    std::unordered_map<std::string_view, const XMLElement*> FByName;
};

} // namespace

TXsdElement::TXsdElement(TXsdAtom* parent, const QString& name, int typeId,
                         TXsdStructure* structure)
    : TXsdAtom(parent, name, typeId, structure)
{}

TXsdElement::~TXsdElement() = default;

// Null until an attribute or a choice group has been added; the count and search methods take that
// as none.
XsdAtomGroups* TXsdElement::Groups() const
{
    return Extras() ? Extras()->Groups.get() : nullptr;
}

XsdAtomGroups& TXsdElement::EnsureGroups()
{
    std::unique_ptr<XsdAtomGroups>& groups = EnsureExtras().Groups;
    if (!groups)
        groups = std::make_unique<XsdAtomGroups>();
    return *groups;
}

TXsdElement* TXsdElement::AddPlainChildren(std::span<const XsdPlainChild> children)
{
    if (children.empty())
        return nullptr;
    ReserveChildren(children.size());
    void* block = ::operator new(children.size() * sizeof(TXsdElement));
    auto* first = static_cast<TXsdElement*>(block);
    // Counts the finished children, and so is both the slot of the next one and the mark of the
    // block's start. If the third of five constructors throws, made is 2: those two stay as
    // children and the exception goes on to the caller.
    std::size_t made = 0;
    try {
        for (const XsdPlainChild& c : children) {
            auto* child = new (first + made) TXsdElement(this, c.Name, c.TypeId);
            child->FInBlock = true;
            // Only the child in slot 0 has the address that the allocation returned, so it alone
            // is marked as the block's start.
            child->FBlockStart = made == 0;
            if (c.Optional)
                child->Required = 0;
            ++made;
        }
    } catch (...) {
        // The children made so far are this element's and free the block with it; with none made
        // the block is no one's.
        if (made == 0)
            ::operator delete(block);
        throw;
    }
    return first;
}

void TXsdElement::AddChoice(const TChoice& group)
{
    EnsureGroups().Choices.push_back(group);
}

std::size_t TXsdElement::GetAttributeCount() const
{
    return Groups() ? Groups()->Attributes.size() : 0;
}

TXsdAttribute* TXsdElement::GetAttribute(std::size_t index) const
{
    return Groups()->Attributes[index];
}

std::size_t TXsdElement::GetChoiceCount() const
{
    return Groups() ? Groups()->Choices.size() : 0;
}

// Unchecked, like GetChoiceItem: group must be below GetChoiceCount, since without any groups
// there is no block to look into.
std::size_t TXsdElement::GetChoiceSize(std::size_t group) const
{
    return Groups()->Choices[group].size();
}

TXsdElement* TXsdElement::GetChoiceItem(std::size_t group, std::size_t item) const
{
    return Groups()->Choices[group][item];
}

bool TXsdElement::IsAlternative(const TXsdAtom* child) const
{
    if (!Groups())
        return false;
    for (const TChoice& group : Groups()->Choices)
        for (const TXsdElement* alternative : group)
            if (alternative == child)
                return true;
    return false;
}

// False as well for an element without a parent or whose parent is not an element, because the
// cast then gives null.
bool TXsdElement::IsUnchosenAlternative() const
{
    const auto* parent = dynamic_cast<const TXsdElement*>(Parent());
    return parent && !Chosen && parent->IsAlternative(this);
}

TXsdAttribute* TXsdElement::FindAttribute(const QString& name) const
{
    if (!Groups())
        return nullptr;
    const QString wanted = name.toLower();
    for (TXsdAttribute* attribute : Groups()->Attributes)
        if (attribute->Name().toLower() == wanted)
            return attribute;
    return nullptr;
}

int TXsdElement::IndexOfAttribute(const TXsdAttribute* attribute) const
{
    for (std::size_t i = 0; i < GetAttributeCount(); ++i)
        if (Groups()->Attributes[i] == attribute)
            return int(i);
    return -1;
}

// For a name already present typeId is ignored: adding "code" after "Code" gives back the first
// attribute with its type unchanged.
TXsdAttribute* TXsdElement::AddAttribute(const QString& name, int typeId)
{
    if (TXsdAttribute* existing = FindAttribute(name))
        return existing;
    auto* attribute = new TXsdAttribute(this, name, typeId, Structure()); // owned as a child
    EnsureGroups().Attributes.push_back(attribute);
    return attribute;
}

// When the policy does not ask for an exception this returns normally, and LoadFromXml goes on
// with the next child.
void TXsdElement::RaiseNoRequiredElement(TXsdElement* child)
{
    if (TXsdStructure::MustRaise(Structure(), &TXsdStructure::OnNoRequiredElement, child))
        throw ENoXsdElement();
}

std::string TXsdElement::StartTag() const
{
    std::string tag(1, '<');
    tag += Bytes(Name());
    for (std::size_t i = 0; i < GetAttributeCount(); ++i) {
        const std::string text = Groups()->Attributes[i]->GetXmlText();
        // An attribute with empty text is left out together with its separating space.
        if (!text.empty()) {
            tag += ' ';
            tag += text;
        }
    }
    tag += '>';
    return tag;
}

void TXsdElement::SaveChildren(XsdLineSink& lines) const
{
    for (std::size_t i = 0; i < GetChildCount(); ++i) {
        const TXsdAtom* child = GetChild(i);
        if (!child->IsElement())
            continue;
        const auto* element = dynamic_cast<const TXsdElement*>(child);
        if (element && !element->Chosen && IsAlternative(element))
            continue;
        child->SaveToStrings(lines);
    }
}

void TXsdElement::SaveToStrings(XsdLineSink& lines) const
{
    // Both conditions count: a required element that was absent is still written, if only as an
    // empty pair of tags.
    if (Absent && Required == 0)
        return;
    const std::string endTag = XsdEndTag(Name());
    if (GetElementCount() > 0) {
        lines.AddLine(StartTag());
        SaveChildren(lines);
        lines.AddLine(endTag);
    } else if (QString text; WrittenText(text)) {
        lines.AddLine(StartTag() + XsdXmlText(text) + endTag);
    } else {
        lines.AddLine(StartTag() + endTag);
    }
}

void TXsdElement::LoadFromXml(const XMLElement& element)
{
    for (std::size_t i = 0; i < GetAttributeCount(); ++i)
        Groups()->Attributes[i]->LoadFromXml(element);
    // Without child elements the text goes to the value; an element that has no value either
    // ignores it.
    if (GetElementCount() == 0) {
        if (Value()) {
            Value()->SetText(XsdElementText(element));
        }
        return;
    }
    const FirstChildren firstChildren(element);
    for (std::size_t i = 0; i < GetChildCount(); ++i) {
        auto* child = dynamic_cast<TXsdElement*>(GetChild(i));
        if (!child)
            continue; // an attribute
        const int kind = child->GetKind();
        // These children have no XML element of their own here, so they read from this same
        // element. They are handled before the lookup by name, and a missing one is therefore not
        // reported at this level.
        if (kind == 6 || ((kind == 3 || kind == 4) && child->IsTransparent())) {
            child->LoadFromXml(element);
            continue;
        }
        const bool inChoice = IsAlternative(child);
        // A sequence has no tag either: x is then this element itself and never null, so
        // IsPresentIn has to tell whether its content is there.
        auto* sequence = kind == 5 ? static_cast<TXsdSequence*>(child) : nullptr;
        const XMLElement* x =
            sequence ? &element : firstChildren.Find(Bytes(child->GetQualifiedName()));
        if (x && inChoice) {
            child->Chosen = sequence ? sequence->IsPresentIn(*x) : true;
            if (child->Chosen)
                child->LoadFromXml(*x);
        } else if (x) {
            if (!sequence || sequence->IsPresentIn(*x))
                child->LoadFromXml(*x);
            else
                child->Absent = true;
        } else if (child->Required != 0 && !inChoice) {
            // Reached only outside choice groups; a missing alternative is just marked absent,
            // whatever its Required says.
            RaiseNoRequiredElement(child);
        } else {
            child->Absent = true;
        }
    }
}
