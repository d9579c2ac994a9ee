/*
 * Builds outgoing mail messages and reads received ones, with both halves following the same rules
 * for header text and part boundaries. Composing checks the raw header values, encodes the text
 * ones, then appends the header, the text part and the attachments to one byte array. Reading
 * turns bytes into an entity of fields and a body, decodes the header values, and for a whole
 * message walks down through nested multiparts to a flat list of leaf parts. Reading works on
 * views into the caller's bytes, but its results are copies. The helpers keep no state between
 * calls.
 */
#include "MimeMessage.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QTimeZone>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The message itself is depth 0, so parts down to depth 8 are read and depth 9 throws. This bounds
// the recursion of ReadParts, which the input would otherwise control.
constexpr int kMaxDepth = 8;
constexpr qsizetype kMaxParts = 1000;
// Counted per entity, both for the physical lines kept for showing and for the parsed fields.
constexpr qsizetype kMaxHeaderLines = 10000;

// ---- composing --------------------------------------------------------------------------------

bool IsPlainHeaderText(const QString& text)
{
    // Only printable ASCII passes unencoded, so a line break in a subject or name cannot start a
    // header field of its own. "=?" is ruled out because DecodeHeaderText would take it for an
    // encoded word, and blanks at the ends because ReadEntity trims them. Empty text counts as
    // plain.
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 32 && c.unicode() < 127; }) &&
           !text.contains(u"=?"_s) && text.size() <= 900 && text.trimmed() == text;
}

// Encoded words of at most 45 bytes of UTF-8 each (60 characters in base64), never splitting a
// character, on continuation lines of their own.
QByteArray EncodeWords(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    QList<QByteArray> words;
    qsizetype start = 0;
    while (start < utf8.size()) {
        // A word ends before a byte that starts a character. If a two-byte character occupies
        // bytes 44 and 45, the byte at 45 is a continuation byte (10xxxxxx), so end moves back to
        // 44 and the whole character goes into the next word.
        qsizetype end = std::min<qsizetype>(start + 45, utf8.size());
        while (end < utf8.size() && end > start + 1 && (uchar(utf8.at(end)) & 0xC0) == 0x80)
            --end;
        words.append("=?UTF-8?B?" + utf8.mid(start, end - start).toBase64() + "?=");
        start = end;
    }
    // The space makes each further word a continuation line. DecodeHeaderText drops blanks between
    // encoded words, so the folding leaves no trace in the decoded text.
    return words.join("\r\n ");
}

QByteArray HeaderText(const QString& text)
{
    return IsPlainHeaderText(text) ? text.toLatin1() : EncodeWords(text);
}

// A display name as a quoted string, so commas or brackets in it do not split the address list.
// Quotes and backslashes get a backslash, which Unquoted removes when reading. Encoded words must
// stay outside quotes, hence the early return.
QByteArray Phrase(const QString& name)
{
    if (!IsPlainHeaderText(name))
        return EncodeWords(name);
    QByteArray quoted = "\"";
    for (const QChar c : name) {
        if (c == u'"' || c == u'\\')
            quoted += '\\';
        quoted += char(c.unicode());
    }
    return quoted + '"';
}

// For values written into the header unencoded. Control characters would allow a line break and
// with it a forged field, and angle brackets would end the <...> around an address or id early. An
// empty value passes.
void RequireHeaderSafe(QByteArrayView value, const QString& what)
{
    for (const char c : value)
        if (uchar(c) < 32 || uchar(c) >= 127 || c == '<' || c == '>')
            throw EMimeError(u"The %1 cannot be put into a message header."_s.arg(what));
}

// Expects line breaks as CRLF, which ComposeMessage sets up first; a lone CR or LF is encoded as
// data, "=0D" or "=0A".
QByteArray QuotedPrintable(const QByteArray& utf8)
{
    QByteArray out;
    int column = 0;
    auto put = [&](const QByteArray& piece) {
        // A piece is a single character or a whole "=XX" and is not split. At column 74 a
        // three-character piece would reach 77, so a soft break goes first; with its "=" a line
        // has at most 76 characters.
        if (column + piece.size() > 75) {
            out += "=\r\n";
            column = 0;
        }
        out += piece;
        column += int(piece.size());
    };
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const uchar c = uchar(utf8.at(i));
        if (c == '\r' && i + 1 < utf8.size() && utf8.at(i + 1) == '\n') {
            out += "\r\n";
            column = 0;
            ++i;
            continue;
        }
        // A blank at the end of a line is written as "=20" or "=09", since mail transport may
        // strip trailing blanks.
        const bool lineEnd = i + 1 == utf8.size() || utf8.at(i + 1) == '\r';
        if ((c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !lineEnd))
            put(QByteArray(1, char(c)));
        else
            put("=" + QByteArray::number(c, 16).toUpper().rightJustified(2, '0'));
    }
    return out;
}

