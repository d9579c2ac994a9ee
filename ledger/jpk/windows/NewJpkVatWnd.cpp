/*
 * Builds the two-page JPK_VAT parameters window in code and carries the user's choices to the
 * caller. Prepare reads the books and the taxpayer, SetSelectedBooks then names the list to fill,
 * and the showing follows; Prepare clears that list pointer, so the order matters. While the
 * window is open, clicks and changes of books or year end in UpdateControls, which works out the
 * enabled state afresh from the widgets. BCreateClick passes its checks in turn and only then
 * fills the caller's list and closes with kIdOk.
 */
#include "NewJpkVatWnd.h"

#include "AppSettings.h"
#include "Book.h"
#include "BookPickFrames.h"
#include "Company.h"
#include "CompanyData.h"
#include "InputGuard.h"
#include "JpkParametersPages.h"
#include "JpkV7PeriodNotice.h"
#include "JpkV7Registers.h"
#include "Jpkvat_v3_0.h"
#include "MessageBoxes.h"
#include "NamedControls.h"
#include "ReportPeriodFrames.h"
#include "TaxationPeriodFrame.h"
#include "UiServices.h"

#include <QComboBox>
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

// The most a correction's number can be: what the file's purpose takes, 0 being a first filing.
int MostCorrectionNo()
{
    // Read from the type that stands for the purpose in the file, so the field's limit follows
    // that type's own facet and is not a second number to keep in step.
    return int(JpkVat_v3_0::TJpkVat_CelZlozenia(nullptr).Facets().MaxValue.GetAsInt64());
}

} // namespace

