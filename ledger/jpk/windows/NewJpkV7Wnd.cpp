/*
 * Builds the two-page dialog that collects the parameters of a JPK_V7 and passes the checked
 * source records on as ids. The constructor creates the controls first and attaches the change
 * handlers last, because those handlers reach across both pages. Showing the window loads the
 * lists, the taxpayer and the settings through Prepare if that has not happened yet, and the first
 * showing also picks the default source and month. Afterwards UpdateControls derives visibility
 * and enabling from the current choices, while FUpdating keeps scope and period from triggering
 * each other. BCreateClick validates, writes the taxpayer into FCompany, fills the driver's list
 * and saves the settings, in that order.
 */
#include "NewJpkV7Wnd.h"

#include "AppSettings.h"
#include "Book.h"
#include "BookPickFrames.h"
#include "Company.h"
#include "CompanyData.h"
#include "EwBook.h"
#include "EwBooksFrame.h"
#include "InputGuard.h"
#include "JpkParametersPages.h"
#include "JpkTaxOfficeFrame.h"
#include "JpkV7Builder.h"
#include "JpkV7DeclarationData.h"
#include "JpkV7Registers.h"
#include "JpkV7ScopeFrm.h"
#include "MessageBoxes.h"
#include "NamedControls.h"
#include "ReportPeriodFrames.h"
#include "TDateFrame.h"
#include "TaxationPeriodFrame.h"
#include "UiServices.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

using Wnd = TNewJpkV7Wnd;

// The source kinds, each a tool button over its list of books.
struct SourceButton
{
    // A pointer to member lets one constant table serve every window instance; BuildSourcesGroup
    // stores the created button through it.
    QToolButton* Wnd::*Button;
    const char16_t* Name;
    const char16_t* Text;
};
constexpr SourceButton kSourceButtons[] = {
    {&Wnd::SBBooks, u"SBBooks", u"PKPiR"},
    {&Wnd::SBEwBooks, u"SBEwBooks", u"Ryczałt"},
};

// A row of the page "Podatnik" below the kind: the label (kept when the window enables it) and
// the edit of that length; a row without an edit holds the birth date.
struct TaxpayerRow
{
    const char16_t* LabelName;
    const char16_t* LabelText;
    // Null where the window never enables or disables the label, so nothing is stored for that
    // row.
    QLabel* Wnd::*Label;
    QLineEdit* Wnd::*Edit;
    const char16_t* EditName;
    int MaxLength;
};
// Table order is screen order. The grid gives rows 0 and 1 to the taxpayer kind, so the full name
// lands in row 2, the birth date in 5 and the telephone in 8; the two notes follow in 9 and 10.
// Only one entry may lack an edit, since each such entry would create a date frame and overwrite
// BirthDateFrame.
constexpr TaxpayerRow kTaxpayerRows[] = {
    {u"LFullName", u"Nazwa*:", &Wnd::LFullName, &Wnd::EFullName, u"EFullName", 240},
    {u"LFirstName", u"Imię**:", &Wnd::LFirstName, &Wnd::EFirstName, u"EFirstName", 30},
    {u"LLastName", u"Nazwisko**:", &Wnd::LLastName, &Wnd::ELastName, u"ELastName", 81},
    {u"LBirthDate", u"Data urodzenia**:", &Wnd::LBirthDate, nullptr, nullptr, 0},
    {u"LVatid", u"NIP*/**:", nullptr, &Wnd::EVatid, u"EVatid", 10},
    {u"LEmail", u"Email*/**:", nullptr, &Wnd::EEmail, u"EEmail", 255},
    {u"LPhone", u"Telefon:", nullptr, &Wnd::EPhone, u"EPhone", 16},
};

// The notes under the rows, across both columns.
struct TaxpayerNote
{
    const char16_t* Name;
    const char16_t* Text;
};
constexpr TaxpayerNote kTaxpayerNotes[] = {
    {u"LNote1", u"*)  Pola obowiązkowe w przypadku podatników niebędących osobą fizyczną"},
    {u"LNote2", u"**) Pola obowiązkowe w przypadku podatników, którzy są osobą fizyczną"},
};

} // namespace

