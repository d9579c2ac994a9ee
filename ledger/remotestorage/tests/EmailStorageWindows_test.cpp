// The mailbox windows: the message list, the account windows and the mailbox window end to end
// against real servers (aiosmtpd and dovecot), with scripted answers. Pictures of every window
// go to $TMPDIR/lg-mailbox-*.png.
#include "EmailFileStorageAccountWnd.h"
#include "EmailFileStorageAccountsFrame.h"
#include "EmailFileStorageDirectoryFrame.h"
#include "EmailFileStorageItemHeadersWnd.h"
#include "EmailFileStorageItemPropertiesWnd.h"
#include "EmailFileStoragePasswordWnd.h"
#include "EmailFileStorageProgressWnd.h"
#include "EmailFileStorageSettingsWnd.h"
#include "EmailFileStorageUsernameWnd.h"
#include "EmailFileStorageWnd.h"
#include "EmailStorageClient.h"
#include "GuiLingo.h"
#include "HttpsTransport.h"
#include "Languages.h"
#include "MailServers.h"
#include "MimeMessage.h"
#include "MultiStorage.h"
#include "ProgramServices.h"
#include "ScriptedUi.h"
#include "ShellServices.h"
#include "StorageWindowsTestSupport.h"
#include "Stream.h"
#include "TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Remotefilestorage;

