// The JPK_V7 creation driver behind scripted windows: its rules (schema version, dates, file
// name, report lines) and its loop of attempts, in which every refusal goes back to the
// parameters window and leaves no file.
#include "JpkV7DeclarationData.h"
#include "JpkV7Gui.h"
#include "JpkV7WindowsTestSupport.h"
#include "Jpkv7_v3_0.h"
#include "SchemaValidation.h"
#include "ScriptedUi.h"
#include "XsdAtom.h"
#include "XsdElement.h"
#include "XsdLines.h"
#include "XsdValue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// January 2026 is the month where the scope decides. JpkV7SchemaOf gets 1 January for each of its
// cases, yet scopes 1, 3 and 4 stay on V2 while 5 to 8 take V3. That fits the dates in the next
// test: scope 4 covers January alone, 5 and 6 cover February and March, and 7 and 8 run to the end
// of the quarter. The date by itself is therefore not enough to choose the version.
TEST(JpkV7Rules, TheSchemaVersionFollowsThePeriodAndTheScope)
{
    const struct
    {
        int Year, Month, Scope;
        JpkV7Schema Schema;
    } kCases[] = {
        {2021, 12, 3, JpkV7Schema::V1}, {2022, 1, 3, JpkV7Schema::V2},
        {2025, 10, 8, JpkV7Schema::V2}, {2026, 1, 1, JpkV7Schema::V2},
        {2026, 1, 3, JpkV7Schema::V2},  {2026, 1, 4, JpkV7Schema::V2},
        {2026, 1, 5, JpkV7Schema::V3},  {2026, 1, 6, JpkV7Schema::V3},
        {2026, 1, 7, JpkV7Schema::V3},  {2026, 1, 8, JpkV7Schema::V3},
        {2026, 2, 1, JpkV7Schema::V3},  {2027, 1, 1, JpkV7Schema::V3},
    };
    // The other rows pin the edges: December 2021 is still V1 and January 2022 is V2, and from
    // February 2026 even scope 1 gives V3.
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.Year) + "-" + std::to_string(c.Month) + " scope " +
                     std::to_string(c.Scope));
        EXPECT_EQ(JpkV7SchemaOf(EncodeDate(c.Year, c.Month, 1), c.Scope), c.Schema);
    }
}

// Scopes 4, 5 and 6 pick the first, second and third month out of the quarter passed in, 7 and 8
// keep the whole quarter, and 3 returns its dates unchanged. For example, scope 5 with 1 January
// to 31 March 2026 gives 1 to 28 February.
TEST(JpkV7Rules, TheDatesFollowTheScope)
{
    const TDateTime quarterStart = EncodeDate(2026, 1, 1);
    const TDateTime quarterEnd = EncodeDate(2026, 3, 31);
    const struct
    {
        // Start and End are what JpkV7DatesOf is given; From and To are what it must return.
        int Scope;
        TDateTime Start, End, From, To;
    } kCases[] = {
        {4, quarterStart, quarterEnd, quarterStart, EncodeDate(2026, 1, 31)},
        {5, quarterStart, quarterEnd, EncodeDate(2026, 2, 1), EncodeDate(2026, 2, 28)},
        {6, quarterStart, quarterEnd, EncodeDate(2026, 3, 1), quarterEnd},
        {7, quarterStart, quarterEnd, quarterStart, quarterEnd},
        {8, quarterStart, quarterEnd, quarterStart, quarterEnd},
        // A leap February and a quarter that ends a year.
        {5, EncodeDate(2024, 1, 1), EncodeDate(2024, 3, 31), EncodeDate(2024, 2, 1),
         EncodeDate(2024, 2, 29)},
        {4, EncodeDate(2025, 10, 1), EncodeDate(2025, 12, 31), EncodeDate(2025, 10, 1),
         EncodeDate(2025, 10, 31)},
        {6, EncodeDate(2025, 10, 1), EncodeDate(2025, 12, 31), EncodeDate(2025, 12, 1),
         EncodeDate(2025, 12, 31)},
        {3, EncodeDate(2026, 2, 1), EncodeDate(2026, 2, 28), EncodeDate(2026, 2, 1),
         EncodeDate(2026, 2, 28)},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.Scope);
        const JpkV7Dates dates = JpkV7DatesOf(c.Scope, c.Start, c.End);
        EXPECT_EQ(dates.From, c.From);
        EXPECT_EQ(dates.To, c.To);
    }
}

