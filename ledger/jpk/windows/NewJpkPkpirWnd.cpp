/*
 * Collects the period, tax office, source book and taxpayer for a JPK_PKPIR file and offers them
 * through getters once the window closes with kIdOk. The checked books drive the rest: a changed
 * date checks the books of its year, and each change of the checks refills the taxpayer page and
 * the "Dalej >>" button. One table, kCompanyEdits, serves to create, fill and clear the taxpayer
 * edits. Prepare reloads the books and settings, and showEvent calls it if nobody has yet.
 * BNextClick checks the input and closes the window.
 */
#include "NewJpkPkpirWnd.h"

#include "AppSettings.h"
#include "Book.h"
#include "BookPickFrames.h"
#include "Company.h"
#include "DateUtils.h"
#include "InputGuard.h"
#include "InvoicingHelpers.h"
#include "JpkParametersPages.h"
#include "JpkTaxOfficeFrame.h"
#include "JpkV7Registers.h"
#include "MessageBoxes.h"
#include "NamedControls.h"
#include "ReportPeriodFrames.h"
#include "TDateFrame.h"
#include "UiServices.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// The taxpayer page: each edit with its label, its place in the two-column grid and the text of
// the book's taxpayer it shows (none for the country, which is always Poland).
struct CompanyEdit
{
    // A pointer to member, so one loop can both assign the window's edits and reach them later.
    QLineEdit* TNewJpkPkpirWnd::*Edit;
    const char16_t* Name;
    const char16_t* LabelName;
    const char16_t* Caption;
    int MaxLength;
    // Column is the label's; the edit starts one to the right and takes Span columns. The full
    // name with 0 and 3 has its label in column 0 and its edit in columns 1 to 3.
    int Row, Column, Span;
    // Null keeps an edit out of both filling and clearing, so the country set in the constructor
    // stays.
    TVarcharProperty TCompany::*Text;
};

// The order here is also the order of creation, which Qt takes as the default tab order.
const CompanyEdit kCompanyEdits[] = {
    {&TNewJpkPkpirWnd::EFullName, u"EFullName", u"LFullName", u"Pełna nazwa*:", 240, 0, 0, 3,
     &TCompany::FullName},
    {&TNewJpkPkpirWnd::ENIP, u"ENIP", u"LNIP", u"NIP*:", 10, 1, 0, 1, &TCompany::Vatid},
    {&TNewJpkPkpirWnd::EREGON, u"EREGON", u"LREGON", u"REGON:", 14, 1, 2, 1, &TCompany::Regon},
    {&TNewJpkPkpirWnd::EState, u"EState", u"LState", u"Kraj*:", 0, 2, 0, 1, nullptr},
    {&TNewJpkPkpirWnd::EVoivodship, u"EVoivodship", u"LVoivodship", u"Województwo:", 36, 2, 2, 1,
     &TCompany::Voivodship},
    {&TNewJpkPkpirWnd::ECounty, u"ECounty", u"LCounty", u"Powiat:", 36, 3, 0, 1, &TCompany::County},
    {&TNewJpkPkpirWnd::ECommune, u"ECommune", u"LCommune", u"Gmina:", 36, 3, 2, 1,
     &TCompany::Commune},
    {&TNewJpkPkpirWnd::EStreet, u"EStreet", u"LStreet", u"Ulica:", 65, 4, 0, 3, &TCompany::Street},
    {&TNewJpkPkpirWnd::EHouse, u"EHouse", u"LHouse", u"Nr domu:", 9, 5, 0, 1, &TCompany::House},
    {&TNewJpkPkpirWnd::EFlat, u"EFlat", u"LFlat", u"Nr lokalu:", 10, 5, 2, 1, &TCompany::Flat},
    {&TNewJpkPkpirWnd::ECity, u"ECity", u"LCity", u"Miejscowość*:", 56, 6, 0, 1, &TCompany::City},
    {&TNewJpkPkpirWnd::EZip, u"EZip", u"LZip", u"Kod pocztowy:", 8, 6, 2, 1, &TCompany::Zip},
    {&TNewJpkPkpirWnd::EPost, u"EPost", u"LPost", u"Poczta:", 56, 7, 0, 1, &TCompany::Post},
};

QString Cleaned(const QLineEdit* edit)
{
    return TrimJpkV7Text(edit->text());
}

