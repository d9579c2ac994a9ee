#include "InterestRatesWnd.h"

#include "CalcDateField.h"
#include "CalcNumberFields.h"
#include "CalendarWnd.h"
#include "CloseQuestion.h"
#include "InputGuard.h"
#include "InterestRates.h"
#include "MessageBoxes.h"
#include "NamedControls.h"
#include "NumberUtils.h"
#include "RateTableFiles.h"
#include "StoppableSlot.h"
#include "TDateFrame.h"
#include "UiServices.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace Vartaxcalc;

namespace {

QString DashedDate(const CCalcDate& date)
{
    return QDate(date.Year, date.Month, date.Day).toString(u"dd-MM-yyyy"_s);
}

CInterestRate* RateOf(QTreeWidgetItem* item)
{
    return item ? static_cast<CInterestRate*>(item->data(0, Qt::UserRole).value<void*>()) : nullptr;
}

} // namespace

TInterestRatesWnd::TInterestRatesWnd(UiServices& ui, QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui), FCalendar(std::make_unique<TCalendarWnd>())
{
    setObjectName(u"InterestRatesWnd"_s);
    setWindowTitle(u"Tabela stawek"_s);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Enter in the list or a field presses no button: "Dodaj..." would add a rate unasked.
    KeepEnterForFields();

    FTableBox = Named(new QGroupBox(this), u"GBTable"_s);
    FList = Named(new QTreeWidget(FTableBox), u"ListView"_s);
    FList->setHeaderLabels({u"Data pocz."_s, u"Stawka (%)"_s, u"Okres bazowy"_s});
    FList->setRootIsDecorated(false);
    FList->setSelectionBehavior(QAbstractItemView::SelectRows);
    FList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FList->header()->setSectionsClickable(false);
    FList->header()->setStretchLastSection(false);
    for (int column = 1; column < 3; ++column)
        FList->headerItem()->setTextAlignment(column, Qt::AlignCenter);
    auto* add = Named(new QPushButton(u"Dodaj..."_s, FTableBox), u"BAdd"_s);
    FDelete = Named(new QPushButton(u"Usuń"_s, FTableBox), u"BDelete"_s);
    auto* tableButtons = new QHBoxLayout;
    tableButtons->addWidget(add);
    tableButtons->addWidget(FDelete);
    tableButtons->addStretch(1);
    auto* tableLayout = new QVBoxLayout(FTableBox);
    tableLayout->addWidget(FList, 1);
    tableLayout->addLayout(tableButtons);

    auto* itemBox = Named(new QGroupBox(u"Zaznaczona pozycja:"_s, this), u"GroupBox1"_s);
    FItemBox = itemBox;
    FFirstDay = NewCalcDateField(FUi, *FCalendar, itemBox, u"EFirstDay"_s, u"BFirstDay"_s);
    FRate = NamedPercentRateEdit(itemBox, u"ERate"_s);
    FBasePeriod = Named(new QComboBox(itemBox), u"CBBasePeriod"_s);
    FBasePeriod->addItems({u"dzień"_s, u"rok"_s});
    FBasePeriod->setCurrentIndex(1);
    FSave = Named(new QPushButton(u"Zapisz"_s, itemBox), u"BSave"_s);
    FBasePeriodLabel = Named(new QLabel(u"Okres bazowy:"_s, itemBox), u"LBasePeriod"_s);
    auto* itemForm = new QFormLayout(itemBox);
    itemForm->addRow(u"Pierwszy dzień:"_s, FFirstDay);
    itemForm->addRow(u"Stawka (%):"_s, FRate);
    itemForm->addRow(FBasePeriodLabel, FBasePeriod);
    itemForm->addRow(FSave);

    auto* ok = Named(new QPushButton(u"OK"_s, this), u"BOK"_s);
    auto* restore = Named(new QPushButton(u"Domyślne"_s, this), u"BDefault"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(restore);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FTableBox, 1);
    layout->addWidget(itemBox);
    layout->addLayout(buttons);
    resize(360, 440);

    // Another row shown replaces the rate's fields: while one holds a refused text the row
    // stays, and a typed, unsaved row is stored, dropped or stayed on as the user says.
    connect(FList, &QTreeWidget::itemSelectionChanged, this, Stoppable(FList, [this] {
                StopOnRefusedField(*this);
                if (!MayLeaveTypedRow()) {
                    ShowRowOfShownRate();
                    return;
                }
                ListViewSelectItem();
            }));
    // "Zapisz", "Dodaj...", "Usuń" and "Domyślne" change the table as they are pressed: all a key
    // could drop is a row typed and not saved. A row chosen only fills the fields beside the list.
    CloseQuestion().SetStoredForm([this] {
        return RowTyped() ? TCloseQuestion::FieldValues(*FItemBox).join(u'\n').toUtf8()
                          : QByteArray();
    });
    connect(ok, &QPushButton::clicked, this, &TInterestRatesWnd::BOKClick);
    connect(FSave, &QPushButton::clicked, this, &TInterestRatesWnd::BSaveClick);
    connect(FDelete, &QPushButton::clicked, this, &TInterestRatesWnd::BDeleteClick);
    connect(add, &QPushButton::clicked, this, &TInterestRatesWnd::BAddClick);
    connect(restore, &QPushButton::clicked, this, &TInterestRatesWnd::BDefaultClick);
    ResetEditFields();
}

