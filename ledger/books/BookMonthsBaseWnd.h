#pragma once

#include "BookWndLogic.h"
#include "ChangeNotices.h"
#include "ObjectBaseWndEx.h"

#include <functional>
#include <memory>

class BookItemsFrameLogic;
class BookWindowServices;
class QAction;
class QHBoxLayout;
class QMenu;
class QPushButton;
class QToolButton;
class TBookItemsFrame;
class TBookMonthsFrame;

// What the working windows of a book and of a lump-sum record share: the month picker with the
// month status buttons, the view choice, the record's menu, the entry grid and the print
// buttons, and what those buttons do. A commit that changed the record under the window
// (another window's, an import's) is read in again, on the month, view and entry shown.
class BookMonthsBaseWnd : public TObjectBaseWndEx
{
    Q_OBJECT
public:
    ~BookMonthsBaseWnd() override;

    void BAddMonthClick();
    void BOpenMonthClick();
    void BCloseMonthClick();
    void BDeleteMonthClick();
    void BPreviewClick();
    void BPrintClick();
    void BPdfClick();
    void BPrinterClick();

    TBookMonthsFrame* BookMonthsFrame;
    QPushButton* BAddMonth;
    QPushButton* BOpenMonth;
    QPushButton* BCloseMonth;
    QPushButton* BDeleteMonth;
    QToolButton* BBookMenu;
    QMenu* BookMenu;
    TBookItemsFrame* BookItemsFrame;
    QPushButton* BPrinter;
    QPushButton* BPreview;
    QPushButton* BPrint;
    QPushButton* BPdf;
    QPushButton* BClose;

protected:
    BookMonthsBaseWnd(BookWindowServices& services, UiServices& ui, PrintingServices& printing,
                      SignaturePrompts& signature, QWidget* parent);

    // The month picker, its buttons, the view frame makeViewFrame creates on parent, and the
    // menu button, in row; BookMenu is made for the menu button.
    void AddMonthBar(QWidget& parent, QHBoxLayout& row,
                     const std::function<QWidget*(QWidget& parent)>& makeViewFrame);
    QAction* AddMenuAction(const char* name, const QString& caption);
    // The buttons' clicks and the grid's search; call once all the controls exist.
    void ConnectControls();
    void ShowMonthStates(const BookWndControlStates& states);
    // A month's page needs paper of A4 or larger; record names the record in the message.
    static void RequirePaperA4(const QString& record);
    // The record as read is the stored one: only what an edit marks goes to the next store, so
    // that an edit costs what it changes from the first one on.
    void AfterRetrieve() override;

    // Runs the month action on the record and its selected month, lead said before its
    // question; false when nothing changed.
    virtual bool RunOnSelectedMonth(BookMonthActions::Action action, const QString& lead) = 0;
    // The month buttons and the caption after the selected month's status changed.
    virtual void MonthStatusChanged() = 0;
    // The month and view shown, kept in the settings for the next opening.
    virtual void KeepView() const = 0;
    bool event(QEvent* event) override;

    BookWindowServices& FServices;
    std::unique_ptr<BookItemsFrameLogic> FGridLogic;
    std::unique_ptr<BookMonthActions> FMonthActions;
    // How BPdf writes the page.
    bool FPdfAsGraphics = false;

private:
    // false when the month's status did not change.
    bool RunMonthAction(BookMonthActions::Action action, const QString& lead = {});
    // A new entry asked for in a month that is not open: says that it must be open and offers
    // to open it; true once it is.
    bool OpenMonthForNewEntry();
    // The record is read again only once no window opened over this one runs: what the window's
    // own code holds of it stays valid until it returns.
    void ChangeNoticed(const TChangeNotice& notice);
    void ReloadWhenFree();
    void ReloadRecord();

    bool FReloadWaits = false;
    TChangeSubscription FChanges{[this](const TChangeNotice& notice) { ChangeNoticed(notice); }};
};