TNewJpkVatWnd::TNewJpkVatWnd(UiServices& ui, TCalendarWnd& calendar, TMySettings& settings,
                             QWidget* parent)
    : TJpkPeriodParametersWnd(ui, parent), FSettings(settings)
{
    // Room for the JPK_V7 notice of the periods it covers above the books.
    SetUpJpkParametersWindow(*this, u"NewJpkVatWnd"_s, u"Nowy JPK-VAT"_s, 540);
    // The constructor loads no books itself, so a replacement assigned before Prepare takes full
    // effect.
    ReadBooks = ReadCompanyBooks;

    const JpkParametersTabs tabs = MakeJpkParametersTabs(*this);
    PageControl = tabs.Pages;
    TSGeneral = tabs.General;
    TSCompany = tabs.Company;

    // Page "Ogólne".
    auto* period = NewNamed<QGroupBox>(u"GBPeriod"_s, u"Okres rozliczeniowy:"_s, TSGeneral);
    TaxationPeriodFrame = new TTaxationPeriodFrame(ui, calendar, period);
    TaxationPeriodFrame->setObjectName(u"TaxationPeriodFrame"_s);
    TaxationPeriodFrame->SetAllowArbitrary(false);
    TaxationPeriodFrame->SetMonthly(true);
    TaxationPeriodFrame->setMinimumSize(237, 170);
    (new QVBoxLayout(period))->addWidget(TaxationPeriodFrame);

    auto* purpose = NewNamed<QGroupBox>(u"GroupBox1"_s, u"Cel wytworzenia dokumentu:"_s, TSGeneral);
    RBDeclaration = NewNamed<QRadioButton>(u"RBDeclaration"_s, u"Pierwsze złożenie"_s, purpose);
    RBDeclaration->setChecked(true);
    RBCorrection = NewNamed<QRadioButton>(u"RBCorrection"_s, u"Korekta"_s, purpose);
    // QRadioButton emits clicked for the user's clicks but not for setChecked. Code that sets a
    // button must therefore call UpdateControls itself, and nothing here reaches UpdateControls
    // before BooksFrame and BCreate exist.
    for (QRadioButton* button : {RBDeclaration, RBCorrection})
        connect(button, &QRadioButton::clicked, this, [this] { UpdateControls(); });
    LCorrectionNo = NamedLabel(purpose, u"LCorrectionNo"_s, u"Nr korekty:"_s);
    CBCorrectionNo = NewNamed<QComboBox>(u"CBCorrectionNo"_s, purpose);
    // Must come before the guard below: a combo box has a line edit only while it is editable. The
    // list of 1 to 8 is a shortcut, and a higher number can be typed.
    CBCorrectionNo->setEditable(true);
    for (int n = 1; n <= 8; ++n)
        CBCorrectionNo->addItem(QString::number(n));
    CBCorrectionNo->setCurrentText(u"1"_s);
    // A correction's number as the file takes it: a letter or a sign among the digits, a 0 and
    // one past the file's top are refused beside the field, never dropped or cut.
    GuardWholeInRange(
        *CBCorrectionNo->lineEdit(), [] { return 1; }, &MostCorrectionNo);
    auto* purposeLayout = new QGridLayout(purpose);
    purposeLayout->addWidget(NamedLabel(purpose, u"Label3"_s, u"Cel wytworzenia:"_s), 0, 0, 1, 2);
    purposeLayout->addWidget(RBDeclaration, 1, 0, 1, 2);
    purposeLayout->addWidget(RBCorrection, 2, 0, 1, 2);
    purposeLayout->addWidget(LCorrectionNo, 3, 0);
    purposeLayout->addWidget(CBCorrectionNo, 3, 1);
    purposeLayout->setColumnStretch(2, 1);
    purposeLayout->setRowStretch(4, 1);

    auto* sources = NewNamed<QGroupBox>(u"GroupBox2"_s, u"Księgi źródłowe:"_s, TSGeneral);
    BooksFrame = new TBooksFrame(ui, sources);
    BooksFrame->setObjectName(u"BooksFrame"_s);
    BooksFrame->FVatTaxableOnly = true;
    (new QVBoxLayout(sources))->addWidget(BooksFrame);

    auto* top = new QHBoxLayout;
    top->addWidget(period);
    top->addWidget(purpose, 1);
    JpkV7PeriodNotice = new TJpkV7PeriodNotice(TSGeneral);
    auto* general = new QVBoxLayout(TSGeneral);
    general->addLayout(top);
    general->addWidget(JpkV7PeriodNotice);
    general->addWidget(sources, 1);

    // Page "Podatnik".
    RBPerson = NewNamed<QRadioButton>(u"RBPerson"_s, u"Osoba fizyczna"_s, TSCompany);
    RBPerson->setChecked(true);
    RBPartnership = NewNamed<QRadioButton>(u"RBPartnership"_s,
                                           u"Podatnik niebędący osobą fizyczną"_s, TSCompany);
    for (QRadioButton* button : {RBPerson, RBPartnership})
        connect(button, &QRadioButton::clicked, this, [this] { UpdateControls(); });
    EFullName = NamedEdit(TSCompany, u"EFullName"_s, 240);
    EFirstName = NamedEdit(TSCompany, u"EFirstName"_s);
    ELastName = NamedEdit(TSCompany, u"ELastName"_s);
    EVatid = NamedEdit(TSCompany, u"EVatid"_s, 10);
    EEmail = NamedEdit(TSCompany, u"EEmail"_s, 50);
    auto* company = new QGridLayout(TSCompany);
    company->addWidget(NamedLabel(TSCompany, u"LLegalShape"_s, u"Rodzaj podatnika:"_s), 0, 0);
    company->addWidget(RBPerson, 0, 1);
    company->addWidget(RBPartnership, 1, 1);
    // The radio buttons hold rows 0 and 1. The five edits then take rows 2 to 6, the two notices 7
    // and 8, and the counter ends at 9, the empty row that takes up the spare height.
    int row = 2;
    for (auto [name, text, edit] : {std::tuple<const char16_t*, const char16_t*, QLineEdit*>{
                                        u"LFullName", u"Nazwa*:", EFullName},
                                    {u"LFirstName", u"Imię**:", EFirstName},
                                    {u"LLastName", u"Nazwisko**:", ELastName},
                                    {u"Label1", u"NIP*/**:", EVatid},
                                    {u"Label2", u"Email:", EEmail}}) {
        company->addWidget(
            NamedLabel(TSCompany, QString::fromUtf16(name), QString::fromUtf16(text)), row, 0);
        company->addWidget(edit, row++, 1);
    }
    company->addWidget(NamedLabel(TSCompany, u"LCompanyNotice"_s,
                                  u"*)  Pola obowiązkowe w przypadku podatników niebędących "
                                  "osobą fizyczną"_s),
                       row++, 0, 1, 2);
    company->addWidget(
        NamedLabel(TSCompany, u"Label4"_s,
                   u"**) Pola obowiązkowe w przypadku podatników, którzy są osobą fizyczną"_s),
        row++, 0, 1, 2);
    company->setRowStretch(row, 1);
    company->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl, 1);
    // BCreate and BCancel get their buttons from this call, so the connections below and the first
    // UpdateControls have to follow it.
    layout->addLayout(ConfirmCancelRow(this, u"BCreate"_s, u"Utwórz"_s, BCreate, BCancel));
    connect(BCreate, &QPushButton::clicked, this, &TNewJpkVatWnd::BCreateClick);
    connect(BCancel, &QPushButton::clicked, this, &TNewJpkVatWnd::BCancelClick);
    SizeJpkParametersTabs(*PageControl, width());

    // The callbacks are attached last because they lead to UpdateControls, which needs the widgets
    // of both pages and the button row.
    TaxationPeriodFrame->OnYearChanging = [this](TTaxationPeriodFrame*, short& year) {
        OnYearChanging(year);
    };
    JpkV7PeriodNotice->Watch(*TaxationPeriodFrame);
    BooksFrame->OnChange = [this] { BooksChanged(); };
    UpdateControls();
}

TNewJpkVatWnd::~TNewJpkVatWnd() = default;

// One set of widgets serves both ShowCompany and StoreCompany, so what is shown and what is read
// back cannot drift apart. The values are matched by position: a new or moved member of
// JpkTaxpayerEdits must be followed here.
JpkTaxpayerEdits TNewJpkVatWnd::TaxpayerEdits() const
{
    return {RBPerson, RBPartnership, EFullName, EFirstName, ELastName, EVatid, EEmail};
}

