/*
 * Builds the main window and steers what the user sees of the program: tables of actions, menus
 * and tool buttons become widgets, the window takes one of two shapes, and company switches and
 * the close of the program pass through here. The constructor's order matters: menus and tool bars
 * look actions up by name, and drop-down buttons borrow finished menus. The view mode itself is
 * held by XDI(), and OnXDIChanged shapes the window after it. The constructor also sets hooks on
 * objects shared by the whole process, which the destructor takes back.
 */
#include "LG1260VR26.h"

#include "AppCommons.h"
#include "AppSettings.h"
#include "AppTexts.h"
#include "ApplicationWindows.h"
#include "BrowserMenuFilter.h"
#include "Calcs.h"
#include "CompanyFiles.h"
#include "CompanyWindows.h"
#include "Hints.h"
#include "HtmlTipWnd.h"
#include "Ksef2Client.h"
#include "Ksef2Windows.h"
#include "LgHTMLTipWnd.h"
#include "MainActionHandlers.h"
#include "MainActions.h"
#include "MainWindowIcons.h"
#include "MenuMnemonics.h"
#include "MessageBoxes.h"
#include "MultiCompanyGUI.h"
#include "MultiStorage.h"
#include "OpenWindows.h"
#include "ShellServices.h"
#include "StartUp.h"
#include "StoppableSlot.h"
#include "TypedField.h"
#include "UiServices.h"
#include "XDI.h"
#include "XDIWindowMenu.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QSessionManager>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Set as the constructor's first step, so MainWnd() can already return a window whose menus and
// tool bars are not made yet.
TLG1260VR26* GMainWnd = nullptr;
// One flag for the process, not for each window: a second main window does not start the hint
// timer again.
bool GFirstActivation = true;
// Owned here and not by Qt's parent chain. It is built over the MMView menu, so the destructor
// resets it while that menu still exists.
std::unique_ptr<XDIWindowMenu> GWindowMenu;

// Sizes in pixels, shared by the widgets and by the window sizes computed in ApplySimpleView and
// ApplyAdvancedView. Changing one here changes both together; a size set directly on a widget
// would leave the computed window too small or too large.
constexpr int kSimpleButton = 82;
constexpr int kAdvancedButton = 56;
constexpr int kBevelHeight = 2;
constexpr int kStatusBarHeight = 24;

QString Str(const char16_t* text)
{
    return QString::fromUtf16(text);
}

} // namespace

TLG1260VR26* MainWnd()
{
    return GMainWnd;
}

