/*
 * Gives the year choice window its name, title and prompt for the first year of depreciation.
 */
#include "FirstDepreciationYearForm.h"

using namespace Qt::StringLiterals;

TFirstDepreciationYearWnd::TFirstDepreciationYearWnd(QWidget* parent)
    : TFirstDepreciationYearWnd(
          u"FirstDepreciationYearWnd"_s, u"Pierwszy rok amortyzacji"_s,
          u"Wybierz pierwszy rok dla którego zamierzasz rozliczać amortyzację przy pomocy "
          u"programu. Nie może być on wcześniejszy niż rok przyjęcia środka trwałego do "
          u"używania:"_s,
          parent)
{}

// Passes the texts on unchanged, so that a derived window can ask under its own name and title.
TFirstDepreciationYearWnd::TFirstDepreciationYearWnd(const QString& name, const QString& caption,
                                                     const QString& text, QWidget* parent)
    : TYearChoiceWnd(name, caption, text, parent)
{}
