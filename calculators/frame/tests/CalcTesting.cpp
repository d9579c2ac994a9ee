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
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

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
    if (!output.SaveDocumentToPDF(markup, pdf, params, false)) {
        ADD_FAILURE() << "the markup was not saved to " << pdf.toStdString();
        return {};
    }
    return PdfLayoutText(pdf);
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
