// The shell's shared functions in process: captions, amounts and rates, identifiers, the
// ledger's requests, company copies, receipts and the company files of the close sequence.
#include "AmountFunctions.h"
#include "AppSettings.h"
#include "BasicDocument.h"
#include "Company.h"
#include "CompanyData.h"
#include "CompanyFiles.h"
#include "CostUpdateReceipt.h"
#include "Customer.h"
#include "DataJournal.h"
#include "DatabaseClient.h"
#include "EditSession.h"
#include "FileErrors.h"
#include "FileSystemFaults.h"
#include "GlobalContainer.h"
#include "GuiLingo.h"
#include "InProcessObjects.h"
#include "Languages.h"
#include "LastResort.h"
#include "LedgerCaptions.h"
#include "LedgerRequests.h"
#include "LgDBServer.h"
#include "LgDBStorage.h"
#include "LgDataObjectFactory.h"
#include "LocalDatabaseClient.h"
#include "MultiStorage.h"
#include "ObjectFactory.h"
#include "ReceiptCreation.h"
#include "ScriptedUi.h"
#include "ShellServices.h"
#include "StoppingApplication.h"
#include "TempDir.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cerrno>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

Currency C(double value)
{
    return FloatToCurr(value);
}

// Gives each test a temporary company folder, an emptied global storage and a scripted UI with a
// fixed clock. The storage, the settings and the shell's pointers belong to the process, so SetUp
// and TearDown have to put them in order around each test.
class ShellFunctions : public testing::Test
{
protected:
    // Runs once for the suite. The tests compare Polish captions and the decimal comma, so the
    // language has to be active and loaded before the first of them. ASSERT_NE returns from this
    // function when the language is missing, which keeps the calls below off a null pointer.
    static void SetUpTestSuite()
    {
        InitGUILingo(QStringLiteral(LG_BINARY_DIR "/lingo.so"));
        InstallProgramLanguageResources();
        InstallLingoLanguageTexts();
        LoadEmbeddedGUILang(kMainProgramLanguageCode, kMainProgramLanguageParts);
        TLanguageRecord* polish = GUILanguages().FindByCode(kMainProgramLanguageCode);
        ASSERT_NE(polish, nullptr);
        polish->Activate();
        polish->Load();
        RegisterDataObjectFactory(LgDataObjectFactory());
        SetDefaultDataObjectFactory(LgDataObjectFactory());
    }

    void SetUp() override
    {
        // Static, so one client serves the whole run. TearDown only withdraws the pointer to it,
        // and the next SetUp installs the same object again.
        static TLocalDatabaseClient client(LgDBServer());
        SetDatabaseClient(&client);
        SetInProcessHandler(&LgDBServer());
        // The storage outlives a test; receipts left from an earlier one would spoil counts such
        // as CountInternalReceipts() == 0.
        Dbstorage::LgDBStorage().ClearAll();
        SetShellUi(&FUi);
        // The backup names are built from this clock: 5 March 2026, 17:04 becomes "2026-03-05
        // 17.04".
        FUi.SetNow(QDateTime(QDate(2026, 3, 5), QTime(17, 4)));
        // CompanyFolder() asks MultiStorage, so this is what sends lg.ini, lg.dat and the
        // Autobackup folder into the temporary folder.
        MultiStorage().SingleModeFolder = FDir.path();
        MultiStorage().Mode = TMultiStorageMode::Single;
        RecreateSettings();
    }

    void TearDown() override
    {
        // FDir is deleted after TearDown while the storage lives on. A journal or commit callback
        // left attached would carry edits of a later test to a folder that no longer exists.
        Dbstorage::LgDBStorage().DetachJournal();
        Dbstorage::LgDBStorage().OnEditCommitted = nullptr;
        // FUi is a member of the fixture and dies with it. After this, ShellUi() throws instead of
        // returning a reference to a destroyed object.
        SetShellUi(nullptr);
        // The flag stays set once it is raised, so a test that opens the data set read-only would
        // otherwise stop the saves of the tests after it.
        SetDataSetReadOnly(false);
        SetInProcessHandler(nullptr);
        SetDatabaseClient(nullptr);
    }

    QString Path(const QString& name) const { return FDir.filePath(name); }

    QTemporaryDir FDir;
    ScriptedUi FUi;
};

TEST_F(ShellFunctions, CaptionsOfSingleValuesOnly)
{
    EXPECT_EQ(VatQualificationAlias(1), u"sprzedaż krajowa"_s);
    EXPECT_EQ(VatQualificationAlias(2048), u"inne"_s);
    EXPECT_EQ(BookAccountAlias(9), u"koszty działalności badawczo-rozwojowej"_s);
    // Captions belong to single bits: 3 combines the bits 1 and 2, and 4096 is the bit after 2048.
    // Such values give an empty caption, not an error.
    for (int none : {0, 3, 4096})
        EXPECT_EQ(VatQualificationAlias(none), QString()) << none;
    for (int none : {0, 7, 8, 10})
        EXPECT_EQ(BookAccountAlias(none), QString()) << none;
    const std::pair<int, const char16_t*> markers[] = {{0, u""},    {1, u"KSEF"}, {2, u"OFF"},
                                                       {3, u"BFK"}, {4, u"DI"},   {5, u""}};
    for (const auto& [marker, text] : markers)
        EXPECT_EQ(KsefMarkerToStr(marker), QString::fromUtf16(text)) << marker;
}