// The second argument changes its meaning with the scope: a month for scopes 1 and 3, a quarter
// for 5 and 8. Both are padded to two digits, so quarter 2 of 2024 under scope 5 gives "02", which
// reads like a month; only the K in place of M tells them apart.
TEST(JpkV7Rules, TheProposedFileNameNamesTheFormAndThePeriod)
{
    EXPECT_EQ(JpkV7DefaultFileName(1, 1, 2026), u"JPK-V7M_01_2026.xml"_s);
    EXPECT_EQ(JpkV7DefaultFileName(3, 12, 2025), u"JPK-V7M_12_2025.xml"_s);
    // The quarterly record scopes propose the quarter.
    EXPECT_EQ(JpkV7DefaultFileName(5, 2, 2024), u"JPK-V7K_02_2024.xml"_s);
    EXPECT_EQ(JpkV7DefaultFileName(8, 4, 2027), u"JPK-V7K_04_2027.xml"_s);
}

TEST(JpkV7Rules, AReportLineNamesTheElementOrTheAttributeAndItsElement)
{
    JpkV7_v3_0::TJpkV7 binding;
    binding.Initialize();
    auto& jpk = *binding.GetJPK();
    EXPECT_EQ(
        JpkInvalidValueLine(*jpk.Deklaracja.PozycjeSzczegolowe.P_10->Value(), u"abc"_s),
        u"Nieprawidłowa lub niedopuszczalna wartość (\"abc\") pola \"P_10\" struktury JPK."_s);
    // The member is called KodFormularzaV7M, but the line below must report the element as
    // "KodFormularza", so the text cannot be built from member names.
    TXsdAttribute* code = jpk.Naglowek.KodFormularzaV7M.FindAttribute(u"kodSystemowy"_s);
    ASSERT_NE(code, nullptr);
    // The refused text is quoted as it stands: the quotation mark inside x"y is neither escaped
    // nor dropped.
    EXPECT_EQ(JpkInvalidValueLine(*code->Value(), u"x\"y"_s),
              u"Nieprawidłowa lub niedopuszczalna wartość (\"x\"y\") atrybutu \"kodSystemowy\" "
              "pola \"KodFormularza\" struktury JPK."_s);
}

// A scope that already suits the mode is kept, such as 2 for monthly and 6 or 7 for quarterly. One
// that does not is replaced by a default: monthly turns 5 and 8 into 3, quarterly turns 1 and 3
// into 8.
TEST(JpkV7Rules, ThePeriodModeAndTheScopeKeepEachOtherInStep)
{
    const struct
    {
        bool Quarterly;
        int Scope, Result;
    } kCases[] = {{false, 5, 3}, {false, 8, 3}, {false, 2, 2}, {true, 1, 8},
                  {true, 3, 8},  {true, 6, 6},  {true, 7, 7}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.Scope);
        EXPECT_EQ(JpkV7ScopeForPeriodMode(c.Quarterly, c.Scope), c.Result);
    }
}

// A text of blanks counts as missing, for the last name as for the e-mail. A partnership is judged
// by its full name: first and last name may be empty there, and having them does not make up for a
// missing full name.
TEST(JpkV7Rules, TheTaxpayerIsIncompleteWithoutTheDataOfItsKind)
{
    const struct
    {
        bool Partnership;
        const char *Vatid, *Email, *FullName, *First, *Last;
        bool Incomplete;
    } kCases[] = {
        {false, "1111111111", "a@b.pl", "", "Jan", "Kowalski", false},
        {false, "1111111111", "a@b.pl", "", "Jan", "  ", true},
        {false, "1111111111", " ", "", "Jan", "Kowalski", true},
        {false, "", "a@b.pl", "", "Jan", "Kowalski", true},
        {true, "1111111111", "a@b.pl", "Firma Sp. z o.o.", "", "", false},
        {true, "1111111111", "a@b.pl", "", "Jan", "Kowalski", true},
    };
    for (const auto& c : kCases) {
        TCompany company;
        company.Partnership.SetValue(c.Partnership);
        company.Vatid.SetAsString(QString::fromUtf8(c.Vatid));
        company.Email.SetAsString(QString::fromUtf8(c.Email));
        company.FullName.SetAsString(QString::fromUtf8(c.FullName));
        company.FirstName.SetAsString(QString::fromUtf8(c.First));
        company.LastName.SetAsString(QString::fromUtf8(c.Last));
        EXPECT_EQ(JpkV7TaxpayerIncomplete(company), c.Incomplete) << c.Vatid << c.Email << c.Last;
    }
}

