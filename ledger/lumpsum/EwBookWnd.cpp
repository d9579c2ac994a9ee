/*
 * Runs the working window of one lump-sum record. ShowObject takes the record from the base and
 * sets up the view, the month list and the grid; after that, picking a month or a view reloads the
 * grid and recalculates which controls are enabled. Book, the selected row of the months frame and
 * the grid logic's view mode are the state the methods share. The month and view picked are kept
 * in the settings, so the record reopens there.
 */
#include "EwBookWnd.h"

#include "EwBookItemsViewModeFrame.h"
#include "EwBookPropertiesWnd.h"

#include "BookItemsFrame.h"
#include "BookItemsFrameLogic.h"
#include "BookMonthsFrame.h"
#include "BookWindowServices.h"
#include "BookWndLogic.h"
#include "ShownFailures.h"

#include "AppSettings.h"
#include "EwBook.h"
#include "EwBookMonthScript.h"
#include "NamedControls.h"
#include "StringList.h"
#include "UiServices.h"
#include "WaitCursor.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

TEwBookWnd::TEwBookWnd(BookWindowServices& services, UiServices& ui, PrintingServices& printing,
                       SignaturePrompts& signature, TEwBookPropertiesWnd& propertiesWnd,
                       QWidget* parent)
    : BookMonthsBaseWnd(services, ui, printing, signature, parent), FPropertiesWnd(propertiesWnd)
{
    setObjectName(u"EwBookWnd"_s);
    setMinimumSize(1000, 400);
    resize(1000, 562);
    ObjectType = 69;
    PrecisePreview = true;
    FPdfAsGraphics = true;
    // Closing a writable record always stores it, so the base's save and cancel buttons have no
    // part in this window.
    BSave->hide();
    BCancel->hide();

    auto* layout = new QVBoxLayout(this);
    auto* topPanel = new QWidget(this);
    topPanel->setObjectName(u"TopPanel"_s);
    auto* top = new QHBoxLayout(topPanel);
    top->setContentsMargins(0, 0, 0, 0);
    // The callback sets the member while the month bar is being built, so the view frame exists by
    // the time OnChange is assigned below.
    AddMonthBar(*topPanel, *top, [this](QWidget& bar) {
        return EwBookItemsViewModeFrame = new TEwBookItemsViewModeFrame(&bar);
    });
    layout->addWidget(topPanel);

    BookItemsFrame = new TBookItemsFrame(*FGridLogic, ui, this);
    layout->addWidget(BookItemsFrame, 1);

    auto* bottomPanel = new QWidget(this);
    bottomPanel->setObjectName(u"BottomPanel"_s);
    auto* bottom = new QHBoxLayout(bottomPanel);
    bottom->setContentsMargins(0, 0, 0, 0);
    AddPrintoutButtons(bottomPanel, *bottom, u"Drukuj"_s, {BPrinter, BPreview, BPrint, BPdf});
    bottom->addStretch(1);
    BClose = NamedButton(bottomPanel, u"BClose"_s, u"Zamknij"_s);
    bottom->addWidget(BClose);
    layout->addWidget(bottomPanel);

    // The month's tax is the annual report's row of the month; the report opens on it.
    AMonthTax = AddMenuAction("AMonthTax", u"Podatek za miesiąc..."_s);
    AAnnualReport = AddMenuAction("AAnnualReport", u"Raport roczny..."_s);
    AZUS = AddMenuAction("AZUS", u"ZUS..."_s);
    AProperties = AddMenuAction("AProperties", u"Ewidencja..."_s);
    // Both hooks are still empty here, so the report, month tax and contributions actions start
    // disabled until the owner sets the hooks and calls this again.
    UpdateBookMenu();

    BookMonthsFrame->OnSelect = [this] { RunShowingFailures(Ui(), [&] { MonthSelected(); }); };
    EwBookItemsViewModeFrame->OnChange = [this](TEwBookItemsViewModeFrame*) {
        RunShowingFailures(Ui(), [&] { ViewModeChanged(); });
    };
    ConnectControls();
    const std::pair<QAction*, void (TEwBookWnd::*)()> actions[] = {
        {AMonthTax, &TEwBookWnd::AMonthTaxExecute},
        {AAnnualReport, &TEwBookWnd::AAnnualReportExecute},
        {AZUS, &TEwBookWnd::AZUSExecute},
        {AProperties, &TEwBookWnd::APropertiesExecute},
    };
    // run = run copies the member pointer into the slot, as the actions array is gone once the
    // constructor returns.
    for (const auto& [menuAction, run] : actions)
        connect(menuAction, &QAction::triggered, this,
                [this, run = run] { RunShowingFailures(Ui(), [&] { (this->*run)(); }); });
}

