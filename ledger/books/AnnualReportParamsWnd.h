#pragma once

#include "BaseForm.h"

#include <cstdint>
#include <memory>
#include <vector>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class TBooksFrame;
class TPartnersListFrame;
class UiServices;

namespace Lgdataspace {
class TBook;
class TBooksList;
} // namespace Lgdataspace

// "Raport roczny PKPiR": the books, the partner and the options of the yearly report. Opened for
// one book (FBook set; the books group is hidden) or with a choice of books of one year.
class TAnnualReportParamsWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TAnnualReportParamsWnd(UiServices& ui, QWidget* parent = nullptr);
    ~TAnnualReportParamsWnd() override;

    virtual void UpdateControls();
    virtual bool IsPartnerSelected() const;
    virtual std::uint32_t SelectedPartnerId() const;
    virtual void LoadBooks();
    virtual void LoadPartners();
    virtual Lgdataspace::TBook* BookAt(int index) const;
    virtual std::uint32_t BookIdAt(int index) const;
    virtual int BookCount() const;
    virtual bool IsPartnership() const;
    virtual void BooksChanged();
    virtual void BookCheckChanged();
    virtual bool BooksValid() const;
    virtual bool ShowContributions() const;
    virtual bool ClosedMonthsOnly() const;
    virtual bool IncludeStockTakings() const;
    // Books, partners, then the controls' states.
    virtual void Prepare();

    Lgdataspace::TBook* FBook = nullptr; // the caller's; null for a choice of books

    QGroupBox* GBPartnership;
    QRadioButton* RBTotal;
    QRadioButton* RBSelectedPartner;
    TPartnersListFrame* PartnersFrame;
    QGroupBox* GBBooks;
    TBooksFrame* BooksFrame;
    QCheckBox* CBShowContributions;
    QCheckBox* CBClosedMonthsOnly;
    QCheckBox* CBIncludeStockTakings;
    QPushButton* BOK;
    QPushButton* BCancel;

    // FBook alone when the caller set it, else the books checked in the frame.
    std::vector<const Lgdataspace::TBook*> ChosenBooks() const;

private:
    UiServices& FUi;
    std::unique_ptr<Lgdataspace::TBooksList> FBooks;
};
