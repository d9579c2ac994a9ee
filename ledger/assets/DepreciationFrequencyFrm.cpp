/*
 * Fills a picker with the three write-off frequencies and passes a value to be shown through the
 * range rule shared with the depreciation mode picker.
 */
#include "DepreciationFrequencyFrm.h"

#include "DepreciationModeFrm.h"

#include <QComboBox>

using namespace Qt::StringLiterals;

TDepreciationFrequencyFrame::TDepreciationFrequencyFrame(QWidget* parent)
    : TStaticDictionaryListFrame(parent)
{
    setObjectName(u"DepreciationFrequencyFrame"_s);
    CBDictionary->setObjectName(u"CBDepreciationFrequency"_s);
    Reload(false);
}

void TDepreciationFrequencyFrame::FillOptions()
{
    AddOption(1, u"miesięcznie"_s);
    AddOption(2, u"kwartalnie"_s);
    AddOption(3, u"rocznie"_s);
}

void TDepreciationFrequencyFrame::SetDepreciationFrequency(int value)
{
    // A 0 clears the choice, while a 4 leaves the earlier one standing.
    SelectDepreciationValue(*this, value);
}
