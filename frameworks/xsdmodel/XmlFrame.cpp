/*
 * A frame filled by a read-only, unwrapped, fixed-width text view; a TXmlTextLoader bound to that
 * view does the loading, and the frame passes its calls on.
 */
#include "XmlFrame.h"

#include "XmlTextLoader.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TXmlFrame::TXmlFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(u"XmlFrame"_s);
    resize(256, 192);
    WebBrowser = new QPlainTextEdit(this);
    WebBrowser->setObjectName(u"WebBrowser"_s);
    WebBrowser->setReadOnly(true);
    WebBrowser->setLineWrapMode(QPlainTextEdit::NoWrap);
    WebBrowser->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(WebBrowser);
    FLoader = &TXmlTextLoader::Of(*WebBrowser);
}

TXmlFrame::~TXmlFrame() = default;

bool TXmlFrame::ShowFile()
{
    // False means no name or no such file, and the view keeps what it showed. True promises only
    // that the file existed, not that it could be read.
    if (FileName.isEmpty() || !QFileInfo(FileName).exists())
        return false;
    // A file that exists but cannot be read leaves the reason in the view.
    FLoader->Load(FileName);
    return true;
}

bool TXmlFrame::Loaded() const
{
    return FLoader->Loaded();
}

void TXmlFrame::FinishLoading()
{
    FLoader->FinishLoading();
}
