/*
 * Routes the window's actions to virtual operations that work on the grid's selection, the edit
 * window and the outputs. A commit made during the list's own edit only sets FNoticeWaits, which
 * Reload takes up once the OwnEdit scope has closed; other commits refresh a visible list at once
 * and mark a hidden one stale until it is shown or queried. The file exports prepare and show an
 * options window, read its choices, write and then finish. The batch of object documents walks the
 * grid rows and processes events between them so that it can be aborted. The action and panel
 * fields must be set before BindActions runs, because it skips null ones.
 */
#include "ObjectListBaseWnd.h"

#include "AppTexts.h"
#include "CsvReportWnd.h"
#include "DBAppClientExtensions.h"
#include "DataObject.h"
#include "EditSessions.h"
#include "Exception.h"
#include "HtmlReportWnd.h"
#include "ListOutputSettings.h"
#include "ListSearchFrame.h"
#include "MessageBoxes.h"
#include "ObjListSidePanelFrame.h"
#include "ObjectBaseWnd.h"
#include "ObjectFactory.h"
#include "PdfCertificate.h"
#include "PdfReportWnd.h"
#include "PrintReportFormatWnd.h"
#include "PrintReportWnd.h"
#include "PrintingServices.h"
#include "ProgressWnd.h"
#include "SelectQuery.h"
#include "SelectResultFrame.h"
#include "SignaturePrompts.h"
#include "StringList.h"
#include "UiServices.h"
#include "XDI.h"
#include "XlsReportWnd.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QWindowStateChangeEvent>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The section of the language texts that holds both the action captions and the delete question.
constexpr const char16_t* kSection = u"BASEOBJECTLISTWND";

// The script's lines are UTF-8 bytes, while the printing services take a TStringList; each line
// becomes one entry, in the same order.
TStringList ScriptLines(const TScriptLines& script)
{
    QStringList lines;
    lines.reserve(script.size());
    for (const QByteArray& line : script)
        lines.append(QString::fromUtf8(line));
    return TStringList(lines);
}

} // namespace

TObjectListBaseWnd::TObjectListBaseWnd(UiServices& ui, PrintingServices& printing, QWidget* parent)
    : TBaseForm(ui, parent), Query(std::make_unique<TSelectQuery>()), FUi(ui), FPrinting(printing)
{
    // The frame must exist before the next lines: the output is built on its grid, and the query
    // and callbacks are hung on it below.
    SelectResultFrame = new TSelectResultFrame(ui, this);
    Output = std::make_unique<ListOutput>(SelectResultFrame->Grid(), ui);
    InitializeList();
    // What a list changes is stored as it is made; its filters and search are no typed work.
    CloseQuestion().SetDropsNothing();
    // 700 × 450 at 120 dots per inch, scaled to the screen.
    const int dpi = FUi.Metrics().DpiX;
    // A minimum that is already set is kept. At 96 dots per inch the defaults come to 96 * 700 /
    // 120 = 560 wide and 96 * 450 / 120 = 360 high.
    if (minimumWidth() == 0)
        setMinimumWidth(dpi * 700 / 120);
    if (minimumHeight() == 0)
        setMinimumHeight(dpi * 450 / 120);
    // The grid gets a plain pointer; the window keeps ownership of the query.
    SelectResultFrame->Grid().Query = Query.get();
    SelectResultFrame->OnOpenItem = [this] { OpenItem(); };
    SelectResultFrame->OnSelectionChange = [this] { SelectionChanged(); };
}

// Members are destroyed before the QWidget base deletes its children, so without the explicit
// delete the query would go before the frame that uses it.
TObjectListBaseWnd::~TObjectListBaseWnd()
{
    // The grid reads the query until it is gone.
    delete SelectResultFrame;
}