TNewJpkV7Wnd::TNewJpkV7Wnd(UiServices& ui, TCalendarWnd& calendar, TMySettings& settings,
                           QWidget* parent)
    : TJpkPeriodParametersWnd(ui, parent), FSettings(settings)
{
    SetUpJpkParametersWindow(*this, u"NewJpkV7Wnd"_s, u"Nowy JPK-V7M/K"_s, 525);
    // Both readers are first called from Prepare, so a replacement has to be assigned after
    // construction and before the first showing.
    ReadBooks = ReadCompanyBooks;
    ReadEwBooks = [] {
        auto records = std::make_unique<TEwBooksList>();
        records->Retrieve(0);
        return records;
    };

    // The tabs must exist before the pages are built, as the Build methods use TSGeneral and
    // TSCompany as parents.
    const JpkParametersTabs tabs = MakeJpkParametersTabs(*this);
    PageControl = tabs.Pages;
    TSGeneral = tabs.General;
    TSCompany = tabs.Company;
    BuildGeneralPage(ui, calendar);
    BuildTaxpayerPage(ui, calendar);

    BCreate = NamedButton(this, u"BCreate"_s, u"Dalej >>"_s);
    BCancel = NamedButton(this, u"BCancel"_s, u"Anuluj"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* button : {BCreate, BCancel}) {
        // In a dialog a push button is auto-default, so Enter pressed in an edit could trigger it;
        // this leaves Enter to the edits.
        button->setAutoDefault(false);
        button->setMinimumWidth(97);
        buttons->addWidget(button);
    }
    connect(BCreate, &QPushButton::clicked, this, &TNewJpkV7Wnd::BCreateClick);
    connect(BCancel, &QPushButton::clicked, this, &TNewJpkV7Wnd::BCancelClick);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl, 1);
    layout->addLayout(buttons);
    SizeJpkParametersTabs(*PageControl, width());

    // The handlers are attached only now because they end in UpdateControls, which touches the
    // source buttons, both lists, the taxpayer fields and BCreate. Attached earlier, a change
    // during building could reach a pointer not yet set.
    TaxationPeriodFrame->OnYearChanging = [this](TTaxationPeriodFrame*, short& year) {
        OnYearChanging(year);
    };
    TaxationPeriodFrame->OnChange = [this](TTaxationPeriodFrame*) { OnPeriodChanged(); };
    BooksFrame->OnChange = [this] { UpdateControls(); };
    EwBooksFrame->OnCheckChanged = [this](TObjectsCheckFrame*) { UpdateControls(); };
    // The starting scope is set before its handler is attached, so OnScopeChanged does not run for
    // it; the period frame was already put on monthly by BuildGeneralPage.
    JpkV7ScopeFrame->SetValue(3);
    JpkV7ScopeFrame->OnChange = [this](TStaticDictionaryListFrame*) { OnScopeChanged(); };
    JpkTaxOfficeFrame->Fill();
    UpdateControls();
}

void TNewJpkV7Wnd::BuildGeneralPage(UiServices& ui, TCalendarWnd& calendar)
{
    auto* period = NewNamed<QGroupBox>(u"GBPeriod"_s, u"Okres rozliczeniowy:"_s, TSGeneral);
    TaxationPeriodFrame = new TTaxationPeriodFrame(ui, calendar, period);
    TaxationPeriodFrame->setObjectName(u"TaxationPeriodFrame"_s);
    // OnPeriodChanged only tells quarterly from not quarterly, so a free range would have no scope
    // of its own to map to.
    TaxationPeriodFrame->SetAllowArbitrary(false);
    TaxationPeriodFrame->SetMonthly(true);
    TaxationPeriodFrame->setMinimumSize(237, 170);
    (new QVBoxLayout(period))->addWidget(TaxationPeriodFrame);

    auto* scope = NewNamed<QGroupBox>(u"GBScope"_s, u"Zakres:"_s, TSGeneral);
    JpkV7ScopeFrame = new TJpkV7ScopeFrame(scope);
    (new QVBoxLayout(scope))->addWidget(JpkV7ScopeFrame);

    QGroupBox* office = BuildTaxOfficeGroup();
    QGroupBox* sources = BuildSourcesGroup(ui);
    auto* top = new QHBoxLayout;
    top->addWidget(period);
    top->addWidget(office, 1);
    auto* general = new QVBoxLayout(TSGeneral);
    general->addWidget(scope);
    general->addLayout(top);
    general->addWidget(sources, 1);
}

