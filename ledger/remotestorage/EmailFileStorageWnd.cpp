/*
 * Runs the mailbox window: it connects through FClient, lists the messages, deletes them and shows
 * their properties and headers. While a client call runs, the client reports back through
 * callbacks that open prompts, move the progress window or ask whether to go on. Login and
 * synchronize callbacks are installed just for the call, and scope guards remove them on every way
 * out. The list rows point into items that the client rebuilds, so the list is cleared or held
 * before such a call and filled again after it.
 */
#include "EmailFileStorageWnd.h"

#include "AppCommons.h"
#include "AppTexts.h"
#include "AtomicFile.h"
#include "EmailFileStorageAccountWnd.h"
#include "EmailFileStorageAccountsFrame.h"
#include "EmailFileStorageDirectoryFrame.h"
#include "EmailFileStorageItemHeadersWnd.h"
#include "EmailFileStorageItemPropertiesWnd.h"
#include "EmailFileStoragePasswordWnd.h"
#include "EmailFileStorageProgressWnd.h"
#include "EmailFileStorageSettingsWnd.h"
#include "EmailFileStorageUsernameWnd.h"
#include "EmailStorageClient.h"
#include "FtpFileStorageWnd.h"
#include "MessageBoxes.h"
#include "NamedControls.h"
#include "ProgramServices.h"
#include "Stream.h"
#include "UiServices.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

// SettingsWnd keeps a reference to *AccountWnd, so AccountWnd must be declared before it: members
// are built in declaration order and destroyed in reverse.
TEmailFileStorageWnd::TEmailFileStorageWnd(UiServices& ui, QWidget* parent)
    : TRemoteFileStorageBaseWnd(
          ui, {u"EMAILFILESTORAGEWND", u"SendingToSmtpServer", u"RetrievingFromPop3Server"},
          parent),
      PasswordWnd(std::make_unique<TEmailFileStoragePasswordWnd>()),
      UsernameWnd(std::make_unique<TEmailFileStorageUsernameWnd>()),
      ProgressWnd(std::make_unique<TEmailFileStorageProgressWnd>()),
      ItemPropertiesWnd(std::make_unique<TEmailFileStorageItemPropertiesWnd>()),
      ItemHeadersWnd(std::make_unique<TEmailFileStorageItemHeadersWnd>()),
      AccountWnd(std::make_unique<TEmailFileStorageAccountWnd>(ui)),
      SettingsWnd(std::make_unique<TEmailFileStorageSettingsWnd>(ui, *AccountWnd)), FEmailLogic(ui)
{
    setObjectName(u"EmailFileStorageWnd"_s);
    setWindowTitle(u"Zdalny magazyn danych - skrzynka email"_s);
    SetDynamicPopup(true);
    // A plain pointer; ProgressWnd keeps the ownership.
    TransferWnd = ProgressWnd.get();
    resize(734, 561);
    setMinimumSize(600, 400);
    AItemProperties = AddOwnAction(ActionList, u"AItemProperties", u"Właściwości",
                                   [this] { AItemPropertiesExecute(); });

    // Comes before the rest of the layout, which puts its controls into these panels.
    BuildPanels(49, 114);
    AddRecognizedFilesCheck(*new QVBoxLayout(TopPanel),
                            u"Pokazuj tylko elementy rozpoznane jako archiwa danych i ustawień"_s);
    Frame = new TEmailFileStorageDirectoryFrame(DirectoryPanel);
    PlaceDirectoryFrame(Frame, false);
    auto* bottom = new QVBoxLayout(BottomPanel);
    AccountsFrame = new TEmailFileStorageAccountsFrame(BottomPanel);
    bottom->addLayout(AccountRow(LAccount, AccountsFrame));
    bottom->addLayout(ToolRow({}, {}, false));
    AccountsFrame->OnAccountSelected = [this] { AccountSelected(); };
    // The windows it opens have no parent until they are shown: each gets its texts here.
    for (QWidget* window : std::initializer_list<QWidget*>{
             PasswordWnd.get(), UsernameWnd.get(), ProgressWnd.get(), ItemPropertiesWnd.get(),
             ItemHeadersWnd.get(), AccountWnd.get(), SettingsWnd.get()})
        ApplyProgramTexts(*window);
}

