/*
 * Runs the cloud drive window: it lists the current folder, passes the user's actions to the
 * client and answers the client's questions with its dialogs. Handlers for a single operation are
 * set just before the client's call and cleared by a scope guard. Sign-in spans several calls:
 * ExecuteConnect starts it, the listener's thread lowers FAuthorizing at its end, and
 * ConnectingTimer notices that and finishes the work on the window's own thread. The actions test
 * FClient first, as it may be null.
 */
#include "GoogleDriveFileStorageWnd.h"

#include "AppCommons.h"
#include "AppTexts.h"
#include "AtomicFile.h"
#include "FtpFileStorageWnd.h"
#include "GoogleDriveFileStorageAgreementWnd.h"
#include "GoogleDriveFileStorageDescriptionWnd.h"
#include "GoogleDriveFileStorageDirNameWnd.h"
#include "GoogleDriveFileStorageDirectoryFrame.h"
#include "GoogleDriveFileStorageItemInformationWnd.h"
#include "GoogleDriveFileStorageItemPropertiesWnd.h"
#include "GoogleDriveFileStorageLoginSplashWnd.h"
#include "GoogleDriveFileStorageProgressWnd.h"
#include "GoogleDriveFileStorageScopeInformationWnd.h"
#include "GoogleDriveFileStorageSettingsWnd.h"
#include "GoogleDriveStorageClient.h"
#include "MessageBoxes.h"
#include "NamedControls.h"
#include "ProgramServices.h"
#include "StoppableSlot.h"
#include "Stream.h"
#include "StringList.h"
#include "UiServices.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

namespace {

// A null item gives false, as a dynamic_cast of a null pointer is null.
bool IsUp(const TRemoteItem* item)
{
    return dynamic_cast<const TGoogleDriveUpDirectory*>(item) != nullptr;
}

} // namespace

// For the title T, name N and mail M the result is T [N / M]; with only the name known it is T
// [N], and with neither the bare T.
QString GoogleDriveCaption(const QString& title, const QString& displayName, const QString& email)
{
    if (!displayName.isEmpty() && !email.isEmpty())
        return title + u" ["_s + displayName + u" / "_s + email + u']';
    // One of the two is empty here, so joining them yields the other without a slash.
    if (!displayName.isEmpty() || !email.isEmpty())
        return title + u" ["_s + displayName + email + u']';
    return title;
}

// Follows Parent from the current folder outwards and prepends each name, so the path reads from
// the outermost folder in. A chain of A with B inside it, under a root named R, gives R:\A\B\. A
// null current leaves only the root part, and a null root leaves its name empty.
QString GoogleDrivePathText(const TRemoteDirectory* root, const TRemoteDirectory* current)
{
    QString text = (root ? root->Name : QString()) + u":\\"_s;
    QStringList names;
    for (const TRemoteDirectory* d = current; d; d = d->Parent)
        names.prepend(d->Name + u'\\');
    return text + names.join(QString());
}