// Call it once, after the action fields are set: a null action is passed over, and a second call
// would connect the lambdas again and run each operation twice per trigger.
void TObjectListBaseWnd::BindActions()
{
    // Calls through these member pointers are still virtual, so an operation overridden in a
    // derived window is the one that runs.
    const std::pair<QAction*, void (TObjectListBaseWnd::*)()> bindings[] = {
        {OpenAction, &TObjectListBaseWnd::OpenSelected},
        {AddAction, &TObjectListBaseWnd::AddNew},
        {AddExternalAction, &TObjectListBaseWnd::AddExternal},
        {DeleteAction, &TObjectListBaseWnd::DeleteSelected},
        {CsvAction, &TObjectListBaseWnd::ExportToCsv},
        {RefreshAction, &TObjectListBaseWnd::RefreshList},
        {PrintAction, &TObjectListBaseWnd::Print},
        {PrinterAction, &TObjectListBaseWnd::PrinterSetup},
        {PrintFormatAction, &TObjectListBaseWnd::EditReportFormat},
        {PreviewAction, &TObjectListBaseWnd::Preview},
        {PickAction, &TObjectListBaseWnd::Pick},
        {HtmlAction, &TObjectListBaseWnd::ExportToHtml},
        {XlsAction, &TObjectListBaseWnd::ExportToXls},
        {PdfAction, &TObjectListBaseWnd::ExportToPdf},
    };
    for (const auto& [action, operation] : bindings)
        if (action)
            connect(action, &QAction::triggered, this,
                    [this, operation = operation] { (this->*operation)(); });
    // The panel field is read when the action fires, not when it is connected, so a panel set or
    // changed later is still the one shown or hidden.
    if (ShowSearchAction)
        connect(ShowSearchAction, &QAction::triggered, this, [this] {
            if (SearchPanel)
                SearchPanel->setVisible(ShowSearchAction->isChecked());
        });
    if (ShowFiltersAction)
        connect(ShowFiltersAction, &QAction::triggered, this, [this] {
            if (FiltersPanel)
                FiltersPanel->setVisible(ShowFiltersAction->isChecked());
        });
    if (SelectAllAction) {
        SelectAllAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
        connect(SelectAllAction, &QAction::triggered, this,
                [this] { SelectResultFrame->SelectAll(); });
    }
    BindPanels();
}

// Can be run repeatedly: the search frame is passed on only when it differs, and the side panel's
// pointers are filled only while they are null, so a panel assigned there beforehand is kept.
void TObjectListBaseWnd::BindPanels()
{
    if (SelectResultFrame->SearchFrame() != SearchPanel)
        SelectResultFrame->SetSearchFrame(SearchPanel, SearchPanel != nullptr);
    if (!SidePanel)
        return;
    if (!SidePanel->SearchPanel)
        SidePanel->SearchPanel = SearchPanel;
    if (!SidePanel->FilterPanel)
        SidePanel->FilterPanel = FiltersPanel;
    if (!SidePanel->ResultPanel)
        SidePanel->ResultPanel = SelectResultFrame;
}

// The two values are the Windows system commands for maximise and restore; changeEvent passes them
// in from Qt's state changes, and other commands are ignored here.
void TObjectListBaseWnd::WMSysCommand(unsigned command)
{
    constexpr unsigned kMaximize = 0xF030;
    constexpr unsigned kRestore = 0xF120;
    if ((command == kMaximize || command == kRestore) && SidePanel)
        SidePanel->UpdateBars();
}

void TObjectListBaseWnd::changeEvent(QEvent* event)
{
    TBaseForm::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // The new state alone cannot tell a restore, so the old one is needed. Maximised to normal
    // counts as a restore, while normal to minimised matches neither branch and leaves the bars
    // alone.
    const auto old = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    if (windowState() & Qt::WindowMaximized)
        WMSysCommand(0xF030);
    else if (old & (Qt::WindowMaximized | Qt::WindowMinimized))
        WMSysCommand(0xF120);
}

void TObjectListBaseWnd::OnShellLoaded()
{
    const std::pair<QAction*, const char16_t*> captions[] = {
        {OpenAction, u"AOpen"},
        {AddAction, u"AAdd"},
        {AddExternalAction, u"AAddExternal"},
        {DeleteAction, u"ADelete"},
        {CsvAction, u"ACsv"},
        {XlsAction, u"AXls"},
        {PdfAction, u"APdf"},
        {RefreshAction, u"ARefresh"},
        {PrintAction, u"APrint"},
        {PickAction, u"APick"},
        {HtmlAction, u"AHtml"},
        {ShowFiltersAction, u"AShowFilters"},
        {ShowSearchAction, u"AShowSearch"},
        {SelectAllAction, u"ASelectAll"},
    };
    for (const auto& [action, key] : captions)
        if (action) {
            // A key without a text in the current language leaves the action's existing caption in
            // place.
            const QString text = LanguageText(kSection, key);
            if (!text.isEmpty())
                action->setText(text);
        }
}

// In a pick window, opening an item means picking it. The early return holds even when picking is
// disabled, so such a window never falls through to the edit window.
void TObjectListBaseWnd::OpenItem()
{
    if (PickAction && IsPickWindow()) {
        if (PickAction->isEnabled())
            Pick();
        return;
    }
    if (OpenAction && EditWnd && OpenAction->isEnabled())
        OpenSelected();
}

