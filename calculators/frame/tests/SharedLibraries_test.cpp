#include "SharedLibraries.h"

#include "Exception.h"
#include "ScriptedUi.h"
#include "TempDir.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QStringList gBound;

template <int N> void Stub(const QString& path)
{
    gBound << path;
    if (N < 0)
        throw Exception(u"Cannot initialize"_s);
}

class SharedLibrariesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        gBound.clear();
        FProgram = FRoot.File(u"bin/"_s);
        FRoot.Write(u"bin/own.so"_s, "x");
        FRoot.Write(u"Shared/own.so"_s, "y");
        FRoot.Write(u"Shared/shared.so"_s, "z");
    }
    TempDir FRoot;
    QString FProgram;
    ScriptedUi FUi;
};

TEST_F(SharedLibrariesTest, TheProgramFolderWinsOverTheSharedOne)
{
    EXPECT_EQ(CalcLibraryPath(FProgram, u"own.so"_s), FRoot.File(u"bin/own.so"_s));
    EXPECT_EQ(CalcLibraryPath(FProgram, u"shared.so"_s), FRoot.File(u"Shared/shared.so"_s));
}

TEST_F(SharedLibrariesTest, AMissingLibraryIsLookedForByAbsolutePathOnly)
{
    // Neither here nor in ../Shared: still an absolute path, never one the loader would
    // search for in the working folder.
    const QString path = CalcLibraryPath(FProgram, u"missing.so"_s);
    EXPECT_TRUE(QFileInfo(path).isAbsolute());
    EXPECT_EQ(path, FRoot.File(u"Shared/missing.so"_s));
    EXPECT_FALSE(path.contains(u".."_s));
}

TEST_F(SharedLibrariesTest, TheFirstFailureIsNamedAndEndsTheBinding)
{
    const CalcLibrary libraries[] = {{u"own.so", &Stub<0>},
                                     {u"shared.so", &Stub<1>},
                                     {u"pixkit.so", &Stub<-1>},
                                     {u"never.so", &Stub<3>}};
    FUi.AnswerMessage(kIdOk);
    EXPECT_FALSE(LoadLibraries(FUi, FProgram, libraries));
    ASSERT_EQ(gBound.size(), 3); // the fourth is never tried
    ASSERT_EQ(FUi.Questions().size(), 1u);
    EXPECT_EQ(FUi.Questions()[0].Text,
              u"Nie można załadować biblioteki pixkit.so lub jej wersja jest nieprawidłowa. "
              u"Program nie może kontynuować pracy. Ponowna instalacja programu może rozwiązać "
              u"problem."_s);
    EXPECT_EQ(FUi.Questions()[0].Flags & MessageFlags::kIconMask, MessageFlags::kIconError);
}

TEST_F(SharedLibrariesTest, TheSuitesLibrariesBindFromTheBuildFolder)
{
    EXPECT_TRUE(LoadLibraries(FUi, QStringLiteral(LG_BINARY_DIR "/"), CalcSharedLibraries()));
    EXPECT_TRUE(FUi.Questions().empty());
    ASSERT_EQ(CalcSharedLibraries().size(), 4u);
    EXPECT_EQ(QString::fromUtf16(CalcSharedLibraries()[0].FileName), u"textcodec.so"_s);
    EXPECT_EQ(QString::fromUtf16(CalcSharedLibraries()[3].FileName), u"pixkit.so"_s);
}

TEST_F(SharedLibrariesTest, AnEmptyFolderRefusesTextcodecFirst)
{
    FUi.AnswerMessage(kIdOk);
    EXPECT_FALSE(LoadLibraries(FUi, FRoot.File(u"empty/"_s), CalcSharedLibraries()));
    ASSERT_EQ(FUi.Questions().size(), 1u);
    EXPECT_TRUE(FUi.Questions()[0].Text.contains(u"textcodec.so"_s));
    // The other tests of this program print: the libraries go back.
    EXPECT_TRUE(LoadLibraries(FUi, QStringLiteral(LG_BINARY_DIR "/"), CalcSharedLibraries()));
}

} // namespace
