// Window sizes kept across restarts: a window resized or maximised and closed comes back so
// after the settings went through lg.ini; fixed windows and unreadable values are left alone.
#include "AppSettings.h"
#include "TempDir.h"
#include "WindowPlacementKeeper.h"
#include "WindowPlacements.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

class WindowPlacementsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        RecreateSettings();
        qApp->installEventFilter(&Keeper);
    }
    void TearDown() override
    {
        qApp->removeEventFilter(&Keeper);
        RecreateSettings();
    }

    // A window as the program makes it: first shown with the size of its constructor.
    static std::unique_ptr<QDialog> MakeWindow(const QString& name, bool fixed = false)
    {
        auto window = std::make_unique<QDialog>();
        window->setObjectName(name);
        window->resize(400, 300);
        if (fixed)
            window->setFixedSize(400, 300);
        return window;
    }

    // The settings written to lg.ini and read back into new settings, as by a restart.
    static void Restart()
    {
        TempDir dir;
        const QString path = dir.File(u"lg.ini"_s);
        Settings().SaveToFile(path);
        RecreateSettings();
        Settings().LoadFromFile(path);
    }

    TWindowPlacementKeeper Keeper;
};

TEST_F(WindowPlacementsTest, AWindowReopensAsItWasLeftAfterARestart)
{
    const QSize screen = qApp->primaryScreen()->availableGeometry().size();
    const struct
    {
        const char* Name;
        bool Fixed;
        QSize Resized;
        bool Maximize;
        QSize Reopened;
        bool Maximized;
    } cases[] = {
        {"EntryWnd", false, {640, 480}, false, {640, 480}, false},
        {"EntryWnd", false, {520, 360}, true, {520, 360}, true},
        // Never larger than the screen it opens on.
        {"EntryWnd", false, screen + QSize(300, 300), false, screen, false},
        {"AboutWnd", true, {640, 480}, false, {400, 300}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        RecreateSettings();
        const QString name = QString::fromLatin1(c.Name);
        {
            auto window = MakeWindow(name, c.Fixed);
            window->show();
            window->resize(c.Resized);
            if (c.Maximize)
                window->setWindowState(Qt::WindowMaximized);
            window->close();
        }
        Restart();
        auto window = MakeWindow(name, c.Fixed);
        window->show();
        EXPECT_EQ(window->isMaximized(), c.Maximized);
        const QSize size = c.Maximized ? window->normalGeometry().size() : window->size();
        EXPECT_EQ(size, c.Reopened);
        // Shown again, it keeps what it has now.
        window->hide();
        window->resize(450, 320);
        window->show();
        if (!c.Maximized && !c.Fixed) {
            EXPECT_EQ(window->size(), QSize(450, 320));
        }
    }
}

// What lg.ini may hold from elsewhere: only a size in range with a 0 or 1 state is taken.
TEST_F(WindowPlacementsTest, UnreadableValuesAreSkipped)
{
    const struct
    {
        const char* Value;
        bool Kept;
        WindowPlacement Placement;
    } cases[] = {
        {"700,480,0", true, {700, 480, false}},
        {" 700 , 480 , 1 ", true, {700, 480, true}},
        {"700,480", false, {}},
        {"700,480,2", false, {}},
        {"0,480,0", false, {}},
        {"700,-1,0", false, {}},
        {"70000,480,0", false, {}},
        {"abc,480,0", false, {}},
        {"", false, {}},
        {"700,480,0,1", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Value);
        Settings().FromString(u"[WINDOWS]\r\nEntryWnd="_s + QString::fromLatin1(c.Value));
        const WindowPlacement* placement = Settings().WindowPlacements.Find(u"EntryWnd"_s);
        ASSERT_EQ(placement != nullptr, c.Kept);
        if (placement) {
            EXPECT_EQ(*placement, c.Placement);
        }
    }
    // A name the file form could not carry back is not kept at all.
    TWindowPlacements placements;
    placements.Set(u"Entry=Wnd"_s, {700, 480, false});
    EXPECT_EQ(placements.Find(u"Entry=Wnd"_s), nullptr);
}

} // namespace