// EditWnd must not be null, and its ObjectId must be set by the caller before this runs, since
// UpdateControls comes before the window is shown. Returns true only when the window ends with OK.
bool TObjectListBaseWnd::RunEditWnd(int mode, bool waitCursor)
{
    TDynamicPopupScope popup(*EditWnd, this);
    {
        // The wait cursor covers just the filling of the controls; its scope ends before the modal
        // loop, so the user does not edit under an hourglass.
        std::optional<WaitCursor> wait;
        if (waitCursor)
            wait.emplace(FUi);
        EditWnd->UpdateControls(mode);
    }
    return FUi.RunModal(*EditWnd) == kIdOk;
}

// A counter rather than a flag, so that one own edit started inside another does not end the
// waiting early. The destructor lowers it on exceptions too, and copying is barred because a copy
// would lower it a second time.
class TObjectListBaseWnd::OwnEdit
{
public:
    explicit OwnEdit(TObjectListBaseWnd& window) : FWindow(window) { ++FWindow.FOwnEdits; }
    ~OwnEdit() { --FWindow.FOwnEdits; }
    OwnEdit(const OwnEdit&) = delete;
    OwnEdit& operator=(const OwnEdit&) = delete;

private:
    TObjectListBaseWnd& FWindow;
};

// Class id 0 means that no class is named and matches nothing. With ObjectClassId 5 and
// ShownClasses {8}, a notice about 8 is enough to refresh the rows.
bool TObjectListBaseWnd::ShowsChanges(const TChangeNotice& notice) const
{
    return (ObjectClassId != 0 && notice.Concerns(ObjectClassId)) ||
           std::ranges::any_of(ShownClasses, [&](int id) { return notice.Concerns(id); });
}

void TObjectListBaseWnd::ChangeNoticed(const TChangeNotice& notice)
{
    if (!ShowsChanges(notice))
        return;
    // Tested before visibility: during an own edit the rows must stay as they are, because the
    // operation still uses the selection and decides itself afterwards whether to reload.
    if (FOwnEdits > 0) {
        FNoticeWaits = true;
        return;
    }
    // Several notices to a hidden list collapse into one query, run by showEvent.
    if (!isVisible()) {
        FStale = true;
        return;
    }
    SelectResultFrame->Refresh(false);
}

// Call it after the OwnEdit scope has ended. The question is asked only when the flag is false,
// and its answer starts out as false. For example, with ObjectClassId 5 and a cancelled edit
// window no notice waits, so the result is false and no query runs, even with the flag true.
bool TObjectListBaseWnd::Reload(bool flag, const std::function<void(bool&)>& ask)
{
    // A list that names no class of its rows cannot tell: its own edits reload it.
    const bool follows = ObjectClassId != 0 || !ShownClasses.empty();
    if (follows && !FNoticeWaits)
        return false;
    // Cleared before the decision, so when the answer is not to reload, a following
    // ReloadIfNoticed does not overrule it.
    FNoticeWaits = false;
    bool reload = flag;
    if (!reload && ask)
        ask(reload);
    if (reload)
        SelectResultFrame->Refresh(false);
    return reload;
}

// Covers a dialog that was cancelled although something was committed while it was open, and an
// overridden AfterAdd that does not call Reload.
void TObjectListBaseWnd::ReloadIfNoticed()
{
    if (FNoticeWaits)
        Reload(true, {});
}

void TObjectListBaseWnd::OpenSelected()
{
    SelectResultGrid& grid = SelectResultFrame->Grid();
    if (grid.SelectedCount() == 0 || !EditWnd)
        return;
    // The key is signed in the grid and unsigned in the edit window; the cast keeps its bits.
    EditWnd->ObjectId = std::uint32_t(grid.SelectedKey(0));
    EditWnd->OpenReadOnly = OpenReadOnly;
    {
        const OwnEdit edit(*this);
        RunEditWnd(TObjectBaseWnd::kOwnObject, true);
    }
    const bool reloaded = Reload(ReloadAfterEdit, OnQueryReloadAfterEdit);
    // The selection is counted again because a reload may have left no row selected, and
    // SelectedRecord(0) needs one.
    if (OnObjectEdited && grid.SelectedCount() > 0)
        OnObjectEdited(EditWnd->ObjectId, grid.SelectedRecord(0));
    if (!reloaded)
        SelectResultFrame->Refresh(true);
}

