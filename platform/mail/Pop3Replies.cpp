#include "Pop3Replies.h"

#include <algorithm>
#include <cctype>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

[[noreturn]] void Malformed(const QString& what)
{
    throw EMailProtocolError(NetErrorInfo(NetFailure::BadReply, QString(), what));
}

bool IsDigits(QByteArrayView text)
{
    if (text.isEmpty())
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Decimal digits into a number, or nothing when it overflows 64 bits.
std::optional<quint64> ToNumber(QByteArrayView digits)
{
    if (!IsDigits(digits) || digits.size() > 19)
        return std::nullopt;
    quint64 value = 0;
    for (const char c : digits)
        value = value * 10 + quint64(c - '0');
    return value;
}

// The response codes of a refused login that say what it was; any other is the server's own
// lasting failure.
constexpr std::pair<const char*, TPop3LoginRefusal> kLoginCodes[] = {
    {"AUTH", TPop3LoginRefusal::WrongLogin},
    {"SYS/TEMP", TPop3LoginRefusal::Passing},
    {"IN-USE", TPop3LoginRefusal::Passing},
    {"LOGIN-DELAY", TPop3LoginRefusal::Passing},
};

// Phrases by which a reply without a code calls its failure passing, wherever they stand in its
// text, unless a negation comes just before them ("not a temporary failure").
const QList<QList<QByteArray>> kPassingPhrases = {
    {"TEMPORARY"}, {"TEMPORARILY"}, {"TRY", "LATER"}, {"LATER"}, {"BUSY"}, {"IN", "USE"},
};
// "Try again" alone calls the failure passing only where nothing before it speaks of what the
// user gave: after "Login failed. Check your password" it asks for the password typed anew.
const QList<QList<QByteArray>> kTryAgain = {{"TRY", "AGAIN"}};
const QList<QList<QByteArray>> kCredentialPhrases = {
    {"PASSWORD"},        {"USERNAME"},        {"USER", "NAME"},   {"CREDENTIALS"},
    {"LOGIN", "FAILED"}, {"LOGON", "FAILED"}, {"AUTH", "FAILED"}, {"AUTHENTICATION", "FAILED"},
};
// Phrases that name what the user gave as wrong: they hold over any passing phrase ("Invalid
// password; locked temporarily").
const QList<QList<QByteArray>> kWrongLoginPhrases = {
    {"INVALID", "PASSWORD"},   {"WRONG", "PASSWORD"}, {"BAD", "PASSWORD"},
    {"INCORRECT", "PASSWORD"}, {"INVALID", "USER"},   {"UNKNOWN", "USER"},
    {"INVALID", "USERNAME"},   {"WRONG", "USERNAME"}, {"UNKNOWN", "USERNAME"},
    {"INCORRECT", "USERNAME"}, {"INVALID", "LOGIN"},  {"INVALID", "CREDENTIALS"},
    {"WRONG", "CREDENTIALS"},
};
// A wait named with its time ("try again in 5 minutes", "locked for 1 hour", "wait 30s") is a
// lock that passes, whatever the words before it: a right password typed anew into it is refused
// again. The time is a number (a fraction's "1.5" and "1,5" split into two), or words that stand
// for one, then perhaps "more", then a unit. "For" a time is a wait only after a word of a lock
// ("Invalid password for 1 h" names none); "within" a time is a deadline, never a wait.
const QList<QByteArray> kWaitWords = {"IN", "AFTER", "WAIT"};
const QList<QByteArray> kLockWords = {"LOCKED", "LOCK",      "LOCKOUT",    "BLOCKED", "BLOCK",
                                      "BANNED", "SUSPENDED", "DISABLED",   "DENIED",  "WAIT",
                                      "PAUSED", "THROTTLED", "UNAVAILABLE"};
// A lock said as the consequence of further failures ("2 attempts left before a lock for 30
// minutes", "if you fail again, locked for 1 hour") is not in force: the login was refused. Said
// before the wait in its sentence.
const QList<QList<QByteArray>> kConditionPhrases = {
    {"BEFORE"},
    {"IF"},
    {"UNLESS"},
    {"ATTEMPTS", "LEFT"},
    {"ATTEMPT", "LEFT"},
    {"TRIES", "LEFT"},
    {"TRY", "LEFT"},
    {"ATTEMPTS", "REMAINING"},
    {"TRIES", "REMAINING"},
    {"REMAINING", "ATTEMPTS"},
    {"REMAINING", "ATTEMPT"},
    {"REMAINING", "TRIES"},
};
const QList<QByteArray> kTimeUnits = {"S",   "SEC",  "SECS",   "SECOND",  "SECONDS", "M",
                                      "MIN", "MINS", "MINUTE", "MINUTES", "H",       "HR",
                                      "HRS", "HOUR", "HOURS",  "D",       "DAY",     "DAYS"};
const QList<QList<QByteArray>> kQuantityWords = {
    {"A", "FEW"}, {"HALF", "AN"}, {"THE", "NEXT"}, {"A"},       {"AN"},   {"ONE"},
    {"TWO"},      {"FEW"},        {"NEXT"},        {"SEVERAL"}, {"SOME"}, {"HALF"},
};
const QList<QByteArray> kMoreWords = {"MORE", "FURTHER"};
const QList<QByteArray> kNegations = {"NOT", "NO", "NON", "NEVER"};
const QList<QByteArray> kArticles = {"A", "AN", "THE"};

bool IsWordCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

QList<QByteArray> WordsOf(QByteArrayView text)
{
    QList<QByteArray> words;
    QByteArray word;
    for (const char c : text) {
        if (IsWordCharacter(c)) {
            word += c;
            continue;
        }
        if (!word.isEmpty())
            words.append(std::exchange(word, {}));
    }
    if (!word.isEmpty())
        words.append(word);
    return words;
}

// The words of each sentence: a sentence ends at ".", ";", "!" or "?", except a point between
// digits ("1.5 hours").
QList<QList<QByteArray>> SentencesOf(QByteArrayView text)
{
    QList<QList<QByteArray>> sentences;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size();
        const char c = end ? '.' : text[i];
        const bool betweenDigits = c == '.' && i > 0 && i + 1 < text.size() &&
                                   std::isdigit(uchar(text[i - 1])) &&
                                   std::isdigit(uchar(text[i + 1]));
        if (end || ((c == '.' || c == ';' || c == '!' || c == '?') && !betweenDigits)) {
            const QList<QByteArray> words = WordsOf(text.sliced(start, i - start));
            if (!words.isEmpty())
                sentences.append(words);
            start = i + 1;
        }
    }
    return sentences;
}

