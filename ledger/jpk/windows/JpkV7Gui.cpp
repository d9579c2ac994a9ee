#include "JpkV7Gui.h"

#include "Book.h"
#include "BookItem.h"
#include "Company.h"
#include "EwBook.h"
#include "Exception.h"
#include "JpkV7Builder.h"
#include "MessageBoxes.h"
#include "UiServices.h"
#include "VatRecord.h"
#include "XsdAtom.h"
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
    if (d.Year == 2026 && d.Month == 1 && scope >= 1 && scope <= 4)
        return JpkV7Schema::V2;
    return JpkV7Schema::V3;
}

JpkV7Dates JpkV7DatesOf(int scope, TDateTime start, TDateTime end)
{
    switch (scope) {
    case 4:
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
    const auto blank = [](const TStringProperty& text) {
        return text.GetAsString().trimmed().isEmpty();
    };
    if (blank(company.Vatid) || blank(company.Email))
        return true;
    if (company.Partnership.GetValue())
        return blank(company.FullName);
    return blank(company.FirstName) || blank(company.LastName);
}

QString JpkV7DefaultFileName(int scope, int periodNo, int year)
{
    const QString form = IsJpkV7KPeriodKind(scope) ? u"JPK-V7K"_s : u"JPK-V7M"_s;
    return form + u'_' + QString::number(periodNo).rightJustified(2, u'0') + u'_' +
           QString::number(year) + u".xml"_s;
}

QString JpkInvalidValueLine(const TXsdValue& value, const QString& text)
{
    const TXsdAtom* owner = value.Owner();
    const QString start = u"Nieprawidłowa lub niedopuszczalna wartość (\"%1\") "_s.arg(text);
    if (owner->GetKind() == 2)
        return start + u"atrybutu \"%1\" pola \"%2\" struktury JPK."_s.arg(
                           owner->Name(), owner->Parent() ? owner->Parent()->Name() : QString());
    return start + u"pola \"%1\" struktury JPK."_s.arg(owner->Name());
}

void SaveJpkXml(const XsdLines& lines, const QString& path)
{
    XsdFileLines file(path);
    for (const std::string& line : lines.Lines())
        file.AddLine(line);
    file.Commit();
}

TJpkV7Gui::TJpkV7Gui(JpkV7GuiParts parts) : FParts(std::move(parts))
{}

TJpkV7Gui::~TJpkV7Gui() = default;

void TJpkV7Gui::OnInvalidValue(TXsdValue* value, const QString& text, bool& raise)
{
    raise = false;
    if (FErrors && value)
        FErrors->append(JpkInvalidValueLine(*value, text));
}

void TJpkV7Gui::IgnoreInvalidValue(TXsdValue*, const QString&, bool& raise)
{
    raise = false;
}

template <typename T>
void TJpkV7Gui::Select(JpkV7PickerView<T>& picker, BorrowingContainer<T>& entries, bool& cancel)
{
    // The builder runs under the wait cursor; the user is asked under the arrow.
    const ArrowCursor arrow(FParts.Ui);
    if (entries.Count() == 0 &&
        !ConfirmMsg(FParts.Ui, u"W zdefiniowanym zakresie danych nie znaleziono żadnych "
                               "księgowań. Czy mimo to kontynuować tworzenie \"pustego\" "
                               "JPK-V7?"_s)) {
        cancel = true;
        return;
    }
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

template <JpkV7Schema S>
bool TJpkV7Gui::Build(TBooksList* books, TEwBooksList* ewBooks, XsdLines& xml)
{
    const JpkV7ParametersView& window = FParts.Parameters;
    JpkV7Binding<S> binding;
    binding.Initialize();
    binding.OnInvalidValue = [this](TXsdValue* v, const QString& t, bool& r) {
        OnInvalidValue(v, t, r);
    };
    const int scope = window.GetScope();
    const JpkV7Dates dates = JpkV7DatesOf(scope, window.GetDateFrom(), window.GetDateTo());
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
        const WaitCursor wait(FParts.Ui);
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
    if (built)
        binding.Document()->SaveToStrings(xml);
    return built;
}

TJpkV7Gui::Outcome TJpkV7Gui::Attempt()
{
    JpkV7ParametersView& window = FParts.Parameters;
    TBooksList books;
    TEwBooksList ewBooks;
    window.SetSelectedLists(&books, &ewBooks);
    const auto unset = qScopeGuard([&window] { window.SetSelectedLists(nullptr, nullptr); });
    if (window.ShowModal(Parent) != kIdOk)
        return Outcome::Left;
    const bool lumpSum = window.GetBooksKind() == 1;
    if (lumpSum) {
        if (FParts.LoadEwBooks)
            FParts.LoadEwBooks(ewBooks);
    } else if (FParts.LoadBooks) {
        FParts.LoadBooks(books);
    }
    FErrors = std::make_unique<QStringList>();

    XsdLines xml;
    TBooksList* const sourceBooks = lumpSum ? nullptr : &books;
    TEwBooksList* const sourceEwBooks = lumpSum ? &ewBooks : nullptr;
    bool built = false;
    switch (JpkV7SchemaOf(window.GetDateFrom(), window.GetScope())) {
    case JpkV7Schema::V1:
        built = Build<JpkV7Schema::V1>(sourceBooks, sourceEwBooks, xml);
        break;
    case JpkV7Schema::V2:
        built = Build<JpkV7Schema::V2>(sourceBooks, sourceEwBooks, xml);
        break;
    case JpkV7Schema::V3:
        built = Build<JpkV7Schema::V3>(sourceBooks, sourceEwBooks, xml);
        break;
    }
    if (!built)
        return Outcome::Retry;

    const JpkResultWindows& results = FParts.Results;
    if (!FErrors->isEmpty() && results.ShowReport && results.ShowReport(*FErrors, Parent) != kIdOk)
        return Outcome::Retry;
    if (results.ConfirmXml && results.ConfirmXml(xml, Parent) != kIdOk)
        return Outcome::Retry;

    FileDialogRequest request;
    request.FileName =
        JpkV7DefaultFileName(window.GetScope(), window.GetPeriodNo(), window.GetYear());
    request.DefaultExt = u"xml"_s;
    request.Filter = u"Dokumenty XML (*.xml)|*.xml|Wszystkie pliki (*.*)|*.*"_s;
    request.OverwritePrompt = true;
    const std::optional<FileDialogResult> chosen = FParts.Ui.SaveFile(request);
    if (!chosen || chosen->Files.isEmpty())
        return Outcome::Retry;
    try {
        const WaitCursor wait(FParts.Ui);
        SaveJpkXml(xml, chosen->Files.first());
    } catch (const Exception& e) {
        ErrorMsg(FParts.Ui, e.Message());
        return Outcome::Retry;
    }
    return Outcome::Saved;
}

bool TJpkV7Gui::Execute(QWidget* parent)
{
    Parent = parent;
    FParts.Parameters.Prepare();
    for (;;) {
        switch (Attempt()) {
        case Outcome::Left:
            return false;
        case Outcome::Saved:
            return true;
        case Outcome::Retry:
            break;
        }
    }
}
