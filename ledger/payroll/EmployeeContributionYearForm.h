#pragma once

#include "YearChoiceWnd.h"

// "Rok rozliczeniowy wynagrodzenia": the settlement year to add to an employee.
class TEmployeeContributionYearWnd : public TYearChoiceWnd
{
    Q_OBJECT
public:
    explicit TEmployeeContributionYearWnd(QWidget* parent = nullptr);
};
