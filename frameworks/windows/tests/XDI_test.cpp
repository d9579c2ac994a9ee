// The open-window registry over a recorded application: list windows and other windows are
// plain objects, the window menu a list of captions.
#include "XDI.h"

#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>

#include <map>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// One log is shared by the host and all its windows, so the order of calls across objects can be
// compared as a single list. Count matches whole lines only.
struct Log
{
    std::vector<QString> Lines;
    void Add(const QString& line) { Lines.push_back(line); }
    int Count(const QString& line) const
    {
        return int(std::count(Lines.begin(), Lines.end(), line));
    }
};

// A list window that logs each call as its name plus a word. Only MakeActive makes it visible;
// ShowModal returns at once and leaves Visible alone, so a test in simple view does not block.
class FakeListWindow : public TXDIListWindow
{
public:
    FakeListWindow(QString name, Log& log) : Name(std::move(name)), FLog(log) {}

    bool OpenedByXDI() const override { return FOpened; }
    void SetOpenedByXDI(bool value) override { FOpened = value; }
    void ApplyXDIMode() override { FLog.Add(Name + u" mode"_s); }
    QString GetWindowCaption() const override { return Name; }
    void RunQuery() override { FLog.Add(Name + u" query"_s); }
    void ReloadResults() override { FLog.Add(Name + u" reload"_s); }
    void MakeActive() override
    {
        FLog.Add(Name + u" active"_s);
        Visible = true;
    }
    void ShowModal() override { FLog.Add(Name + u" modal"_s); }
    bool IsVisible() const override { return Visible; }
    void Close() override
    {
        FLog.Add(Name + u" close"_s);
        // A refused close is still logged, but the window stays visible and OnClose is not called,
        // so the registry hears of no removal.
        if (RefuseClose)
            return;
        Visible = false;
        // Comes last and after Visible is cleared: the callback hands the window to the registry,
        // and nothing here touches the window afterwards.
        if (OnClose)
            OnClose(this);
    }
    QSize Size() const override { return FSize; }
    void SetBounds(int left, int top, int width, int height) override
    {
        Bounds = QRect(left, top, width, height);
        FSize = QSize(width, height);
    }

    QString Name;
    bool Visible = false;
    bool RefuseClose = false;
    QRect Bounds;
    QSize FSize{400, 300};
    std::function<void(FakeListWindow*)> OnClose;

private:
    bool FOpened = false;
    Log& FLog;
};

// Item numbers start at 1 and are not reused after a removal, so a stale number cannot hit a newer
// entry. SetItemCaption throws std::out_of_range for an unknown item, which fails the test, while
// RemoveItem ignores one.
class FakeMenu : public TXDIMenu
{
public:
    int AddItem(const QString& caption) override
    {
        Items[++FNext] = caption;
        return FNext;
    }
    void SetItemCaption(int item, const QString& caption) override { Items.at(item) = caption; }
    void RemoveItem(int item) override { Items.erase(item); }
    std::map<int, QString> Items;

private:
    int FNext = 0;
};

// The application object: a main window (a base form but no list window) and whatever the
// registry creates.
class FakeHost : public TXDIHost
{
public:
    explicit FakeHost(Log& log) : FLog(log) {}

    struct Component
    {
        QString Name;
        std::unique_ptr<FakeListWindow> List;
    };

    int ComponentCount() const override { return int(Components.size()); }
    // True for every index, so windows that the registry did not open are base forms too.
    bool IsBaseForm(int) const override { return true; }
    void CallBeforeXDIChange(int index) override { FLog.Add(NameOf(index) + u" before"_s); }
    void CallXDIChanged(int index) override { FLog.Add(NameOf(index) + u" changed"_s); }
    TXDIListWindow* ListWindowAt(int index) const override
    {
        return Components[std::size_t(index)].List.get();
    }
    TXDIListWindow* CreateForm(const TXDIWindowClass& instanceClass) override
    {
        // The cast holds because every factory in these tests makes a FakeListWindow. The host
        // owns the window from here on; DestroyForm deletes it by erasing its component.
        auto* window = static_cast<FakeListWindow*>(instanceClass());
        Components.push_back({window->Name, std::unique_ptr<FakeListWindow>(window)});
        ++Created;
        return window;
    }
    void DestroyForm(TXDIListWindow* window) override
    {
        std::erase_if(Components, [&](const Component& c) { return c.List.get() == window; });
    }
    void ApplyLanguageTexts(TXDIListWindow* window) override
    {
        FLog.Add(static_cast<FakeListWindow*>(window)->Name + u" texts"_s);
    }
    QSize MdiClientSize() const override { return Client; }
    ScreenMetrics Metrics() const override { return {96, 96, 17, 17, 2, 2, QSize(1920, 1080)}; }

