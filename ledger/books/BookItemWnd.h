#pragma once

// The window's header first: moc cannot read <concepts>, which the logic's header brings, before a
// Qt header.
#include "EntryWnd.h"
#include "FollowingHandler.h"

#include "BookItemWndLogic.h"

#include <functional>

class BookWindowServices;
class QLabel;
class TBookAccountFrame;
class TStockTakingTypeFrame;
class TTDateFrame;

namespace Lgdataspace {
class TBookItem;
}

// The modal editor of one book entry. It changes the entry it is handed and keeps a copy to
// restore it on cancel; storing the entry in the ledger is the caller's task.
class TBookItemWnd : public EntryWnd
{
    Q_OBJECT
public:
    TBookItemWnd(BookWindowServices& services, UiServices& ui, TCalendarWnd& calendar,
                 QWidget* parent = nullptr);
    ~TBookItemWnd() override;

    // Loads the entry, shows the window modally over parent and tells whether the entry now
    // holds the confirmed values.
    bool Edit(Lgdataspace::TBookItem& item, QWidget* parent);

    // Follows the typing: its body runs within TFollowingChanges, whoever calls it.
    const TFollowingHandler<TBookItemWnd> UpdateControlStates{
        this, &TBookItemWnd::FollowUpdateControlStates};
    void FollowUpdateControlStates();
    virtual void EventDateChanged();
    virtual void AccountChanged();
    virtual void VatPartStoreRequest();
    virtual void LoadFromItem(bool takeCopy);

    void CBSelectedPartnerOnlyClick();
    void CBStockTakingClick();
    void CBInvestmentClick();
    void CBCashAccountingClick();
    void BProportionalTaxSettlementClick();
    void BSaveAsTemplateClick();
    void BAddToEquipmentClick();

    // Installed by the windows that own them: the proportional settlement (true when applied to
    // the entry), the template editor for an entry saved as a template, and the equipment item
    // made from the entry (true when the entry was stored on the way: the editor reloads it).
    std::function<bool(Lgdataspace::TBookItem& item, QWidget* parent)> SettleProportionally;
    std::function<void(Lgdataspace::TBookItem& item, QWidget* parent)> SaveAsTemplate;
    std::function<bool(Lgdataspace::TBookItem& item, QWidget* parent)> AddToEquipment;

    Lgdataspace::TBookItem* FItem = nullptr; // not owned

    TTDateFrame* EventDateFrame;
    QLabel* LKsefNo;
    QLineEdit* EEventDescription;
    QLineEdit* EAmount;
    TBookAccountFrame* BookAccountFrame;
    QCheckBox* CBCashAccounting;
    QPushButton* BProportionalTaxSettlement;
    QLabel* LResearchAndDevelopmentDescription;
    QLineEdit* EResearchAndDevelopmentDescription;
    QLabel* LFreeColumn;
    QLineEdit* EFreeColumn;
    QLabel* LRemarks;
    QCheckBox* CBInvestment;
    QCheckBox* CBStockTaking;
    TStockTakingTypeFrame* StockTakingTypeFrame;
    QPushButton* BAddToEquipment;

protected:
    bool WriteEntry(bool validate) override;
    void ShowStates() override { UpdateControlStates(); }
    bool WriteKsefNo(const QString& trimmed) override;

private:
    BookItemEditorValues ReadControls() const;
    void ShowValues(const BookItemEditorValues& values);
    // The labels and account captions that name book columns, by the book form of the year.
    void ShowColumnNumbers(int year);

    BookItemWndLogic FLogic;
};
