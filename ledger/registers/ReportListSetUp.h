#pragma once

#include "ListOutput.h"

#include <QString>

#include <functional>
#include <initializer_list>

class QMenu;
class QPushButton;
class QWidget;
class TObjectListBaseWnd;
class TObjectListBaseWndEx;
class TSelectResultFrame;

// What the list windows that serve as printed reports set up alike.

// The title of a printed report naming the taxpayer of the settings after the caption:
// "<caption> dla <company> NIP <tax id>".
QString TaxpayerTitle(const QString& caption);

// The list output whose printouts name the taxpayer after the window's caption ("<caption> dla
// <company> NIP <tax id>"), whenever namesTaxpayer says so; always without it.
class TaxpayerTitledOutput : public ListOutput
{
public:
    TaxpayerTitledOutput(SelectResultGrid& grid, UiServices& ui, const QWidget& window,
                         std::function<bool()> namesTaxpayer = {});
    void BeforeMakeTable(TTableScriptParams& params) override;

private:
    const QWidget& FWindow;
    std::function<bool()> FNamesTaxpayer;
};

// The report's grid: the key column hidden, cells aligned by type, navy text.
void SetUpReportGrid(TSelectResultFrame& frame, int keyColumn);
// Printing goes straight to the printer and a PDF holds each page as one image.
void PrintReportDirectly(TObjectListBaseWnd& window);
// The shown list takes the keyboard with a row selected (the first when none is), so that Down
// and Enter work at once: Enter opens or picks the selected row. The buttons given stop being
// default buttons, so that Enter never lands on one of them instead.
void GiveListTheKeyboard(TObjectListBaseWnd& window);
void KeepEnterForTheList(std::initializer_list<QPushButton*> buttons);
// "PopupMenu": open, select all, delete.
QMenu* AddReportPopupMenu(TObjectListBaseWndEx& window);
// "SaveMenu": the spreadsheet, CSV, PDF and HTML outputs.
QMenu* AddReportSaveMenu(TObjectListBaseWndEx& window);
