/*
 * Edits VAT lines in a grid, keeping each row in step with its TVatItem. A changed net or rate
 * goes through FollowNet, which computes the line and rewrites its VAT and gross cells; the row
 * actions end the editing, compute and refill the whole row. Cell editors are watched through the
 * viewport, and FRefusing remembers which of them hold a refused net or rate, so that the figures
 * depending on them can be blanked. Updating marks cell writes made by the code, which
 * ListValueChanged must not answer with another computation.
 */
#include "VatItemsFrame.h"

#include "StoppableSlot.h"
#include "VatRecordRules.h"

#include "AmountFunctions.h"
#include "AppSettings.h"
#include "InputGuard.h"
#include "NumberUtils.h"
#include "SmartListModel.h"
#include "SmartListView.h"
#include "VatItem.h"

#include <QChildEvent>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>
#include <QToolButton>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

QString Amount(Currency amount)
{
    return CurrencyToText(amount, 2, true, false);
}

// The indexes follow the order in which SetupColumns adds the columns; the two must change
// together.
constexpr int kNetColumn = 0;
constexpr int kRateColumn = 1;
constexpr int kVatColumn = 2;
constexpr int kGrossColumn = 3;

Currency ReadAmount(const QVariant& cell)
{
    return TextToRoundedCurrency(cell.toString(), 2);
}

struct LinePicture
{
    const char16_t* Use;
    const char16_t* Icon; // a picture of the Oxygen theme bundled with the program
};

// By the list's picture index: the row buttons, then the two computations of a line.
constexpr LinePicture kLinePictures[] = {
    {u"Up", u"arrow-up"},        {u"Down", u"arrow-down"},     {u"Delete", u"edit-delete"},
    {u"Edit", u"document-edit"}, {u"FromNet", u"arrow-right"}, {u"FromGross", u"arrow-left"},
};

} // namespace

// All pictures or none: the list finds a picture by its position, so skipping one missing file
// would shift those after it. The name arrow-up, for example, is looked up as
// :/icons/16/arrow-up.png.
QList<QIcon> VatLinePictures()
{
    QList<QIcon> icons;
    for (const LinePicture& picture : kLinePictures) {
        const QString path = u":/icons/16/%1.png"_s.arg(QString::fromUtf16(picture.Icon));
        if (!QFile::exists(path))
            return {};
        icons.append(QIcon(path));
    }
    return icons;
}

TVatItemsFrame::TVatItemsFrame(UiServices& ui, QWidget* parent) : TObjectsFrame(ui, parent)
{
    setObjectName(u"VatItemsFrame"_s);
    SBPick->setVisible(false);
    BAsInBook = new QPushButton(u"Jak do księgi"_s, this);
    BAsInBook->setObjectName(u"BAsInBook"_s);
    // Connections from this button to the base class part are dropped first, so that a click runs
    // BAddClick alone.
    disconnect(BAdd, &QPushButton::clicked, this, nullptr);
    connect(BAdd, &QPushButton::clicked, this, &TVatItemsFrame::BAddClick);
    connect(BAsInBook, &QPushButton::clicked, this, &TVatItemsFrame::BAsInBookClick);
    KeepColumnWidthsOnResize(); // the frame is laid out while its page is hidden
    ListView->AllowUp = false;
    ListView->AllowDown = false;
    ListView->ButtonImages = VatLinePictures();
    // The cells' editors come and go with the rows in view; each is met as it is shown.
    ListView->viewport()->installEventFilter(this);
    TSmartListUserAction& fromNet = ListView->AddUserAction();
    fromNet.ImageIndex = 4;
    fromNet.Hint = u"Oblicz od wartości netto"_s;
    fromNet.OnTrigger = [this](TSmartListView&, TSmartListItem& item, TSmartListUserAction&) {
        ComputeFromNet(item);
    };
    TSmartListUserAction& fromGross = ListView->AddUserAction();
    fromGross.ImageIndex = 5;
    fromGross.Hint = u"Oblicz od wartości brutto"_s;
    fromGross.OnTrigger = [this](TSmartListView&, TSmartListItem& item, TSmartListUserAction&) {
        ComputeFromGross(item);
    };
    SetupColumns();
}

