#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

class TLibraryUnit;

// The binding of textcodec.so and the wrappers of its conversions. Each text operation exists as
// a procedure with an output parameter and as a function with the suffix _2 that returns it.
// 8-bit texts are bytes (UTF-8 or a code page, as named); texts are UTF-16. The unit must be
// bound (InitTextcodec) before any wrapper is called; otherwise they throw EInvalidOperation.
TLibraryUnit& TextcodecLib();
void InitTextcodec(const QString& path);
void FreeTextcodec();

namespace Textcodec {

void UTF8ToUnicode(const QByteArray& utf8, QString& out);
QString UTF8ToUnicode_2(const QByteArray& utf8);
void UnicodeToUTF8(const QString& text, QByteArray& out);
QByteArray UnicodeToUTF8_2(const QString& text);
void FilterEntitiesOut(const QString& text, QString& out);
QString FilterEntitiesOut_2(const QString& text);
// flag: every caller passes 0.
void FilterEntitiesIn(const QString& text, QString& out, std::uint8_t flag = 0);
QString FilterEntitiesIn_2(const QString& text, std::uint8_t flag = 0);
void ConvertToUnicode(const QByteArray& text, QString& out, std::uint8_t charset);
QString ConvertToUnicode_2(const QByteArray& text, std::uint8_t charset);
void AsciiToUnicode(const QByteArray& text, QString& out, std::uint8_t charset);
QString AsciiToUnicode_2(const QByteArray& text, std::uint8_t charset);
// The library's result (0 for empty input, which makes no call).
int ConvertFromUnicode(const QString& text, QByteArray& out, std::uint8_t charset);
QByteArray ConvertFromUnicode_2(const QString& text, std::uint8_t charset);
int UnicodeToAscii(const QString& text, QByteArray& out, std::uint8_t charset);
QByteArray UnicodeToAscii_2(const QString& text, std::uint8_t charset);
std::uint8_t CharsetToCode(const QByteArray& name);
std::uint8_t FindCharset(const QByteArray& text);
QByteArray CodeToCharset(std::uint8_t code);
// Values go to the library in the system code page. An empty list leaves line untouched.
void CSVEncodeValues(const QStringList& values, QByteArray& line, QChar separator);
QByteArray CSVEncodeValues_2(const QStringList& values, QChar separator);
// Decodes the record starting at lines[position]; position moves past the lines it used. An
// empty list of lines leaves values untouched.
void CSVDecodeValues(const QStringList& lines, int& position, QStringList& values, QChar separator);
QStringList CSVDecodeValues_2(const QStringList& lines, int& position, QChar separator);
void EncodeHttpPost(const QByteArray& text, QByteArray& out);
QByteArray EncodeHttpPost_2(const QByteArray& text);

} // namespace Textcodec

QByteArray Textcodec_Base64Encode_2(const QByteArray& bytes);
// The decoded bytes cut at their first zero byte; empty when the library decodes nothing.
QByteArray Textcodec_Base64Decode_2(const QByteArray& text);
