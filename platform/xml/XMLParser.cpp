/*
 * Turns a text into a header and an element tree in one forward pass of the cursor FPos, without
 * copying the input first. Run drives it: declaration, outer comments, the root element, then what
 * follows the root. Element keeps the open elements on an explicit stack and hands tags, text and
 * attributes to the other methods, each of which leaves FPos just past what it consumed. Bad input
 * goes through Fail, whose exception Run turns into a status. White space that may or may not be
 * content waits in FPendingStart and FPendingStop until later markup decides.
 */
#include "XMLParser_p.h"

#include "TextcodecCore.h"
#include "XMLText_p.h"

#include <algorithm>
#include <cstring>

using namespace xmltext;

namespace {

// A text with no reference and no CR is stored as it stands.
struct Scan
{
    const char* Stop;
    bool Plain;
};

} // namespace

XMLParser::XMLParser(std::string_view text, const XMLLimits& limits)
    : FBegin(text.data()), FPos(text.data()), FEnd(text.data() + text.size()), FLimits(limits)
{}

void XMLParser::Fail(XMLError error, const char* at) const
{
    throw Failure{error, at};
}

bool XMLParser::Next(std::string_view s) const
{
    // The length is compared first, so memcmp does not read beyond FEnd.
    return std::size_t(FEnd - FPos) >= s.size() && std::memcmp(FPos, s.data(), s.size()) == 0;
}

bool XMLParser::Take(std::string_view s)
{
    if (!Next(s))
        return false;
    FPos += s.size();
    return true;
}

bool XMLParser::SkipSpace()
{
    const char* start = FPos;
    while (FPos < FEnd && Is(*FPos, kSpace))
        ++FPos;
    return FPos != start;
}

std::string_view XMLParser::Name(XMLError error)
{
    const char* start = FPos;
    if (FPos == FEnd || !Is(*FPos, kNameStart))
        Fail(FPos == FEnd ? XMLError::Unclosed : error, FPos);
    ++FPos;
    while (FPos < FEnd && Is(*FPos, kNameChar))
        ++FPos;
    if (std::size_t(FPos - start) > FLimits.MaxNameLength)
        Fail(XMLError::BadName, start);
    return {start, std::size_t(FPos - start)};
}

std::string_view XMLParser::Delimited(std::string_view close, XMLError error)
{
    const std::string_view rest(FPos, std::size_t(FEnd - FPos));
    // The first match ends the body, so close cannot occur within it; FPos moves past close, but
    // the returned view leaves it out.
    const std::size_t at = rest.find(close);
    if (at == std::string_view::npos)
        Fail(XMLError::Unclosed, FPos);
    const std::string_view body = rest.substr(0, at);
    for (const char* c = body.data(); c < body.data() + body.size(); ++c)
        if (Is(*c, kBadControl))
            Fail(error, c);
    FPos += at + close.size();
    return body;
}

void XMLParser::Declaration(XMLHeader& header)
{
    // version, then optionally encoding and standalone, in this order
    static constexpr std::string_view kNames[] = {"version", "encoding", "standalone"};
    std::string* const fields[] = {&header.FVersion, &header.FEncoding, &header.FStandalone};
    header.FStandalone.clear();
    // Index of the first name still allowed. After version it is 1, so standalone may follow
    // directly and sets it to 3; a later encoding, or any repeated name, is then not found and
    // fails.
    std::size_t next = 0;
    while (true) {
        const bool spaced = SkipSpace();
        if (Take("?>"))
            break;
        // Only "?>" may follow without white space: version="1.0"encoding="UTF-8" stops here.
        if (!spaced)
            Fail(XMLError::BadDeclaration, FPos);
        const char* at = FPos;
        const std::string_view name = Name(XMLError::BadDeclaration);
        std::size_t i = next;
        while (i < std::size(kNames) && kNames[i] != name)
            ++i;
        if (i == std::size(kNames) || (next == 0 && i != 0))
            Fail(XMLError::BadDeclaration, at);
        SkipSpace();
        if (!Take("="))
            Fail(XMLError::BadDeclaration, FPos);
        SkipSpace();
        if (FPos == FEnd || (*FPos != '"' && *FPos != '\''))
            Fail(XMLError::BadDeclaration, FPos);
        const char quote[2] = {*FPos++, 0};
        const std::string_view value =
            Delimited(std::string_view(quote, 1), XMLError::BadDeclaration);
        *fields[i] = value;
        next = i + 1;
    }
    if (next == 0 || !header.IsValid())
        Fail(XMLError::BadDeclaration, FPos);
    header.FDeclared = true;
}

