/*
 * Runs what the windows with a month picker and an entry grid have in common: building the month
 * bar, wiring the buttons, changing a month's status and reloading a record that another commit
 * changed. Derived classes supply the steps that depend on the kind of record. AddMonthBar must
 * come before AddMenuAction, and ConnectControls after all the controls exist. A change notice
 * only raises FReloadWaits; the reload itself runs later from the event loop or on window
 * activation, once no other modal window is open.
 */
#include "BookMonthsBaseWnd.h"

#include "BookItemsFrame.h"
#include "BookItemsFrameLogic.h"
#include "BookMonthsFrame.h"
#include "BookNoticeMatch.h"
#include "ShownFailures.h"
#include "StoppableSlot.h"

#include "AppPrinter.h"
#include "DataObject.h"
#include "EditSession.h"
#include "Exception.h"
#include "MessageBoxes.h"
#include "NamedControls.h"
#include "SmartListView.h"
#include "UiServices.h"
#include "WaitCursor.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

// FMonthActions is built from *FGridLogic, so FGridLogic has to stay declared before it in the
// class.
BookMonthsBaseWnd::BookMonthsBaseWnd(BookWindowServices& services, UiServices& ui,
                                     PrintingServices& printing, SignaturePrompts& signature,
                                     QWidget* parent)
    : TObjectBaseWndEx(ui, printing, signature, parent), FServices(services),
      FGridLogic(std::make_unique<BookItemsFrameLogic>(services, ui)),
      FMonthActions(std::make_unique<BookMonthActions>(*FGridLogic, services, ui))
{
    // Each entry and month is stored as it is made.
    CloseQuestion().SetDropsNothing();
}

// Defined here because the header only forward-declares BookItemsFrameLogic, and unique_ptr needs
// the complete type to delete it.
BookMonthsBaseWnd::~BookMonthsBaseWnd() = default;

void BookMonthsBaseWnd::ChangeNoticed(const TChangeNotice& notice)
{
    // A hidden window reads the record again when it is opened.
    if (!Object || !isVisible() || FReloadWaits ||
        MatchBookNotice(*Object, notice) != BookNoticeMatch::Stale)
        return;
    // Set before the call is queued, so a burst of notices leads to a single reload. The queued
    // call lets the code that sent the notice finish first.
    FReloadWaits = true;
    QMetaObject::invokeMethod(this, Stoppable(nullptr, [this] { ReloadWhenFree(); }),
                              Qt::QueuedConnection);
}

bool BookMonthsBaseWnd::event(QEvent* event)
{
    const bool handled = TObjectBaseWndEx::event(event);
    // Second chance for a reload that a modal window held back: when that window closes and this
    // one becomes active, the waiting flag is still set.
    if (event->type() == QEvent::WindowActivate)
        ReloadWhenFree();
    return handled;
}

void BookMonthsBaseWnd::ReloadWhenFree()
{
    // This window may itself be the modal one, which does not hold the reload back; any other
    // modal window does.
    const QWidget* modal = QApplication::activeModalWidget();
    if (!FReloadWaits || (modal && modal != this))
        return;
    // Cleared before reading, so a notice arriving during the reload can queue another one, and a
    // failed reload is not repeated at each activation.
    FReloadWaits = false;
    RunShowingFailures(Ui(), [&] { ReloadRecord(); });
}

void BookMonthsBaseWnd::ReloadRecord()
{
    if (!Object)
        return;
    TBookItemsFrame& grid = *BookItemsFrame;
    // The entry is remembered by its id and not by its row, because the new reading may hold other
    // entries or another order. The id is taken before Retrieve, while the row's object is still
    // the one shown.
    const QModelIndex current = grid.ListView->currentIndex();
    const TBasicDataObject* entry = current.isValid() ? grid.RowObject(current.row()) : nullptr;
    const std::uint32_t entryId = entry ? entry->Id() : 0;
    // Stores the month and view before ShowObject rebuilds the window's contents.
    KeepView();
    Object->Retrieve(OpenReadOnly ? 0 : 2);
    ShowObject(false);
    // Id 0 stands for no current entry and skips the search. When the entry is gone from the
    // month, the grid keeps the position ShowObject left it in.
    for (int row = 0; entryId != 0 && row < grid.RowCount(); ++row)
        if (const TBasicDataObject* shown = grid.RowObject(row); shown && shown->Id() == entryId) {
            grid.ListView->setCurrentIndex(grid.ListView->model()->index(row, current.column()));
            break;
        }
}

