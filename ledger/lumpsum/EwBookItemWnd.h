#pragma once

#include "BaseForm.h"
#include "EwBookItemWndLogic.h"

#include <functional>
#include <memory>

class BookWindowServices;
class LumpSumAmountEdits;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class TCalendarWnd;
class TCustomerFrame;
class TPartnersListFrame;
class TTDateFrame;
class TVatRecordFrame;
class UiServices;

namespace Lgdataspace {
class TEwBookItem;
}

// The modal editor of one entry of the lump-sum revenue record. It changes the entry it is
// handed and keeps a copy to restore it on cancel; storing the record is the caller's task.
class TEwBookItemWnd : public TBaseForm
{
    Q_OBJECT
public:
    TEwBookItemWnd(BookWindowServices& services, UiServices& ui, TCalendarWnd& calendar,
                   QWidget* parent = nullptr);
    ~TEwBookItemWnd() override;

    // Loads the entry, shows the window modally over parent and tells whether the entry now
    // holds the confirmed values.
    bool Edit(Lgdataspace::TEwBookItem& entry, QWidget* parent);

    virtual bool StoreControls(bool validate);
    virtual void UpdateControlStates();
    virtual void RevenueDateChanged();
    virtual void StoreForVatFrame();
    virtual void LoadControls(bool keepBackup);

    void BSaveClick() { done(1); }
    void BCancelClick() { done(2); }
    void done(int result) override;
    void CBUndefinedCustomerClick();
    void CBSelectedPartnerOnlyClick();
    void CBSkipFromBookClick();
    void EKsefNoChange();
    void BSaveAsTemplateClick();
    bool ReadOnly() const { return FLogic.ReadOnly(); }

    // The template editor for an entry saved as a template; installed by the program.
    std::function<void(Lgdataspace::TEwBookItem& entry, QWidget* parent)> SaveAsTemplate;

    Lgdataspace::TEwBookItem* Entry = nullptr; // not owned

    QGroupBox* GBBooking;
    QLineEdit* EItemPos;
    TTDateFrame* RevenueDateFrame;
    TTDateFrame* BookingDateFrame;
    QLineEdit* EDocumentSeqno;
    QLineEdit* EKsefNo;
    QLineEdit* ERemarks;
    QCheckBox* CBSkipFromBook;
    QCheckBox* CBSkipFromHealth;
    QCheckBox* CBSelectedPartnerOnly;
    TPartnersListFrame* PartnersFrame;
    QGroupBox* GBCustomer;
    TCustomerFrame* CustomerFrame;
    QCheckBox* CBUndefinedCustomer;
    QGroupBox* GBVat;
    TVatRecordFrame* VatRecordFrame;
    QGroupBox* GBTemplates;
    QPushButton* BSaveAsTemplate;
    QPushButton* BSave;
    QPushButton* BCancel;
    std::unique_ptr<LumpSumAmountEdits> AmountEdits;

protected:
    void showEvent(QShowEvent* event) override;

private:
    EwBookItemEditorValues ReadControls() const;
    void ShowValues(const EwBookItemEditorValues& values);

    EwBookItemWndLogic FLogic;
    bool FLoading = false;
};