// ---- The loop of attempts behind scripted windows.

struct ParametersDouble : JpkV7ParametersView
{
    void Prepare() override { ++Prepared; }
    // These are plain pointers to lists owned by the attempt. The driver has to set them back to
    // null before the lists go, which GoBackToTheParametersAndLeaveNoFile checks through Books.
    void SetSelectedLists(TBooksList* books, TEwBooksList* ewBooks) override
    {
        Books = books;
        EwBooks = ewBooks;
    }
    int ShowModal(QWidget*) override
    {
        const int result = Show.Next();
        // OK stands for the user having picked one record, so exactly one item is added, with id 1
        // for a book and id 2 for a lump-sum record. LoadBooks and LoadEwBooks in the fixture
        // check that this very item reaches them.
        if (result == kIdOk && Books && BooksKind == 0)
            Books->CreateItem()->SetId(1);
        if (result == kIdOk && EwBooks && BooksKind == 1)
            EwBooks->CreateItem()->SetId(2);
        return result;
    }
    int GetBooksKind() const override { return BooksKind; }
    // March 2027 with scope 3 is fixed for all attempts. It calls for the V3 schema, on which
    // DeclarationDouble, the expected file name and the validation against the schema all depend.
    TDateTime GetDateFrom() const override { return EncodeDate(2027, 3, 1); }
    TDateTime GetDateTo() const override { return EncodeDate(2027, 3, 31); }
    int GetYear() const override { return 2027; }
    int GetPeriodNo() const override { return 3; }
    int GetScope() const override { return 3; }
    bool IsCorrection() const override { return false; }
    QString GetTaxOfficeCode() const override { return u"1471"_s; }
    // Points at the double's own Company, so a test may still change the taxpayer until the driver
    // runs.
    const TCompany* GetCompany() const override { return &Company; }

    Answers Show;
    int BooksKind = 0;
    int Prepared = 0;
    TBooksList* Books = nullptr;
    TEwBooksList* EwBooks = nullptr;
    TCompany Company;
};

template <typename T> struct PickerDouble : JpkV7PickerView<T>
{
    void SetEntries(BorrowingContainer<T>* entries) override { Entries = entries; }
    // Takes the count when the driver fills the picker. -1 means no entries were ever handed over,
    // which keeps that apart from an empty list, counted as 0.
    void FillResult() override { Filled = Entries ? Entries->Count() : -1; }
    void ReloadResults() override {}
    int ShowModal(QWidget*) override { return Show.Next(); }
    void ApplySelection() override {}

    BorrowingContainer<T>* Entries = nullptr;
    Answers Show;
    int Filled = -1;
};

// Ticks "Pouczenia" and leaves out what an empty page leaves out; OnShow runs while the window
// is open, OnStore when the driver stores after OK.
struct DeclarationDouble : JpkV7DeclarationView
{
    void SetDeclaration(TXsdElement* declaration) override { Declaration = declaration; }
    void LoadValues() override {}
    int ShowModal(QWidget*) override
    {
        // Runs before the scripted answer is returned, so its changes fall within the time the
        // window counts as open.
        if (OnShow && Declaration)
            OnShow(*Declaration);
        return Show.Next();
    }
    bool StoreValues(bool) override
    {
        // The schema is fixed to V3 because the period given by ParametersDouble leads there;
        // another period would need another value here.
        JpkV7DeclarationData data(JpkV7Schema::V3, *Declaration);
        data.SetPouczenia(true);
        // The return to these positions is not used by the scripted declarations, so they are
        // marked absent and stay out of the file.
        for (const char* absent : {"P_59", "P_60", "P_61", "P_ORDZU"})
            data.Position(absent)->Absent = true;
        // Comes after the marks above, so a value set here is the last word of the store. This is
        // how a test makes the driver meet a refused value after OK.
        if (OnStore)
            OnStore(*Declaration);
        return true;
    }

