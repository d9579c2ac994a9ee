#pragma once

#include "BaseForm.h"

#include <QByteArray>

#include <cstdint>
#include <memory>

class PrintingServices;
class SignaturePrompts;
class TBasicDataObject;
class TPrintPreviewWnd;
class TStringList;
class UiServices;

// The base of the windows that edit one stored data object: the working modes, accepting and
// cancelling with the store's edit lock, validation shared with the client extensions, and
// printing, preview and (signed) PDF of the print script the derived window builds. Printing
// and saving settle the typed fields first; Enter is kept for the fields.
class TObjectBaseWnd : public TBaseForm
{
    Q_OBJECT
public:
    // Working modes.
    static constexpr int kOwnObject = 1;     // new, or loaded by ObjectId
    static constexpr int kCallersObject = 2; // handed in, never stored here
    static constexpr int kStoredOnOK = 3;    // handed in, stored on acceptance

    TObjectBaseWnd(UiServices& ui, PrintingServices& printing, SignaturePrompts& signature,
                   QWidget* parent = nullptr);
    ~TObjectBaseWnd() override;

    // Closing is true when the window is being accepted, false when printing saves first. The
    // framework calls it, and CanAccept, inside one edit session (BeginEditSession): what they
    // store is durable before the window counts as saved, so an override opens none of its own.
    virtual bool SaveObject(bool closing) = 0;
    // Writes the controls into Object and checks them, reporting a problem itself
    // (WriteControls); every way to the write leads here. A field that holds a refused text
    // refuses a save and stops any other action before anything is written (MayApplyFields): no
    // record is left half changed.
    bool ApplyControls(bool forSave);
    virtual bool CanAccept();
    virtual bool CanCancel();
    // Walks container: a widget with child widgets is walked, any other one takes enabled.
    virtual void EnableControls(QWidget* container, bool enabled);
    virtual void MakePrintScript(TStringList& script);
    virtual void Print(bool saveFirst, bool reload);
    virtual void Preview(bool saveFirst, bool reload);
    virtual void SaveAsPDF(bool saveFirst, bool reload, bool asGraphics, bool sign, bool forEmail);
    virtual void PrinterSetup();
    virtual void ShowObject(bool initial);
    virtual void AfterSaveAsPDF() {}
    virtual void AfterObjectCreated() {}
    // ApplyControls, then the client extensions; both are asked.
    virtual bool Validate(bool forSave);
    // Owned-objects frames inside container take their column widths again.
    virtual void ApplyFramesColumnWidths(QWidget* container);
    virtual void UpdateControls(int mode);
    virtual void DoAfterMonitorDpiChanged();

    int Mode = 0;
    TBasicDataObject* Object = nullptr;
    std::unique_ptr<TBasicDataObject> OwnObject;
    TBasicDataObject* ExternalObject = nullptr;
    int ObjectType = 0;
    std::uint32_t ObjectId = 0;
    bool OpenReadOnly = false;
    bool Printed = false;
    SignaturePrompts* SignatureWnd;
    QByteArray PdfFileName;
    TPrintPreviewWnd* PreviewWnd = nullptr;
    bool PrecisePreview = false;

protected:
    // The window's own write of its controls into Object, reached only through ApplyControls.
    virtual bool WriteControls(bool forSave);
    UiServices& Ui() const { return FUi; }
    PrintingServices& Printing() const { return FPrinting; }

private:
    // A client extension's script, else the window's own; false for an empty own script.
    bool BuildPrintScript(TStringList& script);
    // The checks before printing without saving: the controls, then the extensions' consent.
    bool ConsentToPrint();
    enum class PassEnd
    {
        Done,
        Stop,
        Retry
    };
    PassEnd SaveAsPDFPass(bool saveFirst, bool reload, bool asGraphics, bool sign, bool forEmail,
                          bool retry);
    PassEnd SignWrittenPDF(const QByteArray& file, bool forEmail);

    UiServices& FUi;
    PrintingServices& FPrinting;
};
