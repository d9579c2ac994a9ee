#pragma once

#include "BaseForm.h"

#include "DateTime.h"

#include <memory>

class QLineEdit;
class QPushButton;
class QRadioButton;
class TBooksFrame;
class TJpkV7PeriodNotice;
class TCalendarWnd;
class TMySettings;
class TTaxationPeriodFrame;
class UiServices;
struct MySettingsValues;

namespace Lgdataspace {
class TBooksList;
}

// The office a new declaration is addressed to: the one set for the declarations, else the one
// the JPK_V7 files go to, by its name.
QString Vat7TaxOfficeOf(const MySettingsValues& settings);

// "Nowa deklaracja VAT7/7K": the period, the books with the VAT settlement, the tax office and
// the purpose of a new declaration. It computes nothing; its caller reads the choices.
class TVat7CreateWnd : public TBaseForm
{
    Q_OBJECT
public:
    TVat7CreateWnd(UiServices& ui, TCalendarWnd& calendar, TMySettings& settings,
                   QWidget* parent = nullptr);
    ~TVat7CreateWnd() override;

    virtual QString GetTaxOffice() const;
    virtual bool IsDeclaration() const;
    virtual bool IsCorrection() const;
    virtual TDateTime GetDateFrom() const;
    virtual TDateTime GetDateTo() const;
    virtual void PeriodYearChanging(short& newYear);
    // The books come from the open company unless replaced (the tests hand in their own).
    virtual void LoadBooks();
    virtual void BooksChanged();
    virtual void UpdateButtons();

    void BCreateClick();
    void BCancelClick();

    // Filled with one entry per checked book, carrying only its id. Not owned.
    Lgdataspace::TBooksList* FResultBooks = nullptr;
    std::unique_ptr<Lgdataspace::TBooksList> FBooks;
    std::function<std::unique_ptr<Lgdataspace::TBooksList>()> ReadBooks;

    TTaxationPeriodFrame* TaxationPeriodFrame;
    TJpkV7PeriodNotice* JpkV7PeriodNotice;
    TBooksFrame* BooksFrame;
    QLineEdit* ETaxOffice;
    QRadioButton* RBDeclaration;
    QRadioButton* RBCorrection;
    QPushButton* BCreate;
    QPushButton* BCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    UiServices& FUi;
    TMySettings& FSettings;
    // The period opens on the default month once; later showings keep the user's period.
    bool FPeriodShown = false;
};
