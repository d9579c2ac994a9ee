/*
 * Lists the currencies of one range, sorted by name or ISO code, and hands back the chosen one in
 * FCurrencyId. Each show picks the range that fits that id and fills the list anew. FillList
 * serves a show, a change of range and a click on a header: it rebuilds the rows from Currencies()
 * and selects the row whose id is FCurrencyId. That field is both the preselection and the answer,
 * so a caller should read it only after the dialog was accepted.
 */
#include "CurrencySelectForm.h"

#include "ColumnFit.h"
#include "CurrencyData.h"
#include "NamedControls.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The values are the indexes of the entries in CBRange, so their order must match the addItems
// call.
enum Range
{
    AllCurrencies,
    TableA,
    TableB
};

bool IsBlank(const TCurrency& c)
{
    return c.TableLetter.IsBlank();
}

} // namespace

TCurrencySelectWnd::TCurrencySelectWnd(QWidget* parent) : TBaseForm(parent)
{
    setObjectName(u"CurrencySelectWnd"_s);
    setWindowTitle(u"Waluta"_s);
    setWindowFlags(Qt::Tool | Qt::WindowCloseButtonHint);
    FRange = Named(new QComboBox(this), u"CBRange"_s);
    FRange->addItems({u"Wszystkie waluty"_s, u"Tabela A NBP"_s, u"Tabela B NBP"_s});
    FList = Named(new QTreeWidget(this), u"List"_s);
    ColumnFit::Attach(*FList);
    FList->setHeaderLabels({u"Nazwa"_s, u"Kod ISO"_s});
    FList->setRootIsDecorated(false);
    FList->setSelectionBehavior(QAbstractItemView::SelectRows);
    FList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FList->header()->setSectionsClickable(true);
    FSelect = Named(new QPushButton(u"Wybierz"_s, this), u"BSelect"_s);
    auto* cancel = Named(new QPushButton(u"Anuluj"_s, this), u"BCancel"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FSelect);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FRange);
    layout->addWidget(FList, 1);
    layout->addLayout(buttons);
    resize(274, 358);
    // With a scroll bar 14 pixels wide, w is 236 and the columns get 155 and 77.
    const int w = 250 - FList->verticalScrollBar()->sizeHint().width();
    FList->setColumnWidth(0, int(0.66 * w));
    FList->setColumnWidth(1, int(0.33 * w));

    // The activated signal comes from the user's choice alone; setCurrentIndex does not send it,
    // which is why FormShow calls FillList itself.
    connect(FRange, &QComboBox::activated, this, &TCurrencySelectWnd::FillList);
    connect(FList, &QTreeWidget::itemSelectionChanged, this,
            [this] { FSelect->setEnabled(!FList->selectedItems().isEmpty()); });
    connect(FList, &QTreeWidget::itemDoubleClicked, this, &TCurrencySelectWnd::BSelectClick);
    connect(FList->header(), &QHeaderView::sectionClicked, this,
            &TCurrencySelectWnd::ListColumnClick);
    connect(FSelect, &QPushButton::clicked, this, &TCurrencySelectWnd::BSelectClick);
    connect(cancel, &QPushButton::clicked, this, &TCurrencySelectWnd::reject);
}

int TCurrencySelectWnd::SetSelectedId(std::uint32_t id)
{
    const int count = Currencies().GetCount();
    if (id >= 1 && int(id) <= count)
        FCurrencyId = id;
    return count;
}

void TCurrencySelectWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    FormShow();
}

void TCurrencySelectWnd::FormShow()
{
    const TCurrency* selected = FCurrencyId ? Currencies().FindById(FCurrencyId) : nullptr;
    // A currency without a letter, or no currency at all, opens on table A.
    const bool tableB =
        selected && !IsBlank(*selected) && selected->TableLetter.GetAsString() != u"A"_s;
    FRange->setCurrentIndex(tableB ? TableB : TableA);
    FillList();
    FList->setFocus();
}

void TCurrencySelectWnd::FillList()
{
    FList->setUpdatesEnabled(false);
    FList->clear();
    std::vector<TCurrency*> shown;
    TCurrenciesList& currencies = Currencies();
    for (int i = 0; i < currencies.GetCount(); ++i) {
        TCurrency* c = currencies.GetItem(i);
        const QString letter = c->TableLetter.GetAsString();
        const int range = FRange->currentIndex();
        // A currency with a blank letter belongs to every range.
        if (range == AllCurrencies || (range == TableA && letter == u"A"_s) ||
            (range == TableB && letter == u"B"_s) || IsBlank(*c))
            shown.push_back(c);
    }
    auto key = [this](const TCurrency* c) {
        return FSortColumn == 0 ? c->NameSingular.GetAsString() : c->ISOCode.GetAsString();
    };
    // The sort is stable, so rows with equal keys keep the order of the currency table.
    if (FSortColumn == 0 || FSortColumn == 1)
        std::stable_sort(shown.begin(), shown.end(),
                         [&key](const TCurrency* a, const TCurrency* b) {
                             return QString::localeAwareCompare(key(a), key(b)) < 0;
                         });
    QTreeWidgetItem* selected = nullptr;
    for (TCurrency* c : shown) {
        auto* item = new QTreeWidgetItem(FList);
        item->setText(0, c->NameSingular.GetAsString());
        item->setText(1, c->ISOCode.GetAsString());
        // The id travels with the row, since filtering and sorting break the link between row
        // number and currency.
        item->setData(0, Qt::UserRole, c->Id());
        if (c->Id() == FCurrencyId)
            selected = item;
    }
    FList->setUpdatesEnabled(true);
    if (selected) {
        FList->setCurrentItem(selected);
        FList->scrollToItem(selected);
    }
    // Clearing the list resets its selection without a signal, so the button is set here too.
    FSelect->setEnabled(!FList->selectedItems().isEmpty());
}

void TCurrencySelectWnd::ListColumnClick(int column)
{
    if (column == FSortColumn)
        return;
    FSortColumn = column;
    // The current row becomes the choice before FillList clears the list, so it is selected again
    // in the new order. This changes FCurrencyId even if the dialog is then cancelled.
    if (QTreeWidgetItem* current = FList->currentItem())
        FCurrencyId = current->data(0, Qt::UserRole).toUInt();
    FillList();
}

void TCurrencySelectWnd::BSelectClick()
{
    // Also reached by a double click; with nothing selected the dialog stays open.
    const QList<QTreeWidgetItem*> selected = FList->selectedItems();
    if (selected.isEmpty())
        return;
    FCurrencyId = selected.first()->data(0, Qt::UserRole).toUInt();
    accept();
}
