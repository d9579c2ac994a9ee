#pragma once

#include "AnsiCodePage.h"
#include "LingoTypes.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <algorithm>
#include <memory>
#include <vector>

namespace Guilingo {

// An owning, ordered list of items named by the member Name. Add replaces every earlier item
// whose name matches (ignoring case as the code page defines it) and puts the newcomer last;
// renaming does not check, so names can repeat. The counts of lowered names only let Add and the
// searches skip a scan when nothing can match, so a large file builds in linear time.
template <class T, QByteArray T::*Name> class NamedList
{
public:
    std::size_t Count() const { return FItems.size(); }
    T& At(std::size_t i) const { return *FItems[i]; }

    int IndexOf(const T* item) const
    {
        const auto it = std::find_if(FItems.begin(), FItems.end(),
                                     [&](const auto& p) { return p.get() == item; });
        return it == FItems.end() ? -1 : int(it - FItems.begin());
    }

    // False when no item's name matches; true only says a scan may find one.
    bool MayHold(const QByteArray& name) const { return FNameCount.contains(AnsiLower(name)); }

    T* Find(const QByteArray& name) const
    {
        if (!MayHold(name))
            return nullptr;
        for (const auto& item : FItems)
            if (AnsiNamesMatch((*item).*Name, name))
                return item.get();
        return nullptr;
    }

    int Add(std::unique_ptr<T> item)
    {
        const QByteArray lowered = AnsiLower((*item).*Name);
        if (FNameCount.contains(lowered)) {
            for (std::size_t i = FItems.size(); i-- > 0;)
                if (AnsiNamesMatch((*FItems[i]).*Name, (*item).*Name))
                    Delete(i);
        }
        Append(lowered, std::move(item));
        return int(FItems.size()) - 1;
    }

    void AddPlain(std::unique_ptr<T> item)
    {
        const QByteArray lowered = AnsiLower((*item).*Name);
        Append(lowered, std::move(item));
    }

    bool Delete(std::size_t i)
    {
        if (i >= FItems.size())
            return false;
        CountName((*FItems[i]).*Name, -1);
        FItems.erase(FItems.begin() + i);
        return true;
    }

    // A position past the last means the last; the items between shift by one.
    bool Move(const T* item, std::size_t position)
    {
        const int from = IndexOf(item);
        if (from < 0)
            return false;
        const auto first = FItems.begin();
        const std::size_t to = std::min(position, FItems.size() - 1);
        if (std::size_t(from) < to)
            std::rotate(first + from, first + from + 1, first + to + 1);
        else if (to < std::size_t(from))
            std::rotate(first + to, first + from, first + from + 1);
        return true;
    }

    void Rename(std::size_t i, QByteArray name)
    {
        CountName((*FItems[i]).*Name, -1);
        CountName(name, 1);
        (*FItems[i]).*Name = std::move(name);
    }

    void Clear()
    {
        FItems.clear();
        FNameCount.clear();
    }

private:
    void Append(const QByteArray& lowered, std::unique_ptr<T> item)
    {
        ++FNameCount[lowered];
        FItems.push_back(std::move(item));
    }

    void CountName(const QByteArray& name, int delta)
    {
        const QByteArray lowered = AnsiLower(name);
        const int n = FNameCount.value(lowered) + delta;
        if (n > 0)
            FNameCount.insert(lowered, n);
        else
            FNameCount.remove(lowered);
    }

    std::vector<std::unique_ptr<T>> FItems;
    QHash<QByteArray, int> FNameCount;
};

class LanguageShell
{
public:
    struct Line
    {
        QByteArray key; // 8-bit, Windows-1250
        QString value;  // text form
    };

    class SectionContainer;

    class Section : public NamedList<Line, &Line::key>
    {
    public:
        Section(QByteArray sectionName, SectionContainer* container)
            : owner(container), name(std::move(sectionName))
        {}
        std::unique_ptr<Section> Copy() const; // exact copy, same owner
        const QByteArray& GetName() const { return name; }

        SectionContainer* owner; // not owned; "$include" names sections of this container
        QByteArray name;
    };

    class SectionContainer : public NamedList<Section, &Section::name>
    {
    public:
        // Appends a copy of every section of source, through Add or AddPlain.
        void CopyFrom(const SectionContainer& source, bool replacing);
    };

    LanguageShell() = default;
    LanguageShell(const LanguageShell&) = delete;
    LanguageShell& operator=(const LanguageShell&) = delete;

    bool ValidSection(std::size_t s) const { return s < sections.Count(); }
    bool ValidLine(std::size_t s, std::size_t l) const
    {
        return ValidSection(s) && l < sections.At(s).Count();
    }

    LangHeader header;
    SectionContainer sections;
    std::unique_ptr<SectionContainer> backup;
};

// The first section whose name matches, ignoring case as the code page defines it.
LanguageShell::Section* FindSection(const LanguageShell::SectionContainer& sections,
                                    const QByteArray& name);
// The first line whose key matches; with followIncludes a miss continues in the sections that
// "$include" lines name, each section searched at most once per look-up.
LanguageShell::Line* FindLine(const LanguageShell::Section& section, const QByteArray& key,
                              bool followIncludes);

} // namespace Guilingo
