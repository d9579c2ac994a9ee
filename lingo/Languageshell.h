#pragma once

#include "LingoTypes.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>
#include <vector>

namespace Guilingo {

// Sections and lines are added through the replacing Add, which drops earlier items whose names
// match; the per-container counts of lowered names only let Add skip the scan when nothing can
// match, so a large file builds in linear time.
class LanguageShell
{
public:
    struct Line
    {
        QByteArray key;  // 8-bit, Windows-1250
        QString value;   // text form
    };

    class SectionContainer;

    class Section
    {
    public:
        Section(QByteArray name, SectionContainer* owner) : owner(owner), name(std::move(name)) {}
        std::unique_ptr<Section> Copy() const;  // exact copy, same owner

        std::size_t Count() const { return FLines.size(); }
        Line& At(std::size_t i) const { return *FLines[i]; }
        int IndexOf(const Line* line) const;
        // Replaces every line whose key matches; the new line goes last. Returns its position.
        int Add(std::unique_ptr<Line> line);
        void AddPlain(std::unique_ptr<Line> line);
        bool Delete(std::size_t i);
        bool Move(const Line* line, std::size_t position);
        void SetKey(std::size_t i, QByteArray key);
        const QByteArray& GetName() const { return name; }

        SectionContainer* owner;  // not owned
        QByteArray name;

    private:
        void Forget(const QByteArray& key);
        std::vector<std::unique_ptr<Line>> FLines;
        QHash<QByteArray, int> FKeyCount;
    };

    class SectionContainer
    {
    public:
        std::size_t Count() const { return FSections.size(); }
        Section& At(std::size_t i) const { return *FSections[i]; }
        int IndexOf(const Section* section) const;
        // False when no section's name matches; true only says a scan may find one.
        bool MayHold(const QByteArray& name) const;
        // Replaces every section whose name matches; the new section goes last.
        int Add(std::unique_ptr<Section> section);
        void AddPlain(std::unique_ptr<Section> section);
        bool Delete(std::size_t i);
        bool Move(const Section* section, std::size_t position);
        void SetName(std::size_t i, QByteArray name);
        void Clear();
        // Appends a copy of every section of source, through Add or AddPlain.
        void CopyFrom(const SectionContainer& source, bool replacing);

    private:
        void Forget(const QByteArray& name);
        std::vector<std::unique_ptr<Section>> FSections;
        QHash<QByteArray, int> FNameCount;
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
