/*
 * Shows one book as a row of months and a grid with the entries of the selected month, and starts
 * the reports, dialogs and exports that belong to it. ShowObject takes the book, restores the view
 * and month, and fills the grid; later selections remember the view, reload the entries and
 * refresh the controls. FBook, the month selected in BookMonthsFrame and the view mode in
 * FGridLogic are the shared state. Dialogs of other windows are reached through hooks and window
 * pointers set from outside, followed by a call to UpdateBookMenu.
 */
#include "BookWnd.h"

#include "BookItemsFrame.h"
#include "BookItemsFrameLogic.h"
#include "BookItemsViewModeFrame.h"
#include "BookMonthsFrame.h"
#include "BookPageExport.h"
#include "BookWindowServices.h"
#include "BookWndLogic.h"
#include "ShownFailures.h"

#include "AppSettings.h"
#include "Book.h"
#include "BookMonthScript.h"
#include "ColumnRanges.h"
#include "EquipmentRecord.h"
#include "EquipmentRecordExport.h"
#include "NamedControls.h"
#include "SaveBookWnds.h"
#include "StoppableSlot.h"
#include "StringList.h"
#include "UiServices.h"
#include "WaitCursor.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

TBookWnd::TBookWnd(BookWindowServices& services, UiServices& ui, PrintingServices& printing,
                   SignaturePrompts& signature, QWidget* parent)
    : BookMonthsBaseWnd(services, ui, printing, signature, parent)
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
    // The lambda stores the view mode frame in its member as well as returning it. AddMonthBar has
    // to have called it by the time it returns, because the code below uses the member to set
    // OnSelect.
    AddMonthBar(*this, *top, [this](QWidget& bar) {
        return BookItemsViewModeFrame = new TBookItemsViewModeFrame(&bar);
    });
    layout->addLayout(top);

    BookItemsFrame = new TBookItemsFrame(*FGridLogic, ui, this);
    layout->addWidget(BookItemsFrame, 1);

    auto* bottom = new QHBoxLayout;
    AddPrintoutButtons(this, *bottom, u"Drukuj"_s, {BPrinter, BPreview, BPrint, BPdf});
    BExport = NamedButton(this, u"BExport"_s, u"Eksportuj..."_s);
    BExport->hide();
    bottom->addWidget(BExport);
    bottom->addStretch(1);
    BClose = NamedButton(this, u"BClose"_s, u"Zamknij"_s);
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

    AAnnualReport = AddMenuAction("AAnnualReport", u"Raport roczny..."_s);
    ABookSummary = AddMenuAction("ABookSummary", u"Podsumowanie roczne..."_s);
    AStockTakingsTable = AddMenuAction("AStockTakingsTable", u"Tabela remanentów..."_s);
    AZUS = AddMenuAction("AZUS", u"ZUS i PIT..."_s);
    AProperties = AddMenuAction("AProperties", u"Księga..."_s);
    // Actions whose hook or window is not set yet start disabled; whoever sets one later must call
    // this again.
    UpdateBookMenu();

    BookMonthsFrame->OnSelect = [this] { RunShowingFailures(Ui(), [&] { MonthSelected(); }); };
    BookItemsViewModeFrame->OnSelect = [this] {
        RunShowingFailures(Ui(), [&] { ViewModeSelected(); });
    };
    ConnectControls();
    // The hook and the book are tested when the action fires, not when it is connected. The
    // lambdas below pass the member itself, so a hook assigned after construction is picked up.
    auto run = [this](const std::function<void(TBook&, QWidget&)>& hook) {
        RunShowingFailures(Ui(), [&] {
            if (hook && FBook)
                hook(*FBook, *this);
        });
    };
    // Storing the book first may fail too: told like the report's own failures.
    connect(AAnnualReport, &QAction::triggered, this, Stoppable(AAnnualReport, [this, run] {
                // The report queries by the book's id, so changes held only in memory are stored
                // before it opens. A failing store leaves this lambda and the report does not
                // start.
                run([this](TBook& book, QWidget& window) {
                    StoreBook();
                    if (OnAnnualReport)
                        OnAnnualReport(book, window);
                });
            }));
    connect(ABookSummary, &QAction::triggered, this, [this, run] { run(OnBookSummary); });
    connect(AStockTakingsTable, &QAction::triggered, this,
            [this, run] { run(OnStockTakingsTable); });
    connect(AZUS, &QAction::triggered, this, Stoppable(AZUS, [this] {
                RunShowingFailures(Ui(), [&] {
                    // The hook and book are tested first, so StoreRecordDialog never runs its
                    // dialog without them. The controls are refreshed only after a confirmed
                    // dialog.
                    if (OnContributions && FBook && StoreRecordDialog(*FBook, [&] {
                                                        return OnContributions(*FBook, *this);
                                                    }).Confirmed)
                        UpdateControls();
                });
            }));
    connect(AProperties, &QAction::triggered, this, Stoppable(AProperties, [this] {
                RunShowingFailures(Ui(), [&] { APropertiesExecute(); });
            }));
    // ExportPage takes 0 for HTML; the XLS action passes 2, and any value other than 0 is treated
    // as XLS.
    connect(popHTML, &QAction::triggered, this,
            [this] { RunShowingFailures(Ui(), [&] { ExportPage(0); }); });
    connect(popXLS, &QAction::triggered, this,
            [this] { RunShowingFailures(Ui(), [&] { ExportPage(2); }); });
    connect(popCSV, &QAction::triggered, this,
            Stoppable(popCSV, [this] { RunShowingFailures(Ui(), [&] { popCSVClick(); }); }));
}

