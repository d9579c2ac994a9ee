/*
 * Keeps the sections and lines of a language text in order and finds them by name. Containers own
 * their items through unique_ptr, so a pointer to a section or line stays good while others are
 * added, moved or deleted around it. Every change to a list also updates a count of lowered names;
 * the two must stay in step, because Add and FindSection skip their scan when a name is not
 * counted. A key look-up tries the section's own lines first, and IncludeSearch walks the included
 * sections only after a miss.
 */
#include "Languageshell.h"

#include "Ansicodepage.h"

#include <algorithm>
#include <unordered_map>

namespace Guilingo {

namespace {

template <class T>
int IndexIn(const std::vector<std::unique_ptr<T>>& items, const T* item)
{
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].get() == item)
            return int(i);
    return -1;
}

// Moves items[from] to position (clamped to the last), shifting the ones between.
template <class T>
void MoveWithin(std::vector<std::unique_ptr<T>>& items, std::size_t from, std::size_t position)
{
    // Callers have already found the item in the list, so it is not empty and size() - 1 cannot
    // wrap.
    const std::size_t to = std::min(position, items.size() - 1);
    // Rotating by one keeps the order of the rest: in A B C D, moving 0 to 2 gives B C A D, and
    // moving 3 to 1 gives A D B C.
    if (from < to)
        std::rotate(items.begin() + from, items.begin() + from + 1, items.begin() + to + 1);
    else if (to < from)
        std::rotate(items.begin() + to, items.begin() + from, items.begin() + from + 1);
}

void CountName(QHash<QByteArray, int>& counts, const QByteArray& name, int delta)
{
    const QByteArray lowered = AnsiLower(name);
    const int n = counts.value(lowered) + delta;
    // A name whose count falls to zero is removed, not stored as 0, because the callers test with
    // contains().
    if (n > 0)
        counts.insert(lowered, n);
    else
        counts.remove(lowered);
}

const QByteArray kIncludeKey = QByteArrayLiteral("$include");

// Nesting of includes deeper than any real file keeps a hostile chain off the stack limit.
constexpr int kMaxIncludeDepth = 64;

class IncludeSearch
{
public:
    explicit IncludeSearch(const QByteArray& key) : FKey(AnsiLower(key)) {}

    // Depth-first search in which a section's own key beats its includes, even includes listed
    // above it. Among includes the last hit wins: with "$include" set to "A;B;" and the key in
    // both, the line of B is returned.
    LanguageShell::Line* Search(const LanguageShell::Section& section, int depth)
    {
        // A section already being searched further up is part of a cycle: it adds nothing.
        if (const auto it = FDone.find(&section); it != FDone.end())
            return it->second;
        // The null entry marks the section as in progress. Once finished it holds the result, so a
        // second include of the same section is answered without another scan.
        FDone.emplace(&section, nullptr);
        LanguageShell::Line* found = nullptr;
        for (std::size_t i = 0; i < section.Count(); ++i) {
            LanguageShell::Line& line = section.At(i);
            const QByteArray lineKey = AnsiLower(line.key);
            if (lineKey == kIncludeKey) {
                if (depth >= kMaxIncludeDepth || !section.owner)
                    continue;
                const QByteArray names = AnsiFromWide(line.value);
                qsizetype start = 0;
                // Each name must end with a semicolon: "A;B;" names two sections, while in "A;B"
                // the text after the last semicolon is not searched.
                for (qsizetype end; (end = names.indexOf(';', start)) >= 0; start = end + 1) {
                    const LanguageShell::Section* inc =
                        FindSection(*section.owner, names.mid(start, end - start));
                    if (!inc)
                        continue;
                    if (LanguageShell::Line* l = Search(*inc, depth + 1))
                        found = l;
                }
            } else if (lineKey == FKey) {
                found = &line;
                FDone[&section] = found;
                return found;
            }
        }
        // Looked up again by key, because nested searches may have inserted entries and a rehash
        // invalidates iterators.
        FDone[&section] = found;
        return found;
    }

private:
    QByteArray FKey;
    std::unordered_map<const LanguageShell::Section*, LanguageShell::Line*> FDone;
};

} // namespace

std::unique_ptr<LanguageShell::Section> LanguageShell::Section::Copy() const
{
    auto copy = std::make_unique<Section>(name, owner);
    // AddPlain keeps lines with matching keys side by side and rebuilds the key counts of the
    // copy.
    for (const auto& line : FLines)
        copy->AddPlain(std::make_unique<Line>(*line));
    return copy;
}

int LanguageShell::Section::IndexOf(const Line* line) const
{
    return IndexIn(FLines, line);
}

