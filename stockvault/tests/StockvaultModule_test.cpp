// stockvault.so as its host uses it: loaded by path, every entry point bound by name, talking to
// tests/peers/stockroom_server.py.
#include "StockvaultExports.h"
#include "StockvaultTestSupport.h"

#include "DataObject.h"
#include "FvDataObjectFactory.h"
#include "LibraryBinding.h"
#include "NetError.h"
#include "ObjectFactory.h"
#include "RegularInvoice.h"
#include "SelectQuery.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kNames[] = {
    "WmStorage_SetServerPath", "WmStorage_SetServerPort", "WmStorage_SetUseSSL",
    "WmStorage_Login",         "WmStorage_Logout",        "WmStorage_RetrieveObject",
    "WmStorage_DiscardObject", "WmStorage_InsertObject",  "WmStorage_UpdateObject",
    "WmStorage_DeleteObject",  "WmStorage_ObjectExists",  "WmStorage_GetObjectTemplate",
    "WmStorage_ExecuteQuery",  "WmStorage_GetLastError",  "WmStorage_GetLastErrorMsg",
    "WmStorage_FreeMem"};

LibraryBinding& Module()
{
    static LibraryBinding binding;
    if (!binding.IsBound())
        binding.Bind(QStringLiteral(LG_BINARY_DIR "/stockvault.so"), kNames,
                     {u"Cannot initialize stockvault.so"_s, u"Cannot initialize stockvault.so."_s});
    return binding;
}

#define WM(name) (reinterpret_cast<decltype(&name)>(Module().Entry(#name)))

// A text handed out, given back at once.
struct Text
{
    char* Buffer = reinterpret_cast<char*>(1); // "untouched" marker
    std::uint32_t Length = 12345;
    ~Text()
    {
        if (Buffer != reinterpret_cast<char*>(1))
            WM(WmStorage_FreeMem)(Buffer);
    }
    QByteArray Bytes() const { return QByteArray(Buffer, qsizetype(Length) - 1); }
};

class StockvaultModule : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        RegisterDataObjectFactory(FvDataObjectFactory());
        SetDefaultDataObjectFactory(FvDataObjectFactory());
    }

    void Connect(const StockroomPeer& peer)
    {
        WM(WmStorage_SetServerPath)("127.0.0.1");
        WM(WmStorage_SetServerPort)(std::uint32_t(peer.Port()));
        WM(WmStorage_SetUseSSL)(peer.Tls() ? 0x101 : 0x100); // only the low byte counts
    }
};

TEST_F(StockvaultModule, TheFactoryAndTheClientAreTheLibrarysOwn)
{
    // Before any login the library has a client of its own; the host has none installed.
    Text text;
    ASSERT_EQ(WM(WmStorage_GetObjectTemplate)(28, &text.Buffer, &text.Length), 1);
    EXPECT_EQ(text.Buffer[text.Length - 1], '\0');
    EXPECT_EQ(std::strlen(text.Buffer) + 1, text.Length);
    EXPECT_TRUE(text.Bytes().startsWith("<?xml"));
    EXPECT_TRUE(text.Bytes().contains(" type=\"")); // every field with its type
    // System user 1 is the library's class, which the host's factory does not make.
    Text user;
    EXPECT_EQ(WM(WmStorage_GetObjectTemplate)(1, &user.Buffer, &user.Length), 1);
    EXPECT_TRUE(user.Bytes().contains("1963"));
    EXPECT_EQ(DefaultDataObjectFactory(), FvDataObjectFactory());
}

TEST_F(StockvaultModule, WritingEntriesDoNothing)
{
    const STORLIB_DUPLICATIONINFO dup{1, 2};
    const STORLIB_DICTSAVEINFO dict{3};
    EXPECT_EQ(WM(WmStorage_InsertObject)("<object/>", &dup, &dict), 0u);
    EXPECT_EQ(WM(WmStorage_UpdateObject)("<object/>", 1, &dup), 0);
    EXPECT_EQ(WM(WmStorage_DeleteObject)(28, 1), 0);
    WM(WmStorage_FreeMem)(nullptr);
}

