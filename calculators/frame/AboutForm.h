#pragma once

#include "BaseForm.h"

#include <QPixmap>

class LinkLabel;
class QLabel;
class QPushButton;
class UiServices;

namespace Calcframe {

class TLicenceWnd;

// The calculators' mark, 64 x 64: a calculator face in the suite's navy. The about window's
// picture and every calculator window's icon.
QPixmap CalculatorsLogo();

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
