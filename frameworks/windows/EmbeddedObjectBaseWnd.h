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
    // Writes the controls into Object and checks them; forSave is false when only printing.
    virtual bool ApplyControls(bool forSave) = 0;

    // The close query: OK needs the controls applied; any other way out restores the object.
    void done(int result) override;

    TBasicDataObject* Object = nullptr;
    std::unique_ptr<TBasicDataObject> Backup;
    bool RestoreOnCancel = true;
    bool ApplyOnOK = true;

protected:
    UiServices& Ui() const { return FUi; }

private:
    // The script of the printout, or false when the controls refuse.
    bool PrepareScript(TStringList& script);

    UiServices& FUi;
    PrintingServices& FPrinting;
};
