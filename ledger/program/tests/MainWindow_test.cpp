// The main window: its action table, menus and tool bars, disabled actions and the view modes
// with the open-window registry.
#include "AppCommons.h"
#include "AppSettings.h"
#include "AppTexts.h"
#include "ApplicationWindows.h"
#include "BaseForm.h"
#include "CompanyFiles.h"
#include "CustomMessageWnd.h"
#include "DataProtection.h"
#include "GoogleDriveFileStorageScopeInformationWnd.h"
#include "HeldUi.h"
#include "Ksef2AuthenticationExpiredWarnWnd.h"
#include "Ksef2Client.h"
#include "Ksef2CryptoErrorWnd.h"
#include "Ksef2ExceptionWnd.h"
#include "Ksef2LocalStorageErrorWnd.h"
#include "Ksef2PromptWnd.h"
#include "Ksef2RequireConnectionWnd.h"
#include "LG1260VR26.h"
#include "LgDBStorage.h"
#include "LgHTMLTipWnd.h"
#include "MainActionHandlers.h"
#include "MainActions.h"
#include "MainWindowIcons.h"
#include "MenuMnemonics.h"
#include "MessageBoxes.h"
#include "MultiStorage.h"
#include "ProgramActions.h"
#include "ProgramServices.h"
#include "ScriptedUi.h"
#include "ShellServices.h"
#include "ShellTestSupport.h"
#include "TempDir.h"
#include "UiServices.h"
#include "VatItemsFrame.h"
#include "XDI.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QString Str(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// A caption as read, without its key mark ("&&" is a plain &).
QString Unmarked(const QString& caption)
{
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        out += caption[i];
    }
    return out;
}

// A list window as the registry opens it.
class ListWindow : public QWidget, public TXDIListWindow
{
public:
    bool OpenedByXDI() const override { return FOpened; }
    void SetOpenedByXDI(bool value) override { FOpened = value; }
    void ApplyXDIMode() override {}
    QString GetWindowCaption() const override { return u"Kontrahenci"_s; }
    void RunQuery() override { ++Queries; }
    void ReloadResults() override {}
    void MakeActive() override { show(); }
    void ShowModal() override {}
    bool IsVisible() const override { return isVisible(); }
    void Close() override
    {
        close();
        XDI()->RemoveForm(this);
    }
    QSize Size() const override { return size(); }
    void SetBounds(int left, int top, int width, int height) override
    {
        setGeometry(left, top, width, height);
    }
    int Queries = 0;

private:
    bool FOpened = false;
};

// Records the objects that a context-menu request reached, and takes it, so no menu opens.
class MenuRequests : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ContextMenu)
            return false;
        Seen.push_back(watched);
        return true;
    }
    std::vector<QObject*> Seen;
};

class MainWindowTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        LoadProgramLanguage();
        RegisterProgramActions();
    }

    void SetUp() override
    {
        SetShellUi(&Ui);
        RecreateSettings();
        XDI()->SetHost(&Windows);
        XDI()->Mode = TXDI::kSimpleView;
        XDI()->Initialized = false;
        Window = std::make_unique<TLG1260VR26>(Ui);
        Windows.AddWindow(Window.get());
        Windows.SetMdiArea(Window->MdiArea());
        XDI()->SetMode(TXDI::kSimpleView);
    }
    void TearDown() override
    {
        // The program's kept windows (the KSeF prompts among them) hold this test's Ui.
        ReleaseProgramWindows();
        Window.reset();
        XDI()->SetHost(nullptr);
        XDI()->Forms.Clear();
        SetShellUi(nullptr);
    }

    // The program's companies kept in dir: its single-mode folder and the companies' folder.
    static TMultiStorage& CompaniesIn(const TempDir& dir)
    {
        TMultiStorage& store = MultiStorage();
        store.InfoFilePath = dir.File(u"multistorage.info"_s);
        store.SingleModeFolder = dir.Path() + u"/single"_s;
        store.CompaniesFolder = dir.Path() + u"/companies"_s;
        dir.Write(u"single/keep"_s, "");
        dir.Write(u"companies/keep"_s, "");
        RegisterLedgerDataSet(store);
        return store;
    }

    ScriptedUi Ui;
    TApplicationWindows Windows{Ui};
    std::unique_ptr<TLG1260VR26> Window;
};

TEST(MainActionTable, NamesAreUniqueAndEveryReferenceResolves)
{
    std::set<QString> actions;
    for (const MainActionDef& def : MainActionDefs()) {
        EXPECT_TRUE(actions.insert(Str(def.Name)).second) << Str(def.Name).toStdString();
    }
    std::set<QString> popups;
    for (const PopupMenuDef& popup : MainPopupMenus()) {
        popups.insert(Str(popup.Name));
        for (const char16_t* item : popup.Items) {
            EXPECT_TRUE(QStringView(item) == u"-" || actions.count(Str(item)))
                << Str(item).toStdString();
        }
    }
    int previous = 0;
    for (const MenuLine& line : MainMenuLines()) {
        EXPECT_LE(line.Level, previous + 1) << Str(line.Name).toStdString();
        previous = line.Caption ? line.Level : line.Level - 1;
        if (!line.Caption && QStringView(line.Name) != u"-") {
            EXPECT_TRUE(actions.count(Str(line.Name))) << Str(line.Name).toStdString();
        }
    }
    for (const auto bar : {SimpleToolButtons(), AdvancedToolButtons()})
        for (const ToolButtonDef& button : bar) {
            if (*button.Action) {
                EXPECT_TRUE(actions.count(Str(button.Action))) << Str(button.Name).toStdString();
            }
            if (*button.DropDown) {
                EXPECT_TRUE(popups.count(Str(button.DropDown))) << Str(button.Name).toStdString();
            }
        }
}