    QString NameOf(int index) const { return Components[std::size_t(index)].Name; }
    std::vector<Component> Components;
    QSize Client{1000, 700};
    int Created = 0;

private:
    Log& FLog;
};

// Member order matters: Host keeps a reference to L and Registry a pointer to Host, so each is
// declared after what it uses. Destruction runs the other way, Registry first and the log last,
// after the windows that refer to it.
class XDITest : public testing::Test
{
protected:
    XDITest()
    {
        Host.Components.push_back({u"MainWnd"_s, nullptr});
        Registry.WindowMenu = &Menu;
    }

    // Makes a factory whose windows report their closing to Registry.RemoveForm. The name is
    // captured by value because the factory is called after ClassOf has returned.
    TXDIWindowClass ClassOf(const QString& name)
    {
        return [this, name] {
            auto* w = new FakeListWindow(name, L);
            w->OnClose = [this](FakeListWindow* self) { Registry.RemoveForm(self); };
            return w;
        };
    }

    // The registry writes the window into variable through its address. A later call with the same
    // variable finds the window there, and the tests see it become null when the window goes.
    FakeListWindow* Open(const QString& name, TXDIListWindow*& variable)
    {
        Registry.ShowForm(ClassOf(name), &variable, 0);
        return static_cast<FakeListWindow*>(variable);
    }

    Log L;
    FakeHost Host{L};
    FakeMenu Menu;
    TXDI Registry{&Host};
};

// The first SetMode(0) calls "before" and "changed" on the main window; the second changes no
// mode, so the log stays at two lines.
TEST_F(XDITest, TheFirstSetModeRunsBothWalksEvenInSimpleView)
{
    Registry.SetMode(0);
    EXPECT_TRUE(Registry.Initialized);
    EXPECT_EQ(L.Lines, (std::vector<QString>{u"MainWnd before"_s, u"MainWnd changed"_s}));
    Registry.SetMode(0);
    EXPECT_EQ(L.Lines.size(), 2u);
}

TEST_F(XDITest, SwitchingToSimpleViewDestroysOnlyTheRegistryWindows)
{
    Registry.SetMode(1);
    TXDIListWindow* contractors = nullptr;
    TXDIListWindow* books = nullptr;
    TXDIListWindow* receipts = nullptr;
    Open(u"Contractors"_s, contractors);
    Open(u"Books"_s, books);
    Open(u"Receipts"_s, receipts);
    ASSERT_EQ(Registry.Forms.Count(), 3);
    EXPECT_EQ(Menu.Items.size(), 3u);
    // A list window that the registry did not open survives.
    auto* own = new FakeListWindow(u"Own"_s, L);
    // Put straight into the host, not through ShowForm, so its OpenedByXDI stays false and the
    // registry has no entry for it.
    Host.Components.push_back({u"Own"_s, std::unique_ptr<FakeListWindow>(own)});

    Registry.SetMode(0);
    EXPECT_EQ(Registry.Forms.Count(), 0);
    EXPECT_TRUE(Menu.Items.empty());
    // The callers' variables are cleared with the windows, so none is left pointing at a deleted
    // one.
    EXPECT_EQ(contractors, nullptr);
    EXPECT_EQ(books, nullptr);
    EXPECT_EQ(receipts, nullptr);
    // What remains is MainWnd at index 0 and the window added by hand at index 1.
    ASSERT_EQ(Host.Components.size(), 2u);
    EXPECT_EQ(Host.Components[1].List.get(), own);
    // The window was added after SetMode(1), so the single line of each kind comes from the switch
    // to simple view.
    EXPECT_EQ(L.Count(u"Own before"_s), 1);
    EXPECT_EQ(L.Count(u"Own changed"_s), 1);
    EXPECT_EQ(Registry.Mode, 0);
}

