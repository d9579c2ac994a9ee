/*
 * Checks the zip writer and ZipReader against each other and against unzip and python's zipfile,
 * so both tools must be there to run. Archives come from WriteZipFile, ZipSingleEntry or python,
 * and ZipReader then reads their entries by index. The later tests cut or change the bytes of a
 * good archive and expect an EZipException, often with a given text in its message. Large
 * generated content tests the size limits and the reading of a head alone.
 */
#include "Exception.h"
#include "Hash.h"
#include "RunTool.h"
#include "TempDir.h"
#include "Zip.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// About 174 kB of repeating lines, which deflate well, with non-ASCII letters and a final zero
// byte, so content cut at a NUL would show.
QByteArray SampleContent()
{
    QByteArray bytes;
    for (int i = 0; i < 5000; ++i)
        bytes += "LG1260VR26 wiersz " + QByteArray::number(i) + " zażółć\r\n";
    bytes.append('\0');
    return bytes;
}

// Makes an archive with python's zipfile: entries as name, method, content (hex).
QByteArray PythonZip(const QString& entries)
{
    // entries is python source pasted into the loop: a list of tuples of name, method and hex
    // data. The method is passed to writestr separately because a new ZipInfo is set to stored.
    // The archive goes out through stdout.buffer, as the text stream takes no bytes.
    const QString script =
        u"import io, sys, zipfile\n"
        "buf = io.BytesIO()\n"
        "with zipfile.ZipFile(buf, 'w') as z:\n"
        "    for name, method, data in "_s +
        entries +
        u":\n"
        "        z.writestr(zipfile.ZipInfo(name), bytes.fromhex(data), compress_type=method)\n"
        "sys.stdout.buffer.write(buf.getvalue())\n"_s;
    const ToolResult r = RunTool(u"python3"_s, {u"-c"_s, script});
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value; after a
    // failed run the output is still returned.
    EXPECT_EQ(r.ExitCode, 0) << r.Err.constData();
    return r.Out;
}

} // namespace

TEST(Zip, SingleEntryArchiveIsStandard)
{
    TempDir dir;
    const QByteArray content = SampleContent();
    const QString name = QString::fromLatin1(Md5Hex("2026-12-17 10:00:00"));
    const QString path = dir.File(u"lg.bck"_s);
    WriteZipFile(path, name, content);

    const ToolResult unzip = RunTool(u"unzip"_s, {u"-t"_s, path});
    EXPECT_EQ(unzip.ExitCode, 0) << unzip.Out.constData() << unzip.Err.constData();

    // With -c, argv[1] is the path. Printing a hash lets the content, zero byte included, be
    // compared without passing it through the output.
    const ToolResult py = RunTool(
        u"python3"_s, {u"-c"_s,
                       u"import sys, zipfile, hashlib\n"
                       "z = zipfile.ZipFile(sys.argv[1])\n"
                       "assert z.testzip() is None\n"
                       "i = z.infolist()\n"
                       "assert len(i) == 1 and i[0].compress_type == zipfile.ZIP_DEFLATED, i\n"
                       "print(i[0].filename, hashlib.sha256(z.read(i[0])).hexdigest())\n"_s,
                       path});
    ASSERT_EQ(py.ExitCode, 0) << py.Err.constData();
    EXPECT_EQ(py.Out.trimmed(), name.toLatin1() + ' ' + Sha256Hex(content));

    const ZipReader reader = ZipReader::FromFile(path);
    ASSERT_EQ(reader.Count(), 1);
    const ZipEntryInfo info = reader.Entry(0);
    EXPECT_EQ(info.Name, name);
    EXPECT_EQ(info.Size, content.size());
    EXPECT_LT(info.CompressedSize, content.size() / 4) << "the entry is deflated";
    EXPECT_EQ(reader.Read(0), content);
    EXPECT_EQ(reader.SafePath(0), name);
    EXPECT_THROW(reader.Entry(1), EListError);
}

TEST(Zip, EmptyEntryAndPolishName)
{
    const ZipReader reader(ZipSingleEntry(u"zażółć/ćma.txt"_s, {}));
    ASSERT_EQ(reader.Count(), 1);
    EXPECT_EQ(reader.Entry(0).Name, u"zażółć/ćma.txt"_s);
    EXPECT_EQ(reader.Read(0), QByteArray());
}

