// The KSeF windows and frames with Qt's offscreen platform: the message family's tints and
// texts, the failure windows' layout, the password and signature windows, the frames, the
// session and offline windows, and the commands run through the real windows against the fake
// service. Each window also leaves a screenshot in the build's screenshots folder.
#include "AppSettings.h"
#include "CertificatePasswordWnd.h"
#include "DataProtection.h"
#include "DateUtils.h"
#include "DigitalSignatureWnd.h"
#include "GuiLingo.h"
#include "Ksef2AuthenticationExpiredWarnWnd.h"
#include "Ksef2Client.h"
#include "Ksef2ContextTypeFrame.h"
#include "Ksef2CredentialTypeFrame.h"
#include "Ksef2CryptoErrorWnd.h"
#include "Ksef2ExceptionWnd.h"
#include "Ksef2InvoicePresendPreviewWnd.h"
#include "Ksef2InvoiceProcessingProgressWnd.h"
#include "Ksef2InvoicesMetadataFrame.h"
#include "Ksef2InvoicesMetadataSubjectTypeFrame.h"
#include "Ksef2LocalStorageErrorWnd.h"
#include "Ksef2MakeServerSideOfflineInvoiceWnd.h"
#include "Ksef2NewServerSideSessionWnd.h"
#include "Ksef2PrivateKeyWnd.h"
#include "Ksef2PromptWnd.h"
#include "Ksef2RequireConnectionWnd.h"
#include "Ksef2WindowSupport.h"
#include "Ksef2Windows.h"
#include "KsefFa.h"
#include "KsefFilePathFrame.h"
#include "KsefInvoiceErrorsWnd.h"
#include "KsefTestSupport.h"
#include "MakeClientSideKsef2OfflineInvoiceWnd.h"
#include "NewClientSideKsef2SessionWnd.h"
#include "ScriptedUi.h"
#include "TempDir.h"
#include "WindowsTestSupport.h"
#include "XsdDocument.h"
#include "XsdFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Ksef2client;

namespace {

// Base for the window tests. Besides the settings and the key file it recreates the shared KSeF
// client, since a session or a last error left there would change what the next test's windows
// show. Windows are given FUi in place of real message boxes and file dialogs, and a test scripts
// the answers before it triggers the question.
class Ksef2WindowsTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { UseKsefTestLanguage(); }
    void SetUp() override
    {
        SetDataProtectionKeyFile(FDir.File(u"keys/data-protection.key"_s));
        RecreateSettings();
        RecreateKsef2Client();
    }
    void TearDown() override
    {
        // The reverse of SetUp: the client goes first, then the settings, and the key path last.
        RecreateKsef2Client();
        RecreateSettings();
        SetDataProtectionKeyFile({});
    }

    // The tint is the window's own background colour, read from its palette and not from the
    // pixels on the screen.
    static QColor Tint(const QWidget& w) { return w.palette().color(QPalette::Window); }

    TempDir FDir;
    // Holds the queued answers and records the questions, so a test can look at the text or file
    // filter of the latest one.
    ScriptedUi FUi;
};

TEST_F(Ksef2WindowsTest, MessageFamilyShowsItsTextsInItsTint)
{
    // The screenshot name also serves as the trace, so a failure in the loop tells which window it
    // belongs to.
    struct Case
    {
        std::unique_ptr<TCustomMessageWndBase> Window;
        QColor Tint;
        std::uint16_t Icon;
        const char16_t* Contains;
        const char* Screenshot;
    };
    // This window needs a value before it is shown, so it is built apart and moved into the last
    // row.
    auto expired = std::make_unique<TKsef2DeployedAuthenticationExpiredWarnWnd>();
    // Dates are counted in days from 1899-12-30 with the time as the fraction: 46036 is 2026-01-14
    // and .5 is noon, which gives the text expected in the last row.
    expired->Validity = 46036.5;
    Case cases[] = {
        {std::make_unique<TNewClientSideKsef2DemoSessionConfirmWnd>(), kKsef2DemoTint,
         TCustomMessageWndBase::kIconQuestion, u"ze środowiskiem DEMONSTRACYJNYM KSeF",
         "ksef2-demo-session-prompt"},
        {std::make_unique<TNewClientSideKsef2DeployedSessionConfirmWnd>(), kKsef2DeployedTint,
         TCustomMessageWndBase::kIconQuestion, u"ze środowiskiem PRODUKCYJNYM KSeF",
         "ksef2-production-session-prompt"},
        {std::make_unique<TMakeClientSideKsef2DemoOfflineInvoiceConfirmWnd>(), kKsef2DemoTint,
         TCustomMessageWndBase::kIconQuestion, u"ze środowiska demonstracyjnego",
         "ksef2-demo-offline-prompt"},
        {std::make_unique<TMakeClientSideKsef2DeployedOfflineInvoiceConfirmWnd>(),
         kKsef2DeployedTint, TCustomMessageWndBase::kIconQuestion, u"nadzwyczajna procedura",
         "ksef2-production-offline-prompt"},
        {std::make_unique<TKsef2InvoiceSendDemoPromptWnd>(), kKsef2DemoTint,
         TCustomMessageWndBase::kIconQuestion, u"do środowiska demonstracyjnego KSeF",
         "ksef2-demo-send-prompt"},
        {std::make_unique<TKsef2InvoiceSendDeployedPromptWnd>(), kKsef2DeployedTint,
         TCustomMessageWndBase::kIconQuestion, u"prawnie wiążącym", "ksef2-production-send-prompt"},
        {std::move(expired), kKsef2ExpiredTint, TCustomMessageWndBase::kIconWarning,
         u"(2026-01-14 12:00:00 UTC)", "ksef2-production-expired"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.Screenshot);
        c.Window->show();
        EXPECT_EQ(Tint(*c.Window), c.Tint);
        EXPECT_EQ(c.Window->IconResID(), c.Icon);
        EXPECT_TRUE(c.Window->Message().contains(QString::fromUtf16(c.Contains)))
            << c.Window->Message().toStdString();
        EXPECT_FALSE(c.Window->windowTitle().isEmpty());
        SaveScreenshot(*c.Window, QString::fromLatin1(c.Screenshot));
        c.Window->hide();
    }

    TKsef2LocalStorageErrorWnd storage;
    // MessageFor() builds the whole message around the cause it is given, so the test looks for
    // the cause alone.
    storage.SetMessage(TKsef2LocalStorageErrorWnd::MessageFor(u"dysk pełny"_s));
    EXPECT_TRUE(storage.Message().contains(u"dysk pełny"_s));
    storage.show();
    SaveScreenshot(storage, u"ksef2-local-storage-error"_s);
}

