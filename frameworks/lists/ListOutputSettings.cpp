/*
 * Keeps the report format and PDF page settings in one object for the whole process, which the
 * getters and setters reach through Settings(). Values are stored as given, without range checks
 * or locking, so callers must pass usable ones and not change them from several threads at once.
 */
#include "ListOutputSettings.h"

using namespace Qt::StringLiterals;

namespace {

// The one source of the report defaults: it seeds OutputSettings and answers the GetDefault
// functions, so a change here reaches both.
const PrintFormat& DefaultReport()
{
    static const PrintFormat defaults{u"Arial"_s, 9, 20, 20, 20, 20};
    return defaults;
}

// Landscape does not alter Width and Height; whoever needs the turned page swaps them, as
// ListOutput::MakeTable does.
struct PdfPage
{
    bool Landscape = false;
    int Width = 210;
    int Height = 297;
    int Resolution = 600;
};

struct OutputSettings
{
    PrintFormat Report = DefaultReport();
    PdfPage Pdf;
};

// Built on the first call, so it is ready even if another file's static initialiser asks for a
// setting. The setters write through the returned reference.
OutputSettings& Settings()
{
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

// Unaffected by SetReportFontName, as are the other GetDefault functions by their setters.
QString GetDefaultReportFontName()
{
    return DefaultReport().FontName;
}
int GetDefaultReportFontSize()
{
    return DefaultReport().FontSize;
}
int GetDefaultReportMarginLeft()
{
    return DefaultReport().MarginLeft;
}
int GetDefaultReportMarginTop()
{
    return DefaultReport().MarginTop;
}
int GetDefaultReportMarginRight()
{
    return DefaultReport().MarginRight;
}
int GetDefaultReportMarginBottom()
{
    return DefaultReport().MarginBottom;
}

bool GetPdfLandscape()
{
    return Settings().Pdf.Landscape;
}
void SetPdfLandscape(bool value)
{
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

// Assigning a fresh object restores the report and PDF values together, with no list of fields to
// maintain.
void ResetListOutputSettings()
{
    Settings() = OutputSettings{};
}
