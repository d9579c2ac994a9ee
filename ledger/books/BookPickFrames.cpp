#include "BookPickFrames.h"

#include "BookAccounts.h"

#include "Book.h"
#include "SmartListView.h"

#include <QComboBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

TBookTypeFrame::TBookTypeFrame(QWidget* parent) : TStaticDictionaryListFrame(parent)
{
    setObjectName(u"BookTypeFrame"_s);
    Reload(false);
}

void TBookTypeFrame::FillOptions()
{
    AddOption(1, u"PKPiR"_s);
    AddOption(2, u"Ryczałt"_s);
}

TBookAccountFrame::TBookAccountFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"BookAccountFrame"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    CBBookAccount = new QComboBox(this);
    CBBookAccount->setObjectName(u"CBBookAccount"_s);
    CBBookAccount->setStyleSheet(u"color: #000080;"_s);
    for (const BookAccountItem& item : BookAccountItems())
        CBBookAccount->addItem(item.Caption);
    CBBookAccount->setCurrentIndex(0);
    layout->addWidget(CBBookAccount);
    setFocusProxy(CBBookAccount);
    connect(CBBookAccount, &QComboBox::activated, this, [this] {
        if (OnChange)
            OnChange();
    });
}

void TBookAccountFrame::SetYear(int year)
{
    const std::vector<BookAccountItem> items = BookAccountItems(year);
    for (std::size_t i = 0; i < items.size(); ++i)
        CBBookAccount->setItemText(int(i), items[i].Caption);
}

std::uint32_t TBookAccountFrame::GetAccount() const
{
    return BookAccountAt(CBBookAccount->currentIndex());
}

void TBookAccountFrame::SetAccount(std::uint32_t account)
{
    const int index = BookAccountIndex(account);
    if (index >= 0)
        CBBookAccount->setCurrentIndex(index);
}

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

bool TBooksFrame::IncludeObject(const TBook& book) const
{
    const int year = book.Year.GetValue();
    if (FVatTaxableOnly && !book.VatTaxable.GetValue())
        return false;
    if (FMinYear != 0 && year < FMinYear)
        return false;
    return FMaxYear == 0 || year <= FMaxYear;
}

void TBooksFrame::RefreshList()
{
    FUpdating = true;
    ListView->BeginUpdate();
    ListView->Clear();
    SmartListModel& model = ListView->Columns();
    model.ClearColumns();
    AddBookCheckColumns(*ListView);
    const int width = std::max(ListView->viewport()->width(), 300);
    model.Columns(0).SetWidth(width / 10);
    model.Columns(1).SetWidth(width * 6 / 10);
    model.Columns(2).SetWidth(width * 3 / 10);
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
