#include "NewJpkV7Wnd.h"

#include "AppSettings.h"
#include "Book.h"
#include "BookPickFrames.h"
#include "Company.h"
#include "CompanyData.h"
#include "EwBook.h"
#include "EwBooksFrame.h"
#include "JpkParametersPages.h"
#include "JpkTaxOfficeFrame.h"
#include "JpkV7Builder.h"
#include "JpkV7DeclarationData.h"
#include "JpkV7Registers.h"
#include "JpkV7ScopeFrm.h"
#include "MessageBoxes.h"
#include "NamedControls.h"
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

TNewJpkV7Wnd::TNewJpkV7Wnd(UiServices& ui, TCalendarWnd& calendar, TMySettings& settings,
                           QWidget* parent)
    : TJpkPeriodParametersWnd(ui, parent), FSettings(settings)
{
    SetUpJpkParametersWindow(*this, u"NewJpkV7Wnd"_s, u"Nowy JPK-V7M/K"_s, 525);
    ReadBooks = ReadCompanyBooks;
    ReadEwBooks = [] {
        auto records = std::make_unique<TEwBooksList>();
        records->Retrieve(0);
        return records;
    };

    const JpkParametersTabs tabs = MakeJpkParametersTabs(*this);
    PageControl = tabs.Pages;
    TSGeneral = tabs.General;
    TSCompany = tabs.Company;

    // Page "Ogólne".
    auto* period = new QGroupBox(u"Okres rozliczeniowy:"_s, TSGeneral);
    period->setObjectName(u"GBPeriod"_s);
    TaxationPeriodFrame = new TTaxationPeriodFrame(ui, calendar, period);
    TaxationPeriodFrame->setObjectName(u"TaxationPeriodFrame"_s);
    TaxationPeriodFrame->SetAllowArbitrary(false);
    TaxationPeriodFrame->SetMonthly(true);
    TaxationPeriodFrame->setMinimumSize(237, 170);
    (new QVBoxLayout(period))->addWidget(TaxationPeriodFrame);

    auto* scope = new QGroupBox(u"Zakres:"_s, TSGeneral);
    scope->setObjectName(u"GBScope"_s);
    JpkV7ScopeFrame = new TJpkV7ScopeFrame(scope);
    auto* scopeLayout = new QVBoxLayout(scope);
    scopeLayout->addWidget(JpkV7ScopeFrame);

    auto* office = new QGroupBox(u"Urząd skarbowy i cel wytworzenia dokumentu:"_s, TSGeneral);
    office->setObjectName(u"GBTaxOffice"_s);
    JpkTaxOfficeFrame = new TJpkTaxOfficeFrame(office);
    JpkTaxOfficeFrame->setObjectName(u"JpkTaxOfficeFrame"_s);
    JpkTaxOfficeFrame->setMinimumHeight(26);
    RBDeclaration = new QRadioButton(u"Pierwsze złożenie"_s, office);
    RBDeclaration->setObjectName(u"RBDeclaration"_s);
    RBDeclaration->setChecked(true);
    RBCorrection = new QRadioButton(u"Korekta"_s, office);
    RBCorrection->setObjectName(u"RBCorrection"_s);
    auto* officeLayout = new QGridLayout(office);
    officeLayout->addWidget(NamedLabel(office, u"LTaxOffice"_s, u"Urząd skarbowy:"_s), 0, 0, 1, 3);
    officeLayout->addWidget(JpkTaxOfficeFrame, 1, 0, 1, 3);
    officeLayout->addWidget(NamedLabel(office, u"LPurpose"_s, u"Cel wytworzenia:"_s), 2, 0, 1, 3);
    officeLayout->addWidget(RBDeclaration, 3, 0);
    officeLayout->addWidget(RBCorrection, 3, 1);
    officeLayout->setColumnStretch(2, 1);

    auto* sources = new QGroupBox(u"Księgi źródłowe:"_s, TSGeneral);
    sources->setObjectName(u"GBBooks"_s);
    SBBooks = new QToolButton(sources);
    SBBooks->setObjectName(u"SBBooks"_s);
    SBBooks->setText(u"PKPiR"_s);
    SBEwBooks = new QToolButton(sources);
    SBEwBooks->setObjectName(u"SBEwBooks"_s);
    SBEwBooks->setText(u"Ryczałt"_s);
    auto* sourceGroup = new QButtonGroup(this);
    for (QToolButton* button : {SBBooks, SBEwBooks}) {
        button->setCheckable(true);
        button->setMinimumWidth(90);
        sourceGroup->addButton(button);
        connect(button, &QToolButton::clicked, this, [this] { UpdateControls(); });
    }
    SBBooks->setChecked(true);
    BooksFrame = new TBooksFrame(ui, sources);
    BooksFrame->setObjectName(u"BooksFrame"_s);
    BooksFrame->FVatTaxableOnly = true;
    EwBooksFrame = new TEwBooksFrame(ui, sources);
    EwBooksFrame->setObjectName(u"EwBooksFrame"_s);
    EwBooksFrame->VatOnly = true;
    auto* sourceButtons = new QHBoxLayout;
    sourceButtons->addWidget(SBBooks);
    sourceButtons->addWidget(SBEwBooks);
    sourceButtons->addStretch(1);
    auto* sourcesLayout = new QVBoxLayout(sources);
    sourcesLayout->addLayout(sourceButtons);
    sourcesLayout->addWidget(BooksFrame, 1);
    sourcesLayout->addWidget(EwBooksFrame, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(period);
    top->addWidget(office, 1);
    auto* general = new QVBoxLayout(TSGeneral);
    general->addWidget(scope);
    general->addLayout(top);
    general->addWidget(sources, 1);

    // Page "Podatnik".
    RBPerson = new QRadioButton(u"Osoba fizyczna"_s, TSCompany);
    RBPerson->setObjectName(u"RBPerson"_s);
    RBPerson->setChecked(true);
    RBPartnership = new QRadioButton(u"Podatnik niebędący osobą fizyczną"_s, TSCompany);
    RBPartnership->setObjectName(u"RBPartnership"_s);
    for (QRadioButton* button : {RBPerson, RBPartnership})
        connect(button, &QRadioButton::clicked, this, [this] { UpdateControls(); });
    LFullName = NamedLabel(TSCompany, u"LFullName"_s, u"Nazwa*:"_s);
    EFullName = NamedEdit(TSCompany, u"EFullName"_s, 240);
    LFirstName = NamedLabel(TSCompany, u"LFirstName"_s, u"Imię**:"_s);
    EFirstName = NamedEdit(TSCompany, u"EFirstName"_s, 30);
    LLastName = NamedLabel(TSCompany, u"LLastName"_s, u"Nazwisko**:"_s);
    ELastName = NamedEdit(TSCompany, u"ELastName"_s, 81);
    LBirthDate = NamedLabel(TSCompany, u"LBirthDate"_s, u"Data urodzenia**:"_s);
    BirthDateFrame = new TTDateFrame(ui, calendar, TSCompany);
    BirthDateFrame->setObjectName(u"BirthDateFrame"_s);
    EVatid = NamedEdit(TSCompany, u"EVatid"_s, 10);
    EEmail = NamedEdit(TSCompany, u"EEmail"_s, 50);
    EPhone = NamedEdit(TSCompany, u"EPhone"_s, 10);
    auto* company = new QGridLayout(TSCompany);
    company->addWidget(NamedLabel(TSCompany, u"LKind"_s, u"Rodzaj podatnika:"_s), 0, 0);
    company->addWidget(RBPerson, 0, 1);
    company->addWidget(RBPartnership, 1, 1);
    int row = 2;
    for (auto [label, control] : {std::pair<QLabel*, QWidget*>{LFullName, EFullName},
                                  {LFirstName, EFirstName},
                                  {LLastName, ELastName},
                                  {LBirthDate, BirthDateFrame}}) {
        company->addWidget(label, row, 0);
        company->addWidget(control, row++, 1);
    }
    for (auto [name, text, control] :
         {std::tuple<const char16_t*, const char16_t*, QWidget*>{u"LVatid", u"NIP*/**:", EVatid},
          {u"LEmail", u"Email*/**:", EEmail},
          {u"LPhone", u"Telefon:", EPhone}}) {
        company->addWidget(
            NamedLabel(TSCompany, QString::fromUtf16(name), QString::fromUtf16(text)), row, 0);
        company->addWidget(control, row++, 1);
    }
    auto* note1 = NamedLabel(TSCompany, u"LNote1"_s,
                             u"*)  Pola obowiązkowe w przypadku podatników niebędących osobą "
                             "fizyczną"_s);
    auto* note2 =
        NamedLabel(TSCompany, u"LNote2"_s,
                   u"**) Pola obowiązkowe w przypadku podatników, którzy są osobą fizyczną"_s);
    company->addWidget(note1, row++, 0, 1, 2);
    company->addWidget(note2, row++, 0, 1, 2);
    company->setRowStretch(row, 1);
    company->setColumnStretch(1, 1);

    BCreate = new QPushButton(u"Dalej >>"_s, this);
    BCreate->setObjectName(u"BCreate"_s);
    BCancel = new QPushButton(u"Anuluj"_s, this);
    BCancel->setObjectName(u"BCancel"_s);
    for (QPushButton* button : {BCreate, BCancel}) {
        button->setAutoDefault(false);
        button->setMinimumWidth(97);
    }
    connect(BCreate, &QPushButton::clicked, this, &TNewJpkV7Wnd::BCreateClick);
    connect(BCancel, &QPushButton::clicked, this, &TNewJpkV7Wnd::BCancelClick);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BCreate);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl, 1);
    layout->addLayout(buttons);
    SizeJpkParametersTabs(*PageControl, width());

    TaxationPeriodFrame->OnYearChanging = [this](TTaxationPeriodFrame*, short& year) {
        OnYearChanging(year);
    };
    TaxationPeriodFrame->OnChange = [this](TTaxationPeriodFrame*) { OnPeriodChanged(); };
    BooksFrame->OnChange = [this] { UpdateControls(); };
    EwBooksFrame->OnCheckChanged = [this](TObjectsCheckFrame*) { UpdateControls(); };
    JpkV7ScopeFrame->SetValue(3);
    JpkV7ScopeFrame->OnChange = [this](TStaticDictionaryListFrame*) { OnScopeChanged(); };
    JpkTaxOfficeFrame->Fill();
    UpdateControls();
}

