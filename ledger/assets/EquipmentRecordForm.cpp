/*
 * Shows the company's equipment record as a list and lets the user search, print and export it.
 * ShowObject takes the object held by the base window as the record, and the item list, the
 * printout and the exports all work from that one pointer. A printout is built as a script in
 * MakePrintScript. An export runs its save window and writes the file once the user accepts. The
 * item dialog and the save windows come in by reference and have to outlive this window.
 */
#include "EquipmentRecordForm.h"

#include "AppPrinter.h"
#include "AppSettings.h"
#include "EquipmentRecord.h"
#include "EquipmentRecordExport.h"
#include "EquipmentRecordItemsFrm.h"
#include "EquipmentRecordScript.h"
#include "Exception.h"
#include "NamedControls.h"
#include "RecordLists.h"
#include "SaveBookWnds.h"
#include "StoppableSlot.h"
#include "StringList.h"
#include "UiServices.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

TEquipmentRecordWnd::TEquipmentRecordWnd(UiServices& ui, PrintingServices& printing,
                                         SignaturePrompts& signature,
                                         TEquipmentRecordItemWnd& itemWnd, ExportWindows exports,
                                         QWidget* parent)
    : TCompanyRecordWnd(ui, printing, signature, parent), FExports(exports)
{
    setObjectName(u"EquipmentRecordWnd"_s);
    CaptionText = u"Ewidencja wyposażenia"_s;
    setWindowTitle(CaptionText);
    ObjectType = kEquipmentRecordClass;
    ObjectId = 1;
    ItemsFrame = new TEquipmentRecordItemsFrame(ui, itemWnd, this);
    // These field numbers are the ones MatchSearch tests for; a field added here without a branch
    // there would be searched as empty text.
    ItemsFrame->AddSearchField(443, u"Nr dowodu"_s);
    ItemsFrame->AddSearchField(444, u"Nazwa"_s);
    SetUpRecordSearch(*ItemsFrame, &TEquipmentRecordWnd::MatchSearch);
    StoreChangesOf(*ItemsFrame);
    auto* bottom = new QHBoxLayout;
    // The four button members get their values in this call, so it has to come before the
    // connections below.
    AddPrintoutButtons(this, *bottom, u"Drukuj"_s, {BPrinter, BPreview, BPrint, BPdf});
    BExport = NamedButton(this, u"BExport"_s, u"Eksportuj..."_s);
    ExportMenu = new QMenu(this);
    ExportMenu->setObjectName(u"ExportMenu"_s);
    QAction* popXLS = ExportMenu->addAction(u"XLS..."_s);
    popXLS->setObjectName(u"popXLS"_s);
    QAction* popCSV = ExportMenu->addAction(u"CSV..."_s);
    popCSV->setObjectName(u"popCSV"_s);
    QAction* popHTML = ExportMenu->addAction(u"HTML..."_s);
    popHTML->setObjectName(u"popHTML"_s);

    bottom->addWidget(BExport);
    bottom->addStretch();
    bottom->addWidget(BSave);
    bottom->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ItemsFrame, 1);
    layout->addLayout(bottom);
    resize(826, 404);
    setMinimumSize(560, 440);

    connect(BPrinter, &QPushButton::clicked, this, [this] { PrinterSetup(); });
    connect(BPreview, &QPushButton::clicked, this, [this] { Preview(true, false); });
    connect(BPrint, &QPushButton::clicked, this, [this] { Print(true, false); });
    connect(BPdf, &QPushButton::clicked, this,
            [this] { SaveAsPDF(true, false, true, false, false); });
    connect(BExport, &QPushButton::clicked, this, [this] { ShowButtonMenu(BExport, ExportMenu); });
    connect(popXLS, &QAction::triggered, this, &TEquipmentRecordWnd::popXLSClick);
    connect(popCSV, &QAction::triggered, this,
            Stoppable(popCSV, this, &TEquipmentRecordWnd::popCSVClick));
    connect(popHTML, &QAction::triggered, this, &TEquipmentRecordWnd::popHTMLClick);
}

// The stored record is ensured before the base class runs, so that it is already there when the
// base class looks for it.
void TEquipmentRecordWnd::UpdateControls(int mode)
{
    // A record handed in by a caller is not looked for in the database.
    if (mode == kOwnObject)
        EnsureEquipmentRecordStored();
    TCompanyRecordWnd::UpdateControls(mode);
}

void TEquipmentRecordWnd::ShowObject(bool)
{
    // The cast gives null when there is no object or it is of another class; the list is then
    // given null and the exports return at once.
    FRecord = dynamic_cast<TEquipmentRecord*>(Object);
    ItemsFrame->SetList(FRecord ? FRecord->Items : nullptr);
    ItemsFrame->RefreshList();
}

bool TEquipmentRecordWnd::WriteControls(bool)
{
    // The items are edited in place by their dialog.
    return true;
}

// Static, so it works on the object it is handed and not on the window's state; an object that is
// not an equipment item never matches.
bool TEquipmentRecordWnd::MatchSearch(const TBasicDataObject& object, const QString& phrase,
                                      int field)
{
    const auto* item = dynamic_cast<const TEquipmentRecordItem*>(&object);
    if (!item)
        return false;
    const QString text = field == 443   ? item->DocumentSeqNo.GetValue()
                         : field == 444 ? item->Name.GetValue()
                                        : QString();
    return ContainsPhrase(text, phrase);
}

void TEquipmentRecordWnd::MakePrintScript(TStringList& script)
{
    // Thrown before the script is touched, so an unsuitable paper leaves it as it was.
    if (!IsPaperA4())
        throw Exception(u"Aby wydrukować lub zapisać do PDF ewidencję wyposażenia, należy wybrać w "
                        u"ustawieniach drukarki papier o rozmiarze co najmniej A4."_s);
    TEquipmentRecordScript printout;
    // The layout settings and the record have to be in place before MakeInto, which builds the
    // script from them.
    printout.LoadLayoutParams(Settings());
    printout.FEquipmentRecord = FRecord;
    printout.MakeInto(script);
}

void TEquipmentRecordWnd::ExportTable(int form)
{
    if (!FRecord)
        return;
    const TTableScriptType type = form == 0 ? tsHTML : tsXLS;
    TScriptLines lines;
    // The table is built before the save window opens, since nothing chosen there affects it;
    // cancelling just drops the lines.
    MakeEquipmentTable(*FRecord, type, lines);
    TSaveFileWnd& save = form == 0 ? FExports.Html : FExports.Xls;
    // A named local, so that it lasts through the modal run; an unnamed temporary would end on
    // this very line.
    const TDynamicPopupScope popup(save, this);
    if (Ui().RunModal(save) != QDialog::Accepted)
        return;
    WriteExportFile(Ui(), save.GetPath(), lines, save.GetOpenAfterSave());
}

void TEquipmentRecordWnd::popCSVClick()
{
    if (!FRecord)
        return;
    TSaveCsvBookWnd& save = FExports.Csv;
    const TDynamicPopupScope popup(save, this);
    if (Ui().RunModal(save) != QDialog::Accepted)
        return;
    // The options start from the equipment record's own defaults, a comma and the day first, and
    // are then handed to the save window to take the user's choices. The lines can be made only
    // after that, unlike in ExportTable, because separators and the date format shape their text.
    EquipmentCsvOptions options;
    save.ReadCsvOptions(options);
    WriteExportFile(Ui(), save.GetPath(), EquipmentCsvLines(*FRecord, options),
                    save.GetOpenAfterSave());
}
