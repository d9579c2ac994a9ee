/*
 * Checks what the about, splash and update prompt windows show and what they ask of the user
 * interface. The fixture installs its own language texts around each test, so the expected wording
 * is fixed here, while names and versions are compared with what MyApp() gives. Links and modal
 * windows are read back from the scripted interface in the order they were asked. Each window is a
 * local of its test, so it is gone before the texts are taken out.
 */
#include "AboutWnd.h"
#include "AppCommons.h"
#include "Exception.h"
#include "LanguageTexts.h"
#include "LicenceWnd.h"
#include "Paths.h"
#include "ScriptedUi.h"

#include <QLabel>
#include <QPixmap>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TestTexts : public LanguageTexts
{
public:
    QString Text(QStringView section, QStringView key) const override
    {
        if (section == u"ABOUTWND" && key == u"LVersion")
            return u"Wersja %s"_s;
        if (section == u"SPLASHWND" && key == u"VersionInfo")
            return u"%s - wersja %s"_s;
        // Names a file meant not to be found, which is what makes Execute throw in
        // UpdatePromptNeedsItsMessage.
        if (section == u"UNPRIVILEGEDUPDATEWND" && key == u"MessageFile")
            return u"no-such-update-message.rtf"_s;
        return {};
    }
    QString ListItem(QStringView, QStringView, int) const override { return {}; }
};

class SmallWindows : public testing::Test
{
protected:
    void SetUp() override { InstallLanguageTexts(&FTexts); }
    // gtest runs TearDown before it destroys the fixture, so the installed pointer is cleared
    // while FTexts still lives.
    void TearDown() override { InstallLanguageTexts(nullptr); }
    TestTexts FTexts;
    ScriptedUi FUi;
};

TEST_F(SmallWindows, AboutShowsTheIdentityAndOpensLinks)
{
    TLicenceWnd licence("Umowa");
    TAboutWnd about(FUi, &licence);
    about.show();
    EXPECT_EQ(about.findChild<QLabel*>(u"LTitle"_s)->text(), MyApp().ProductName());
    EXPECT_EQ(about.findChild<QLabel*>(u"LVersion"_s)->text(),
              u"Wersja "_s + MyApp().FileVersion());
    about.hide();
    about.SetCustomTitle(u"Księgowość"_s);
    about.show();
    EXPECT_EQ(about.findChild<QLabel*>(u"LTitle"_s)->text(), u"Księgowość"_s);

    about.WebClick();
    about.MailClick();
    about.HelpClick();
    // Queued before the click, because the modal window is answered inside LicenceClick.
    FUi.AnswerModal(1);
    about.LicenceClick();
    // An ASSERT, since the lines below index the four entries, one for each click in order.
    ASSERT_EQ(FUi.Questions().size(), 4u);
    EXPECT_EQ(FUi.Questions()[0].Text, u"https://"_s + MyApp().PublisherWebsite());
    EXPECT_EQ(FUi.Questions()[1].Text,
              u"mailto:"_s + MyApp().PublisherEmail() + u"?subject=Varsona%20Ledgerline"_s);
    EXPECT_EQ(FUi.Questions()[2].Text, ProgramFolder() + u"/lg.chm"_s);
    EXPECT_EQ(FUi.Questions()[3].Kind, ScriptedUi::AskKind::Modal);
}

TEST_F(SmallWindows, SplashLines)
{
    TSplashWnd splash;
    // The program carries its picture, drawn to the window's size.
    const QPixmap picture = splash.findChild<QLabel*>(u"Image"_s)->pixmap();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), splash.size());
    EXPECT_EQ(splash.VersionLine(), MyApp().Copyright() + u" - wersja "_s + MyApp().FileVersion());
    splash.SetLabel(u"Wczytywanie danych…"_s);
    EXPECT_EQ(splash.GetLabel(), u"Wczytywanie danych…"_s);
}

TEST_F(SmallWindows, UpdatePromptNeedsItsMessage)
{
    TUnprivilegedUpdateWnd prompt(FUi);
    EXPECT_THROW(prompt.Execute(), EStreamError);
    // The missing message is met before anything is asked: the user sees no empty prompt.
    EXPECT_TRUE(FUi.Questions().empty());
}

} // namespace
