#include "HostSettings.h"

#include "AnsiCodePage.h"

#include <QFile>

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
    QFile file(WideFromAnsi(ansiPath));
    if (ansiPath.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > kMaxLanguageText)
        return std::nullopt;
    QByteArray bytes = file.read(kMaxLanguageText + 1);
    if (bytes.size() > kMaxLanguageText || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

} // namespace Guilingo
