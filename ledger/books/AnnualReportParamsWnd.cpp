/*
 * Builds the dialog that asks for the books, the partner scope and the options of the yearly
 * report, and answers its caller through getters. Prepare loads the books, then the partners, then
 * the control states, and a later tick in the book list repeats the last two steps. The answers
 * are read from the live widgets each time they are asked for, with FBook taking precedence over
 * the ticks in ChosenBooks. The OK button ends the dialog with 1 and the cancel button with 2.
 */
#include "AnnualReportParamsWnd.h"

#include "AnnualReportRules.h"
#include "BookPickFrames.h"
#include "NamedControls.h"
#include "PartnersListFrame.h"

#include "Book.h"
#include "UiServices.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

TAnnualReportParamsWnd::TAnnualReportParamsWnd(UiServices& ui, QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui)
{
    setObjectName(u"AnnualReportParamsWnd"_s);
    setWindowTitle(u"Raport roczny PKPiR"_s);

    GBBooks = NewNamed<QGroupBox>(u"GBBooks"_s, u"Księgi:"_s, this);
    BooksFrame = NewNamed<TBooksFrame>(u"BooksFrame"_s, ui, GBBooks);
    BooksFrame->setMinimumSize(300, 160);
    auto* booksLayout = new QVBoxLayout(GBBooks);
    booksLayout->addWidget(BooksFrame);

    GBPartnership = NewNamed<QGroupBox>(u"GBPartnership"_s, u"Zakres:"_s, this);
    RBTotal = NewNamed<QRadioButton>(u"RBTotal"_s, u"Łączny"_s, GBPartnership);
    RBTotal->setChecked(true);
    RBSelectedPartner = NewNamed<QRadioButton>(u"RBSelectedPartner"_s,
                                               u"Dla wybranego wspólnika:"_s, GBPartnership);
    PartnersFrame = NewNamed<TPartnersListFrame>(u"PartnersFrame"_s, GBPartnership);
    PartnersFrame->setMinimumWidth(260);
    auto* partnerLayout = new QVBoxLayout(GBPartnership);
    partnerLayout->addWidget(RBTotal);
    partnerLayout->addWidget(RBSelectedPartner);
    partnerLayout->addWidget(PartnersFrame);
    partnerLayout->addStretch(1);

    CBShowContributions = NewNamed<QCheckBox>(
        u"CBShowContributions"_s, u"Pokaż składki ZUS i zaliczki na podatek dochodowy"_s, this);
    CBClosedMonthsOnly = NewNamed<QCheckBox>(
        u"CBClosedMonthsOnly"_s, u"Uwzględnij tylko m-ce z zamkniętym księgowaniem"_s, this);
    CBClosedMonthsOnly->setChecked(true);
    CBIncludeStockTakings = NewNamed<QCheckBox>(u"CBIncludeStockTakings"_s,
                                                u"Uwzględnij spisy z natury (remanenty)"_s, this);

    QHBoxLayout* buttons = ConfirmCancelRow(this, u"BOK"_s, u"OK"_s, BOK, BCancel);
    auto* groups = new QHBoxLayout;
    groups->addWidget(GBBooks, 1);
    groups->addWidget(GBPartnership);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups, 1);
    for (QCheckBox* box : {CBShowContributions, CBClosedMonthsOnly, CBIncludeStockTakings})
        layout->addWidget(box);
    layout->addLayout(buttons);
    // The window follows its size hint and cannot be resized by hand, so it shrinks when
    // UpdateControls hides the books group.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // clicked comes from the user only, not from setChecked. Code that sets a radio button itself,
    // as LoadPartners does, has to be followed by UpdateControls.
    connect(RBTotal, &QRadioButton::clicked, this, [this] { UpdateControls(); });
    connect(RBSelectedPartner, &QRadioButton::clicked, this, [this] { UpdateControls(); });
    BooksFrame->OnChange = [this] { BookCheckChanged(); };
    connect(BOK, &QPushButton::clicked, this, [this] { done(1); });
    // The result 2 is nonzero too, so a caller must compare with 1 and not just test for nonzero.
    connect(BCancel, &QPushButton::clicked, this, [this] { done(2); });
}

TAnnualReportParamsWnd::~TAnnualReportParamsWnd() = default;

std::vector<const TBook*> TAnnualReportParamsWnd::ChosenBooks() const
{
    if (FBook)
        return {FBook};
    // A vector of TBook* does not convert to a vector of const TBook*, hence the copy through
    // iterators.
    const std::vector<TBook*> checked = BooksFrame->CheckedBooks();
    return {checked.begin(), checked.end()};
}

