/*
 * Gathers the period, the source books, the tax office and the purpose of a new declaration, and
 * hands the checked books back as bare ids. Each showing reads the books afresh into FBooks, and
 * the book list on screen works on that same object. A change of year or of the checked books ends
 * in UpdateButtons, which leaves the create button enabled only while a book is checked. The
 * caller has to set FResultBooks before the dialog is used, because without it BCreateClick does
 * nothing. The other choices are read through the getters, straight from the controls.
 */
#include "Vat7CreateForm.h"

#include "JpkV7PeriodNotice.h"

#include "AppSettings.h"
#include "Book.h"
#include "BookPickFrames.h"
#include "InputGuard.h"
#include "NamedControls.h"
#include "ReportPeriodFrames.h"
#include "TaxOffices.h"
#include "TaxationPeriodFrame.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

// The declarations' own setting wins once trimmed, so a setting of spaces alone counts as unset.
// The result is empty when neither setting is filled, and also when the JPK_V7 office is not on
// the list of offices.
QString Vat7TaxOfficeOf(const MySettingsValues& settings)
{
    const QString own = settings.Vat7TaxOffice.trimmed();
    if (!own.isEmpty() || settings.JpkV7TaxOffice.isEmpty())
        return own;
    // The office the JPK_V7 files go to is the one the declaration is addressed to.
    const std::shared_ptr<const XsdEnumeration> offices = TaxOfficeItems();
    const qsizetype index = offices->IndexOf(TMultiVar(settings.JpkV7TaxOffice));
    return index < 0 ? QString() : offices->Item(std::size_t(index)).Description;
}

TVat7CreateWnd::TVat7CreateWnd(UiServices& ui, TCalendarWnd& calendar, TMySettings& settings,
                               QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui), FSettings(settings)
{
    setObjectName(u"Vat7CreateWnd"_s);
    setWindowTitle(u"Nowa deklaracja VAT7/7K"_s);
    resize(560, 680);
    // A replacement must also return a new list and give up its ownership, as LoadBooks moves the
    // result into FBooks.
    ReadBooks = [] {
        auto books = std::make_unique<TBooksList>();
        books->Retrieve(0);
        return books;
    };

    auto* period = new QGroupBox(u"Okres rozliczeniowy:"_s, this);
    TaxationPeriodFrame = new TTaxationPeriodFrame(ui, calendar, period);
    TaxationPeriodFrame->setObjectName(u"TaxationPeriodFrame"_s);
    TaxationPeriodFrame->SetAllowArbitrary(false);
    TaxationPeriodFrame->SetMonthly(true);
    TaxationPeriodFrame->setMinimumSize(237, 196);
    (new QVBoxLayout(period))->addWidget(TaxationPeriodFrame);

    auto* books = new QGroupBox(u"Księgi źródłowe:"_s, this);
    BooksFrame = new TBooksFrame(ui, books);
    BooksFrame->setObjectName(u"BooksFrame"_s);
    BooksFrame->FVatTaxableOnly = true;
    (new QVBoxLayout(books))->addWidget(BooksFrame);

    auto* place = new QGroupBox(u"Miejsce i cel składania deklaracji:"_s, this);
    ETaxOffice = NamedEdit(place, u"ETaxOffice"_s);
    // Both radio buttons have the same parent, which makes them exclusive in Qt: checking one
    // clears the other, so IsDeclaration and IsCorrection do not hold together.
    RBDeclaration = new QRadioButton(u"Złożenie deklaracji"_s, place);
    RBDeclaration->setObjectName(u"RBDeclaration"_s);
    RBDeclaration->setChecked(true);
    RBCorrection = new QRadioButton(u"Korekta deklaracji"_s, place);
    RBCorrection->setObjectName(u"RBCorrection"_s);
    auto* placeLayout = new QVBoxLayout(place);
    placeLayout->addWidget(new QLabel(u"Urząd skarbowy, do którego jest adresowana:"_s, place));
    placeLayout->addWidget(ETaxOffice);
    placeLayout->addWidget(new QLabel(u"Cel złożenia formularza:"_s, place));
    auto* purpose = new QHBoxLayout;
    purpose->addWidget(RBDeclaration);
    purpose->addWidget(RBCorrection);
    purpose->addStretch(1);
    placeLayout->addLayout(purpose);

    auto* explanation = new QLabel(
        u"Wybierz za jaki okres i na podstawie jakich ksiąg chcesz sporządzić deklarację, a "
        "następnie kliknij przycisk Utwórz. Program uzupełni odpowiednie pola deklaracji na "
        "podstawie wskazanego zakresu danych - w razie potrzeby możesz jednak dokonać również ich "
        "ręcznej edycji w kolejnym oknie. Gdy będziesz pewien, że wszystkie wartości są "
        "prawidłowe, możesz wydrukować deklarację."_s,
        this);
    explanation->setWordWrap(true);

    BCreate = new QPushButton(u"Utwórz deklarację >>>"_s, this);
    BCreate->setObjectName(u"BCreate"_s);
    BCancel = new QPushButton(u"Anuluj"_s, this);
    BCancel->setObjectName(u"BCancel"_s);
    // Push buttons in a Qt dialog are auto-default, so Enter pressed in a field could click one of
    // them; with this off, creating or cancelling takes a deliberate click.
    BCreate->setAutoDefault(false);
    BCancel->setAutoDefault(false);
    connect(BCreate, &QPushButton::clicked, this, &TVat7CreateWnd::BCreateClick);
    connect(BCancel, &QPushButton::clicked, this, &TVat7CreateWnd::BCancelClick);

    JpkV7PeriodNotice = new TJpkV7PeriodNotice(this);
    TaxationPeriodFrame->OnYearChanging = [this](TTaxationPeriodFrame*, short& year) {
        PeriodYearChanging(year);
    };
    JpkV7PeriodNotice->Watch(*TaxationPeriodFrame);
    BooksFrame->OnChange = [this] { BooksChanged(); };

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BCreate);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(period);
    layout->addWidget(JpkV7PeriodNotice);
    layout->addWidget(books, 1);
    layout->addWidget(place);
    layout->addWidget(explanation);
    layout->addLayout(buttons);
}

