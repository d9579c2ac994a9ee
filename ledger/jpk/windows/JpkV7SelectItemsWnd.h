/*
 * Joins the picker window to the view interface for book entries: SetEntries lends the list,
 * FillResult shows it, and ApplySelection removes what was left unchecked. The list is not owned
 * and must stay alive through all three.
 */
#pragma once

#include "JpkV7Gui.h"
#include "JpkV7PickerWnd.h"

// The JPK_V7 picker of book entries (schema version 1).
class TJpkV7SelectItemsWnd : public JpkV7PickerWnd, public JpkV7PickerView<Lgdataspace::TBookItem>
{
public:
    TJpkV7SelectItemsWnd(UiServices& ui, PrintingServices& printing, QWidget* parent = nullptr);

    void SetEntries(BorrowingContainer<Lgdataspace::TBookItem>* entries) override
    {
        Entries = entries;
    }
    virtual void FillResult();
    void ReloadResults() override { JpkV7PickerWnd::ReloadResults(); }
    int ShowModal(QWidget* parent) override { return ShowPicker(parent); }
    using JpkV7PickerWnd::ShowModal;
    virtual void ApplySelection();

    BorrowingContainer<Lgdataspace::TBookItem>* Entries = nullptr; // the builder's
};
