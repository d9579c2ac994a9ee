/*
 * Turns the raw text of an FTP directory listing into entries, line by line. ParseFtpListing cuts
 * the lines and picks a parser by the first character: a digit leads to the DOS form, anything
 * else to the Unix form. Both parsers work on tokens that keep their offsets into the line, so a
 * name is cut from the line itself with its inner blanks intact. A line its parser cannot read is
 * dropped without an error.
 */
#include "FtpTransport.h"

#include <QList>

#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr std::array<const char*, 12> kMonths{"jan", "feb", "mar", "apr", "may", "jun",
                                              "jul", "aug", "sep", "oct", "nov", "dec"};

// 1 to 12 in any letter case; 0 means no month, which lets ParseUnix search on.
int MonthOf(QByteArrayView token)
{
    if (token.size() != 3)
        return 0;
    const QByteArray lower = token.toByteArray().toLower();
    for (size_t i = 0; i < kMonths.size(); ++i)
        if (lower == kMonths[i])
            return int(i) + 1;
    return 0;
}

bool IsDigits(QByteArrayView token)
{
    if (token.isEmpty())
        return false;
    for (const char c : token)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Bytes that are not valid UTF-8 decode to replacement characters; the whole name is then read as
// Latin-1, which has a character for every byte.
QString DecodeName(QByteArrayView bytes)
{
    const QString utf8 = QString::fromUtf8(bytes);
    return utf8.contains(QChar::ReplacementCharacter) ? QString::fromLatin1(bytes) : utf8;
}

// Offsets into the line, End being one past the last character.
struct Token
{
    qsizetype Start;
    qsizetype End;
};

// Stops after limit tokens; only blanks separate, so a tab stays inside its token.
QList<Token> Tokens(QByteArrayView line, int limit)
{
    QList<Token> tokens;
    qsizetype i = 0;
    while (i < line.size() && tokens.size() < limit) {
        while (i < line.size() && line[i] == ' ')
            ++i;
        if (i >= line.size())
            break;
        const qsizetype start = i;
        while (i < line.size() && line[i] != ' ')
            ++i;
        tokens.append({start, i});
    }
    return tokens;
}

std::optional<FtpEntryType> TypeOf(char c)
{
    switch (c) {
    case 'd':
        return fetDirectory;
    case '-':
        return fetFile;
    case 'l':
        return fetSymbolicLink;
    case 'b':
        return fetBlockDevice;
    case 'c':
        return fetCharacterDevice;
    case 'p':
        return fetFifo;
    case 's':
        return fetSocket;
    default:
        return std::nullopt;
    }
}

// "drwxr-xr-x 2 owner group 4096 Mar  5 14:07 name": the date is the first month name that
// follows a number; the name is what follows the date after one blank.
std::optional<FtpListEntry> ParseUnix(QByteArrayView line, const QDate& today)
{
    if (line.size() < 10)
        return std::nullopt;
    const std::optional<FtpEntryType> type = TypeOf(line[0]);
    if (!type)
        return std::nullopt;
    const QList<Token> tokens = Tokens(line, 12);
    auto text = [&line](const Token& t) { return line.sliced(t.Start, t.End - t.Start); };
    // The search copes with a missing column: the month is token 5 in the example above, 4 without
    // the group. An owner named "mar" is passed over, since no number follows it.
    for (qsizetype m = 2; m + 2 < tokens.size(); ++m) {
        const int month = MonthOf(text(tokens[m]));
        if (!month || !IsDigits(text(tokens[m - 1])) || !IsDigits(text(tokens[m + 1])))
            continue;
        const QByteArrayView when = text(tokens[m + 2]);
        const Token& last = tokens[m + 2];
        // A line that ends with the date or the blank after it has no name.
        if (last.End + 1 >= line.size())
            return std::nullopt;
        FtpListEntry entry;
        entry.Type = *type;
        entry.Permissions = QString::fromLatin1(text(tokens[0]));
        bool ok = false;
        entry.Size = text(tokens[m - 1]).toULongLong(&ok);
        // A size too large for 64 bits counts as 0; the entry stays.
        if (!ok)
            entry.Size = 0;
        const int day = text(tokens[m + 1]).toInt();
        QTime time(0, 0);
        int year = 0;
        if (when.size() == 5 && when[2] == ':') {
            time = QTime(when.first(2).toInt(), when.sliced(3).toInt());
            // On 5 January 2026 "Dec 30 14:07" first becomes 30 December 2026, then 2025; "Jan 6"
            // is within the day's grace and stays in 2026.
            year = today.year();
            const QDate date(year, month, day);
            // Without a year the date is within the last half year; a date ahead of today (time
            // zones) belongs to the year before.
            if (date.isValid() && date > today.addDays(1))
                --year;
        } else if (IsDigits(when)) {
            year = when.toInt();
        }
        // QDate has no year 0, so a field that was neither time nor year leaves Modified unset.
        const QDate date(year, month, day);
        if (date.isValid() && time.isValid())
            entry.Modified = QDateTime(date, time);
        const QByteArrayView rest = line.sliced(last.End + 1);
        entry.Name = DecodeName(rest);
        if (entry.Type == fetSymbolicLink) {
            const qsizetype arrow = entry.Name.indexOf(u" -> "_s);
            // An arrow at the very start would leave an empty name, so such text stays whole.
            if (arrow > 0) {
                entry.LinkTarget = entry.Name.mid(arrow + 4);
                entry.Name.truncate(arrow);
            }
        }
        if (entry.Name.isEmpty())
            return std::nullopt;
        return entry;
    }
    return std::nullopt;
}

// "03-05-26  02:07PM       <DIR>          name" or with the size in place of <DIR>.
std::optional<FtpListEntry> ParseDos(QByteArrayView line)
{
    // Three tokens only: the name begins after the third and may hold blanks.
    const QList<Token> tokens = Tokens(line, 3);
    if (tokens.size() < 3)
        return std::nullopt;
    auto text = [&line](const Token& t) { return line.sliced(t.Start, t.End - t.Start); };
    const QByteArrayView dateText = text(tokens[0]);
    const QByteArrayView timeText = text(tokens[1]);
    if (dateText.size() < 8 || dateText[2] != '-' || timeText.size() < 6)
        return std::nullopt;
    const QList<QByteArray> parts = dateText.toByteArray().split('-');
    if (parts.size() != 3)
        return std::nullopt;
    // The order is month, day, year. Two digits pivot at 70: 26 gives 2026, 97 gives 1997.
    int year = parts[2].toInt();
    if (parts[2].size() == 2)
        year += year < 70 ? 2000 : 1900;
    const QDate date(year, parts[0].toInt(), parts[1].toInt());
    const QTime time =
        QTime::fromString(QString::fromLatin1(timeText.toByteArray().toUpper()), u"hh:mmAP"_s);
    const QByteArrayView kind = text(tokens[2]);
    FtpListEntry entry;
    if (kind == "<DIR>") {
        entry.Type = fetDirectory;
    } else if (IsDigits(kind)) {
        entry.Type = fetFile;
        entry.Size = kind.toULongLong();
    } else {
        return std::nullopt;
    }
    // Unlike in the Unix form, all blanks before the name count as padding.
    qsizetype start = tokens[2].End;
    while (start < line.size() && line[start] == ' ')
        ++start;
    if (start >= line.size())
        return std::nullopt;
    entry.Name = DecodeName(line.sliced(start));
    if (date.isValid() && time.isValid())
        entry.Modified = QDateTime(date, time);
    return entry;
}

} // namespace

std::vector<FtpListEntry> ParseFtpListing(QByteArrayView listing, const QDate& today)
{
    std::vector<FtpListEntry> entries;
    qsizetype start = 0;
    while (start < listing.size()) {
        qsizetype end = listing.indexOf('\n', start);
        // The last line may lack its line feed.
        if (end < 0)
            end = listing.size();
        QByteArrayView line = listing.sliced(start, end - start);
        start = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        // A Unix line starts with a type character, never a digit; a "total 12" line fails in
        // TypeOf and is dropped.
        std::optional<FtpListEntry> entry =
            line[0] >= '0' && line[0] <= '9' ? ParseDos(line) : ParseUnix(line, today);
        if (entry)
            entries.push_back(std::move(*entry));
    }
    return entries;
}