// The first opening applies the mode and texts, then queries, reloads and activates. The second
// finds the variable filled and logs only the activation, with no new window and no second menu
// entry.
TEST_F(XDITest, AdvancedViewOpensOnceAndOnlyActivatesAfterwards)
{
    Registry.SetMode(1);
    L.Lines.clear();
    TXDIListWindow* contractors = nullptr;
    FakeListWindow* window = Open(u"Contractors"_s, contractors);
    EXPECT_TRUE(window->OpenedByXDI());
    EXPECT_EQ(L.Lines, (std::vector<QString>{u"Contractors mode"_s, u"Contractors texts"_s,
                                             u"Contractors query"_s, u"Contractors reload"_s,
                                             u"Contractors active"_s}));
    L.Lines.clear();
    Open(u"Contractors"_s, contractors);
    EXPECT_EQ(L.Lines, std::vector<QString>{u"Contractors active"_s});
    EXPECT_EQ(Host.Created, 1);
    EXPECT_EQ(Menu.Items.size(), 1u);
}

// Here the second opening repeats texts, query and reload and ends in ShowModal, but creates no
// window. The mode is not applied again, and simple view adds no menu entries.
TEST_F(XDITest, SimpleViewReusesTheWindowAndReloadsItEachTime)
{
    Registry.SetMode(0);
    TXDIListWindow* contractors = nullptr;
    Open(u"Contractors"_s, contractors);
    L.Lines.clear();
    Open(u"Contractors"_s, contractors);
    EXPECT_EQ(L.Lines, (std::vector<QString>{u"Contractors texts"_s, u"Contractors query"_s,
                                             u"Contractors reload"_s, u"Contractors modal"_s}));
    EXPECT_EQ(Host.Created, 1);
    EXPECT_TRUE(Menu.Items.empty());
    // Closing in simple view keeps the entry and the variable.
    Registry.RemoveForm(contractors);
    EXPECT_EQ(Registry.Forms.Count(), 1);
    EXPECT_NE(contractors, nullptr);
    // With no menu entry to rename, the new caption must not reach the menu.
    Registry.UpdateCaption(contractors, u"Nowy"_s);
    EXPECT_TRUE(Menu.Items.empty());
}

// The limit is the client area less 17 each way: 1000 x 700 gives 983 x 683. A smaller window
// keeps its size and is centred: (1000 - 400) / 2 = 300 and (700 - 300) / 2 = 200. A width of 993
// fits the client area but exceeds 983, so it is cut to 983 and placed at (1000 - 983) / 2 = 8,
// while its height of 300 stays and top is 200.
TEST_F(XDITest, NewWindowsAreFittedIntoTheClientArea)
{
    struct Case
    {
        QSize Window;
        QRect Expected;
    };
    const Case cases[] = {
        {QSize(400, 300), QRect(300, 200, 400, 300)}, // centred
        {QSize(2000, 1500), QRect(8, 8, 983, 683)},   // shrunk, half a scroll bar in
        {QSize(993, 300), QRect(8, 200, 983, 300)},   // just wider than allowed
    };
    Registry.SetMode(1);
    for (const Case& c : cases) {
        TXDIListWindow* variable = nullptr;
        Registry.ShowForm(
            [&] {
                // Built here rather than by ClassOf because the size has to be set before ShowForm
                // fits the window.
                auto* w = new FakeListWindow(u"W"_s, L);
                w->FSize = c.Window;
                return w;
            },
            &variable, 0);
        EXPECT_EQ(static_cast<FakeListWindow*>(variable)->Bounds, c.Expected) << c.Window.width();
    }
}

TEST_F(XDITest, MenuEntriesFollowCaptionsAndActivateTheirWindow)
{
    Registry.SetMode(1);
    TXDIListWindow* books = nullptr;
    FakeListWindow* window = Open(u"Books"_s, books);
    const int item = Registry.FindFormData(window)->MenuItem;
    Registry.UpdateCaption(window, u"Księgi 2025"_s);
    // UpdateCaption changes the menu entry only; the fake keeps its Name, so the log below still
    // says "Books".
    EXPECT_EQ(Menu.Items.at(item), u"Księgi 2025"_s);
    window->Visible = false; // minimised
    L.Lines.clear();
    Registry.MenuItemClick(item);
    EXPECT_EQ(L.Lines, std::vector<QString>{u"Books active"_s});
    // A number that belongs to no entry is ignored: the log keeps its one line.
    Registry.MenuItemClick(item + 100);
    EXPECT_EQ(L.Lines.size(), 1u);
}

