/*
 * Runs one attempt at a JPK_V7 file between the parameters window, the record builders and the
 * windows that ask the user. BeginAttempt has the parameters window fill the attempt's lists and
 * loads the chosen kind in full; Build picks the schema version, and BuildVersion runs that
 * version's builder on a binding of its own. The builder calls back into this class while it
 * works, to show a record picker or the declaration window. Those callbacks refuse by setting
 * cancel to true and otherwise leave it as they got it.
 */
#include "JpkV7Gui.h"

#include "Book.h"
#include "BookItem.h"
#include "Company.h"
#include "EwBook.h"
#include "JpkV7Builder.h"
#include "JpkV7Registers.h"
#include "MessageBoxes.h"
#include "UiServices.h"
#include "VatRecord.h"
#include "XsdDocument.h"
#include "XsdElement.h"
#include "XsdLines.h"
#include "XsdStructure.h"
#include "XsdValue.h"

#include <QScopeGuard>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// The same day of the month months later (the last day when the month is shorter).
TDateTime AddMonths(TDateTime date, int months)
{
    // Months are counted through from year 0 with January as 0, so the year carries over by
    // division: November 2025 plus 2 is 2025 * 12 + 10 + 2 = 24312, which gives year 2026 and
    // month 0 + 1, January.
    const DateParts d = DecodeDate(date);
    const int index = d.Year * 12 + (d.Month - 1) + months;
    const int year = index / 12;
    const int month = index % 12 + 1;
    return EncodeDate(year, month, std::min(int(d.Day), DaysInAMonth(year, month)));
}

} // namespace

JpkV7Schema JpkV7SchemaOf(TDateTime start, int scope)
{
    const DateParts d = DecodeDate(start);
    if (d.Year < 2022)
        return JpkV7Schema::V1;
    if (d.Year < 2026)
        return JpkV7Schema::V2;
    // The scope matters only here: for a quarter starting on 1 January 2026, scope 4 covers
    // January and stays with version 2, while scopes 5 and 6 cover February and March and go on to
    // version 3, though start is the same.
    if (d.Year == 2026 && d.Month == 1 && scope >= 1 && scope <= 4)
        return JpkV7Schema::V2;
    return JpkV7Schema::V3;
}

JpkV7Dates JpkV7DatesOf(int scope, TDateTime start, TDateTime end)
{
    switch (scope) {
    case 4:
        // One day before the same day of the next month. For a start on 1 January 2026, scope 4
        // gives 1 to 31 January, scope 5 gives 1 to 28 February, and scope 6 runs from 1 March to
        // the given end.
        return {start, AddMonths(start, 1) - 1};
    case 5:
        return {AddMonths(start, 1), AddMonths(start, 2) - 1};
    case 6:
        return {AddMonths(start, 2), end};
    default:
        return {start, end};
    }
}

int JpkV7ScopeForPeriodMode(bool quarterly, int scope)
{
    if (!quarterly && IsJpkV7KPeriodKind(scope))
        return 3;
    if (quarterly && IsJpkV7MPeriodKind(scope))
        return 8;
    return scope;
}

bool JpkV7TaxpayerIncomplete(const TCompany& company)
{
    return TrimJpkV7Text(company.Email.GetAsString()).isEmpty() || JpkTaxpayerIncomplete(company);
}

QString JpkV7DefaultFileName(int scope, int periodNo, int year)
{
    const QString form = IsJpkV7KPeriodKind(scope) ? u"JPK-V7K"_s : u"JPK-V7M"_s;
    return form + u'_' + QString::number(periodNo).rightJustified(2, u'0') + u'_' +
           QString::number(year) + u".xml"_s;
}

// The base is initialised before FParts, so it reads Ui and Results while parts is still whole;
// the move comes after.
TJpkV7Gui::TJpkV7Gui(JpkV7GuiParts parts)
    : JpkCreationDriver(parts.Ui, parts.Results), FParts(std::move(parts))
{}

TJpkV7Gui::~TJpkV7Gui() = default;

void TJpkV7Gui::IgnoreInvalidValue(TXsdValue*, const QString&, bool& raise)
{
    // Stands in for OnInvalidValue while a declaration window is open; see EditDeclaration.
    raise = false;
}

