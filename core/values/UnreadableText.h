#pragma once

#include <QString>
#include <QStringView>

// What a cell or a field shows whose stored value cannot be read (stored data damaged, or crafted
// past the reach of its type).
inline constexpr char16_t kUnreadableCell[] = u"(nieczytelne)";

// Whether a text is kUnreadableCell, blanks around it aside: no figure may be read from it.
inline bool IsUnreadableText(QStringView text)
{
    return text.trimmed() == QStringView(kUnreadableCell);
}

// Why a value shown as kUnreadableCell is not read as a figure.
inline QString UnreadableValueMessage()
{
    return QStringLiteral("Wartości pokazanej jako „%1” nie można odczytać: wpisz ją na nowo.")
        .arg(QString::fromUtf16(kUnreadableCell));
}
