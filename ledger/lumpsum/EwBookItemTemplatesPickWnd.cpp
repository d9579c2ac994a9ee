/*
 * Sets up the shared template picker for lump-sum entry templates, with the same class id, query,
 * key column and amount column as the templates list, so a change to these concerns both windows.
 */
#include "EwBookItemTemplatesPickWnd.h"

#include "LedgerClassIds.h"

using namespace Qt::StringLiterals;

TEwBookItemTemplatesPickWnd::TEwBookItemTemplatesPickWnd(UiServices& ui, PrintingServices& printing,
                                                         QWidget* parent)
    : TemplatesPickWnd(ui, printing,
                       {.ObjectName = u"EwBookItemTemplatesPickWnd"_s,
                        .Caption = u"Szablony wpisów do ewidencji ryczałtu"_s,
                        .ClassId = Lgdataspace::kEwBookItemTemplateClass,
                        .QueryId = 55,
                        .KeyColumn = 1381,
                        .AmountColumn = 1288},
                       {1175}, parent)
{}
