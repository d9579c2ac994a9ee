#pragma once

#include <QColor>

// How the report windows draw their rows, apart from the widgets.

struct ReportRowColors
{
    QColor Background;
    QColor Text;
};

// Selected rows are dark blue with white text; the others alternate white (even index, from 0)
// and a light blue, with dark text.
ReportRowColors ReportRowColorsOf(int index, bool selected);

// The row height at a screen resolution: 36 pixels at 96 dots per inch, in integer steps.
int ReportRowHeight(int dpi);
