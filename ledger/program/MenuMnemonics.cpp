/*
 * Gives menu captions their keyboard marks, the "&" before a letter, so that no two captions of
 * one menu share a key. WithMnemonics works on a plain list of captions; AssignMenuMnemonics
 * applies it to a menu's actions and then goes down into the sub-menus, each starting with no keys
 * taken. Keys are compared in lower case. Captions changed afterwards need another call.
 */
#include "MenuMnemonics.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <set>

namespace {

// The index of the mark's "&" in the caption, -1 for none.
qsizetype MarkAt(const QString& caption)
{
    // Stops before the last character, as an "&" at the very end marks nothing. In "A && &B" the
    // doubled pair is skipped and the result is 5.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return i;
        ++i; // "&&"
    }
    return -1;
}

bool IsLatin(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

// Where the mark of a caption without one goes, -1 when every letter is taken.
qsizetype FreeLetterAt(const QString& caption, const std::set<QChar>& taken)
{
    const auto pick = [&](bool wordStartsOnly, bool latinOnly) -> qsizetype {
        for (qsizetype i = 0; i < caption.size(); ++i) {
            const QChar c = caption[i].toLower();
            if (caption[i] == u'&') {
                ++i; // a plain "&&"
                continue;
            }
            if (!c.isLetterOrNumber() || (latinOnly && !IsLatin(c)) || taken.count(c))
                continue;
            if (wordStartsOnly && i > 0 && caption[i - 1].isLetterOrNumber())
                continue;
            return i;
        }
        return -1;
    };
    // Tries Latin word starts, then other Latin letters or digits, then word starts of any script,
    // then any letter. With k taken, "Księgi" gets its mark on the s.
    for (const bool latinOnly : {true, false})
        for (const bool wordStartsOnly : {true, false})
            if (const qsizetype at = pick(wordStartsOnly, latinOnly); at >= 0)
                return at;
    return -1;
}

void Assign(const QList<QAction*>& actions)
{
    QStringList captions;
    // Separators enter as empty strings, which keeps the indexes of captions and actions equal.
    for (const QAction* action : actions)
        captions << (action->isSeparator() ? QString() : action->text());
    const QStringList marked = WithMnemonics(captions);
    for (qsizetype i = 0; i < actions.size(); ++i)
        if (!actions[i]->isSeparator() && actions[i]->text() != marked[i])
            actions[i]->setText(marked[i]);
}

} // namespace

QChar MnemonicOf(const QString& caption)
{
    const qsizetype at = MarkAt(caption);
    return at < 0 ? QChar() : caption[at + 1].toLower();
}

// The first caption to claim a key keeps it: "&Plik", "&Pomoc" become "&Plik", "P&omoc".
QStringList WithMnemonics(const QStringList& captions)
{
    std::set<QChar> taken;
    std::vector<bool> marked(std::size_t(captions.size()), false);
    // Marks set by hand or in a language file are kept, and first.
    for (qsizetype i = 0; i < captions.size(); ++i)
        if (const QChar key = MnemonicOf(captions[i]); !key.isNull() && !taken.count(key)) {
            taken.insert(key);
            marked[std::size_t(i)] = true;
        }
    QStringList out = captions;
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (marked[std::size_t(i)] || out[i].isEmpty())
            continue;
        QString& caption = out[i];
        // A mark whose key another caption holds gives way.
        if (const qsizetype old = MarkAt(caption); old >= 0)
            caption.remove(old, 1);
        // When no letter is free, the caption stays without a mark.
        if (const qsizetype at = FreeLetterAt(caption, taken); at >= 0) {
            taken.insert(caption[at].toLower());
            caption.insert(at, u'&');
        }
    }
    return out;
}

void AssignMenuMnemonics(QMenu& menu)
{
    Assign(menu.actions());
    for (QAction* action : menu.actions())
        if (QMenu* sub = action->menu())
            AssignMenuMnemonics(*sub);
}

void AssignMenuMnemonics(QMenuBar& bar)
{
    Assign(bar.actions());
    for (QAction* action : bar.actions())
        if (QMenu* menu = action->menu())
            AssignMenuMnemonics(*menu);
}