// The captions looked up by key carry the same embedded Polish as the table.
TEST(MainActionTable, LanguageCaptionsMatchTheTable)
{
    LoadProgramLanguage();
    for (const MainActionDef& def : MainActionDefs()) {
        if (def.CaptionFromLanguage) {
            EXPECT_EQ(LanguageText(u"LG1260VR26", Str(def.Name)), Str(def.Caption))
                << Str(def.Name).toStdString();
        }
    }
    for (const char16_t* item : LanguageMenuItems()) {
        EXPECT_FALSE(LanguageText(u"LG1260VR26", Str(item)).isEmpty()) << Str(item).toStdString();
    }
    // Every button has its hint but the payroll buttons, which show their action's caption.
    for (const auto bar : {SimpleToolButtons(), AdvancedToolButtons()}) {
        for (const ToolButtonDef& button : bar) {
            const QStringView name(button.Name);
            if (name != u"-" && name != u"TBPayroll" && name != u"TBPayroll2") {
                EXPECT_FALSE(LanguageText(u"LG1260VR26", Str(button.Name)).isEmpty())
                    << Str(button.Name).toStdString();
            }
        }
    }
}

TEST_F(MainWindowTest, ActionsCarryCaptionsShortCutsAndMenus)
{
    EXPECT_EQ(Window->Action(u"ASettings"_s)->shortcut(), QKeySequence(u"Ctrl+U"_s));
    EXPECT_EQ(Window->Action(u"ACompanies"_s)->shortcut(), QKeySequence(Qt::Key_F10));
    EXPECT_EQ(Window->Action(u"AHelp"_s)->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(Unmarked(Window->Action(u"ANewCostIncreaseReceipt24d"_s)->text()),
              u"Zwiększenia kosztów  (art. 24d)..."_s);
    EXPECT_EQ(Unmarked(Window->Action(u"AEmailFileStorage"_s)->text()),
              u"Skrzynka email (SMTP & POP3)..."_s);
    EXPECT_EQ(Unmarked(Window->Menu(u"MMVerifiers"_s)->title()), u"Kalkulatory i weryfikatory"_s);
    EXPECT_FALSE(Window->Menu(u"MMNewInternalReceipt"_s)->menuAction()->isVisible());
    const QList<QAction*> books = Window->Menu(u"MMBooks"_s)->actions();
    ASSERT_FALSE(books.isEmpty());
    EXPECT_EQ(books.front(), Window->Action(u"ABooks"_s));
    EXPECT_EQ(books.back(), Window->Action(u"AExit"_s));
    EXPECT_EQ(Window->Menu(u"popCalcs"_s)->actions().size(), 16);
    EXPECT_EQ(Window->SimpleToolBar()->actions().size(), 13);
    EXPECT_EQ(Window->AdvancedToolBar()->actions().size(), 19);
    auto* jpk = Window->findChild<QToolButton*>(u"TBJpk"_s);
    ASSERT_NE(jpk, nullptr);
    EXPECT_EQ(jpk->menu(), Window->Menu(u"JpkMenu"_s));
    EXPECT_EQ(jpk->popupMode(), QToolButton::InstantPopup);
    EXPECT_EQ(jpk->toolTip(), u"JPK..."_s);
}

TEST(MenuMnemonics, OneKeyPerCaptionAndNoKeyTwice)
{
    struct Case
    {
        QStringList Captions;
        QStringList Marked;
    };
    const Case cases[] = {
        // Word starts first, then any letter; a plain "&&" is no key.
        {{u"Księgi"_s, u"Kontrahenci..."_s, u"Raport roczny"_s, u"Rejestry VAT"_s},
         {u"&Księgi"_s, u"K&ontrahenci..."_s, u"&Raport roczny"_s, u"Rejestry &VAT"_s}},
        {{u"SMTP && POP3"_s, u"Skrzynka"_s}, {u"&SMTP && POP3"_s, u"S&krzynka"_s}},
        // A key set by hand stays and is first; one that another caption holds gives way.
        {{u"Pomoc"_s, u"&Plik"_s, u"&Pomoc 2"_s}, {u"P&omoc"_s, u"&Plik"_s, u"Pomoc &2"_s}},
        // Latin letters before Polish ones; a caption of taken letters only gets none.
        {{u"Łódź"_s, u"Ó"_s, u"ó"_s, u""_s}, {u"Łó&dź"_s, u"&Ó"_s, u"ó"_s, u""_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Captions.join(u'|').toStdString());
        EXPECT_EQ(WithMnemonics(c.Captions), c.Marked);
    }
    EXPECT_EQ(MnemonicOf(u"SMTP && POP3"_s), QChar());
    EXPECT_EQ(MnemonicOf(u"Ko&ntrahenci"_s), u'n');
}

// Every menu of the main window as it starts, the language's captions applied: each command and
// submenu has its key, no key twice in one menu, and Alt with a bar menu's key opens it.
TEST_F(MainWindowTest, EveryMenuHasKeysAndNoKeyTwice)
{
    Window->OnShellLoaded();
    std::function<void(const QList<QAction*>&, const QString&)> check =
        [&](const QList<QAction*>& actions, const QString& where) {
            std::set<QChar> keys;
            for (const QAction* action : actions) {
                if (action->isSeparator())
                    continue;
                SCOPED_TRACE((where + u" / "_s + action->text()).toStdString());
                const QChar key = MnemonicOf(action->text());
                EXPECT_FALSE(key.isNull());
                EXPECT_TRUE(keys.insert(key).second);
                if (action->menu())
                    check(action->menu()->actions(), action->text());
            }
        };
    check(Window->menuBar()->actions(), u"menu"_s);
    EXPECT_EQ(MnemonicOf(Window->Menu(u"MMBooks"_s)->title()), u'k');

    Window->show();
    Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    QTest::keyClick(Window.get(), Qt::Key_K, Qt::AltModifier);
    EXPECT_TRUE(Window->Menu(u"MMBooks"_s)->isVisible());
    Window->Menu(u"MMBooks"_s)->close();
}

// An action whose window the program lacks, or whose program or help file is missing beside
// the program, is there, disabled, and does nothing.
TEST_F(MainWindowTest, ActionsWithoutTheirWindowAreDisabled)
{
    for (const MainActionDef& def : MainActionDefs()) {
        QAction* action = Window->Action(Str(def.Name));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->isEnabled(), MainActionAvailable(Str(def.Name), MyApp().Directory()))
            << Str(def.Name).toStdString();
    }
    for (const char16_t* name : {u"APayroll", u"AVat7", u"ABackup", u"ACustomers"})
        EXPECT_FALSE(Window->Action(Str(name))->isEnabled()) << Str(name).toStdString();
    for (const char16_t* name : {u"ASettings", u"ACompanies", u"ASimpleView", u"AExit", u"ABooks",
                                 u"AEwBooks", u"AVatRegisters"})
        EXPECT_TRUE(Window->Action(Str(name))->isEnabled()) << Str(name).toStdString();
    // No help file is built: F1 does nothing rather than report a missing path.
    EXPECT_FALSE(Window->Action(u"AHelp"_s)->isEnabled());
    for (const char16_t* name : {u"AVat7", u"AHelp"})
        Window->Action(Str(name))->trigger(); // nothing to ask, nothing thrown
    EXPECT_TRUE(Ui.Questions().empty());
}

// A calculator's command or help works only with its file beside the program: a missing one
// (or a calculator file that cannot run) keeps the command off.
TEST_F(MainWindowTest, CommandsNeedTheirFilesBesideTheProgram)
{
    const struct
    {
        const char16_t* Action;
        const char16_t* File; // null: needs none
        bool Executable;
        bool Available;
    } cases[] = {
        {u"ACCSalary", nullptr, false, false},
        {u"ACCSalary", u"paycivil", true, true},
        {u"ALCSalary", u"payemploy", true, true},
        {u"ACInterest", u"statinterest", false, false},
        {u"ACInterest", u"statinterest", true, true},
        {u"ATInterest", u"vovozev", true, true},
        {u"ADepreciation", u"veduvuvirir", true, true},
        {u"AVerifier", u"zivezurivuv", true, true},
        {u"AMileage", u"vovozev", true, false}, // another calculator's file
        {u"AHelp", nullptr, false, false},
        {u"AHelp", u"lg.chm", false, true},
        {u"AExit", nullptr, false, true},
        {u"AVat7", nullptr, false, false}, // no window in this program
    };
    for (const auto& c : cases) {
        const QString action = Str(c.Action);
        SCOPED_TRACE(action.toStdString() + " " + (c.File ? Str(c.File).toStdString() : "-"));
        TempDir folder;
        if (c.File) {
            QFile file(folder.Write(Str(c.File), "#!/bin/sh\n"));
            if (c.Executable)
                file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        }
        EXPECT_EQ(MainActionAvailable(action, folder.Path()), c.Available);
    }
}

TEST_F(MainWindowTest, SimpleViewIsASmallFixedWindow)
{
    EXPECT_TRUE(Window->Action(u"ASimpleView"_s)->isChecked());
    EXPECT_FALSE(Window->Action(u"AAdvancedView"_s)->isChecked());
    EXPECT_EQ(Window->minimumWidth(), 11 * 82);
    EXPECT_EQ(Window->maximumWidth(), 11 * 82);
    EXPECT_TRUE(Window->SimpleToolBar()->isVisibleTo(Window.get()));
    EXPECT_FALSE(Window->AdvancedToolBar()->isVisibleTo(Window.get()));
    EXPECT_FALSE(Window->MdiArea()->isVisibleTo(Window.get()));
}

// Every command but the view switches shows a picture from the bundled resources (a missing file
// leaves the icon null), in menus at the menu size; every tool button has its picture at its
// bar's size, so none is scaled.
TEST_F(MainWindowTest, CommandsShowTheirBundledPictures)
{
    // The VAT line buttons of the entry editors: the row buttons and both computations.
    const QList<QIcon> linePictures = VatLinePictures();
    ASSERT_EQ(linePictures.size(), 6);
    for (const QIcon& picture : linePictures)
        EXPECT_TRUE(picture.availableSizes().contains(QSize(kMenuIconSize, kMenuIconSize)));

    EXPECT_TRUE(BundledIcon(u"no-such-icon").isNull());
    const QSize menuSize(kMenuIconSize, kMenuIconSize);
    for (const NamedIcon& row : MainWindowIcons()) {
        const QString name = Str(row.Name);
        QAction* action = Window->Action(name);
        QMenu* menu = Window->Menu(name);
        ASSERT_TRUE(action || menu) << name.toStdString();
        const QIcon icon = action ? action->icon() : menu->icon();
        EXPECT_TRUE(icon.availableSizes().contains(menuSize)) << name.toStdString();
    }
    for (const MainActionDef& def : MainActionDefs()) {
        const QAction* action = Window->Action(Str(def.Name));
        EXPECT_EQ(action->icon().isNull(), action->isCheckable()) << Str(def.Name).toStdString();
    }
    const struct
    {
        QToolBar* Bar;
        std::span<const ToolButtonDef> Buttons;
        int Size;
    } bars[] = {{Window->SimpleToolBar(), SimpleToolButtons(), kSimpleToolIconSize},
                {Window->AdvancedToolBar(), AdvancedToolButtons(), kAdvancedToolIconSize}};
    for (const auto& bar : bars) {
        const QSize size(bar.Size, bar.Size);
        EXPECT_EQ(bar.Bar->iconSize(), size);
        for (const ToolButtonDef& def : bar.Buttons) {
            if (QStringView(def.Name) == u"-")
                continue;
            const auto* button = bar.Bar->findChild<QToolButton*>(Str(def.Name));
            ASSERT_NE(button, nullptr) << Str(def.Name).toStdString();
            EXPECT_TRUE(button->icon().availableSizes().contains(size))
                << Str(def.Name).toStdString();
        }
    }
}

// The current mode asks nothing; No keeps everything; Yes frees the registry's list windows,
// keeps the other windows and stores the mode in the settings.
TEST_F(MainWindowTest, ViewSwitchAsksThenRebuildsTheListWindows)
{
    Window->SwitchViewMode(TXDI::kSimpleView);
    EXPECT_TRUE(Ui.Questions().empty());

    Ui.AnswerMessage(kIdNo);
    Window->SwitchViewMode(TXDI::kAdvancedView);
    EXPECT_EQ(XDI()->Mode, TXDI::kSimpleView);
    EXPECT_EQ(Settings().View, 0);

    Ui.AnswerMessage(kIdYes);
    Window->Action(u"AAdvancedView"_s)->trigger();
    ASSERT_EQ(Ui.Questions().size(), 2u);
    EXPECT_EQ(Ui.Questions()[1].Text, LanguageText(u"LG1260VR26", u"AdvancedViewPrompt"));
    EXPECT_EQ(XDI()->Mode, TXDI::kAdvancedView);
    EXPECT_EQ(Settings().View, 1);
    EXPECT_TRUE(Window->Action(u"AAdvancedView"_s)->isChecked());
    EXPECT_TRUE(Window->AdvancedToolBar()->isVisibleTo(Window.get()));
    EXPECT_EQ(Window->minimumWidth(), 19 * 56);
    EXPECT_EQ(Window->minimumHeight(), 4 * 56);

    TXDIListWindow* customers = nullptr;
    XDI()->ShowForm([] { return new ListWindow; }, &customers, 0);
    ASSERT_NE(customers, nullptr);
    QPointer<QWidget> opened = dynamic_cast<QWidget*>(customers);
    auto* sub = qobject_cast<QMdiSubWindow*>(opened->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isVisibleTo(Window.get()));
    EXPECT_EQ(Window->Menu(u"MMView"_s)->actions().back()->text(), u"Kontrahenci"_s);
    QWidget other; // a window the registry did not open
    Windows.AddWindow(&other);

    Ui.AnswerMessage(kIdYes);
    Window->SwitchViewMode(TXDI::kSimpleView);
    EXPECT_EQ(customers, nullptr);
    EXPECT_TRUE(opened.isNull());
    EXPECT_EQ(XDI()->Forms.Count(), 0);
    EXPECT_EQ(Window->Menu(u"MMView"_s)->actions().size(), 3); // two views and the separator
    EXPECT_EQ(Windows.ComponentCount(), 2);
    EXPECT_EQ(Settings().View, 0);
}

// A menu request inside an embedded browser is swallowed; elsewhere it arrives.
TEST_F(MainWindowTest, BrowsersShowNoContextMenu)
{
    QTextBrowser browser;
    QLineEdit edit;
    MenuRequests requests;
    browser.viewport()->installEventFilter(&requests);
    edit.installEventFilter(&requests);
    for (QWidget* target : {browser.viewport(), static_cast<QWidget*>(&edit)}) {
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5),
                                  target->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(target, &request);
    }
    EXPECT_EQ(requests.Seen, (std::vector<QObject*>{&edit}));
}

