/*
 * Turns the raw bytes of a reply into content lines, in an order that matters. ReadReply unpacks
 * before it splits, takes the checksum off before it looks for a meta block, and removes that
 * block before it tests for a failure. ExecuteInto and ExecuteToString collect lines through
 * ExecuteLines. The last error code is the state shared with SetLastDatabaseErrorCode.
 */
#include "NetworkClient.h"

#include "DBServerCore.h"
#include "DatabaseClientConst.h"
#include "Dictionaries.h"
#include "PostArray.h"
#include "Stream.h"
#include "XML.h"
#include "XMLElement.h"
#include "Zip.h"
#include "ZipStreams.h"

namespace {

// Lines end only at CR LF: a lone CR or LF inside a value must neither split a line nor change
// the text the checksum covers.
QByteArrayList SplitReplyLines(const QByteArray& reply)
{
    QByteArrayList lines;
    qsizetype start = 0;
    // Empty lines are kept, as the checksum covers them: "a\r\n\r\nb" gives "a", "", "b", and
    // joining with CR LF restores the text.
    for (qsizetype end; (end = reply.indexOf("\r\n", start)) >= 0; start = end + 2)
        lines.append(reply.mid(start, end - start));
    // A text after the last CR LF is one more line; nothing after it adds none.
    if (start < reply.size())
        lines.append(reply.mid(start));
    return lines;
}

} // namespace

QByteArrayList TNetworkClient::ReadReply(QByteArray reply)
{
    // This tests the bytes as received; for a zipped reply the same limit is passed to Read for
    // the unpacked entry.
    if (FMaxReplySize > 0 && reply.size() > FMaxReplySize)
        RaiseInvalidResponse();
    TMemoryStream head(reply);
    if (IsZipStream(head)) {
        try {
            const ZipReader archive(std::move(reply));
            reply = archive.Count() > 0
                        ? archive.Read(0, FMaxReplySize > 0 ? FMaxReplySize
                                                            : ZipReader::kDefaultMaxEntrySize)
                        : QByteArray();
        } catch (const Exception&) {
            RaiseInvalidResponse();
        }
    }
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
        // The search runs backwards, so the nearest "<meta>" opens the block: with A, <meta>, x,
        // </meta> it goes from 2 to 1, and only A is left.
        qsizetype open = lines.size() - 2;
        while (open >= 0 && TrimmedReplyText(lines.at(open)).toLower() != "<meta>")
            --open;
        if (open < 0)
            RaiseInvalidResponse();
        const QByteArray meta = lines.mid(open).join();
        lines.erase(lines.begin() + open, lines.end());
        ProcessMeta(meta);
    }

    // The size is tested first because the list may be empty once a meta block is cut off.
    if (lines.size() == 3 && lines.at(0) == Databaseclientconst::kReplyFail) {
        SetLastErrorCode(LenientTextToInt(QString::fromLatin1(lines.at(1))));
        throw EDatabaseError(QString::fromUtf8(lines.at(2)), LastErrorCode());
    }
    return lines;
}

void TNetworkClient::ProcessMeta(const QByteArray& text)
{
    XML document;
    if (!document.Parse(std::string_view(text.constData(), std::size_t(text.size()))).Ok())
        RaiseInvalidResponse();
    const XMLElement* root = document.GetRootElement();
    if (!root)
        RaiseInvalidResponse();
    // Only direct children of the root count, and other names are ignored.
    for (const auto& child : root->GetChildren()) {
        if (child->GetElementName() == "updatedicts")
            InvalidatePublicDictionaries();
        else if (child->GetElementName() == "updatelists")
            InvalidatePublicLists();
    }
}

void TNetworkClient::ExecuteInto(QByteArrayList& lines, const TRequest* request)
{
    QByteArrayList reply;
    ExecuteLines(reply, request);
    // The swap comes after the call that can throw.
    lines.swap(reply);
}

QByteArray TNetworkClient::ExecuteToString(const TRequest* request)
{
    QByteArrayList lines;
    ExecuteLines(lines, request);
    return lines.join("\r\n");
}

void SetLastDatabaseErrorCode(int code)
{
    try {
        if (auto* client = dynamic_cast<TNetworkClient*>(&GetDatabaseClient()))
            client->SetLastErrorCode(code);
    } catch (const EConnectError&) {
        // No client installed: nobody to tell.
    }
}
