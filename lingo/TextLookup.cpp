/*
 * Looks up texts by section and key, fills in their arguments and reads values that are lists.
 * GetText finds the line, following includes, and passes its value through ApplyArguments; the
 * list functions that return an item or its index build on that result.
 */
#include "TextLookup.h"

#include "AnsiCodePage.h"
#include "HostSettings.h"
#include "LanguageShell.h"
#include "ValueEscapes.h"

namespace Guilingo {

namespace {

template <class C, class Convert>
TArgsList ArgsFrom(const C* const* args, unsigned count, Convert convert)
{
    TArgsList list;
    if (!args)
        return list;
    list.reserve(count);
    // A null argument becomes an empty string and is not skipped, so later arguments keep their
    // places.
    for (unsigned i = 0; i < count; ++i)
        list.append(args[i] ? convert(args[i]) : QString());
    return list;
}

} // namespace

TArgsList ArgsFromWide(const char16_t* const* args, unsigned count)
{
    return ArgsFrom(args, count, [](const char16_t* a) { return QString::fromUtf16(a); });
}

TArgsList ArgsFromAnsi(const char* const* args, unsigned count)
{
    return ArgsFrom(args, count, [](const char* a) { return WideFromAnsi(a); });
}

QString ApplyArguments(const QString& text, const TArgsList& args)
{
    // One pass, so "%%s" is a literal percent sign followed by s, as the escaping meant it.
    QString out;
    out.reserve(text.size());
    qsizetype next = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'%' && i + 1 < text.size()) {
            if (text[i + 1] == u'%') {
                out.append(u'%');
                ++i;
                continue;
            }
            // With the argument 3, "%s of 50%%" gives "3 of 50%". Inserted text is not scanned
            // again, and a "%s" beyond the last argument stays as it is.
            if (text[i + 1] == u's' && next < args.size()) {
                out.append(args[next++]);
                ++i;
                continue;
            }
        }
        out.append(c);
    }
    return out;
}

QString GetText(const LanguageShell& shell, const QByteArray& section, const QByteArray& key,
                const TArgsList& args)
{
    const LanguageShell::Section* found = FindSection(shell.sections, section);
    const LanguageShell::Line* line = found ? FindLine(*found, key, true) : nullptr;
    return line ? ApplyArguments(line->value, args) : QString();
}

QString GetResourceText(int id, const TArgsList& args)
{
    QString text = LoadResourceText(id);
    // Resource text arrives in raw form, while shell values were already decoded when the shell
    // was built.
    DecodeRawValue(text);
    return ApplyArguments(text, args);
}

QStringList ListItems(const QString& list)
{
    QStringList items = list.split(u';');
    // Items end with a semicolon, so the piece after the last one is dropped: "a;b;" gives a and
    // b, "a;b" gives just a. split returns at least one piece, so an empty text gives an empty
    // list.
    items.removeLast();
    return items;
}

QString GetListItem(const LanguageShell& shell, const QByteArray& section, const QByteArray& key,
                    unsigned index)
{
    const QStringList items = ListItems(GetText(shell, section, key, {}));
    return index < unsigned(items.size()) ? items[index] : QString();
}

int GetListItemIndex(const LanguageShell& shell, const QByteArray& section, const QByteArray& key,
                     const QString& item)
{
    // Both sides are lowered, so case is ignored. The first of equal items is found, and a missing
    // key gives -1 like a missing item.
    return int(ListItems(GetText(shell, section, key, {}).toLower()).indexOf(item.toLower()));
}

int GetListItemCount(const LanguageShell& shell, unsigned section, const QByteArray& key)
{
    if (!shell.ValidSection(section))
        return -1;
    const LanguageShell::Line* line = FindLine(shell.sections.At(section), key, true);
    // Counting semicolons agrees with ListItems without building the list. A value without one
    // gives 0, while -1 means that the section or key was not found.
    return line ? int(line->value.count(u';')) : -1;
}

} // namespace Guilingo
