#pragma once

#include <QHash>
#include <QImage>
#include <QString>

#include <cstddef>
#include <memory>
#include <set>
#include <span>
#include <vector>

class Canvas;

// Widths of printed text as the renderer measures them: its own canvas kind (an image canvas
// standing for the screen) with the font's whole-pixel height at a resolution. The renderer lays
// a document out anew at each device's resolution, and whole pixels make text a few per cent
// wider at low ones: the meter answers the widest over the resolutions given.
class PrintedTextMeter
{
public:
    PrintedTextMeter(const QString& face, double points, std::span<const double> resolutions,
                     bool bold = false);
    ~PrintedTextMeter();
    PrintedTextMeter(const PrintedTextMeter&) = delete;
    PrintedTextMeter& operator=(const PrintedTextMeter&) = delete;

    double WidthMm(const QString& text) const;
    // The height the renderer takes for a line ("ln" in the markup).
    double LineHeightMm() const;

private:
    struct Device
    {
        QImage Image;
        std::unique_ptr<Canvas> Surface;
        double Dpi;
    };
    std::vector<std::unique_ptr<Device>> FDevices;
    mutable QHash<QString, double> FWidths; // a month repeats its dates and amounts
};

// The resolutions a printout is laid out at: the screen's preview, PDF files (at their usual
// 300 dpi) and the application printer.
std::vector<double> PrintoutResolutions();

// How a column keeps a text from breaking: a whole value (a date, a number, an amount) never
// breaks; the words of free text only when the page cannot hold them all; a caption held by its
// words breaks at its spaces and joining hyphens, never inside a word.
enum class TextHold
{
    Whole,
    Words,
    WholeWords
};

// The narrowest unbroken width each column of a table asks for, from its cells row by row. Cells
// are placed as in HTML (rowspans keep their columns in the next rows); a cell spanning columns
// asks for nothing. Words are split where the renderer breaks lines: at spaces, line ends and
// after a hyphen joining two letters (a no-break space holds).
class TableColumnFit
{
public:
    // cellExtraMm: what a cell adds to its text (padding and border). Every column keeps room
    // for a few letters and half its weight's share, as far as the weight gives it that much.
    // boldMeter measures the rows begun bold; without one they are measured as the others.
    TableColumnFit(const PrintedTextMeter& meter, std::size_t columns, double cellExtraMm,
                   const PrintedTextMeter* boldMeter = nullptr);

    void BeginRow(bool bold = false);
    void AddCell(const QString& text, TextHold hold, int colspan = 1, int rowspan = 1);

    // Widths in percent of totalMm, adding up to 100: the weights share the width out, but a
    // column never gets less than its texts ask for, as far as the table can hold them; when it
    // cannot, the widest words break first, and whole values only on a page too narrow for them
    // all.
    std::vector<double> Fit(std::span<const double> weights, double totalMm) const;
    // The width every whole value asks for, with room for a few letters in each column of free
    // text.
    double WholeValuesMm() const;

private:
    const PrintedTextMeter& FMeter;
    const PrintedTextMeter* FBoldMeter;
    const PrintedTextMeter* FRowMeter; // the meter of the row being added
    double FCellExtraMm;
    double FFloorMm;
    std::vector<double> FWhole;               // per column: its widest whole value
    std::vector<std::set<double>> FWordNeeds; // per column: its words' widths (0.1 mm steps)
    std::vector<int> FCoveredRows;            // rows a rowspan above still holds
    std::size_t FNext = 0;
};

// Widths (same unit as totalWidth) sharing totalWidth by weights with every column at least its
// minimum; when the minimums alone exceed totalWidth they are scaled down to it.
std::vector<double> FitColumnWidths(std::span<const double> weights,
                                    std::span<const double> minimums, double totalWidth);

// A text with its spaces made no-break spaces, so the renderer keeps it on one line.
QString UnbreakableText(const QString& text);
