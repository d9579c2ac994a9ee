#pragma once

#include "BaseForm.h"
#include "ChangeNotices.h"
#include "ColumnRanges.h"
#include "ListOutput.h"
#include "XDIHost.h"

#include <QString>

#include <functional>
#include <memory>

class PrintingServices;
class SignaturePrompts;
class TProgressWnd;
class TBasicDataObject;
class QAction;
class TObjectBaseWnd;
class TPrintPreviewWnd;
class TSelectQuery;
class TSelectRecord;
class TSelectResult;
class TSelectResultFrame;
class UiServices;
class TCsvReportWnd;
class TExportReportBaseWnd;
class THtmlReportWnd;
class TListSearchFrame;
class TObjListSidePanelFrame;
class TPdfReportWnd;
class TPrintReportFormatWnd;
class TPrintReportWnd;
class TXlsReportWnd;

// The base of every window that lists stored objects of one class: its query shown in the result
// grid, an editing window for open and add, deleting through the client extensions, and the
// list's export, print and PDF output. Derived windows configure it through the fields. The rows
// follow every committed change of the classes they show, whoever made it.
class TObjectListBaseWnd : public TBaseForm, public TXDIListWindow
{
    Q_OBJECT
public:
    TObjectListBaseWnd(UiServices& ui, PrintingServices& printing, QWidget* parent = nullptr);
    ~TObjectListBaseWnd() override;

    TSelectResultFrame* SelectResultFrame = nullptr; // owned by the window as a child

    QAction* OpenAction = nullptr; // the actions are the derived window's, not owned
    QAction* AddAction = nullptr;
    QAction* AddExternalAction = nullptr;
    QAction* DeleteAction = nullptr;
    QAction* RefreshAction = nullptr;
    QAction* CsvAction = nullptr;
    QAction* PickAction = nullptr;
    QAction* PrintAction = nullptr;
    QAction* PrintFormatAction = nullptr;
    QAction* PrinterAction = nullptr;
    QAction* PreviewAction = nullptr;
    QAction* HtmlAction = nullptr;
    QAction* ShowFiltersAction = nullptr;
    QAction* ShowSearchAction = nullptr;
    QAction* SelectAllAction = nullptr;
    QAction* XlsAction = nullptr;
    QAction* PdfAction = nullptr;

    std::unique_ptr<TSelectQuery> Query;
    TObjectBaseWnd* EditWnd = nullptr; // not owned
    int ObjectClassId = 0;
    // Further classes whose changes the rows show (ObjectClassId is always one).
    std::vector<int> ShownClasses;
    bool OpenReadOnly = false;
    TListSearchFrame* SearchPanel = nullptr; // not owned
    QWidget* FiltersPanel = nullptr;
    TObjListSidePanelFrame* SidePanel = nullptr;
    TPrintReportWnd* PrintReportWnd = nullptr; // not owned; null as each output says
    TPrintReportFormatWnd* PrintReportFormatWnd = nullptr;
    THtmlReportWnd* HtmlReportWnd = nullptr;
    TCsvReportWnd* CsvReportWnd = nullptr;
    TXlsReportWnd* XlsReportWnd = nullptr;
    TPdfReportWnd* PdfReportWnd = nullptr;
    bool PdfAsGraphics = false;
    bool FitColumnsOnShow = true;
    bool AskBeforeDelete = true;
    bool ReloadAfterAdd = true;
    bool ReloadAfterEdit = true;
    bool ReloadAfterDelete = true;
    TPrintPreviewWnd* PreviewWnd = nullptr;
    bool PrecisePreview = false;
    std::unique_ptr<ListOutput> Output;       // a derived window may put its own output here
    TProgressWnd* PrintProgressWnd = nullptr; // not owned; null shows no progress
    TProgressWnd* PdfProgressWnd = nullptr;
    SignaturePrompts* SignatureWnd = nullptr; // not owned; needed for signed batches
    bool BatchBusy = false;
    QStringList BatchFiles; // lower-case paths of the PDF files of the current batch

    std::function<void()> OnObjectsDeleted;
    std::function<void(std::uint32_t id, TSelectRecord* record)> OnRowAdded;
    std::function<void(std::uint32_t id, TSelectRecord* record)> OnObjectEdited;
    std::function<void(bool& reload)> OnQueryReloadAfterAdd;
    std::function<void(bool& reload)> OnQueryReloadAfterEdit;
    std::function<void(bool& reload)> OnQueryReloadAfterDelete;