int LanguageShell::Section::Add(std::unique_ptr<Line> line)
{
    if (FKeyCount.contains(AnsiLower(line->key))) {
        // Runs from the end so that erasing a line does not shift the ones still to be checked.
        for (std::size_t i = FLines.size(); i-- > 0;)
            if (AnsiNamesMatch(FLines[i]->key, line->key))
                Delete(i);
    }
    AddPlain(std::move(line));
    return int(FLines.size()) - 1;
}

void LanguageShell::Section::AddPlain(std::unique_ptr<Line> line)
{
    CountName(FKeyCount, line->key, 1);
    FLines.push_back(std::move(line));
}

bool LanguageShell::Section::Delete(std::size_t i)
{
    if (i >= FLines.size())
        return false;
    // The count has to go down before the erase, while the key can still be read.
    CountName(FKeyCount, FLines[i]->key, -1);
    FLines.erase(FLines.begin() + i);
    return true;
}

bool LanguageShell::Section::Move(const Line* line, std::size_t position)
{
    const int from = IndexOf(line);
    if (from < 0)
        return false;
    MoveWithin(FLines, std::size_t(from), position);
    return true;
}

void LanguageShell::Section::SetKey(std::size_t i, QByteArray key)
{
    // The index is not checked here, so the caller must pass a valid one. Lines that already have
    // the new key stay, and the count may then exceed 1.
    CountName(FKeyCount, FLines[i]->key, -1);
    CountName(FKeyCount, key, 1);
    FLines[i]->key = std::move(key);
}

int LanguageShell::SectionContainer::IndexOf(const Section* section) const
{
    return IndexIn(FSections, section);
}

bool LanguageShell::SectionContainer::MayHold(const QByteArray& name) const
{
    return FNameCount.contains(AnsiLower(name));
}

int LanguageShell::SectionContainer::Add(std::unique_ptr<Section> section)
{
    if (MayHold(section->name)) {
        for (std::size_t i = FSections.size(); i-- > 0;)
            if (AnsiNamesMatch(FSections[i]->name, section->name))
                Delete(i);
    }
    AddPlain(std::move(section));
    return int(FSections.size()) - 1;
}

void LanguageShell::SectionContainer::AddPlain(std::unique_ptr<Section> section)
{
    CountName(FNameCount, section->name, 1);
    FSections.push_back(std::move(section));
}

bool LanguageShell::SectionContainer::Delete(std::size_t i)
{
    if (i >= FSections.size())
        return false;
    CountName(FNameCount, FSections[i]->name, -1);
    FSections.erase(FSections.begin() + i);
    return true;
}

bool LanguageShell::SectionContainer::Move(const Section* section, std::size_t position)
{
    const int from = IndexOf(section);
    if (from < 0)
        return false;
    MoveWithin(FSections, std::size_t(from), position);
    return true;
}

void LanguageShell::SectionContainer::SetName(std::size_t i, QByteArray name)
{
    CountName(FNameCount, FSections[i]->name, -1);
    CountName(FNameCount, name, 1);
    FSections[i]->name = std::move(name);
}

void LanguageShell::SectionContainer::Clear()
{
    FSections.clear();
    FNameCount.clear();
}

void LanguageShell::SectionContainer::CopyFrom(const SectionContainer& source, bool replacing)
{
    // source must be a different container, since adding to the list being walked would invalidate
    // the loop's iterators. With replacing, of several sections with matching names the last one
    // remains.
    for (const auto& section : source.FSections) {
        if (replacing)
            Add(section->Copy());
        else
            AddPlain(section->Copy());
    }
}

LanguageShell::Section* FindSection(const LanguageShell::SectionContainer& sections,
                                    const QByteArray& name)
{
    if (!sections.MayHold(name))
        return nullptr;
    for (std::size_t i = 0; i < sections.Count(); ++i)
        if (AnsiNamesMatch(sections.At(i).name, name))
            return &sections.At(i);
    return nullptr;
}

LanguageShell::Line* FindLine(const LanguageShell::Section& section, const QByteArray& key,
                              bool followIncludes)
{
    // A key of the section itself wins over every include, so most look-ups end here.
    bool hasIncludes = false;
    for (std::size_t i = 0; i < section.Count(); ++i) {
        const QByteArray& lineKey = section.At(i).key;
        // The length test comes first so that lowering, which builds a new array, is spared for
        // keys of another size.
        if (followIncludes && lineKey.size() == kIncludeKey.size()
            && AnsiLower(lineKey) == kIncludeKey) {
            hasIncludes = true;
            continue;
        }
        if (AnsiNamesMatch(lineKey, key))
            return &section.At(i);
    }
    // The search starts again at this section, whose own lines are now known not to match, so any
    // hit comes from an include.
    return hasIncludes ? IncludeSearch(key).Search(section, 0) : nullptr;
}

} // namespace Guilingo
