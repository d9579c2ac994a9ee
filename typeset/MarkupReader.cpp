#include "MarkupReader.h"

#include "UnicodeUtf.h"

#include "XML.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace {

QString Decode(const std::string& bytes)
{
    return Utf8ToWide(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
}

// Element and attribute names repeat thousands of times in a long document: each distinct one
// is decoded once and its copies share the text.
class NameTable
{
public:
    const QString& Name(const std::string& bytes)
    {
        auto [at, added] = FNames.try_emplace(bytes);
        if (added)
            at->second = Decode(bytes);
        return at->second;
    }

private:
    std::unordered_map<std::string, QString> FNames;
};

// Takes the element's children out of the kit's tree as they are converted (from the last, which
// costs the kit nothing to drop), so that the two trees are never both whole.
void Convert(XMLElement& from, MarkupElement& to, NameTable& names)
{
    to.Name = names.Name(from.GetElementName());
    to.Attributes.reserve(from.GetVariablesNum());
    for (const auto& v : from.GetVariables())
        to.Attributes.push_back({names.Name(v.GetName()), Decode(v.GetValue())});
    for (const auto& c : from.GetContents())
        to.Texts.push_back(Decode(c.GetValue()));
    to.Children.resize(from.GetChildrenNum());
    for (std::size_t i = from.GetChildrenNum(); i-- > 0;) {
        Convert(from.GetChild(i), to.Children[i], names);
        from.RemoveElement(i);
    }
}

} // namespace

std::optional<MarkupElement> ReadMarkup(const char* text, std::size_t length)
{
    // The kit reads up to the first zero byte, as a zero-terminated copy of the buffer would.
    XML document;
    if (!document.Parse(std::string_view(text, length)).Ok() || !document.IntegrityTest())
        return std::nullopt;
    MarkupElement root;
    NameTable names;
    Convert(*document.GetRootElement(), root, names);
    return root;
}