    virtual void OpenItem();
    virtual void OpenSelected();
    virtual void DeleteSelected();
    virtual void RefreshList();
    virtual void AddNew();
    virtual void AddExternal();
    virtual TBasicDataObject* CreateExternalObject() { return nullptr; }
    virtual void AfterAdd();
    virtual bool ConfirmDelete();
    virtual bool CanDelete();
    virtual void Pick();
    virtual void SelectionChanged() { UpdateActionStates(); }
    virtual void UpdateActionStates();
    virtual void BindActions();
    virtual void ExportToCsv();
    virtual void ExportToXls();
    virtual void ExportToHtml();
    virtual void ExportToPdf();
    virtual void Print();
    virtual void Preview();
    virtual void PrinterSetup();
    virtual void EditReportFormat();
    virtual void PrepareExportWnd(TExportReportBaseWnd& window);
    virtual void BeforeShowCsvWnd(TExportReportBaseWnd&) {}
    virtual void BeforeShowXlsWnd(TExportReportBaseWnd&) {}
    virtual void BeforeShowHtmlWnd(TExportReportBaseWnd&) {}
    virtual void BeforeShowPdfWnd(TExportReportBaseWnd&) {}
    virtual void InitializeList() {}
    // The documents of the objects behind the rows, printed or saved as PDF files (signed on
    // request). A derived window supplies the document and the file name.
    virtual void OutputObjectDocuments(bool selectedOnly, bool toPdf, bool sign);
    virtual std::unique_ptr<TBasicDataObject> GetRecordObject(TSelectRecord& record);
    virtual bool PrepareObjectDocument(TBasicDataObject& object, QString& message);
    virtual void MakeObjectDocument(TBasicDataObject& object, TScriptLines& lines);
    // Folder and file name without extension; the name may be a document number ("FA/1/2025").
    virtual void GetObjectPdfPath(TBasicDataObject& object, QString& folder, QString& name);
    virtual bool IsPickWindow() const;
    // Maximising and restoring lay the side panel out again.
    virtual void WMSysCommand(unsigned command);
    virtual void SetWindowCaption(const QString& text);
    virtual void ReloadList() { RefreshList(); }

    // The registry's view of the window.
    bool OpenedByXDI() const override { return FOpenedByXDI; }
    void SetOpenedByXDI(bool value) override { FOpenedByXDI = value; }
    void ApplyXDIMode() override;
    QString GetWindowCaption() const override { return windowTitle(); }
    void RunQuery() override;
    void ReloadResults() override;
    void MakeActive() override;
    void ShowModal() override;
    bool IsVisible() const override { return isVisible(); }
    void Close() override { close(); }
    QSize Size() const override { return size(); }
    void SetBounds(int left, int top, int width, int height) override
    {
        setGeometry(left, top, width, height);
    }

    void OnShellLoaded() override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Links the search strip to the grid and the side panel to the areas it frames, once the
    // derived window has set the panel fields; runs again whenever they may have changed.
    void BindPanels();
    void closeEvent(QCloseEvent* event) override;
    UiServices& Ui() const { return FUi; }
    // Whether a committed change touches what the rows show.
    virtual bool ShowsChanges(const TChangeNotice& notice) const;

private:
    // While the list's own open, add or delete runs, the notices of its commits wait for it.
    class OwnEdit;
    bool RunEditWnd(int mode, bool waitCursor);
    // After an own edit whose commit touched the rows: the query again, as the flag or the
    // question says; false leaves the rows to be mended by hand.
    bool Reload(bool flag, const std::function<void(bool&)>& ask);
    void ChangeNoticed(const TChangeNotice& notice);
    // A waiting notice that the own edit's steps did not take.
    void ReloadIfNoticed();
    void FinishExport(const ListExportChoices& choices);
    // Prepares and shows an export window; true on OK.
    bool ShowExportWnd(TExportReportBaseWnd& window,
                       void (TObjectListBaseWnd::*beforeShow)(TExportReportBaseWnd&));
    enum class BatchStep
    {
        Next,
        Stop
    };
    BatchStep WriteObjectPdf(const TScriptLines& document, TBasicDataObject& object, bool sign,
                             const QString& certificate, const QStringList& signature);

    // The options window a file export asks first: the one set from outside, else one of the
    // list's own, made on first use, so that no save command is left doing nothing.
    template <class Window> Window& ExportOptionsWnd(Window* window, std::unique_ptr<Window>& own);

    UiServices& FUi;
    PrintingServices& FPrinting;
    bool FOpenedByXDI = false;
    std::unique_ptr<THtmlReportWnd> FOwnHtmlReportWnd;
    std::unique_ptr<TCsvReportWnd> FOwnCsvReportWnd;
    std::unique_ptr<TXlsReportWnd> FOwnXlsReportWnd;
    int FOwnEdits = 0;
    bool FNoticeWaits = false;
    // A hidden list queries again when it is shown.
    bool FStale = false;
    // Last: it ends first, before anything a notice would reach.
    TChangeSubscription FChanges{[this](const TChangeNotice& notice) { ChangeNoticed(notice); }};
};
