#pragma once

#include "GeomRects.h"

#include <QString>
#include <QStringList>

class Canvas;

// Flag of DrawVSpacedText: only break the text into lines and answer their number.
constexpr unsigned kVSpacedCountOnly = 0x400000;

// Word-wrapped text with extra space between lines. rect is inclusive; only its width matters
// for breaking. With kVSpacedCountOnly the answer is the number of lines; otherwise the height
// of lines firstLine ... lastLine (negative: the last), written to rect as its bottom, and the
// lines are drawn unless TextFormat::kCalcRect is set. lines, when given, receives the lines.
int DrawVSpacedText(Canvas& dc, const QString& text, int textLength, shapemath::TRect& rect,
                    unsigned format, double lineSpacing, int firstLine, int lastLine,
                    QStringList* lines);
// The same: every canvas of this port draws 16-bit text.
int DrawVSpacedTextW(Canvas& dc, const QString& text, int textLength, shapemath::TRect& rect,
                     unsigned format, double lineSpacing, int firstLine, int lastLine,
                     QStringList* lines);

// The lines a text breaks into at width pixels in the canvas's current font.
QStringList BreakIntoLines(Canvas& dc, const QString& text, int width);

// Width of a piece of text in the canvas's current font, remembered per font: the same words
// recur on every row of a long register.
int CachedTextWidth(Canvas& dc, const QString& piece);
