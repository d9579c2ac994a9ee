/*
 * Loads a typed document from XML bytes and writes it back as lines. Loads from a file, a stream
 * or lines turn their source into bytes and end in LoadFromText, which checks the encoding, parses
 * into a temporary tree, takes the prefix from the root and only then fills the nodes. A refused
 * text gives false with FParseError set and the nodes untouched; a file that cannot be opened or
 * read throws.
 */
#include "XsdDocument.h"

#include "FileErrors.h"
#include "Stream.h"
#include "XML.h"
#include "XsdLines.h"

#include <QFile>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace {

// The offset of the first byte that does not belong to well-formed UTF-8 (overlong forms,
// surrogates and code points beyond U+10FFFF included); -1 when there is none.
qsizetype FirstBadUtf8(std::string_view bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t len = 0;
        // Only the second byte's range depends on the first byte. After E0 it starts at A0 and
        // after F0 at 90, which rules out overlong forms; after ED it ends at 9F, before the
        // surrogates, and after F4 at 8F, which stops at U+10FFFF.
        unsigned lo = 0x80;
        unsigned hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            lo = c == 0xE0 ? 0xA0 : 0x80;
            hi = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            lo = c == 0xF0 ? 0x90 : 0x80;
            hi = c == 0xF4 ? 0x8F : 0xBF;
        } else {
            return qsizetype(i);
        }
        // The length test comes first, so p[i + 1] is read only inside the text. For 61 E2 82 the
        // sequence at offset 1 needs 3 bytes, 1 + 3 > 3, and the answer is 1.
        if (i + len > n || p[i + 1] < lo || p[i + 1] > hi)
            return qsizetype(i);
        for (std::size_t k = 2; k < len; ++k)
            if (p[i + k] < 0x80 || p[i + k] > 0xBF)
                return qsizetype(i);
        i += len;
    }
    return -1;
}

} // namespace

TXsdDocument::TXsdDocument(const QString& name, TXsdStructure* structure)
    : TXsdElement(nullptr, name, 0, structure)
{}

void TXsdDocument::SaveToStrings(XsdLineSink& lines) const
{
    lines.AddLine(R"(<?xml version="1.0" encoding="utf-8"?>)");
    std::string start(1, '<');
    start += Name().toStdString();
    // Each entry goes into the tag unescaped, so it must already be a complete attribute with its
    // quotes.
    for (const QString& ns : Namespaces) {
        start += ' ';
        start += ns.toStdString();
    }
    start += '>';
    lines.AddLine(std::move(start));
    for (std::size_t i = 0; i < GetChildCount(); ++i)
        if (GetChild(i)->IsElement())
            GetChild(i)->SaveToStrings(lines);
    lines.AddLine(XsdEndTag(Name()));
}

bool TXsdDocument::LoadFromText(std::string_view data)
{
    const qsizetype bad = FirstBadUtf8(data);
    if (bad >= 0) {
        FParseError = u"The text is not UTF-8 (byte %1)"_s.arg(bad);
        return false;
    }
    // A zero byte is well-formed UTF-8, so the check above lets it pass.
    if (data.find('\0') != std::string_view::npos) {
        FParseError = u"The text holds a zero byte"_s;
        return false;
    }
    XML xml;
    const XMLParseStatus& status = xml.Parse(data);
    if (!status.Ok() || !xml.IntegrityTest()) {
        FParseError = status.Ok() ? u"No root element"_s : status.Message();
        return false;
    }
    FParseError.clear();
    const XMLElement& root = *xml.GetRootElement();
    // Set before the nodes load, since their qualified names are built from it; a root without a
    // prefix empties it.
    Prefix = GetPrefix(
        QString::fromUtf8(root.GetElementName().data(), qsizetype(root.GetElementName().size())));
    LoadFromXml(root);
    return true;
}

bool TXsdDocument::LoadFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(FileFailureText(FileAction::Open, fileName, file, errno));
    const QByteArray bytes = file.readAll();
    // readAll gives the bytes it got before a failure, so only this test tells a cut-off file from
    // a whole one.
    if (file.error() != QFileDevice::NoError)
        throw EFOpenError(FileFailureText(FileAction::Read, fileName, file, errno));
    return LoadFromText(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

bool TXsdDocument::LoadFromStream(TStream& stream)
{
    // Reads from the start wherever the caller left the position.
    stream.SetPosition(0);
    const QByteArray bytes = stream.ReadAll();
    return LoadFromText(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

bool TXsdDocument::LoadFromStrings(const XsdLines& lines)
{
    // Held in a local because the view passed on points into it.
    const QByteArray bytes = lines.Text();
    return LoadFromText(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}