// Keeps no state of its own, so it can be called at any time after construction and as often as
// needed. Create is enabled while at least one book is checked.
void TNewJpkVatWnd::UpdateControls()
{
    BCreate->setEnabled(!BooksFrame->CheckedBooks().empty());
    const bool person = RBPerson->isChecked();
    EFirstName->setEnabled(person);
    ELastName->setEnabled(person);
    const bool correction = RBCorrection->isChecked();
    CBCorrectionNo->setEnabled(correction);
    LCorrectionNo->setEnabled(correction);
    // A first filing has no number: a refused one left typed must not stop it.
    TInputGuard& number = *TInputGuard::Of(*CBCorrectionNo->lineEdit());
    // With a correction chosen, a refused text is left in the field as typed.
    if (!correction && !number.Refusal().isEmpty())
        number.Restore();
}

// The year comes from the start of the period, so the period frame must already exist and hold a
// period when this runs.
void TNewJpkVatWnd::LoadBooks()
{
    ReloadJpkSources(*BooksFrame, AllBooks, ReadBooks, DecodeDate(GetDateFrom()).Year);
}

void TNewJpkVatWnd::BooksChanged()
{
    UpdateControls();
}

// The year is taken from the argument, not from the period frame. Create depends on the checked
// books, so its state is worked out again after BooksFrame has dealt with the year.
void TNewJpkVatWnd::OnYearChanging(short& newYear)
{
    BooksFrame->CheckYear(newYear);
    UpdateControls();
}

bool TNewJpkVatWnd::GetQuarterly() const
{
    return TaxationPeriodFrame->IsQuarterly();
}

// Buttons set from code emit no clicked, so the name fields would keep the enabled state of the
// previous taxpayer kind without the second call.
void TNewJpkVatWnd::ShowCompany()
{
    ShowJpkTaxpayer(*FCompany, TaxpayerEdits());
    UpdateControls();
}

// Writes to FCompany alone; FSettings is not touched.
void TNewJpkVatWnd::StoreCompany()
{
    StoreJpkTaxpayer(TaxpayerEdits(), *FCompany);
}

// Does not look at the purpose: the field is read even when a first filing is chosen, so a caller
// has to ask about the purpose as well.
int TNewJpkVatWnd::GetCorrectionNo() const
{
    return TakenWhole<int>(GuardOf(*CBCorrectionNo->lineEdit()));
}

// Starts an attempt: the caller's list is forgotten, and FCompany is filled from the settings
// again, which drops taxpayer edits made earlier. The period and the purpose are left alone.
// Showing the window again without this call keeps the entries as they were.
void TNewJpkVatWnd::Prepare()
{
    SelectedBooks = nullptr;
    LoadBooks();
    AssignCompanyFromSettings(FSettings, *FCompany);
    ShowCompany();
    Prepared = true;
}

// The list is not owned and is filled only by BCreateClick, so it must live until the showing
// ends.
void TNewJpkVatWnd::SetSelectedBooks(TBooksList* books)
{
    SelectedBooks = books;
}

void TNewJpkVatWnd::showEvent(QShowEvent* event)
{
    // Covers a window shown without a call to Prepare. It comes first because the default month
    // below is worked out from AllBooks, which is null until the books are loaded.
    if (!Prepared)
        Prepare();
    if (!FPeriodShown) {
        OpenOnDefaultMonth(*TaxationPeriodFrame, FSettings, FUi, AllBooks.get(), nullptr);
        FPeriodShown = true;
    }
    // BCreateClick may have left the taxpayer page in front, so each showing returns to the
    // general one.
    PageControl->setCurrentWidget(TSGeneral);
    UpdateControls();
    TBaseForm::showEvent(event);
}

void TNewJpkVatWnd::BCreateClick()
{
    const std::vector<TBook*> checked = BooksFrame->CheckedBooks();
    // The check for books comes first, so with none checked the inputs are not settled and the
    // click has no effect.
    if (checked.empty() || !SettleInputs(*this, FUi, TStoppedAction::Save))
        return;
    // Comes before the completeness check, which looks at FCompany and not at the edits.
    StoreCompany();
    if (JpkTaxpayerIncomplete(*FCompany)) {
        // The taxpayer page is brought up before the question, and it stays in front if the user
        // chooses not to continue.
        PageControl->setCurrentWidget(TSCompany);
        if (!ContinueWithIncompleteTaxpayer(FUi))
            return;
    }
    std::vector<std::uint32_t> ids;
    for (const TBook* book : checked)
        ids.push_back(book->Id());
    HandOverIds(SelectedBooks, ids);
    // Reached only after every check has passed, so a stopped Create leaves the remembered month
    // as it was. The period's end date is what counts: for January to March 2024 that is 31 March.
    RememberReportMonth(FSettings, ReportMonthEnding(GetDateTo()),
                        LastMonthWithEntries(AllBooks.get(), nullptr));
    done(kIdOk);
}

// reject leads here too, so Escape closes with the same result as the button. Neither the caller's
// list nor FCompany is changed.
void TNewJpkVatWnd::BCancelClick()
{
    done(kIdCancel);
}
