#include "AppSettingsBase.h"
#include "Exception.h"
#include "Stream.h"
#include "StringList.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <clocale>

using namespace Qt::StringLiterals;

namespace {

// A small settings class: an escaped text, a checked integer and a number.
class TTestSettings : public TAppSettingsBase
{
public:
    QString Name = u"start"_s;
    std::int32_t Count = 3;
    double Rate = 1.5;
    bool FailAfterName = false;

protected:
    void DoLoad(TCustomIniFile& ini) override
    {
        Name = DecodeSpecialChars(ini.ReadString(u"MAIN"_s, u"Name"_s, EncodeSpecialChars(Name)));
        if (FailAfterName)
            throw EReadError(u"broken"_s);
        Count = ini.ReadInteger(u"MAIN"_s, u"Count"_s, Count);
        EnsureIntegralRange(Count, 1, 10);
        Rate = ini.ReadFloat(u"MAIN"_s, u"Rate"_s, Rate);
    }
    void DoSave(TCustomIniFile& ini) override
    {
        ini.WriteString(u"MAIN"_s, u"Name"_s, EncodeSpecialChars(Name));
        ini.WriteInteger(u"MAIN"_s, u"Count"_s, Count);
        ini.WriteFloat(u"MAIN"_s, u"Rate"_s, Rate);
    }
};

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(AppSettingsBase, MissingFileChangesNothingAndCallsNoHook)
{
    TempDir dir;
    TTestSettings s;
    s.Name = u"kept"_s;
    int calls = 0;
    s.SetOnExtSettingsIniLoadEvent([&](TAppSettingsBase*, TCustomIniFile&) { ++calls; });
    s.LoadFromFile(dir.File(u"none.ini"_s));
    EXPECT_EQ(s.Name, u"kept"_s);
    EXPECT_EQ(calls, 0);
}

TEST(AppSettingsBase, SaveKeepsForeignKeysAndWritesHeaderWhenAsked)
{
    TempDir dir;
    const QString path =
        dir.Write(u"s.ini"_s, "[OTHER]\r\nKeep=1\r\n[MAIN]\r\nCount=9\r\nMine=x\r\n");
    TTestSettings s;
    s.SaveToFile(path);
    TMemIniFile ini(path);
    EXPECT_EQ(ini.ReadString(u"OTHER"_s, u"Keep"_s, {}), u"1"_s);
    EXPECT_EQ(ini.ReadString(u"MAIN"_s, u"Mine"_s, {}), u"x"_s);
    EXPECT_EQ(ini.ReadInteger(u"MAIN"_s, u"Count"_s, 0), 3);
    EXPECT_TRUE(QRegularExpression(u"^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"_s)
                    .match(ini.ReadString(u"HEAD"_s, u"CreationDateTime"_s, {}))
                    .hasMatch());

    const QString plain = dir.File(u"plain.ini"_s);
    s.SetIncludeHeader(false);
    s.SaveToFile(plain);
    EXPECT_FALSE(TMemIniFile(plain).SectionExists(u"HEAD"_s));
}

TEST(AppSettingsBase, HooksRunAfterTheSettingsInOrder)
{
    static QStringList calls;
    calls.clear();
    TTestSettings s;
    s.SetOnExtSettingsIniSaveProc([](TAppSettingsBase*, TCustomIniFile& ini) {
        calls << u"saveproc:"_s + ini.ReadString(u"MAIN"_s, u"Count"_s, {});
        ini.WriteString(u"EXT"_s, u"Value"_s, u"e"_s);
    });
    s.SetOnExtSettingsIniSaveEvent(
        [](TAppSettingsBase*, TCustomIniFile&) { calls << u"saveevent"_s; });
    s.SetOnExtSettingsIniLoadProc([](TAppSettingsBase*, TCustomIniFile& ini) {
        calls << u"loadproc:"_s + ini.ReadString(u"EXT"_s, u"Value"_s, {});
    });
    s.SetOnExtSettingsIniLoadEvent(
        [](TAppSettingsBase*, TCustomIniFile&) { calls << u"loadevent"_s; });
    s.FromString(s.AsString());
    EXPECT_EQ(calls,
              (QStringList{u"saveproc:3"_s, u"saveevent"_s, u"loadproc:e"_s, u"loadevent"_s}));
}

TEST(AppSettingsBase, TextAndStreamFormsCarryEveryValue)
{
    const QString names[] = {u"Zażółć gęślą jaźń"_s,
                             u"a & b < c > d \"q\""_s,
                             u"line1\r\nline2\nline3\r"_s,
                             u"\tleading tab and trailing blank "_s,
                             u"ú ű ÷ ů and \"ů\""_s,
                             u"emoji \U0001F600"_s,
                             u""_s};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        TTestSettings a;
        a.Name = name;
        a.Count = 7;
        a.Rate = 45321.25;
        TTestSettings b;
        b.FromString(a.AsString());
        EXPECT_EQ(b.Name, name);
        EXPECT_EQ(b.Count, 7);
        EXPECT_EQ(b.Rate, 45321.25);

        TMemoryStream stream;
        a.SaveToStream(stream);
        TTestSettings c;
        c.LoadFromStream(stream);
        EXPECT_EQ(c.Name, name);
    }
}

