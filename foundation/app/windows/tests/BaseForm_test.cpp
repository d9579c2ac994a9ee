#include "BaseForm.h"
#include "BaseFormLogic.h"

#include <QApplication>
#include <QLabel>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class HookedForm : public TBaseForm
{
public:
    QStringList Calls;
    void OnBeforeShellLoad() override { Calls << u"before"_s; }
    void OnShellLoaded() override { Calls << u"after"_s; }
    void OnBeforeXDIChange() override { Calls << u"beforeXDI"_s; }
    void OnXDIChanged() override { Calls << u"afterXDI"_s; }
};

// The language library knows the window only by its class name and calls the hooks by name;
// the derived window's overrides must answer.
TEST(TBaseForm, HooksReachableByName)
{
    HookedForm form;
    EXPECT_TRUE(form.inherits("TBaseForm"));
    for (const char* hook :
         {"OnBeforeShellLoad", "OnShellLoaded", "OnBeforeXDIChange", "OnXDIChanged"})
        EXPECT_TRUE(QMetaObject::invokeMethod(&form, hook, Qt::DirectConnection)) << hook;
    EXPECT_EQ(form.Calls, (QStringList{u"before"_s, u"after"_s, u"beforeXDI"_s, u"afterXDI"_s}));
}

TEST(CenteredPosition, DesktopAndMainWindow)
{
    const QRect desktop(0, 0, 1920, 1080);
    EXPECT_EQ(CenteredPosition(desktop, QSize(400, 301)), QPoint(760, 390));
    // A second monitor left of the first: the virtual desktop starts at a negative x.
    EXPECT_EQ(CenteredPosition(QRect(-1280, 0, 3200, 1080), QSize(400, 300)), QPoint(120, 390));
    // Larger than the desktop: the corner stays at the desktop's corner.
    EXPECT_EQ(CenteredPosition(desktop, QSize(2500, 1500)), QPoint(0, 0));
    EXPECT_EQ(CenteredPosition(QRect(-1280, -100, 1280, 1024), QSize(1500, 1500)),
              QPoint(-1280, -100));
    EXPECT_EQ(CenteredPosition(desktop, QSize(200, 100), true, QSize(801, 601)), QPoint(300, 250));
    EXPECT_EQ(CenteredPosition(desktop, QSize(202, 100), true, QSize(201, 601)), QPoint(0, 250));
}

TEST(TipLinks, LeavingAndOpening)
{
    const QString page = u"file:///opt/lg/Hints/Welcome.html"_s;
    EXPECT_FALSE(LinkLeavesPage(u"file:///opt/lg/hints/welcome.html"_s, page));
    EXPECT_FALSE(LinkLeavesPage(u"welcome.html"_s, page));
    EXPECT_TRUE(LinkLeavesPage(u"file:///opt/lg/Hints/fv.html"_s, page));
    EXPECT_TRUE(LinkLeavesPage(u"https://www.varsona.pl/"_s, page));

    for (const QString& ok :
         {u"http://www.varsona.pl/a?b=1"_s, u"HTTPS://varsona.pl"_s, u"mailto:biuro@varsona.pl"_s})
        EXPECT_TRUE(MayOpenOutside(ok)) << ok.toStdString();
    for (const QString& refused :
         {u"file:///etc/passwd"_s, u"javascript:alert(1)"_s, u"/usr/bin/xterm"_s, u"ftp://host/x"_s,
          u"https://"_s, u"mailto:"_s, u"smb://host/share"_s, u""_s})
        EXPECT_FALSE(MayOpenOutside(refused)) << refused.toStdString();
}

TEST(TBaseForm, FindParents)
{
    TBaseForm outer;
    auto* label = new QLabel(&outer);
    EXPECT_EQ(TBaseForm::FindParentForm(label), &outer);
    EXPECT_EQ(TBaseForm::FindParentBaseForm(label), &outer);
    EXPECT_EQ(TBaseForm::FindParentForm(&outer), nullptr);

    TBaseForm inner;
    inner.InitializeDynamicPopup(&outer);
    EXPECT_EQ(inner.parentWidget(), &outer);
    EXPECT_TRUE(inner.isWindow());
    EXPECT_EQ(TBaseForm::FindParentForm(&inner), &outer);
    inner.UninitializeDynamicPopup();
    EXPECT_EQ(inner.parentWidget(), nullptr);
}

// A window created with a parent goes back to it after the popup, so that parent still
// deletes it.
TEST(TBaseForm, PopupGivesTheWindowBack)
{
    TBaseForm owner;
    TBaseForm other;
    auto* form = new TBaseForm(&owner);
    form->InitializeDynamicPopup(&other);
    form->InitializeDynamicPopup(&other); // nested: still returns to the first parent
    EXPECT_EQ(form->parentWidget(), &other);
    form->UninitializeDynamicPopup();
    EXPECT_EQ(form->parentWidget(), &owner);
    EXPECT_TRUE(form->isWindow());
}

// The owner window a shown window keeps, by DynamicPopup and popup parent.
TEST(TBaseForm, DynamicPopupOwner)
{
    TBaseForm main;
    main.show();
    ASSERT_NE(main.windowHandle(), nullptr);
    struct Case
    {
        const char* Name;
        bool Dynamic;
        bool Popup;
        bool KeepsOwner;
    };
    const Case cases[] = {
        {"plain window keeps its parent as owner", false, false, true},
        {"dynamic popup without popup parent is top-level", true, false, false},
        {"dynamic popup keeps its popup parent", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TBaseForm form(c.Popup ? nullptr : &main);
        form.SetDynamicPopup(c.Dynamic);
        if (c.Popup)
            form.InitializeDynamicPopup(&main);
        form.show();
        ASSERT_NE(form.windowHandle(), nullptr);
        EXPECT_EQ(form.windowHandle()->transientParent(),
                  c.KeepsOwner ? main.windowHandle() : nullptr);
        EXPECT_EQ(form.parentWidget(), &main); // ownership of the object is untouched
        form.hide();
        if (c.Popup)
            form.UninitializeDynamicPopup();
    }
}

} // namespace

// A small dialog opens wide enough for its title bar to show the title whole, whether it is laid
// out or placed at a fixed size; one wide enough already keeps its size.
TEST(TBaseForm, ASmallWindowOpensWideEnoughForItsTitle)
{
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const QString title = u"Wyszukiwanie w Wykazie podatników VAT"_s;
    const int wanted = TitleBarWidth(title, titleFont);
    ASSERT_GT(wanted, 366);
    struct Case
    {
        const char* What;
        bool Fixed;
        int Width;
        int Expected;
    };
    const Case cases[] = {
        {"fixed size", true, 366, wanted},
        {"resizable", false, 300, wanted},
        {"wide enough", false, wanted + 40, wanted + 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TBaseForm form;
        form.setWindowTitle(title);
        if (c.Fixed)
            form.setFixedSize(c.Width, 248);
        else
            form.resize(c.Width, 130);
        form.show();
        EXPECT_EQ(form.width(), c.Expected);
        EXPECT_EQ(form.height(), c.Fixed ? 248 : 130);
    }
}