// Defined here, where the window types are complete, as the unique_ptr members need that to delete
// them.
TEmailFileStorageWnd::~TEmailFileStorageWnd() = default;

TRemoteFileStorageClient* TEmailFileStorageWnd::SetClient(TRemoteFileStorageClient* client)
{
    return AdoptClient(client, FClient);
}

void TEmailFileStorageWnd::FormShow()
{
    // Stays true while the code itself fills the controls; the guard resets it even after an
    // exception.
    Initializing = true;
    const auto done = qScopeGuard([this] { Initializing = false; });
    if (FClient) {
        // The order matters: the library supplies the rows, and the active account can be selected
        // only once they exist.
        AccountsFrame->SetAccounts(FClient->GetAccountsLib());
        AccountsFrame->FillAccounts();
        AccountsFrame->SelectAccount(FClient->GetAccountsLib()->ActiveAccount);
    }
    // Without a connection the frame gets a null directory, so no items of an earlier session are
    // listed.
    Frame->Directory = FClient && FClient->IsConnected() ? FClient->CurrentDirectory : nullptr;
    Frame->FillList();
    CBShowOnlyRecognizedFiles->setChecked(Frame->ShowOnlyRecognizedFiles);
    UpdateActionStates();
}

void TEmailFileStorageWnd::UpdateActionStates()
{
    const bool connected = FClient && FClient->IsConnected();
    // Once the connection is gone, rows left in the list could point to items that no longer
    // exist.
    if (!connected && Frame->GetShownCount() > 0)
        Frame->ClearList();
    TopPanel->setVisible(connected);
    // Runs before the adjustments below, which would otherwise be open to being overwritten by the
    // base class.
    TRemoteFileStorageBaseWnd::UpdateActionStates();
    // The mailbox has no directories to make.
    ACreateDirectory->setEnabled(false);
    SBConnect->setVisible(AConnect->isVisible());
    SBDisconnect->setVisible(ADisconnect->isVisible());
    AItemProperties->setEnabled(connected && GetSelectedCount() == 1);
    // The account can be changed only while disconnected.
    AccountsFrame->setEnabled(!connected);
}

void TEmailFileStorageWnd::AccountSelected()
{
    UpdateActionStates();
}

// One pair of prompts serves both servers. ExecuteConnect passes false for POP3, LendStoreHandlers
// true for SMTP.
void TEmailFileStorageWnd::SetPromptCaptions(bool smtp)
{
    UsernameWnd->setWindowTitle(smtp
                                    ? LanguageText(u"EMAILFILESTORAGEUSERNAMEWND", u"SmtpCaption")
                                    : LanguageText(u"EMAILFILESTORAGEUSERNAMEWND", u"Pop3Caption"));
    PasswordWnd->setWindowTitle(smtp
                                    ? LanguageText(u"EMAILFILESTORAGEPASSWORDWND", u"SmtpCaption")
                                    : LanguageText(u"EMAILFILESTORAGEPASSWORDWND", u"Pop3Caption"));
}

// FClient must not be null here; the callers check it first. Passing true and false in pairs
// limits these four handlers to one Connect or Refresh.
void TEmailFileStorageWnd::SetSynchronizeHandlers(bool set)
{
    if (!set) {
        FClient->OnSynchronizeBegin = nullptr;
        FClient->OnExamineBegin = nullptr;
        FClient->OnExamineProgress = nullptr;
        FClient->OnSynchronizeEnd = nullptr;
        return;
    }
    FClient->OnSynchronizeBegin = [this](TRemoteFileStorageClient* s) { SynchronizeBegin(s); };
    FClient->OnExamineBegin = [this](TRemoteFileStorageClient* s, bool& a, std::int64_t t) {
        ExamineBegin(s, a, t);
    };
    FClient->OnExamineProgress = [this](TRemoteFileStorageClient* s, bool& a, std::int64_t t,
                                        std::int64_t d) { ExamineProgress(s, a, t, d); };
    FClient->OnSynchronizeEnd = [this](TRemoteFileStorageClient* s) { SynchronizeEnd(s); };
}

