#pragma once

#include "ObjectBaseWndEx.h"

// The base of the windows of the company-wide records (object 1 of their class): closing
// other than with "Zapisz" asks first.
class TCompanyRecordWnd : public TObjectBaseWndEx
{
    Q_OBJECT
public:
    TCompanyRecordWnd(UiServices& ui, PrintingServices& printing, SignaturePrompts& signature,
                      QWidget* parent = nullptr);

    void done(int result) override;
};
