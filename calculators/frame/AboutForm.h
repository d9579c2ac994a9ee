#pragma once

#include "BaseForm.h"

class LinkLabel;
class QLabel;
class QPushButton;
class UiServices;

namespace Calcframe {

class TLicenceWnd;

// The calculators' about window: the suite's name, the program's version and rights, the link
// to the maker's calculators page and the licence.
class TAboutWnd : public TBaseForm
{
    Q_OBJECT
public:
    // licence: lent, shown modally by BLicence.
    TAboutWnd(UiServices& ui, TLicenceWnd& licence, QWidget* parent = nullptr);

    void LWebsiteClick();
    void BLicenceClick();

private:
    UiServices& FUi;
    TLicenceWnd& FLicence;
    LinkLabel* FWebsite = nullptr;
};

} // namespace Calcframe
