/*
 * Drives the QR code preview window through scripted desktop services: caption, saving as an
 * image, opening a link and copying the text. A test sets the public fields and calls ShowCode,
 * which builds CodeBitmap and the cursor from them. The window's handlers are then called directly
 * and the recorded questions compared.
 */
#include "QrCodePreviewWnd.h"
#include "WindowsTestSupport.h"

#include "ScriptedUi.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class QrCodePreview : public testing::Test
{
protected:
    static void SetUpTestSuite() { LoadPolishTexts(); }
    ScriptedUi Ui;
    TQrCodePreviewWnd Wnd{Ui};
};

// Spaces around the title are trimmed, and with no content there is no bitmap.
TEST_F(QrCodePreview, CaptionCarriesTheTitle)
{
    Wnd.ShowCode();
    EXPECT_EQ(Wnd.windowTitle(), u"Kod QR"_s);
    Wnd.Title = u" FA/1/2025 "_s;
    Wnd.ShowCode();
    EXPECT_EQ(Wnd.windowTitle(), u"Kod QR [FA/1/2025]"_s);
    EXPECT_TRUE(Wnd.CodeBitmap.isNull());
}

// Writes the image and has the external zbarimg program read it back, so that program must be
// installed for the test to pass.
TEST_F(QrCodePreview, SavedPngDecodesBackToTheContent)
{
    const QString content =
        u"https://ksef-test.mf.gov.pl/client-app/invoice/1111111111/14-08-2025/abc"_s;
    Wnd.Content = content;
    Wnd.Title = u"FA/1/2025"_s;
    Wnd.ShowCode();
    ASSERT_FALSE(Wnd.CodeBitmap.isNull());
    QTemporaryDir dir;
    const QString path = dir.filePath(u"kod.png"_s);
    Ui.AnswerSaveFile(FileDialogResult{{path}, 1});
    Wnd.BSaveImageClick();
    // Slashes cannot stand in a file name, so the proposed name has underscores instead.
    EXPECT_EQ(Ui.Questions()[0].File.FileName, u"FA_1_2025"_s);
    const QImage saved(path);
    // One pixel of CodeBitmap becomes a 10 × 10 block in the file.
    EXPECT_EQ(saved.size(), Wnd.CodeBitmap.size() * 10);

    QProcess zbar;
    zbar.start(u"zbarimg"_s, {u"--quiet"_s, u"--raw"_s, path});
    ASSERT_TRUE(zbar.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(zbar.readAllStandardOutput()).trimmed(), content);

    Wnd.resize(400, 472);
    Wnd.show();
    SaveScreenshot(Wnd, u"QrCodePreviewWnd"_s);
}

// A click opens something only if the content is a web link and IsLink is set; either one missing
// leaves the click without effect.
TEST_F(QrCodePreview, OnlyWebLinksAreOpenedAndTheQuestionShowsThem)
{
    Wnd.Content = u"file:///home/user/.bashrc"_s;
    Wnd.ShowCode();
    Wnd.PaintBoxClick();
    EXPECT_TRUE(Ui.Questions().empty());
    EXPECT_EQ(Wnd.PaintBox->cursor().shape(), Qt::ArrowCursor);

    Wnd.Content = u"https://example.com/faktura"_s;
    Wnd.IsLink = false;
    Wnd.ShowCode();
    Wnd.PaintBoxClick();
    EXPECT_TRUE(Ui.Questions().empty());

    Wnd.IsLink = true;
    Wnd.ShowCode();
    EXPECT_EQ(Wnd.PaintBox->cursor().shape(), Qt::PointingHandCursor);
    Ui.AnswerMessage(kIdNo);
    Wnd.PaintBoxClick();
    ASSERT_EQ(Ui.Questions().size(), 1u);
    EXPECT_TRUE(Ui.Questions()[0].Text.contains(u"https://example.com/faktura"_s));
    Ui.AnswerMessage(kIdYes);
    Wnd.PaintBoxClick();
    // Three entries: the question answered No, the same question answered Yes, and the opening
    // that follows Yes.
    ASSERT_EQ(Ui.Questions().size(), 3u);
    EXPECT_EQ(Ui.Questions()[2].Kind, ScriptedUi::AskKind::ShellOpen);
    EXPECT_EQ(Ui.Questions()[2].Text, u"https://example.com/faktura"_s);
}

TEST_F(QrCodePreview, CopiesTheText)
{
    Wnd.Content = u"Zażółć"_s;
    Wnd.BCopyTextClick();
    EXPECT_EQ(Ui.ClipboardText(), u"Zażółć"_s);
}

} // namespace