// Where the words first hold one of the phrases with no negation just before it; -1 nowhere.
qsizetype FirstSaid(const QList<QByteArray>& words, const QList<QList<QByteArray>>& phrases)
{
    for (qsizetype at = 0; at < words.size(); ++at)
        for (const QList<QByteArray>& phrase : phrases) {
            if (at + phrase.size() > words.size() ||
                !std::equal(phrase.begin(), phrase.end(), words.begin() + at))
                continue;
            qsizetype before = at - 1;
            if (before >= 0 && kArticles.contains(words[before]))
                --before;
            if (before < 0 || !kNegations.contains(words[before]))
                return at;
        }
    return -1;
}

bool Says(const QList<QByteArray>& words, const QList<QList<QByteArray>>& phrases)
{
    return FirstSaid(words, phrases) >= 0;
}

// Whether the words from at on name a time: "5 MINUTES", "1.5 HOURS", "AN HOUR", "1 MORE HOUR",
// or "30S" in one.
bool IsTimeAt(const QList<QByteArray>& words, qsizetype at)
{
    if (at >= words.size())
        return false;
    const QByteArray& word = words[at];
    qsizetype digits = 0;
    while (digits < word.size() && word[digits] >= '0' && word[digits] <= '9')
        ++digits;
    if (digits > 0 && digits < word.size())
        return kTimeUnits.contains(word.sliced(digits));
    if (digits > 0) {
        ++at;
        if (at < words.size() && IsDigits(words[at]))
            ++at; // the fraction of "1.5"
    } else {
        const auto quantity =
            std::find_if(kQuantityWords.begin(), kQuantityWords.end(), [&](const auto& phrase) {
                return at + phrase.size() <= words.size() &&
                       std::equal(phrase.begin(), phrase.end(), words.begin() + at);
            });
        if (quantity == kQuantityWords.end())
            return false;
        at += quantity->size();
    }
    if (at < words.size() && kMoreWords.contains(words[at]))
        ++at;
    return at < words.size() && kTimeUnits.contains(words[at]);
}

// Whether words[at] brings a time the user must wait: "in", "after" or "wait" before it, or "for"
// after a word of a lock ("locked for", "locked out for").
bool IsWaitWordAt(const QList<QByteArray>& words, qsizetype at)
{
    if (kWaitWords.contains(words[at]))
        return true;
    if (words[at] != "FOR" || at == 0)
        return false;
    qsizetype before = at - 1;
    if (words[before] == "OUT" && before > 0)
        --before;
    return kLockWords.contains(words[before]);
}

// Whether the words before a wait make it the consequence of further failures: a condition, or
// "after" a count of anything but a time ("after 3 more failures").
bool SaysCondition(const QList<QByteArray>& before)
{
    if (Says(before, kConditionPhrases))
        return true;
    for (qsizetype at = 0; at < before.size(); ++at)
        if (before[at] == "AFTER" && !IsTimeAt(before, at + 1))
            return true;
    return false;
}

bool NamesTimedWait(const QList<QList<QByteArray>>& sentences)
{
    for (const QList<QByteArray>& words : sentences)
        for (qsizetype at = 0; at + 1 < words.size(); ++at)
            if (IsWaitWordAt(words, at) && IsTimeAt(words, at + 1) &&
                !SaysCondition(words.first(at)))
                return true;
    return false;
}

