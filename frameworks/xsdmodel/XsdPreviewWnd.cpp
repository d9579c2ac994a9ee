/*
 * Builds a preview window from a frame that takes all spare space and a fixed-height panel with
 * the close button under it. The constructor only lays out the controls. The tree is filled later,
 * when ShowStructure hands the binding held in Structure to the frame.
 */
#include "XsdPreviewWnd.h"

#include "XsdFrame.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TXsdPreviewWnd::TXsdPreviewWnd(QWidget* parent) : TBaseForm(parent)
{
    // A view: nothing shown here is kept.
    CloseQuestion().SetDropsNothing();
    setObjectName(u"XsdPreviewWnd"_s);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont font(u"Segoe UI"_s);
    font.setPixelSize(12);
    setFont(font);
    XsdFrame = new TXsdFrame(this);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(u"Panel1"_s);
    // 46 is the button's height plus the panel's margins: 9 + 26 + 11.
    Panel1->setFixedHeight(46);
    BClose = new QPushButton(u"Zamknij"_s, Panel1);
    BClose->setObjectName(u"BClose"_s);
    BClose->setAutoDefault(false);
    BClose->setFixedSize(79, 26);
    // The button keeps to the panel's top right corner as the window grows.
    auto* buttons = new QHBoxLayout(Panel1);
    buttons->setContentsMargins(10, 9, 11, 11);
    buttons->addStretch(1);
    buttons->addWidget(BClose, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(XsdFrame, 1);
    layout->addWidget(Panel1);
    connect(BClose, &QPushButton::clicked, this, &TXsdPreviewWnd::BCloseClick);
    resize(624, 441);
}

// The frame needs its binding before RebuildTree runs. UpdateInterface comes last, so a derived
// window adjusts its controls after the tree is rebuilt.
void TXsdPreviewWnd::ShowStructure()
{
    XsdFrame->Structure = Structure;
    XsdFrame->RebuildTree();
    UpdateInterface();
}
