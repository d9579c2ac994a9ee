/*
 * Writes and reads the parts of an XML element that group or repeat children: groups without a
 * tag, lists of elements and lists of simple values. Saving sends lines to a sink in stored order.
 * Loading a list clears it, then makes and fills an item for each direct XML child that bears the
 * list's qualified name. Items come from CreateItem or the binding's value factory, and loading
 * ends as soon as these give none.
 */
#include "XsdLists.h"

#include "MultipliedXsdElement.h"
#include "XML.h"
#include "XsdErrors.h"
#include "XsdLines.h"
#include "XsdStructure.h"
#include "XsdValue.h"
#include "XsdValueFactory.h"

namespace {

std::string Bytes(const QString& text)
{
    return text.toStdString();
}

} // namespace

TXsdSequence::TXsdSequence(TXsdElement* parent, const QString& name, TXsdStructure* structure)
    : TXsdElement(parent, name, 0, structure)
{}

// Both arguments are ignored and the result is null, so callers must check it.
TXsdAttribute* TXsdSequence::AddAttribute(const QString&, int)
{
    return nullptr;
}

void TXsdSequence::SaveToStrings(XsdLineSink& lines) const
{
    // An absent optional group writes nothing, while an absent required one still writes its
    // children.
    if (Absent && Required == 0)
        return;
    SaveChildren(lines);
}

// Counts the children found and gives up at the first required one that is missing. The count
// decides the rest: if two optional children are both missing, nothing required is lacking, yet
// found is 0 and the group is not present.
bool TXsdSequence::IsPresentIn(const XMLElement& element) const
{
    int found = 0;
    for (std::size_t i = 0; i < GetChildCount(); ++i) {
        const auto* child = dynamic_cast<const TXsdElement*>(GetChild(i));
        if (!child)
            continue;
        const bool alternative = IsAlternative(child);
        // A nested group has no tag to search for, so it is asked about the same XML element. The
        // unchecked cast relies on kind 5 being a TXsdSequence.
        if (child->GetKind() == 5) {
            if (static_cast<const TXsdSequence*>(child)->IsPresentIn(element))
                ++found;
            else if (!alternative)
                return false;
            continue;
        }
        const std::string name = Bytes(child->Name());
        if (element.FindElement(name)) {
            ++found;
            continue;
        }
        // A missing alternative is no failure, since another branch of the choice may be the one
        // used.
        if (alternative)
            continue;
        const int kind = child->GetKind();
        // An empty transparent list leaves no trace in the XML, so its absence cannot count as a
        // missing child.
        const bool mayBeEmpty = kind == 6 || ((kind == 3 || kind == 4) && child->IsTransparent());
        if (!mayBeEmpty && child->Required != 0)
            return false;
    }
    return found > 0;
}

TXsdElementsList::TXsdElementsList(TXsdElement* parent, const QString& name,
                                   TXsdStructure* structure)
    : TXsdElement(parent, name, 0, structure)
{}

TXsdElement* TXsdElementsList::CreateItem()
{
    return nullptr;
}

void TXsdElementsList::AddItem(TXsdElement* item)
{
    AddChild(item);
}

TXsdElement* TXsdElementsList::Add()
{
    TXsdElement* item = CreateItem();
    if (item)
        AddChild(item);
    return item;
}

void TXsdElementsList::Clear()
{
    DeleteChildren();
}

void TXsdElementsList::SaveToStrings(XsdLineSink& lines) const
{
    if (!Transparent)
        lines.AddLine(XsdStartTag(Name()));
    for (std::size_t i = 0; i < GetChildCount(); ++i)
        if (GetChild(i)->IsElement())
            GetChild(i)->SaveToStrings(lines);
    if (!Transparent)
        lines.AddLine(XsdEndTag(Name()));
}

void TXsdElementsList::LoadFromXml(const XMLElement& element)
{
    Clear();
    const std::string name = Bytes(GetQualifiedName());
    for (const auto& child : element.GetChildren()) {
        if (child->GetElementName() != name)
            continue;
        // The item joins the list before it is read, so an exception while reading leaves it
        // there, partly filled.
        TXsdElement* item = Add();
        if (!item)
            return; // a list that is only written has no item class to read into
        item->LoadFromXml(*child);
    }
}

TXsdValuesList::TXsdValuesList(TXsdElement* parent, const QString& name, int valueTypeId,
                               TXsdStructure* structure)
    : TXsdElement(parent, name, 0, structure), FValueTypeId(valueTypeId)
{}

TXsdValuesList::~TXsdValuesList()
{
    // The values were created with a pointer to this list, so they are destroyed while it is still
    // whole.
    Clear();
}

// Gives null without a binding, without a factory or when the factory makes no value; callers then
// add nothing.
std::unique_ptr<TXsdValue> TXsdValuesList::NewValue()
{
    const TXsdStructure* binding = Structure();
    if (!binding || !binding->ValueFactory())
        return nullptr;
    return binding->ValueFactory()->CreateValue(FValueTypeId, this);
}

void TXsdValuesList::AddValue(const TMultiVar& value)
{
    auto item = NewValue();
    if (!item)
        return;
    item->SetValue(value);
    FValues.push_back(std::move(item));
}

void TXsdValuesList::Delete(std::size_t index)
{
    // Later values move down by one index.
    FValues.erase(FValues.begin() + std::ptrdiff_t(index));
}

void TXsdValuesList::Clear()
{
    FValues.clear();
}

void TXsdValuesList::SaveToStrings(XsdLineSink& lines) const
{
    // The same tags serve for the items and for the wrapper. Two values give two lines, and when
    // Transparent is off these stand between one more start line and end line.
    const std::string start = XsdStartTag(Name());
    const std::string end = XsdEndTag(Name());
    if (!Transparent)
        lines.AddLine(start);
    for (const auto& value : FValues) {
        std::string line = start;
        line += XsdXmlText(value->GetText());
        line += end;
        lines.AddLine(std::move(line));
    }
    if (!Transparent)
        lines.AddLine(end);
}

void TXsdValuesList::LoadFromXml(const XMLElement& element)
{
    Clear();
    const std::string name = Bytes(GetQualifiedName());
    for (const auto& child : element.GetChildren()) {
        if (child->GetElementName() != name)
            continue;
        auto item = NewValue();
        if (!item)
            return;
        // The text is set before the value is appended, so an exception leaves the value out of
        // the list.
        item->SetText(XsdElementText(*child));
        FValues.push_back(std::move(item));
    }
}

// When MustRaise answers false this returns normally, so the caller must be able to go on after
// the surplus occurrence.
void RaiseTooManyOccurrences(TXsdElement* repeated, int occurrence)
{
    if (TXsdStructure::MustRaise(repeated->Structure(), &TXsdStructure::OnTooManyOccurrences,
                                 repeated, occurrence))
        throw EXsdTooManyOccurrences();
}
