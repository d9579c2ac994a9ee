/*
 * Collects the figures of an earlier month that the open book does not cover, typed by hand or
 * taken from another book. The caller points Data at its record, calls LoadData, runs the window
 * and calls StoreData after an accept. In between, the edit fields hold the pending values and
 * Data stays unwritten. Checking a book refreshes the partner list, and BFromBookClick passes the
 * book and partner to FetchPrevPeriodFromBook and puts the result into the fields.
 */
#include "HealthPrevPeriodForm.h"

#include "Book.h"
#include "BooksFrame.h"
#include "HealthCalculation.h"
#include "InputGuard.h"
#include "LanguageTexts.h"
#include "MessageBoxes.h"
#include "NamedControls.h"
#include "NumberUtils.h"
#include "Partner.h"
#include "PartnersListFrame.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

QString Amount(Currency value)
{
    return CurrencyToText(value, 2, true, false);
}

const QString kDecemberBefore =
    u"Aby obliczyć składkę zdrowotną za miesiąc styczeń danego roku, potrzebne są dane z "
    u"miesiąca grudnia roku poprzedniego, które nie są objęte otwartą księgą. Możesz wpisać te "
    u"dane poniżej ręcznie, albo spróbować wyszukać zawierającą je księgę."_s;

// What the window asks for: the December before a January, or the month before the first one
// of a book begun during the year.
QString AskedFor(const THealthPrevPeriodData& data)
{
    // A month before the first one of a book begun during the year lies between 1 and 11, so 12
    // marks the January case.
    if (data.Month == 12)
        return kDecemberBefore;
    // The list of month names counts from 0, hence the subtraction.
    const auto month = [](int number) {
        return CurrentLanguageTexts().ListItem(u"NUMBERS", u"Months", number - 1);
    };
    // With Month 3 and Year 2023 the text speaks of a contribution for month 4 of 2023 and asks
    // for month 3. Month + 1 stays within 12 because 12 has returned above. The three texts are
    // put in by one arg call, which fills both places of %3.
    return u"Aby obliczyć składkę zdrowotną za miesiąc %1 %3, potrzebne są dane z poprzedniego "
           u"miesiąca (%2 %3), który nie jest objęty otwartą księgą. Możesz wpisać te dane "
           u"poniżej ręcznie, albo spróbować wyszukać zawierającą je księgę."_s.arg(
               month(data.Month + 1), month(data.Month), QString::number(data.Year));
}

} // namespace

THealthPrevPeriodWnd::THealthPrevPeriodWnd(UiServices& ui, BooksLoader loadBooks, QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui), FLoadBooks(std::move(loadBooks))
{
    setObjectName(u"HealthPrevPeriodWnd"_s);
    setWindowTitle(u"Dane z poprzednich okresów"_s);
    Label1 = new QLabel(kDecemberBefore, this);
    Label1->setObjectName(u"Label1"_s);
    Label1->setWordWrap(true);
    ERevenues = NamedAmountEdit(this, u"ERevenues"_s);
    ECosts = NamedAmountEdit(this, u"ECosts"_s);
    // This field gets no guard against a minus, unlike the exclusion and the paid insurance:
    // FetchPrevPeriodFromBook turns a positive stock-taking difference into a negative adjustment.
    EStockTaking = NamedAmountEdit(this, u"EStockTaking"_s);
    ESkipFromHealth = NamedAmountEdit(this, u"ESkipFromHealth"_s);
    GuardAmountWithoutMinus(*ESkipFromHealth);
    EPaidRetirement = NamedAmountEdit(this, u"EPaidRetirement"_s);
    // What was paid is never below zero.
    GuardAmountWithoutMinus(*EPaidRetirement);
    // The label is made by hand, not by addRow from a text, so that UpdateControls can disable it
    // together with its field.
    LStockTaking = new QLabel(u"Różnice remanentowe:"_s, this);
    LStockTaking->setObjectName(u"LStockTaking"_s);
    auto* form = new QFormLayout;
    form->addRow(u"Przychód podatkowy:"_s, ERevenues);
    form->addRow(u"Koszty podatkowe:"_s, ECosts);
    form->addRow(LStockTaking, EStockTaking);
    form->addRow(u"Wykluczenie z podstawy składki zdrowotnej:"_s, ESkipFromHealth);
    form->addRow(u"Zapłacone ubezpieczenie społeczne:"_s, EPaidRetirement);

    BooksFrame = new TBooksFrame(ui, this);
    LPartnersList = new QLabel(u"Podatnik / ubezpieczony:"_s, this);
    LPartnersList->setObjectName(u"LPartnersList"_s);
    PartnersListFrame = new TPartnersListFrame(this);
    BFromBook = new QPushButton(u"Pobierz dane z księgi"_s, this);
    BFromBook->setObjectName(u"BFromBook"_s);
    BOK = new QPushButton(u"OK"_s, this);
    BOK->setObjectName(u"BOK"_s);
    BCancel = new QPushButton(u"Anuluj"_s, this);
    BCancel->setObjectName(u"BCancel"_s);

    auto* search = new QVBoxLayout;
    search->addWidget(new QLabel(u"Wyszukaj:"_s, this));
    search->addWidget(BooksFrame);
    auto* partner = new QHBoxLayout;
    partner->addWidget(LPartnersList);
    partner->addWidget(PartnersListFrame, 1);
    search->addLayout(partner);
    search->addWidget(BFromBook, 0, Qt::AlignRight);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BOK);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(form);
    layout->addLayout(search);
    layout->addLayout(buttons);
    resize(520, 560);

    // Hooked up last, when the partner list, labels and button that BooksChanged touches already
    // exist.
    BooksFrame->OnChange = [this] { BooksChanged(); };
    connect(BOK, &QPushButton::clicked, this, &THealthPrevPeriodWnd::BOKClick);
    connect(BCancel, &QPushButton::clicked, this, &THealthPrevPeriodWnd::BCancelClick);
    connect(BFromBook, &QPushButton::clicked, this, &THealthPrevPeriodWnd::BFromBookClick);
}

