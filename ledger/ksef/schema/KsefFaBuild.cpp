/*
 * Builds the children of an element from a static table of rows, so that the element classes need
 * only data. Each row is handled completely before the next, and the choice group is added once
 * all its alternatives exist. Texts go through one process-wide cache.
 */
#include "KsefFaBuild.h"

#include <QString>

#include <mutex>
#include <unordered_map>

namespace {

// The names and texts of the rows as QStrings, converted once for the whole process: every
// binding builds the same few hundred nodes.
const QString& Text(const char* utf8)
{
    // The key is the pointer, not the characters, so callers must pass text that lives and stays
    // unchanged for the whole process. Entries are never erased, which lets the reference be used
    // after the lock is released.
    static std::mutex lock;
    static std::unordered_map<const char*, QString> texts; // references stay valid
    const std::lock_guard<std::mutex> guard(lock);
    auto found = texts.find(utf8);
    if (found == texts.end())
        found = texts.emplace(utf8, QString::fromUtf8(utf8)).first;
    return found->second;
}

void DescribeItems(TXsdElement& child, const char* items)
{
    TXsdValue* value = child.Value();
    if (!value)
        return;
    // "1=Tak;2=Nie" describes item 1 as "Tak" and item 2 as "Nie"; keys are integers, so this
    // suits integer enumerations.
    for (const QString& item : Text(items).split(u';')) {
        const qsizetype at = item.indexOf(u'=');
        TMultiVar key;
        key.SetAsInt64(item.left(at).toLongLong());
        value->SetEnumeratedItemDescription(key, item.mid(at + 1));
    }
}

} // namespace

void KsefFaBuild(TXsdElement& owner, std::span<const KsefFaRow> rows)
{
    TXsdElement::TChoice choice;
    for (const KsefFaRow& row : rows) {
        const QString& name = Text(row.Name);
        // Rows with a Make function ignore TypeId.
        TXsdElement* child =
            row.Make ? row.Make(&owner, name) : new TXsdElement(&owner, name, row.TypeId);
        if (row.Flags & KsefFaOptional)
            child->Required = 0;
        if (row.Flags & KsefFaAlternative)
            choice.push_back(child);
        if (row.Caption) {
            if (row.Flags & KsefFaBoth)
                child->SetCaption(Text(row.Caption));
            else
                KsefFaCaptionOnly(*child, row.Caption);
        }
        if (row.Items)
            DescribeItems(*child, row.Items);
        if (row.Initial && child->Value())
            child->Value()->SetText(Text(row.Initial));
    }
    if (!choice.empty())
        owner.AddChoice(choice);
}

// The present description is passed back in, so setting the caption does not replace it.
void KsefFaCaptionOnly(TXsdAtom& atom, const char* caption)
{
    atom.SetCaption(Text(caption), atom.Description());
}

void KsefFaAttribute(TXsdElement& element, const char* name, int typeId, const char* value)
{
    TXsdAttribute* attribute = element.AddAttribute(Text(name), typeId);
    attribute->Required = true;
    if (value && attribute->Value())
        attribute->Value()->SetText(Text(value));
}
