/*
 * Checks that hint pages appear only while their settings flag is on, and how the tip window
 * treats links and its check box. The first two tests pass a fake window to the hint functions, so
 * the flags can be followed from call to call without a dialog. The fixture tests drive the real
 * window over a page written to a temporary directory, with callbacks that record what it asks and
 * opens.
 */
#include "AppSettings.h"
#include "Hints.h"
#include "HtmlTipWnd.h"
#include "TempDir.h"

#include <QCheckBox>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class FakeTip : public TipWindow
{
public:
    void SetURL(const QString& url) override { Url = url; }
    int ShowTip() override
    {
        ++Shown;
        return Result;
    }
    QString Url;
    // 2 makes ShowHint switch the page's flag off, 1 leaves it on.
    int Result = 2;
    int Shown = 0;
};

TEST(Hints, FlagDecidesAndRemembersTheAnswer)
{
    TMySettings settings;
    FakeTip tip;
    EXPECT_TRUE(ShowHint(THint::FV, settings, u"/opt/lg/Hints/"_s, tip));
    EXPECT_EQ(tip.Url, u"file:///opt/lg/Hints/fv.html"_s);
    EXPECT_FALSE(settings.ShowFVHint); // closed with the box ticked
    // The first call cleared the flag, so this one returns false without reaching the window, and
    // Shown stays at 1.
    EXPECT_FALSE(ShowHint(THint::FV, settings, u"/opt/lg/Hints/"_s, tip));
    EXPECT_EQ(tip.Shown, 1);

    tip.Result = 1;
    EXPECT_TRUE(ShowHint(THint::Welcome, settings, u"/opt/lg/Hints/"_s, tip));
    EXPECT_TRUE(settings.ShowWelcomeScreen);
    EXPECT_EQ(tip.Url, u"file:///opt/lg/Hints/welcome.html"_s);
}

// One page per start: welcome, else the invoicing page, else the business-trip page.
TEST(Hints, StartupShowsTheFirstPageSwitchedOn)
{
    TMySettings settings;
    FakeTip welcome;
    FakeTip tip;
    const QString dir = u"/opt/lg/Hints/"_s;
    const char16_t* expected[] = {u"welcome.html", u"fv.html", u"tr.html"};
    // Each showing returns 2 and clears its own flag, which is what lets the next call move on to
    // the next page. With Result at 1 the welcome page would come up every time.
    for (const char16_t* page : expected) {
        SCOPED_TRACE(QString::fromUtf16(page).toStdString());
        EXPECT_TRUE(ShowStartupHint(settings, dir, welcome, tip));
        const FakeTip& shown = QStringView(page) == u"welcome.html" ? welcome : tip;
        EXPECT_TRUE(shown.Url.endsWith(QString::fromUtf16(page)));
    }
    // One showing in the welcome window and two in the other.
    EXPECT_EQ(welcome.Shown + tip.Shown, 3);
    EXPECT_FALSE(ShowStartupHint(settings, dir, welcome, tip));
    EXPECT_EQ(welcome.Shown + tip.Shown, 3);
    EXPECT_TRUE(settings.ShowBackupHint); // never part of the start-up
}

class TipWindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        FPage = FDir.Write(u"welcome.html"_s,
                           "<html><body><p id=top>Witaj <a href=\"#more\">dalej</a></p>"
                           "<p id=more>Zażółć</p></body></html>");
    }
    TempDir FDir;
    QString FPage;
    QStringList FAsked, FOpened;
    bool FAgree = true;
    // Declared last, so it is destroyed before the lists and the flag that its callbacks reach
    // through this.
    THTMLTipWnd FTip{{[this](const QString& u) {
                          FAsked << u;
                          return FAgree;
                      },
                      [this](const QString& u) {
                          FOpened << u;
                          return true;
                      }}};
};

TEST_F(TipWindowTest, LinksLeaveOnlyForWebAndMailWithConsent)
{
    FTip.SetURL(QUrl::fromLocalFile(FPage).toString());
    const QString page = FTip.GetURL();
    FTip.LinkClicked(QUrl(page + u"#more"_s)); // stays on the page
    FTip.LinkClicked(QUrl(u"file:///etc/passwd"_s));
    FTip.LinkClicked(QUrl(u"javascript:alert(1)"_s));
    FTip.LinkClicked(QUrl(u"https://www.varsona.pl/fv"_s));
    FTip.LinkClicked(QUrl(u"mailto:biuro@varsona.pl"_s));
    // Refused consent still records the question, so the last address is in FAsked but not in
    // FOpened.
    FAgree = false;
    FTip.LinkClicked(QUrl(u"http://example.com/"_s));
    EXPECT_EQ(FAsked, (QStringList{u"https://www.varsona.pl/fv"_s, u"mailto:biuro@varsona.pl"_s,
                                   u"http://example.com/"_s}));
    EXPECT_EQ(FOpened, (QStringList{u"https://www.varsona.pl/fv"_s, u"mailto:biuro@varsona.pl"_s}));
    EXPECT_TRUE(FTip.GetURL().startsWith(page));
}

TEST_F(TipWindowTest, ResultFollowsTheBox)
{
    FTip.SetURL(QUrl::fromLocalFile(FPage).toString());
    // Queued before ShowTip because that call blocks; the timer fires once its event loop runs.
    QTimer::singleShot(0, &FTip, [this] { FTip.reject(); });
    EXPECT_EQ(FTip.ShowTip(), 2); // the box starts ticked
    QTimer::singleShot(0, &FTip, [this] {
        FTip.DontShowBox()->setChecked(false);
        FTip.reject();
    });
    EXPECT_EQ(FTip.ShowTip(), 1);
    EXPECT_TRUE(FTip.Browser()->toPlainText().contains(u"Zażółć"_s));
}

} // namespace
