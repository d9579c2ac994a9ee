/*
 * Converts between Windows-1250 bytes and UTF-16, and decodes text whose encoding is unknown. One
 * table of the upper 128 bytes serves both directions: decoding indexes it by byte, encoding uses
 * a reverse table filled from it on first use. DecodeText tries the byte-order marks, then strict
 * UTF-8, and last the code page, which accepts whatever bytes it is given and so has to come at
 * the end.
 */
#include "Codepage.h"

#include <QStringDecoder>

#include <array>

namespace {

// Windows-1250 from 0x80 to 0xFF; below 0x80 the code page is ASCII.
// clang-format off
constexpr std::array<char16_t, 128> kHighHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};
// clang-format on

// The reverse direction, built once from the table: index is the UTF-16 unit, 0 = not held.
struct ReverseTable
{
    // The largest unit in kHighHalf is 0x2122, so 0x2200 slots hold them all; a table entry past
    // that would be written outside the array. Zero can mean "not held" because the bytes stored
    // here start at 0x80.
    std::array<unsigned char, 0x2200> Bytes{};
    ReverseTable()
    {
        for (std::size_t i = 0; i < kHighHalf.size(); ++i)
            Bytes[kHighHalf[i]] = static_cast<unsigned char>(0x80 + i);
    }
};

const ReverseTable& Reverse()
{
    // A function-local static is built at the first call, and the language makes that safe when
    // threads race for it.
    static const ReverseTable table;
    return table;
}

bool StartsWith(QByteArrayView bytes, QByteArrayView mark)
{
    return bytes.size() >= mark.size() && bytes.first(mark.size()) == mark;
}

QString Decode(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

} // namespace

char16_t Cp1250ToUnicode(unsigned char byte)
{
    return byte < 0x80 ? char16_t(byte) : kHighHalf[byte - 0x80];
}

QString Cp1250ToUnicode(QByteArrayView bytes)
{
    // The text starts uninitialized; one byte gives exactly one unit, so the loop below fills it
    // to the end.
    QString text(bytes.size(), Qt::Uninitialized);
    auto* out = text.data();
    for (const char c : bytes)
        *out++ = QChar(Cp1250ToUnicode(static_cast<unsigned char>(c)));
    return text;
}

QByteArray UnicodeToCp1250(QStringView text, char replacement)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    const auto& reverse = Reverse().Bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit < 0x80) {
            bytes.append(char(unit));
        } else if (unit < reverse.size() && reverse[unit] != 0) {
            bytes.append(char(reverse[unit]));
        } else {
            // A whole pair is consumed here so that it yields one replacement; a lone surrogate
            // also yields one.
            if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i;
            bytes.append(replacement);
        }
    }
    return bytes;
}

bool IsValidUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // The text is thrown away, but the decoding has to run before hasError() can tell anything.
    // Being stateless, the decoder counts a sequence cut off at the end as an error.
    const QString ignored = decoder.decode(bytes);
    return !decoder.hasError();
}

QString DecodeText(QByteArrayView bytes)
{
    if (StartsWith(bytes, "\xEF\xBB\xBF"))
        return Decode(QStringConverter::Utf8, bytes.sliced(3));
    if (StartsWith(bytes, "\xFF\xFE"))
        return Decode(QStringConverter::Utf16LE, bytes.sliced(2));
    if (StartsWith(bytes, "\xFE\xFF"))
        return Decode(QStringConverter::Utf16BE, bytes.sliced(2));
    if (IsValidUtf8(bytes))
        return Decode(QStringConverter::Utf8, bytes);
    // For example, a lone byte 0xB9 is not valid UTF-8 and becomes U+0105 here.
    return Cp1250ToUnicode(bytes);
}