TEwBookWnd::~TEwBookWnd() = default;

void TEwBookWnd::UpdateBookMenu()
{
    AMonthTax->setEnabled(bool(OnAnnualReport));
    AAnnualReport->setEnabled(bool(OnAnnualReport));
    AZUS->setEnabled(bool(OnContributions));
}

void TEwBookWnd::showEvent(QShowEvent* event)
{
    TObjectBaseWndEx::showEvent(event);
    // Harmless before a record is loaded: it returns at once while Book is null.
    UpdateMonthControls();
}

void TEwBookWnd::ShowObject(bool initial)
{
    TObjectBaseWndEx::ShowObject(initial);
    // An object of another type, or none, leaves Book null; the window's other methods test for
    // that.
    Book = dynamic_cast<TEwBook*>(Object);
    if (!Book)
        return;
    ObjectId = Book->Id();
    EwBookItemsViewModeFrame->Book = Book;
    // Reset reads the record's VAT setting through Book, so it comes after the assignment. It also
    // selects the lump-sum view, which stays unless a kept view replaces it.
    EwBookItemsViewModeFrame->Reset();
    // The record opens where the user left it, else on its working month.
    const BookView* kept = Settings().BookViews.Find(BookViewKey(*Book));
    QComboBox& views = *EwBookItemsViewModeFrame->CBOptions;
    // The kept view counts only while the choice is open, so a record without VAT opens in the
    // lump-sum view even if the VAT view was kept. The count check drops a kept position beyond
    // the list.
    if (kept && views.isEnabled() && kept->View < views.count())
        views.setCurrentIndex(kept->View);
    BookMonthsFrame->SetEwBookMonths(Book->Months);
    BookMonthsFrame->Fill(StartMonth(MonthsAtStart(*Book), Book->Year.GetValue(), Ui().Now().date(),
                                     kept ? kept->Month : 0));
    // Setting the combo box from code does not fire OnChange, so the mode is passed to the grid
    // here, before the rows are loaded.
    ApplyViewMode();
    ShowSelectedMonth();
    UpdateMonthControls();
}

void TEwBookWnd::ApplyViewMode()
{
    // Anything but the VAT view, including no choice at all, shows the lump-sum view.
    FGridLogic->SetViewMode(EwBookItemsViewModeFrame->GetViewMode() ==
                                    TEwBookItemsViewModeFrame::kVatView
                                ? BookItemsView::Vat
                                : BookItemsView::EwBook);
}

TEwBookMonth* TEwBookWnd::SelectedMonth() const
{
    return BookMonthsFrame->GetSelectedEwBookMonth();
}

void TEwBookWnd::ShowSelectedMonth()
{
    TEwBookMonth* month = SelectedMonth();
    // With no month selected the grid is given null, so it does not keep the entries of the month
    // shown before.
    BookItemsFrame->SetEwBookItems(month ? month->Items : nullptr);
    BookItemsFrame->RefreshList();
}

void TEwBookWnd::KeepView() const
{
    // The month is kept as its row plus one, row 2 as 3, because ShowObject passes 0 for a record
    // with nothing kept. With no row selected the earlier entry stays.
    if (Book && BookMonthsFrame->SelectedIndex() >= 0)
        Settings().BookViews.Set(BookViewKey(*Book),
                                 {BookMonthsFrame->SelectedIndex() + 1,
                                  EwBookItemsViewModeFrame->CBOptions->currentIndex()});
}

void TEwBookWnd::MonthSelected()
{
    // Kept before the rows are loaded, so the pick is remembered even if loading throws.
    KeepView();
    TWaitCursor wait(Ui());
    ShowSelectedMonth();
    UpdateMonthControls();
}

void TEwBookWnd::UpdateMonthControls()
{
    if (!Book)
        return;
    ShowMonthStates(EwBookWndStates(*Book, SelectedMonth(), BookMonthsFrame->SelectedIndex()));
}

