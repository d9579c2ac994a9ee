#include "Calcs.h"
#include "InterestRates.h"
#include "RateTableFiles.h"
#include "TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The rate tables each interest calculator keeps.
std::vector<std::uint8_t> RateTablesOf(TCalcType type)
{
    switch (type) {
    case cvtTaxInterest:
        return {1};
    case cvtStatutoryInterest:
        return {2, 3};
    case cvtCommercialInterest:
        return {4, 5};
    default:
        return {};
    }
}

// A table's file as a user may have it: the last line ended too. The program writes it without.
QByteArray SeededTable(std::uint8_t kind)
{
    return Vartaxcalc::DefaultRatesTableFile(kind) + QByteArray("\r\0\n\0", 4);
}

// Each program as built, started offscreen, reached through the main program's launcher. The
// sockets resolve under a TMPDIR of the test's own; the user's data folder is one of its own,
// where the interest calculators find their rate tables.
class CalcProgramsTest : public testing::TestWithParam<TCalcType>
{
protected:
    CalcProgramsTest() : FTmp("TMPDIR", QFile::encodeName(FSockets.Path()))
    {
        QDir().mkpath(RateTablesFolder());
        for (std::uint8_t kind : RateTablesOf(GetParam())) {
            QFile file(RateTablePath(kind));
            if (file.open(QIODevice::WriteOnly))
                file.write(SeededTable(kind));
        }
    }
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
    ScopedXdgHome FHome;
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
    // Closed, an interest calculator has written its rate tables back, in their own form.
    for (std::uint8_t kind : RateTablesOf(type)) {
        SCOPED_TRACE(int(kind));
        QFile file(RateTablePath(kind));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), Vartaxcalc::DefaultRatesTableFile(kind));
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, CalcProgramsTest,
                         testing::Values(cvtAbroadAllowance, cvtDomesticAllowance, cvtMileage,
                                         cvtDepreciation, cvtIdentifiers, cvtCommercialInterest,
                                         cvtStatutoryInterest, cvtTaxInterest, cvtContractInterest,
                                         cvtCurrencies),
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

// A rate table beside the program seeds the user's table at the first start (no warning); the
// close writes it into the user's data folder. The shared libraries come from "../Shared/".
TEST(CalcProgramsAloneTest, RateTablesBesideTheProgramSeedTheUsersTables)
{
    TempDir sockets;
    ScopedEnv tmp("TMPDIR", QFile::encodeName(sockets.Path()));
    ScopedXdgHome home;
    TempDir folder;
    QDir(folder.Path()).mkpath(u"prog"_s);
    QDir(folder.Path()).mkpath(u"Shared"_s);
    const QString program = folder.File(u"prog/statinterest"_s);
    ASSERT_TRUE(QFile::copy(QStringLiteral(LG_BINARY_DIR "/statinterest"), program));
    for (const char* library : {"textcodec.so", "typeset.so", "shapemath.so", "pixkit.so"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(LG_BINARY_DIR "/") + QLatin1String(library),
                                folder.File(u"Shared/"_s + QLatin1String(library))));
    Vartaxcalc::CInterestRatesArray seed(7);
    seed.AddRate({2016, 1, 1}, 0.05, Vartaxcalc::CInterestRate::PerYear);
    for (const char16_t* name : {u"ccratestable.txt", u"ccdelayratestable.txt"})
        ASSERT_TRUE(seed.SaveToFile(folder.File(u"prog/"_s + QString::fromUtf16(name))));

    QProcess process;
    process.start(program, {});
    TCalcLauncher launcher(folder.File(u"prog"_s), {});
    bool running = false;
    for (int i = 0; i < 100 && !running; ++i)
        running = launcher.IsCalcRunning(cvtStatutoryInterest) || process.waitForFinished(100);
    ASSERT_EQ(process.state(), QProcess::Running) << process.readAllStandardError().toStdString();
    ASSERT_TRUE(running);
    EXPECT_TRUE(launcher.ShutDownCalc(cvtStatutoryInterest));
    ASSERT_TRUE(process.waitForFinished(10000));
    for (std::uint8_t kind : {2, 3}) {
        QFile written(RateTablePath(kind));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << int(kind);
        EXPECT_EQ(written.readAll(), seed.ToBytes());
    }
}

} // namespace
