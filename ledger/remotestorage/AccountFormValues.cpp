#include "AccountFormValues.h"

#include "Exception.h"
#include "IntegerText.h"

#include <limits>

namespace Remotefilestorage {

std::int32_t AccountFormInt(const QString& text)
{
    const QString digits = IntegerDigitsOnly(text);
    if (digits.isEmpty() || digits == u"-")
        return 0;
    std::int64_t value = 0;
    try {
        value = TextToInt64(digits);
    } catch (const EConvertError&) {
        throw ERangeError(AccountFormRangeMessage(text));
    }
    // The forms show a stored number as its 32 bits unsigned: read back, those bits are the
    // number stored, so that opening and saving a form changes nothing.
    if (value >= std::numeric_limits<std::int32_t>::min() &&
        value <= std::numeric_limits<std::uint32_t>::max())
        return std::int32_t(std::uint32_t(value));
    // Cut, 4294967297 would be taken as port 1; as 0, a stored number would be lost.
    throw ERangeError(AccountFormRangeMessage(text));
}

QString AccountFormRangeMessage(const QString& text)
{
    return QStringLiteral("Liczba „%1” wykracza poza zakres liczb, jakie konto może zapisać "
                          "(32 bity).")
        .arg(AccountFormText(text));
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
