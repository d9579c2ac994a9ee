// The JPK_PKPIR and JPK_VAT creation drivers behind scripted windows: the proposed file names,
// what the window's entries make of the file, and the loop of attempts, in which every refusal
// goes back to the parameters window and leaves no file.
#include "Company.h"
#include "JpkPkpirGui.h"
#include "JpkV7WindowsTestSupport.h"
#include "JpkVatGui.h"
#include "SchemaValidation.h"
#include "ScriptedUi.h"
#include "XsdLines.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

TEST(JpkPkpirVatRules, TheProposedFileNamesNameThePeriod)
{
    EXPECT_EQ(JpkPkpirDefaultFileName(EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31)),
              u"JPK_PKPIR_2024-01-01_2024-12-31.xml"_s);
    // A period of one day still names both ends, so the date appears twice.
    EXPECT_EQ(JpkPkpirDefaultFileName(EncodeDate(2025, 3, 5), EncodeDate(2025, 3, 5)),
              u"JPK_PKPIR_2025-03-05_2025-03-05.xml"_s);
    // The function gets a period number and a year, with no word on whether the number is a month
    // or a quarter. It is padded to two digits, 3 becoming 03.
    EXPECT_EQ(JpkVatDefaultFileName(3, 2024), u"JPK_VAT_03_2024.xml"_s);
    EXPECT_EQ(JpkVatDefaultFileName(2, 2024), u"JPK_VAT_02_2024.xml"_s); // the second quarter
    EXPECT_EQ(JpkVatDefaultFileName(12, 2025), u"JPK_VAT_12_2025.xml"_s);
}

// Used both for the periods the windows report and for the entries put into the book, so that the
// entries fall inside the periods.
constexpr int kYear = 2024;

// Each showing answers from the script; OK hands over the book of id 1 unless NoBook.
template <typename View> struct ParametersDouble : View
{
    // Counts the calls, so that the tests can tell one preparation from several showings.
    void Prepare() override { ++Prepared; }
    void SetSelectedBooks(TBooksList* books) override { Books = books; }
    int ShowModal(QWidget*) override
    {
        // A script that has run out answers as if the user left the window, which is how the
        // refusal tests end their loop.
        const int result = Show.Next();
        if (result == kIdOk && Books && !NoBook)
            Books->CreateItem()->SetId(1);
        return result;
    }

    Answers Show;
    bool NoBook = false;
    int Prepared = 0;
    // The driver's list, not owned. It is valid only during an attempt, and the refusal tests
    // check that the driver sets it back to null.
    TBooksList* Books = nullptr;
};

// The answers of a complete JPK_PKPIR window for the whole of 2024. TaxOffice is a field because
// RejectAValue and the mending step change it between attempts.
struct PkpirParameters : ParametersDouble<JpkPkpirParametersView>
{
    TDateTime GetDateFrom() const override { return EncodeDate(kYear, 1, 1); }
    TDateTime GetDateTo() const override { return EncodeDate(kYear, 12, 31); }
    QString GetTaxOfficeCode() const override { return TaxOffice; }
    QString GetFullName() const override { return u"Jan Kowalski"_s; }
    QString GetNip() const override { return u"1111111111"_s; }
    QString GetRegon() const override { return u"123456785"_s; }
    QString GetVoivodship() const override { return u"mazowieckie"_s; }
    QString GetCounty() const override { return {}; }
    QString GetCommune() const override { return {}; }
    QString GetStreet() const override { return u"Polna"_s; }
    QString GetHouseNo() const override { return u"7"_s; }
    QString GetFlatNo() const override { return {}; }
    QString GetCity() const override { return u"Łódź"_s; }
    QString GetPostalCode() const override { return u"90-001"_s; }
    QString GetPostOffice() const override { return u"Łódź"_s; }

    QString TaxOffice = u"1471"_s;
};