TEST_F(StockvaultModule, LoginQueryRetrieveLogout)
{
    // Plain HTTP: the library keeps its own transport settings, so it cannot be told to trust the
    // test's CA; the client's TLS exchanges are tested in process.
    StockroomPeer peer(false);
    TRegularInvoice invoice;
    invoice.SetId(41);
    invoice.Header()->Number() = u"FV 1/03/2024"_s;
    peer.PutObject(invoice);
    TSelectQuery rows;
    TSelectResult& result = rows.Result();
    result.InsertColumn(0, 1792, 3, u"1792"_s);
    result.InsertColumn(1, 2701, 3, u"2701"_s);
    TSelectRecord* record = result.AddRecord();
    record->AddField(u"1");
    record->AddField(u"41");
    peer.PutQuery(35, result);
    Connect(peer);

    ASSERT_EQ(WM(WmStorage_Login)(u"jan", u"tajne"), 1);
    Text none;
    EXPECT_EQ(WM(WmStorage_GetLastErrorMsg)(&none.Buffer, &none.Length), 0);
    EXPECT_EQ(none.Length, 12345u);

    const char* options[] = {"1;2;5", "2024-03-01", "2024-03-31"};
    const STORLIB_QUERYPARAMS params{options, 3};
    Text query;
    ASSERT_EQ(WM(WmStorage_ExecuteQuery)(35, &params, &query.Buffer, &query.Length), 1);
    EXPECT_TRUE(query.Bytes().contains("41"));
    Text object;
    ASSERT_EQ(WM(WmStorage_RetrieveObject)(28, 41, &object.Buffer, &object.Length, 0), 1);
    EXPECT_TRUE(object.Bytes().contains("FV 1/03/2024"));
    EXPECT_TRUE(object.Bytes().endsWith("\r\n"));
    EXPECT_EQ(WM(WmStorage_ObjectExists)(28, 41), 1);
    EXPECT_EQ(WM(WmStorage_ObjectExists)(28, 42), 0);
    EXPECT_EQ(WM(WmStorage_DiscardObject)(28, 41), 1);

    // The server's FAIL is the last error; an unknown type leaves it in place.
    Text missing;
    EXPECT_EQ(WM(WmStorage_RetrieveObject)(28, 99, &missing.Buffer, &missing.Length, 0), 0);
    EXPECT_EQ(WM(WmStorage_GetLastError)(), 8u);
    EXPECT_EQ(WM(WmStorage_RetrieveObject)(9999, 1, &missing.Buffer, &missing.Length, 0), 0);
    EXPECT_EQ(WM(WmStorage_GetLastError)(), 8u);
    Text message;
    ASSERT_EQ(WM(WmStorage_GetLastErrorMsg)(&message.Buffer, &message.Length), 1);
    EXPECT_EQ(QString::fromUtf8(message.Bytes()), u"Obiekt nie istnieje."_s);

    // An empty FAIL message: true, with no text.
    peer.Control(R"({"fail": [9, ""]})");
    EXPECT_EQ(WM(WmStorage_ObjectExists)(28, 41), 0);
    Text empty;
    EXPECT_EQ(WM(WmStorage_GetLastErrorMsg)(&empty.Buffer, &empty.Length), 1);
    EXPECT_EQ(empty.Buffer, nullptr);
    EXPECT_EQ(empty.Length, 0u);
    empty.Buffer = reinterpret_cast<char*>(1);
    peer.Control("{}");

    EXPECT_EQ(WM(WmStorage_Logout)(), 1);
    EXPECT_EQ(WM(WmStorage_GetLastError)(), 0u);
    // The session is gone: the server refuses with code 1.
    EXPECT_EQ(WM(WmStorage_ObjectExists)(28, 41), 0);
    EXPECT_EQ(WM(WmStorage_GetLastError)(), 1u);
}

// A failed connection leaves no code of the server's, but the network layer's message of what
// failed, so the host can tell it for what it is.
TEST_F(StockvaultModule, FailedConnectionLeavesNoCodeButWhatFailed)
{
    WM(WmStorage_SetServerPath)("127.0.0.1");
    WM(WmStorage_SetServerPort)(1);
    WM(WmStorage_SetUseSSL)(0);
    EXPECT_EQ(WM(WmStorage_Login)(u"jan", nullptr), 0);
    EXPECT_EQ(WM(WmStorage_GetLastError)(), 0u);
    Text message;
    ASSERT_EQ(WM(WmStorage_GetLastErrorMsg)(&message.Buffer, &message.Length), 1);
    EXPECT_TRUE(QString::fromUtf8(message.Bytes())
                    .startsWith(NetFailureSentence(NetFailure::Refused, u"127.0.0.1"_s, 0)))
        << message.Bytes().toStdString();
    // The next call that reaches the server clears it.
    StockroomPeer peer(false);
    Connect(peer);
    EXPECT_EQ(WM(WmStorage_Login)(u"jan", u"tajne"), 1);
    Text none;
    EXPECT_EQ(WM(WmStorage_GetLastErrorMsg)(&none.Buffer, &none.Length), 0);
}

TEST_F(StockvaultModule, SecondLoginReplacesTheSession)
{
    StockroomPeer peer(false);
    Connect(peer);
    ASSERT_EQ(WM(WmStorage_Login)(u"jan", u"tajne"), 1);
    ASSERT_EQ(WM(WmStorage_Login)(u"jan", u"tajne"), 1);
    Text query;
    EXPECT_EQ(WM(WmStorage_ExecuteQuery)(35, nullptr, &query.Buffer, &query.Length), 1);
    // Two logins, no logout between them, and a query without option lines.
    const QJsonArray requests = peer.Requests();
    ASSERT_EQ(requests.size(), 3);
    for (const auto& field : peer.Fields(2))
        EXPECT_NE(field.toArray().at(0).toString(), u"0"_s);
    EXPECT_EQ(WM(WmStorage_Login)(u"jan", u"zle"), 0);
    EXPECT_EQ(WM(WmStorage_GetLastError)(), 3u);
}

} // namespace
