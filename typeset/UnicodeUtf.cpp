#include "UnicodeUtf.h"

namespace {

bool IsHighSurrogate(char16_t u)
{
    return u >= 0xD800 && u <= 0xDBFF;
}
bool IsLowSurrogate(char16_t u)
{
    return u >= 0xDC00 && u <= 0xDFFF;
}

void AppendCodePoint(char32_t c, QChar*& out)
{
    if (c > 0x10FFFF) {
        *out++ = QChar(char16_t(0xFFFD));
    } else if (c >= 0x10000) {
        c -= 0x10000;
        *out++ = QChar(char16_t(0xD800 + (c >> 10)));
        *out++ = QChar(char16_t(0xDC00 + (c & 0x3FF)));
    } else {
        *out++ = QChar(char16_t(c));
    }
}

} // namespace

void Utf8ToWide(const QByteArray& utf8, QString& out)
{
    const auto* in = reinterpret_cast<const unsigned char*>(utf8.constData());
    const qsizetype n = utf8.size();
    // Every input byte yields at most one unit, but a 4-byte sequence yields two: still below
    // one unit per byte.
    out.resize(n);
    QChar* const begin = out.data();
    QChar* o = begin;
    auto at = [&](qsizetype k) -> unsigned { return k < n ? in[k] : 0u; };
    qsizetype i = 0;
    while (i < n) {
        const unsigned a = in[i];
        const unsigned b = at(i + 1), c = at(i + 2), d = at(i + 3), e = at(i + 4);
        const qsizetype rest = n - i - 1;
        if (a < 0x80) {
            *o++ = QChar(char16_t(a));
            i += 1;
        } else if (rest >= 1 && a >= 0xC0 && a <= 0xDF && b >= 0x80) {
            *o++ = QChar(char16_t((a - 0xC0) * 64 + (b - 0x80)));
            i += 2;
        } else if (rest >= 2 && a >= 0xE0 && a <= 0xEF && b >= 0x80 && c >= 0x80) {
            *o++ = QChar(char16_t((a - 0xE0) * 4096 + (b - 0x80) * 64 + (c - 0x80)));
            i += 3;
        } else if (rest >= 3 && a >= 0xF0 && a <= 0xF7 && b >= 0x80 && c >= 0x80 && d >= 0x80) {
            AppendCodePoint(
                char32_t((a & 0x07) << 18 | (b & 0x3F) << 12 | (c & 0x3F) << 6 | (d & 0x3F)), o);
            i += 4;
        } else if (rest >= 4 && a >= 0xF8 && a <= 0xFB && b >= 0x80 && c >= 0x80 && d >= 0x80 &&
                   e >= 0x80) {
            // No UTF-16 form exists for these: keep a visible replacement instead of nothing.
            *o++ = QChar(char16_t(0xFFFD));
            i += 5;
        } else {
            i += 1;
        }
    }
    out.truncate(o - begin);
}

QString Utf8ToWide(const QByteArray& utf8)
{
    QString out;
    Utf8ToWide(utf8, out);
    return out;
}

void WideToUtf8(const QString& wide, QByteArray& out)
{
    const QChar* in = wide.constData();
    const qsizetype n = wide.size();
    out.resize(n * 3 + 1);
    auto* const begin = reinterpret_cast<unsigned char*>(out.data());
    auto* o = begin;
    for (qsizetype i = 0; i < n; ++i) {
        char32_t u = in[i].unicode();
        if (IsHighSurrogate(char16_t(u)) && i + 1 < n && IsLowSurrogate(in[i + 1].unicode())) {
            const char32_t c = 0x10000 + ((u - 0xD800) << 10) + (in[i + 1].unicode() - 0xDC00);
            *o++ = static_cast<unsigned char>(0xF0 + (c >> 18));
            *o++ = static_cast<unsigned char>(0x80 + ((c >> 12) & 0x3F));
            *o++ = static_cast<unsigned char>(0x80 + ((c >> 6) & 0x3F));
            *o++ = static_cast<unsigned char>(0x80 + (c & 0x3F));
            ++i;
            continue;
        }
        if (IsHighSurrogate(char16_t(u)) || IsLowSurrogate(char16_t(u)))
            u = 0xFFFD;
        if (u <= 0x7F) {
            *o++ = static_cast<unsigned char>(u);
        } else if (u <= 0x7FF) {
            *o++ = static_cast<unsigned char>(0xC0 + (u >> 6));
            *o++ = static_cast<unsigned char>(0x80 + (u & 0x3F));
        } else {
            *o++ = static_cast<unsigned char>(0xE0 + (u >> 12));
            *o++ = static_cast<unsigned char>(0x80 + ((u >> 6) & 0x3F));
            *o++ = static_cast<unsigned char>(0x80 + (u & 0x3F));
        }
    }
    out.truncate(reinterpret_cast<char*>(o) - out.data());
}

QByteArray WideToUtf8(const QString& wide)
{
    QByteArray out;
    WideToUtf8(wide, out);
    return out;
}