void XMLParser::Comment(std::vector<XMLComment>& into, std::size_t position, std::size_t order)
{
    const char* start = FPos;
    const std::string_view body = Delimited("--", XMLError::BadComment);
    // The first "--" must belong to "-->". In "a--->" the body ends after "a", the next character
    // is "-", and the comment fails.
    if (!Take(">") || (!body.empty() && body.back() == '-'))
        Fail(XMLError::BadComment, start);
    auto& c = into.emplace_back(XMLParserKey());
    c.FText = body;
    c.FPosition = position;
    c.FOrder = order;
}

void XMLParser::ProcessingInstruction()
{
    const char* start = FPos;
    const std::string_view target = Name(XMLError::BadProcessingInstruction);
    // Setting bit 0x20 folds ASCII capitals, so "XML" is refused as well. A declaration that does
    // not open the text ends up here; a longer target such as "xml-stylesheet" passes.
    if (target.size() == 3 && (target[0] | 0x20) == 'x' && (target[1] | 0x20) == 'm' &&
        (target[2] | 0x20) == 'l')
        Fail(XMLError::BadProcessingInstruction, start);
    if (!Take("?>")) {
        if (!SkipSpace())
            Fail(XMLError::BadProcessingInstruction, FPos);
        Delimited("?>", XMLError::BadProcessingInstruction);
    }
}

// Comments, processing instructions and white space outside the root element.
void XMLParser::Misc(XMLHeader& header, std::size_t position)
{
    // Returns at the first thing it does not know, with FPos on it; Run decides whether that is
    // the root, junk or the end.
    while (true) {
        SkipSpace();
        if (Take("<!--"))
            Comment(header.FComments, position, header.FComments.size());
        else if (Take("<?"))
            ProcessingInstruction();
        else if (Next("<!DOCTYPE"))
            Fail(XMLError::DtdNotAllowed, FPos);
        else
            return;
    }
}

XMLParseStatus XMLParser::Run(XMLHeader& header, std::unique_ptr<XMLElement>& root)
{
    XMLParseStatus status;
    try {
        if (std::size_t(FEnd - FBegin) > FLimits.MaxSize)
            Fail(XMLError::TooLarge, FBegin);
        FEnd = std::find(FBegin, FEnd, '\0');
        Take("\xEF\xBB\xBF");
        // The sixth character tells a declaration from an instruction such as "<?xml-stylesheet",
        // and the length test keeps that read inside the text.
        if (Next("<?xml") && FEnd - FPos > 5 && Is(FPos[5], kSpace)) {
            FPos += 5;
            Declaration(header);
        }
        Misc(header, 0);
        if (FPos == FEnd)
            Fail(XMLError::Empty, FPos);
        if (*FPos != '<')
            Fail(Is(*FPos, kBadControl) ? XMLError::BadCharacter : XMLError::JunkAfterRoot, FPos);
        Element(root);
        Misc(header, 1);
        if (FPos != FEnd)
            Fail(XMLError::JunkAfterRoot, FPos);
    } catch (const Failure& f) {
        status.Error = f.Error;
        status.Offset = std::size_t(f.At - FBegin);
        // Only LF starts a new line, and columns count bytes. With a failure at byte 6 and a
        // single LF at byte 3, the line is 2 and the column 6 - 4 + 1 = 3.
        status.Line = std::size_t(std::count(FBegin, f.At, '\n')) + 1;
        const char* lineStart = f.At;
        while (lineStart > FBegin && lineStart[-1] != '\n')
            --lineStart;
        status.Column = std::size_t(f.At - lineStart) + 1;
        // The partly built tree hangs off root from the first tag on, so this frees all of it.
        root.reset();
    }
    return status;
}