// An id of 0 tells the edit window that the object is new; after OK, AfterAdd reads the id back
// from the same field.
void TObjectListBaseWnd::AddNew()
{
    if (!EditWnd)
        return;
    EditWnd->ObjectId = 0;
    bool added = false;
    {
        const OwnEdit edit(*this);
        added = RunEditWnd(TObjectBaseWnd::kOwnObject, false);
    }
    if (added)
        AfterAdd();
    ReloadIfNoticed();
}

// Without an object from CreateExternalObject, or without an edit window, nothing is shown, but a
// commit made meanwhile still reloads the list.
void TObjectListBaseWnd::AddExternal()
{
    bool added = false;
    {
        // Making the object may store it already.
        const OwnEdit edit(*this);
        TBasicDataObject* object = CreateExternalObject();
        if (object && EditWnd) {
            EditWnd->ExternalObject = object;
            EditWnd->ObjectId = 0;
            added = RunEditWnd(TObjectBaseWnd::kStoredOnOK, false);
        }
    }
    if (added)
        AfterAdd();
    ReloadIfNoticed();
}

// Expects EditWnd->ObjectId to hold the new object's id. Either the query brings the new row or
// one is appended by hand, and in both cases the row is then selected by its key.
void TObjectListBaseWnd::AfterAdd()
{
    SelectResultGrid& grid = SelectResultFrame->Grid();
    const std::uint32_t id = EditWnd->ObjectId;
    if (!Reload(ReloadAfterAdd, OnQueryReloadAfterAdd)) {
        TSelectResult& result = Query->Result();
        TSelectRecord* record = result.AddRecord();
        // The new record gets one field per column, in column order: the id as text in the key
        // column and empty text elsewhere, which OnRowAdded can then fill. A KeyColumnId of 0
        // means no key column, so every field stays empty.
        for (int c = 0; c < result.GetColumnCount(); ++c)
            record->AddField(int(result.GetColumnId(c)) == grid.KeyColumnId && grid.KeyColumnId
                                 ? QString::number(id)
                                 : QString());
        if (OnRowAdded)
            OnRowAdded(id, record);
        SelectResultFrame->Refresh(true);
    }
    grid.SelectByKey(int(id));
}

bool TObjectListBaseWnd::ConfirmDelete()
{
    if (!AskBeforeDelete)
        return true;
    // The built-in question is used when the language texts have none.
    QString text = LanguageText(kSection, u"DeletePrompt");
    if (text.isEmpty())
        text = u"Na pewno chcesz usunąć zaznaczone obiekty?"_s;
    return ConfirmDeleteMsg(FUi, text);
}

// The client extension is asked first and can refuse outright. If it reports the deletion as
// confirmed, the list's own question is skipped, so the user is not asked twice.
bool TObjectListBaseWnd::CanDelete()
{
    bool confirmed = false;
    if (!DBAppClientExtensions().ConfirmDelete(this, confirmed))
        return false;
    return confirmed || ConfirmDelete();
}

void TObjectListBaseWnd::DeleteSelected()
{
    SelectResultGrid& grid = SelectResultFrame->Grid();
    if (grid.SelectedCount() == 0 || !CanDelete())
        return;
    // The keys are copied out first, because the reload or the removal of rows changes the
    // selection, while ObjectsDeleted still needs them at the end.
    std::vector<std::int32_t> ids;
    {
        WaitCursor wait(FUi);
        for (int n = 0; n < grid.SelectedCount(); ++n)
            ids.push_back(grid.SelectedKey(n));
        {
            // Declared before the session and so destroyed after it: notices sent by the commit or
            // by the session's end still find an own edit running.
            const OwnEdit edit(*this);
            const auto session = BeginEditSession();
            // The extension may do the deletion itself; only when it returns false are the objects
            // deleted here. Both ways share the session, and an exception from either skips the
            // commit.
            if (!DBAppClientExtensions().DeleteObjects(this, ObjectClassId, ids.data(),
                                                       std::int32_t(ids.size()))) {
                QList<std::uint32_t> list;
                for (std::int32_t id : ids)
                    list.append(std::uint32_t(id));
                TBasicDataObject::DeleteObjects(std::uint16_t(ObjectClassId), list);
            }
            session->Commit();
        }
        if (!Reload(ReloadAfterDelete, OnQueryReloadAfterDelete)) {
            // Index 0 is taken each time because the selection shrinks as rows are removed; an
            // index that counted up would skip rows.
            while (grid.SelectedCount() > 0)
                grid.RemoveRecord(grid.SelectedRecord(0));
            SelectResultFrame->Refresh(true);
        }
    }
    if (OnObjectsDeleted)
        OnObjectsDeleted();
    DBAppClientExtensions().ObjectsDeleted(this, ObjectClassId, ids.data(),
                                           std::int32_t(ids.size()));
}

