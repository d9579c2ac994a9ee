#pragma once

#include "ObjectBaseWndEx.h"

#include <functional>

// The base of the windows of the company-wide records (object 1 of their class): closing
// other than with "Zapisz" asks first, and "Zapisz" stores the record and then saves the
// company database.
class TCompanyRecordWnd : public TObjectBaseWndEx
{
    Q_OBJECT
public:
    // saveDatabase writes the company database to its data file (the program's SaveDatabase).
    TCompanyRecordWnd(UiServices& ui, PrintingServices& printing, SignaturePrompts& signature,
                      std::function<bool()> saveDatabase, QWidget* parent = nullptr);

    bool CanAccept() override;
    void done(int result) override;

private:
    std::function<bool()> FSaveDatabase;
};
