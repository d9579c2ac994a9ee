#pragma once

#include "CustomerFrame.h"
#include "ObjectListBaseWndEx.h"

#include <cstdint>
#include <memory>

class QPushButton;
class GridFilterBinding;
class TListAutoSearchFilterFrame;

// Lets another window pick one contractor, searching by name or by tax id as typed.
class TCustomersPickWnd : public TObjectListBaseWndEx
{
    Q_OBJECT
public:
    TCustomersPickWnd(UiServices& ui, PrintingServices& printing, QWidget* parent = nullptr);
    ~TCustomersPickWnd() override;

    // Shows and clears only the filter of FPickColumn, then runs the query.
    void RunQuery() override;
    void FormShow();
    void BCancelClick();
    // The id of the first selected row, 0 for none.
    std::uint32_t PickedId() const;

    std::uint32_t FPickColumn = 0; // 202 name, 204 tax id, 0 neither
    TListAutoSearchFilterFrame* NameFilter;
    TListAutoSearchFilterFrame* NIPFilter;
    QPushButton* BPick;
    QPushButton* BCancel;

protected:
    bool ShowsChanges(const TChangeNotice& notice) const override;
    void showEvent(QShowEvent* event) override;
    // Down, Tab and Enter in a search field; the list taking the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The list's first row, when none is highlighted: what the keyboard picks.
    void HighlightFirstRow();

    std::unique_ptr<GridFilterBinding> FNameBinding;
    std::unique_ptr<GridFilterBinding> FNipBinding;
};

// The contractor frames' picker over the program's picker window: searching by the column,
// single selection, the picked id or 0. The window must outlive the frames that use it.
TCustomerFrame::TPicker CustomerPicker(TCustomersPickWnd& window, UiServices& ui);
