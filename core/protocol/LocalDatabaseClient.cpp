#include "LocalDatabaseClient.h"

#include "DBServerCore.h"
#include "DatabaseClientConst.h"
#include "Dictionaries.h"
#include "IntegerText.h"
#include "PostArray.h"
#include "Stream.h"
#include "XML.h"
#include "XMLElement.h"
#include "ZipStreams.h"

using namespace Qt::StringLiterals;

namespace {

// Lines end only at CR LF: a lone CR or LF inside a value must neither split a line nor change
// the text the checksum covers.
QByteArrayList SplitReplyLines(const QByteArray& reply)
{
    QByteArrayList lines;
    qsizetype start = 0;
    for (qsizetype end; (end = reply.indexOf("\r\n", start)) >= 0; start = end + 2)
        lines.append(reply.mid(start, end - start));
    // A text after the last CR LF is one more line; nothing after it adds none.
    if (start < reply.size())
        lines.append(reply.mid(start));
    return lines;
}

} // namespace

TLocalDatabaseClient::TLocalDatabaseClient(TDBServerCore& handler) : FHandler(handler)
{}

TLocalDatabaseClient::~TLocalDatabaseClient() = default;

void TLocalDatabaseClient::BeginBatch()
{
    EndBatch();
    FBatchActive = true;
}

void TLocalDatabaseClient::EndBatch()
{
    FBatchActive = false;
    FBatch.clear();
}

void TLocalDatabaseClient::QueueRequest(const TRequest* request)
{
    if (FBatchActive)
        FBatch.push_back(std::make_unique<TRequest>(request ? *request : FRequest));
}

void TLocalDatabaseClient::Execute(TStream& stream, const TRequest* request)
{
    stream.SetSize(0);
    stream.SetPosition(0);
    TMemoryStream reply;
    if (FBatchActive) {
        QByteArrayList lines;
        for (std::size_t i = 0; i < FBatch.size(); ++i)
            WriteRequestLines(*FBatch[i], lines, int(i));
        FHandler.HandleRequest(lines, reply);
    } else {
        FHandler.HandleRequest(request ? *request : FRequest, reply);
    }
    const QByteArrayList lines = ReadReply(reply.Bytes());
    for (const QByteArray& line : lines) {
        stream.WriteBuffer(line.constData(), line.size());
        stream.WriteBuffer("\r\n", 2);
    }
}

QByteArrayList TLocalDatabaseClient::ReadReply(QByteArray reply)
{
    TMemoryStream stream(std::move(reply));
    if (IsZipStream(stream)) {
        try {
            UnzipStreamInPlace(stream);
        } catch (const Exception&) {
            RaiseInvalidResponse();
        }
    }
    reply = stream.Bytes();
    QByteArrayList lines = SplitReplyLines(reply);
    if (lines.size() < 2 || TrimmedReplyText(lines.join("\r\n")).isEmpty())
        RaiseInvalidResponse();
    const QByteArray checksum = lines.takeLast();
    if (FVerifyChecksum &&
        ReplyChecksum(lines.join("\r\n")) != TrimmedReplyText(checksum).toLower())
        RaiseInvalidResponse();

    if (TrimmedReplyText(lines.last()).toLower() == "</meta>") {
        if (lines.size() < 2)
            RaiseInvalidResponse();
        qsizetype open = lines.size() - 2;
        while (open >= 0 && TrimmedReplyText(lines.at(open)).toLower() != "<meta>")
            --open;
        if (open < 0)
            RaiseInvalidResponse();
        const QByteArray meta = lines.mid(open).join();
        lines.erase(lines.begin() + open, lines.end());
        ProcessMeta(meta);
    }

    if (lines.size() == 3 && lines.at(0) == Databaseclientconst::kReplyFail) {
        SetLastErrorCode(LenientTextToInt(QString::fromLatin1(lines.at(1))));
        throw EDatabaseError(QString::fromUtf8(lines.at(2)), LastErrorCode());
    }
    return lines;
}

void TLocalDatabaseClient::ProcessMeta(const QByteArray& text)
{
    XML document;
    if (!document.Parse(std::string_view(text.constData(), std::size_t(text.size()))).Ok())
        RaiseInvalidResponse();
    const XMLElement* root = document.GetRootElement();
    if (!root)
        RaiseInvalidResponse();
    for (const auto& child : root->GetChildren()) {
        if (child->GetElementName() == "updatedicts")
            InvalidatePublicDictionaries();
        else if (child->GetElementName() == "updatelists")
            InvalidatePublicLists();
    }
}
