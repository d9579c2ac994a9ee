#pragma once

#include "BaseForm.h"
#include "DateTime.h"

#include <QStringList>

#include <cstdint>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class TCalendarWnd;
class TTDateFrame;
class UiServices;

namespace Vartaxcalc {
class CInterestRate;
} // namespace Vartaxcalc

// The modal editor of one rate table in memory: add, delete and change periods, or put the
// built-in default back. Nothing is written here; the tables are written when the program ends.
class TInterestRatesWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TInterestRatesWnd(UiServices& ui, QWidget* parent = nullptr);
    ~TInterestRatesWnd() override;

    void SetKind(std::uint8_t kind) { FKind = kind; }
    std::uint8_t Kind() const { return FKind; }

    virtual void FillList();
    virtual void RefreshListTexts();
    virtual void UpdateSelectionControls();
    virtual void ResetEditFields();

    void FormShow();
    void ListViewSelectItem();
    // OK stores a row typed and not saved first; a refused store keeps the window open.
    void BOKClick();
    void BSaveClick();
    void BDeleteClick();
    void BAddClick();
    void BDefaultClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // What the row's fields show now is what the table holds for it (or the new period as
    // offered): a row change and OK have nothing typed to store.
    void KeepRowShown();
    bool RowTyped() const;
    // Stores the fields into the row they show, or adds the new period, after their checks;
    // false, told, when a check refused them. Nothing to store is a success.
    bool StoreShownRow();
    // Another row chosen over a typed, unsaved one: the user says whether to store it, drop it
    // or stay on it; false to stay.
    bool MayLeaveTypedRow();
    // The row the fields show selected again, or none for the new period, telling no one.
    void ShowRowOfShownRate();

    UiServices& FUi;
    std::uint8_t FKind = 0;
    std::unique_ptr<TCalendarWnd> FCalendar;
    QGroupBox* FTableBox = nullptr;
    QTreeWidget* FList = nullptr;
    QPushButton* FDelete = nullptr;
    // The period's first day, typed or picked.
    TTDateFrame* FFirstDay = nullptr;
    QLineEdit* FRate = nullptr;
    QComboBox* FBasePeriod = nullptr;
    QPushButton* FSave = nullptr;
    QLabel* FBasePeriodLabel = nullptr;
    QGroupBox* FItemBox = nullptr;
    // "Dodaj..." was pressed: the fields describe a period not yet in the table, which "Zapisz"
    // adds once its rate is typed.
    bool FAdding = false;
    // The period the row's fields show, null while none or the new period is shown.
    Vartaxcalc::CInterestRate* FShownRate = nullptr;
    QStringList FShownRow;
};
