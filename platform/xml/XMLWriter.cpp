#include "XMLWriter_p.h"

#include "XMLText_p.h"

#include <algorithm>

using namespace xmltext;

namespace {

constexpr std::string_view kEol = "\r\n";

} // namespace

void XMLWriter::Document(std::string& out, const XMLHeader& header, const XMLElement& root)
{
    out += "<?xml version=\"";
    out += header.GetVersion();
    out += "\" encoding=\"";
    out += header.GetEncoding();
    out += '"';
    if (!header.GetStandalone().empty()) {
        out += " standalone=\"";
        out += header.GetStandalone();
        out += '"';
    }
    out += "?>";
    out += kEol;
    const auto comments = [&](std::size_t position) {
        for (const auto& c : header.GetComments())
            if (c.GetPosition() == position) {
                Comment(out, c.GetValue());
                out += kEol;
            }
    };
    comments(0);
    Element(out, root, 0);
    out += kEol;
    comments(1);
}

void XMLWriter::Comment(std::string& out, std::string_view text)
{
    out += "<!--";
    out += text;
    out += "-->";
}

void XMLWriter::Element(std::string& out, const XMLElement& element, std::size_t indent)
{
    out += '<';
    out += element.FName;
    for (const auto& v : element.FVariables) {
        out += ' ';
        out += v.GetName();
        out += "=\"";
        AppendEscapedAttribute(out, v.GetValue());
        out += '"';
    }
    const bool hasMisc =
        !element.FContents.empty() || !element.FComments.empty() || !element.FCDatas.empty();
    if (!hasMisc && element.FChildren.empty()) {
        out += "/>";
        return;
    }
    out += '>';
    if (!hasMisc) {
        // Only elements inside: lay them out one per line.
        for (const auto& child : element.FChildren) {
            out += kEol;
            out.append((indent + 1) * 2, ' ');
            Element(out, *child, indent + 1);
        }
        out += kEol;
        out.append(indent * 2, ' ');
    } else {
        Mixed(out, element, indent);
    }
    out += "</";
    out += element.FName;
    out += '>';
}

// Text beside elements is written exactly as it stands, in document order.
void XMLWriter::Mixed(std::string& out, const XMLElement& element, std::size_t indent)
{
    struct Item
    {
        std::size_t Position, Order;
        const XMLMiscNode* Node;
        char Kind;
    };
    std::vector<Item> items;
    items.reserve(element.FContents.size() + element.FComments.size() + element.FCDatas.size());
    for (const auto& n : element.FContents)
        items.push_back({n.FPosition, n.FOrder, &n, 't'});
    for (const auto& n : element.FComments)
        items.push_back({n.FPosition, n.FOrder, &n, 'c'});
    for (const auto& n : element.FCDatas)
        items.push_back({n.FPosition, n.FOrder, &n, 'd'});
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.Position != b.Position ? a.Position < b.Position : a.Order < b.Order;
    });
    auto next = items.begin();
    for (std::size_t i = 0; i <= element.FChildren.size(); ++i) {
        for (; next != items.end() && std::min(next->Position, element.FChildren.size()) == i;
             ++next) {
            const std::string& text = next->Node->FText;
            switch (next->Kind) {
            case 't':
                Text(out, text, !element.FChildren.empty());
                break;
            case 'c':
                Comment(out, text);
                break;
            default:
                CData(out, text);
                break;
            }
        }
        if (i < element.FChildren.size())
            Element(out, *element.FChildren[i], indent);
    }
}

void XMLWriter::Text(std::string& out, std::string_view text, bool besideElements)
{
    // Literal white space beside elements reads back as layout, not text: keep it as references.
    const bool blank = std::all_of(text.begin(), text.end(), [](char c) { return Is(c, kSpace); });
    if (!besideElements || !blank) {
        AppendEscapedText(out, text);
        return;
    }
    for (const char c : text) {
        out += "&#";
        out += std::to_string(int(c));
        out += ';';
    }
}

void XMLWriter::CData(std::string& out, std::string_view text)
{
    // "]]>" cannot stand inside one section: end the section between "]]" and ">".
    out += "<![CDATA[";
    std::size_t start = 0;
    for (std::size_t at = text.find("]]>"); at != std::string_view::npos;
         at = text.find("]]>", at + 1)) {
        out += text.substr(start, at + 2 - start);
        out += "]]><![CDATA[";
        start = at + 2;
    }
    out += text.substr(start);
    out += "]]>";
}