// OnFormCreated runs only when a window is made: 4 arrives, 5 meets the existing window and is
// dropped. A call with a null variable does not raise it either.
TEST_F(XDITest, FormCreatedHearsTheArgumentOnce)
{
    Registry.SetMode(1);
    std::vector<int> heard;
    Registry.OnFormCreated = [&](TXDIListWindow*, int argument) { heard.push_back(argument); };
    TXDIListWindow* books = nullptr;
    Registry.ShowForm(ClassOf(u"Books"_s), &books, 4);
    Registry.ShowForm(ClassOf(u"Books"_s), &books, 5);
    EXPECT_EQ(heard, std::vector<int>{4});
    Registry.ShowForm(ClassOf(u"Books"_s), nullptr, 6);
    EXPECT_EQ(heard.size(), 1u);
}

// Close reaches the registry through OnClose and RemoveForm, which clears the variable, the entry
// and the menu item together.
TEST_F(XDITest, ClosingInAdvancedViewFreesTheEntry)
{
    Registry.SetMode(1);
    TXDIListWindow* books = nullptr;
    FakeListWindow* window = Open(u"Books"_s, books);
    window->Close();
    EXPECT_EQ(books, nullptr);
    EXPECT_EQ(Registry.Forms.Count(), 0);
    EXPECT_TRUE(Menu.Items.empty());
}

// Windows are closed in the order they were opened. A goes, B refuses, and C is not even asked, so
// B becomes the first of the two left. Once B gives way, a second CloseAll finishes the rest and
// returns true.
TEST_F(XDITest, CloseAllStopsAtAWindowThatRefuses)
{
    Registry.SetMode(1);
    TXDIListWindow* a = nullptr;
    TXDIListWindow* b = nullptr;
    TXDIListWindow* c = nullptr;
    Open(u"A"_s, a);
    FakeListWindow* second = Open(u"B"_s, b);
    Open(u"C"_s, c);
    second->RefuseClose = true;
    EXPECT_FALSE(Registry.CloseAll());
    EXPECT_EQ(a, nullptr);
    ASSERT_EQ(Registry.Forms.Count(), 2);
    EXPECT_EQ(Registry.Forms.Item(0)->Form, b);
    EXPECT_TRUE(static_cast<FakeListWindow*>(c)->IsVisible());
    EXPECT_EQ(L.Count(u"C close"_s), 0);

    second->RefuseClose = false;
    EXPECT_TRUE(Registry.CloseAll());
    EXPECT_EQ(Registry.Forms.Count(), 0);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(c, nullptr);
}

// A refresh queries and reloads without activating. The switch to simple view destroys the first
// window and nulls the variable, so the second Open makes a new one, which the refresh leaves
// alone.
TEST_F(XDITest, RefreshFormsReloadsOnlyInAdvancedView)
{
    Registry.SetMode(1);
    TXDIListWindow* a = nullptr;
    Open(u"A"_s, a);
    L.Lines.clear();
    Registry.RefreshForms();
    EXPECT_EQ(L.Lines, (std::vector<QString>{u"A query"_s, u"A reload"_s}));
    Registry.SetMode(0);
    Open(u"A"_s, a);
    L.Lines.clear();
    Registry.RefreshForms();
    EXPECT_TRUE(L.Lines.empty());
}

TEST(TXDI, ViewModeSets)
{
    const TXDI& registry = *XDI();
    EXPECT_TRUE(TXDI::InModes(registry.AdvancedViewModes, 1));
    EXPECT_FALSE(TXDI::InModes(registry.AdvancedViewModes, 0));
    EXPECT_TRUE(TXDI::InModes(registry.SimpleViewModes, 0));
    // Although 0xFF has the low eight bits set, modes 2 and -1 are in no set: only 0 and 1 can be
    // members.
    EXPECT_FALSE(TXDI::InModes(0xFF, 2));
    EXPECT_FALSE(TXDI::InModes(0xFF, -1));
    // XDI() returns the same object on each call; the test only reads it, as it is shared by the
    // whole process.
    EXPECT_EQ(XDI(), &registry);
}

} // namespace
