// Writing the object XML form: one element per line, attributes in a fixed order.
#include "DataObject.h"
#include "ObjectList.h"
#include "Properties.h"

namespace {

const QByteArray kDeclaration = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

QByteArray Flag(bool value)
{
    return value ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
}

QByteArray Attr(const char* name, const QByteArray& value)
{
    return QByteArray(" ") + name + "=\"" + value + "\"";
}

QByteArray Attr(const char* name, std::uint64_t value)
{
    return Attr(name, QByteArray::number(qulonglong(value)));
}

} // namespace

QByteArray LinesToText(const QByteArrayList& lines)
{
    QByteArray text;
    for (const auto& line : lines)
        text += line + "\r\n";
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
    const bool document = !FOwner || withDeclaration;
    if (document) {
        lines.append(kDeclaration);
        lines.append("<object" + Attr("type", FObjectType) + Attr("id", FId) + ">");
    }
    QByteArray record = "<record" + Attr("accessmode", Flag(!FReadOnly)) +
                        Attr("type", FObjectType) + Attr("id", FId) +
                        Attr("inserted", Flag(FInserted)) + Attr("deleted", Flag(FDeleted)) +
                        Attr("selected", Flag(FSelected));
    if (extended)
        record += Attr("referential", Flag(FReferential)) + Attr("linkcolumn", FLinkColumn);
    lines.append(record + " >");
    for (const auto* p : FProperties) {
        QByteArray field =
            "<fld" + Attr("column", p->PropertyId()) + Attr("value", p->GetAsXMLValue());
        if (extended)
            field += Attr("type", std::uint64_t(p->GetTypeCode()));
        lines.append(field + " />");
    }
    for (const auto& c : FChildren)
        c->WriteXML(lines, false, extended);
    lines.append(QByteArrayLiteral("</record>"));
    if (document)
        lines.append(QByteArrayLiteral("</object>"));
}

void TBasicObjectList::WriteXML(QByteArrayList& lines, bool withDeclaration, bool extended) const
{
    const bool document = !Owner() || withDeclaration;
    if (document) {
        lines.append(kDeclaration);
        lines.append(QByteArrayLiteral("<object>"));
    }
    QByteArray record = "<record" + Attr("listcount", std::uint64_t(GetCount()));
    if (extended)
        record += Attr("type", ObjectType()) + Attr("linkcolumn", LinkColumn()) +
                  Attr("parenttypecolumn", FParentTypeColumn);
    lines.append(record + " >");
    for (const auto* item : FItems)
        item->WriteXML(lines, false, extended);
    lines.append(QByteArrayLiteral("</record>"));
    if (document)
        lines.append(QByteArrayLiteral("</object>"));
}
