#include "AnnualReportParamsWnd.h"

#include "AnnualReportRules.h"
#include "BookPickFrames.h"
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
    : TBaseForm(parent), FUi(ui)
{
    setObjectName(u"AnnualReportParamsWnd"_s);
    setWindowTitle(u"Raport roczny PKPiR"_s);

    GBBooks = new QGroupBox(u"Księgi:"_s, this);
    GBBooks->setObjectName(u"GBBooks"_s);
    BooksFrame = new TBooksFrame(ui, GBBooks);
    BooksFrame->setObjectName(u"BooksFrame"_s);
    BooksFrame->setMinimumSize(300, 160);
    auto* booksLayout = new QVBoxLayout(GBBooks);
    booksLayout->addWidget(BooksFrame);

    GBPartnership = new QGroupBox(u"Zakres:"_s, this);
    GBPartnership->setObjectName(u"GBPartnership"_s);
    RBTotal = new QRadioButton(u"Łączny"_s, GBPartnership);
    RBTotal->setObjectName(u"RBTotal"_s);
    RBTotal->setChecked(true);
    RBSelectedPartner = new QRadioButton(u"Dla wybranego wspólnika:"_s, GBPartnership);
    RBSelectedPartner->setObjectName(u"RBSelectedPartner"_s);
    PartnersFrame = new TPartnersListFrame(GBPartnership);
    PartnersFrame->setObjectName(u"PartnersFrame"_s);
    PartnersFrame->setMinimumWidth(260);
    auto* partnerLayout = new QVBoxLayout(GBPartnership);
    partnerLayout->addWidget(RBTotal);
    partnerLayout->addWidget(RBSelectedPartner);
    partnerLayout->addWidget(PartnersFrame);
    partnerLayout->addStretch(1);

    CBShowContributions =
        new QCheckBox(u"Pokaż składki ZUS i zaliczki na podatek dochodowy"_s, this);
    CBShowContributions->setObjectName(u"CBShowContributions"_s);
    CBClosedMonthsOnly = new QCheckBox(u"Uwzględnij tylko m-ce z zamkniętym księgowaniem"_s, this);
    CBClosedMonthsOnly->setObjectName(u"CBClosedMonthsOnly"_s);
    CBClosedMonthsOnly->setChecked(true);
    CBIncludeStockTakings = new QCheckBox(u"Uwzględnij spisy z natury (remanenty)"_s, this);
    CBIncludeStockTakings->setObjectName(u"CBIncludeStockTakings"_s);

    BOK = new QPushButton(u"OK"_s, this);
    BOK->setObjectName(u"BOK"_s);
    BOK->setDefault(true);
    BCancel = new QPushButton(u"Anuluj"_s, this);
    BCancel->setObjectName(u"BCancel"_s);

    auto* groups = new QHBoxLayout;
    groups->addWidget(GBBooks, 1);
    groups->addWidget(GBPartnership);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BOK);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups, 1);
    for (QCheckBox* box : {CBShowContributions, CBClosedMonthsOnly, CBIncludeStockTakings})
        layout->addWidget(box);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(RBTotal, &QRadioButton::clicked, this, [this] { UpdateControls(); });
    connect(RBSelectedPartner, &QRadioButton::clicked, this, [this] { UpdateControls(); });
    BooksFrame->OnChange = [this] { BookCheckChanged(); };
    connect(BOK, &QPushButton::clicked, this, [this] { done(1); });
    connect(BCancel, &QPushButton::clicked, this, [this] { done(2); });
}

TAnnualReportParamsWnd::~TAnnualReportParamsWnd() = default;

std::vector<const TBook*> TAnnualReportParamsWnd::ChosenBooks() const
{
    if (FBook)
        return {FBook};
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
    CBShowContributions->setEnabled((!partnership || RBSelectedPartner->isChecked()) &&
                                    BookCount() > 0);
    BOK->setEnabled(BooksValid());
    adjustSize();
}

bool TAnnualReportParamsWnd::IsPartnerSelected() const
{
    return RBSelectedPartner->isChecked() && IsPartnership();
}

std::uint32_t TAnnualReportParamsWnd::SelectedPartnerId() const
{
    return PartnersFrame->GetSelectedPartnerId();
}

void TAnnualReportParamsWnd::LoadBooks()
{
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
    const TBook* source = FBook ? FBook : (partnership ? BookAt(0) : nullptr);
    PartnersFrame->FPartners = source && source->Company ? source->Company->Partners : nullptr;
    if (PartnersFrame->FPartners)
        PartnersFrame->Fill();
    if (!partnership) {
        RBTotal->setChecked(true);
        PartnersFrame->Clear();
    }
}

TBook* TAnnualReportParamsWnd::BookAt(int index) const
{
    const std::vector<TBook*> books = BooksFrame->CheckedBooks();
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
    if (FBook)
        return FBook->Company && FBook->Company->Partnership.GetValue();
    return BooksArePartnership(ChosenBooks());
}

void TAnnualReportParamsWnd::BooksChanged()
{
    LoadPartners();
    UpdateControls();
}

void TAnnualReportParamsWnd::BookCheckChanged()
{
    LoadPartners();
    UpdateControls();
}

bool TAnnualReportParamsWnd::BooksValid() const
{
    return FBook || BooksMakeOneReport(ChosenBooks());
}

bool TAnnualReportParamsWnd::ShowContributions() const
{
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
    LoadBooks();
    LoadPartners();
    UpdateControls();
}
