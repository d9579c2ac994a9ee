/*
 * Configures the base pick window with the same query, key column and amount column as the
 * templates list window; a change to the query's columns has to be made in both places.
 */
#include "BookItemTemplatesPickWnd.h"

#include "LedgerClassIds.h"

using namespace Qt::StringLiterals;

TBookItemTemplatesPickWnd::TBookItemTemplatesPickWnd(UiServices& ui, PrintingServices& printing,
                                                     QWidget* parent)
    : TemplatesPickWnd(ui, printing,
                       {.ObjectName = u"BookItemTemplatesPickWnd"_s,
                        .Caption = u"Szablony wpisów do księgi przychodów i rozchodów"_s,
                        .ClassId = Lgdataspace::kBookItemTemplateClass,
                        .QueryId = 33,
                        .KeyColumn = 741,
                        .AmountColumn = 237},
                       {242, 1175}, parent)
{}