void TObjectListBaseWnd::RefreshList()
{
    SelectResultFrame->Refresh(false);
}

void TObjectListBaseWnd::Pick()
{
    if (SelectResultFrame->Grid().SelectedCount() > 0)
        done(kIdOk);
}

// Qt::Tool is made of several bits and testFlag wants all of them, so a window with plain
// Qt::Window or Qt::Dialog flags is not a pick window.
bool TObjectListBaseWnd::IsPickWindow() const
{
    return windowFlags().testFlag(Qt::Tool);
}

// With three rows selected, Open is disabled, Delete is enabled, and Pick is enabled only if the
// grid allows multiple selection.
void TObjectListBaseWnd::UpdateActionStates()
{
    const int selected = SelectResultFrame->Grid().SelectedCount();
    if (OpenAction)
        OpenAction->setEnabled(selected == 1);
    if (DeleteAction)
        DeleteAction->setEnabled(selected >= 1);
    if (PickAction)
        PickAction->setEnabled(selected == 1 ||
                               (SelectResultFrame->GetMultiSelect() && selected >= 1));
}

void TObjectListBaseWnd::RunQuery()
{
    // The query about to run brings current rows, so showing the window afterwards need not query
    // a second time.
    FStale = false;
    Query->Execute();
}

void TObjectListBaseWnd::ReloadResults()
{
    SelectResultFrame->LoadResult();
}

void TObjectListBaseWnd::ShowModal()
{
    FUi.RunModal(*this);
}

// Column fitting happens once, at whichever comes first, this call or showEvent; clearing the flag
// keeps widths the user sets later.
void TObjectListBaseWnd::MakeActive()
{
    TBaseForm::MakeActive();
    if (FitColumnsOnShow) {
        SelectResultFrame->ApplyColumnProportions();
        FitColumnsOnShow = false;
    }
}

void TObjectListBaseWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // The stale rows are replaced before the columns are fitted, so the fitting comes after the
    // refresh.
    if (FStale) {
        FStale = false;
        SelectResultFrame->Refresh(false);
    }
    if (FitColumnsOnShow) {
        SelectResultFrame->ApplyColumnProportions();
        FitColumnsOnShow = false;
    }
}

void TObjectListBaseWnd::closeEvent(QCloseEvent* event)
{
    TBaseForm::closeEvent(event);
    if (TXDI* xdi = XDI())
        xdi->RemoveForm(this);
}

void TObjectListBaseWnd::ApplyXDIMode()
{
    // The panels are linked first, because UpdateBars below lays the bars out from the areas the
    // side panel points to.
    BindPanels();
    if (FOpenedByXDI) {
        TXDI* xdi = XDI();
        const int mode = xdi ? xdi->Mode : 0;
        SelectResultGrid& grid = SelectResultFrame->Grid();
        // Header filters and the filter panel exclude each other: an advanced mode turns on the
        // first and hides the second. Without a registry the mode is not advanced, so the filter
        // panel is shown and the side panel hidden.
        const bool advanced = xdi && TXDI::InModes(xdi->AdvancedViewModes, mode);
        grid.HeaderFiltersEnabled = advanced;
        if (FiltersPanel)
            FiltersPanel->setVisible(!advanced);
        if (SidePanel) {
            SidePanel->setVisible(xdi && TXDI::InModes(xdi->SimpleViewModes, mode));
            // isVisibleTo asks whether the panel would show once the window does; isVisible would
            // be false while the window is still hidden, and the bars would not be laid out.
            if (SidePanel->isVisibleTo(this))
                SidePanel->UpdateBars();
        }
    }
    SelectResultFrame->StopResizeTimer();
}

// The registry is told even when the title is unchanged, so its caption is brought into line with
// the window's.
void TObjectListBaseWnd::SetWindowCaption(const QString& text)
{
    if (windowTitle() != text)
        setWindowTitle(text);
    if (TXDI* xdi = XDI())
        xdi->UpdateCaption(this, text);
}

// --- output

void TObjectListBaseWnd::PrepareExportWnd(TExportReportBaseWnd& window)
{
    window.SetTitle(windowTitle());
    window.Source = &Query->Result();
    window.HiddenColumns = SelectResultFrame->Grid().HiddenColumns;
}