THealthPrevPeriodWnd::~THealthPrevPeriodWnd() = default;

// Data must point to a record by now; it is dereferenced without a test.
void THealthPrevPeriodWnd::LoadData()
{
    Label1->setText(AskedFor(*Data));
    ERevenues->setText(Amount(Data->Revenue));
    ECosts->setText(Amount(Data->Costs));
    EStockTaking->setText(Amount(Data->StockTakingAdjustment));
    EPaidRetirement->setText(Amount(Data->PaidSocialInsurance));
    ESkipFromHealth->setText(Amount(Data->ExcludedAmount));
    // Books are loaded anew on each call. FBooks keeps them alive while the frames work with plain
    // pointers into them, so it must not be released while the window is in use.
    FBooks = FLoadBooks ? FLoadBooks() : nullptr;
    // Both limits take the year asked for, narrowing the list to that one year; they have to be
    // set before RefreshList.
    BooksFrame->FMinYear = BooksFrame->FMaxYear = int(Data->Year);
    BooksFrame->SetList(FBooks.get());
    BooksFrame->RefreshList();
    UpdatePartners();
    UpdateControls();
}

// Writes the five amounts and leaves Year, Month and IncludeStockTaking alone. It is meant to
// follow an accept, when BOKClick has already settled the inputs.
void THealthPrevPeriodWnd::StoreData()
{
    Data->Revenue = TakenAmount(GuardOf(*ERevenues));
    Data->Costs = TakenAmount(GuardOf(*ECosts));
    Data->StockTakingAdjustment = TakenAmount(GuardOf(*EStockTaking));
    Data->PaidSocialInsurance = TakenAmount(GuardOf(*EPaidRetirement));
    Data->ExcludedAmount = TakenAmount(GuardOf(*ESkipFromHealth));
}

int THealthPrevPeriodWnd::CheckedCount() const
{
    return int(BooksFrame->CheckedBooks().size());
}

// With several books checked this gives the first one returned by the frame, which is enough for
// the partner list; BFromBookClick insists on exactly one.
TBook* THealthPrevPeriodWnd::FirstCheckedBook() const
{
    const std::vector<TBook*> checked = BooksFrame->CheckedBooks();
    return checked.empty() ? nullptr : checked.front();
}

void THealthPrevPeriodWnd::UpdateControls()
{
    // The button needs rows, not a checked one: a click with nothing checked is answered by the
    // message in BFromBookClick.
    BFromBook->setEnabled(BooksFrame->RowCount() > 0);
    const bool checked = CheckedCount() > 0;
    PartnersListFrame->SetEnabled(checked);
    LPartnersList->setEnabled(checked);
    // Without Data, or with the option off, the stock-taking field is disabled, yet StoreData
    // still reads its text.
    const bool stockTaking = Data && Data->IncludeStockTaking;
    LStockTaking->setEnabled(stockTaking);
    EStockTaking->setEnabled(stockTaking);
}

void THealthPrevPeriodWnd::UpdatePartners()
{
    const TBook* book = FirstCheckedBook();
    // The pointer leads into the checked book, so it has to be renewed whenever the check moves.
    // No book, no company or no partners all end in null, which clears the list.
    PartnersListFrame->FPartners = book && book->Company ? book->Company->Partners : nullptr;
    if (PartnersListFrame->FPartners)
        PartnersListFrame->Fill();
    else
        PartnersListFrame->Clear();
}

void THealthPrevPeriodWnd::BooksChanged()
{
    UpdateControls();
    UpdatePartners();
}

void THealthPrevPeriodWnd::BFromBookClick()
{
    if (CheckedCount() != 1) {
        ErrorMsg(FUi, u"Należy zaznaczyć dokładnie jedną księgę na liście."_s);
        return;
    }
    const TBook* book = FirstCheckedBook();
    if (!book)
        return;
    // An id of 0 means no partner is selected. The null partner that results makes
    // FetchPrevPeriodFromBook report an error for a partnership and does not matter for other
    // books.
    const std::uint32_t partnerId = PartnersListFrame->GetSelectedPartnerId();
    const TPartner* partner = partnerId != 0 && book->Company && book->Company->Partners
                                  ? book->Company->Partners->FindById(partnerId)
                                  : nullptr;
    // The copy carries the month, year and stock-taking option in and the figures out, so neither
    // a failed fetch nor a later Cancel alters Data.
    THealthPrevPeriodData figures = *Data;
    if (const auto error = FetchPrevPeriodFromBook(*book, partner, figures)) {
        ErrorMsg(FUi, *error);
        return;
    }
    // The figures go into the fields as text, can still be corrected by hand, and reach Data
    // through StoreData.
    ERevenues->setText(Amount(figures.Revenue));
    ECosts->setText(Amount(figures.Costs));
    ESkipFromHealth->setText(Amount(figures.ExcludedAmount));
    EStockTaking->setText(Amount(figures.StockTakingAdjustment));
    EPaidRetirement->setText(Amount(figures.PaidSocialInsurance));
}

void THealthPrevPeriodWnd::BOKClick()
{
    // If settling the inputs fails, the window stays open, so an accept implies fields that
    // SettleInputs let through.
    if (!SettleInputs(*this, FUi, TStoppedAction::Save))
        return;
    done(QDialog::Accepted);
}

void THealthPrevPeriodWnd::BCancelClick()
{
    // Cancel does not settle the inputs, so an unfinished entry cannot keep the window open.
    done(QDialog::Rejected);
}
