#pragma once

#include "ObjectListBaseWndEx.h"

#include <functional>
#include <memory>

class QMenu;
class QPushButton;
class QToolButton;
class TBookPropertiesWnd;
class TBookTypeFrame;
class TBookWnd;

class TObjectBaseWnd;

namespace Lgdataspace {
class TBook;
class TEwBook;
} // namespace Lgdataspace

// The books (or lump-sum records) of the open company, one row per year with its totals: opens
// a book in the book window, creates a new book and the next year's book from a chosen one.
class TBooksListWnd : public TObjectListBaseWndEx
{
    Q_OBJECT
public:
    // Neither window is owned.
    TBooksListWnd(TBookWnd& bookWnd, TBookPropertiesWnd& propertiesWnd, UiServices& ui,
                  PrintingServices& printing, QWidget* parent = nullptr);
    ~TBooksListWnd() override;

    TBasicDataObject* CreateExternalObject() override;
    void UpdateActionStates() override;

    void ConfigureQuery();
    void BookTypeChanged();
    void SetBookType(int kind);
    int GetBookType() const;
    // The kind a command naming named opens on: the books, unless the company keeps only
    // lump-sum records, which it then shows.
    static int KindToShow(int named);
    void popAddBookClick();
    void popAddEwBookClick();
    void ANextYearExecute();
    // The lump-sum record window (not owned) and the dialog of a new record, true when accepted;
    // without them the list offers no lump-sum record to open or add.
    void SetEwBookWindows(TObjectBaseWnd* recordWnd,
                          std::function<bool(Lgdataspace::TEwBook&, QWidget*)> properties);

    TBookTypeFrame* BookTypeFrame;
    QToolButton* BNew;
    QToolButton* BMenu;
    QPushButton* BClose;
    QMenu* PopupMenu;
    QMenu* AddMenu;
    QAction* ANewBook;
    QAction* ANextYear;
    QAction* popAddBook;
    QAction* popAddEwBook;

protected:
    // The list takes the keyboard, with a row selected, so that Down and Enter work at once.
    void showEvent(QShowEvent* event) override;

private:
    static bool HasRecordsOfKind(int kind);
    // Each column as wide as its caption and its longest text, the first (the company's name)
    // taking what is left of the list's width: the figures fit the window before anything has to
    // scroll, and a narrower window scrolls instead of cutting them.
    void FitColumns();

    TBookWnd& FBookWnd;
    TBookPropertiesWnd& FPropertiesWnd;
    std::unique_ptr<Lgdataspace::TBook> FNewBook;
    TObjectBaseWnd* FEwBookWnd = nullptr;
    std::function<bool(Lgdataspace::TEwBook&, QWidget*)> FEwBookProperties;
    std::unique_ptr<Lgdataspace::TEwBook> FNewEwBook;
};