TLG1260VR26::TLG1260VR26(UiServices& ui, QWidget* parent) : QMainWindow(parent), FUi(ui)
{
    GMainWnd = this;
    setObjectName(u"LG1260VR26"_s);
    setWindowTitle(MyApp().ProductName());
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FBevel = new QFrame(central);
    FBevel->setObjectName(u"Bevel"_s);
    FBevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    FBevel->setFixedHeight(kBevelHeight);
    layout->addWidget(FBevel);
    FMdiArea = new QMdiArea(central);
    FMdiArea->setObjectName(u"MdiArea"_s);
    layout->addWidget(FMdiArea, 1);
    setCentralWidget(central);

    // Actions come first, then menus, then tool bars: each step finds the objects of the earlier
    // ones by name.
    CreateActions();
    CreateMenus();
    FSimpleToolBar = CreateToolBar(u"SimpleToolBar"_s, true, kSimpleButton, kSimpleToolIconSize);
    FAdvancedToolBar =
        CreateToolBar(u"AdvancedToolBar"_s, false, kAdvancedButton, kAdvancedToolIconSize);
    FAdvancedToolBar->hide();

    QStatusBar* status = statusBar();
    status->setObjectName(u"StatusBar"_s);
    status->setFixedHeight(kStatusBarHeight);
    status->setSizeGripEnabled(false);
    FStatusPanel = new QLabel(status);
    FStatusPanel->setObjectName(u"StatusPanel0"_s);
    FStatusPanel->setMinimumWidth(40);
    status->addWidget(FStatusPanel, 1);

    // Assigning GWindowMenu destroys a menu object left from an earlier window, so the registry
    // lets go of its pointer first and gets the new one after.
    XDI()->WindowMenu = nullptr;
    GWindowMenu = std::make_unique<XDIWindowMenu>(*Menu(u"MMView"_s),
                                                  [](int item) { XDI()->MenuItemClick(item); });
    XDI()->WindowMenu = GWindowMenu.get();

    // These hooks capture this window, and each one set here has its reset in the destructor. A
    // mode switch and a company switch share the same two handlers.
    TMultiCompanyGUI& companies = MultiCompanyGUI();
    companies.OnBeforeModeSwitch = [this](bool& go) { BeforeCompanySwitch(go); };
    companies.OnBeforeCompanySwitch = [this](bool& go) { BeforeCompanySwitch(go); };
    companies.OnAfterModeSwitch = [this](bool& failed) { AfterCompanySwitch(failed); };
    companies.OnAfterCompanySwitch = [this](bool& failed) { AfterCompanySwitch(failed); };
    companies.OnCompaniesChanged = [this] { CompaniesChanged(); };
    Ksef2client::TKsef2Client& ksef = Ksef2client::GetKsef2Client();
    ksef.OnPrivateKeyPassword = [this](Ksef2client::TKsef2Client&, QString& password,
                                       bool& cancel) {
        KsefAskPrivateKeyPassword(password, cancel);
    };
    ksef.OnAuthWaitExpired = [this](Ksef2client::TKsef2Client&, bool& abort) {
        KsefAskContinueWaiting(abort);
    };
    ksef.OnTokensRefreshed = [this](Ksef2client::TKsef2Client& client) {
        KsefStoreAccessToken(client.AccessToken, client.AccessTokenValidUntil);
    };
    // Installed on the application, so it sees events of other windows too. The main window is its
    // parent and deletes it, at which point Qt stops calling it.
    qApp->installEventFilter(new BrowserMenuFilter(this));
    FActivateTimer = new QTimer(this);
    FActivateTimer->setObjectName(u"ActivateTimer"_s);
    // Only prepared here; changeEvent starts it when the window first becomes active.
    FActivateTimer->setInterval(250);
    connect(FActivateTimer, &QTimer::timeout, this,
            Stoppable(nullptr, [this] { ActivateTimerTimer(); }));
    // The desktop's logout closes the program as its close box does, and stops where a window
    // stays.
    connect(qApp, &QGuiApplication::commitDataRequest, this,
            Stoppable(nullptr, [this](QSessionManager& manager) { CommitData(manager); }));
    KeepTheProgramWhileAWindowCloses();
    // Comes last because it sets texts on actions, menus and tool buttons that must all exist by
    // now.
    OnShellLoaded();
}

TLG1260VR26::~TLG1260VR26()
{
    // The registry, the company controller and the e-invoicing client are reached through global
    // functions and can be used after this window is gone. Their pointers and callbacks are
    // cleared so that none of them calls into a destroyed window.
    XDI()->WindowMenu = nullptr;
    GWindowMenu.reset();
    TMultiCompanyGUI& companies = MultiCompanyGUI();
    companies.OnBeforeModeSwitch = nullptr;
    companies.OnBeforeCompanySwitch = nullptr;
    companies.OnAfterModeSwitch = nullptr;
    companies.OnAfterCompanySwitch = nullptr;
    companies.OnCompaniesChanged = nullptr;
    Ksef2client::TKsef2Client& ksef = Ksef2client::GetKsef2Client();
    ksef.OnPrivateKeyPassword = nullptr;
    ksef.OnAuthWaitExpired = nullptr;
    ksef.OnTokensRefreshed = nullptr;
    // A newer main window may have put itself here meanwhile; its pointer is left alone.
    if (GMainWnd == this)
        GMainWnd = nullptr;
}