void TEwBookWnd::ViewModeChanged()
{
    // The combo box also signals when the user picks the item already shown; comparing the modes
    // avoids reloading the grid for nothing.
    const BookItemsView before = FGridLogic->ViewMode();
    ApplyViewMode();
    if (FGridLogic->ViewMode() == before)
        return;
    KeepView();
    TWaitCursor wait(Ui());
    ShowSelectedMonth();
    UpdateMonthControls();
}

bool TEwBookWnd::RunOnSelectedMonth(BookMonthActions::Action action, const QString& lead)
{
    // Without a record this gives false and runs nothing. The selected month may be null and is
    // passed on as it is.
    return Book && FMonthActions->Run(action, *Book, SelectedMonth(), lead);
}

void TEwBookWnd::MonthStatusChanged()
{
    UpdateMonthControls();
}

void TEwBookWnd::SaveRecord()
{
    if (Book)
        StoreWholeEwBook(*Book);
}

void TEwBookWnd::APropertiesExecute()
{
    if (!Book)
        return;
    // The dialog runs inside the callback, so StoreRecordDialog can act before and after it and
    // report what changed. Only a modal result of 1 counts as confirmed.
    const RecordDialogOutcome outcome = StoreRecordDialog(*Book, [&] {
        FPropertiesWnd.Book = Book;
        FPropertiesWnd.Prepare();
        const TDynamicPopupScope popup(FPropertiesWnd, this);
        return Ui().RunModal(FPropertiesWnd) == 1;
    });
    if (!outcome.Confirmed)
        return;
    // Reset opens or closes the view choice for the new VAT setting and returns to the lump-sum
    // view. It does not fire OnChange, so the grid's mode has to be applied separately.
    if (outcome.VatTaxableChanged) {
        EwBookItemsViewModeFrame->Reset();
        ApplyViewMode();
    }
    // The rows are out of date after either change: their numbers may differ, or the view may have
    // gone from VAT back to lump-sum.
    if (outcome.Renumbered || outcome.VatTaxableChanged)
        BookItemsFrame->RefreshList();
    // The first month may have moved months to "n/d".
    BookMonthsFrame->Repaint();
    UpdateMonthControls();
}

void TEwBookWnd::AAnnualReportExecute()
{
    if (!Book || !OnAnnualReport)
        return;
    // The record is stored first, so the report never opens over changes that exist only in this
    // window.
    SaveRecord();
    OnAnnualReport(*Book, 0, *this);
}

void TEwBookWnd::AMonthTaxExecute()
{
    if (!Book || !OnAnnualReport)
        return;
    SaveRecord();
    // With no month selected the number is 0, and the report opens as it does for the whole year.
    OnAnnualReport(*Book, SelectedMonthNumber(), *this);
}

void TEwBookWnd::AZUSExecute()
{
    // The window opens as part of the condition; the controls are recalculated only when the user
    // accepted.
    if (Book && OnContributions && OnContributions(*Book, SelectedMonthNumber(), *this))
        UpdateMonthControls();
}

int TEwBookWnd::SelectedMonthNumber() const
{
    const TEwBookMonth* month = SelectedMonth();
    return month ? int(month->Month.GetValue()) : 0;
}

bool TEwBookWnd::WriteControls(bool)
{
    return true; // lump-sum rows always pass the grid's check
}

void TEwBookWnd::MakePrintScript(TStringList& script)
{
    // The paper check comes before the month check, so it applies even when nothing is selected.
    // Without a month the script is left as it was.
    RequirePaperA4(u"ewidencję ryczałtu"_s);
    TEwBookMonth* month = SelectedMonth();
    if (!month)
        return;
    TEwBookMonthScript printout;
    printout.LoadLayoutParams(Settings());
    printout.FEwBookMonth = month;
    printout.MakeInto(script);
}

void TEwBookWnd::done(int result)
{
    const bool readOnly = Object && Object->ReadOnly();
    // For a writable record a cancelling result of 0, as from Escape, becomes 1, so the base takes
    // the accepting way. A window without an object counts as writable here; a read-only record
    // passes its result on unchanged.
    TObjectBaseWndEx::done(readOnly ? result : 1);
}