TEST_F(Ksef2WindowsTest, FamilyButtonsGiveTheirResults)
{
    // The windows name their buttons differently, so each row creates its window and hands the
    // button back through the reference. The pointer is good for as long as the returned window
    // lives.
    struct Case
    {
        std::function<std::unique_ptr<QDialog>(QPushButton*&)> Make;
        int Result;
    };
    const Case cases[] = {
        {[](QPushButton*& b) {
             auto w = std::make_unique<TKsef2InvoiceSendDemoPromptWnd>();
             b = w->BYes;
             return w;
         },
         kIdYes},
        {[](QPushButton*& b) {
             auto w = std::make_unique<TKsef2InvoiceSendDemoPromptWnd>();
             b = w->BNo;
             return w;
         },
         kIdNo},
        {[](QPushButton*& b) {
             // Restoring despite the expiry is reported as No. The command test below relies on
             // this when it answers the same warning with kIdNo.
             auto w = std::make_unique<TKsef2DemoAuthenticationExpiredWarnWnd>();
             b = w->BRestore;
             return w;
         },
         kIdNo},
        {[](QPushButton*& b) {
             auto w = std::make_unique<TKsef2LocalStorageErrorWnd>();
             b = w->BIgnore;
             return w;
         },
         kIdIgnore},
        {[](QPushButton*& b) {
             // Retry is reported as Yes, so a caller must not wait for a separate retry code.
             auto w = std::make_unique<TKsef2LocalStorageErrorWnd>();
             b = w->BRetry;
             return w;
         },
         kIdYes},
    };
    for (const Case& c : cases) {
        QPushButton* button = nullptr;
        const std::unique_ptr<QDialog> window = c.Make(button);
        window->show();
        // The window is shown but never run modally; clicking the button is enough to set the
        // dialog's result.
        button->click();
        EXPECT_EQ(window->result(), c.Result);
    }
}

TEST_F(Ksef2WindowsTest, ExceptionWindowGrowsWithItsMessageAndOpensItsDetailsBelow)
{
    // The client's record of its last failed request is filled by hand, so no request has to be
    // made. Method 4 is DELETE, as the table at the end of this test shows.
    TKsef2Client& client = GetKsef2Client();
    client.LastErrorMethod = 4;
    client.LastErrorUrl = "https://ksef.example/v2/auth/sessions/current";
    client.LastErrorRequestBody = "{\"a\": 1}";
    client.LastErrorStatus = 429;
    client.LastErrorReply = "{\"status\": 429, \"detail\": \"Za dużo\"}";
    TKsef2ExceptionWnd window;
    window.SetMessage(u"Krótko."_s);
    window.TakeClientReply(client);
    // Prepare() comes after the data, because it writes the values into the labels and fits the
    // height to the message. It is called again after each change.
    window.Prepare();
    const int shortHeight = window.height();
    window.SetMessage(QString(u"Bardzo długi komunikat o błędzie. "_s).repeated(30));
    window.Prepare();
    // The same window has to grow on a second Prepare(), so the height is worked out again and not
    // kept from the first message.
    EXPECT_GT(window.height(), shortHeight);
    EXPECT_EQ(window.LMethodValue->text(), u"DELETE"_s);
    EXPECT_EQ(window.LCodeValue->text(), u"429"_s);
    EXPECT_EQ(window.EUrl->text(), u"https://ksef.example/v2/auth/sessions/current"_s);
    EXPECT_EQ(window.MResponse->toPlainText(), u"{\"status\": 429, \"detail\": \"Za dużo\"}"_s);
    EXPECT_EQ(window.PageControl->currentWidget(), window.TSRequest);
    // Qt reports a child widget as visible only when its window is shown too, so the state of the
    // details can be checked only from here on.
    window.show();
    EXPECT_TRUE(window.BDetails->isVisible());
    EXPECT_FALSE(window.DetailsPanel->isVisible());
    SaveScreenshot(window, u"ksef2-exception"_s);
    const int closedHeight = window.height();
    window.BDetails->click();
    EXPECT_FALSE(window.BDetails->isVisible());
    EXPECT_TRUE(window.DetailsPanel->isVisible());
    // Once opened, the parts stand one below the other: message, details, buttons. The details may
    // leave a gap below the message, but the buttons must follow them directly and the window must
    // end at the buttons' lower edge.
    EXPECT_GE(window.DetailsPanel->y(),
              window.MessagePanel()->y() + window.MessagePanel()->height());
    EXPECT_EQ(window.ButtonsPanel()->y(), window.DetailsPanel->y() + window.DetailsPanel->height());
    EXPECT_EQ(window.height(), window.ButtonsPanel()->y() + window.ButtonsPanel()->height());
    EXPECT_GT(window.height(), closedHeight);
    SaveScreenshot(window, u"ksef2-exception-details"_s);

    // Each known method by name; an unknown one shows nothing.
    const std::pair<int, QString> methods[] = {
        {0, u"GET"_s}, {1, u"POST"_s}, {2, u"PUT"_s}, {4, u"DELETE"_s}, {3, QString()}};
    for (const auto& [code, name] : methods) {
        // The method can be changed on a window already open. Setting the field is followed by
        // Prepare(), which updates the label.
        window.RequestMethod = code;
        window.Prepare();
        EXPECT_EQ(window.LMethodValue->text(), name) << code;
        // The details were opened above, yet the button is back: Prepare() returns the window to
        // its closed state, so it can be used again for another error.
        EXPECT_TRUE(window.BDetails->isVisible());
    }

    TKsef2CryptoErrorWnd crypto;
    // With no text at all the message panel still keeps the height of its icon and does not shrink
    // to nothing.
    crypto.SetMessage(QString());
    crypto.Details = u"error:1C800064:Provider routines::bad decrypt"_s;
    crypto.Prepare();
    crypto.show();
    EXPECT_EQ(crypto.MessagePanel()->height(), 32); // as high as the icon
    crypto.BDetails->click();
    // The library's error text is shown unchanged, because it is meant for whoever has to diagnose
    // the failure.
    EXPECT_EQ(crypto.MCryptoErrorDetails->toPlainText(), crypto.Details);
    SaveScreenshot(crypto, u"ksef2-crypto-error"_s);
}