QGroupBox* TNewJpkV7Wnd::BuildTaxOfficeGroup()
{
    auto* office = NewNamed<QGroupBox>(u"GBTaxOffice"_s,
                                       u"Urząd skarbowy i cel wytworzenia dokumentu:"_s, TSGeneral);
    JpkTaxOfficeFrame = new TJpkTaxOfficeFrame(office);
    JpkTaxOfficeFrame->setObjectName(u"JpkTaxOfficeFrame"_s);
    JpkTaxOfficeFrame->setMinimumHeight(26);
    RBDeclaration = NewNamed<QRadioButton>(u"RBDeclaration"_s, u"Pierwsze złożenie"_s, office);
    // The two purpose buttons exclude each other because they share the parent group box; the
    // taxpayer kind buttons have another parent and form a separate choice.
    RBDeclaration->setChecked(true);
    RBCorrection = NewNamed<QRadioButton>(u"RBCorrection"_s, u"Korekta"_s, office);
    auto* officeLayout = new QGridLayout(office);
    officeLayout->addWidget(NamedLabel(office, u"LTaxOffice"_s, u"Urząd skarbowy:"_s), 0, 0, 1, 3);
    officeLayout->addWidget(JpkTaxOfficeFrame, 1, 0, 1, 3);
    officeLayout->addWidget(NamedLabel(office, u"LPurpose"_s, u"Cel wytworzenia:"_s), 2, 0, 1, 3);
    officeLayout->addWidget(RBDeclaration, 3, 0);
    officeLayout->addWidget(RBCorrection, 3, 1);
    officeLayout->setColumnStretch(2, 1);
    return office;
}

QGroupBox* TNewJpkV7Wnd::BuildSourcesGroup(UiServices& ui)
{
    auto* sources = NewNamed<QGroupBox>(u"GBBooks"_s, u"Księgi źródłowe:"_s, TSGeneral);
    // A button group is exclusive by default, so exactly one source stays pressed once SBBooks is
    // checked below. GetBooksKind relies on this and looks at SBBooks alone.
    auto* sourceGroup = new QButtonGroup(this);
    auto* sourceButtons = new QHBoxLayout;
    for (const SourceButton& source : kSourceButtons) {
        auto* button = NewNamed<QToolButton>(QString::fromUtf16(source.Name), sources);
        button->setText(QString::fromUtf16(source.Text));
        button->setCheckable(true);
        button->setMinimumWidth(90);
        sourceGroup->addButton(button);
        // The clicked signal comes from the user, not from setChecked, which is why SetBooksKind
        // calls UpdateControls itself.
        connect(button, &QToolButton::clicked, this, [this] { UpdateControls(); });
        sourceButtons->addWidget(button);
        this->*source.Button = button;
    }
    SBBooks->setChecked(true);
    sourceButtons->addStretch(1);
    BooksFrame = new TBooksFrame(ui, sources);
    BooksFrame->setObjectName(u"BooksFrame"_s);
    BooksFrame->FVatTaxableOnly = true;
    EwBooksFrame = new TEwBooksFrame(ui, sources);
    EwBooksFrame->setObjectName(u"EwBooksFrame"_s);
    EwBooksFrame->VatOnly = true;
    auto* sourcesLayout = new QVBoxLayout(sources);
    sourcesLayout->addLayout(sourceButtons);
    // Both lists share the same place in the layout; UpdateControls shows one and hides the other.
    sourcesLayout->addWidget(BooksFrame, 1);
    sourcesLayout->addWidget(EwBooksFrame, 1);
    return sources;
}

