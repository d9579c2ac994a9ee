/*
 * Composes the strings a viewer shows for schema elements, enumeration entries and file sizes, and
 * decides which children get a tree node. Captions, descriptions and item notes are trimmed before
 * they are tested, so text of blanks alone counts as missing.
 */
#include "XsdViewerTexts.h"

#include "NumberUtils.h"
#include "XsdElement.h"
#include "XsdValue.h"

namespace {

// Every character up to U+0020 off both ends.
QString Trimmed(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

QString XsdNodeText(const TXsdAtom& element, int listIndex)
{
    QString text = element.Name();
    if (listIndex > 0)
        text += u'[' + QString::number(listIndex) + u']';
    const QString caption = Trimmed(element.Caption());
    // The description only decides whether the caption appears; its own text is not used here.
    // Name P_1, index 2, caption Sum and value 5 give "P_1[2] (Sum): 5".
    if (!caption.isEmpty() && !Trimmed(element.Description()).isEmpty())
        text += QStringLiteral(" (") + caption + u')';
    const TXsdValue* value = element.Value();
    if (!value)
        return text;
    QString valueText = value->GetText();
    const TMultiVar current = value->GetValue();
    QString note = Trimmed(value->GetEnumeratedItemShortDescription(current));
    if (note.isEmpty())
        note = Trimmed(value->GetEnumeratedItemDescription(current));
    if (!note.isEmpty())
        valueText += QStringLiteral(" (") + note + u')';
    return text + QStringLiteral(": ") + valueText;
}

bool XsdNodeShown(const TXsdAtom& child)
{
    const auto* element = dynamic_cast<const TXsdElement*>(&child);
    if (!element || !element->IsElement())
        return false;
    // A required element stays visible even while absent.
    if (element->Absent && !element->Required)
        return false;
    if (element->IsUnchosenAlternative())
        return false;
    // A list without items is hidden even when it is required.
    return !(element->IsList() && !element->HasItems());
}

QString XsdEnumerationEntryText(const TXsdValue& value, const TXsdEnumeratedItem& item,
                                bool showCode, bool showDescription)
{
    if (showCode && !showDescription)
        return value.FormatValueText(item.Value);
    if (!showCode && showDescription)
        return item.Description;
    return value.FormatValueText(item.Value) + QStringLiteral(" - ") + item.Description;
}

QString XmlFileSizeText(std::int64_t bytes)
{
    // Dividing as double keeps the fraction: 1536 bytes become 1.5, where integer division would
    // give 1.
    return FloatToText(double(bytes) / 1024.0, 2, true, false) + u'K';
}
