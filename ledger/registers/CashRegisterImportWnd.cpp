/*
 * Collects the registers to import from and the booking options, and gives the answers back
 * through getters and ChosenRegisters. Prepare loads a new register list, shows it in the frame
 * and presets the payment month; the constructor loads no registers, so BookMonth has to be set
 * and Prepare called before the window is shown. "Dalej >>" copies the checked ids to FChosen,
 * drops the list and accepts. The window owns the list while the frame only points to it, so
 * ReleaseRegisters parts the two before the records are destroyed.
 */
#include "CashRegisterImportWnd.h"

#include "Book.h"
#include "BookMonth.h"
#include "CashRegisterItemTypeFrame.h"
#include "CashRegisterPeriodFrame.h"
#include "CashRegisterRules.h"
#include "CashRegistersFrame.h"
#include "MessageBoxes.h"
#include "SelectQuery.h"
#include "SmartListView.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

constexpr std::uint32_t kRegistersQuery = 48;

// Returns the pointer with its own type, so a widget can be created, named and stored in one
// expression.
template <class T> T* Named(T* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

} // namespace

TCashRegisterImportWnd::TCashRegisterImportWnd(UiServices& ui, BookAccountChoice& account,
                                               QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui), FAccount(account)
{
    setObjectName(u"CashRegisterImportWnd"_s);
    setWindowTitle(u"Import z ewidencji kasowej PIT"_s);

    auto* sources = Named(new QGroupBox(u"Ewidencje źródłowe:"_s, this), u"GroupBox1"_s);
    RegistersFrame = new TCashRegistersFrame(ui, sources);
    RegistersFrame->setMinimumHeight(120);
    (new QVBoxLayout(sources))->addWidget(RegistersFrame);

    auto* payments = Named(new QGroupBox(u"Płatności:"_s, this), u"GroupBox2"_s);
    ItemTypeFrame = Named(new TCashRegisterItemTypeFrame(payments), u"ItemTypeFrame"_s);
    PaymentMonthFrame = Named(new TCashRegisterPeriodFrame(payments), u"PaymentMonthFrame"_s);
    CBSkipAlreadyBooked =
        Named(new QCheckBox(u"Pomiń już zaksięgowane"_s, payments), u"CBSkipAlreadyBooked"_s);
    auto* paymentsForm = new QFormLayout(payments);
    paymentsForm->addRow(Named(new QLabel(u"Rodzaj dowodu (faktury):"_s, payments), u"Label1"_s),
                         ItemTypeFrame);
    paymentsForm->addRow(Named(new QLabel(u"M-c dokonania zapłaty:"_s, payments), u"LPeriod"_s),
                         PaymentMonthFrame);
    paymentsForm->addRow(QString(), CBSkipAlreadyBooked);

    auto* booking = Named(new QGroupBox(u"Księgowanie:"_s, this), u"GroupBox3"_s);
    // The widget belongs to the caller's account choice, but from here on the group box is its Qt
    // parent and deletes it with the window if it is still a child then.
    QWidget& accountFrame = FAccount.Widget();
    accountFrame.setParent(booking);
    accountFrame.setObjectName(u"DefaultBookAccountFrame"_s);
    CBSingleBooking = Named(new QCheckBox(u"Jedno księgowanie zbiorcze do PKPiR"_s, booking),
                            u"CBSingleBooking"_s);
    auto* bookingForm = new QFormLayout(booking);
    bookingForm->addRow(Named(new QLabel(u"Domyślne konto księgi:"_s, booking), u"Label2"_s),
                        &accountFrame);
    bookingForm->addRow(QString(), CBSingleBooking);

    BNext = Named(new QPushButton(u"Dalej >>"_s, this), u"BNext"_s);
    BCancel = Named(new QPushButton(u"Anuluj"_s, this), u"BCancel"_s);
    BNext->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BNext);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sources, 1);
    layout->addWidget(payments);
    layout->addWidget(booking);
    layout->addLayout(buttons);
    resize(440, 520);

    // OnChange is attached only after these presets, so ItemTypeChanged cannot run during them and
    // the account starts as the 1 given here.
    ItemTypeFrame->SetValue(1);
    FAccount.SetAccount(1);
    PaymentMonthFrame->FillPeriods();
    ItemTypeFrame->OnChange = [this](TStaticDictionaryListFrame*) { ItemTypeChanged(); };
    connect(BNext, &QPushButton::clicked, this, &TCashRegisterImportWnd::BNextClick);
    connect(BCancel, &QPushButton::clicked, this, &TCashRegisterImportWnd::BCancelClick);
}

TCashRegisterImportWnd::~TCashRegisterImportWnd()
{
    // Has to happen here: FRegisters is destroyed as a member before QWidget's destructor deletes
    // the child frame, which would then still point to the freed list.
    ReleaseRegisters();
}

int TCashRegisterImportWnd::GetItemType() const
{
    return ItemTypeFrame->GetValue();
}

int TCashRegisterImportWnd::GetPaymentMonth() const
{
    return PaymentMonthFrame->GetPeriod();
}

int TCashRegisterImportWnd::GetBookAccount() const
{
    return int(FAccount.GetAccount());
}

bool TCashRegisterImportWnd::IsSingleBooking() const
{
    return CBSingleBooking->isChecked();
}

bool TCashRegisterImportWnd::IsSkipBooked() const
{
    return CBSkipAlreadyBooked->isChecked();
}

void TCashRegisterImportWnd::ReleaseRegisters()
{
    // The frame lets go of the list and its rows before reset destroys the records the rows refer
    // to.
    RegistersFrame->SetList(nullptr);
    RegistersFrame->ListView->Clear();
    FRegisters.reset();
}

void TCashRegisterImportWnd::ItemTypeChanged()
{
    // The rule gets the current account along with the new type, so its answer can take the user's
    // earlier choice into account.
    FAccount.SetAccount(
        CashRegisterRules::AccountForItemType(std::uint32_t(GetItemType()), FAccount.GetAccount()));
}

void TCashRegisterImportWnd::Prepare()
{
    // The window can be shown again in the same run, so the old list, ids and dialog result go
    // first. Item type, account and check boxes are left as the user set them.
    ReleaseRegisters();
    FChosen.clear();
    setResult(0);
    FRegisters = std::make_unique<TCashRegistersList>();
    FRegisters->GetQuery().SetQueryId(kRegistersQuery);
    FRegisters->Retrieve(0);
    RegistersFrame->SetList(FRegisters.get());
    RegistersFrame->RefreshList();
    // CheckYear gets 0 when there is no book month or it has no book; without a book month the
    // payment month also stays unchanged.
    const TBook* book = BookMonth ? BookMonth->GetBook() : nullptr;
    RegistersFrame->CheckYear(book ? book->Year.GetValue() : 0);
    if (BookMonth)
        PaymentMonthFrame->SetPeriod(BookMonth->Month.GetValue());
}

void TCashRegisterImportWnd::BNextClick()
{
    if (RegistersFrame->GetCheckedCount() == 0) {
        ErrorMsg(FUi, u"Należy wybrać przynajmniej jedną ewidencję kasową."_s);
        return;
    }
    // The ids must be read before ReleaseRegisters, which clears the rows they come from. After
    // accept only the ids remain, not the loaded records.
    FChosen = RegistersFrame->CheckedIds();
    ReleaseRegisters();
    accept();
}

void TCashRegisterImportWnd::BCancelClick()
{
    reject();
}

void TCashRegisterImportWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    RegistersFrame->ListView->setFocus();
}
