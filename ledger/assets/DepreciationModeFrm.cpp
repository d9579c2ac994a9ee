/*
 * Offers the three depreciation methods and holds the selection rule for both depreciation
 * pickers, which ignores a number outside 0 to 3.
 */
#include "DepreciationModeFrm.h"

#include "StoppableSlot.h"

#include <QComboBox>

using namespace Qt::StringLiterals;

void SelectDepreciationValue(TStaticDictionaryListFrame& frame, int value)
{
    if (value < 0 || value > 3)
        return;
    if (value == 0) {
        // Index -1 is Qt's empty selection; 0 has no option of its own, so it cannot go through
        // SetValue.
        frame.CBDictionary->setCurrentIndex(-1);
        KeepShown(*frame.CBDictionary);
    } else {
        frame.SetValue(value);
    }
}

TDepreciationModeFrame::TDepreciationModeFrame(QWidget* parent) : TStaticDictionaryListFrame(parent)
{
    setObjectName(u"DepreciationModeFrame"_s);
    CBDictionary->setObjectName(u"CBDepreciationMode"_s);
    Reload(false);
}

void TDepreciationModeFrame::FillOptions()
{
    AddOption(1, u"liniowa"_s);
    AddOption(2, u"degresywna"_s);
    AddOption(3, u"jednorazowa"_s);
}

void TDepreciationModeFrame::SetDepreciationMode(int value)
{
    SelectDepreciationValue(*this, value);
}