void TEmailFileStorageWnd::ExecuteConnect()
{
    if (!FClient || FClient->IsConnected())
        return;
    TEmailAccountsLib& accounts = *FClient->GetAccountsLib();
    // Leaves before any handler is installed, so there is nothing to undo.
    if (!FLogic.ChooseAccount(accounts, AccountsFrame->GetSelectedAccount()))
        return;
    // These stay for the saving of the mailbox file after later refreshes.
    FClient->OnMailboxFileCreateError = [this](TRemoteFileStorageClient* s, const QString& m,
                                               bool& a) { MailboxFileCreateError(s, m, a); };
    FClient->OnMailboxFileReadError = [this](TRemoteFileStorageClient* s, const QString& m,
                                             bool& a) { MailboxFileReadError(s, m, a); };
    FClient->OnMailboxFileWriteError = [this](TRemoteFileStorageClient* s, const QString& m,
                                              bool& a) { MailboxFileWriteError(s, m, a); };
    WaitCursor cursor(FUi);
    SetPromptCaptions(false);
    FClient->OnGetPassword = [this](TRemoteFileStorageClient* s, QString& v, bool& a) {
        QueryPassword(s, v, a);
    };
    FClient->OnGetUsername = [this](TRemoteFileStorageClient* s, QString& v, bool& a) {
        QueryUsername(s, v, a);
    };
    SetSynchronizeHandlers(true);
    // Runs after success, failure or an exception alike. Being declared after the cursor, it runs
    // before the wait cursor is taken back. The three mailbox file handlers are left in place on
    // purpose of the later saves.
    const auto clear = qScopeGuard([this] {
        FClient->OnGetPassword = nullptr;
        FClient->OnGetUsername = nullptr;
        SetSynchronizeHandlers(false);
        CloseProgress();
        UpdateActionStates();
    });
    // The rows point into the items that the connection rebuilds.
    Frame->ClearList();
    // If the connection fails, the list stays empty and the guard brings the actions back to the
    // disconnected state.
    if (FClient->Connect()) {
        Frame->Directory = FClient->CurrentDirectory;
        Frame->FillList();
    }
}

void TEmailFileStorageWnd::ExecuteDisconnect()
{
    if (!FClient || !FClient->IsConnected())
        return;
    WaitCursor cursor(FUi);
    // When Disconnect fails, the directory and the rows stay as they are. Otherwise
    // UpdateActionStates finds no connection and clears the list.
    if (FClient->Disconnect()) {
        Frame->Directory = nullptr;
        UpdateActionStates();
    }
}

void TEmailFileStorageWnd::ExecuteRefresh()
{
    if (!FClient || !FClient->IsConnected())
        return;
    WaitCursor cursor(FUi);
    SetSynchronizeHandlers(true);
    const auto clear = qScopeGuard([this] {
        // After a failure the rows may point to items the client has since dropped.
        if (Frame->IsListUpdating()) {
            Frame->EndListUpdate();
            Frame->FillList();
        }
        SetSynchronizeHandlers(false);
        CloseProgress();
        UpdateActionStates();
    });
    // Comes after the guard is set up, so whatever ends the refresh early, the guard finds the
    // update still open and closes it.
    Frame->BeginListUpdate();
    // On success the update is closed here, and the guard then skips its own fill.
    if (FClient->Refresh()) {
        Frame->EndListUpdate();
        Frame->FillList();
    }
}

bool TEmailFileStorageWnd::CanRetrieve(const TRemoteFile& item)
{
    // MayUse comes first: if it refuses, its message is shown and the base class check is not run.
    return FEmailLogic.MayUse(&item, EmailFileStorageLogic::Use::Retrieve) &&
           TRemoteFileStorageBaseWnd::CanRetrieve(item);
}