TEST_F(MainWindowTest, ViewModeSurvivesASettingsReplacement)
{
    Ui.AnswerMessage(kIdYes);
    Window->SwitchViewMode(TXDI::kAdvancedView);
    Window->RememberViewMode();
    RecreateSettings();
    EXPECT_EQ(Settings().View, 0);
    Window->ApplySettings();
    EXPECT_EQ(Settings().View, 1);
}

// The hooks of a company switch: the open company is written into its own folder, then the
// next one's settings and data are read from its folder and its view mode takes effect.
TEST_F(MainWindowTest, CompanySwitchSavesTheOpenCompanyAndReloadsTheNext)
{
    TempDir dir;
    TMultiStorage& store = CompaniesIn(dir);
    store.Mode = TMultiStorageMode::Single;
    TMultiStorageItem* beta = store.NewItem();
    beta->Description = u"Beta"_s;
    ASSERT_TRUE(beta->SaveInfo());
    dir.Write(u"companies/"_s + beta->Name + u"/lg.ini"_s,
              "[GENERAL]\r\nView=1\r\n[DECLARATIONS]\r\nVat7LastName=Nowak\r\n");
    Settings().Vat7LastName = u"Kowalska"_s;

    Ksef2client::GetKsef2Client().AccessToken = u"a"_s;
    Ksef2client::GetKsef2Client().RefreshToken = u"r"_s;
    bool go = true;
    Window->BeforeCompanySwitch(go);
    EXPECT_TRUE(go);
    EXPECT_TRUE(QString::fromUtf8(dir.Read(u"single/lg.ini"_s)).contains(u"Kowalska"_s));

    store.Mode = TMultiStorageMode::Multiple;
    beta->Select();
    bool failed = false;
    Window->AfterCompanySwitch(failed);
    EXPECT_FALSE(failed);
    EXPECT_TRUE(Window->isEnabled());
    EXPECT_EQ(Settings().Vat7LastName, u"Nowak"_s);
    EXPECT_EQ(XDI()->Mode, TXDI::kAdvancedView);
    EXPECT_TRUE(Window->windowTitle().endsWith(u" [Beta]"_s));
    // A fresh e-invoicing client, still hooked to the window.
    EXPECT_FALSE(Ksef2client::GetKsef2Client().IsAuthenticated());
    EXPECT_TRUE(Ksef2client::GetKsef2Client().OnPrivateKeyPassword);

    store.Mode = TMultiStorageMode::Single;
    store.DeleteItem(beta);
}