void TObjectListBaseWnd::FinishExport(const ListExportChoices& choices)
{
    Output->Finish(choices);
}

// The general preparation comes first, so the beforeShow hook can adjust what it set; a null hook
// is allowed.
bool TObjectListBaseWnd::ShowExportWnd(
    TExportReportBaseWnd& window, void (TObjectListBaseWnd::*beforeShow)(TExportReportBaseWnd&))
{
    PrepareExportWnd(window);
    if (beforeShow)
        (this->*beforeShow)(window);
    return FUi.RunModal(window) == kIdOk;
}

// A window made here is kept in its member, so later exports reuse the same one with whatever it
// still holds.
template <class Window>
Window& TObjectListBaseWnd::ExportOptionsWnd(Window* window, std::unique_ptr<Window>& own)
{
    if (window)
        return *window;
    if (!own)
        own = std::make_unique<Window>(FUi);
    return *own;
}

// Cancelling the options writes nothing, and the finishing step runs only after a successful
// write. The XLS and HTML exports follow the same path but hand over the window title as caption
// first.
void TObjectListBaseWnd::ExportToCsv()
{
    TCsvReportWnd& window = ExportOptionsWnd(CsvReportWnd, FOwnCsvReportWnd);
    if (!ShowExportWnd(window, &TObjectListBaseWnd::BeforeShowCsvWnd))
        return;
    const ListExportChoices choices = window.Choices();
    if (Output->WriteCsv(choices))
        FinishExport(choices);
}

void TObjectListBaseWnd::ExportToXls()
{
    TXlsReportWnd& window = ExportOptionsWnd(XlsReportWnd, FOwnXlsReportWnd);
    if (!ShowExportWnd(window, &TObjectListBaseWnd::BeforeShowXlsWnd))
        return;
    const ListExportChoices choices = window.Choices();
    Output->Caption = windowTitle();
    if (Output->WriteXls(choices))
        FinishExport(choices);
}

void TObjectListBaseWnd::ExportToHtml()
{
    THtmlReportWnd& window = ExportOptionsWnd(HtmlReportWnd, FOwnHtmlReportWnd);
    if (!ShowExportWnd(window, &TObjectListBaseWnd::BeforeShowHtmlWnd))
        return;
    const ListExportChoices choices = window.Choices();
    Output->Caption = windowTitle();
    if (Output->WriteHtml(choices))
        FinishExport(choices);
}

void TObjectListBaseWnd::ExportToPdf()
{
    Output->Caption = windowTitle();
    // Another round is made only when a preview ends with something other than 1: the options are
    // shown again and the table is built anew from the new choices.
    for (;;) {
        ListExportChoices choices;
        if (PdfReportWnd) {
            if (!ShowExportWnd(*PdfReportWnd, &TObjectListBaseWnd::BeforeShowPdfWnd))
                return;
            choices = PdfReportWnd->Choices();
        }
        TTableScriptParams used;
        TScriptLines script;
        {
            WaitCursor wait(FUi);
            script = Output->MakeTable(tsPDF, PdfReportWnd ? &choices : nullptr, true,
                                       PdfReportWnd != nullptr, &used);
        }
        TPDFParams params = ListOutput::PdfParams(PdfReportWnd != nullptr, PdfAsGraphics);
        const TStringList lines = ScriptLines(script);
        // Without an options window there is no preview and no round again; the path of the saved
        // file is read back from params.UsersPath to open and report it.
        if (!PdfReportWnd) {
            if (FPrinting.SaveDocumentToPDF(lines, {}, params, true)) {
                FUi.ShellOpen(params.UsersPath);
                FileSavedMsg(FUi, params.UsersPath);
            }
            return;
        }
        // The preview gets the page size the table was really made with. Negative sizes are raised
        // to 0 first, since -1 cast to unsigned would become 4294967295.
        if (PdfReportWnd->PdfAction == 1 &&
            FPrinting.PreviewPdfDocument(lines, true, unsigned(std::max(used.PageWidth, 0)),
                                         unsigned(std::max(used.PageHeight, 0)),
                                         PrecisePreview) != 1)
            continue;
        // An existing file is replaced only after the user agreed; the output replaces it whole.
        if (!Output->ConfirmReplace(choices.FileName))
            return;
        if (FPrinting.SaveDocumentToPDF(lines, choices.FileName.toUtf8(), params, true))
            FinishExport(choices);
        return;
    }
}

