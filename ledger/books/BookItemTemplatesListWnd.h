#pragma once

#include "ObjectListBaseWndEx.h"

#include <memory>
#include <vector>

class GridFilterBinding;
class QMenu;
class QPushButton;
class TBookItemTemplateWnd;
class TListFilterFrame;
class TListMultifilterFrame;
class TListMultifilterPickerWnd;

namespace Lgdataspace {
class TBookItemTemplate;
}

// The stored entry templates: opens them in the template editor, adds and clones them.
class TBookItemTemplatesListWnd : public TObjectListBaseWndEx
{
    Q_OBJECT
public:
    // The editor and the values picker are the program's and outlive this one.
    TBookItemTemplatesListWnd(UiServices& ui, PrintingServices& printing,
                              TBookItemTemplateWnd& editWnd, TListMultifilterPickerWnd& valuesPicker,
                              QWidget* parent = nullptr);
    ~TBookItemTemplatesListWnd() override;

    TBasicDataObject* CreateExternalObject() override; // GetExternalObject
    void UpdateActionStates() override;
    virtual void UpdateCaption();
    void BAddClick();
    void ACloneExecute();
    void BMenuClick();
    void BCloseClick() { close(); }

    QWidget* SearchPanel;
    QWidget* FiltersPanel;
    TListFilterFrame* EventFilter;
    TListMultifilterFrame* AccountFilter;
    TListFilterFrame* CustomerFilter;
    QPushButton* BAdd;
    QPushButton* BMenu;
    QPushButton* BClose;
    QMenu* PopupMenu;
    QAction* AClone;

private:
    // The template handed to the editor by adding or cloning; replaced on each use.
    std::unique_ptr<Lgdataspace::TBookItemTemplate> FNewTemplate;
    std::vector<std::unique_ptr<GridFilterBinding>> FBindings;
};