// The secondary windows belong to this one and are used again on each run, so every method that
// opens one first sets the values it needs. The agreement window is the exception:
// AgreementRequired makes it on demand.
TGoogleDriveFileStorageWnd::TGoogleDriveFileStorageWnd(UiServices& ui, QWidget* parent)
    : TRemoteFileStorageBaseWnd(
          ui, {u"GOOGLEDRIVEFILESTORAGEWND", u"SendingToGoogleDrive", u"RetrievingFromGoogleDrive"},
          parent),
      ActionListEx(new QObject(this)), ConnectingTimer(new QTimer(this)),
      LoginSplashWnd(std::make_unique<TGoogleDriveFileStorageLoginSplashWnd>()),
      ScopeInformationWnd(std::make_unique<TGoogleDriveFileStorageScopeInformationWnd>()),
      SettingsWnd(std::make_unique<TGoogleDriveFileStorageSettingsWnd>()),
      DirNameWnd(std::make_unique<TGoogleDriveFileStorageDirNameWnd>()),
      DescriptionWnd(std::make_unique<TGoogleDriveFileStorageDescriptionWnd>()),
      ProgressWnd(std::make_unique<TGoogleDriveFileStorageProgressWnd>()),
      ItemPropertiesWnd(std::make_unique<TGoogleDriveFileStorageItemPropertiesWnd>()),
      ItemInformationWnd(std::make_unique<TGoogleDriveFileStorageItemInformationWnd>(ui)),
      FDriveLogic(ui)
{
    setObjectName(u"GoogleDriveFileStorageWnd"_s);
    setWindowTitle(u"Zdalny magazyn danych - Google Drive"_s);
    SetDynamicPopup(true);
    // A borrowed pointer for the base class; ProgressWnd keeps the ownership.
    TransferWnd = ProgressWnd.get();
    resize(834, 561);
    setMinimumSize(780, 400);
    ActionListEx->setObjectName(u"ActionListEx"_s);
    ConnectingTimer->setObjectName(u"ConnectingTimer"_s);
    // This is how often the end of a sign-in is looked for, so the window may react up to a second
    // after it.
    ConnectingTimer->setInterval(1000);
    connect(ConnectingTimer, &QTimer::timeout, this,
            Stoppable(nullptr, this, &TGoogleDriveFileStorageWnd::ConnectingTimerTimer));

    struct OwnAction
    {
        // Pointers to members let one table row name both the field that receives the action and
        // the method it runs.
        QAction* TGoogleDriveFileStorageWnd::*Member;
        const char16_t* Name;
        const char16_t* Text;
        void (TGoogleDriveFileStorageWnd::*Execute)();
    };
    static constexpr OwnAction kActions[] = {
        {&TGoogleDriveFileStorageWnd::AItemProperties, u"AItemProperties", u"Właściwości",
         &TGoogleDriveFileStorageWnd::AItemPropertiesExecute},
        {&TGoogleDriveFileStorageWnd::ASwitchStarred, u"ASwitchStarred", u"Ulubione",
         &TGoogleDriveFileStorageWnd::ASwitchStarredExecute},
        {&TGoogleDriveFileStorageWnd::AItemDescription, u"AItemDescription", u"Opis",
         &TGoogleDriveFileStorageWnd::AItemDescriptionExecute},
        {&TGoogleDriveFileStorageWnd::ARenameDirectory, u"ARenameDirectory", u"Zmień nazwę",
         &TGoogleDriveFileStorageWnd::ARenameDirectoryExecute},
    };
    for (const OwnAction& def : kActions) {
        // Copied out of the row, so that the lambda holds the method pointer itself.
        const auto execute = def.Execute;
        this->*def.Member =
            AddOwnAction(ActionListEx, def.Name, def.Text, [this, execute] { (this->*execute)(); });
    }

    BuildPanels(73, 81);
    auto* top = new QVBoxLayout(TopPanel);
    AddPathRow(*top);
    AddRecognizedFilesCheck(*top,
                            u"Pokazuj tylko pliki rozpoznane jako archiwa danych i ustawień"_s);
    Frame = new TGoogleDriveFileStorageDirectoryFrame(DirectoryPanel);
    PlaceDirectoryFrame(Frame, true);
    // Takes the action pointers as they stand now, so the loop that fills them has to run before
    // this.
    BottomPanel->setLayout(ToolRow(
        {{&SBItemDescription, u"SBItemDescription", AItemDescription,
          QStyle::SP_FileDialogContentsView},
         {&SBSwitchStarred, u"SBSwitchStarred", ASwitchStarred, QStyle::SP_DialogYesButton}},
        {{&SBCreateDirectory, u"SBCreateDirectory", ACreateDirectory,
          QStyle::SP_FileDialogNewFolder},
         {&SBRenameDirectory, u"SBRenameDirectory", ARenameDirectory, QStyle::SP_FileLinkIcon}},
        true));
    // The windows it opens have no parent until they are shown: each gets its texts here.
    for (QWidget* window : std::initializer_list<QWidget*>{
             LoginSplashWnd.get(), ScopeInformationWnd.get(), SettingsWnd.get(), DirNameWnd.get(),
             DescriptionWnd.get(), ProgressWnd.get(), ItemPropertiesWnd.get(),
             ItemInformationWnd.get()})
        ApplyProgramTexts(*window);
}

TGoogleDriveFileStorageWnd::~TGoogleDriveFileStorageWnd()
{
    // The handlers capture this window, so a client that is still set must not keep them once it
    // is gone.
    if (FClient)
        ClearClientHandlers();
}

