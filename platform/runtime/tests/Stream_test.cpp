/*
 * Checks the stream classes byte by byte. StreamTest runs each TEST_P once per entry of kKinds
 * through a TStream pointer, so memory and file streams must agree on reads, seeks, gaps and
 * errors. The plain tests then cover copying, loading and saving whole content, and the file open
 * modes. Many checks start from the position the previous call left, so a line added or moved in
 * between shifts what later ones see.
 */
#include "Exception.h"
#include "Stream.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The same checks run on both kinds of stream.
struct StreamKind
{
    // Becomes part of the generated test name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* Name;
    std::unique_ptr<TStream> (*Make)(const TempDir& dir);
};

const StreamKind kKinds[] = {
    {"memory",
     [](const TempDir&) -> std::unique_ptr<TStream> { return std::make_unique<TMemoryStream>(); }},
    {"file",
     [](const TempDir& dir) -> std::unique_ptr<TStream> {
         return std::make_unique<TFileStream>(dir.File(u"s.bin"_s), fmCreate);
     }},
};

class StreamTest : public testing::TestWithParam<StreamKind>
{
protected:
    // Declared before FStream, whose initializer uses it; members are destroyed in reverse, so the
    // stream goes before its directory.
    TempDir FDir;
    std::unique_ptr<TStream> FStream = GetParam().Make(FDir);
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Kinds, StreamTest, testing::ValuesIn(kKinds),
                         [](const auto& kind) { return std::string(kind.param.Name); });

TEST_P(StreamTest, ReadPastTheEndIsReported)
{
    FStream->WriteBuffer("abcdef", 6);
    EXPECT_EQ(FStream->Size(), 6);
    EXPECT_EQ(FStream->Position(), 6);

    char buffer[8] = {};
    // Two bytes are left from position 4 of 6, so a request for 8 gives 2 and the next one gives
    // 0, without an exception.
    FStream->SetPosition(4);
    EXPECT_EQ(FStream->Read(buffer, 8), 2) << "Read returns the count it got";
    EXPECT_EQ(QByteArray(buffer, 2), QByteArray("ef"));
    EXPECT_EQ(FStream->Read(buffer, 8), 0);

    FStream->SetPosition(3);
    EXPECT_THROW(FStream->ReadBuffer(buffer, 4), EReadError);
    // The failed read moved the position, so it is set again; from 3 exactly three bytes remain.
    FStream->SetPosition(3);
    EXPECT_NO_THROW(FStream->ReadBuffer(buffer, 3));
    EXPECT_EQ(QByteArray(buffer, 3), QByteArray("def"));
    EXPECT_NO_THROW(FStream->ReadBuffer(buffer, 0));

    // A short ReadBuffer takes what was there, as Read does, however the stream is read.
    FStream->SetPosition(4);
    EXPECT_THROW(FStream->ReadBuffer(buffer, 3), EReadError);
    EXPECT_EQ(FStream->Position(), 6);
    FStream->SetPosition(9);
    EXPECT_THROW(FStream->ReadBuffer(buffer, 1), EReadError);
    // Position 9 is past the end at 6, where reading nothing still succeeds but a negative count
    // throws.
    EXPECT_NO_THROW(FStream->ReadBuffer(buffer, 0));
    EXPECT_THROW(FStream->ReadBuffer(buffer, -1), EReadError);
    EXPECT_EQ(FStream->AsMemoryStream() != nullptr,
              dynamic_cast<TMemoryStream*>(FStream.get()) != nullptr);

    EXPECT_THROW(FStream->Seek(-1, soBeginning), EStreamError);
    EXPECT_EQ(FStream->Seek(-2, soEnd), 4);
    EXPECT_EQ(FStream->Seek(1, soCurrent), 5);
}

TEST_P(StreamTest, SizeAndGapsReadAsZero)
{
    FStream->WriteBuffer("abc", 3);
    FStream->Seek(5, soBeginning); // past the end: allowed, a write fills the gap with zeros
    FStream->WriteBuffer("z", 1);
    FStream->SetPosition(0);
    // Positions 3 and 4 were never written. The explicit length keeps the literal from ending at
    // its first zero byte.
    EXPECT_EQ(FStream->ReadAll(), QByteArray("abc\0\0z", 6));

    FStream->SetSize(2);
    EXPECT_EQ(FStream->Position(), 2) << "a position past the new end moves to it";
    // Growing again must give zeros, not the c that was cut off.
    FStream->SetSize(4);
    FStream->SetPosition(0);
    EXPECT_EQ(FStream->ReadAll(), QByteArray("ab\0\0", 4));
}