void TNewJpkV7Wnd::BuildTaxpayerPage(UiServices& ui, TCalendarWnd& calendar)
{
    RBPerson = NewNamed<QRadioButton>(u"RBPerson"_s, u"Osoba fizyczna"_s, TSCompany);
    RBPerson->setChecked(true);
    RBPartnership = NewNamed<QRadioButton>(u"RBPartnership"_s,
                                           u"Podatnik niebędący osobą fizyczną"_s, TSCompany);
    for (QRadioButton* button : {RBPerson, RBPartnership})
        connect(button, &QRadioButton::clicked, this, [this] { UpdateControls(); });
    auto* company = new QGridLayout(TSCompany);
    company->addWidget(NamedLabel(TSCompany, u"LKind"_s, u"Rodzaj podatnika:"_s), 0, 0);
    company->addWidget(RBPerson, 0, 1);
    company->addWidget(RBPartnership, 1, 1);
    int row = 2;
    for (const TaxpayerRow& line : kTaxpayerRows) {
        QLabel* label = NamedLabel(TSCompany, QString::fromUtf16(line.LabelName),
                                   QString::fromUtf16(line.LabelText));
        if (line.Label)
            this->*line.Label = label;
        QWidget* control = nullptr;
        if (line.Edit) {
            control = this->*line.Edit =
                          NamedEdit(TSCompany, QString::fromUtf16(line.EditName), line.MaxLength);
        } else {
            control = BirthDateFrame = new TTDateFrame(ui, calendar, TSCompany);
            BirthDateFrame->setObjectName(u"BirthDateFrame"_s);
            BirthDateFrame->SetEditable(true);
        }
        company->addWidget(label, row, 0);
        company->addWidget(control, row++, 1);
    }
    for (const TaxpayerNote& note : kTaxpayerNotes)
        company->addWidget(
            NamedLabel(TSCompany, QString::fromUtf16(note.Name), QString::fromUtf16(note.Text)),
            row++, 0, 1, 2);
    company->setRowStretch(row, 1);
    company->setColumnStretch(1, 1);
}

TNewJpkV7Wnd::~TNewJpkV7Wnd() = default;

// The initialisers are positional, so their order must follow the fields of JpkTaxpayerEdits.
// ShowCompany and StoreCompany both use this set, which keeps reading and writing on the same
// controls.
JpkTaxpayerEdits TNewJpkV7Wnd::TaxpayerEdits() const
{
    return {RBPerson, RBPartnership, EFullName, EFirstName,    ELastName,
            EVatid,   EEmail,        EPhone,    BirthDateFrame};
}

QString TNewJpkV7Wnd::GetTaxOfficeCode() const
{
    return JpkTaxOfficeFrame->GetSelectedValue().GetAsString();
}

// Recomputes everything from the current state and keeps nothing, so it can be called after any
// change. Code that sets a source or taxpayer button itself must call it afterwards.
void TNewJpkV7Wnd::UpdateControls()
{
    const bool books = SBBooks->isChecked();
    // Only the visible source counts: a book still checked under PKPiR does not enable the button
    // while Ryczałt is pressed.
    BCreate->setEnabled(books ? !BooksFrame->CheckedBooks().empty()
                              : EwBooksFrame->GetCheckedCount() > 0);
    BooksFrame->setVisible(books);
    EwBooksFrame->setVisible(!books);
    const bool partnership = RBPartnership->isChecked();
    LFullName->setEnabled(partnership);
    EFullName->setEnabled(partnership);
    // The element type is spelled out because the list mixes labels and edits. NIP, e-mail and
    // telephone are absent as they stay enabled for both kinds.
    for (QWidget* control :
         std::initializer_list<QWidget*>{LFirstName, EFirstName, LLastName, ELastName, LBirthDate})
        control->setEnabled(!partnership);
    BirthDateFrame->SetEnabled(!partnership);
}

