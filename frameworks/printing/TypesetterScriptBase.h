#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <cstdint>

class TStringList;

// Renderer markup is written as lines of UTF-8 bytes; the output layer joins them with CR LF.
using TScriptLines = QByteArrayList;

enum TFontStyle : std::uint8_t
{
    fsBold = 1,
    fsItalic = 2,
    fsUnderline = 4,
    fsStrikeOut = 8
};
using TFontStyles = std::uint8_t; // a set of TFontStyle bits

// A colour as 0x00BBGGRR.
using TColor = std::uint32_t;

// The base of every document script: page, margins, default font and the document's head and
// tail. Scripts write into a caller's list that stays the caller's after the script is gone.
class TTypesetterScriptBase
{
public:
    TTypesetterScriptBase() = default;
    virtual ~TTypesetterScriptBase() = default;
    TTypesetterScriptBase(const TTypesetterScriptBase&) = delete;
    TTypesetterScriptBase& operator=(const TTypesetterScriptBase&) = delete;

    // Writes the whole document into output. Throws when the application printer cannot be
    // measured; output is then left cleared.
    virtual void Make(TScriptLines& output) = 0;
    // Make, its lines appended to a window's print script; nothing appended when it throws.
    void MakeInto(TStringList& script);

    std::uint32_t PageWidth() const { return FPageWidth; }
    void SetPageWidth(std::uint32_t value) { FPageWidth = value; }
    std::uint32_t PageHeight() const { return FPageHeight; }
    void SetPageHeight(std::uint32_t value) { FPageHeight = value; }
    std::uint32_t MarginLeft() const { return FMarginLeft; }
    void SetMarginLeft(std::uint32_t value) { FMarginLeft = value; }
    std::uint32_t MarginTop() const { return FMarginTop; }
    void SetMarginTop(std::uint32_t value) { FMarginTop = value; }
    std::uint32_t MarginBottom() const { return FMarginBottom; }
    void SetMarginBottom(std::uint32_t value) { FMarginBottom = value; }
    std::uint32_t MarginRight() const { return FMarginRight; }
    void SetMarginRight(std::uint32_t value) { FMarginRight = value; }
    const QString& FontName() const { return FFontName; }
    void SetFontName(const QString& value) { FFontName = value; }
    std::uint32_t BaseFontSize() const { return FBaseFontSize; }
    void SetBaseFontSize(std::uint32_t value) { FBaseFontSize = value; }
    std::uint32_t Interline() const { return FInterline; }
    void SetInterline(std::uint32_t value) { FInterline = value; }
    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& value) { FTitle = value; }
    bool PageAutoDimensions() const { return FPageAutoDimensions; }
    void SetPageAutoDimensions(bool value) { FPageAutoDimensions = value; }
    bool PageAdjustPadding() const { return FPageAdjustPadding; }
    void SetPageAdjustPadding(bool value) { FPageAdjustPadding = value; }
    TFontStyles FontStyles() const { return FFontStyles; }
    void SetFontStyles(TFontStyles value) { FFontStyles = value; }
    TColor FontColor() const { return FFontColor; }
    void SetFontColor(TColor value) { FFontColor = value; }
    // Lines of the document's style block, filled by derived scripts.
    TScriptLines& Styles() { return FStyles; }

    std::uint32_t BigFontSize() const { return FBigFontSize; }
    std::uint32_t SmallFontSize() const { return FSmallFontSize; }
    double LineOverflow() const { return FLineOverflow; }
    double CellPadding() const { return FCellPadding; }
    double FullLineHeight() const { return FFullLineHeight; }

protected:
    virtual void SetMetrics();
    virtual void GenerateHeader();
    virtual void GenerateFooter();
    virtual QByteArray MakeFontStr(TColor color, TFontStyles styles);

    std::uint32_t FPageWidth = 210;
    std::uint32_t FPageHeight = 297;
    std::uint32_t FMarginLeft = 25;
    std::uint32_t FMarginTop = 25;
    std::uint32_t FMarginBottom = 25;
    std::uint32_t FMarginRight = 25;
    QString FFontName = QStringLiteral("Times New Roman");
    std::uint32_t FBaseFontSize = 12;
    std::uint32_t FBigFontSize = 0;
    std::uint32_t FSmallFontSize = 0;
    TFontStyles FFontStyles = 0;
    TColor FFontColor = 0;
    std::uint32_t FInterline = 100;
    double FLineOverflow = 0;
    double FCellPadding = 0;
    double FFullLineHeight = 1.0;
    QString FTitle;
    TScriptLines* FOutput = nullptr; // the caller's list, set by Make
    bool FPageAutoDimensions = false;
    bool FPageAdjustPadding = false;
    TScriptLines FStyles;
};

// The skeleton most scripts follow: metrics, header, body, footer.
class TStandardDocumentScript : public TTypesetterScriptBase
{
public:
    void Make(TScriptLines& output) override;

protected:
    virtual void GenerateBody() = 0;
};

// Free text for markup: the markup's special characters as character entities, then UTF-8. The
// 8-bit form takes its text in the system code page.
QByteArray StrForRender(const QString& text);
QByteArray StrForRender(const QByteArray& text);
QByteArray StrForRenderW(const QString& text);
QByteArray StrForRenderA(const QByteArray& text);

// "#rrggbb" of a 0x00BBGGRR colour, lower case; the high byte is ignored.
QByteArray VCLColorToHTMLColorStr(TColor color);

// Every occurrence of pattern replaced, left to right, never inside an inserted replacement.
QString FilterInserts(const QString& text, const QString& pattern, const QString& replacement);
