#pragma once

#include "JpkParametersPages.h"
#include "JpkPeriodParametersWnd.h"
#include "JpkV7Gui.h"

#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class TBooksFrame;
class TCalendarWnd;
class TEwBooksFrame;
class TJpkTaxOfficeFrame;
class TJpkV7ScopeFrame;
class TMySettings;
class TTDateFrame;
class UiServices;

// "Nowy JPK-V7M/K": the first window of every JPK_V7 attempt. Period, scope, the books or
// lump-sum records, the tax office, the purpose and the taxpayer; "Dalej >>" hands the checked
// books to the driver by id and keeps the office, e-mail and telephone in the settings. The
// period, scope, source and purpose stay as the user left them for the program's life.
class TNewJpkV7Wnd : public TJpkPeriodParametersWnd<JpkV7ParametersView>
{
public:
    TNewJpkV7Wnd(UiServices& ui, TCalendarWnd& calendar, TMySettings& settings,
                 QWidget* parent = nullptr);
    ~TNewJpkV7Wnd() override;

    QString GetTaxOfficeCode() const override;
    virtual void UpdateControls();
    virtual void LoadBooks();
    virtual void LoadEwBooks();
    virtual void OnYearChanging(short& newYear);
    int GetScope() const override;
    virtual void ShowCompany();
    virtual void StoreCompany();
    virtual void LoadJpkSettings();
    virtual void SaveJpkSettings();
    virtual void OnScopeChanged();
    virtual void OnPeriodChanged();
    int GetBooksKind() const override;
    virtual void SetBooksKind(int kind);
    void Prepare() override;
    void SetSelectedLists(Lgdataspace::TBooksList* books,
                          Lgdataspace::TEwBooksList* ewBooks) override;

    void BCreateClick();
    void BCancelClick();
    void reject() override { BCancelClick(); }

    bool Prepared = false;
    Lgdataspace::TBooksList* SelectedBooks = nullptr;     // the driver's
    Lgdataspace::TEwBooksList* SelectedEwBooks = nullptr; // the driver's
    std::unique_ptr<Lgdataspace::TBooksList> AllBooks;
    std::unique_ptr<Lgdataspace::TEwBooksList> AllEwBooks;
    // Where the lists come from: the open company unless replaced (the tests hand in their own).
    std::function<std::unique_ptr<Lgdataspace::TBooksList>()> ReadBooks;
    std::function<std::unique_ptr<Lgdataspace::TEwBooksList>()> ReadEwBooks;

    QTabWidget* PageControl;
    QWidget* TSGeneral;
    QWidget* TSCompany;
    QToolButton* SBBooks;
    QToolButton* SBEwBooks;
    TBooksFrame* BooksFrame;
    TEwBooksFrame* EwBooksFrame;
    TJpkTaxOfficeFrame* JpkTaxOfficeFrame;
    QRadioButton* RBDeclaration;
    TJpkV7ScopeFrame* JpkV7ScopeFrame;
    QRadioButton* RBPerson;
    QRadioButton* RBPartnership;
    QLabel* LFullName;
    QLineEdit* EFullName;
    QLabel* LFirstName;
    QLineEdit* EFirstName;
    QLabel* LLastName;
    QLineEdit* ELastName;
    QLabel* LBirthDate;
    TTDateFrame* BirthDateFrame;
    QLineEdit* EVatid;
    QLineEdit* EEmail;
    QLineEdit* EPhone;
    QPushButton* BCreate;
    QPushButton* BCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The two pages and the groups of the first, each built from its tables.
    void BuildGeneralPage(UiServices& ui, TCalendarWnd& calendar);
    QGroupBox* BuildTaxOfficeGroup();
    QGroupBox* BuildSourcesGroup(UiServices& ui);
    void BuildTaxpayerPage(UiServices& ui, TCalendarWnd& calendar);
    JpkTaxpayerEdits TaxpayerEdits() const;

    void CheckYear(int year);
    bool FUpdating = false;
    // The period and the source open on their defaults at the first showing; later showings
    // keep the user's.
    bool FPeriodShown = false;
    TMySettings& FSettings;
};
