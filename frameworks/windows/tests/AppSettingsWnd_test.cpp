/*
 * Drives a settings window of three scripted pages through showing, page choice, OK, Cancel and
 * renamed captions. The pages read and write one shared Store, and append to its log as they
 * validate and save, so a test can check both the values and the order of the calls. ScriptedUi
 * stands in for the user interface services and tells whether the wait cursor was released.
 */
#include "AppSettingsFrame.h"
#include "AppSettingsWndBase.h"
#include "WindowsTestSupport.h"

#include "Exception.h"
#include "ScriptedUi.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The settings a page edits, and what the pages did, in order.
struct Store
{
    QStringList Values{u"Firma Łódź"_s, u"KPiR"_s, u"Zapis"_s};
    QStringList Log;
};

class TestPage : public TAppSettingsFrame
{
public:
    TestPage(Store& store, int index, const QString& caption, QWidget* owner)
        : TAppSettingsFrame(owner), FStore(store), FIndex(index)
    {
        setWindowTitle(caption);
        Edit = new QLineEdit(this);
        Edit->setGeometry(10, 10, 200, 24);
    }
    bool Validate() override
    {
        FStore.Log << u"validate %1"_s.arg(FIndex);
        return Valid;
    }
    void LoadSettings() override { Edit->setText(FStore.Values[FIndex]); }
    void SaveSettings() override
    {
        // Throws before logging, so a failed save leaves no entry of its own.
        if (Throws)
            throw Exception(u"Nie można zapisać."_s);
        FStore.Log << u"save %1"_s.arg(FIndex);
        FStore.Values[FIndex] = Edit->text();
    }

    QLineEdit* Edit;
    bool Valid = true;
    bool Throws = false;

private:
    Store& FStore;
    int FIndex;
};

class TestSettingsWnd : public TAppSettingsWndBase
{
public:
    TestSettingsWnd(UiServices& ui, Store& store) : TAppSettingsWndBase(ui), FStore(store)
    {
        setObjectName(u"AppSettingsWnd"_s);
        // Called here and not in the base constructor, where a virtual call would not yet reach
        // this class's CreatePages.
        InitializePages();
    }
    void CreatePages() override
    {
        const QString captions[] = {u"Firma"_s, u"Księga"_s, u"Dokumenty"_s};
        for (int i = 0; i < 3; ++i) {
            Page[i] = new TestPage(FStore, i, captions[i], ContentPanel);
            AddPage(Page[i], i == 0);
        }
    }
    // Cleared before the constructor body runs, so the pages made there are kept.
    TestPage* Page[3] = {};

private:
    Store& FStore;
};

class AppSettings : public testing::Test
{
protected:
    // Wnd holds references to Ui and Settings, so it is declared after them and destroyed first.
    ScriptedUi Ui;
    Store Settings;
    TestSettingsWnd Wnd{Ui, Settings};
};

TEST_F(AppSettings, ConstructionShowsTheSelectedPage)
{
    EXPECT_EQ(Wnd.GetPageCount(), 3);
    EXPECT_EQ(Wnd.GetCurrentPage(), Wnd.Page[0]);
    EXPECT_EQ(Wnd.TitlePanel->text(), u"Firma"_s);
    EXPECT_EQ(Wnd.GetPage(2), Wnd.Page[2]);
    EXPECT_EQ(Wnd.GetPage(3), nullptr);
    EXPECT_EQ(Wnd.GetPage(-1), nullptr);
    Wnd.show();
    EXPECT_TRUE(Wnd.Page[0]->isVisible());
    EXPECT_FALSE(Wnd.Page[1]->isVisible());
    EXPECT_EQ(Wnd.Page[0]->Edit->text(), u"Firma Łódź"_s);
    SaveScreenshot(Wnd, u"AppSettingsWnd"_s);
}

