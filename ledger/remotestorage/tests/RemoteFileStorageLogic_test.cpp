// The storage windows' rules without a window: the account a connection uses, what may be
// retrieved, deleted or shown, the questions before a delete, an abort, a large examination or a
// disconnect, with the program's Polish texts; the FTP account form's checks and storing.
#include "AccountFormValues.h"
#include "EmailFileStorageLogic.h"
#include "EmailStorageClient.h"
#include "Exception.h"
#include "FtpAccountForm.h"
#include "FtpFileStorageLogic.h"
#include "FtpStorageClient.h"
#include "GoogleDriveFileStorageLogic.h"
#include "GoogleDriveStorageClient.h"
#include "RemoteFileStorageLogic.h"
#include "ScriptedUi.h"
#include "StorageTestTexts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;
using namespace Remotefilestorage;

namespace {

using AbortStep = RemoteFileStorageLogic::AbortStep;
using Use = EmailFileStorageLogic::Use;

// Told when an item's kind is akUnknown and it is not marked damaged. The tests compare this text
// whole, so changing a single word of it in the program fails them.
const QString kUnsupported =
    u"Wybrany obiekt nie został rozpoznany jako archiwum z danymi lub ustawieniami."_s;
const QString kDeletePrompt = u"Na pewno usunąć zaznaczone obiekty?"_s;
// Used for an e-mail item. The FTP storage has its own wording, which goes on to name the list of
// files and directories, so the two texts can't share one constant.
const QString kPropertiesRefused =
    u"Informacja nt. fizycznych właściwości obiektu nie jest dostępna, gdyż jako nowo utworzony "
    u"obiekt został on jedynie dodany do już widocznej listy. Aby uzyskać taką informację, "
    u"najpierw odśwież listę."_s;

// Each test gets a new fixture object, so its script starts with no answers and no recorded
// questions. The tests queue an answer before the call that should ask for it, then compare what
// was asked.
class StorageRules : public testing::Test
{
protected:
    static void SetUpTestSuite() { LoadStorageTestTexts(); }
    // Fails a test that queued an answer nobody asked for. A rule that returns the right result
    // but skips its question is caught here.
    void TearDown() override { EXPECT_TRUE(FUi.ScriptUsedUp()); }
    // Gives only the texts, in the order they were asked. Where the pointer shape matters, a test
    // reads it from Questions() directly.
    QStringList Asked() const
    {
        QStringList texts;
        for (const ScriptedUi::Asked& asked : FUi.Questions())
            texts.append(asked.Text);
        return texts;
    }