bool CallsItselfPassing(const QList<QByteArray>& words)
{
    if (Says(words, kPassingPhrases))
        return true;
    const qsizetype tryAgain = FirstSaid(words, kTryAgain);
    const qsizetype credentials = FirstSaid(words, kCredentialPhrases);
    return tryAgain >= 0 && (credentials < 0 || credentials > tryAgain);
}

} // namespace

std::optional<QByteArray> Pop3LineBuffer::TakeLine()
{
    const qsizetype end = FPending.indexOf('\n', FStart);
    if (end < 0) {
        if (PendingSize() > kPop3MaxLine)
            Malformed(u"line too long"_s);
        // Keeps the buffer from growing with the lines already taken.
        if (FStart > 0) {
            FPending.remove(0, FStart);
            FStart = 0;
        }
        return std::nullopt;
    }
    if (end - FStart > kPop3MaxLine)
        Malformed(u"line too long"_s);
    qsizetype length = end - FStart;
    if (length > 0 && FPending.at(end - 1) == '\r')
        --length;
    QByteArray line = FPending.mid(FStart, length);
    FStart = end + 1;
    if (FStart == FPending.size()) {
        FPending.clear();
        FStart = 0;
    }
    return line;
}

bool IsPop3Ok(QByteArrayView statusLine)
{
    if (statusLine.startsWith("+OK") && (statusLine.size() == 3 || statusLine.at(3) == ' '))
        return true;
    if (statusLine.startsWith("-ERR") && (statusLine.size() == 4 || statusLine.at(4) == ' '))
        return false;
    Malformed(u"no status"_s);
}

TPop3LoginRefusal Pop3LoginRefusal(QByteArrayView statusLine)
{
    const QByteArray line = statusLine.trimmed().toByteArray().toUpper();
    const QByteArrayView text = QByteArrayView(line).sliced(std::min<qsizetype>(line.size(), 4));
    const QByteArrayView rest = text.trimmed();
    const qsizetype end = rest.startsWith('[') ? rest.indexOf(']') : -1;
    if (end < 0) {
        // Without a code the whole text tells ("Login failed: temporary problem with the
        // server"); what calls itself passing nowhere is a refusal.
        const QList<QByteArray> words = WordsOf(rest);
        if (NamesTimedWait(SentencesOf(rest)))
            return TPop3LoginRefusal::Passing;
        return CallsItselfPassing(words) && !Says(words, kWrongLoginPhrases)
                   ? TPop3LoginRefusal::Passing
                   : TPop3LoginRefusal::WrongLogin;
    }
    const QByteArrayView code = rest.sliced(1, end - 1);
    for (const auto& [known, refusal] : kLoginCodes)
        if (code == known)
            return refusal;
    return TPop3LoginRefusal::ServerFailure;
}

QString Pop3StatusText(QByteArrayView statusLine)
{
    const qsizetype space = statusLine.indexOf(' ');
    if (space < 0)
        return {};
    QString text = QString::fromUtf8(statusLine.sliced(space + 1)).trimmed();
    // Only what can be shown on one line of a message box.
    for (QChar& c : text)
        if (c.unicode() < 32)
            c = u' ';
    return text.left(200);
}

bool Pop3MultiLine::Feed(QByteArrayView line)
{
    if (FComplete)
        return true;
    if (line == ".") {
        FComplete = true;
        return true;
    }
    if (line.startsWith('.'))
        line = line.sliced(1);
    if (FData.size() + line.size() + 2 > FMaxSize)
        Malformed(u"reply too long"_s);
    FData.append(line);
    FData.append("\r\n");
    return false;
}

QStringList ParseUidlListing(QByteArrayView listing)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < listing.size()) {
        qsizetype end = listing.indexOf("\r\n", start);
        if (end < 0)
            end = listing.size();
        const QByteArrayView line = listing.sliced(start, end - start);
        start = end + 2;
        const qsizetype space = line.indexOf(' ');
        if (space <= 0)
            Malformed(u"unique-id line without an id"_s);
        const std::optional<quint64> number = ToNumber(line.first(space));
        if (!number || *number != quint64(lines.size()) + 1)
            Malformed(u"unique-id line out of order"_s);
        const QByteArrayView uid = line.sliced(space + 1);
        if (uid.isEmpty() || uid.size() > 70)
            Malformed(u"unique id of a wrong length"_s);
        for (const char c : uid)
            if (c < 0x21 || c > 0x7e)
                Malformed(u"unique id with a character it may not have"_s);
        // Written anew: a number with leading zeros names the same message, and the lines are
        // compared by their text later.
        lines.append(QString::number(*number) + u' ' + QString::fromLatin1(uid));
    }
    return lines;
}

quint64 ParseListReply(QByteArrayView statusLine, int number)
{
    if (!IsPop3Ok(statusLine))
        Malformed(u"no size"_s);
    QList<QByteArray> parts = QByteArray(statusLine.data(), statusLine.size()).split(' ');
    parts.removeAll(QByteArray());
    if (parts.size() < 3 || ToNumber(parts[1]) != quint64(number))
        Malformed(u"size of another message"_s);
    const std::optional<quint64> size = ToNumber(parts[2]);
    if (!size)
        Malformed(u"no size"_s);
    return *size;
}
