// The storage windows: the frames' list rules, the action states, the account windows and the
// FTP window end to end against a real FTP server (pyftpdlib), with scripted answers; and the
// local backup window. Pictures of every window go to $TMPDIR/lg-remote-storage-*.png.
#include "AppSettings.h"
#include "BackupLogic.h"
#include "BackupWnd.h"
#include "ChosenCertificate.h"
#include "Customer.h"
#include "DataJournal.h"
#include "EditSession.h"
#include "EmailFileStorageWnd.h"
#include "FtpFileStorageAccountWnd.h"
#include "FtpFileStorageAccountsFrame.h"
#include "FtpFileStorageDirNameWnd.h"
#include "FtpFileStorageDirectoryFrame.h"
#include "FtpFileStorageItemPropertiesWnd.h"
#include "FtpFileStoragePasswordWnd.h"
#include "FtpFileStorageProgressWnd.h"
#include "FtpFileStorageSettingsWnd.h"
#include "FtpFileStorageWnd.h"
#include "FtpStorageClient.h"
#include "GoogleDriveFileStorageWnd.h"
#include "GuiLingo.h"
#include "Hash.h"
#include "InputGuard.h"
#include "Languages.h"
#include "LgDBStorage.h"
#include "LgDataObjectFactory.h"
#include "MultiStorage.h"
#include "ObjectFactory.h"
#include "ProgramServices.h"
#include "ProgressWnd.h"
#include "RequiredTools.h"
#include "ScriptedUi.h"
#include "ShellServices.h"
#include "SpecialFiles.h"
#include "StorageWindowsTestSupport.h"
#include "Stream.h"
#include "TempDir.h"
#include "TlsPeer.h"
#include "TrustedCertificateField.h"
#include "Vsftpd.h"
#include "WindowsTestSupport.h"
#include "Zip.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;
using namespace Remotefilestorage;

namespace {

void SavePicture(QWidget& window, const QString& name)
{
    SaveStoragePicture(window, u"lg-remote-storage-"_s, name);
}

class RemoteWindows : public StorageWindowsTest
{
protected:
    void SetUp() override
    {
        StorageWindowsTest::SetUp();
        FUi.SetNow(QDateTime(QDate(2026, 3, 5), QTime(17, 4)));
    }
};

TEST(StorageActions, FollowTheConnectionAndTheSelection)
{
    struct Case
    {
        StorageActionState State;
        StorageActionStates Expected;
    };
    // Connect visible, Disconnect visible, Delete, Save, Restore, StoreSettings, StoreDatabase,
    // Refresh, CreateDirectory.
    const Case cases[] = {
        {{false, 0, 0}, {true, false, false, false, false, false, false, false, false}},
        {{false, 1, 0}, {true, false, false, false, false, false, false, false, false}},
        {{true, 0, 0}, {false, true, false, false, false, true, true, true, true}},
        {{true, 1, 0}, {false, true, true, true, true, true, true, true, true}},
        {{true, 1, 1}, {false, true, true, false, false, true, true, true, true}},
        {{true, 2, 0}, {false, true, true, false, false, true, true, true, true}},
        {{true, 2, 1}, {false, true, true, false, false, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.State.Connected << c.State.Selected << c.State.SelectedDirectories);
        const StorageActionStates s = StorageActionStatesOf(c.State);
        const bool got[] = {s.ConnectVisible, s.DisconnectVisible, s.Delete,
                            s.Save,           s.Restore,           s.StoreSettings,
                            s.StoreDatabase,  s.Refresh,           s.CreateDirectory};
        const StorageActionStates& e = c.Expected;
        const bool want[] = {e.ConnectVisible, e.DisconnectVisible, e.Delete,
                             e.Save,           e.Restore,           e.StoreSettings,
                             e.StoreDatabase,  e.Refresh,           e.CreateDirectory};
        for (size_t i = 0; i < std::size(got); ++i)
            EXPECT_EQ(got[i], want[i]) << i;
    }
}

TEST(FtpDirectoryFrame, SizesAreWholeKilobytesOrUnknown)
{
    const std::pair<std::uint32_t, const char16_t*> cases[] = {{0, u"0K"},
                                                               {1535, u"1K"},
                                                               {1536, u"2K"},
                                                               {kUnknownSize, u"???"},
                                                               {0xFFFFFFFEu, u"4194304K"}};
    for (const auto& [size, text] : cases)
        EXPECT_EQ(SizeText(size), QString::fromUtf16(text)) << size;
}

TEST_F(RemoteWindows, TheFtpListFiltersSortsAndKeepsTheSelection)
{
    TFtpDirectory root(nullptr);
    TFtpDirectory& dir = *AddStorageItem<TFtpDirectory>(root, u"backup"_s);
    auto* older = AddStorageItem<TFtpFile>(dir, u"LG_120600_DAT_20240101120000_2048_001"_s);
    auto* newer = AddStorageItem<TFtpFile>(dir, u"LG_120600_INI_20250101120000_100_002"_s);
    auto* other = AddStorageItem<TFtpFile>(dir, u"notes.txt"_s);
    other->StoredSize = 1536;
    other->DateTime = 10;
    auto* sub = AddStorageItem<TFtpDirectory>(dir, u"sub"_s);
    AddStorageItem<TFtpDirectory>(dir, u".."_s);
    AddStorageItem<TFtpDirectory>(dir, u"a\\b"_s);
    auto* up = AddStorageItem<TFtpUpDirectory>(dir, {});
    older->DateTime = 100;
    newer->DateTime = 200;
    sub->DateTime = 50;

    TFtpFileStorageDirectoryFrame frame;
    frame.resize(600, 300);
    frame.Directory = &dir;
    frame.FillList();
    auto names = [&frame] {
        QStringList shown;
        for (int i = 0; i < frame.GetShownCount(); ++i)
            shown.append(frame.GetShownItem(i)->Name);
        return shown;
    };
    // Directories first, "[..]" first of them; the other file is hidden.
    EXPECT_EQ(names(), (QStringList{QString(), u"sub"_s, older->Name, newer->Name}));
    frame.ShowOnlyRecognizedFiles = false;
    frame.FillList();
    EXPECT_EQ(frame.GetShownCount(), 5);
    const DirectoryRow row = frame.FillListItem(other);
    EXPECT_EQ(row.Texts[3], u"2K"_s);
    EXPECT_EQ(row.Texts[4], u"PLIK"_s);
    EXPECT_EQ(row.StateImage, 2);
    EXPECT_EQ(frame.FillListItem(older).Texts[0], u"Varsona Ledgerline 12.6"_s);
    EXPECT_EQ(frame.FillListItem(up).StateImage, 4);

    // The first click on the name column, the first sort column, sorts it descending.
    frame.ListViewColumnClick(0);
    EXPECT_FALSE(frame.SortAscending);
    EXPECT_EQ(names().mid(2), (QStringList{newer->Name, older->Name, other->Name}));

    // Newest first by date; reversed, files and directories reverse among themselves only.
    frame.SelectItem(older, false, true);
    frame.SelectItem(other, false, false);
    frame.ListViewColumnClick(1);
    EXPECT_EQ(names(), (QStringList{QString(), u"sub"_s, newer->Name, older->Name, other->Name}));
    frame.ListViewColumnClick(1);
    EXPECT_EQ(names(), (QStringList{QString(), u"sub"_s, other->Name, older->Name, newer->Name}));
    EXPECT_EQ(frame.GetSelectedCount(), 2);
    EXPECT_EQ(frame.GetSelectedItemAt(0), other);
    EXPECT_EQ(frame.GetSelectedItemAt(1), older);
    EXPECT_EQ(frame.GetSelectedItemAt(2), nullptr);
    EXPECT_EQ(frame.GetSelectedFileCount(), 2);
    EXPECT_EQ(frame.GetSelectedDirectoryCount(), 0);
    SavePicture(frame, u"FtpFileStorageDirectoryFrame"_s);
}

TEST_F(RemoteWindows, ColumnsShareTheWidthAndABurstOfResizesRescalesOnce)
{
    class ThreeColumns : public TRemoteFileStorageDirectoryFrame
    {
    public:
        DirectoryRow FillListItem(TRemoteItem*) const override { return {}; }
        void SetupColumns() override { SetColumns({{u"a"_s}, {u"b"_s}, {u"c"_s}}); }
        int CompareItems(TRemoteItem*, TRemoteItem*) const override { return 0; }
    };
    ThreeColumns frame;
    frame.SetupColumns();
    frame.resize(500, 200);
    frame.show();
    QApplication::processEvents();
    const int available = frame.ListView->width() -
                          frame.style()->pixelMetric(QStyle::PM_ScrollBarExtent) -
                          3 * frame.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    QHeaderView* header = frame.ListView->horizontalHeader();
    frame.SetColumnWidths({0.3, 0.25, 0.45});
    EXPECT_EQ(header->sectionSize(0), int(available * 0.3 + 0.5));
    EXPECT_EQ(header->sectionSize(0) + header->sectionSize(1) + header->sectionSize(2), available);
    for (const std::vector<double>& uneven :
         {std::vector<double>{0.3, 0, 0.7}, std::vector<double>{0.25, 0.25, 0.25, 0.25}}) {
        frame.SetColumnWidths(uneven);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(header->sectionSize(i), available / 3);
    }
    const int first = header->sectionSize(0);
    frame.resize(600, 200);
    frame.resize(750, 200);
    frame.resize(1000, 200);
    EXPECT_TRUE(frame.ResizePending);
    EXPECT_EQ(frame.WidthBeforeResize, 500);
    frame.ResizeTimerTimer();
    EXPECT_FALSE(frame.ResizePending);
    EXPECT_EQ(header->sectionSize(0), int(first * 1000.0 / 500 + 0.5));
}

// The progress window of a transfer stays over the storage window it belongs to, whose content
// it greys, in every storage and at every transfer (the window is lent to its owner for each one):
// a window of that window's own, and raised again whenever the storage window is activated, so
// its Anuluj is never hidden behind it.
TEST_F(RemoteWindows, AProgressWindowStaysOverItsStorageWindow)
{
    struct Storage
    {
        const char* Name;
        std::function<std::unique_ptr<TRemoteFileStorageBaseWnd>(UiServices&)> Make;
    };
    const Storage storages[] = {
        {"FTP", [](UiServices& ui) { return std::make_unique<TFtpFileStorageWnd>(ui); }},
        {"e-mail", [](UiServices& ui) { return std::make_unique<TEmailFileStorageWnd>(ui); }},
        {"Google Drive",
         [](UiServices& ui) { return std::make_unique<TGoogleDriveFileStorageWnd>(ui); }},
    };
    // Counts the raises of a window.
    struct Raises : QObject
    {
        int Count = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::ZOrderChange)
                ++Count;
            return false;
        }
    };
    for (const Storage& storage : storages) {
        SCOPED_TRACE(storage.Name);
        std::unique_ptr<TRemoteFileStorageBaseWnd> window = storage.Make(FUi);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        TProgressWnd* progress = nullptr;
        for (int transfer = 0; transfer < 2; ++transfer) {
            SCOPED_TRACE(transfer);
            window->StoreBegin(nullptr);
            progress = window->findChild<TProgressWnd*>();
            ASSERT_NE(progress, nullptr) << "the progress window belongs to the storage window";
            ASSERT_TRUE(progress->isVisible());
            EXPECT_TRUE(progress->isWindow());
            EXPECT_EQ(progress->parentWidget(), window.get());
            ASSERT_NE(progress->windowHandle(), nullptr);
            EXPECT_EQ(progress->windowHandle()->transientParent(), window->windowHandle());
            Raises raises;
            progress->installEventFilter(&raises);
            window->activateWindow();
            QApplication::setActiveWindow(window.get());
            QApplication::processEvents();
            EXPECT_GE(raises.Count, 1) << "raised as its storage window is activated";
            EXPECT_TRUE(progress->isVisible());
            EXPECT_EQ(progress->windowHandle()->transientParent(), window->windowHandle());
            progress->removeEventFilter(&raises);
            window->TransferEnd(nullptr);
            EXPECT_FALSE(progress->isVisible());
        }
        window->hide();
    }
}

