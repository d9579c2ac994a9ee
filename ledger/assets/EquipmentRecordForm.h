/*
 * Declares the window of the equipment record, which adds an item list, a search, printouts and
 * three exports to the common company record window. The item dialog and the save windows are
 * supplied by the creator.
 */
#pragma once

#include "CompanyRecordWnd.h"

#include <functional>

class QMenu;
class QAction;
class TCalendarWnd;
class TEquipmentRecordItemWnd;
class TEquipmentRecordItemsFrame;
class TSaveCsvBookWnd;
class TSaveFileWnd;

namespace Lgdataspace {
class TEquipmentRecord;
}

// "Ewidencja wyposażenia": the company's equipment record (object 1), its items, printouts and
// exports.
class TEquipmentRecordWnd : public TCompanyRecordWnd
{
    Q_OBJECT
public:
    // Holds references, so copying it into FExports copies no window; the three windows have to
    // live as long as this one.
    struct ExportWindows
    {
        TSaveFileWnd& Html;
        TSaveFileWnd& Xls;
        TSaveCsvBookWnd& Csv;
    };

    TEquipmentRecordWnd(UiServices& ui, PrintingServices& printing, SignaturePrompts& signature,
                        TEquipmentRecordItemWnd& itemWnd, ExportWindows exports,
                        QWidget* parent = nullptr);

    void UpdateControls(int mode) override;
    void ShowObject(bool initial) override;
    void MakePrintScript(TStringList& script) override;

    // Field 443 the document number, 444 the name.
    static bool MatchSearch(const TBasicDataObject& object, const QString& phrase, int field);
    // 0 the XHTML page, any other the spreadsheet.
    virtual void ExportTable(int form);
    // The 2 has no branch of its own: ExportTable treats it like any other number but 0.
    void popXLSClick() { ExportTable(2); }
    void popHTMLClick() { ExportTable(0); }
    void popCSVClick();

    // The base window's object seen by its real type, set by ShowObject; null before that, or when
    // the object is of another class.
    Lgdataspace::TEquipmentRecord* FRecord = nullptr;
    TEquipmentRecordItemsFrame* ItemsFrame;
    QPushButton* BExport;
    QPushButton* BPdf;
    QPushButton* BPreview;
    QPushButton* BPrint;
    QPushButton* BPrinter;
    QMenu* ExportMenu;

protected:
    bool WriteControls(bool forSave) override;

private:
    ExportWindows FExports;
};