void TObjectListBaseWnd::Print()
{
    Output->Caption = windowTitle();
    // Ends by printing, by cancelling the options or by an action other than 1 and 2. A preview
    // that does not return 1 leads back to the options; without an options window the action is 1,
    // so the first round prints.
    for (;;) {
        ListExportChoices choices;
        if (PrintReportWnd) {
            if (!ShowExportWnd(*PrintReportWnd, nullptr))
                return;
            choices = PrintReportWnd->Choices();
        }
        const TStringList lines =
            ScriptLines(Output->MakePrintScript(PrintReportWnd ? &choices : nullptr));
        const int action = PrintReportWnd ? PrintReportWnd->Action : 1;
        if (action == 1) {
            FPrinting.PrintDocument(lines, true, 0, 0);
            return;
        }
        if (action != 2)
            return;
        if (FPrinting.PreviewDocument(lines, true, PreviewWnd, PrecisePreview) == 1) {
            FPrinting.PrintDocument(lines, true, 0, 0);
            return;
        }
    }
}

// Takes the choices as they stand in the print options window without showing it; a result of 1
// from the preview means print.
void TObjectListBaseWnd::Preview()
{
    Output->Caption = windowTitle();
    ListExportChoices choices;
    if (PrintReportWnd)
        choices = PrintReportWnd->Choices();
    const TStringList lines =
        ScriptLines(Output->MakePrintScript(PrintReportWnd ? &choices : nullptr));
    if (FPrinting.PreviewDocument(lines, true, PreviewWnd, PrecisePreview) == 1)
        FPrinting.PrintDocument(lines, true, 0, 0);
}

void TObjectListBaseWnd::PrinterSetup()
{
    FPrinting.PrinterSetup();
}

// The format is loaded anew before each showing and stored only on OK, so cancelled changes do not
// last.
void TObjectListBaseWnd::EditReportFormat()
{
    if (!PrintReportFormatWnd)
        return;
    LoadReportFormat(*PrintReportFormatWnd);
    if (FUi.RunModal(*PrintReportFormatWnd) == kIdOk)
        StoreReportFormat(*PrintReportFormatWnd);
}

// --- documents of the objects behind the rows

std::unique_ptr<TBasicDataObject> TObjectListBaseWnd::GetRecordObject(TSelectRecord&)
{
    return nullptr;
}

// Returning false skips the row's document while the batch goes on; the message is shown as the
// progress status.
bool TObjectListBaseWnd::PrepareObjectDocument(TBasicDataObject&, QString&)
{
    return true;
}

void TObjectListBaseWnd::MakeObjectDocument(TBasicDataObject&, TScriptLines&)
{}

void TObjectListBaseWnd::GetObjectPdfPath(TBasicDataObject&, QString&, QString&)
{}

// Stop ends the whole batch: the user refused a replacement or gave no password. A file that could
// not be written or signed yields Next, so the remaining rows still get their turn.
TObjectListBaseWnd::BatchStep TObjectListBaseWnd::WriteObjectPdf(const TScriptLines& document,
                                                                 TBasicDataObject& object,
                                                                 bool sign,
                                                                 const QString& certificate,
                                                                 const QStringList& signature)
{
    TPDFParams params;
    FPrinting.InitPDFParamsFromPrinter(params);
    params.AsGraphics = true;
    params.AskForPath = false;
    QString folder;
    QString name;
    GetObjectPdfPath(object, folder, name);
    // Document numbers become safe file names; a name this batch wrote already gets a number.
    const QString path = BatchPdfPath(folder, name, BatchFiles);
    // The file is replaced only after consent, and only once the new one is written whole: a
    // failed write keeps the old file.
    if (QFileInfo::exists(path) && !Output->ConfirmReplace(path))
        return BatchStep::Stop;
    if (!FPrinting.SaveDocumentToPDF(ScriptLines(document), path.toUtf8(), params, false))
        return BatchStep::Next;
    // Noted only after a successful write and before signing, so a file left unsigned still keeps
    // its name taken within this batch.
    BatchFiles.append(path.toLower());
    if (!sign)
        return BatchStep::Next;
    for (;;) {
        // The remembered password belongs to the remembered certificate file. A different file,
        // compared without regard to case, drops it and makes the user enter a new one.
        if (certificate.compare(PDFCertificateFile(), Qt::CaseInsensitive) != 0)
            PDFCertificatePassword() = SecretBytes();
        QString password = QString::fromUtf8(PDFCertificatePassword().View());
        if (password.isEmpty()) {
            ArrowCursor arrow(FUi);
            if (!(SignatureWnd && SignatureWnd->AskCertificatePassword(password)))
                return BatchStep::Stop;
        }
        TPDFSignatureParams p;
        // Input and output are the same path, so the signed document takes the place of the
        // unsigned one.
        p.InputFileName = path;
        p.OutputFileName = path;
        p.SignatureFieldName = u"Digital signature"_s;
        p.PFXFileName = certificate;
        p.PFXPassword = password.toUtf8();
        p.Reason = signature.value(0);
        p.Location = signature.value(1);
        p.ContactInfo = signature.value(2);
        try {
            FPrinting.SignPDF(p);
            // Password and certificate are remembered together and only after signing succeeded. A
            // wrong password for a new certificate is therefore not kept, and Retry asks for it
            // again.
            PDFCertificatePassword() = SecretBytes(std::move(p.PFXPassword));
            PDFCertificateFile() = certificate;
            return BatchStep::Next;
        } catch (const Exception& e) {
            ArrowCursor arrow(FUi);
            const int answer = FUi.MessageBox(e.Message(), MessageFlags::kAbortRetryIgnore |
                                                               MessageFlags::kIconError);
            if (answer != kIdRetry)
                return BatchStep::Next; // the PDF stays unsigned
        }
    }
}