void TGoogleDriveFileStorageWnd::ClearClientHandlers()
{
    // The listener's thread calls OnAuthorizationFinished: it is stopped, and a pending sign-in
    // given up, before the handler that points here goes.
    FClient->CancelAuthorization();
    FClient->StopListener();
    FClient->OnAuthorizationStarted = nullptr;
    FClient->OnAuthorizationFinished = nullptr;
    // CloseLoginSplash clears only the two handlers above; this one and the next stay set after a
    // sign-in until they are cleared here.
    FClient->OnAgreementRequired = nullptr;
    FClient->OnQueryStoreSessions = nullptr;
    FClient->OnQueryRestoreSession = nullptr;
}

TRemoteFileStorageClient* TGoogleDriveFileStorageWnd::SetClient(TRemoteFileStorageClient* client)
{
    return AdoptClient(client, FClient);
}

void TGoogleDriveFileStorageWnd::resizeEvent(QResizeEvent* event)
{
    TRemoteFileStorageBaseWnd::resizeEvent(event);
    UpdatePath(); // the ellipsis follows the label's width
}

bool TGoogleDriveFileStorageWnd::LeaveWhileWorking()
{
    // A visible splash means that a sign-in is pending; leaving during any other work follows the
    // base class's rule.
    if (!LoginSplashWnd->isVisible())
        return TRemoteFileStorageBaseWnd::LeaveWhileWorking();
    // A sign-in given up loses nothing: the window goes as the splash's Anuluj leaves it. The
    // program's close reaches this modal window before the splash over it.
    LoginSplashCancel(LoginSplashWnd.get());
    return true;
}

bool TGoogleDriveFileStorageWnd::event(QEvent* event)
{
    const bool result = TRemoteFileStorageBaseWnd::event(event);
    // Activation is handled after the base class has seen the event. FormActivate can reach the
    // drive and open dialogs, and Qt does not support exceptions that leave an event handler,
    // hence the guarded call.
    if (event->type() == QEvent::WindowActivate)
        RunGuarded([this] { FormActivate(); });
    return result;
}

void TGoogleDriveFileStorageWnd::FormShow()
{
    FInFormShow = Initializing = true;
    // Lowers both flags on every way out, a throw included.
    const auto done = qScopeGuard([this] { FInFormShow = Initializing = false; });
    ShowCurrentDirectory();
    CBShowOnlyRecognizedFiles->setChecked(Frame->ShowOnlyRecognizedFiles);
    UpdateActionStates();
}

bool TGoogleDriveFileStorageWnd::SingleSelected() const
{
    // The order of the tests matters: the selected item is asked for only when exactly one row is
    // selected. The up entry does not count, as the item actions have nothing to work on there.
    return FClient && FClient->IsConnected() && GetSelectedCount() == 1 && !IsUp(GetSelectedItem());
}

void TGoogleDriveFileStorageWnd::UpdateActionStates()
{
    const bool connected = FClient && FClient->IsConnected();
    // Rows left from a connection that has ended are dropped; the count spares a list that is
    // already empty.
    if (!connected && Frame->GetShownCount() != 0)
        Frame->ClearList();
    // The base class goes first, because the visibility of AConnect and ADisconnect is read right
    // after it.
    TRemoteFileStorageBaseWnd::UpdateActionStates();
    // The two buttons share a place: only the action that applies shows.
    SBConnect->setVisible(AConnect->isVisible());
    SBDisconnect->setVisible(ADisconnect->isVisible());
    // Without a client both account parts are empty, and the caption falls back to the bare title.
    setWindowTitle(
        GoogleDriveCaption(LanguageText(u"GOOGLEDRIVEFILESTORAGEWND", u"GoogleDriveFileStorageWnd"),
                           FClient ? FClient->AccountDisplayName : QString(),
                           FClient ? FClient->AccountEmail : QString()));
    const bool single = SingleSelected();
    AItemProperties->setEnabled(single);
    AItemDescription->setEnabled(single);
    ASwitchStarred->setEnabled(single);
    // The selected item is asked only when single holds, so there is one to ask.
    ARenameDirectory->setEnabled(single && GetSelectedItem()->IsDirectory());
    TopPanel->setVisible(connected);
    // Comes after the panel's visibility is set, as the path is cut to the label's width.
    UpdatePath();
}

void TGoogleDriveFileStorageWnd::UpdatePath()
{
    if (!FClient || !FClient->IsConnected())
        return;
    const QString path =
        GoogleDrivePathText(FClient->RootDirectory.get(), FClient->CurrentDirectory);
    // The label gets the path cut to its present width, the tooltip the whole of it.
    LPath->setText(LPath->fontMetrics().elidedText(path, Qt::ElideRight, LPath->width()));
    LPath->setToolTip(path);
}