// The NIP as the file takes it: 0-9, A-Z and a-z only.
QString LettersAndDigits(const QString& text)
{
    return QString::fromLatin1(AlphanumericOnly(text.toUtf8()));
}

int YearOf(TDateTime date)
{
    return DecodeDate(date).Year;
}

} // namespace

TNewJpkPkpirWnd::TNewJpkPkpirWnd(UiServices& ui, TCalendarWnd& calendar, TMySettings& settings,
                                 QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui), FSettings(settings)
{
    SetUpJpkParametersWindow(*this, u"NewJpkPkpirWnd"_s, u"Nowy JPK-PKPIR"_s, 451);
    ReadBooks = ReadCompanyBooks;

    const JpkParametersTabs tabs = MakeJpkParametersTabs(*this);
    PageControl = tabs.Pages;
    TSGeneral = tabs.General;
    TSCompany = tabs.Company;

    // Page "Ogólne".
    auto* period = NewNamed<QGroupBox>(u"GBPeriod"_s, u"Zakres czasowy:"_s, TSGeneral);
    BeginDateFrame = NewNamed<TTDateFrame>(u"BeginDateFrame"_s, ui, calendar, period);
    EndDateFrame = NewNamed<TTDateFrame>(u"EndDateFrame"_s, ui, calendar, period);
    auto* periodLayout = new QGridLayout(period);
    periodLayout->addWidget(NamedLabel(period, u"LBegin"_s, u"Początek:"_s), 0, 0);
    periodLayout->addWidget(BeginDateFrame, 0, 1);
    periodLayout->addWidget(NamedLabel(period, u"LEnd"_s, u"Koniec:"_s), 1, 0);
    periodLayout->addWidget(EndDateFrame, 1, 1);
    periodLayout->setColumnStretch(1, 1);
    periodLayout->setRowStretch(2, 1);
    for (TTDateFrame* date : {BeginDateFrame, EndDateFrame}) {
        date->SetEditable(true);
        date->setMinimumWidth(130);
    }

    auto* office = NewNamed<QGroupBox>(u"GBTaxOffice"_s,
                                       u"Urząd skarbowy i cel wytworzenia dokumentu:"_s, TSGeneral);
    JpkTaxOfficeFrame = NewNamed<TJpkTaxOfficeFrame>(u"JpkTaxOfficeFrame"_s, office);
    JpkTaxOfficeFrame->setMinimumHeight(26);
    // The file is always a first filing: the choice is shown, not offered.
    RBDeclaration = NewNamed<QRadioButton>(u"RBDeclaration"_s, u"Pierwsze złożenie"_s, office);
    RBDeclaration->setChecked(true);
    RBCorrection = NewNamed<QRadioButton>(u"RBCorrection"_s, u"Korekta"_s, office);
    for (QRadioButton* button : {RBDeclaration, RBCorrection})
        button->setEnabled(false);
    auto* officeLayout = new QGridLayout(office);
    officeLayout->addWidget(NamedLabel(office, u"LTaxOffice"_s, u"Urząd skarbowy:"_s), 0, 0, 1, 3);
    officeLayout->addWidget(JpkTaxOfficeFrame, 1, 0, 1, 3);
    officeLayout->addWidget(NamedLabel(office, u"LPurpose"_s, u"Cel wytworzenia:"_s), 2, 0, 1, 3);
    officeLayout->addWidget(RBDeclaration, 3, 0);
    officeLayout->addWidget(RBCorrection, 3, 1);
    officeLayout->setColumnStretch(2, 1);

    auto* sources = NewNamed<QGroupBox>(u"GroupBox2"_s, u"Księgi źródłowe:"_s, TSGeneral);
    BooksFrame = new TBooksFrame(ui, sources);
    BooksFrame->setObjectName(u"BooksFrame"_s);
    (new QVBoxLayout(sources))->addWidget(BooksFrame);

    auto* top = new QHBoxLayout;
    top->addWidget(period);
    top->addWidget(office, 1);
    auto* general = new QVBoxLayout(TSGeneral);
    general->addLayout(top);
    general->addWidget(sources, 1);

    // Page "Podatnik".
    auto* company = new QGridLayout(TSCompany);
    for (const CompanyEdit& e : kCompanyEdits) {
        QLineEdit* edit = NamedEdit(TSCompany, QString::fromUtf16(e.Name), e.MaxLength);
        this->*e.Edit = edit;
        company->addWidget(
            NamedLabel(TSCompany, QString::fromUtf16(e.LabelName), QString::fromUtf16(e.Caption)),
            e.Row, e.Column);
        company->addWidget(edit, e.Row, e.Column + 1, 1, e.Span);
    }
    EState->setText(u"Polska"_s);
    EState->setEnabled(false);
    // One row per table entry gives 13, which is below the last edit's row 7. Since no two rows of
    // the table can need more than that, the notice stays under the edits when one is added on a
    // new row.
    const int noticeRow = int(std::size(kCompanyEdits));
    company->addWidget(NamedLabel(TSCompany, u"LCompanyNotice"_s, u"*) Pola obowiązkowe"_s),
                       noticeRow, 0, 1, 4);
    company->setRowStretch(noticeRow + 1, 1);
    company->setColumnStretch(1, 1);
    company->setColumnStretch(3, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl, 1);
    // Sets BNext and BCancel, so the connections must follow it.
    layout->addLayout(ConfirmCancelRow(this, u"BNext"_s, u"Dalej >>"_s, BNext, BCancel));
    connect(BNext, &QPushButton::clicked, this, &TNewJpkPkpirWnd::BNextClick);
    connect(BCancel, &QPushButton::clicked, this, &TNewJpkPkpirWnd::BCancelClick);
    SizeJpkParametersTabs(*PageControl, width());

    // A first range is shown before the change handlers are set, so nothing asks BooksFrame for
    // the books of a year while the window is still being built.
    ShowMonthRange({ui.Now().date().year(), ui.Now().date().month()});
    BeginDateFrame->OnChange = [this](TTDateFrame*) { BeginDateChanged(); };
    EndDateFrame->OnChange = [this](TTDateFrame*) { EndDateChanged(); };
    JpkTaxOfficeFrame->Fill();
    BooksFrame->OnChange = [this] { BooksChanged(); };
    UpdateButtons();
}

