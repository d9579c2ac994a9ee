/*
 * Offers the two kinds of employment contract in a combo box and turns a stored number into a
 * selection.
 */
#include "EmploymentTypeFrm.h"

#include "Salary.h"

#include <QComboBox>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

TEmploymentTypeFrame::TEmploymentTypeFrame(QWidget* parent) : TStaticDictionaryListFrame(parent)
{
    setObjectName(u"EmploymentTypeFrame"_s);
    CBDictionary->setObjectName(u"CBEmploymentType"_s);
    Reload(false);
}

void TEmploymentTypeFrame::FillOptions()
{
    AddOption(TSalary::etEmploymentContract, u"umowa o pracę"_s);
    AddOption(TSalary::etCivilContract, u"umowa cywilnoprawna"_s);
}

void TEmploymentTypeFrame::SetEmploymentType(int value)
{
    // Zero clears the selection, 1 and 2 select their option, and another number, such as 3,
    // leaves the current selection unchanged.
    if (value == 0)
        CBDictionary->setCurrentIndex(-1);
    else if (value == 1 || value == 2)
        SetValue(value);
}
