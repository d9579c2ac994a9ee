// The cloud-drive windows: the list's rows and order, the caption and path, and the storage
// window end to end against the fake drive (tests/peers/cloud_drive_server.py) with scripted
// answers: the browser sign-in with its splash, transfers, folders, properties, sign-out, the
// session questions and the settings. Pictures of every window go to
// $TMPDIR/lg-remote-storage-gd-*.png.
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
#include "GoogleDriveFileStorageWnd.h"
#include "GoogleDriveStorageClient.h"
#include "GoogleDriveTestSupport.h"
#include "GuiLingo.h"
#include "Languages.h"
#include "LoopbackListener.h"
#include "MultiStorage.h"
#include "OpenWindows.h"
#include "ScriptedUi.h"
#include "ShellServices.h"
#include "StorageWindowsTestSupport.h"
#include "Stream.h"
#include "TempDir.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Remotefilestorage;

namespace {

void SavePicture(QWidget& window, const QString& name)
{
    SaveStoragePicture(window, u"lg-remote-storage-gd-"_s, name);
}

class DriveWindows : public StorageWindowsTest
{
};

// Each case sets the star on a shared item just before its row is built, so the plain and starred
// cases of one item follow each other without leftovers.
TEST_F(DriveWindows, RowsShowKindDateSizeAndStar)
{
    TGoogleDriveDirectory root(nullptr);
    TGoogleDriveDirectory& folder = *AddStorageItem<TGoogleDriveDirectory>(root, u"Kopie"_s);
    auto* up = AddStorageItem<TGoogleDriveUpDirectory>(folder, {});
    auto* sub = AddStorageItem<TGoogleDriveDirectory>(folder, u"Stare"_s);
    // The size shown comes from the name's size field: 1535 is just under one and a half kilobytes
    // and shows as 1K.
    auto* data =
        AddStorageItem<TGoogleDriveFile>(folder, u"LG_010203_DAT_20240101120000_1535_001"_s);
    auto* settings =
        AddStorageItem<TGoogleDriveFile>(folder, u"LG_010203_INI_20250101120000_4294967295_002"_s);
    auto* other = AddStorageItem<TGoogleDriveFile>(folder, u"notatki.txt"_s);
    data->Description = u"przed zamknięciem roku"_s;
    // A folder's description must stay out of the list, so it is filled in here and expected empty
    // below.
    sub->Description = u"nie pokazywany"_s;
    TGoogleDriveFileStorageDirectoryFrame frame;
    struct Case
    {
        TRemoteItem* Item;
        bool Starred;
        int Image;
        QString Size, Type, Description;
    };
    // A star moves the image on by five: 0 to 5 for data, 2 to 7 for other files, 3 to 8 for
    // folders. A name that does not follow the archive pattern shows neither size nor archive
    // kind, only PLIK.
    const Case cases[] = {
        {up, false, 4, {}, {}, {}},
        {sub, false, 3, {}, u"FOLDER"_s, {}},
        {sub, true, 8, {}, u"FOLDER"_s, {}},
        {data, false, 0, u"1K"_s, u"DANE"_s, u"przed zamknięciem roku"_s},
        {data, true, 5, u"1K"_s, u"DANE"_s, u"przed zamknięciem roku"_s},
        {settings, true, 6, u"???"_s, u"USTAWIENIA"_s, {}},
        {other, false, 2, {}, u"PLIK"_s, {}},
        {other, true, 7, {}, u"PLIK"_s, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Item->Name.toStdString() + (c.Starred ? " starred" : ""));
        // The star is set through the concrete type, as files and folders are handled by separate
        // casts; for an item of neither type the flag is ignored.
        if (auto* f = dynamic_cast<TGoogleDriveFile*>(c.Item))
            f->Starred = c.Starred;
        if (auto* d = dynamic_cast<TGoogleDriveDirectory*>(c.Item))
            d->Starred = c.Starred;
        const DirectoryRow row = frame.FillListItem(c.Item);
        ASSERT_EQ(row.Texts.size(), 5);
        EXPECT_EQ(row.StateImage, c.Image);
        EXPECT_EQ(row.Texts[2], c.Size);
        EXPECT_EQ(row.Texts[3], c.Type);
        EXPECT_EQ(row.Texts[4], c.Description);
    }
    EXPECT_EQ(frame.FillListItem(up).Texts[0], u"[..]"_s);
}

// Folders stay above files and the up entry first in both directions; the date column orders
// by the drive's modification time, not the stamp in the name.
TEST_F(DriveWindows, SortingKeepsFoldersOnTop)
{
    TGoogleDriveDirectory root(nullptr);
    TGoogleDriveDirectory& folder = *AddStorageItem<TGoogleDriveDirectory>(root, u"Kopie"_s);
    auto* up = AddStorageItem<TGoogleDriveUpDirectory>(folder, {});
    auto* sub = AddStorageItem<TGoogleDriveDirectory>(folder, u"Ala"_s);
    auto* small =
        AddStorageItem<TGoogleDriveFile>(folder, u"LG_010203_INI_20250101120000_100_002"_s);
    auto* large =
        AddStorageItem<TGoogleDriveFile>(folder, u"LG_010203_DAT_20240101120000_9000_001"_s);
    // The two times contradict the stamps in the names, so a sort that used the wrong one of them
    // would be told apart by the order of the rows.
    small->DateTime = 100; // stamped later, modified earlier
    large->DateTime = 200;
    TGoogleDriveFileStorageDirectoryFrame frame;
    frame.resize(700, 300);
    frame.Directory = &folder;
    // Collects the items as pointers, so the comparison is by identity and not by name.
    auto order = [&frame] {
        std::vector<TRemoteItem*> shown;
        for (int i = 0; i < frame.GetShownCount(); ++i)
            shown.push_back(frame.GetShownItem(i));
        return shown;
    };
    // Ascending puts the greater value first in these columns: time 200 before 100, size 9000
    // before 100, USTAWIENIA before DANE. Descending swaps only the files; the up entry and the
    // folder keep their places.
    const struct
    {
        int Column;
        bool Ascending;
        std::vector<TRemoteItem*> Expected;
    } cases[] = {
        {1, true, {up, sub, large, small}}, {1, false, {up, sub, small, large}},
        {2, true, {up, sub, large, small}}, {2, false, {up, sub, small, large}},
        {3, true, {up, sub, small, large}}, {3, false, {up, sub, large, small}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Column << c.Ascending);
        // The two sort fields are only set here; FillList is what builds the rows in the new
        // order, so it has to come after both.
        frame.SortColumn = c.Column;
        frame.SortAscending = c.Ascending;
        frame.FillList();
        EXPECT_EQ(order(), c.Expected);
    }
    SavePicture(frame, u"GoogleDriveFileStorageDirectoryFrame"_s);
}

// The brackets appear only when there is a user name or an address, and the slash only when there
// are both. In the path the root's name stands twice, first as the drive and then as the topmost
// folder, so even the root itself has a folder part.
TEST(GoogleDriveTexts, CaptionAndPath)
{
    const QString title = u"Zdalny magazyn danych - Google Drive"_s;
    EXPECT_EQ(GoogleDriveCaption(title, {}, {}), title);
    EXPECT_EQ(GoogleDriveCaption(title, u"Jan"_s, {}), title + u" [Jan]"_s);
    EXPECT_EQ(GoogleDriveCaption(title, {}, u"j@x.pl"_s), title + u" [j@x.pl]"_s);
    EXPECT_EQ(GoogleDriveCaption(title, u"Jan"_s, u"j@x.pl"_s), title + u" [Jan / j@x.pl]"_s);
    TGoogleDriveDirectory root(nullptr);
    root.Name = u"Mój dysk"_s;
    TGoogleDriveDirectory& child = *AddStorageItem<TGoogleDriveDirectory>(root, u"Kopie"_s);
    EXPECT_EQ(GoogleDrivePathText(&root, &root), u"Mój dysk:\\Mój dysk\\"_s);
    EXPECT_EQ(GoogleDrivePathText(&root, &child), u"Mój dysk:\\Mój dysk\\Kopie\\"_s);
}

// All three styles of line end must give one break each. The text has two breaks, hence three
// blocks; counting both characters of a \r\n pair would give five. A description keeps its outer
// spaces, unlike a folder's name, which is trimmed.
TEST_F(DriveWindows, MetadataTextGetsLineEndsAndDescriptionStaysAsTyped)
{
    TGoogleDriveFileStorageItemInformationWnd info{FUi};
    for (const QString& text :
         {u"{\n \"a\": 1\n}"_s, u"{\r \"a\": 1\r}"_s, u"{\r\n \"a\": 1\r\n}"_s}) {
        info.SetContent(text);
        EXPECT_EQ(info.MContent->document()->blockCount(), 3);
    }
    TGoogleDriveFileStorageDescriptionWnd description;
    description.SetValue(u"  opis  "_s);
    EXPECT_EQ(description.GetValue(), u"  opis  "_s);
}

// A client whose stored session is scripted: the question is asked, then the restore fails as
// a revoked session does.
class RefusedSessionClient : public TGoogleDriveStorageClient
{
public:
    // A handler that sets cancel ends the restore quietly with false. Without a handler cancel
    // stays false, so the call throws just as it does after a Yes.
    bool RestoreSession() override
    {
        bool cancel = false;
        if (OnQueryRestoreSession)
            OnQueryRestoreSession(this, cancel);
        if (!cancel)
            throw Exception(u"HTTP 400 Bad Request"_s);
        return false;
    }
};

// The client is declared before the window, so the window is destroyed first and its client is
// still there at that time. Answers are queued before the call that asks, in the order of the
// questions: the offer to restore, then the error message.
TEST_F(DriveWindows, FirstActivationAsksOnceAndReportsARefusedSession)
{
    RefusedSessionClient client;
    TGoogleDriveFileStorageWnd window{FUi};
    window.SetClient(&client);
    FUi.AnswerMessage(kIdYes);
    FUi.AnswerMessage(kIdOk);
    window.FormActivate();
    ASSERT_EQ(FUi.Questions().size(), 2u);
    EXPECT_TRUE(FUi.Questions()[0].Text.startsWith(u"Na lokalnym komputerze odnalezione"_s));
    EXPECT_EQ(FUi.Questions()[1].Text,
              u"Błąd podczas próby przywrócenia sesji. Zaloguj się ponownie do usługi."_s);
    window.FormActivate(); // only the first activation tries
    EXPECT_EQ(FUi.Questions().size(), 2u);
    // The handler is taken off the client again after the attempt, so the client holds no call
    // into the window.
    EXPECT_EQ(client.OnQueryRestoreSession, nullptr);

    RefusedSessionClient declined;
    TGoogleDriveFileStorageWnd other{FUi};
    other.SetClient(&declined);
    FUi.AnswerMessage(kIdNo);
    other.FormActivate();
    // The script object is shared by both windows and keeps its history, so the count is the two
    // questions from before plus the single one answered No.
    EXPECT_EQ(FUi.Questions().size(), 3u); // no error after a No
}

// The fixture for tests that talk to the drive. Starting the server is left to the suite, so one
// server serves all of its tests, while the client and the window are new for each test.
class DriveWindow : public DriveWindows
{
protected:
    static void SetUpTestSuite()
    {
        DriveWindows::SetUpTestSuite();
        FDrive = new FakeCloudDrive;
    }
    static void TearDownTestSuite()
    {
        delete FDrive;
        FDrive = nullptr;
    }
    void SetUp() override
    {
        DriveWindows::SetUp();
        // The server outlives a test, so its files and scripted answers are reset first;
        // TakeRequests then empties the log, and a test that reads it sees its own requests only.
        FDrive->Configure({{u"reset"_s, true}});
        FDrive->TakeRequests();
        // The browser goes through the shell service here and not through FakeCloudDrive::Attach,
        // so the address lands among the scripted questions, where Opened() finds it.
        FClient.OpenBrowser = [](const QString& url) { return ShellUi().ShellOpen(url); };
        FClient.DataFolder = [this] { return FDir.Path() + u'/'; };
        FWindow.SetClient(&FClient);
        // Stands in for the program's database backup. The 8 is the length of the text without its
        // terminator, and the store test expects exactly these bytes on the drive.
        FWindow.OnStoreDatabase = [](TRemoteFileStorageClient*, TStream* target) {
            target->WriteBuffer("archiwum", 8);
            return true;
        };
        FWindow.OnSettingsChanged = [this](QObject*) { ++FSettingsChanged; };
        FWindow.show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        FWindow.hide();
        // Checked after each test, so a malformed request fails the test that sent it and not a
        // later one.
        EXPECT_TRUE(FDrive->Violations().isEmpty());
        DriveWindows::TearDown();
    }

