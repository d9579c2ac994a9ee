#include "Calcs.h"
#include "InterestRates.h"
#include "RateTableFiles.h"
#include "TempDir.h"
#include "ToolRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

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

// The program answers once its main window is shown; a start is given thirty seconds (a
// sanitizer build among a hundred test programs).
bool WaitUntilRunning(const TCalcLauncher& launcher, TCalcType type, QProcess& process)
{
    for (int i = 0; i < 300; ++i) {
        if (launcher.IsCalcRunning(type))
            return true;
        if (process.state() == QProcess::NotRunning || process.waitForFinished(100))
            return false;
    }
    return false;
}

// Each program as built, started offscreen, reached through the main program's launcher. The
// channels lie in a runtime folder of the test's own; the user's data folder is one of its own,
// where the interest calculators find their rate tables.
class CalcProgramsTest : public testing::TestWithParam<TCalcType>
{
protected:
    CalcProgramsTest() : FRuntime("XDG_RUNTIME_DIR", QFile::encodeName(FSockets.Path()))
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

    TempDir FSockets;
    ScopedEnv FRuntime;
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
    // A slow second copy reaches its own listen only after the first has gone and then takes
    // the free channel; the launcher then reaches that copy, never a closed one.
    if (launcher.IsCalcRunning(type)) {
        EXPECT_TRUE(launcher.ShutDownCalc(type));
        ASSERT_TRUE(FSecond.waitForFinished(10000));
        EXPECT_EQ(FSecond.exitCode(), 0);
    }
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

// One test command of the running program's channel: the text it answers ("1", a tab and the
// text); nullopt when the program does not answer so.
std::optional<QString> Ask(TCalcType type, const QByteArray& line)
{
    QLocalSocket socket;
    socket.connectToServer(CalcChannel(type));
    if (!socket.waitForConnected(5000))
        return std::nullopt;
    socket.write(line + '\n');
    // A print renders the document before it answers.
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(60000))
            return std::nullopt;
    const QByteArray answer = socket.readLine().chopped(1);
    if (!answer.startsWith("1\t"))
        return std::nullopt;
    return QString::fromUtf8(answer.mid(2));
}

// A program as the user starts it, in a Polish locale, its printer writing into a PDF file.
class RunningCalc
{
public:
    explicit RunningCalc(TCalcType type) : FType(type)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"LG_PRINT_TO_PDF"_s, PdfFile());
        env.insert(u"LANG"_s, u"pl_PL.UTF-8"_s);
        env.insert(u"LC_ALL"_s, u"pl_PL.UTF-8"_s);
        FProcess.setProcessEnvironment(env);
        FProcess.start(QStringLiteral(LG_BINARY_DIR "/") + CalcProgramFile(type), {});
        FRunning =
            WaitUntilRunning(TCalcLauncher(QStringLiteral(LG_BINARY_DIR), {}), type, FProcess);
    }
    ~RunningCalc()
    {
        // Its figures typed, the launcher's close asks whether to drop them: "Tak".
        if (FRunning && FProcess.state() == QProcess::Running)
            Ask(FType, "answer\tTak");
        TCalcLauncher(QStringLiteral(LG_BINARY_DIR), {}).ShutDownCalc(FType);
        if (!FProcess.waitForFinished(10000)) {
            FProcess.kill();
            FProcess.waitForFinished(5000);
        }
    }
    bool Finished(int& exitCode)
    {
        if (!FProcess.waitForFinished(10000))
            return false;
        exitCode = FProcess.exitCode();
        return true;
    }
    bool Running() const { return FRunning; }
    QString PdfFile() const { return FDir.File(u"printed.pdf"_s); }
    QString Errors() { return QString::fromLocal8Bit(FProcess.readAllStandardError()); }

private:
    TCalcType FType;
    TempDir FDir;
    QProcess FProcess;
    bool FRunning = false;
};