void TNewJpkV7Wnd::CheckYear(int year)
{
    BooksFrame->CheckYear(year);
    EwBooksFrame->CheckYear(year);
}

// The list is matched to the year of the period's first day, so a period starting on 1 March 2026
// passes 2026.
void TNewJpkV7Wnd::LoadBooks()
{
    ReloadJpkSources(*BooksFrame, AllBooks, ReadBooks, DecodeDate(GetDateFrom()).Year);
}

void TNewJpkV7Wnd::LoadEwBooks()
{
    ReloadJpkSources(*EwBooksFrame, AllEwBooks, ReadEwBooks, DecodeDate(GetDateFrom()).Year);
}

// Uses the year passed in rather than GetYear(), and leaves the reference unchanged, so the
// proposed year is neither corrected nor refused here.
void TNewJpkV7Wnd::OnYearChanging(short& newYear)
{
    CheckYear(newYear);
    UpdateControls();
}

int TNewJpkV7Wnd::GetScope() const
{
    return JpkV7ScopeFrame->GetValue();
}

void TNewJpkV7Wnd::ShowCompany()
{
    ShowJpkTaxpayer(*FCompany, TaxpayerEdits());
    UpdateControls();
}

void TNewJpkV7Wnd::StoreCompany()
{
    StoreJpkTaxpayer(TaxpayerEdits(), *FCompany);
}

// Prepare calls this after ShowCompany, so the e-mail and telephone from the settings have the
// last word in those two edits.
void TNewJpkV7Wnd::LoadJpkSettings()
{
    JpkTaxOfficeFrame->SelectValue(TMultiVar(FSettings.JpkV7TaxOffice));
    EEmail->setText(FSettings.JpkV7Email);
    // Before the first JPK_V7 the phone kept for the declarations is the one to offer.
    EPhone->setText(FSettings.JpkV7Phone.isEmpty() ? FSettings.Vat7Phone : FSettings.JpkV7Phone);
}

// Reached only at the end of a successful BCreateClick. A telephone the user emptied is stored
// empty, so the next load offers Vat7Phone again.
void TNewJpkV7Wnd::SaveJpkSettings()
{
    FSettings.JpkV7TaxOffice = GetTaxOfficeCode();
    FSettings.JpkV7BooksKind = GetBooksKind();
    RememberReportMonth(FSettings, ReportMonthEnding(GetDateTo()),
                        LastMonthWithEntries(AllBooks.get(), AllEwBooks.get()));
    FSettings.JpkV7Email = TrimJpkV7Text(EEmail->text());
    FSettings.JpkV7Phone = TrimJpkV7Text(EPhone->text());
}

void TNewJpkV7Wnd::OnScopeChanged()
{
    if (FUpdating)
        return;
    // Setting the period mode may call OnPeriodChanged, which would set the scope again; the flag
    // makes that nested call return at once. The scope guard clears it on every way out, an
    // exception included.
    FUpdating = true;
    const auto done = qScopeGuard([this] { FUpdating = false; });
    if (IsJpkV7MPeriodKind(GetScope()))
        TaxationPeriodFrame->SetMonthly(true);
    else
        TaxationPeriodFrame->SetQuarterly(true);
}

void TNewJpkV7Wnd::OnPeriodChanged()
{
    if (FUpdating)
        return;
    FUpdating = true;
    const auto done = qScopeGuard([this] { FUpdating = false; });
    // The mirror of OnScopeChanged: here the period leads and the scope follows, under the same
    // flag.
    JpkV7ScopeFrame->SetValue(
        JpkV7ScopeForPeriodMode(TaxationPeriodFrame->IsQuarterly(), GetScope()));
    CheckYear(GetYear());
    UpdateControls();
}