TEST_F(ShellFunctions, ItemAmountsFromNetAndGrossPrices)
{
    Currency net, vat, gross, other;
    // 3 × 100 less 10% is 270 net; 23% of it is 62.10 VAT, together 332.10 gross. The fourth
    // result is the gross price of one unit after the discount, 332.10 / 3 = 110.70.
    CalcAmountsFromNetPrice(C(100), 23, 3, 0.1, net, vat, gross, other, 2);
    EXPECT_EQ(net, C(270));
    EXPECT_EQ(vat, C(62.10));
    EXPECT_EQ(gross, C(332.10));
    EXPECT_EQ(other, C(110.70));

    // From a gross price the fourth result is the net price of one unit.
    CalcAmountsFromGrossPrice(C(123), 23, 1, 0, net, vat, gross, other, 2);
    EXPECT_EQ(net, C(100));
    EXPECT_EQ(vat, C(23));
    EXPECT_EQ(other, C(100));
    // 10 / 1.23 is 8.1300..., rounded to 8.13. The VAT is 1.87, so net and VAT still add up to the
    // 10.00 that was entered.
    CalcAmountsFromGrossPrice(C(10), 23, 1, 0, net, vat, gross, other, 2);
    EXPECT_EQ(net, C(8.13));
    EXPECT_EQ(vat, C(1.87));
    EXPECT_EQ(NetUnitPriceFromGross(C(10), 23, 2), C(8.13));

    // Rates below zero are marks and not percentages (-1 is "zw.", -2 is "np."), so no VAT is
    // added and net equals gross.
    for (double special : {-1.0, -2.0, -3.0}) {
        CalcAmountsFromNetPrice(C(50), special, 2, 0, net, vat, gross, other, 2);
        EXPECT_EQ(vat, Currency()) << special;
        EXPECT_EQ(net, gross) << special;
    }
    // A discount of 1.0 is the whole price and leaves zero.
    CalcAmountsFromNetPrice(C(50), 23, 2, 1.0, net, vat, gross, other, 2);
    EXPECT_EQ(gross, Currency());
    // A negative discount is ignored and does not act as a surcharge: 2 × 50 stays 100, not 150.
    CalcAmountsFromNetPrice(C(50), 23, 2, -0.5, net, vat, gross, other, 2);
    EXPECT_EQ(net, C(100));

    Currency scaled = C(100);
    // Takes 1/3 of 100 and rounds it to 2 places.
    ScaleAmount(scaled, 2, 1, 3);
    EXPECT_EQ(scaled, C(33.33));
    EXPECT_EQ(VatFromGross(C(123), 23), C(23));
    // Both end dates count: 366 days over a 365-day year give 1000 × 0.1 × 366 / 365 = 100.27.
    // Leaving out one end would give exactly 100.
    EXPECT_EQ(SimpleInterest(C(1000), 0.1, EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31)),
              C(100.27));
    EXPECT_EQ(DecimalPlaces(8.5), 1);
    // A whole number gives -1 and not 0, so a caller must not use the result as a count without
    // looking at its sign.
    EXPECT_EQ(DecimalPlaces(8), -1);
}

TEST_F(ShellFunctions, VatRatesAsTextBothWays)
{
    EXPECT_EQ(StrToVatRate(u"ZW."_s), -1);
    EXPECT_EQ(StrToVatRate(u"np"_s), -2);
    // The minus of a typed number is dropped, which keeps it apart from the negative marks that
    // the words "zw." and "np." give. Text that is no rate reads as 0.
    EXPECT_EQ(StrToVatRate(u"-23"_s), 23);
    EXPECT_EQ(StrToVatRate(u"abc"_s), 0);
    // The last argument asks for the percent sign: 8.5 gets one, and 23 with false does not. A
    // mark such as "np." takes none even when it is asked for.
    EXPECT_EQ(VatRateToStr(-2, true, true), u"np."_s);
    EXPECT_EQ(VatRateToStr(-1, false, false), u"zw."_s);
    EXPECT_EQ(VatRateToStr(8.5, true, true), u"8,5%"_s); // the language's decimal comma
    EXPECT_EQ(VatRateToStr(23, true, false), u"23"_s);
}

TEST_F(ShellFunctions, IdentifiersAndNumbers)
{
    EXPECT_TRUE(IsEuVatCountryCode("PL"));
    // The code is not cleaned up first: "pl " is not turned into "PL".
    EXPECT_FALSE(IsEuVatCountryCode("pl "));
    EXPECT_FALSE(IsEuVatCountryCode("uk"));
    // One identifier however its letters are written.
    EXPECT_EQ(CompareVatIds("PL 123-456-78-90", "pl1234567890"), 0);
    EXPECT_EQ(CompareVatIds("123-456-78-90", "1234567890"), 0);
    EXPECT_TRUE(HasNonAlphanumericChars("PL 123"));
    EXPECT_FALSE(HasNonAlphanumericChars("PL123"));
    EXPECT_EQ(DigitsOnly(QByteArray("PL 12-3")), QByteArray("123"));
    // The number is found inside a longer text. The next line shows that lower case and a hyphen
    // splitting the twelve-character part are accepted too.
    EXPECT_TRUE(IsKsefNumber(u"faktura 5265877635-20250826-0100001AF629-AF z dnia"_s));
    EXPECT_TRUE(IsKsefNumber(u"5265877635-20250826-010000-1af629-af"_s));
    // The two refused numbers each differ from the accepted one in a single part: the first ten
    // digits begin with 00, or the date lies in 2019.
    EXPECT_FALSE(IsKsefNumber(u"0065877635-20250826-0100001AF629-AF"_s));
    EXPECT_FALSE(IsKsefNumber(u"5265877635-20191231-0100001AF629-AF"_s));
}