struct PrintCase
{
    TCalcType Type;
    QByteArray Inputs; // the print command's arguments: name=value, tab-separated
    const char16_t* Result;
    // What the printout holds of it where that differs: a converted amount is printed to two
    // places.
    const char16_t* Printed = nullptr;
};

// Each calculator that prints, started as the user starts it: its window has the print frame,
// and printing the result writes a PDF whose text holds the result the window shows.
class CalcProgramsPrintTest : public testing::TestWithParam<PrintCase>
{
protected:
    CalcProgramsPrintTest() : FRuntime("XDG_RUNTIME_DIR", QFile::encodeName(FSockets.Path())) {}
    TempDir FSockets;
    ScopedEnv FRuntime;
    ScopedXdgHome FHome;
};

TEST_P(CalcProgramsPrintTest, PrintsTheShownResultIntoAPdf)
{
    const PrintCase& c = GetParam();
    RunningCalc calc(c.Type);
    ASSERT_TRUE(calc.Running()) << calc.Errors().toStdString();
    const std::optional<QString> shown = Ask(c.Type, "print\t" + c.Inputs);
    ASSERT_TRUE(shown.has_value()) << calc.Errors().toStdString();
    EXPECT_EQ(shown->toStdString(), QString::fromUtf16(c.Result).toStdString());
    ASSERT_TRUE(QFile::exists(calc.PdfFile()));
    const ToolRun text = RunExternalTool(u"pdftotext"_s, {u"-layout"_s, calc.PdfFile(), u"-"_s});
    ASSERT_TRUE(text.Succeeded()) << text.Complaint().toStdString();
    // pdftotext writes a no-break space as a plain one.
    const QString pdf = QString::fromUtf8(text.Out);
    const QString figure =
        QString(c.Printed ? QString::fromUtf16(c.Printed) : *shown).replace(QChar(0xA0), u' ');
    EXPECT_TRUE(pdf.contains(figure)) << figure.toStdString() << "\n" << pdf.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Programs, CalcProgramsPrintTest,
    testing::Values(
        PrintCase{cvtMileage, "EDistance=100", u"115,00"},
        PrintCase{cvtDomesticAllowance, "RBMaxOneDay=", u"45,00"},
        PrintCase{cvtAbroadAllowance, "RBMaxOneDay=\tCBCountry=Niemcy", u"49,00 EUR"},
        PrintCase{cvtDepreciation, "EInitialValue=10000\tEAnnualRate=20\tCBMonth=styczeń",
                  u"2\u00A0000,00"},
        // A day's interest on 365 000,00 from today on: the rate in force since 2026 in
        // hundreds (14 %, 9,25 %, 10,5 %; 10 % agreed).
        PrintCase{cvtCommercialInterest, "EAmount=365000", u"140,00"},
        PrintCase{cvtStatutoryInterest, "EAmount=365000", u"92,50"},
        PrintCase{cvtTaxInterest, "EAmount=365000", u"105,00"},
        PrintCase{cvtContractInterest, "EAmount=365000\tERate=10", u"100,00"},
        PrintCase{cvtCurrencies, "RBCustomRate=\tECustomRate=4\tEInputAmount=100", u"25,00"}),
    [](const auto& c) { return CalcProgramFile(c.param.Type).toStdString(); });

