#include "BookWnd.h"

#include "BookItemsFrame.h"
#include "BookItemsFrameLogic.h"
#include "BookItemsViewModeFrame.h"
#include "BookMonthsFrame.h"
#include "BookPageExport.h"
#include "BookWindowServices.h"
#include "BookWndLogic.h"
#include "ShownFailures.h"

#include "AppPrinter.h"
#include "AppSettings.h"
#include "Book.h"
#include "BookMonthScript.h"
#include "ColumnRanges.h"
#include "EquipmentRecord.h"
#include "EquipmentRecordExport.h"
#include "Exception.h"
#include "SaveBookWnds.h"
#include "StringList.h"
#include "UiServices.h"
#include "WaitCursor.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

TBookWnd::TBookWnd(BookWindowServices& services, UiServices& ui, PrintingServices& printing,
                   SignaturePrompts& signature, QWidget* parent)
    : TObjectBaseWndEx(ui, printing, signature, parent), FServices(services),
      FGridLogic(std::make_unique<BookItemsFrameLogic>(services, ui)),
      FMonthActions(std::make_unique<BookMonthActions>(*FGridLogic, services, ui))
{
    setObjectName(u"BookWnd"_s);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setMinimumSize(1000, 400);
    resize(1000, 562);
    ObjectType = 21;
    PrecisePreview = true;
    BSave->hide();
    BCancel->hide();

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* monthLabel = new QLabel(u"Miesiąc:"_s, this);
    monthLabel->setObjectName(u"Label1"_s);
    BookMonthsFrame = new TBookMonthsFrame(this);
    BAddMonth = new QPushButton(u"Otwórz..."_s, this);
    BAddMonth->setObjectName(u"BAddMonth"_s);
    BOpenMonth = new QPushButton(u"Otwórz..."_s, this);
    BOpenMonth->setObjectName(u"BOpenMonth"_s);
    BCloseMonth = new QPushButton(u"Zamknij..."_s, this);
    BCloseMonth->setObjectName(u"BCloseMonth"_s);
    BDeleteMonth = new QPushButton(u"Usuń..."_s, this);
    BDeleteMonth->setObjectName(u"BDeleteMonth"_s);
    auto* viewLabel = new QLabel(u"Widok:"_s, this);
    viewLabel->setObjectName(u"Label2"_s);
    BookItemsViewModeFrame = new TBookItemsViewModeFrame(this);
    BBookMenu = new QToolButton(this);
    BBookMenu->setObjectName(u"BBookMenu"_s);
    BBookMenu->setText(u"Menu..."_s);
    BBookMenu->setPopupMode(QToolButton::MenuButtonPopup);
    top->addWidget(monthLabel);
    top->addWidget(BookMonthsFrame);
    for (QPushButton* b : {BAddMonth, BOpenMonth, BCloseMonth, BDeleteMonth})
        top->addWidget(b);
    top->addStretch(1);
    top->addWidget(viewLabel);
    top->addWidget(BookItemsViewModeFrame);
    top->addWidget(BBookMenu);
    layout->addLayout(top);

    BookItemsFrame = new TBookItemsFrame(*FGridLogic, ui, this);
    layout->addWidget(BookItemsFrame, 1);

    auto* bottom = new QHBoxLayout;
    BClose = new QPushButton(u"Zamknij"_s, this);
    BClose->setObjectName(u"BClose"_s);
    BPdf = new QPushButton(u"PDF..."_s, this);
    BPdf->setObjectName(u"BPdf"_s);
    BPrint = new QPushButton(u"Drukuj"_s, this);
    BPrint->setObjectName(u"BPrint"_s);
    BPreview = new QPushButton(u"Podgląd..."_s, this);
    BPreview->setObjectName(u"BPreview"_s);
    BPrinter = new QPushButton(u"Drukarka..."_s, this);
    BPrinter->setObjectName(u"BPrinter"_s);
    BExport = new QPushButton(u"Eksportuj..."_s, this);
    BExport->setObjectName(u"BExport"_s);
    BExport->hide();
    for (QPushButton* b : {BPrinter, BPreview, BPrint, BPdf, BExport})
        bottom->addWidget(b);
    bottom->addStretch(1);
    bottom->addWidget(BClose);
    layout->addLayout(bottom);

    ExportMenu = new QMenu(this);
    ExportMenu->setObjectName(u"ExportMenu"_s);
    popXLS = ExportMenu->addAction(u"XLS..."_s);
    popXLS->setObjectName(u"popXLS"_s);
    popCSV = ExportMenu->addAction(u"CSV..."_s);
    popCSV->setObjectName(u"popCSV"_s);
    popHTML = ExportMenu->addAction(u"HTML..."_s);
    popHTML->setObjectName(u"popHTML"_s);

    BookMenu = new QMenu(this);
    BookMenu->setObjectName(u"BookMenu"_s);
    auto action = [this](const char* name, const QString& caption) {
        QAction* a = BookMenu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    AAnnualReport = action("AAnnualReport", u"Raport roczny..."_s);
    ABookSummary = action("ABookSummary", u"Podsumowanie roczne..."_s);
    AStockTakingsTable = action("AStockTakingsTable", u"Tabela remanentów..."_s);
    AZUS = action("AZUS", u"ZUS i PIT..."_s);
    AProperties = action("AProperties", u"Księga..."_s);
    BBookMenu->setMenu(BookMenu);
    UpdateBookMenu();

    BookMonthsFrame->OnSelect = [this] { RunShowingFailures(Ui(), [&] { MonthSelected(); }); };
    BookItemsViewModeFrame->OnSelect = [this] {
        RunShowingFailures(Ui(), [&] { ViewModeSelected(); });
    };
    BookItemsFrame->OnSearchMatch = &EntryMatchesSearch;
    const std::pair<QPushButton*, void (TBookWnd::*)()> buttons[] = {
        {BAddMonth, &TBookWnd::BAddMonthClick},
        {BOpenMonth, &TBookWnd::BOpenMonthClick},
        {BCloseMonth, &TBookWnd::BCloseMonthClick},
        {BDeleteMonth, &TBookWnd::BDeleteMonthClick},
        {BPreview, &TBookWnd::BPreviewClick},
        {BPrint, &TBookWnd::BPrintClick},
        {BPdf, &TBookWnd::BPdfClick},
        {BPrinter, &TBookWnd::BPrinterClick},
    };
    for (const auto& [button, click] : buttons)
        connect(button, &QPushButton::clicked, this,
                [this, click = click] { RunShowingFailures(Ui(), [&] { (this->*click)(); }); });
    connect(BBookMenu, &QToolButton::clicked, this,
            [this] { TBaseForm::ShowButtonMenu(BBookMenu, BookMenu); });
    connect(BClose, &QPushButton::clicked, this, [this] { done(1); });
    auto run = [this](const std::function<void(TBook&, QWidget&)>& hook) {
        RunShowingFailures(Ui(), [&] {
            if (hook && FBook)
                hook(*FBook, *this);
        });
    };
    connect(AAnnualReport, &QAction::triggered, this, [this, run] {
        StoreBook();
        run(OnAnnualReport);
    });
    connect(ABookSummary, &QAction::triggered, this, [this, run] { run(OnBookSummary); });
    connect(AStockTakingsTable, &QAction::triggered, this,
            [this, run] { run(OnStockTakingsTable); });
    connect(AZUS, &QAction::triggered, this, [this] {
        RunShowingFailures(Ui(), [&] {
            if (OnContributions && FBook && OnContributions(*FBook, *this)) {
                UpdateControls();
                StoreBook();
            }
        });
    });
    connect(AProperties, &QAction::triggered, this,
            [this] { RunShowingFailures(Ui(), [&] { APropertiesExecute(); }); });
    connect(popHTML, &QAction::triggered, this,
            [this] { RunShowingFailures(Ui(), [&] { ExportPage(0); }); });
    connect(popXLS, &QAction::triggered, this,
            [this] { RunShowingFailures(Ui(), [&] { ExportPage(2); }); });
    connect(popCSV, &QAction::triggered, this,
            [this] { RunShowingFailures(Ui(), [&] { popCSVClick(); }); });
}

TBookWnd::~TBookWnd() = default;

void TBookWnd::UpdateBookMenu()
{
    AAnnualReport->setEnabled(bool(OnAnnualReport));
    ABookSummary->setEnabled(bool(OnBookSummary));
    AStockTakingsTable->setEnabled(bool(OnStockTakingsTable));
    AZUS->setEnabled(bool(OnContributions));
    AProperties->setEnabled(bool(OnProperties));
    popHTML->setEnabled(SaveHtmlWnd);
    popXLS->setEnabled(SaveXlsWnd);
    popCSV->setEnabled(SaveCsvWnd);
}

void TBookWnd::ExportPage(int format)
{
    const TBookMonth* month = BookMonthsFrame->GetSelectedBookMonth();
    TSaveFileWnd* save = format == 0 ? static_cast<TSaveFileWnd*>(SaveHtmlWnd) : SaveXlsWnd;
    if (!month || !save)
        return;
    TScriptLines lines;
    if (!MakeBookPageTable(*month, format == 0 ? tsHTML : tsXLS, lines))
        return;
    const TDynamicPopupScope popup(*save, this);
    if (Ui().RunModal(*save) != QDialog::Accepted)
        return;
    WriteExport(save->GetPath(), lines, save->GetOpenAfterSave());
}

void TBookWnd::popCSVClick()
{
    const TBookMonth* month = BookMonthsFrame->GetSelectedBookMonth();
    if (!month || !SaveCsvWnd)
        return;
    TSaveCsvBookWnd& save = *SaveCsvWnd;
    const TDynamicPopupScope popup(save, this);
    if (Ui().RunModal(save) != QDialog::Accepted)
        return;
    BookPageCsvOptions options;
    options.FieldSeparator = QChar::fromLatin1(save.GetFieldSeparator());
    options.DecimalSeparator = QChar::fromLatin1(save.GetDecimalSeparator());
    options.DateFormat = save.GetDateFormat();
    options.Charset = std::uint8_t(save.GetCharset());
    options.IncludeHeadingRow = save.GetIncludeHeadingRow();
    WriteExport(save.GetPath(), BookPageCsvLines(*month, options), save.GetOpenAfterSave());
}

void TBookWnd::WriteExport(const QString& path, const QByteArrayList& lines, bool open)
{
    WriteExportLines(path, lines);
    if (open)
        Ui().ShellOpen(path);
}

void TBookWnd::ShowObject(bool initial)
{
    TObjectBaseWndEx::ShowObject(initial);
    FBook = dynamic_cast<TBook*>(Object);
    if (!FBook)
        return;
    ObjectId = FBook->Id();
    // The entry editor of this book may add equipment items; another company opened since the
    // record was first asked for may not have one yet.
    EnsureEquipmentRecordStored();
    EquipmentRecord().Retrieve(1);
    BookItemsViewModeFrame->FBook = FBook;
    BookItemsViewModeFrame->Reset();
    BookMonthsFrame->SetBookMonths(FBook->Months);
    BookMonthsFrame->Fill(Ui().Now().date().month());
    FGridLogic->SetViewMode(BookItemsViewModeFrame->IsVatView() ? BookItemsView::Vat
                                                                : BookItemsView::Book);
    LoadMonthItems();
    UpdateControls();
}

void TBookWnd::LoadMonthItems()
{
    TBookMonth* month = BookMonthsFrame->GetSelectedBookMonth();
    BookItemsFrame->SetBookItems(month ? month->Items : nullptr);
    BookItemsFrame->RefreshList();
}

void TBookWnd::MonthSelected()
{
    TWaitCursor wait(Ui());
    LoadMonthItems();
    UpdateControls();
}

void TBookWnd::ViewModeSelected()
{
    const BookItemsView mode =
        BookItemsViewModeFrame->IsVatView() ? BookItemsView::Vat : BookItemsView::Book;
    if (mode == FGridLogic->ViewMode())
        return;
    TWaitCursor wait(Ui());
    FGridLogic->SetViewMode(mode);
    LoadMonthItems();
    UpdateControls();
}

void TBookWnd::UpdateControls()
{
    if (!FBook)
        return;
    const BookWndControlStates s = BookWndStates(*FBook, BookMonthsFrame->GetSelectedBookMonth(),
                                                 BookMonthsFrame->SelectedIndex());
    BAddMonth->setVisible(s.AddMonthVisible);
    BOpenMonth->setVisible(s.OpenMonthVisible);
    BCloseMonth->setVisible(s.CloseMonthVisible);
    BDeleteMonth->setVisible(s.DeleteMonthVisible);
    for (QPushButton* b : {BPreview, BPrint, BPdf})
        b->setEnabled(s.PrintEnabled);
    CaptionText = s.Caption;
    setWindowTitle(s.Caption);
}

void TBookWnd::RunMonthAction(int action)
{
    if (!FBook)
        return;
    TBookMonth* month = BookMonthsFrame->GetSelectedBookMonth();
    if (!FMonthActions->Run(BookMonthActions::Action(action), *FBook, month))
        return;
    TWaitCursor wait(Ui());
    BookMonthsFrame->Repaint();
    UpdateControls();
    BookItemsFrame->RefreshList();
}

void TBookWnd::BAddMonthClick()
{
    RunMonthAction(int(BookMonthActions::Action::Add));
}

void TBookWnd::BCloseMonthClick()
{
    RunMonthAction(int(BookMonthActions::Action::Close));
}

void TBookWnd::BOpenMonthClick()
{
    RunMonthAction(int(BookMonthActions::Action::Open));
}

void TBookWnd::BDeleteMonthClick()
{
    RunMonthAction(int(BookMonthActions::Action::Delete));
}

void TBookWnd::BPreviewClick()
{
    Preview(true, false);
}

void TBookWnd::BPrintClick()
{
    Print(true, false);
}

void TBookWnd::BPdfClick()
{
    SaveAsPDF(true, false, false, false, false);
}

void TBookWnd::BPrinterClick()
{
    PrinterSetup();
}

void TBookWnd::SetMonthStatus(std::uint32_t status)
{
    TBookMonth* month = BookMonthsFrame->GetSelectedBookMonth();
    if (!month || !FBook)
        return;
    TWaitCursor wait(Ui());
    month->Status.SetValue(status);
    BookMonthsFrame->Repaint();
    UpdateControls();
    BookItemsFrame->RefreshList();
    StoreBook();
}

void TBookWnd::StoreBook()
{
    if (FBook)
        StoreWholeBook(*FBook, FServices);
}

void TBookWnd::APropertiesExecute()
{
    if (!FBook || !OnProperties)
        return;
    const std::uint32_t initialPos = FBook->InitialItemPos.GetValue();
    const bool continues = FBook->HasExternalPredecessor.GetValue();
    const bool vatTaxable = FBook->VatTaxable.GetValue();
    if (!OnProperties(*FBook, *this))
        return;
    const bool renumber = initialPos != FBook->InitialItemPos.GetValue() ||
                          continues != FBook->HasExternalPredecessor.GetValue();
    const bool vatChanged = vatTaxable != FBook->VatTaxable.GetValue();
    if (renumber)
        FBook->Months->RenumberAll();
    if (vatChanged) {
        BookItemsViewModeFrame->Reset();
        FGridLogic->SetViewMode(BookItemsView::Book);
    }
    if (renumber || vatChanged)
        BookItemsFrame->RefreshList();
    BookMonthsFrame->Repaint();
    UpdateControls();
    StoreBook();
}

bool TBookWnd::ApplyControls(bool)
{
    return true; // the grid never writes cells back into entries
}

void TBookWnd::MakePrintScript(TStringList& script)
{
    if (!IsPaperA4())
        throw Exception(u"Aby wydrukować lub zapisać do PDF księgę przychodów i rozchodów, należy "
                        u"wybrać w ustawieniach drukarki papier o rozmiarze co najmniej A4."_s);
    TBookMonth* month = BookMonthsFrame->GetSelectedBookMonth();
    if (!month)
        return;
    TBookMonthScript printout;
    printout.LoadLayoutParams(Settings());
    printout.FBookMonth = month;
    printout.MakeInto(script);
}

bool TBookWnd::CanAccept()
{
    TWaitCursor wait(Ui());
    if (!TObjectBaseWndEx::CanAccept())
        return false;
    TSmartColsRange all;
    all.Include(0);
    EquipmentRecord().SetUpdateColumns(all);
    EquipmentRecord().Update(true);
    FServices.SaveDatabase();
    return true;
}
