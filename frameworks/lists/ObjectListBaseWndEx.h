#pragma once

#include "ObjectListBaseWnd.h"

// The list window whose actions are all there already: a derived window only adds its grid's
// place, buttons and menus and points them at these actions.
class TObjectListBaseWndEx : public TObjectListBaseWnd
{
    Q_OBJECT
public:
    TObjectListBaseWndEx(UiServices& ui, PrintingServices& printing, QWidget* parent = nullptr);

    QAction* AAdd = nullptr; // owned by the window
    QAction* AOpen = nullptr;
    QAction* ADelete = nullptr;
    QAction* ARefresh = nullptr;
    QAction* ACsv = nullptr;
    QAction* AXls = nullptr;
    QAction* APdf = nullptr;
    QAction* AAddExternal = nullptr;
    QAction* APick = nullptr;
    QAction* APrint = nullptr;
    QAction* AHtml = nullptr;
    QAction* AShowFilters = nullptr;
    QAction* AShowSearch = nullptr;
    QAction* ASelectAll = nullptr;
    QAction* AClose = nullptr;
    QAction* ACancel = nullptr;
    QAction* APreview = nullptr;
    QAction* APrinter = nullptr;
    QAction* APrintFormat = nullptr;
};
