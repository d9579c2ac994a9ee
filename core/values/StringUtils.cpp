/*
 * Builds, splits, joins and re-encodes texts held as UTF-16 QStrings or as 8-bit QByteArrays. The
 * functions keep no state between calls: a result is a new value, or goes into the list or buffer
 * the caller passes by reference. The number lists have no joining code of their own: they are
 * turned into texts first, and splitting into numbers goes through SplitText. The text splitters
 * append to the caller's list, while SplitUInts and the resource loaders replace what it held.
 */
#include "StringUtils.h"

#include "Codepage.h"
#include "IntegerText.h"
#include "Regex.h"
#include "TextTrim.h"

#include <QFile>

#include <algorithm>

using namespace Qt::StringLiterals;

QString NameOfPair(QStringView text)
{
    const qsizetype eq = text.indexOf(u'=');
    return eq < 0 ? QString() : text.left(eq).toString();
}

// Further "=" signs belong to the value: "a=b=c" has the name "a" and the value "b=c".
QString ValueOfPair(QStringView text)
{
    const qsizetype eq = text.indexOf(u'=');
    return eq < 0 ? QString() : text.mid(eq + 1).toString();
}

QString DigitsOnly(QStringView text)
{
    QString out;
    // Compared with the ASCII digits only, so digits of other scripts, which QChar::isDigit
    // accepts, are dropped as well.
    for (const QChar c : text)
        if (c >= u'0' && c <= u'9')
            out += c;
    return out;
}

QString TrimTrailingChar(QStringView text, QChar c)
{
    while (!text.isEmpty() && text.back() == c)
        text.chop(1);
    return text.toString();
}

QString PadLeft(QStringView text, QChar fill, unsigned width)
{
    // Signed, so a text longer than width gives a negative count and comes back whole, never cut.
    // "7" padded with "0" to width 3 has 2 missing and gives "007".
    const qsizetype missing = static_cast<qsizetype>(width) - text.size();
    return missing > 0 ? QString(missing, fill).append(text) : text.toString();
}

QString PadRight(QStringView text, QChar fill, unsigned width)
{
    const qsizetype missing = static_cast<qsizetype>(width) - text.size();
    return missing > 0 ? text.toString().append(QString(missing, fill)) : text.toString();
}

QString ReplaceLineBreaks(QStringView text, QStringView replacement)
{
    QString out = text.toString();
    out.replace(u"\r\n"_s, replacement.toString());
    return out;
}

QString LineBreaksToSpaces(QStringView text)
{
    return ReplaceLineBreaks(text, u" ");
}

QString JoinedLines(QStringView text)
{
    // Leaves before any trimming, so a text of one line keeps its outer blanks; the loop below
    // would strip them.
    if (!text.contains(u'\r') && !text.contains(u'\n'))
        return text.toString();
    QString joined;
    qsizetype start = 0;
    const auto take = [&](qsizetype end) {
        const QStringView line = text.mid(start, end - start).trimmed();
        if (line.isEmpty())
            return;
        if (!joined.isEmpty())
            joined += u' ';
        joined += line;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        // CR LF ends two lines here, the second of them empty, and take drops empty lines, so the
        // pair needs no case of its own: "a \r\n\r\n b" gives "a b".
        take(i);
        start = i + 1;
    }
    take(text.size());
    return joined;
}

void CompleteLoneCR(QByteArray& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '\r')
            continue;
        // A CR in last place has no byte after it, so it must be dealt with before text[i + 1] is
        // read.
        if (i + 1 == text.size()) {
            text += '\n';
            return;
        }
        if (text[i + 1] != '\n')
            text.insert(i + 1, '\n');
        ++i; // past the LF
    }
}

void CompleteLoneLF(QByteArray& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // i > 0 guards the look back: an LF in first place has nothing before it and gets its CR.
        if (text[i] != '\n' || (i > 0 && text[i - 1] == '\r'))
            continue;
        text.insert(i, '\r');
        ++i; // past the LF
    }
}

int SplitText(QChar separator, QStringView text, TextList& list)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == separator) {
            list.push_back(text.mid(start, i - start).toString());
            start = i + 1;
        } else if (i == text.size() - 1) {
            // Reached only when the last character is not a separator, so "a;" split at ";" gives
            // just "a", while "a;;b" gives "a", "" and "b". An empty text never enters the loop
            // and adds nothing.
            list.push_back(text.mid(start).toString());
        }
    }
    return static_cast<int>(list.size());
}

int SplitTextBy(QStringView separator, QStringView text, TextList& list)
{
    if (separator.size() >= text.size())
        return 0;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.mid(i).startsWith(separator)) {
            list.push_back(text.mid(start, i - start).toString());
            // Steps over the whole separator, so matches never overlap: "a;;;b" split by ";;"
            // gives "a" and ";b".
            i += separator.size();
            start = i;
            continue;
        }
        if (i == text.size() - 1)
            list.push_back(text.mid(start).toString());
        ++i;
    }
    return static_cast<int>(list.size());
}

