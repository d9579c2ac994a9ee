/*
 * Asks for the settings of a new VAT register: its kind, tax period, transaction types and source
 * books. One table, kTransactions, drives the check boxes' creation, their defaults and the
 * resulting bit mask. Each show event reloads the books, while the default period is chosen only
 * the first time. The caller reads the choice through the accessors, such as TransactionMask and
 * BookIdAt.
 */
#include "NewVatRegisterWnd.h"

#include "BookPickFrames.h"
#include "ReportPeriodFrames.h"

#include "AppSettings.h"
#include "Book.h"
#include "TaxationPeriodFrame.h"
#include "UiServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

// One row of the transaction table. Field is a pointer to member, so a loop can create and read
// the window's named check boxes without listing them again.
struct TransactionBox
{
    QCheckBox* TNewVatRegisterWnd::*Field;
    const char16_t* Name;
    const char16_t* Text;
    unsigned Bit; // the VAT qualification it stands for
    bool Sales;   // ticked by default for the sales register
    bool Purchases;
};

// Each Bit is a distinct power of two, which lets TransactionMask add them up without collisions.
// A new row also needs its check box field in the window class.
constexpr TransactionBox kTransactions[] = {
    {&TNewVatRegisterWnd::CBSprzedazKraj, u"CBSprzedazKraj", u"Sprzedaż kraj", 1, true, false},
    {&TNewVatRegisterWnd::CBSprzedazZagranica, u"CBSprzedazZagranica", u"Sprzedaż zagranica", 2,
     true, false},
    {&TNewVatRegisterWnd::CBWDT, u"CBWDT", u"WDT", 4, true, false},
    {&TNewVatRegisterWnd::CBEksport, u"CBEksport", u"Eksport", 8, true, false},
    {&TNewVatRegisterWnd::CBWNT, u"CBWNT", u"WNT", 16, true, true},
    {&TNewVatRegisterWnd::CBImportTowarow, u"CBImportTowarow", u"Import towarów", 32, true, true},
    {&TNewVatRegisterWnd::CBImportUslug, u"CBImportUslug", u"Import usług", 64, true, true},
    {&TNewVatRegisterWnd::CBSprzedazNabywcaPodatnik, u"CBSprzedazNabywcaPodatnik",
     u"Sprzedaż opod. u nabywcy", 128, true, false},
    {&TNewVatRegisterWnd::CBNabycieSrodkowTrwalych, u"CBNabycieSrodkowTrwalych",
     u"Nabycie śr. trwałych", 256, false, true},
    {&TNewVatRegisterWnd::CBNabycieNabywcaPodatnik, u"CBNabycieNabywcaPodatnik",
     u"Nabycie opod. u nabywcy", 512, true, true},
    {&TNewVatRegisterWnd::CBNabyciePozostale, u"CBNabyciePozostale", u"Nabycie pozostałe", 1024,
     false, true},
};

// The name serves both as object name and as the style sheet's selector, so the two must stay
// equal for the caption to turn bold.
QGroupBox* BoldGroup(QWidget* parent, const QString& name, const QString& title)
{
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(name);
    // Only the caption is bold: the controls inside keep the window's font.
    group->setStyleSheet(u"QGroupBox#%1 { font-weight: bold; }"_s.arg(name));
    return group;
}

} // namespace