    // The address the window had the desktop open.
    QString Opened() const
    {
        // Searches from the newest entry back, because a test may sign in several times and only
        // the latest address belongs to the pending sign-in.
        for (auto it = FUi.Questions().rbegin(); it != FUi.Questions().rend(); ++it)
            if (it->Kind == ScriptedUi::AskKind::ShellOpen)
                return it->Text;
        return {};
    }

    // The browser's part: the sign-in page, then the redirect to the window's listener.
    QByteArray Redirect(const QByteArray& query = {})
    {
        // FollowSignIn reads the address from OpenedAddress, which nothing else fills in this
        // fixture.
        FDrive->OpenedAddress = Opened();
        const QByteArray location = FDrive->FollowSignIn();
        // A given query replaces the one from the drive, which lets a test play a refusal; the
        // sign-in page is still opened first either way.
        const QByteArray sent = query.isEmpty() ? location.mid(location.indexOf('?')) : query;
        return FakeCloudDrive::LoopbackGet(FClient.Listener->Port(), "/" + sent).second;
    }

    // Signs in through the window with the first-time questions answered.
    void SignIn()
    {
        // Both answers wait in the script until ConnectingTimerTimer finishes the sign-in and the
        // window asks.
        FUi.AnswerMessage(kIdNo); // no stored sessions
        FUi.AnswerModal(2);       // scope information closed without "don't show again"
        FWindow.ExecuteConnect();
        ASSERT_TRUE(FWindow.FAuthorizing);
        Redirect();
        // The timer's handler is called directly, so the test need not wait for the timer to fire.
        // It has to come after Redirect, because before that the sign-in is still pending and the
        // handler does nothing.
        FWindow.ConnectingTimerTimer();
        ASSERT_TRUE(FClient.IsConnected());
    }