TEST_F(RemoteWindows, TheTrustedCertificateShowsWholeInTheAccountWindow)
{
    TFtpFileStorageAccountWnd window{FUi};
    ApplyProgramTexts(window);
    window.CBUseTLS->setChecked(true);
    ExpectTrustedCertificateShownWhole(window, *window.FTrustedCertificate, FDir.Path());
    SavePicture(window, u"FtpFileStorageAccountWnd-certificate"_s);
}

// NOOP ticked keeps a keep-alive interval of at least a second: 0 (typed, or held when the box is
// ticked) is refused beside the field, named by its option, and OK stores nothing, where the
// account would have taken it as NOOP off. Unticked, the interval is free and stays as it is.
TEST_F(RemoteWindows, NoopTickedRefusesAnIntervalThatWouldTurnItOff)
{
    TFtpAccount account;
    account.SessionName = u"Biuro"_s;
    account.Host = u"ftp.example.pl"_s;
    account.Noop = false;
    account.NoopInterval = 0;
    TFtpFileStorageAccountWnd window{FUi};
    ApplyProgramTexts(window);
    window.Account = &account;
    window.LoadFromAccount();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const TInputGuard& guard = *TInputGuard::Of(*window.ENoopInterval);
    EXPECT_EQ(guard.Refusal(), QString()) << "unticked, 0 is no interval in force";

    window.CBNoop->click();
    QApplication::processEvents();
    EXPECT_TRUE(guard.Refusal().contains(u"najmniej 1"_s)) << guard.Refusal().toStdString();
    ASSERT_NE(guard.Note(), nullptr) << "told beside the field at once";
    EXPECT_EQ(NotePlaceFault(*guard.Note(), *window.ENoopInterval).toStdString(), "");
    EXPECT_EQ(guard.FieldName(), u"NOOP"_s);
    SavePicture(window, u"FtpFileStorageAccountWnd-noop-0"_s);
    FUi.AnswerMessage(kIdOk);
    window.BOK->click();
    EXPECT_NE(window.result(), 1);
    EXPECT_TRUE(FUi.Questions().back().Text.startsWith(u"Nie zapisano: pole „NOOP”"_s))
        << FUi.Questions().back().Text.toStdString();

    for (const QString& typed : {u"1000000000000000"_s, u"-1"_s, u"12.50"_s, u""_s, u"0"_s}) {
        SCOPED_TRACE(typed.toStdString());
        TypeOver(*window.ENoopInterval, typed);
        QTest::keyClick(window.ENoopInterval, Qt::Key_Tab);
        EXPECT_FALSE(guard.Refusal().isEmpty());
        ASSERT_NE(guard.Note(), nullptr);
        EXPECT_EQ(NotePlaceFault(*guard.Note(), *window.ENoopInterval).toStdString(), "");
        if (typed.size() > 10) {
            EXPECT_TRUE(guard.Refusal().contains(u"najwyżej 2147483."_s))
                << "the field's own top: " << guard.Refusal().toStdString();
        }
    }
    // Unticked again, the interval is free: nothing stays refused in a field shut off.
    window.CBNoop->click();
    EXPECT_EQ(guard.Refusal(), QString());
    window.CBNoop->click();
    TypeOver(*window.ENoopInterval, u"45"_s);
    QTest::keyClick(window.ENoopInterval, Qt::Key_Tab);
    window.BOK->click();
    EXPECT_EQ(window.result(), 1);
    window.SaveToAccount();
    EXPECT_TRUE(account.Noop);
    EXPECT_EQ(account.NoopInterval, 45);
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

TEST_F(RemoteWindows, AccountsAreAddedEditedAndDeletedInTheConfigurationWindow)
{
    MakeTestCertificates(FDir.Path());
    TFtpStorageClient client;
    TFtpFileStorageAccountWnd accountWnd{FUi};
    TFtpFileStorageSettingsWnd settings(FUi, accountWnd);
    ApplyProgramTexts(accountWnd);
    ApplyProgramTexts(settings);
    settings.Client = &client;
    settings.Initialize();
    EXPECT_FALSE(settings.BEdit->isEnabled());

    // Cancelled: no trace. Confirmed on an empty list: the new account is the active one.
    FUi.AnswerModal(2);
    settings.BAddClick();
    EXPECT_EQ(client.Accounts.GetCount(), 0);
    FUi.AnswerModal([this](QDialog& dialog) {
        auto& w = static_cast<TFtpFileStorageAccountWnd&>(dialog);
        w.ESessionName->setText(u"Biuro"_s);
        w.EHost->setText(u"ftp.example.pl"_s);
        // Implicit TLS proposes its port; explicit keeps what is there.
        w.CBUseTLS->setChecked(false);
        w.CBTLSMode->setCurrentIndex(1);
        w.CBUseTLS->click();
        EXPECT_EQ(w.EPort->text(), u"990"_s);
        w.CBTLSMode->setCurrentIndex(0);
        w.CBTLSModeSelect();
        EXPECT_EQ(w.EPort->text(), u"990"_s);
        // A file of no certificate is refused with a message; a certificate is shown with its
        // fingerprint.
        FUi.AnswerOpenFile(FileDialogResult{{FDir.Write(u"nic.pem"_s, "nic")}, 1});
        FUi.AnswerMessage(kIdOk);
        w.FTrustedCertificate->BChooseCertificate->click();
        EXPECT_TRUE(FUi.Questions().back().Text.contains(u"nie zawiera certyfikatu"_s));
        EXPECT_FALSE(w.FTrustedCertificate->BForgetCertificate->isEnabled());
        // One whose damaged signature algorithm the library reads but would not read back from
        // the account's stored form is refused with that reason, not dropped later.
        QFile ca(FDir.File(u"ca.pem"_s));
        EXPECT_TRUE(ca.open(QIODevice::ReadOnly));
        QByteArray damaged =
            QByteArray::fromBase64(ChosenCertificate::FromFile(ca.readAll())->Stored().toLatin1());
        damaged.replace(damaged.lastIndexOf(QByteArray::fromHex("06092a864886f70d01010b0500")) + 3,
                        9, "-----END ");
        FUi.AnswerOpenFile(FileDialogResult{{FDir.Write(u"uszkodzony.der"_s, damaged)}, 1});
        FUi.AnswerMessage(kIdOk);
        w.FTrustedCertificate->BChooseCertificate->click();
        EXPECT_TRUE(FUi.Questions().back().Text.contains(u"jest uszkodzony"_s))
            << FUi.Questions().back().Text.toStdString();
        EXPECT_FALSE(w.FTrustedCertificate->BForgetCertificate->isEnabled());
        // A stored form that does not read back is said to be unreadable, not shown as none.
        w.FTrustedCertificate->SetStored(QString::fromLatin1(damaged.toBase64()));
        EXPECT_TRUE(w.FTrustedCertificate->LTrustedCertificateValue->text().contains(
            u"nie można odczytać"_s));
        w.FTrustedCertificate->SetStored(QString());
        FUi.AnswerOpenFile(FileDialogResult{{FDir.File(u"ca.pem"_s)}, 1});
        w.FTrustedCertificate->BChooseCertificate->click();
        EXPECT_TRUE(w.FTrustedCertificate->LTrustedCertificateValue->text().startsWith(
            u"Transport test CA\nSHA-256:\n"_s));
        EXPECT_TRUE(w.FTrustedCertificate->BForgetCertificate->isEnabled());
        SavePicture(w, u"FtpFileStorageAccountWnd"_s);
        w.BOK->click();
        return w.result();
    });
    settings.BAddClick();
    ASSERT_EQ(client.Accounts.GetCount(), 1);
    TFtpAccount* first = client.Accounts.GetFtpAccount(0);
    ASSERT_TRUE(ChosenCertificate::FromStored(first->TrustedCertificate).has_value());
    EXPECT_EQ(client.Accounts.ActiveAccount, first);
    EXPECT_EQ(first->Port, 990);
    EXPECT_TRUE(first->UseTLS);
    EXPECT_EQ(settings.FtpFileStorageAccountsFrame->CBAccounts->currentText(),
              u"Biuro <ftp.example.pl:990>"_s);

    // The port's range is asked about; No keeps the window open.
    auto* second = static_cast<TFtpAccount*>(client.Accounts.AddAccount());
    second->SessionName = u"Dom"_s;
    second->Host = u"h"_s;
    settings.Initialize();
    settings.FtpFileStorageAccountsFrame->SelectAccount(second);
    FUi.AnswerMessage(kIdNo);
    FUi.AnswerMessage(kIdYes);
    FUi.AnswerModal([](QDialog& dialog) {
        auto& w = static_cast<TFtpFileStorageAccountWnd&>(dialog);
        w.setResult(0);
        w.EPort->setText(u"70000"_s);
        w.BOK->click();
        EXPECT_EQ(w.result(), 0);
        w.BOK->click();
        return w.result();
    });
    settings.BEditClick();
    EXPECT_EQ(second->Port, 70000);
    // An edit cancelled changes nothing.
    FUi.AnswerModal([](QDialog& dialog) {
        static_cast<TFtpFileStorageAccountWnd&>(dialog).EHost->setText(u"other"_s);
        return 2;
    });
    settings.BEditClick();
    EXPECT_EQ(second->Host, u"h"_s);

    // Deleting the active account makes the first remaining one active and selected.
    settings.FtpFileStorageAccountsFrame->SelectAccount(first);
    FUi.AnswerMessage(kIdYes);
    settings.BDeleteClick();
    EXPECT_EQ(client.Accounts.GetCount(), 1);
    EXPECT_EQ(client.Accounts.ActiveAccount, second);
    EXPECT_EQ(settings.FtpFileStorageAccountsFrame->GetSelectedAccount(), second);
    SavePicture(settings, u"FtpFileStorageSettingsWnd"_s);
}

class FtpWindow : public RemoteWindows
{
protected:
    void SetUp() override
    {
        RemoteWindows::SetUp();
        FPeer = std::make_unique<TlsPeer>(u"ftp_server.py"_s);
        auto* account = static_cast<TFtpAccount*>(FClient.Accounts.AddAccount());
        account->SessionName = u"Test"_s;
        account->Host = u"127.0.0.1"_s;
        account->Port = FPeer->Port();
        account->Username = u"user"_s;
        account->DefaultDir = u"backup"_s;
        FClient.Accounts.SetActiveAccount(account);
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
        QApplication::processEvents();
    }
    void TearDown() override
    {
        FWindow.hide();
        RemoteWindows::TearDown();
    }

    void Connect()
    {
        FUi.AnswerModal([](QDialog& dialog) {
            auto& prompt = static_cast<TValueWnd&>(dialog);
            EXPECT_EQ(dialog.objectName(), u"FtpFileStoragePasswordWnd"_s);
            prompt.SetValue(u"secret ą"_s);
            return 1;
        });
        FWindow.AConnect->trigger();
        ASSERT_TRUE(FClient.IsConnected());
    }

    // As the user's click does: selected, and the window told.
    void Select(const QString& name)
    {
        FWindow.Frame->SelectItem(Shown(name), true, true);
        FWindow.DirectorySelectionChanged();
    }

    TRemoteItem* Shown(const QString& name) const
    {
        for (int i = 0; i < FWindow.Frame->GetShownCount(); ++i)
            if (FWindow.Frame->GetShownItem(i)->Name == name)
                return FWindow.Frame->GetShownItem(i);
        return nullptr;
    }

    std::unique_ptr<TlsPeer> FPeer;
    TFtpStorageClient FClient;
    TFtpFileStorageWnd FWindow{FUi};
    QByteArray FDatabase = QByteArray(50000, 'd');
    QByteArray FRestored;
};

TEST_F(FtpWindow, ConnectsWalksStoresRetrievesAndDeletes)
{
    // Not connected: only connecting and the configuration.
    EXPECT_TRUE(FWindow.AConnect->isVisible());
    EXPECT_FALSE(FWindow.ADisconnect->isVisible());
    EXPECT_FALSE(FWindow.AStoreDatabase->isEnabled());
    EXPECT_TRUE(FWindow.ASettings->isEnabled());
    EXPECT_TRUE(FWindow.TopPanel->isHidden());
    SavePicture(FWindow, u"FtpFileStorageWnd-disconnected"_s);

    Connect();
    EXPECT_FALSE(FWindow.AccountsFrame->isEnabled());
    EXPECT_EQ(FWindow.LPath->toolTip(), u"127.0.0.1:%1\\"_s.arg(FPeer->Port()));
    EXPECT_TRUE(FWindow.BGoToDefault->isEnabled());
    ASSERT_NE(Shown(u"backup"_s), nullptr);
    EXPECT_EQ(Shown(u"notes.txt"_s), nullptr); // only archives and directories
    FWindow.CBShowOnlyRecognizedFiles->setChecked(false);
    EXPECT_NE(Shown(u"notes.txt"_s), nullptr);

    // Into "backup", its "data", and back with Backspace: "data" is selected again.
    Select(u"backup"_s);
    FWindow.OpenSelected();
    Select(u"data"_s);
    FWindow.OpenSelected();
    EXPECT_EQ(FWindow.LPath->toolTip(), u"127.0.0.1:%1\\backup\\data\\"_s.arg(FPeer->Port()));
    int key = Qt::Key_Backspace;
    FWindow.DirectoryKeyDown(key, Qt::NoModifier);
    EXPECT_EQ(FWindow.LPath->toolTip(), u"127.0.0.1:%1\\backup\\"_s.arg(FPeer->Port()));
    ASSERT_NE(FWindow.GetSelectedItem(), nullptr);
    EXPECT_EQ(FWindow.GetSelectedItem()->Name, u"data"_s);

    // Stored: the new row is selected; its properties wait for the next listing.
    FWindow.AStoreDatabase->trigger();
    TRemoteItem* stored = FWindow.GetSelectedItem();
    ASSERT_NE(stored, nullptr);
    const QString storedName = stored->Name;
    EXPECT_EQ(QFile(FPeer->File(u"root/backup/"_s + storedName)).size(), FDatabase.size());
    FUi.AnswerMessage(kIdOk);
    FWindow.AItemProperties->trigger();
    EXPECT_TRUE(FUi.Questions().back().Text.contains(u"odśwież listę"_s));
    FWindow.ARefresh->trigger();
    Select(storedName);
    FUi.AnswerModal([](QDialog& dialog) {
        auto& w = static_cast<TFtpFileStorageItemPropertiesWnd&>(dialog);
        EXPECT_EQ(w.LItemTypeValue->text(), u"File"_s);
        SavePicture(w, u"FtpFileStorageItemPropertiesWnd"_s);
        return 2;
    });
    FWindow.AItemProperties->trigger();

    // Restored through the opener's handler; saved through a temporary file and a rename.
    FWindow.ARestore->trigger();
    EXPECT_EQ(FRestored, FDatabase);
    const QString target = FDir.File(u"kopia.bck"_s);
    FUi.AnswerSaveFile(FileDialogResult{{target}, 1});
    FWindow.ASave->trigger();
    EXPECT_EQ(FUi.Questions().back().File.InitialDir, CompanyFolder());
    EXPECT_TRUE(FUi.Questions().back().File.FileName.contains(u" - baza danych - "_s));
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), FDatabase);
    EXPECT_EQ(QDir(FDir.Path()).entryList(QDir::Files), QStringList{u"kopia.bck"_s});
    SavePicture(FWindow, u"FtpFileStorageWnd-connected"_s);

    // Deleting asks first.
    Select(storedName);
    FUi.AnswerMessage(kIdNo);
    FWindow.ADelete->trigger();
    EXPECT_TRUE(QFile::exists(FPeer->File(u"root/backup/"_s + storedName)));
    FUi.AnswerMessage(kIdYes);
    FWindow.ADelete->trigger();
    EXPECT_FALSE(QFile::exists(FPeer->File(u"root/backup/"_s + storedName)));
    EXPECT_EQ(Shown(storedName), nullptr);

    // The configuration waits for the end of the connection; closed, it has the settings saved
    // whether anything changed or not.
    int saves = 0;
    FWindow.OnSettingsChanged = [&saves](QObject*) { ++saves; };
    FUi.AnswerMessage(kIdOk);
    FWindow.ASettings->trigger();
    EXPECT_TRUE(FUi.Questions().back().Text.contains(u"zakończyć aktywne połączenie"_s));
    EXPECT_EQ(saves, 0);
    FWindow.ADisconnect->trigger();
    EXPECT_FALSE(FClient.IsConnected());
    EXPECT_EQ(FWindow.Frame->GetShownCount(), 0);
    FUi.AnswerModal(1);
    FWindow.ASettings->trigger();
    EXPECT_EQ(saves, 1);

    // An account that asks for its default directory ends the connection there.
    FClient.Accounts.GetActiveFtpAccount()->AutoUseDefaultDir = true;
    Connect();
    EXPECT_EQ(FClient.ServerPath(), u"/backup"_s);
    EXPECT_NE(Shown(u"data"_s), nullptr);
}

