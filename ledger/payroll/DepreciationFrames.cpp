#include "DepreciationFrames.h"

#include <QComboBox>

using namespace Qt::StringLiterals;

namespace {

void SetKnownValue(TStaticDictionaryListFrame& frame, int value)
{
    if (value < 0 || value > 3)
        return;
    if (value == 0)
        frame.CBDictionary->setCurrentIndex(-1);
    else
        frame.SetValue(value);
}

} // namespace

TDepreciationModeFrame::TDepreciationModeFrame(QWidget* parent)
    : TStaticDictionaryListFrame(parent)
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
    SetKnownValue(*this, value);
}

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
    SetKnownValue(*this, value);
}
