#pragma once

#include "BaseForm.h"

#include <memory>

class PrintingServices;
class TBasicDataObject;
class TStringList;
class UiServices;

// The base of the modal windows that edit an object owned by another object in memory: a copy
// taken when editing begins restores the object when the window is left without OK. OK and
// printing settle the typed fields first; Enter is kept for the fields.
class TEmbeddedObjectBaseWnd : public TBaseForm
{
    Q_OBJECT
public:
    TEmbeddedObjectBaseWnd(UiServices& ui, PrintingServices& printing, QWidget* parent = nullptr);
    ~TEmbeddedObjectBaseWnd() override;

    virtual void ShowObject(bool first) = 0;
    virtual void PrinterSetup();
    virtual void MakePrintScript(TStringList& script);
    virtual void Preview();
    virtual void Print();
    virtual void SaveAsPDF();
    virtual void BeginEdit(bool takeCopy);
    virtual void RestoreObject();
    // Writes the controls into Object and checks them (WriteControls); forSave is false when
    // only printing. Every way to the write leads here: a field that holds a refused text refuses
    // a save and stops any other action before anything is written (MayApplyFields), so no
    // object is half changed.
    bool ApplyControls(bool forSave);

    // The close query: OK needs the controls applied; any other way out restores the object
    // (CancelEdits).
    void done(int result) override;

    TBasicDataObject* Object = nullptr;
    std::unique_ptr<TBasicDataObject> Backup;
    bool RestoreOnCancel = true;
    bool ApplyOnOK = true;

protected:
    void CancelEdits() override;
    // The window's own write of its controls into Object, reached only through ApplyControls.
    virtual bool WriteControls(bool forSave) = 0;
    // Esc and × ask when what OK would store differs from what the window was opened with: the
    // controls written into Object (which every way out but OK puts back) are compared, not what
    // the window shows. For a window whose write for printing says nothing and touches nothing
    // but Object.
    void AskByWhatWouldBeStored();
    UiServices& Ui() const { return FUi; }

private:
    // The script of the printout, or false when the controls refuse.
    bool PrepareScript(TStringList& script);

    UiServices& FUi;
    PrintingServices& FPrinting;
};