TEST(Stream, CopyFrom)
{
    TMemoryStream source(QByteArray("0123456789"));
    TMemoryStream target;
    // Count 0 ignores this position: all ten bytes are copied, not just the three from 7 on.
    source.SetPosition(7);
    EXPECT_EQ(target.CopyFrom(source, 0), 10) << "count 0 copies the whole source";
    EXPECT_EQ(target.Bytes(), QByteArray("0123456789"));

    source.SetPosition(2);
    target.Clear();
    EXPECT_EQ(target.CopyFrom(source, 3), 3);
    EXPECT_EQ(target.Bytes(), QByteArray("234"));
    // The last copy left the source at 5 with five bytes to go, so six are too many.
    EXPECT_THROW(target.CopyFrom(source, 6), EReadError);

    // Larger than one copy buffer.
    QByteArray big(3 * (1 << 20) + 17, Qt::Uninitialized);
    for (qsizetype i = 0; i < big.size(); ++i)
        big[i] = char(i * 7);
    TMemoryStream bigSource(big);
    TMemoryStream bigTarget;
    bigTarget.CopyFrom(bigSource, 0);
    EXPECT_EQ(bigTarget.Bytes(), big);
}

TEST(Stream, MemoryStreamFiles)
{
    TempDir dir;
    const QByteArray bytes("\0\x01z\xC5\xBC\r\n", 7);
    TMemoryStream stream(bytes);
    const QString path = dir.File(u"żółw.bin"_s);
    stream.SaveToFile(path);
    EXPECT_EQ(dir.Read(u"żółw.bin"_s), bytes);

    TMemoryStream loaded(QByteArray("old"));
    loaded.Seek(2, soBeginning);
    loaded.LoadFromFile(path);
    EXPECT_EQ(loaded.Bytes(), bytes);
    EXPECT_EQ(loaded.Position(), 0);

    TMemoryStream copy;
    // This position is ignored: the whole content is taken, unlike TStringList::LoadFromStream,
    // which starts at the position.
    loaded.Seek(3, soBeginning);
    copy.LoadFromStream(loaded);
    EXPECT_EQ(copy.Bytes(), bytes);
    TMemoryStream appended(QByteArray("x"));
    // SaveToStream writes at the target's position, here after the x.
    appended.Seek(0, soEnd);
    copy.SaveToStream(appended);
    EXPECT_EQ(appended.Bytes(), "x" + bytes);

    try {
        loaded.LoadFromFile(dir.File(u"missing.bin"_s));
        FAIL() << "no exception";
    } catch (const EFOpenError& e) {
        EXPECT_TRUE(e.Message().contains(u"missing.bin"_s)) << e.what();
    }
    EXPECT_EQ(loaded.Bytes(), bytes) << "a failed load keeps the content";
}

TEST(Stream, FileStreamModes)
{
    TempDir dir;
    const QString path = dir.Write(u"f.bin"_s, "hello");
    {
        TFileStream file(path, fmOpenRead);
        EXPECT_EQ(file.Size(), 5);
        EXPECT_EQ(file.ReadAll(), QByteArray("hello"));
        EXPECT_THROW(file.WriteBuffer("x", 1), EWriteError);
    }
    {
        TFileStream file(path, fmOpenReadWrite);
        file.Seek(0, soEnd);
        file.WriteBuffer(" world", 6);
    }
    EXPECT_EQ(ReadWholeFile(path), QByteArray("hello world"));
    {
        // fmCreate empties an existing file even when nothing is written.
        TFileStream file(path, fmCreate);
    }
    EXPECT_EQ(ReadWholeFile(path), QByteArray());

    EXPECT_THROW(TFileStream(dir.File(u"missing"_s), fmOpenRead), EFOpenError);
    EXPECT_THROW(TFileStream(dir.File(u"no/folder"_s), fmCreate), EFCreateError);
    EXPECT_THROW(TFileStream(dir.Path(), fmOpenRead), EFOpenError);
}
