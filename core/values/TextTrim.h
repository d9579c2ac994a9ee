#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <algorithm>

// The text without blanks and control characters (everything up to the space) at both ends, as
// the run-time library's Trim does.
inline QStringView TrimControls(QStringView text)
{
    while (!text.isEmpty() && text.front().unicode() <= 0x20)
        text = text.sliced(1);
    while (!text.isEmpty() && text.back().unicode() <= 0x20)
        text.chop(1);
    return text;
}

inline QString TrimmedText(QStringView text)
{
    return TrimControls(text).toString();
}

// Cuts to maxLength bytes, then drops bytes of 128 and above from the end so that no partial
// UTF-8 sequence remains. A text not longer than maxLength is left alone.
inline void TruncateAnsi(QByteArray& text, qsizetype maxLength)
{
    if (text.size() <= maxLength)
        return;
    text.truncate(std::max<qsizetype>(maxLength, 0));
    while (!text.isEmpty() && static_cast<unsigned char>(text.back()) >= 128)
        text.chop(1);
}