// A store logs in to the SMTP server, which may ask for its own user name and password.
void TEmailFileStorageWnd::LendStoreHandlers(bool lend)
{
    if (!lend) {
        FClient->OnGetSmtpPassword = nullptr;
        FClient->OnGetSmtpUsername = nullptr;
        return;
    }
    // The captions stay at SMTP after the handlers are taken back; ExecuteConnect sets the POP3
    // ones before the next login.
    SetPromptCaptions(true);
    FClient->OnGetSmtpPassword = [this](TRemoteFileStorageClient* s, QString& v, bool& a) {
        QueryPassword(s, v, a);
    };
    FClient->OnGetSmtpUsername = [this](TRemoteFileStorageClient* s, QString& v, bool& a) {
        QueryUsername(s, v, a);
    };
}

// The message just sent is not on the POP3 server's list until the next listing.
void TEmailFileStorageWnd::ArchiveStored(TRemoteFile* created)
{
    // Marked before the base class handles the new file, so that MayUse already refuses it from
    // then on. The cast relies on the email client creating TEmailFile objects.
    static_cast<TEmailFile*>(created)->CreatedHere = true;
    TRemoteFileStorageBaseWnd::ArchiveStored(created);
}

void TEmailFileStorageWnd::ExecuteDelete()
{
    if (!FClient || GetSelectedCount() == 0)
        return;
    if (!FEmailLogic.MayUse(GetSelectedItem(), EmailFileStorageLogic::Use::Delete))
        return;
    if (!FLogic.ConfirmDelete())
        return;
    // Also covers the early returns below: no list update is open there, so only the action states
    // are brought up to date.
    const auto update = qScopeGuard([this] {
        // After a failure the rows may point to items the client has since dropped.
        if (Frame->IsListUpdating()) {
            Frame->EndListUpdate();
            Frame->FillList();
        }
        UpdateActionStates();
    });
    WaitCursor cursor(FUi);
    const std::optional<std::vector<TRemoteItem*>> files =
        FEmailLogic.FilesToDelete(Frame->SelectedItems());
    // nullopt means the user has been told of an unrecognized message, an empty vector that only
    // directories were selected. Neither reaches the server.
    if (!files || files->empty())
        return;
    // Held until Refresh is done, since both client calls can drop items that the rows point to.
    Frame->BeginListUpdate();
    FClient->DeleteItems(*files);
    FClient->Refresh();
    Frame->EndListUpdate();
    Frame->FillList();
}

void TEmailFileStorageWnd::QueryPassword(TRemoteFileStorageClient*, QString& value, bool& abort)
{
    // When the prompt gives no value, QueryValue is false and the client is told to abort.
    abort = !QueryValue(*PasswordWnd, value);
}

void TEmailFileStorageWnd::QueryUsername(TRemoteFileStorageClient*, QString& value, bool& abort)
{
    abort = !QueryValue(*UsernameWnd, value);
}

void TEmailFileStorageWnd::SynchronizeBegin(TRemoteFileStorageClient*)
{
    PrepareProgress();
    ProgressWnd->setWindowTitle(LanguageText(u"EMAILFILESTORAGEWND", u"RetrievingMailboxInfo"));
    // This stage has no abort flag to pass back to the client; ExamineBegin, which has one,
    // enables the button.
    ProgressWnd->SetAbortEnabled(false);
    ProgressWnd->show();
    // Events are processed while the client is still busy, here and at each progress step;
    // disabled content keeps the user from starting another action meanwhile.
    SetContentEnabled(false);
    QApplication::processEvents();
}

void TEmailFileStorageWnd::ExamineBegin(TRemoteFileStorageClient*, bool& abort, std::int64_t total)
{
    // Only a refusal touches abort; otherwise it keeps the value the client passed in.
    if (!FEmailLogic.ConfirmExamination(total))
        abort = true;
    ProgressWnd->setWindowTitle(LanguageText(u"EMAILFILESTORAGEWND", u"RetrievingMailboxContent"));
    ProgressWnd->SetAbortEnabled(true);
    QApplication::processEvents();
}

void TEmailFileStorageWnd::ExamineProgress(TRemoteFileStorageClient*, bool& abort,
                                           std::int64_t total, std::int64_t done)
{
    // Comes before Aborted is read, so that a waiting click on the abort button takes effect in
    // this same step and not one step later.
    QApplication::processEvents();
    const int percent = TransferPercent(done, total);
    ProgressWnd->SetStatus(QString::number(percent) + u'%');
    ProgressWnd->SetPosition(percent);
    abort = ProgressWnd->Aborted;
}