    static FakeCloudDrive* FDrive;
    // Declared before the window, so it is destroyed after it: a window that goes ends a pending
    // sign-in on its client and needs the client to be there.
    TGoogleDriveStorageClient FClient;
    TGoogleDriveFileStorageWnd FWindow{FUi};
    int FSettingsChanged = 0;
};

FakeCloudDrive* DriveWindow::FDrive = nullptr;

// Follows one sign-in step by step, then a sign-out and a second sign-in. The steps are written
// out instead of calling SignIn(), since the state between the redirect and the timer's handler is
// part of what is checked.
TEST_F(DriveWindow, SignInShowsTheSplashThenTheDriveAndAsksOnce)
{
    // The size field in the name, 8, is the length of the content. The name follows the archive
    // pattern, so the file is listed without touching the filter for recognized files.
    FDrive->AddFiles(QJsonArray{QJsonObject{{u"name"_s, u"LG_010203_DAT_20260115102030_8_001"_s},
                                            {u"content"_s, u"archiwum"_s}}});
    EXPECT_FALSE(FWindow.TopPanel->isVisible());
    EXPECT_EQ(FWindow.windowTitle(), u"Zdalny magazyn danych - Google Drive"_s);
    FWindow.ExecuteConnect();
    EXPECT_TRUE(Opened().contains(u"/o/oauth2/auth?"_s));
    EXPECT_TRUE(FWindow.LoginSplashWnd->isVisible());
    EXPECT_TRUE(FWindow.LoginSplashWnd->Indicator->Animate());
    // The window counts as working while the browser is waited for, yet the splash keeps its
    // cancel button enabled, as that is the user's way out.
    EXPECT_TRUE(FWindow.IsWorking());
    EXPECT_TRUE(FWindow.LoginSplashWnd->BCancel->isEnabled());
    EXPECT_TRUE(FWindow.ConnectingTimer->isActive());
    SavePicture(*FWindow.LoginSplashWnd, u"GoogleDriveFileStorageLoginSplashWnd"_s);
    FWindow.ConnectingTimerTimer(); // still waiting: nothing
    EXPECT_TRUE(FWindow.LoginSplashWnd->isVisible());

    const QByteArray page = Redirect();
    EXPECT_TRUE(page.contains("#6495ED"));
    // The redirect alone ends the authorizing state; the splash, the title and the list follow
    // only when the timer's handler runs.
    EXPECT_FALSE(FWindow.FAuthorizing);
    FUi.AnswerMessage(kIdNo);
    bool scopeShown = false;
    FUi.AnswerModal([&](QDialog& d) {
        auto* scope = dynamic_cast<TGoogleDriveFileStorageScopeInformationWnd*>(&d);
        EXPECT_NE(scope, nullptr);
        scopeShown = true;
        SavePicture(d, u"GoogleDriveFileStorageScopeInformationWnd"_s);
        // The ticked box must reach the client as ShowScopeInformation turned off, and this is why
        // the second sign-in below needs no answer for that window.
        scope->CBDontShowAgain->setChecked(true);
        return 1;
    });
    FWindow.ConnectingTimerTimer();
    EXPECT_TRUE(scopeShown);
    EXPECT_FALSE(FClient.ShowScopeInformation);
    // Entry 0 is the opening of the browser, so the question about keeping sessions is entry 1 and
    // the scope window entry 2.
    EXPECT_TRUE(FUi.Questions()[1].Text.startsWith(u"Na tym lokalnym komputerze mogą"_s));
    EXPECT_FALSE(FWindow.LoginSplashWnd->isVisible());
    EXPECT_FALSE(FWindow.IsWorking());
    EXPECT_FALSE(FWindow.ConnectingTimer->isActive());
    EXPECT_EQ(FWindow.windowTitle(),
              u"Zdalny magazyn danych - Google Drive [Jan Kowalski / jan@example.com]"_s);
    // isVisibleTo looks at the panel's state relative to the storage window, so the result does
    // not depend on whether the window itself is on the screen.
    EXPECT_TRUE(FWindow.TopPanel->isVisibleTo(&FWindow));
    EXPECT_TRUE(FWindow.LPath->toolTip().startsWith(u"Mój dysk:\\"_s));
    ASSERT_EQ(FWindow.Frame->GetShownCount(), 1);
    EXPECT_TRUE(FWindow.ADisconnect->isVisible());
    SavePicture(FWindow, u"GoogleDriveFileStorageWnd"_s);

    // Signing out with sessions not kept asks nothing; the list empties.
    FWindow.ExecuteDisconnect();
    EXPECT_FALSE(FClient.IsConnected());
    EXPECT_EQ(FWindow.Frame->GetShownCount(), 0);
    EXPECT_FALSE(FWindow.TopPanel->isVisibleTo(&FWindow));
    EXPECT_EQ(FWindow.windowTitle(), u"Zdalny magazyn danych - Google Drive"_s);

    // The next sign-in does not ask about sessions again, nor shows the scope.
    FWindow.ExecuteConnect();
    Redirect();
    FWindow.ConnectingTimerTimer();
    EXPECT_TRUE(FClient.IsConnected());
    EXPECT_EQ(FUi.Questions().size(), 4u); // two browser openings, the question, the scope
}

// Two ways to fail: the user cancels on the splash, or the drive's redirect reports an error. Both
// must leave the window ready for another try, and the second attempt here starts from what the
// first one left.
TEST_F(DriveWindow, CancelAndRefusedSignInLeaveTheWindowSignedOut)
{
    FWindow.ExecuteConnect();
    // The port is noted while the listener exists; after the cancel it is needed to show that
    // nothing answers there any more.
    const std::uint16_t port = FClient.Listener->Port();
    FWindow.LoginSplashWnd->BCancel->click();
    EXPECT_FALSE(FWindow.LoginSplashWnd->isVisible());
    EXPECT_FALSE(FWindow.IsWorking());
    EXPECT_FALSE(FWindow.ConnectingTimer->isActive());
    EXPECT_EQ(FClient.Operation.load(), gdoNone);
    // A status of -1 means the connection itself was refused, so the listening socket is closed
    // and not merely silent.
    EXPECT_EQ(FakeCloudDrive::LoopbackGet(port, "/").first, -1);
    EXPECT_EQ(FClient.OnAuthorizationFinished, nullptr);

    // Access denied: the splash goes; the scope may still show; no session question.
    FWindow.ExecuteConnect();
    // The refusal carries the state value of this very sign-in, as a real redirect would.
    // FullyEncoded keeps its percent escapes, so it can go straight back into a query.
    const QString state = QUrlQuery(QUrl(Opened())).queryItemValue(u"state"_s, QUrl::FullyEncoded);
    EXPECT_TRUE(Redirect("?error=access_denied&state=" + state.toUtf8()).contains("#ff5733"));
    FUi.AnswerModal(2);
    FWindow.ConnectingTimerTimer();
    EXPECT_FALSE(FClient.IsConnected());
    EXPECT_TRUE(FWindow.AConnect->isVisible());
}

// A window that goes while the browser sign-in waits takes the sign-in and its listener along:
// the listener's thread must not call into a window that is gone.
TEST_F(DriveWindow, AWindowGoingAwayEndsAPendingSignIn)
{
    {
        // The window lives only in this block while the client belongs to the fixture, so the
        // checks after the block see what the window's destructor left on the client.
        TGoogleDriveFileStorageWnd other{FUi};
        other.SetClient(&FClient);
        other.ExecuteConnect();
        ASSERT_NE(FClient.Listener, nullptr);
    }
    EXPECT_EQ(FClient.Listener, nullptr);
    EXPECT_EQ(FClient.Operation.load(), gdoNone);
    EXPECT_EQ(FClient.OnAuthorizationFinished, nullptr);
}

// Every way out of the sign-in's splash does what its Anuluj does: the sign-in is given up, its
// listener gone, and the storage window works again; none leaves it greyed while the browser waits.
// So does every way out of the storage window over it, which the program's close reaches first
// where the window is modal, as the program shows it.
TEST_F(DriveWindow, EveryWayOutOfTheSplashGivesTheSignInUp)
{
    // sendEvent delivers the key directly to the given window before it returns, whichever window
    // has the focus.
    const auto escape = [](QWidget& window) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&window, &key);
    };
    // Takes no notice of the window passed in: LeaveOpenWindows finds the open windows itself, and
    // true means that none of them held the close up.
    const auto programClose = [](QWidget&) { EXPECT_TRUE(LeaveOpenWindows()); };
    const struct
    {
        const char* Name;
        bool Modal;
        bool Splash; // the way is taken on the splash, else on the storage window
        std::function<void(QWidget&)> Leave;
    } ways[] = {
        {"Esc", false, true, escape},
        {"the close box", false, true, [](QWidget& window) { window.close(); }},
        {"the program's close", false, true, programClose},
        {"the program's close over the modal window", true, true, programClose},
        {"the storage window's Esc", false, false, escape},
        {"the storage window's close box", false, false, [](QWidget& window) { window.close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Name);
        // Qt applies a changed modality only when a window is shown again, so it is hidden around
        // the change. The show also brings the window back after a way that closed it.
        FWindow.hide();
        FWindow.setWindowModality(way.Modal ? Qt::ApplicationModal : Qt::NonModal);
        FWindow.show();
        FWindow.ExecuteConnect();
        ASSERT_TRUE(FWindow.LoginSplashWnd->isVisible());
        // Makes sure that the storage window is the active modal one although the splash lies over
        // it; otherwise this way would repeat the one before.
        if (way.Modal) {
            ASSERT_EQ(QApplication::activeModalWidget(), &FWindow);
        }
        // Port and question count are noted before leaving, because the listener is gone
        // afterwards and the count is compared at the end.
        const std::uint16_t port = FClient.Listener->Port();
        const std::size_t asked = FUi.Questions().size();
        way.Leave(way.Splash ? static_cast<QWidget&>(*FWindow.LoginSplashWnd) : FWindow);
        QApplication::processEvents();
        EXPECT_FALSE(FWindow.LoginSplashWnd->isVisible());
        EXPECT_FALSE(FWindow.IsWorking());
        EXPECT_TRUE(FWindow.TopPanel->isEnabled());
        EXPECT_FALSE(FWindow.ConnectingTimer->isActive());
        EXPECT_EQ(FClient.Operation.load(), gdoNone);
        EXPECT_EQ(FakeCloudDrive::LoopbackGet(port, "/").first, -1);
        EXPECT_EQ(FClient.OnAuthorizationFinished, nullptr);
        EXPECT_EQ(FUi.Questions().size(), asked); // nothing asked: nothing was typed
    }
    FWindow.hide();
    FWindow.setWindowModality(Qt::NonModal);
    FWindow.show();
}

