/*
 * Gives the base year dialog its own object name, title and prompt; all behaviour is inherited.
 */
#include "NextDepreciationYearForm.h"

using namespace Qt::StringLiterals;

TNextDepreciationYearWnd::TNextDepreciationYearWnd(QWidget* parent)
    : TFirstDepreciationYearWnd(
          u"NextDepreciationYearWnd"_s, u"Kolejny rok amortyzacji"_s,
          u"Potwierdź kolejny rok dla którego chcesz rozliczać amortyzację:"_s, parent)
{}
