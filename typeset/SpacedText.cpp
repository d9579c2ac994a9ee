#include "SpacedText.h"

#include "Canvas.h"
#include "TextBreaks.h"

#include <QHash>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

struct FontWidths
{
    FontSpec Font;
    QHash<QString, int> Widths;
};

// A few fonts are in use at a time; the least recently added goes first.
constexpr std::size_t kFontsKept = 16;
constexpr qsizetype kWordsPerFont = 100000;

std::vector<FontWidths>& WidthCache()
{
    static std::vector<FontWidths> cache;
    return cache;
}

QHash<QString, int>& WidthsOf(const FontSpec& font)
{
    auto& cache = WidthCache();
    for (auto& entry : cache)
        if (entry.Font == font)
            return entry.Widths;
    if (cache.size() >= kFontsKept)
        cache.erase(cache.begin());
    cache.push_back({font, {}});
    return cache.back().Widths;
}

struct Word
{
    QString Text;
    bool EndsLine = false;
};

// Length of the character starting at i: a surrogate pair is never cut in two.
qsizetype CharLength(const QString& text, qsizetype i)
{
    return i + 1 < text.size() && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate() ? 2 : 1;
}

// Splits a word that is wider than the line into pieces that fit, at least one character each.
void AppendSplitting(Canvas& dc, const QString& word, int width, bool endsLine,
                     std::vector<Word>& words)
{
    qsizetype start = 0;
    while (start < word.size()) {
        qsizetype end = start + CharLength(word, start);
        while (end < word.size()) {
            const qsizetype next = end + CharLength(word, end);
            if (CachedTextWidth(dc, word.mid(start, next - start)) > width)
                break;
            end = next;
        }
        words.push_back({word.mid(start, end - start), endsLine && end >= word.size()});
        start = end;
    }
}

// U+00AD in a text marks where a word may break: the break writes a hyphen there, and the mark
// shows nowhere else.
constexpr QChar kSoftHyphen = u'\u00ad';

// A word wider than the line that carries soft hyphens breaks at the last one that lets the piece
// and its written hyphen fit, as often as needed; where none does, at the last letter that does,
// again with a hyphen. A piece of one letter that cannot hold its hyphen goes without it.
void AppendHyphenating(Canvas& dc, const QString& word, int width, bool endsLine,
                       std::vector<Word>& words)
{
    QString rest = word;
    for (;;) {
        const QString plain = QString(rest).remove(kSoftHyphen);
        if (CachedTextWidth(dc, plain) <= width) {
            words.push_back({plain, endsLine});
            return;
        }
        qsizetype atSoft = -1;   // the cut at a soft hyphen: the piece ends before it
        qsizetype atLetter = -1; // the cut after any letter
        QString piece;
        for (qsizetype at = 0; at < rest.size(); at += CharLength(rest, at)) {
            if (rest[at] == kSoftHyphen) {
                if (!piece.isEmpty() && CachedTextWidth(dc, piece + u'-') <= width)
                    atSoft = at;
                continue;
            }
            if (!piece.isEmpty() && CachedTextWidth(dc, piece + u'-') <= width)
                atLetter = at;
            piece += rest.mid(at, CharLength(rest, at));
            if (CachedTextWidth(dc, piece) > width)
                break;
        }
        const qsizetype cut = atSoft >= 0 ? atSoft : atLetter;
        if (cut < 0) {
            const qsizetype one = CharLength(rest, rest.startsWith(kSoftHyphen) ? 1 : 0);
            const qsizetype end = (rest.startsWith(kSoftHyphen) ? 1 : 0) + one;
            words.push_back({rest.left(end).remove(kSoftHyphen), false});
            rest = rest.mid(end);
            continue;
        }
        words.push_back({rest.left(cut).remove(kSoftHyphen) + u'-', false});
        rest = rest.mid(rest[cut] == kSoftHyphen ? cut + 1 : cut);
    }
}

