#include "PrintingTestEnvironment.h"

#include "AppPrinter.h"
#include "GuiLingo.h"
#include "Languages.h"
#include "RendererBinding.h"
#include "TextcodecUnit.h"

#include <QDir>
#include <QPageSize>
#include <QPrinter>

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
