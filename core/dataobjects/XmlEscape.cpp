#include "XmlEscape.h"

#include "TextcodecCore.h"

#include <QString>

#include <algorithm>

namespace {

// Printable ASCII without markup characters: written as it stands.
bool IsPlain(QChar c)
{
    const char16_t u = c.unicode();
    return u >= 0x20 && u < 0x80 && u != u'&' && u != u'<' && u != u'>' && u != u'"' && u != u'\'';
}

} // namespace

QByteArray XmlAttributeValue(QStringView text)
{
    // Most values (numbers, dates, codes) are plain: no filtered copy for them.
    if (std::all_of(text.begin(), text.end(), IsPlain))
        return text.toLatin1();
    const std::u16string filtered = textcodec::FilterEntitiesIn(std::u16string_view(
        reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size())));
    return QStringView(filtered.data(), qsizetype(filtered.size())).toUtf8();
}
