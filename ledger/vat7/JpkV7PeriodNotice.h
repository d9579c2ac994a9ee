#pragma once

#include "DateTime.h"

#include <QFrame>

class QLabel;
class QPushButton;
class TTaxationPeriodFrame;

// Shown in the VAT-7 and JPK_VAT windows while their period is one filed through JPK_V7: says
// so and offers the JPK_V7 window, which the button asks for by ending the dialog it sits in
// with kOpenJpkV7. Earlier periods hide it.
class TJpkV7PeriodNotice : public QFrame
{
    Q_OBJECT
public:
    // The modal result of a dialog left for the JPK_V7 window.
    static constexpr int kOpenJpkV7 = 100;

    explicit TJpkV7PeriodNotice(QWidget* parent);
    // Follows the period chosen in the frame, whichever of its controls changes it.
    void Watch(TTaxationPeriodFrame& period);
    void SetPeriodStart(TDateTime firstDay);

    QLabel* LNotice;
    QPushButton* BOpenJpkV7;
};