// Half a grosz (a ten-thousandth for a converted amount) goes up, on the decimals typed and
// tabled: each figure as the exact product rounded once.
INSTANTIATE_TEST_SUITE_P(
    HalvesGoUp, CalcProgramsPrintTest,
    testing::Values(
        // 12,5 × 1,15 = 14,375; 10,75 × 0,42 = 4,515; 4,5 × 0,69 = 3,105.
        PrintCase{cvtMileage, "EDistance=12,5", u"14,38"},
        PrintCase{cvtMileage, "CBVehicleType=motorower\tEDistance=10,75", u"4,52"},
        PrintCase{cvtMileage, "CBVehicleType=motocykl\tEDistance=4,5", u"3,11"},
        PrintCase{cvtMileage, "RBCustom=\tECustomRate=0,69\tEDistance=4,5", u"3,11"},
        // 8,10 × 4,1235 = 33,40035; 0,0003 ÷ 2 = 0,00015.
        PrintCase{cvtCurrencies,
                  "RBFromForeign=\tRBCustomRate=\tECustomRate=4,1235\tEInputAmount=8,10",
                  u"33,4004", u"33,40"},
        PrintCase{cvtCurrencies, "RBCustomRate=\tECustomRate=2\tEInputAmount=0,0003", u"0,0002",
                  u"0,00"},
        // A day from today: 16 790,00 × 9,25 % ÷ 365 = 4,255; 1 095,00 × 10,5 % ÷ 365 = 0,315;
        // 1,50 × 1 % a day = 0,015.
        PrintCase{cvtStatutoryInterest, "EAmount=16790", u"4,26"},
        PrintCase{cvtTaxInterest, "EAmount=1095", u"0,32"},
        PrintCase{cvtContractInterest, "EAmount=16790\tERate=9,25", u"4,26"},
        PrintCase{cvtContractInterest, "EAmount=1,5\tERate=1\tCBBasePeriod=dzienna", u"0,02"},
        // Per-diems: own rate 30,02 for 5 days less 75 % of it, r(112,575) = 112,58, and less
        // 25 % of 5 × 30,06, r(37,575) = 37,58; 33,33 ÷ 2 = 16,665; abroad 75 % of 20,06 is
        // 15,045, 15 % of 49 × 2 + 24,50 is 18,375.
        PrintCase{cvtDomesticAllowance,
                  "RBMoreThanDay=\tUDWholeDays=5\tRBCustomRate=\tECustomRate=30,02\tCBFeeding="
                  "\tCBBreakfast=\tCBDinner=",
                  u"37,52"},
        PrintCase{cvtDomesticAllowance,
                  "RBMoreThanDay=\tUDWholeDays=5\tRBCustomRate=\tECustomRate=30,06\tCBFeeding="
                  "\tCBBreakfast=",
                  u"112,72"},
        PrintCase{cvtDomesticAllowance, "RBCustomRate=\tECustomRate=33,33", u"16,67"},
        PrintCase{cvtAbroadAllowance,
                  "RBMaxOneDay=\tCBCountry=Niemcy\tRBCustomRate=\tECustomRate=20,06\tCBFeeding="
                  "\tCBBreakfast=\tCBDinner=\tCBSupper=",
                  u"5,01 EUR"},
        PrintCase{cvtAbroadAllowance,
                  "UDWholeDays=2\tRBTrailingMax12=\tCBCountry=Niemcy\tCBFeeding=\tCBBreakfast=",
                  u"104,12 EUR"},
        PrintCase{cvtAbroadAllowance,
                  "RBMaxHalfDay=\tCBCountry=Niemcy\tRBCustomRate=\tECustomRate=33,33",
                  u"16,67 EUR"}),
    [](const testing::TestParamInfo<PrintCase>& c) {
        return CalcProgramFile(c.param.Type).toStdString() + std::to_string(c.index);
    });