// A read-only start that loaded nothing shows an empty store: sending it would store an empty
// archive as the company's. The send is refused with a word and nothing reaches the server.
TEST_F(FtpWindow, NothingIsSentFromAStartThatShowsNothing)
{
    Connect();
    Select(u"backup"_s);
    FWindow.OpenSelected();
    const QStringList before = QDir(FPeer->File(u"root/backup"_s)).entryList(QDir::Files);
    SetDataSetShowsNothing(true);
    const auto shown = qScopeGuard([] { SetDataSetShowsNothing(false); });
    const qsizetype asked = FUi.Questions().size();
    FUi.AnswerMessage(kIdOk);
    FWindow.AStoreDatabase->trigger();
    EXPECT_EQ(QDir(FPeer->File(u"root/backup"_s)).entryList(QDir::Files), before);
    ASSERT_EQ(FUi.Questions().size(), asked + 1);
    EXPECT_TRUE(FUi.Questions().back().Text.contains(u"nie wczytał danych firmy"_s));
    EXPECT_FALSE(FUi.Questions().back().Text.contains(u".."_s));
}

TEST_F(FtpWindow, PromptsAbortsAndErrorsLeaveItUsable)
{
    // No account chosen: nothing is sent.
    FClient.Accounts.ActiveAccount = nullptr;
    FWindow.AccountsFrame->Accounts = nullptr;
    FWindow.AccountsFrame->FillAccounts();
    FUi.AnswerMessage(kIdOk);
    FWindow.AConnect->trigger();
    EXPECT_FALSE(FClient.IsConnected());
    FClient.Accounts.SetActiveAccount(FClient.Accounts.GetAccount(0));

    // Cancelling the password: disconnected, nothing shown. A wrong one: the error is shown.
    FUi.AnswerModal(2);
    FWindow.AConnect->trigger();
    EXPECT_FALSE(FClient.IsConnected());
    FUi.AnswerModal([](QDialog& dialog) {
        static_cast<TValueWnd&>(dialog).SetValue(u"wrong"_s);
        return 1;
    });
    FUi.AnswerMessage(kIdOk);
    FWindow.AConnect->trigger();
    EXPECT_FALSE(FClient.IsConnected());
    EXPECT_EQ(FUi.Questions().back().Kind, ScriptedUi::AskKind::Message);
    EXPECT_EQ(FClient.OnGetPassword, nullptr);

    Connect();
    // An upload stopped by the user (Abort, then Yes) shows no error and leaves no file.
    FDatabase = QByteArray(32 * 1024 * 1024, 'd');
    FWindow.ProgressWnd->Aborted = false;
    FClient.OnStoreProgress = nullptr;
    FUi.AnswerMessage(kIdYes);
    // The click on Abort arrives while the transfer lets events through: the button is alive,
    // only the window's content is disabled.
    QTimer::singleShot(0, FWindow.ProgressWnd.get(), [this] {
        EXPECT_FALSE(FWindow.BottomPanel->isEnabled());
        EXPECT_TRUE(FWindow.ProgressWnd->BAbort->isEnabled());
        FWindow.ProgressWnd->BAbort->click();
    });
    FWindow.AStoreDatabase->trigger();
    EXPECT_TRUE(FUi.Questions().back().Text.startsWith(u"Na pewno przerwać wysyłanie?"_s));
    EXPECT_EQ(QDir(FPeer->File(u"root"_s)).entryList({u"LG_*"_s}), QStringList());
    EXPECT_TRUE(FWindow.isEnabled());
    EXPECT_TRUE(FWindow.ProgressWnd->isHidden());
    EXPECT_EQ(FClient.OnStoreProgress, nullptr);

    // A download stopped by the user writes no local file and asks for none.
    const QString archive = u"LG_120600_DAT_20260305140709_%1_001"_s.arg(FDatabase.size());
    {
        QFile big(FPeer->File(u"root/"_s + archive));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        big.write(FDatabase);
    }
    FWindow.ARefresh->trigger();
    Select(archive);
    const size_t asked = FUi.Questions().size();
    FUi.AnswerMessage(kIdYes);
    QTimer::singleShot(0, FWindow.ProgressWnd.get(),
                       [this] { FWindow.ProgressWnd->BAbortClick(); });
    FWindow.ASave->trigger();
    ASSERT_EQ(FUi.Questions().size(), asked + 1);
    EXPECT_EQ(FUi.Questions().back().Text, u"Na pewno przerwać pobieranie?"_s);
    EXPECT_TRUE(QDir(FDir.Path()).entryList(QDir::Files).isEmpty());

    // A new directory; a name that would leave the directory is refused with a message.
    FUi.AnswerModal([](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), u"FtpFileStorageDirNameWnd"_s);
        static_cast<TValueWnd&>(dialog).SetValue(u"nowy"_s);
        return 1;
    });
    FWindow.ACreateDirectory->trigger();
    EXPECT_TRUE(QDir(FPeer->File(u"root/nowy"_s)).exists());
    FUi.AnswerModal([](QDialog& dialog) {
        static_cast<TValueWnd&>(dialog).SetValue(u"../poza"_s);
        return 1;
    });
    FUi.AnswerMessage(kIdOk);
    FWindow.ACreateDirectory->trigger();
    EXPECT_FALSE(QDir(FPeer->File(u"poza"_s)).exists());
    EXPECT_FALSE(QDir(FPeer->File(u"root/../poza"_s)).exists());

    // The default directory, then back to the root with Ctrl+/.
    FWindow.BGoToDefault->click();
    EXPECT_EQ(FClient.ServerPath(), u"/backup"_s);
    int key = Qt::Key_Slash;
    FWindow.DirectoryKeyDown(key, Qt::ControlModifier);
    EXPECT_EQ(FClient.ServerPath(), u"/"_s);
}

