#include "XmlEscape.h"

#include "TextcodecCore.h"

#include <QString>

QByteArray XmlAttributeValue(QStringView text)
{
    const std::u16string filtered = textcodec::FilterEntitiesIn(std::u16string_view(
        reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size())));
    return QStringView(filtered.data(), qsizetype(filtered.size())).toUtf8();
}