void TObjectListBaseWnd::OutputObjectDocuments(bool selectedOnly, bool toPdf, bool sign)
{
    TProgressWnd* progress = toPdf ? PdfProgressWnd : PrintProgressWnd;
    SignaturePrompts::Signature signature;
    // Asked before the window is disabled or marked busy, so cancelling, or naming no certificate,
    // can simply return with nothing to undo.
    if (toPdf && sign &&
        (!SignatureWnd || !SignatureWnd->AskSignature(signature) ||
         signature.CertificateFile.isEmpty()))
        return;
    const QStringList signatureTexts{signature.Reason.trimmed(), signature.Location.trimmed(),
                                     signature.ContactInfo.trimmed()};
    SelectResultGrid& grid = SelectResultFrame->Grid();
    BatchBusy = true;
    WaitCursor wait(FUi);
    if (progress)
        progress->Reset();
    // The loop below processes events, so without this the user could start another operation on
    // the list in the middle of the batch.
    setEnabled(false);
    BatchFiles.clear();
    if (progress) {
        progress->InitializeDynamicPopup(this);
        progress->show();
    }
    // Runs at the normal end, after a break and on an exception; otherwise the window would stay
    // disabled and marked busy.
    const auto cleanUp = [&] {
        BatchBusy = false;
        setEnabled(true);
        if (progress) {
            // Hidden, not closed: a close of the progress window is a way out the user takes.
            progress->hide();
            progress->UninitializeDynamicPopup();
        }
    };
    try {
        const int keyColumn = Query->Result().FindColumn(std::uint32_t(grid.KeyColumnId));
        int done = 0;
        // The abort is tested between rows, so a document already begun is finished first.
        for (int i = 0; i < grid.RowCount() && !(progress && progress->Aborted); ++i) {
            if (selectedOnly && !grid.IsRowSelected(i))
                continue;
            ++done;
            TSelectRecord& record = *grid.RowRecord(i);
            std::unique_ptr<TBasicDataObject> object = GetRecordObject(record);
            if (!object) {
                object = CreateDataObject(ObjectClassId);
                // When the result has no key column the id falls back to 0.
                object->SetId(keyColumn >= 0 ? record.ValueView(keyColumn).toUInt() : 0);
                object->Retrieve(0);
            }
            QString message;
            if (PrepareObjectDocument(*object, message)) {
                if (progress)
                    progress->SetStatus(message);
                TScriptLines document;
                MakeObjectDocument(*object, document);
                if (!toPdf) {
                    FPrinting.PrintDocument(ScriptLines(document), false, 0, 0);
                } else if (WriteObjectPdf(document, *object, sign,
                                          signature.CertificateFile.trimmed(),
                                          signatureTexts) == BatchStep::Stop) {
                    break;
                }
            }
            if (progress) {
                const int all = selectedOnly ? grid.SelectedCount() : grid.RowCount();
                // Rows whose document was skipped count as done too. The third of eight rows gives
                // 3 * 100 / 8 = 37.5, cut to 37; a total of 0 shows 100 instead of dividing by
                // zero.
                progress->SetPosition(all == 0 ? 100 : int(double(done) * 100.0 / all));
            }
            QCoreApplication::processEvents(); // the progress window's abort button
        }
    } catch (...) {
        cleanUp();
        throw;
    }
    cleanUp();
}