TEST_F(ShellFunctions, RequestsOnAnEmptyCompany)
{
    // Both dates start from 1, not from zero, so the checks below prove that the function
    // overwrites them when there are no receipts.
    TDateTime first = 1, last = 1;
    GetInternalReceiptsDateRange(first, last);
    EXPECT_EQ(first, TDateTime());
    EXPECT_EQ(last, TDateTime());
    GetCostUpdateReceiptsDateRange(first, last);
    EXPECT_EQ(first, TDateTime());
    EXPECT_EQ(CountInternalReceipts(), 0);
    EXPECT_EQ(CountCostUpdateReceipts(), 0);
    EXPECT_EQ(GetLastSeqNo(1), QString());
    EXPECT_FALSE(BookItemHasCashRegisterPayment(0));
}

TEST_F(ShellFunctions, NumbersHeldByOtherReceipts)
{
    TInternalReceipt first, second;
    first.DocumentData->DocumentType.SetValue(1);
    second.DocumentData->DocumentType.SetValue(1);
    first.DocumentData->SeqNo.SetAsString(u"1/2026"_s);
    first.Insert();
    second.DocumentData->SeqNo.SetAsString(u"2/2026"_s);
    second.Insert();
    // The receipt is itself stored under 2/2026 and must not collide with its own record; true
    // means that another receipt holds the number.
    EXPECT_FALSE(CheckReferentialSeqNo(second));
    // Changed in memory only. The check compares the object's present number with the stored
    // receipts, so an edit window can ask before it saves.
    second.DocumentData->SeqNo.SetAsString(u"1/2026"_s);
    EXPECT_TRUE(CheckReferentialSeqNo(second));
    EXPECT_EQ(CountInternalReceipts(), 2);
    // A new receipt's number is checked before it is stored.
    TInternalReceipt unsaved;
    unsaved.DocumentData->DocumentType.SetValue(1);
    unsaved.DocumentData->SeqNo.SetAsString(u"3/2026"_s);
    EXPECT_FALSE(CheckReferentialSeqNo(unsaved));
    unsaved.DocumentData->SeqNo.SetAsString(u"2/2026"_s);
    EXPECT_TRUE(CheckReferentialSeqNo(unsaved));
}

TEST_F(ShellFunctions, CompanyDataRoundTrip)
{
    TMySettings& settings = Settings();
    settings.CompanyPartnership = true;
    settings.CompanyFirstName = u"Jan"_s;
    settings.CompanyPesel = u"80010112345"_s;
    settings.CompanyBirthDate = EncodeDate(1980, 1, 1);
    settings.CompanyStreet = u"Długa"_s;
    settings.CompanyPhone = u"+48 600"_s;
    TCompany company;
    AssignCompanyFromSettings(settings, company);
    EXPECT_EQ(company.Street.GetValue(), u"Długa"_s);
    EXPECT_TRUE(company.Partnership.GetValue());
    // Puts the defaults back, so the values read below can only have come through the company
    // object.
    RecreateSettings();
    AssignSettingsFromCompany(company, Settings());
    EXPECT_TRUE(Settings().CompanyPartnership);
    EXPECT_EQ(Settings().CompanyFirstName, u"Jan"_s);
    EXPECT_EQ(Settings().CompanyPesel, u"80010112345"_s);
    EXPECT_EQ(Settings().CompanyBirthDate, EncodeDate(1980, 1, 1));
    EXPECT_EQ(Settings().CompanyPhone, u"+48 600"_s);
}

