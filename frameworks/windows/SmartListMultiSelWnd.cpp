/*
 * Shows a column's dictionary as a multi-selection list and writes the chosen identifiers back to
 * the row as one summed integer. The row and the column have to be set before the dialog is shown,
 * because showing it rebuilds the list from them. OK stores and accepts; Cancel rejects and stores
 * nothing.
 */
#include "SmartListMultiSelWnd.h"

#include "DialogButtons.h"
#include "SmartListModel.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TSmartListMultiSelWnd::TSmartListMultiSelWnd(QWidget* parent) : TSmartListEditDialog(parent)
{
    setObjectName(u"SmartListMultiSelWnd"_s);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(170, 175);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 4, 4);
    ListBox = new QListWidget(this);
    ListBox->setObjectName(u"ListBox"_s);
    ListBox->setSelectionMode(QAbstractItemView::MultiSelection);
    layout->addWidget(ListBox);
    auto* buttons = MakeOkCancelRow(this, BOK, BCancel, u"OK"_s);
    layout->addLayout(buttons);
    connect(BOK, &QPushButton::clicked, this, &TSmartListMultiSelWnd::BOKClick);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TSmartListMultiSelWnd::showEvent(QShowEvent* event)
{
    // The list is filled before the base class handles the event, so the entries already belong to
    // the current row when the window appears.
    FormShow();
    TSmartListEditDialog::showEvent(event);
}

void TSmartListMultiSelWnd::FormShow()
{
    ListBox->clear();
    if (!Item() || !Column())
        return;
    setWindowTitle(Column()->Caption());
    const TSmartListDictionary& dictionary = Column()->Dictionary();
    const std::int32_t value = Item()->GetValues(Column()->GetIndex()).toInt();
    for (int i = 0; i < dictionary.GetCount(); ++i) {
        auto* entry = new QListWidgetItem(dictionary.Captions(i), ListBox);
        entry->setSelected((value & dictionary.Ids(i)) > 0);
    }
}

void TSmartListMultiSelWnd::BOKClick()
{
    if (Item() && Column()) {
        const int column = Column()->GetIndex();
        std::int32_t sum = 0;
        // Storing 0 first means that OK with nothing selected leaves 0 in the row.
        Item()->SetValues(column, sum);
        for (int i = 0; i < ListBox->count(); ++i) {
            if (!ListBox->item(i)->isSelected())
                continue;
            // Adding combines the bits as long as the identifiers share none: 1 and 4 give 5.
            sum += Column()->Dictionary().Ids(i);
            Item()->SetValues(column, sum);
        }
    }
    accept();
}
