/*
 * Remembers a month and a view for each book and carries them through an INI section. Set is the
 * one gate into the map: loading goes through it too, so a hand-edited section cannot bring in a
 * key or number that the program itself could not store.
 */
#include "BookViews.h"

#include "CountedSections.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

bool IsKeptKey(const QString& key)
{
    static const QRegularExpression identifier(u"^[A-Za-z_][A-Za-z0-9_]{0,63}$"_s);
    return identifier.match(key).hasMatch();
}

bool IsKeptView(const BookView& view)
{
    return view.Month >= 1 && view.Month <= 12 && view.View >= 0 && view.View <= 2;
}

} // namespace

const BookView* TBookViews::Find(const QString& key) const
{
    const auto it = FItems.find(key);
    return it == FItems.end() ? nullptr : &it->second;
}

void TBookViews::Set(const QString& key, const BookView& view)
{
    if (IsKeptKey(key) && IsKeptView(view))
        FItems[key] = view;
}

void TBookViews::LoadFromIni(const TCustomIniFile& iniFile, const QString& section)
{
    FItems.clear();
    for (const QString& key : CountedSectionItems(iniFile, section)) {
        // "5,1" reads as month 5, view 1; "5" and "5,1,0" have the wrong number of parts and are
        // skipped.
        const QStringList parts = iniFile.ReadString(section, key, {}).split(u',');
        if (parts.size() != 2)
            continue;
        bool monthRead = false;
        bool viewRead = false;
        const BookView view{parts[0].trimmed().toInt(&monthRead),
                            parts[1].trimmed().toInt(&viewRead)};
        if (monthRead && viewRead)
            Set(key, view);
    }
}

void TBookViews::SaveToIni(TCustomIniFile& iniFile, const QString& section) const
{
    // Erased first, so books no longer in the map do not linger in the section.
    iniFile.EraseSection(section);
    for (const auto& [key, view] : FItems)
        iniFile.WriteString(section, key, u"%1,%2"_s.arg(view.Month).arg(view.View));
    WriteSectionCount(iniFile, section);
}