// The answers of a JPK_VAT window for March 2024, with a natural person as the taxpayer.
struct VatParameters : ParametersDouble<JpkVatParametersView>
{
    VatParameters()
    {
        Company.Vatid.SetAsString(u"1111111111"_s);
        Company.FirstName.SetAsString(u"Jan"_s);
        Company.LastName.SetAsString(u"Kowalski"_s);
    }
    TDateTime GetDateFrom() const override { return EncodeDate(kYear, 3, 1); }
    TDateTime GetDateTo() const override { return EncodeDate(kYear, 3, 31); }
    int GetPeriodNo() const override { return 3; }
    int GetYear() const override { return kYear; }
    // One number drives both answers: 0 means a first filing, while 2 means correction number 2.
    bool IsCorrection() const override { return CorrectionNo != 0; }
    int GetCorrectionNo() const override { return CorrectionNo; }
    const TCompany* GetCompany() const override { return &Company; }

    int CorrectionNo = 0;
    TCompany Company;
};

enum class File
{
    Pkpir,
    Vat
};

// Forms part of the generated test names, so it has to give letters, digits or underscores and a
// different text for each value.
std::string Name(File file)
{
    return file == File::Pkpir ? "Pkpir" : "Vat";
}

// Holds the scripted windows and everything they record. The drivers are built on these members
// and call back into the fixture, so a driver must not outlive it. The members are public because
// the scripts in kRefusals reach them from outside the class.
class JpkPkpirVatAttempts : public testing::Test
{
public:
    void SetUp() override
    {
        UseLedgerFactory();
        ASSERT_TRUE(FFolder.isValid());
    }

    // The report and confirmation windows: each records what it was shown and then takes its
    // answer from its script. FAfterReport runs once the answer is taken but before the driver
    // gets it, which lets a test change the entries between two attempts.
    JpkResultWindows Results()
    {
        return {[this](const QStringList& report, QWidget*) {
                    FReports << report;
                    const int answer = FReport.Next();
                    if (FAfterReport)
                        FAfterReport();
                    return answer;
                },
                [this](const XsdLines& xml, QWidget*) {
                    FConfirmed = xml.Text();
                    return FConfirm.Next();
                }};
    }
    // Stands in for reading the book's contents and runs once per attempt that gets past the
    // parameters. An ASSERT in here leaves this function alone and the test goes on; it also
    // requires the return type to stay void.
    void LoadBook(TBooksList& books)
    {
        ++FLoads;
        if (FBookGone) {
            // Empties the driver's list, as if the chosen book had been deleted in the meantime.
            books.DeleteItemAt(0);
            return;
        }
        ASSERT_EQ(books.GetCount(), 1);
        EXPECT_EQ(books.GetItem(0)->Id(), 1u);
        // One book serves both kinds of file: it is filled with the year's entries first, and then
        // with the columns JPK_PKPIR needs.
        FillJpkV7Book(*books.GetItem(0), kYear);
        FillJpkPkpirColumns(*books.GetItem(0));
    }
    // Both drivers get the same report, confirmation and loading parts and differ in their
    // parameters window. The last part of the JPK_VAT one is the text expected later in
    // NazwaSystemu.
    std::unique_ptr<JpkCreationDriver> Driver(File file)
    {
        const auto load = [this](TBooksList& books) { LoadBook(books); };
        if (file == File::Pkpir)
            return std::make_unique<TJpkPkpirGui>(JpkPkpirGuiParts{FUi, FPkpir, Results(), load});
        return std::make_unique<TJpkVatGui>(
            JpkVatGuiParts{FUi, FVat, Results(), load, u"Ledgerline 26.0"_s});
    }
    Answers& Parameters(File file) { return file == File::Pkpir ? FPkpir.Show : FVat.Show; }
    // Makes the build reject one value: an office outside the code list, a correction number
    // past 999.
    void RejectAValue(File file)
    {
        if (file == File::Pkpir)
            FPkpir.TaxOffice = u"0000"_s;
        else
            FVat.CorrectionNo = 1000;
    }
    // Spelled out instead of built by the default-name functions, so a change in those shows up as
    // a failure. The periods are the ones the two parameter doubles report.
    QString FileName(File file) const
    {
        return file == File::Pkpir ? u"JPK_PKPIR_2024-01-01_2024-12-31.xml"_s
                                   : u"JPK_VAT_03_2024.xml"_s;
    }
    QString Path(File file) const { return FFolder.filePath(FileName(file)); }
    QStringList Files() const { return QDir(FFolder.path()).entryList(QDir::Files); }
    // Opened without the text flag, so the line ends arrive as they were written. A file that
    // cannot be opened reads as empty, and the comparisons then fail.
    QByteArray Saved(File file) const
    {
        QFile saved(Path(file));
        return saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
    }

