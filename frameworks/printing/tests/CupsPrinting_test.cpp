// A page range printed on a real CUPS queue: a cupsd of the test's own on loopback, with a queue
// of the "Generic PDF Printer" driver writing each job to a file, checked with poppler's tools.
// In a program of its own: the CUPS library takes its server once per process.
#include "AppPrinter.h"
#include "DocumentOutput.h"
#include "DocumentPreview.h"
#include "PrintPreviewWnd.h"
#include "PrintRangeWnd.h"
#include "PrintingTestEnvironment.h"
#include "RequiredTools.h"
#include "ScriptedUi.h"
#include "TableScript.h"
#include "TempDir.h"
#include "ToolRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <QTcpServer>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr char kQueue[] = "LgTest";
constexpr char kDriver[] = "lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd";

// cupsd in the foreground from a configuration of the test's own (its folders, a port on
// loopback, no authentication), with one queue whose jobs end as a PDF file. Runs as root.
class Cupsd
{
public:
    Cupsd()
    {
        // The filters run as "lp": they must reach the spool under the test's folder.
        QFile::setPermissions(FDir.Path(), QFileDevice::Permissions(0x7755));
        for (const char* sub : {"spool", "tmp", "cache", "state", "log", "ppd", "out"})
            QDir(FDir.Path()).mkpath(QString::fromLatin1(sub));
        QFile::setPermissions(FDir.File(u"out"_s), QFileDevice::Permissions(0x7777));
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        FServer = u"127.0.0.1:%1"_s.arg(probe.serverPort());
        probe.close();
        FDir.Write(u"cupsd.conf"_s,
                   u"Listen %1\nLogLevel warn\nWebInterface No\nBrowsing No\n"
                   "DefaultAuthType None\n<Location />\nOrder allow,deny\n"
                   "Allow all\n</Location>\n<Policy default>\n<Limit All>\n"
                   "Order deny,allow\nAllow all\n</Limit>\n</Policy>\n"_s.arg(FServer)
                       .toUtf8());
        QString files = u"FileDevice Yes\nUser lp\nGroup lp\nSystemGroup root\n"
                        "ServerRoot %1\n"_s.arg(FDir.Path());
        const struct
        {
            const char* Key;
            const char* Path;
        } places[] = {{"RequestRoot", "spool"},        {"TempDir", "tmp"},
                      {"CacheDir", "cache"},           {"StateDir", "state"},
                      {"AccessLog", "log/access_log"}, {"ErrorLog", "log/error_log"},
                      {"PageLog", "log/page_log"}};
        for (const auto& place : places)
            files += QString::fromLatin1(place.Key) + u' ' +
                     FDir.File(QString::fromLatin1(place.Path)) + u'\n';
        FDir.Write(u"cups-files.conf"_s, files.toUtf8());
        FProcess.start(u"/usr/sbin/cupsd"_s, {u"-f"_s, u"-c"_s, FDir.File(u"cupsd.conf"_s), u"-s"_s,
                                              FDir.File(u"cups-files.conf"_s)});
        if (!FProcess.waitForStarted(10000))
            return;
        for (int i = 0; i < 200 && !Running(); ++i) {
            if (FProcess.state() == QProcess::NotRunning)
                return;
            QThread::msleep(50);
        }
        const ToolRun added = RunExternalTool(
            u"lpadmin"_s, {u"-h"_s, FServer, u"-p"_s, QString::fromLatin1(kQueue), u"-E"_s, u"-v"_s,
                           u"file://"_s + OutputFile(), u"-m"_s, QString::fromLatin1(kDriver)});
        FAddQueue = added.Complaint();
        FReady = added.Succeeded();
    }
    ~Cupsd()
    {
        FProcess.terminate();
        if (!FProcess.waitForFinished(10000)) {
            FProcess.kill();
            FProcess.waitForFinished(5000);
        }
    }
    Cupsd(const Cupsd&) = delete;
    Cupsd& operator=(const Cupsd&) = delete;

    bool Ready() const { return FReady; }
    QString Server() const { return FServer; }
    QString Failure() const { return FAddQueue + Log(); }
    // Where the queue writes each job (replacing the last one).
    QString OutputFile() const { return FDir.File(u"out/printed.pdf"_s); }
    // Waits until every job has ended; the output file then holds the last.
    bool AllJobsDone() const
    {
        for (int i = 0; i < 1200; ++i) {
            const ToolRun pending = RunExternalTool(
                u"lpstat"_s, {u"-h"_s, FServer, u"-W"_s, u"not-completed"_s, u"-o"_s});
            if (!pending.Succeeded())
                return false;
            if (pending.Out.trimmed().isEmpty())
                return true;
            QThread::msleep(50);
        }
        return false;
    }
    QString Log() const { return QString::fromUtf8(FDir.Read(u"log/error_log"_s)); }

    static bool Available()
    {
        return geteuid() == 0 && QFileInfo::exists(u"/usr/sbin/cupsd"_s) &&
               QFileInfo::exists(u"/usr/sbin/lpadmin"_s) &&
               QFileInfo::exists(u"/usr/bin/lpstat"_s) &&
               QFileInfo::exists(u"/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd"_s);
    }

private:
    bool Running() const
    {
        return RunExternalTool(u"lpstat"_s, {u"-h"_s, FServer, u"-r"_s})
            .Out.contains("scheduler is running");
    }