    // The logic objects hold on to this script while a test runs. As a fixture member it outlives
    // the logic objects, which are locals of the test bodies.
    ScriptedUi FUi;
};

TEST_F(StorageRules, OnlyWholeArchivesOfTheTwoKindsAreRetrieved)
{
    struct Case
    {
        const char* What;
        TArchiveKind Kind;
        bool Damaged;
        bool Retrieved;
        // Empty where the item is retrieved without a word; otherwise the one message expected.
        QString Told;
    };
    const Case cases[] = {
        {"database", akDatabase, false, true, {}},
        {"settings", akSettings, false, true, {}},
        {"unknown", akUnknown, false, false, kUnsupported},
        {"damaged", akUnknown, true, false,
         u"Archiwum LG_1 jest uszkodzone: na serwerze ma 10 bajtów, a jego nazwa podaje 20 "
         u"bajtów. Nie można z niego odtworzyć danych."_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Each row has its own script, so the messages gathered below belong to that row alone and
        // an empty list means nothing was said.
        ScriptedUi ui;
        const RemoteFileStorageLogic logic(ui, u"GOOGLEDRIVEFILESTORAGEWND");
        TRemoteFile item(nullptr);
        item.Name = u"LG_1"_s;
        item.Kind = c.Kind;
        item.Damaged = c.Damaged;
        // The sizes differ in every row, also in the two that are retrieved, so the refusal
        // follows the Damaged flag and not these numbers. The damaged text quotes both: 10 bytes
        // on the server, 20 from the name.
        item.StoredSize = 10;
        item.DataSize = 20;
        if (!c.Retrieved)
            ui.AnswerMessage(kIdOk);
        EXPECT_EQ(logic.CanRetrieve(item), c.Retrieved);
        QStringList told;
        for (const ScriptedUi::Asked& asked : ui.Questions())
            told.append(asked.Text);
        // An empty Told becomes an empty list, so a permitted item is also checked for having
        // raised no message.
        EXPECT_EQ(told, c.Told.isEmpty() ? QStringList{} : QStringList{c.Told});
    }
}

// A picked account becomes the active one. With none picked the active account is kept, and only
// when there is no active account either is the connection refused with a message.
TEST_F(StorageRules, TheAccountPickedIsTheOneConnectedAndNoneIsRefused)
{
    const FtpFileStorageLogic logic(FUi);
    TFtpAccountsLib accounts;
    TAccessAccount* first = accounts.AddAccount();
    TAccessAccount* second = accounts.AddAccount();
    // The first account is made active so that the switch to the second can be seen.
    accounts.SetActiveAccount(first);

    EXPECT_TRUE(logic.ChooseAccount(accounts, second));
    EXPECT_EQ(accounts.ActiveAccount, second);
    // Null stands for no selection: the second account, chosen just before, stays active and
    // nothing is asked.
    EXPECT_TRUE(logic.ChooseAccount(accounts, nullptr));
    EXPECT_EQ(accounts.ActiveAccount, second);
    EXPECT_TRUE(Asked().isEmpty());

    // The list holds an account, but adding one does not make it active, so the refusal depends on
    // the active account and not on an empty list.
    TFtpAccountsLib noneActive;
    noneActive.AddAccount();
    FUi.AnswerMessage(kIdOk);
    EXPECT_FALSE(logic.ChooseAccount(noneActive, nullptr));
    EXPECT_EQ(Asked(), QStringList{u"Aby ustanowić połączenie należy wybrać z listy konto FTP; w "
                                   u"razie potrzeby należy wprowadzić parametry konta w oknie "
                                   u"konfiguracji."_s});
}

// A check that lets one case through unasked and stops the other, telling or asking why.
TEST_F(StorageRules, EachCheckStopsOnlyItsCase)
{
    const EmailFileStorageLogic email(FUi);
    const GoogleDriveFileStorageLogic drive(FUi);
    struct Case
    {
        const char* What;
        // Both calls are stored as functions so that they run inside the loop, after the question
        // count is taken and the answer is queued, not while the table is being built.
        std::function<bool()> Passes;
        std::function<bool()> Stops;
        int Answer;
        // Only the start of the text, compared with startsWith, since a question may go on after
        // it.
        QString Told;
    };
    // The examination row pins the limit on both sides: kLargeNewCount itself passes unasked and
    // one more asks. The expected text shows 2501 for that second call, so the limit is 2500.
    const Case cases[] = {
        {"accounts while connected", [&] { return email.CanConfigure(false); },
         [&] { return email.CanConfigure(true); }, kIdOk,
         u"W celu zmiany parametrów kont email należy najpierw zakończyć aktywne połączenie."_s},
        {"a large examination", [&] { return email.ConfirmExamination(kLargeNewCount); },
         [&] { return email.ConfirmExamination(kLargeNewCount + 1); }, kIdNo,
         u"W wybranej skrzynce pocztowej znaleziono znaczną ilość (2501) "_s},
        {"a disconnect with stored sessions", [&] { return drive.ConfirmDisconnect(false); },
         [&] { return drive.ConfirmDisconnect(true); }, kIdNo, u"Na pewno chcesz się rozłączyć?"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // All rows share one script, so the questions are counted from here. In the second row
        // this is 1: it must still be 1 after Passes and 2 after Stops.
        const size_t before = FUi.Questions().size();
        EXPECT_TRUE(c.Passes());
        EXPECT_EQ(FUi.Questions().size(), before);
        FUi.AnswerMessage(c.Answer);
        EXPECT_FALSE(c.Stops());
        // Stops the test when nothing was asked, because back() on an empty list in the first row
        // would be undefined behaviour.
        ASSERT_EQ(FUi.Questions().size(), before + 1);
        EXPECT_TRUE(FUi.Questions().back().Text.startsWith(c.Told));
    }
    // A Yes lets the examination go on; the question gives the count.
    FUi.AnswerMessage(kIdYes);
    EXPECT_TRUE(email.ConfirmExamination(100000));
    EXPECT_TRUE(FUi.Questions().back().Text.contains(u"(100000)"_s));
    // The script records the pointer shape with each question; it has to be the arrow while the
    // user is choosing an answer.
    EXPECT_EQ(FUi.Questions().back().Cursor, ScriptedUi::CursorShape::Arrow);
}

TEST_F(StorageRules, EachStorageAsksBeforeADelete)
{
    const EmailFileStorageLogic email(FUi);
    const FtpFileStorageLogic ftp(FUi);
    const GoogleDriveFileStorageLogic drive(FUi);
    // Called through the base class, so the three storages are held to the same question and the
    // same meaning of Yes and No.
    const RemoteFileStorageLogic* storages[] = {&email, &ftp, &drive};
    for (const RemoteFileStorageLogic* storage : storages) {
        FUi.AnswerMessage(kIdNo);
        EXPECT_FALSE(storage->ConfirmDelete());
        FUi.AnswerMessage(kIdYes);
        EXPECT_TRUE(storage->ConfirmDelete());
    }
    // Three storages, each asked once for the No and once for the Yes, give six identical prompts.
    EXPECT_EQ(Asked(), QStringList(6, kDeletePrompt));
}

// The first argument says whether an abort was requested, the second picks the question for
// sending or for fetching, and the third carries the confirmation from one call to the next. The
// caller must keep that flag for the whole transfer.
TEST_F(StorageRules, AnAbortIsAskedOnceAndANoGoesOn)
{
    const EmailFileStorageLogic logic(FUi);
    bool confirmed = false;
    EXPECT_EQ(logic.TransferAbort(false, true, confirmed), AbortStep::GoOn);
    EXPECT_TRUE(Asked().isEmpty());

    FUi.AnswerMessage(kIdNo);
    // A No gives Resume, which differs from the GoOn of a report without a request. The flag stays
    // false, so a later request asks again, as the next call shows.
    EXPECT_EQ(logic.TransferAbort(true, true, confirmed), AbortStep::Resume);
    EXPECT_FALSE(confirmed);
    FUi.AnswerMessage(kIdYes);
    // With the second argument false the question speaks of fetching instead of sending. The Yes
    // sets the flag that the calls below rely on.
    EXPECT_EQ(logic.TransferAbort(true, false, confirmed), AbortStep::Abort);
    EXPECT_TRUE(confirmed);
    // After the Yes the transfer stops at every report, pressed or not, without a question.
    EXPECT_EQ(logic.TransferAbort(false, false, confirmed), AbortStep::Abort);
    EXPECT_EQ(logic.TransferAbort(true, false, confirmed), AbortStep::Abort);
    // Five calls leave two questions: the first had no request, and the last two came after the
    // Yes.
    EXPECT_EQ(Asked(),
              (QStringList{u"Na pewno przerwać wysyłanie?"_s, u"Na pewno przerwać pobieranie?"_s}));
    EXPECT_EQ(FUi.Questions().back().Cursor, ScriptedUi::CursorShape::Arrow);
}

TEST_F(StorageRules, AMessageSentThisSessionIsNeitherRetrievedDeletedNorShown)
{
    const EmailFileStorageLogic logic(FUi);
    TEmailFile listed(nullptr);
    TEmailFile sent(nullptr);
    // This flag alone separates the refused message from the listed one; both objects are
    // otherwise as constructed.
    sent.CreatedHere = true;
    TEmailDirectory folder(nullptr);
    struct Case
    {
        Use What;
        QString Told;
    };
    const Case cases[] = {
        {Use::Retrieve,
         u"Nie można pobrać archiwum, gdyż jako nowo utworzony obiekt zostało ono jedynie dodane "
         u"do już widocznej listy. Aby pobrać archiwum, najpierw odśwież listę."_s},
        {Use::Delete,
         u"Nie można usunąć archiwum, gdyż jako nowo utworzony obiekt zostało ono jedynie dodane "
         u"do już widocznej listy. Aby usunąć archiwum, najpierw odśwież listę."_s},
        {Use::Properties, kPropertiesRefused},
    };
    // Each use has its own refusal text. A listed message, a folder and a null item all pass, so
    // MayUse does not itself demand a selection; the answer is queued only before the one call
    // that refuses.
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.What));
        EXPECT_TRUE(logic.MayUse(&listed, c.What));
        EXPECT_TRUE(logic.MayUse(&folder, c.What));
        EXPECT_TRUE(logic.MayUse(nullptr, c.What));
        FUi.AnswerMessage(kIdOk);
        EXPECT_FALSE(logic.MayUse(&sent, c.What));
        EXPECT_EQ(FUi.Questions().back().Text, c.Told);
    }
    // One refusal for each of the three uses. The nine permitted calls added nothing.
    EXPECT_EQ(FUi.Questions().size(), 3u);
}

