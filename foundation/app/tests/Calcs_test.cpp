#include "Calcs.h"
#include "ScriptedUi.h"
#include "TempDir.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// The channels lie in the user's runtime folder: each test gets its own, so parallel runs do
// not meet.
class CalcsTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(FNotify.listen(FSockets.File(u"notify"_s))); }

    // A program file in the calculators' folder that runs the dummy calculator, handing it what
    // the launcher gave.
    void InstallCalc(TCalcType type)
    {
        const QString path =
            FFolder.Write(CalcProgramFile(type),
                          "#!/bin/sh\nexec '" DUMMY_CALC "' '" + CalcChannel(type).toUtf8() +
                              "' '" + FNotify.fullServerName().toUtf8() + "' \"$@\"\n");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QByteArray NextNotice()
    {
        if (!FNotify.hasPendingConnections() && !FNotify.waitForNewConnection(10000))
            return "timeout";
        QLocalSocket* s = FNotify.nextPendingConnection();
        while (!s->canReadLine())
            if (!s->waitForReadyRead(10000))
                return "no line";
        const QByteArray line = s->readLine().trimmed();
        delete s;
        return line;
    }

    TempDir FSockets;
    ScopedEnv FRuntime{"XDG_RUNTIME_DIR", QFile::encodeName(FSockets.Path())};
    TempDir FFolder;
    QLocalServer FNotify;
    QStringList FCannotRun;
    TCalcLauncher FLauncher{
        FFolder.Path(), {&StartCalcProgram, [this](const QString& path) { FCannotRun << path; }}};
};

TEST_F(CalcsTest, RunActivatesARunningCalculatorAndShutDownClosesIt)
{
    InstallCalc(cvtCommercialInterest);
    EXPECT_FALSE(FLauncher.IsCalcRunning(cvtCommercialInterest));
    ASSERT_TRUE(FLauncher.RunCalc(cvtCommercialInterest));
    // Started with this launcher's token, in the user's own folder.
    ASSERT_EQ(NextNotice(), "ready --launcher=" + CalcLauncherToken());
    EXPECT_EQ(CalcLauncherToken().size(), 32);
    EXPECT_TRUE(FLauncher.IsCalcRunning(cvtCommercialInterest));
    EXPECT_EQ(CalcChannel(cvtCommercialInterest), FSockets.File(u"TCLV300VAR26_MI"_s));

    EXPECT_TRUE(FLauncher.RunCalc(cvtCommercialInterest)); // activated, not started again
    EXPECT_EQ(NextNotice(), "activate");

    // The close it sends at the end names it: a calculator takes it only from its launcher.
    FLauncher.ShutDownAllCalcs();
    EXPECT_EQ(NextNotice(), "close\t" + CalcLauncherToken());
    EXPECT_FALSE(FLauncher.IsCalcRunning(cvtCommercialInterest));
    EXPECT_TRUE(FCannotRun.isEmpty());
}

TEST_F(CalcsTest, MissingProgramIsReportedWithItsFullPath)
{
    EXPECT_FALSE(FLauncher.RunCalc(cvtVies));
    EXPECT_EQ(FCannotRun, QStringList{FFolder.Path() + u"/vies"_s});
    EXPECT_EQ(CalcCannotRunText(u"/p/vies"_s), u"Nie można uruchomić /p/vies."_s);
}

TEST(Calcs, Table)
{
    EXPECT_EQ(CalcWindowClass(cvtCurrencies), u"TCLV300VAR26_CR"_s);
    EXPECT_EQ(CalcWindowClass(cvtLSalary2023), CalcWindowClass(cvtLSalary));
    EXPECT_EQ(CalcProgramFile(cvtCSalary2023), u"paycivil"_s);
    EXPECT_TRUE(CalcWindowClass(cvtNone).isEmpty());
    EXPECT_TRUE(CalcWindowClass(TCalcType(26)).isEmpty());
    EXPECT_FALSE(TCalcLauncher(u"/tmp"_s, {}).IsCalcRunning(cvtNone));
}

} // namespace

namespace {

TEST(Calcs, ProgramHooksTellTheUser)
{
    ScriptedUi ui;
    ui.AnswerMessage(kIdOk);
    TCalcLauncher launcher(u"/nonexistent/folder"_s, ProgramCalcHooks(ui));
    EXPECT_FALSE(launcher.RunCalc(cvtDepreciation));
    ASSERT_EQ(ui.Questions().size(), 1u);
    EXPECT_EQ(ui.Questions()[0].Text, u"Nie można uruchomić /nonexistent/folder/veduvuvirir."_s);
    EXPECT_EQ(ui.Questions()[0].Flags, 16u);
}

} // namespace
