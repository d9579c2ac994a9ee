#include "AccountFormValues.h"

#include "Exception.h"
#include "IntegerText.h"

#include <limits>

namespace Remotefilestorage {

std::int32_t AccountFormInt(const QString& text)
{
    // A number past the 32 bits is none either: cut, 4294967297 would be taken as port 1.
    try {
        const std::int64_t value = TextToInt64(text);
        if (value >= std::numeric_limits<std::int32_t>::min() &&
            value <= std::numeric_limits<std::int32_t>::max())
            return std::int32_t(value);
    } catch (const EConvertError&) {
    }
    return 0;
}

QString AccountFormText(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start].unicode() <= u' ')
        ++start;
    while (end > start && text[end - 1].unicode() <= u' ')
        --end;
    return text.mid(start, end - start);
}

} // namespace Remotefilestorage