TVatItemsFrame::~TVatItemsFrame()
{
    // The cells' editors go after this frame's members: they tell it nothing more.
    for (const TInputGuard* guard : ListView->viewport()->findChildren<TInputGuard*>())
        disconnect(guard, nullptr, this, nullptr);
}

// The button is placed by hand, 4 pixels right of BAdd, after the base class has handled the
// resize: with BAdd at 10 and 80 wide it starts at 94.
void TVatItemsFrame::resizeEvent(QResizeEvent* event)
{
    TObjectsFrame::resizeEvent(event);
    const int width = BAsInBook->sizeHint().width();
    BAsInBook->setGeometry(BAdd->x() + BAdd->width() + 4, BAdd->y(), width, BAdd->height());
}

bool TVatItemsFrame::eventFilter(QObject* watched, QEvent* event)
{
    // ChildPolished is used and not ChildAdded, because a child may not be fully constructed when
    // it is added.
    if (watched == ListView->viewport() && event->type() == QEvent::ChildPolished)
        if (auto* editor = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
            WatchCellEditor(*editor);
    return TObjectsFrame::eventFilter(watched, event);
}

void TVatItemsFrame::WatchCellEditor(QWidget& editor)
{
    TInputGuard* guard = TInputGuard::Of(editor);
    // An editor without a guard has nothing to watch. The property keeps an editor that is
    // polished again from being connected twice.
    if (!guard || guard->property("vatLineWatched").toBool())
        return;
    guard->setProperty("vatLineWatched", true);
    connect(guard, &TTypedField::RefusedChanged, this,
            Stoppable(nullptr, [this, guard, &editor](bool refused) {
                CellRefusedChanged(*guard, editor, refused);
                if (OnRefusalChanged)
                    OnRefusalChanged();
            }));
    connect(guard, &QObject::destroyed, this, Stoppable(nullptr, [this, guard] {
                // An editor closed while refused: its line shows what it holds again.
                const TVatItem* line = FRefusing.take(guard);
                // The line is null when the editor closed without a refused text. Its pointer is
                // only compared with the rows' objects until one matches, so a line no longer
                // listed is not read.
                if (TSmartListItem* item = line ? ItemOfLine(*line) : nullptr)
                    ShowFigures(*item, *line);
                // Told once the editor is gone: while it goes, its window is no tree to look
                // through.
                QTimer::singleShot(0, this, [this] {
                    if (OnRefusalChanged)
                        OnRefusalChanged();
                });
            }));
}

void TVatItemsFrame::CellRefusedChanged(QObject& guard, const QWidget& editor, bool refused)
{
    // The editor is matched to its cell by its position on the viewport. A refused VAT or gross is
    // passed over, since FollowNet computes from net and rate alone.
    const QModelIndex cell = ListView->indexAt(editor.geometry().center());
    if (!cell.isValid() || (cell.column() != kNetColumn && cell.column() != kRateColumn))
        return;
    TSmartListItem& item = ListView->Items().Items(cell.row());
    const auto* line = dynamic_cast<const TVatItem*>(ObjectOf(item));
    if (!line)
        return;
    if (refused)
        FRefusing.insert(&guard, line);
    else
        FRefusing.remove(&guard);
    // With net and rate both refused, correcting one leaves the other in FRefusing and the figures
    // stay empty; they are computed again from the row when the last one goes.
    if (Outdated(*line))
        ShowFigures(item, *line);
    else
        FollowNet(item);
}

// The hash is keyed by guard and not by line, because net and rate of one line can be refused at
// once; hence the search through the values.
bool TVatItemsFrame::Outdated(const TVatItem& line) const
{
    for (const TVatItem* refusing : FRefusing)
        if (refusing == &line)
            return true;
    return false;
}

TSmartListItem* TVatItemsFrame::ItemOfLine(const TVatItem& line) const
{
    for (int i = 0; i < ListView->Items().Count(); ++i)
        if (ObjectOf(ListView->Items().Items(i)) == &line)
            return &ListView->Items().Items(i);
    return nullptr;
}

void TVatItemsFrame::SetupColumns()
{
    SmartListModel& columns = ListView->Columns();
    ListView->horizontalHeader()->setVisible(false);
    columns.ClearColumns();
    const auto add = [&](const QString& caption, Qt::Alignment alignment) -> TSmartListColumn& {
        TSmartListColumn& column = columns.AddColumn();
        column.SetCaption(caption);
        column.SetAlignment(alignment | Qt::AlignVCenter);
        return column;
    };
    const auto amount = [&](const QString& caption) {
        TSmartListColumn& column = add(caption, Qt::AlignRight);
        column.SetInputCheck(AmountInputCheck());
        column.SetInputFormat(AmountInputFormat());
    };
    amount(u"Netto"_s);
    add(u"%"_s, Qt::AlignHCenter).SetInputCheck(VatRateRefusal);
    amount(u"VAT"_s);
    amount(u"Brutto"_s);
    TSmartListColumn& actions = add({}, Qt::AlignHCenter);
    ListView->SetDataType(actions, dtActions);
    ListView->horizontalHeader()->setVisible(true);
    ColumnWidths = {0.21, 0.13, 0.18, 0.21, 0.24};
    ApplyColumnWidths();
}

// A list of another type leaves the current one in place, while null is accepted and leaves the
// frame without a list.
void TVatItemsFrame::SetList(TBasicObjectList* list)
{
    auto* items = dynamic_cast<TVatItemsList*>(list);
    if (list && !items)
        return;
    FItems = items;
    SetObjects(items);
}

void TVatItemsFrame::RefreshList()
{
    TObjectsFrame::RefreshList();
    UpdateAsInBookButton();
}

void TVatItemsFrame::UpdateAsInBookButton()
{
    BAsInBook->setVisible(FShowAsInBook);
    BAsInBook->setText(AsInBookCaption(FItems));
}

void TVatItemsFrame::SetFrameEnabled(bool value)
{
    SetEnabled(value);
    BAsInBook->setEnabled(value);
    BAdd->setEnabled(value);
}

// Needs Updating set by the caller, as Refill does, so that the net and rate written here are not
// taken for typing and computed from again.
void TVatItemsFrame::FillItem(TSmartListItem& item)
{
    const auto* line = dynamic_cast<const TVatItem*>(ObjectOf(item));
    if (!line)
        return;
    item.SetValues(0, Amount(line->NetValue.GetValue()));
    item.SetValues(1, VatRateToStr(line->TaxRate.GetValue(), true, false));
    ShowFigures(item, *line);
}

void TVatItemsFrame::ShowFigures(TSmartListItem& item, const TVatItem& line)
{
    const bool outdated = Outdated(line);
    // Also called while the whole list refills, which must stay under its flag.
    const QScopedValueRollback<bool> updating(Updating, true);
    item.SetValues(kVatColumn, outdated ? QString() : Amount(line.TaxAmount.GetValue()));
    item.SetValues(kGrossColumn, outdated ? QString() : Amount(line.GrossValue.GetValue()));
}

// Net and rate are stored without condition. For an outdated line the stored VAT and gross are
// left alone, because its blank cells would overwrite them. A row with no VAT line counts as
// stored.
bool TVatItemsFrame::StoreItem(TSmartListItem& item, bool)
{
    auto* line = dynamic_cast<TVatItem*>(ObjectOf(item));
    if (!line)
        return true;
    line->NetValue.SetValue(ReadAmount(item.GetValues(0)));
    line->TaxRate.SetValue(StrToVatRate(item.GetValues(1).toString()));
    // Shown empty beside a refused net or rate, they are not the line's figures.
    if (Outdated(*line))
        return true;
    line->TaxAmount.SetValue(ReadAmount(item.GetValues(2)));
    line->GrossValue.SetValue(ReadAmount(item.GetValues(3)));
    return true;
}

bool TVatItemsFrame::StoreAll(bool flag)
{
    // Closes the open editor first, so that its text is in the cell when the rows are read.
    ListView->EndEditing();
    return TObjectsFrame::StoreAll(flag);
}

bool TVatItemsFrame::DoEditNew(TDataObject& object)
{
    auto* line = dynamic_cast<TVatItem*>(&object);
    if (line && FItems) {
        const TMySettings& settings = Settings();
        // The line gets its starting values before the base class goes on with it; FAsInBook tells
        // which of the two buttons asked for it.
        InitNewVatItem(*line, *FItems, FAsInBook,
                       {settings.BookItemVatRate, settings.EwBookItemVatRate});
    }
    return TObjectsFrame::DoEditNew(object);
}

void TVatItemsFrame::Refill(TSmartListItem& item)
{
    const FlagScope updating(Updating);
    FillItem(item);
}

void TVatItemsFrame::ComputeFromNet(TSmartListItem& item)
{
    // Editing ends first because the amounts are read from the cells. The row is refilled only
    // after the line is computed, and OnObjectValueChanged is told last, when both agree.
    ListView->EndEditing();
    auto* line = dynamic_cast<TVatItem*>(ObjectOf(item));
    if (!line)
        return;
    ComputeVatItemFromNet(*line, ReadAmount(item.GetValues(0)),
                          StrToVatRate(item.GetValues(1).toString()));
    Refill(item);
    if (OnObjectValueChanged)
        OnObjectValueChanged(this, *line, -1);
}

void TVatItemsFrame::ComputeFromGross(TSmartListItem& item)
{
    ListView->EndEditing();
    auto* line = dynamic_cast<TVatItem*>(ObjectOf(item));
    if (!line)
        return;
    ComputeVatItemFromGross(*line, ReadAmount(item.GetValues(3)),
                            StrToVatRate(item.GetValues(1).toString()));
    Refill(item);
    if (OnObjectValueChanged)
        OnObjectValueChanged(this, *line, -1);
}

void TVatItemsFrame::ListValueChanged(TSmartListItem& item, int column)
{
    // VAT and gross are worked out before the base class handles the change, so that it meets a
    // line already computed. A typed VAT or gross starts no computation.
    if (!Updating && (column == kNetColumn || column == kRateColumn))
        FollowNet(item);
    TObjectsFrame::ListValueChanged(item, column);
}

// Unlike Refill, this writes only the VAT and gross cells, so a net or rate is not reformatted
// while it is typed. If the other of the two is refused, ShowFigures leaves both figures empty.
void TVatItemsFrame::FollowNet(TSmartListItem& item)
{
    auto* line = dynamic_cast<TVatItem*>(ObjectOf(item));
    if (!line)
        return;
    ComputeVatItemFromNet(*line, ReadAmount(item.GetValues(kNetColumn)),
                          StrToVatRate(item.GetValues(kRateColumn).toString()));
    ShowFigures(item, *line);
}

void TVatItemsFrame::BAddClick()
{
    if (OnBeforeAdd)
        OnBeforeAdd();
    // Set before AddNew, because DoEditNew reads it for the new line.
    FAsInBook = false;
    if (AddNew())
        FocusNewLine();
}

void TVatItemsFrame::FocusNewLine()
{
    ListView->FocusCell(ListView->Items().Count() - 1, 0);
}

// The present lines are marked deleted and the list refreshed before the new line is added, so the
// new one is not marked with them. FAsInBook then stays true until BAddClick clears it.
void TVatItemsFrame::BAsInBookClick()
{
    if (OnBeforeAdd)
        OnBeforeAdd();
    if (FItems)
        FItems->MarkAllDeleted();
    RefreshList();
    FAsInBook = true;
    if (AddNew())
        FocusNewLine();
}