TEST(AppSettingsBase, EscapingKeepsThePlainForm)
{
    EXPECT_EQ(TAppSettingsBase::EncodeSpecialChars(u"a b\r\n"_s), u"a\u00F7b\u0171\u00FA"_s);
    EXPECT_EQ(TAppSettingsBase::DecodeSpecialChars(u"a\u00F7b\u0171\u00FA"_s), u"a b\r\n"_s);
    EXPECT_EQ(TAppSettingsBase::EncodeSpecialChars(u"say \"hi\""_s), u"say\u00F7\u016Fhi\u016F"_s);
    // Files written in the plain form read as they always did.
    EXPECT_EQ(TAppSettingsBase::DecodeSpecialChars(u"x\u00FAy"_s), u"x\ny"_s);
    // The substitutes themselves, control characters and a '"' followed by anything survive.
    for (const QString& text : {u"\u00FA\u0171\u00F7\u016F"_s, u"\t\x01\x1F"_s, u"ends with \""_s,
                                u"\"\u00FA"_s, u"\u016F\""_s}) {
        SCOPED_TRACE(text.toStdString());
        const QString stored = TAppSettingsBase::EncodeSpecialChars(text);
        for (const QChar c : stored)
            EXPECT_GE(c.unicode(), 0x21);
        EXPECT_EQ(TAppSettingsBase::DecodeSpecialChars(stored), text);
    }
}

TEST(AppSettingsBase, FailedLoadKeepsThePreviousValuesAndTheFile)
{
    TempDir dir;
    const QByteArray content = "[MAIN]\r\nName=new\r\nCount=5\r\nRate=2\r\n";
    const QString path = dir.Write(u"s.ini"_s, content);
    TTestSettings s;
    s.Name = u"before"_s;
    s.FailAfterName = true;
    EXPECT_THROW(s.LoadFromFile(path), EReadError);
    EXPECT_EQ(s.Name, u"before"_s);
    EXPECT_EQ(s.Count, 3);

    s.Name = u"changed"_s;
    try {
        s.SaveToFile(path);
        ADD_FAILURE() << "a file that could not be read was written over";
    } catch (const EInvalidOperation& e) {
        // The user reads it in the question whether to go on without the settings saved.
        EXPECT_EQ(e.Message(), u"Nie udało się odczytać pliku ustawień „%1”; program go nie "
                               u"nadpisze, aby nie utracić zapisanych w nim ustawień."_s.arg(path));
    }
    EXPECT_EQ(ReadFile(path), content);
    s.SaveToFile(dir.File(u"elsewhere.ini"_s)); // other files are written as usual

    s.FailAfterName = false;
    s.LoadFromFile(path);
    EXPECT_EQ(s.Name, u"new"_s);
    EXPECT_EQ(s.Count, 5);
    s.SaveToFile(path);
}