TNewJpkPkpirWnd::~TNewJpkPkpirWnd() = default;

TDateTime TNewJpkPkpirWnd::GetDateFrom() const
{
    return BeginDateFrame->TakenDate();
}

TDateTime TNewJpkPkpirWnd::GetDateTo() const
{
    return EndDateFrame->TakenDate();
}

QString TNewJpkPkpirWnd::GetTaxOfficeCode() const
{
    return JpkTaxOfficeFrame->GetSelectedValue().GetAsString();
}

QString TNewJpkPkpirWnd::GetFullName() const
{
    return Cleaned(EFullName);
}

// Gives the number without separators: "123-456-78-90" becomes "1234567890".
QString TNewJpkPkpirWnd::GetNip() const
{
    return LettersAndDigits(ENIP->text());
}

// Drops everything but 0 to 9, so blanks and dashes typed between the digits do not reach the
// file.
QString TNewJpkPkpirWnd::GetRegon() const
{
    QString digits = EREGON->text();
    digits.removeIf([](QChar c) { return c < u'0' || c > u'9'; });
    return digits;
}

QString TNewJpkPkpirWnd::GetVoivodship() const
{
    return Cleaned(EVoivodship);
}

QString TNewJpkPkpirWnd::GetCounty() const
{
    return Cleaned(ECounty);
}

QString TNewJpkPkpirWnd::GetCommune() const
{
    return Cleaned(ECommune);
}

QString TNewJpkPkpirWnd::GetStreet() const
{
    return Cleaned(EStreet);
}

QString TNewJpkPkpirWnd::GetHouseNo() const
{
    return Cleaned(EHouse);
}

QString TNewJpkPkpirWnd::GetFlatNo() const
{
    return Cleaned(EFlat);
}

QString TNewJpkPkpirWnd::GetCity() const
{
    return Cleaned(ECity);
}

QString TNewJpkPkpirWnd::GetPostalCode() const
{
    return Cleaned(EZip);
}

QString TNewJpkPkpirWnd::GetPostOffice() const
{
    return Cleaned(EPost);
}