template <typename T>
void TJpkV7Gui::Select(JpkV7PickerView<T>& picker, BorrowingContainer<T>& entries, bool& cancel)
{
    // The builder runs under the wait cursor; the user is asked under the arrow.
    const ArrowCursor arrow(FParts.Ui);
    // The question comes only for an empty collection. A yes still opens the picker, with nothing
    // in it; a no returns before the picker has been given the entries.
    if (entries.Count() == 0 &&
        !ConfirmMsg(FParts.Ui, u"W zdefiniowanym zakresie danych nie znaleziono żadnych "
                               "księgowań. Czy mimo to kontynuować tworzenie \"pustego\" "
                               "JPK-V7?"_s)) {
        cancel = true;
        return;
    }
    // The picker needs the entries before it can fill and show its list, and still needs them in
    // ApplySelection. They are taken back last, after OK and after a cancel alike, because the
    // picker outlives the builder's collection.
    picker.SetEntries(&entries);
    picker.FillResult();
    picker.ReloadResults();
    const int result = picker.ShowModal(Parent);
    if (result == kIdOk)
        picker.ApplySelection();
    else
        cancel = true;
    picker.SetEntries(nullptr);
}

void TJpkV7Gui::SelectItems(BorrowingContainer<TBookItem>& items, bool& cancel)
{
    Select(FParts.ItemsPicker, items, cancel);
}

void TJpkV7Gui::SelectVatRecords(BorrowingContainer<TVatRecord>& records, bool& cancel)
{
    Select(FParts.VatRecordsPicker, records, cancel);
}

void TJpkV7Gui::EditDeclaration(JpkV7Schema schema, TXsdElement& element, bool& cancel)
{
    // A version without a window is no refusal: the declaration goes on as the builder computed
    // it.
    JpkV7DeclarationView* window = FParts.Declarations[std::size_t(schema)];
    if (!window)
        return;
    const ArrowCursor arrow(FParts.Ui);
    TXsdStructure& binding = *element.Structure();
    // Values typed while the window is open are not reported; what is still refused when the
    // window's values are stored after OK is.
    binding.OnInvalidValue = [this](TXsdValue* v, const QString& t, bool& r) {
        IgnoreInvalidValue(v, t, r);
    };
    int result = 0;
    {
        // Runs however the block is left, by an exception too. The reporting handler is back
        // before StoreValues is called below, and the window does not keep a pointer into a
        // binding that lives only as long as BuildVersion.
        const auto restore = qScopeGuard([&] {
            binding.OnInvalidValue = [this](TXsdValue* v, const QString& t, bool& r) {
                OnInvalidValue(v, t, r);
            };
            window->SetDeclaration(nullptr);
        });
        window->SetDeclaration(&element);
        window->LoadValues();
        result = window->ShowModal(Parent);
    }
    if (result == kIdOk) {
        // The guard has already taken the element from the window, so it is set again for this
        // last store. The store is made with skipCheck, so the "Pouczenia" tick is not asked for
        // here.
        window->SetDeclaration(&element);
        window->StoreValues(true);
        window->SetDeclaration(nullptr);
    } else {
        cancel = true;
    }
}

void TJpkV7Gui::EditDeclaration_v1_0(TXsdElement& element, bool& cancel)
{
    EditDeclaration(JpkV7Schema::V1, element, cancel);
}

void TJpkV7Gui::EditDeclaration_v2_0(TXsdElement& element, bool& cancel)
{
    EditDeclaration(JpkV7Schema::V2, element, cancel);
}

void TJpkV7Gui::EditDeclaration_v3_0(TXsdElement& element, bool& cancel)
{
    EditDeclaration(JpkV7Schema::V3, element, cancel);
}

