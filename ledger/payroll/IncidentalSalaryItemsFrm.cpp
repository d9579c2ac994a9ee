#include "IncidentalSalaryItemsFrm.h"

#include "IncidentalSalaryItem.h"
#include "NumberUtils.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

using Flag = TBooleanProperty TIncidentalSalaryItem::*;
struct FlagColumn
{
    const char16_t* Caption;
    Flag Member;
};
// FP and FGŚP edit the flags the month's computation reads for those bases (1061, 1062).
constexpr FlagColumn kFlags[] = {{u"EME", &TIncidentalSalaryItem::InRetirementBase},
                                 {u"REN", &TIncidentalSalaryItem::InDisabilityBase},
                                 {u"WYP", &TIncidentalSalaryItem::InAccidentalBase},
                                 {u"CHO", &TIncidentalSalaryItem::InSicknessBase},
                                 {u"FP", &TIncidentalSalaryItem::InFpBase},
                                 {u"FGŚP", &TIncidentalSalaryItem::InFgspBase},
                                 {u"ZDR", &TIncidentalSalaryItem::InHealthBase},
                                 {u"PIT", &TIncidentalSalaryItem::InTaxBase},
                                 {u"UKŚ", &TIncidentalSalaryItem::InMidClassBase}};
constexpr int kFirstFlagColumn = 3;

TIncidentalSalaryItem* ItemOf(const QTableWidget& view, int row)
{
    const QTableWidgetItem* cell = view.item(row, 0);
    return cell ? reinterpret_cast<TIncidentalSalaryItem*>(
                      cell->data(Qt::UserRole).value<quintptr>())
                : nullptr;
}

} // namespace

TIncidentalSalaryItemsFrame::TIncidentalSalaryItemsFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(u"IncidentalSalaryItemsFrame"_s);
    ListView = new QTableWidget(0, kFirstFlagColumn + int(std::size(kFlags)), this);
    ListView->setObjectName(u"ListView"_s);
    QStringList captions{QString(), u"Tytuł / opis"_s, u"Kwota"_s};
    for (const FlagColumn& f : kFlags)
        captions << QString::fromUtf16(f.Caption);
    ListView->setHorizontalHeaderLabels(captions);
    ListView->verticalHeader()->hide();
    ListView->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ListView->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    const auto button = [this](const QString& name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        return b;
    };
    BUp = button(u"BUp"_s, u"W górę"_s);
    BDown = button(u"BDown"_s, u"W dół"_s);
    BDelete = button(u"BDelete"_s, u"Usuń"_s);
    BAdd = button(u"BAdd"_s, u"Dodaj"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {BUp, BDown, BDelete, BAdd})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ListView, 1);
    layout->addLayout(buttons);
    connect(ListView, &QTableWidget::itemChanged, this, &TIncidentalSalaryItemsFrame::CellChanged);
    connect(BAdd, &QPushButton::clicked, this, &TIncidentalSalaryItemsFrame::BAddClick);
    connect(BDelete, &QPushButton::clicked, this, &TIncidentalSalaryItemsFrame::BDeleteClick);
    connect(BUp, &QPushButton::clicked, this, [this] { MoveSelected(-1); });
    connect(BDown, &QPushButton::clicked, this, [this] { MoveSelected(1); });
}

void TIncidentalSalaryItemsFrame::SetList(TIncidentalSalaryItemsList* list)
{
    FItems = list;
}

void TIncidentalSalaryItemsFrame::RefreshList()
{
    FFilling = true;
    ListView->setRowCount(0);
    for (int i = 0; FItems && i < FItems->GetCount(); ++i) {
        TIncidentalSalaryItem* item = FItems->GetItem(i);
        if (!item->IsNotDeleted())
            continue;
        const int row = ListView->rowCount();
        ListView->insertRow(row);
        auto* check = new QTableWidgetItem;
        check->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        check->setCheckState(Qt::Unchecked);
        check->setData(Qt::UserRole, QVariant::fromValue<quintptr>(quintptr(item)));
        ListView->setItem(row, 0, check);
        ListView->setItem(row, 1, new QTableWidgetItem(item->Title.GetValue()));
        auto* amount = new QTableWidgetItem(
            CurrencyToText(Currency::FromRaw(item->Amount.GetValue()), 2, true, false));
        amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ListView->setItem(row, 2, amount);
        for (int f = 0; f < int(std::size(kFlags)); ++f) {
            auto* flag = new QTableWidgetItem;
            flag->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            flag->setCheckState((item->*kFlags[f].Member).GetValue() ? Qt::Checked : Qt::Unchecked);
            ListView->setItem(row, kFirstFlagColumn + f, flag);
        }
    }
    FFilling = false;
}

void TIncidentalSalaryItemsFrame::CellChanged(QTableWidgetItem* cell)
{
    if (FFilling || cell->column() == 0)
        return;
    TIncidentalSalaryItem* item = ItemOf(*ListView, cell->row());
    if (!item)
        return;
    const int column = cell->column();
    if (column == 1)
        item->Title.SetAsString(cell->text());
    else if (column == 2)
        item->Amount.SetValue(TextToCurrency(cell->text()).Raw());
    else
        (item->*kFlags[column - kFirstFlagColumn].Member)
            .SetValue(cell->checkState() == Qt::Checked);
    if (OnItemChanged)
        OnItemChanged();
}

void TIncidentalSalaryItemsFrame::BAddClick()
{
    if (!FItems)
        return;
    auto* item = static_cast<TIncidentalSalaryItem*>(
        FItems->AddItem(std::make_unique<TIncidentalSalaryItem>()));
    item->SetInserted(true);
    RefreshList();
    ListView->selectRow(ListView->rowCount() - 1);
    if (OnItemAdded)
        OnItemAdded();
}

void TIncidentalSalaryItemsFrame::BDeleteClick()
{
    if (!FItems)
        return;
    bool deleted = false;
    for (int row = ListView->rowCount() - 1; row >= 0; --row)
        if (ListView->item(row, 0)->checkState() == Qt::Checked) {
            FItems->MarkDeleted(ItemOf(*ListView, row));
            deleted = true;
        }
    if (!deleted)
        return;
    RefreshList();
    if (OnItemDeleted)
        OnItemDeleted();
}

void TIncidentalSalaryItemsFrame::MoveSelected(int step)
{
    const int row = ListView->currentRow();
    const int target = row + step;
    if (!FItems || row < 0 || target < 0 || target >= ListView->rowCount())
        return;
    FItems->ExchangeItems(FItems->IndexOf(ItemOf(*ListView, row)),
                          FItems->IndexOf(ItemOf(*ListView, target)));
    RefreshList();
    ListView->selectRow(target);
}