// One checked book is enough to enable the button. That there is exactly one is left to
// BNextClick, which can explain the refusal.
void TNewJpkPkpirWnd::UpdateButtons()
{
    BNext->setEnabled(!BooksFrame->CheckedBooks().empty());
}

// The year of the start date is passed along for the reload. AllBooks is also what the default
// month is worked out from, so loading must come before that step in showEvent.
void TNewJpkPkpirWnd::LoadBooks()
{
    BooksFrame->FVatTaxableOnly = false;
    ReloadJpkSources(*BooksFrame, AllBooks, ReadBooks, YearOf(GetDateFrom()));
}

// Takes the taxpayer of the first checked book, even if more are checked. With no book checked, or
// a book without a taxpayer, the edits are cleared so that the previous taxpayer does not linger.
// Text typed by hand is overwritten.
void TNewJpkPkpirWnd::FillCompanyFromBook()
{
    const std::vector<TBook*> checked = BooksFrame->CheckedBooks();
    if (checked.empty() || !checked.front()->Company) {
        ClearCompany();
        return;
    }
    const TCompany& taxpayer = *checked.front()->Company;
    // Writes ENIP too, with the number as stored; the line after the loop replaces it. Stored as
    // "123-456-78-90" it has 13 characters, and an edit limited to ten would keep "123-456-78".
    for (const CompanyEdit& e : kCompanyEdits)
        if (e.Text)
            (this->*e.Edit)->setText((taxpayer.*e.Text).GetAsString());
    // A NIP kept with separators would not fit the edit's ten characters and lose its end.
    ENIP->setText(LettersAndDigits(taxpayer.Vatid.GetAsString()));
}

void TNewJpkPkpirWnd::ClearCompany()
{
    for (const CompanyEdit& e : kCompanyEdits)
        if (e.Text)
            (this->*e.Edit)->clear();
}

void TNewJpkPkpirWnd::LoadTaxOffice()
{
    // Before the first JPK_PKPIR the office of the JPK_V7 files is the one the user has chosen.
    const QString own = FSettings.JpkPkpirTaxOffice;
    JpkTaxOfficeFrame->SelectValue(TMultiVar(own.isEmpty() ? FSettings.JpkV7TaxOffice : own));
}

// Called from BNextClick once all checks have passed, so a cancelled window leaves the setting
// unchanged.
void TNewJpkPkpirWnd::SaveTaxOffice()
{
    FSettings.JpkPkpirTaxOffice = GetTaxOfficeCode();
}

// The common reaction to the user's checks and to both date handlers. It reads the checks from
// BooksFrame, so they must be up to date before the call.
void TNewJpkPkpirWnd::BooksChanged()
{
    FillCompanyFromBook();
    UpdateButtons();
}

// The frame checks the year's books without telling: the window reacts as to the user's checks.
void TNewJpkPkpirWnd::BeginDateChanged()
{
    BooksFrame->CheckYear(YearOf(GetDateFrom()));
    BooksChanged();
}

// The date changed last decides the year: for a range from December 2023 to January 2024, a change
// of the end checks the books of 2024, a change of the start those of 2023.
void TNewJpkPkpirWnd::EndDateChanged()
{
    BooksFrame->CheckYear(YearOf(GetDateTo()));
    BooksChanged();
}

// Sets both ends from the first day: month 2 of 2024 gives 1 to 29 February.
void TNewJpkPkpirWnd::ShowMonthRange(ReportMonth month)
{
    const TDateTime first = EncodeDate(month.Year, month.Month, 1);
    BeginDateFrame->SetDate(first);
    EndDateFrame->SetDate(LastDayOfMonth(first));
}

// Forgets the list of the previous run, so SetSelectedBooks must be called after this and not
// before. The books are loaded before the taxpayer is filled in, because the taxpayer is read from
// the checked book.
void TNewJpkPkpirWnd::Prepare()
{
    SelectedBooks = nullptr;
    LoadBooks();
    FillCompanyFromBook();
    LoadTaxOffice();
    UpdateButtons();
    Prepared = true;
}

void TNewJpkPkpirWnd::SetSelectedBooks(TBooksList* books)
{
    SelectedBooks = books;
}

int TNewJpkPkpirWnd::ShowModal(QWidget* parent)
{
    return RunJpkParametersWindow(*this, parent, FUi);
}

