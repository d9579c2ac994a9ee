#pragma once

#include <QString>

// A printout's font and page margins: points and millimetres. The list reports and the VAT
// register each keep a set of their own.
struct PrintFormat
{
    QString FontName;
    int FontSize = 0;
    int MarginLeft = 0;
    int MarginTop = 0;
    int MarginRight = 0;
    int MarginBottom = 0;
};

// The program's one set of list output settings: the report format of printed and PDF lists, its
// read-only default, and the PDF page settings. Set values are stored unchanged; the windows that
// edit them keep them within their limits. GUI thread only.
QString GetReportFontName();
void SetReportFontName(const QString& value);
int GetReportFontSize();
void SetReportFontSize(int value);
int GetReportMarginLeft(); // millimetres, as the other margins
void SetReportMarginLeft(int value);
int GetReportMarginTop();
void SetReportMarginTop(int value);
int GetReportMarginRight();
void SetReportMarginRight(int value);
int GetReportMarginBottom();
void SetReportMarginBottom(int value);

QString GetDefaultReportFontName();
int GetDefaultReportFontSize();
int GetDefaultReportMarginLeft();
int GetDefaultReportMarginTop();
int GetDefaultReportMarginRight();
int GetDefaultReportMarginBottom();

// Width and height are always given for portrait; the orientation is the landscape flag alone.
bool GetPdfLandscape();
void SetPdfLandscape(bool value);
int GetPdfPageWidth();
void SetPdfPageWidth(int value);
int GetPdfPageHeight();
void SetPdfPageHeight(int value);
int GetPdfResolution();
void SetPdfResolution(int value);

// Back to the values of program start (for tests and a fresh settings load).
void ResetListOutputSettings();
