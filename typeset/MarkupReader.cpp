#include "MarkupReader.h"

#include "UnicodeUtf.h"

#include "XML.h"

#include <string_view>

namespace {

QString Decode(const std::string& bytes)
{
    return Utf8ToWide(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
}

void Convert(const XMLElement& from, MarkupElement& to)
{
    to.Name = Decode(from.GetElementName());
    to.Attributes.reserve(from.GetVariablesNum());
    for (const auto& v : from.GetVariables())
        to.Attributes.push_back({Decode(v.GetName()), Decode(v.GetValue())});
    for (const auto& c : from.GetContents())
        to.Texts.push_back(Decode(c.GetValue()));
    to.Children.resize(from.GetChildrenNum());
    for (std::size_t i = 0; i < from.GetChildrenNum(); ++i)
        Convert(from.GetChild(i), to.Children[i]);
}

} // namespace

std::optional<MarkupElement> ReadMarkup(const char* text, std::size_t length)
{
    // The kit reads up to the first zero byte, as a zero-terminated copy of the buffer would.
    XML document;
    if (!document.Parse(std::string_view(text, length)).Ok() || !document.IntegrityTest())
        return std::nullopt;
    MarkupElement root;
    Convert(*document.GetRootElement(), root);
    return root;
}