    TempDir FDir;
    QProcess FProcess;
    QString FServer;
    QString FAddQueue;
    bool FReady = false;
};

TScriptLines Table(int rows)
{
    QStringList cells{u"Lp."_s, u"Kontrahent"_s, u"Kwota"_s};
    for (int i = 1; i <= rows; ++i)
        cells << QString::number(i) << u"Zakład Usługowy nr %1"_s.arg(i) << u"100,00"_s;
    TTableScriptParams p;
    InitTableScriptParams(p);
    TScriptLines out;
    p.Fields = &cells;
    p.ColCount = 3;
    p.HasHeadingRow = true;
    p.Title = u"Zestawienie 1/2024"_s;
    p.Output = &out;
    p.OutputForm = tsPDF;
    EXPECT_TRUE(MakeTableScript(p));
    return out;
}

// Pages 2-2 of a document of three or more on the queue, chosen in the preview's range window,
// in Qt's print dialog and given by the caller; the next print has every page again.
TEST(CupsPrinting, APageRangePrintsOnlyThosePagesOnARealQueue)
{
    LG_REQUIRE(Cupsd::Available(),
               "cupsd, lpadmin and lpstat (cups, cups-client), the Generic PDF Printer driver "
               "(cups-filters) and a test run as root");
    const Cupsd cups;
    ASSERT_TRUE(cups.Ready()) << cups.Failure().toStdString();
    // Before the first printer is made: the CUPS library reads its server once.
    const ScopedEnv server("CUPS_SERVER", cups.Server().toUtf8());
    SetUpPrintingEnvironment();
    QPrinter& printer = ApplicationPrinter();
    const auto toTheQueue = [&printer] {
        ResetApplicationPrinter();
        printer.setOutputFileName(QString());
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(QString::fromLatin1(kQueue));
        SetPrintFileOfTheRun(false);
    };
    toTheQueue();
    ASSERT_EQ(printer.outputFormat(), QPrinter::NativeFormat);
    ASSERT_TRUE(printer.isValid());

    ScriptedUi ui;
    DocumentOutput output(ui, nullptr);
    TPrintRangeWnd range(ui);
    TPrintPreviewWnd preview(ui, range);
    const TScriptLines doc = Table(120);
    ASSERT_TRUE(output.PrintOrOfferPdf(doc, false));
    ASSERT_TRUE(cups.AllJobsDone());
    const int all = PdfInfoPageCount(cups.OutputFile());
    ASSERT_GE(all, 3) << cups.Log().toStdString();

    const auto inTheDialog = [&] {
        ui.AnswerModal([](QDialog& dialog) {
            dialog.show();
            dialog.findChild<QRadioButton*>(u"printRange"_s)->setChecked(true);
            dialog.findChild<QSpinBox*>(u"from"_s)->setValue(2);
            dialog.findChild<QSpinBox*>(u"to"_s)->setValue(2);
            dialog.accept();
            return dialog.result();
        });
    };
    const auto afterThePreview = [&](const std::function<void()>& choose) {
        ui.AnswerModal([&](QDialog&) {
            choose();
            return 1;
        });
        TScriptLines shown = doc;
        EXPECT_EQ(PreviewDocument(output, shown, false, preview, false), 1);
        return output.PrintOrOfferPdf(doc, false);
    };
    const struct
    {
        const char* Where;
        std::function<bool()> Print;
    } cases[] = {
        {"the preview's range window",
         [&] {
             return afterThePreview([&] {
                 ui.AnswerModal([&](QDialog&) {
                     range.SetPrintRange(TPrintRangeWnd::prPageNums);
                     range.SetPageFrom(2);
                     range.SetPageTo(2);
                     return 1;
                 });
                 preview.RangeClick();
             });
         }},
        {"the print dialog from the preview",
         [&] {
             return afterThePreview([&] {
                 inTheDialog();
                 preview.PrinterClick();
             });
         }},
        {"the print dialog of a window's printer button",
         [&] {
             inTheDialog();
             QPrintDialog dialog(&printer);
             ui.RunModal(dialog);
             return output.PrintOrOfferPdf(doc, false);
         }},
        {"given by the caller", [&] { return output.PrintOrOfferPdf(doc, false, 2, 2); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Where);
        toTheQueue();
        QFile::remove(cups.OutputFile());
        ASSERT_TRUE(c.Print());
        ASSERT_TRUE(cups.AllJobsDone());
        EXPECT_EQ(PdfInfoPageCount(cups.OutputFile()), 1) << cups.Log().toStdString();
        const QString text = PdfToText(cups.OutputFile());
        EXPECT_TRUE(text.contains(u"Zakład Usługowy nr 60"_s)) << text.toStdString();
        EXPECT_FALSE(text.contains(u"Zakład Usługowy nr 20"_s));

        toTheQueue();
        ASSERT_TRUE(output.PrintOrOfferPdf(doc, false));
        ASSERT_TRUE(cups.AllJobsDone());
        EXPECT_EQ(PdfInfoPageCount(cups.OutputFile()), all);
    }
    EXPECT_TRUE(ui.ScriptUsedUp());
    ResetApplicationPrinter();
}

} // namespace
