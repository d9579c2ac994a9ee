#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The leaf nodes of a parsed or built document. Texts are bytes (UTF-8 in our documents, though
// the kit passes any 8-bit text through unchanged) held in decoded form: entity and character
// references resolved. Setters take decoded text; the writer escapes it.

// Lets only the parser make nodes that it fills in itself.
class XMLParserKey
{
    friend class XMLParser;
    XMLParserKey() = default;
};

// One attribute of an element.
class XMLVariable
{
public:
    // Throws EXMLError when name is not an XML name.
    XMLVariable(std::string_view name, std::string_view value);

    const std::string& GetName() const { return FName; }
    // The value with references resolved and literal CR, LF and TAB read as spaces.
    const std::string& GetValue() const { return FValue; }
    // The value as it stood in the source, references kept; for a value set in code, the form the
    // writer gives it.
    std::string GetRawValue() const;
    // Either of the two above: the kit's "value without decoding" switch.
    std::string GetValue(bool noDecode) const { return noDecode ? GetRawValue() : FValue; }
    void SetValue(std::string_view value);
    explicit XMLVariable(XMLParserKey) {}

private:
    friend class XMLParser;
    std::string FName;
    std::string FValue;
    std::string FRaw; // only when the source form differs from FValue
};

// Text, comment and CDATA nodes sit between the child elements of their element: Position is the
// number of child elements that precede the node.
class XMLMiscNode
{
public:
    std::size_t GetPosition() const { return FPosition; }

protected:
    XMLMiscNode() = default;
    XMLMiscNode(std::string_view text, std::size_t position) : FText(text), FPosition(position) {}
    std::string FText;
    std::size_t FPosition = 0;
    std::size_t FOrder = 0; // document order among the element's text, comment and CDATA nodes

    friend class XMLElement;
    friend class XMLParser;
    friend class XMLWriter;
};

// A run of character data. A run of literal white space alone counts only in an element without
// child elements; beside elements it is layout (the writer keeps such text as references).
class XMLContent : public XMLMiscNode
{
public:
    XMLContent(std::string_view text, std::size_t position) : XMLMiscNode(text, position) {}
    // References resolved, line ends read as LF.
    const std::string& GetValue() const { return FText; }
    void SetValue(std::string_view text) { FText = text; }

    explicit XMLContent(XMLParserKey) {}
};

class XMLComment : public XMLMiscNode
{
public:
    // Throws EXMLError when text holds "--" or ends with "-".
    XMLComment(std::string_view text, std::size_t position);
    const std::string& GetValue() const { return FText; }

    explicit XMLComment(XMLParserKey) {}
};

// CDATA text, taken literally; the writer splits a text holding "]]>" over two sections.
class XMLCData : public XMLMiscNode
{
public:
    XMLCData(std::string_view text, std::size_t position) : XMLMiscNode(text, position) {}
    const std::string& GetValue() const { return FText; }

    explicit XMLCData(XMLParserKey) {}
};
