#include "CountedSections.h"

using namespace Qt::StringLiterals;

namespace {

const QString kCountKey = u"Count"_s;

} // namespace

QStringList CountedSectionItems(const TCustomIniFile& iniFile, const QString& section)
{
    QStringList keys = iniFile.ReadSection(section);
    keys.removeIf(
        [](const QString& key) { return key.compare(kCountKey, Qt::CaseInsensitive) == 0; });
    return keys;
}

void WriteSectionCount(TCustomIniFile& iniFile, const QString& section)
{
    iniFile.DeleteKey(section, kCountKey);
    iniFile.WriteInteger(section, kCountKey, int(iniFile.ReadSection(section).size()));
}

bool CountedSectionWhole(const TCustomIniFile& iniFile, const QString& section)
{
    const QStringList keys = iniFile.ReadSection(section);
    return !keys.isEmpty() && keys.last().compare(kCountKey, Qt::CaseInsensitive) == 0 &&
           iniFile.ReadInteger(section, kCountKey, -1) == keys.size() - 1;
}
