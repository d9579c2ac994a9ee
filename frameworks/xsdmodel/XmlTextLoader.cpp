/*
 * Feeds a file's bytes into a plain text view, piece by piece, from a zero-interval timer. Load
 * reads the bytes, picks a decoder and puts in the first piece; each timeout appends another until
 * Stop drops the buffers. FNext is the state they share: an offset while reading goes on, -1 once
 * it has ended.
 */
#include "XmlTextLoader.h"

#include "WholeFile.h"

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kPieceBytes = 256 * 1024;

std::unique_ptr<QStringDecoder> DecoderFor(const QByteArray& head)
{
    if (const auto bom = QStringConverter::encodingForData(head))
        return std::make_unique<QStringDecoder>(*bom);
    static const QRegularExpression declared(uR"(^<\?xml[^>]*encoding\s*=\s*["']([^"']+)["'])"_s);
    const auto m = declared.match(QString::fromLatin1(head));
    if (m.hasMatch()) {
        auto named = std::make_unique<QStringDecoder>(m.captured(1).toLatin1().constData());
        // A declaration naming an encoding Qt does not know falls through to UTF-8.
        if (named->isValid())
            return named;
    }
    return std::make_unique<QStringDecoder>(QStringDecoder::Utf8);
}

} // namespace

TXmlTextLoader::TXmlTextLoader(QPlainTextEdit& view) : QObject(&view), FView(view)
{
    setObjectName(u"XmlTextLoader"_s);
    FTimer = new QTimer(this);
    FTimer->setInterval(0);
    connect(FTimer, &QTimer::timeout, this, &TXmlTextLoader::ReadPiece);
}

TXmlTextLoader::~TXmlTextLoader() = default;

TXmlTextLoader& TXmlTextLoader::Of(QPlainTextEdit& view)
{
    // The class has no Q_OBJECT, so the object name is what tells the loader from other children
    // of the view.
    auto* loader = view.findChild<TXmlTextLoader*>(u"XmlTextLoader"_s, Qt::FindDirectChildrenOnly);
    return loader ? *loader : *new TXmlTextLoader(view);
}

bool TXmlTextLoader::Load(const QString& fileName)
{
    // Ends an earlier load first; its timer would otherwise go on adding old text to the cleared
    // view.
    Stop();
    FView.clear();
    TWholeFile file = TryReadWholeFile(fileName);
    if (file.Error != 0) {
        FView.setPlainText(WholeFileFailureText(fileName, file));
        return false;
    }
    FBytes = std::move(file.Bytes);
    FDecoder = DecoderFor(FBytes.first(std::min<qsizetype>(FBytes.size(), 256)));
    FNext = 0;
    // An empty file ends here at once: the piece has 0 bytes, FNext equals the size, and the timer
    // is never started.
    ReadPiece();
    if (!Loaded())
        FTimer->start();
    return true;
}

void TXmlTextLoader::ReadPiece()
{
    if (Loaded())
        return;
    const qsizetype size = std::min(kPieceBytes, FBytes.size() - FNext);
    const QByteArrayView bytes = QByteArrayView(FBytes).sliced(FNext, size);
    FNext += size;
    const bool last = FNext == FBytes.size();
    // The decoder keeps its state between calls, so a character whose bytes straddle two pieces
    // comes out whole with the later one.
    QString text = FCarry + (*FDecoder)(bytes);
    FCarry.clear();
    // A CR LF split between two pieces would show as two line ends.
    if (!last && text.endsWith(u'\r')) {
        // With "a\r" ending one piece and "\nb" starting the next, "a" goes in now and "\r\nb"
        // later.
        FCarry = text.right(1);
        text.chop(1);
    }
    if (!text.isEmpty()) {
        QTextCursor end(FView.document());
        end.movePosition(QTextCursor::End);
        end.insertText(text);
    }
    if (last)
        Stop();
}

void TXmlTextLoader::FinishLoading()
{
    while (!Loaded())
        ReadPiece();
}

void TXmlTextLoader::Stop()
{
    FTimer->stop();
    FBytes.clear();
    FNext = -1;
    FDecoder.reset();
    FCarry.clear();
}
