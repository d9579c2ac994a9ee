/*
 * Writes the body of an internal purchase or sale receipt; ReceiptScript::Make calls it between
 * header and footer, so FReceipt, with its document and receipt data, must be set before Make
 * runs.
 */
#include "InternalReceiptScript.h"

#include "BasicDocument.h"

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

const TBasicDocumentData* TInternalReceiptScript::DocumentData() const
{
    return FReceipt->DocumentData;
}

void TInternalReceiptScript::GenerateBody()
{
    const TBasicDocumentData& document = *FReceipt->DocumentData;
    const TInternalReceiptData& data = *FReceipt->ReceiptData;
    const std::uint32_t kind = document.DocumentType.GetValue();
    // Kind 1 is a purchase and 2 a sale; with another kind the title is empty, yet WriteHeading
    // still prints the number.
    WriteHeading(kind == 1   ? u"DOWÓD WEWNĘTRZNY ZAKUPU"_s
                 : kind == 2 ? u"DOWÓD WEWNĘTRZNY SPRZEDAŻY"_s
                             : QString());
    FOutput->append(
        "<p>" +
        StrForRenderW(u"Data wystawienia: "_s + SystemShortDate(document.IssueDate.GetValue())) +
        "</p><p>" +
        StrForRenderW(u"Data operacji: "_s + SystemShortDate(data.TransactionDate.GetValue())) +
        "\r\n</p><p>" + StrForRenderW(u"Kwota: "_s + PrintoutAmount(data.Amount.GetValue())) +
        " PLN</p><p>" + StrForRenderW(u"Tytułem: "_s + data.Title.GetValue()) + "</p>");
    WriteNotesAndSignature();
}
