#include "AccountFormValues.h"

#include "Exception.h"
#include "IntegerText.h"
#include "NumberUtils.h"

#include <limits>
#include <optional>

namespace Remotefilestorage {

namespace {

// The number's digits (and its minus) as the form's field takes them: digits after at most one
// minus, grouped by three with a space of any width or the locale's group mark, or nothing.
std::optional<QString> FormDigits(const QString& text)
{
    const QChar localeGroup = LocaleNumberSeparators().Thousand;
    const auto isGroup = [localeGroup](QChar c) {
        return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F) || c == localeGroup;
    };
    QString digits;
    qsizetype inGroup = 0;
    bool grouped = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            digits += c;
            ++inGroup;
        } else if (i == 0 && c == u'-') {
            digits += c;
        } else if (isGroup(c) && inGroup > 0 && inGroup <= 3 && (!grouped || inGroup == 3)) {
            grouped = true;
            inGroup = 0;
        } else {
            return std::nullopt;
        }
    }
    if (inGroup == 0 || (grouped && inGroup != 3))
        return std::nullopt;
    return digits;
}

} // namespace

std::int32_t AccountFormInt(const QString& text)
{
    const QString shown = AccountFormText(text);
    if (shown.isEmpty())
        return 0;
    // Read by its digits, "21a" would be taken as port 21.
    const std::optional<QString> digits = FormDigits(shown);
    if (!digits)
        throw EConvertError(AccountFormNumberMessage(text));
    std::int64_t value = 0;
    try {
        value = TextToInt64(*digits);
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

QString AccountFormNumberMessage(const QString& text)
{
    return QStringLiteral("„%1” nie jest liczbą: konto zapisuje tu tylko cyfry.")
        .arg(AccountFormText(text));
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