namespace {

// Gives the pictures of these tests one common prefix, so they can be told apart in the shared
// picture folder; each call passes its own name, because two calls with one name would aim at the
// same picture.
void SavePicture(QWidget& window, const QString& name)
{
    SaveStoragePicture(window, u"lg-mailbox-"_s, name);
}

class MailboxWindows : public StorageWindowsTest
{
};

TEST_F(MailboxWindows, TheListShowsArchivesNewestFirstAndOtherMessagesByDate)
{
    // Declared before the frame, which gets a bare pointer to it, so the directory is still there
    // when the frame is destroyed at the end of the test.
    TEmailDirectory directory(nullptr);
    // Name has to be set before ParseName, which reads kind, version and size out of it.
    // StoredSize is what the mailbox reports; it is far from the 20345 and the 5 in the names, and
    // both messages still count as archives.
    auto add = [&](const QString& name, TDateTime date) {
        auto* file = new TEmailFile(&directory);
        file->Name = name;
        file->DateTime = date;
        file->ParseName();
        file->StoredSize = 1234567;
        directory.Add(file);
        return file;
    };
    add(u"LG_120600_DAT_20260305140709_20345_007"_s, 46086.0);
    add(u"LG_120600_INI_20260306140709_5_999"_s, 46087.0);
    // Date 0 and a subject without the archive pattern: the row that the filter has to hide and
    // that has nothing but its name to show.
    TEmailFile* plain = add(u"Zwykła wiadomość"_s, 0);
    TEmailFileStorageDirectoryFrame frame;
    frame.resize(700, 300);
    frame.Directory = &directory;
    frame.FillList();
    ASSERT_EQ(frame.GetShownCount(), 2); // the plain message is no archive
    EXPECT_EQ(frame.GetShownItem(0)->Name, u"LG_120600_INI_20260306140709_5_999"_s);
    // Row 1 is the older DAT archive. Column 2 comes from the size in the name, 20345 / 1024 =
    // 19.9, shown as 20K; column 3 comes from StoredSize, 1234567 / 1024 = 1205.6, shown as 1206K.
    // Cutting off the fraction would give 19K and 1205K.
    const DirectoryRow row = frame.FillListItem(frame.GetShownItem(1));
    EXPECT_EQ(row.Texts[0], u"Varsona Ledgerline 12.6"_s);
    EXPECT_EQ(row.Texts[2], u"20K"_s);
    EXPECT_EQ(row.Texts[3], u"1206K"_s);
    EXPECT_EQ(row.Texts[4], u"DANE"_s);
    EXPECT_EQ(row.StateImage, 0);
    // Clicking the date column once puts the oldest first.
    frame.ListViewColumnClick(1);
    EXPECT_EQ(frame.GetShownItem(0)->Name, u"LG_120600_DAT_20260305140709_20345_007"_s);

    // The flag takes effect with the next FillList, which builds the rows anew.
    frame.ShowOnlyRecognizedFiles = false;
    frame.FillList();
    EXPECT_EQ(frame.GetShownCount(), 3);
    const DirectoryRow other = frame.FillListItem(plain);
    // A message that is no archive fills the first column alone, and state image 2 sets it apart
    // from the 0 of an intact archive.
    EXPECT_EQ(other.Texts, (QStringList{u"Zwykła wiadomość"_s, {}, {}, {}, {}}));
    EXPECT_EQ(other.StateImage, 2);
    SavePicture(frame, u"EmailFileStorageDirectoryFrame"_s);

    // Properties: recipients on one line, the size grouped.
    plain->Sender = u"Ktoś <ktos@inny.pl>"_s;
    plain->Recipients = {u"a@b.pl"_s, u"Ola <c@d.pl>"_s, u"e@f.pl"_s};
    TEmailFileStorageItemPropertiesWnd properties;
    ApplyProgramTexts(properties);
    properties.Item = plain;
    properties.ShowItem();
    EXPECT_EQ(properties.LRecipientsValue->text(), u"a@b.pl; Ola <c@d.pl>; e@f.pl"_s);
    // The expected text comes from the same default locale as the window's, so the check holds
    // whatever grouping sign that locale uses.
    EXPECT_EQ(properties.LSizeValue->text(), QLocale().toString(1234567));
    // QLineEdit::setText leaves the cursor at the end, which would scroll a long subject to its
    // tail; the window has to move it back to the start.
    EXPECT_EQ(properties.ESubject->cursorPosition(), 0);
    SavePicture(properties, u"EmailFileStorageItemPropertiesWnd"_s);
}

TEST_F(MailboxWindows, AccountCaptionsAndTheChecksOfTheAccountForm)
{
    TEmailFileStorageAccountsFrame frame;
    TEmailAccount account;
    // One row for each mix of filled and empty fields: both give "name <address>", one alone
    // stands without brackets, and none gives a placeholder, so that the entry in the list is
    // never blank.
    struct Caption
    {
        QString Name, Address, Caption;
    };
    const Caption captions[] = {{u"Jan"_s, u"jan@x.pl"_s, u"Jan <jan@x.pl>"_s},
                                {{}, u"jan@x.pl"_s, u"jan@x.pl"_s},
                                {u"Jan"_s, {}, u"Jan"_s},
                                {{}, {}, u"<unknown>"_s}};
    for (const Caption& c : captions) {
        account.SenderName = c.Name;
        account.SenderAddress = c.Address;
        EXPECT_EQ(frame.GetAccountCaption(&account), c.Caption);
    }

    // A form without any problem, from which the cases below start. Pop3Username stays empty and
    // is still accepted, because CommonUser is on by default and the SMTP login then serves POP3
    // too.
    EmailAccountForm good;
    good.SenderAddress = u"jan@x.pl"_s;
    good.SenderName = u"Jan"_s;
    good.SmtpHost = u"smtp"_s;
    good.SmtpPort = u"25"_s;
    good.SmtpUsername = u"jan"_s;
    good.Pop3Host = u"pop"_s;
    good.Pop3Port = u"110"_s;
    EXPECT_TRUE(EmailAccountProblems(good).empty());
    // Spoil breaks a single field and FirstKey names the text that the check must report for it.
    // Spoil is a plain function pointer, so the lambdas in the table cannot capture anything.
    struct Case
    {
        void (*Spoil)(EmailAccountForm&);
        QString FirstKey;
    };
    // The edges covered: an address of blanks counts as missing, port 0 lies below the valid range
    // and 70000 above its end at 65535, and switching off the common login makes the empty POP3
    // login an error.
    const Case cases[] = {
        {[](EmailAccountForm& f) { f.SenderAddress = u"  "_s; }, u"ErrorNoSenderAddress"_s},
        {[](EmailAccountForm& f) { f.SenderName.clear(); }, u"ErrorNoSenderName"_s},
        {[](EmailAccountForm& f) { f.SmtpPort = u"0"_s; }, u"ConfirmSmtpPortNumber"_s},
        {[](EmailAccountForm& f) { f.SmtpUsername.clear(); }, u"ErrorNoSmtpUsername"_s},
        {[](EmailAccountForm& f) { f.Pop3Port = u"70000"_s; }, u"ConfirmPortPop3Number"_s},
        {[](EmailAccountForm& f) { f.CommonUser = false; }, u"ErrorNoPop3Username"_s},
    };
    for (const Case& c : cases) {
        // A fresh copy each time, so the damage of one case does not add a second problem to the
        // next.
        EmailAccountForm form = good;
        c.Spoil(form);
        const auto problems = EmailAccountProblems(form);
        // Exactly one problem shows that no other check reacts to the same field; it must also
        // hold before problems[0] is read, hence ASSERT.
        ASSERT_EQ(problems.size(), 1u) << c.FirstKey.toStdString();
        EXPECT_EQ(QString::fromUtf16(problems[0].Key), c.FirstKey);
    }
    // With the common login the POP3 login is stored empty.
    good.Pop3Username = u"other"_s;
    SaveEmailAccountForm(good, account);
    EXPECT_TRUE(account.Pop3Username.isEmpty());
    // The login typed into the form survives the first save, which blanked it in the account
    // alone; with CommonUser off the same form stores it.
    good.CommonUser = false;
    SaveEmailAccountForm(good, account);
    EXPECT_EQ(account.Pop3Username, u"other"_s);
}

TEST_F(MailboxWindows, TheTrustedCertificateShowsWholeInTheAccountWindow)
{
    TEmailFileStorageAccountWnd window{FUi};
    ApplyProgramTexts(window);
    ExpectTrustedCertificateShownWhole(window, *window.FTrustedCertificate, FDir.Path());
    SavePicture(window, u"EmailFileStorageAccountWnd-certificate"_s);
}

TEST_F(MailboxWindows, AccountsAreAddedInTheConfigurationWindowWithTheirPorts)
{
    // The settings window keeps a pointer to the client and a reference to the account window, so
    // both are created first and destroyed last.
    TEmailStorageClient client;
    TEmailFileStorageAccountWnd accountWnd{FUi};
    TEmailFileStorageSettingsWnd settings(FUi, accountWnd);
    ApplyProgramTexts(accountWnd);
    ApplyProgramTexts(settings);
    settings.Client = &client;
    settings.Initialize();
    // Answers are queued before the click that opens the dialog, since the click does not return
    // until the dialog is closed. Result 2 is a cancel: no account may be left behind by it.
    FUi.AnswerModal(2);
    settings.BAddClick();
    EXPECT_EQ(client.Accounts.GetCount(), 0);

    // The two messages are used up in this order by the first two OK clicks in the dialog below:
    // port 0 first, then the missing POP3 login. Swapping them would give each question the wrong
    // answer.
    FUi.AnswerMessage(kIdNo); // SMTP port 0: No stays on the SMTP tab
    FUi.AnswerMessage(kIdOk); // no POP3 login without the common login
    // Stands in for the user while the modal dialog is open. Its return value becomes the dialog's
    // result, so it must hand back what the OK button has set.
    FUi.AnswerModal([](QDialog& dialog) {
        auto& w = static_cast<TEmailFileStorageAccountWnd&>(dialog);
        w.show();
        // A new account: the general tab, no POP3 login of its own.
        EXPECT_EQ(w.PageControl->currentWidget(), w.TSGeneral);
        EXPECT_FALSE(w.EPop3Username->isEnabled());
        SavePicture(w, u"EmailFileStorageAccountWnd"_s);
        // The blanks around the address are deliberate input: the account is expected to hold it
        // trimmed.
        w.ESenderAddress->setText(u" biuro@firma.pl "_s);
        w.ESenderName->setText(u"Biuro Łódź"_s);
        w.ESmtpHost->setText(u"smtp.firma.pl"_s);
        w.ESmtpUsername->setText(u"biuro"_s);
        w.EPop3Host->setText(u"pop.firma.pl"_s);
        // Implicit TLS proposes 465, explicit 587; POP3 implicit 995, explicit leaves the port.
        w.CBSmtpTLSMode->setCurrentIndex(1);
        w.CBSmtpUseTLS->click();
        EXPECT_EQ(w.ESmtpPort->text(), u"465"_s);
        // Index 0 of the combo box is explicit TLS and ends up as SmtpTLSMode 1 in the account, so
        // the stored mode is the index plus one.
        w.CBSmtpTLSMode->setCurrentIndex(0);
        w.CBSmtpUseTLS->click();
        EXPECT_EQ(w.ESmtpPort->text(), u"587"_s);
        // The third click on this box. Each click toggles it, so an odd number is needed to end up
        // opposite to the state it began in; the same goes for the three clicks on the POP3 box,
        // which the account later shows as switched on.
        w.CBSmtpUseTLS->click();
        w.CBPop3TLSMode->setCurrentIndex(0);
        w.CBPop3UseTLS->click();
        // 110 is the port a new account begins with; explicit TLS runs on the plain port, so
        // nothing is proposed over it.
        EXPECT_EQ(w.EPop3Port->text(), u"110"_s);
        w.CBPop3TLSMode->setCurrentIndex(1);
        w.CBPop3UseTLS->click();
        w.CBPop3UseTLS->click();
        EXPECT_EQ(w.EPop3Port->text(), u"995"_s);
        w.PageControl->setCurrentWidget(w.TSSmtp);
        SavePicture(w, u"EmailFileStorageAccountWnd-smtp"_s);
        w.ESmtpPort->setText(u"0"_s);
        // Clears any earlier result, so the 0 checked after the refused OK proves that this click
        // did not accept the dialog.
        w.setResult(0);
        w.BOK->click();
        EXPECT_EQ(w.PageControl->currentWidget(), w.TSSmtp);
        EXPECT_EQ(w.result(), 0);
        // With the port repaired, the next obstacle is the POP3 login: switching off the common
        // login enables its field but leaves it empty, and OK has to move to the tab where it is
        // missing.
        w.ESmtpPort->setText(u"587"_s);
        w.CBCommonUser->click();
        EXPECT_TRUE(w.EPop3Username->isEnabled());
        w.BOK->click();
        EXPECT_EQ(w.PageControl->currentWidget(), w.TSPop3);
        SavePicture(w, u"EmailFileStorageAccountWnd-pop3"_s);
        // Back to the common login, which removes the last problem, so the third OK accepts the
        // dialog.
        w.CBCommonUser->click();
        w.BOK->click();
        return w.result();
    });
    settings.BAddClick();
    ASSERT_EQ(client.Accounts.GetCount(), 1);
    const TEmailAccount* account = client.Accounts.GetEmailAccount(0);
    // The newly added account is also made the active one, without a further step by the user.
    EXPECT_EQ(client.Accounts.ActiveAccount, account);
    EXPECT_EQ(account->SenderAddress, u"biuro@firma.pl"_s);
    EXPECT_EQ(account->SmtpPort, 587);
    EXPECT_EQ(account->SmtpTLSMode, 1);
    EXPECT_EQ(account->Pop3Port, 995);
    EXPECT_TRUE(account->Pop3UseTLS);
    EXPECT_EQ(settings.EmailFileStorageAccountsFrame->CBAccounts->currentText(),
              u"Biuro Łódź <biuro@firma.pl>"_s);
    SavePicture(settings, u"EmailFileStorageSettingsWnd"_s);
}

// Runs the whole mailbox window against local mail servers. SetUp points one account at them and
// replaces the database by byte arrays: storing writes FDatabase, restoring fills FRestored, and a
// test compares the two. A test first calls Connect, which answers both login prompts, and then
// triggers the window's actions as a user would, with the answers queued in FUi beforehand.
class MailboxWindow : public MailboxWindows
{
protected:
    void SetUp() override
    {
        MailboxWindows::SetUp();
        // The servers use their own certificate authority, so TLS connections fail unless it is
        // trusted here. The setting is shared by the process and is cleared again in TearDown, or
        // it would reach the tests that follow.
        GetNetSettings().CaBundle = FServers.CaPem();
        auto* account = static_cast<TEmailAccount*>(FClient.Accounts.AddAccount());
        account->SenderName = u"Biuro"_s;
        account->SenderAddress = u"biuro@firma.pl"_s;
        account->SmtpHost = account->Pop3Host = u"127.0.0.1"_s;
        account->SmtpPort = FServers.SmtpPort();
        account->SmtpUseTLS = true;
        // Mode 1 is explicit TLS, begun on a plain connection; the POP3 mode 2 below is implicit
        // TLS, which fits the server's POP3S port. A mode that does not fit its port would break
        // the handshake.
        account->SmtpTLSMode = 1;
        account->Pop3Port = FServers.Pop3sPort();
        account->Pop3UseTLS = true;
        account->Pop3TLSMode = 2;
        // No POP3 login or password is set on the account, which is why connecting asks for both.
        FClient.Accounts.SetActiveAccount(account);
        // Local mailbox files go into the temporary directory, so one test cannot find those of
        // another.
        FClient.MailboxFolder = FDir.File(u"Remote/Mailbox"_s);
        ApplyProgramTexts(FWindow);
        FWindow.SetClient(&FClient);
        FWindow.OnStoreDatabase = [this](TRemoteFileStorageClient*, TStream* target) {
            target->WriteBuffer(FDatabase.constData(), FDatabase.size());
            return true;
        };
        FWindow.OnRestoreDatabase = [this](TRemoteFileStorageClient*, TRemoteFile*,
                                           TStream* source) {
            FRestored = source->ReadAll();
            return true;
        };
        FWindow.show();
        // Lets the pending show and layout events run, so that tests and pictures see a finished
        // window.
        QApplication::processEvents();
    }
    void TearDown() override
    {
        FWindow.hide();
        GetNetSettings().CaBundle.clear();
        MailboxWindows::TearDown();
    }

