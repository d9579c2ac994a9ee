/*
 * Turns the rows of a schema table into elements and fixed attributes; the references it answers
 * point to objects that the tree owns.
 */
#include "JpkTree.h"

TXsdElement& JpkAddChild(TXsdElement* parent, const QString& name, int typeId, bool optional)
{
    auto* child = new TXsdElement(parent, name, typeId);
    if (optional)
        child->Required = 0;
    return *child;
}

void JpkAddAttribute(TXsdElement& element, const char* name, int typeId, const char* value)
{
    // The type id gives the attribute its value object, so the text can only be set afterwards.
    TXsdAttribute* attribute = element.AddAttribute(QString::fromLatin1(name), typeId);
    attribute->Value()->SetText(QString::fromLatin1(value));
    attribute->Required = true;
}

void JpkAddAttributes(TXsdElement& element, std::span<const JpkAttributeRow> attributes)
{
    for (const JpkAttributeRow& a : attributes)
        JpkAddAttribute(element, a.Name, kJpkStringId, a.Value);
}

void JpkAddIntegerItem(TXsdElement& element, int value)
{
    // The item carries no texts, just the number.
    TMultiVar item;
    item.SetAsInt64(value);
    element.Value()->AddEnumeratedItem(item, QString(), QString());
}
