#include "Calcs.h"
#include "TempDir.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each program as built, started offscreen, reached through the main program's launcher. The
// sockets resolve under a TMPDIR of the test's own.
class CalcProgramsTest : public testing::TestWithParam<TCalcType>
{
protected:
    CalcProgramsTest() : FTmp("TMPDIR", QFile::encodeName(FSockets.Path())) {}
    ~CalcProgramsTest() override
    {
        for (QProcess* p : {&FFirst, &FSecond})
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
    }

    // The program answers once its main window is shown; a start is given ten seconds.
    bool WaitUntilRunning(const TCalcLauncher& launcher, TCalcType type, QProcess& process)
    {
        for (int i = 0; i < 100; ++i) {
            if (launcher.IsCalcRunning(type))
                return true;
            if (process.state() == QProcess::NotRunning || process.waitForFinished(100))
                return false;
        }
        return false;
    }

    TempDir FSockets;
    ScopedEnv FTmp;
    QProcess FFirst;
    QProcess FSecond;
};

TEST_P(CalcProgramsTest, StartsIsActivatedAndClosesThroughTheLauncher)
{
    const TCalcType type = GetParam();
    const QString program = QStringLiteral(LG_BINARY_DIR "/") + CalcProgramFile(type);
    TCalcLauncher launcher(QStringLiteral(LG_BINARY_DIR), {});
    EXPECT_FALSE(launcher.IsCalcRunning(type));

    FFirst.start(program, {});
    ASSERT_TRUE(WaitUntilRunning(launcher, type, FFirst))
        << FFirst.readAllStandardError().toStdString();
    EXPECT_TRUE(launcher.RunCalc(type)); // running: activated, not started again
    EXPECT_TRUE(launcher.ActivateCalc(type));

    // A second copy runs beside the first without the channel.
    FSecond.start(program, {});
    ASSERT_TRUE(FSecond.waitForStarted(5000));
    EXPECT_FALSE(FSecond.waitForFinished(1000));

    EXPECT_TRUE(launcher.ShutDownCalc(type));
    ASSERT_TRUE(FFirst.waitForFinished(10000));
    EXPECT_EQ(FFirst.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(FFirst.exitCode(), 0);
    EXPECT_EQ(FSecond.state(), QProcess::Running);
    EXPECT_FALSE(launcher.IsCalcRunning(type));
}

INSTANTIATE_TEST_SUITE_P(Programs, CalcProgramsTest,
                         testing::Values(cvtAbroadAllowance, cvtDomesticAllowance, cvtMileage,
                                         cvtDepreciation, cvtIdentifiers),
                         [](const auto& type) {
                             return CalcProgramFile(type.param).toStdString();
                         });

TEST(CalcProgramsAloneTest, TheVerifierNeedsNoLibrary)
{
    TempDir sockets;
    ScopedEnv tmp("TMPDIR", QFile::encodeName(sockets.Path()));
    TempDir folder;
    const QString program = folder.File(u"zivezurivuv"_s);
    ASSERT_TRUE(QFile::copy(QStringLiteral(LG_BINARY_DIR "/zivezurivuv"), program));
    QProcess process;
    process.start(program, {});
    TCalcLauncher launcher(folder.Path(), {});
    bool running = false;
    for (int i = 0; i < 100 && !running; ++i)
        running = launcher.IsCalcRunning(cvtIdentifiers) || process.waitForFinished(100);
    ASSERT_EQ(process.state(), QProcess::Running);
    EXPECT_TRUE(launcher.ShutDownCalc(cvtIdentifiers));
    EXPECT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 0);
}

} // namespace