// A read-only company whose data file does not load shows an empty store that is no copy of the
// company's data: the start says it shows nothing, and a backup of the data refuses. A copy that
// writes starts that company anew, as it says: its store is the company's from then on.
TEST_F(MainWindowTest, AReadOnlyCompanyThatLoadedNothingShowsNothing)
{
    TempDir dir;
    TMultiStorage& store = CompaniesIn(dir);
    store.Mode = TMultiStorageMode::Multiple;
    for (const bool readOnly : {true, false}) {
        SCOPED_TRACE(readOnly ? "read-only" : "writing");
        TMultiStorageItem* item = store.NewItem();
        item->Description = u"Uszkodzona"_s;
        ASSERT_TRUE(item->SaveInfo());
        dir.Write(u"companies/"_s + item->Name + u"/lg.dat"_s, "to nie jest plik danych");
        SetDataSetReadOnly(readOnly);
        bool go = true;
        Window->BeforeCompanySwitch(go);
        item->Select();
        Ui.AnswerMessage(kIdOk); // why the data file was not read
        bool failed = false;
        Window->AfterCompanySwitch(failed);
        EXPECT_EQ(DataSetShowsNothing(), readOnly);
        const std::size_t asked = Ui.Questions().size();
        if (readOnly)
            Ui.AnswerMessage(kIdOk);
        EXPECT_EQ(RefuseBackupOfNothing(Ui), readOnly);
        EXPECT_EQ(Ui.Questions().size(), asked + (readOnly ? 1 : 0));
        EXPECT_TRUE(Ui.ScriptUsedUp());
    }
    SetDataSetReadOnly(false);
    SetDataSetShowsNothing(false);
    store.Mode = TMultiStorageMode::Single;
    while (store.GetCount() > 0)
        store.DeleteItem(store.GetItem(0));
}

