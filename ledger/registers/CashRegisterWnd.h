#pragma once

#include "CompanyRecordWnd.h"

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
// What the invoices' list changes is stored at once with the whole register, the name with it or
// on "Zapisz"; a new register is thus made by its first change, and never by closing it untouched.
class TCashRegisterWnd : public TCompanyRecordWnd
{
    Q_OBJECT
public:
    // The item and print-options windows are the program's and outlive this one.
    TCashRegisterWnd(UiServices& ui, PrintingServices& printing, SignaturePrompts& signature,
                     TCashRegisterItemWnd& itemWnd, TPrintCashRegisterWnd& printWnd,
                     QWidget* parent = nullptr);

    void ShowObject(bool initial) override;             // LoadControls
    void MakePrintScript(TStringList& script) override; // MakeScript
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
    bool WriteControls(bool forSave) override; // StoreControls
    QStringList FieldChanges() const override;
    void showEvent(QShowEvent* event) override;

private:
    TPrintCashRegisterWnd& FPrintWnd;
};