// The storage window cannot go while a transfer runs, and says so on every way out, naming the
// window that holds and why, with the transfer's stop offered; a stop agreed there is not asked
// about again.
TEST_F(DriveWindow, AWindowHeldByItsWorkSaysWhyAndOffersToStopIt)
{
    // The last message: it names the window that holds; offering a stop, "Nie" is its default.
    const auto held = [&](const QWidget& window) {
        // Looks at the newest question only, so it has to be called before anything else is asked.
        // The text is returned for the caller to check its ending, which differs with the reason.
        const ScriptedUi::Asked& last = FUi.Questions().back();
        EXPECT_TRUE(last.Text.startsWith(
            u"Okno „%1” nie może teraz zostać zamknięte: "_s.arg(window.windowTitle())))
            << last.Text.toStdString();
        if ((last.Flags & MessageFlags::kButtonsMask) == MessageFlags::kYesNo) {
            EXPECT_EQ(last.Flags & MessageFlags::kDefaultMask, MessageFlags::kDefaultButton2);
        }
        return last.Text;
    };
    const auto escape = [](QWidget& window) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&window, &key);
    };
    // A transfer: the program's close reaches its progress window first, which stays and says
    // so; "Nie" lets the transfer go on.
    FWindow.FUploading = true;
    // Puts the window into its transfer state without a transfer. FUploading is set before, as it
    // decides whether the abort question speaks of sending or of fetching.
    FWindow.StoreBegin(&FClient);
    ASSERT_TRUE(FWindow.IsWorking());
    FUi.AnswerMessage(kIdNo);
    EXPECT_FALSE(LeaveOpenWindows());
    EXPECT_TRUE(held(*FWindow.ProgressWnd).endsWith(u"operacja jeszcze trwa.\n\nPrzerwać ją?"_s));
    EXPECT_TRUE(FWindow.ProgressWnd->isVisible());
    EXPECT_TRUE(FWindow.isVisible());
    bool abort = false;
    // The transfer learns of a stop only through the abort argument of its progress reports, so a
    // report is played after each answer to see what was decided.
    FWindow.TransferProgress(&FClient, abort, 1, 4);
    EXPECT_FALSE(abort);
    // The storage window's own way out offers the transfer's abort question.
    FUi.AnswerMessage(kIdNo);
    FWindow.reject();
    EXPECT_TRUE(held(FWindow).contains(u"Na pewno przerwać wysyłanie?"_s));
    EXPECT_TRUE(FWindow.isVisible());
    FWindow.TransferProgress(&FClient, abort, 2, 4);
    EXPECT_FALSE(abort);
    // "Tak" at either stops the transfer at its next report, asking nothing more.
    for (QWidget* window :
         {static_cast<QWidget*>(FWindow.ProgressWnd.get()), static_cast<QWidget*>(&FWindow)}) {
        SCOPED_TRACE(window->objectName().toStdString());
        // The first pass ends with a stop agreed, so the flag is cleared and the progress prepared
        // anew; the second window's Esc then has to bring about the stop by itself.
        abort = false;
        FWindow.PrepareProgress();
        FWindow.ProgressWnd->show();
        FUi.AnswerMessage(kIdYes);
        escape(*window);
        EXPECT_TRUE(window->isVisible());
        // Counted after the Esc, so its own question is included and only a second one, asked by
        // the progress report, would change the number.
        const std::size_t asked = FUi.Questions().size();
        FWindow.TransferProgress(&FClient, abort, 3, 4);
        EXPECT_TRUE(abort);
        EXPECT_EQ(FUi.Questions().size(), asked);
    }
    // Work that cannot be stopped is only told about: the user waits.
    FWindow.ProgressWnd->SetAbortEnabled(false);
    // With stopping disabled the message has a single OK button and asks nothing, so the answer
    // queued is OK and not Yes or No.
    FUi.AnswerMessage(kIdOk);
    FWindow.reject();
    EXPECT_TRUE(held(FWindow).endsWith(u"Zaczekaj, aż się zakończy."_s));
    EXPECT_EQ(FUi.Questions().back().Flags & MessageFlags::kButtonsMask, MessageFlags::kOk);
    EXPECT_TRUE(FWindow.isVisible());
    // The end of the transfer releases the window: the same reject() that was held before now
    // closes it without a message.
    FWindow.TransferEnd(&FClient);
    FWindow.reject();
    EXPECT_FALSE(FWindow.isVisible());
    // No queued answer may be left over, which shows that each question expected above was really
    // asked.
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// An archive makes the round trip: stored from the handler in SetUp, compared on the server,
// fetched into a file and compared again.
TEST_F(DriveWindow, StoreRetrieveAndSaveArchives)
{
    SignIn();
    FWindow.ExecuteStoreDatabase();
    ASSERT_EQ(FWindow.Frame->GetShownCount(), 1);
    // The window selects the file it has just stored, so the selection gives the id under which
    // the server's copy can be read.
    auto* stored = dynamic_cast<TGoogleDriveFile*>(FWindow.Frame->GetSelectedItem());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(FDrive->FileContent(stored->Id), QByteArray("archiwum"));
    EXPECT_FALSE(FWindow.ProgressWnd->isVisible());
    EXPECT_FALSE(FWindow.IsWorking());
    // The progress window is hidden by now but keeps its last status, which shows that the final
    // report reached the full size.
    EXPECT_EQ(FWindow.ProgressWnd->GetStatus(), u"100%"_s);

    const QString target = FDir.File(u"kopia.bck"_s);
    FUi.AnswerSaveFile(FileDialogResult{{target}, 1});
    FWindow.ExecuteRetrieve(true);
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("archiwum"));
    const FileDialogRequest& asked = FUi.Questions().back().File;
    // The suggested name has to end in a date and a time, eight digits and four, as in " - baza
    // danych - 20260115 1020.bck". What stands before that is left open.
    EXPECT_TRUE(QRegularExpression(uR"( - baza danych - \d{8} \d{4}\.bck$)"_s)
                    .match(asked.FileName)
                    .hasMatch())
        << asked.FileName.toStdString();
    // No result means the save dialog was cancelled. The earlier file is removed first, so a file
    // found afterwards could only come from this second call.
    FUi.AnswerSaveFile(std::nullopt);
    QFile::remove(target);
    FWindow.ExecuteRetrieve(true);
    EXPECT_FALSE(QFile::exists(target));

    // An item that is no archive is refused before anything is downloaded.
    FDrive->AddFiles(QJsonArray{QJsonObject{{u"name"_s, u"obcy.txt"_s}, {u"content"_s, u"x"_s}}});
    // The file's name does not follow the archive pattern, so the filter has to be off for it to
    // be listed. It was put on the server directly, and the client learns of it only by the
    // refresh.
    FWindow.CBShowOnlyRecognizedFiles->setChecked(false);
    FWindow.ExecuteRefresh();
    TRemoteItem* foreign = FClient.CurrentDirectory->FindByName(u"obcy.txt"_s);
    ASSERT_NE(foreign, nullptr);
    FWindow.Frame->SelectItem(foreign, true, true);
    // Throws away the requests of the sign-in, the transfers and the refresh, so an empty log
    // further down speaks for ExecuteRetrieve alone.
    FDrive->TakeRequests();
    FUi.AnswerMessage(kIdOk);
    FWindow.ExecuteRetrieve(false);
    EXPECT_EQ(FUi.Questions().back().Text,
              u"Wybrany obiekt nie został rozpoznany jako archiwum z danymi lub ustawieniami."_s);
    EXPECT_TRUE(FDrive->TakeRequests().isEmpty());
}