void TLG1260VR26::CreateActions()
{
    for (const MainActionDef& def : MainActionDefs()) {
        auto* action = new QAction(Str(def.Caption), this);
        const QString name = Str(def.Name);
        action->setObjectName(name);
        action->setProperty("category", Str(def.Category));
        // The first character is tested, so the table must hold an empty string, not null, where
        // there is no shortcut or hint.
        if (*def.ShortCut)
            action->setShortcut(QKeySequence(Str(def.ShortCut)));
        if (*def.Hint)
            action->setToolTip(Str(def.Hint));
        action->setIcon(MainWindowIcon(name));
        const TMainActionHandler handler = FindMainActionHandler(name);
        // Worked out once, while the window is built, from the program's directory.
        action->setEnabled(MainActionAvailable(name, MyApp().Directory()));
        // It leaves the active window as it is, whatever a field there holds.
        if (!def.OverOpenWindows)
            MarkLeaving(*action);
        // An action without a handler is still made and entered in FActions, so that menus and
        // tool bars find it; only the connection is left out.
        if (handler)
            connect(action, &QAction::triggered, this,
                    Stoppable(action, [this, handler] { handler(*this); }));
        FActions[name] = action;
    }
    // The result of Action() is used unchecked, so both names must stay in the action table.
    Action(u"ASimpleView"_s)->setCheckable(true);
    Action(u"AAdvancedView"_s)->setCheckable(true);
}

void TLG1260VR26::CreateMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(u"MainMenu"_s);
    std::vector<QMenu*> open; // the menu of each level
    for (const MenuLine& line : MainMenuLines()) {
        // Cuts the stack back to the line's ancestors. After a submenu at level 1 the stack holds
        // two menus; a following line of level 1 resizes it to one, and so lands in the top menu
        // again. A line may be at most one level deeper than the menu before it, as growing the
        // vector here would add null menus, and separators and commands need a level of at least
        // 1.
        open.resize(std::size_t(line.Level));
        const QString name = Str(line.Name);
        if (line.Caption) {
            QMenu* menu = open.empty() ? bar->addMenu(Str(line.Caption))
                                       : open.back()->addMenu(Str(line.Caption));
            menu->setObjectName(name);
            menu->setIcon(MainWindowIcon(name));
            menu->menuAction()->setObjectName(name);
            // A hidden menu is still entered in FMenus, so Menu() finds it like the others.
            menu->menuAction()->setVisible(!line.Hidden);
            FMenus[name] = menu;
            open.push_back(menu);
        } else if (name == u"-") {
            open.back()->addSeparator();
        } else {
            open.back()->addAction(Action(name));
        }
    }
    // These popups hang on the window instead of the menu bar but share FMenus with the bar's
    // menus. Their names must differ from those, or the later entry replaces the earlier.
    for (const PopupMenuDef& popup : MainPopupMenus()) {
        auto* menu = new QMenu(this);
        menu->setObjectName(Str(popup.Name));
        menu->setIcon(MainWindowIcon(Str(popup.Name)));
        for (const char16_t* item : popup.Items) {
            if (QStringView(item) == u"-")
                menu->addSeparator();
            else
                menu->addAction(Action(Str(item)));
        }
        FMenus[Str(popup.Name)] = menu;
    }
}

QToolBar* TLG1260VR26::CreateToolBar(const QString& name, bool simple, int buttonSize, int iconSize)
{
    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(name);
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setIconSize(QSize(iconSize, iconSize));
    toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    addToolBar(Qt::TopToolBarArea, toolBar);
    for (const ToolButtonDef& def : simple ? SimpleToolButtons() : AdvancedToolButtons()) {
        if (QStringView(def.Name) == u"-") {
            toolBar->addSeparator();
            continue;
        }
        auto* button = new QToolButton(toolBar);
        button->setObjectName(Str(def.Name));
        button->setFixedSize(buttonSize, buttonSize);
        button->setAutoRaise(true);
        button->setIconSize(toolBar->iconSize());
        // An entry has either an action or a drop-down menu. The menu named must exist already,
        // since it is dereferenced below.
        if (*def.Action) {
            // The button shows its action's picture.
            button->setDefaultAction(Action(Str(def.Action)));
        } else {
            QMenu* menu = Menu(Str(def.DropDown));
            button->setMenu(menu);
            // A click on the button itself opens the menu as its arrow does.
            button->setPopupMode(QToolButton::InstantPopup);
            // A menu of disabled commands only would offer nothing.
            const QList<QAction*> items = menu->actions();
            // Decided once, at this point: one enabled entry is enough, and separators do not
            // count. A menu of a separator and two disabled commands leaves the button disabled.
            button->setEnabled(std::any_of(items.begin(), items.end(), [](const QAction* a) {
                return !a->isSeparator() && a->isEnabled();
            }));
            button->setIcon(menu->icon());
        }
        // addWidget returns the action that wraps the button in the bar. The suffix keeps the two
        // apart when objects are searched by name.
        toolBar->addWidget(button)->setObjectName(Str(def.Name) + u"Item"_s);
    }
    return toolBar;
}

