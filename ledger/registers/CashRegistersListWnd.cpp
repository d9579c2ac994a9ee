/*
 * Lists the registers from a stored query and opens or creates them. The constructor configures
 * the grid and sends BNew through the AAddExternal action, so button and action share one path.
 * CreateExternalObject runs the new-register dialog and builds an unsaved register from its year
 * and name. The window keeps ownership of that register and hands out only a plain pointer.
 */
#include "CashRegistersListWnd.h"

#include "CashRegister.h"
#include "CashRegisterWnd.h"
#include "NewCashRegisterWnd.h"
#include "ReportListSetUp.h"
#include "SelectQuery.h"
#include "SelectResultFrame.h"
#include "SelectResultGrid.h"
#include "UiServices.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

constexpr std::uint32_t kRegistersQuery = 48;
constexpr int kIdColumn = 1211;

} // namespace

TCashRegistersListWnd::TCashRegistersListWnd(UiServices& ui, PrintingServices& printing,
                                             TCashRegisterWnd& editWnd, TNewCashRegisterWnd& newWnd,
                                             QWidget* parent)
    : TObjectListBaseWndEx(ui, printing, parent), FNewWnd(newWnd)
{
    setObjectName(u"CashRegistersListWnd"_s);
    setWindowTitle(u"Ewidencje kasowe PIT"_s);
    setMinimumSize(640, 480);
    EditWnd = &editWnd;
    ObjectClassId = kCashRegisterClass;
    ShownClasses = {kCashRegisterItemClass, kCashRegisterPaymentClass}; // the totals
    Query = std::make_unique<TSelectQuery>();
    Query->SetQueryId(kRegistersQuery);
    SelectResultGrid& grid = SelectResultFrame->Grid();
    // The grid gets a plain pointer while Query keeps the ownership, so Query must not be replaced
    // without setting this pointer again.
    grid.Query = Query.get();
    grid.KeyColumnId = kIdColumn;
    grid.ShowKeyColumn = false;
    grid.LocalSort = true;
    grid.AlignByType = true;
    grid.HeaderFiltersEnabled = true;
    // Only the year offers a header filter.
    for (const int column : {1212, 1215, 1216, 1217, 1218})
        grid.NoHeaderFilterColumns.Include(column);
    // Six shares that add up to 1, in the same column order as the decimals below: five columns
    // without a header filter, plus the year. Adding a column to the query means extending both
    // lists.
    grid.ColumnProportions = {0.35, 0.1, 0.1, 0.15, 0.15, 0.15};
    grid.ColumnDecimals = {-1, -1, -1, 2, 2, 2}; // amounts with two decimals
    QPalette palette = SelectResultFrame->List->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 128));
    SelectResultFrame->List->setPalette(palette);

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(u"PopupMenu"_s);
    PopupMenu->addAction(AOpen);
    PopupMenu->addSeparator();
    PopupMenu->addActions({ASelectAll, ADelete});
    // The caption is copied from the action once; a later change of the action's text does not
    // reach the button.
    BNew = new QPushButton(AAddExternal->text(), this);
    BNew->setObjectName(u"BNew"_s);
    BMenu = new QPushButton(u"Menu..."_s, this);
    BMenu->setObjectName(u"BMenu"_s);
    BClose = new QPushButton(u"Zamknij"_s, this);
    BClose->setObjectName(u"BClose"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BNew);
    buttons->addWidget(BMenu);
    buttons->addStretch();
    buttons->addWidget(BClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SelectResultFrame, 1);
    layout->addLayout(buttons);
    resize(720, 480);
    // Enter opens the selected register, never a new one through a default button.
    KeepEnterForTheList({BNew, BMenu, BClose});
    connect(BNew, &QPushButton::clicked, AAddExternal, &QAction::trigger);
    connect(BMenu, &QPushButton::clicked, this, &TCashRegistersListWnd::BMenuClick);
    connect(BClose, &QPushButton::clicked, this, &TCashRegistersListWnd::BCloseClick);
}

// Defined here and not in the header, because destroying FNewRegister needs the full TCashRegister
// type, which the header only declares.
TCashRegistersListWnd::~TCashRegistersListWnd() = default;

// Returns null when the dialog is cancelled, and the register made earlier then stays alive.
// Otherwise the earlier one is destroyed as the new one takes its place, so a pointer from a
// previous call must no longer be in use.
TBasicDataObject* TCashRegistersListWnd::CreateExternalObject()
{
    FNewWnd.InitializeDynamicPopup(this);
    const bool accepted = Ui().RunModal(FNewWnd) == QDialog::Accepted;
    FNewWnd.UninitializeDynamicPopup();
    if (!accepted)
        return nullptr;
    FNewRegister = std::make_unique<TCashRegister>();
    FNewRegister->Year.SetValue(FNewWnd.GetYear());
    FNewRegister->Name = FNewWnd.GetName();
    return FNewRegister.get();
}

// The list takes the keyboard after the base class has handled the showing, with a row selected if
// there is one, so Enter has something to open.
void TCashRegistersListWnd::showEvent(QShowEvent* event)
{
    TObjectListBaseWndEx::showEvent(event);
    GiveListTheKeyboard(*this);
}

void TCashRegistersListWnd::BMenuClick()
{
    ShowButtonMenu(BMenu, PopupMenu);
}