    // The client asks for the user name first and the password second, and the queued answers must
    // follow that order. The password holds a letter outside ASCII, so a wrong encoding on the way
    // to the server shows up as a failed login.
    void Connect()
    {
        FUi.AnswerModal([](QDialog& dialog) {
            EXPECT_EQ(dialog.objectName(), u"EmailFileStorageUsernameWnd"_s);
            EXPECT_EQ(dialog.windowTitle(), u"Nazwa użytkownika (POP3)"_s);
            static_cast<TValueWnd&>(dialog).SetValue(u"user"_s);
            return 1;
        });
        FUi.AnswerModal([](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), u"Hasło użytkownika (POP3)"_s);
            SavePicture(dialog, u"EmailFileStoragePasswordWnd"_s);
            static_cast<TValueWnd&>(dialog).SetValue(u"secret ą"_s);
            return 1;
        });
        FWindow.AConnect->trigger();
        // ASSERT leaves just this helper; the calling test goes on after a failed connection, and
        // its later checks fail as well.
        ASSERT_TRUE(FClient.IsConnected());
    }

    // Replaces the selection by the named rows. The names must be shown at the moment, since Shown
    // gives a null pointer for others. The last call passes the new selection on to the window,
    // whose actions depend on it.
    void Select(const std::vector<QString>& names)
    {
        FWindow.Frame->ClearSelection();
        for (const QString& name : names)
            FWindow.Frame->SelectItem(Shown(name), true, false);
        FWindow.DirectorySelectionChanged();
    }

    // Searches the rows on display, not the whole mailbox: a message hidden by the filter gives a
    // null pointer just like a deleted one. With equal names the first row wins.
    TRemoteItem* Shown(const QString& name) const
    {
        for (int i = 0; i < FWindow.Frame->GetShownCount(); ++i)
            if (FWindow.Frame->GetShownItem(i)->Name == name)
                return FWindow.Frame->GetShownItem(i);
        return nullptr;
    }

    // Needs at least one question asked so far, because back() on an empty list is undefined.
    QString LastQuestion() const { return FUi.Questions().back().Text; }

    // The order of the members matters: they are destroyed in reverse, so the window goes before
    // the client it points to, and the client before its servers.
    MailServers FServers;
    TEmailStorageClient FClient;
    TEmailFileStorageWnd FWindow{FUi};
    QByteArray FDatabase = QByteArray(50000, 'd');
    QByteArray FRestored;
};

