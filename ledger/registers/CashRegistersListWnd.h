#pragma once

#include "ObjectListBaseWndEx.h"

#include <memory>

class QMenu;
class QPushButton;
class TCashRegisterWnd;
class TNewCashRegisterWnd;

namespace Lgdataspace {
class TCashRegister;
}

// "Ewidencje kasowe PIT": the registers with their totals; opens them in the register window
// and creates new ones through the new-register dialog.
class TCashRegistersListWnd : public TObjectListBaseWndEx
{
    Q_OBJECT
public:
    // The register and new-register windows are the program's and outlive this one.
    TCashRegistersListWnd(UiServices& ui, PrintingServices& printing, TCashRegisterWnd& editWnd,
                          TNewCashRegisterWnd& newWnd, QWidget* parent = nullptr);
    ~TCashRegistersListWnd() override;

    TBasicDataObject* CreateExternalObject() override; // GetExternalObject
    void BMenuClick();
    void BCloseClick() { close(); }

    QPushButton* BNew;
    QPushButton* BMenu;
    QPushButton* BClose;
    QMenu* PopupMenu;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TNewCashRegisterWnd& FNewWnd;
    // The register handed to the register window; kept until the next one is made.
    std::unique_ptr<Lgdataspace::TCashRegister> FNewRegister;
};
