/*
 * Gives the report list its row colours, striped by position unless selected, and a row height
 * scaled to the DPI.
 */
#include "ReportRows.h"

using namespace Qt::StringLiterals;

ReportRowColors ReportRowColorsOf(int index, bool selected)
{
    if (selected)
        return {QColor(u"#005bae"_s), QColor(Qt::white)};
    return {QColor(index % 2 == 0 ? u"#ffffff"_s : u"#f2f9ff"_s), QColor(u"#001426"_s)};
}

int ReportRowHeight(int dpi)
{
    // Multiplies first, so the integer division loses less than a pixel: 120 dpi gives 45, while
    // 120 / 96 taken first would leave 36.
    return 36 * dpi / 96;
}
