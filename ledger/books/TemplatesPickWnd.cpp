/*
 * Lets the user choose one stored template in a modal window and hands back its id. The
 * constructor has ListTemplates attach the query and set up the grid, which must be done before
 * Pick runs that query, fills the list and reads the selected key once the window closes.
 */
#include "TemplatesPickWnd.h"

#include "ReportListSetUp.h"
#include "SelectResultFrame.h"
#include "SelectResultGrid.h"
#include "UiServices.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TemplatesPickWnd::TemplatesPickWnd(UiServices& ui, PrintingServices& printing,
                                   const TemplatesKind& kind,
                                   std::initializer_list<unsigned> hiddenColumns, QWidget* parent)
    : TObjectListBaseWndEx(ui, printing, parent), BPick(new QPushButton(u"Wybierz"_s, this)),
      BCancel(new QPushButton(u"Anuluj"_s, this))
{
    ListTemplates(*this, kind);
    // A pick window: Enter and a double click take the selected template.
    setWindowFlag(Qt::Tool);
    KeepEnterForTheList({BPick, BCancel});
    BPick->setObjectName(u"BPick"_s);
    BCancel->setObjectName(u"BCancel"_s);
    // The button triggers the inherited APick action instead of picking by itself, so picking has
    // one path.
    connect(BPick, &QPushButton::clicked, APick, &QAction::trigger);
    connect(BCancel, &QPushButton::clicked, this, &TemplatesPickWnd::BCancelClick);

    SelectResultGrid& grid = SelectResultFrame->Grid();
    for (const unsigned hidden : hiddenColumns)
        grid.HiddenColumns.Include(hidden);
    grid.ColumnProportions = {0.29, 0.29, 0.29, 0.13};

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BPick);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SelectResultFrame, 1);
    layout->addLayout(buttons);
    resize(640, 420);
}

void TemplatesPickWnd::showEvent(QShowEvent* event)
{
    TObjectListBaseWndEx::showEvent(event);
    GiveListTheKeyboard(*this);
}

void TemplatesPickWnd::BCancelClick()
{
    reject();
}

// Gives no value both when the window closes with anything but kIdOk and when no row is selected.
// The query runs again on each call, so the list is not carried over from the last one.
std::optional<std::uint32_t> TemplatesPickWnd::Pick(QWidget* parent)
{
    RunQuery();
    ReloadResults();
    SelectResultFrame->SetMultiSelect(false);
    const TDynamicPopupScope popup(*this, parent);
    if (Ui().RunModal(*this) != kIdOk)
        return std::nullopt;
    const SelectResultGrid& grid = SelectResultFrame->Grid();
    if (grid.SelectedCount() == 0)
        return std::nullopt;
    return std::uint32_t(grid.SelectedKey(0));
}
