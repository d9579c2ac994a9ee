#pragma once

#include "Hash.h"
#include "StringList.h"
#include "TextTrim.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <vector>

// Text helpers shared by the whole system. Lengths and positions count UTF-16 units.
// Md5Hex (lower-case hex digest of bytes) comes from Hash.h.

using TextList = std::vector<QString>;
using UIntList = std::vector<std::uint32_t>;

// Before / after the first "="; both empty when there is none.
QString NameOfPair(QStringView text);
QString ValueOfPair(QStringView text);
QString DigitsOnly(QStringView text);
QString TrimTrailingChar(QStringView text, QChar c);
QString PadLeft(QStringView text, QChar fill, unsigned width);
QString PadRight(QStringView text, QChar fill, unsigned width);

// Every CR LF pair; lone CR or LF stay. replacement must not hold CR LF.
QString ReplaceLineBreaks(QStringView text, QStringView replacement);
QString LineBreaksToSpaces(QStringView text);
// A text of several lines (ended by CR LF, LF or CR) on one line: each line trimmed, empty ones
// dropped, one space between them, so "ul. Polna 5" and "80-001 Gdańsk" never run together; a
// text without line breaks comes back as it is. Every output that shows such a text on one line
// (grids, printouts, exports) uses this.
QString JoinedLines(QStringView text);
// LF after every CR without one; CR before every LF without one. Both in place.
void CompleteLoneCR(QByteArray& text);
void CompleteLoneLF(QByteArray& text);

// Append the pieces to list (not cleared) and return its new count. SplitText keeps empty
// pieces but adds none after a final separator; SplitTextBy adds nothing and returns 0 when
// the separator is not shorter than the text.
int SplitText(QChar separator, QStringView text, TextList& list);
int SplitTextBy(QStringView separator, QStringView text, TextList& list);
// The pieces through TextToInt64 (low 32 bits); list is resized to exactly the piece count.
// A piece that is only "-" throws EConvertError.
int SplitUInts(QChar separator, QStringView text, UIntList& list);
QString JoinTexts(const TextList& list, QChar separator);
QString JoinTextsWith(const TextList& list, QStringView separator);
QString JoinUInts(const UIntList& list, QChar separator);
QString JoinUIntsWith(const UIntList& list, QStringView separator);
QString JoinStrings(const TStringList& list, QStringView separator);
// Removes blank items and later repeats (compared trimmed) from list, then joins what is left.
QString JoinDistinctTexts(TextList& list, QChar separator);
// Numbers without repeats, in order of first occurrence; list is not changed.
QString JoinDistinctUInts(const UIntList& list, QChar separator);

// Upper case by the rules of the system code page (Windows-1250); the length never changes.
QByteArray UpperCaseAnsi(const QByteArray& text);
// Every double quote gets a backslash in front; nothing else changes.
QByteArray EscapeQuotesAnsi(const QByteArray& text);
QString EscapeQuotes(QStringView text);
// "+" to "-", "/" to "_", trailing "=" removed.
QString Base64ToBase64Url(QStringView text);
QByteArray Md5HexOfBuffer(const void* data, qsizetype length);

// Caseless, "." matching line breaks, not anchored. On a match appends group 0 and groups 1 up
// to the highest that took part ("" for one that did not) to groups when given. An invalid
// pattern is no match.
bool RegExMatch(const QString& pattern, const QString& subject, TStringList* groups = nullptr);

// The lines of the resource ":/rcdata/<name>" (a UTF-8 BOM skipped), each byte one character;
// an empty list when there is no such resource.
void LoadRCDataToStrings(TStringList& list, const QString& name);
void LoadRCDataIdToStrings(TStringList& list, int id);