// The widgets are created in the order they stand in the row, which is also Qt's default tab
// order.
void BookMonthsBaseWnd::AddMonthBar(QWidget& parent, QHBoxLayout& row,
                                    const std::function<QWidget*(QWidget& parent)>& makeViewFrame)
{
    QLabel* monthLabel = NamedLabel(&parent, u"Label1"_s, u"Miesiąc:"_s);
    BookMonthsFrame = new TBookMonthsFrame(&parent);
    BAddMonth = NamedButton(&parent, u"BAddMonth"_s, u"Otwórz..."_s);
    BOpenMonth = NamedButton(&parent, u"BOpenMonth"_s, u"Otwórz..."_s);
    BCloseMonth = NamedButton(&parent, u"BCloseMonth"_s, u"Zamknij..."_s);
    BDeleteMonth = NamedButton(&parent, u"BDeleteMonth"_s, u"Usuń..."_s);
    QLabel* viewLabel = NamedLabel(&parent, u"Label2"_s, u"Widok:"_s);
    QWidget* viewFrame = makeViewFrame(parent);
    BBookMenu = NewNamed<QToolButton>(u"BBookMenu"_s, &parent);
    BBookMenu->setText(u"Menu..."_s);
    BBookMenu->setPopupMode(QToolButton::MenuButtonPopup);
    row.addWidget(monthLabel);
    row.addWidget(BookMonthsFrame);
    for (QPushButton* b : {BAddMonth, BOpenMonth, BCloseMonth, BDeleteMonth})
        row.addWidget(b);
    row.addStretch(1);
    row.addWidget(viewLabel);
    row.addWidget(viewFrame);
    row.addWidget(BBookMenu);
    // The window is the menu's parent because QToolButton::setMenu does not take ownership.
    BookMenu = new QMenu(this);
    BookMenu->setObjectName(u"BookMenu"_s);
    BBookMenu->setMenu(BookMenu);
}

