#pragma once

#include "ObjectBaseWndEx.h"

#include <functional>

class QLabel;
class QLineEdit;
class TCashRegisterItemWnd;
class TCashRegisterItemsFrame;
class TCashRegisterPeriodFilterFrame;
class TCashRegisterPeriodFrame;
class TPrintCashRegisterWnd;

namespace Lgdataspace {
class TCashRegister;
}

// "Ewidencja kasowa PIT": the name and the invoices of one cash-basis register, month by month.
// The register is edited in memory, stored with its items and payments on OK, after which the
// whole database is saved.
class TCashRegisterWnd : public TObjectBaseWndEx
{
    Q_OBJECT
public:
    // The item and print-options windows are the program's and outlive this one.
    TCashRegisterWnd(UiServices& ui, PrintingServices& printing, SignaturePrompts& signature,
                     TCashRegisterItemWnd& itemWnd, TPrintCashRegisterWnd& printWnd,
                     QWidget* parent = nullptr);

    bool ApplyControls(bool forSave) override;          // StoreControls
    void ShowObject(bool initial) override;             // LoadControls
    void MakePrintScript(TStringList& script) override; // MakeScript
    void done(int result) override;                     // FormCloseQuery
    virtual void PeriodKindChanged();
    virtual void PeriodChanged();
    virtual bool ItemMatchesSearch(TBasicDataObject& object, const QString& phrase, int fieldId);

    void BPrinterClick() { PrinterSetup(); }
    void BPreviewClick() { Preview(true, false); }
    void BPrintClick() { Print(true, false); }
    void BPdfClick() { SaveAsPDF(true, false, true, false, false); }

    Lgdataspace::TCashRegister* Register() const;

    QLabel* LYear;
    QLineEdit* EName;
    TCashRegisterPeriodFrame* PeriodFrame;
    TCashRegisterPeriodFilterFrame* PeriodFilterFrame;
    TCashRegisterItemsFrame* ItemsFrame;
    QPushButton* BPrinter;
    QPushButton* BPreview;
    QPushButton* BPrint;
    QPushButton* BPdf;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TPrintCashRegisterWnd& FPrintWnd;
};
