/*
 * Ties the picker window to the view interface for VAT records. The calls build on each other:
 * SetEntries first, then FillResult, and ApplySelection once the user has chosen, since it reads
 * the check marks of the grid.
 */
#pragma once

#include "JpkV7Gui.h"
#include "JpkV7PickerWnd.h"

// The JPK_V7 picker of VAT records (schema versions 2 and 3).
class TJpkV7SelectVatRecordsWnd : public JpkV7PickerWnd,
                                  public JpkV7PickerView<Lgdataspace::TVatRecord>
{
public:
    TJpkV7SelectVatRecordsWnd(UiServices& ui, PrintingServices& printing,
                              QWidget* parent = nullptr);

    void SetEntries(BorrowingContainer<Lgdataspace::TVatRecord>* entries) override
    {
        Entries = entries;
    }
    virtual void FillResult();
    void ReloadResults() override { JpkV7PickerWnd::ReloadResults(); }
    int ShowModal(QWidget* parent) override { return ShowPicker(parent); }
    using JpkV7PickerWnd::ShowModal;
    virtual void ApplySelection();

    BorrowingContainer<Lgdataspace::TVatRecord>* Entries = nullptr; // the builder's
};