// Reports are fed in by hand, with no transfer and no sign-in. The direction comes from
// FUploading, and the Aborted flag of the progress window is what makes a report ask.
TEST_F(DriveWindow, AbortQuestionFollowsTheDirectionAndNoGoesOn)
{
    FWindow.PrepareProgress();
    bool abort = false;
    // A total of zero, as for an empty file, must show 0% and not divide by it.
    FWindow.TransferProgress(&FClient, abort, 0, 0);
    EXPECT_EQ(FWindow.ProgressWnd->GetStatus(), u"0%"_s);
    FWindow.FUploading = true;
    FWindow.ProgressWnd->Aborted = true;
    FUi.AnswerMessage(kIdNo);
    // One of three parts is 33.3 percent and shows as 33%. The No must also clear Aborted, or
    // every later report would ask again.
    FWindow.TransferProgress(&FClient, abort, 1, 3);
    EXPECT_FALSE(abort);
    EXPECT_FALSE(FWindow.ProgressWnd->Aborted);
    EXPECT_EQ(FWindow.ProgressWnd->GetStatus(), u"33%"_s);
    EXPECT_EQ(FUi.Questions().back().Text, u"Na pewno przerwać wysyłanie?"_s);
    FWindow.FUploading = false;
    FWindow.ProgressWnd->Aborted = true;
    FUi.AnswerMessage(kIdYes);
    // The same flag with FUploading off gives the question about fetching, and a Yes now reaches
    // the caller through abort.
    FWindow.TransferProgress(&FClient, abort, 2, 3);
    EXPECT_TRUE(abort);
    EXPECT_EQ(FUi.Questions().back().Text, u"Na pewno przerwać pobieranie?"_s);
    FWindow.ProgressWnd->setWindowTitle(u"Wysyłanie do Google Drive"_s);
    SavePicture(*FWindow.ProgressWnd, u"GoogleDriveFileStorageProgressWnd"_s);
    FWindow.CloseProgress();
}