TEST_F(ShellFunctions, CostUpdatePeriodAndClones)
{
    TCostUpdateReceipt receipt;
    const TDateTime issued = receipt.DocumentData->IssueDate.GetValue();
    // Month 0 with year 0 stands for no period: the call succeeds and leaves the issue date alone.
    // Month 13 is refused with false.
    EXPECT_TRUE(SetCostUpdateReceiptPeriod(receipt, 0, 0));
    EXPECT_EQ(receipt.DocumentData->IssueDate.GetValue(), issued);
    EXPECT_FALSE(SetCostUpdateReceiptPeriod(receipt, 13, 2024));
    ASSERT_TRUE(SetCostUpdateReceiptPeriod(receipt, 2, 2024));
    // The issue date becomes the last day of the period, here 29 February because 2024 is a leap
    // year. DateOf drops a time of day before the comparison.
    EXPECT_EQ(DateOf(receipt.DocumentData->IssueDate.GetValue()), EncodeDate(2024, 2, 29));
    EXPECT_EQ(receipt.Data->UpdateMonth.GetValue(), 2u);
    EXPECT_EQ(receipt.Data->UpdateYear.GetValue(), 2024u);

    receipt.DocumentData->SeqNo.SetAsString(u"K/1"_s);
    receipt.DocumentData->BookItemId.SetValue(7);
    TCostUpdateReceipt clone;
    // A clone must become a document of its own: the number, the link to book item 7 and the id
    // are not taken over, and the period moves to the present year.
    EXPECT_TRUE(CloneCostUpdateReceipt(clone, receipt));
    EXPECT_TRUE(clone.DocumentData->SeqNo.GetValue().isEmpty());
    EXPECT_EQ(clone.DocumentData->BookItemId.GetValue(), 0u);
    EXPECT_EQ(clone.Id(), 0u);
    // Compared with the system's date, not with the scripted clock of SetUp, because a new receipt
    // takes its period from the real day.
    EXPECT_EQ(int(clone.Data->UpdateYear.GetValue()), QDate::currentDate().year());

    TInternalReceipt internal;
    internal.DocumentData->SeqNo.SetAsString(u"W/1"_s);
    internal.ReceiptData->TransactionDate.SetValue(EncodeDate(2020, 1, 1));
    internal.ReceiptData->Amount.SetValue(C(12.5));
    TInternalReceipt copy;
    EXPECT_TRUE(CloneInternalReceipt(copy, internal));
    EXPECT_TRUE(copy.DocumentData->SeqNo.GetValue().isEmpty());
    EXPECT_EQ(copy.ReceiptData->Amount.GetValue(), C(12.5));
    // The amount is copied but the old transaction date is not; the copy gets a later one.
    EXPECT_GT(copy.ReceiptData->TransactionDate.GetValue(), EncodeDate(2020, 1, 1));
}

TEST_F(ShellFunctions, AContractorCopyUpdatesTheSameContractor)
{
    // Each call makes a new customer that was not stored before, so a second "Alfa" can be matched
    // to the first only by its values. The update columns name those that identify it.
    const auto contractor = [](const QString& name, const QString& vatId) {
        auto c = std::make_unique<TCustomer>();
        c->Name.SetAsString(name);
        c->Address.SetAsString(u"ul. Długa 1, Kraków"_s);
        c->VatId.SetAsString(vatId);
        TSmartColsRange identifying;
        identifying.Include(202).Include(203).Include(204);
        c->SetUpdateColumns(identifying);
        return c;
    };
    const auto stored = [] {
        const Dbstorage::TGlobalContainer* customers = Dbstorage::LgDBStorage().FindContainer(16);
        // The storage may have no container for customers before the first one is stored; that
        // counts as zero.
        return customers ? customers->GetCount() : 0;
    };
    SaveContractorCopy(*contractor(u"Alfa"_s, u"1234567890"_s));
    SaveContractorCopy(*contractor(u"Alfa"_s, u"1234567890"_s));
    EXPECT_EQ(stored(), 1);
    SaveContractorCopy(*contractor(u"Beta"_s, u"9876543210"_s));
    EXPECT_EQ(stored(), 2);
}

TEST_F(ShellFunctions, BackupsOfOneMinuteKeepEachOther)
{
    Settings().DoAutobackup = true;
    ASSERT_TRUE(WriteAutobackup(false));
    // The clock stands still, so the second backup meets a name already taken and gets " (2)"
    // instead of replacing the first.
    ASSERT_TRUE(WriteAutobackup(false));
    const QStringList backups = QDir(Path(u"Autobackup"_s)).entryList(QDir::Files, QDir::Name);
    // In name order the " (2)" file comes first, because a space sorts before the dot of ".bck".
    EXPECT_EQ(backups, (QStringList{u"autobackup 2026-03-05 17.04 (2).bck"_s,
                                    u"autobackup 2026-03-05 17.04.bck"_s}));
    Settings().DoAutobackup = false;
    QDir(Path(u"Autobackup"_s)).removeRecursively();
    // With backups switched off the call still reports success, since nothing failed, and it does
    // not even create the folder.
    EXPECT_TRUE(WriteAutobackup(false));
    EXPECT_FALSE(QFileInfo::exists(Path(u"Autobackup"_s)));
}

TEST_F(ShellFunctions, CloseSequenceWritesSettingsDataAndBackup)
{
    Settings().DoAutobackup = true;
    Settings().CompanyCity = u"Kraków"_s;
    bool childrenClosed = false;
    // The callback closes the child windows and reports whether they all went. It has to run
    // before the files are written, as a window may still hold typed work.
    EXPECT_TRUE(SaveBeforeClose([&] { return childrenClosed = true; }));
    EXPECT_TRUE(childrenClosed);
    EXPECT_TRUE(QFileInfo(Path(u"lg.ini"_s)).size() > 0);
    EXPECT_TRUE(QFileInfo(Path(u"lg.dat"_s)).size() > 0);
    EXPECT_EQ(QDir(Path(u"Autobackup"_s)).entryList(QDir::Files).size(), 1);
    EXPECT_TRUE(FUi.Questions().empty());
    // Drops the values in memory, so the city checked below must have been read from lg.ini.
    RecreateSettings();
    EXPECT_TRUE(LoadSettings());
    EXPECT_EQ(Settings().CompanyCity, u"Kraków"_s);
}