TEST_F(AppSettings, ShowingAgainAfterCancelReloadsTheSettingsAndKeepsThePage)
{
    Wnd.show();
    Wnd.SelectPage(Wnd.Page[1]);
    Wnd.Page[1]->Edit->setText(u"porzucone"_s);
    Wnd.BCancel->click();
    // The dialog results are 2 for Cancel and 1 for OK.
    EXPECT_EQ(Wnd.result(), 2);
    EXPECT_FALSE(Wnd.isVisible());
    Wnd.show();
    // The abandoned text is gone because showing loads the page again from the store, which Cancel
    // left alone.
    EXPECT_EQ(Wnd.Page[1]->Edit->text(), u"KPiR"_s);
    EXPECT_EQ(Wnd.GetCurrentPage(), Wnd.Page[1]);
    EXPECT_TRUE(Wnd.Page[1]->isVisible());
    EXPECT_FALSE(Wnd.Page[0]->isVisible());
    EXPECT_EQ(Wnd.TitlePanel->text(), u"Księga"_s);
    Wnd.SelectPage(Wnd.Page[2]);
    EXPECT_EQ(Wnd.Page[2]->pos(), QPoint(0, 0));
}

TEST_F(AppSettings, OKStopsAtTheFirstRefusingPageAndSavesNothing)
{
    Wnd.show();
    Wnd.Page[1]->Valid = false;
    Wnd.Page[2]->Valid = false;
    Wnd.BOK->click();
    // Page 2 would refuse as well, but it is not asked once page 1 has refused, and no save entry
    // follows.
    EXPECT_EQ(Settings.Log, (QStringList{u"validate 0"_s, u"validate 1"_s}));
    EXPECT_TRUE(Wnd.isVisible());
    EXPECT_EQ(Wnd.GetCurrentPage(), Wnd.Page[1]);
    // A refusal has to release the wait cursor just as a finished save does.
    EXPECT_EQ(Ui.WaitCursorDepth(), 0);

    Settings.Log.clear();
    Wnd.Page[1]->Valid = Wnd.Page[2]->Valid = true;
    Wnd.Page[2]->Edit->setText(u"Zażółć"_s);
    Wnd.BOK->click();
    // All pages validate before the first one saves, so a late refusal cannot leave the settings
    // half written.
    EXPECT_EQ(Settings.Log, (QStringList{u"validate 0"_s, u"validate 1"_s, u"validate 2"_s,
                                         u"save 0"_s, u"save 1"_s, u"save 2"_s}));
    EXPECT_EQ(Wnd.result(), 1);
    EXPECT_EQ(Settings.Values[2], u"Zażółć"_s);
}

TEST_F(AppSettings, AFailingSaveLeavesTheDialogOpen)
{
    Wnd.show();
    Wnd.Page[1]->Throws = true;
    EXPECT_THROW(Wnd.Apply(), Exception);
    // Pages save in order: page 0 had stored its value when page 1 threw, and page 2 was not
    // reached.
    EXPECT_EQ(Settings.Log.last(), u"save 0"_s);
    EXPECT_TRUE(Wnd.isVisible());
    EXPECT_EQ(Ui.WaitCursorDepth(), 0);
}

TEST_F(AppSettings, NewPageCaptionsReachTheList)
{
    Wnd.Page[2]->setWindowTitle(u"Deklaracje"_s);
    // A caption changed after the page was added reaches the list through this call or through
    // RebuildPagesList, which also has to keep the chosen page.
    Wnd.OnShellLoaded();
    EXPECT_EQ(Wnd.PagesList->item(2)->text(), u"Deklaracje"_s);
    Wnd.SelectPage(Wnd.Page[2]);
    Wnd.Page[0]->setWindowTitle(u"Przedsiębiorstwo"_s);
    Wnd.RebuildPagesList();
    EXPECT_EQ(Wnd.PagesList->item(0)->text(), u"Przedsiębiorstwo"_s);
    EXPECT_EQ(Wnd.GetCurrentPage(), Wnd.Page[2]);
}

} // namespace