QByteArray Base64Lines(const QByteArray& data)
{
    const QByteArray encoded = data.toBase64();
    QByteArray out;
    // Room for the base64 text plus two bytes of line break for each line. 60 bytes of data become
    // 80 characters, written as lines of 76 and 4.
    out.reserve(encoded.size() + encoded.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < encoded.size(); i += 76) {
        out += encoded.mid(i, 76);
        out += "\r\n";
    }
    return out;
}

// name="file" for a plain name, else the form of RFC 2231: name*=utf-8''percent-encoded.
QByteArray FileNameParameter(const QByteArray& parameter, const QString& fileName)
{
    // The percent form is pure ASCII whatever the name holds: "ł.txt" as filename gives
    // filename*=utf-8''%C5%82.txt, which ReadHeaderValue turns back.
    const QString name = fileName.isEmpty() ? u"attachment"_s : fileName;
    if (!IsPlainHeaderText(name))
        return parameter + "*=utf-8''" + name.toUtf8().toPercentEncoding();
    return parameter + '=' + Phrase(name);
}

// The C locale keeps day and month names English whatever the user's language. The sign is taken
// apart from the digits so that division works on a positive number: -210 minutes gives "-0330".
// An invalid date is replaced by the current time.
QByteArray RfcDate(const QDateTime& value)
{
    const QDateTime date = value.isValid() ? value : QDateTime::currentDateTime();
    const int offset = date.offsetFromUtc() / 60;
    const QByteArray zone = (offset < 0 ? "-" : "+") +
                            QByteArray::number(std::abs(offset) / 60).rightJustified(2, '0') +
                            QByteArray::number(std::abs(offset) % 60).rightJustified(2, '0');
    return QLocale::c().toString(date, u"ddd, dd MMM yyyy hh:mm:ss "_s).toLatin1() + zone;
}

// ---- reading ----------------------------------------------------------------------------------

