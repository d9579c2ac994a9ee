#include "TextcodecUnit.h"

#include "AppTexts.h"
#include "Codepage.h"
#include "LibraryUnits.h"
#include "Textcodec.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

#define TEXTCODEC(name) (TextcodecLib().Entry<std::remove_pointer_t<name##_t>>(#name))

TLibraryUnit& TextcodecLib()
{
    // Both refusals read the same, without a full stop.
    static TLibraryUnit unit({u"textcodec.so", kTextcodecEntryNames,
                              u"Cannot initialize textcodec.so",
                              u"Cannot initialize textcodec.so"});
    return unit;
}

void InitTextcodec(const QString& path)
{
    TextcodecLib().Init(path);
}
void FreeTextcodec()
{
    TextcodecLib().Free();
}

namespace {

// A caller's buffer of size units, handed over as the address of a pointer to it; the result is
// read up to its first zero.
template <typename Unit, typename Call> std::vector<Unit> CallersBuffer(qsizetype size, Call call)
{
    std::vector<Unit> buffer(std::size_t(size), Unit(0));
    Unit* pointer = buffer.data();
    call(&pointer, int(size));
    buffer.back() = Unit(0); // the library promises it; a stray result must not run past the end
    return buffer;
}

QString TextOf(const char16_t* text)
{
    return text ? QString::fromUtf16(text) : QString();
}

QByteArray BytesOf(const char* text)
{
    return text ? QByteArray(text) : QByteArray();
}

} // namespace

