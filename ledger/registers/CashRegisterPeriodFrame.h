#pragma once

#include <QFrame>

#include <functional>

class QComboBox;

// The month of a register's year whose items are shown, or "(późniejsze)" for every later year:
// periods 1 to 12 and 13, 0 for no choice.
class TCashRegisterPeriodFrame : public QFrame
{
    Q_OBJECT
public:
    explicit TCashRegisterPeriodFrame(QWidget* parent = nullptr);

    virtual int GetPeriod() const;
    virtual void SetPeriod(int period);
    virtual void FillPeriods();
    void CBPeriodsSelect();

    QComboBox* CBPeriods;
    std::function<void(TCashRegisterPeriodFrame* sender)> OnPeriodChanged;
};