    QTemporaryDir FFolder;
    ScriptedUi FUi;
    PkpirParameters FPkpir;
    VatParameters FVat;
    Answers FReport;
    Answers FConfirm;
    QList<QStringList> FReports;
    QByteArray FConfirmed;
    std::function<void()> FAfterReport;
    bool FBookGone = false;
    int FLoads = 0;
};

class JpkPkpirVatFiles : public JpkPkpirVatAttempts, public testing::WithParamInterface<File>
{
};

// The file is the confirmed text with CR LF line ends and no byte-order mark, valid under the
// official schema, with what the window gave in its header.
TEST_P(JpkPkpirVatFiles, AConfirmedFileIsSavedAsTheConfirmedLines)
{
    const File file = GetParam();
    Parameters(file).Results = {kIdOk};
    FConfirm.Results = {kIdOk};
    FUi.AnswerSaveFile(FileDialogResult{{Path(file)}});
    const auto driver = Driver(file);
    EXPECT_TRUE(driver->Execute(nullptr));
    // The sum covers both windows: the driver prepares its own once and leaves the other alone.
    EXPECT_EQ(FPkpir.Prepared + FVat.Prepared, 1);
    EXPECT_EQ(Parameters(file).Shown, 1);
    EXPECT_TRUE(FReports.isEmpty())
        << (FReports.isEmpty() ? QString() : FReports[0].join(u'\n')).toStdString();
    const FileDialogRequest& request = FUi.Questions().back().File;
    EXPECT_EQ(request.FileName, FileName(file));
    EXPECT_EQ(request.DefaultExt, u"xml"_s);
    EXPECT_EQ(request.Filter, u"Dokumenty XML (*.xml)|*.xml|Wszystkie pliki (*.*)|*.*"_s);
    const QByteArray bytes = Saved(file);
    EXPECT_EQ(bytes, FConfirmed);
    EXPECT_TRUE(bytes.startsWith("<?xml"));
    EXPECT_TRUE(bytes.endsWith("</JPK>\r\n"));
    // The counts agree only if every LF follows a CR; a single bare LF would make the first one
    // larger.
    EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
    // The folder holds the saved file and nothing else, so no temporary file is left beside it.
    EXPECT_EQ(Files(), QStringList{FileName(file)});
    if (file == File::Pkpir) {
        EXPECT_TRUE(ValidatesAgainstSchema(bytes, u"jpk/Schemat_JPK_PKPIR(2)_v1-0.xsd"_s));
        EXPECT_TRUE(bytes.contains("<KodUrzedu>1471</KodUrzedu>"));
        // The element may be written with or without the prefix; either form is accepted.
        EXPECT_TRUE(bytes.contains("<etd:Miejscowosc>Łódź</etd:Miejscowosc>") ||
                    bytes.contains("<Miejscowosc>Łódź</Miejscowosc>"));
        // The period decides how much of the book is used: the whole year gives five rows here,
        // while March alone gives one sale and one purchase in the JPK_VAT branch.
        EXPECT_EQ(bytes.count("<PKPIRWiersz "), 5); // the year's five entries
    } else {
        EXPECT_TRUE(ValidatesAgainstSchema(bytes, u"jpk/Schemat_JPK_VAT(3)_v1-1.xsd"_s));
        EXPECT_TRUE(bytes.contains("<CelZlozenia>0</CelZlozenia>"));
        EXPECT_TRUE(bytes.contains("<NazwaSystemu>Ledgerline 26.0</NazwaSystemu>"));
        EXPECT_TRUE(bytes.contains("<DataOd>2024-03-01</DataOd>"));
        EXPECT_EQ(bytes.count("<SprzedazWiersz>"), 1); // March's sale
        EXPECT_EQ(bytes.count("<ZakupWiersz>"), 1);    // March's purchase
    }
}