bool TGoogleDriveFileStorageWnd::IsUpEntry(const TRemoteItem* item) const
{
    return IsUp(item);
}

void TGoogleDriveFileStorageWnd::ExecuteRefresh()
{
    // A busy client is left alone, so that no second listing starts inside a running operation.
    if (!FClient || !FClient->IsConnected() || FClient->IsBusy())
        return;
    WaitCursor cursor(FUi);
    ShowRelisted({});
}

void TGoogleDriveFileStorageWnd::ItemDeleted(TRemoteFileStorageClient*, TRemoteItem* item)
{
    Frame->RemoveItem(item);
}

void TGoogleDriveFileStorageWnd::ExecuteDelete()
{
    if (!FClient || GetSelectedCount() == 0)
        return;
    if (!FLogic.ConfirmDelete())
        return;
    WaitCursor cursor(FUi);
    // A copy of the selection: ItemDeleted takes rows out of the list while DeleteItems is still
    // working through it.
    const std::vector<TRemoteItem*> selected = Frame->SelectedItems();
    FClient->OnItemDeleted = [this](TRemoteFileStorageClient* s, TRemoteItem* i) {
        ItemDeleted(s, i);
    };
    // Also runs when DeleteItems throws half-way, so the handler goes and the actions match the
    // rows that are left.
    const auto clear = qScopeGuard([this] {
        FClient->OnItemDeleted = nullptr;
        UpdateActionStates();
    });
    FClient->DeleteItems(selected);
}

void TGoogleDriveFileStorageWnd::ExecuteCreateDirectory()
{
    if (!FClient)
        return;
    WaitCursor cursor(FUi);
    // The client asks for the name in the middle of CreateRemoteDirectory, so the handler has to
    // be in place before that call.
    FClient->OnQueryDirectoryName = [this](TRemoteFileStorageClient* s, QString& v, bool& c) {
        QueryDirectoryName(s, v, c);
    };
    const auto clear = qScopeGuard([this] {
        FClient->OnQueryDirectoryName = nullptr;
        UpdateActionStates();
    });
    TRemoteDirectory* created = nullptr;
    if (FClient->CreateRemoteDirectory(&created) && created) {
        // The new folder is read back before its row is added, so that the row can show what the
        // drive holds, such as the creation date.
        FClient->RefreshItem(created);
        // The cast is not checked at run time: it relies on this client making its folders as
        // TGoogleDriveDirectory.
        static_cast<TGoogleDriveDirectory*>(created)->IsNew = false;
        Frame->AddItem(created, true);
    }
}

// Serves new folders and renames alike. The name comes in as the proposal and goes out trimmed; on
// a refusal it is left alone and cancel is set. On OK cancel is not touched, so it has to come in
// as false.
void TGoogleDriveFileStorageWnd::QueryDirectoryName(TRemoteFileStorageClient*, QString& name,
                                                    bool& cancel)
{
    TDynamicPopupScope popup(*DirNameWnd, this);
    DirNameWnd->SetValue(name);
    // The client's call runs under a wait cursor; the arrow replaces it while the user types.
    ArrowCursor arrow(FUi);
    if (FUi.RunModal(*DirNameWnd) == 1)
        name = DirNameWnd->GetValue().trimmed();
    else
        cancel = true;
}

void TGoogleDriveFileStorageWnd::ARenameDirectoryExecute()
{
    if (!FClient || GetSelectedCount() != 1)
        return;
    // A file gives null here. The up entry is turned away by a test of its own.
    auto* folder = dynamic_cast<TRemoteDirectory*>(GetSelectedItem());
    if (!folder || IsUp(folder))
        return;
    {
        // The block ends the wait cursor and clears the handler before the actions and the list
        // are brought up to date.
        WaitCursor cursor(FUi);
        FClient->OnQueryNewName = [this](TRemoteFileStorageClient* s, QString& v, bool& c) {
            QueryDirectoryName(s, v, c);
        };
        const auto clear = qScopeGuard([this] { FClient->OnQueryNewName = nullptr; });
        FClient->RenameItem(folder);
    }
    UpdateActionStates();
    // The row still refers to the same item object, so a repaint is asked for and not a new
    // listing.
    Frame->RepaintList();
}

