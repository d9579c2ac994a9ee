/*
 * Runs the steps that receipts have in common and leaves the body and the document data to the
 * derived class. Make takes the title from that data before writing, and GenerateBody can call
 * WriteHeading and WriteNotesAndSignature for the shared parts.
 */
#include "ReceiptScript.h"

#include "AppSettings.h"
#include "BasicDocument.h"

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

void ReceiptScript::LoadLayoutParams(const TMySettings& settings)
{
    FLayoutParams->Assign(settings.InternalReceiptLayout());
}

void ReceiptScript::Make(TScriptLines& output)
{
    BeginDocument(output);
    ApplyLayoutParams();
    SetMetrics();
    // DocumentData must already return a document here, as the title is its number.
    FTitle = DocumentData()->SeqNo.GetValue();
    GenerateStyles();
    GenerateHeader();
    GenerateBody();
    GenerateFooter();
}

void ReceiptScript::GenerateStyles()
{
    FStyles.append(HeadingStyle("h1", "1ln"));
}

void ReceiptScript::WriteHeading(const QString& heading)
{
    FOutput->append(R"(<div class="h1">)" + StrForRenderW(heading) + "\r\n" +
                    StrForRenderW(u"nr "_s + DocumentData()->SeqNo.GetValue()) + "</div>");
}

void ReceiptScript::WriteNotesAndSignature()
{
    const QString notes = DocumentData()->Remarks.GetValue();
    // Empty remarks leave no paragraph, while the signature box follows either way.
    if (!notes.isEmpty())
        FOutput->append("<p>\r\n" + StrForRenderW(notes) + "</p>");
    FOutput->append(
        R"(<div margin-top="8ln" border-top="0.1mm" height="1cm" width="40%" align="right" )"
        R"(padding-top="0.25cm" textalign="center">)" +
        StrForRenderW(u"podpis wystawcy"_s) + "</div>");
}