// Every window a calculator makes has its caption, and every label and button its text: the
// calculators' own and the shared ones (date picker, preview, page range) from the
// calculators' language file. Only the result fields wait for a result, and the preview's
// caption, page number and picture for the document it shows.
TEST_P(CalcProgramsTest, NoWindowShowsAnEmptyText)
{
    const TCalcType type = GetParam();
    RunningCalc calc(type);
    ASSERT_TRUE(calc.Running()) << calc.Errors().toStdString();
    const std::optional<QString> blank = Ask(type, "blank");
    ASSERT_TRUE(blank.has_value());
    const QStringList waiting{u"PrintPreviewWnd"_s,
                              u"PrintPreviewWnd/LPageNumber"_s,
                              u"PrintPreviewWnd/Image"_s,
                              u"CLV300VAR26_VF/LNIP"_s,
                              u"CLV300VAR26_VF/LREGON"_s,
                              u"CLV300VAR26_VF/LPESEL"_s,
                              u"CLV300VAR26_AA/LAllowance"_s,
                              u"CLV300VAR26_DA/LAllowance"_s,
                              u"CLV300VAR26_ML/LMileage"_s,
                              u"CLV300VAR26_MI/PInterestDue"_s,
                              u"CLV300VAR26_CI/PInterestDue"_s,
                              u"CLV300VAR26_TI/PInterestDue"_s,
                              u"CLV300VAR26_NI/PInterestDue"_s,
                              u"CLV300VAR26_CR/LCustomRateDenominator"_s};
    QStringList empty = blank->split(u';', Qt::SkipEmptyParts);
    empty.removeIf([&](const QString& name) { return waiting.contains(name); });
    EXPECT_TRUE(empty.isEmpty()) << empty.join(u' ').toStdString();
}

// Every calculator's windows carry its icon, and Qt's own printer set-up dialog ("Drukarka...")
// speaks Polish, as the calculator does.
TEST_P(CalcProgramsTest, QtDialogsSpeakPolishAndWindowsHaveTheIcon)
{
    const TCalcType type = GetParam();
    RunningCalc calc(type);
    ASSERT_TRUE(calc.Running()) << calc.Errors().toStdString();
    EXPECT_EQ(Ask(type, "icon"), u"1"_s);
    const std::optional<QString> printer = Ask(type, "printer");
    ASSERT_TRUE(printer.has_value());
    const QStringList texts = printer->split(u';');
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.first(), u"Drukowanie"_s) << printer->toStdString();
    for (const QString& polish : {u"Wy&drukuj"_s, u"Anuluj"_s, u"&Opcje >>"_s})
        EXPECT_TRUE(texts.contains(polish)) << printer->toStdString();
}

// A field the user can type into, as the running program lists it.
struct TypedField
{
    QString Name;
    // "date", "number" (on the input rule), "text" (made as free text), "whole" (a spin box of
    // whole numbers in a range) or "unmarked" (made by no maker that says what it holds)
    QString Kind;
    QByteArrayList Setup; // the buttons checked while it takes input
    QString OverTheTop;   // of a spin box: one over the most it holds
};

std::vector<TypedField> TypedFields(TCalcType type)
{
    std::vector<TypedField> fields;
    const std::optional<QString> answer = Ask(type, "fields");
    if (!answer)
        return fields;
    for (const QByteArray& line : QByteArray::fromBase64(answer->toLatin1()).split('\n')) {
        const QByteArrayList parts = line.split('\t');
        if (parts.size() == 3 || parts.size() == 4)
            fields.push_back({QString::fromUtf8(parts[0]), QString::fromUtf8(parts[1]),
                              parts[2].split(','), QString::fromUtf8(parts.value(3))});
    }
    return fields;
}

// What became of a text typed into a field: FieldProbe.h's answer.
struct TypedOutcome
{
    QString Before;
    QString After;
    QString Reason;
    QString Messages;
    bool Printed = false;
    QString Covered; // what the note lies over
};

std::optional<TypedOutcome> Type(TCalcType type, const TypedField& field, const QString& text)
{
    QByteArray command = "type\t" + field.Name.toUtf8() + '\t' + text.toUtf8();
    for (const QByteArray& button : field.Setup)
        command += '\t' + button;
    const std::optional<QString> answer = Ask(type, command);
    if (!answer)
        return std::nullopt;
    const QStringList parts =
        QString::fromUtf8(QByteArray::fromBase64(answer->toLatin1())).split(u'\t');
    if (parts.size() != 6)
        return std::nullopt;
    return TypedOutcome{parts[0], parts[1], parts[2], parts[3], parts[4] == u"1"_s, parts[5]};
}