    TXsdElement* Declaration = nullptr;
    Answers Show;
    std::function<void(TXsdElement&)> OnShow;
    std::function<void(TXsdElement&)> OnStore;
};

class JpkV7Attempts : public testing::Test
{
public:
    // The taxpayer is complete here, so an attempt has nothing to report unless its test spoils
    // something, as "ReportRefused" does by emptying the e-mail.
    void SetUp() override
    {
        UseLedgerFactory();
        // A fatal failure in SetUp keeps the test body from running, so no attempt starts without
        // a folder to write to.
        ASSERT_TRUE(FFolder.isValid());
        FParameters.Company.Vatid.SetAsString(u"1111111111"_s);
        FParameters.Company.FirstName.SetAsString(u"Jan"_s);
        FParameters.Company.LastName.SetAsString(u"Kowalski"_s);
        FParameters.Company.Email.SetAsString(u"biuro@example.com"_s);
        FParameters.Company.BirthDate.SetValue(EncodeDate(1980, 5, 1));
    }

    // The callbacks capture this and the doubles are the fixture's members, so the driver built
    // from these parts must not outlive the test. Each test can read the counters and recorded
    // texts once Execute returns.
    JpkV7GuiParts Parts()
    {
        JpkV7GuiParts parts{FUi, FParameters, FItems, FVatRecords, {}, {}, {}, {}, {}};
        // Only the third declaration window is supplied, the one for V3. A period that leads to V1
        // or V2 would find a null here.
        parts.Declarations = {nullptr, nullptr, &FDeclaration};
        parts.Results.ShowReport = [this](const QStringList& report, QWidget*) {
            FReports << report;
            return FReport.Next();
        };
        // Keeps the text shown for confirmation, so that a test can compare it byte for byte with
        // the saved file.
        parts.Results.ConfirmXml = [this](const XsdLines& xml, QWidget*) {
            FConfirmed = xml.Text();
            return FConfirm.Next();
        };
        parts.LoadBooks = [this](TBooksList& books) {
            // A failed ASSERT inside a lambda only leaves the lambda: the test is marked as
            // failed, but the driver goes on.
            ASSERT_EQ(books.GetCount(), 1);
            EXPECT_EQ(books.GetItem(0)->Id(), 1u);
            // With only the year set, the book has no entries for the period, which makes the
            // driver ask whether to go on with an empty file.
            if (FEmptyBook)
                books.GetItem(0)->Year.SetValue(2027);
            else
                FillJpkV7Book(*books.GetItem(0), 2027);
        };
        parts.LoadEwBooks = [](TEwBooksList& records) {
            ASSERT_EQ(records.GetCount(), 1);
            EXPECT_EQ(records.GetItem(0)->Id(), 2u);
            FillJpkV7EwBook(*records.GetItem(0), 2027);
        };
        parts.SystemName = u"Ledgerline 26.0"_s;
        return parts;
    }
    QString Path() const { return FFolder.filePath(u"JPK-V7M_03_2027.xml"_s); }
    // Lists plain files and not folders. AFailedWriteShowsItsErrorAndLeavesNothing depends on it,
    // since its target is a folder.
    QStringList Files() const { return QDir(FFolder.path()).entryList(QDir::Files); }

    QTemporaryDir FFolder;
    ScriptedUi FUi;
    ParametersDouble FParameters;
    PickerDouble<TBookItem> FItems;
    PickerDouble<TVatRecord> FVatRecords;
    DeclarationDouble FDeclaration;
    Answers FReport;
    Answers FConfirm;
    QList<QStringList> FReports;
    QByteArray FConfirmed;
    bool FEmptyBook = false;
};