// A window whose user answered "Nie" to its close question stays open, and so does the program:
// nothing is written behind the window that still holds the typed work.
TEST_F(ShellFunctions, AWindowKeptOpenKeepsTheProgramOpen)
{
    // Backups are on, so a missing folder afterwards shows that the close stopped early and not
    // that there was no backup to make.
    Settings().DoAutobackup = true;
    Settings().CompanyCity = u"Kraków"_s;
    EXPECT_FALSE(SaveBeforeClose([] { return false; }));
    EXPECT_FALSE(QFileInfo::exists(Path(u"lg.ini"_s)));
    EXPECT_FALSE(QFileInfo::exists(Path(u"Autobackup"_s)));
    EXPECT_TRUE(FUi.Questions().empty());
}

// An lg.ini on a failing sector: the read and the copy fail together, so the defaults serve and
// neither the close nor a silent save writes them over the user's file, also once it reads
// again; the next start reads it whole.
TEST_F(ShellFunctions, SettingsThatCannotBeReadAreNeverWrittenOver)
{
    const QString path = Path(u"lg.ini"_s);
    Settings().CompanyCity = u"Kraków"_s;
    ASSERT_TRUE(SaveSettings(true));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray own = file.readAll();
    file.close();
    // The fault setting names the file by its canonical path in the file system's encoding; a
    // temporary folder reached through a symbolic link would otherwise have a different path.
    const QByteArray canonical = QFile::encodeName(QFileInfo(path).canonicalFilePath());
    // The read fails at the first byte or halfway through. In the second case half of the settings
    // did arrive, and those must not be used either.
    for (const qsizetype from : {qsizetype(0), own.size() / 2}) {
        SCOPED_TRACE(from);
        RecreateSettings();
        FUi.AnswerMessage(kIdOk);
        {
            // The value is the offset from which reads fail, a colon and the path. The fault ends
            // with this block, so the saves below meet a readable file and must hold back because
            // of the failed load alone.
            const ScopedEnv fault(kReadFaultVariable, QByteArray::number(from) + ':' + canonical);
            EXPECT_FALSE(LoadSettings());
        }
        const QString warning = FUi.Questions().back().Text;
        EXPECT_TRUE(warning.startsWith(u"Nie można odczytać ustawień z pliku lg.ini"_s))
            << warning.toStdString();
        EXPECT_TRUE(warning.contains(u"„"_s + path + u"” pozostaje na swoim miejscu nietknięty"_s))
            << warning.toStdString();
        EXPECT_NE(Settings().CompanyCity, u"Kraków"_s);

        Settings().CompanyCity = u"Gdańsk"_s;
        // A silent save reports true although it leaves the file alone, so the caller carries on.
        // With false the user is asked, and Yes gives the same result.
        EXPECT_TRUE(SaveSettings(true));
        FUi.AnswerMessage(kIdYes);
        EXPECT_TRUE(SaveSettings(false));
        const QString question = FUi.Questions().back().Text;
        EXPECT_TRUE(question.startsWith(u"Nie można zapisać ustawień do pliku lg.ini"_s))
            << question.toStdString();
        EXPECT_TRUE(question.contains(u"pozostaje na swoim miejscu nietknięty"_s))
            << question.toStdString();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), own);
        file.close();
        // The unreadable file is not moved aside under another name either.
        EXPECT_FALSE(QFileInfo::exists(path + u".bad"_s));
    }
    // Starts over as the next program start does: the failed load is forgotten and the file may be
    // read and written again.
    RecreateSettings();
    EXPECT_TRUE(LoadSettings());
    EXPECT_EQ(Settings().CompanyCity, u"Kraków"_s);
}

TEST_F(ShellFunctions, UnwritableDataFileAsksBeforeClosing)
{
    Settings().DoAutobackup = true;
    ASSERT_TRUE(QDir(FDir.path()).mkdir(u"lg.dat"_s)); // nothing can be renamed over a folder
    FUi.AnswerMessage(kIdNo);
    // An empty callback means that there are no windows to close, so the sequence goes straight to
    // the files. No to the question cancels the close and gives false.
    EXPECT_FALSE(SaveBeforeClose({}));
    ASSERT_EQ(FUi.Questions().size(), 1u);
    EXPECT_TRUE(FUi.Questions()[0].Text.contains(Path(u"lg.dat"_s)));
    EXPECT_FALSE(QFileInfo::exists(Path(u"Autobackup"_s))); // No skips the backup

    FUi.AnswerMessage(kIdYes);
    // Yes accepts that lg.dat was not written. The backup is still made, and it is then the file
    // that holds the data.
    EXPECT_TRUE(SaveBeforeClose({}));
    EXPECT_EQ(QDir(Path(u"Autobackup"_s)).entryList(QDir::Files).size(), 1);

    // Unlike a silent save of the settings, a silent save of the data reports its failure to the
    // caller.
    EXPECT_FALSE(SaveDatabase(true)); // silent: no box
    EXPECT_EQ(FUi.Questions().size(), 2u);
}

