#pragma once

#include "JpkParametersPages.h"
#include "JpkPeriodParametersWnd.h"
#include "JpkVatGui.h"

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TBooksFrame;
class TCalendarWnd;
class TJpkV7PeriodNotice;
class TMySettings;

// "Nowy JPK-VAT": the first window of every JPK_VAT attempt. The month or quarter, the VAT books,
// a first filing or a numbered correction, and the taxpayer of the header from the company data
// of the settings; "Utwórz" hands the checked books to the driver by id. The period and purpose
// stay as the user left them for the program's life; the taxpayer's edits are never saved.
class TNewJpkVatWnd : public TJpkPeriodParametersWnd<JpkVatParametersView>
{
public:
    TNewJpkVatWnd(UiServices& ui, TCalendarWnd& calendar, TMySettings& settings,
                  QWidget* parent = nullptr);
    ~TNewJpkVatWnd() override;

    virtual void UpdateControls();
    virtual void LoadBooks();
    virtual void BooksChanged();
    virtual void OnYearChanging(short& newYear);
    virtual bool GetQuarterly() const;
    virtual void ShowCompany();
    virtual void StoreCompany();
    int GetCorrectionNo() const override;
    void Prepare() override;
    void SetSelectedBooks(Lgdataspace::TBooksList* books) override;

    void BCreateClick();
    void BCancelClick();
    void reject() override { BCancelClick(); }

    bool Prepared = false;
    Lgdataspace::TBooksList* SelectedBooks = nullptr; // the driver's
    std::unique_ptr<Lgdataspace::TBooksList> AllBooks;
    // Where the books come from: the open company unless replaced (the tests hand in their own).
    std::function<std::unique_ptr<Lgdataspace::TBooksList>()> ReadBooks;

    QTabWidget* PageControl;
    QWidget* TSGeneral;
    QWidget* TSCompany;
    TBooksFrame* BooksFrame;
    QRadioButton* RBDeclaration;
    QLabel* LCorrectionNo;
    QComboBox* CBCorrectionNo;
    QRadioButton* RBPerson;
    QRadioButton* RBPartnership;
    QLineEdit* EFullName;
    QLineEdit* EFirstName;
    QLineEdit* ELastName;
    QLineEdit* EVatid;
    QLineEdit* EEmail;
    TJpkV7PeriodNotice* JpkV7PeriodNotice;
    QPushButton* BCreate;
    QPushButton* BCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    JpkTaxpayerEdits TaxpayerEdits() const;

    TMySettings& FSettings;
    // The period opens on the default month at the first showing; later ones keep the user's.
    bool FPeriodShown = false;
};