// A real server whose session dies in the middle of an upload, and one whose disk fills up: the
// user is told what happened and that the part already sent is gone; no archive is left to be
// offered for a restore, and the window goes on working.
TEST_F(FtpWindow, ACutOrRefusedUploadLeavesNoArchiveAndSaysSo)
{
    LG_REQUIRE(Vsftpd::Available(), Vsftpd::kRequirement);
    struct Case
    {
        const char* Name;
        int DiskBytes;
        bool KillSession;
        qsizetype ArchiveBytes;
        const char16_t* Cause;
    };
    // An archive of a few times the free room: the server reads it whole before it answers
    // that it could not write it (a much larger one meets a connection the server closed).
    const Case cases[] = {
        {"session killed", 0, true, 32 * 1024 * 1024, u"zostało przerwane w trakcie operacji"},
        {"disk full", 256 * 1024, false, 768 * 1024, u"zabrakło na nim miejsca na dysku"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FDatabase = QByteArray(c.ArchiveBytes, 'd');
        Vsftpd::Options options;
        options.Tls = false;
        options.DiskBytes = c.DiskBytes;
        Vsftpd server(options);
        TFtpAccount& account = *FClient.Accounts.GetActiveFtpAccount();
        account.Port = server.Port();
        account.Username = u"anonymous"_s;
        FUi.AnswerModal(1); // no password
        FWindow.AConnect->trigger();
        ASSERT_TRUE(FClient.IsConnected());
        Select(u"pub"_s);
        FWindow.OpenSelected();

        // The session goes once part of the archive is on the server.
        QTimer cut;
        cut.setInterval(0);
        QObject::connect(&cut, &QTimer::timeout, [&] {
            const QStringList entries = server.PubEntries();
            if (!entries.isEmpty() &&
                QFileInfo(server.PubPath() + u'/' + entries.first()).size() > 1024 * 1024) {
                server.KillSessions();
                cut.stop();
            }
        });
        if (c.KillSession)
            cut.start();
        FUi.AnswerMessage(kIdOk);
        FWindow.AStoreDatabase->trigger();
        const QString told = FUi.Questions().back().Text;
        EXPECT_TRUE(told.contains(QString::fromUtf16(c.Cause))) << told.toStdString();
        EXPECT_TRUE(told.contains(u"jego niepełna część została usunięta"_s)) << told.toStdString();
        EXPECT_TRUE(told.contains(u"Szczegóły techniczne: "_s)) << told.toStdString();
        EXPECT_EQ(server.PubEntries(), QStringList());

        // Still connected and listing.
        FWindow.ARefresh->trigger();
        EXPECT_TRUE(FClient.IsConnected());
        EXPECT_EQ(FWindow.Frame->GetShownCount(), 1); // the up entry
        FWindow.ADisconnect->trigger();
    }
}

TEST(BackupRules, NameKindAndDateOfArchives)
{
    const QDateTime now(QDate(2026, 3, 5), QTime(17, 4, 59));
    EXPECT_EQ(SuggestedBackupPath(u"  /old/place/x.bck "_s, u"/company/"_s,
                                  u"Varsona: Ledgerline"_s, true, now),
              u"/old/place/Varsona_ Ledgerline - baza danych - 20260305 1704.bck"_s);
    EXPECT_EQ(SuggestedBackupPath({}, u"/company/"_s, u"LG"_s, false, now),
              u"/company/LG - ustawienia - 20260305 1704.ini"_s);
    EXPECT_EQ(BackupArchiveKindOfFile(u"/a/b.ini"_s), 2);
    EXPECT_EQ(BackupArchiveKindOfFile(u"/a/b.INI"_s), 1);
    EXPECT_EQ(BackupArchiveKindOfFile(u"/a.ini/b"_s), 1);
    const std::pair<const char*, TDateTime> dates[] = {
        {"[HEAD]\r\nCreationDateTime=2026-03-05 17:04:09\r\n",
         ComposeDateTime(EncodeDate(2026, 3, 5), EncodeTime(17, 4, 9, 0))},
        {"[HEAD]\nCreationDateTime=2026-03-05 17:04\n",
         ComposeDateTime(EncodeDate(2026, 3, 5), EncodeTime(17, 4, 0, 0))},
        {"CreationDateTime=2026-03-05\n", EncodeDate(2026, 3, 5)},
        {"CreationDateTime=2026-13-05\n", 0},
        {"CreationDateTime=2026-03-05 1\n", 0},
        {"[HEAD]\nOther=1\n", 0},
        {"", 0},
    };
    for (const auto& [text, value] : dates)
        EXPECT_EQ(SettingsArchiveDateTime(text), value) << text;
}

// A settings text with a seal that fits it, as one who edited an archive would seal it anew.
QByteArray SealedAnew(const QByteArray& text)
{
    return text + "[SETTINGSARCHIVE]\r\nLength=" + QByteArray::number(text.size()) +
           "\r\nSha256=" + Sha256Hex(text) + "\r\n";
}

// A restore resets every setting the archive lacks: only a whole one may be taken. The program
// seals what it writes and lists its sections under the seal; a settings text without that list
// (the program's own file, an archive of an earlier version) is whole when it holds every
// section, its last one whole, those of one key per item with as many as they count; keys of
// this version that an earlier one did not write keep their defaults.
TEST(BackupRules, OnlyWholeSettingsArchivesRestore)
{
    TMySettings settings;
    settings.CompanyCity = u"Toruń"_s;
    settings.ReportFontSize = 9;
    settings.WindowPlacements.Set(u"TBookWnd"_s, {900, 600, false});
    settings.WindowPlacements.Set(u"TEntryWnd"_s, {700, 500, true});
    settings.BookViews.Set(u"Book1"_s, {6, 1});
    settings.BookViews.Set(u"EwBook2"_s, {4, 0});
    settings.CompanyPhone = u"600100200"_s;
    const QByteArray sealed = SettingsArchiveOf(settings);
    TMemoryStream stream;
    settings.SaveToStream(stream);
    const QByteArray plain = stream.Bytes();
    const qsizetype seal = sealed.lastIndexOf("[SETTINGSARCHIVE]");
    ASSERT_GT(seal, 0);
    const QByteArray sealedText = sealed.left(seal);
    ASSERT_TRUE(sealedText.endsWith(plain));
    ASSERT_TRUE(plain.endsWith("Count=2\r\n"));
    const auto without = [](QByteArray text, const QByteArray& lines) {
        EXPECT_TRUE(text.contains(lines)) << lines.toStdString();
        return text.replace(lines, "");
    };
    // As the version before the counted sections wrote it: no form mark, no counts.
    QByteArray earlier;
    for (const QByteArray& line : plain.split('\n'))
        if (!line.isEmpty() && !line.startsWith("SettingsForm=") && !line.startsWith("Count="))
            earlier += line + '\n';
    // As a version without the company's last key wrote it.
    const QByteArray fewerKeys = without(plain, "Phone=600100200\r\n");
    // The announcement of the version that sealed without listing its sections.
    const QByteArray announced = "[SETTINGSARCHIVE]\r\nSeal=Sha256\r\n";
    ASSERT_TRUE(sealedText.startsWith(announced + "Sections=GENERAL:"));
    const QByteArray list = sealedText.left(sealedText.indexOf("\n", announced.size()) + 1);
    const QByteArray threeLines = "[GENERAL]\r\nView=1\r\n[COMPANY]\r\n";
    const QByteArray aSection =
        plain.mid(plain.indexOf("[HINTS]"),
                  plain.indexOf("\n[", plain.indexOf("[HINTS]")) + 1 - plain.indexOf("[HINTS]"));
    ASSERT_TRUE(aSection.startsWith("[HINTS]\r\n") && aSection.endsWith("\r\n"));

    using Check = TSettingsArchiveCheck;
    std::vector<std::tuple<std::string, QByteArray, Check>> cases = {
        {"sealed", sealed, Check::Whole},
        {"the settings file", plain, Check::Whole},
        {"a settings file of the earlier form", earlier, Check::Whole},
        {"a settings file of a version with fewer keys", fewerKeys, Check::Whole},
        {"sealed by the earlier version", SealedAnew(plain), Check::Whole},
        {"sealed by the version that listed no sections", SealedAnew(announced + plain),
         Check::Whole},
        {"sealed, a section gone, sealed anew", SealedAnew(without(sealedText, aSection)),
         Check::Incomplete},
        {"sealed, three lines of a section gone, sealed anew",
         SealedAnew(without(sealedText, "Partnership=0\r\nFirstName=\r\nLastName=\r\n")),
         Check::Incomplete},
        {"sealed, three lines", SealedAnew(list + threeLines), Check::Incomplete},
        {"sealed without a list, a section gone", SealedAnew(announced + without(plain, aSection)),
         Check::Incomplete},
        {"sealed without a list, three lines", SealedAnew(announced + threeLines),
         Check::Incomplete},
        {"sealed, its seal cut off whole", sealed.left(seal), Check::Incomplete},
        {"three lines", "[GENERAL]\r\nView=1\r\n[COMPANY]\r\n", Check::Incomplete},
        {"three lines with their seal", SealedAnew("[GENERAL]\r\nView=1\r\n[COMPANY]\r\n"),
         Check::Incomplete},
        {"sealed, the seal cut", sealed.left(sealed.size() - 3), Check::Incomplete},
        {"sealed, one value changed",
         QByteArray(sealed).replace("ReportFontSize=9", "ReportFontSize=8"), Check::Incomplete},
        {"a window's size gone, its seal made anew",
         SealedAnew(QByteArray(plain).replace("TEntryWnd=700,500,1\r\n", "")), Check::Incomplete},
        {"sealed, a value with a NUL in it",
         [] {
             TMySettings odd;
             odd.CompanyFullName = u"Zakład"_s + QChar(0) + u"Ślusarski"_s;
             const QByteArray archive = SettingsArchiveOf(odd);
             EXPECT_TRUE(archive.contains('\0'));
             return archive;
         }(),
         Check::Whole},
        {"empty", QByteArray(), Check::NotSettings},
        {"no company", "[GENERAL]\r\nView=1\r\n", Check::NotSettings},
    };
    // Every cut at a line end, of both forms, as a broken transfer or a full disk leaves them.
    for (const auto& [form, whole] : {std::pair{"sealed", sealed}, std::pair{"plain", plain}})
        for (qsizetype end = whole.indexOf('\n'); end >= 0 && end + 1 < whole.size();
             end = whole.indexOf('\n', end + 1))
            cases.emplace_back(std::string(form) + " cut after byte " + std::to_string(end + 1),
                               whole.left(end + 1), Check::Incomplete);
    RecreateSettings();
    Settings().CompanyCity = u"Gdynia"_s;
    Settings().WindowPlacements.Set(u"TBookWnd"_s, {1000, 700, false});
    for (const auto& [what, bytes, expected] : cases) {
        SCOPED_TRACE(what);
        const Check check = CheckSettingsArchive(bytes);
        // A cut so early that no company is left is no settings at all: refused too.
        EXPECT_TRUE(check == expected ||
                    (expected == Check::Incomplete && check == Check::NotSettings))
            << int(check);
        EXPECT_EQ(IsSettingsArchive(bytes), expected == Check::Whole);
        if (expected != Check::Whole) {
            EXPECT_THROW(RestoreSettingsArchive(bytes), EInvalidOperation);
            EXPECT_EQ(Settings().CompanyCity, u"Gdynia"_s);
            ASSERT_NE(Settings().WindowPlacements.Find(u"TBookWnd"_s), nullptr);
            EXPECT_EQ(Settings().WindowPlacements.Find(u"TBookWnd"_s)->Width, 1000);
        }
    }
    RestoreSettingsArchive(sealed);
    EXPECT_EQ(Settings().CompanyCity, u"Toruń"_s);
    EXPECT_EQ(Settings().ReportFontSize, 9);
    EXPECT_EQ(Settings().WindowPlacements, settings.WindowPlacements);
    EXPECT_EQ(Settings().BookViews, settings.BookViews);
    EXPECT_EQ(Settings().CompanyPhone, u"600100200"_s);
    RestoreSettingsArchive(earlier);
    EXPECT_EQ(Settings().BookViews, settings.BookViews);
    RestoreSettingsArchive(fewerKeys);
    EXPECT_EQ(Settings().CompanyCity, u"Toruń"_s);
    EXPECT_EQ(Settings().CompanyPhone, TMySettings().CompanyPhone);
    RecreateSettings();
}

// A later version appends a key to a section: an archive this version sealed is whole by its
// seal and the sections it lists, and restores, and so does this version's settings file, the
// new key at its default; either cut, or with an item of a counted section gone and sealed anew,
// is refused.
TEST(BackupRules, ASealedArchiveRestoresIntoABuildWithOneKeyMore)
{
    TMySettings settings;
    settings.CompanyCity = u"Toruń"_s;
    settings.WindowPlacements.Set(u"TBookWnd"_s, {900, 600, false});
    settings.WindowPlacements.Set(u"TEntryWnd"_s, {700, 500, true});
    const QByteArray sealed = SettingsArchiveOf(settings);
    TMemoryStream stream;
    settings.SaveToStream(stream);
    const QByteArray plain = stream.Bytes();
    const qsizetype seal = sealed.lastIndexOf("[SETTINGSARCHIVE]");
    ASSERT_GT(seal, 0);
    QByteArray lost = sealed.left(seal);
    ASSERT_TRUE(lost.contains("TEntryWnd=700,500,1\r\n"));
    lost = SealedAnew(lost.replace("TEntryWnd=700,500,1\r\n", ""));

    struct Restore
    {
        Restore() { AppendedSettingsKey() = {u"COMPANY"_s, u"LaterKey"_s, u"1"_s}; }
        ~Restore()
        {
            AppendedSettingsKey() = {};
            RecreateSettings();
        }
    } laterBuild;
    using Check = TSettingsArchiveCheck;
    std::vector<std::tuple<std::string, QByteArray, Check>> cases = {
        {"sealed by this version", sealed, Check::Whole},
        {"the settings file of this version", plain, Check::Whole},
        {"sealed, a window's size gone, sealed anew", lost, Check::Incomplete},
    };
    for (const auto& [form, whole] : {std::pair{"sealed", sealed}, std::pair{"plain", plain}})
        for (qsizetype end = whole.indexOf('\n'); end >= 0 && end + 1 < whole.size();
             end = whole.indexOf('\n', end + 1))
            cases.emplace_back(std::string(form) + " cut after byte " + std::to_string(end + 1),
                               whole.left(end + 1), Check::Incomplete);
    for (const auto& [what, bytes, expected] : cases) {
        SCOPED_TRACE(what);
        const Check check = CheckSettingsArchive(bytes);
        EXPECT_TRUE(check == expected ||
                    (expected == Check::Incomplete && check == Check::NotSettings))
            << int(check);
    }
    for (const QByteArray& bytes : {sealed, plain}) {
        RecreateSettings();
        RestoreSettingsArchive(bytes);
        EXPECT_EQ(Settings().CompanyCity, u"Toruń"_s);
        EXPECT_EQ(Settings().WindowPlacements, settings.WindowPlacements);
    }
}

TEST_F(RemoteWindows, BackupWindowWritesArchivesAndForgetsARejectedOne)
{
    TBackupWnd window{FUi};
    ApplyProgramTexts(window);
    window.show();
    QApplication::processEvents();
    EXPECT_TRUE(window.EDestinationFile->text().endsWith(u" - baza danych - 20260305 1704.bck"_s));
    EXPECT_TRUE(window.EDestinationFile->text().startsWith(CompanyFolder()));
    EXPECT_TRUE(window.CBCompress->isEnabled());
    window.RBSettings->click();
    EXPECT_TRUE(window.EDestinationFile->text().endsWith(u" - ustawienia - 20260305 1704.ini"_s));
    EXPECT_FALSE(window.CBCompress->isEnabled());
    window.EDestinationFile->setText(u"   "_s);
    EXPECT_FALSE(window.BBackup->isEnabled());
    SavePicture(window, u"BackupWnd"_s);

    const QString settingsFile = FDir.File(u"ustawienia.ini"_s);
    window.EDestinationFile->setText(settingsFile);
    FUi.AnswerMessage(kIdOk);
    window.BBackup->click();
    EXPECT_TRUE(QFile::exists(settingsFile));
    FUi.AnswerOpenFile(FileDialogResult{{settingsFile}, 1});
    window.SBSourceFile->click();
    EXPECT_EQ(window.SourceKind, 2);
    EXPECT_TRUE(window.BRestore->isEnabled());
    // The program's settings file carries no creation time; one that does shows it.
    EXPECT_TRUE(window.LArchiveDateTime->text().endsWith(u"???"_s));
    TMemoryStream settingsText;
    Settings().SaveToStream(settingsText);
    const QString dated =
        FDir.Write(u"datowane.ini"_s,
                   "[HEAD]\r\nCreationDateTime=2026-03-01 08:15:00\r\n" + settingsText.Bytes());
    FUi.AnswerOpenFile(FileDialogResult{{dated}, 1});
    window.SBSourceFile->click();
    EXPECT_TRUE(window.LArchiveDateTime->text().endsWith(u"01-03-2026 08:15"_s));

    // Files named .ini that hold no settings of the program: refused before anything changes.
    TMemoryStream database;
    Dbstorage::LgDBStorage().SaveToStream(database, true);
    const std::pair<const char*, QByteArray> notSettings[] = {
        {"empty", QByteArray()},
        {"a picture", QByteArray("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR", 16)},
        {"a database backup", database.Bytes()},
        {"dated, nothing else", QByteArray("[HEAD]\r\nCreationDateTime=2026-03-01 08:15:00\r\n")},
    };
    for (const auto& [what, bytes] : notSettings) {
        SCOPED_TRACE(what);
        FUi.AnswerOpenFile(FileDialogResult{{FDir.Write(u"inne.ini"_s, bytes)}, 1});
        FUi.AnswerMessage(kIdOk);
        window.SBSourceFile->click();
        EXPECT_TRUE(FUi.Questions().back().Text.contains(u"nie jest archiwum ustawień"_s));
        EXPECT_EQ(window.SourceKind, 0);
        EXPECT_FALSE(window.BRestore->isEnabled());
    }
    // Settings cut short, or a few lines of them, would reset all they lack: refused, and said so.
    const QByteArray written = FDir.Read(u"ustawienia.ini"_s);
    const qsizetype sealAt = written.lastIndexOf("[SETTINGSARCHIVE]");
    ASSERT_GT(sealAt, 0);
    QByteArray sectionGone = written.left(sealAt);
    const qsizetype hints = sectionGone.indexOf("[HINTS]");
    ASSERT_GT(hints, 0);
    sectionGone.remove(hints, sectionGone.indexOf("\n[", hints) + 1 - hints);
    const QByteArray incomplete[] = {written.left(written.size() / 3),
                                     "[GENERAL]\r\nView=1\r\n[COMPANY]\r\n",
                                     SealedAnew(sectionGone)};
    for (const QByteArray& bytes : incomplete) {
        FUi.AnswerOpenFile(FileDialogResult{{FDir.Write(u"ucięte.ini"_s, bytes)}, 1});
        FUi.AnswerMessage(kIdOk);
        window.SBSourceFile->click();
        EXPECT_TRUE(FUi.Questions().back().Text.contains(u"jest niekompletne lub uszkodzone"_s))
            << FUi.Questions().back().Text.toStdString();
        EXPECT_EQ(window.SourceKind, 0);
        EXPECT_FALSE(window.BRestore->isEnabled());
    }
    // The settings file of a version that did not write the company's telephone yet: restored,
    // the telephone at its default.
    Settings().CompanyCity = u"Sopot"_s;
    Settings().CompanyPhone = u"600100200"_s;
    TMemoryStream current;
    Settings().SaveToStream(current);
    ASSERT_TRUE(current.Bytes().contains("\r\nPhone=600100200\r\n"));
    const QString earlier =
        FDir.Write(u"wcześniejsze.ini"_s,
                   QByteArray(current.Bytes()).replace("\r\nPhone=600100200\r\n", "\r\n"));
    FUi.AnswerOpenFile(FileDialogResult{{earlier}, 1});
    window.SBSourceFile->click();
    ASSERT_EQ(window.SourceKind, 2);
    Settings().CompanyCity = u"Toruń"_s;
    FUi.AnswerMessage(kIdYes);
    FUi.AnswerMessage(kIdOk);
    window.BRestore->click();
    EXPECT_EQ(Settings().CompanyCity, u"Sopot"_s);
    EXPECT_TRUE(Settings().CompanyPhone.isEmpty());
    // One that turns into something else after it was chosen is refused at the start.
    FUi.AnswerOpenFile(FileDialogResult{{dated}, 1});
    window.SBSourceFile->click();
    ASSERT_EQ(window.SourceKind, 2);
    FDir.Write(u"datowane.ini"_s, database.Bytes());
    Settings().CompanyCity = u"Toruń"_s;
    FUi.AnswerMessage(kIdYes);
    FUi.AnswerMessage(kIdOk);
    window.BRestore->click();
    EXPECT_TRUE(FUi.Questions().back().Text.contains(u"nie jest archiwum ustawień"_s));
    EXPECT_EQ(Settings().CompanyCity, u"Toruń"_s);

    // A damaged database archive: an error, and no earlier choice left behind.
    const QString damaged = FDir.Write(u"zepsute.bck"_s, "not an archive");
    FUi.AnswerOpenFile(FileDialogResult{{damaged}, 1});
    FUi.AnswerMessage(kIdOk);
    window.SBSourceFile->click();
    EXPECT_TRUE(FUi.Questions().back().Text.contains(u"nieprawidłową strukturę"_s));
    EXPECT_EQ(window.SourceKind, 0);
    EXPECT_TRUE(window.ESourceFile->text().isEmpty());
    EXPECT_FALSE(window.BRestore->isEnabled());
    window.PGC->setCurrentWidget(window.TSRestore);
    SavePicture(window, u"BackupWnd-restore"_s);
    window.hide();
}

// An archive that would inflate beyond any backup of a small business's books is refused when
// it is chosen, before the restore is confirmed, and its restore refuses it before inflating.
TEST_F(RemoteWindows, ArchivesThatInflateBeyondAnyBackupAreRefusedWhenChosen)
{
    TMemoryStream database;
    Dbstorage::LgDBStorage().SaveToStream(database, false);
    const QByteArray header = database.Bytes();
    const auto claimSize = [](QByteArray archive, quint32 size) {
        const char bytes[4] = {char(size & 0xff), char((size >> 8) & 0xff),
                               char((size >> 16) & 0xff), char(size >> 24)};
        archive.replace(22, 4, bytes, 4);
        archive.replace(archive.indexOf("PK\x01\x02") + 24, 4, bytes, 4);
        return archive;
    };
    const QByteArray zeros = ZipSingleEntry(u"lg.dat"_s, header + QByteArray(64 << 20, '\0'));
    // Stored bytes claiming more than the books ever hold, in proportions deflate can reach.
    QByteArray noise = header;
    quint32 state = 12345;
    while (noise.size() < (4 << 20)) {
        state = state * 1103515245u + 12345u;
        noise.append(char(state >> 24));
    }
    const QByteArray tooLarge = claimSize(ZipSingleEntry(u"lg.dat"_s, noise, false), 300u << 20);
    const std::pair<const char*, QByteArray> bombs[] = {
        {"zeros far beyond their packed size", zeros},
        {"zeros claiming 100 bytes", claimSize(zeros, 100)},
        {"more than any backup of the books", tooLarge},
    };
    TBackupWnd window{FUi};
    window.show();
    for (const auto& [what, archive] : bombs) {
        SCOPED_TRACE(what);
        const QString file = FDir.Write(u"bomba.bck"_s, archive);
        const qsizetype asked = FUi.Questions().size();
        FUi.AnswerOpenFile(FileDialogResult{{file}, 1});
        FUi.AnswerMessage(kIdOk);
        window.SBSourceFile->click();
        // The file dialog and the error: no restore is offered to confirm.
        ASSERT_EQ(FUi.Questions().size(), asked + 2);
        EXPECT_TRUE(FUi.Questions().back().Text.contains(u"nieprawidłową strukturę"_s));
        EXPECT_EQ(window.SourceKind, 0);
        EXPECT_FALSE(window.BRestore->isEnabled());
        Dbstorage::TLgDBStorage store;
        EXPECT_THROW(store.LoadFromFile(file), Exception);
    }
    try {
        Dbstorage::TLgDBStorage().LoadFromFile(FDir.Write(u"duza.bck"_s, tooLarge));
        ADD_FAILURE() << "an archive over the limit loaded";
    } catch (const EZipException& e) {
        EXPECT_TRUE(e.Message().contains(u"larger than 268435456 bytes"_s)) << e.what();
    }
    window.hide();
}

// A database backup takes the company from memory; the data file takes in its journal first,
// so that it is whole by itself as well.
TEST_F(RemoteWindows, ADatabaseBackupFoldsTheJournalIntoTheDataFile)
{
    RegisterDataObjectFactory(Lgdataspace::LgDataObjectFactory());
    SetDefaultDataObjectFactory(Lgdataspace::LgDataObjectFactory());
    Dbstorage::TLgDBStorage& store = Dbstorage::LgDBStorage();
    const QString dataFile = FDir.File(u"lg.dat"_s);
    const QString journal = Dbstorage::TDataJournal::PathFor(dataFile);
    store.SaveToFile(dataFile, false);
    store.AttachJournal(dataFile);
    const auto detach = qScopeGuard([&] { store.DetachJournal(); });
    const qint64 emptyJournal = QFileInfo(journal).size();
    Lgdataspace::TCustomer customer;
    customer.Name.SetAsString(u"Kopia „Zapasowa”"_s);
    {
        Dbstorage::TEditSession session(store);
        store.InsertObjectTree(customer);
        session.Commit();
    }
    ASSERT_GT(QFileInfo(journal).size(), emptyJournal);

    TBackupWnd window{FUi};
    window.show();
    const QString backup = FDir.File(u"kopia.bck"_s);
    window.EDestinationFile->setText(backup);
    FUi.AnswerMessage(kIdOk);
    window.BBackup->click();
    window.hide();
    EXPECT_EQ(QFileInfo(journal).size(), emptyJournal);
    for (const QString& file : {dataFile, backup}) {
        Dbstorage::TLgDBStorage alone;
        alone.LoadFromFile(file);
        EXPECT_NE(alone.FindContainer(customer.ObjectType())->FindObject(customer.Id()), nullptr)
            << file.toStdString();
    }
}

// "Utwórz kopię" of the data in a read-only start that loaded nothing: refused with a word, no
// archive of the empty store made; a copy of the settings still is.
TEST_F(RemoteWindows, BackupWindowMakesNoDataCopyInAStartThatShowsNothing)
{
    TBackupWnd window{FUi};
    window.show();
    SetDataSetShowsNothing(true);
    const auto shown = qScopeGuard([] { SetDataSetShowsNothing(false); });
    const QString backup = FDir.File(u"pusta.bck"_s);
    window.EDestinationFile->setText(backup);
    FUi.AnswerMessage(kIdOk);
    window.BBackup->click();
    EXPECT_FALSE(QFileInfo::exists(backup));
    ASSERT_FALSE(FUi.Questions().empty());
    EXPECT_TRUE(FUi.Questions().back().Text.contains(u"nie wczytał danych firmy"_s));
    EXPECT_FALSE(FUi.Questions().back().Text.contains(u"pomyślnie"_s));
    window.RBSettings->click();
    const QString settings = FDir.File(u"ustawienia.ini"_s);
    window.EDestinationFile->setText(settings);
    FUi.AnswerMessage(kIdOk);
    window.BBackup->click();
    window.hide();
    EXPECT_TRUE(QFileInfo::exists(settings));
}

// A backup chosen for a restore is read as the data files are: a link (to another company's
// backup, say) or a pipe under the name chosen is named with what it is, never read through nor
// waited on; the earlier choice is forgotten, and a file that became such after it was chosen
// restores nothing.
TEST_F(RemoteWindows, ABackupChosenForARestoreIsNoLinkNorPipe)
{
    TBackupWnd window{FUi};
    window.show();
    const QString good = FDir.File(u"dobra.ini"_s);
    window.RBSettings->click();
    window.EDestinationFile->setText(good);
    FUi.AnswerMessage(kIdOk);
    window.BBackup->click();
    // A restore through the link would bring the saved city back.
    const QString saved = Settings().CompanyCity;
    Settings().CompanyCity = saved + u" (zmienione)"_s;
    for (const TSpecialFile kind : SpecialFileKinds()) {
        SCOPED_TRACE(SpecialFileName(kind));
        const QString special = FDir.File(u"wybrana.ini"_s);
        QFile::remove(special);
        ASSERT_TRUE(MakeSpecialFile(kind, special, good));
        FUi.AnswerOpenFile(FileDialogResult{{good}, 1});
        window.SBSourceFile->click();
        ASSERT_EQ(window.SourceKind, 2);
        FUi.AnswerOpenFile(FileDialogResult{{special}, 1});
        FUi.AnswerMessage(kIdOk);
        EXPECT_TRUE(RunsHereWithoutHang([&] { window.SBSourceFile->click(); }, {special}));
        EXPECT_TRUE(FUi.Questions().back().Text.contains(special));
        EXPECT_TRUE(FUi.Questions().back().Text.contains(SpecialFileWords(kind)))
            << FUi.Questions().back().Text.toStdString();
        EXPECT_EQ(window.SourceKind, 0);
        EXPECT_FALSE(window.BRestore->isEnabled());

        // Chosen whole, then made a link or a pipe before the restore.
        QFile::remove(special);
        ASSERT_TRUE(QFile::copy(good, special));
        FUi.AnswerOpenFile(FileDialogResult{{special}, 1});
        window.SBSourceFile->click();
        ASSERT_EQ(window.SourceKind, 2);
        QFile::remove(special);
        ASSERT_TRUE(MakeSpecialFile(kind, special, good));
        FUi.AnswerMessage(kIdYes); // the restore's warning
        FUi.AnswerMessage(kIdOk);
        EXPECT_TRUE(RunsHereWithoutHang([&] { window.BRestore->click(); }, {special}));
        EXPECT_TRUE(FUi.Questions().back().Text.contains(SpecialFileWords(kind)))
            << FUi.Questions().back().Text.toStdString();
        EXPECT_EQ(Settings().CompanyCity, saved + u" (zmienione)"_s);
        EXPECT_TRUE(FUi.ScriptUsedUp());
        QFile::remove(special);
    }
    window.hide();
    Settings().CompanyCity = saved;
}

TEST_F(RemoteWindows, PromptPictures)
{
    TFtpFileStoragePasswordWnd password;
    ApplyProgramTexts(password);
    password.SetValue(u"sekret"_s);
    EXPECT_EQ(password.windowTitle(), u"Hasło"_s);
    SavePicture(password, u"FtpFileStoragePasswordWnd"_s);
    TFtpFileStorageDirNameWnd dirName;
    ApplyProgramTexts(dirName);
    SavePicture(dirName, u"FtpFileStorageDirNameWnd"_s);
}

} // namespace