// With the journal beside the data file an edit's save costs the change: the data file stays as
// it was and the journal takes the change, which a second copy reads too; the close folds it in.
TEST_F(ShellFunctions, SavesGoToTheJournalAndTheCloseFoldsItIn)
{
    const QString dataFile = Path(u"lg.dat"_s);
    const QString journal = Dbstorage::TDataJournal::PathFor(dataFile);
    // A file that cannot be opened reads as empty, so the test asserts that the first result is
    // not empty before it compares contents.
    const auto read = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const auto addContractor = [](const QString& name) {
        // The insert is made inside an edit session, because it is the commit that triggers the
        // save.
        Dbstorage::TEditSession session;
        TCustomer customer;
        customer.Name.SetAsString(name);
        customer.Insert();
        session.Commit();
    };
    AttachDataJournal(dataFile);
    addContractor(u"Pierwszy & Syn"_s); // no data file yet: the first commit writes it whole
    const QByteArray data = read(dataFile);
    ASSERT_FALSE(data.isEmpty());
    // The journal's size without records serves as the baseline; the test does not assume that it
    // is zero bytes.
    const qint64 emptyJournal = QFileInfo(journal).size();
    addContractor(u"Łódzka Spółdzielnia „Zgoda”"_s);
    EXPECT_EQ(read(dataFile), data);
    EXPECT_GT(QFileInfo(journal).size(), emptyJournal);

    const int customerClass = TCustomer().ObjectType();
    Dbstorage::TLgDBStorage copy;
    copy.LoadFromFile(dataFile);
    // The first contractor is already in the data file, so the journal holds one record; together
    // they make the two customers counted next.
    EXPECT_EQ(copy.ReplayJournal(dataFile, true).Records, 1);
    EXPECT_EQ(copy.FindContainer(customerClass)->GetCount(), 2);

    EXPECT_TRUE(SaveDatabaseOnClose());
    EXPECT_NE(read(dataFile), data);
    // Once its changes are in the data file, the journal goes back to the size it has without
    // records. A replay after this finds 0 records, yet both customers are there.
    EXPECT_EQ(QFileInfo(journal).size(), emptyJournal);
    Dbstorage::TLgDBStorage reloaded;
    reloaded.LoadFromFile(dataFile);
    EXPECT_EQ(reloaded.ReplayJournal(dataFile, true).Records, 0);
    EXPECT_EQ(reloaded.FindContainer(customerClass)->GetCount(), 2);
    EXPECT_TRUE(FUi.Questions().empty());
}

// A file a stopped write left that holds a contractor the data file does not: the start names it
// and asks; Yes puts it among the backups, whole, from where a restore opens it; No keeps it
// where it is, and the next start asks again.
TEST_F(ShellFunctions, ALeftoverHoldingUnsavedChangesIsOfferedAndPutAsideOnlyAtTheUsersWord)
{
    const QString dataFile = Path(u"lg.dat"_s);
    const QString leftover = Path(u".lg.dat.lgswap-Un5aVd"_s);
    const auto read = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    {
        // A storage of its own writes both files, so the program's storage knows nothing of the
        // second contractor. lg.dat holds one customer and the leftover holds both.
        Dbstorage::TLgDBStorage made;
        TCustomer saved;
        saved.Name.SetAsString(u"Zapisany"_s);
        made.InsertObjectTree(saved);
        made.SaveDataFile(dataFile);
        TCustomer unsaved;
        unsaved.Name.SetAsString(u"Niezapisany"_s);
        made.InsertObjectTree(unsaved);
        made.SaveDataFile(leftover);
    }
    const QByteArray left = read(leftover);
    const QString backups = Path(u"Autobackup"_s);
    // The order matters: No leaves the file in place for the second pass, while Yes takes it away.
    for (const bool putAside : {false, true}) {
        SCOPED_TRACE(putAside ? "Yes" : "No");
        // Loaded again on each pass, because the leftover is compared with the data set as it
        // stands in the data file.
        Dbstorage::LgDBStorage().LoadDataFile(dataFile);
        // FUi keeps the questions of both passes, so the first one of this pass is found by its
        // index and not at 0.
        const std::size_t before = FUi.Questions().size();
        FUi.AnswerMessage(putAside ? kIdYes : kIdNo);
        // After Yes a second box follows, which the user only acknowledges.
        if (putAside)
            FUi.AnswerMessage(kIdOk);
        ReplayDataJournal(dataFile, false);
        EXPECT_TRUE(FUi.ScriptUsedUp());
        ASSERT_GT(FUi.Questions().size(), before);
        const QString asked = FUi.Questions()[before].Text;
        EXPECT_TRUE(asked.contains(leftover)) << asked.toStdString();
        EXPECT_TRUE(asked.contains(u"zawiera zmiany, których nie ma w pliku danych"_s))
            << asked.toStdString();
        const QStringList moved =
            QDir(backups).entryList({u"plik danych z niezapisanymi zmianami *.bck"_s}, QDir::Files);
        if (putAside) {
            ASSERT_EQ(moved.size(), 1);
            EXPECT_EQ(read(backups + u'/' + moved.first()), left);
            EXPECT_FALSE(QFileInfo::exists(leftover));
        } else {
            EXPECT_TRUE(moved.isEmpty());
            EXPECT_EQ(read(leftover), left);
        }
    }
}

