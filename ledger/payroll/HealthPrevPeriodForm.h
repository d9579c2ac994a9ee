#pragma once

#include "BaseForm.h"
#include "HealthContribution.h"

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TBooksFrame;
class TPartnersListFrame;
class UiServices;

namespace Lgdataspace {
class TBook;
class TBooksList;
} // namespace Lgdataspace

// "Dane z poprzednich okresów": the figures of the month before the one computed that the open
// book does not hold (the December before a January, the month before a book begun during the
// year), typed in or taken from another book of that year.
class THealthPrevPeriodWnd : public TBaseForm
{
    Q_OBJECT
public:
    // Every book of the open data set; the window owns what it answers.
    using BooksLoader = std::function<std::unique_ptr<Lgdataspace::TBooksList>()>;

    THealthPrevPeriodWnd(UiServices& ui, BooksLoader loadBooks, QWidget* parent = nullptr);
    ~THealthPrevPeriodWnd() override;

    virtual void UpdateControls();
    virtual void UpdatePartners();
    virtual void BooksChanged();
    virtual void LoadData();
    virtual void StoreData();

    void BOKClick();
    void BCancelClick();
    void BFromBookClick();

    // Set by the caller before LoadData; not owned.
    Lgdataspace::THealthPrevPeriodData* Data = nullptr;

    QLabel* Label1;
    QLineEdit* ERevenues;
    QLineEdit* ECosts;
    QLineEdit* EStockTaking;
    QLineEdit* ESkipFromHealth;
    QLineEdit* EPaidRetirement;
    QLabel* LStockTaking;
    TBooksFrame* BooksFrame;
    QLabel* LPartnersList;
    TPartnersListFrame* PartnersListFrame;
    QPushButton* BFromBook;
    QPushButton* BOK;
    QPushButton* BCancel;

private:
    int CheckedCount() const;
    Lgdataspace::TBook* FirstCheckedBook() const;
    UiServices& FUi;
    BooksLoader FLoadBooks;
    std::unique_ptr<Lgdataspace::TBooksList> FBooks;
};
