#pragma once

#include "MailServer.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

#include <optional>

// The reading of POP3 replies, apart from the socket so that it can be tested and fuzzed. Every
// reader throws EMailProtocolError on a reply the protocol does not allow or that is too long.

inline constexpr qsizetype kPop3MaxLine = 8192;

// Splits received bytes into lines ended by LF (a CR before it is dropped).
class Pop3LineBuffer
{
public:
    void Append(QByteArrayView bytes) { FPending.append(bytes); }
    // The next whole line, or nothing until more bytes arrive; a line longer than kPop3MaxLine
    // throws.
    std::optional<QByteArray> TakeLine();
    // Bytes received after the last whole line.
    qsizetype PendingSize() const { return FPending.size() - FStart; }

private:
    QByteArray FPending;
    qsizetype FStart = 0;
};

// "+OK ..." is true, "-ERR ..." false; anything else throws.
bool IsPop3Ok(QByteArrayView statusLine);
// The text after the status of a "-ERR" line, for a message.
QString Pop3StatusText(QByteArrayView statusLine);
// What a "-ERR" line says, by its bracketed response code and else by its whole text. To the
// login (USER, PASS) the user name or password is wrong only when the server says so: the code
// "[AUTH]", or a refusal without a code that nowhere calls itself passing. The server's passing
// failure ("[SYS/TEMP]", "[IN-USE]", "[LOGIN-DELAY]", or a text such as "temporary problem",
// "try again later", "mailbox in use" not negated) and its lasting one ("[SYS/PERM]", any other
// code) reject nothing the user gave. A bare "try again" after words of the login or password
// ("Authentication failed, please try again") asks for them anew: a refusal. A wait named with
// its time ("Login failed, try again in 5 minutes", "Account locked for 1 h") passes, whatever
// words come before it, unless its sentence says it as the consequence of further failures
// ("2 attempts left before a lock for 30 minutes"): that login was refused. "For" a time is a
// wait only after a word of a lock ("Invalid password for 1 h" is a refusal); "within" a time is
// a deadline ("try again within 1 day"), never a wait.
enum class TPop3LoginRefusal
{
    WrongLogin,
    Passing,
    ServerFailure
};
TPop3LoginRefusal Pop3LoginRefusal(QByteArrayView statusLine);

// Collects the lines of a multi-line reply up to the line ".", removing the dot that the server
// put before lines starting with one; lines are joined with CRLF. More than maxSize bytes throws.
class Pop3MultiLine
{
public:
    explicit Pop3MultiLine(qsizetype maxSize) : FMaxSize(maxSize) {}
    // True once the terminating line has been fed.
    bool Feed(QByteArrayView line);
    bool Complete() const { return FComplete; }
    const QByteArray& Data() const { return FData; }
    QByteArray TakeData() { return std::move(FData); }

private:
    QByteArray FData;
    qsizetype FMaxSize;
    bool FComplete = false;
};

// The lines of a UIDL listing as the server sent them ("n uid"): the message numbers must run
// 1, 2, 3, ... and a unique id is 1 to 70 printable characters.
QStringList ParseUidlListing(QByteArrayView listing);

// The size of "+OK n size" (the reply to LIST n) for message n.
quint64 ParseListReply(QByteArrayView statusLine, int number);
