/*
 * Shows how a preview, print or PDF run is going and lets the user stop it. The running task calls
 * Start once, GoOn between its steps and Finish at the end. GoOn returns FStatus, which Start and
 * showEvent set to true and CancelEdits sets to false, so a stop takes effect at the task's next
 * GoOn, not in the middle of a step.
 */
#include "PreviewProgressWnd.h"

#include "GuiLingo.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TPreviewProgressWnd::TPreviewProgressWnd(QWidget* parent) : TBaseForm(parent)
{
    // Shows how far a task went.
    CloseQuestion().SetDropsNothing();
    setObjectName(u"PreviewProgressWnd"_s);
    // CustomizeWindowHint with just the title hint leaves out the close button.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint);
    setWindowTitle(u"Podgląd"_s);
    auto* layout = new QVBoxLayout(this);
    FMessage = new QLabel(u"Trwa generowanie podglądu dokumentu..."_s, this);
    FMessage->setObjectName(u"LMessage"_s);
    FCancel = new QPushButton(u"Anuluj"_s, this);
    FCancel->setObjectName(u"BCancel"_s);
    layout->addWidget(FMessage);
    layout->addWidget(FCancel, 0, Qt::AlignHCenter);
    connect(FCancel, &QPushButton::clicked, this, &TPreviewProgressWnd::BCancelClick);
}

void TPreviewProgressWnd::SetTexts(const QString& caption, const QString& message)
{
    setWindowTitle(caption);
    FMessage->setText(message);
}

void TPreviewProgressWnd::SetForPreview()
{
    SetTexts(GTL_LngStrW("PREVIEWPROGRESSWND", "PreviewCaption"),
             GTL_LngStrW("PREVIEWPROGRESSWND", "PreviewMessage"));
}

void TPreviewProgressWnd::SetForPrinting()
{
    SetTexts(GTL_LngStrW("PREVIEWPROGRESSWND", "PrintCaption"),
             GTL_LngStrW("PREVIEWPROGRESSWND", "PrintMessage"));
}

void TPreviewProgressWnd::SetForPDF()
{
    SetTexts(GTL_LngStrW("PREVIEWPROGRESSWND", "PDFCaption"),
             GTL_LngStrW("PREVIEWPROGRESSWND", "PDFMessage"));
}

void TPreviewProgressWnd::Start(Operation operation)
{
    switch (operation) {
    case Operation::Preview:
        SetForPreview();
        break;
    case Operation::Printing:
        SetForPrinting();
        break;
    case Operation::Pdf:
        SetForPDF();
        break;
    }
    // Set here as well as in showEvent, because a window that is already visible gets no show
    // event and would keep the stop of an earlier run.
    FStatus = true;
    CenterOnDesktop();
    show();
}

bool TPreviewProgressWnd::GoOn()
{
    // The task holds the GUI thread, so a click on Cancel is delivered here or not at all. Other
    // pending events run too, so handlers may execute in the middle of the task.
    QCoreApplication::processEvents();
    return FStatus;
}

void TPreviewProgressWnd::Finish()
{
    hide();
}

void TPreviewProgressWnd::showEvent(QShowEvent* event)
{
    FStatus = true;
    TBaseForm::showEvent(event);
    FCancel->setFocus();
}

void TPreviewProgressWnd::BCancelClick()
{
    reject();
}
