#include "HostSettings.h"

#include "AnsiCodePage.h"
#include "WholeFile.h"

#include <QFileInfo>

#include <utility>

namespace Guilingo {

HostSettings& Host()
{
    static HostSettings settings;
    return settings;
}

std::optional<QByteArray> FindResourceData(int id)
{
    const LingoResourceModule* rm = Host().Resources;
    QByteArray data;
    if (!rm || !rm->FindData || !rm->FindData(rm->Context, id & 0xFFFF, &data))
        return std::nullopt;
    return data;
}

QString LoadResourceText(int id)
{
    constexpr qsizetype kMaxStringTableText = 1023;
    const LingoResourceModule* rm = Host().Resources;
    QString text;
    if (!rm || !rm->LoadString || !rm->LoadString(rm->Context, id, &text))
        return {};
    text.truncate(kMaxStringTableText);
    return text;
}

std::optional<QByteArray> ReadWholeFile(const QByteArray& ansiPath)
{
    if (ansiPath.isEmpty())
        return std::nullopt;
    const QString path = WideFromAnsi(ansiPath);
    // Never read whole what would be refused anyway.
    if (QFileInfo(path).size() > kMaxLanguageText)
        return std::nullopt;
    TWholeFile file = TryReadWholeFile(path);
    if (file.Error != 0 || file.Bytes.size() > kMaxLanguageText)
        return std::nullopt;
    return std::move(file.Bytes);
}

} // namespace Guilingo