void TEmailFileStorageWnd::SynchronizeEnd(TRemoteFileStorageClient*)
{
    // The guards of ExecuteConnect and ExecuteRefresh call CloseProgress again, so it has to
    // tolerate a second call.
    CloseProgress();
}

// True means go on. The three handlers below negate the answer: a Yes gives abort = false,
// anything else stops the client. The arrow replaces the wait cursor while the question is open.
bool TEmailFileStorageWnd::AskMailboxFileError(const QString& question)
{
    ArrowCursor arrow(FUi);
    return ConfirmMsg(FUi, question);
}

void TEmailFileStorageWnd::MailboxFileCreateError(TRemoteFileStorageClient*, const QString& message,
                                                  bool& abort)
{
    abort = !AskMailboxFileError(
        LanguageText(u"EMAILFILESTORAGEWND", u"ErrorCreateMailbox", {message}));
}

void TEmailFileStorageWnd::MailboxFileReadError(TRemoteFileStorageClient*, const QString& message,
                                                bool& abort)
{
    abort =
        !AskMailboxFileError(LanguageText(u"EMAILFILESTORAGEWND", u"ErrorReadMailbox", {message}));
}

void TEmailFileStorageWnd::MailboxFileWriteError(TRemoteFileStorageClient*, const QString& message,
                                                 bool& abort)
{
    abort =
        !AskMailboxFileError(LanguageText(u"EMAILFILESTORAGEWND", u"ErrorWriteMailbox", {message}));
}

void TEmailFileStorageWnd::ExecuteSettings()
{
    if (!FClient)
        return;
    RunAccountsSettings(*SettingsWnd, *AccountsFrame, *FClient->GetAccountsLib(), [this] {
        // Set before Initialize, because the settings window's GetAccounts returns null as long as
        // it has no client.
        SettingsWnd->Client = FClient;
        SettingsWnd->Initialize();
    });
}

void TEmailFileStorageWnd::AItemPropertiesExecute()
{
    // The cast is null for an empty selection and for an item that is no email file; both end the
    // method below.
    auto* item = dynamic_cast<TEmailFile*>(GetSelectedItem());
    if (!FClient || !item)
        return;
    if (!FEmailLogic.MayUse(item, EmailFileStorageLogic::Use::Properties))
        return;
    // A size of 0 is taken as not yet known and fetched now, before ShowItem copies it. The block
    // ends the wait cursor before the window opens.
    if (item->StoredSize == 0) {
        WaitCursor cursor(FUi);
        FClient->UpdateMessageSize(item);
    }
    // Has to last until RunModal returns, as it ties the window to this one as its parent for that
    // time.
    TDynamicPopupScope popup(*ItemPropertiesWnd, this);
    ItemPropertiesWnd->Item = item;
    // Called while this method is still inside RunModal, so the item set above is the one whose
    // headers are fetched.
    ItemPropertiesWnd->OnShowHeaders = [this](QObject* sender) {
        RunGuarded([this, sender] { ShowItemHeaders(sender); });
    };
    ItemPropertiesWnd->ShowItem();
    FUi.RunModal(*ItemPropertiesWnd);
}

void TEmailFileStorageWnd::ShowItemHeaders(QObject* sender)
{
    // The headers come from the server, so a connection is needed here, though the properties
    // window opens without this check.
    if (!FClient || !FClient->IsConnected() || sender != ItemPropertiesWnd.get())
        return;
    QStringList headers;
    {
        // The inner block gives the wait cursor back before the headers window opens.
        WaitCursor cursor(FUi);
        FClient->GetMessageHeaders(ItemPropertiesWnd->Item, headers);
    }
    // The parent is the properties window, which is still open and modal, so the headers appear
    // above it.
    TDynamicPopupScope popup(*ItemHeadersWnd, ItemPropertiesWnd.get());
    ItemHeadersWnd->SetHeaders(headers);
    FUi.RunModal(*ItemHeadersWnd);
}

} // namespace Remotefilestorage
