#include "LanguageShell.h"

#include "AnsiCodePage.h"

#include <unordered_map>

namespace Guilingo {

namespace {

const QByteArray kIncludeKey = QByteArrayLiteral("$include");

// Nesting of includes deeper than any real file keeps a hostile chain off the stack limit.
constexpr int kMaxIncludeDepth = 64;

class IncludeSearch
{
public:
    explicit IncludeSearch(const QByteArray& key) : FKey(AnsiLower(key)) {}

    LanguageShell::Line* Search(const LanguageShell::Section& section, int depth)
    {
        // A section already being searched further up is part of a cycle: it adds nothing.
        if (const auto it = FDone.find(&section); it != FDone.end())
            return it->second;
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
    for (std::size_t i = 0; i < Count(); ++i)
        copy->AddPlain(std::make_unique<Line>(At(i)));
    return copy;
}

void LanguageShell::SectionContainer::CopyFrom(const SectionContainer& source, bool replacing)
{
    for (std::size_t i = 0; i < source.Count(); ++i) {
        if (replacing)
            Add(source.At(i).Copy());
        else
            AddPlain(source.At(i).Copy());
    }
}

LanguageShell::Section* FindSection(const LanguageShell::SectionContainer& sections,
                                    const QByteArray& name)
{
    return sections.Find(name);
}

LanguageShell::Line* FindLine(const LanguageShell::Section& section, const QByteArray& key,
                              bool followIncludes)
{
    // A key of the section itself wins over every include, so most look-ups end here.
    bool hasIncludes = false;
    for (std::size_t i = 0; i < section.Count(); ++i) {
        const QByteArray& lineKey = section.At(i).key;
        if (followIncludes && lineKey.size() == kIncludeKey.size() &&
            AnsiLower(lineKey) == kIncludeKey) {
            hasIncludes = true;
            continue;
        }
        if (AnsiNamesMatch(lineKey, key))
            return &section.At(i);
    }
    return hasIncludes ? IncludeSearch(key).Search(section, 0) : nullptr;
}

} // namespace Guilingo