// A rejected value is reported in the form of every JPK creation; refusing the report goes back
// to the parameters, and the next attempt starts with an empty report.
TEST_P(JpkPkpirVatFiles, ARejectedValueIsReportedAndANewAttemptStartsAfresh)
{
    const File file = GetParam();
    RejectAValue(file);
    // Sets both windows whichever file is being made; the driver reads only its own, so the other
    // change has no effect.
    FAfterReport = [this] { // the user mends the value before the second attempt
        FPkpir.TaxOffice = u"1471"_s;
        FVat.CorrectionNo = 2;
    };
    Parameters(file).Results = {kIdOk, kIdOk};
    FReport.Results = {kIdCancel};
    // One answer is enough: the first attempt stops at the report and does not reach the
    // confirmation.
    FConfirm.Results = {kIdOk};
    FUi.AnswerSaveFile(FileDialogResult{{Path(file)}});
    const auto driver = Driver(file);
    EXPECT_TRUE(driver->Execute(nullptr));
    ASSERT_EQ(FReports.size(), 1);
    ASSERT_EQ(FReports[0].size(), 1);
    EXPECT_EQ(FReports[0][0], file == File::Pkpir
                                  ? u"Nieprawidłowa lub niedopuszczalna wartość (\"0000\") pola "
                                    "\"KodUrzedu\" struktury JPK."_s
                                  : u"Nieprawidłowa lub niedopuszczalna wartość (\"1000\") pola "
                                    "\"CelZlozenia\" struktury JPK."_s);
    // The first attempt put one line into its report. An empty list now shows that the line was
    // not carried over into the second.
    ASSERT_NE(driver->Errors(), nullptr);
    EXPECT_TRUE(driver->Errors()->isEmpty());
    EXPECT_EQ(Parameters(file).Shown, 2);
    // The contents are loaded again for the second attempt instead of being reused.
    EXPECT_EQ(FLoads, 2);
    if (file == File::Vat) {
        EXPECT_TRUE(Saved(file).contains("<CelZlozenia>2</CelZlozenia>"));
    }
}

INSTANTIATE_TEST_SUITE_P(Drivers, JpkPkpirVatFiles, testing::Values(File::Pkpir, File::Vat),
                         [](const testing::TestParamInfo<File>& file) { return Name(file.param); });

// Each refusal after the parameters window shows it again; leaving it then ends without a file.
struct Refusal
{
    const char* Name;
    // A plain function pointer, so the lambdas in the table can capture nothing and reach the
    // fixture through their argument.
    void (*Script)(JpkPkpirVatAttempts& t, File file);
    // Two by default: the showing answered with OK and the one after the refusal, which the script
    // leaves unanswered and so ends the loop.
    int ParameterShowings = 2;
};

