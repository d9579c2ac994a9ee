// The JPK XML confirmation: the lines shown from a private temporary file that goes when the
// window closes, and the results.
#include "JpkXmlConfirmWnd.h"
#include "WindowsTestSupport.h"
#include "XmlViewFile.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QStringList kLines{u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"_s,
                         u"<JPK><Nazwa>Zażółć</Nazwa></JPK>"_s};

} // namespace

TEST(JpkXmlConfirmWndTest, ShowsTheLinesFromAPrivateFileThatClosingDeletes)
{
    LoadPolishTexts();
    struct Case
    {
        const char* Button;
        int Result;
    };
    for (const Case c : {Case{"BConfirm", 1}, Case{"BCancel", 2}, Case{"close", 2}}) {
        SCOPED_TRACE(c.Button);
        TJpkXmlConfirmWnd window;
        window.ShowXml(kLines);
        const QString path = window.TempFileName;
        ASSERT_FALSE(path.isEmpty());
        EXPECT_TRUE(path.startsWith(QDir::tempPath()));
        EXPECT_EQ(Read(path), (kLines.join(u"\r\n"_s) + u"\r\n"_s).toUtf8());
        EXPECT_EQ(QFile::permissions(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadUser | QFileDevice::WriteUser);
        EXPECT_EQ(window.GetLocationURL(), u"file://"_s + path);
        EXPECT_EQ(window.Browser->toPlainText().toStdString(),
                  (kLines.join(u'\n') + u'\n').toStdString());
        EXPECT_TRUE(window.Browser->isReadOnly());
        window.show();
        if (qstrcmp(c.Button, "BConfirm") == 0)
            SaveScreenshot(window, u"JpkXmlConfirmWnd"_s);
        if (qstrcmp(c.Button, "close") == 0)
            window.close();
        else
            window.findChild<QPushButton*>(QString::fromLatin1(c.Button))->click();
        EXPECT_EQ(window.result(), c.Result);
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_TRUE(window.TempFileName.isEmpty());
    }
}

TEST(JpkXmlConfirmWndTest, ASecondShowingReplacesTheFirstFile)
{
    TJpkXmlConfirmWnd window;
    window.ShowXml(kLines);
    const QString first = window.TempFileName;
    window.ShowXml({u"<JPK/>"_s});
    const QString second = window.TempFileName;
    EXPECT_NE(first, second);
    EXPECT_FALSE(QFile::exists(first));
    EXPECT_TRUE(QFile::exists(second));
    window.show();
    window.close();
    EXPECT_FALSE(QFile::exists(second));
}

TEST(JpkXmlConfirmWndTest, PathsWithSpacesReachTheBrowserUnchanged)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"plik z odstępami.xml"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<JPK/>");
    file.close();
    TJpkXmlConfirmWnd window;
    window.Navigate(u"file://"_s + path);
    EXPECT_EQ(window.GetLocationURL(), u"file://"_s + path);
    EXPECT_EQ(window.Browser->toPlainText(), u"<JPK/>"_s);
    // A file that cannot be deleted keeps its name.
    window.TempFileName = dir.filePath(u"gone.tmp"_s);
    window.FormClose();
    EXPECT_EQ(window.TempFileName, dir.filePath(u"gone.tmp"_s));
}

// A file that cannot be deleted when the window closes is deleted when the program ends.
TEST(JpkXmlConfirmWndTest, AFileThatStaysOnCloseGoesAtTheEnd)
{
    QTemporaryDir dir;
    QString path = dir.filePath(u"podgląd.tmp"_s);
    // A folder of the name cannot be deleted as a file, not even by root.
    ASSERT_TRUE(QDir().mkdir(path));
    DeleteXmlViewFile(path);
    EXPECT_FALSE(path.isEmpty());
    DeleteLeftoverXmlViewFiles(); // still not possible: kept for the next try
    ASSERT_TRUE(QDir().rmdir(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    DeleteLeftoverXmlViewFiles();
    EXPECT_FALSE(QFile::exists(path));
}
