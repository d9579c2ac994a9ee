#include "StoredValues.h"

#include "DisplayDoubleReader.h"
#include "Exception.h"
#include "FloatFormat.h"
#include "IntegerText.h"
#include "Stream.h"
#include "TextTrim.h"

#include <QString>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Stored texts are outside input: a slice that TextToInt64 cannot read counts as 0.
std::int64_t LenientInt64(QStringView text)
{
    try {
        return TextToInt64(text);
    } catch (const EConvertError&) {
        return 0;
    }
}

// Sorting must not fail on one unreadable cell: it counts as 0.
double LenientFloat(QStringView text)
{
    try {
        return DBTextToFloat(text);
    } catch (const EConvertError&) {
        return 0.0;
    }
}

int LenientInt(QStringView text)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(LenientInt64(text)));
}

// Three numbers, each zero-padded on the left (a sign included) to its width, joined by
// separator: the date and the time forms. Written in one buffer, as a long list holds many.
QByteArray ThreeParts(int a, int widthA, int b, int c, char separator)
{
    char text[48];
    char* out = text;
    const auto put = [&out](int value, int width) {
        char digits[12];
        const int length = int(std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
        for (int i = length; i < width; ++i)
            *out++ = '0';
        out = std::copy(digits, digits + length, out);
    };
    put(a, widthA);
    *out++ = separator;
    put(b, 2);
    *out++ = separator;
    put(c, 2);
    return QByteArray(text, out - text);
}

QByteArray DateText(TDateTime value)
{
    const DateParts d = DecodeDate(value);
    return ThreeParts(d.Year, 4, d.Month, d.Day, '-');
}

QByteArray TimeText(TDateTime value)
{
    const TimeParts t = DecodeTime(value);
    return ThreeParts(t.Hour, 2, t.Minute, t.Second, ':');
}

template <typename T> int Sign(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

QByteArray DateToDBText(TDateTime value)
{
    // Long lists write the same few hundred days again and again: a day's text is kept per thread
    // and handed out shared instead of made anew for every cell.
    struct Kept
    {
        TDateTime Value = 0;
        QByteArray Text;
    };
    using TKept = std::array<Kept, 1024>;
    // Made on a thread's first date: threads that write none carry only the pointer.
    thread_local std::unique_ptr<TKept> kept;
    if (!(std::abs(value) < 1e7))
        return DateText(value);
    if (!kept)
        kept = std::make_unique<TKept>();
    Kept& slot = (*kept)[std::size_t(std::int64_t(value)) % kept->size()];
    if (slot.Value != value || slot.Text.isNull())
        slot = {value, DateText(value)};
    return slot.Text;
}

QByteArray TimeToDBText(TDateTime value)
{
    return TimeText(value);
}

QByteArray DateTimeToDBText(TDateTime value)
{
    return DateText(value) + ' ' + TimeText(value);
}

TDateTime DBTextToDate(QStringView text)
{
    const QStringView t = TrimControls(text);
    if (t.size() < 10)
        return DBEmptyDate;
    TDateTime result = DBEmptyDate;
    if (!TryEncodeDate(LenientInt(t.mid(0, 4)), LenientInt(t.mid(5, 2)), LenientInt(t.mid(8, 2)),
                       result))
        return DBEmptyDate;
    return result;
}

TDateTime DBTextToTime(QStringView text)
{
    if (text.size() != 5 && text.size() != 8)
        return DBEmptyDateTime;
    const int second = text.size() == 8 ? LenientInt(text.mid(6, 2)) : 0;
    TDateTime result = DBEmptyDateTime;
    if (!TryEncodeTime(LenientInt(text.mid(0, 2)), LenientInt(text.mid(3, 2)), second, 0, result))
        return DBEmptyDateTime;
    return result;
}

TDateTime DBTextToDateTime(QStringView text)
{
    if (text.size() != 10 && text.size() != 16 && text.size() != 19)
        return DBEmptyDateTime;
    const TDateTime date = DBTextToDate(text.left(10));
    const TDateTime time = text.size() > 10 ? DBTextToTime(text.mid(11)) : 0.0;
    return ComposeDateTime(date, time);
}

QByteArray FloatToDBText(double value, int decimals)
{
    const QString shown = decimals < 0 ? FormatFloatGeneral(value, u'.')
                                       : FormatFloatNumber(value, decimals, u'.', QChar());
    QByteArray out;
    out.reserve(shown.size());
    for (const QChar c : shown) {
        if ((c >= u'0' && c <= u'9') || c == u'-' || c == u'.')
            out += static_cast<char>(c.unicode());
        else if (c == u'E' || c == u'e')
            out += 'e';
        else if (c.isLetter())
            out += static_cast<char>(c.toLower().unicode()); // "nan", "inf"
    }
    return out;
}

QByteArray FloatToDBText(DisplayDouble value, int decimals)
{
    return FloatToDBText(DisplayDoubleReader::Read(value), decimals);
}

QByteArray FormatFixed(double value, int decimals)
{
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed,
                                   decimals < 0 ? 6 : std::min(decimals, 60));
    if (res.ec != std::errc())
        return FloatToDBText(value, decimals);
    return QByteArray(buf, res.ptr - buf);
}

QByteArray CurrencyToDBText(Currency value)
{
    const std::int64_t raw = value.Raw();
    const std::uint64_t magnitude = raw < 0 ? 0 - std::uint64_t(raw) : std::uint64_t(raw);
    constexpr std::uint64_t scale = Currency::kScale;
    return (raw < 0 ? QByteArray("-") : QByteArray()) +
           QByteArray::number(qulonglong(magnitude / scale)) + '.' +
           QByteArray::number(qulonglong(magnitude % scale))
               .rightJustified(Currency::kDecimals, '0');
}

std::optional<Currency> DBTextToExactCurrency(QStringView text)
{
    std::int64_t whole = 0;
    std::int64_t fraction = 0;
    int fractionDigits = 0;
    int digits = 0;
    bool negative = false;
    bool point = false;
    bool roundUp = false;
    qsizetype i = 0;
    if (i < text.size() && text[i] == u'-') {
        negative = true;
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'.' && !point) {
            point = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            return std::nullopt;
        if (!point) {
            // Fifteen digits reach the top amount; past it the sum below refuses.
            if (++digits > 15)
                return std::nullopt;
            whole = whole * 10 + (c - u'0');
        } else if (fractionDigits < 4) {
            fraction = fraction * 10 + (c - u'0');
            ++fractionDigits;
        } else if (fractionDigits == 4) {
            roundUp = c >= u'5'; // beyond the fourth decimal: nearest, as amounts are kept
            ++fractionDigits;
        }
    }
    for (int d = std::min(fractionDigits, 4); d < 4; ++d)
        fraction *= 10;
    // The count is built negative for a minus: the lowest amount has no positive twin.
    const __int128 count =
        (__int128(whole) * Currency::kScale + fraction + (roundUp ? 1 : 0)) * (negative ? -1 : 1);
    if (count < INT64_MIN || count > INT64_MAX)
        return std::nullopt;
    return Currency::FromRaw(std::int64_t(count));
}

double DBTextToFloat(QStringView text)
{
    // Data-layer numbers never carry a decimal comma; reading its digits as one number would turn
    // "12,5" into 125 without a word.
    if (text.contains(u','))
        throw EConvertError(u"'%1' is not a valid number"_s.arg(text));
    if (text.isEmpty())
        return 0.0;
    bool negative = false;
    if (text.front() == u'-') {
        negative = true;
        text = text.mid(1);
    }
    // Only "E" needs lowering, and only texts beyond ASCII could change in length when lowered:
    // those alone take a lowered copy.
    QString lowered;
    QStringView lower = text;
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x80; })) {
        lowered = text.toString().toLower();
        lower = lowered;
    }
    QStringView mantissa = lower;
    QStringView exponent;
    const qsizetype e = lower.indexOf(u'e', 0, Qt::CaseInsensitive);
    if (e >= 0) {
        mantissa = lower.left(e);
        exponent = lower.mid(e + 1);
    }
    QStringView integerPart = mantissa;
    QStringView fraction;
    const qsizetype dot = mantissa.indexOf(u'.');
    if (dot >= 0) {
        integerPart = mantissa.left(dot).trimmed();
        fraction = mantissa.mid(dot + 1).trimmed();
    }
    double value = static_cast<double>(LenientInt64(integerPart));
    // A whole part beyond 64 bits is how a large value is written: read its digits, or it would
    // come back as 0.
    if (value == 0 && integerPart.size() > 18 &&
        std::all_of(integerPart.begin(), integerPart.end(),
                    [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        const QByteArray digits = integerPart.toLatin1();
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
    }
    if (!fraction.isEmpty())
        value += static_cast<double>(LenientInt64(fraction)) /
                 std::pow(10.0, static_cast<double>(fraction.size()));
    if (e >= 0)
        value *= std::pow(10.0, static_cast<double>(LenientInt64(exponent)));
    // A number beyond a double's range would be written as "inf", which reads back as 0.
    if (!std::isfinite(value))
        throw EConvertError(u"'%1' is not a valid number"_s.arg(text));
    return negative ? -value : value;
}

int CompareDBDateTexts(QStringView a, QStringView b)
{
    if (a.isEmpty() && b.isEmpty())
        return 0;
    if (a.isEmpty())
        return -1;
    if (b.isEmpty())
        return 1;
    if (a.size() != b.size())
        return 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] == u'-')
            continue;
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