void TGoogleDriveFileStorageWnd::AItemDescriptionExecute()
{
    if (!FClient || GetSelectedCount() != 1)
        return;
    // The up entry is not tested here: UpdateActionStates enables this action only when
    // SingleSelected holds.
    TRemoteItem* item = GetSelectedItem();
    {
        WaitCursor cursor(FUi);
        FClient->OnQueryDescription = [this](TRemoteFileStorageClient* s, QString& v, bool& c) {
            QueryDescription(s, v, c);
        };
        const auto clear = qScopeGuard([this] { FClient->OnQueryDescription = nullptr; });
        FClient->EditDescription(item);
    }
    UpdateActionStates();
    Frame->RepaintList();
}

// Works like QueryDirectoryName, except that the text goes back exactly as typed, since outer
// spaces and line breaks may belong to a description.
void TGoogleDriveFileStorageWnd::QueryDescription(TRemoteFileStorageClient*, QString& description,
                                                  bool& cancel)
{
    TDynamicPopupScope popup(*DescriptionWnd, this);
    DescriptionWnd->SetValue(description);
    ArrowCursor arrow(FUi);
    if (FUi.RunModal(*DescriptionWnd) == 1)
        description = DescriptionWnd->GetValue();
    else
        cancel = true;
}

void TGoogleDriveFileStorageWnd::ASwitchStarredExecute()
{
    if (!FClient || GetSelectedCount() != 1)
        return;
    {
        WaitCursor cursor(FUi);
        // Nothing is asked of the user, so no handler is set; the repaint below brings the image
        // with or without the star.
        FClient->ToggleStarred(GetSelectedItem());
    }
    UpdateActionStates();
    Frame->RepaintList();
}

void TGoogleDriveFileStorageWnd::AItemPropertiesExecute()
{
    TRemoteItem* item = GetSelectedItem();
    if (!FClient || !item)
        return;
    // Items outside this rule show the values already held, without a call to the drive. For the
    // others a lost connection, a busy client or a failed read ends the action before any window
    // opens.
    if (GoogleDriveFileStorageLogic::RefreshesBeforeProperties(*item)) {
        if (!FClient->IsConnected() || FClient->IsBusy())
            return;
        WaitCursor cursor(FUi);
        if (!FClient->RefreshItem(item))
            return;
        // Cleared only after a successful read, so the next request for this file can do without
        // one. Folders are read each time, whatever their flag says.
        if (auto* changed = dynamic_cast<TGoogleDriveFile*>(item))
            changed->IsNew = false;
    }
    TDynamicPopupScope popup(*ItemPropertiesWnd, this);
    ItemPropertiesWnd->OnFullInformation = [this](QObject* s) { ShowFullInformation(s); };
    const auto clear = qScopeGuard([this] { ItemPropertiesWnd->OnFullInformation = nullptr; });
    // Has to be set before ShowItem, which reads it; ShowFullInformation reads it again while the
    // window is open.
    ItemPropertiesWnd->Item = item;
    ItemPropertiesWnd->ShowItem();
    FUi.RunModal(*ItemPropertiesWnd);
}

void TGoogleDriveFileStorageWnd::ShowFullInformation(QObject* sender)
{
    // The item comes from the properties window, so a call from any other sender is ignored.
    if (!FClient || !FClient->IsConnected() || sender != ItemPropertiesWnd.get())
        return;
    RunGuarded([this] {
        QString text;
        {
            // The wait cursor covers only the fetch and is gone before the metadata window opens.
            WaitCursor cursor(FUi);
            FClient->GetItemMetadataText(ItemPropertiesWnd->Item, text);
        }
        // Attached to the properties window and not to this one, as it opens over that dialog.
        TDynamicPopupScope popup(*ItemInformationWnd, ItemPropertiesWnd.get());
        ItemInformationWnd->SetContent(text);
        ItemInformationWnd->FileName = ItemPropertiesWnd->Item->Name;
        FUi.RunModal(*ItemInformationWnd);
    });
}

// --- sign-in and session -------------------------------------------------------------------