// Takes one folder through everything the window can do with it. The steps build on each other:
// each works on the item selected by the one before, and the name, description and star set early
// are looked for in the properties later.
TEST_F(DriveWindow, FoldersAreMadeRenamedDescribedStarredOpenedAndDeleted)
{
    SignIn();
    FUi.AnswerModal([](QDialog& d) {
        auto& name = dynamic_cast<TGoogleDriveFileStorageDirNameWnd&>(d);
        SavePicture(d, u"GoogleDriveFileStorageDirNameWnd"_s);
        // The outer spaces must not reach the drive; the folder is expected below as "Archiwa
        // 2026".
        name.SetValue(u"  Archiwa 2026  "_s);
        return 1;
    });
    FWindow.ExecuteCreateDirectory();
    auto* folder = dynamic_cast<TGoogleDriveDirectory*>(FWindow.Frame->GetSelectedItem());
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->Name, u"Archiwa 2026"_s);
    // The item first exists only in the client; IsNew off means that it is no longer treated as
    // one still to be created.
    EXPECT_FALSE(folder->IsNew);
    EXPECT_TRUE(FWindow.ARenameDirectory->isEnabled());
    EXPECT_TRUE(FWindow.AItemProperties->isEnabled());

    FUi.AnswerModal([](QDialog& d) {
        auto& name = dynamic_cast<TGoogleDriveFileStorageDirNameWnd&>(d);
        // The rename starts from the present name, so the user edits it and does not type it
        // again.
        EXPECT_EQ(name.GetValue(), u"Archiwa 2026"_s);
        name.SetValue(u"Żółte archiwa"_s);
        return 1;
    });
    FWindow.ARenameDirectory->trigger();
    EXPECT_EQ(folder->Name, u"Żółte archiwa"_s);
    FUi.AnswerModal([](QDialog& d) {
        auto& description = dynamic_cast<TGoogleDriveFileStorageDescriptionWnd&>(d);
        SavePicture(d, u"GoogleDriveFileStorageDescriptionWnd"_s);
        // The quotes have to be escaped in the JSON sent to the drive, so a description pasted in
        // unescaped would break the request.
        description.SetValue(u"kopie \"roczne\""_s);
        return 1;
    });
    FWindow.AItemDescription->trigger();
    EXPECT_EQ(folder->Description, u"kopie \"roczne\""_s);
    FWindow.ASwitchStarred->trigger();
    EXPECT_TRUE(folder->Starred);
    EXPECT_EQ(FWindow.Frame->FillListItem(folder).StateImage, 8);

    // Properties, and from there the full metadata.
    FUi.AnswerModal([&](QDialog& d) {
        auto& properties = dynamic_cast<TGoogleDriveFileStorageItemPropertiesWnd&>(d);
        EXPECT_EQ(properties.EFileName->text(), u"Żółte archiwa"_s);
        EXPECT_EQ(properties.LSizeValue->text(), u"0"_s);
        EXPECT_EQ(properties.LStarredValue->text(), u"TAK"_s);
        EXPECT_EQ(properties.LSharedValue->text(), u"NIE"_s);
        EXPECT_TRUE(properties.LCreatedDateValue->text().endsWith(u" UTC"_s));
        SavePicture(d, u"GoogleDriveFileStorageItemPropertiesWnd"_s);
        // The answer for the inner window is queued from inside the outer one, just before the
        // click that opens it, because the click does not return until the inner window has
        // closed.
        FUi.AnswerModal([](QDialog& inner) {
            auto& info = dynamic_cast<TGoogleDriveFileStorageItemInformationWnd&>(inner);
            EXPECT_TRUE(info.MContent->toPlainText().contains(u"\"starred\": true"_s));
            EXPECT_EQ(info.FileName, u"Żółte archiwa"_s);
            SavePicture(inner, u"GoogleDriveFileStorageItemInformationWnd"_s);
            return 2;
        });
        properties.BFullInformation->click();
        return 2;
    });
    FWindow.AItemProperties->trigger();

    // Into the folder, then Enter on the up entry returns and selects the folder left.
    FWindow.OpenSelected();
    // The folder is entered as the same object that was selected, so the pointers can be compared.
    EXPECT_EQ(FClient.CurrentDirectory, folder);
    EXPECT_TRUE(FWindow.LPath->toolTip().endsWith(u"\\Żółte archiwa\\"_s));
    // The folder is empty, so the up entry is its only row and can be taken by index 0.
    ASSERT_EQ(FWindow.Frame->GetShownCount(), 1);
    FWindow.Frame->SelectItem(FWindow.Frame->GetShownItem(0), true, true);
    EXPECT_FALSE(FWindow.AItemProperties->isEnabled()); // the up entry
    // The key is passed by reference; a handler that has dealt with it sets it to 0, so that it is
    // not processed a second time.
    int key = Qt::Key_Return;
    FWindow.DirectoryKeyDown(key, Qt::NoModifier);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(FClient.CurrentDirectory, FClient.RootDirectory.get());
    // Asks for the selection anew and compares the name, so the check does not depend on the old
    // folder pointer after the way back.
    TRemoteItem* selected = FWindow.Frame->GetSelectedItem();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->Name, u"Żółte archiwa"_s);

    FUi.AnswerMessage(kIdYes);
    FWindow.ExecuteDelete();
    // The deleted folder must be gone from the list and from the client's own tree, which are
    // checked one after the other.
    EXPECT_EQ(FWindow.Frame->GetShownCount(), 0);
    EXPECT_EQ(FClient.RootDirectory->GetCount(), 0);
}

