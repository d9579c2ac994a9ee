/*
 * Holds the report and PDF output settings for the whole process in one static object. Getters and
 * setters all go through Settings(), so a value set in one place is seen everywhere until it is
 * set again or reset. The report defaults live in a separate constant that setters never touch.
 */
#include "ListOutputSettings.h"

using namespace Qt::StringLiterals;

namespace {

struct ReportFormat
{
    QString FontName = u"Arial"_s;
    int FontSize = 9;
    int MarginLeft = 20;
    int MarginTop = 20;
    int MarginRight = 20;
    int MarginBottom = 20;
};

struct PdfPage
{
    bool Landscape = false;
    int Width = 210;
    int Height = 297;
    int Resolution = 600;
};

struct OutputSettings
{
    ReportFormat Report;
    PdfPage Pdf;
};

// Built from the same member initializers as the live settings. After SetReportFontSize(12) the
// current size is 12 while the default getter still returns 9.
const ReportFormat kDefaultReport;

OutputSettings& Settings()
{
    // Created on the first call, so it is ready even when used during the start-up of another
    // source file.
    static OutputSettings settings;
    return settings;
}

} // namespace

QString GetReportFontName()
{
    return Settings().Report.FontName;
}
void SetReportFontName(const QString& value)
{
    Settings().Report.FontName = value;
}
int GetReportFontSize()
{
    return Settings().Report.FontSize;
}
void SetReportFontSize(int value)
{
    Settings().Report.FontSize = value;
}
int GetReportMarginLeft()
{
    return Settings().Report.MarginLeft;
}
void SetReportMarginLeft(int value)
{
    Settings().Report.MarginLeft = value;
}
int GetReportMarginTop()
{
    return Settings().Report.MarginTop;
}
void SetReportMarginTop(int value)
{
    Settings().Report.MarginTop = value;
}
int GetReportMarginRight()
{
    return Settings().Report.MarginRight;
}
void SetReportMarginRight(int value)
{
    Settings().Report.MarginRight = value;
}
int GetReportMarginBottom()
{
    return Settings().Report.MarginBottom;
}
void SetReportMarginBottom(int value)
{
    Settings().Report.MarginBottom = value;
}

QString GetDefaultReportFontName()
{
    return kDefaultReport.FontName;
}
int GetDefaultReportFontSize()
{
    return kDefaultReport.FontSize;
}
int GetDefaultReportMarginLeft()
{
    return kDefaultReport.MarginLeft;
}
int GetDefaultReportMarginTop()
{
    return kDefaultReport.MarginTop;
}
int GetDefaultReportMarginRight()
{
    return kDefaultReport.MarginRight;
}
int GetDefaultReportMarginBottom()
{
    return kDefaultReport.MarginBottom;
}

bool GetPdfLandscape()
{
    return Settings().Pdf.Landscape;
}
void SetPdfLandscape(bool value)
{
    // Only the flag changes: width and height are not swapped, so a page of 210 by 297 keeps those
    // numbers.
    Settings().Pdf.Landscape = value;
}
int GetPdfPageWidth()
{
    return Settings().Pdf.Width;
}
void SetPdfPageWidth(int value)
{
    Settings().Pdf.Width = value;
}
int GetPdfPageHeight()
{
    return Settings().Pdf.Height;
}
void SetPdfPageHeight(int value)
{
    Settings().Pdf.Height = value;
}
int GetPdfResolution()
{
    return Settings().Pdf.Resolution;
}
void SetPdfResolution(int value)
{
    Settings().Pdf.Resolution = value;
}

void ResetListOutputSettings()
{
    // Assigns fresh initial values into the same object, so references from Settings() stay valid.
    // Report and PDF values are reset together; a caller that wants to keep one group must save it
    // first.
    Settings() = OutputSettings{};
}
