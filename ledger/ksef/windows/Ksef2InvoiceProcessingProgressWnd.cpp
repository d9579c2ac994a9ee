/*
 * Builds a window with an information line, two toggle buttons, a period label and a result frame,
 * stacked from top to bottom. Construction is all that happens here: captions are fixed texts, and
 * the in-progress button starts out checked. The widgets are children of the window, which deletes
 * them with itself.
 */
#include "Ksef2InvoiceProcessingProgressWnd.h"

#include "SelectResultFrame.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TKsef2InvoiceProcessingProgressWnd::TKsef2InvoiceProcessingProgressWnd(UiServices& ui,
                                                                       QWidget* parent)
    : TBaseForm(ui, parent)
{
    // Shows how far a task went.
    CloseQuestion().SetDropsNothing();
    setObjectName(u"Ksef2InvoiceProcessingProgressWnd"_s);
    setWindowTitle(u"Przetwarzanie dokumentów w KSeF"_s);
    resize(760, 480);
    auto* layout = new QVBoxLayout(this);
    LInfo = new QLabel(u"Dokumenty wysłane do KSeF w trakcie przetwarzania lub odrzucone."_s, this);
    LInfo->setObjectName(u"LInfo"_s);
    layout->addWidget(LInfo);
    auto* buttons = new QHBoxLayout;
    SBInProgress = new QToolButton(this);
    SBInProgress->setObjectName(u"SBInProgress"_s);
    SBInProgress->setText(u"W TRAKCIE"_s);
    SBInProgress->setCheckable(true);
    SBInProgress->setChecked(true);
    SBFailures = new QToolButton(this);
    SBFailures->setObjectName(u"SBFailures"_s);
    SBFailures->setText(u"NIEPOWODZENIA"_s);
    SBFailures->setCheckable(true);
    // A button group is exclusive by default: checking one button releases the other, and the
    // checked one cannot be clicked off, so one of the two stays down.
    auto* group = new QButtonGroup(this);
    group->addButton(SBInProgress);
    group->addButton(SBFailures);
    buttons->addWidget(SBInProgress);
    buttons->addWidget(SBFailures);
    buttons->addStretch();
    layout->addLayout(buttons);
    LPeriod = new QLabel(u"Okres:"_s, this);
    LPeriod->setObjectName(u"LPeriod"_s);
    layout->addWidget(LPeriod);
    SelectResultFrame = new TSelectResultFrame(ui, this);
    SelectResultFrame->setObjectName(u"SelectResultFrame"_s);
    // Stretch 1 gives the result frame the spare height when the window grows.
    layout->addWidget(SelectResultFrame, 1);
}