// The number is also what the settings keep: 0 for PKPiR, 1 for Ryczałt. SetBooksKind takes any
// value but 0 as Ryczałt, so a stored 5 would be read back as 1.
int TNewJpkV7Wnd::GetBooksKind() const
{
    return SBBooks->isChecked() ? 0 : 1;
}

void TNewJpkV7Wnd::SetBooksKind(int kind)
{
    (kind == 0 ? SBBooks : SBEwBooks)->setChecked(true);
    UpdateControls();
}

// Clears the driver's lists, so SetSelectedLists must be called after it. If the window is shown
// unprepared, showEvent runs this and drops lists set earlier.
void TNewJpkV7Wnd::Prepare()
{
    SelectedBooks = nullptr;
    SelectedEwBooks = nullptr;
    LoadBooks();
    LoadEwBooks();
    AssignCompanyFromSettings(FSettings, *FCompany);
    ShowCompany();
    LoadJpkSettings();
    Prepared = true;
}

void TNewJpkV7Wnd::SetSelectedLists(TBooksList* books, TEwBooksList* ewBooks)
{
    SelectedBooks = books;
    SelectedEwBooks = ewBooks;
}

void TNewJpkV7Wnd::showEvent(QShowEvent* event)
{
    if (!Prepared)
        Prepare();
    // Comes after Prepare because the default month is chosen with the loaded lists at hand.
    if (!FPeriodShown) {
        SetBooksKind(FSettings.JpkV7BooksKind);
        OpenOnDefaultMonth(*TaxationPeriodFrame, FSettings, FUi, AllBooks.get(), AllEwBooks.get());
        FPeriodShown = true;
    }
    // An incomplete taxpayer may have left the other page in front at the previous attempt.
    PageControl->setCurrentWidget(TSGeneral);
    UpdateControls();
    TBaseForm::showEvent(event);
}

void TNewJpkV7Wnd::BCreateClick()
{
    const bool books = GetBooksKind() == 0;
    // Repeats the condition behind the button's enabled state, so a direct call without a checked
    // source does nothing.
    if (books ? BooksFrame->CheckedBooks().empty() : EwBooksFrame->GetCheckedCount() == 0)
        return;
    // Must precede StoreCompany, which reads the edits; a false result leaves the window open with
    // nothing stored.
    if (!SettleInputs(*this, FUi, TStoppedAction::Save))
        return;
    StoreCompany();
    if (JpkV7TaxpayerIncomplete(*FCompany)) {
        // The page is switched before the question, so the user sees the fields concerned;
        // declining leaves the window open there.
        PageControl->setCurrentWidget(TSCompany);
        if (!ContinueWithIncompleteTaxpayer(FUi))
            return;
    }
    std::vector<std::uint32_t> ids;
    if (books) {
        for (const TBook* book : BooksFrame->CheckedBooks())
            ids.push_back(book->Id());
        HandOverIds(SelectedBooks, ids);
    } else {
        // Either the period or a single record is enough to refuse: a 2026 period with one 2025
        // record is early, and so is a 2025 period whose records are all from 2026.
        bool early = GetYear() < 2026;
        for (int i = 0; i < EwBooksFrame->GetCheckedCount(); ++i)
            if (const auto* record =
                    dynamic_cast<const TEwBook*>(EwBooksFrame->GetCheckedObject(i))) {
                early = early || record->Year.GetValue() < 2026;
                ids.push_back(record->Id());
            }
        if (early) {
            ErrorMsg(FUi, u"Jeśli źródłem danych jest ewidencja ryczałtu, najwcześniejszy możliwy "
                          "do wyboru rok to 2026."_s);
            // An empty hand-over goes with the refusal, and the window stays open for another
            // choice.
            HandOverIds(SelectedEwBooks, {});
            return;
        }
        HandOverIds(SelectedEwBooks, ids);
    }
    // Saved last, so each earlier return leaves the settings as they were.
    SaveJpkSettings();
    done(1);
}

// The result 2 marks a cancel against 1 for success. reject() is routed here too, so Escape gives
// the same result.
void TNewJpkV7Wnd::BCancelClick()
{
    done(2);
}
