/*
 * Builds one receipt window for either family and moves values between its controls, the receipt
 * object and the ReceiptEditor. ShowObject puts the loaded fields into the controls, ReadControls
 * gathers them again, and WriteControls and SaveObject hand them to the editor. Controls of the
 * other family are not created, so later methods test those pointers to see which family they
 * serve. A change of date or type is written to the receipt at once, before the number frame is
 * loaded from it again.
 */
#include "ReceiptWnd.h"

#include "AppSettings.h"
#include "CostUpdateReceipt.h"
#include "CostUpdateReceiptScript.h"
#include "InputGuard.h"
#include "InternalReceiptScript.h"
#include "NamedControls.h"
#include "ReceiptTypeFrame.h"
#include "SeqNoFrame.h"
#include "StringList.h"
#include "TDateFrame.h"
#include "TaxationPeriod.h"
#include "WholeNumberBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

// The editor keeps kind by reference, so it must outlive the window; the derived windows pass the
// static rows.
TReceiptWnd::TReceiptWnd(const ReceiptKind& kind, UiServices& ui, PrintingServices& printing,
                         SignaturePrompts& signature, TCalendarWnd& calendar,
                         DocumentNumbering& numbering, QWidget* parent)
    : TObjectBaseWndEx(ui, printing, signature, parent), FEditor(kind, ui)
{
    const bool internal = kind.Family == ReceiptFamily::Internal;
    setObjectName(internal ? u"InternalReceiptWnd"_s : u"CostUpdateReceiptWnd"_s);
    ObjectType = kind.ClassId;
    CaptionText = QString::fromUtf16(kind.Caption);

    auto* form = new QFormLayout;
    // Rows appear in the order of the calls, and the name goes to the label, not to the field
    // beside it.
    const auto row = [&](const QString& label, const QString& name, QWidget* field) {
        form->addRow(Named(new QLabel(label, this), name), field);
    };
    SeqNoFrame = new TSeqNoFrame(numbering, this);
    row(u"Numer kolejny:"_s, u"LSeqNo"_s, SeqNoFrame);
    IssueDateFrame = Named(new TTDateFrame(ui, calendar, this), u"IssueDateFrame"_s);
    IssueDateFrame->SetEditable(true);
    row(u"Data wystawienia:"_s, u"LIssueDate"_s, IssueDateFrame);
    if (internal)
        TypeFrame = new TInternalReceiptTypeFrame(this);
    else
        TypeFrame = new TCostUpdateReceiptTypeFrame(this);
    row(u"Rodzaj:"_s, u"LType"_s, TypeFrame);
    if (internal) {
        TransactionDateFrame =
            Named(new TTDateFrame(ui, calendar, this), u"TransactionDateFrame"_s);
        TransactionDateFrame->SetEditable(true);
        row(u"Data operacji:"_s, u"LTransactionDate"_s, TransactionDateFrame);
    } else {
        CBUpdateMonth = Named(new QComboBox(this), u"CBUpdateMonth"_s);
        CBUpdateMonth->setMaxVisibleItems(12);
        CBUpdateMonth->addItems(MonthNames());
        // The box has the same limits as the editor's year range. A stored 1999 lies below
        // kMinYear, so it cannot be shown here and travels in KeptYear instead.
        UDUpdateYear =
            NamedSpinBox(this, u"UDUpdateYear"_s, ReceiptEditor::kMinYear, ReceiptEditor::kMaxYear);
        UDUpdateYear->setAlignment(Qt::AlignCenter);
        UDUpdateYear->setGroupSeparatorShown(false);
        auto* period = new QHBoxLayout;
        period->addWidget(CBUpdateMonth, 1);
        period->addWidget(UDUpdateYear);
        LUpdateMonth =
            Named(new QLabel(u"Miesiąc aktualizacji kosztów:"_s, this), u"LUpdateMonth"_s);
        form->addRow(LUpdateMonth, period);
        // A stored period the controls cannot show stays stored until the user picks one, also
        // the value they show: chosen again (activated), typed (the box's edit, even to the
        // same value) or stepped to (the value changes; the program sets the controls before
        // it keeps the stored figures).
        connect(CBUpdateMonth, &QComboBox::activated, this, [this] { FKeptMonth.Pick(); });
        connect(UDUpdateYear, &QSpinBox::valueChanged, this, [this] { FKeptYear.Pick(); });
        connect(UDUpdateYear->findChild<QLineEdit*>(), &QLineEdit::textEdited, this,
                [this] { FKeptYear.Pick(); });
    }
    EAmount = NamedAmountEdit(this, u"EAmount"_s);
    row(u"Kwota:"_s, u"LAmount"_s, EAmount);
    if (internal) {
        ETitle = NamedEdit(this, u"ETitle"_s);
        row(u"Tytułem:"_s, u"LTitle"_s, ETitle);
    } else {
        EInvoice = NamedEdit(this, u"EInvoice"_s);
        row(u"Faktura / rachunek / umowa:"_s, u"LInvoice"_s, EInvoice);
        EPaymentReceipt = NamedEdit(this, u"EPaymentReceipt"_s);
        LPaymentReceipt =
            Named(new QLabel(u"Dowód uregulowania zobowiązania:"_s, this), u"LPaymentReceipt"_s);
        form->addRow(LPaymentReceipt, EPaymentReceipt);
    }
    MRemarks = Named(new QPlainTextEdit(this), u"MRemarks"_s);
    MRemarks->setFixedHeight(70);
    row(u"Uwagi:"_s, u"LRemarks"_s, MRemarks);
    CBBooked = Named(new QCheckBox(u"Zaksięgowany"_s, this), u"CBBooked"_s);
    form->addRow(QString(), CBBooked);

    BPrint = Named(new QPushButton(u"Drukuj"_s, this), u"BPrint"_s);
    BPreview = Named(new QPushButton(u"Podgląd..."_s, this), u"BPreview"_s);
    BPrinter = Named(new QPushButton(u"Drukarka..."_s, this), u"BPrinter"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BPrint);
    buttons->addWidget(BPreview);
    buttons->addWidget(BPrinter);
    buttons->addStretch();
    // BSave and BCancel are not created here; they come with the base window and are placed in
    // this layout.
    buttons->addWidget(BSave);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    IssueDateFrame->OnChange = [this](TTDateFrame*) { IssueDateChanged(); };
    TypeFrame->OnTypeChange = [this](TReceiptTypeFrame*) { TypeChanged(); };
    connect(BPrint, &QPushButton::clicked, this, &TReceiptWnd::BPrintClick);
    connect(BPreview, &QPushButton::clicked, this, &TReceiptWnd::BPreviewClick);
    connect(BPrinter, &QPushButton::clicked, this, &TReceiptWnd::BPrinterClick);
    // A printed receipt is stored: Cancel then tells the caller to refresh.
    disconnect(BCancel, nullptr, this, nullptr);
    // The disconnect removes the connections from BCancel to this window, so that one click does
    // not run two handlers. ReceiptCancelClick calls BCancelClick itself when nothing was printed.
    connect(BCancel, &QPushButton::clicked, this, &TReceiptWnd::ReceiptCancelClick);
}