std::vector<Word> ReadWords(Canvas& dc, const QString& text, int width)
{
    std::vector<Word> words;
    QString word;
    auto endWord = [&](bool endsLine) {
        if (word.contains(kSoftHyphen))
            AppendHyphenating(dc, word, width, endsLine, words);
        else if (word.size() > 1 && CachedTextWidth(dc, word) > width)
            AppendSplitting(dc, word, width, endsLine, words);
        else
            words.push_back({word, endsLine});
        word.clear();
    };
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        const bool pairEnd = i + 1 < n && ((c == u'\r' && text[i + 1] == u'\n') ||
                                           (c == u'\n' && text[i + 1] == u'\r'));
        if (pairEnd) {
            endWord(true);
            ++i;
        } else if (c == u' ') {
            if (!word.isEmpty())
                endWord(false);
            word = u" "_s;
            endWord(false);
        } else {
            word += c;
            // The piece ends with its hyphen, so that a line can end there.
            if (BreaksAfter(text, i))
                endWord(false);
        }
    }
    endWord(true);
    return words;
}

} // namespace

int CachedTextWidth(Canvas& dc, const QString& piece)
{
    auto& widths = WidthsOf(dc.Font());
    if (const auto it = widths.constFind(piece); it != widths.constEnd())
        return *it;
    const int w = dc.TextExtent(piece).width();
    if (widths.size() >= kWordsPerFont)
        widths.clear();
    widths.insert(piece, w);
    return w;
}

QStringList BreakIntoLines(Canvas& dc, const QString& text, int width)
{
    QStringList lines;
    if (text.isEmpty())
        return lines;
    QString line;
    int lineWidth = 0;
    bool wrapped = false; // the line begins where the text wrapped
    for (const Word& w : ReadWords(dc, text, width)) {
        // A wrapped line begins with its next word: the spaces the text broke at print nowhere.
        const bool space = w.Text == u" "_s;
        if (space && wrapped && line.isEmpty())
            continue;
        const int ww = CachedTextWidth(dc, w.Text);
        if (lineWidth + ww <= width) {
            line += w.Text;
            lineWidth += ww;
            if (w.EndsLine) {
                lines.push_back(line);
                line.clear();
                lineWidth = 0;
                wrapped = false;
            }
            continue;
        }
        lines.push_back(line);
        wrapped = !w.EndsLine;
        if (w.EndsLine) {
            lines.push_back(w.Text);
            line.clear();
            lineWidth = 0;
        } else if (space) {
            line.clear();
            lineWidth = 0;
        } else {
            line = w.Text;
            lineWidth = ww;
        }
    }
    return lines;
}

int DrawVSpacedTextW(Canvas& dc, const QString& text, int, shapemath::TRect& rect, unsigned format,
                     double lineSpacing, int firstLine, int lastLine, QStringList* lines)
{
    QStringList own;
    QStringList& list = lines ? *lines : own;
    list = BreakIntoLines(dc, text, shapemath::RectWidth(rect));
    const int count = int(list.size());
    if (format & kVSpacedCountOnly)
        return count;

    const int lineHeight = dc.TextExtent(u"XYZxyz"_s).height();
    const int extra = int(std::floor(lineHeight * lineSpacing));
    firstLine = std::clamp(firstLine, 0, std::max(count - 1, 0));
    lastLine = lastLine < 0 ? count - 1 : std::min(lastLine, count - 1);
    lastLine = std::max(lastLine, firstLine);
    const int n = lastLine - firstLine + 1;
    const int height = n * lineHeight + (n - 1) * extra;
    rect.bottom = rect.top + height;
    if (format & TextFormat::kCalcRect)
        return height;

    unsigned align = (format & TextFormat::kCenter)  ? TextFormat::kCenter
                     : (format & TextFormat::kRight) ? TextFormat::kRight
                                                     : 0u;
    align |= (format & TextFormat::kVCenter)  ? TextFormat::kVCenter
             : (format & TextFormat::kBottom) ? TextFormat::kBottom
                                              : 0u;
    int y = rect.top;
    for (int i = firstLine; i <= lastLine && i < count; ++i) {
        dc.DrawText(GdiRect{rect.left, y, rect.right, y + lineHeight + extra}, list[i],
                    align | TextFormat::kNoPrefix | TextFormat::kNoClip);
        y += lineHeight + extra;
    }
    return height;
}

int DrawVSpacedText(Canvas& dc, const QString& text, int textLength, shapemath::TRect& rect,
                    unsigned format, double lineSpacing, int firstLine, int lastLine,
                    QStringList* lines)
{
    return DrawVSpacedTextW(dc, text, textLength, rect, format, lineSpacing, firstLine, lastLine,
                            lines);
}