TEST_F(ShellFunctions, AReadOnlyCopyWritesNothing)
{
    SetDataSetReadOnly(true);
    Settings().DoAutobackup = true;
    // Having nothing to write does not hold up the close, so this gives true, whereas SaveDatabase
    // reports false because no data was saved.
    EXPECT_TRUE(SaveBeforeClose({}));
    EXPECT_FALSE(SaveDatabase(true));
    EXPECT_TRUE(QDir(FDir.path()).isEmpty());
    FUi.AnswerMessage(kIdOk);
    EXPECT_FALSE(SaveDatabase(false)); // an edit window's save says why
    ASSERT_EQ(FUi.Questions().size(), 1u);
    EXPECT_TRUE(FUi.Questions()[0].Text.contains(u"tylko do odczytu"_s));
}

// Where the backup folder cannot take the unsaved work of a copy that may no longer write (a full
// disk), the user is told why and offered another place, again after one that fails as well; the
// work is there whole. Giving up, at the question or in the dialog, keeps nothing and says why.
TEST_F(ShellFunctions, UnsavedWorkTheBackupFolderCannotTakeGoesWhereTheUserSays)
{
    // A second folder that the disk-full fault set below does not cover; it stands for the place
    // where the user's choice succeeds.
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(u"zmiany.bck"_s);
    const QString onTheFullDisk = Path(u"inne miejsce.bck"_s);
    struct Step
    {
        int Answer;
        // An empty optional stands for a cancelled dialog.
        std::optional<QString> Place; // the dialog's answer, when the question is answered OK
    };
    const struct
    {
        const char* Name;
        std::vector<Step> Steps;
        QString Kept;
    } cases[] = {
        {"another place", {{kIdOk, outside}}, outside},
        {"one on the full disk first", {{kIdOk, onTheFullDisk}, {kIdOk, outside}}, outside},
        {"given up at the question", {{kIdCancel, {}}}, {}},
        {"the dialog cancelled", {{kIdOk, std::nullopt}}, {}},
    };
    TInternalReceipt receipt;
    receipt.DocumentData->DocumentType.SetValue(1);
    receipt.DocumentData->SeqNo.SetAsString(u"1/2026"_s);
    receipt.Insert();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case has its own UI, so its questions start at index 0. The fixture's UI must be
        // installed again before this one goes out of scope.
        ScriptedUi ui;
        SetShellUi(&ui);
        for (const Step& step : c.Steps) {
            ui.AnswerMessage(step.Answer);
            // The save dialog opens only after OK. A dialog answer queued for a cancelled question
            // would remain, and ScriptUsedUp() would fail.
            if (step.Answer == kIdOk)
                ui.AnswerSaveFile(step.Place ? std::optional(FileDialogResult{{*step.Place}, 1})
                                             : std::nullopt);
        }
        QString error;
        QString kept;
        {
            // The fault covers the whole company folder, so both Autobackup and "inne miejsce.bck"
            // fail in it. It is lifted before the results are read.
            const ScopedEnv diskFull(kFullDiskFolderVariable, QFile::encodeName(FDir.path()));
            kept = KeepUnsavedWorkSomewhere(error);
        }
        SetShellUi(&FUi);
        EXPECT_EQ(kept, c.Kept);
        EXPECT_TRUE(ui.ScriptUsedUp());
        const auto& asked = ui.Questions();
        ASSERT_FALSE(asked.empty());
        EXPECT_TRUE(asked[0].Text.contains(FileFailureCause(ENOSPC)))
            << asked[0].Text.toStdString();
        if (asked.size() > 1) {
            EXPECT_EQ(asked[1].Kind, ScriptedUi::AskKind::SaveFile);
            EXPECT_TRUE(asked[1].File.FileName.startsWith(u"niezapisane zmiany "_s));
        }
        EXPECT_TRUE(QDir(Path(u"Autobackup"_s)).entryList(QDir::Files).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(onTheFullDisk));
        if (c.Kept.isEmpty()) {
            EXPECT_FALSE(error.isEmpty());
            EXPECT_FALSE(QFileInfo::exists(outside));
            continue;
        }
        // The storage is emptied first, so the receipt counted next must come from the kept file.
        // Loading it also puts the unsaved receipt back for the next case.
        Dbstorage::LgDBStorage().ClearAll();
        Dbstorage::LgDBStorage().LoadFromFile(outside);
        EXPECT_EQ(CountInternalReceipts(), 1);
        // The cases share this path; a file left here would make the check that a given-up case
        // wrote nothing fail.
        ASSERT_TRUE(QFile::remove(outside));
    }
}