TEST_F(MailboxWindow, ConnectsStoresRetrievesAndDeletes)
{
    OutgoingMessage plain;
    plain.FromAddress = "ktos@inny.pl";
    plain.Recipients = {"biuro@firma.pl"};
    plain.Subject = u"Faktura"_s;
    // A message from someone else, put into the mailbox directly. It must survive everything
    // below.
    FServers.Deliver(ComposeMessage(plain), u"plain"_s);
    EXPECT_TRUE(FWindow.TopPanel->isHidden());
    EXPECT_FALSE(FWindow.AItemProperties->isEnabled());
    SavePicture(FWindow, u"EmailFileStorageWnd-disconnected"_s);

    Connect();
    EXPECT_FALSE(FWindow.AccountsFrame->isEnabled());
    EXPECT_FALSE(FWindow.TopPanel->isHidden());
    EXPECT_EQ(FWindow.Frame->GetShownCount(), 0);
    // A mailbox has no folders to create, so this action stays off even when connected.
    EXPECT_FALSE(FWindow.ACreateDirectory->isEnabled());

    // Stored: shown at once, selected; until the next listing it is only a row.
    FWindow.AStoreDatabase->trigger();
    TRemoteItem* stored = FWindow.GetSelectedItem();
    ASSERT_NE(stored, nullptr);
    // A copy, because the refresh below may replace the item; from here on rows are found by name.
    const QString name = stored->Name;
    // The archive travels by SMTP and lands in the same mailbox that POP3 reads: the delivered
    // message plus this one make 2.
    EXPECT_EQ(FServers.MessageCount(), 2);
    // The fresh row has not been matched with a message on the server yet, so all three actions
    // are refused with a request to refresh, and each refusal uses up one OK.
    for (QAction* action : {FWindow.ADelete, FWindow.ARestore, FWindow.AItemProperties}) {
        FUi.AnswerMessage(kIdOk);
        action->trigger();
        EXPECT_TRUE(LastQuestion().contains(u"najpierw odśwież listę"_s))
            << LastQuestion().toStdString();
    }
    FWindow.ARefresh->trigger();
    ASSERT_NE(Shown(name), nullptr);
    Select({name});
    FWindow.ARestore->trigger();
    // The bytes have gone through composing, sending, fetching and decoding; equality shows that
    // none of it changed them.
    EXPECT_EQ(FRestored, FDatabase);

    // Properties, and from them the headers.
    FUi.AnswerModal([this](QDialog& dialog) {
        auto& w = static_cast<TEmailFileStorageItemPropertiesWnd&>(dialog);
        EXPECT_EQ(w.ESubject->text(), FWindow.GetSelectedItem()->Name);
        EXPECT_EQ(w.LFromValue->text(), u"Biuro <biuro@firma.pl>"_s);
        // Queued from inside the first dialog, because the headers window opens on top of it when
        // the button is clicked.
        FUi.AnswerModal([](QDialog& headers) {
            auto& h = static_cast<TEmailFileStorageItemHeadersWnd&>(headers);
            EXPECT_TRUE(h.MHeaders->toPlainText().contains(u"Message-ID: <"_s));
            SavePicture(h, u"EmailFileStorageItemHeadersWnd"_s);
            return 2;
        });
        w.BShowHeaders->click();
        SavePicture(w, u"EmailFileStorageItemPropertiesWnd-message"_s);
        return 2;
    });
    FWindow.AItemProperties->trigger();

    // A selection with a message that is no archive deletes nothing.
    FWindow.CBShowOnlyRecognizedFiles->setChecked(false);
    ASSERT_EQ(FWindow.Frame->GetShownCount(), 2);
    SavePicture(FWindow, u"EmailFileStorageWnd-connected"_s);
    Select({name, u"Faktura"_s});
    // Yes confirms the deletion, OK closes the refusal that follows. The whole selection is
    // checked before anything is sent, so the archive in it stays as well and the count remains 2.
    FUi.AnswerMessage(kIdYes);
    FUi.AnswerMessage(kIdOk);
    FWindow.ADelete->trigger();
    EXPECT_TRUE(LastQuestion().contains(u"Usunięte mogą zostać tylko"_s));
    EXPECT_EQ(FServers.MessageCount(), 2);
    Select({name});
    FUi.AnswerMessage(kIdYes);
    FWindow.ADelete->trigger();
    EXPECT_EQ(FServers.MessageCount(), 1);
    EXPECT_EQ(Shown(name), nullptr);

    FWindow.ADisconnect->trigger();
    EXPECT_EQ(FWindow.Frame->GetShownCount(), 0);
    EXPECT_TRUE(FWindow.AccountsFrame->isEnabled());
}