// The result has three forms: a list of archives, an empty list when there is nothing to delete,
// and no value when the selection is refused. A caller has to tell the last two apart.
TEST_F(StorageRules, ADeleteTakesTheArchivesAndRefusesAnyOtherFile)
{
    const EmailFileStorageLogic logic(FUi);
    TEmailFile database(nullptr);
    database.Kind = akDatabase;
    TEmailFile settings(nullptr);
    settings.Kind = akSettings;
    // Its Kind is left as constructed, so it counts as an ordinary message and not as an archive.
    TEmailFile letter(nullptr);
    TEmailDirectory folder(nullptr);

    const std::optional<std::vector<TRemoteItem*>> taken =
        logic.FilesToDelete({&database, &folder, &settings});
    ASSERT_TRUE(taken.has_value());
    // The folder between the two archives is passed over, and the archives keep the order of the
    // selection.
    EXPECT_EQ(*taken, (std::vector<TRemoteItem*>{&database, &settings}));
    // A selection of folders only is no error: the list is empty, yet present, and no message
    // appears.
    EXPECT_EQ(logic.FilesToDelete({&folder}), std::vector<TRemoteItem*>{});
    EXPECT_TRUE(Asked().isEmpty());

    FUi.AnswerMessage(kIdOk);
    // One unrecognised file refuses the whole selection. The database archive beside it is not
    // returned either, so no partial delete can follow from this result.
    EXPECT_EQ(logic.FilesToDelete({&database, &letter}), std::nullopt);
    EXPECT_EQ(Asked(), QStringList{u"Usunięte mogą zostać tylko elementy rozpoznane jako archiwa "
                                   u"z danymi lub ustawieniami."_s});
}

