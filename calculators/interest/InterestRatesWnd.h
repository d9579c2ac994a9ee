#pragma once

#include "BaseForm.h"
#include "DateTime.h"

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
    void BOKClick();
    void BSaveClick();
    void BDeleteClick();
    void BAddClick();
    void BDefaultClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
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
};
