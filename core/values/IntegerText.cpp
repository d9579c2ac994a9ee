/*
 * Reads whole numbers out of text that may hold anything else, keeping only digits and a minus
 * that precedes them. The 64-bit reader filters into a local buffer first and repeats the work
 * through a QString only when that fails; the 32-bit reader is built on it.
 */
#include "IntegerText.h"

#include "Exception.h"

#include <charconv>

using namespace Qt::StringLiterals;

QString IntegerDigitsOnly(QStringView text)
{
    QString result;
    for (const QChar c : text) {
        // Once the minus is stored, result is no longer empty, so further minuses are dropped.
        if (c >= u'0' && c <= u'9')
            result.append(c);
        else if (c == u'-' && result.isEmpty())
            result = u"-"_s;
    }
    return result;
}

std::int64_t TextToInt64(QStringView text)
{
    // The usual short text is read in place; only a long one (or a failure, for its message)
    // takes the general road below.
    char buffer[32];
    std::size_t length = 0;
    bool fits = true;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9') {
            // A full buffer does not yet mean overflow: forty characters of mostly leading zeros
            // may still convert below.
            if (length == sizeof buffer) {
                fits = false;
                break;
            }
            buffer[length++] = char(u);
        } else if (u == u'-' && length == 0) {
            buffer[length++] = '-';
        }
    }
    if (fits) {
        if (length == 0)
            return 0;
        std::int64_t value = 0;
        const auto [end, ec] = std::from_chars(buffer, buffer + length, value);
        // A lone "-" or an overflow falls through to the general path, which fails the same way
        // and throws with the filtered digits in the message.
        if (ec == std::errc() && end == buffer + length)
            return value;
    }
    const QString digits = IntegerDigitsOnly(text);
    if (digits.isEmpty())
        return 0;
    const QByteArray bytes = digits.toLatin1();
    std::int64_t value = 0;
    const auto [end, ec] =
        std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), value);
    if (ec != std::errc() || end != bytes.constData() + bytes.size())
        throw EConvertError(u"'%1' is not a valid integer value"_s.arg(digits));
    return value;
}

std::int32_t TextToInt(QStringView text)
{
    // Going through unsigned types keeps the low bits: 4294967295 becomes -1 and 2147483648
    // becomes -2147483648.
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(static_cast<std::uint64_t>(TextToInt64(text)) & 0xFFFFFFFFu));
}
