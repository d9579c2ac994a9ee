#pragma once

#include <QStringView>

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