int SplitUInts(QChar separator, QStringView text, UIntList& list)
{
    TextList pieces;
    SplitText(separator, text, pieces);
    // Sized before the conversion, so when a piece throws, list already has its new length and the
    // earlier pieces are stored.
    list.resize(pieces.size());
    // The casts wrap modulo 2^32: -1 is stored as 4294967295, and 4294967296 as 0.
    for (std::size_t k = 0; k < pieces.size(); ++k)
        list[k] = static_cast<std::uint32_t>(static_cast<std::uint64_t>(TextToInt64(pieces[k])));
    return static_cast<int>(pieces.size());
}

QString JoinTextsWith(const TextList& list, QStringView separator)
{
    QString out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0)
            out += separator;
        out += list[i];
    }
    return out;
}

QString JoinTexts(const TextList& list, QChar separator)
{
    return JoinTextsWith(list, QStringView(&separator, 1));
}

namespace {

TextList UIntTexts(const UIntList& list)
{
    TextList texts;
    texts.reserve(list.size());
    for (const std::uint32_t n : list)
        texts.push_back(QString::number(n));
    return texts;
}

} // namespace

QString JoinUIntsWith(const UIntList& list, QStringView separator)
{
    return JoinTextsWith(UIntTexts(list), separator);
}

QString JoinUInts(const UIntList& list, QChar separator)
{
    return JoinTexts(UIntTexts(list), separator);
}

QString JoinStrings(const TStringList& list, QStringView separator)
{
    return list.Lines().join(separator);
}

QString JoinDistinctTexts(TextList& list, QChar separator)
{
    std::size_t i = 0;
    while (i < list.size()) {
        const QString t = TrimControls(list[i]).toString();
        if (t.isEmpty()) {
            // i stays where it is, because the next item has moved into this place.
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Searches only behind i, so the first occurrence survives, and with its own blanks, since
        // trimming serves the comparison alone: {" a", "a", ""} is joined as " a".
        list.erase(std::remove_if(list.begin() + static_cast<std::ptrdiff_t>(i) + 1, list.end(),
                                  [&](const QString& s) { return TrimControls(s) == t; }),
                   list.end());
        ++i;
    }
    return JoinTexts(list, separator);
}

QString JoinDistinctUInts(const UIntList& list, QChar separator)
{
    TextList texts = UIntTexts(list);
    return JoinDistinctTexts(texts, separator);
}

QByteArray UpperCaseAnsi(const QByteArray& text)
{
    QByteArray out = text;
    for (char& byte : out) {
        // Each byte is mapped on its own, which keeps the length. The '\0' passed on marks a
        // capital that cannot be encoded: the micro sign (0xB5), whose capital is a Greek letter,
        // keeps its byte.
        const QChar upper = QChar(Cp1250ToUnicode(static_cast<unsigned char>(byte))).toUpper();
        const QByteArray encoded = UnicodeToCp1250(QStringView(&upper, 1), '\0');
        // A letter whose capital the code page lacks stays as it is.
        if (encoded.size() == 1 && encoded[0] != '\0')
            byte = encoded[0];
    }
    return out;
}

QByteArray EscapeQuotesAnsi(const QByteArray& text)
{
    // A quote byte is a quote in the code page and in UTF-8 alike.
    QByteArray out = text;
    out.replace("\"", "\\\"");
    return out;
}

QString EscapeQuotes(QStringView text)
{
    QString out = text.toString();
    out.replace(u"\""_s, u"\\\""_s);
    return out;
}

QString Base64ToBase64Url(QStringView text)
{
    QString out = text.toString();
    out.replace(u'+', u'-').replace(u'/', u'_');
    while (out.endsWith(u'='))
        out.chop(1);
    return out;
}

QByteArray Md5HexOfBuffer(const void* data, qsizetype length)
{
    return Md5Hex(QByteArrayView(static_cast<const char*>(data), length));
}

bool RegExMatch(const QString& pattern, const QString& subject, TStringList* groups)
{
    // The search is inside the try as well, so a standard exception raised while matching also
    // ends as false.
    try {
        const Regex re(pattern, Regex::Option::Caseless | Regex::Option::DotAll);
        const auto match = re.FindFirst(subject);
        if (!match)
            return false;
        if (groups) {
            // Starts at 0, so the whole match is added even when no group took part. With group 2
            // matched and groups 1 and 3 not, three items are added: the match, "" and group 2.
            qsizetype highest = 0;
            for (qsizetype g = 0; g < match->Offsets.size(); ++g)
                if (match->Offsets[g] >= 0)
                    highest = g;
            for (qsizetype g = 0; g <= highest; ++g)
                groups->Add(match->Groups.value(g));
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void LoadRCDataToStrings(TStringList& list, const QString& name)
{
    list.Clear();
    QFile file(u":/rcdata/"_s + name);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray bytes = file.readAll();
    // Must go while the text is still bytes: read as Latin-1, the mark would become three
    // characters at the start of the first line.
    if (bytes.size() > 2 && bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    // One character per byte, as the 8-bit reading of a list does; UTF-8 keeps its bytes.
    list.SetText(QString::fromLatin1(bytes));
}

void LoadRCDataIdToStrings(TStringList& list, int id)
{
    LoadRCDataToStrings(list, QString::number(id));
}