TBasicDocument* TReceiptWnd::Receipt() const
{
    // Gives null when there is no object or it is not a TBasicDocument; the methods that use the
    // receipt test for that first.
    return dynamic_cast<TBasicDocument*>(Object);
}

void TReceiptWnd::ShowObject(bool)
{
    TBasicDocument* receipt = Receipt();
    if (!receipt)
        return;
    const ReceiptFields fields = FEditor.Load(*receipt);
    // Kept for TypeChanged, which treats a return to the loaded type differently from a change to
    // another one.
    FLoadedType = fields.Type;
    TypeFrame->SetReceiptType(fields.Type);
    SeqNoFrame->LoadSeqNo(*receipt, 0);
    IssueDateFrame->SetDate(fields.IssueDate);
    if (TransactionDateFrame)
        TransactionDateFrame->SetDate(fields.TransactionDate);
    EAmount->setText(fields.Amount);
    if (ETitle)
        ETitle->setText(fields.Title);
    // The year box stands for the whole cost update group: the month combo and the invoice and
    // payment edits are created in the same constructor branch, so one test covers them.
    if (UDUpdateYear) {
        // setValue emits valueChanged when the number differs, and the connected handler clears
        // FKeptYear. That is why the kept values are copied after this block and not before it.
        UDUpdateYear->setValue(fields.UpdateYear);
        CBUpdateMonth->setCurrentIndex(fields.MonthItem);
        EInvoice->setText(fields.Invoice);
        EPaymentReceipt->setText(fields.PaymentReceipt);
    }
    // After the controls are set: only what the user does from now on picks a value.
    FKeptMonth = fields.KeptMonth;
    FKeptYear = fields.KeptYear;
    MRemarks->setPlainText(fields.Remarks);
    CBBooked->setChecked(fields.Booked);
    // Comes after the type is set, since the payment receipt's state is worked out from the type
    // combo.
    UpdateControlStates();
}

