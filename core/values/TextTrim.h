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

// Cuts to maxLength bytes, then drops a UTF-8 sequence the cut left incomplete, so that the text
// keeps every whole character that fits. A text not longer than maxLength is left alone.
inline void TruncateAnsi(QByteArray& text, qsizetype maxLength)
{
    if (text.size() <= maxLength)
        return;
    const auto byte = [&text](qsizetype i) { return static_cast<unsigned char>(text[i]); };
    // A cut inside a character (the byte after it continues one) moves back to where it starts.
    const qsizetype cut = std::max<qsizetype>(maxLength, 0);
    qsizetype end = cut;
    while (end > 0 && (byte(end) & 0xC0) == 0x80)
        --end;
    text.truncate(end);
}