// No calculator's number holds more decimals.
constexpr int kMostDecimals = 4;

// Every number and date field and spin box of every calculator's main window, as the user types
// into it: each text the field does not hold is refused with the reason beside it, and OBLICZ and
// the print button stop, naming it: no result worked out from the values before stays beside it,
// nothing is printed. A number field takes as many decimals as it holds and refuses one more; a
// spin box refuses a decimal, a date and one over its top; a
// calculator's field that is neither on the input rule nor made as free text or a whole number in
// a range is a fault.
TEST_P(CalcProgramsTest, EveryFieldRefusesWhatItDoesNotHold)
{
    const TCalcType type = GetParam();
    RunningCalc calc(type);
    ASSERT_TRUE(calc.Running()) << calc.Errors().toStdString();
    const std::vector<TypedField> fields = TypedFields(type);
    ASSERT_FALSE(fields.empty()); // every calculator takes something typed
    const auto refused = [&](const TypedField& field, const QString& text) {
        SCOPED_TRACE((field.Name + u" \u00AB"_s + text + u'\u00BB').toStdString());
        const std::optional<TypedOutcome> outcome = Type(type, field, text);
        ASSERT_TRUE(outcome.has_value()) << calc.Errors().toStdString();
        EXPECT_FALSE(outcome->Reason.isEmpty());
        EXPECT_TRUE(!outcome->Reason.isEmpty() && outcome->Messages.contains(outcome->Reason))
            << outcome->Messages.toStdString();
        EXPECT_FALSE(outcome->Before.isEmpty()) << "a result to start from";
        // The field where the result shows gets its own text back once mended by Esc.
        if (field.Name != u"EResultAmount"_s) {
            EXPECT_EQ(outcome->After.toStdString(), "") << "the earlier result goes";
        }
        EXPECT_FALSE(outcome->Printed);
        // Where no place beside the field is free the note lies over its neighbours, never over
        // the field it speaks of.
        EXPECT_FALSE(outcome->Covered.contains(u"its own field"_s))
            << outcome->Covered.toStdString();
    };
    for (const TypedField& field : fields) {
        EXPECT_NE(field.Kind, u"unmarked"_s) << field.Name.toStdString();
        // A spin box refuses what a whole-number field refuses, never cuts it to its digits.
        if (field.Kind == u"whole"_s) {
            for (const QString& text : {u"12.50"_s, u"31.06.2026"_s, field.OverTheTop})
                refused(field, text);
            continue;
        }
        if (field.Kind != u"date"_s && field.Kind != u"number"_s)
            continue;
        if (field.Kind == u"date"_s) {
            for (const QString& text : {u"31.06.2026"_s, u"30.02.1998"_s, u"abc"_s})
                refused(field, text);
            continue;
        }
        for (const QString& text : {u"abc"_s, u"12.50"_s, u"12,3,4"_s})
            refused(field, text);
        // Past what any number holds: the refusal says the most it holds.
        refused(field, u"1000000000000000"_s);
        if (const std::optional<TypedOutcome> past = Type(type, field, u"1000000000000000"_s)) {
            EXPECT_TRUE(past->Reason.contains(u"najwyżej"_s))
                << field.Name.toStdString() << ": " << past->Reason.toStdString();
        }
        // "1,1", "1,11", ... until a digit more than the field holds.
        int held = 0;
        for (; held <= kMostDecimals; ++held) {
            const std::optional<TypedOutcome> outcome =
                Type(type, field, u"1,"_s + QString(held + 1, u'1'));
            ASSERT_TRUE(outcome.has_value()) << field.Name.toStdString();
            if (!outcome->Reason.isEmpty())
                break;
        }
        ASSERT_LE(held, kMostDecimals) << field.Name.toStdString();
        refused(field, u"1,"_s + QString(held + 1, u'1'));
    }
}