void XMLParser::Element(std::unique_ptr<XMLElement>& root)
{
    // Raw pointers stay good as the tree grows: elements are owned by unique_ptr, so a growing
    // child list moves the pointers, not the elements. A self-closing root is not pushed, and the
    // loop does not run.
    std::vector<XMLElement*> stack;
    StartTag(stack, root);
    while (!stack.empty()) {
        XMLElement& top = *stack.back();
        if (FPos == FEnd)
            Fail(XMLError::Unclosed, FPos);
        if (*FPos != '<') {
            Text(top);
            continue;
        }
        if (Take("</")) {
            const char* at = FPos;
            if (Name(XMLError::MismatchedTag) != top.FName)
                Fail(XMLError::MismatchedTag, at);
            SkipSpace();
            if (!Take(">"))
                Fail(FPos == FEnd ? XMLError::Unclosed : XMLError::MismatchedTag, FPos);
            // White space still waiting becomes content here if the element has no children, so
            // "<a> </a>" keeps its space.
            FlushPending(top);
            stack.pop_back();
        } else if (Take("<!--")) {
            // Waiting white space precedes the comment and must take its order number first.
            FlushPending(top);
            Comment(top.FComments, top.FChildren.size(), top.NextOrder());
        } else if (Take("<![CDATA[")) {
            FlushPending(top);
            const std::string_view body = Delimited("]]>", XMLError::BadCData);
            auto& c = top.FCDatas.emplace_back(XMLParserKey());
            c.FText = body;
            c.FPosition = top.FChildren.size();
            c.FOrder = top.NextOrder();
        } else if (Take("<?")) {
            // An instruction takes no order number and flushes nothing, so text before and after
            // it can still be joined.
            ProcessingInstruction();
        } else if (Next("<!")) {
            Fail(Next("<!DOCTYPE") ? XMLError::DtdNotAllowed : XMLError::BadName, FPos);
        } else {
            StartTag(stack, root);
        }
    }
}

void XMLParser::StartTag(std::vector<XMLElement*>& stack, std::unique_ptr<XMLElement>& root)
{
    ++FPos; // '<'
    // The stack holds the open ancestors: with MaxDepth 2 a root and its child pass and a
    // grandchild fails, even a self-closing one.
    if (stack.size() >= FLimits.MaxDepth)
        Fail(XMLError::TooDeep, FPos - 1);
    const std::string_view name = Name(XMLError::BadName);
    std::unique_ptr<XMLElement> owned(new XMLElement(XMLElement::Unchecked{}, name));
    XMLElement* element = owned.get();
    if (stack.empty()) {
        root = std::move(owned);
    } else {
        XMLElement& parent = *stack.back();
        FPendingStart = nullptr; // white space beside elements is not content
        if (parent.FChildren.empty())
            std::erase_if(parent.FContents, [](const XMLContent& c) {
                return std::all_of(c.FText.begin(), c.FText.end(),
                                   [](char ch) { return Is(ch, kSpace); });
            });
        element->FParent = &parent;
        if (parent.FChildren.empty())
            parent.FChildren.reserve(4); // rows of a result set: fewer regrowths
        parent.FChildren.push_back(std::move(owned));
    }
    // No white space is needed after an attribute's closing quote: a name ends only where the
    // next character cannot continue it, so the next attribute cannot run into it.
    while (true) {
        SkipSpace();
        if (FPos == FEnd)
            Fail(XMLError::Unclosed, FPos);
        if (Take("/>"))
            return;
        if (Take(">")) {
            stack.push_back(element);
            FPendingStart = nullptr;
            return;
        }
        if (element->FVariables.size() >= FLimits.MaxAttributes)
            Fail(XMLError::TooManyAttributes, FPos);
        Attribute(*element);
    }
}

namespace {

// Appends text[start, stop) decoded: references resolved (validated by the scan already) and
// line ends or, in attributes, white space normalised.
void AppendDecoded(std::string& out, const char* start, const char* stop, bool attribute)
{
    // An upper bound: a reference is no shorter than the UTF-8 it stands for, and a CR LF pair
    // shrinks to one character.
    out.reserve(out.size() + std::size_t(stop - start));
    for (const char* p = start; p < stop;) {
        const char c = *p;
        if (c == '&') {
            char32_t code = 0;
            // An invalid reference would yield length 0 and leave p in place for ever, hence the
            // need for the scan beforehand. The decoded character is appended as it is: "&#10;" in
            // an attribute stays LF, while a literal LF becomes a space.
            p += DecodeReference(std::string_view(p, std::size_t(stop - p)), code);
            textcodec::AppendUtf8(out, code);
        } else if (c == '\r') {
            out += attribute ? ' ' : '\n';
            p += (p + 1 < stop && p[1] == '\n') ? 2 : 1;
        } else {
            out += (attribute && (c == '\n' || c == '\t')) ? ' ' : c;
            ++p;
        }
    }
}

} // namespace

