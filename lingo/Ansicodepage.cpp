#include "Ansicodepage.h"

#include <QHash>

#include <array>
#include <cerrno>

#include <iconv.h>

namespace {

struct CodePage
{
    std::array<char16_t, 256> ToWide{};
    QHash<char16_t, unsigned char> ToAnsi;
    std::array<unsigned char, 256> Lower{};
};

// The only place that knows where the code page comes from: iconv's CP1250 decodes each byte
// once. Bytes the code page leaves undefined map to the C1 control of the same value, as the
// Windows conversion does.
std::array<char16_t, 256> DecodeCodePageBytes()
{
    std::array<char16_t, 256> table{};
    const iconv_t cd = iconv_open("UTF-16LE", "CP1250");
    for (int b = 0; b < 256; ++b) {
        table[b] = char16_t(b);
        if (b < 0x80 || cd == iconv_t(-1))
            continue;
        char in = char(b);
        char out[4] = {};
        char* inPtr = &in;
        char* outPtr = out;
        size_t inLeft = 1;
        size_t outLeft = sizeof out;
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1) && outLeft == 2)
            table[b] = char16_t(static_cast<unsigned char>(out[0])
                                | (static_cast<unsigned char>(out[1]) << 8));
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    if (cd != iconv_t(-1))
        iconv_close(cd);
    return table;
}

const CodePage& Cp1250()
{
    static const CodePage page = [] {
        CodePage p;
        p.ToWide = DecodeCodePageBytes();
        for (int b = 255; b >= 0; --b)
            p.ToAnsi.insert(p.ToWide[b], static_cast<unsigned char>(b));
        for (int b = 0; b < 256; ++b) {
            const char16_t lower = QChar(p.ToWide[b]).toLower().unicode();
            const auto it = p.ToAnsi.constFind(lower);
            p.Lower[b] = it != p.ToAnsi.constEnd() ? it.value() : static_cast<unsigned char>(b);
        }
        return p;
    }();
    return page;
}

} // namespace

QByteArray AnsiFromWide(const QString& text)
{
    const CodePage& cp = Cp1250();
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            out.append(char(c));
            continue;
        }
        // A surrogate pair is one character the code page cannot hold: one '?'.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        const auto it = cp.ToAnsi.constFind(c);
        out.append(it != cp.ToAnsi.constEnd() ? char(it.value()) : '?');
    }
    return out;
}

QString WideFromAnsi(const QByteArray& text)
{
    const CodePage& cp = Cp1250();
    QString out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = QChar(cp.ToWide[static_cast<unsigned char>(text[i])]);
    return out;
}

QString WideFromAnsi(const char* text)
{
    return text ? WideFromAnsi(QByteArray(text)) : QString();
}

QByteArray AnsiLower(const QByteArray& text)
{
    const CodePage& cp = Cp1250();
    QByteArray out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = char(cp.Lower[static_cast<unsigned char>(text[i])]);
    return out;
}

bool AnsiNamesMatch(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    const CodePage& cp = Cp1250();
    for (qsizetype i = 0; i < a.size(); ++i)
        if (cp.Lower[static_cast<unsigned char>(a[i])] != cp.Lower[static_cast<unsigned char>(b[i])])
            return false;
    return true;
}