TEST_F(MainWindowTest, KsefClientHooksAskTheUserAndKeepTheTokenSealed)
{
    TempDir keys;
    SetDataProtectionKeyFile(keys.File(u"data-protection.key"_s));
    Ksef2client::TKsef2Client& client = Ksef2client::GetKsef2Client();
    ASSERT_TRUE(client.OnAuthWaitExpired);
    ASSERT_TRUE(client.OnTokensRefreshed);
    ASSERT_TRUE(client.OnPrivateKeyPassword);
    EXPECT_FALSE(client.OnExportWaitExpired);

    struct Case
    {
        int Answer;
        bool Abort;
    };
    for (const Case c : {Case{kIdYes, false}, Case{kIdNo, true}}) {
        Ui.AnswerMessage(c.Answer);
        bool abort = false;
        client.OnAuthWaitExpired(client, abort);
        EXPECT_EQ(abort, c.Abort);
    }
    EXPECT_TRUE(Ui.Questions().back().Text.startsWith(u"Trwa oczekiwanie na potwierdzenie"_s));

    client.AccessToken = u"access-secret"_s;
    client.AccessTokenValidUntil = 46036.5;
    client.OnTokensRefreshed(client);
    EXPECT_FALSE(Settings().KsefStoredAccessToken.contains(u"secret"_s));
    EXPECT_EQ(Settings().KsefSecret(&MySettingsValues::KsefStoredAccessToken), u"access-secret"_s);
    EXPECT_EQ(Settings().KsefStoredAccessTokenValidity, 46036.5);

    Ui.AnswerModal(2);
    QString password;
    bool cancel = false;
    client.OnPrivateKeyPassword(client, password, cancel);
    EXPECT_TRUE(cancel);
    EXPECT_TRUE(password.isEmpty());
    Ksef2client::RecreateKsef2Client();
    SetDataProtectionKeyFile({});
}

} // namespace

// The welcome page's own window: a link that leaves the page opens in the user's browser only
// after the program's question; an anchor of the page stays inside.
TEST_F(MainWindowTest, WelcomeTipOpensLinksOutsideOnlyAfterTheQuestion)
{
    TLgHTMLTipWnd tip(Ui, Window.get());
    EXPECT_EQ(tip.objectName(), u"LgHTMLTipWnd"_s);
    tip.SetURL(u"file:///opt/lg/Hints/welcome.html"_s);
    const QString away = u"https://www.example.pl/oferta"_s;
    Ui.AnswerMessage(kIdNo);
    tip.LinkClicked(QUrl(away));
    Ui.AnswerMessage(kIdYes);
    tip.LinkClicked(QUrl(away));
    tip.LinkClicked(QUrl(u"file:///opt/lg/Hints/welcome.html#dalej"_s));
    const auto& asked = Ui.Questions();
    ASSERT_EQ(asked.size(), 3U);
    EXPECT_EQ(asked[0].Text, LanguageText(u"LG1260VR26", u"OpenLinkPrompt", {away}));
    EXPECT_EQ(asked[1].Kind, ScriptedUi::AskKind::Message);
    EXPECT_EQ(asked[2].Kind, ScriptedUi::AskKind::ShellOpen);
    EXPECT_EQ(asked[2].Text, away);
    EXPECT_TRUE(Ui.ScriptUsedUp());
}

