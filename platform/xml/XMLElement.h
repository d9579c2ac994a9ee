#pragma once

#include "XMLNodes.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// An element: its name, attributes in order, child elements in order and the text, comment and
// CDATA nodes between them. An element owns everything below it.
class XMLElement
{
public:
    // Throws EXMLError when name is not an XML name.
    explicit XMLElement(std::string_view name);
    ~XMLElement();
    XMLElement(const XMLElement&) = delete;
    XMLElement& operator=(const XMLElement&) = delete;

    const std::string& GetElementName() const { return FName; }
    void SetElementName(std::string_view name);
    // The element this one is a child of; null for a root or a detached element.
    XMLElement* GetParent() const { return FParent; }

    std::size_t GetChildrenNum() const { return FChildren.size(); }
    // Throws std::out_of_range past the end.
    XMLElement& GetChild(std::size_t index) const { return *FChildren.at(index); }
    const std::vector<std::unique_ptr<XMLElement>>& GetChildren() const { return FChildren; }
    // The first child with exactly that name, or null.
    XMLElement* FindElement(std::string_view name) const;
    // Appends a child and lends it back.
    XMLElement& AddElement(std::string_view name);
    XMLElement& AddElement(std::unique_ptr<XMLElement> child);
    // Takes the child out; the caller owns it.
    std::unique_ptr<XMLElement> RemoveElement(std::size_t index);

    std::size_t GetVariablesNum() const { return FVariables.size(); }
    const std::vector<XMLVariable>& GetVariables() const { return FVariables; }
    // The attribute of exactly that name, or null. The pointer lives until attributes are added.
    const XMLVariable* FindVariable(std::string_view name) const;
    XMLVariable* FindVariable(std::string_view name);
    // The decoded value of the named attribute; empty when there is none.
    std::string_view GetVariableValue(std::string_view name) const;
    // Sets the attribute's value, appending the attribute when the element lacks it.
    XMLVariable& SetVariable(std::string_view name, std::string_view value);
    bool RemoveVariable(std::string_view name);

    const std::vector<XMLContent>& GetContents() const { return FContents; }
    // Text node number index, decoded; empty when there are fewer.
    std::string_view GetContentText(std::size_t index) const;
    // Appends a text node after the current last child element.
    XMLContent& AddContent(std::string_view text);
    const std::vector<XMLComment>& GetComments() const { return FComments; }
    XMLComment& AddComment(std::string_view text);
    const std::vector<XMLCData>& GetCDatas() const { return FCDatas; }
    XMLCData& AddCData(std::string_view text);

private:
    friend class XMLParser;
    friend class XMLWriter;
    struct Unchecked
    {
    };
    XMLElement(Unchecked, std::string_view name) : FName(name) {}
    std::size_t NextOrder();

    std::string FName;
    XMLElement* FParent = nullptr;
    std::vector<XMLVariable> FVariables;
    std::vector<std::unique_ptr<XMLElement>> FChildren;
    std::vector<XMLContent> FContents;
    std::vector<XMLComment> FComments;
    std::vector<XMLCData> FCDatas;
    std::size_t FMiscCount = 0;
};
