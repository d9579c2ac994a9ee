/*
 * Shows a local file in a text browser and zooms by scaling the browser's font from a base size
 * worked out once in the constructor.
 */
#include "HtmlFrame.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

THtmlFrame::THtmlFrame(int screenDpi, QWidget* parent)
    : QFrame(parent), Zoom(screenDpi * 100 / 96), FScreenDpi(screenDpi)
{
    setObjectName(u"HtmlFrame"_s);
    WebBrowser = new QTextBrowser(this);
    WebBrowser->setObjectName(u"WebBrowser"_s);
    // Links do not leave the report.
    WebBrowser->setOpenLinks(false);
    WebBrowser->setOpenExternalLinks(false);
    // Must be set before SetZoom reads it. At 120 dpi a 10 pt font gives a base of 8, and the
    // initial zoom of 125 makes it 10 again.
    FBasePointSize = WebBrowser->font().pointSizeF() * 96.0 / std::max(1, screenDpi);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(WebBrowser);
    SetZoom(Zoom);
}

bool THtmlFrame::ShowFile()
{
    if (!QFileInfo(FileName).isFile())
        return false;
    WebBrowser->setSource(QUrl::fromLocalFile(FileName));
    return true;
}

bool THtmlFrame::SetZoom(int value)
{
    // The inner max keeps the bounds in order: with ZoomMin 50 and ZoomMax 20, every value becomes
    // 50.
    value = std::clamp(value, ZoomMin, std::max(ZoomMin, ZoomMax));
    QFont font = WebBrowser->font();
    font.setPointSizeF(std::max(1.0, FBasePointSize * value / 100.0));
    WebBrowser->setFont(font);
    Zoom = value;
    return true;
}
