/*
 * Builds JSON text by joining UTF-8 byte strings. Each public function turns its value into a JSON
 * token, and Member puts the escaped, trimmed name in front of it or returns the bare token when
 * the name is blank. Text and dates pass through Quoted and so through Escaped; numbers, booleans
 * and null are added without quotes.
 */
#include "JsonValues.h"

#include "StoredValues.h"

namespace {

// Works on UTF-8 bytes: every byte below 0x20 is a control character there too, and the bytes
// of other characters never fall below 0x80.
QByteArray Escaped(const QByteArray& text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    QByteArray out;
    out.reserve(text.size() + 2);
    for (const char c : text) {
        // Where char is signed, the bytes of non-ASCII letters are negative and would pass the
        // test for control characters below; the unsigned value keeps them at 0x80 or above.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (u < 0x20) {
            out += "\\u00";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            out += c;
        }
    }
    return out;
}

// Strips control characters as well as blanks, since the test covers every byte up to 0x20. In an
// all-blank name the first loop runs up to the end and the result is empty, which Member takes as
// no name.
QByteArray Trimmed(const QByteArray& name)
{
    qsizetype from = 0;
    qsizetype to = name.size();
    while (from < to && static_cast<unsigned char>(name[from]) <= 0x20)
        ++from;
    while (to > from && static_cast<unsigned char>(name[to - 1]) <= 0x20)
        --to;
    return name.mid(from, to - from);
}

QByteArray Member(const QByteArray& name, const QByteArray& value)
{
    const QByteArray key = Trimmed(name);
    if (key.isEmpty())
        return value;
    return '"' + Escaped(key) + "\": " + value;
}

QByteArray Quoted(const QByteArray& utf8)
{
    return '"' + Escaped(utf8) + '"';
}

QByteArray StringValue(const QString& value)
{
    return value.isEmpty() ? QByteArray("null") : Quoted(value.toUtf8());
}

} // namespace

QByteArray JsonStringPair(const QByteArray& name, const QString& value)
{
    return Member(name, StringValue(value));
}

QByteArray JsonDatePair(const QByteArray& name, TDateTime value)
{
    return Member(name, value == 0 ? QByteArray("null") : Quoted(DateToDBText(value)));
}

QByteArray JsonDateTimePair(const QByteArray& name, TDateTime value)
{
    return Member(name, value == 0 ? QByteArray("null") : Quoted(DateTimeToDBText(value)));
}

QByteArray JsonIntegerPair(const QByteArray& name, std::int64_t value)
{
    return Member(name, QByteArray::number(value));
}

QByteArray JsonBooleanPair(const QByteArray& name, bool value)
{
    return Member(name, value ? QByteArray("true") : QByteArray("false"));
}

QByteArray JsonStringArrayPair(const QByteArray& name, const QStringList& values)
{
    QByteArray array = "[";
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            array += ", ";
        array += StringValue(values[i]);
    }
    array += ']';
    return Member(name, array);
}

QByteArray JsonStringArray(const QStringList& values)
{
    return JsonStringArrayPair(QByteArray(), values);
}