TEST(Zip, ReadsArchivesMadeByPython)
{
    // The doubled backslashes reach python as escapes, which it turns into żółw, so the script
    // stays ASCII. The second entry is 10000 zero bytes and one ff, 10001 in all, one more than
    // the limit tried at the end.
    const QByteArray archive =
        PythonZip(u"[('stored.txt', zipfile.ZIP_STORED, '616263'),"
                  " ('sub/deflated.bin', zipfile.ZIP_DEFLATED, '00' * 10000 + 'ff'),"
                  " ('pusty', zipfile.ZIP_DEFLATED, ''),"
                  " ('\\u017c\\u00f3\\u0142w.txt', zipfile.ZIP_STORED, 'c5bc')]"_s);
    const ZipReader reader(archive);
    ASSERT_EQ(reader.Count(), 4);
    EXPECT_EQ(reader.Entry(0).Name, u"stored.txt"_s);
    EXPECT_EQ(reader.Read(0), QByteArray("abc"));
    EXPECT_EQ(reader.SafePath(1), u"sub/deflated.bin"_s);
    EXPECT_EQ(reader.Read(1), QByteArray(10000, '\0') + '\xff');
    EXPECT_LT(reader.Entry(1).CompressedSize, 200);
    EXPECT_EQ(reader.Read(2), QByteArray());
    EXPECT_EQ(reader.Entry(3).Name, u"żółw.txt"_s);
    EXPECT_EQ(reader.Read(3), QByteArray("\xC5\xBC"));
    EXPECT_THROW(reader.Read(1, 10000), EZipException) << "larger than the caller allows";
}

TEST(Zip, UnsafeEntryNamesAreRefused)
{
    // Three ways out of a target folder: a leading .., an absolute path, and a/../../b, which
    // comes to ../b.
    const ZipReader reader(PythonZip(
        u"[('../evil.txt', zipfile.ZIP_STORED, '78'), ('/etc/x', zipfile.ZIP_STORED, '78'),"
        " ('a/../../b', zipfile.ZIP_STORED, '78')]"_s));
    ASSERT_EQ(reader.Count(), 3);
    for (qsizetype i = 0; i < reader.Count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_THROW(reader.SafePath(i), EZipException);
        EXPECT_EQ(reader.Read(i), QByteArray("x")) << "the bytes themselves are harmless";
    }
    EXPECT_THROW(ZipSingleEntry(u"../x"_s, "a"), EZipException);
    EXPECT_THROW(ZipSingleEntry(u"/x"_s, "a"), EZipException);
}

TEST(Zip, TruncatedArchivesFailCleanly)
{
    // Cut to 3000 bytes to keep the loop short, as it opens the archive once for each of its
    // bytes.
    const QByteArray archive = ZipSingleEntry(u"lg.dat"_s, SampleContent().left(3000));
    // Every cut: inside the local header, the data, the central directory and the end record.
    for (qsizetype cut = 0; cut < archive.size(); ++cut) {
        SCOPED_TRACE(cut);
        // Either opening or reading may throw, so both are inside, and the message must begin the
        // same way for both.
        try {
            const ZipReader reader(archive.left(cut));
            // A cut that leaves a readable directory must still not yield wrong bytes.
            for (qsizetype i = 0; i < reader.Count(); ++i)
                reader.Read(i);
            ADD_FAILURE() << "a truncated archive was accepted";
        } catch (const EZipException& e) {
            EXPECT_TRUE(e.Message().startsWith(u"Damaged zip archive"_s)) << e.what();
        }
    }
}

TEST(Zip, DamagedDataFailsTheCrcCheck)
{
    QByteArray archive = ZipSingleEntry(u"lg.dat"_s, SampleContent());
    // The local header takes 30 bytes and the name 6, so byte 200 is past both; XOR with a nonzero
    // value is sure to change it.
    archive[200] = char(archive[200] ^ 0x55); // inside the deflated data
    try {
        const ZipReader reader(archive, u"kopia.bck"_s);
        reader.Read(0);
        FAIL() << "damaged data was accepted";
    } catch (const EZipException& e) {
        EXPECT_TRUE(e.Message().contains(u"kopia.bck"_s)) << e.what();
    }
    EXPECT_THROW(ZipReader{QByteArray("PK\x03\x04 not really a zip")}, EZipException);
    EXPECT_THROW(ZipReader{QByteArray()}, EZipException);
    TempDir dir;
    EXPECT_THROW(ZipReader::FromFile(dir.File(u"missing.zip"_s)), EFOpenError);
}

