// A program whose folder lacks pdfsignature.so: signing tells so in Polish and writes nothing.
#include "DocumentOutput.h"
#include "PdfSigner.h"
#include "TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(PdfSignerWithoutModule, TellsTheMissingLibraryAndWritesNothing)
{
    TempDir dir;
    dir.Write(u"in.pdf"_s, "%PDF-1.4\n");
    TPDFSignatureParams params;
    params.InputFileName = dir.File(u"in.pdf"_s);
    params.OutputFileName = dir.File(u"out.pdf"_s);
    params.SignatureFieldName = u"Podpis1"_s;
    try {
        SignPDF(params);
        ADD_FAILURE() << "signed";
    } catch (const EPrintingError& e) {
        EXPECT_TRUE(e.Message().startsWith(u"Nie można załadować biblioteki pdfsignature.so"_s))
            << e.Message().toStdString();
    }
    EXPECT_FALSE(QFile::exists(params.OutputFileName));
}

} // namespace
