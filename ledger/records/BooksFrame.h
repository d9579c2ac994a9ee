#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class TSmartListView;
class UiServices;

namespace Lgdataspace {
class TBook;
class TBooksList;
} // namespace Lgdataspace

// The columns of a check list of books or of lump-sum records: the tick, "Firma" and "Rok"
// (centred), none of them editable.
void AddBookCheckColumns(TSmartListView& list);

// A check list of books, one row per book with its company and year; the books of a report or
// register are checked here.
class TBooksFrame : public QWidget
{
    Q_OBJECT
public:
    TBooksFrame(UiServices& ui, QWidget* parent = nullptr);

    // Not owned; the rows are built by RefreshList.
    void SetList(Lgdataspace::TBooksList* books);
    void RefreshList();
    bool IncludeObject(const Lgdataspace::TBook& book) const;
    void CheckYear(int year);
    void CheckBook(std::uint32_t id);
    std::vector<Lgdataspace::TBook*> CheckedBooks() const;
    int RowCount() const;

    bool FVatTaxableOnly = false;
    int FMinYear = 0;
    int FMaxYear = 0;
    std::function<void()> OnChange;
    TSmartListView* ListView;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ApplyColumnWidths();
    Lgdataspace::TBooksList* FBooks = nullptr;
    bool FUpdating = false;
};