TNewJpkV7Wnd::~TNewJpkV7Wnd() = default;

JpkTaxpayerEdits TNewJpkV7Wnd::TaxpayerEdits() const
{
    return {RBPerson, RBPartnership, EFullName, EFirstName,    ELastName,
            EVatid,   EEmail,        EPhone,    BirthDateFrame};
}

QString TNewJpkV7Wnd::GetTaxOfficeCode() const
{
    return JpkTaxOfficeFrame->GetSelectedValue().GetAsString();
}

void TNewJpkV7Wnd::UpdateControls()
{
    const bool books = SBBooks->isChecked();
    BCreate->setEnabled(books ? !BooksFrame->CheckedBooks().empty()
                              : EwBooksFrame->GetCheckedCount() > 0);
    BooksFrame->setVisible(books);
    EwBooksFrame->setVisible(!books);
    const bool partnership = RBPartnership->isChecked();
    LFullName->setEnabled(partnership);
    EFullName->setEnabled(partnership);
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

void TNewJpkV7Wnd::LoadBooks()
{
    ReloadJpkSources(*BooksFrame, AllBooks, ReadBooks, DecodeDate(GetDateFrom()).Year);
}

void TNewJpkV7Wnd::LoadEwBooks()
{
    ReloadJpkSources(*EwBooksFrame, AllEwBooks, ReadEwBooks, DecodeDate(GetDateFrom()).Year);
}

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

void TNewJpkV7Wnd::LoadJpkSettings()
{
    JpkTaxOfficeFrame->SelectValue(TMultiVar(FSettings.JpkV7TaxOffice));
    EEmail->setText(FSettings.JpkV7Email);
    EPhone->setText(FSettings.JpkV7Phone);
}

void TNewJpkV7Wnd::SaveJpkSettings()
{
    FSettings.JpkV7TaxOffice = GetTaxOfficeCode();
    FSettings.JpkV7Email = TrimJpkV7Text(EEmail->text());
    FSettings.JpkV7Phone = TrimJpkV7Text(EPhone->text());
}

void TNewJpkV7Wnd::OnScopeChanged()
{
    if (FUpdating)
        return;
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
    JpkV7ScopeFrame->SetValue(
        JpkV7ScopeForPeriodMode(TaxationPeriodFrame->IsQuarterly(), GetScope()));
    CheckYear(GetYear());
    UpdateControls();
}

int TNewJpkV7Wnd::GetBooksKind() const
{
    return SBBooks->isChecked() ? 0 : 1;
}

void TNewJpkV7Wnd::SetBooksKind(int kind)
{
    (kind == 0 ? SBBooks : SBEwBooks)->setChecked(true);
    UpdateControls();
}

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
    PageControl->setCurrentWidget(TSGeneral);
    UpdateControls();
    TBaseForm::showEvent(event);
}

void TNewJpkV7Wnd::BCreateClick()
{
    const bool books = GetBooksKind() == 0;
    if (books ? BooksFrame->CheckedBooks().empty() : EwBooksFrame->GetCheckedCount() == 0)
        return;
    StoreCompany();
    if (JpkV7TaxpayerIncomplete(*FCompany)) {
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
            HandOverIds(SelectedEwBooks, {});
            return;
        }
        HandOverIds(SelectedEwBooks, ids);
    }
    SaveJpkSettings();
    done(1);
}

void TNewJpkV7Wnd::BCancelClick()
{
    done(2);
}
