#pragma once

#include "ObjectListBaseWndEx.h"

#include <memory>

class GridFilterBinding;
class QMenu;
class QPushButton;
class TEwBookItemTemplateWnd;
class TListFilterFrame;

namespace Lgdataspace {
class TEwBookItemTemplate;
}

// The stored lump-sum entry templates: opens them in the template editor, adds and clones them.
class TEwBookItemTemplatesListWnd : public TObjectListBaseWndEx
{
    Q_OBJECT
public:
    // The editor is the program's and outlives this one.
    TEwBookItemTemplatesListWnd(UiServices& ui, PrintingServices& printing,
                                TEwBookItemTemplateWnd& editWnd, QWidget* parent = nullptr);
    ~TEwBookItemTemplatesListWnd() override;

    TBasicDataObject* CreateExternalObject() override; // GetExternalObject
    void UpdateActionStates() override;
    virtual void UpdateCaption();
    void BAddClick();
    void ACloneExecute();
    void BMenuClick();
    void BCloseClick() { close(); }

    QWidget* SearchPanel;
    QWidget* FiltersPanel;
    TListFilterFrame* CustomerFilter;
    QPushButton* BAdd;
    QPushButton* BMenu;
    QPushButton* BClose;
    QMenu* PopupMenu;
    QAction* AClone;

private:
    // The template handed to the editor by adding or cloning; replaced on each use.
    std::unique_ptr<Lgdataspace::TEwBookItemTemplate> FNewTemplate;
    std::unique_ptr<GridFilterBinding> FCustomerBinding;
};