void TNewJpkPkpirWnd::showEvent(QShowEvent* event)
{
    // Must precede the default range below, which needs AllBooks loaded.
    if (!Prepared)
        Prepare();
    // The range opens on the default month once: it stays as the user left it while the
    // program runs.
    if (!FPeriodShown) {
        ShowMonthRange(DefaultReportMonth(FSettings, LastMonthWithEntries(AllBooks.get(), nullptr),
                                          FUi.Now().date()));
        // Called explicitly because the default month may lie in another year than the range
        // Prepare worked with; it checks that year's books and refills the taxpayer.
        BeginDateChanged();
        FPeriodShown = true;
    }
    // Each showing starts on the first page, whichever page was open at the last closing.
    PageControl->setCurrentWidget(TSGeneral);
    UpdateButtons();
    BeginDateFrame->setFocus();
    TBaseForm::showEvent(event);
}

// Checks from the strictest to the mildest. A reversed range, a number of books other than one and
// a missing tax office stop with a message; a range outside the book's year and an incomplete
// taxpayer only ask. Every stop first brings the user to the field concerned or does so right
// after the message, and leaves the window open.
void TNewJpkPkpirWnd::BNextClick()
{
    // The page is switched first, since a widget on a hidden tab page cannot take the focus
    // visibly.
    const auto onGeneral = [this](QWidget* focus) {
        PageControl->setCurrentWidget(TSGeneral);
        focus->setFocus();
    };
    // Comes before the dates and texts are read, so the checks below work on settled input.
    if (!SettleInputs(*this, FUi, TStoppedAction::GoOn))
        return;
    // Equal dates pass, so a range of a single day is allowed.
    if (GetDateFrom() > GetDateTo()) {
        ErrorMsg(FUi, u"Data początkowa zakresu JPK nie może być większa od daty końcowej."_s);
        onGeneral(BeginDateFrame);
        return;
    }
    const std::vector<TBook*> checked = BooksFrame->CheckedBooks();
    if (checked.size() != 1) {
        ErrorMsg(FUi, u"Należy wybrać dokładnie 1 księgę źródłową. W przypadku zamiaru utworzenia "
                      "JPK dla większej ilości ksiąg, należy to zrobić dla każdej z nich z "
                      "osobna."_s);
        onGeneral(BooksFrame);
        return;
    }
    if (GetTaxOfficeCode().isEmpty()) {
        onGeneral(JpkTaxOfficeFrame);
        ErrorMsg(FUi, u"Należy wybrać urząd skarbowy, któremu ma być przekazany JPK."_s);
        return;
    }
    // Only the id is handed over. The size check above guarantees that front() exists.
    HandOverIds(SelectedBooks, {checked.front()->Id()});
    const int bookYear = checked.front()->Year.GetValue();
    // Both ends are compared: for a book of 2024, a range from December 2023 to January 2024 asks
    // because of its start alone.
    if (YearOf(GetDateFrom()) != bookYear || YearOf(GetDateTo()) != bookYear) {
        onGeneral(BeginDateFrame);
        if (!ConfirmMsg(FUi, u"Data początkowa i końcowa zakresu JPK powinny co do zasady mieścić "
                             "się w roku wybranej księgi źródłowej. Czy kontynuować pomimo to, że "
                             "zakres JPK wykracza poza wybraną księgę?"_s))
            return;
    }
    // The getters return cleaned text, so a NIP made only of dashes counts as empty.
    if (GetFullName().isEmpty() || GetNip().isEmpty() || GetCity().isEmpty()) {
        PageControl->setCurrentWidget(TSCompany);
        if (!ContinueWithIncompleteTaxpayer(FUi))
            return;
    }
    SaveTaxOffice();
    // A range of one whole month is the month chosen; a longer one chooses none.
    const TDateTime from = GetDateFrom();
    // Both ends must match the same month: 1 to 31 March is remembered, while 1 to 15 March or 1
    // March to 30 April leaves the remembered month alone.
    if (from == FirstDayOfMonth(from) && GetDateTo() == LastDayOfMonth(from))
        RememberReportMonth(FSettings, ReportMonthEnding(from),
                            LastMonthWithEntries(AllBooks.get(), nullptr));
    done(kIdOk);
}

void TNewJpkPkpirWnd::BCancelClick()
{
    done(kIdCancel);
}