TEST_F(StorageRules, TheFtpDefaultDirectoryOpensWhenTheAccountNamesOneAndAsksSo)
{
    struct Case
    {
        QString Directory;
        bool Auto;
        bool Has;
        bool Opens;
    };
    // Having a directory depends on the path alone, while opening it also needs the account's
    // flag. The second row shows that the flag without a path opens nothing.
    const Case cases[] = {
        {{}, false, false, false},
        {{}, true, false, false},
        {u"/kopie"_s, false, true, false},
        {u"/kopie"_s, true, true, true},
    };
    for (const Case& c : cases) {
        // Two rows share each directory, so the flag is added to the trace to tell them apart.
        SCOPED_TRACE(c.Directory.toStdString() + (c.Auto ? " auto" : ""));
        TFtpAccount account;
        account.DefaultDir = c.Directory;
        account.AutoUseDefaultDir = c.Auto;
        EXPECT_EQ(FtpFileStorageLogic::HasDefaultDirectory(&account), c.Has);
        EXPECT_EQ(FtpFileStorageLogic::OpensDefaultDirectory(&account), c.Opens);
    }
    // With no account at all both questions are answered with false, so a caller may ask them
    // before anything is selected.
    EXPECT_FALSE(FtpFileStorageLogic::HasDefaultDirectory(nullptr));
    EXPECT_FALSE(FtpFileStorageLogic::OpensDefaultDirectory(nullptr));
}

