#include "WindowPlacements.h"

#include "CountedSections.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// Larger than any screen, small enough that no arithmetic on it overflows.
constexpr int kMaxExtent = 20000;

bool IsKeptName(const QString& name)
{
    static const QRegularExpression identifier(u"^[A-Za-z_][A-Za-z0-9_]{0,127}$"_s);
    return identifier.match(name).hasMatch();
}

bool IsKeptSize(const WindowPlacement& placement)
{
    return placement.Width > 0 && placement.Width <= kMaxExtent && placement.Height > 0 &&
           placement.Height <= kMaxExtent;
}

bool ParsePlacement(const QString& text, WindowPlacement& placement)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 3)
        return false;
    bool ok[3] = {};
    placement.Width = parts[0].trimmed().toInt(&ok[0]);
    placement.Height = parts[1].trimmed().toInt(&ok[1]);
    const int maximized = parts[2].trimmed().toInt(&ok[2]);
    placement.Maximized = maximized == 1;
    return ok[0] && ok[1] && ok[2] && (maximized == 0 || maximized == 1) && IsKeptSize(placement);
}

} // namespace

const WindowPlacement* TWindowPlacements::Find(const QString& name) const
{
    const auto it = FItems.find(name);
    return it == FItems.end() ? nullptr : &it->second;
}

void TWindowPlacements::Set(const QString& name, const WindowPlacement& placement)
{
    if (IsKeptName(name) && IsKeptSize(placement))
        FItems[name] = placement;
}

void TWindowPlacements::LoadFromIni(const TCustomIniFile& iniFile, const QString& section)
{
    FItems.clear();
    for (const QString& name : CountedSectionItems(iniFile, section)) {
        WindowPlacement placement;
        if (ParsePlacement(iniFile.ReadString(section, name, {}), placement))
            Set(name, placement);
    }
}

void TWindowPlacements::SaveToIni(TCustomIniFile& iniFile, const QString& section) const
{
    iniFile.EraseSection(section);
    for (const auto& [name, placement] : FItems)
        iniFile.WriteString(section, name,
                            u"%1,%2,%3"_s.arg(placement.Width)
                                .arg(placement.Height)
                                .arg(placement.Maximized ? 1 : 0));
    WriteSectionCount(iniFile, section);
}
