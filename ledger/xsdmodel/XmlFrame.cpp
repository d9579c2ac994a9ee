#include "XmlFrame.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QStringDecoder>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kPieceBytes = 256 * 1024;

} // namespace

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
    FTimer = new QTimer(this);
    FTimer->setInterval(0);
    connect(FTimer, &QTimer::timeout, this, &TXmlFrame::ReadPiece);
}

TXmlFrame::~TXmlFrame() = default;

bool TXmlFrame::ShowFile()
{
    if (FileName.isEmpty() || !QFileInfo(FileName).exists())
        return false;
    StopLoading();
    WebBrowser->clear();
    auto file = std::make_unique<QFile>(FileName);
    if (!file->open(QIODevice::ReadOnly)) {
        // The view says why it stays empty; the window shows the size it could not take.
        WebBrowser->setPlainText(file->errorString());
        return true;
    }
    FFile = std::move(file);
    // The bytes of an XML file are UTF-8 unless it says otherwise; the replies shown are.
    FDecoder = std::make_unique<QStringDecoder>(QStringDecoder::Utf8);
    FTimer->start();
    return true;
}

void TXmlFrame::ReadPiece()
{
    if (!FFile)
        return;
    const QByteArray bytes = FFile->read(kPieceBytes);
    if (!bytes.isEmpty()) {
        QTextCursor end(WebBrowser->document());
        end.movePosition(QTextCursor::End);
        end.insertText((*FDecoder)(bytes));
    }
    if (bytes.size() < kPieceBytes)
        StopLoading();
}

void TXmlFrame::FinishLoading()
{
    while (FFile)
        ReadPiece();
}

void TXmlFrame::StopLoading()
{
    FTimer->stop();
    FFile.reset();
    FDecoder.reset();
}