ReceiptFields TReceiptWnd::ReadControls() const
{
    // Starts from the defaults, so fields whose controls this family lacks keep the values given
    // in ReceiptFields.
    ReceiptFields fields;
    fields.Type = TypeFrame->GetReceiptType();
    fields.SeqNo = QString::fromUtf8(SeqNoFrame->GetSeqNo());
    fields.IssueDate = IssueDateFrame->TakenDate();
    if (TransactionDateFrame)
        fields.TransactionDate = TransactionDateFrame->TakenDate();
    fields.Amount = TakenText(GuardOf(*EAmount));
    if (ETitle)
        fields.Title = ETitle->text();
    if (UDUpdateYear) {
        fields.Invoice = EInvoice->text();
        fields.PaymentReceipt = EPaymentReceipt->text();
        fields.MonthItem = CBUpdateMonth->currentIndex();
        fields.UpdateYear = TakenValue(*UDUpdateYear);
        // The kept values go along with what the controls show, so the editor can tell an
        // untouched figure from a picked one. A stored month 13 comes back as Stored 13 while Kept
        // is true, whatever the combo shows.
        fields.KeptMonth = FKeptMonth;
        fields.KeptYear = FKeptYear;
    }
    fields.Remarks = MRemarks->toPlainText();
    fields.Booked = CBBooked->isChecked();
    return fields;
}

void TReceiptWnd::FocusWanted()
{
    // Stays null when the editor names no control, and also when it names one this family does not
    // have.
    QWidget* target = nullptr;
    switch (FEditor.FocusWanted()) {
    case ReceiptEditor::Focus::SeqNo:
        target = SeqNoFrame->ESerialNo;
        break;
    case ReceiptEditor::Focus::Invoice:
        target = EInvoice;
        break;
    case ReceiptEditor::Focus::PaymentReceipt:
        target = EPaymentReceipt;
        break;
    case ReceiptEditor::Focus::None:
        break;
    }
    // The payment receipt edit is disabled for types other than 4, and a disabled control cannot
    // take the focus.
    if (target && target->isEnabled())
        target->setFocus();
}

bool TReceiptWnd::WriteControls(bool forSave)
{
    TBasicDocument* receipt = Receipt();
    // The order matters: the inputs are settled before ReadControls runs, so the editor gets their
    // settled contents. Without forSave this step is skipped and Store runs with validate off.
    if (!receipt || (forSave && !SettleInputs(*this, Ui(), TStoppedAction::Save)))
        return false;
    const bool stored = FEditor.Store(ReadControls(), *receipt, forSave);
    if (!stored)
        FocusWanted();
    return stored;
}

bool TReceiptWnd::SaveObject(bool)
{
    TBasicDocument* receipt = Receipt();
    if (!receipt)
        return false;
    // ObjectId is passed by reference because Accept sets it after an insert. Unlike
    // WriteControls, this path goes through the editor's handling of duplicate numbers.
    const bool saved = FEditor.Accept(ReadControls(), *receipt, ObjectId);
    if (!saved)
        FocusWanted();
    return saved;
}