void XMLParser::Attribute(XMLElement& element)
{
    const char* nameAt = FPos;
    const std::string_view name = Name(XMLError::BadAttribute);
    for (const auto& v : element.FVariables)
        if (v.FName == name)
            Fail(XMLError::BadAttribute, nameAt);
    SkipSpace();
    if (!Take("="))
        Fail(FPos == FEnd ? XMLError::Unclosed : XMLError::BadAttribute, FPos);
    SkipSpace();
    if (FPos == FEnd)
        Fail(XMLError::Unclosed, FPos);
    const char quote = *FPos;
    if (quote != '"' && quote != '\'')
        Fail(XMLError::BadAttribute, FPos);
    const char* start = ++FPos;
    const bool plain = ScanRun(kAttrStop, quote);
    if (FPos == FEnd)
        Fail(XMLError::Unclosed, FPos);
    auto& v = element.FVariables.emplace_back(XMLParserKey());
    v.FName = name;
    if (plain) {
        v.FValue.assign(start, std::size_t(FPos - start));
    } else {
        AppendDecoded(v.FValue, start, FPos, true);
        v.FRaw.assign(start, std::size_t(FPos - start));
    }
    ++FPos; // closing quote
}

// Moves FPos to end or to the end of the text and returns whether the run can be stored unchanged.
// The caller must allow for FEnd: Attribute reports it, Text leaves it to the loop in Element.
bool XMLParser::ScanRun(CharClass stops, char end)
{
    const char* start = FPos;
    bool plain = true;
    while (true) {
        while (FPos < FEnd && !Is(*FPos, stops))
            ++FPos;
        // Tested before the checks below, so "<" ends a text run but is an error inside a value.
        if (FPos == FEnd || *FPos == end)
            return plain;
        const char c = *FPos;
        if (Is(c, kBadControl))
            Fail(XMLError::BadCharacter, FPos);
        if (c == '&') {
            char32_t code = 0;
            const std::size_t n =
                DecodeReference(std::string_view(FPos, std::size_t(FEnd - FPos)), code);
            if (n == 0)
                Fail(XMLError::BadReference, FPos);
            FPos += n;
            plain = false;
            continue;
        }
        if (c == '<') // in an attribute value
            Fail(XMLError::BadAttribute, FPos);
        // The distance from start keeps both look-back reads inside this run. In "a]]>" the ">" is
        // at offset 3, and the error is placed at offset 1, the first "]".
        if (c == '>' && FPos - start >= 2 && FPos[-1] == ']' && FPos[-2] == ']') // in text
            Fail(XMLError::BadCData, FPos - 2);
        if (c == '\r' || c == '\n' || c == '\t')
            plain = false;
        ++FPos; // '>' in text, the other quote in a value
    }
}

void XMLParser::Text(XMLElement& element)
{
    const char* start = FPos;
    const bool plain = ScanRun(kTextStop, '<');
    if (std::all_of(start, FPos, [](char c) { return Is(c, kSpace); })) {
        if (!element.FChildren.empty())
            return;
        // An instruction may stand between two such runs; the earlier one is stored before the
        // pair of pointers is reused.
        FlushPending(element);
        FPendingStart = start;
        FPendingStop = FPos;
        return;
    }
    FlushPending(element);
    AddContent(element, start, FPos, plain);
}

void XMLParser::FlushPending(XMLElement& element)
{
    if (!FPendingStart)
        return;
    const char* start = FPendingStart;
    FPendingStart = nullptr;
    // White space holds no references, so a CR is the one thing that needs decoding.
    if (element.FChildren.empty())
        AddContent(element, start, FPendingStop,
                   std::find(start, FPendingStop, '\r') == FPendingStop);
}

// The last text is extended when no comment, CDATA or child came after it. In "x<?p?>y", "x" has
// order 0 and the counter is 1, so "y" joins to give "xy"; with a comment between, the counter is
// 2 and "y" gets a node of its own.
void XMLParser::AddContent(XMLElement& element, const char* start, const char* stop, bool plain)
{
    // Text on both sides of a processing instruction (which is not kept) is one run of text.
    const bool joins = !element.FContents.empty() &&
                       element.FContents.back().FOrder + 1 == element.FMiscCount &&
                       element.FContents.back().FPosition == element.FChildren.size();
    XMLContent& c =
        joins ? element.FContents.back() : element.FContents.emplace_back(XMLParserKey());
    if (plain)
        c.FText.append(start, std::size_t(stop - start));
    else
        AppendDecoded(c.FText, start, stop, false);
    if (!joins) {
        c.FPosition = element.FChildren.size();
        c.FOrder = element.NextOrder();
    }
}