TEST_F(Ksef2WindowsTest, PasswordWindowsTakeOnlyAPasswordAndMaskIt)
{
    TCertificatePasswordWnd password;
    password.show();
    EXPECT_EQ(password.EPassword->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(password.BOK->isEnabled());
    QTest::keyClick(password.EPassword, Qt::Key_Return);
    EXPECT_TRUE(password.isVisible()); // Enter with an empty password does nothing
    QTest::keyClicks(password.EPassword, u" tajne "_s);
    EXPECT_TRUE(password.BOK->isEnabled());
    SaveScreenshot(password, u"certificate-password"_s);
    QTest::keyClick(password.EPassword, Qt::Key_Return);
    EXPECT_EQ(password.result(), 1);
    // Spaces can be part of a password, so unlike paths and identifiers it is returned untrimmed.
    EXPECT_EQ(password.GetPassword(), u" tajne "_s);
    password.show(); // shown again: empty
    EXPECT_TRUE(password.GetPassword().isEmpty());

    TKsef2PrivateKeyWnd key;
    key.show();
    // The password of a private key is masked just like that of a certificate.
    EXPECT_EQ(key.EValue->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(key.DynamicPopup());
    key.EValue->setText(u"hasło"_s);
    SaveScreenshot(key, u"ksef2-private-key"_s);
    EXPECT_EQ(key.GetValue(), u"hasło"_s);
}

TEST_F(Ksef2WindowsTest, SignatureWindowNeedsACertificatePath)
{
    TDigitalSignatureWnd window(FUi);
    // A path made of spaces counts as none, so the button stays disabled although the field is not
    // empty.
    window.SetCertificateFile(u"   "_s);
    window.SetSignatureReason(u" Zatwierdzenie "_s);
    window.show();
    EXPECT_FALSE(window.BNext->isEnabled());
    // An empty result stands for a cancelled file dialog, which must leave the path and the button
    // as they were.
    FUi.AnswerOpenFile(std::nullopt);
    window.SBFile->click();
    EXPECT_FALSE(window.BNext->isEnabled());
    FUi.AnswerOpenFile(FileDialogResult{{u"/certs/Firma.p12"_s}, 1});
    window.SBFile->click();
    EXPECT_TRUE(window.BNext->isEnabled());
    EXPECT_EQ(window.GetCertificateFile(), u"/certs/Firma.p12"_s);
    EXPECT_EQ(window.GetSignatureReason(), u"Zatwierdzenie"_s);
    // The file dialog was opened with the window's own filter.
    EXPECT_EQ(FUi.Questions().back().File.Filter, TDigitalSignatureWnd::kOpenDlgFilter);
    SaveScreenshot(window, u"digital-signature"_s);

    // Through the program's prompts: the window's answers reach the signing.
    Ksef2SignaturePrompts prompts(FUi);
    // Modal answers are used in the order they were queued: first the signature window, then the
    // password window. The cast to a reference throws if another window comes up, so a wrong order
    // cannot pass unnoticed. The returned number becomes the dialog's result, and 1 means
    // accepted.
    FUi.AnswerModal([](QDialog& dialog) {
        auto& w = dynamic_cast<TDigitalSignatureWnd&>(dialog);
        EXPECT_EQ(w.GetSignatureLocation(), u"Kraków"_s);
        w.ECertificateFile->setText(u" /c.p12 "_s);
        return 1;
    });
    FUi.AnswerModal([](QDialog& dialog) {
        dynamic_cast<TCertificatePasswordWnd&>(dialog).EPassword->setText(u"p"_s);
        return 1;
    });
    // Only the location is given; the first scripted answer checks that it was put into the window
    // beforehand.
    SignaturePrompts::Signature signature{{}, {}, u"Kraków"_s, {}};
    ASSERT_TRUE(prompts.AskSignature(signature));
    // The path was typed with spaces around it and reaches the signing without them.
    EXPECT_EQ(signature.CertificateFile, u"/c.p12"_s);
    QString secret;
    ASSERT_TRUE(prompts.AskCertificatePassword(secret));
    EXPECT_EQ(secret, u"p"_s);
    // The window object is kept after use, so the password must be wiped from it once it has been
    // handed over.
    EXPECT_TRUE(prompts.CertificatePasswordWnd->GetPassword().isEmpty());
}

TEST_F(Ksef2WindowsTest, FramesOfferTheirEntriesAndReportEachChangeOnce)
{
    TKsef2ContextTypeFrame context;
    TKsef2CredentialTypeFrame credential;
    EXPECT_EQ(context.CBDictionary->count(), 3);
    EXPECT_EQ(credential.CBDictionary->count(), 2);
    EXPECT_EQ(context.GetValue(), 0); // nothing chosen, no empty entry
    // Ids start at 1, so 3 is the last of the three contexts and 0 remains free for nothing
    // chosen.
    context.SetValue(3);
    EXPECT_EQ(context.CBDictionary->currentText(), u"identyfikator wewnętrzny"_s);
    credential.SetValue(2);
    EXPECT_EQ(credential.CBDictionary->currentText(), u"token"_s);

    TKsefKeyFilePathFrame frame(FUi);
    int changes = 0;
    // Counts the reports, so both a missing one and a double one show up in the checks below.
    frame.OnChange = [&](KsefFilePathFrame*) { ++changes; };
    frame.SetPath(u"  /keys/a.key \t"_s);
    // Setting the path from code is not reported; otherwise a window loading its settings would
    // take that for an edit by the user.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(frame.GetPath(), u"/keys/a.key"_s);
    frame.SBClear->click();
    EXPECT_EQ(changes, 1);
    // Cancelling the file dialog changes nothing and must therefore raise no report.
    FUi.AnswerOpenFile(std::nullopt);
    frame.SBBrowse->click();
    EXPECT_EQ(changes, 1);
    FUi.AnswerOpenFile(FileDialogResult{{u"/keys/b.key"_s}, 1});
    frame.SBBrowse->click();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(frame.GetPath(), u"/keys/b.key"_s);
    EXPECT_TRUE(FUi.Questions().back().File.Filter.startsWith(u"Pliki klucza prywatnego"_s));
    // Typing is reported as well, one report for a single character.
    QTest::keyClick(frame.Edit, Qt::Key_X);
    EXPECT_EQ(changes, 3);
    frame.SetEnabled(false);
    EXPECT_FALSE(frame.Edit->isEnabled());
    EXPECT_FALSE(frame.SBBrowse->isEnabled());
}

// Prepares settings in which the two environments differ in kind: production is the current one
// and uses a token, while the demo uses certificate files. The environment prompt is replaced by a
// function that records the environment and gives the answer set by the test.
class NewSessionWindowTest : public Ksef2WindowsTest
{
protected:
    void SetUp() override
    {
        Ksef2WindowsTest::SetUp();
        TMySettings& s = Settings();
        // The number is stored with a space and dashes, and the identifier field must show it as
        // PL5265877635.
        s.CompanyVatid = u"PL 526-587-76-35"_s;
        s.KsefMode = 3;
        s.KsefStoreSession = true;
        s.KsefCredentialType = 2;
        // The token goes through the sealing setter, because the field itself holds the sealed
        // form and not the plain text.
        s.SetKsefSecret(&MySettingsValues::KsefCredentialToken, u"prod-token"_s);
        s.KsefDemoCredentialType = 1;
        s.KsefDemoAccessCerFilePath = FDir.Write(u"demo.cer"_s, "x");
        // File() gives a path without creating the file, whereas Write() creates it. The demo
        // certificate therefore exists and its key does not, which leads to exactly one question
        // on confirmation.
        s.KsefDemoAccessKeyFilePath = FDir.File(u"missing.key"_s);
        FWindow.ConfirmEnvironment = [this](int environment) {
            FPrompts << environment;
            return FPromptAnswer;
        };
    }

    QList<int> FPrompts;
    bool FPromptAnswer = true;
    // As a member, the window is constructed before SetUp() has filled the settings. Its values
    // therefore come from Initialize(), which each test calls first.
    TNewClientSideKsef2SessionWnd FWindow{FUi};
};

TEST_F(NewSessionWindowTest, InitializeLoadsTheChosenEnvironment)
{
    FWindow.Initialize();
    FWindow.show();
    EXPECT_TRUE(FWindow.Session.RBDeployed->isChecked());
    EXPECT_EQ(FWindow.Session.EIdentifier->text(), u"PL5265877635"_s);
    // The getters count from 0, the settings from 1: stored type 2, the token, reads as 1 here.
    EXPECT_EQ(FWindow.GetCredentialType(), 1);
    EXPECT_EQ(FWindow.ECredentialToken->text(), u"prod-token"_s);
    EXPECT_EQ(FWindow.ECredentialToken->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(FWindow.ECredentialToken->isEnabled());
    // The controls of the credential that is not chosen are disabled, and switching the
    // environment below turns this round.
    EXPECT_FALSE(FWindow.CerFilePathFrame->isEnabled());
    EXPECT_TRUE(FWindow.CBStoreSession->isChecked());
    EXPECT_FALSE(FWindow.CBStoreSettings->isChecked());
    EXPECT_EQ(FWindow.GetContextType(), 0);
    SaveScreenshot(FWindow, u"ksef2-new-session"_s);

    // The demo environment has its own credential; edits for production are dropped.
    FWindow.ECredentialToken->setText(u"edited"_s);
    FWindow.Session.RBDemo->click();
    EXPECT_EQ(FWindow.GetMode(), 1);
    EXPECT_EQ(FWindow.GetCredentialType(), 0);
    EXPECT_TRUE(FWindow.ECredentialToken->text().isEmpty());
    EXPECT_FALSE(FWindow.ECredentialToken->isEnabled());
    // The demo uses files, so the path comes from the demo settings and the token field is emptied
    // instead of keeping production's text.
    EXPECT_EQ(FWindow.GetCerFilePath(), Settings().KsefDemoAccessCerFilePath);
    EXPECT_TRUE(FWindow.GetCredentialToken().isEmpty());
    FWindow.Session.RBDeployed->click();
    EXPECT_EQ(FWindow.ECredentialToken->text(), u"prod-token"_s);
    SaveScreenshot(FWindow, u"ksef2-new-session-production"_s);
}

TEST_F(NewSessionWindowTest, ConfirmationChecksThenAsksTheEnvironment)
{
    FWindow.Initialize();
    FWindow.show();
    // Production with the stored token: the production prompt, answered No keeps it open.
    FPromptAnswer = false;
    // The stored token is enough to pass the field checks, and with a token chosen the file paths
    // are not asked about. No message answer is queued for this click.
    FWindow.BOK->click();
    // The prompt receives the environment's id, 3 for production, and not the mode that GetMode()
    // reports.
    EXPECT_EQ(FPrompts, QList<int>{3});
    EXPECT_TRUE(FWindow.isVisible());

    // Demo with a certificate whose key file is missing: accepted with Yes, then the prompt.
    FWindow.Session.RBDemo->click();
    FPromptAnswer = true;
    // The question about the missing key comes before the environment prompt, so this answer is
    // used first.
    FUi.AnswerMessage(kIdYes);
    FWindow.BOK->click();
    // The list keeps growing through the test: 3 from the refused attempt, then 2 for the demo.
    EXPECT_EQ(FPrompts, (QList<int>{3, 2}));
    EXPECT_EQ(FWindow.result(), 1);
    EXPECT_EQ(FUi.Questions().back().Text,
              GTL_LngStrW("NEWCLIENTSIDEKSEF2SESSIONWND", "NonExistentKeyFilePrompt"));

    // No identifier: an error and the focus on the identifier.
    FWindow.show();
    // Qt gives the keyboard focus only to widgets of the active window, so the window is made
    // active before the check moves it.
    QApplication::setActiveWindow(&FWindow);
    FWindow.Session.EIdentifier->setText(u"  "_s);
    FUi.AnswerMessage(kIdOk);
    FWindow.BOK->click();
    EXPECT_TRUE(FWindow.isVisible());
    // The count has not moved, so a failed field check ends the confirmation before the
    // environment prompt.
    EXPECT_EQ(FPrompts.size(), 2);

    // Nothing checked: no prompt, and the mode reads as demo.
    FWindow.Session.EIdentifier->setText(u"1"_s);
    FWindow.Session.SetEnvironment(0);
    FUi.AnswerMessage(kIdYes); // the key file is still missing
    FWindow.BOK->click();
    EXPECT_EQ(FPrompts.size(), 2);
    EXPECT_EQ(FWindow.result(), 1);
    EXPECT_EQ(FWindow.GetMode(), 1);
    // A leftover answer would mean that an expected question was never asked.
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

TEST_F(NewSessionWindowTest, StoreSettingsKeepsTheTokenSealedWhateverTheCredential)
{
    FWindow.Initialize();
    FWindow.Session.RBDemo->click();
    FWindow.ECredentialToken->setEnabled(true);
    // The demo is set to certificate files here, yet StoreSettings() has to take the token along
    // with the paths.
    FWindow.ECredentialToken->setText(u" demo-token "_s);
    KsefFilePathFrame& cer = *FWindow.CerFilePathFrame;
    cer.SetPath(u"/new.cer"_s);
    FWindow.StoreSettings();
    const TMySettings& s = Settings();
    EXPECT_TRUE(s.KsefConfigure);
    EXPECT_EQ(s.KsefMode, 2);
    EXPECT_EQ(s.KsefDemoAccessCerFilePath, u"/new.cer"_s);
    // Reading through KsefSecret() opens the seal and gives the trimmed token, while the raw field
    // on the next line must not contain the plain text.
    EXPECT_EQ(s.KsefSecret(&MySettingsValues::KsefDemoCredentialToken), u"demo-token"_s);
    EXPECT_FALSE(s.KsefDemoCredentialToken.contains(u"demo"_s));
    // The token is cleared from the field after storing, since StoreSettings() reads it from
    // there.
    FWindow.ForgetCredentialToken();
    EXPECT_TRUE(FWindow.ECredentialToken->text().isEmpty());
}

TEST_F(Ksef2WindowsTest, ServerSideAndOfflineWindowsReportNoEnvironmentAsZero)
{
    Settings().CompanyVatid = u"5265877635"_s;
    Settings().KsefDemoOfflineCerFilePath = u"/demo-offline.cer"_s;
    TKsef2NewServerSideSessionWnd server(FUi);
    server.Initialize();
    server.show();
    // Nothing is checked after Initialize(), and this window reports that as 0, whereas the
    // client-side session window reports 1, the demo.
    EXPECT_EQ(server.GetMode(), 0);
    server.SetMode(2);
    EXPECT_EQ(server.GetMode(), 2);
    // 5 is not a mode, so the call is ignored and the earlier choice stays.
    server.SetMode(5);
    EXPECT_EQ(server.GetMode(), 2);
    QList<int> prompts;
    server.ConfirmEnvironment = [&](int e) {
        prompts << e;
        return true;
    };
    server.BOK->click();
    // Mode 2 is production, whose environment id is 3, and the prompt is given the id.
    EXPECT_EQ(prompts, QList<int>{3});
    SaveScreenshot(server, u"ksef2-new-server-session"_s);

    TMakeClientSideKsef2OfflineInvoiceWnd offline(FUi);
    Settings().KsefMode = 2;
    offline.Initialize();
    offline.show();
    // Here the environment is taken from the settings: KsefMode 2, the demo, reads as mode 1.
    EXPECT_EQ(offline.GetMode(), 1);
    EXPECT_EQ(offline.GetCerFilePath(), u"/demo-offline.cer"_s);
    SaveScreenshot(offline, u"ksef2-offline-invoice"_s);
    offline.Session.SetEnvironment(0);
    EXPECT_EQ(offline.GetMode(), 0);
    // Both files really exist, so the confirmation has nothing to ask and no answer needs to be
    // queued.
    offline.CerFilePathFrame->SetPath(FDir.Write(u"o.cer"_s, "x"));
    offline.KeyFilePathFrame->SetPath(FDir.Write(u"o.key"_s, "x"));
    offline.ConfirmEnvironment = [&](int e) {
        prompts << e;
        return true;
    };
    offline.BOK->click();
    EXPECT_EQ(offline.result(), 1);
    EXPECT_EQ(prompts, QList<int>{3}); // no environment: no prompt

    TKsef2MakeServerSideOfflineInvoiceWnd serverOffline(FUi);
    serverOffline.Initialize();
    serverOffline.show();
    serverOffline.Session.EIdentifier->clear();
    FUi.AnswerMessage(kIdOk);
    serverOffline.BOK->click();
    EXPECT_TRUE(serverOffline.isVisible());
    // The message is looked up under this window's own name, so each window can word the same
    // fault in its own way.
    EXPECT_EQ(FUi.Questions().back().Text,
              GTL_LngStrW("KSEF2MAKESERVERSIDEOFFLINEINVOICEWND", "ErrorNoIdentifier"));
}

TEST_F(Ksef2WindowsTest, ChoiceWindowOffersWhatIsPossible)
{
    struct Case
    {
        bool Authenticated;
        bool Stored;
        bool NewEnabled, RestoreEnabled;
        int Choice;
    };
    // The rows cover a stored session that can be restored, no session at all, and a client that
    // is already authenticated. In the last case both options are disabled even though a stored
    // session exists.
    const Case cases[] = {
        {false, true, true, true, 0},
        {false, false, true, false, 0},
        {true, true, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Authenticated << c.Stored);
        // Settings and client are recreated on each pass, otherwise the tokens of one row would
        // decide the result of the next.
        RecreateSettings();
        RecreateKsef2Client();
        if (c.Stored) {
            // The stored session is made of both tokens and the context they belong to, and
            // together these enable the restore option.
            Settings().SetKsefSecret(&MySettingsValues::KsefStoredAccessToken, u"a"_s);
            Settings().SetKsefSecret(&MySettingsValues::KsefStoredRefreshToken, u"r"_s);
            Settings().KsefStoredContextId = u"1"_s;
        }
        if (c.Authenticated) {
            GetKsef2Client().AccessToken = u"a"_s;
            GetKsef2Client().RefreshToken = u"r"_s;
        }
        TKsef2RequireConnectionWnd window;
        window.show();
        EXPECT_EQ(window.RBNewAuth->isEnabled(), c.NewEnabled);
        EXPECT_EQ(window.RBRestoreAuth->isEnabled(), c.RestoreEnabled);
        EXPECT_EQ(window.RBNewAuth->isChecked(), c.NewEnabled);
        // A new authentication is choice 0 and restoring is choice 1. With both options disabled
        // the choice also reads 0, so 0 alone does not prove that anything was selected.
        EXPECT_EQ(window.GetChoice(), c.Choice);
        if (c.RestoreEnabled) {
            window.RBRestoreAuth->click();
            EXPECT_EQ(window.GetChoice(), 1);
            SaveScreenshot(window, u"ksef2-require-connection"_s);
        }
    }
}

// The commands with the program's windows against the fake service: what the user sees.
TEST_F(Ksef2WindowsTest, CommandsShowTheirWindows)
{
    FakeKsef service;
    // Replaces the client's waiting with a function that returns at once, so the test does not
    // spend real time between requests.
    TKsef2Client::SetPause([](int) {});
    Settings().CompanyVatid = u"5265877635"_s;
    Settings().KsefMode = 2;
    Settings().KsefDemoCredentialType = 2;
    Ksef2Windows windows(FUi);
    // The commands receive the real windows, while FUi supplies the answers, so both a window's
    // contents and the command's reaction to them are tested.
    Ksef2Commands commands(FUi, windows);

    // A refused token: the exception window with the request and the reply.
    service.Script(R"({"token": "another"})");
    // The service was scripted with the token "another", so the "ksef-token" entered here is
    // refused. The two answers are queued in the order in which the windows come up: credentials
    // first, then the error.
    FUi.AnswerModal([](QDialog& dialog) {
        auto& w = dynamic_cast<TNewClientSideKsef2SessionWnd&>(dialog);
        EXPECT_TRUE(w.Session.RBDemo->isChecked());
        w.ECredentialToken->setText(u"ksef-token"_s);
        return 1;
    });
    FUi.AnswerModal([](QDialog& dialog) {
        auto& w = dynamic_cast<TKsef2ExceptionWnd&>(dialog);
        EXPECT_EQ(w.LCodeValue->text(), u"400"_s);
        EXPECT_EQ(w.LMethodValue->text(), u"POST"_s);
        EXPECT_TRUE(w.EUrl->text().endsWith(u"/v2/auth/ksef-token"_s));
        EXPECT_FALSE(w.MResponse->toPlainText().isEmpty());
        // The request is shown to the user and may end up in a screenshot, so the token must not
        // be readable in it.
        EXPECT_FALSE(w.MRequest->toPlainText().contains(u"ksef-token"_s));
        w.show();
        SaveScreenshot(w, u"ksef2-exception-from-service"_s);
        return 1;
    });
    EXPECT_FALSE(commands.CreateNewAuth(nullptr));
    // The window object stays alive between commands, so the token is wiped after a failure just
    // as after a success.
    EXPECT_TRUE(windows.NewSessionWnd->ECredentialToken->text().isEmpty());

    // Accepted, kept with its credential settings.
    service.Script("{}");
    FUi.AnswerModal([](QDialog& dialog) {
        auto& w = dynamic_cast<TNewClientSideKsef2SessionWnd&>(dialog);
        w.ECredentialToken->setText(u"ksef-token"_s);
        // Without this box the credential would stay out of the settings; with it the sealed token
        // is found there below.
        w.CBStoreSettings->setChecked(true);
        return 1;
    });
    // Answers the message that follows a successful authentication.
    FUi.AnswerMessage(kIdOk);
    ASSERT_TRUE(commands.CreateNewAuth(nullptr));
    EXPECT_TRUE(HasCompleteStoredKsef2Auth(Settings()));
    EXPECT_EQ(Settings().KsefSecret(&MySettingsValues::KsefDemoCredentialToken), u"ksef-token"_s);
    EXPECT_TRUE(windows.NewSessionWnd->ECredentialToken->text().isEmpty());

    // Expired: the demo warning with the validity; "restore anyway" then the question.
    RecreateKsef2Client();
    // The recreated client holds no session, so the command has to turn to the stored one, and
    // this date makes that one expired: 46036.5 is 2026-01-14 at noon.
    Settings().KsefStoredRefreshTokenValidity = 46036.5;
    FUi.AnswerModal([](QDialog& dialog) {
        auto& w = dynamic_cast<TKsef2DemoAuthenticationExpiredWarnWnd&>(dialog);
        w.show();
        EXPECT_TRUE(w.Message().contains(u"(2026-01-14 12:00:00 UTC)"_s));
        // This No is the "restore anyway" button. The No queued next declines the question that
        // follows, and that is why the command returns false.
        return kIdNo;
    });
    FUi.AnswerMessage(kIdNo);
    EXPECT_FALSE(commands.RestoreStoredAuth(nullptr));

    // The private key's password through its window, wiped there afterwards.
    FUi.AnswerModal([](QDialog& dialog) {
        dynamic_cast<TKsef2PrivateKeyWnd&>(dialog).EValue->setText(u"hasło"_s);
        return 1;
    });
    QString password;
    bool cancelled = false;
    // The password and the cancelled flag are returned through the arguments, so an empty password
    // can be told apart from a cancelled window.
    commands.AskPrivateKeyPassword(nullptr, password, cancelled);
    EXPECT_EQ(password, u"hasło"_s);
    EXPECT_FALSE(cancelled);
    EXPECT_TRUE(windows.PrivateKeyWnd->GetValue().isEmpty());
    EXPECT_TRUE(FUi.ScriptUsedUp());
    // The pause belongs to the class and not to one client, so recreating the client would not
    // bring the normal waiting back.
    TKsef2Client::SetPause(nullptr);
}

} // namespace

namespace {

TEST_F(Ksef2WindowsTest, MetadataListRaisesOnlyTheUsersEvents)
{
    // The vector has its full size from the start and does not grow, because the frame hands out
    // pointers to its elements that are compared below.
    std::vector<TKsefInvoiceMetadata> records(3);
    for (int i = 0; i < 3; ++i) {
        records[i].InvoiceNumber = u"FV/%1/2026"_s.arg(i + 1);
        records[i].IssueDate = u"2026-01-1%1"_s.arg(i);
        records[i].AcceptanceDate = u"2026-01-14T10:20:30Z"_s;
        records[i].SellerName = u"Sprzedawca sp. z o.o."_s;
        records[i].NetAmount = 1000 * (i + 1);
        records[i].VatAmount = 230 * (i + 1);
        records[i].GrossAmount = 1230 * (i + 1);
        records[i].CurrencyCode = u"PLN"_s;
    }
    TKsef2InvoicesMetadataFrame frame;
    frame.resize(900, 200);
    int selected = 0;
    int checked = 0;
    frame.OnItemSelected = [&](TKsef2InvoicesMetadataFrame*, int) { ++selected; };
    frame.OnItemChecked = [&](TKsef2InvoicesMetadataFrame*, int) { ++checked; };
    frame.SetSource(&records);
    frame.SetFilter([](const TKsefInvoiceMetadata&, bool& accept) { accept = false; });
    frame.Refill();
    EXPECT_EQ(frame.GetItemCount(), 0);
    // An empty filter accepts each record, so all three rows return with the next Refill().
    frame.SetFilter({});
    frame.SetCheckboxes(true);
    frame.Refill();
    frame.show();
    ASSERT_EQ(frame.GetItemCount(), 3);
    // Filling the list and turning the check boxes on are the program's own actions and must raise
    // neither event.
    EXPECT_EQ(selected + checked, 0);

    frame.CheckAll();
    // Three boxes changed without an event, since the change came from code and not from the user.
    EXPECT_EQ(checked, 0);
    EXPECT_EQ(frame.GetCheckedCount(), 3);
    frame.UncheckAll();
    // One check by the user: one event.
    QAbstractItemModel* model = frame.InvoicesMetadataListView->model();
    // Qt's view writes a clicked check box to the model in this same way, so the call stands for
    // the user's click.
    model->setData(model->index(2, 0), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(checked, 1);
    // The index counts the checked rows and not all rows: the first checked one is record 2, and
    // there is no second.
    EXPECT_EQ(frame.GetCheckedItem(0), &records[2]);
    EXPECT_EQ(frame.GetCheckedItem(1), nullptr);
    // The cell lies in column 3, yet the whole row counts as selected, so any column can be
    // clicked.
    frame.InvoicesMetadataListView->setCurrentIndex(model->index(1, 3));
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(frame.GetSelectedItem(), &records[1]);
    EXPECT_TRUE(frame.IsItemSelected(1));

    // The columns share the list's width by their weights.
    int total = 0;
    for (int i = 0; i < frame.GetColumnWeightCount(); ++i)
        total += frame.InvoicesMetadataListView->columnWidth(i);
    // Column widths are whole pixels, so their sum may miss the width of the viewport slightly.
    EXPECT_NEAR(total, frame.InvoicesMetadataListView->viewport()->width(), 30);
    EXPECT_GT(frame.InvoicesMetadataListView->columnWidth(2),
              frame.InvoicesMetadataListView->columnWidth(12));
    SaveScreenshot(frame, u"ksef2-invoices-metadata"_s);
    frame.Clear();
    EXPECT_EQ(frame.GetItemCount(), 0);
    // Clearing the list takes the selected row away, but this is not reported as a selection by
    // the user.
    EXPECT_EQ(selected, 1);

    TKsef2InvoicesMetadataSubjectTypeFrame subject;
    EXPECT_EQ(subject.CBSubjectType->count(), 4);
    subject.SetSubjectType(2);
    EXPECT_EQ(subject.GetSubjectType(), 2);
    // 3 is not accepted and the value stays 2, although the box has four entries. The number of
    // entries therefore must not be taken for the range of values.
    subject.SetSubjectType(3);
    EXPECT_EQ(subject.GetSubjectType(), 2);
    subject.SetSubjectType(0);
    EXPECT_EQ(subject.GetSubjectType(), 0);

    TKsef2InvoiceProcessingProgressWnd progress(FUi);
    progress.show();
    EXPECT_TRUE(progress.SBInProgress->isChecked());
    SaveScreenshot(progress, u"ksef2-invoice-processing"_s);
}

// Before sending, the invoice's tree: its caption says what follows, "Dalej >>" goes on,
// "Anuluj" stops, and the problems open in view mode only when there are any.
TEST_F(Ksef2WindowsTest, PresendPreviewGoesOnOrStopsAndShowsTheProblems)
{
    KsefFa_v3_0::TKsefFa invoice;
    invoice.Initialize();
    const std::string_view xml =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
        "<Faktura xmlns=\"http://crd.gov.pl/wzor/2025/06/25/13775/\"><Fa><KodWaluty>PLN"
        "</KodWaluty><P_2>FV/7/2026</P_2></Fa></Faktura>";
    // The sample invoice leaves out required elements on purpose. The handler must be set before
    // loading, so that such a gap does not stop the document from being read.
    invoice.OnNoRequiredElement = [](TXsdElement*, bool& raise) { raise = false; };
    ASSERT_TRUE(invoice.Document()->LoadFromText(xml));
    // The preview borrows this window and does not own it, so it is declared first and destroyed
    // last.
    TKsefInvoiceErrorsWnd errors(FUi);
    TKsef2InvoicePresendPreviewWnd preview(FUi, errors);
    preview.Structure = &invoice;
    preview.ShowStructure();
    EXPECT_EQ(preview.XsdFrame->ExpandLevel, 3);
    EXPECT_EQ(preview.windowTitle(), u"Wysyłanie faktury do KSeF"_s);
    // The problems button stays disabled both without a list, as here, and with an empty one, as
    // checked next.
    EXPECT_FALSE(preview.BErrors->isEnabled());
    const QStringList none;
    preview.Errors = &none;
    preview.Offline = true;
    // Brings the caption and the button in line with the fields just set; the preview also has to
    // be refreshed like this when the list of problems changes.
    preview.UpdateInterface();
    EXPECT_FALSE(preview.BErrors->isEnabled());
    EXPECT_EQ(preview.windowTitle(), u"Wystawianie faktury offline KSeF"_s);

    const QStringList problems{u"Niezdefiniowany wymagany element \"Faktura::Fa::P_1\""_s};
    preview.Errors = &problems;
    preview.UpdateInterface();
    ASSERT_TRUE(preview.BErrors->isEnabled());
    bool shown = false;
    FUi.AnswerModal([&](QDialog& d) {
        EXPECT_EQ(&d, &errors);
        EXPECT_EQ(errors.parentWidget(), &preview);
        // The problems are shown here for viewing, so the window must not offer to continue from
        // them.
        EXPECT_FALSE(errors.ContinueMode);
        // The pointers are compared, not the texts: the window has to show the caller's own list.
        EXPECT_EQ(errors.Report, &problems);
        shown = true;
        return 2;
    });
    preview.BErrors->click();
    EXPECT_TRUE(shown);
    // While open, the errors window is a child of the preview, and it must be released afterwards.
    // Qt deletes the children of a destroyed widget, which would be fatal for an object living on
    // the stack.
    EXPECT_NE(errors.parentWidget(), &preview);
    preview.show();
    EXPECT_EQ(preview.BClose->text(), u"Anuluj"_s);
    EXPECT_EQ(preview.BOK->text(), u"Dalej >>"_s);
    SaveScreenshot(preview, u"ksef2-presend-preview"_s);
    // 1 tells the caller to go on with sending and 2 to stop. The preview is shown again on each
    // pass because a finished dialog hides itself.
    for (const auto& [button, result] : {std::pair{preview.BOK, 1}, std::pair{preview.BClose, 2}}) {
        preview.show();
        button->click();
        EXPECT_EQ(preview.result(), result);
        EXPECT_FALSE(preview.isVisible());
    }
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

} // namespace
