/*
 * Gives the general year choice window the name, title and prompt for adding a settlement year.
 */
#include "EmployeeContributionYearForm.h"

using namespace Qt::StringLiterals;

TEmployeeContributionYearWnd::TEmployeeContributionYearWnd(QWidget* parent)
    : TYearChoiceWnd(u"EmployeeContributionYearWnd"_s, u"Rok rozliczeniowy wynagrodzenia"_s,
                     u"Wybierz rok, który chcesz dodać do rozliczeń:"_s, parent)
{}