TBookWnd::~TBookWnd() = default;

void TBookWnd::UpdateBookMenu()
{
    // Each action is enabled exactly when what it needs is set. Nothing watches the hooks, so the
    // states hold only until one of them changes.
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
    // The cast gives both branches the common base type, without which the conditional would mix
    // two unrelated pointer types.
    TSaveFileWnd* save = format == 0 ? static_cast<TSaveFileWnd*>(SaveHtmlWnd) : SaveXlsWnd;
    if (!month || !save)
        return;
    TScriptLines lines;
    // The page is built before the dialog opens, so a month that yields no table ends here without
    // asking for a path. The file itself is written only after the user accepts.
    if (!MakeBookPageTable(*month, format == 0 ? tsHTML : tsXLS, lines))
        return;
    const TDynamicPopupScope popup(*save, this);
    if (Ui().RunModal(*save) != QDialog::Accepted)
        return;
    WriteExportFile(Ui(), save->GetPath(), lines, save->GetOpenAfterSave());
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
    // Unlike the other formats, the CSV lines depend on options chosen in the dialog, so they are
    // built only after it was accepted.
    BookPageCsvOptions options;
    save.ReadCsvOptions(options);
    WriteExportFile(Ui(), save.GetPath(), BookPageCsvLines(*month, options),
                    save.GetOpenAfterSave());
}

void TBookWnd::ShowObject(bool initial)
{
    TObjectBaseWndEx::ShowObject(initial);
    // An object of another type gives null and leaves the window without a book; the methods below
    // check FBook for that reason.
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
    // The book opens where the user left it, else on its working month.
    const BookView* kept = Settings().BookViews.Find(BookViewKey(*FBook));
    // The kept view is applied after Reset so that Reset cannot undo it. It is skipped when the
    // selector is disabled or has too few choices: a kept index of 1 needs at least two.
    QComboBox& views = *BookItemsViewModeFrame->CBOptions;
    if (kept && views.isEnabled() && kept->View < views.count())
        views.setCurrentIndex(kept->View);
    BookMonthsFrame->SetBookMonths(FBook->Months);
    // Without a kept view the month passed is 0, and StartMonth then has only the book's months,
    // its year and today's date to go by.
    BookMonthsFrame->Fill(StartMonth(MonthsAtStart(*FBook), FBook->Year.GetValue(),
                                     Ui().Now().date(), kept ? kept->Month : 0));
    // The mode is set directly before the first load, so the grid is filled once with the right
    // columns.
    FGridLogic->SetViewMode(BookItemsViewModeFrame->IsVatView() ? BookItemsView::Vat
                                                                : BookItemsView::Book);
    LoadMonthItems();
    UpdateControls();
}

void TBookWnd::KeepView() const
{
    // Without a selected month nothing is saved and the earlier record stays. The month is stored
    // from 1, so index 5 is kept as 6, which leaves 0 free to mean no kept month in ShowObject.
    if (FBook && BookMonthsFrame->SelectedIndex() >= 0)
        Settings().BookViews.Set(BookViewKey(*FBook),
                                 {BookMonthsFrame->SelectedIndex() + 1,
                                  BookItemsViewModeFrame->CBOptions->currentIndex()});
}

