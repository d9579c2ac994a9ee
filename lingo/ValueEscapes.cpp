#include "ValueEscapes.h"

#include <algorithm>

using namespace Qt::StringLiterals;

void EscapePercent(QString& text)
{
    // Most texts have none and stay as they are, without a copy.
    if (!text.contains(u'%'))
        return;
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        out.append(c);
        if (c != u'%')
            continue;
        if (i + 1 < text.size() && (text[i + 1] == u'%' || text[i + 1] == u's')) {
            out.append(text[++i]);
            continue;
        }
        out.append(u'%');
    }
    text = std::move(out);
}

void DecodeRawValue(QString& text)
{
    // Most values hold none of the marks and need no scan for each.
    if (std::none_of(text.cbegin(), text.cend(),
                     [](QChar c) { return c == u'#' || c == u'|' || c == u'\\' || c == u'%'; }))
        return;
    // Most values have no number sign and are not copied for it.
    if (text.contains(u'#')) {
        QString out;
        out.reserve(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] != u'#') {
                out.append(text[i]);
                continue;
            }
            if (i + 1 < text.size() && text[i + 1] == u'#') {
                out.append(u'#');
                ++i;
                continue;
            }
            break; // a single '#' comments out the rest
        }
        text = std::move(out);
    }
    // Replacing left to right without overlap is what repeated "first occurrence" edits give.
    text.replace(u"||"_s, u"\r\n"_s);
    text.replace(u"\\t"_s, u"\t"_s);
    EscapePercent(text);
}

void EncodeRawValue(QString& text)
{
    text.replace(u"\r\n"_s, u"||"_s);
    text.replace(u"\t"_s, u"\\t"_s);
    text.replace(u"#"_s, u"##"_s);
}