QAction* TLG1260VR26::Action(const QString& name) const
{
    const auto it = FActions.find(name);
    return it == FActions.end() ? nullptr : it->second;
}

QMenu* TLG1260VR26::Menu(const QString& name) const
{
    const auto it = FMenus.find(name);
    return it == FMenus.end() ? nullptr : it->second;
}

void TLG1260VR26::OnShellLoaded()
{
    for (const MainActionDef& def : MainActionDefs())
        if (def.CaptionFromLanguage)
            Action(Str(def.Name))->setText(LanguageText(u"LG1260VR26", Str(def.Name)));
    for (const char16_t* item : LanguageMenuItems())
        Menu(Str(item))->setTitle(LanguageText(u"LG1260VR26", Str(item)));
    for (QToolBar* bar : {FSimpleToolBar, FAdvancedToolBar})
        if (bar)
            for (auto* button : bar->findChildren<QToolButton*>())
                if (!button->objectName().isEmpty()) {
                    const QString hint = LanguageText(u"LG1260VR26", button->objectName());
                    // Where the language has no hint, the button keeps the tool tip taken from its
                    // action.
                    if (!hint.isEmpty())
                        button->setToolTip(hint);
                }
    // The language's captions come without the keys; Alt with a letter opens every menu.
    AssignMenuMnemonics(*menuBar());
    UpdateTitle();
}

void TLG1260VR26::OnXDIChanged()
{
    // A mode that is neither of the two leaves the window as it is.
    const int mode = XDI()->Mode;
    if (mode == TXDI::kSimpleView)
        ApplySimpleView();
    else if (mode == TXDI::kAdvancedView)
        ApplyAdvancedView();
}

void TLG1260VR26::ApplySimpleView()
{
    FMdiArea->hide();
    FAdvancedToolBar->hide();
    FSimpleToolBar->show();
    // Lifts the limits left by the other view's minimum or by an earlier setFixedSize, which would
    // otherwise hold the window to the old size.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Qt hides a window whose flags are set, so a show has to follow.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // Also ends the maximized state the advanced view leaves behind; a fixed size is set only
    // after that.
    showNormal();
    // The designed width: the buttons of the simple bar less two, each one button wide.
    const int width = (int(SimpleToolButtons().size()) - 2) * kSimpleButton;
    // Adds up the parts stacked in this view. With a menu bar 22 high and no margins it is 22 + 24
    // + 82 + 2 = 130.
    const int height = menuBar()->sizeHint().height() + kStatusBarHeight + kSimpleButton +
                       kBevelHeight + FSimpleToolBar->contentsMargins().top() +
                       FSimpleToolBar->contentsMargins().bottom();
    setFixedSize(width, height);
    if (const QScreen* screen = this->screen()) {
        // The available area leaves out desktop panels. Its own left and top are added because on
        // a second screen they need not be 0. On an area 1920 wide starting at 0, a frame of 656
        // goes to x = 632.
        const QRect desktop = screen->availableGeometry();
        move(desktop.left() + (desktop.width() - frameGeometry().width()) / 2,
             desktop.top() + (desktop.height() - frameGeometry().height()) / 2);
    }
    // setChecked does not emit triggered, the signal the handlers are connected to, so marking the
    // view starts no further switch.
    Action(u"ASimpleView"_s)->setChecked(true);
    Action(u"AAdvancedView"_s)->setChecked(false);
}

void TLG1260VR26::ApplyAdvancedView()
{
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // Wide enough for one button width per table entry, and 4 * 56 = 224 high.
    setMinimumSize(int(AdvancedToolButtons().size()) * kAdvancedButton, 4 * kAdvancedButton);
    FSimpleToolBar->hide();
    FAdvancedToolBar->show();
    FMdiArea->show();
    Action(u"ASimpleView"_s)->setChecked(false);
    Action(u"AAdvancedView"_s)->setChecked(true);
    // Shows the window again after setWindowFlags hid it, once bars and area are in place.
    showMaximized();
}