int CompareDBTextValues(QStringView a, QStringView b, int kind)
{
    switch (kind) {
    case 1:
    case 2:
    case 3:
        // Compared, not subtracted: the difference of two large ids overflows 32 bits.
        return Sign(LenientInt64(a), LenientInt64(b));
    case 4:
    case 5:
        return Sign(LenientFloat(a), LenientFloat(b));
    case 6:
    case 10:
    case 12:
        return a.compare(b, Qt::CaseSensitive);
    case 7:
        return Sign(DBTextToDateTime(a), DBTextToDateTime(b));
    case 8:
        return CompareDBDateTexts(a, b);
    case 9:
        return Sign(DBTextToTime(a), DBTextToTime(b));
    default:
        return 0;
    }
}

QByteArray StreamToHex(TStream& stream)
{
    stream.SetPosition(0);
    return stream.ReadAll().toHex().toUpper();
}

void HexToStream(QStringView text, TStream& stream)
{
    stream.SetSize(0);
    stream.SetPosition(0);
    if (text.size() % 2 != 0)
        return;
    const auto nibble = [](QChar c) -> int {
        const char16_t u = QChar(c).toLower().unicode();
        if (u >= u'0' && u <= u'9')
            return u - u'0';
        if (u >= u'a' && u <= u'f')
            return u - u'a' + 10;
        return 0;
    };
    QByteArray bytes(text.size() / 2, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(nibble(text[2 * i]) * 16 + nibble(text[2 * i + 1]));
    stream.WriteBuffer(bytes.constData(), bytes.size());
}
