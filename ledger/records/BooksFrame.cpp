/*
 * Shows books as rows with a check box, company and year, and reports back which are checked.
 * SetList only stores the pointer, so RefreshList must follow to build the rows from books that
 * pass the filters. Each row carries a plain TBook pointer, which the checking methods and
 * CheckedBooks cast back, so the books must outlive the rows. FUpdating is set while code changes
 * the rows, which keeps OnChange for changes made outside those methods.
 */
#include "BooksFrame.h"

#include "Book.h"
#include "Company.h"
#include "SmartListModel.h"
#include "SmartListView.h"

#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

// Column order is a contract: RefreshList writes the company to index 1 and the year to index 2,
// and ApplyColumnWidths sizes all three by position.
void AddBookCheckColumns(TSmartListView& list)
{
    SmartListModel& model = list.Columns();
    list.SetDataType(model.AddColumn(), dtCheck);
    TSmartListColumn& company = model.AddColumn();
    company.SetCaption(u"Firma"_s);
    company.SetEditable(false);
    TSmartListColumn& year = model.AddColumn();
    year.SetCaption(u"Rok"_s);
    year.SetEditable(false);
    year.SetAlignment(Qt::AlignCenter);
}

TBooksFrame::TBooksFrame(UiServices& ui, QWidget* parent) : QWidget(parent)
{
    setObjectName(u"BooksFrame"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    ListView = new TSmartListView(ui, this);
    ListView->setObjectName(u"ListView"_s);
    ListView->AllowUp = ListView->AllowDown = ListView->AllowDelete = false;
    layout->addWidget(ListView);
    ListView->Items().OnValueChanged = [this](SmartListModel&, TSmartListItem&, int) {
        if (!FUpdating && OnChange)
            OnChange();
    };
}

void TBooksFrame::SetList(TBooksList* books)
{
    FBooks = books;
}

// Both year limits are inclusive and 0 switches a limit off: with 2020 and 0, the year 2020 and
// all later ones pass.
bool TBooksFrame::IncludeObject(const TBook& book) const
{
    const int year = book.Year.GetValue();
    if (FVatTaxableOnly && !book.VatTaxable.GetValue())
        return false;
    if (FMinYear != 0 && year < FMinYear)
        return false;
    return FMaxYear == 0 || year <= FMaxYear;
}

void TBooksFrame::ApplyColumnWidths()
{
    SmartListModel& model = ListView->Columns();
    // A resize can arrive before RefreshList has added the columns.
    if (model.ColumnCount() < 3)
        return;
    // Widths are shared out from at least 300 pixels: a viewport of 120 still gives 30, 180 and
    // 90.
    const int width = std::max(ListView->viewport()->width(), 300);
    model.Columns(0).SetWidth(width / 10);
    model.Columns(1).SetWidth(width * 6 / 10);
    model.Columns(2).SetWidth(width * 3 / 10);
}

void TBooksFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The list is filled before its window is first laid out: the shares follow the width.
    ApplyColumnWidths();
}

void TBooksFrame::RefreshList()
{
    FUpdating = true;
    ListView->BeginUpdate();
    ListView->Clear();
    SmartListModel& model = ListView->Columns();
    // Columns are added anew on every refresh, so without this they would pile up.
    model.ClearColumns();
    AddBookCheckColumns(*ListView);
    ApplyColumnWidths();
    // A null list ends the loop at once and leaves the view empty.
    for (int i = 0; FBooks && i < FBooks->GetCount(); ++i) {
        TBook* book = FBooks->GetItem(i);
        if (!book->IsNotDeleted() || !IncludeObject(*book))
            continue;
        TSmartListItem& item = ListView->Items().Add();
        item.SetData(book);
        item.SetValues(1, book->Company ? book->Company->GetDescriptiveName() : QString());
        item.SetValues(2, QString::number(book->Year.GetValue()));
    }
    ListView->EndUpdate();
    FUpdating = false;
}

void TBooksFrame::CheckYear(int year)
{
    FUpdating = true;
    int first = -1;
    for (int row = 0; row < ListView->Count(); ++row) {
        TSmartListItem& item = ListView->Items().Items(row);
        const auto* book = static_cast<const TBook*>(item.Data());
        const bool match = book && book->Year.GetValue() == year;
        item.SetChecked(match);
        // Remembers the topmost match only, so the view scrolls to the first of several books of
        // that year.
        if (match && first < 0)
            first = row;
    }
    if (first >= 0)
        ListView->scrollTo(ListView->model()->index(first, 0));
    FUpdating = false;
}

void TBooksFrame::CheckBook(std::uint32_t id)
{
    FUpdating = true;
    for (int row = 0; row < ListView->Count(); ++row) {
        TSmartListItem& item = ListView->Items().Items(row);
        const auto* book = static_cast<const TBook*>(item.Data());
        const bool match = book && book->Id() == id;
        item.SetChecked(match);
        if (match) {
            ListView->scrollTo(ListView->model()->index(row, 0));
            break;
        }
    }
    FUpdating = false;
}

// Returns the books in row order; the pointers are the ones RefreshList stored, not copies.
std::vector<TBook*> TBooksFrame::CheckedBooks() const
{
    std::vector<TBook*> books;
    for (int row = 0; row < ListView->Count(); ++row) {
        TSmartListItem& item = ListView->Items().Items(row);
        if (item.GetChecked())
            books.push_back(static_cast<TBook*>(item.Data()));
    }
    return books;
}

int TBooksFrame::RowCount() const
{
    return ListView->Count();
}
