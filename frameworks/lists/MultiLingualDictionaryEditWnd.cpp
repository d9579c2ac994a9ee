/*
 * Edits one dictionary entry's texts through temporary row objects shown in a grid. EditEntry sets
 * Entry, LoadEntry builds Rows from it, and after OK StoreEntry moves the texts from grid to Rows
 * to entry. Cancelling leaves the entry untouched.
 */
#include "MultiLingualDictionaryEditWnd.h"

#include "DialogButtons.h"
#include "LanguageColumn.h"
#include "MultiLingualDictionaryEditFrame.h"
#include "ObjectList.h"
#include "SmartListView.h"
#include "UiServices.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TMultiLingualDictionaryEditWnd::TMultiLingualDictionaryEditWnd(UiServices& ui, QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui)
{
    setObjectName(u"MultiLingualDictionaryEditWnd"_s);
    setWindowTitle(u"Wartości słownika"_s);
    setWindowFlags(Qt::Tool);
    resize(341, 192);
    MultiLingualDictionaryEditFrame = new TMultiLingualDictionaryEditFrame(ui, this);
    // Rows are made from the entry by LanguageRowsOf, so the buttons for adding and picking are
    // hidden.
    MultiLingualDictionaryEditFrame->BAdd->hide();
    MultiLingualDictionaryEditFrame->SBPick->hide();
    auto* buttons = MakeOkCancelRow(this, BOK, BCancel, u"OK"_s);
    connect(BOK, &QPushButton::clicked, this, &TMultiLingualDictionaryEditWnd::BOKClick);
    connect(BCancel, &QPushButton::clicked, this, &TMultiLingualDictionaryEditWnd::BCancelClick);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(MultiLingualDictionaryEditFrame, 1);
    layout->addLayout(buttons);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// Members are destroyed before the base class deletes the child widgets, so without this the frame
// would outlive the objects it shows.
TMultiLingualDictionaryEditWnd::~TMultiLingualDictionaryEditWnd()
{
    // The frame's rows point into Rows, which go first.
    MultiLingualDictionaryEditFrame->SetObjects(nullptr);
    MultiLingualDictionaryEditFrame->ListView->Clear();
}

void TMultiLingualDictionaryEditWnd::LoadEntry()
{
    // Without an entry the grid gets an empty list rather than none.
    auto rows =
        Entry ? LanguageRowsOf(*Entry) : std::make_unique<TBasicObjectList>(std::uint16_t(0));
    MultiLingualDictionaryEditFrame->SetObjects(rows.get());
    MultiLingualDictionaryEditFrame->RefreshList();
    Rows = std::move(rows); // the previous rows go once no row of the list shows them
}

void TMultiLingualDictionaryEditWnd::StoreEntry()
{
    if (!Rows)
        return;
    // Cell edits must reach the row objects first, because StoreLanguageRows reads those and not
    // the grid.
    MultiLingualDictionaryEditFrame->StoreAll(true);
    if (Entry)
        StoreLanguageRows(*Rows, *Entry);
}

bool TMultiLingualDictionaryEditWnd::EditEntry(TBasicDataObject& entry)
{
    // Entry keeps pointing at the caller's object after the return, so that object must still
    // exist if LoadEntry or StoreEntry is called later.
    Entry = &entry;
    LoadEntry();
    // Any result other than kIdOk counts as cancelling.
    if (FUi.RunModal(*this) != kIdOk)
        return false;
    StoreEntry();
    return true;
}

void TMultiLingualDictionaryEditWnd::BOKClick()
{
    done(kIdOk);
}

void TMultiLingualDictionaryEditWnd::BCancelClick()
{
    done(kIdCancel);
}

void TMultiLingualDictionaryEditWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // The widths follow the frame's size, known only now.
    MultiLingualDictionaryEditFrame->ApplyColumnWidths();
}
