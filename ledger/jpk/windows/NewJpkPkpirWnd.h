#pragma once

#include "BaseForm.h"
#include "JpkPkpirGui.h"

#include <functional>
#include <memory>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TBooksFrame;
class TCalendarWnd;
class TJpkTaxOfficeFrame;
class TMySettings;
class TTDateFrame;
struct ReportMonth;

// "Nowy JPK-PKPIR": the first window of every JPK_PKPIR attempt. The range, exactly one source
// book, the tax office and the taxpayer of the header, filled from the first checked book;
// "Dalej >>" hands the book to the driver by id and keeps the office in the settings. The range
// stays as the user left it for the program's life.
class TNewJpkPkpirWnd : public TBaseForm, public JpkPkpirParametersView
{
public:
    TNewJpkPkpirWnd(UiServices& ui, TCalendarWnd& calendar, TMySettings& settings,
                    QWidget* parent = nullptr);
    ~TNewJpkPkpirWnd() override;

    TDateTime GetDateFrom() const override;
    TDateTime GetDateTo() const override;
    QString GetTaxOfficeCode() const override;
    QString GetFullName() const override;
    QString GetNip() const override;
    QString GetRegon() const override;
    QString GetVoivodship() const override;
    QString GetCounty() const override;
    QString GetCommune() const override;
    QString GetStreet() const override;
    QString GetHouseNo() const override;
    QString GetFlatNo() const override;
    QString GetCity() const override;
    QString GetPostalCode() const override;
    QString GetPostOffice() const override;
    virtual void UpdateButtons();
    virtual void LoadBooks();
    virtual void FillCompanyFromBook();
    virtual void ClearCompany();
    virtual void LoadTaxOffice();
    virtual void SaveTaxOffice();
    virtual void BooksChanged();
    virtual void BeginDateChanged();
    virtual void EndDateChanged();
    void Prepare() override;
    void SetSelectedBooks(Lgdataspace::TBooksList* books) override;
    int ShowModal(QWidget* parent) override;

    void BNextClick();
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
    TTDateFrame* BeginDateFrame;
    TTDateFrame* EndDateFrame;
    TBooksFrame* BooksFrame;
    TJpkTaxOfficeFrame* JpkTaxOfficeFrame;
    QRadioButton* RBDeclaration;
    QRadioButton* RBCorrection;
    QLineEdit* EFullName;
    QLineEdit* ENIP;
    QLineEdit* EREGON;
    QLineEdit* EState;
    QLineEdit* EVoivodship;
    QLineEdit* ECounty;
    QLineEdit* ECommune;
    QLineEdit* EStreet;
    QLineEdit* EHouse;
    QLineEdit* EFlat;
    QLineEdit* ECity;
    QLineEdit* EZip;
    QLineEdit* EPost;
    QPushButton* BNext;
    QPushButton* BCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // From the first to the last day of the month.
    void ShowMonthRange(ReportMonth month);

    UiServices& FUi;
    TMySettings& FSettings;
    // The range opens on the default month once; later creations keep the user's range.
    bool FPeriodShown = false;
};