TVat7CreateWnd::~TVat7CreateWnd() = default;

QString TVat7CreateWnd::GetTaxOffice() const
{
    return ETaxOffice->text().trimmed();
}

bool TVat7CreateWnd::IsDeclaration() const
{
    return RBDeclaration->isChecked();
}

bool TVat7CreateWnd::IsCorrection() const
{
    return RBCorrection->isChecked();
}

TDateTime TVat7CreateWnd::GetDateFrom() const
{
    return TaxationPeriodFrame->GetSince();
}

TDateTime TVat7CreateWnd::GetDateTo() const
{
    return TaxationPeriodFrame->GetUntil();
}

void TVat7CreateWnd::PeriodYearChanging(short& newYear)
{
    BooksFrame->CheckYear(newYear);
    UpdateButtons();
}

void TVat7CreateWnd::LoadBooks()
{
    // The frame lets go of the old list first, since the assignment to FBooks destroys it and the
    // frame would be left with a dangling pointer.
    BooksFrame->SetList(nullptr);
    FBooks = ReadBooks();
    BooksFrame->SetList(FBooks.get());
    BooksFrame->RefreshList();
    // A new list knows nothing of the period already chosen, so it is given the year in which that
    // period starts, just as a change of year does.
    BooksFrame->CheckYear(DecodeDate(GetDateFrom()).Year);
}

void TVat7CreateWnd::BooksChanged()
{
    UpdateButtons();
}

void TVat7CreateWnd::UpdateButtons()
{
    BCreate->setEnabled(!BooksFrame->CheckedBooks().empty());
}

void TVat7CreateWnd::showEvent(QShowEvent* event)
{
    // Loading comes first because opening on the default month is given FBooks.
    LoadBooks();
    if (!FPeriodShown) {
        OpenOnDefaultMonth(*TaxationPeriodFrame, FSettings, FUi, FBooks.get(), nullptr);
        FPeriodShown = true;
    }
    // The office is set from the settings at every showing, so a text typed during an earlier one
    // is replaced, unlike the period, which stays.
    ETaxOffice->setText(Vat7TaxOfficeOf(FSettings));
    UpdateButtons();
    TBaseForm::showEvent(event);
}

void TVat7CreateWnd::BCreateClick()
{
    const std::vector<TBook*> checked = BooksFrame->CheckedBooks();
    // The inputs are settled last, when there is something to create; if that fails, the dialog
    // stays open and the result list is untouched.
    if (checked.empty() || !FResultBooks || !SettleInputs(*this, FUi, TStoppedAction::Save))
        return;
    // Entries left from an earlier use are removed, so that the result holds just this choice.
    while (FResultBooks->GetCount() > 0)
        FResultBooks->DeleteItemAt(0);
    // Passing ids instead of the books keeps the caller independent of FBooks, which the next
    // showing destroys.
    for (const TBook* book : checked)
        FResultBooks->CreateItem()->SetId(book->Id());
    // The month is taken from the end of the period, and it is remembered on this path alone:
    // cancelling leaves it as it was.
    RememberReportMonth(FSettings, ReportMonthEnding(GetDateTo()),
                        LastMonthWithEntries(FBooks.get(), nullptr));
    accept();
}

void TVat7CreateWnd::BCancelClick()
{
    reject();
}
