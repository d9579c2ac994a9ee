#pragma once

#include "Exception.h"
#include "XMLElement.h"
#include "XMLHeader.h"

#include <QString>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// Building a document with a bad name or comment, or writing one that has no root.
class EXMLError : public Exception
{
public:
    using Exception::Exception;
};

// Bounds for hostile input; a document past any of them fails to parse. The parser itself does not
// recurse, but the writer and the destruction of a tree do: keep MaxDepth in the thousands.
struct XMLLimits
{
    std::size_t MaxSize = std::size_t(1) << 30; // bytes of text
    std::size_t MaxDepth = 256;                 // element nesting
    std::size_t MaxAttributes = 1024;           // per element
    std::size_t MaxNameLength = 1024;           // element and attribute names, bytes
};

enum class XMLError
{
    None,
    Empty,             // no root element
    TooLarge,          // text longer than MaxSize
    TooDeep,           // nesting beyond MaxDepth
    TooManyAttributes, // beyond MaxAttributes on one element
    BadDeclaration,
    DtdNotAllowed, // DOCTYPE: no DTD, no entity declarations, no external entities
    BadName,
    BadAttribute, // missing "=", quote, duplicate name, "<" in a value
    BadReference, // unknown entity or character reference out of range
    BadCharacter, // a control character XML does not allow
    BadComment,
    BadCData,
    BadProcessingInstruction,
    MismatchedTag,
    Unclosed, // text ends inside a tag or element
    JunkAfterRoot,
};

// What the last parse said; Offset is the byte at which it stopped, Line and Column count from 1.
struct XMLParseStatus
{
    XMLError Error = XMLError::None;
    std::size_t Offset = 0;
    std::size_t Line = 0;
    std::size_t Column = 0;
    bool Ok() const { return Error == XMLError::None; }
    // "Unclosed element at line 3, column 7" and the like (English, for logs and error details).
    QString Message() const;
};

// A document: header and root element. Parsing is non-validating and refuses any DTD, so no
// entity beyond the five predefined ones and character references is ever expanded.
class XML
{
public:
    XML();
    ~XML();
    XML(XML&&) noexcept;
    XML& operator=(XML&&) noexcept;

    // Replaces the document with the parsed text; the text ends at its first zero byte. On failure
    // the document is left empty and the status says why. Never throws for bad input.
    const XMLParseStatus& Parse(std::string_view text, const XMLLimits& limits = {});
    // Reads a whole file and parses it; throws EFOpenError when the file cannot be read.
    const XMLParseStatus& Load(const QString& path, const XMLLimits& limits = {});
    const XMLParseStatus& ParseStatus() const { return FStatus; }

    // The kit's consistency check: a valid header and a root element.
    bool IntegrityTest() const;

    XMLHeader& GetHeader() { return FHeader; }
    const XMLHeader& GetHeader() const { return FHeader; }
    // Null when the document has no root.
    XMLElement* GetRootElement() const { return FRoot.get(); }
    XMLElement& SetRootElement(std::unique_ptr<XMLElement> root);
    XMLElement& SetRootElement(std::string_view name);

    // The document as text: declaration, comments, the element tree. Elements that hold only
    // elements are indented; elements with text are written exactly. Lines end with CR LF.
    // Throws EXMLError when there is no root.
    std::string Serialize() const;
    // Serialize to path through AtomicWriteFile; throws EXMLError or the file errors.
    void Save(const QString& path) const;

private:
    XMLHeader FHeader;
    std::unique_ptr<XMLElement> FRoot;
    XMLParseStatus FStatus;
};