void TReceiptWnd::MakePrintScript(TStringList& script)
{
    TBasicDocument* receipt = Receipt();
    if (!receipt)
        return;
    // The window's kind, not the object's class, picks the script. The static_cast therefore
    // relies on the window having been given a receipt of its own family.
    if (FEditor.Kind().Family == ReceiptFamily::Internal) {
        TInternalReceiptScript printout;
        printout.FReceipt = static_cast<const TInternalReceipt*>(receipt);
        printout.LoadLayoutParams(Settings());
        printout.MakeInto(script);
    } else {
        TCostUpdateReceiptScript printout;
        printout.FReceipt = static_cast<const TCostUpdateReceipt*>(receipt);
        printout.LoadLayoutParams(Settings());
        printout.MakeInto(script);
    }
}

void TReceiptWnd::UpdateControlStates()
{
    // The internal window has none of the controls handled below.
    if (!UDUpdateYear)
        return;
    // Type 4 is the cost increase, the one type that takes a payment receipt; with 3, 5 or no
    // choice the edit and its label are disabled. The text in the edit is left as it is.
    const bool increase = TypeFrame->GetReceiptType() == 4;
    LPaymentReceipt->setEnabled(increase);
    EPaymentReceipt->setEnabled(increase);
    // Month and year form one period, so the lock applies to both together.
    CBUpdateMonth->setEnabled(!FMonthLocked);
    UDUpdateYear->setEnabled(!FMonthLocked);
}

void TReceiptWnd::IssueDateChanged()
{
    TBasicDocument* receipt = Receipt();
    if (!receipt)
        return;
    // The date must be in the receipt before LoadSeqNo is called, because the number frame is
    // given the receipt and not the date control.
    receipt->DocumentData->IssueDate.SetValue(IssueDateFrame->TakenDate());
    SeqNoFrame->LoadSeqNo(*receipt, 0);
}

void TReceiptWnd::TypeChanged()
{
    TBasicDocument* receipt = Receipt();
    if (!receipt)
        return;
    // Read before SetValue below replaces it; afterwards the old type could no longer be passed
    // on.
    const std::uint32_t previous = receipt->DocumentData->DocumentType.GetValue();
    const std::uint32_t type = TypeFrame->GetReceiptType();
    receipt->DocumentData->DocumentType.SetValue(type);
    // Loaded with type 3, picking 4 passes 3 and picking 5 next passes 4. Going back to 3 passes
    // 0, the same as when ShowObject first loaded the number.
    SeqNoFrame->LoadSeqNo(*receipt, type == FLoadedType ? 0 : previous);
    UpdateControlStates();
}

void TReceiptWnd::BPrintClick()
{
    Print(true, false);
}

void TReceiptWnd::BPreviewClick()
{
    Preview(true, false);
}

void TReceiptWnd::BPrinterClick()
{
    PrinterSetup();
}

void TReceiptWnd::ReceiptCancelClick()
{
    // The caller gets Accepted although Cancel was pressed. The qualified call runs QDialog's own
    // done and bypasses an override in a class between.
    if (Printed)
        QDialog::done(QDialog::Accepted); // stored by the print; nothing left to accept
    else
        BCancelClick();
}

TInternalReceiptWnd::TInternalReceiptWnd(UiServices& ui, PrintingServices& printing,
                                         SignaturePrompts& signature, TCalendarWnd& calendar,
                                         DocumentNumbering& numbering, QWidget* parent)
    : TReceiptWnd(InternalReceiptKind(), ui, printing, signature, calendar, numbering, parent)
{}

// The kind has to be settled at construction, because the base constructor decides from it which
// controls exist.
TCostUpdateReceiptWnd::TCostUpdateReceiptWnd(UiServices& ui, PrintingServices& printing,
                                             SignaturePrompts& signature, TCalendarWnd& calendar,
                                             DocumentNumbering& numbering, QWidget* parent)
    : TReceiptWnd(CostUpdateReceiptKind(), ui, printing, signature, calendar, numbering, parent)
{}
