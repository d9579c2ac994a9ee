#pragma once

#include "BaseForm.h"
#include "FollowingHandler.h"

#include <memory>

class KeyboardEntry;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TVatItemsFrame;
class UiServices;

namespace Lgdataspace {
class TBookItem;
class TProportionalTaxSettlement;
} // namespace Lgdataspace

// A purchase settled in part: the source document's VAT lines, how much VAT is settled and how
// much is booked; "Rozlicz" rewrites the entry's amount and VAT lines.
class TProportionalTaxSettlementWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TProportionalTaxSettlementWnd(UiServices& ui, QWidget* parent = nullptr);
    ~TProportionalTaxSettlementWnd() override;

    // Prepares for the entry, shows the window modally over parent; true when it was applied.
    bool Settle(Lgdataspace::TBookItem& item, QWidget* parent);

    virtual void UpdateControls();
    virtual bool ReadControls(bool check);
    virtual void ShowValues();
    virtual void Prepare();
    // Follows the typing: its body runs within TFollowingChanges, whoever calls it.
    const TFollowingHandler<TProportionalTaxSettlementWnd> ValuesChanged{
        this, &TProportionalTaxSettlementWnd::FollowValuesChanged};
    void FollowValuesChanged();
    void ModeClicked();
    void Button1Click();

    Lgdataspace::TBookItem* FBookItem = nullptr; // not owned

    QGroupBox* GBSource;
    TVatItemsFrame* VatItemsFrame;
    QGroupBox* GBVat;
    QLabel* LUnaccountedVatTaxAmount;
    QRadioButton* RBVatFull;
    QRadioButton* RBVatNone;
    QRadioButton* RBVatFractional;
    QLineEdit* EVatSettledFraction;
    QRadioButton* RBVatAmount;
    QLineEdit* EVatSettledAmount;
    QCheckBox* CBUnsettledVatToBook;
    QGroupBox* GBBook;
    QLabel* LBookBaseAmountValue;
    QRadioButton* RBBookFull;
    QRadioButton* RBBookNone;
    QRadioButton* RBBookFractional;
    QLineEdit* EBookSettledFraction;
    QRadioButton* RBBookAmount;
    QLineEdit* EBookSettledAmount;
    QGroupBox* GBAccounting;
    QLabel* LAccountedVatNetAmountValue;
    QLabel* LAccountedVatTaxAmountValue;
    QLabel* LAccountedBookAmountValue;
    QPushButton* Button1;
    QPushButton* Button2;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool VatTaxable() const;

    UiServices& FUi;
    std::unique_ptr<Lgdataspace::TProportionalTaxSettlement> FSettlement;
    std::unique_ptr<KeyboardEntry> FKeyboard;
    bool FLoading = false;
};