// Every value keeps to its sense: a rate is a per cent of at most 100, a distance at most what a
// vehicle drives in any settled period; one past is refused beside its field, naming the top, and
// the top itself is taken.
TEST(CalcProgramsAloneTest, RatesAndDistancesKeepToTheirSense)
{
    const struct
    {
        TCalcType Type;
        const char16_t* Field;
        const char16_t* Top;
        const char16_t* Past;
        const char16_t* Said; // in the refusal
    } cases[] = {
        {cvtContractInterest, u"ERate", u"100", u"100,0001", u"najwyżej 100."},
        {cvtDepreciation, u"EAnnualRate", u"100", u"100,0001", u"najwyżej 100."},
        {cvtMileage, u"EDistance", u"10000000", u"100000000000", u"najwyżej 10\u00A0000\u00A0000."},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf16(c.Field);
        SCOPED_TRACE(name.toStdString());
        RunningCalc calc(c.Type);
        ASSERT_TRUE(calc.Running()) << calc.Errors().toStdString();
        const std::vector<TypedField> fields = TypedFields(c.Type);
        const auto field = std::ranges::find(fields, name, &TypedField::Name);
        ASSERT_NE(field, fields.end());
        const std::optional<TypedOutcome> past = Type(c.Type, *field, QString::fromUtf16(c.Past));
        ASSERT_TRUE(past.has_value());
        EXPECT_TRUE(past->Reason.contains(QString::fromUtf16(c.Said)))
            << past->Reason.toStdString();
        EXPECT_FALSE(past->Printed);
        const std::optional<TypedOutcome> top = Type(c.Type, *field, QString::fromUtf16(c.Top));
        ASSERT_TRUE(top.has_value());
        EXPECT_EQ(top->Reason.toStdString(), "");
    }
}

// The statutory interest calculator as the user starts it, its amount typed and calculated:
// Esc and the close box ask, and "Nie" keeps the program with its figures; the launcher's close
// asks too, and "Tak" ends the program, its rate tables written.
TEST(CalcProgramsAloneTest, TypedFiguresAreKeptUnlessTheUserDropsThem)
{
    TempDir sockets;
    ScopedEnv runtime("XDG_RUNTIME_DIR", QFile::encodeName(sockets.Path()));
    ScopedXdgHome home;
    const TCalcType type = cvtStatutoryInterest;
    RunningCalc calc(type);
    ASSERT_TRUE(calc.Running()) << calc.Errors().toStdString();
    const std::optional<QString> shown = Ask(type, "print\tEAmount=4380");
    ASSERT_TRUE(shown.has_value() && !shown->isEmpty()) << calc.Errors().toStdString();
    for (const QByteArray way : {"esc", "close"}) {
        SCOPED_TRACE(way.toStdString());
        EXPECT_EQ(Ask(type, "answer\tNie"), u"1"_s);
        EXPECT_EQ(Ask(type, "leave\t" + way), u"0"_s) << "Nie keeps the window";
        // Printed again from the figures kept, as they were.
        EXPECT_EQ(Ask(type, "print"), shown);
    }
    for (std::uint8_t kind : RateTablesOf(type))
        QFile::remove(RateTablePath(kind));
    EXPECT_EQ(Ask(type, "answer\tTak"), u"1"_s);
    EXPECT_TRUE(TCalcLauncher(QStringLiteral(LG_BINARY_DIR), {}).ShutDownCalc(type));
    int exitCode = -1;
    ASSERT_TRUE(calc.Finished(exitCode)) << "Tak ends the program";
    EXPECT_EQ(exitCode, 0);
    for (std::uint8_t kind : RateTablesOf(type))
        EXPECT_TRUE(QFile::exists(RateTablePath(kind))) << int(kind);
}

