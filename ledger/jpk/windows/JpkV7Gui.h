#pragma once

#include "Book.h"
#include "CommonContainer.h"
#include "DateTime.h"
#include "EwBook.h"
#include "JpkCreationDriver.h"
#include "JpkV7Tables.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class QWidget;
class TXsdElement;
class TXsdValue;
class UiServices;
class XsdLines;

namespace Lgdataspace {
class TBookItem;
class TCompany;
class TVatRecord;
} // namespace Lgdataspace

// What the JPK_V7 creation asks of its windows. The program's windows implement these; a
// window's ShowModal shows it over parent and answers the platform's modal result (1 OK).

// The parameters window: period, scope, sources, tax office, purpose and taxpayer.
class JpkV7ParametersView
{
public:
    virtual ~JpkV7ParametersView() = default;
    // Reloads the books, the taxpayer and the saved JPK_V7 values; the period, scope, source and
    // purpose stay as the user left them.
    virtual void Prepare() = 0;
    // The lists that receive one item per checked book or record, carrying only its id; not
    // owned, null after Prepare.
    virtual void SetSelectedLists(Lgdataspace::TBooksList* books,
                                  Lgdataspace::TEwBooksList* ewBooks) = 0;
    virtual int ShowModal(QWidget* parent) = 0;
    // 0 the revenue-and-expense books, 1 the lump-sum records.
    virtual int GetBooksKind() const = 0;
    virtual TDateTime GetDateFrom() const = 0;
    virtual TDateTime GetDateTo() const = 0;
    virtual int GetYear() const = 0;
    virtual int GetPeriodNo() const = 0;
    virtual int GetScope() const = 0;
    virtual bool IsCorrection() const = 0;
    virtual QString GetTaxOfficeCode() const = 0;
    // The window's own record, alive as long as the window.
    virtual const Lgdataspace::TCompany* GetCompany() const = 0;
};

// A record picker over the builder's collection: the user unchecks what stays out of the file.
template <typename T> class JpkV7PickerView
{
public:
    virtual ~JpkV7PickerView() = default;
    // Borrowed until the next call; ApplySelection removes the unchecked entries from it.
    virtual void SetEntries(BorrowingContainer<T>* entries) = 0;
    virtual void FillResult() = 0;
    virtual void ReloadResults() = 0;
    virtual int ShowModal(QWidget* parent) = 0;
    virtual void ApplySelection() = 0;
};

// The declaration window of one schema version.
class JpkV7DeclarationView
{
public:
    virtual ~JpkV7DeclarationView() = default;
    // The version's declaration element of the binding being built; not owned.
    virtual void SetDeclaration(TXsdElement* declaration) = 0;
    virtual void LoadValues() = 0;
    virtual int ShowModal(QWidget* parent) = 0;
    // Writes every page into the declaration; unless skipCheck, false when "Pouczenia" is not
    // ticked (the window then tells the user).
    virtual bool StoreValues(bool skipCheck) = 0;
};

// Everything one creation works with; the views are the program's single instances.
struct JpkV7GuiParts
{
    UiServices& Ui;
    JpkV7ParametersView& Parameters;
    JpkV7PickerView<Lgdataspace::TBookItem>& ItemsPicker;
    JpkV7PickerView<Lgdataspace::TVatRecord>& VatRecordsPicker;
    // By schema version.
    std::array<JpkV7DeclarationView*, kJpkV7SchemaCount> Declarations{};
    JpkResultWindows Results;
    // Reads in full the books (or lump-sum records) whose items carry only their ids.
    std::function<void(Lgdataspace::TBooksList& books)> LoadBooks;
    std::function<void(Lgdataspace::TEwBooksList& ewBooks)> LoadEwBooks;
    // The product name and the file version, joined by one blank.
    QString SystemName;
};

// The schema version of a file whose period starts on start: before 2022 version 1, until 2025
// version 2, January 2026 under scopes 1 to 4 version 2, later version 3.
JpkV7Schema JpkV7SchemaOf(TDateTime start, int scope);

struct JpkV7Dates
{
    TDateTime From = 0;
    TDateTime To = 0;
};
// The days whose records go into the file: the quarter's months for the scopes 4 to 6, the
// period (start, end) otherwise.
JpkV7Dates JpkV7DatesOf(int scope, TDateTime start, TDateTime end);

// The scope after the period frame turned to monthly or quarterly mode: a quarterly scope in
// monthly mode becomes 3, a monthly one in quarterly mode 8, any other stays.
int JpkV7ScopeForPeriodMode(bool quarterly, int scope);
// The taxpayer data a file needs are missing: the NIP, the e-mail, a partnership's full name or
// a person's first or last name (blank counts as missing).
bool JpkV7TaxpayerIncomplete(const Lgdataspace::TCompany& company);

// "JPK-V7M_03_2026.xml", "JPK-V7K_01_2026.xml".
QString JpkV7DefaultFileName(int scope, int periodNo, int year);

// One creation of a JPK_V7M or JPK_V7K file, from the parameters window to the saved file. Every
// refusal after the parameters window shows that window again with its entries kept.
class TJpkV7Gui : public JpkCreationDriver
{
public:
    explicit TJpkV7Gui(JpkV7GuiParts parts);
    ~TJpkV7Gui() override;

    virtual void IgnoreInvalidValue(TXsdValue* value, const QString& text, bool& raise);
    virtual void SelectItems(BorrowingContainer<Lgdataspace::TBookItem>& items, bool& cancel);
    virtual void SelectVatRecords(BorrowingContainer<Lgdataspace::TVatRecord>& records,
                                  bool& cancel);
    virtual void EditDeclaration_v1_0(TXsdElement& element, bool& cancel);
    virtual void EditDeclaration_v2_0(TXsdElement& element, bool& cancel);
    virtual void EditDeclaration_v3_0(TXsdElement& element, bool& cancel);

protected:
    void Prepare() override;
    bool BeginAttempt() override;
    bool Build(XsdLines& xml) override;
    QString DefaultFileName() const override;
    void EndAttempt() override;

private:
    template <JpkV7Schema S> bool BuildVersion(XsdLines& xml);
    template <typename T>
    void Select(JpkV7PickerView<T>& picker, BorrowingContainer<T>& entries, bool& cancel);
    void EditDeclaration(JpkV7Schema schema, TXsdElement& element, bool& cancel);

    JpkV7GuiParts FParts;
    // The attempt's lists: the checked books, or the checked lump-sum records, read in full.
    std::unique_ptr<Lgdataspace::TBooksList> FBooks;
    std::unique_ptr<Lgdataspace::TEwBooksList> FEwBooks;
    bool FLumpSum = false;
};