TEST_F(StorageRules, FtpItemsMadeThisSessionShowNoProperties)
{
    const FtpFileStorageLogic logic(FUi);
    TFtpFile listedFile(nullptr);
    TFtpDirectory listedDirectory(nullptr);
    EXPECT_TRUE(logic.MayShowProperties(listedFile));
    EXPECT_TRUE(logic.MayShowProperties(listedDirectory));
    TFtpFile uploaded(nullptr);
    uploaded.CreatedHere = true;
    TFtpDirectory made(nullptr);
    made.CreatedHere = true;
    // Both answers are queued ahead; the two refusals below take one each.
    FUi.AnswerMessage(kIdOk);
    FUi.AnswerMessage(kIdOk);
    EXPECT_FALSE(logic.MayShowProperties(uploaded));
    EXPECT_FALSE(logic.MayShowProperties(made));
    const QString refused =
        u"Informacja nt. fizycznych właściwości obiektu nie jest dostępna, gdyż jako nowo "
        u"utworzony obiekt został on jedynie dodany do już widocznej listy plików i katalogów. "
        u"Aby uzyskać taką informację, najpierw odśwież listę."_s;
    EXPECT_EQ(Asked(), (QStringList{refused, refused}));
}

// A folder is read again although nothing marks it as new, while a file is read again only when
// IsNew is set.
TEST_F(StorageRules, DriveFoldersAndNewFilesAreReadBeforeTheirProperties)
{
    TGoogleDriveDirectory folder(nullptr);
    TGoogleDriveFile listed(nullptr);
    TGoogleDriveFile added(nullptr);
    added.IsNew = true;
    EXPECT_TRUE(GoogleDriveFileStorageLogic::RefreshesBeforeProperties(folder));
    EXPECT_TRUE(GoogleDriveFileStorageLogic::RefreshesBeforeProperties(added));
    EXPECT_FALSE(GoogleDriveFileStorageLogic::RefreshesBeforeProperties(listed));
}

// The first argument of ReportRestore says whether a restore was tried, the second whether it
// succeeded. Of the four combinations only tried and failed is reported; the other three run first
// and must stay silent.
TEST_F(StorageRules, DriveSessionQuestionsAndTheFailedRestore)
{
    const GoogleDriveFileStorageLogic logic(FUi);
    logic.ReportRestore(false, false);
    logic.ReportRestore(true, true);
    logic.ReportRestore(false, true);
    EXPECT_TRUE(Asked().isEmpty());

    FUi.AnswerMessage(kIdOk);
    logic.ReportRestore(true, false);
    FUi.AnswerMessage(kIdYes);
    EXPECT_TRUE(logic.AskStoreSessions());
    FUi.AnswerMessage(kIdNo);
    EXPECT_FALSE(logic.AskRestoreSession());
    const QStringList asked = Asked();
    // Has to hold before the texts are read by index below.
    ASSERT_EQ(asked.size(), 3);
    EXPECT_EQ(asked[0],
              u"Błąd podczas próby przywrócenia sesji. Zaloguj się ponownie do usługi."_s);
    EXPECT_TRUE(asked[1].startsWith(u"Na tym lokalnym komputerze mogą być zapisywane dane"_s));
    EXPECT_TRUE(asked[2].startsWith(u"Na lokalnym komputerze odnalezione zostały informacje"_s));
    EXPECT_EQ(FUi.Questions()[2].Cursor, ScriptedUi::CursorShape::Arrow);
}

