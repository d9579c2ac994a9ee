/*
 * Shows a text file read-only and loads it in pieces, so the event loop keeps running meanwhile.
 * ShowFile opens the file, picks a decoder and starts a zero-interval timer, whose timeouts run
 * ReadPiece until a short read ends the load. FinishLoading runs the same steps in one go. FFile
 * is set just while a load is under way, and StopLoading clears it together with the decoder.
 */
#include "XmlFrame.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kPieceBytes = 256 * 1024;

// The decoder of the file's text: its byte order mark, else the encoding its XML declaration
// names, else UTF-8.
std::unique_ptr<QStringDecoder> DecoderFor(const QByteArray& head)
{
    if (const auto bom = QStringConverter::encodingForData(head))
        return std::make_unique<QStringDecoder>(*bom);
    static const QRegularExpression declared(uR"(^<\?xml[^>]*encoding\s*=\s*["']([^"']+)["'])"_s);
    // Latin-1 turns each byte into one character, so an ASCII declaration is readable before the
    // encoding is known.
    const auto m = declared.match(QString::fromLatin1(head));
    if (m.hasMatch()) {
        auto named = std::make_unique<QStringDecoder>(m.captured(1).toLatin1().constData());
        if (named->isValid())
            return named;
    }
    return std::make_unique<QStringDecoder>(QStringDecoder::Utf8);
}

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
    // Ends a load still under way, so no piece of the earlier file lands in the cleared view.
    StopLoading();
    WebBrowser->clear();
    auto file = std::make_unique<QFile>(FileName);
    if (!file->open(QIODevice::ReadOnly)) {
        // The view says why it stays empty; the window shows the size it could not take.
        WebBrowser->setPlainText(file->errorString());
        return true;
    }
    // peek does not advance the file, so the first piece still starts at byte 0.
    FDecoder = DecoderFor(file->peek(256));
    FFile = std::move(file);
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
        // The decoder keeps its state between calls, so a character split across two pieces comes
        // out whole.
        end.insertText((*FDecoder)(bytes));
    }
    // A file of exactly 256 KiB ends on a second, empty read.
    if (bytes.size() < kPieceBytes)
        StopLoading();
}

void TXmlFrame::FinishLoading()
{
    // Ends because the last, short read makes StopLoading reset FFile.
    while (FFile)
        ReadPiece();
}

void TXmlFrame::StopLoading()
{
    FTimer->stop();
    FFile.reset();
    FDecoder.reset();
}
