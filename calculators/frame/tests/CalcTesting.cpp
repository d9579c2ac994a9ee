#include "CalcTesting.h"

#include "DocumentOutput.h"
#include "NumberUtils.h"
#include "PdfParams.h"
#include "PrintingTestEnvironment.h"

#include "ToolRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

QString ScratchFile(const QString& name)
{
    static QTemporaryDir dir;
    return dir.filePath(name);
}

} // namespace

void SetUpCalcTests()
{
    SetUpPrintingEnvironment();
    ResetApplicationPrinter(ScratchFile(u"printed.pdf"_s));
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    SetLanguageSeparatorsAvailable(false);
}

TestCalcEnvironment::TestCalcEnvironment() : Print(new RecordingPrint), Environment(Ui)
{
    Environment.Printing.reset(Print);
}

QString RenderToPdfText(const TScriptLines& markup, const QString& pdfName)
{
    ScriptedUi ui;
    DocumentOutput output(ui, nullptr);
    TPDFParams params;
    InitPDFParamsFromPrinter(params);
    const QString pdf = ScratchFile(pdfName);
    if (!output.SaveDocumentToPDF(markup, pdf, params, false))
        return {};
    QProcess p;
    p.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString XmllintErrors(const TScriptLines& markup)
{
    return XmllintComplaints(markup.join('\n'));
}

void SaveScreen(QWidget& window, const QString& name)
{
    const QString folder = qEnvironmentVariable("LG_SCREENS_DIR");
    if (folder.isEmpty())
        return;
    window.show();
    // Pending layout requests (a title set since) are laid out as the event loop would.
    QCoreApplication::processEvents();
    QDir().mkpath(folder);
    window.grab().save(QDir(folder).filePath(name + u".png"_s));
}