// The head of a large entry is inflated only as far as it goes: damage after it is never
// reached. A small entry costs nothing to read whole, so its head is proved with it.
TEST(Zip, TheHeadOfAnEntryIsReadWithoutTheRest)
{
    QByteArray content;
    while (content.size() <= (2 << 20))
        content += SampleContent();
    QByteArray damaged = ZipSingleEntry(u"lg.dat"_s, content);
    // The central directory follows the data, so 40 bytes before its signature is near the end of
    // the entry, far past what a 64-byte head needs.
    const qsizetype directory = damaged.indexOf("PK\x01\x02");
    damaged[directory - 40] = char(damaged[directory - 40] ^ 0x55);
    QByteArray smallDamaged = ZipSingleEntry(u"lg.dat"_s, SampleContent());
    const qsizetype smallDirectory = smallDamaged.indexOf("PK\x01\x02");
    smallDamaged[smallDirectory - 40] = char(smallDamaged[smallDirectory - 40] ^ 0x55);
    // Proves that the damage is real, so the head read below can succeed only by stopping before
    // it.
    EXPECT_THROW(ZipReader(damaged).Read(0), EZipException);
    const struct
    {
        const char* What;
        QByteArray Archive;
        // A count larger than the entry gives the whole entry, 3 bytes for abc, and a count of 0
        // gives nothing.
        qint64 Count;
        QByteArray Head;
    } cases[] = {
        {"damaged tail", damaged, 64, content.left(64)},
        {"shorter than asked", ZipSingleEntry(u"a"_s, "abc"), 64, "abc"},
        {"nothing asked", damaged, 0, {}},
        {"stored", ZipSingleEntry(u"a"_s, content, false), 10, content.left(10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(ZipReader(c.Archive).ReadHead(0, c.Count), c.Head);
    }
    EXPECT_THROW(ZipReader(smallDamaged).ReadHead(0, 64), EZipException);
}

// An entry that inflates far beyond what any archive of ours packs is refused before it is
// inflated, by the sizes it declares; one that declares little and inflates to more is stopped
// as soon as it passes its claim. Small entries and ordinary data inflate as they are.
TEST(Zip, BombsAreRefusedBeforeTheyInflate)
{
    const QByteArray bomb = ZipSingleEntry(u"lg.dat"_s, QByteArray(64 << 20, '\0'));
    ASSERT_LT(bomb.size(), 1 << 20);
    QByteArray liar = bomb;
    // Overwrites a four-byte size field with 1000, little endian: e8 03 is 0x03e8.
    const auto claim = [&liar](qsizetype at) {
        const char small[4] = {char(0xe8), 0x03, 0, 0}; // 1000
        liar.replace(at, 4, small, 4);
    };
    // The uncompressed size stands at offset 22 of the local header and 24 of the central one;
    // both are changed so that they agree.
    claim(22);
    claim(liar.indexOf("PK\x01\x02") + 24);
    // Larger than the reader allows, in ordinary proportions.
    QByteArray large;
    while (large.size() <= (3 << 20))
        large += SampleContent();
    const QByteArray tooLarge = ZipSingleEntry(u"lg.dat"_s, large);
    const struct
    {
        const char* What;
        QByteArray Archive;
        qint64 MaxSize;
        // Part of the expected message, which shows that each archive is refused for its own
        // reason and not for another.
        const char16_t* Reason;
    } refused[] = {
        {"declared", bomb, ZipReader::kDefaultMaxEntrySize, u"inflates"},
        {"lying", liar, ZipReader::kDefaultMaxEntrySize, u"more data than the stored size of 1000"},
        {"over the caller's limit", tooLarge, 2 << 20, u"is larger than 2097152 bytes"},
    };
    // The head is refused as the whole is: a choice of a file must not take what its restore
    // refuses.
    const std::pair<const char*, std::function<QByteArray(const ZipReader&, qint64)>> reads[] = {
        {"whole", [](const ZipReader& r, qint64 max) { return r.Read(0, max); }},
        {"head", [](const ZipReader& r, qint64 max) { return r.ReadHead(0, 64, max); }},
    };
    for (const auto& c : refused)
        for (const auto& [how, read] : reads) {
            SCOPED_TRACE(std::string(c.What) + ", " + how);
            try {
                read(ZipReader(c.Archive), c.MaxSize);
                ADD_FAILURE() << "the bomb was inflated";
            } catch (const EZipException& e) {
                EXPECT_TRUE(e.Message().contains(QString::fromUtf16(c.Reason))) << e.what();
            }
        }
    EXPECT_EQ(ZipReader(tooLarge).ReadHead(0, 64), large.left(64));
    // Zeros pack about as tightly here as in the bomb, but 1 MiB is small enough to pass: the
    // ratio alone does not refuse an entry.
    const QByteArray zeros(1 << 20, '\0');
    EXPECT_EQ(ZipReader(ZipSingleEntry(u"zera"_s, zeros)).Read(0), zeros);
    QByteArray text;
    while (text.size() < (8 << 20))
        text += SampleContent();
    EXPECT_EQ(ZipReader(ZipSingleEntry(u"tekst"_s, text)).Read(0), text);
}
