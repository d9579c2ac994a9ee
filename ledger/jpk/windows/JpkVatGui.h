#pragma once

#include "Book.h"
#include "DateTime.h"
#include "JpkCreationDriver.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;
class UiServices;

namespace Lgdataspace {
class TCompany;
} // namespace Lgdataspace

// The parameters window of the JPK_VAT creation: the month or quarter, the source books, the
// purpose and the taxpayer of the header. Its ShowModal shows it over parent and answers the
// platform's modal result (1 OK).
class JpkVatParametersView
{
public:
    virtual ~JpkVatParametersView() = default;
    // Reloads the books and the taxpayer of the settings; the period and purpose stay as the
    // user left them.
    virtual void Prepare() = 0;
    // The list that receives one item per checked book, carrying only its id; not owned, null
    // after Prepare.
    virtual void SetSelectedBooks(Lgdataspace::TBooksList* books) = 0;
    virtual int ShowModal(QWidget* parent) = 0;
    // The first and last day of the month or quarter.
    virtual TDateTime GetDateFrom() const = 0;
    virtual TDateTime GetDateTo() const = 0;
    // The month 1-12 or the quarter 1-4.
    virtual int GetPeriodNo() const = 0;
    virtual int GetYear() const = 0;
    virtual bool IsCorrection() const = 0;
    // Also when the file is no correction; the builder then leaves it unread.
    virtual int GetCorrectionNo() const = 0;
    // The window's own record, alive as long as the window.
    virtual const Lgdataspace::TCompany* GetCompany() const = 0;
};

// Everything one creation works with; the window is the program's single instance.
struct JpkVatGuiParts
{
    UiServices& Ui;
    JpkVatParametersView& Parameters;
    JpkResultWindows Results;
    // Reads in full the books whose items carry only their ids.
    std::function<void(Lgdataspace::TBooksList& books)> LoadBooks;
    // The product name and the file version, joined by one blank.
    QString SystemName;
    // Opens the JPK_V7 window, which the parameters window offers for a period filed through it.
    std::function<void()> OpenJpkV7 = {};
};

// "JPK_VAT_03_2024.xml": the month or the quarter and the year.
QString JpkVatDefaultFileName(int periodNo, int year);

// One creation of a JPK_VAT(3) file of the checked VAT books, from the parameters window to the
// saved file.
class TJpkVatGui : public JpkCreationDriver
{
public:
    explicit TJpkVatGui(JpkVatGuiParts parts);
    ~TJpkVatGui() override;

protected:
    void Prepare() override;
    bool BeginAttempt() override;
    bool Build(XsdLines& xml) override;
    QString DefaultFileName() const override;
    void EndAttempt() override;

private:
    JpkVatGuiParts FParts;
    // The attempt's books, read in full; the file is made even when none is left.
    std::unique_ptr<Lgdataspace::TBooksList> FBooks;
};