QString BytesToText(QByteArrayView bytes)
{
    // Text that is not valid UTF-8 is taken as Latin-1, which has a character for every byte, so
    // nothing is lost. Stateless makes a sequence cut off at the end count as an error instead of
    // waiting for more input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

// A charset Qt does not know falls back to the guess of BytesToText rather than failing the whole
// message.
QString Decode(QByteArrayView bytes, const QByteArray& charset)
{
    QStringDecoder decoder(charset.constData(), QStringDecoder::Flag::Stateless);
    if (!decoder.isValid())
        return BytesToText(bytes);
    return decoder.decode(bytes);
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Lenient: "=XX" becomes a byte, "=" before a line break joins the lines, and a "=" that fits
// neither stays as it is. "a=3Db" gives "a=b", while "a=ZZ" is unchanged. The underscore stands
// for a space in encoded words but not in bodies.
QByteArray DecodeQuotedPrintable(QByteArrayView data, bool underscoreIsSpace)
{
    QByteArray out;
    out.reserve(data.size());
    for (qsizetype i = 0; i < data.size(); ++i) {
        const char c = data.at(i);
        if (c == '=' && i + 2 < data.size() && HexValue(data.at(i + 1)) >= 0 &&
            HexValue(data.at(i + 2)) >= 0) {
            out += char(HexValue(data.at(i + 1)) * 16 + HexValue(data.at(i + 2)));
            i += 2;
        } else if (c == '=' && i + 1 < data.size() && data.at(i + 1) == '\n') {
            i += 1;
        } else if (c == '=' && i + 2 < data.size() && data.at(i + 1) == '\r' &&
                   data.at(i + 2) == '\n') {
            i += 2;
        } else if (c == '_' && underscoreIsSpace) {
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

QByteArray DecodeBase64(QByteArrayView data)
{
    // The strict decoding below rejects line breaks and blanks, so they are taken out first; any
    // other foreign character then makes the part fail instead of yielding damaged data.
    QByteArray compact;
    compact.reserve(data.size());
    for (const char c : data)
        if (c != '\r' && c != '\n' && c != ' ' && c != '\t')
            compact += c;
    auto result = QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        throw EMimeError(u"A part of the message is not valid base64."_s);
    return *result;
}

// One "name: value" field, unfolded.
struct Field
{
    QByteArray Name; // lower case
    QByteArray Value;
};

// Body is a view into the bytes given to ReadEntity, which must outlive the entity; the fields are
// copies.
struct Entity
{
    std::vector<Field> Fields;
    QByteArrayView Body;

    // The first field of that name wins, and the name must be given in lower case. Fields that may
    // repeat, such as To, are read by walking Fields instead.
    QByteArray Value(QByteArrayView name) const
    {
        for (const Field& f : Fields)
            if (f.Name == name)
                return f.Value;
        return {};
    }
};

// Splits an entity into its fields and its body; rawLines receives the physical header lines.
Entity ReadEntity(QByteArrayView raw, QStringList* rawLines)
{
    Entity entity;
    qsizetype position = 0;
    while (position < raw.size()) {
        qsizetype end = raw.indexOf('\n', position);
        const qsizetype next = end < 0 ? raw.size() : end + 1;
        if (end < 0)
            end = raw.size();
        QByteArrayView line = raw.sliced(position, end - position);
        if (line.endsWith('\r'))
            line.chop(1);
        // Moved on before the test for the empty line, so that Body starts after that line. For
        // "A: 1\r\n\r\nx" the loop stops with position 8 and the body is "x". Without an empty
        // line the body is empty.
        position = next;
        if (line.isEmpty())
            break;
        if (rawLines) {
            if (rawLines->size() >= kMaxHeaderLines)
                throw EMimeError(u"The message header is too long."_s);
            rawLines->append(BytesToText(line));
        }
        // A continuation line is joined to the last field with one space in place of the fold.
        // Before the first field there is nothing to continue, so the line is tried as a field.
        if ((line.front() == ' ' || line.front() == '\t') && !entity.Fields.empty()) {
            QByteArray& value = entity.Fields.back().Value;
            if (value.size() + line.size() > (1 << 20))
                throw EMimeError(u"A field of the message header is too long."_s);
            value += ' ';
            value += line.trimmed();
            continue;
        }
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue; // not a field (an mbox "From " line or noise): shown, not read
        // Needed besides the check above, which does not run for nested parts because they pass no
        // rawLines.
        if (entity.Fields.size() >= size_t(kMaxHeaderLines))
            throw EMimeError(u"The message header is too long."_s);
        entity.Fields.push_back({line.first(colon).trimmed().toByteArray().toLower(),
                                 line.sliced(colon + 1).trimmed().toByteArray()});
    }
    entity.Body = raw.sliced(std::min(position, raw.size()));
    return entity;
}

// The value before the first ";" and the parameters after it.
struct HeaderValue
{
    QByteArray Main; // lower case
    QList<std::pair<QByteArray, QString>> Parameters;

    // Expects a lower-case name without the RFC 2231 star. "filename" and "filename*" are stored
    // under the same name, so whichever came first is returned.
    QString Parameter(QByteArrayView name) const
    {
        for (const auto& p : Parameters)
            if (p.first == name)
                return p.second;
        return {};
    }
};

// Reads "attachment; filename*=utf-8''%C5%82.txt" as Main "attachment" and the parameter
// "filename" with the text "ł.txt". The index may step one past the end after an unclosed quote or
// the last parameter, so each access is preceded by a comparison with the size.
HeaderValue ReadHeaderValue(QByteArrayView value)
{
    HeaderValue result;
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < value.size() && (value.at(i) == ' ' || value.at(i) == '\t'))
            ++i;
    };
    const qsizetype semicolon = value.indexOf(';');
    result.Main =
        value.first(semicolon < 0 ? value.size() : semicolon).trimmed().toByteArray().toLower();
    i = semicolon < 0 ? value.size() : semicolon + 1;
    while (i < value.size()) {
        skipBlanks();
        const qsizetype nameStart = i;
        while (i < value.size() && value.at(i) != '=' && value.at(i) != ';')
            ++i;
        QByteArray name = value.sliced(nameStart, i - nameStart).trimmed().toByteArray().toLower();
        // A piece without "=" has no value and is skipped.
        if (i >= value.size() || value.at(i) == ';') {
            ++i;
            continue;
        }
        ++i; // '='
        skipBlanks();
        QByteArray raw;
        bool quoted = false;
        if (i < value.size() && value.at(i) == '"') {
            quoted = true;
            ++i;
            // Inside quotes a semicolon belongs to the value and a backslash makes the next
            // character literal. What follows the closing quote up to the next semicolon is
            // ignored.
            while (i < value.size() && value.at(i) != '"') {
                if (value.at(i) == '\\' && i + 1 < value.size())
                    ++i;
                raw += value.at(i);
                ++i;
            }
            ++i;
            while (i < value.size() && value.at(i) != ';')
                ++i;
        } else {
            const qsizetype start = i;
            while (i < value.size() && value.at(i) != ';')
                ++i;
            raw = value.sliced(start, i - start).trimmed().toByteArray();
        }
        ++i;
        QString text;
        if (name.endsWith('*') && !quoted) {
            // RFC 2231: charset'language'percent-encoded
            name.chop(1);
            // Exactly three pieces are expected: charset, language and text. With any other number
            // the raw value is used as text, undecoded.
            const QList<QByteArray> pieces = raw.split('\'');
            if (pieces.size() == 3)
                text = Decode(QByteArray::fromPercentEncoding(pieces[2]), pieces[0]);
            else
                text = BytesToText(raw);
        } else {
            text = DecodeHeaderText(raw);
        }
        if (!name.isEmpty())
            result.Parameters.append({name, text});
    }
    return result;
}

// Splits a list of addresses at the commas outside quotes, angle brackets and comments.
QList<QByteArray> SplitAddresses(QByteArrayView value)
{
    QList<QByteArray> result;
    QByteArray current;
    bool quoted = false;
    int angle = 0;
    int comment = 0;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char c = value.at(i);
        if (quoted) {
            // The pair is kept whole, so an escaped quote does not end the quoted text; Unquoted
            // removes the backslash later.
            if (c == '\\' && i + 1 < value.size()) {
                current += c;
                current += value.at(++i);
                continue;
            }
            if (c == '"')
                quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == '(') {
            ++comment;
        } else if (c == ')' && comment > 0) {
            --comment;
        } else if (c == '<') {
            ++angle;
        } else if (c == '>' && angle > 0) {
            --angle;
        } else if (c == ',' && angle == 0 && comment == 0) {
            // Empty entries are dropped, as in "a,,b". A list such as "A, B" <m>, n, with the
            // first name in quotes, gives two entries, because the comma inside the quotes does
            // not separate.
            if (!current.trimmed().isEmpty())
                result.append(current.trimmed());
            current.clear();
            continue;
        }
        current += c;
    }
    if (!current.trimmed().isEmpty())
        result.append(current.trimmed());
    return result;
}

struct Address
{
    QString Name;
    QString Mailbox;
    QString Text() const { return Name.isEmpty() ? Mailbox : Name + u" <"_s + Mailbox + u'>'; }
};

// Turns a quoted phrase back into its text, the reverse of what Phrase does: quotes vanish unless
// a backslash precedes them.
QByteArray Unquoted(QByteArrayView phrase)
{
    QByteArray out;
    for (qsizetype i = 0; i < phrase.size(); ++i) {
        const char c = phrase.at(i);
        if (c == '"')
            continue;
        if (c == '\\' && i + 1 < phrase.size())
            out += phrase.at(++i);
        else
            out += c;
    }
    return out.trimmed();
}

Address ReadAddress(QByteArrayView text)
{
    Address address;
    // The last "<" is taken, so one inside the display name does no harm. Without a complete <...>
    // the older form is tried: "n (Office)" gives the mailbox "n" and the name "Office".
    const qsizetype open = text.lastIndexOf('<');
    const qsizetype close = open >= 0 ? text.indexOf('>', open) : -1;
    if (open >= 0 && close > open) {
        address.Mailbox = BytesToText(text.sliced(open + 1, close - open - 1).trimmed());
        address.Name = DecodeHeaderText(Unquoted(text.first(open)));
    } else {
        QByteArray plain = text.toByteArray();
        // "address (Name)"
        const qsizetype comment = plain.indexOf('(');
        if (comment >= 0) {
            const qsizetype end = plain.lastIndexOf(')');
            if (end > comment)
                address.Name =
                    DecodeHeaderText(plain.mid(comment + 1, end - comment - 1).trimmed());
            plain.truncate(comment);
        }
        address.Mailbox = BytesToText(plain.trimmed());
    }
    return address;
}

// Comments such as "(CEST)" after the zone are cut out, nested ones by counting brackets, before
// Qt parses the rest. A date it cannot read gives no value instead of an error, so the message
// stays readable.
std::optional<QDateTime> ReadDate(QByteArrayView value)
{
    QByteArray text;
    int comment = 0;
    for (const char c : value) {
        if (c == '(')
            ++comment;
        else if (c == ')' && comment > 0)
            --comment;
        else if (comment == 0)
            text += c;
    }
    text = text.simplified();
    QDateTime date = QDateTime::fromString(QString::fromLatin1(text), Qt::RFC2822Date);
    if (!date.isValid())
        return std::nullopt;
    return date.toLocalTime();
}

// An encoding other than these two leaves the bytes as they are, which suits 7bit, 8bit and
// binary. Text is not converted from its charset here.
QByteArray DecodeBody(QByteArrayView body, const QByteArray& encoding)
{
    if (encoding == "base64")
        return DecodeBase64(body);
    if (encoding == "quoted-printable")
        return DecodeQuotedPrintable(body, false);
    return body.toByteArray();
}

// Appends the leaves below the entity in order. A multipart adds no part of its own, only those
// between its delimiters, while one without a boundary is treated as a leaf.
void ReadParts(const Entity& entity, int depth, std::vector<MimePart>& parts)
{
    if (depth > kMaxDepth)
        throw EMimeError(u"The message nests its parts too deeply."_s);
    const HeaderValue type = ReadHeaderValue(entity.Value("content-type"));
    const QByteArray boundary = type.Parameter("boundary").toLatin1();
    if (type.Main.startsWith("multipart/") && !boundary.isEmpty()) {
        const QByteArray delimiter = "--" + boundary;
        QByteArrayView body = entity.Body;
        qsizetype partStart = -1;
        qsizetype position = 0;
        bool closed = false;
        // The test includes the size itself, so a body ending in a line break gets one more round
        // with an empty line, which then leaves through the break below.
        while (position <= body.size() && !closed) {
            qsizetype end = body.indexOf('\n', position);
            const qsizetype lineEnd = end < 0 ? body.size() : end;
            QByteArrayView line = body.sliced(position, lineEnd - position);
            if (line.endsWith('\r'))
                line.chop(1);
            if (line.startsWith(delimiter)) {
                const QByteArrayView rest = line.sliced(delimiter.size());
                const bool last = rest.startsWith("--");
                // What follows the boundary must be blank or "--". With the boundary "ab" the line
                // "--abc" is therefore content, which matters when a nested boundary begins with
                // the outer one.
                if (last || rest.trimmed().isEmpty()) {
                    // A part is read when the delimiter after it is reached. Before the first
                    // delimiter partStart is -1, so the preamble is skipped.
                    if (partStart >= 0) {
                        // The line break before a delimiter belongs to it.
                        qsizetype partEnd = position;
                        // For "--b\r\n\r\nhi\r\n--b--" partStart is 5 and position 11; the two
                        // steps back give 9, so the part is "\r\nhi" and its body "hi".
                        if (partEnd > partStart && body.at(partEnd - 1) == '\n')
                            --partEnd;
                        if (partEnd > partStart && body.at(partEnd - 1) == '\r')
                            --partEnd;
                        // The vector is shared through the recursion, so the leaves of the whole
                        // message are counted.
                        if (qsizetype(parts.size()) >= kMaxParts)
                            throw EMimeError(u"The message has too many parts."_s);
                        ReadParts(ReadEntity(body.sliced(partStart, partEnd - partStart), nullptr),
                                  depth + 1, parts);
                    }
                    closed = last;
                    partStart = end < 0 ? body.size() : end + 1;
                }
            }
            if (end < 0)
                break;
            position = end + 1;
        }
        return;
    }
    MimePart part;
    part.ContentType = type.Main.isEmpty() ? QByteArray("text/plain") : type.Main;
    const HeaderValue disposition = ReadHeaderValue(entity.Value("content-disposition"));
    part.ContentDisposition = disposition.Main;
    part.FileName = disposition.Parameter("filename");
    // Some senders name the file only in the content type.
    if (part.FileName.isEmpty())
        part.FileName = type.Parameter("name");
    part.Data =
        DecodeBody(entity.Body, entity.Value("content-transfer-encoding").trimmed().toLower());
    parts.push_back(std::move(part));
}

} // namespace

QString DecodeHeaderText(QByteArrayView value)
{
    QString result;
    qsizetype i = 0;
    qsizetype pendingBlanks = -1; // start of blanks after an encoded word
    while (i < value.size()) {
        if (value.sliced(i).startsWith("=?")) {
            // =?charset?X?text?=
            const qsizetype q1 = value.indexOf('?', i + 2);
            const qsizetype q2 = q1 < 0 ? -1 : value.indexOf('?', q1 + 1);
            // Searched from after the third question mark, because a text starting with an escape,
            // as in "?Q?=C5", would otherwise look like the end of the word.
            const qsizetype end = q2 < 0 ? -1 : value.indexOf("?=", q2 + 1);
            if (q1 > 0 && q2 == q1 + 2 && end > q2) {
                QByteArray charset = value.sliced(i + 2, q1 - i - 2).toByteArray();
                if (const qsizetype star = charset.indexOf('*'); star >= 0)
                    charset.truncate(star); // RFC 2231 language
                const char encoding = char(value.at(q1 + 1) | 0x20);
                const QByteArrayView text = value.sliced(q2 + 1, end - q2 - 1);
                std::optional<QByteArray> bytes;
                if (encoding == 'b') {
                    auto decoded = QByteArray::fromBase64Encoding(
                        text.toByteArray(), QByteArray::AbortOnBase64DecodingErrors);
                    if (decoded)
                        bytes = *decoded;
                } else if (encoding == 'q') {
                    bytes = DecodeQuotedPrintable(text, true);
                }
                // Left empty by bad base64 or an unknown encoding; the word is then shown
                // undecoded.
                if (bytes) {
                    pendingBlanks = -1; // blanks between two encoded words vanish
                    result += Decode(*bytes, charset);
                    i = end + 2;
                    const qsizetype blanks = i;
                    while (i < value.size() && (value.at(i) == ' ' || value.at(i) == '\t'))
                        ++i;
                    if (i > blanks)
                        pendingBlanks = blanks;
                    continue;
                }
            }
        }
        // Plain text follows, so the blanks held back after the last encoded word count after all.
        // "=?utf-8?Q?a_b?= =?utf-8?Q?c?=" gives "a bc", but with a plain "c" at the end it gives
        // "a b c".
        if (pendingBlanks >= 0) {
            result += BytesToText(value.sliced(pendingBlanks, i - pendingBlanks));
            pendingBlanks = -1;
        }
        // Starting at i + 1 steps over a "=?" that is no encoded word, so the loop moves on. The
        // whole run is converted at once to keep multi-byte characters together.
        qsizetype next = value.indexOf("=?", i + 1);
        if (next < 0)
            next = value.size();
        result += BytesToText(value.sliced(i, next - i));
        i = next;
    }
    if (pendingBlanks >= 0)
        result += BytesToText(value.sliced(pendingBlanks));
    return result;
}

// Wider than CountAttachments, which looks at the disposition alone: a part with a file name and
// no disposition is an attachment here but is not counted there.
bool MimePart::IsAttachment() const
{
    return ContentDisposition.contains("attachment") ||
           (!FileName.isEmpty() && !ContentDisposition.contains("inline"));
}

int ReceivedMessage::CountAttachments() const
{
    return int(std::count_if(Parts.begin(), Parts.end(), [](const MimePart& p) {
        return p.ContentDisposition.contains("attachment");
    }));
}

int ReceivedMessage::CountInlineAttachments() const
{
    return int(std::count_if(Parts.begin(), Parts.end(), [](const MimePart& p) {
        return p.ContentDisposition.contains("inline");
    }));
}

// The pointer leads into Parts and is valid only while the message exists and Parts is unchanged.
const MimePart* ReceivedMessage::FirstAttachment() const
{
    for (const MimePart& part : Parts)
        if (part.IsAttachment())
            return &part;
    return nullptr;
}

// Missing fields leave their members empty, and only the first From address is used. The raw bytes
// need not outlive the call.
ReceivedMessage ParseMessage(QByteArrayView raw, bool headersOnly)
{
    ReceivedMessage message;
    const Entity entity = ReadEntity(raw, &message.RawHeaderLines);
    message.Subject = DecodeHeaderText(entity.Value("subject"));
    const QList<QByteArray> from = SplitAddresses(entity.Value("from"));
    if (!from.isEmpty()) {
        const Address address = ReadAddress(from.first());
        message.From = address.Text();
        message.FromAddress = address.Mailbox;
    }
    // All To fields come before all Cc fields, whatever their order in the header, and repeated
    // fields are all read.
    for (const QByteArrayView name : {QByteArrayView("to"), QByteArrayView("cc")})
        for (const Field& field : entity.Fields)
            if (field.Name == name)
                for (const QByteArray& to : SplitAddresses(field.Value))
                    message.Recipients.append(ReadAddress(to).Text());
    message.Date = ReadDate(entity.Value("date"));
    QByteArray id = entity.Value("message-id").trimmed();
    if (id.startsWith('<') && id.endsWith('>'))
        id = id.mid(1, id.size() - 2);
    message.MessageId = id;
    message.MailAgent = DecodeHeaderText(entity.Value("x-mailer"));
    if (!headersOnly)
        ReadParts(entity, 0, message.Parts);
    return message;
}

QByteArray ComposeMessage(const OutgoingMessage& message)
{
    // Checked before anything is composed. Subject, sender's name and mail agent need no check,
    // since HeaderText and Phrase encode what is not plain.
    RequireHeaderSafe(message.FromAddress, u"sender's address"_s);
    RequireHeaderSafe(message.MessageId, u"message id"_s);
    for (const QByteArray& to : message.Recipients)
        RequireHeaderSafe(to, u"recipient's address"_s);
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // "=_" cannot occur in the encoded parts: in quoted-printable "=" is followed by hex digits or
    // a line break, and base64 has no underscore. A delimiter line therefore cannot turn up inside
    // the content.
    QByteArray boundary = "=_lg_";
    for (int i = 0; i < 24; ++i)
        boundary += kAlphabet[QRandomGenerator::global()->bounded(62)];

    QByteArray out;
    out += "From: ";
    if (!message.FromName.isEmpty())
        out += Phrase(message.FromName) + " <" + message.FromAddress + ">\r\n";
    else
        out += message.FromAddress + "\r\n";
    out += "To: " + message.Recipients.join(", ") + "\r\n";
    out += "Subject: " + HeaderText(message.Subject) + "\r\n";
    out += "Date: " + RfcDate(message.Date) + "\r\n";
    if (!message.MessageId.isEmpty())
        out += "Message-ID: <" + message.MessageId + ">\r\n";
    if (!message.MailAgent.isEmpty())
        out += "X-Mailer: " + HeaderText(message.MailAgent) + "\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n";
    out += "\r\nThis is a multi-part message in MIME format.\r\n";
    QByteArray text = message.BodyText.toUtf8();
    // CRLF goes first, or its CR and LF would each become a break of their own. All line ends then
    // become CRLF, the form QuotedPrintable expects.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    text.replace("\n", "\r\n");
    out += "--" + boundary + "\r\n";
    out += "Content-Type: text/plain; charset=\"utf-8\"\r\n";
    out += "Content-Transfer-Encoding: quoted-printable\r\n\r\n";
    // This line break belongs to the next delimiter and is not part of the text; ReadParts takes
    // it off again.
    out += QuotedPrintable(text) + "\r\n";
    for (const MimeAttachment& attachment : message.Attachments) {
        RequireHeaderSafe(attachment.ContentType, u"content type"_s);
        out += "--" + boundary + "\r\n";
        out += "Content-Type: " + attachment.ContentType + ";\r\n " +
               FileNameParameter("name", attachment.FileName) + "\r\n";
        out += "Content-Transfer-Encoding: base64\r\n";
        out += "Content-Disposition: attachment;\r\n " +
               FileNameParameter("filename", attachment.FileName) + "\r\n\r\n";
        // Empty data adds nothing; the delimiter still starts a line of its own, after the empty
        // line that ends the part's header.
        out += Base64Lines(attachment.Data);
    }
    out += "--" + boundary + "--\r\n";
    return out;
}
