/*
 * Carries a request between its pairs, its name=value lines and the two parallel lists a handler
 * reads. The loaders fill those lists through Add, which keeps a name and its value at the same
 * index. The typed getters look the name up, take the raw bytes and convert them, so a missing
 * name becomes index -1, then empty bytes, then zero. Loading undoes only the "%0D%0A" form of a
 * value, not form-URL encoding.
 */
#include "PostArray.h"

#include "DatabaseClient.h"
#include "IntegerText.h"
#include "StoredValues.h"
#include "Stream.h"
#include "TextcodecCore.h"

namespace {

// Every lone CR or LF becomes CR LF.
QByteArray CompleteLineBreaks(const QByteArray& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            out += "\r\n";
            // The LF of a CR LF pair is skipped, or the pair would come out as two breaks.
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

void WriteRequestLines(const TRequest& request, QByteArrayList& lines, int index,
                       bool escapeLineBreaks)
{
    // Index 2 turns "id=7" into "2_id=7"; 0 and -1 add nothing.
    const QByteArray prefix = index > 0 ? QByteArray::number(index) + '_' : QByteArray();
    for (const auto& item : request.Items()) {
        QByteArray value = item.Value.toUtf8();
        if (escapeLineBreaks)
            value = CompleteLineBreaks(value).replace("\r\n", "%0D%0A");
        else
            value = QByteArray::fromStdString(textcodec::EncodeHttpPost(
                std::string_view(value.constData(), std::size_t(value.size()))));
        lines.append(prefix + item.Name + '=' + value);
    }
}

namespace {

// Posted values are outside input: a text a reader refuses reads as 0.
template <typename Read> auto Lenient(Read&& read) -> decltype(read())
{
    // Only a conversion error is turned into the result type's default value; other exceptions
    // pass through.
    try {
        return read();
    } catch (const EConvertError&) {
        return {};
    }
}

} // namespace

std::int32_t LenientTextToInt(QStringView text)
{
    return Lenient([&] { return TextToInt(text); });
}

QByteArray TPostArray::NameAt(int index) const
{
    return index >= 0 && index < Count() ? FNames.at(index) : QByteArray();
}

void TPostArray::Clear()
{
    FNames.clear();
    FValues.clear();
}

void TPostArray::Add(const QByteArray& name, const QByteArray& value)
{
    // IndexOf lowers the name it looks for as well, so both must change together for lookups to
    // ignore case.
    FNames.append(name.toLower());
    FValues.append(value);
}

int TPostArray::LoadFromStrings(const QByteArrayList& lines)
{
    Clear();
    // Each line is a copy, so unescaping leaves the caller's list as it was.
    for (QByteArray line : lines) {
        line.replace("%0D%0A", "\r\n");
        const qsizetype eq = line.indexOf('=');
        // A line without "=" still takes a slot with an empty name, so indexes and Count match the
        // lines given.
        if (eq < 0)
            Add({}, {});
        else
            Add(line.left(eq), line.mid(eq + 1));
    }
    return int(lines.size());
}

int TPostArray::LoadFromText(const QByteArray& text)
{
    // Lines end at CR LF, a lone CR or a lone LF, as a text file's lines do.
    QByteArrayList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        // Two breaks in a row give an empty line: "a=1\n\nb=2" loads as three entries, the middle
        // one blank.
        lines.append(text.mid(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return LoadFromStrings(lines);
}

int TPostArray::LoadFromStream(TStream& stream)
{
    // Reading starts at the beginning wherever the stream stood before.
    stream.SetPosition(0);
    return LoadFromText(stream.ReadAll());
}

int TPostArray::LoadFromRequest(const TRequest& request)
{
    Clear();
    for (const auto& item : request.Items())
        Add(item.Name, item.Value.toUtf8());
    return Count();
}

int TPostArray::IndexOf(const QByteArray& name) const
{
    return int(FNames.indexOf(name.toLower()));
}

QString TPostArray::GetText(const QByteArray& name) const
{
    return QString::fromUtf8(GetRaw(name));
}

QString TPostArray::TextAt(int index) const
{
    return QString::fromUtf8(RawAt(index));
}

QByteArray TPostArray::GetRaw(const QByteArray& name) const
{
    return RawAt(IndexOf(name));
}

QByteArray TPostArray::RawAt(int index) const
{
    return index >= 0 && index < Count() ? FValues.at(index) : QByteArray();
}

std::int32_t TPostArray::GetInteger(const QByteArray& name) const
{
    return LenientTextToInt(GetText(name));
}

std::uint32_t TPostArray::GetUnsigned(const QByteArray& name) const
{
    // The value is read as signed and then wraps, so "-1" gives 4294967295.
    return std::uint32_t(GetInteger(name));
}

double TPostArray::GetFloat(const QByteArray& name) const
{
    return Lenient([&] { return DBTextToFloat(GetText(name)); });
}

bool TPostArray::GetBoolean(const QByteArray& name) const
{
    // Only a nonzero number is true; a word such as "true" holds no digits and reads as false.
    return GetInteger(name) != 0;
}

TDateTime TPostArray::GetDate(const QByteArray& name) const
{
    return Lenient([&] { return DBTextToDate(GetText(name)); });
}

TDateTime TPostArray::GetTime(const QByteArray& name) const
{
    return Lenient([&] { return DBTextToTime(GetText(name)); });
}

TDateTime TPostArray::GetDateTime(const QByteArray& name) const
{
    return Lenient([&] { return DBTextToDateTime(GetText(name)); });
}

bool TPostArray::Exists(const QByteArray& name) const
{
    // Tells a name sent with an empty value from one not sent, which the getters report alike.
    return IndexOf(name) >= 0;
}
