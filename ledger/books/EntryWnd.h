#pragma once

#include "BaseForm.h"

#include <QString>

#include <functional>
#include <memory>

class EntryWndLogic;
class KeyboardEntry;
class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class TCalendarWnd;
class TCustomerFrame;
class TPartnersListFrame;
class TVatRecordFrame;
class UiServices;
struct EntryEditorStates;
struct EntryEditorValues;

namespace Lgdataspace {
class TCompany;
class TCustomer;
class TVatRecord;
} // namespace Lgdataspace

// What the modal editors of a book entry and of a lump-sum entry share: the controls both show,
// closing with the entry stored and checked or given back its values, and the KSeF number
// written into the entry at once. Each window builds the shared controls with the makers below
// where it places them, so the focus order stays the build order.
class EntryWnd : public TBaseForm
{
    Q_OBJECT
public:
    ~EntryWnd() override;

    void BSaveClick() { done(1); }
    void BCancelClick() { done(2); }
    // OK closes only with the entry stored and its questions answered Yes; any other close gives
    // the entry back the values it was loaded with (CancelEdits).
    void done(int result) override;
    void CBUndefinedCustomerClick();
    void EKsefNoChange();
    bool ReadOnly() const;

    QLineEdit* EItemPos;
    QLineEdit* EDocumentSeqno;
    QLineEdit* EKsefNo;
    QLineEdit* ERemarks;
    QCheckBox* CBSkipFromHealth;
    QCheckBox* CBSelectedPartnerOnly;
    TPartnersListFrame* PartnersFrame;
    QGroupBox* GBCustomer;
    TCustomerFrame* CustomerFrame;
    QCheckBox* CBUndefinedCustomer;
    QGroupBox* GBVat;
    TVatRecordFrame* VatRecordFrame;
    QPushButton* BSaveAsTemplate;
    QPushButton* BSave;
    QPushButton* BCancel;

    // The entry's values into the entry (WriteEntry; false when saving is to be abandoned).
    // Every way to the write leads here: a field that holds a refused text refuses a save and
    // stops any other action before anything is written (MayApplyFields), so no entry is left
    // half changed.
    bool StoreEntry(bool validate);

protected:
    // The entry back as it was loaded, once the fields were left: what a field writes into the
    // entry as it is left goes too.
    void CancelEdits() override;
    // The logic is the derived window's; it is only used once the window is built. A refused
    // field that stops a command is told through ui.
    EntryWnd(EntryWndLogic& logic, UiServices& ui, QWidget* parent);

    // The entry's position, shown only.
    void MakeItemPosEdit(QWidget* parent);
    void MakeCustomerBox();
    // frameName: the VAT frame's object name; empty leaves it unnamed.
    void MakeVatBox(UiServices& ui, TCalendarWnd& calendar, const QString& frameName);
    // Adds the right-aligned Cancel and Save row to layout.
    void AddCloseButtons(QBoxLayout& layout);
    // Binds the shared controls' handlers, once they are all made.
    void ConnectShared();

    // The entry's own operations: its values into the entry, reached only through StoreEntry, the
    // controls' states, and its KSeF number (false without an entry).
    virtual bool WriteEntry(bool validate) = 0;
    virtual void ShowStates() = 0;
    virtual bool WriteKsefNo(const QString& trimmed) = 0;

    // Fills the controls through fill with the handlers quiet, then the states and the caption.
    void ShowEntry(const std::function<void()>& fill);
    // The shared controls from values, the partners of company, the contractor and the VAT part.
    void ShowShared(const EntryEditorValues& values, const Lgdataspace::TCompany* company,
                    Lgdataspace::TCustomer* customer, Lgdataspace::TVatRecord* record);
    void ReadShared(EntryEditorValues& values) const;
    // templateEditor: the template editor is installed.
    void ShowSharedStates(const EntryEditorStates& states, bool templateEditor);
    // The VAT part into the entry's VAT record, when it has one.
    void StoreVatPart(bool validate);
    // Shows the editor modally over parent: true when the entry holds the confirmed values.
    bool RunModal(QWidget* parent);

    void showEvent(QShowEvent* event) override;
    // Enter moves on, Ctrl+Enter saves, Esc asks before a changed entry is dropped.
    void keyPressEvent(QKeyEvent* event) override;

    // True while the window fills its controls or one handler changes another: the check-box
    // handlers and the KSeF number's then do nothing.
    bool FUpdating = false;

private:
    EntryWndLogic& FEntryLogic;
    std::unique_ptr<KeyboardEntry> FKeyboard; // made with the first entry shown
};
