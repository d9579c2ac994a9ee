// Writing the object XML form: one element per line, attributes in a fixed order. A retrieve
// writes thousands of fields, so each line is put together in one scratch buffer and copied out
// once, without a temporary per attribute.
#include "DataObject.h"
#include "ObjectList.h"
#include "Properties.h"

#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

namespace {

const QByteArray kDeclaration = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

// The leading space lets attributes follow an element name or one another directly, so id 7 adds `
// id="7"`. The value goes in as it stands, without escaping, so callers pass text that is already
// valid between quotes.
void AppendAttr(std::string& line, std::string_view name, std::string_view value)
{
    line.append(1, ' ').append(name).append("=\"").append(value).append(1, '"');
}

void AppendAttr(std::string& line, std::string_view name, const QByteArray& value)
{
    AppendAttr(line, name, std::string_view(value.constData(), std::size_t(value.size())));
}

void AppendAttr(std::string& line, std::string_view name, std::uint64_t value)
{
    // The largest 64-bit value has 20 digits, so the conversion cannot run out of room.
    // std::to_chars writes no terminating zero, which is why the length is taken from the returned
    // end.
    char digits[24];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    AppendAttr(line, name, std::string_view(digits, std::size_t(end - digits)));
}

void AppendFlag(std::string& line, std::string_view name, bool value)
{
    AppendAttr(line, name, std::string_view(value ? "1" : "0"));
}

// Copies the line into the list at its exact size; the scratch keeps its capacity.
void EndLine(QByteArrayList& lines, std::string& line, std::string_view end)
{
    line.append(end);
    lines.append(QByteArray(line.data(), qsizetype(line.size())));
    line.clear();
}

} // namespace

// Sizes the text in a first pass and fills it in a second, so there is one allocation. Lines of 3
// and 5 bytes give 3 + 2 + 5 + 2 = 12 bytes, the last line ending in CR LF too.
QByteArray LinesToText(const QByteArrayList& lines)
{
    qsizetype size = 0;
    for (const auto& line : lines)
        size += line.size() + 2;
    // The bytes start uninitialized, so the loop below has to write exactly what was counted: a
    // change to the line ending must change the 2 above as well.
    QByteArray text(size, Qt::Uninitialized);
    char* out = text.data();
    for (const auto& line : lines) {
        std::memcpy(out, line.constData(), std::size_t(line.size()));
        out += line.size();
        *out++ = '\r';
        *out++ = '\n';
    }
    return text;
}

QByteArray TBasicDataObject::XMLText(bool extended) const
{
    QByteArrayList lines;
    WriteXML(lines, true, extended);
    return LinesToText(lines);
}

void TBasicDataObject::WriteXML(QByteArrayList& lines, bool withDeclaration, bool extended) const
{
    // An object without an owner is written as a whole document whatever the caller asks. Nested
    // calls pass false, so an owned sub-object adds just its record element inside the one already
    // open.
    const bool document = !FOwner || withDeclaration;
    std::string line;
    line.reserve(128);
    if (document) {
        lines.append(kDeclaration);
        line.append("<object");
        AppendAttr(line, "type", FObjectType);
        AppendAttr(line, "id", FId);
        EndLine(lines, line, ">");
    }
    line.append("<record");
    // The attribute is the inverse of the field: 1 stands for writable, and ReadRecordAttributes
    // turns 0 back into read-only.
    AppendFlag(line, "accessmode", !FReadOnly);
    AppendAttr(line, "type", FObjectType);
    AppendAttr(line, "id", FId);
    AppendFlag(line, "inserted", FInserted);
    AppendFlag(line, "deleted", FDeleted);
    AppendFlag(line, "selected", FSelected);
    if (extended) {
        AppendFlag(line, "referential", FReferential);
        AppendAttr(line, "linkcolumn", FLinkColumn);
    }
    EndLine(lines, line, " >");
    for (const auto* p : FProperties) {
        line.append("<fld");
        AppendAttr(line, "column", p->PropertyId());
        AppendAttr(line, "value", p->GetAsXMLValue());
        if (extended)
            AppendAttr(line, "type", std::uint64_t(p->GetTypeCode()));
        EndLine(lines, line, " />");
    }
    for (const auto& c : FChildren)
        c->WriteXML(lines, false, extended);
    lines.append(QByteArrayLiteral("</record>"));
    if (document)
        lines.append(QByteArrayLiteral("</object>"));
}

// Walks the items container rather than the children, so the records come in list order and an
// item taken out of the view is not written even while the list still owns it.
void TBasicObjectList::WriteXML(QByteArrayList& lines, bool withDeclaration, bool extended) const
{
    const bool document = !Owner() || withDeclaration;
    if (document) {
        lines.append(kDeclaration);
        lines.append(QByteArrayLiteral("<object>"));
    }
    std::string line = "<record";
    // ReadFromXMLGeneric tells a list record from a plain one by the presence of this attribute,
    // so it is written even for an empty list, as 0.
    AppendAttr(line, "listcount", std::uint64_t(GetCount()));
    if (extended) {
        // The generic list reader raises when the type is absent, so just the extended form can be
        // read back by it.
        AppendAttr(line, "type", ObjectType());
        AppendAttr(line, "linkcolumn", LinkColumn());
        AppendAttr(line, "parenttypecolumn", FParentTypeColumn);
    }
    EndLine(lines, line, " >");
    for (const auto* item : FItems)
        item->WriteXML(lines, false, extended);
    lines.append(QByteArrayLiteral("</record>"));
    if (document)
        lines.append(QByteArrayLiteral("</object>"));
}