template <JpkV7Schema S> bool TJpkV7Gui::BuildVersion(XsdLines& xml)
{
    const JpkV7ParametersView& window = FParts.Parameters;
    JpkV7Binding<S> binding;
    binding.Initialize();
    ReportInvalidValues(binding);
    // The builder gets one source at most: the list of the kind not chosen is passed as null, not
    // as an empty list.
    TBooksList* const books = FLumpSum ? nullptr : FBooks.get();
    TEwBooksList* const ewBooks = FLumpSum ? FEwBooks.get() : nullptr;
    const int scope = window.GetScope();
    const JpkV7Dates dates = JpkV7DatesOf(scope, window.GetDateFrom(), window.GetDateTo());
    // The three parameter structs are separate types that share these member names, so a generic
    // lambda fills them all. Members named differently from version to version, such as Quarter
    // and PeriodNo, are set in the branches.
    const auto fill = [&](auto& p) {
        p.Books = books;
        p.EwBooks = ewBooks;
        p.DateFrom = dates.From;
        p.DateTo = dates.To;
        p.Year = window.GetYear();
        p.Correction = window.IsCorrection();
        p.TaxOfficeCode = window.GetTaxOfficeCode();
        p.Company = window.GetCompany();
        p.SystemName = FParts.SystemName;
    };
    const auto declaration = [this](TXsdElement& element, bool& cancel) {
        EditDeclaration(S, element, cancel);
    };
    bool built = false;
    {
        const WaitCursor wait(Ui());
        // Only the branch of S is compiled, so &binding has to fit the parameters of that one
        // version.
        if constexpr (S == JpkV7Schema::V1) {
            TJpkV7_v1_0_Params p;
            fill(p);
            p.Quarter = window.GetPeriodNo();
            p.PeriodKind = scope;
            p.OnSelectItems = [this](BorrowingContainer<TBookItem>& items, bool& cancel) {
                SelectItems(items, cancel);
            };
            p.OnDeclaration = declaration;
            p.Structure = &binding;
            built = BuildJpkV7_v1_0(&p);
        } else if constexpr (S == JpkV7Schema::V2) {
            TJpkV7_v2_0_Params p;
            fill(p);
            p.Quarter = window.GetPeriodNo();
            p.PeriodKind = scope;
            p.OnSelectVatRecords = [this](BorrowingContainer<TVatRecord>& records, bool& cancel) {
                SelectVatRecords(records, cancel);
            };
            p.OnDeclaration = declaration;
            p.Structure = &binding;
            built = BuildJpkV7_v2_0(&p);
        } else {
            TJpkV7_v3_0_Params p;
            fill(p);
            p.PeriodNo = window.GetPeriodNo();
            p.Scope = scope;
            p.OnSelect = [this](BorrowingContainer<TVatRecord>& records, bool& cancel) {
                SelectVatRecords(records, cancel);
            };
            p.OnDeclaration = declaration;
            p.Document = &binding;
            built = BuildJpkV7_v3_0(p);
        }
    }
    // xml is written only after the builder has succeeded; a refused or cancelled build leaves it
    // untouched.
    if (built)
        binding.Document()->SaveToStrings(xml);
    return built;
}

void TJpkV7Gui::Prepare()
{
    FParts.Parameters.Prepare();
}

bool TJpkV7Gui::BeginAttempt()
{
    JpkV7ParametersView& window = FParts.Parameters;
    // Each attempt starts with new, empty lists. The window must have them before it is shown, as
    // it puts the checked books or records into them.
    FBooks = std::make_unique<TBooksList>();
    FEwBooks = std::make_unique<TEwBooksList>();
    window.SetSelectedLists(FBooks.get(), FEwBooks.get());
    if (window.ShowModal(Parent) != kIdOk)
        return false;
    // Read once, after OK: the flag decides both which list is loaded here and which one
    // BuildVersion passes on. Until the load, the items carry only their ids.
    FLumpSum = window.GetBooksKind() == 1;
    if (FLumpSum) {
        if (FParts.LoadEwBooks)
            FParts.LoadEwBooks(*FEwBooks);
    } else if (FParts.LoadBooks) {
        FParts.LoadBooks(*FBooks);
    }
    return true;
}

bool TJpkV7Gui::Build(XsdLines& xml)
{
    const JpkV7ParametersView& window = FParts.Parameters;
    switch (JpkV7SchemaOf(window.GetDateFrom(), window.GetScope())) {
    case JpkV7Schema::V1:
        return BuildVersion<JpkV7Schema::V1>(xml);
    case JpkV7Schema::V2:
        return BuildVersion<JpkV7Schema::V2>(xml);
    case JpkV7Schema::V3:
        return BuildVersion<JpkV7Schema::V3>(xml);
    }
    return false;
}

QString TJpkV7Gui::DefaultFileName() const
{
    const JpkV7ParametersView& window = FParts.Parameters;
    return JpkV7DefaultFileName(window.GetScope(), window.GetPeriodNo(), window.GetYear());
}

void TJpkV7Gui::EndAttempt()
{
    // The window only borrows the lists, so it must let go of them before they are freed.
    FParts.Parameters.SetSelectedLists(nullptr, nullptr);
    FBooks.reset();
    FEwBooks.reset();
}
