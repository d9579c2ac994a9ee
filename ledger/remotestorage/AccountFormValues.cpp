#include "AccountFormValues.h"

#include "Exception.h"
#include "IntegerText.h"

namespace Remotefilestorage {

std::int32_t AccountFormInt(const QString& text)
{
    try {
        return TextToInt(text);
    } catch (const EConvertError&) {
        return 0;
    }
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
