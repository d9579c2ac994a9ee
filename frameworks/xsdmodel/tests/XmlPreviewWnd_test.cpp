// The XML preview: the file as text, filled in pieces, its size in the label.
#include "FileSystemFaults.h"
#include "NumberUtils.h"
#include "TempDir.h"
#include "WindowsTestSupport.h"
#include "XmlFrame.h"
#include "XmlPreviewWnd.h"
#include "XsdViewerTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

TEST(XmlPreviewWndTest, SizeTexts)
{
    EXPECT_EQ(XmlFileSizeText(0), FloatToText(0.0, 2, true, false) + u'K');
    EXPECT_EQ(XmlFileSizeText(1536), FloatToText(1.5, 2, true, false) + u'K');
    EXPECT_EQ(XmlFileSizeText(1048576), FloatToText(1024.0, 2, true, false) + u'K');
}

TEST(XmlPreviewWndTest, ShowsTheFileAsTextWithoutFetchingAnything)
{
    LoadPolishTexts();
    QTemporaryDir dir;
    // A reply that names a style sheet and an outside entity: shown as it stands.
    const QByteArray reply =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<?xml-stylesheet type=\"text/xsl\" href=\"http://198.51.100.7/x.xsl\"?>\n"
        "<!DOCTYPE r [<!ENTITY e SYSTEM \"http://198.51.100.7/e\">]>\n"
        "<r><nazwa>Zażółć gęślą jaźń</nazwa>&e;</r>\n";
    const QString path = WriteFile(dir, u"reply.xml"_s, reply);
    TXmlPreviewWnd window;
    window.FileName = path;
    ASSERT_TRUE(window.ShowFile());
    window.XmlFrame->FinishLoading();
    EXPECT_EQ(window.XmlFrame->WebBrowser->toPlainText(), QString::fromUtf8(reply));
    EXPECT_TRUE(window.XmlFrame->WebBrowser->isReadOnly());
    EXPECT_TRUE(window.LFileSize->text().contains(XmlFileSizeText(reply.size())))
        << window.LFileSize->text().toStdString();
    window.show();
    SaveScreenshot(window, u"XmlPreviewWnd"_s);

    // A missing file changes nothing.
    const QString shown = window.LFileSize->text();
    window.FileName = dir.filePath(u"none.xml"_s);
    EXPECT_FALSE(window.ShowFile());
    EXPECT_EQ(window.LFileSize->text(), shown);
    EXPECT_EQ(window.XmlFrame->WebBrowser->toPlainText(), QString::fromUtf8(reply));
}

TEST(XmlPreviewWndTest, TextIsDecodedAsTheFileSays)
{
    QTemporaryDir dir;
    const QString text = u"<r>Zażółć</r>"_s;
    struct Case
    {
        const char* Name;
        QByteArray Bytes;
    };
    const Case cases[] = {
        {"utf-8", "<?xml version=\"1.0\"?>" + text.toUtf8()},
        {"latin-2", "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>" +
                        QStringEncoder("ISO-8859-2").encode(text)},
        {"utf-16 with a mark",
         QStringEncoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom)
             .encode(u"<?xml version=\"1.0\"?>"_s + text)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TXmlFrame frame;
        frame.FileName = WriteFile(dir, QString::fromLatin1(c.Name), c.Bytes);
        ASSERT_TRUE(frame.ShowFile());
        frame.FinishLoading();
        EXPECT_TRUE(frame.WebBrowser->toPlainText().endsWith(text))
            << frame.WebBrowser->toPlainText().toStdString();
    }
}

TEST(XmlPreviewWndTest, LargeFilesFillWhileIdle)
{
    QTemporaryDir dir;
    QByteArray big = "<r>";
    while (big.size() < 1024 * 1024)
        big += "<w>ąę</w>\n"; // pieces split inside characters too
    big += "</r>";
    TXmlFrame frame;
    frame.FileName = WriteFile(dir, u"big.xml"_s, big);
    ASSERT_TRUE(frame.ShowFile());
    EXPECT_FALSE(frame.Loaded());
    for (int i = 0; i < 100 && !frame.Loaded(); ++i)
        QTest::qWait(5);
    frame.FinishLoading();
    EXPECT_EQ(frame.WebBrowser->toPlainText(), QString::fromUtf8(big));
}

// Lines end in CR LF in the files the program writes; a pair that falls between two pieces is
// still one line end.
TEST(XmlPreviewWndTest, CrLfBetweenTwoPiecesIsOneLineEnd)
{
    QTemporaryDir dir;
    QByteArray bytes(256 * 1024 - 1, 'a');
    bytes += "\r\nb\r\n";
    TXmlFrame frame;
    frame.FileName = WriteFile(dir, u"crlf.xml"_s, bytes);
    ASSERT_TRUE(frame.ShowFile());
    frame.FinishLoading();
    EXPECT_EQ(frame.WebBrowser->blockCount(), 3);
    EXPECT_TRUE(frame.WebBrowser->toPlainText().endsWith(u"a\nb\n"_s));
}

// What the file system gives in short reads is the whole file; a read that fails on the way
// shows why, never the bytes before it as if they were the file.
TEST(XmlPreviewWndTest, TheFileIsShownWholeOrNotAtAll)
{
    LoadPolishTexts();
    QTemporaryDir dir;
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<JPK>";
    while (bytes.size() < 3000)
        bytes += "<Wiersz>Zażółć</Wiersz>\r\n";
    bytes += "</JPK>\r\n";
    const QString path = WriteFile(dir, u"jpk.xml"_s, bytes);
    const QByteArray canonical = QFile::encodeName(QFileInfo(path).canonicalFilePath());
    const QString whole = QString::fromUtf8(bytes).replace(u"\r\n"_s, u"\n"_s);
    const auto at = [&](qsizetype offset) { return QByteArray::number(offset) + ':' + canonical; };
    struct Case
    {
        const char* Name;
        int BytesPerRead;
        std::optional<QByteArray> Failure;
    };
    const Case cases[] = {
        {"one byte a read", 1, std::nullopt},
        {"nine bytes a read", 9, std::nullopt},
        {"a read failing at the end", 7, at(bytes.size() - 9)},
        {"a read failing midway", 4096, at(bytes.size() / 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const ScopedEnv shortReads(kShortReadVariable,
                                   QByteArray::number(c.BytesPerRead) + ':' + canonical);
        const ScopedEnv failure(kReadFaultVariable, c.Failure);
        TXmlFrame frame;
        frame.FileName = path;
        EXPECT_TRUE(frame.ShowFile());
        frame.FinishLoading();
        const QString shown = frame.WebBrowser->toPlainText();
        if (!c.Failure) {
            EXPECT_EQ(shown, whole);
        } else {
            EXPECT_FALSE(shown.contains(u"<JPK>"_s)) << shown.toStdString();
            EXPECT_TRUE(shown.startsWith(u"Nie można odczytać pliku"_s)) << shown.toStdString();
            EXPECT_TRUE(shown.contains(path)) << shown.toStdString();
        }
    }
}

TEST(XmlPreviewWndTest, UnreadableFileStillShowsWithUnknownSize)
{
    LoadPolishTexts();
    QTemporaryDir dir;
    // A name that exists but reads as no file.
    const QString path = dir.filePath(u"folder.xml"_s);
    ASSERT_TRUE(QDir().mkdir(path));
    TXmlPreviewWnd window;
    window.FileName = path;
    EXPECT_TRUE(window.ShowFile());
    EXPECT_TRUE(window.LFileSize->text().contains(u"???"_s))
        << window.LFileSize->text().toStdString();
}

} // namespace