// A number of an account form is the number shown, or refused: never cut, never 0 in its place,
// never read by its digits out of a text that is no number. A stored number the form shows
// unsigned reads back as the number stored.
TEST(AccountFormValues, NumbersAreReadAsShownOrRefused)
{
    enum class Refused
    {
        No,
        NoNumber,  // EConvertError, AccountFormNumberMessage
        PastRange, // ERangeError, AccountFormRangeMessage
    };
    struct Case
    {
        QString Text;
        // Compared only for numbers that are accepted; in the refused rows the 0 just fills the
        // field.
        std::int32_t Value;
        Refused Refusal = Refused::No;
    };
    // Accepted numbers run up to 4294967295, the largest unsigned 32-bit value, and those above
    // 2147483647 wrap to negative: 4294967295 is stored as -1. The next number, 4294967296, is
    // refused instead of becoming 0. Spaces inside a number pass only as group separators, so "1
    // 000" is 1000 while "2 1" and "1 0000" are refused. A blank text reads as 0.
    const Case cases[] = {
        {u"21"_s, 21},
        {u" 990 "_s, 990},
        {u""_s, 0},
        {u"  "_s, 0},
        {u"-5"_s, -5},
        {u"0021"_s, 21},
        {u"1 000"_s, 1000},
        {u"1\u00A0000"_s, 1000},
        {u"2147483647"_s, 2147483647},
        {u"2147483648"_s, std::numeric_limits<std::int32_t>::min()},
        {u"4 294 967 295"_s, -1},
        {u"4294967295"_s, -1},
        {u"4294967296"_s, 0, Refused::PastRange},
        {u"4294967297"_s, 0, Refused::PastRange},
        {u"-2147483649"_s, 0, Refused::PastRange},
        {u"99999999999999999999"_s, 0, Refused::PastRange},
        // Letters and other signs: refused, never read by the digits among them.
        {u"21a"_s, 0, Refused::NoNumber},
        {u"a21"_s, 0, Refused::NoNumber},
        {u"2a1"_s, 0, Refused::NoNumber},
        {u"x"_s, 0, Refused::NoNumber},
        {u"-"_s, 0, Refused::NoNumber},
        {u"--5"_s, 0, Refused::NoNumber},
        {u"5-"_s, 0, Refused::NoNumber},
        {u"+5"_s, 0, Refused::NoNumber},
        {u"2.5"_s, 0, Refused::NoNumber},
        {u"0x15"_s, 0, Refused::NoNumber},
        {u"2 1"_s, 0, Refused::NoNumber},
        {u"1 0000"_s, 0, Refused::NoNumber},
        {u"\u0662\u0661"_s, 0, Refused::NoNumber}, // digits of another script
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        if (c.Refusal == Refused::No) {
            EXPECT_EQ(AccountFormInt(c.Text), c.Value);
            continue;
        }
        try {
            const std::int32_t read = AccountFormInt(c.Text);
            // Reaching this line means a text that should be refused was read; the value is
            // printed to show what became of it.
            ADD_FAILURE() << "read as " << read;
        } catch (const EConvertError& e) {
            EXPECT_EQ(c.Refusal, Refused::NoNumber);
            EXPECT_EQ(e.Message(), AccountFormNumberMessage(c.Text));
            // The message quotes the text without its outer spaces, as the user would recognise it
            // in the field.
            EXPECT_TRUE(e.Message().contains(u"„"_s + c.Text.trimmed() + u"”"_s));
        } catch (const ERangeError& e) {
            EXPECT_EQ(c.Refusal, Refused::PastRange);
            EXPECT_EQ(e.Message(), AccountFormRangeMessage(c.Text));
            EXPECT_TRUE(e.Message().contains(c.Text.trimmed()));
        }
    }
    EXPECT_EQ(AccountFormNumberMessage(u" 21a "_s),
              u"„21a” nie jest liczbą: konto zapisuje tu tylko cyfry."_s);
    // Opened and saved, a stored port the form shows unsigned stays the port stored.
    TFtpAccount stored;
    stored.SessionName = u"Biuro"_s;
    stored.Host = u"ftp.example.pl"_s;
    // The form shows this port as 4294967295, which AccountFormInt turns back into -1. The round
    // trip below depends on that pair.
    stored.Port = -1;
    stored.NoopInterval = 30;
    TFtpAccount saved;
    SaveFtpAccountForm(FtpAccountFormOf(stored), saved);
    EXPECT_EQ(saved.Port, -1);
    // The same form that saves unchanged is still reported by the check, as 4294967295 is no port.
    // Saving does not repeat the range check, so a caller that wants it must call
    // CheckFtpAccountForm first.
    EXPECT_EQ(CheckFtpAccountForm(FtpAccountFormOf(stored)), FtpAccountProblem::PortOutOfRange);
}