// The tax interest calculator as the user starts it, its amount typed and calculated: the
// window's close box pressed while the window's own question is up (asked as the window closes,
// asked at Esc) leaves the question to answer, and "Nie" keeps the program with its figures.
TEST(CalcProgramsAloneTest, TheCloseBoxLeavesTheWindowsQuestionToAnswer)
{
    TempDir sockets;
    ScopedEnv runtime("XDG_RUNTIME_DIR", QFile::encodeName(sockets.Path()));
    ScopedXdgHome home;
    const TCalcType type = cvtTaxInterest;
    RunningCalc calc(type);
    ASSERT_TRUE(calc.Running()) << calc.Errors().toStdString();
    const std::optional<QString> shown = Ask(type, "print\tEAmount=365000");
    ASSERT_TRUE(shown.has_value() && !shown->isEmpty()) << calc.Errors().toStdString();
    for (const QByteArray way : {"close", "esc"}) {
        SCOPED_TRACE(way.toStdString());
        EXPECT_EQ(Ask(type, "answer\t" + u"×"_s.toUtf8()), u"1"_s);
        EXPECT_EQ(Ask(type, "answer\tNie"), u"1"_s);
        EXPECT_EQ(Ask(type, "leave\t" + way), u"0"_s) << "Nie keeps the window";
        EXPECT_EQ(Ask(type, "print"), shown) << calc.Errors().toStdString();
    }
}

// A first start in an empty home: the interest calculators find the rate tables shipped beside
// them, start without a warning and keep them as the user's tables.
TEST(CalcProgramsAloneTest, AFirstStartNeedsNoFileOfTheUsers)
{
    TempDir sockets;
    ScopedEnv runtime("XDG_RUNTIME_DIR", QFile::encodeName(sockets.Path()));
    TempDir home;
    ScopedEnv homeVariable("HOME", QFile::encodeName(home.Path()));
    ScopedEnv noData("XDG_DATA_HOME", std::nullopt);
    for (TCalcType type : {cvtCommercialInterest, cvtStatutoryInterest, cvtTaxInterest}) {
        SCOPED_TRACE(CalcProgramFile(type).toStdString());
        {
            RunningCalc calc(type);
            ASSERT_TRUE(calc.Running()) << calc.Errors().toStdString();
        }
        for (std::uint8_t kind : RateTablesOf(type)) {
            QFile file(RateTablePath(kind));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            EXPECT_TRUE(file.fileName().startsWith(home.Path() + u"/.local/share/"_s));
            EXPECT_EQ(file.readAll(), Vartaxcalc::DefaultRatesTableFile(kind));
        }
    }
}

