// Reading POP3 replies apart from the socket.
#include "Pop3Replies.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(Pop3Replies, LinesSplitAcrossChunksAndLongLinesFail)
{
    Pop3LineBuffer lines;
    lines.Append("+OK a\r\nsec");
    EXPECT_EQ(lines.TakeLine(), QByteArray("+OK a"));
    EXPECT_FALSE(lines.TakeLine());
    lines.Append("ond\nthird\r");
    EXPECT_EQ(lines.TakeLine(), QByteArray("second"));
    EXPECT_FALSE(lines.TakeLine());
    lines.Append("\n");
    EXPECT_EQ(lines.TakeLine(), QByteArray("third"));

    Pop3LineBuffer endless;
    endless.Append(QByteArray(kPop3MaxLine + 1, 'x'));
    EXPECT_THROW(endless.TakeLine(), EMailProtocolError);
}

TEST(Pop3Replies, StatusLines)
{
    EXPECT_TRUE(IsPop3Ok("+OK"));
    EXPECT_TRUE(IsPop3Ok("+OK 2 320"));
    EXPECT_FALSE(IsPop3Ok("-ERR [AUTH] no"));
    EXPECT_EQ(Pop3StatusText("-ERR [AUTH] no\tway"), u"[AUTH] no way"_s);
    // A wrong login only where the server says so; its own failures, passing or lasting, apart.
    using R = TPop3LoginRefusal;
    const std::pair<const char*, R> refusals[] = {
        {"-ERR [SYS/TEMP] Temporary authentication failure.", R::Passing},
        {"-err [in-use] Mailbox locked\r\n", R::Passing},
        {"-ERR [LOGIN-DELAY] Wait", R::Passing},
        {"-ERR Temporary authentication failure", R::Passing},
        {"-ERR  temporarily unavailable", R::Passing},
        {"-ERR Authentication failed (not a temporary failure).", R::WrongLogin},
        {"-ERR Invalid password; locked temporarily", R::WrongLogin},
        // Without a code the whole text tells, not its first word.
        {"-ERR Login failed: temporary problem with the server", R::Passing},
        {"-ERR Mailbox in use, try again later", R::Passing},
        {"-ERR Server busy", R::Passing},
        {"-ERR Login failed. This is no temporary problem.", R::WrongLogin},
        {"-ERR Wrong password, try again", R::WrongLogin},
        // "Try again" after words of what the user gave asks for it anew; alone, or with
        // "later", it is the server's passing failure.
        {"-ERR Invalid username or password, try again", R::WrongLogin},
        {"-ERR Authentication failed, please try again", R::WrongLogin},
        {"-ERR Login failed. Check your password and try again.", R::WrongLogin},
        {"-ERR Invalid username or password, try again later", R::WrongLogin},
        {"-ERR Authentication failed, please try again later", R::Passing},
        {"-ERR Server error, try again", R::Passing},
        {"-ERR Try again, the password store does not answer", R::Passing},
        {"-ERR Not a password problem, try again", R::Passing},
        {"-ERR Login failed", R::WrongLogin},
        // A wait named with its time is a lock that passes, whatever comes before it.
        {"-ERR Login failed, try again in 5 minutes", R::Passing},
        {"-ERR Invalid password. Account locked for 15 min.", R::Passing},
        {"-ERR Authentication failed; wait 30s", R::Passing},
        {"-ERR Too many failures, retry after 2 hours", R::Passing},
        {"-ERR Wrong password, try again in 5 seconds", R::Passing},
        // In any unit a server writes, by a number, a fraction or words for one.
        {"-ERR Locked for 1 hour", R::Passing},
        {"-ERR Locked for an hour", R::Passing},
        {"-ERR Locked for one hour", R::Passing},
        {"-ERR Account locked for 1h", R::Passing},
        {"-ERR Account locked for 1 hr.", R::Passing},
        {"-ERR Login failed, try again in 1.5 hours", R::Passing},
        {"-ERR Login failed, try again in 1,5 hours", R::Passing},
        {"-ERR Invalid password. Locked for 2 days", R::Passing},
        {"-ERR Locked for 1 day", R::Passing},
        {"-ERR Login failed, try again in 24h", R::Passing},
        {"-ERR Locked for 1 more hour", R::Passing},
        {"-ERR Please wait a minute", R::Passing},
        {"-ERR Locked for the next hour", R::Passing},
        {"-ERR Locked for 1-hour", R::Passing},
        {"-ERR Too many failures; try again in a few minutes", R::Passing},
        {"-ERR Locked for half an hour", R::Passing},
        {"-ERR Invalid password; account locked for 30 minutes", R::Passing},
        {"-ERR Too many attempts. Account locked out for 30 minutes", R::Passing},
        {"-ERR Account blocked for 10 minutes", R::Passing},
        {"-ERR Please wait for 5 minutes", R::Passing},
        {"-ERR No attempts left; locked for 30 minutes", R::Passing},
        // A lock said as the consequence of further failures is not in force: the login was
        // refused.
        {"-ERR Invalid password; 2 attempts left before a lock for 30 minutes", R::WrongLogin},
        {"-ERR Login failed. 3 attempts remaining before the account is locked for 1 hour",
         R::WrongLogin},
        {"-ERR Wrong password. If you fail again, the account is locked for 30 minutes",
         R::WrongLogin},
        {"-ERR Wrong password. After 3 more failures the account is locked for 30 minutes",
         R::WrongLogin},
        // "Within" a time is a deadline, no wait; "for" a time is a wait only after a lock.
        {"-ERR Wrong password, try again within 1 day", R::WrongLogin},
        {"-ERR Wrong password; retry within 1 day", R::WrongLogin},
        {"-ERR Invalid password for 1 h", R::WrongLogin},
        {"-ERR Invalid password for 1 hour", R::WrongLogin},
        // A count of anything else after the same words is no wait.
        {"-ERR Wrong password for a user", R::WrongLogin},
        {"-ERR Invalid password for one account", R::WrongLogin},
        {"-ERR Login failed for 2 more users", R::WrongLogin},
        {"-ERR Login failed for 1.5 million users", R::WrongLogin},
        {"-ERR Wrong password for 5 users", R::WrongLogin},
        {"-ERR Login failed in 2026", R::WrongLogin},
        {"-ERR [AUTH] Temporary? No: wrong password", R::WrongLogin},
        {"-ERR [AUTH] Authentication failed.", R::WrongLogin},
        {"-ERR [auth]", R::WrongLogin},
        {"-ERR Authentication failed.", R::WrongLogin},
        {"-ERR", R::WrongLogin},
        {"-ERR [SYS/PERM] Mailbox is broken", R::ServerFailure},
        {"-ERR [SYS] broken", R::ServerFailure},
        {"-ERR [AUTH", R::WrongLogin},
        {"-ERR [AUTHX] no", R::ServerFailure},
    };
    for (const auto& [line, refusal] : refusals)
        EXPECT_EQ(int(Pop3LoginRefusal(line)), int(refusal)) << line;
    for (const char* bad : {"", "+OKAY", "OK", "* 1 EXISTS"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(IsPop3Ok(bad), EMailProtocolError);
    }
}

TEST(Pop3Replies, MultiLineRepliesLoseTheirStuffingDotsAndStopAtTheLimit)
{
    Pop3MultiLine reply(100);
    EXPECT_FALSE(reply.Feed("Subject: x"));
    EXPECT_FALSE(reply.Feed(".."));
    EXPECT_FALSE(reply.Feed("..x"));
    EXPECT_FALSE(reply.Feed(""));
    EXPECT_TRUE(reply.Feed("."));
    EXPECT_EQ(reply.Data(), "Subject: x\r\n.\r\n.x\r\n\r\n");

    Pop3MultiLine small(10);
    EXPECT_FALSE(small.Feed("12345678"));
    EXPECT_THROW(small.Feed("1"), EMailProtocolError);
}

TEST(Pop3Replies, UniqueIdListings)
{
    EXPECT_EQ(ParseUidlListing("1 000000016b24f666\r\n2 AbC\r\n"),
              (QStringList{u"1 000000016b24f666"_s, u"2 AbC"_s}));
    EXPECT_TRUE(ParseUidlListing("").isEmpty());
    EXPECT_EQ(ParseUidlListing("01 /\r\n002 x\r\n"), (QStringList{u"1 /"_s, u"2 x"_s}));
    const char* bad[] = {
        "1\r\n",                         // no id
        "2 a\r\n",                       // does not start at 1
        "1 a\r\n1 b\r\n",                // repeats a number
        "1 a b\r\n",                     // a blank inside the id
        "x a\r\n",                       // no number
        "1 \x01\r\n",                    // a control character
        "99999999999999999999999 a\r\n", // a number beyond 64 bits
    };
    for (const char* listing : bad) {
        SCOPED_TRACE(listing);
        EXPECT_THROW(ParseUidlListing(listing), EMailProtocolError);
    }
    EXPECT_THROW(ParseUidlListing("1 " + QByteArray(71, 'a')), EMailProtocolError);
    EXPECT_EQ(ParseUidlListing("1 " + QByteArray(70, 'a')).size(), 1);
}

TEST(Pop3Replies, ListReplies)
{
    EXPECT_EQ(ParseListReply("+OK 3 1234567", 3), 1234567u);
    EXPECT_EQ(ParseListReply("+OK  3  12 extra", 3), 12u);
    for (const char* bad : {"+OK 4 12", "+OK 3", "+OK 3 x", "-ERR no such message", "+OK"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ParseListReply(bad, 3), EMailProtocolError);
    }
}

} // namespace
