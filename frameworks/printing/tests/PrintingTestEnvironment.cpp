#include "PrintingTestEnvironment.h"

#include "AppPrinter.h"
#include "GuiLingo.h"
#include "Languages.h"
#include "RendererBinding.h"
#include "TextcodecUnit.h"
#include "ToolRun.h"

#include <QDir>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

void SetUpPrintingEnvironment()
{
    static const bool done = [] {
        InitTextcodec(QStringLiteral(LG_BINARY_DIR "/textcodec.so"));
        InitGUILingo(QStringLiteral(LG_BINARY_DIR "/lingo.so"));
        InstallProgramLanguageResources();
        LoadEmbeddedGUILang(kMainProgramLanguageCode, kMainProgramLanguageParts);
        if (TLanguageRecord* polish = GUILanguages().FindByCode(kMainProgramLanguageCode)) {
            polish->Activate();
            polish->Load();
        }
        InitTypesetter(QStringLiteral(LG_BINARY_DIR "/typeset.so"));
        return true;
    }();
    (void)done;
    ResetApplicationPrinter();
}

void ResetApplicationPrinter(const QString& outputFile)
{
    QPrinter& printer = ApplicationPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(outputFile.isEmpty()
                                  ? QDir::temp().filePath(QStringLiteral("lg-printing-test.pdf"))
                                  : outputFile);
    printer.setResolution(254);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    SetPrintFileOfTheRun(true);
}

QString PopplerToolOutput(const QString& tool, const QStringList& args)
{
    const ToolRun run = RunExternalTool(tool, args);
    if (!run.Succeeded())
        ADD_FAILURE() << tool.toStdString() << ' ' << args.join(u' ').toStdString() << ": "
                      << run.Complaint().toStdString();
    return QString::fromUtf8(run.Out);
}

int PdfInfoPageCount(const QString& pdf)
{
    const QString info = PopplerToolOutput(u"pdfinfo"_s, {pdf});
    const QRegularExpressionMatch pages =
        QRegularExpression(u"^Pages:\\s+(\\d+)$"_s, QRegularExpression::MultilineOption)
            .match(info);
    if (!pages.hasMatch()) {
        ADD_FAILURE() << "pdfinfo tells no page count of " << pdf.toStdString() << ":\n"
                      << info.toStdString();
        return -1;
    }
    return pages.captured(1).toInt();
}

QString PdfToText(const QString& pdf, const QStringList& options)
{
    return PopplerToolOutput(u"pdftotext"_s, options + QStringList{pdf, u"-"_s});
}

QString PdfLayoutText(const QString& pdf)
{
    return PdfToText(pdf, {u"-layout"_s});
}
