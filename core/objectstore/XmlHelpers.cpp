/*
 * Copies the texts of parsed XML nodes into byte arrays that own their memory, so the results do
 * not depend on the document's lifetime.
 */
#include "XmlHelpers.h"

#include "XMLElement.h"

namespace {

QByteArray Bytes(std::string_view text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

} // namespace

QByteArray XmlContentText(const XMLElement& element, std::size_t index)
{
    return Bytes(element.GetContentText(index));
}

QByteArray XmlElementName(const XMLElement& element)
{
    return Bytes(element.GetElementName());
}

QByteArray XmlVariableValue(const XMLVariable& variable, bool keepEncoded)
{
    return Bytes(variable.GetValue(keepEncoded));
}