TInterestRatesWnd::~TInterestRatesWnd() = default;

void TInterestRatesWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    FormShow();
}

void TInterestRatesWnd::ResetEditFields()
{
    FFirstDay->SetDate(ValueOfDate(FUi.Now().date()));
    FRate->setText(FloatToText(10, 4, true, false));
}

void TInterestRatesWnd::FormShow()
{
    if (const RateTableKind* k = FindRateTableKind(FKind))
        FTableBox->setTitle(QString::fromUtf16(k->EditorCaption));
    FAdding = false;
    const int w = FList->viewport()->width() > 0
                      ? FList->width() - 2 * FList->frameWidth() -
                            FList->verticalScrollBar()->sizeHint().width()
                      : 300;
    for (int column = 0; column < 3; ++column)
        FList->setColumnWidth(column, int(0.3 * w));
    FillList();
    UpdateSelectionControls();
}

void TInterestRatesWnd::FillList()
{
    // The rows are made anew: what the fields showed may be gone from the table.
    FShownRate = nullptr;
    FList->setUpdatesEnabled(false);
    const QSignalBlocker block(FList);
    FList->clear();
    if (CInterestRatesArray* table = GetRatesTable(FKind))
        for (int i = table->Count() - 1; i >= 0; --i) {
            auto* item = new QTreeWidgetItem(FList);
            item->setData(0, Qt::UserRole, QVariant::fromValue<void*>(table->Item(i)));
            for (int column = 1; column < 3; ++column)
                item->setTextAlignment(column, Qt::AlignCenter);
        }
    RefreshListTexts();
    FList->setUpdatesEnabled(true);
    if (FList->topLevelItemCount() > 0)
        FList->setCurrentItem(FList->topLevelItem(0));
}

void TInterestRatesWnd::RefreshListTexts()
{
    for (int i = 0; i < FList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = FList->topLevelItem(i);
        const CInterestRate* rate = RateOf(item);
        item->setText(0, DashedDate(rate->FirstDay));
        item->setText(1, FloatToText(rate->Rate * 100, 4, true, false));
        item->setText(2, rate->BasePeriod == CInterestRate::PerDay ? u"dzień"_s : u"rok"_s);
    }
}

void TInterestRatesWnd::UpdateSelectionControls()
{
    CInterestRate* rate = RateOf(FList->currentItem());
    if (rate && !FList->currentItem()->isSelected())
        rate = nullptr;
    if (rate) {
        FFirstDay->SetDate(rate->FirstDay.ToDateTime());
        FRate->setText(FloatToText(rate->Rate * 100, 4, true, false));
        FBasePeriod->setCurrentIndex(rate->BasePeriod == CInterestRate::PerDay ? 0 : 1);
    }
    const bool editing = rate != nullptr || FAdding;
    for (QWidget* control :
         std::initializer_list<QWidget*>{FRate, FBasePeriod, FSave, FBasePeriodLabel})
        control->setEnabled(editing);
    FDelete->setEnabled(rate != nullptr);
    FFirstDay->SetEnabled(editing);
    FItemBox->setTitle(FAdding ? u"Nowa pozycja:"_s : u"Zaznaczona pozycja:"_s);
    FShownRate = FAdding ? nullptr : rate;
    KeepRowShown();
}

void TInterestRatesWnd::KeepRowShown()
{
    FShownRow = TCloseQuestion::FieldValues(*FItemBox);
}

bool TInterestRatesWnd::RowTyped() const
{
    return (FAdding || FShownRate) && TCloseQuestion::FieldValues(*FItemBox) != FShownRow;
}

void TInterestRatesWnd::ShowRowOfShownRate()
{
    const QSignalBlocker block(FList);
    FList->clearSelection();
    FList->setCurrentItem(nullptr);
    for (int i = 0; i < FList->topLevelItemCount(); ++i)
        if (FShownRate && RateOf(FList->topLevelItem(i)) == FShownRate)
            FList->setCurrentItem(FList->topLevelItem(i));
    KeepShown(*FList);
}

bool TInterestRatesWnd::MayLeaveTypedRow()
{
    if (!RowTyped())
        return true;
    const int answer =
        MsgBox(FUi,
               FAdding ? u"Nowa pozycja nie została dodana do tabeli. Dodać ją?"_s
                       : u"Zmiany zaznaczonej pozycji nie zostały zapisane. Zapisać je?"_s,
               MessageFlags::kYesNoCancel | MessageFlags::kIconQuestion);
    if (answer == kIdNo)
        return true;
    return answer == kIdYes && StoreShownRow();
}