void TGoogleDriveFileStorageWnd::ExecuteConnect()
{
    if (!FClient || FClient->IsConnected() || FClient->IsBusy())
        return;
    // The handlers are all in place before Connect, which may call them before it returns.
    FClient->OnAuthorizationStarted = [this](TRemoteFileStorageClient* s) {
        AuthorizationStarted(s);
    };
    FClient->OnAuthorizationFinished = [this](TRemoteFileStorageClient* s) {
        AuthorizationFinished(s);
    };
    FClient->OnAgreementRequired = [this](TRemoteFileStorageClient* s, const QString& title,
                                          const QString& notice, const QString& acceptance,
                                          const QByteArrayList& content, bool& cancel) {
        AgreementRequired(s, title, notice, acceptance, content, cancel);
    };
    FClient->OnQueryStoreSessions = [this](TRemoteFileStorageClient* s, bool& autoStore) {
        QueryStoreSessions(s, autoStore);
    };
    WaitCursor cursor(FUi);
    // The outcome is not read here: a finished sign-in is picked up by ConnectingTimerTimer.
    FClient->Connect();
}

void TGoogleDriveFileStorageWnd::AuthorizationStarted(TRemoteFileStorageClient*)
{
    LoginSplashWnd->InitializeDynamicPopup(this);
    LoginSplashWnd->OnCancel = [this](QObject* s) { LoginSplashCancel(s); };
    // Shown without a modal loop, so that the client's call can go on; disabling the content takes
    // the place of modality.
    LoginSplashWnd->show();
    SetContentEnabled(false);
    // Raised before the timer starts: a tick that found it false would take the sign-in as
    // finished.
    FAuthorizing = true;
    ConnectingTimer->start();
}

// Called on the listener's thread, so it only lowers the flag. Qt widgets may be touched on the
// GUI thread alone, and the timer does that part there.
void TGoogleDriveFileStorageWnd::AuthorizationFinished(TRemoteFileStorageClient*)
{
    FAuthorizing = false;
}

void TGoogleDriveFileStorageWnd::ShowSignedIn()
{
    WaitCursor cursor(FUi);
    // Emptied before the loads, so that no rows from an earlier listing stay on show while they
    // run.
    Frame->ClearList();
    Frame->Directory = FClient->CurrentDirectory;
    FClient->LoadRootFolder();
    FClient->Refresh();
    Frame->FillList();
    // Comes last, so that a failure here leaves the list already filled. The account reaches the
    // caption with the next UpdateActionStates.
    FClient->LoadAccountInfo();
}

void TGoogleDriveFileStorageWnd::ConnectingTimerTimer()
{
    if (FAuthorizing)
        return;
    // Stopped before the other steps: they may open dialogs, whose event loops would let further
    // ticks in.
    ConnectingTimer->stop();
    CloseLoginSplash();
    // A sign-in can also end without a connection; then nothing is loaded.
    if (FClient->IsConnected())
        RunGuarded([this] { ShowSignedIn(); });
    UpdateActionStates();
    // Guarded apart from the loading, so that a failure there does not keep the session from being
    // stored.
    RunGuarded([this] {
        FClient->PersistSession();
        PresentScopeInformation();
    });
}

void TGoogleDriveFileStorageWnd::LoginSplashCancel(QObject*)
{
    // The timer and the flag go first, so that no tick takes the abandoned sign-in for a finished
    // one.
    ConnectingTimer->stop();
    FAuthorizing = false;
    // CloseLoginSplash stops the listener as well, so StopListener can be called twice in a row
    // and has to bear it.
    if (!FClient->CancelAuthorization())
        FClient->StopListener();
    CloseLoginSplash();
}

// The common end of a finished and a cancelled sign-in: it undoes what AuthorizationStarted set
// up, except for the timer and the flag, which the callers handle.
void TGoogleDriveFileStorageWnd::CloseLoginSplash()
{
    LoginSplashWnd->hide();
    SetContentEnabled(true);
    LoginSplashWnd->UninitializeDynamicPopup();
    LoginSplashWnd->OnCancel = nullptr;
    // The redirect has been handled: its listener, whose thread calls the handler below, goes
    // before the handler does.
    FClient->StopListener();
    FClient->OnAuthorizationStarted = nullptr;
    FClient->OnAuthorizationFinished = nullptr;
}

