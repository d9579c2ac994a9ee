/*
 * Writes the body of a receipt that changes costs: heading, issue date, month, amount and source
 * document, then the notes and signature. The document type chooses between the wording for a
 * decrease and the one for an increase. FReceipt with its DocumentData and Data must be set before
 * the body is generated.
 */
#include "CostUpdateReceiptScript.h"

#include "BasicDocument.h"
#include "CostUpdateReceipt.h"

#include "StringUtils.h"

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

const TBasicDocumentData* TCostUpdateReceiptScript::DocumentData() const
{
    return FReceipt->DocumentData;
}

void TCostUpdateReceiptScript::GenerateBody()
{
    const TBasicDocumentData& document = *FReceipt->DocumentData;
    const TCostUpdateReceiptData& data = *FReceipt->Data;
    const std::uint32_t kind = document.DocumentType.GetValue();
    // Types 3 and 5 share the wording for lower costs or higher revenue; type 4 has the heading
    // for an increase.
    const bool decrease = kind == 3 || kind == 5;
    WriteHeading(kind == 4  ? u"DOWÓD ZWIĘKSZENIA KOSZTÓW"_s
                 : decrease ? u"DOWÓD ZMNIEJSZENIA KOSZTÓW  / ZWIĘKSZENIA PRZYCHODÓW"_s
                            : QString());
    FOutput->append(
        "<p>" +
        StrForRenderW(u"Data wystawienia: "_s + SystemShortDate(document.IssueDate.GetValue())) +
        "</p>");
    // The month is padded to two digits: month 3 of 2024 gives "03.2024".
    const QString month = PadLeft(QString::number(data.UpdateMonth.GetValue()), u'0', 2) + u'.' +
                          QString::number(data.UpdateYear.GetValue());
    const QString amount = PrintoutAmount(data.Amount.GetValue());
    // Built once because both branches print it; only an increase adds the proof of payment after
    // it.
    const QByteArray source =
        "<p>" +
        StrForRenderW(u"Faktura / rachunek / umowa, z której wynika kwota: "_s +
                      data.Invoice.GetValue()) +
        "</p>";
    if (decrease)
        FOutput->append(
            "<p>" +
            StrForRenderW(u"Miesiąc zmniejszenia kosztów / zwiększenia przychodów: "_s + month) +
            "\r\n</p><p>\r\n" +
            StrForRenderW(u"Kwota zmniejszenia kosztów / zwiększenia przychodów: "_s + amount) +
            " PLN</p>" + source);
    else
        FOutput->append(
            "<p>" + StrForRenderW(u"Miesiąc zwiększenia kosztów: "_s + month) + "\r\n</p><p>\r\n" +
            StrForRenderW(u"Kwota zwiększenia kosztów: "_s + amount) + " PLN</p>" + source +
            "<p>\r\n" +
            StrForRenderW(u"Dowód uregulowania zobowiązania: "_s + data.PaymentReceipt.GetValue()) +
            "</p>");
    WriteNotesAndSignature();
}
