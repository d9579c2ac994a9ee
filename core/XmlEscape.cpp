#include "XmlEscape.h"

QByteArray FilterEntities(const QByteArray& utf8)
{
    QByteArray out;
    out.reserve(utf8.size());
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        // U+FFFE and U+FFFF cannot stand in XML at all, not even as references.
        if (c == '\xef' && i + 2 < utf8.size() && utf8[i + 1] == '\xbf' &&
            (utf8[i + 2] == '\xbe' || utf8[i + 2] == '\xbf')) {
            i += 2;
            continue;
        }
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\r': out += "&#13;"; break;
        case '\n': out += "&#10;"; break;
        case '\t': out += "&#9;"; break;
        default:
            if (static_cast<unsigned char>(c) >= 0x20)
                out += c; // other control characters cannot stand in XML either
        }
    }
    return out;
}
