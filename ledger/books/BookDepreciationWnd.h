#pragma once

#include "BaseForm.h"

#include "Currency.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class UiServices;

// The depreciation booking dialog: the month's total, the entry's title and whether an internal
// receipt goes with it.
class TBookDepreciationWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TBookDepreciationWnd(UiServices& ui, QWidget* parent = nullptr);

    QString GetTitle() const;
    bool GetGenerateInternalReceipt() const;
    void Prepare();

    std::uint16_t FMonth = 0;
    std::uint16_t FYear = 0;
    Currency FAmount;

    QLineEdit* EAmount;
    QLineEdit* ETitle;
    QCheckBox* CBInternalReceipt;
    QPushButton* BBook;
    QPushButton* BCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BBookClick();
    UiServices& FUi;
};