void TLG1260VR26::SwitchViewMode(int mode)
{
    if (XDI()->Mode == mode)
        return;
    const QString prompt = mode == TXDI::kSimpleView
                               ? LanguageText(u"LG1260VR26", u"SimpleViewPrompt")
                               : LanguageText(u"LG1260VR26", u"AdvancedViewPrompt");
    if (MsgBox(FUi, prompt, MessageFlags::kYesNo | MessageFlags::kIconQuestion) == kIdNo)
        return;
    XDI()->SetMode(mode);
    // Kept in the settings as well, where AfterCompanySwitch reads the mode to apply.
    Settings().View = mode;
}

void TLG1260VR26::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Qt sends this event both when the window gains and when it loses activation; only the gain
    // matters here.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    UpdateTitle();
    if (GFirstActivation) {
        GFirstActivation = false;
        FActivateTimer->start();
    }
}

void TLG1260VR26::ActivateTimerTimer()
{
    // The timer repeats every 250 ms, so it is stopped before anything else and this runs for one
    // tick only.
    FActivateTimer->stop();
    // Changed before the settings go to ShowStartupHint, so that the advanced view passes them
    // with the hint turned off.
    if (XDI()->Mode == TXDI::kAdvancedView)
        Settings().ShowGUIHint = false;
    // Without installed pages there is nothing to show.
    const QString pages = MyApp().HintsDirectory();
    if (!QDir(pages).exists())
        return;
    TLgHTMLTipWnd welcome(FUi, this);
    THTMLTipWnd tip(TLgHTMLTipWnd::ProgramOutside(FUi), this);
    ShowStartupHint(Settings(), pages, welcome, tip);
}

void TLG1260VR26::UpdateTitle()
{
    QString title = MyApp().ProductName();
    const TMultiStorage& store = MultiStorage();
    // The company is shown only in multiple mode with one selected, giving for example "Name
    // [Description]". SelectedItem may be null, so its test must stay ahead of its use.
    if (store.Mode == TMultiStorageMode::Multiple && store.SelectedItem)
        title += u" ["_s + store.SelectedItem->Description + u']';
    setWindowTitle(title);
}

void TLG1260VR26::BeforeCompanySwitch(bool& /*continueSwitch*/)
{
    // Windows are closed before the backup and the two saves, so that data they hand over on
    // closing is included. The result of CloseAll is dropped and the flag is left alone: this hook
    // does not stop a switch.
    WaitCursor wait(FUi);
    if (XDI()->Mode == TXDI::kAdvancedView)
        (void)XDI()->CloseAll();
    WriteAutobackup(true);
    SaveDatabase(true);
    SaveSettings(true);
}

void TLG1260VR26::AfterCompanySwitch(bool& /*failed*/)
{
    {
        TLoadingCompanyWnd loading(this);
        loading.show();
        // Paints at once. The reload below starts before the event loop gets another turn, so a
        // merely scheduled paint would come too late.
        loading.repaint();
        WaitCursor wait(FUi);
        setEnabled(false);
        // Enabled again and the loading window gone also when the reload throws.
        struct Restore
        {
            TLG1260VR26* Window;
            ~Restore() { Window->setEnabled(true); }
        } restore{this};
        // The block ends after this, so the window is enabled, the cursor restored and the loading
        // window gone before the view mode is applied.
        InitializeApplication(false);
    }
    // The settings were reloaded above, so this is the view stored for the company now open, not
    // the one on screen until now.
    XDI()->SetMode(Settings().View);
    // No authentication of the previous company survives the switch.
    Ksef2client::RecreateKsef2Client();
    UpdateTitle();
}

void TLG1260VR26::CompaniesChanged()
{
    UpdateTitle();
}

void TLG1260VR26::KsefAskPrivateKeyPassword(QString& password, bool& cancel)
{
    AskKsef2PrivateKeyPassword(this, password, cancel);
}

void TLG1260VR26::KsefAskContinueWaiting(bool& abort)
{
    // Only a refusal writes to abort; on consent the caller's value stays.
    if (!ConfirmMsg(FUi, u"Trwa oczekiwanie na potwierdzenie uwierzytelnienia w KSeF. Czy "
                         "kontynuować oczekiwanie? Jeśli nie, operacja tworzenia sesji KSeF "
                         "będzie musiała zostać przeprowadzona ponownie od początku."_s))
        abort = true;
}

