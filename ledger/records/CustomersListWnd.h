#pragma once

#include "ObjectListBaseWndEx.h"

#include <memory>

class QPushButton;
class TCustomerWnd;
class GridFilterBinding;
class TListFilterFrame;
class TListMultifilterFrame;
class TListMultifilterPickerWnd;

// The contractor dictionary: filters, export and print, and the editor for a new or a chosen
// contractor.
class TCustomersListWnd : public TObjectListBaseWndEx
{
    Q_OBJECT
public:
    // The editor and the values picker are the program's and outlive the window.
    TCustomersListWnd(UiServices& ui, PrintingServices& printing, TCustomerWnd& editWnd,
                      TListMultifilterPickerWnd& valuesPicker, QWidget* parent = nullptr);
    ~TCustomersListWnd() override;

    virtual void UpdateCaption();
    void UpdateActionStates() override;
    void BCloseClick();
    void BMenuClick();

    QWidget* FiltersPanel;
    TListMultifilterFrame* NameFilter;
    TListFilterFrame* AddressFilter;
    TListMultifilterFrame* NipFilter;
    QPushButton* BAdd;
    QPushButton* BMenu;
    QPushButton* BClose;
    QMenu* PopupMenu;

protected:
    bool ShowsChanges(const TChangeNotice& notice) const override;

private:
    std::vector<std::unique_ptr<GridFilterBinding>> FBindings;
};
