#pragma once

#include <QWidget>

class QComboBox;

// The choice of one of the nine lump-sum rates (per cent).
class TDefaultEwRateFrame : public QWidget
{
    Q_OBJECT
public:
    explicit TDefaultEwRateFrame(QWidget* parent = nullptr);

    // 3 when no rate is chosen.
    virtual double GetRate() const;
    // A value that is not exactly one of the rates chooses 3 per cent.
    virtual void SetRate(double rate);

    QComboBox* CBRates;
};