namespace Textcodec {

void UTF8ToUnicode(const QByteArray& utf8, QString& out)
{
    if (utf8.isEmpty()) {
        out.clear();
        return;
    }
    const auto buffer = CallersBuffer<char16_t>(utf8.size() + 1, [&](char16_t** p, int size) {
        TEXTCODEC(Textcodec_UTF8ToUnicode)(utf8.constData(), p, size);
    });
    out = TextOf(buffer.data());
}

QString UTF8ToUnicode_2(const QByteArray& utf8)
{
    QString out;
    UTF8ToUnicode(utf8, out);
    return out;
}

void UnicodeToUTF8(const QString& text, QByteArray& out)
{
    if (text.isEmpty()) {
        out.clear();
        return;
    }
    const auto buffer = CallersBuffer<char>(6 * text.size() + 1, [&](char** p, int size) {
        TEXTCODEC(Textcodec_UnicodeToUTF8)
        (reinterpret_cast<const char16_t*>(text.utf16()), p, size);
    });
    out = BytesOf(buffer.data());
}

QByteArray UnicodeToUTF8_2(const QString& text)
{
    QByteArray out;
    UnicodeToUTF8(text, out);
    return out;
}

void FilterEntitiesOut(const QString& text, QString& out)
{
    const auto buffer = CallersBuffer<char16_t>(text.size() + 1, [&](char16_t** p, int size) {
        TEXTCODEC(Textcodec_FilterEntitiesOut)
        (reinterpret_cast<const char16_t*>(text.utf16()), p, size);
    });
    out = TextOf(buffer.data());
}

QString FilterEntitiesOut_2(const QString& text)
{
    QString out;
    FilterEntitiesOut(text, out);
    return out;
}

void FilterEntitiesIn(const QString& text, QString& out, std::uint8_t flag)
{
    const auto buffer = CallersBuffer<char16_t>(8 * text.size() + 1, [&](char16_t** p, int size) {
        TEXTCODEC(Textcodec_FilterEntitiesIn)
        (reinterpret_cast<const char16_t*>(text.utf16()), p, size, flag);
    });
    out = TextOf(buffer.data());
}

QString FilterEntitiesIn_2(const QString& text, std::uint8_t flag)
{
    QString out;
    FilterEntitiesIn(text, out, flag);
    return out;
}

namespace {

// The library's buffer: a null pointer and size 0 in, the library's own zero-terminated result out.
template <typename Fn> QString ToUnicode(Fn* entry, const QByteArray& text, std::uint8_t charset)
{
    if (text.isEmpty())
        return {};
    char16_t* result = nullptr;
    entry(text.constData(), &result, 0, charset);
    return TextOf(result);
}

template <typename Fn>
int FromUnicode(Fn* entry, const QString& text, QByteArray& out, std::uint8_t charset)
{
    if (text.isEmpty()) {
        out.clear();
        return 0;
    }
    char* result = nullptr;
    const int answer = entry(reinterpret_cast<const char16_t*>(text.utf16()), &result, 0, charset);
    out = BytesOf(result);
    return answer;
}

} // namespace

void ConvertToUnicode(const QByteArray& text, QString& out, std::uint8_t charset)
{
    out = ToUnicode(TEXTCODEC(Textcodec_ConvertToUnicode), text, charset);
}

QString ConvertToUnicode_2(const QByteArray& text, std::uint8_t charset)
{
    QString out;
    ConvertToUnicode(text, out, charset);
    return out;
}

void AsciiToUnicode(const QByteArray& text, QString& out, std::uint8_t charset)
{
    out = ToUnicode(TEXTCODEC(Textcodec_AsciiToUnicode), text, charset);
}

QString AsciiToUnicode_2(const QByteArray& text, std::uint8_t charset)
{
    QString out;
    AsciiToUnicode(text, out, charset);
    return out;
}

int ConvertFromUnicode(const QString& text, QByteArray& out, std::uint8_t charset)
{
    return FromUnicode(TEXTCODEC(Textcodec_ConvertFromUnicode), text, out, charset);
}

QByteArray ConvertFromUnicode_2(const QString& text, std::uint8_t charset)
{
    QByteArray out;
    ConvertFromUnicode(text, out, charset);
    return out;
}

int UnicodeToAscii(const QString& text, QByteArray& out, std::uint8_t charset)
{
    return FromUnicode(TEXTCODEC(Textcodec_UnicodeToAscii), text, out, charset);
}

QByteArray UnicodeToAscii_2(const QString& text, std::uint8_t charset)
{
    QByteArray out;
    UnicodeToAscii(text, out, charset);
    return out;
}

std::uint8_t CharsetToCode(const QByteArray& name)
{
    unsigned char code = 0;
    TEXTCODEC(Textcodec_CharsetToCode)(name.constData(), &code);
    return code;
}

std::uint8_t FindCharset(const QByteArray& text)
{
    unsigned char code = 0;
    TEXTCODEC(Textcodec_FindCharset)(text.constData(), &code);
    return code;
}

QByteArray CodeToCharset(std::uint8_t code)
{
    char buffer[256] = {};
    TEXTCODEC(Textcodec_CodeToCharset)(code, buffer, 0);
    buffer[255] = '\0';
    return TrimBlankBytes(QByteArray(buffer));
}

void CSVEncodeValues(const QStringList& values, QByteArray& line, QChar separator)
{
    if (values.isEmpty())
        return;
    std::vector<QByteArray> encoded;
    encoded.reserve(std::size_t(values.size()));
    for (const QString& value : values)
        encoded.push_back(UnicodeToCp1250(value));
    std::vector<const char*> pointers;
    for (const QByteArray& value : encoded)
        pointers.push_back(value.constData());
    char* result = nullptr;
    TEXTCODEC(Textcodec_CSVEncodeValues)
    (pointers.data(), int(pointers.size()), &result, 0, separator.unicode());
    line = BytesOf(result);
}

QByteArray CSVEncodeValues_2(const QStringList& values, QChar separator)
{
    QByteArray line;
    CSVEncodeValues(values, line, separator);
    return line;
}

void CSVDecodeValues(const QStringList& lines, int& position, QStringList& values, QChar separator)
{
    if (lines.isEmpty())
        return;
    std::vector<QByteArray> encoded;
    encoded.reserve(std::size_t(lines.size()));
    for (const QString& line : lines)
        encoded.push_back(UnicodeToCp1250(line));
    std::vector<const char*> pointers;
    for (const QByteArray& line : encoded)
        pointers.push_back(line.constData());
    char** result = nullptr;
    int count = 0;
    TEXTCODEC(Textcodec_CSVDecodeValues)
    (pointers.data(), int(pointers.size()), &position, &result, &count, separator.unicode());
    values.clear();
    const auto release = TEXTCODEC(Textcodec_FreeMemory);
    for (int i = 0; result && i < count; ++i) {
        values.append(Cp1250ToUnicode(QByteArrayView(BytesOf(result[i]))));
        release(result[i]);
    }
}

QStringList CSVDecodeValues_2(const QStringList& lines, int& position, QChar separator)
{
    QStringList values;
    CSVDecodeValues(lines, position, values, separator);
    return values;
}

void EncodeHttpPost(const QByteArray& text, QByteArray& out)
{
    char* result = nullptr;
    TEXTCODEC(Textcodec_EncodeHttpPost)(text.constData(), &result, 0);
    out = BytesOf(result);
}

QByteArray EncodeHttpPost_2(const QByteArray& text)
{
    QByteArray out;
    EncodeHttpPost(text, out);
    return out;
}

} // namespace Textcodec

QByteArray Textcodec_Base64Encode_2(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    const int size = TEXTCODEC(Textcodec_GetBase64EncodeOutputSize)(int(bytes.size()));
    if (size <= 0)
        return {};
    std::vector<char> buffer(std::size_t(size) + 1, '\0');
    TEXTCODEC(Textcodec_Base64Encode)(bytes.constData(), int(bytes.size()), buffer.data(), size);
    return QByteArray(buffer.data());
}

QByteArray Textcodec_Base64Decode_2(const QByteArray& text)
{
    std::vector<char> buffer(std::size_t(text.size()) + 1, '\0');
    const int count =
        TEXTCODEC(Textcodec_Base64Decode)(text.constData(), buffer.data(), int(text.size()));
    if (count <= 0)
        return {};
    const QByteArray bytes(buffer.data(), std::min<qsizetype>(count, text.size()));
    const qsizetype zero = bytes.indexOf('\0');
    return zero < 0 ? bytes : bytes.first(zero);
}
