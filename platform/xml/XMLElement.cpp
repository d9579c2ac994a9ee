/*
 * Builds and edits an element tree in memory, checking names and comment texts on the way in, so
 * that a bad one throws EXMLError before it joins the tree. Child elements sit in one list, and
 * texts, comments and CDATA in three more. Each such node records how many children precede it and
 * its rank among the element's nodes of all three kinds, which together fix its place. Adding or
 * removing a child must therefore keep parent pointers and positions in step.
 */
#include "XMLElement.h"

#include "XML.h"
#include "XMLText_p.h"

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Hands the name back so that the check can sit inside an initialiser list or an assignment and
// throw before anything is stored.
std::string_view CheckedName(std::string_view name)
{
    if (!xmltext::IsValidName(name))
        throw EXMLError(u"Invalid XML name: "_s +
                        QString::fromUtf8(name.data(), qsizetype(name.size())));
    return name;
}

} // namespace

XMLVariable::XMLVariable(std::string_view name, std::string_view value)
    : FName(CheckedName(name)), FValue(value)
{}

std::string XMLVariable::GetRawValue() const
{
    if (!FRaw.empty())
        return FRaw;
    std::string raw;
    xmltext::AppendEscapedAttribute(raw, FValue);
    return raw;
}

void XMLVariable::SetValue(std::string_view value)
{
    FValue = value;
    // A source form left here would make GetRawValue report the old value; with FRaw empty it
    // escapes the new one instead.
    FRaw.clear();
}

XMLComment::XMLComment(std::string_view text, std::size_t position) : XMLMiscNode(text, position)
{
    // A trailing "-" would run into the closing mark and give "--->".
    if (text.find("--") != std::string_view::npos || (!text.empty() && text.back() == '-'))
        throw EXMLError(u"An XML comment may not hold \"--\" nor end with \"-\"."_s);
}

XMLComment& XMLHeader::AddComment(std::string_view text, std::size_t position)
{
    return FComments.emplace_back(text, position);
}

bool XMLHeader::IsValid() const
{
    // The size test rejects "1.", which has no minor digits; "1.0" and "1.10" pass, "1.0a" and
    // "2.0" do not.
    const bool version = FVersion.size() >= 3 && FVersion.compare(0, 2, "1.") == 0 &&
                         std::all_of(FVersion.begin() + 2, FVersion.end(),
                                     [](char c) { return c >= '0' && c <= '9'; });
    const auto encodingChar = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '.' || c == '_' || c == '-';
    };
    const bool encoding = !FEncoding.empty() &&
                          ((FEncoding[0] >= 'a' && FEncoding[0] <= 'z') ||
                           (FEncoding[0] >= 'A' && FEncoding[0] <= 'Z')) &&
                          std::all_of(FEncoding.begin(), FEncoding.end(), encodingChar);
    const bool standalone = FStandalone.empty() || FStandalone == "yes" || FStandalone == "no";
    return version && encoding && standalone;
}

XMLElement::XMLElement(std::string_view name) : FName(CheckedName(name))
{}

XMLElement::~XMLElement() = default;

void XMLElement::SetElementName(std::string_view name)
{
    FName = CheckedName(name);
}

XMLElement* XMLElement::FindElement(std::string_view name) const
{
    for (const auto& c : FChildren)
        if (c->FName == name)
            return c.get();
    return nullptr;
}

XMLElement& XMLElement::AddElement(std::string_view name)
{
    return AddElement(std::make_unique<XMLElement>(name));
}

XMLElement& XMLElement::AddElement(std::unique_ptr<XMLElement> child)
{
    if (!child)
        throw EXMLError(u"No element to add."_s);
    child->FParent = this;
    return *FChildren.emplace_back(std::move(child));
}

std::unique_ptr<XMLElement> XMLElement::RemoveElement(std::size_t index)
{
    if (index >= FChildren.size())
        throw std::out_of_range("XMLElement::RemoveElement");
    auto child = std::move(FChildren[index]);
    FChildren.erase(FChildren.begin() + std::ptrdiff_t(index));
    child->FParent = nullptr;
    // Text nodes after the removed child now follow one element fewer.
    const auto shift = [index](auto& nodes) {
        // A node whose position equals index stands before the removed child and keeps it.
        // Removing child 1 turns positions 0, 1, 2, 3 into 0, 1, 1, 2.
        for (auto& n : nodes)
            if (n.FPosition > index)
                --n.FPosition;
    };
    shift(FContents);
    shift(FComments);
    shift(FCDatas);
    return child;
}

const XMLVariable* XMLElement::FindVariable(std::string_view name) const
{
    for (const auto& v : FVariables)
        if (v.GetName() == name)
            return &v;
    return nullptr;
}

XMLVariable* XMLElement::FindVariable(std::string_view name)
{
    return const_cast<XMLVariable*>(std::as_const(*this).FindVariable(name));
}

std::string_view XMLElement::GetVariableValue(std::string_view name) const
{
    const XMLVariable* v = FindVariable(name);
    // A missing attribute and one with an empty value look the same here; FindVariable tells them
    // apart. The view points into the attribute's own string.
    return v ? std::string_view(v->GetValue()) : std::string_view();
}

XMLVariable& XMLElement::SetVariable(std::string_view name, std::string_view value)
{
    if (XMLVariable* v = FindVariable(name)) {
        v->SetValue(value);
        return *v;
    }
    // Growing the vector may move the attributes, which ends the life of references returned
    // earlier.
    return FVariables.emplace_back(name, value);
}

bool XMLElement::RemoveVariable(std::string_view name)
{
    return std::erase_if(FVariables, [name](const XMLVariable& v) { return v.GetName() == name; }) >
           0;
}

std::string_view XMLElement::GetContentText(std::size_t index) const
{
    return index < FContents.size() ? std::string_view(FContents[index].GetValue())
                                    : std::string_view();
}

std::size_t XMLElement::NextOrder()
{
    // One counter serves all three lists: a text, a comment and a text added in turn get 0, 1 and
    // 2, even though the texts share a vector.
    return FMiscCount++;
}

XMLContent& XMLElement::AddContent(std::string_view text)
{
    auto& n = FContents.emplace_back(text, FChildren.size());
    n.FOrder = NextOrder();
    return n;
}

XMLComment& XMLElement::AddComment(std::string_view text)
{
    auto& n = FComments.emplace_back(text, FChildren.size());
    // Taken after the node exists, so a comment whose text is refused uses up no number.
    n.FOrder = NextOrder();
    return n;
}

XMLCData& XMLElement::AddCData(std::string_view text)
{
    auto& n = FCDatas.emplace_back(text, FChildren.size());
    n.FOrder = NextOrder();
    return n;
}