void TLG1260VR26::KsefStoreAccessToken(const QString& accessToken, TDateTime validity)
{
    // Kept sealed like every token in the settings.
    Settings().SetKsefSecret(&MySettingsValues::KsefStoredAccessToken, accessToken);
    Settings().KsefStoredAccessTokenValidity = validity;
    // Saved at once, with token and validity set together, so the stored pair belongs to one
    // refresh.
    SaveSettings(true);
}

void TLG1260VR26::RememberViewMode()
{
    // First half of a pair: this runs before the settings object is replaced, ApplySettings after
    // it. Without this call ApplySettings would write the initial 0, or a mode remembered earlier.
    FRememberedViewMode = XDI()->Mode;
}

void TLG1260VR26::ApplySettings()
{
    Settings().View = FRememberedViewMode;
}

void TLG1260VR26::HandleCommand(const QByteArray& command)
{
    // The match is exact, including case and trailing characters; an unknown command does nothing.
    if (command == "activate") {
        // raise() and activateWindow() alone would leave a minimized window in the task bar.
        if (isMinimized())
            showNormal();
        raise();
        activateWindow();
    } else if (command == "close") {
        // Closed once the socket's handler is done: the questions the close asks must not run
        // inside it (the peer goes meanwhile, and its socket with it).
        QTimer::singleShot(0, this, Stoppable(nullptr, [this] { close(); }));
    }
}

void TLG1260VR26::CommitData(QSessionManager& manager)
{
    // The session is cancelled only on a true answer; otherwise the manager is left untouched and
    // the logout goes on.
    if (CancelsLogout(manager.allowsInteraction()))
        manager.cancel();
}

bool TLG1260VR26::CancelsLogout(bool mayAsk)
{
    // Without leave to ask, nothing is closed: a question no one may answer keeps nothing.
    if (!mayAsk)
        return false;
    // A close asking already (a window's question, the main window's own close) is taken by Qt
    // for done: the user's answer there decides, and the logout waits for none.
    return TCloseUnderway::Anywhere() || !close();
}

void TLG1260VR26::closeEvent(QCloseEvent* event)
{
    // Qt answers a close while this one asks by itself; one that reaches here asks nothing more.
    if (TCloseUnderway::Of(*this)) {
        event->ignore();
        return;
    }
    // Marks this window as closing until the function ends, by whichever path. CancelsLogout and a
    // nested close event both look for this mark.
    const TCloseUnderway underway(*this);
    const QString former = FStatusPanel->text();
    FStatusPanel->setText(u' ' + LanguageText(u"LG1260VR26", u"Saving"));
    // Painted immediately, since the questions and saves below run before control returns to the
    // event loop.
    statusBar()->repaint();
    struct RestorePanel
    {
        QLabel* Panel;
        QString Text;
        ~RestorePanel() { Panel->setText(Text); }
    } restore{FStatusPanel, former};
    // Every open window asks first, wherever it is (over a list, in the area, on its own), before
    // anything is written; one whose user chose to stay (its question answered "Nie") keeps the
    // program open with it. A window asking already stops the close too, and after its "Tak"
    // the close starts again from here.
    const bool mayClose = SaveBeforeClose([this] {
        // The callback may run after this event has ended, when the window could be gone; the
        // guarded pointer then turns the restart of the close into nothing.
        if (!LeaveOpenWindows([window = QPointer(this)] {
                if (window)
                    window->close();
            }))
            return false;
        if (XDI()->Mode == TXDI::kAdvancedView && !XDI()->CloseAll())
            return false;
        bool closed = true;
        // A refusal does not end the loop: the remaining windows are still closed, and one that
        // stays is enough to make the result false. The isWindow test skips the bars and the
        // central widget, which are direct children too.
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isWindow() && !child->close())
                closed = false;
        return closed;
    });
    if (mayClose) {
        // Done only when the close is certain, so a refused close leaves the running calculators
        // alone.
        TCalcLauncher(MyApp().Directory(), ProgramCalcHooks(FUi)).ShutDownAllCalcs();
        event->accept();
    } else {
        event->ignore();
    }
}