// An error of the program's own that passed every handler to the application keeps the data set,
// the change not yet saved too, as a take-over keeps it, and the user reads the error and where the
// file is; where no place takes the file, the user reads why. The program goes on either way.
TEST_F(ShellFunctions, AnErrorPastEveryHandlerKeepsTheUnsavedWorkAndSaysWhere)
{
    TInternalReceipt receipt;
    receipt.DocumentData->DocumentType.SetValue(1);
    receipt.DocumentData->SeqNo.SetAsString(u"7/2026"_s);
    receipt.Insert();
    QStringList told;
    // The callback writes to a local list through a reference, so it has to be uninstalled before
    // the test returns.
    TStoppingApplication::SetLastResort(
        [&](const QString& error) { told << KeepWorkPastError(error); });
    const QString error = u"Wynik działania na kwotach wykracza poza zakres"_s;
    QObject context;
    // Thrown from a timer, the error comes up while the event loop delivers an event, which is
    // where TStoppingApplication catches it. Thrown directly here it would simply end the test.
    QTimer::singleShot(0, &context, [&] { throw ERangeError(error); });
    QApplication::processEvents();
    // Taking the errors also empties the list, so the second half of the test expects its own
    // error alone.
    EXPECT_EQ(TStoppingApplication::TakeErrorsReached(), QStringList{error});
    ASSERT_EQ(told.size(), 1);
    const QStringList kept = QDir(Path(u"Autobackup"_s)).entryList(QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(kept[0].startsWith(u"niezapisane zmiany "_s)) << kept[0].toStdString();
    const QString keptPath = QDir(Path(u"Autobackup"_s)).filePath(kept[0]);
    EXPECT_TRUE(told[0].contains(error)) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(keptPath)) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(u"Program pracuje dalej"_s)) << told[0].toStdString();
    Dbstorage::LgDBStorage().ClearAll();
    Dbstorage::LgDBStorage().LoadFromFile(keptPath);
    EXPECT_EQ(CountInternalReceipts(), 1);
    // Clears the folder, so that its being empty at the end proves that the second error kept no
    // file.
    ASSERT_TRUE(QFile::remove(keptPath));

    // Nowhere to keep it: the backup folder's disk is full and the user gives up another place.
    FUi.AnswerMessage(kIdCancel);
    {
        const ScopedEnv diskFull(kFullDiskFolderVariable, QFile::encodeName(FDir.path()));
        QTimer::singleShot(0, &context, [] { throw EConvertError(u"'x' nie jest datą"_s); });
        QApplication::processEvents();
    }
    EXPECT_EQ(TStoppingApplication::TakeErrorsReached(), QStringList{u"'x' nie jest datą"_s});
    TStoppingApplication::SetLastResort(nullptr);
    ASSERT_EQ(told.size(), 2);
    EXPECT_TRUE(told[1].contains(u"nie udało się zachować"_s)) << told[1].toStdString();
    EXPECT_TRUE(told[1].contains(FileFailureCause(ENOSPC))) << told[1].toStdString();
    EXPECT_TRUE(QDir(Path(u"Autobackup"_s)).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

TEST_F(ShellFunctions, HelpFileMissingOrNotOpened)
{
    // Two boxes are expected, one per call. The shell's answer is set separately with
    // SetShellOpenResult and uses no message answer.
    FUi.AnswerMessage(kIdOk);
    FUi.AnswerMessage(kIdOk);
    OpenHelpFile(Path(u"lg.chm"_s));
    QFile help(Path(u"lg.chm"_s));
    // An empty file is enough: the existence of the file is what separates "not found" from "could
    // not be opened".
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();
    FUi.SetShellOpenResult(false);
    OpenHelpFile(Path(u"lg.chm"_s));
    const auto& asked = FUi.Questions();
    // The first call finds no file and shows its box without trying the shell. The second tries
    // the shell, is refused and shows the other box.
    ASSERT_EQ(asked.size(), 3u); // box, shell, box
    EXPECT_EQ(asked[0].Text, u"Nie znaleziono pliku pomocy."_s);
    EXPECT_EQ(asked[1].Kind, ScriptedUi::AskKind::ShellOpen);
    EXPECT_EQ(asked[2].Text, u"Nie można otworzyć pliku pomocy."_s);
}

} // namespace

TEST_F(ShellFunctions, RemoteStorageSettingsFailureAsksUnlessSilent)
{
    QString written;
    SetRemoteStorageSettingsWriter([&written](const QString& path) { written = path; });
    // Saving the program's settings also calls the writer of the remote storage settings, with the
    // path of remote.ini in the company folder.
    EXPECT_TRUE(SaveSettings(false));
    EXPECT_EQ(written, Path(u"remote.ini"_s));

    SetRemoteStorageSettingsWriter([](const QString&) { throw EWriteError(u"dysk pełny"_s); });
    // A silent failure is reported as true and shows no box. When the user is asked, the answer
    // decides: No gives false, Yes gives true.
    EXPECT_TRUE(SaveRemoteStorageSettings(true));
    EXPECT_TRUE(FUi.Questions().empty());
    FUi.AnswerMessage(kIdNo);
    EXPECT_FALSE(SaveRemoteStorageSettings(false));
    FUi.AnswerMessage(kIdYes);
    EXPECT_TRUE(SaveRemoteStorageSettings(false));
    ASSERT_EQ(FUi.Questions().size(), 2u);
    EXPECT_TRUE(FUi.Questions()[0].Text.contains(u"remote.ini; komunikat błędu: dysk pełny"_s));
    // A reason that is a sentence of its own ends the question's sentence once, not with "..".
    SetRemoteStorageSettingsWriter([](const QString&) {
        throw EWriteError(u"Plik pozostaje na swoim miejscu nietknięty."_s);
    });
    FUi.AnswerMessage(kIdYes);
    EXPECT_TRUE(SaveRemoteStorageSettings(false));
    EXPECT_TRUE(FUi.Questions().back().Text.contains(u"nietknięty. Jeśli"_s))
        << FUi.Questions().back().Text.toStdString();
    EXPECT_FALSE(FUi.Questions().back().Text.contains(u".."_s));
    // The writer is process-wide and TearDown does not clear it; left in place, it would throw in
    // the next test that saves settings.
    SetRemoteStorageSettingsWriter({});
}
