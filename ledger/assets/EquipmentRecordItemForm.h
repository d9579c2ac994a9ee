#pragma once

#include "BaseForm.h"

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TCalendarWnd;
class TTDateFrame;
class UiServices;

namespace Lgdataspace {
class TEquipmentRecordItem;
}

// "Składnik wyposażenia": one item of the equipment record. The item is changed in place;
// closing other than with "Zapisz" gives it back the values it had.
class TEquipmentRecordItemWnd : public TBaseForm
{
    Q_OBJECT
public:
    TEquipmentRecordItemWnd(UiServices& ui, TCalendarWnd& calendar, QWidget* parent = nullptr);
    ~TEquipmentRecordItemWnd() override;

    // False when the user does not go on with incomplete data.
    virtual bool StoreControls();
    virtual void UpdateEnabledState();
    virtual void LoadControls();

    void BOKClick();
    void BCancelClick();
    void CBLiquidatedClick();
    void done(int result) override;

    // Set by the caller before each use; not owned.
    Lgdataspace::TEquipmentRecordItem* FItem = nullptr;

    TTDateFrame* AcquisitionDateFrame;
    QLineEdit* EDocumentSeqNo;
    QLineEdit* EBookItemPos;
    QLineEdit* EName;
    QLineEdit* EPrice;
    QCheckBox* CBLiquidated;
    QLabel* LLiquidationDate;
    TTDateFrame* LiquidationDateFrame;
    QLabel* LLiquidationReason;
    QLineEdit* ELiquidationReason;
    QPushButton* BOK;
    QPushButton* BCancel;

protected:
    void showEvent(QShowEvent* event) override;
    // The item back as it was loaded, once the fields were left.
    void CancelEdits() override;

private:
    UiServices& FUi;
    std::unique_ptr<Lgdataspace::TEquipmentRecordItem> FBackup;
    // What the liquidation date's field takes: a date, none before the acquisition. Checked
    // again at "Zapisz", the acquisition date having changed since.
    std::function<QString(const QString&)> FLiquidationCheck;
};
