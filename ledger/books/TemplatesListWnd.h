#pragma once

#include "DataObject.h"
#include "ObjectListBaseWndEx.h"
#include "TemplatesQuery.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class GridFilterBinding;
class ListFilterHostFrame;
class QMenu;
class QPushButton;
class TListFilterFrame;

// The stored entry templates of one book kind: opens them in the template editor, adds and
// clones them.
class TemplatesListWnd : public TObjectListBaseWndEx
{
    Q_OBJECT
public:
    ~TemplatesListWnd() override;

    TBasicDataObject* CreateExternalObject() override; // GetExternalObject
    void UpdateActionStates() override;
    // The caption with the stored and the shown templates' counts.
    virtual void UpdateCaption();
    void BAddClick();
    void ACloneExecute();
    void BMenuClick();
    void BCloseClick() { close(); }

    QWidget* SearchPanel = nullptr;
    QWidget* FiltersPanel = nullptr;
    TListFilterFrame* CustomerFilter = nullptr;
    QPushButton* BAdd = nullptr;
    QPushButton* BMenu = nullptr;
    QPushButton* BClose = nullptr;
    QMenu* PopupMenu = nullptr;
    QAction* AClone = nullptr;

protected:
    struct Filter
    {
        int Column = 0;
        ListFilterHostFrame* Frame = nullptr;
        bool Editable = false; // a typed value, not only one picked from the list
    };
    // What sets one kind's window apart beside its templates: their query's columns and the
    // filters above the contractor's, which LeadingFilters makes on the filters panel.
    struct Kind
    {
        TemplatesKind Templates;
        QString CaptionSection; // of the language texts, for the caption with the counts
        int CustomerColumn = 0;
        bool SumAmounts = false; // in the advanced view; else the amount column is hidden there
        bool SidePanel = false;
        std::function<std::vector<Filter>(QWidget* filtersPanel)> LeadingFilters;
    };
    // The editor is the program's and outlives this one.
    TemplatesListWnd(UiServices& ui, PrintingServices& printing, TObjectBaseWnd& editWnd,
                     const Kind& kind, QWidget* parent);

    // A new template, and a new one holding the values of the stored template id.
    virtual std::unique_ptr<TBasicDataObject> NewTemplate() const = 0;
    virtual std::unique_ptr<TBasicDataObject> CopyAsNew(std::uint32_t id) const = 0;

    std::vector<Filter> FFilters; // the leading filters, then the contractor's

private:
    QString FCaptionSection;
    // The template handed to the editor by adding or cloning; replaced on each use.
    std::unique_ptr<TBasicDataObject> FNewTemplate;
    std::vector<std::unique_ptr<GridFilterBinding>> FBindings;
};
