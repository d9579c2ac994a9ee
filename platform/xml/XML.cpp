/*
 * Holds one XML document, a header and a root element, and takes it from text or a file and back.
 * Load checks the size, reads the file and hands its bytes to Parse, which runs XMLParser and
 * keeps the status; Save writes what Serialize makes. Text that does not parse or is too large
 * gives a status, while a file that cannot be read, or a document that cannot be serialized,
 * throws.
 */
#include "XML.h"

#include "AtomicFile.h"
#include "WholeFile.h"
#include "XMLParser_p.h"
#include "XMLWriter_p.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

QString XMLParseStatus::Message() const
{
    // Indexed by the value of XMLError, so the order must follow the enum. The assertion below
    // catches a missing text, but not two that are swapped.
    static const char* const kTexts[] = {
        "No error",
        "No root element",
        "Document too large",
        "Elements nested too deeply",
        "Too many attributes",
        "Invalid XML declaration",
        "Document type declarations are not allowed",
        "Invalid name",
        "Invalid attribute",
        "Invalid entity or character reference",
        "Invalid character",
        "Invalid comment",
        "Invalid CDATA section",
        "Invalid processing instruction",
        "Mismatched end tag",
        "Unexpected end of document",
        "Text after the root element",
    };
    static_assert(std::size(kTexts) == std::size_t(XMLError::JunkAfterRoot) + 1);
    const QString text = QLatin1String(kTexts[std::size_t(Error)]);
    if (Ok())
        return text;
    return u"%1 at line %2, column %3"_s.arg(text).arg(Line).arg(Column);
}

XML::XML() = default;
XML::~XML() = default;
XML::XML(XML&&) noexcept = default;
XML& XML::operator=(XML&&) noexcept = default;

const XMLParseStatus& XML::Parse(std::string_view text, const XMLLimits& limits)
{
    // The old document goes before the parse, so a failure does not leave it behind under the new
    // status.
    FHeader = XMLHeader();
    FRoot.reset();
    FStatus = XMLParser(text, limits).Run(FHeader, FRoot);
    // The parser fills the header in place, and may have done so before it met the error.
    if (!FStatus.Ok())
        FHeader = XMLHeader();
    return FStatus;
}

const XMLParseStatus& XML::Load(const QString& path, const XMLLimits& limits)
{
    const auto tooLarge = [&]() -> const XMLParseStatus& {
        FHeader = XMLHeader();
        FRoot.reset();
        FStatus = XMLParseStatus{XMLError::TooLarge, 0, 1, 1};
        return FStatus;
    };
    // Never read whole what would be refused anyway.
    if (std::size_t(QFileInfo(path).size()) > limits.MaxSize)
        return tooLarge();
    // A missing file has size 0 for QFileInfo, so it passes the check above and is reported here.
    const TWholeFile file = TryReadWholeFile(path);
    if (file.Error != 0)
        throw EFOpenError(WholeFileFailureText(path, file));
    // Checked again on the bytes read, as the file can have grown since its size was asked.
    if (std::size_t(file.Bytes.size()) > limits.MaxSize)
        return tooLarge();
    return Parse(std::string_view(file.Bytes.constData(), std::size_t(file.Bytes.size())), limits);
}

bool XML::IntegrityTest() const
{
    return FHeader.IsValid() && FRoot != nullptr;
}

XMLElement& XML::SetRootElement(std::unique_ptr<XMLElement> root)
{
    // Thrown before FRoot changes, so the old root stays. On success the old root is destroyed,
    // and references to it end.
    if (!root)
        throw EXMLError(u"No root element given."_s);
    FRoot = std::move(root);
    return *FRoot;
}

XMLElement& XML::SetRootElement(std::string_view name)
{
    return SetRootElement(std::make_unique<XMLElement>(name));
}

std::string XML::Serialize() const
{
    if (!FRoot)
        throw EXMLError(u"The XML document has no root element."_s);
    if (!FHeader.IsValid())
        throw EXMLError(u"The XML declaration is not valid."_s);
    std::string out;
    XMLWriter::Document(out, FHeader, *FRoot);
    return out;
}

void XML::Save(const QString& path) const
{
    // Serialized first: if that throws, the file at path has not been touched.
    const std::string text = Serialize();
    AtomicWriteFile(path, QByteArray(text.data(), qsizetype(text.size())));
}
