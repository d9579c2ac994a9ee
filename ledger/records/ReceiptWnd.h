#pragma once

#include "ObjectBaseWndEx.h"
#include "ReceiptEditor.h"

#include <cstdint>
#include <functional>

class DocumentNumbering;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class TCalendarWnd;
class TReceiptTypeFrame;
class TSeqNoFrame;
class TTDateFrame;

// The receipt window of both families; the family's controls exist only in its window (null in
// the other). The rules are ReceiptEditor's.
class TReceiptWnd : public TObjectBaseWndEx
{
    Q_OBJECT
public:
    TReceiptWnd(const ReceiptKind& kind, UiServices& ui, PrintingServices& printing,
                SignaturePrompts& signature, TCalendarWnd& calendar, DocumentNumbering& numbering,
                QWidget* parent = nullptr);

    bool SaveObject(bool closing) override; // AcceptChanges
    void ShowObject(bool initial) override; // LoadControls
    void MakePrintScript(TStringList& script) override;

    virtual void UpdateControlStates();
    virtual void IssueDateChanged();
    virtual void TypeChanged();

    void BPrintClick();
    void BPreviewClick();
    void BPrinterClick();
    void ReceiptCancelClick();
    // Esc and the close box leave as Anuluj does, a printed receipt as stored.
    void reject() override { ReceiptCancelClick(); }

    ReceiptFields ReadControls() const;
    Lgdataspace::TBasicDocument* Receipt() const;

    TSeqNoFrame* SeqNoFrame;
    TTDateFrame* IssueDateFrame;
    TReceiptTypeFrame* TypeFrame;
    TTDateFrame* TransactionDateFrame = nullptr; // internal
    QLineEdit* EAmount;
    QLineEdit* ETitle = nullptr;   // internal
    QLineEdit* EInvoice = nullptr; // cost update
    QLabel* LPaymentReceipt = nullptr;
    QLineEdit* EPaymentReceipt = nullptr;
    QLabel* LUpdateMonth = nullptr;
    QComboBox* CBUpdateMonth = nullptr;
    QSpinBox* UDUpdateYear = nullptr; // the year edit and its up-down in one control
    QPlainTextEdit* MRemarks;
    QCheckBox* CBBooked;
    QPushButton* BPrint;
    QPushButton* BPreview;
    QPushButton* BPrinter;

    std::uint32_t FLoadedType = 0;
    KeptStoredValue FKeptMonth; // cost update: stored figures the controls cannot show
    KeptStoredValue FKeptYear;
    bool FMonthLocked = false; // cost update: the caller fixed the update month and year

protected:
    bool WriteControls(bool forSave) override; // StoreControls

private:
    void FocusWanted();

    ReceiptEditor FEditor;
};

class TInternalReceiptWnd : public TReceiptWnd
{
    Q_OBJECT
public:
    TInternalReceiptWnd(UiServices& ui, PrintingServices& printing, SignaturePrompts& signature,
                        TCalendarWnd& calendar, DocumentNumbering& numbering,
                        QWidget* parent = nullptr);
};

class TCostUpdateReceiptWnd : public TReceiptWnd
{
    Q_OBJECT
public:
    TCostUpdateReceiptWnd(UiServices& ui, PrintingServices& printing, SignaturePrompts& signature,
                          TCalendarWnd& calendar, DocumentNumbering& numbering,
                          QWidget* parent = nullptr);
};
