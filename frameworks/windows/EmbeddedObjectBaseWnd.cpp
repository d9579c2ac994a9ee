/*
 * Edits Object in place: BeginEdit clones it into Backup before ShowObject runs, WriteControls
 * changes Object itself, and RestoreObject assigns the clone back. Closing with OK (unless
 * ApplyOnOK is off) and printing both go through ApplyControls, so MayApplyFields decides before
 * the first control is written. Preview, Print and SaveAsPDF share PrepareScript and hand nothing
 * to the printing services when it returns false.
 */
#include "EmbeddedObjectBaseWnd.h"

#include "DataObject.h"
#include "InputGuard.h"
#include "MessageBoxes.h"
#include "PrintingServices.h"
#include "StoredBytes.h"
#include "StringList.h"
#include "WaitCursor.h"

TEmbeddedObjectBaseWnd::TEmbeddedObjectBaseWnd(UiServices& ui, PrintingServices& printing,
                                               QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui), FPrinting(printing)
{
    KeepEnterForFields();
}

TEmbeddedObjectBaseWnd::~TEmbeddedObjectBaseWnd() = default;

bool TEmbeddedObjectBaseWnd::ApplyControls(bool forSave)
{
    return MayApplyFields(*this, forSave) && WriteControls(forSave);
}

void TEmbeddedObjectBaseWnd::done(int result)
{
    // Rejected (0) is passed on as 2. Only 1 runs the checks, and a refusal returns before the
    // base's done, so the window stays open.
    const int modalResult = result == QDialog::Rejected ? 2 : result;
    if (modalResult == 1 &&
        (!AcceptInputs(TStoppedAction::Save) || (ApplyOnOK && !ApplyControls(true))))
        return;
    TBaseForm::done(modalResult);
}

void TEmbeddedObjectBaseWnd::AskByWhatWouldBeStored()
{
    CloseQuestion().SetStoredForm([this] {
        if (!Object)
            return QByteArray();
        // The write goes into Object, not into a copy, so each comparison changes it; Backup stays
        // as it was.
        WriteControls(false);
        return StoredBytes(*Object);
    });
}

void TEmbeddedObjectBaseWnd::CancelEdits()
{
    if (RestoreOnCancel)
        RestoreObject();
}

void TEmbeddedObjectBaseWnd::PrinterSetup()
{
    FPrinting.PrinterSetup();
}

void TEmbeddedObjectBaseWnd::MakePrintScript(TStringList&)
{}

bool TEmbeddedObjectBaseWnd::PrepareScript(TStringList& script)
{
    if (!AcceptInputs(TStoppedAction::Print) || !ApplyControls(false))
        return false;
    MakePrintScript(script);
    return true;
}

void TEmbeddedObjectBaseWnd::Preview()
{
    TWaitCursor wait(FUi);
    TStringList script;
    // After a preview that returns 1, Print builds a script of its own, so the fields are accepted
    // and written a second time.
    if (PrepareScript(script) && FPrinting.PreviewDocument(script, true, nullptr, false) == 1)
        Print();
}

void TEmbeddedObjectBaseWnd::Print()
{
    TWaitCursor wait(FUi);
    TStringList script;
    if (PrepareScript(script))
        FPrinting.PrintDocument(script, true, 0, 0);
}

void TEmbeddedObjectBaseWnd::SaveAsPDF()
{
    TWaitCursor wait(FUi);
    TStringList script;
    if (!PrepareScript(script))
        return;
    TPDFParams params;
    FPrinting.InitPDFParamsFromPrinter(params);
    params.AsGraphics = true;
    params.AskForPath = true;
    if (FPrinting.SaveDocumentToPDF(script, {}, params, true)) {
        FUi.ShellOpen(params.UsersPath);
        FileSavedMsg(FUi, params.UsersPath);
    }
}

void TEmbeddedObjectBaseWnd::BeginEdit(bool takeCopy)
{
    // Without takeCopy an earlier Backup is kept, and a restore still goes back to that state.
    if (takeCopy && Object) {
        Backup.reset();
        Backup = Object->Clone();
    }
    ShowObject(takeCopy);
}

void TEmbeddedObjectBaseWnd::RestoreObject()
{
    if (Backup && Object)
        Object->Assign(*Backup);
}
