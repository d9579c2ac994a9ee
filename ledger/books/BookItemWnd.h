#pragma once

#include "BaseForm.h"
#include "BookItemWndLogic.h"

#include <functional>

class BookWindowServices;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TBookAccountFrame;
class TCalendarWnd;
class TCustomerFrame;
class TPartnersListFrame;
class TStockTakingTypeFrame;
class TTDateFrame;
class TVatRecordFrame;
class UiServices;

namespace Lgdataspace {
class TBookItem;
}

// The modal editor of one book entry. It changes the entry it is handed and keeps a copy to
// restore it on cancel; storing the entry in the ledger is the caller's task.
class TBookItemWnd : public TBaseForm
{
    Q_OBJECT
public:
    TBookItemWnd(BookWindowServices& services, UiServices& ui, TCalendarWnd& calendar,
                 QWidget* parent = nullptr);
    ~TBookItemWnd() override;

    // Loads the entry, shows the window modally over parent and tells whether the entry now
    // holds the confirmed values.
    bool Edit(Lgdataspace::TBookItem& item, QWidget* parent);

    virtual bool StoreToItem(bool validate);
    virtual void UpdateControls();
    virtual void EventDateChanged();
    virtual void AccountChanged();
    virtual void VatPartStoreRequest();
    virtual void LoadFromItem(bool takeCopy);

    void BSaveClick() { done(1); }
    void BCancelClick() { done(2); }
    void done(int result) override;
    void CBSelectedPartnerOnlyClick();
    void CBStockTakingClick();
    void CBInvestmentClick();
    void CBUndefinedCustomerClick();
    void CBCashAccountingClick();
    void EKsefNoChange();
    void BProportionalTaxSettlementClick();
    void BSaveAsTemplateClick();

    // Installed by the windows that own them: the proportional settlement (true when applied to
    // the entry) and the template editor for an entry saved as a template.
    std::function<bool(Lgdataspace::TBookItem& item, QWidget* parent)> SettleProportionally;
    std::function<void(Lgdataspace::TBookItem& item, QWidget* parent)> SaveAsTemplate;
    std::function<void(Lgdataspace::TBookItem& item, QWidget* parent)> AddToEquipment;

    Lgdataspace::TBookItem* FItem = nullptr; // not owned

    QLineEdit* EItemPos;
    TTDateFrame* EventDateFrame;
    QLineEdit* EDocumentSeqno;
    QLabel* LKsefNo;
    QLineEdit* EKsefNo;
    QLineEdit* EEventDescription;
    QLineEdit* EAmount;
    TBookAccountFrame* BookAccountFrame;
    QCheckBox* CBCashAccounting;
    QPushButton* BProportionalTaxSettlement;
    QLabel* LResearchAndDevelopmentDescription;
    QLineEdit* EResearchAndDevelopmentDescription;
    QLineEdit* EFreeColumn;
    QLineEdit* ERemarks;
    QCheckBox* CBInvestment;
    QCheckBox* CBSkipFromHealth;
    QCheckBox* CBStockTaking;
    TStockTakingTypeFrame* StockTakingTypeFrame;
    QCheckBox* CBSelectedPartnerOnly;
    TPartnersListFrame* PartnersFrame;
    TCustomerFrame* CustomerFrame;
    QCheckBox* CBUndefinedCustomer;
    QGroupBox* GBVat;
    TVatRecordFrame* VatRecordFrame;
    QPushButton* BSaveAsTemplate;
    QPushButton* BAddToEquipment;
    QPushButton* BCancel;
    QPushButton* BSave;

protected:
    void showEvent(QShowEvent* event) override;

private:
    BookItemEditorValues ReadControls() const;
    void ShowValues(const BookItemEditorValues& values);

    BookItemWndLogic FLogic;
    bool FUpdating = false;
};