void TGoogleDriveFileStorageWnd::AgreementRequired(TRemoteFileStorageClient*, const QString& title,
                                                   const QString& notice, const QString& acceptance,
                                                   const QByteArrayList& content, bool& cancel)
{
    // A new window for each request, so that nothing of an earlier agreement is left in it.
    AgreementWnd = std::make_unique<TGoogleDriveFileStorageAgreementWnd>();
    ApplyProgramTexts(*AgreementWnd);
    TDynamicPopupScope popup(*AgreementWnd, this);
    AgreementWnd->SetNotice(notice);
    AgreementWnd->SetAcceptCaption(acceptance);
    AgreementWnd->setWindowTitle(title);
    QStringList lines;
    // Each entry is one line of the agreement in UTF-8.
    for (const QByteArray& line : content)
        lines.append(QString::fromUtf8(line));
    AgreementWnd->LoadText(TStringList(lines));
    ArrowCursor arrow(FUi);
    // Only the result 1 accepts; every other way of closing the window cancels.
    cancel = FUi.RunModal(*AgreementWnd) != 1;
}

void TGoogleDriveFileStorageWnd::QueryStoreSessions(TRemoteFileStorageClient*, bool& autoStore)
{
    autoStore = FDriveLogic.AskStoreSessions();
}

void TGoogleDriveFileStorageWnd::PresentScopeInformation()
{
    if (!FClient || !FClient->ShowScopeInformation)
        return;
    TDynamicPopupScope popup(*ScopeInformationWnd, this);
    // The window is used again, so a tick from an earlier run is taken out first.
    ScopeInformationWnd->CBDontShowAgain->setChecked(false);
    // A tick counts only together with OK; after any other way out the message comes up again next
    // time.
    if (FUi.RunModal(*ScopeInformationWnd) == 1 && ScopeInformationWnd->GetDontShowAgain())
        FClient->ShowScopeInformation = false;
}

void TGoogleDriveFileStorageWnd::FormActivate()
{
    // While there is no client the flag stays raised, so an early activation does not use up the
    // one offer to restore a session.
    if (!FFirstActivation || !FClient || FClient->IsConnected())
        return;
    // Lowered before the work starts: the dialogs below cause further activations, which would
    // otherwise begin the restore again.
    FFirstActivation = false;
    bool restored = false;
    {
        WaitCursor cursor(FUi);
        // RestoreSession can fail without the user having asked for anything; this flag tells the
        // cases apart, so that ReportRestore speaks only after a yes.
        FRestoreSessionAccepted = false;
        FClient->OnQueryRestoreSession = [this](TRemoteFileStorageClient* s, bool& cancel) {
            QueryRestoreSession(s, cancel);
        };
        const auto clear = qScopeGuard([this] { FClient->OnQueryRestoreSession = nullptr; });
        try {
            restored = FClient->RestoreSession();
        } catch (const Exception&) {
            // A session the drive refuses is one that cannot be restored: the user signs in
            // again, told by the message below.
            restored = false;
        }
        if (restored)
            ShowSignedIn();
    }
    // Placed after the block, so that the wait cursor and the query handler are gone before a
    // message opens.
    FDriveLogic.ReportRestore(FRestoreSessionAccepted, restored);
    UpdateActionStates();
    if (restored)
        PresentScopeInformation();
}

// A yes is noted in the flag and leaves cancel as it came in; a no sets cancel.
void TGoogleDriveFileStorageWnd::QueryRestoreSession(TRemoteFileStorageClient*, bool& cancel)
{
    if (FDriveLogic.AskRestoreSession())
        FRestoreSessionAccepted = true;
    else
        cancel = true;
}

void TGoogleDriveFileStorageWnd::ExecuteDisconnect()
{
    if (!FClient || !FClient->IsConnected())
        return;
    // Asked before the wait cursor is set and while the connection still stands, so a no changes
    // nothing.
    if (!FDriveLogic.ConfirmDisconnect(FClient->AutoStoreSessions))
        return;
    WaitCursor cursor(FUi);
    // When the client reports false, the window goes on showing the state it had.
    if (FClient->Disconnect()) {
        ShowCurrentDirectory();
        UpdateActionStates();
    }
}

void TGoogleDriveFileStorageWnd::ExecuteSettings()
{
    if (!FClient)
        return;
    TDynamicPopupScope popup(*SettingsWnd, this);
    // The settings window is made without a client, and LoadFromClient does nothing until it has
    // one, so this comes first.
    SettingsWnd->Client = FClient;
    SettingsWnd->LoadFromClient();
    if (FUi.RunModal(*SettingsWnd) == 1) {
        SettingsWnd->SaveToClient();
        // Sent after the save, so that whoever reacts finds the new values in the client.
        NotifySettingsChanged();
    }
}

} // namespace Remotefilestorage
