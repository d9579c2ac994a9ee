#include "EquipmentRecordItemsFrm.h"

#include "DateUtils.h"
#include "EquipmentRecord.h"
#include "EquipmentRecordItemForm.h"
#include "LanguageTexts.h"
#include "MessageBoxes.h"
#include "NumberUtils.h"
#include "UiServices.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

struct Column
{
    const char16_t* Caption;
    Qt::Alignment Alignment;
    double Width;
};
constexpr Column kColumns[] = {
    {u"", Qt::AlignCenter, 0.05},         {u"Lp.", Qt::AlignCenter, 0.05},
    {u"Data nabycia", Qt::AlignCenter, 0.11}, {u"Nr dowodu", Qt::AlignCenter, 0.14},
    {u"Nazwa", Qt::AlignLeft, 0.22},      {u"Cena", Qt::AlignRight, 0.10},
    {u"Poz. w KPiR", Qt::AlignCenter, 0.06}, {u"Data likwidacji", Qt::AlignCenter, 0.11},
    {u"Przyczyna", Qt::AlignLeft, 0.16}};
constexpr int kSearchDocument = 443;
constexpr int kSearchName = 444;

} // namespace

TEquipmentRecordItemsFrame::TEquipmentRecordItemsFrame(UiServices& ui,
                                                       TEquipmentRecordItemWnd& itemWnd,
                                                       QWidget* parent)
    : QFrame(parent)
    , FUi(ui)
    , FItemWnd(itemWnd)
{
    setObjectName(u"ItemsFrame"_s);
    ListView = new QTableWidget(0, int(std::size(kColumns)), this);
    ListView->setObjectName(u"ListView"_s);
    ListView->verticalHeader()->hide();
    ListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView->setCursor(Qt::PointingHandCursor);
    QStringList captions;
    for (const Column& c : kColumns)
        captions << QString::fromUtf16(c.Caption);
    ListView->setHorizontalHeaderLabels(captions);
    ListView->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    ListView->horizontalHeader()->setStretchLastSection(true);

    const auto button = [this](const QString& name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        return b;
    };
    BUp = button(u"BUp"_s, u"W górę"_s);
    BDown = button(u"BDown"_s, u"W dół"_s);
    BDelete = button(u"BDelete"_s, u"Usuń"_s);
    BAdd = button(u"BAdd"_s, u"Dodaj"_s);
    CBSearchField = new QComboBox(this);
    CBSearchField->setObjectName(u"CBSearchField"_s);
    CBSearchField->addItem(u"Nr dowodu"_s, kSearchDocument);
    CBSearchField->addItem(u"Nazwa"_s, kSearchName);
    CBSearchField->setCurrentIndex(1);
    ESearch = new QLineEdit(this);
    ESearch->setObjectName(u"ESearch"_s);
    BSearch = button(u"BSearch"_s, u"Szukaj"_s);
    BSearchNext = button(u"BSearchNext"_s, u"Następny"_s);

    auto* tools = new QHBoxLayout;
    tools->addWidget(new QLabel(u"Szukaj w:"_s, this));
    tools->addWidget(CBSearchField);
    tools->addWidget(ESearch, 1);
    tools->addWidget(BSearch);
    tools->addWidget(BSearchNext);
    tools->addSpacing(16);
    tools->addWidget(BUp);
    tools->addWidget(BDown);
    tools->addWidget(BDelete);
    tools->addWidget(BAdd);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ListView, 1);
    layout->addLayout(tools);

    connect(ListView, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (column != 0)
            ItemClicked(row);
    });
    connect(BAdd, &QPushButton::clicked, this, &TEquipmentRecordItemsFrame::BAddClick);
    connect(BDelete, &QPushButton::clicked, this, &TEquipmentRecordItemsFrame::BDeleteClick);
    connect(BUp, &QPushButton::clicked, this, [this] { MoveSelected(-1); });
    connect(BDown, &QPushButton::clicked, this, [this] { MoveSelected(1); });
    connect(BSearch, &QPushButton::clicked, this, &TEquipmentRecordItemsFrame::BSearchClick);
    connect(BSearchNext, &QPushButton::clicked, this,
            &TEquipmentRecordItemsFrame::BSearchNextClick);
}

void TEquipmentRecordItemsFrame::SetList(TEquipmentRecordItemsList* list)
{
    FItems = list;
}

TEquipmentRecordItem* TEquipmentRecordItemsFrame::ItemOf(int row) const
{
    const QTableWidgetItem* cell = ListView->item(row, 0);
    return cell ? reinterpret_cast<TEquipmentRecordItem*>(cell->data(Qt::UserRole).value<quintptr>())
                : nullptr;
}

void TEquipmentRecordItemsFrame::RefreshList()
{
    ListView->setRowCount(0);
    for (int i = 0; FItems && i < FItems->GetCount(); ++i) {
        TEquipmentRecordItem* item = FItems->GetItem(i);
        if (!item->IsNotDeleted())
            continue;
        const int row = ListView->rowCount();
        ListView->insertRow(row);
        auto* check = new QTableWidgetItem;
        check->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        check->setCheckState(Qt::Unchecked);
        check->setData(Qt::UserRole, QVariant::fromValue<quintptr>(quintptr(item)));
        ListView->setItem(row, 0, check);
        FillRow(row);
    }
    SetColumnWidths();
}

void TEquipmentRecordItemsFrame::SetColumnWidths()
{
    const int width = ListView->viewport()->width();
    for (int c = 0; c < int(std::size(kColumns)); ++c)
        ListView->setColumnWidth(c, int(kColumns[c].Width * width));
}