// The same box is ticked twice; only the dialog that returns 1 may change the client and report
// the change, while a return of 2 leaves both alone.
TEST_F(DriveWindow, SettingsChangeOnlyWithOk)
{
    FUi.AnswerModal([](QDialog& d) {
        auto& settings = dynamic_cast<TGoogleDriveFileStorageSettingsWnd&>(d);
        SavePicture(d, u"GoogleDriveFileStorageSettingsWnd"_s);
        settings.CBAutoStoreSessions->setChecked(true);
        return 2;
    });
    FWindow.ExecuteSettings();
    EXPECT_FALSE(FClient.AutoStoreSessions);
    EXPECT_EQ(FSettingsChanged, 0);
    FUi.AnswerModal([](QDialog& d) {
        dynamic_cast<TGoogleDriveFileStorageSettingsWnd&>(d).CBAutoStoreSessions->setChecked(true);
        return 1;
    });
    FWindow.ExecuteSettings();
    EXPECT_TRUE(FClient.AutoStoreSessions);
    // Deciding in the settings counts as having been asked, so the sign-in below gets an answer
    // for the scope window alone and none for the question about sessions.
    EXPECT_TRUE(FClient.AutoStoreSessionsAsked);
    EXPECT_EQ(FSettingsChanged, 1);

    // Signed in with sessions kept, signing out asks first; No keeps the connection.
    FUi.AnswerModal(2);
    FWindow.ExecuteConnect();
    Redirect();
    FWindow.ConnectingTimerTimer();
    // Sessions are kept now, which is what makes signing out ask; in the first sign-in test, where
    // they are not, it happens at once.
    FUi.AnswerMessage(kIdNo);
    FWindow.ExecuteDisconnect();
    EXPECT_TRUE(FClient.IsConnected());
    EXPECT_TRUE(FUi.Questions().back().Text.startsWith(u"Na pewno chcesz się rozłączyć?"_s));
}