// ReportRefused and ConfirmationRefused set no answer for the window in question, since an empty
// script already refuses. ParametersLeft takes away the OK the test has set, so its window is
// shown once.
const Refusal kRefusals[] = {
    {"ParametersLeft", [](JpkPkpirVatAttempts& t, File f) { t.Parameters(f).Results = {}; }, 1},
    {"ReportRefused", [](JpkPkpirVatAttempts& t, File f) { t.RejectAValue(f); }},
    {"ConfirmationRefused", [](JpkPkpirVatAttempts&, File) {}},
    {"SaveCancelled",
     [](JpkPkpirVatAttempts& t, File) {
         t.FConfirm.Results = {kIdOk};
         // No value stands for a save dialog closed without choosing a file.
         t.FUi.AnswerSaveFile(std::nullopt);
     }},
    {"WriteFails",
     [](JpkPkpirVatAttempts& t, File) {
         t.FConfirm.Results = {kIdOk};
         // The folder "none" is not created anywhere, so the file cannot be opened for writing.
         // The answer below is for the message that follows the failure.
         t.FUi.AnswerSaveFile(FileDialogResult{{t.FFolder.filePath(u"none/x.xml"_s)}});
         t.FUi.AnswerMessage(kIdOk);
     }},
};

class JpkPkpirVatRefusals : public JpkPkpirVatAttempts,
                            public testing::WithParamInterface<std::tuple<File, Refusal>>
{
};

TEST_P(JpkPkpirVatRefusals, GoBackToTheParametersAndLeaveNoFile)
{
    const auto& [file, refusal] = GetParam();
    Parameters(file).Results = {kIdOk};
    // Runs after the OK has been set, so that a script can replace it.
    refusal.Script(*this, file);
    const auto driver = Driver(file);
    EXPECT_FALSE(driver->Execute(nullptr));
    EXPECT_EQ(Parameters(file).Shown, refusal.ParameterShowings);
    // Still one preparation after two showings: going back keeps the user's entries instead of
    // loading them again.
    EXPECT_EQ(FPkpir.Prepared + FVat.Prepared, 1);
    EXPECT_EQ(FPkpir.Books, nullptr); // the attempt's list is gone with it
    EXPECT_EQ(FVat.Books, nullptr);
    EXPECT_TRUE(Files().isEmpty());
    // Proves that the dialogs and messages in the script were really asked for. A driver that gave
    // up before the save dialog would leave an answer unused.
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// Two files by five refusals make ten cases, with names such as PkpirSaveCancelled and
// VatWriteFails.
INSTANTIATE_TEST_SUITE_P(Steps, JpkPkpirVatRefusals,
                         testing::Combine(testing::Values(File::Pkpir, File::Vat),
                                          testing::ValuesIn(kRefusals)),
                         [](const testing::TestParamInfo<std::tuple<File, Refusal>>& p) {
                             return Name(std::get<0>(p.param)) + std::get<1>(p.param).Name;
                         });

// A book that went away after the parameters window: the JPK_PKPIR creation has nothing to make a
// file of and ends; the JPK_VAT creation makes the file without rows.
TEST_F(JpkPkpirVatAttempts, ABookGoneMeanwhileEndsTheBookFileOnly)
{
    FBookGone = true;
    FPkpir.Show.Results = {kIdOk};
    EXPECT_FALSE(Driver(File::Pkpir)->Execute(nullptr));
    // One showing and no confirmation: the driver ends outright here and does not return to the
    // parameters as it does after a refusal.
    EXPECT_EQ(FPkpir.Show.Shown, 1);
    EXPECT_EQ(FConfirm.Shown, 0);

    // The JPK_VAT half shares the fixture with the half above. The confirmation script is still
    // unused, so its first answer goes to this driver.
    FVat.Show.Results = {kIdOk};
    FConfirm.Results = {kIdOk};
    FUi.AnswerSaveFile(FileDialogResult{{Path(File::Vat)}});
    EXPECT_TRUE(Driver(File::Vat)->Execute(nullptr));
    const QByteArray bytes = Saved(File::Vat);
    // A file without sale or purchase rows still has to pass the official schema.
    EXPECT_TRUE(ValidatesAgainstSchema(bytes, u"jpk/Schemat_JPK_VAT(3)_v1-1.xsd"_s));
    EXPECT_FALSE(bytes.contains("<SprzedazWiersz>"));
    EXPECT_FALSE(bytes.contains("<ZakupWiersz>"));
}

} // namespace
