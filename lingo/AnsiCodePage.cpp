#include "AnsiCodePage.h"

#include "Codepage.h"

#include <algorithm>
#include <array>

namespace {

// Lower-casing of each byte as the code page defines it: the lower-case form of its character,
// where the code page holds one.
const std::array<unsigned char, 256>& LowerTable()
{
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const QChar lower = QChar(Cp1250ToUnicode(static_cast<unsigned char>(b))).toLower();
            const QByteArray back = UnicodeToCp1250(QStringView(&lower, 1), '\0');
            t[b] = back[0] != '\0' || b == 0 ? static_cast<unsigned char>(back[0])
                                             : static_cast<unsigned char>(b);
        }
        return t;
    }();
    return table;
}

} // namespace

QByteArray AnsiFromWide(QStringView text)
{
    // Names are mostly ASCII, which the code page keeps as it is: one bulk copy serves them.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return text.toLatin1();
    return UnicodeToCp1250(text);
}

QString WideFromAnsi(const QByteArray& text)
{
    return Cp1250ToUnicode(text);
}

QString WideFromAnsi(const char* text)
{
    return text ? Cp1250ToUnicode(QByteArrayView(text)) : QString();
}

QByteArray AnsiLower(const QByteArray& text)
{
    const auto& lower = LowerTable();
    QByteArray out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = char(lower[static_cast<unsigned char>(text[i])]);
    return out;
}

bool AnsiNamesMatch(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    const auto& lower = LowerTable();
    for (qsizetype i = 0; i < a.size(); ++i)
        if (lower[static_cast<unsigned char>(a[i])] != lower[static_cast<unsigned char>(b[i])])
            return false;
    return true;
}
