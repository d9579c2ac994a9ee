#pragma once

#include "Book.h"
#include "DateTime.h"
#include "JpkCreationDriver.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;
class UiServices;

// The parameters window of the JPK_PKPIR creation: the range, the one source book, the tax
// office and the taxpayer of the header. Its ShowModal shows it over parent and answers the
// platform's modal result (1 OK).
class JpkPkpirParametersView
{
public:
    virtual ~JpkPkpirParametersView() = default;
    // Reloads the books and the taxpayer from the first checked book and selects the saved
    // office; the range stays as the user left it.
    virtual void Prepare() = 0;
    // The list that receives one item per checked book, carrying only its id; not owned, null
    // after Prepare.
    virtual void SetSelectedBooks(Lgdataspace::TBooksList* books) = 0;
    virtual int ShowModal(QWidget* parent) = 0;
    virtual TDateTime GetDateFrom() const = 0;
    virtual TDateTime GetDateTo() const = 0;
    // Empty when no office is chosen.
    virtual QString GetTaxOfficeCode() const = 0;
    // The texts of the header as the file takes them: trimmed, the NIP of its letters and
    // digits, the REGON of its digits only.
    virtual QString GetFullName() const = 0;
    virtual QString GetNip() const = 0;
    virtual QString GetRegon() const = 0;
    virtual QString GetVoivodship() const = 0;
    virtual QString GetCounty() const = 0;
    virtual QString GetCommune() const = 0;
    virtual QString GetStreet() const = 0;
    virtual QString GetHouseNo() const = 0;
    virtual QString GetFlatNo() const = 0;
    virtual QString GetCity() const = 0;
    virtual QString GetPostalCode() const = 0;
    virtual QString GetPostOffice() const = 0;
};

// Everything one creation works with; the window is the program's single instance.
struct JpkPkpirGuiParts
{
    UiServices& Ui;
    JpkPkpirParametersView& Parameters;
    JpkResultWindows Results;
    // Reads in full the books whose items carry only their ids.
    std::function<void(Lgdataspace::TBooksList& books)> LoadBooks;
};

// "JPK_PKPIR_2024-01-01_2024-12-31.xml".
QString JpkPkpirDefaultFileName(TDateTime from, TDateTime to);

// One creation of a JPK_PKPIR file of one book, from the parameters window to the saved file.
class TJpkPkpirGui : public JpkCreationDriver
{
public:
    explicit TJpkPkpirGui(JpkPkpirGuiParts parts);
    ~TJpkPkpirGui() override;

protected:
    void Prepare() override;
    bool BeginAttempt() override;
    bool Build(XsdLines& xml) override;
    QString DefaultFileName() const override;
    void EndAttempt() override;

private:
    JpkPkpirGuiParts FParts;
    // The attempt's book, read in full.
    std::unique_ptr<Lgdataspace::TBooksList> FBooks;
};
