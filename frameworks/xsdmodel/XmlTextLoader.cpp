#include "XmlTextLoader.h"

#include "FileErrors.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTimer>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kPieceBytes = 256 * 1024;

std::unique_ptr<QStringDecoder> DecoderFor(const QByteArray& head)
{
    if (const auto bom = QStringConverter::encodingForData(head))
        return std::make_unique<QStringDecoder>(*bom);
    static const QRegularExpression declared(uR"(^<\?xml[^>]*encoding\s*=\s*["']([^"']+)["'])"_s);
    const auto m = declared.match(QString::fromLatin1(head));
    if (m.hasMatch()) {
        auto named = std::make_unique<QStringDecoder>(m.captured(1).toLatin1().constData());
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
    auto* loader = view.findChild<TXmlTextLoader*>(u"XmlTextLoader"_s, Qt::FindDirectChildrenOnly);
    return loader ? *loader : *new TXmlTextLoader(view);
}

bool TXmlTextLoader::Load(const QString& fileName)
{
    Stop();
    FView.clear();
    auto file = std::make_unique<QFile>(fileName);
    if (!file->open(QIODevice::ReadOnly)) {
        FView.setPlainText(FileFailureText(FileAction::Open, fileName, *file, errno));
        return false;
    }
    FDecoder = DecoderFor(file->peek(256));
    FFile = std::move(file);
    ReadPiece();
    if (FFile)
        FTimer->start();
    return true;
}

void TXmlTextLoader::ReadPiece()
{
    if (!FFile)
        return;
    const QByteArray bytes = FFile->read(kPieceBytes);
    const bool last = bytes.size() < kPieceBytes;
    QString text = FCarry + (*FDecoder)(bytes);
    FCarry.clear();
    // A CR LF split between two pieces would show as two line ends.
    if (!last && text.endsWith(u'\r')) {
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
    while (FFile)
        ReadPiece();
}

void TXmlTextLoader::Stop()
{
    FTimer->stop();
    FFile.reset();
    FDecoder.reset();
    FCarry.clear();
}
