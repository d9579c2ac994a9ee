#pragma once

#include <QFrame>

#include <functional>

class QComboBox;

// Which date of a register item the period applies to: 0 issue date, 1 payment due date, 2 the
// date of the latest payment.
class TCashRegisterPeriodFilterFrame : public QFrame
{
    Q_OBJECT
public:
    explicit TCashRegisterPeriodFilterFrame(QWidget* parent = nullptr);

    virtual int GetPeriodKind() const;
    virtual void SetPeriodKind(int kind);
    void CBFiltersSelect();

    QComboBox* CBFilters;
    std::function<void(TCashRegisterPeriodFilterFrame* sender)> OnPeriodKindChanged;
};