TNewVatRegisterWnd::TNewVatRegisterWnd(UiServices& ui, TCalendarWnd& calendar, QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui)
{
    setObjectName(u"NewVatRegisterWnd"_s);
    setWindowTitle(u"Nowy rejestr VAT"_s);

    GroupBox1 = BoldGroup(this, u"GroupBox1"_s, u"Rodzaj:"_s);
    CBType = new QComboBox(GroupBox1);
    CBType->setObjectName(u"CBType"_s);
    CBType->addItems({u"sprzedaż"_s, u"zakupy"_s});
    CBType->setCurrentIndex(0);
    (new QVBoxLayout(GroupBox1))->addWidget(CBType);

    GBPeriod = BoldGroup(this, u"GBPeriod"_s, u"Okres rozliczeniowy:"_s);
    TaxationPeriodFrame = new TTaxationPeriodFrame(ui, calendar, GBPeriod);
    TaxationPeriodFrame->SetAllowArbitrary(false);
    TaxationPeriodFrame->SetMonthly(true);
    TaxationPeriodFrame->setMinimumSize(237, 176);
    (new QVBoxLayout(GBPeriod))->addWidget(TaxationPeriodFrame);

    GBTransactions = BoldGroup(this, u"GBTransactions"_s, u"Transakcje:"_s);
    auto* checks = new QGridLayout(GBTransactions);
    int n = 0;
    for (const TransactionBox& t : kTransactions) {
        auto* box = new QCheckBox(QString::fromUtf16(t.Text), GBTransactions);
        box->setObjectName(QString::fromUtf16(t.Name));
        this->*t.Field = box;
        // Fills six rows per column: n = 5 lands in row 5 of column 0, n = 6 in row 0 of column 1.
        checks->addWidget(box, n % 6, n / 6);
        ++n;
    }

    GroupBox2 = BoldGroup(this, u"GroupBox2"_s, u"Księgi źródłowe:"_s);
    BooksFrame = new TBooksFrame(ui, GroupBox2);
    BooksFrame->FVatTaxableOnly = true;
    (new QVBoxLayout(GroupBox2))->addWidget(BooksFrame);

    CBShowBookItemPos =
        new QCheckBox(u"Pokaż w rejestrze numery powiązanych wpisów do księgi"_s, this);
    CBShowBookItemPos->setObjectName(u"CBShowBookItemPos"_s);
    BCancel = new QPushButton(u"Anuluj"_s, this);
    BCancel->setObjectName(u"BCancel"_s);
    BCreate = new QPushButton(u"Utwórz"_s, this);
    BCreate->setObjectName(u"BCreate"_s);
    BCreate->setDefault(true);

    auto* left = new QVBoxLayout;
    left->addWidget(GroupBox1);
    left->addWidget(GBPeriod, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(GBTransactions);
    right->addWidget(GroupBox2, 1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CBShowBookItemPos, 1);
    buttons->addWidget(BCreate);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
    // The transaction texts need more room in some fonts than the designed size gives.
    setFixedSize(sizeHint().expandedTo(QSize(619, 413)));

    // The activated signal comes from the user's choice, not from setCurrentIndex, so code that
    // changes the kind has to call CBTypeSelect itself.
    connect(CBType, &QComboBox::activated, this, &TNewVatRegisterWnd::CBTypeSelect);
    connect(BCreate, &QPushButton::clicked, this, &TNewVatRegisterWnd::BCreateClick);
    connect(BCancel, &QPushButton::clicked, this, &TNewVatRegisterWnd::BCancelClick);
    TaxationPeriodFrame->OnYearChanging = [this](TTaxationPeriodFrame*, short& year) {
        YearChanging(year);
    };
    BooksFrame->OnChange = [this] { BookCheckChanged(); };

    // The boxes start unticked, so the defaults for the preselected kind are applied before the
    // button state is worked out.
    SetDefaultTransactions();
    UpdateControls();
}

// Defined here, where TBooksList is a complete type, as destroying the list held by FBooks
// requires.
TNewVatRegisterWnd::~TNewVatRegisterWnd() = default;

// Turns the combo box position into the register kind: 1 for sales, 2 for purchases, 0 when
// nothing is selected.
int TNewVatRegisterWnd::SelectedKind() const
{
    switch (CBType->currentIndex()) {
    case 0:
        return 1;
    case 1:
        return 2;
    default:
        return 0;
    }
}

// A register needs at least one transaction type and one ticked book; otherwise it can't be
// created.
void TNewVatRegisterWnd::UpdateControls()
{
    const bool anyTransaction =
        std::any_of(std::begin(kTransactions), std::end(kTransactions),
                    [this](const TransactionBox& t) { return (this->*t.Field)->isChecked(); });
    BCreate->setEnabled(anyTransaction && BookCount() > 0);
}

// Overwrites all ticks, including those the user made. WDT is ticked for sales only, WNT for both
// kinds; with no kind selected, just the types common to both are ticked.
void TNewVatRegisterWnd::SetDefaultTransactions()
{
    const int kind = SelectedKind();
    for (const TransactionBox& t : kTransactions)
        (this->*t.Field)
            ->setChecked(kind == 1   ? t.Sales
                         : kind == 2 ? t.Purchases
                                     : t.Sales && t.Purchases);
}

// FBooks owns the list and the frame only points to it, so the two must be replaced together.
void TNewVatRegisterWnd::LoadBooks()
{
    auto books = std::make_unique<TBooksList>();
    books->Retrieve(0);
    // The frame lets go of the old list before it is freed.
    BooksFrame->SetList(books.get());
    FBooks = std::move(books);
    BooksFrame->RefreshList();
    BooksChanged();
    // Comes after RefreshList so that it works on the new list's books.
    BooksFrame->CheckYear(PeriodYear());
}

// The untouched sales defaults give 767 (1 to 128 plus 512), the purchase defaults 1904 (16 + 32 +
// 64 + 256 + 512 + 1024).
unsigned TNewVatRegisterWnd::TransactionMask() const
{
    unsigned mask = 0;
    for (const TransactionBox& t : kTransactions)
        if ((this->*t.Field)->isChecked())
            mask += t.Bit;
    return mask;
}

int TNewVatRegisterWnd::BookCount() const
{
    return int(BooksFrame->CheckedBooks().size());
}

// The index counts ticked books, not all listed ones, and holds only while the ticks stay the
// same. With two books ticked, 0 and 1 are valid, and 2 or -1 gives 0.
unsigned TNewVatRegisterWnd::BookIdAt(int index) const
{
    const std::vector<TBook*> books = BooksFrame->CheckedBooks();
    if (index < 0 || index >= int(books.size()) || !books[std::size_t(index)])
        return 0;
    return books[std::size_t(index)]->Id();
}

// Works with the year passed in, so it doesn't matter whether the frame already reports the new
// one. The books are checked first because UpdateControls counts the ticked ones.
void TNewVatRegisterWnd::YearChanging(int year)
{
    BooksFrame->CheckYear(year);
    UpdateControls();
}

TDateTime TNewVatRegisterWnd::PeriodStart() const
{
    return TaxationPeriodFrame->GetSince();
}

TDateTime TNewVatRegisterWnd::PeriodEnd() const
{
    return TaxationPeriodFrame->GetUntil();
}

int TNewVatRegisterWnd::PeriodNumber() const
{
    return TaxationPeriodFrame->GetPeriodNumber();
}

int TNewVatRegisterWnd::PeriodYear() const
{
    return TaxationPeriodFrame->GetYear();
}

bool TNewVatRegisterWnd::IsQuarterly() const
{
    return TaxationPeriodFrame->IsQuarterly();
}

bool TNewVatRegisterWnd::ShowBookItemPos() const
{
    return CBShowBookItemPos->isChecked();
}

void TNewVatRegisterWnd::CBTypeSelect()
{
    SetDefaultTransactions();
    UpdateControls();
}

void TNewVatRegisterWnd::FormShow()
{
    // The books must be loaded first, since the default month is chosen with their help.
    LoadBooks();
    // Later showings of the same window keep the period that was set before.
    if (!FPeriodShown) {
        OpenOnDefaultMonth(*TaxationPeriodFrame, Settings(), FUi, FBooks.get(), nullptr);
        FPeriodShown = true;
    }
    UpdateControls();
}

void TNewVatRegisterWnd::BCreateClick()
{
    // The month is derived from the period's end, not its start, and is remembered only on this
    // path; cancelling skips it.
    RememberReportMonth(Settings(), ReportMonthEnding(PeriodEnd()),
                        LastMonthWithEntries(FBooks.get(), nullptr));
    done(kIdOk);
}

void TNewVatRegisterWnd::BCancelClick()
{
    done(kIdCancel);
}

void TNewVatRegisterWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // Runs after the base class has handled the event, at each showing, so books added in between
    // appear in the list.
    FormShow();
}