void TAnnualReportParamsWnd::UpdateControls()
{
    // The layout places the partnership group beside the books group, or alone.
    GBBooks->setVisible(!FBook);
    const bool partnership = IsPartnership();
    GBPartnership->setEnabled(partnership);
    RBTotal->setEnabled(partnership);
    RBSelectedPartner->setEnabled(partnership);
    PartnersFrame->SetEnabled(partnership && RBSelectedPartner->isChecked());
    // A partnership needs a chosen partner before contributions can be shown; a single owner does
    // not. BookCount counts the ticks in the frame and ignores FBook, so in the one-book mode this
    // relies on LoadBooks having ticked that book.
    CBShowContributions->setEnabled((!partnership || RBSelectedPartner->isChecked()) &&
                                    BookCount() > 0);
    // With nothing ticked, or with books of 2024 and 2025 together, BooksValid is false and the
    // dialog cannot be confirmed.
    BOK->setEnabled(BooksValid());
    adjustSize();
}

bool TAnnualReportParamsWnd::IsPartnerSelected() const
{
    // A disabled radio button keeps its checked state, so the partnership test is needed as well.
    return RBSelectedPartner->isChecked() && IsPartnership();
}

std::uint32_t TAnnualReportParamsWnd::SelectedPartnerId() const
{
    return PartnersFrame->GetSelectedPartnerId();
}

void TAnnualReportParamsWnd::LoadBooks()
{
    // The frame lets go of the old list first, because assigning FBooks destroys it. Book pointers
    // taken from that list earlier must not be used after this.
    BooksFrame->SetList(nullptr);
    FBooks = std::make_unique<TBooksList>();
    FBooks->Retrieve(0);
    BooksFrame->SetList(FBooks.get());
    BooksFrame->RefreshList();
    if (FBook) {
        BooksFrame->CheckBook(FBook->Id());
        BooksFrame->setEnabled(false);
    } else {
        BooksFrame->CheckYear(FUi.Now().date().year());
        BooksFrame->setEnabled(true);
    }
}

void TAnnualReportParamsWnd::LoadPartners()
{
    const bool partnership = IsPartnership();
    // The first ticked book can stand for the others here, since IsPartnership has already
    // required the same partners in each company.
    const TBook* source = FBook ? FBook : (partnership ? BookAt(0) : nullptr);
    PartnersFrame->FPartners = source && source->Company ? source->Company->Partners : nullptr;
    if (PartnersFrame->FPartners)
        PartnersFrame->Fill();
    if (!partnership) {
        // A partner choice made for earlier books must not survive a change to books that cannot
        // be split.
        RBTotal->setChecked(true);
        PartnersFrame->Clear();
    }
}

TBook* TAnnualReportParamsWnd::BookAt(int index) const
{
    const std::vector<TBook*> books = BooksFrame->CheckedBooks();
    // An index outside the ticked books gives null: with two books ticked, 0 and 1 are valid and 2
    // is not. BookIdAt turns that null into id 0.
    return index >= 0 && index < int(books.size()) ? books[std::size_t(index)] : nullptr;
}

std::uint32_t TAnnualReportParamsWnd::BookIdAt(int index) const
{
    const TBook* book = BookAt(index);
    return book ? book->Id() : 0;
}

int TAnnualReportParamsWnd::BookCount() const
{
    return int(BooksFrame->CheckedBooks().size());
}

bool TAnnualReportParamsWnd::IsPartnership() const
{
    return BooksArePartnership(ChosenBooks());
}

void TAnnualReportParamsWnd::BooksChanged()
{
    // The partners come first, because they may switch the scope back to RBTotal, which
    // UpdateControls then reads.
    LoadPartners();
    UpdateControls();
}

void TAnnualReportParamsWnd::BookCheckChanged()
{
    BooksChanged();
}

bool TAnnualReportParamsWnd::BooksValid() const
{
    return BooksMakeOneReport(ChosenBooks());
}

bool TAnnualReportParamsWnd::ShowContributions() const
{
    // Repeats the partner condition of UpdateControls, because a greyed box stays ticked. If it
    // was ticked for a partner and the user then returns to RBTotal, the answer is false.
    return CBShowContributions->isChecked() && (!IsPartnership() || RBSelectedPartner->isChecked());
}

bool TAnnualReportParamsWnd::ClosedMonthsOnly() const
{
    return CBClosedMonthsOnly->isChecked();
}

bool TAnnualReportParamsWnd::IncludeStockTakings() const
{
    return CBIncludeStockTakings->isChecked();
}

void TAnnualReportParamsWnd::Prepare()
{
    // The order matters: LoadPartners asks IsPartnership, which without FBook depends on the ticks
    // that LoadBooks sets.
    LoadBooks();
    LoadPartners();
    UpdateControls();
}