// With the agreement not yet accepted it has to come before everything else in a sign-in. Closing
// it with 2 declines it, and the sign-in must end there.
TEST_F(DriveWindow, TheAgreementShowsItsContentWithoutScripts)
{
    // Holds until the next test's SetUp resets the server.
    FDrive->Configure({{u"agreement_accepted"_s, false}});
    FUi.AnswerModal([](QDialog& d) {
        auto& agreement = dynamic_cast<TGoogleDriveFileStorageAgreementWnd&>(d);
        EXPECT_EQ(agreement.windowTitle(), u"Regulamin usługi"_s);
        EXPECT_EQ(agreement.BAccept->text(), u"Akceptuję regulamin"_s);
        EXPECT_EQ(agreement.LNotice->text(), u"Przeczytaj uważnie"_s);
        EXPECT_TRUE(agreement.Browser->toPlainText().contains(u"Treść regulaminu: zażółć"_s));
        // The script's source must not turn up as readable text either, which could happen if only
        // its tags were taken out.
        EXPECT_FALSE(agreement.Browser->toPlainText().contains(u"document.title"_s));
        SavePicture(d, u"GoogleDriveFileStorageAgreementWnd"_s);
        return 2;
    });
    FWindow.ExecuteConnect();
    // After the refusal nothing of a sign-in may have begun: no splash, no listener, and no page
    // opened in the browser.
    EXPECT_FALSE(FWindow.LoginSplashWnd->isVisible());
    EXPECT_EQ(FClient.Listener, nullptr);
    EXPECT_TRUE(Opened().isEmpty());
}

} // namespace
