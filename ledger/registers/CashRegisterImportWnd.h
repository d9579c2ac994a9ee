#pragma once

#include "BaseForm.h"
#include "CashRegister.h"

#include <cstdint>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class TCashRegisterItemTypeFrame;
class TCashRegisterPeriodFrame;
class TCashRegistersFrame;
class UiServices;

// The book account choice of the book windows, as the import offers it: the program hands in
// its own frame.
class BookAccountChoice
{
public:
    virtual ~BookAccountChoice() = default;
    virtual QWidget& Widget() = 0;
    virtual std::uint32_t GetAccount() const = 0;
    virtual void SetAccount(std::uint32_t account) = 0;
};

// "Import z ewidencji kasowej PIT": which registers to read, the item type and payment month,
// the default book account, one collective entry or one per payment, and whether to skip
// payments already booked.
class TCashRegisterImportWnd : public TBaseForm
{
    Q_OBJECT
public:
    TCashRegisterImportWnd(UiServices& ui, BookAccountChoice& account, QWidget* parent = nullptr);
    ~TCashRegisterImportWnd() override;

    virtual int GetItemType() const;
    virtual int GetPaymentMonth() const;
    virtual int GetBookAccount() const;
    virtual bool IsSingleBooking() const;
    virtual bool IsSkipBooked() const;
    virtual void ReleaseRegisters();
    virtual void ItemTypeChanged();
    // Loads every register of the database and checks those of the book month's year.
    virtual void Prepare();
    void BNextClick();
    void BCancelClick();

    // The ids of the registers chosen by "Dalej >>"; the caller loads them with their items.
    const std::vector<std::uint32_t>& ChosenRegisters() const { return FChosen; }

    Lgdataspace::TBookMonth* BookMonth = nullptr; // the caller's
    TCashRegistersFrame* RegistersFrame;
    TCashRegisterItemTypeFrame* ItemTypeFrame;
    TCashRegisterPeriodFrame* PaymentMonthFrame;
    QCheckBox* CBSkipAlreadyBooked;
    QCheckBox* CBSingleBooking;
    QPushButton* BNext;
    QPushButton* BCancel;

protected:
    void showEvent(QShowEvent* event) override;
    void CancelEdits() override { ReleaseRegisters(); }

private:
    UiServices& FUi;
    BookAccountChoice& FAccount;
    std::unique_ptr<Lgdataspace::TCashRegistersList> FRegisters;
    std::vector<std::uint32_t> FChosen;
};
