#pragma once

#include "BaseForm.h"
#include "DateTime.h"

#include <cstdint>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class TBooksFrame;
class TCalendarWnd;
class TTaxationPeriodFrame;
class UiServices;

namespace Lgdataspace {
class TBooksList;
}

// "Nowy rejestr VAT": what the next VAT register holds (kind, settlement period, transactions,
// source books, book positions). Made once and reused; the register's query reads the answers
// every time it runs.
class TNewVatRegisterWnd : public TBaseForm
{
    Q_OBJECT
public:
    TNewVatRegisterWnd(UiServices& ui, TCalendarWnd& calendar, QWidget* parent = nullptr);
    ~TNewVatRegisterWnd() override;

    virtual int SelectedKind() const; // 1 sales, 2 purchases, 0 none chosen
    virtual void UpdateControls();
    virtual void SetDefaultTransactions();
    virtual void LoadBooks();
    virtual unsigned TransactionMask() const;
    virtual int Kind() const { return SelectedKind(); }
    virtual int BookCount() const;
    virtual unsigned BookIdAt(int index) const; // 0 past the ticked books
    virtual void BookCheckChanged() { UpdateControls(); }
    virtual void BooksChanged() { UpdateControls(); }
    virtual void YearChanging(int year);
    virtual TDateTime PeriodStart() const;
    virtual TDateTime PeriodEnd() const;
    virtual int PeriodNumber() const;
    virtual int PeriodYear() const;
    virtual bool IsQuarterly() const;
    virtual bool ShowBookItemPos() const;

    void CBTypeSelect();
    void FormShow();
    void BCreateClick();
    void BCancelClick();

    QGroupBox* GroupBox1;
    QComboBox* CBType;
    QGroupBox* GBPeriod;
    TTaxationPeriodFrame* TaxationPeriodFrame;
    QGroupBox* GBTransactions;
    QCheckBox* CBSprzedazKraj;
    QCheckBox* CBSprzedazZagranica;
    QCheckBox* CBWDT;
    QCheckBox* CBEksport;
    QCheckBox* CBWNT;
    QCheckBox* CBImportTowarow;
    QCheckBox* CBImportUslug;
    QCheckBox* CBSprzedazNabywcaPodatnik;
    QCheckBox* CBNabycieSrodkowTrwalych;
    QCheckBox* CBNabycieNabywcaPodatnik;
    QCheckBox* CBNabyciePozostale;
    QGroupBox* GroupBox2;
    TBooksFrame* BooksFrame;
    QCheckBox* CBShowBookItemPos;
    QPushButton* BCancel;
    QPushButton* BCreate;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Lgdataspace::TBooksList> FBooks;
    UiServices& FUi;
    // The period opens on the default month once; later showings keep the user's period.
    bool FPeriodShown = false;
};
