#pragma once

#include "XMLElement.h"
#include "XMLHeader.h"

#include <string>
#include <string_view>

class XMLWriter
{
public:
    static void Document(std::string& out, const XMLHeader& header, const XMLElement& root);

private:
    static void Element(std::string& out, const XMLElement& element, std::size_t indent);
    static void Mixed(std::string& out, const XMLElement& element, std::size_t indent);
    static void Comment(std::string& out, std::string_view text);
    static void Text(std::string& out, std::string_view text, bool besideElements);
    static void CData(std::string& out, std::string_view text);
};