void TInterestRatesWnd::ListViewSelectItem()
{
    // A row chosen leaves the new period, which is not in the table yet.
    if (FList->currentItem() && FList->currentItem()->isSelected())
        FAdding = false;
    UpdateSelectionControls();
}

void TInterestRatesWnd::BOKClick()
{
    // A row typed and not saved would be lost without a word.
    if (RowTyped() && !StoreShownRow())
        return;
    accept();
}

void TInterestRatesWnd::BSaveClick()
{
    StoreShownRow();
}

bool TInterestRatesWnd::StoreShownRow()
{
    CInterestRate* rate = FShownRate;
    CInterestRatesArray* table = GetRatesTable(FKind);
    if ((!FAdding && !rate) || !table)
        return true;
    if (!SettleInputs(*this, FUi, TStoppedAction::Save))
        return false;
    // A new period takes only a rate the user typed.
    if (FAdding && TakenText(GuardOf(*FRate)).trimmed().isEmpty()) {
        ErrorMsg(FUi, u"Nie dodano pozycji: pole „Stawka (%)” jest puste. Wpisz stawkę nowej "
                      u"pozycji."_s);
        FRate->setFocus();
        return false;
    }
    const double newRate = RateOfPercent(TakenNumber(GuardOf(*FRate)));
    // The file holds a fixed number of digits: a wider rate could not be read back, and the
    // next start would put the default table in place of the user's.
    if (RateMillionths(newRate) > RateMillionths(table->MaxRate())) {
        ErrorMsg(FUi, u"Stawka nie może przekraczać "_s +
                          FloatToText(table->MaxRate() * 100, 4, true, false) + u" %."_s);
        FRate->setFocus();
        return false;
    }
    if (FAdding) {
        CCalcDate firstDay;
        firstDay.Set(DateOf(FFirstDay->TakenDate()));
        CInterestRate& added = table->AddRate(
            firstDay, newRate,
            FBasePeriod->currentIndex() == 0 ? CInterestRate::PerDay : CInterestRate::PerYear);
        FAdding = false;
        // The new period is the first row, as a refill would show it; the list is not refilled,
        // so that a row chosen meanwhile stays chosen.
        auto* item = new QTreeWidgetItem;
        item->setData(0, Qt::UserRole, QVariant::fromValue<void*>(&added));
        for (int column = 1; column < 3; ++column)
            item->setTextAlignment(column, Qt::AlignCenter);
        {
            const QSignalBlocker block(FList);
            FList->insertTopLevelItem(0, item);
        }
        RefreshListTexts();
        FShownRate = &added;
        KeepRowShown();
        if (!FList->currentItem() || !FList->currentItem()->isSelected())
            FList->setCurrentItem(item);
        return true;
    }
    rate->FirstDay.Set(DateOf(FFirstDay->TakenDate()));
    rate->Rate = newRate;
    if (FBasePeriod->currentIndex() == 0 || FBasePeriod->currentIndex() == 1)
        rate->BasePeriod = std::uint8_t(FBasePeriod->currentIndex());
    RefreshListTexts();
    KeepRowShown();
    return true;
}

void TInterestRatesWnd::BAddClick()
{
    if (!GetRatesTable(FKind) || !MayLeaveTypedRow())
        return;
    // The new period goes into the table only through "Zapisz", with the rate the user typed: a
    // row added at once would be kept by OK though nobody typed it.
    FAdding = true;
    {
        const QSignalBlocker block(FList);
        FList->clearSelection();
        FList->setCurrentItem(nullptr);
    }
    FFirstDay->SetDate(ValueOfDate(FUi.Now().date()));
    FRate->clear();
    FBasePeriod->setCurrentIndex(1);
    UpdateSelectionControls();
    // No row is what the list holds now: a row chosen next leaves the new period.
    KeepShown(*FList);
    FRate->setFocus();
}

void TInterestRatesWnd::BDeleteClick()
{
    QTreeWidgetItem* item = FList->currentItem();
    CInterestRate* rate = RateOf(item);
    CInterestRatesArray* table = GetRatesTable(FKind);
    if (!rate || !item->isSelected() || !table ||
        !ConfirmDeleteMsg(FUi, u"Na pewno usunąć zaznaczoną stawkę?"_s))
        return;
    const int row = FList->indexOfTopLevelItem(item);
    {
        const QSignalBlocker block(FList);
        delete item;
        table->Delete(rate);
        FShownRate = nullptr;
    }
    const int count = FList->topLevelItemCount();
    if (count > 0)
        FList->setCurrentItem(FList->topLevelItem(row < count ? row : count - 1));
    UpdateSelectionControls();
    // Left on "Usuń", the next Enter would take the following rate too.
    FList->setFocus();
}

void TInterestRatesWnd::BDefaultClick()
{
    if (!ConfirmDeleteMsg(FUi, u"Na pewno przywrócić domyślną tabelę stawek?"_s))
        return;
    RestoreDefaultRatesTable(FKind);
    DefaultChosenByUser(FKind);
    FillList();
    UpdateSelectionControls();
}
