#pragma once

#include "XML.h"
#include "XMLText_p.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One pass over the text, left to right, with an explicit element stack: no recursion, so nesting
// depth costs no machine stack, and text runs are copied once (decoded only when they hold a
// reference or a CR).
class XMLParser
{
public:
    XMLParser(std::string_view text, const XMLLimits& limits);
    XMLParseStatus Run(XMLHeader& header, std::unique_ptr<XMLElement>& root);

private:
    struct Failure
    {
        XMLError Error;
        const char* At;
    };
    [[noreturn]] void Fail(XMLError error, const char* at) const;
    bool Next(std::string_view s) const;
    bool Take(std::string_view s);
    bool SkipSpace();
    std::string_view Name(XMLError error);
    void Declaration(XMLHeader& header);
    std::string_view Delimited(std::string_view close, XMLError error);
    void Comment(std::vector<XMLComment>& into, std::size_t position, std::size_t order);
    void ProcessingInstruction();
    void Misc(XMLHeader& header, std::size_t position);
    void Element(std::unique_ptr<XMLElement>& root);
    void StartTag(std::vector<XMLElement*>& stack, std::unique_ptr<XMLElement>& root);
    void Attribute(XMLElement& element);
    // Scans character data up to end (or the end of the text), checking references and
    // characters; answers whether the run can be stored as it stands (no reference, no line end
    // to normalise).
    bool ScanRun(xmltext::CharClass stops, char end);
    void Text(XMLElement& element);
    void FlushPending(XMLElement& element);
    void AddContent(XMLElement& element, const char* start, const char* stop, bool plain);

    const char* FBegin;
    const char* FPos;
    const char* FEnd;
    const XMLLimits& FLimits;
    const char* FPendingStart = nullptr; // white space seen in the current element so far
    const char* FPendingStop = nullptr;
};