TEST_F(MailboxWindow, AsksOnceBeforeAbortingAndBeforeALargeExamination)
{
    // A transfer: the abort is asked once; No lets it go on.
    FWindow.FUploading = true;
    FWindow.FAbortConfirmed = false;
    // No real transfer runs in this test. The flags are set by hand and the client's events are
    // called directly, which makes every step repeatable.
    FWindow.PrepareProgress();
    bool abort = false;
    // Stands for a click on Abort; the next progress call notices it and asks.
    FWindow.ProgressWnd->Aborted = true;
    FUi.AnswerMessage(kIdNo);
    FWindow.TransferProgress(&FClient, abort, 10, 100);
    EXPECT_FALSE(abort);
    // No has to clear the request too, or the next progress call would ask again.
    EXPECT_FALSE(FWindow.ProgressWnd->Aborted);
    EXPECT_EQ(LastQuestion(), u"Na pewno przerwać wysyłanie?"_s);
    FWindow.ProgressWnd->Aborted = true;
    FUi.AnswerMessage(kIdYes);
    FWindow.TransferProgress(&FClient, abort, 20, 100);
    EXPECT_TRUE(abort);
    const size_t asked = FUi.Questions().size();
    // The caller's flag is reset, but the confirmation is remembered: a further call asks nothing.
    // No answer is queued for it either.
    abort = false;
    FWindow.TransferProgress(&FClient, abort, 30, 100);
    EXPECT_EQ(FUi.Questions().size(), asked);
    SavePicture(*FWindow.ProgressWnd, u"EmailFileStorageProgressWnd"_s);
    FWindow.CloseProgress();

    // The examination: up to 2500 new messages nothing is asked; the Abort button works then
    // without a question.
    FWindow.SynchronizeBegin(&FClient);
    EXPECT_FALSE(FWindow.ProgressWnd->BAbort->isEnabled()); // reading the listing
    EXPECT_FALSE(FWindow.BottomPanel->isEnabled());
    abort = false;
    FWindow.ExamineBegin(&FClient, abort, 2500);
    EXPECT_FALSE(abort);
    EXPECT_TRUE(FWindow.ProgressWnd->BAbort->isEnabled());
    // 2500 is the last count that passes silently; 2501 below is the first that asks, and its No
    // aborts the examination.
    EXPECT_EQ(FUi.Questions().size(), asked);
    FUi.AnswerMessage(kIdNo);
    FWindow.ExamineBegin(&FClient, abort, 2501);
    EXPECT_TRUE(abort);
    EXPECT_TRUE(LastQuestion().contains(u"(2501)"_s));
    FWindow.ProgressWnd->Aborted = true;
    abort = false;
    // Unlike in a transfer, the Abort request is taken over at once, with no question in between.
    FWindow.ExamineProgress(&FClient, abort, 10, 3);
    EXPECT_TRUE(abort);
    FWindow.SynchronizeEnd(&FClient);
    EXPECT_TRUE(FWindow.DirectoryPanel->isEnabled());
    // A listing that failed before its examination leaves no dead Abort button behind.
    FWindow.SynchronizeBegin(&FClient);
    FWindow.SynchronizeEnd(&FClient);
    FWindow.RetrieveBegin(&FClient);
    // SynchronizeBegin had disabled the button and ExamineBegin, which enables it, never came; the
    // start of a retrieval must therefore enable it itself.
    EXPECT_TRUE(FWindow.ProgressWnd->BAbort->isEnabled());
    FWindow.ProgressWnd->BAbort->click();
    EXPECT_TRUE(FWindow.ProgressWnd->Aborted);
    FWindow.TransferEnd(&FClient);

    // A damaged mailbox file: No ends the connection attempt before any prompt.
    FDir.Write(u"Remote/Mailbox/biuro@firma.pl"_s, "12345");
    FUi.AnswerMessage(kIdNo);
    FWindow.AConnect->trigger();
    EXPECT_FALSE(FClient.IsConnected());
    EXPECT_TRUE(LastQuestion().contains(u"Invalid mailbox file structure."_s));
}

} // namespace
