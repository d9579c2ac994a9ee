#include "PrintResultsFrm.h"

#include "CalcPrintServices.h"

#include <QHBoxLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace Calcframe {

TPrintResultsFrame::TPrintResultsFrame(CalcPrintServices& print, QWidget* parent)
    : QFrame(parent), FPrint(print)
{
    setObjectName(u"PrintResultsFrame"_s);
    setMinimumSize(320, 23);
    const auto button = [this](const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setEnabled(false);
        return b;
    };
    FPrinterButton = button(u"BPrinter"_s, u"Drukarka..."_s);
    FPreviewButton = button(u"BPreview"_s, u"Podgląd..."_s);
    FPrintButton = button(u"BPrint"_s, u"Drukuj..."_s);
    FPdfButton = button(u"BPdf"_s, u"PDF..."_s);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    layout->addWidget(FPrinterButton);
    layout->addWidget(FPreviewButton);
    layout->addWidget(FPrintButton);
    layout->addWidget(FPdfButton);
    connect(FPrintButton, &QPushButton::clicked, this, &TPrintResultsFrame::BPrintClick);
    connect(FPreviewButton, &QPushButton::clicked, this, &TPrintResultsFrame::BPreviewClick);
    connect(FPrinterButton, &QPushButton::clicked, this, &TPrintResultsFrame::BPrinterClick);
    connect(FPdfButton, &QPushButton::clicked, this, &TPrintResultsFrame::BPdfClick);
    QFrame::setEnabled(false);
}

void TPrintResultsFrame::SetEnabled(bool value)
{
    FPrinterButton->setEnabled(value);
    FPreviewButton->setEnabled(value);
    FPrintButton->setEnabled(value);
    FPdfButton->setEnabled(value);
    QFrame::setEnabled(value);
}

void TPrintResultsFrame::ClearDocument()
{
    FDocument.clear();
    SetEnabled(false);
}

bool TPrintResultsFrame::MayGoOut()
{
    // Settling a field may take a text that clears the document of the result before it.
    return (!FGate || FGate()) && !FDocument.isEmpty();
}

void TPrintResultsFrame::BPrintClick()
{
    if (MayGoOut())
        FPrint.Print(FDocument);
}

void TPrintResultsFrame::BPreviewClick()
{
    if (MayGoOut() && FPrint.Preview(FDocument) == 1)
        FPrint.Print(FDocument);
}

void TPrintResultsFrame::BPdfClick()
{
    if (MayGoOut())
        FPrint.SavePdf(FDocument);
}

void TPrintResultsFrame::BPrinterClick()
{
    FPrint.PrinterSetup(window());
}

} // namespace Calcframe