namespace {

// A window with a typed field, opened over owner.
class TypedForm : public TBaseForm
{
public:
    TypedForm(UiServices& ui, QWidget* owner) : TBaseForm(ui, owner)
    {
        (new QVBoxLayout(this))->addWidget(Name);
    }
    QLineEdit* Name = new QLineEdit;
};

// A close of the program, as each way comes: the main window's, the command channel's, the
// desktop's logout and the last window's quit.
struct ProgramClose
{
    const char* Name;
    std::function<void(TLG1260VR26&)> Close;
    // After "Tak" to a window's own question: what the close carries on, and what closes the
    // program after it where it does not.
    int ClosesCarriedOn;
    int QuitsCarriedOn;
    std::function<void(TLG1260VR26&)> Then;
};

std::vector<ProgramClose> ProgramCloses()
{
    return {
        {"the main window's close", [](TLG1260VR26& w) { w.close(); }, 1, 0, nullptr},
        {"the command channel's close",
         [](TLG1260VR26& w) {
             w.HandleCommand("close");
             QCoreApplication::processEvents();
         },
         1, 0, nullptr},
        {"the desktop's logout", [](TLG1260VR26& w) { EXPECT_TRUE(w.CancelsLogout(true)); }, 0, 0,
         [](TLG1260VR26& w) { EXPECT_FALSE(w.CancelsLogout(true)); }},
        // The quit comes again, taken before Qt would close every window: the main window closed
        // as it would.
        {"the last window's quit",
         [](TLG1260VR26&) {
             QEvent quit(QEvent::Quit);
             QCoreApplication::sendEvent(qApp, &quit);
         },
         0, 1, [](TLG1260VR26& w) { w.close(); }},
    };
}

// The main window's close and the command channel's, over a window opened from a list that was
// opened over the main window (an employee over the payroll): the nested window asks, and "Nie"
// keeps the program, the list and the window with its typed name.
TEST_F(MainWindowTest, TheProgramsClosesAskANestedWindowAndNieKeepsEverything)
{
    const struct
    {
        const char* Name;
        std::function<void(TLG1260VR26&)> Close;
    } closes[] = {
        {"the main window's close", [](TLG1260VR26& w) { w.close(); }},
        {"the command channel's close",
         [](TLG1260VR26& w) {
             w.HandleCommand("close");
             QCoreApplication::processEvents();
         }},
    };
    Window->show();
    TypedForm list(Ui, Window.get());
    TypedForm employee(Ui, &list);
    list.show();
    employee.show();
    QTest::keyClicks(employee.Name, u"Marek"_s);
    for (const auto& close : closes) {
        SCOPED_TRACE(close.Name);
        const std::size_t asked = Ui.Questions().size();
        Ui.AnswerMessage(kIdNo);
        close.Close(*Window);
        ASSERT_EQ(Ui.Questions().size(), asked + 1);
        EXPECT_EQ(Ui.Questions().back().Text, TCloseQuestion::kWindowQuestion);
        EXPECT_TRUE(Window->isVisible());
        EXPECT_TRUE(list.isVisible());
        EXPECT_TRUE(employee.isVisible());
        EXPECT_EQ(employee.Name->text(), u"Marek"_s);
    }
    EXPECT_TRUE(Ui.ScriptUsedUp());
}

// A window that edits a text it was lent, opened over owner: typing writes into the text at
// once, and the window's own cancel puts back what it held at the opening.
class LentTextForm : public TypedForm
{
public:
    LentTextForm(UiServices& ui, QWidget* owner, QString& lent) : TypedForm(ui, owner), FLent(lent)
    {
        connect(Name, &QLineEdit::textEdited, this, [this](const QString& text) { FLent = text; });
        Name->setText(FLent);
    }

protected:
    void CancelEdits() override { FLent = FAtOpening; }

private:
    QString& FLent;
    const QString FAtOpening = FLent;
};

// Every close of the program's that comes while a window asks already (its close box's question
// up, Esc's, or the main window's close asking it) stops there, asking nothing more and closing
// nothing however often it comes, and the desktop's logout is cancelled. "Nie" keeps the program
// and the windows with what was typed, and nothing goes on later. "Tak" leaves the window as
// Anuluj does, and the program's close goes on once, asking the other window with typed work as
// ever: the main window's close and the channel's close it again, the quit comes again; the
// logout stays cancelled, and a new one asks anew.
TEST_F(MainWindowTest, ACloseMeetingAWindowAskingStopsThereAndTheAnswerDecides)
{
    const struct
    {
        const char* Name;
        bool ByTheProgram; // the main window's close asks: "Tak" goes on closing it
        std::function<void(TLG1260VR26&, TypedForm&)> Ask;
    } asks[] = {
        {"×", false, [](TLG1260VR26&, TypedForm& f) { f.close(); }},
        {"Esc", false, [](TLG1260VR26&, TypedForm& f) { QTest::keyClick(f.Name, Qt::Key_Escape); }},
        {"the main window's close", true, [](TLG1260VR26& w, TypedForm&) { w.close(); }},
    };
    const std::vector<ProgramClose> closes = ProgramCloses();
    // What the program writes as it closes is not this test's.
    SetDataSetReadOnly(true);
    for (const auto& ask : asks)
        for (const auto& close : closes)
            for (const int answer : {kIdNo, kIdYes}) {
                SCOPED_TRACE(std::string(ask.Name) + " / " + close.Name + " / " +
                             (answer == kIdYes ? "Tak" : "Nie"));
                Window->show();
                HeldUi held;
                QString lent = u"Nowak"_s, otherLent = u"Kowalski"_s;
                TypedForm list(Ui, Window.get());
                LentTextForm employee(held, &list, lent);
                LentTextForm other(held, Window.get(), otherLent);
                list.show();
                other.show();
                employee.show();
                for (LentTextForm* form : {&other, &employee}) {
                    QTest::keyClick(form->Name, Qt::Key_End);
                    QTest::keyClicks(form->Name, u" Marek"_s);
                }
                CarriedOnCloses carried(Window.get());
                bool keptMeanwhile = false;
                held.WhileUp = [&] {
                    close.Close(*Window);
                    close.Close(*Window);
                    keptMeanwhile = Window->isVisible() && list.isVisible() &&
                                    employee.isVisible() && other.isVisible() &&
                                    held.Questions().empty();
                };
                held.AnswerMessage(answer);
                // The other window's, as the program's close goes on.
                if (answer == kIdYes)
                    held.AnswerMessage(kIdYes);
                ask.Ask(*Window, employee);
                carried.Count();
                QCoreApplication::processEvents();
                EXPECT_TRUE(keptMeanwhile);
                if (answer == kIdNo) {
                    EXPECT_EQ(held.Questions().size(), 1u);
                    EXPECT_EQ(carried.Closes + carried.Quits, 0);
                    EXPECT_TRUE(Window->isVisible());
                    EXPECT_TRUE(employee.isVisible());
                    EXPECT_TRUE(other.isVisible());
                    EXPECT_EQ(employee.Name->text(), u"Nowak Marek"_s);
                    EXPECT_EQ(lent, u"Nowak Marek"_s);
                    EXPECT_EQ(otherLent, u"Kowalski Marek"_s);
                } else {
                    EXPECT_FALSE(employee.isVisible());
                    EXPECT_EQ(lent, u"Nowak"_s);
                    EXPECT_EQ(carried.Closes, ask.ByTheProgram ? 0 : close.ClosesCarriedOn);
                    EXPECT_EQ(carried.Quits, ask.ByTheProgram ? 0 : close.QuitsCarriedOn);
                    if (!ask.ByTheProgram && close.Then)
                        close.Then(*Window);
                    EXPECT_FALSE(Window->isVisible());
                    EXPECT_EQ(held.Questions().size(), 2u);
                    EXPECT_FALSE(other.isVisible());
                    EXPECT_EQ(otherLent, u"Kowalski"_s);
                }
                EXPECT_TRUE(held.ScriptUsedUp());
            }
    SetDataSetReadOnly(false);
    EXPECT_TRUE(Ui.Questions().empty());
}

// A window opened over owner whose own way out (Anuluj) asks before the window base leaves it,
// as a record's window asks about changes it could not store.
class OwnQuestionForm : public LentTextForm
{
public:
    OwnQuestionForm(UiServices& ui, QWidget* owner, QString& lent) : LentTextForm(ui, owner, lent)
    {
        CloseQuestion().SetDropsNothing();
    }
    void done(int result) override
    {
        if (result != QDialog::Accepted && Name->isModified() &&
            !ConfirmDeleteMsg(*InputUi(), u"Nie zapisano zmian. Zamknąć okno?"_s))
            return;
        LentTextForm::done(result);
    }
};

// A window opened over owner whose handler asks before it deletes a row: by a message box, or by
// one of the program's own question windows popped up over it as the program shows them. The
// deletion notes whether the window was still shown as it ran.
class DeletingForm : public LentTextForm
{
public:
    DeletingForm(UiServices& ui, QWidget* owner, QString& lent,
                 std::unique_ptr<TCustomMessageWndBase> question = nullptr)
        : LentTextForm(ui, owner, lent), Question(std::move(question))
    {
        Rows->addItems({u"Nowak"_s, u"Kowalski"_s});
        layout()->addWidget(Rows);
    }
    void Delete()
    {
        if (!Confirmed())
            return;
        DeletedShown = isVisible();
        delete Rows->takeItem(1);
    }
    QListWidget* Rows = new QListWidget;
    bool DeletedShown = false;
    const std::unique_ptr<TCustomMessageWndBase> Question;

private:
    bool Confirmed()
    {
        if (!Question)
            return ConfirmDeleteMsg(*InputUi(), u"Usunąć pracownika „Kowalski”?"_s);
        const TDynamicPopupScope popup(*Question, this);
        return InputUi()->RunModal(*Question) == kIdYes;
    }
};

// The program's own question windows, built as window bases: the KSeF prompts (a new
// authentication, an offline invoice, sending an invoice), the authentication-expired warnings,
// the connection and error windows, the Drive scope notice.
using QuestionWindowMaker = std::function<std::unique_ptr<TCustomMessageWndBase>()>;
template <typename Window> QuestionWindowMaker MakerOf()
{
    return [] { return std::make_unique<Window>(); };
}
const struct
{
    const char* Name;
    QuestionWindowMaker Make;
} kQuestionWindows[] = {
    {"a demo authentication", MakerOf<TNewClientSideKsef2DemoSessionConfirmWnd>()},
    {"a production authentication", MakerOf<TNewClientSideKsef2DeployedSessionConfirmWnd>()},
    {"a demo offline invoice", MakerOf<TMakeClientSideKsef2DemoOfflineInvoiceConfirmWnd>()},
    {"a production offline invoice",
     MakerOf<TMakeClientSideKsef2DeployedOfflineInvoiceConfirmWnd>()},
    {"sending to demo", MakerOf<TKsef2InvoiceSendDemoPromptWnd>()},
    {"sending to production", MakerOf<TKsef2InvoiceSendDeployedPromptWnd>()},
    {"a demo authentication expired", MakerOf<TKsef2DemoAuthenticationExpiredWarnWnd>()},
    {"a production authentication expired", MakerOf<TKsef2DeployedAuthenticationExpiredWarnWnd>()},
    {"a connection required", MakerOf<TKsef2RequireConnectionWnd>()},
    {"a KSeF error", MakerOf<TKsef2ExceptionWnd>()},
    {"a cryptography error", MakerOf<TKsef2CryptoErrorWnd>()},
    {"a local storage error", MakerOf<TKsef2LocalStorageErrorWnd>()},
    {"the Drive scope notice",
     MakerOf<Remotefilestorage::TGoogleDriveFileStorageScopeInformationWnd>()},
};

// Every close of the program's that comes while a window asks a question of its own (its own
// way out before the window base leaves it, a handler's "Usunąć …?" with or without typed work,
// by a message box or by each of the program's own question windows) stops there, as at its close
// question, asking nothing over it and closing nothing however often it comes, and the desktop's
// logout is cancelled. "Tak" to the way out leaves the window, and the program's close goes on
// once, asking the other window with typed work as ever. "Nie", or the handler's question answered
// either way, keeps the window and the program: the close is dropped, and what "Tak" deletes is
// deleted in the window still shown.
TEST_F(MainWindowTest, ACloseMeetingAWindowsOwnQuestionStopsThere)
{
    struct Ask
    {
        std::string Name;
        bool Leaves; // "Tak" leaves the window
        bool Typed;  // the window holds typed work: without, a close would leave it at once
        QuestionWindowMaker Window; // the handler asks by this window
    };
    std::vector<Ask> asks{{"its own way out", true, true, {}},
                          {"its handler's", false, true, {}},
                          {"its handler's, nothing typed", false, false, {}}};
    for (const auto& window : kQuestionWindows)
        asks.push_back(
            {std::string("its handler's window: ") + window.Name, false, true, window.Make});
    const std::vector<ProgramClose> closes = ProgramCloses();
    // What the program writes as it closes is not this test's.
    SetDataSetReadOnly(true);
    for (const auto& ask : asks)
        for (const auto& close : closes)
            for (const int answer : {kIdNo, kIdYes}) {
                SCOPED_TRACE(ask.Name + " / " + close.Name + " / " +
                             (answer == kIdYes ? "Tak" : "Nie"));
                Window->show();
                HeldUi held;
                QString lent = u"Nowak"_s, otherLent = u"Kowalski"_s;
                TypedForm list(Ui, Window.get());
                LentTextForm other(held, Window.get(), otherLent);
                std::unique_ptr<LentTextForm> employee;
                if (ask.Leaves)
                    employee = std::make_unique<OwnQuestionForm>(held, &list, lent);
                else
                    employee = std::make_unique<DeletingForm>(held, &list, lent,
                                                              ask.Window ? ask.Window() : nullptr);
                const TCustomMessageWndBase* question =
                    ask.Window ? static_cast<DeletingForm&>(*employee).Question.get() : nullptr;
                list.show();
                other.show();
                employee->show();
                employee->activateWindow();
                QCoreApplication::processEvents();
                for (LentTextForm* form : {&other, employee.get()})
                    if (form == &other || ask.Typed) {
                        QTest::keyClick(form->Name, Qt::Key_End);
                        QTest::keyClicks(form->Name, u" Marek"_s);
                    }
                CarriedOnCloses carried(Window.get());
                bool keptMeanwhile = false;
                const auto meanwhile = [&] {
                    close.Close(*Window);
                    close.Close(*Window);
                    keptMeanwhile = Window->isVisible() && list.isVisible() &&
                                    employee->isVisible() && other.isVisible() &&
                                    held.Questions().empty() &&
                                    (!question || question->isVisible());
                };
                if (question) {
                    held.WhileModalUp = meanwhile;
                    held.AnswerModal(answer);
                } else {
                    held.WhileUp = meanwhile;
                    held.AnswerMessage(answer);
                }
                const bool left = ask.Leaves && answer == kIdYes;
                // The other window's, as the program's close goes on.
                if (left)
                    held.AnswerMessage(kIdYes);
                if (ask.Leaves)
                    employee->reject();
                else
                    static_cast<DeletingForm&>(*employee).Delete();
                carried.Count();
                QCoreApplication::processEvents();
                EXPECT_TRUE(keptMeanwhile);
                if (!ask.Leaves) {
                    const auto& deleting = static_cast<DeletingForm&>(*employee);
                    EXPECT_EQ(deleting.Rows->count(), answer == kIdYes ? 1 : 2);
                    EXPECT_EQ(deleting.DeletedShown, answer == kIdYes);
                }
                if (!left) {
                    EXPECT_EQ(held.Questions().size(), 1u);
                    EXPECT_EQ(carried.Closes + carried.Quits, 0);
                    EXPECT_TRUE(Window->isVisible());
                    EXPECT_TRUE(employee->isVisible());
                    EXPECT_TRUE(other.isVisible());
                    EXPECT_EQ(lent, ask.Typed ? u"Nowak Marek"_s : u"Nowak"_s);
                    EXPECT_EQ(otherLent, u"Kowalski Marek"_s);
                } else {
                    EXPECT_FALSE(employee->isVisible());
                    EXPECT_EQ(lent, u"Nowak"_s);
                    EXPECT_EQ(carried.Closes, close.ClosesCarriedOn);
                    EXPECT_EQ(carried.Quits, close.QuitsCarriedOn);
                    if (close.Then)
                        close.Then(*Window);
                    EXPECT_FALSE(Window->isVisible());
                    EXPECT_EQ(held.Questions().size(), 2u);
                    EXPECT_FALSE(other.isVisible());
                    EXPECT_EQ(otherLent, u"Kowalski"_s);
                }
                EXPECT_TRUE(held.ScriptUsedUp());
            }
    SetDataSetReadOnly(false);
    EXPECT_TRUE(Ui.Questions().empty());
}

} // namespace
