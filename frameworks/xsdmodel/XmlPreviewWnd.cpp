/*
 * Builds a dialog with an XML text view above a fixed-height strip that holds the file size and a
 * close button, then fills both from one file name. The caller sets FileName before ShowFile,
 * which hands the name to the frame first and measures the file only once the frame has accepted
 * it. The widgets are parented to the window or to the strip, so Qt deletes them with it.
 */
#include "XmlPreviewWnd.h"

#include "GuiLingo.h"
#include "XmlFrame.h"
#include "XsdViewerTexts.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TXmlPreviewWnd::TXmlPreviewWnd(QWidget* parent) : TBaseForm(parent)
{
    // A view: nothing shown here is kept.
    CloseQuestion().SetDropsNothing();
    setObjectName(u"XmlPreviewWnd"_s);
    setWindowTitle(u"Dokument XML"_s);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMaximizeButtonHint);
    setMinimumSize(200, 200);
    QFont font(u"Tahoma"_s);
    font.setPixelSize(11);
    setFont(font);
    XmlFrame = new TXmlFrame(this);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(u"Panel1"_s);
    Panel1->setFixedHeight(46);
    LFileSize = new QLabel(u"Rozmiar pliku:"_s, Panel1);
    LFileSize->setObjectName(u"LFileSize"_s);
    QFont labelFont(u"Arial"_s);
    labelFont.setPixelSize(11);
    LFileSize->setFont(labelFont);
    LFileSize->setFixedSize(167, 14);
    BClose = new QPushButton(u"Zamknij"_s, Panel1);
    BClose->setObjectName(u"BClose"_s);
    // Push buttons inside a dialog are auto-default unless told otherwise, and Enter could then
    // press this one.
    BClose->setAutoDefault(false);
    BClose->setFixedSize(79, 26);
    auto* panel = new QHBoxLayout(Panel1);
    panel->setContentsMargins(10, 9, 9, 11);
    panel->addWidget(LFileSize, 0, Qt::AlignVCenter);
    panel->addStretch(1);
    panel->addWidget(BClose, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(XmlFrame, 1);
    layout->addWidget(Panel1);
    connect(BClose, &QPushButton::clicked, this, &TXmlPreviewWnd::BCloseClick);
    resize(686, 517);
}

bool TXmlPreviewWnd::ShowFile()
{
    XmlFrame->FileName = FileName;
    if (!XmlFrame->ShowFile())
        return false;
    // Stays as it is when the file cannot be opened here: the frame already shows it, so a missing
    // size does not fail the call.
    QString size = u"???"_s;
    QFile file(FileName);
    if (file.open(QIODevice::ReadOnly))
        size = XmlFileSizeText(file.size());
    LFileSize->setText(GTL_LngStrW("XMLPREVIEWWND", "FileSize", {size}));
    return true;
}