TEST_F(JpkV7Attempts, AConfirmedFileIsSavedAsTheConfirmedLines)
{
    FParameters.Show.Results = {kIdOk};
    FVatRecords.Show.Results = {kIdOk};
    FDeclaration.Show.Results = {kIdOk};
    FConfirm.Results = {kIdOk};
    FUi.AnswerSaveFile(FileDialogResult{{Path()}});
    TJpkV7Gui gui(Parts());
    EXPECT_TRUE(gui.Execute(nullptr));
    EXPECT_EQ(FParameters.Prepared, 1);
    EXPECT_EQ(FParameters.Show.Shown, 1);
    EXPECT_EQ(FVatRecords.Filled, 2); // the sale and the purchase of March
    // The source is a book, yet its entries go through the VAT record picker; the item picker must
    // not come up at all.
    EXPECT_EQ(FItems.Show.Shown, 0);
    // The text after << is evaluated only on failure, and the check for an empty list keeps
    // FReports[0] from being read when there is no report.
    EXPECT_TRUE(FReports.isEmpty())
        << (FReports.isEmpty() ? QString() : FReports[0].join(u'\n')).toStdString();
    // Reading the last question also shows that nothing was asked after the save dialog, such as
    // an error message.
    const FileDialogRequest& request = FUi.Questions().back().File;
    EXPECT_EQ(request.FileName, u"JPK-V7M_03_2027.xml"_s);
    EXPECT_EQ(request.DefaultExt, u"xml"_s);
    EXPECT_EQ(request.Filter, u"Dokumenty XML (*.xml)|*.xml|Wszystkie pliki (*.*)|*.*"_s);
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes, FConfirmed);
    EXPECT_TRUE(bytes.startsWith("<?xml")); // no byte-order mark
    EXPECT_TRUE(bytes.endsWith("</JPK>\r\n"));
    // Equal counts mean that each line feed belongs to a CR LF pair; a single bare "\n" would make
    // the first count larger.
    EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
    EXPECT_TRUE(bytes.contains("Dostawca &quot;Łąka&quot; &amp; syn"));
    EXPECT_TRUE(ValidatesAgainstSchema(bytes, u"jpk/Schemat_JPK_V7M(3)_v1-0E.xsd"_s));
    // The exact list also catches a temporary file left beside the target.
    EXPECT_EQ(Files(), QStringList{u"JPK-V7M_03_2027.xml"_s});
}

// Each refusal after the parameters window shows it again; leaving it then ends without a file.
struct Refusal
{
    const char* Name;
    // A plain function pointer is enough because the lambdas capture nothing; they get the running
    // fixture as an argument. They are not members of it, which is why the fixture's members are
    // public.
    void (*Script)(JpkV7Attempts& t);
    // Two by default: the first showing is answered with OK, the refusal brings the second, and
    // that one has no scripted answer and ends the run.
    int ParameterShowings = 2;
};

// The cases follow the order of the driver's steps. Each scripts the answers up to the step it
// refuses and leaves the rest out, so they rely on a window without a scripted answer counting as
// refused. "PickerCancelled" therefore needs no script of its own.
const Refusal kRefusals[] = {
    {"ParametersLeft", [](JpkV7Attempts& t) { t.FParameters.Show.Results = {}; }, 1},
    {"NoEmptyFile",
     [](JpkV7Attempts& t) {
         t.FEmptyBook = true;
         t.FUi.AnswerMessage(kIdNo);
     }},
    {"PickerCancelled", [](JpkV7Attempts&) {}},
    {"DeclarationCancelled", [](JpkV7Attempts& t) { t.FVatRecords.Show.Results = {kIdOk}; }},
    {"ReportRefused",
     [](JpkV7Attempts& t) {
         // An empty e-mail gives the driver something to report. FReport has no answer, so the
         // report itself is what gets refused.
         t.FParameters.Company.Email.SetAsString({});
         t.FVatRecords.Show.Results = {kIdOk};
         t.FDeclaration.Show.Results = {kIdOk};
     }},
    {"ConfirmationRefused",
     [](JpkV7Attempts& t) {
         t.FVatRecords.Show.Results = {kIdOk};
         t.FDeclaration.Show.Results = {kIdOk};
     }},
    {"SaveCancelled",
     [](JpkV7Attempts& t) {
         t.FVatRecords.Show.Results = {kIdOk};
         t.FDeclaration.Show.Results = {kIdOk};
         t.FConfirm.Results = {kIdOk};
         // An empty optional is the save dialog closed without a choice, unlike a result that
         // holds a path.
         t.FUi.AnswerSaveFile(std::nullopt);
     }},
    {"WriteFails",
     [](JpkV7Attempts& t) {
         t.FVatRecords.Show.Results = {kIdOk};
         t.FDeclaration.Show.Results = {kIdOk};
         t.FConfirm.Results = {kIdOk};
         // The folder "none" does not exist, so the file cannot be created there. The answer on
         // the next line is for the error message that follows.
         t.FUi.AnswerSaveFile(FileDialogResult{{t.FFolder.filePath(u"none/x.xml"_s)}});
         t.FUi.AnswerMessage(kIdOk);
     }},
};