void TEquipmentRecordItemsFrame::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    SetColumnWidths();
}

void TEquipmentRecordItemsFrame::FillRow(int row)
{
    const TEquipmentRecordItem* item = ItemOf(row);
    if (!item)
        return;
    const bool liquidated = item->Liquidated.GetValue();
    const QString texts[] = {
        QString::number(row + 1),
        DateToText(item->AcquisitionDate.GetValue(), false),
        item->DocumentSeqNo.GetValue(),
        item->Name.GetValue(),
        CurrencyToText(Currency::FromRaw(item->Price.GetValue()), 2, true, false),
        QString::number(item->BookItemPos.GetValue()),
        liquidated ? DateToText(item->LiquidationDate.GetValue(), false) : u"n/d"_s,
        liquidated ? item->LiquidationReason.GetValue() : u"n/d"_s};
    for (int c = 1; c < int(std::size(kColumns)); ++c) {
        auto* cell = new QTableWidgetItem(texts[c - 1]);
        cell->setTextAlignment(kColumns[c].Alignment | Qt::AlignVCenter);
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        ListView->setItem(row, c, cell);
    }
}

bool TEquipmentRecordItemsFrame::ValidateAll(bool) const
{
    return true;
}

int TEquipmentRecordItemsFrame::RowCount() const
{
    return ListView->rowCount();
}

int TEquipmentRecordItemsFrame::GetCheckedCount() const
{
    int count = 0;
    for (int row = 0; row < ListView->rowCount(); ++row)
        count += ListView->item(row, 0)->checkState() == Qt::Checked ? 1 : 0;
    return count;
}

void TEquipmentRecordItemsFrame::UncheckAll()
{
    for (int row = 0; row < ListView->rowCount(); ++row)
        ListView->item(row, 0)->setCheckState(Qt::Unchecked);
}

bool TEquipmentRecordItemsFrame::EditNew(TEquipmentRecordItem& item)
{
    FItemWnd.FItem = &item;
    FItemWnd.LoadControls();
    const TDynamicPopupScope popup(FItemWnd, window());
    const bool saved = FUi.RunModal(FItemWnd) == QDialog::Accepted;
    if (saved)
        UncheckAll();
    return saved;
}

void TEquipmentRecordItemsFrame::EditItem(int row)
{
    TEquipmentRecordItem* item = ItemOf(row);
    if (!item)
        return;
    FItemWnd.FItem = item;
    FItemWnd.LoadControls();
    const TDynamicPopupScope popup(FItemWnd, window());
    if (FUi.RunModal(FItemWnd) == QDialog::Accepted)
        FillRow(row);
}

void TEquipmentRecordItemsFrame::ItemClicked(int row)
{
    EditItem(row);
}

void TEquipmentRecordItemsFrame::BAddClick()
{
    if (!FItems)
        return;
    auto item = std::make_unique<TEquipmentRecordItem>();
    if (!EditNew(*item))
        return;
    item->SetInserted(true);
    FItems->AddItem(std::move(item));
    RefreshList();
    ListView->selectRow(ListView->rowCount() - 1);
}

void TEquipmentRecordItemsFrame::BDeleteClick()
{
    if (!FItems || GetCheckedCount() == 0)
        return;
    if (!ConfirmMsg(FUi, CurrentLanguageTexts().Text(u"OBJECTSFRAME", u"DeleteCheckedConfirm")))
        return;
    for (int row = ListView->rowCount() - 1; row >= 0; --row)
        if (ListView->item(row, 0)->checkState() == Qt::Checked)
            FItems->MarkDeleted(ItemOf(row));
    RefreshList();
}

void TEquipmentRecordItemsFrame::MoveSelected(int step)
{
    const int row = ListView->currentRow();
    const int target = row + step;
    if (!FItems || row < 0 || target < 0 || target >= ListView->rowCount())
        return;
    FItems->ExchangeItems(FItems->IndexOf(ItemOf(row)), FItems->IndexOf(ItemOf(target)));
    RefreshList();
    ListView->selectRow(target);
}

bool TEquipmentRecordItemsFrame::Matches(const TEquipmentRecordItem& item) const
{
    const int field = CBSearchField->currentData().toInt();
    const QString text = field == kSearchDocument ? item.DocumentSeqNo.GetValue()
                         : field == kSearchName   ? item.Name.GetValue()
                                                  : QString();
    return !text.isEmpty() && text.toLower().contains(ESearch->text().toLower());
}

bool TEquipmentRecordItemsFrame::SearchFrom(int row)
{
    for (; row < ListView->rowCount(); ++row) {
        if (const TEquipmentRecordItem* item = ItemOf(row); item && Matches(*item)) {
            UncheckAll();
            ListView->item(row, 0)->setCheckState(Qt::Checked);
            ListView->scrollToItem(ListView->item(row, 0));
            FLastFound = row;
            return true;
        }
    }
    return false;
}

void TEquipmentRecordItemsFrame::BSearchClick()
{
    if (ESearch->text().isEmpty())
        return;
    UncheckAll();
    FLastFound = -1;
    if (!SearchFrom(0))
        WarnMsg(FUi, CurrentLanguageTexts().Text(u"OBJECTSCHECKFRAME", u"ErrorNoRecordsFound"));
}

void TEquipmentRecordItemsFrame::BSearchNextClick()
{
    if (!ESearch->text().isEmpty())
        SearchFrom(FLastFound + 1);
}
