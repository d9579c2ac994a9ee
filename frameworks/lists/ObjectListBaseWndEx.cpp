#include "ObjectListBaseWndEx.h"

#include <QAction>

using namespace Qt::StringLiterals;

namespace {

struct ActionEntry
{
    QAction* TObjectListBaseWndEx::*Field;
    const char16_t* Name;
    const char* Caption;
};

constexpr ActionEntry kActions[] = {
    {&TObjectListBaseWndEx::AAdd, u"AAdd", "Dodaj..."},
    {&TObjectListBaseWndEx::AOpen, u"AOpen", "Otwórz..."},
    {&TObjectListBaseWndEx::ADelete, u"ADelete", "Usuń"},
    {&TObjectListBaseWndEx::ARefresh, u"ARefresh", "Odśwież"},
    {&TObjectListBaseWndEx::ACsv, u"ACsv", "CSV..."},
    {&TObjectListBaseWndEx::AXls, u"AXls", "XLS..."},
    {&TObjectListBaseWndEx::APdf, u"APdf", "PDF..."},
    {&TObjectListBaseWndEx::AAddExternal, u"AAddExternal", "Dodaj..."},
    {&TObjectListBaseWndEx::APick, u"APick", "Wybierz"},
    {&TObjectListBaseWndEx::APrint, u"APrint", "Drukuj..."},
    {&TObjectListBaseWndEx::AHtml, u"AHtml", "HTML..."},
    {&TObjectListBaseWndEx::AShowFilters, u"AShowFilters", "Pokaż filtry"},
    {&TObjectListBaseWndEx::AShowSearch, u"AShowSearch", "Pokaż panel wyszukiwania"},
    {&TObjectListBaseWndEx::ASelectAll, u"ASelectAll", "Zaznacz wszystko"},
    {&TObjectListBaseWndEx::AClose, u"AClose", "Zamknij"},
    {&TObjectListBaseWndEx::ACancel, u"ACancel", "Anuluj"},
    {&TObjectListBaseWndEx::APreview, u"APreview", "Podgląd..."},
    {&TObjectListBaseWndEx::APrinter, u"APrinter", "Drukarka..."},
    {&TObjectListBaseWndEx::APrintFormat, u"APrintFormat", "Format..."},
};

} // namespace

TObjectListBaseWndEx::TObjectListBaseWndEx(UiServices& ui, PrintingServices& printing,
                                           QWidget* parent)
    : TObjectListBaseWnd(ui, printing, parent)
{
    setObjectName(u"ObjectListBaseWndEx"_s);
    setWindowTitle(u"ObjectListBaseWndEx"_s);
    resize(514, 238);
    for (const ActionEntry& entry : kActions) {
        auto* action = new QAction(QString::fromUtf8(entry.Caption), this);
        action->setObjectName(QString::fromUtf16(entry.Name));
        addAction(action);
        this->*entry.Field = action;
    }
    OpenAction = AOpen;
    AddAction = AAdd;
    DeleteAction = ADelete;
    RefreshAction = ARefresh;
    CsvAction = ACsv;
    XlsAction = AXls;
    PdfAction = APdf;
    AddExternalAction = AAddExternal;
    PickAction = APick;
    PrintAction = APrint;
    PrintFormatAction = APrintFormat;
    PrinterAction = APrinter;
    PreviewAction = APreview;
    HtmlAction = AHtml;
    ShowFiltersAction = AShowFilters;
    ShowSearchAction = AShowSearch;
    SelectAllAction = ASelectAll;
    BindActions();
    connect(AClose, &QAction::triggered, this, [this] { close(); });
    // Only the modal result: a window not shown modally stays open.
    connect(ACancel, &QAction::triggered, this, [this] { setResult(kIdCancel); });
}