// The action is returned unconnected; BookMenu must already exist.
QAction* BookMonthsBaseWnd::AddMenuAction(const char* name, const QString& caption)
{
    QAction* action = BookMenu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

void BookMonthsBaseWnd::ConnectControls()
{
    BookItemsFrame->OnSearchMatch = &EntryMatchesSearch;
    BookItemsFrame->OnOpenMonth = [this] {
        // Stays false when opening the month throws: the failure is shown and the grid is told
        // that the month is not open.
        bool opened = false;
        RunShowingFailures(Ui(), [&] { opened = OpenMonthForNewEntry(); });
        return opened;
    };
    // Each click goes through RunShowingFailures, so the handlers may throw and the message is
    // shown to the user. The lambda copies the member pointer, since this table is gone once
    // ConnectControls returns.
    const std::pair<QPushButton*, void (BookMonthsBaseWnd::*)()> buttons[] = {
        {BAddMonth, &BookMonthsBaseWnd::BAddMonthClick},
        {BOpenMonth, &BookMonthsBaseWnd::BOpenMonthClick},
        {BCloseMonth, &BookMonthsBaseWnd::BCloseMonthClick},
        {BDeleteMonth, &BookMonthsBaseWnd::BDeleteMonthClick},
        {BPreview, &BookMonthsBaseWnd::BPreviewClick},
        {BPrint, &BookMonthsBaseWnd::BPrintClick},
        {BPdf, &BookMonthsBaseWnd::BPdfClick},
        {BPrinter, &BookMonthsBaseWnd::BPrinterClick},
    };
    for (const auto& [button, click] : buttons)
        connect(button, &QPushButton::clicked, this,
                [this, click = click] { RunShowingFailures(Ui(), [&] { (this->*click)(); }); });
    connect(BBookMenu, &QToolButton::clicked, this,
            [this] { TBaseForm::ShowButtonMenu(BBookMenu, BookMenu); });
    connect(BClose, &QPushButton::clicked, this, [this] { done(1); });
}

void BookMonthsBaseWnd::ShowMonthStates(const BookWndControlStates& states)
{
    // These visibilities are more than looks: OpenMonthForNewEntry reads them to decide which
    // action the month allows.
    BAddMonth->setVisible(states.AddMonthVisible);
    BOpenMonth->setVisible(states.OpenMonthVisible);
    BCloseMonth->setVisible(states.CloseMonthVisible);
    BDeleteMonth->setVisible(states.DeleteMonthVisible);
    for (QPushButton* b : {BPreview, BPrint, BPdf})
        b->setEnabled(states.PrintEnabled);
    CaptionText = states.Caption;
    setWindowTitle(states.Caption);
}

void BookMonthsBaseWnd::RequirePaperA4(const QString& record)
{
    // Thrown rather than returned, so the caller's printing stops before any page is made.
    if (!IsPaperA4())
        throw Exception(u"Aby wydrukować lub zapisać do PDF %1, należy wybrać w ustawieniach "
                        u"drukarki papier o rozmiarze co najmniej A4."_s.arg(record));
}

void BookMonthsBaseWnd::AfterRetrieve()
{
    if (Object)
        Dbstorage::ClearStoredMarks(*Object);
}

bool BookMonthsBaseWnd::RunMonthAction(BookMonthActions::Action action, const QString& lead)
{
    // Nothing is refreshed when the action changed nothing, so the focus and the grid stay as they
    // were.
    if (!RunOnSelectedMonth(action, lead))
        return false;
    TWaitCursor wait(Ui());
    // The picker's status texts come first, then the buttons and caption, then the entries, so
    // that all three show the new status.
    BookMonthsFrame->Repaint();
    MonthStatusChanged();
    BookItemsFrame->RefreshList();
    // The button pressed may be hidden now, which would hand the focus to the next month
    // button, "Zamknij..." after opening a month.
    BookItemsFrame->ListView->setFocus();
    return true;
}

bool BookMonthsBaseWnd::OpenMonthForNewEntry()
{
    const QString lead = u"Wpisy można dodawać tylko w otwartym miesiącu, a wybrany miesiąc nie "
                         u"jest otwarty."_s;
    // The buttons shown are those the month's status allows.
    if (BAddMonth->isVisibleTo(this))
        return RunMonthAction(BookMonthActions::Action::Add, lead);
    // isVisibleTo asks whether the button would show if the window did, so the answer follows the
    // month's status even while the window itself is hidden.
    if (BOpenMonth->isVisibleTo(this))
        return RunMonthAction(BookMonthActions::Action::Open, lead);
    // Neither button is offered, so the lead is completed with the reason and the new entry is
    // refused.
    NotifyMsg(Ui(), lead + u" Jest on wcześniejszy niż miesiąc początkowy, więc nie można go "
                           u"otworzyć."_s);
    return false;
}

void BookMonthsBaseWnd::BAddMonthClick()
{
    RunMonthAction(BookMonthActions::Action::Add);
}

void BookMonthsBaseWnd::BOpenMonthClick()
{
    RunMonthAction(BookMonthActions::Action::Open);
}

void BookMonthsBaseWnd::BCloseMonthClick()
{
    RunMonthAction(BookMonthActions::Action::Close);
}

void BookMonthsBaseWnd::BDeleteMonthClick()
{
    RunMonthAction(BookMonthActions::Action::Delete);
}

void BookMonthsBaseWnd::BPreviewClick()
{
    Preview(true, false);
}

void BookMonthsBaseWnd::BPrintClick()
{
    Print(true, false);
}

void BookMonthsBaseWnd::BPdfClick()
{
    // FPdfAsGraphics is read at each click, so a change of it applies from the next file on.
    SaveAsPDF(true, false, FPdfAsGraphics, false, false);
}

void BookMonthsBaseWnd::BPrinterClick()
{
    PrinterSetup();
}
