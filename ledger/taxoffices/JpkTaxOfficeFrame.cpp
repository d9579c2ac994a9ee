#include "JpkTaxOfficeFrame.h"

#include <QComboBox>

using namespace Qt::StringLiterals;

TJpkTaxOfficeFrame::TJpkTaxOfficeFrame(QWidget* parent) : TXsdEnumarationComboFrame(parent)
{
    setObjectName(u"JpkTaxOfficeFrame"_s);
    Value = &FTaxOffices;
    ShowDescription = true;
    ShowCode = true;
    CBDictionary->setMaxVisibleItems(36);
}
