/*
 * Sets up the combo of tax offices and turns a stored code or name into the code before the base
 * class looks for its row.
 */
#include "JpkTaxOfficeFrame.h"

#include "MultiVar.h"
#include "TaxOffices.h"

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

void TJpkTaxOfficeFrame::SelectValue(const TMultiVar& value)
{
    TXsdEnumarationComboFrame::SelectValue(TMultiVar(TaxOfficeCodeNamed(value.GetAsString())));
}
