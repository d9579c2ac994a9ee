#pragma once

#include "CalcMainWindow.h"
#include "DateTime.h"

#include <cstdint>
#include <memory>
#include <vector>

class QFormLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class TCalendarWnd;
class TInterestRatesWnd;
class TTDateFrame;

namespace Vartaxcalc {
class CInterestCalculation;
class CInterestRatesArray;
} // namespace Vartaxcalc

// What the interest calculators' main windows share: the period and the amount, "OBLICZ", the
// total and one list row per rate period, the printout, and the rate tables written at close.
class InterestCalcWnd : public CalcMainWindow
{
    Q_OBJECT
public:
    // tables: the rate-table kinds the program keeps, written in this order at close.
    InterestCalcWnd(CalcEnvironment& environment, int calcId, std::vector<std::uint8_t> tables,
                    QWidget* parent = nullptr);
    ~InterestCalcWnd() override;

    void BCalcClick();
    void FormShow();
    // Sets the editor to a table kind and shows it.
    virtual void ShowRatesTable(std::uint8_t kind);

    TInterestRatesWnd& RatesEditor() { return *FEditor; }
    TCalendarWnd& Calendar() { return *FCalendar; }

protected:
    // Lays the window out: the data group with extraData's rows after the amount, the
    // parameters control (may be null) beside "OBLICZ", the result group.
    void Build(const QString& resultCaption, const std::function<void(QFormLayout&)>& extraData,
               QWidget* params);
    // Checks of the program's own inputs after the amount; false stops the computation.
    virtual bool CheckOtherInputs() { return true; }
    // The table to compute with; null stops.
    virtual Vartaxcalc::CInterestRatesArray* RatesTable() = 0;
    virtual QString PrintTitle() const = 0;
    virtual bool ShowBasePeriod() const { return false; }

    void showEvent(QShowEvent* event) override;
    void DropResult() override;
    void resizeEvent(QResizeEvent* event) override;
    // Every way out ends here once its question let it go: the rate tables are written first,
    // and a table the user chose not to lose keeps the window open.
    void done(int result) override;

    // The dates in force: typed or picked.
    TDateTime FirstDayValue() const;
    TDateTime LastDayValue() const;

    QLineEdit* FAmount = nullptr;

private:
    void SizeColumns();

    std::vector<std::uint8_t> FTables;
    std::unique_ptr<TCalendarWnd> FCalendar;
    std::unique_ptr<TInterestRatesWnd> FEditor;
    TTDateFrame* FFirstDay = nullptr;
    TTDateFrame* FLastDay = nullptr;
    QLabel* FInterestDue = nullptr;
    QTreeWidget* FList = nullptr;
};