// The rate tables the build writes beside the programs are read by every user who runs them,
// not only by the one who built them.
TEST(CalcProgramsAloneTest, ShippedRateTablesAreReadableByEveryone)
{
    for (std::uint8_t kind = 1; const RateTableKind* k = FindRateTableKind(kind); ++kind) {
        const QString path = QStringLiteral(LG_BINARY_DIR "/") + QString::fromUtf16(k->FileName);
        SCOPED_TRACE(path.toStdString());
        ASSERT_TRUE(QFileInfo::exists(path));
        EXPECT_EQ(QFile::permissions(path) &
                      (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                       QFile::ReadOther | QFile::WriteOther),
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
}

TEST(CalcProgramsAloneTest, TheVerifierNeedsNoLibrary)
{
    TempDir sockets;
    ScopedEnv runtime("XDG_RUNTIME_DIR", QFile::encodeName(sockets.Path()));
    TempDir folder;
    const QString program = folder.File(u"zivezurivuv"_s);
    ASSERT_TRUE(QFile::copy(QStringLiteral(LG_BINARY_DIR "/zivezurivuv"), program));
    QProcess process;
    process.start(program, {});
    TCalcLauncher launcher(folder.Path(), {});
    ASSERT_TRUE(WaitUntilRunning(launcher, cvtIdentifiers, process))
        << process.readAllStandardError().toStdString();
    EXPECT_TRUE(launcher.ShutDownCalc(cvtIdentifiers));
    EXPECT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 0);
}

// A rate table beside the program seeds the user's table at the first start (no warning); the
// close writes it into the user's data folder. The shared libraries come from "../Shared/".
TEST(CalcProgramsAloneTest, RateTablesBesideTheProgramSeedTheUsersTables)
{
    TempDir sockets;
    ScopedEnv runtime("XDG_RUNTIME_DIR", QFile::encodeName(sockets.Path()));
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
    ASSERT_TRUE(WaitUntilRunning(launcher, cvtStatutoryInterest, process))
        << process.readAllStandardError().toStdString();
    EXPECT_TRUE(launcher.ShutDownCalc(cvtStatutoryInterest));
    ASSERT_TRUE(process.waitForFinished(10000));
    for (std::uint8_t kind : {2, 3}) {
        QFile written(RateTablePath(kind));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << int(kind);
        EXPECT_EQ(written.readAll(), seed.ToBytes());
    }
}

// The channels lie in the user's own folder, open to no one else; the main program's quit closes
// only the calculators it started: one the user started, or another main program, goes on.
TEST(CalcProgramsAloneTest, ALaunchersQuitClosesOnlyTheCalculatorsItStarted)
{
    TempDir sockets;
    ScopedEnv runtime("XDG_RUNTIME_DIR", QFile::encodeName(sockets.Path()));
    ScopedXdgHome home;
    const QString folder = QStringLiteral(LG_BINARY_DIR);
    TCalcLauncher launcher(folder, {&StartCalcProgram, {}});
    struct Started
    {
        TCalcType Type;
        QStringList Arguments; // empty: through the launcher
    };
    const Started started[] = {
        {cvtIdentifiers, {}},                             // by the user
        {cvtMileage, {u"--launcher=0123456789abcdef"_s}}, // by another main program
    };
    QProcess others[std::size(started)];
    for (std::size_t i = 0; i < std::size(started); ++i) {
        others[i].start(folder + u'/' + CalcProgramFile(started[i].Type), started[i].Arguments);
        ASSERT_TRUE(WaitUntilRunning(launcher, started[i].Type, others[i]))
            << others[i].readAllStandardError().toStdString();
    }
    ASSERT_TRUE(launcher.RunCalc(cvtDepreciation)); // started here, detached
    bool up = false;
    for (int i = 0; i < 300 && !(up = launcher.IsCalcRunning(cvtDepreciation)); ++i)
        QThread::msleep(100);
    ASSERT_TRUE(up);
    for (const TCalcType type : {cvtIdentifiers, cvtMileage, cvtDepreciation}) {
        SCOPED_TRACE(CalcProgramFile(type).toStdString());
        EXPECT_EQ(CalcChannel(type), sockets.File(CalcWindowClass(type)));
        EXPECT_TRUE(QFileInfo(CalcChannel(type)).exists());
    }
    EXPECT_EQ(QFile::permissions(sockets.Path()) &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              0);

    launcher.ShutDownAllCalcs();
    bool closed = false;
    for (int i = 0; i < 300 && !(closed = !launcher.IsCalcRunning(cvtDepreciation)); ++i)
        QThread::msleep(100);
    EXPECT_TRUE(closed);
    for (std::size_t i = 0; i < std::size(started); ++i) {
        SCOPED_TRACE(CalcProgramFile(started[i].Type).toStdString());
        EXPECT_FALSE(others[i].waitForFinished(1000));
        EXPECT_TRUE(launcher.IsCalcRunning(started[i].Type));
        EXPECT_TRUE(launcher.ShutDownCalc(started[i].Type)); // the user closes it
        EXPECT_TRUE(others[i].waitForFinished(10000));
    }
    if (!closed)
        launcher.ShutDownCalc(cvtDepreciation);
}

} // namespace