TEST(FtpAccountForm, IsCheckedAndStoredAsTheUserMeantIt)
{
    struct Case
    {
        FtpAccountForm Form;
        FtpAccountProblem Problem;
    };
    FtpAccountForm good;
    good.SessionName = u"Biuro"_s;
    // The spaces and the tab around the host, like those around the port, must not make this form
    // fail the check.
    good.Host = u"  ftp.example.pl \t"_s;
    good.Port = u" 21 "_s;
    // Captures the good form by value and changes a copy, so each row spoils one field only and no
    // change leaks into the next row.
    auto with = [good](auto change) {
        FtpAccountForm form = good;
        change(form);
        return form;
    };
    // A blank port is reported as NoPort, although AccountFormInt alone would read it as 0. The
    // value 70000 is a readable number but lies above 65535, the highest port.
    const Case cases[] = {
        {good, FtpAccountProblem::None},
        {with([](FtpAccountForm& f) { f.SessionName = u"   "_s; }),
         FtpAccountProblem::NoSessionName},
        {with([](FtpAccountForm& f) { f.Host.clear(); }), FtpAccountProblem::NoHost},
        {with([](FtpAccountForm& f) { f.Port = u" "_s; }), FtpAccountProblem::NoPort},
        {with([](FtpAccountForm& f) { f.Port = u"70000"_s; }), FtpAccountProblem::PortOutOfRange},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckFtpAccountForm(c.Form), c.Problem) << c.Form.Port.toStdString();
    // A port with letters is no port number, neither checked nor stored by its digits.
    for (const QString& port : {u"x"_s, u"21a"_s}) {
        SCOPED_TRACE(port.toStdString());
        const FtpAccountForm form = with([&port](FtpAccountForm& f) { f.Port = port; });
        // Text that is no number is not among the problems returned: the check throws, and a
        // caller has to handle both ways of failing.
        EXPECT_THROW(CheckFtpAccountForm(form), EConvertError);
        TFtpAccount account;
        account.Port = 990;
        EXPECT_THROW(SaveFtpAccountForm(form, account), EConvertError);
    }

    TFtpAccount account;
    FtpAccountForm form = good;
    // The form asks for Noop without an interval and for a default directory that is only a space.
    // Saving turns both options off instead of storing settings that could not work.
    form.Noop = true;
    form.NoopInterval.clear();
    form.AutoUseDefaultDir = true;
    form.DefaultDir = u" "_s;
    form.Host = u" a  b "_s;
    SaveFtpAccountForm(form, account);
    // Only the outer spaces are removed; the two inside the host stay.
    EXPECT_EQ(account.Host, u"a  b"_s);
    EXPECT_EQ(account.Port, 21);
    EXPECT_FALSE(account.Noop);
    EXPECT_FALSE(account.AutoUseDefaultDir);
    // The form still asks for both options, since saving changed the account and not the form.
    // With an interval and a directory filled in, the second save turns them on in the same
    // account.
    form.NoopInterval = u"45"_s;
    form.DefaultDir = u"/backup"_s;
    SaveFtpAccountForm(form, account);
    EXPECT_TRUE(account.Noop);
    EXPECT_EQ(account.NoopInterval, 45);
    EXPECT_TRUE(account.AutoUseDefaultDir);
}

} // namespace