class JpkV7Refusals : public JpkV7Attempts, public testing::WithParamInterface<Refusal>
{
};

TEST_P(JpkV7Refusals, GoBackToTheParametersAndLeaveNoFile)
{
    // Set before the case's script runs, so that "ParametersLeft" can replace it with no answer at
    // all.
    FParameters.Show.Results = {kIdOk};
    GetParam().Script(*this);
    TJpkV7Gui gui(Parts());
    EXPECT_FALSE(gui.Execute(nullptr));
    EXPECT_EQ(FParameters.Show.Shown, GetParam().ParameterShowings);
    // The window is prepared once for the whole run, not once per attempt, even where it is shown
    // twice.
    EXPECT_EQ(FParameters.Prepared, 1);
    EXPECT_EQ(FParameters.Books, nullptr); // the attempt's lists are gone with it
    EXPECT_TRUE(Files().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Steps, JpkV7Refusals, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<Refusal>& step) {
                             // The name becomes part of the test's name, so it must be unique and
                             // made of letters, digits or underscores.
                             return std::string(step.param.Name);
                         });

// The target cannot be replaced (a folder of that name, which even root cannot overwrite with a
// file): the error is shown, the target is left as it was and no temporary file remains.
TEST_F(JpkV7Attempts, AFailedWriteShowsItsErrorAndLeavesNothing)
{
    // The subfolder keeps the target from being empty, so it cannot simply be removed to make room
    // for the file, and it shows afterwards that the target was not touched.
    ASSERT_TRUE(QDir(FFolder.path()).mkpath(u"JPK-V7M_03_2027.xml/kept"_s));
    FParameters.Show.Results = {kIdOk};
    FVatRecords.Show.Results = {kIdOk};
    FDeclaration.Show.Results = {kIdOk};
    FConfirm.Results = {kIdOk};
    FUi.AnswerSaveFile(FileDialogResult{{Path()}});
    FUi.AnswerMessage(kIdOk);
    TJpkV7Gui gui(Parts());
    EXPECT_FALSE(gui.Execute(nullptr));
    EXPECT_EQ(FParameters.Show.Shown, 2);
    const auto& asked = FUi.Questions();
    // The save dialog is among the recorded questions too, so the error is looked up by its kind
    // and not by its place.
    const auto error = std::find_if(asked.begin(), asked.end(), [](const auto& a) {
        return a.Kind == ScriptedUi::AskKind::Message;
    });
    ASSERT_NE(error, asked.end());
    EXPECT_TRUE(error->Text.contains(Path())) << error->Text.toStdString();
    EXPECT_TRUE(QDir(Path()).exists(u"kept"_s));
    // The target folder does not count here, so an empty list means that no temporary file was
    // left.
    EXPECT_TRUE(Files().isEmpty());
}