TEST(AppSettingsBase, UnreadableFileIsNeverOverwritten)
{
    TempDir dir;
    const QString path = dir.File(u"folder.ini"_s); // a folder where the file should be
    ASSERT_TRUE(QDir().mkdir(path));
    TTestSettings s;
    EXPECT_THROW(s.LoadFromFile(path), EStreamError);
    EXPECT_EQ(s.Name, u"start"_s);
    EXPECT_THROW(s.SaveToFile(path), EInvalidOperation);
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST(AppSettingsBase, FloatsIgnoreTheLocale)
{
    const char* saved = std::setlocale(LC_ALL, nullptr);
    const std::string restore = saved ? saved : "C";
    std::setlocale(LC_ALL, "pl_PL.UTF-8");
    TDBSafeMemIniFile ini;
    ini.SetText(u"[S]\r\nA=2.5\r\nB=2,5\r\nC=\r\nD= 7 \r\n"_s);
    EXPECT_EQ(ini.ReadFloat(u"S"_s, u"A"_s, 9), 2.5);
    EXPECT_EQ(ini.ReadFloat(u"S"_s, u"B"_s, 9), 0);
    EXPECT_EQ(ini.ReadFloat(u"S"_s, u"C"_s, 9), 9);
    EXPECT_EQ(ini.ReadFloat(u"S"_s, u"D"_s, 9), 7);
    EXPECT_EQ(ini.ReadFloat(u"S"_s, u"Missing"_s, 9), 9);
    ini.WriteFloat(u"S"_s, u"E"_s, 45321.5);
    ini.WriteFloat(u"S"_s, u"F"_s, 23);
    EXPECT_EQ(ini.ReadString(u"S"_s, u"E"_s, {}), u"45321.5"_s);
    EXPECT_EQ(ini.ReadString(u"S"_s, u"F"_s, {}), u"23"_s);
    std::setlocale(LC_ALL, restore.c_str());
}

TEST(AppSettingsBase, IntegralRanges)
{
    std::int32_t v = 7;
    TAppSettingsBase::EnsureIntegralRange(v, 1, 6);
    EXPECT_EQ(v, 1);
    v = 6;
    TAppSettingsBase::EnsureIntegralRange(v, 1, 6);
    EXPECT_EQ(v, 6);
    std::uint32_t u = std::uint32_t(-1); // -1 seen unsigned is far above the range
    TAppSettingsBase::EnsureIntegralRange(u, 1u, 6u);
    EXPECT_EQ(u, 1u);
    struct Case
    {
        std::uint32_t In, Out;
    };
    for (const Case c : {Case{1, 1}, {2, 2}, {6, 6}, {1024, 1024}, {3, 1}, {0, 1}, {2048, 1}}) {
        std::uint32_t x = c.In;
        TAppSettingsBase::EnsureIntegralExponentialRange(x, 1u, 1024u);
        EXPECT_EQ(x, c.Out) << c.In;
        auto s = std::int32_t(c.In);
        TAppSettingsBase::EnsureIntegralExponentialRange(s, 1, 1024);
        EXPECT_EQ(s, std::int32_t(c.Out)) << c.In;
    }
}

// Stands in for the renderer's Blowfish: adds the key bytes, so the key visibly matters.
class AddKeyCipher : public SettingsCipher
{
public:
    void SetKey(const QByteArray& key) override { FKey = key; }
    QByteArray Encode(const QByteArray& data) override { return Shift(data, 1); }
    QByteArray Decode(const QByteArray& data) override { return Shift(data, -1); }
    QByteArray FKey;

private:
    QByteArray Shift(QByteArray data, int sign) const
    {
        for (qsizetype i = 0; i < data.size(); ++i)
            data[i] = char(data[i] + sign * FKey[i % 8]);
        return data;
    }
};

class EncipheredStrings : public testing::Test
{
protected:
    void SetUp() override { TAppSettingsBase::SetStringCipher(&FCipher); }
    void TearDown() override
    {
        TAppSettingsBase::SetStringCipher(nullptr);
        TAppSettingsBase::SetConfiguredStringEncodingKey(
            TAppSettingsBase::DefaultStringEncodingKey());
    }
    AddKeyCipher FCipher;
};

TEST_F(EncipheredStrings, HexBlocksAndZeroCut)
{
    EXPECT_EQ(TAppSettingsBase::EncodeString({}), QByteArray());
    EXPECT_EQ(TAppSettingsBase::EncodeString("12345678").size(), 16);
    const QByteArray nine = TAppSettingsBase::EncodeString("123456789");
    EXPECT_EQ(nine.size(), 32);
    EXPECT_EQ(nine, nine.toUpper());
    EXPECT_EQ(FCipher.FKey, TAppSettingsBase::DefaultStringEncodingKey());
    EXPECT_EQ(TAppSettingsBase::DecodeString(nine), "123456789");
    EXPECT_EQ(TAppSettingsBase::DecodeString(nine.toLower()), "123456789");
    EXPECT_EQ(TAppSettingsBase::DecodeString(nine.left(15)), QByteArray());
    EXPECT_EQ(TAppSettingsBase::DecodeString(QByteArray()), QByteArray());
    const QByteArray withZero("ab\0cd", 5);
    EXPECT_EQ(TAppSettingsBase::DecodeString(TAppSettingsBase::EncodeString(withZero)), "ab");
    const QByteArray polish = u"Zażółć"_s.toUtf8();
    EXPECT_EQ(TAppSettingsBase::DecodeString(TAppSettingsBase::EncodeString(polish)), polish);
}

TEST_F(EncipheredStrings, TheKeyIsASetting)
{
    const QByteArray underDefault = TAppSettingsBase::EncodeString("secret");
    TAppSettingsBase::SetConfiguredStringEncodingKey("87654321");
    EXPECT_NE(TAppSettingsBase::EncodeString("secret"), underDefault);
    EXPECT_THROW(TAppSettingsBase::SetConfiguredStringEncodingKey("short"), EArgumentException);
}

TEST(AppSettingsBaseCipher, NoCipherFails)
{
    EXPECT_THROW(TAppSettingsBase::EncodeString("x"), EInvalidOperation);
    EXPECT_THROW(TAppSettingsBase::DecodeString(QByteArray(16, 'A')), EInvalidOperation);
}

} // namespace
