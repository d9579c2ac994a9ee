#pragma once

#include "PdfParams.h"
#include "TableScript.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class SelectResultGrid;
class UiServices;
struct GridRow;

// What an export window hands the list output after it closed with OK.
struct ListExportChoices
{
    int Range = 0;                     // 1: the selected rows only
    std::vector<int> CheckedColumnIds; // in result order
    QString Title;
    QString FileName;
    bool ShowSaved = false; // open the file instead of saying it was written
    // CSV only
    bool IncludeHeadingRow = true;
    char FieldSeparator = ';';
    char DecimalSeparator = ',';
    QString DateFormat = QStringLiteral("yyyy-mm-dd");
    std::uint32_t Charset = 0; // textcodec charset code; 12 is UTF-8
};

// The list window's output of what its grid shows: the table cells and parameters handed to the
// table-script builder (printed tables with their columns fitted to their cells), and the CSV,
// spreadsheet and HTML files. Derived list outputs replace the cell and summary hooks. Files are
// replaced atomically, an existing one only after the user agreed; write failures throw the file
// layer's errors.
class ListOutput
{
public:
    ListOutput(SelectResultGrid& grid, UiServices& ui);
    virtual ~ListOutput();

    virtual void AppendColumnCaptions(QStringList& lines, const std::vector<int>& columns,
                                      int form);
    virtual void AppendRowValues(QStringList& lines, const GridRow& row,
                                 const std::vector<int>& columns, int form);
    virtual void AppendRows(QStringList& lines, bool selectedOnly, const std::vector<int>& columns,
                            int form);
    virtual bool AppendSummaryRow(QStringList& lines, bool selectedOnly,
                                  const std::vector<int>& columns, int form);
    // How the cells of the result's column at resultIndex may break in print: numbers, amounts
    // and dates never, other texts at their words.
    virtual TextHold PrintedHold(int resultIndex) const;
    virtual void ApplyReportFormat(TTableScriptParams& params);
    virtual void BeforeMakeTable(TTableScriptParams& params);
    virtual void AfterMakeTable(TTableScriptParams& params);

    // fields receives the cells and must outlive the use of params.
    void FillTableParams(TTableScriptParams& params, QStringList& fields,
                         const ListExportChoices* choices);
    // The whole table script of a form; withFormat applies the report format, pdfPage the PDF
    // page settings. Empty when the builder refuses the parameters.
    TScriptLines MakeTable(TTableScriptType form, const ListExportChoices* choices, bool withFormat,
                           bool pdfPage, TTableScriptParams* used = nullptr);
    TScriptLines MakePrintScript(const ListExportChoices* choices);
    // The PDF parameters: from the PDF page settings with an export window, else from the printer
    // with the path asked for.
    static TPDFParams PdfParams(bool withWindow, bool asGraphics);

    // False when the user would not replace an existing file.
    bool WriteCsv(const ListExportChoices& choices);
    bool WriteXls(const ListExportChoices& choices);
    bool WriteHtml(const ListExportChoices& choices);
    // Opens the file or says it was written.
    void Finish(const ListExportChoices& choices);
    // True when path does not exist or the user agreed to replace it.
    bool ConfirmReplace(const QString& path);

    QString Caption; // the list window's caption: the title without an export window

protected:
    SelectResultGrid& FGrid;
    UiServices& FUi;

private:
    bool WriteFile(const QString& path, const QByteArray& bytes);
};

// A file name made safe from a document number: path separators, characters no file system
// takes, control characters and leading dots become "_"; never empty.
QString SafeFileName(const QString& name);
// The PDF path of one object in a batch: folder/name.pdf, or the first free "name (n).pdf" when
// this batch already wrote that path (batchFiles in lower case).
QString BatchPdfPath(const QString& folder, const QString& name, const QStringList& batchFiles);