// What is refused while the declaration window is open is not reported; what is still refused
// when the driver stores after OK is, once. A later attempt starts with an empty report.
TEST_F(JpkV7Attempts, OnlyValuesStillRefusedAfterTheDeclarationWindowAreReported)
{
    // Two attempts are scripted: the report of the first is cancelled, which leads back to the
    // parameters, and the second goes through to the save. FConfirm needs only one answer because
    // the first attempt never gets that far.
    FParameters.Show.Results = {kIdOk, kIdOk};
    FVatRecords.Show.Results = {kIdOk, kIdOk};
    FDeclaration.Show.Results = {kIdOk, kIdOk};
    FReport.Results = {kIdCancel};
    FConfirm.Results = {kIdOk};
    int typed = 0;
    // Runs in both attempts, so a value is refused in each open window. Neither may show up in a
    // report.
    FDeclaration.OnShow = [&typed](TXsdElement& declaration) {
        JpkV7DeclarationData data(JpkV7Schema::V3, declaration);
        data.Position("P_61")->Value()->SetText({}); // too short: silenced
        ++typed;
    };
    FDeclaration.OnStore = [&typed](TXsdElement& declaration) {
        // typed already counts the current showing, so it is 1 while the first attempt stores and
        // 2 during the second, which then stores nothing bad.
        if (typed == 1) // the first attempt only
            JpkV7DeclarationData(JpkV7Schema::V3, declaration)
                .Position("P_61")
                ->Value()
                ->SetText({});
    };
    FUi.AnswerSaveFile(FileDialogResult{{Path()}});
    TJpkV7Gui gui(Parts());
    EXPECT_TRUE(gui.Execute(nullptr));
    // Three refusals happen in all, two while the window is open and one on storing. Only the last
    // is reported: one report with one line.
    ASSERT_EQ(FReports.size(), 1);
    ASSERT_EQ(FReports[0].size(), 1);
    EXPECT_EQ(FReports[0][0],
              u"Nieprawidłowa lub niedopuszczalna wartość (\"\") pola \"P_61\" struktury JPK."_s);
    ASSERT_NE(gui.Errors(), nullptr);
    // Errors() belongs to the latest attempt, so the line reported in the first must no longer be
    // in it.
    EXPECT_TRUE(gui.Errors()->isEmpty());
    EXPECT_EQ(FParameters.Show.Shown, 2);
}

TEST_F(JpkV7Attempts, ALumpSumRecordIsTheSourceWhenChosen)
{
    // Kind 1 makes ParametersDouble add its item to the lump-sum list, so the data come through
    // LoadEwBooks and not LoadBooks.
    FParameters.BooksKind = 1;
    FParameters.Show.Results = {kIdOk};
    FVatRecords.Show.Results = {kIdOk};
    FDeclaration.Show.Results = {kIdOk};
    FConfirm.Results = {kIdOk};
    FUi.AnswerSaveFile(FileDialogResult{{Path()}});
    TJpkV7Gui gui(Parts());
    EXPECT_TRUE(gui.Execute(nullptr));
    EXPECT_EQ(FVatRecords.Filled, 1);
    EXPECT_TRUE(FReports.isEmpty())
        << (FReports.isEmpty() ? QString() : FReports[0].join(u'\n')).toStdString();
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.contains("<DowodSprzedazy>R/1</DowodSprzedazy>"));
    EXPECT_TRUE(ValidatesAgainstSchema(bytes, u"jpk/Schemat_JPK_V7M(3)_v1-0E.xsd"_s));
}

TEST_F(JpkV7Attempts, AnEmptyPeriodAsksAndYesShowsAnEmptyPicker)
{
    FEmptyBook = true;
    FUi.AnswerMessage(kIdYes);
    FParameters.Show.Results = {kIdOk};
    FVatRecords.Show.Results = {kIdCancel};
    TJpkV7Gui gui(Parts());
    // Yes only lets the empty period through to the picker. Cancelling there still ends without a
    // file, as the parameters window has no second answer.
    EXPECT_FALSE(gui.Execute(nullptr));
    // 0 and not -1: the picker was given a list, and that list was empty.
    EXPECT_EQ(FVatRecords.Filled, 0);
    EXPECT_EQ(FVatRecords.Show.Shown, 1);
    // The question about the empty period has to be the first one asked, before the picker is
    // shown.
    ASSERT_FALSE(FUi.Questions().empty());
    EXPECT_TRUE(FUi.Questions().front().Text.startsWith(
        u"W zdefiniowanym zakresie danych nie znaleziono żadnych księgowań."_s));
}

} // namespace
