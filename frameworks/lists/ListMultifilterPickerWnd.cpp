/*
 * Shows a dictionary's values as rows with tick boxes and writes the ticks back when the user
 * confirms. RunFor drives one round: it fills the list, notes where the button stands on the
 * screen and runs the dialog modally, and showEvent places the window as it appears. Until
 * BOKClick copies them, the ticks live in the list rows alone, so cancelling leaves the dictionary
 * as it was.
 */
#include "ListMultifilterPickerWnd.h"

#include "MultifilterDictionary.h"
#include "UiServices.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TListMultifilterPickerWnd::TListMultifilterPickerWnd(QWidget* parent) : TBaseForm(parent)
{
    setObjectName(u"ListMultifilterPickerWnd"_s);
    setWindowTitle(u"Filtr"_s);
    setWindowFlag(Qt::Tool);
    setMinimumSize(264, 200);
    List = new QListWidget(this);
    List->setObjectName(u"List"_s);
    List->setSelectionMode(QAbstractItemView::NoSelection);
    BAll = new QPushButton(u"Wszystkie"_s, this);
    BAll->setObjectName(u"BAll"_s);
    BNone = new QPushButton(u"Żaden"_s, this);
    BNone->setObjectName(u"BNone"_s);
    BOK = new QPushButton(u"OK"_s, this);
    BOK->setObjectName(u"BOK"_s);
    BCancel = new QPushButton(u"Anuluj"_s, this);
    BCancel->setObjectName(u"BCancel"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {BAll, BNone, BOK, BCancel})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(List, 1);
    layout->addLayout(buttons);
    connect(BOK, &QPushButton::clicked, this, &TListMultifilterPickerWnd::BOKClick);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(BAll, &QPushButton::clicked, this, &TListMultifilterPickerWnd::BAllClick);
    connect(BNone, &QPushButton::clicked, this, &TListMultifilterPickerWnd::BNoneClick);
}

void TListMultifilterPickerWnd::Fill(TMultifilterDict& dictionary)
{
    FDictionary = &dictionary;
    List->clear();
    for (int i = 0; i < dictionary.Count(); ++i) {
        const TMultifilterDictItem* entry = dictionary.Item(i);
        // Row i stands for dictionary item i, and BOKClick copies the ticks back by that index, so
        // the list must not be sorted or filtered.
        auto* row = new QListWidgetItem(entry->Caption, List);
        row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        row->setCheckState(entry->Checked ? Qt::Checked : Qt::Unchecked);
    }
}

void TListMultifilterPickerWnd::BOKClick()
{
    // With no dictionary lent, the ticks go nowhere and the dialog just closes.
    if (FDictionary)
        for (int i = 0; i < List->count() && i < FDictionary->Count(); ++i)
            FDictionary->Item(i)->Checked = List->item(i)->checkState() == Qt::Checked;
    accept();
}

void TListMultifilterPickerWnd::BAllClick()
{
    for (int i = 0; i < List->count(); ++i)
        List->item(i)->setCheckState(Qt::Checked);
}

void TListMultifilterPickerWnd::BNoneClick()
{
    for (int i = 0; i < List->count(); ++i)
        List->item(i)->setCheckState(Qt::Unchecked);
}

bool TListMultifilterPickerWnd::RunFor(QWidget& button, TMultifilterDict& dictionary,
                                       UiServices& ui)
{
    Fill(dictionary);
    const QPoint anchor = button.mapToGlobal(QPoint(0, button.height()));
    AnchorX = anchor.x();
    AnchorY = anchor.y();
    AnchorWidth = button.width();
    AnchorHeight = button.height();
    const int result = ui.RunModal(*this);
    // The picker outlives the loan, so the pointer is dropped here and cannot dangle if the
    // dictionary goes away before the next run.
    FDictionary = nullptr;
    return result == QDialog::Accepted;
}

void TListMultifilterPickerWnd::PlaceAtAnchor(const QSize& desktop)
{
    if (AnchorX != 0 && AnchorY != 0) {
        AnchorX = qMax(AnchorX, 0);
        AnchorY = qMax(AnchorY, 0);
        // Past the right edge the picker lines up with the button's right side: anchor 1800,
        // button 24 wide, picker 264 and desktop 1920 give 1800 + 24 - 264 = 1560.
        if (AnchorX + width() > desktop.width())
            AnchorX += AnchorWidth - width();
        // Too low, it goes above the button: anchor 1000, picker 200 high, button 22 and desktop
        // 1080 give 1000 - 222 = 778, so its bottom meets the button's top at 978.
        if (AnchorY + height() > desktop.height())
            AnchorY -= height() + AnchorHeight;
        move(AnchorX, AnchorY);
    }
    AnchorX = 0;
    AnchorY = 0;
}

void TListMultifilterPickerWnd::showEvent(QShowEvent* event)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    PlaceAtAnchor(screen ? screen->availableGeometry().size() : QSize(1920, 1080));
    TBaseForm::showEvent(event);
}