void TBookWnd::LoadMonthItems()
{
    TBookMonth* month = BookMonthsFrame->GetSelectedBookMonth();
    // The grid gets the month's own list, not a new one made here. With no month selected it gets
    // null and is still refreshed, so the rows of the previous month do not linger.
    BookItemsFrame->SetBookItems(month ? month->Items : nullptr);
    BookItemsFrame->RefreshList();
}

void TBookWnd::MonthSelected()
{
    // The choice is remembered before loading, so it is kept even if the load fails.
    KeepView();
    TWaitCursor wait(Ui());
    LoadMonthItems();
    UpdateControls();
}

void TBookWnd::ViewModeSelected()
{
    const BookItemsView mode =
        BookItemsViewModeFrame->IsVatView() ? BookItemsView::Vat : BookItemsView::Book;
    // The selector is compared with the mode the grid already has, so choosing the same view again
    // neither saves nor reloads.
    if (mode == FGridLogic->ViewMode())
        return;
    KeepView();
    TWaitCursor wait(Ui());
    // The mode must change before the reload, since the refresh draws the entries in the columns
    // of the current mode.
    FGridLogic->SetViewMode(mode);
    LoadMonthItems();
    UpdateControls();
}

void TBookWnd::UpdateControls()
{
    if (!FBook)
        return;
    // The states are worked out from the book, the month and its index together; with no selection
    // the month is null and is passed on as such.
    ShowMonthStates(BookWndStates(*FBook, BookMonthsFrame->GetSelectedBookMonth(),
                                  BookMonthsFrame->SelectedIndex()));
}

bool TBookWnd::RunOnSelectedMonth(BookMonthActions::Action action, const QString& lead)
{
    // Without a book the result is false and no action runs. A missing month is not filtered here
    // but passed to Run as null.
    return FBook &&
           FMonthActions->Run(action, *FBook, BookMonthsFrame->GetSelectedBookMonth(), lead);
}

void TBookWnd::MonthStatusChanged()
{
    UpdateControls();
}

void TBookWnd::SetMonthStatus(std::uint32_t status)
{
    TBookMonth* month = BookMonthsFrame->GetSelectedBookMonth();
    if (!month || !FBook)
        return;
    TWaitCursor wait(Ui());
    // Storing comes first: if it throws, the month row, the controls and the grid are not redrawn
    // for a status that was not stored.
    StoreMonthStatus(*FBook, *month, status);
    BookMonthsFrame->Repaint();
    UpdateControls();
    BookItemsFrame->RefreshList();
}

void TBookWnd::StoreBook()
{
    if (FBook)
        StoreWholeBook(*FBook);
}

void TBookWnd::APropertiesExecute()
{
    if (!FBook || !OnProperties)
        return;
    const RecordDialogOutcome outcome =
        StoreRecordDialog(*FBook, [&] { return OnProperties(*FBook, *this); });
    if (!outcome.Confirmed)
        return;
    // A change of the VAT status may take the VAT view away, so the selector is reset and the grid
    // is put back to the book view before any refresh.
    if (outcome.VatTaxableChanged) {
        BookItemsViewModeFrame->Reset();
        FGridLogic->SetViewMode(BookItemsView::Book);
    }
    // The entries are redrawn only if their numbers or their columns changed; the month row and
    // the controls are updated after every confirmed dialog.
    if (outcome.Renumbered || outcome.VatTaxableChanged)
        BookItemsFrame->RefreshList();
    BookMonthsFrame->Repaint();
    UpdateControls();
}

bool TBookWnd::WriteControls(bool)
{
    return true; // the grid never writes cells back into entries
}

void TBookWnd::MakePrintScript(TStringList& script)
{
    // The paper requirement is stated before the month is looked up. With no month selected the
    // script is left as it came in.
    RequirePaperA4(u"księgę przychodów i rozchodów"_s);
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
    // The base check goes first, and when it refuses, the equipment record is not written.
    if (!TObjectBaseWndEx::CanAccept())
        return false;
    TSmartColsRange all;
    all.Include(0);
    // The columns must be set before Update, which writes according to them. This is the record
    // that ShowObject retrieved on opening the book.
    EquipmentRecord().SetUpdateColumns(all);
    EquipmentRecord().Update(true);
    return true;
}
