// The contractor list and picker over the ledger store in process.
#include "StorageTestSupport.h"
#include "WindowsTestSupport.h"

#include "CalendarWnd.h"
#include "CostUpdateReceipt.h"
#include "CsvExchangeRun.h"
#include "CsvExchangeUtility.h"
#include "CsvFile.h"
#include "Customer.h"
#include "CustomerFrame.h"
#include "CustomerWnd.h"
#include "CustomersListWnd.h"
#include "CustomersPickWnd.h"
#include "DocumentNumbering.h"
#include "EditSessions.h"
#include "LgDataExchange.h"
#include "ListAutoSearchFilterWnd.h"
#include "ListFilterWnd.h"
#include "ListMultifilterPickerWnd.h"
#include "NumberUtils.h"
#include "PanelPeriodFilterWnd.h"
#include "ReceiptEditor.h"
#include "ReceiptFilters.h"
#include "ReceiptTypeFrame.h"
#include "ReceiptWnd.h"
#include "ReceiptsListWnd.h"
#include "ScriptedUi.h"
#include "SelectQuery.h"
#include "SelectResultFrame.h"
#include "SelectResultGrid.h"
#include "SeqNoFrame.h"
#include "XDI.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

// A new fixture is built for each test, so the store starts without contractors or receipts and
// the totals in the captions can be exact.
struct RecordWindows : ::testing::Test
{
    // New receipts are dated by the clock: the lists' today is the clock's.
    RecordWindows() { Ui.SetNow(QDateTime::currentDateTime()); }

    LedgerDatabase Db;
    ScriptedUi Ui;
    FakePrinting Printing;
    FakeSignaturePrompts Signature;
};

} // namespace

namespace {

// Stores a contractor that the lists will show and returns its id. The address is made from the
// name, so Beta lives at "Adres Beta" and an address filter can single out one contractor.
std::uint32_t StoreContractor(LedgerDatabase& db, const QString& name, const QString& vatId)
{
    TCustomer c;
    c.Name.SetAsString(name);
    c.Address.SetAsString(u"Adres "_s + name);
    c.VatId.SetAsString(vatId);
    db.Store.InsertObjectTree(c);
    const int dictionary = 1;
    // This entry is what makes the contractor a row of the list. One stored by InsertObjectTree
    // alone, like the copy in ContractorListFollowsEditsCommittedElsewhere, does not appear.
    db.Store.AddToDictionary(c, &dictionary);
    return c.Id();
}

// The program's contractor list with its editor and filter picker, its rows read.
struct ContractorList
{
    // Members are built in the order they are declared, so Editor and Picker must stay above List,
    // whose constructor takes them both.
    explicit ContractorList(RecordWindows& t)
        : Editor(t.Ui, t.Printing, t.Signature), List(t.Ui, t.Printing, Editor, Picker)
    {
        Reload();
    }
    // Running the query and loading its results into the grid are separate steps, and the second
    // depends on the first.
    void Reload()
    {
        List.RunQuery();
        List.ReloadResults();
    }

    TCustomerWnd Editor;
    TListMultifilterPickerWnd Picker;
    TCustomersListWnd List;
};

} // namespace

TEST_F(RecordWindows, ContractorListCountsAllAndShownRows)
{
    // Loaded before the windows are built, as the captions compared below are the Polish ones.
    LoadPolishTexts();
    StoreContractor(Db, u"Alfa"_s, u"111"_s);
    StoreContractor(Db, u"Beta"_s, u"222"_s);
    ContractorList contractors(*this);
    TCustomersListWnd& list = contractors.List;
    EXPECT_EQ(list.windowTitle(), u"Kontrahenci (łącznie: 2 / widoczni: 2)"_s);
    // A typed text filters the address column.
    auto* address = static_cast<TListFilterWnd*>(list.AddressFilter->GetFilterWnd());
    // The filter acts once it is checked and has a text; the list follows without a reload by the
    // test. Only the shown count drops, while the total stays at 2.
    address->SBCheck->setChecked(true);
    address->CBDictionary->setEditText(u"Adres Beta"_s);
    EXPECT_EQ(list.windowTitle(), u"Kontrahenci (łącznie: 2 / widoczni: 1)"_s);
    // Unchecking is enough to bring both rows back; the typed text is not cleared for it.
    address->SBCheck->click();
    EXPECT_EQ(list.windowTitle(), u"Kontrahenci (łącznie: 2 / widoczni: 2)"_s);
    // Two rows are selected, and Open is disabled for more than one.
    list.SelectResultFrame->Grid().SelectAll();
    list.UpdateActionStates();
    EXPECT_FALSE(list.AOpen->isEnabled());
    SaveScreenshot(list, u"CustomersListWnd"_s);
}

// The address filter is a phrase the user types: it opens empty (no contractor's address put in
// it), stays so over a reload, and keeps what the user typed over one.
TEST_F(RecordWindows, ContractorListAddressFilterOpensEmpty)
{
    LoadPolishTexts();
    StoreContractor(Db, u"Alfa"_s, u"111"_s);
    StoreContractor(Db, u"Beta"_s, u"222"_s);
    ContractorList contractors(*this);
    TCustomersListWnd& list = contractors.List;
    list.show();
    auto* address = static_cast<TListFilterWnd*>(list.AddressFilter->GetFilterWnd());
    // Both the visible text and the value the filter hands out have to be empty, or the list could
    // be narrowed by something the user never typed.
    EXPECT_EQ(address->CBDictionary->currentText(), QString());
    EXPECT_EQ(address->GetValue(0), QString());
    SaveScreenshot(list, u"CustomersListWnd-opened"_s);
    StoreContractor(Db, u"Gamma"_s, u"333"_s);
    contractors.Reload();
    EXPECT_EQ(address->CBDictionary->currentText(), QString());
    EXPECT_EQ(list.windowTitle(), u"Kontrahenci (łącznie: 3 / widoczni: 3)"_s);

    address->SBCheck->setChecked(true);
    // Part of an address is enough: among "Adres Alfa", "Adres Beta" and "Adres Gamma" only the
    // second matches "Adres B", so one row of three is left after the reload.
    address->CBDictionary->setEditText(u"Adres B"_s);
    contractors.Reload();
    EXPECT_EQ(address->CBDictionary->currentText(), u"Adres B"_s);
    EXPECT_EQ(list.windowTitle(), u"Kontrahenci (łącznie: 3 / widoczni: 1)"_s);
}

// The caption follows the rows through its own hook; the grid's view keeps its columns, also
// over a company without contractors.
TEST_F(RecordWindows, EmptyContractorListShowsItsColumns)
{
    LoadPolishTexts();
    ContractorList contractors(*this);
    TCustomersListWnd& list = contractors.List;
    // The columns are there before any row has been read, so an empty list still shows its
    // headers.
    EXPECT_EQ(list.SelectResultFrame->List->horizontalHeader()->count(), 3);
    EXPECT_EQ(list.windowTitle(), u"Kontrahenci (łącznie: 0 / widoczni: 0)"_s);
    StoreContractor(Db, u"Alfa"_s, u"111"_s);
    contractors.Reload();
    EXPECT_EQ(list.SelectResultFrame->List->model()->rowCount(), 1);
    EXPECT_EQ(list.windowTitle(), u"Kontrahenci (łącznie: 1 / widoczni: 1)"_s);
}

// A widened list keeps every column in view, the NIP too: the columns share the room beside the
// scroll bar, never the room behind it.
TEST_F(RecordWindows, AWidenedContractorListKeepsEveryColumnInView)
{
    LoadPolishTexts();
    // Sixty rows are enough to need the vertical scroll bar, which is asserted below; without it
    // the columns would have no bar to hide behind. The long names press on the width as well.
    for (int i = 0; i < 60; ++i)
        StoreContractor(Db, u"Przedsiębiorstwo Handlowe %1 sp. z o.o."_s.arg(i),
                        QString::number(5260001246LL + i));
    ContractorList contractors(*this);
    TCustomersListWnd& list = contractors.List;
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QTableView& view = *list.SelectResultFrame->List;
    const QHeaderView& header = *view.horizontalHeader();
    ASSERT_TRUE(view.verticalScrollBar()->isVisible());
    const auto check = [&](const QString& step) {
        // The columns are fitted when ResizeTimer fires, not during the resize itself, so the
        // check waits out its interval with 50 ms to spare.
        QTest::qWait(list.SelectResultFrame->ResizeTimer->interval() + 50);
        QApplication::processEvents();
        int end = 0;
        // Finds the right edge of the rightmost visible column. Taking the maximum makes the
        // result independent of the order in which the columns stand.
        for (int c = 0; c < header.count(); ++c)
            if (!header.isSectionHidden(c))
                end = std::max(end, header.sectionViewportPosition(c) + header.sectionSize(c));
        EXPECT_LE(end, view.viewport()->width()) << step.toStdString();
        // A maximum of 0 means there is nothing to scroll to sideways.
        EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0) << step.toStdString();
    };
    check(u"opened"_s);
    // The three widths are worked out once, before the first resize, so each is counted from the
    // opened width. A list opened at 800 would go to 950, 1200 and 1500.
    for (const int width : {list.width() + 150, list.width() + 400, list.width() + 700}) {
        list.resize(width, list.height());
        check(u"widened to %1"_s.arg(width));
    }
    SaveScreenshot(list, u"CustomersListWnd-widened"_s);
}

namespace {

// The names the list shows, and which one is selected ("*").
QStringList ShownNames(const SelectResultGrid& grid)
{
    QStringList names;
    // The selection mark goes in front of the name from column 0, so a single comparison covers
    // the rows, their order and the selection.
    for (int i = 0; i < grid.RowCount(); ++i)
        names.append((grid.IsRowSelected(i) ? u"*"_s : QString()) + grid.CellText(i, 0).toString());
    return names;
}

} // namespace

// Edits committed elsewhere (another window, an import) show in the open list at once, the
// selected contractor staying selected; a hidden list catches up when it is shown.
TEST_F(RecordWindows, ContractorListFollowsEditsCommittedElsewhere)
{
    const std::uint32_t alfa = StoreContractor(Db, u"Alfa"_s, u"111"_s);
    const std::uint32_t beta = StoreContractor(Db, u"Beta"_s, u"222"_s);
    ContractorList contractors(*this);
    TCustomersListWnd& list = contractors.List;
    list.show();
    SelectResultGrid& grid = list.SelectResultFrame->Grid();
    // Selected by id and not by row number, since the edits below move Beta to another row.
    grid.SelectByKey(int(beta));
    const auto rename = [&](std::uint32_t id, const QString& name) {
        TCustomer c;
        // The id has to be set first, as it tells RetrieveObject which contractor to load. Loading
        // the whole object keeps the address and VAT number when it is written back.
        c.SetId(id);
        Db.Store.RetrieveObject(c);
        c.Name.SetAsString(name);
        TSmartColsRange all;
        all.Include(0);
        c.SetUpdateColumns(all);
        Db.Store.UpdateObject(c);
    };
    // One edit made in a session of its own, whether that session is committed, and the names the
    // list must show afterwards.
    struct Case
    {
        const char* Name;
        std::function<void()> Edit;
        bool Commit;
        QStringList Shown;
    };
    // The cases build on one another and must run in this order: the third expects the "Beta Bis"
    // of the second, and the fourth deletes the Alfa whose rename the third gave up.
    const Case cases[] = {
        {"a new contractor",
         [&] { StoreContractor(Db, u"Gamma"_s, u"333"_s); },
         true,
         {u"Alfa"_s, u"*Beta"_s, u"Gamma"_s}},
        {"the selected one renamed",
         [&] { rename(beta, u"Beta Bis"_s); },
         true,
         {u"Alfa"_s, u"*Beta Bis"_s, u"Gamma"_s}},
        {"a rolled-back rename",
         [&] { rename(alfa, u"Nikt"_s); },
         false,
         {u"Alfa"_s, u"*Beta Bis"_s, u"Gamma"_s}},
        {"another one deleted",
         [&] { Db.Store.DeleteObject(kCustomerClass, alfa); },
         true,
         {u"*Beta Bis"_s, u"Gamma"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        {
            // The inner block ends the session before the list is looked at. A session that goes
            // out of scope without Commit drops its edit, which is how the third case is rolled
            // back.
            const auto session = BeginEditSession();
            c.Edit();
            if (c.Commit)
                session->Commit();
        }
        EXPECT_EQ(ShownNames(grid).join(u", "_s).toStdString(),
                  c.Shown.join(u", "_s).toStdString());
    }

    // A contractor copied into an entry or a receipt is no row: the list is not read again.
    int loads = 0;
    // Counts how often the grid is loaded, which the shown names could not reveal, since a
    // needless reading would give the same rows.
    grid.OnDataLoaded = [&] { ++loads; };
    {
        const auto session = BeginEditSession();
        TCustomer copy;
        copy.Name.SetAsString(u"Kopia w dowodzie"_s);
        // Stored without AddToDictionary, unlike in StoreContractor, so it belongs to no list.
        Db.Store.InsertObjectTree(copy);
        session->Commit();
    }
    EXPECT_EQ(loads, 0);
    // The hook refers to the local loads, which is destroyed before the list, so it is taken off
    // as soon as the count is checked.
    grid.OnDataLoaded = nullptr;

    list.hide();
    {
        // The commit comes while the list is hidden. Row 0 is Beta by now, Alfa having been
        // deleted, and it keeps its old name until the list is shown.
        const auto session = BeginEditSession();
        rename(beta, u"Beta Ter"_s);
        session->Commit();
    }
    EXPECT_EQ(grid.CellText(0, 0).toString(), u"Beta Bis"_s) << "a hidden list waits";
    // Showing the list is all it takes to catch up, and the selection survives that reading too.
    list.show();
    EXPECT_EQ(ShownNames(grid).join(u", "_s).toStdString(), "*Beta Ter, Gamma");
}

// Contractors read from a file show in the open list without it being told.
TEST_F(RecordWindows, ContractorsImportedFromAFileShowInTheOpenList)
{
    StoreContractor(Db, u"Alfa"_s, u"111"_s);
    ContractorList contractors(*this);
    TCustomersListWnd& list = contractors.List;
    list.show();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"kontrahenci.csv"_s);
    // The header line names the three columns, and the one contractor follows it.
    SaveCsvLines(path, {"Nazwa,Adres,NIP", "Beta,Radom,2222222222", ""});
    Dataexchange::TCsvExchangeUtility& utility = Lgdataexchange::LgCsvExchangeUtility();
    CsvExchangeRun run(utility, Ui);
    // The format is read before an item is chosen from it, and the file, direction and mode are
    // set before Execute.
    run.ReadFormat();
    run.ChooseItem(0);
    run.FileName = path;
    run.OperationType = CsvExchangeRun::Direction::Import;
    run.ImportModeIndex = 3; // add the new ones, keep the others
    // Both answers are queued before the run, in the order its messages come: first a question
    // answered Yes, then one closed with OK.
    Ui.AnswerMessage(kIdYes);
    Ui.AnswerMessage(kIdOk);
    EXPECT_EQ(run.Execute(), CsvExchangeRun::Outcome::Done);
    // No Reload is called: Beta can only be here because the list followed the import by itself.
    EXPECT_EQ(ShownNames(list.SelectResultFrame->Grid()).join(u", "_s).toStdString(), "Alfa, Beta");
}

TEST_F(RecordWindows, ContractorPickerSearchesByTheAskedColumn)
{
    StoreContractor(Db, u"Alfa"_s, u"111"_s);
    const std::uint32_t beta = StoreContractor(Db, u"Beta"_s, u"222"_s);
    TCustomersPickWnd picker(Ui, Printing);
    // Set before the query is run. It decides which search field is offered: with 204 the NIP
    // field alone, with the 0 used at the end neither of the two.
    picker.FPickColumn = 204;
    picker.RunQuery();
    picker.ReloadResults();
    EXPECT_TRUE(picker.NameFilter->isHidden());
    EXPECT_FALSE(picker.NIPFilter->isHidden());
    EXPECT_EQ(picker.SelectResultFrame->Grid().RowCount(), 2);
    // "22" is found in 222 but not in 111, so Beta alone remains and is row 0 for the pick below.
    static_cast<TListAutoSearchFilterWnd*>(picker.NIPFilter->GetFilterWnd())
        ->EValue->setText(u"22"_s);
    ASSERT_EQ(picker.SelectResultFrame->Grid().RowCount(), 1);
    picker.SelectResultFrame->Grid().SelectRow(0);
    EXPECT_EQ(picker.PickedId(), beta);
    SaveScreenshot(picker, u"CustomersPickWnd"_s);

    // Through a contractor frame: the picked contractor's values, once.
    TCustomerFrame frame;
    TCustomer own;
    // The frame works on this contractor: a pick puts its values into own, where the test reads
    // them.
    frame.FCustomer = &own;
    frame.SetPicker(CustomerPicker(picker, Ui));
    int changes = 0;
    frame.OnCustomerChange = [&](TCustomerFrame*) { ++changes; };
    // Runs while the click on SBName is still being handled, with the picker open. The name field
    // has to be visible by then, although the picker was last used with the NIP field.
    Ui.AnswerModal([&](QDialog&) {
        EXPECT_FALSE(picker.NameFilter->isHidden());
        picker.SelectResultFrame->Grid().SelectByKey(int(beta));
        return int(kIdOk);
    });
    frame.SBName->click();
    EXPECT_EQ(own.Name.GetValue(), u"Beta"_s);
    EXPECT_EQ(changes, 1);
    // A cancelled pick must not report a change, so the count stays at 1.
    Ui.AnswerModal(int(kIdCancel));
    frame.SBNIP->click();
    EXPECT_EQ(changes, 1);

    // With no column asked for, both search fields are hidden and the earlier "22" no longer
    // narrows the list: both contractors are back.
    picker.FPickColumn = 0;
    picker.RunQuery();
    picker.ReloadResults();
    EXPECT_TRUE(picker.NameFilter->isHidden());
    EXPECT_TRUE(picker.NIPFilter->isHidden());
    EXPECT_EQ(picker.SelectResultFrame->Grid().RowCount(), 2);
}

// After searching, the keyboard alone picks: Enter in the search field, or Down or Tab into the
// list, whose first row is then highlighted, and Enter there.
TEST_F(RecordWindows, ContractorPickerPicksByKeyboardFromItsSearchField)
{
    StoreContractor(Db, u"Alfa"_s, u"111"_s);
    StoreContractor(Db, u"Beta"_s, u"222"_s);
    // Shares its first two letters with Beta, so "be" leaves two rows and "bet" leaves one.
    StoreContractor(Db, u"Bez nazwy"_s, u"333"_s);
    TCustomersPickWnd picker(Ui, Printing);
    TCustomerFrame frame;
    TCustomer own;
    frame.FCustomer = &own;
    frame.SetPicker(CustomerPicker(picker, Ui));
    QTableView* list = picker.SelectResultFrame->List;
    // What is typed into the search field, the keys pressed after it, and the name that must be
    // picked. In the last case the first Down enters the list on Beta and the second moves on to
    // Bez nazwy.
    const struct
    {
        const char* Name;
        QString Search;
        std::vector<Qt::Key> Keys;
        QString Picked;
    } kCases[] = {
        {"Enter in the search field", u"bet"_s, {Qt::Key_Return}, u"Beta"_s},
        {"Down, then Enter", u"bet"_s, {Qt::Key_Down, Qt::Key_Return}, u"Beta"_s},
        {"Tab, then Enter", u"bet"_s, {Qt::Key_Tab, Qt::Key_Enter}, u"Beta"_s},
        {"Down, Down, then Enter among two",
         u"be"_s,
         {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return},
         u"Bez nazwy"_s},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.Name);
        // Emptied so that the Beta picked in one case cannot pass for the result of the next.
        own.Name.SetAsString({});
        Ui.AnswerModal([&](QDialog& dialog) {
            // The same picker serves all the cases, so the result of the previous one is wiped
            // before the dialog is shown.
            dialog.setResult(0);
            dialog.show();
            // Key presses go to the focus widget, and there is none to rely on until the window is
            // active.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            auto* search =
                static_cast<TListAutoSearchFilterWnd*>(picker.NameFilter->GetFilterWnd())->EValue;
            EXPECT_EQ(QApplication::focusWidget(), search);
            // The field may still hold the text searched for in the previous case.
            search->clear();
            QTest::keyClicks(search, c.Search);
            for (const Qt::Key key : c.Keys) {
                // A Return that follows other keys must be pressed in the list; a lone Return is
                // pressed in the search field itself.
                if (key == Qt::Key_Return && c.Keys.size() > 1) {
                    EXPECT_EQ(QApplication::focusWidget(), list);
                }
                // The focus is looked up again for each key, because the key before may have moved
                // it from the search field to the list.
                QTest::keyClick(QApplication::focusWidget(), key);
            }
            // Nothing here accepts the dialog, so an accepting result can come only from the keys
            // pressed.
            return dialog.result();
        });
        frame.SBName->click();
        EXPECT_EQ(own.Name.GetValue(), c.Picked);
    }
}

namespace {

// Works for any receipt type that has DocumentData with a type, a number and a book item. Without
// the last argument the book item is 0.
template <class TReceipt>
std::uint32_t StoreReceipt(LedgerDatabase& db, std::uint32_t type, const QString& number,
                           std::uint32_t bookItem = 0)
{
    TReceipt receipt;
    receipt.DocumentData->DocumentType.SetValue(type);
    receipt.DocumentData->SeqNo.SetAsString(number);
    receipt.DocumentData->BookItemId.SetValue(bookItem);
    // Stores the receipt together with its document data, where all three values set above are
    // kept.
    db.Store.InsertObjectTree(receipt);
    return receipt.Id();
}

} // namespace

TEST_F(RecordWindows, InternalReceiptsListFiltersByTypeAndClonesUnbooked)
{
    LoadPolishTexts();
    // The editor is given both of these, so they are declared first and outlive it.
    TCalendarWnd calendar;
    LedgerDocumentNumbering numbering;
    TInternalReceiptWnd editor(Ui, Printing, Signature, calendar, numbering);
    StoreReceipt<TInternalReceipt>(Db, 1, u"DW/1"_s);
    StoreReceipt<TInternalReceipt>(Db, 1, u"DW/2"_s);
    // The only receipt of type 2, and the only one stored as booked, which makes it the one worth
    // cloning.
    const std::uint32_t booked =
        StoreReceipt<TInternalReceipt>(Db, 2, u"DW/3"_s, ReceiptEditor::kBookedByHand);
    TInternalReceiptsListWnd list(Ui, Printing, editor);
    list.Refresh();
    EXPECT_EQ(list.windowTitle(), u"Dowody wewnętrzne (łącznie: 3 / widoczne: 3)"_s);
    list.TypeFilter->SetReceiptType(2);
    // The choice is set from code, so the list is told of it here. The caption then names the
    // chosen type, with 1 receipt shown out of a total of 3.
    list.TypeFilterChanged();
    EXPECT_EQ(list.windowTitle(), u"Dowody wewnętrzne sprzedaży (łącznie: 3 / widoczne: 1)"_s);

    SelectResultGrid& grid = list.SelectResultFrame->Grid();
    grid.SelectByKey(int(booked));
    // Works out the actions anew for the row just selected; Clone must be enabled before it is
    // triggered.
    list.UpdateActionStates();
    ASSERT_TRUE(list.AClone->isEnabled());
    // Plays the user in the editor opened on the clone. The type is carried over from the source,
    // but the booking is not, and the clone gets a number and a title of its own before it is
    // saved.
    Ui.AnswerModal([&](QDialog& dialog) {
        auto& wnd = static_cast<TInternalReceiptWnd&>(dialog);
        EXPECT_FALSE(wnd.CBBooked->isChecked());
        EXPECT_EQ(wnd.TypeFrame->GetReceiptType(), 2u);
        wnd.SeqNoFrame->ESerialNo->setText(u"DW/4"_s);
        wnd.ETitle->setText(u"Klon"_s);
        // The window is answered with OK only if the save went through, so a failed save shows up
        // in the counts below.
        return wnd.SaveObject(true) ? int(kIdOk) : int(kIdCancel);
    });
    list.AClone->trigger();
    // The clone is of type 2 as well, so both counts grow by one: 4 in total, with DW/3 and DW/4
    // shown.
    EXPECT_EQ(list.windowTitle(), u"Dowody wewnętrzne sprzedaży (łącznie: 4 / widoczne: 2)"_s);
    SaveScreenshot(list, u"InternalReceiptsListWnd"_s);
}

// A receipt renumbered or added by another window shows in the open list: the number lives in
// the receipt's document data, not in the receipt itself.
TEST_F(RecordWindows, ReceiptsListFollowsReceiptsCommittedElsewhere)
{
    TCalendarWnd calendar;
    LedgerDocumentNumbering numbering;
    TInternalReceiptWnd editor(Ui, Printing, Signature, calendar, numbering);
    const std::uint32_t first = StoreReceipt<TInternalReceipt>(Db, 1, u"DW/1"_s);
    TInternalReceiptsListWnd list(Ui, Printing, editor);
    list.Refresh();
    list.show();
    // Looks through every shown cell for the DW/ prefix, so the test does not depend on which
    // column holds the number.
    const auto numbers = [&] {
        QStringList shown;
        const SelectResultGrid& grid = list.SelectResultFrame->Grid();
        for (int i = 0; i < grid.RowCount(); ++i)
            for (int c = 0; c < grid.ShownColumnCount(); ++c)
                if (grid.CellText(i, c).startsWith(u"DW/"))
                    shown.append(grid.CellText(i, c).toString());
        return shown.join(u", "_s).toStdString();
    };
    ASSERT_EQ(numbers(), "DW/1");
    {
        const auto session = BeginEditSession();
        TInternalReceipt receipt;
        receipt.SetId(first);
        receipt.Retrieve(0);
        // Only the document data is changed, so the list has to notice a change to something other
        // than the receipt's own record.
        receipt.DocumentData->SeqNo.SetAsString(u"DW/7"_s);
        TSmartColsRange all;
        all.Include(0);
        receipt.SetUpdateColumns(all);
        receipt.Update(true);
        session->Commit();
    }
    EXPECT_EQ(numbers(), "DW/7");
    {
        const auto session = BeginEditSession();
        // A receipt of another type; it appears because no type has been chosen in this list.
        StoreReceipt<TInternalReceipt>(Db, 2, u"DW/8"_s);
        session->Commit();
    }
    EXPECT_EQ(numbers(), "DW/7, DW/8");
}

TEST_F(RecordWindows, CostUpdateDecreasesShareOneQueryAndPickersShowWords)
{
    LoadPolishTexts();
    // One receipt of each type from 3 to 5, the first of them with a book item.
    StoreReceipt<TCostUpdateReceipt>(Db, 3, u"KZM/1"_s, 55);
    StoreReceipt<TCostUpdateReceipt>(Db, 5, u"KZP/1"_s);
    StoreReceipt<TCostUpdateReceipt>(Db, 4, u"KZW/1"_s);
    TReceiptsListWnd list(CostUpdateReceiptKind(), false, Ui, Printing, nullptr);
    // Types 5 and 3 must lead to the same caption and the same rows: KZM/1 and KZP/1 are shown for
    // either, and KZW/1 of type 4 is left out, so both read 2 of 3.
    list.TypeFilter->SetReceiptType(5);
    list.TypeFilterChanged();
    EXPECT_EQ(list.windowTitle(), u"Dowody zmniejszenia kosztów (łącznie: 3 / widoczne: 2)"_s);
    list.TypeFilter->SetReceiptType(3);
    list.TypeFilterChanged();
    EXPECT_EQ(list.windowTitle(), u"Dowody zmniejszenia kosztów (łącznie: 3 / widoczne: 2)"_s);

    TCostUpdateReceiptsPickWnd picker(Ui, Printing);
    EXPECT_EQ(picker.windowTitle(), u"Dowody aktualizacji kosztów"_s);
    picker.Refresh();
    const TSelectResult& result = picker.Query->Result();
    // Turns the column's number into its position in this result. A negative position means the
    // column is absent, so it is asserted before any value is read.
    const int column = result.FindColumn(668);
    ASSERT_GE(column, 0);
    QStringList words;
    for (int i = 0; i < result.GetRecordCount(); ++i)
        words << result.GetRecord(i)->Value(column);
    // Sorted so that the comparison does not hang on the order of the rows.
    words.sort();
    EXPECT_EQ(words, (QStringList{u"NIE"_s, u"NIE"_s, u"NIE"_s}));
    SaveScreenshot(picker, u"CostUpdateReceiptsPickWnd"_s);
}

// The cost-update list sums the chosen rows only, and its sum strip says so, as the VAT
// registers' does: a row of 1 250,00 shown over a sum of 0,00 until it is chosen.
TEST_F(RecordWindows, CostUpdateListCaptionsItsSumsAsThoseOfTheChosenRows)
{
    LoadPolishTexts();
    // Built here and not by StoreReceipt, which sets no amount.
    TCostUpdateReceipt receipt;
    receipt.DocumentData->DocumentType.SetValue(4);
    receipt.DocumentData->SeqNo.SetAsString(u"KZW/1"_s);
    receipt.Data->Amount.SetValue(FloatToCurr(1250));
    Db.Store.InsertObjectTree(receipt);
    TReceiptsListWnd list(CostUpdateReceiptKind(), false, Ui, Printing, nullptr);
    list.Refresh();
    list.resize(1000, 420);
    list.show();
    // Lets the window lay itself out, so that the caption's visibility can be checked.
    QApplication::processEvents();
    SelectResultGrid& grid = list.SelectResultFrame->Grid();
    ASSERT_EQ(grid.RowCount(), 1);
    ASSERT_EQ(grid.SumCells.size(), 1u);
    const auto* caption = list.SelectResultFrame->SumPanel->findChild<QLabel*>(u"SumsCaption"_s);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), u"Suma zaznaczonych:"_s);
    EXPECT_TRUE(caption->isVisible());
    // Deselected explicitly, so the zero sum does not depend on whether the list opens with a row
    // selected. UpdateSums is called by hand after each change of the selection.
    grid.SetRowSelected(0, false);
    grid.UpdateSums();
    EXPECT_EQ(grid.SumCells[0].Text, CurrencyToText(Currency(), 2, true, false));
    grid.SetRowSelected(0, true);
    grid.UpdateSums();
    // With its only row chosen, the sum is the whole amount, written in the same format as the
    // zero above.
    EXPECT_EQ(grid.SumCells[0].Text, CurrencyToText(FloatToCurr(1250), 2, true, false));
    SaveScreenshot(list, u"CostUpdateReceiptsListWnd"_s);

    // A picker sums nothing and says nothing of sums.
    TReceiptsListWnd picker(CostUpdateReceiptKind(), true, Ui, Printing, nullptr);
    // The caption label exists in a picker too; only its text is empty.
    EXPECT_TRUE(
        picker.SelectResultFrame->SumPanel->findChild<QLabel*>(u"SumsCaption"_s)->text().isEmpty());
}

// The receipts list opens on the month the period dialogs open on: the books' last month with
// entries, whatever the calendar says.
TEST_F(RecordWindows, ReceiptsListOpensOnTheMonthAtHand)
{
    LoadPolishTexts();
    // Entries in May and June 2025, so the later month, Czerwiec 2025, is the one to open on.
    StoreBook(Db.Store, 2025, {TestEntry(5, 7, 1000000), TestEntry(6, 7, 2000000)});
    TReceiptsListWnd list(InternalReceiptKind(), false, Ui, Printing, nullptr);
    list.Refresh();
    const auto* period = static_cast<TListPeriodFilterExWnd*>(list.PeriodFilter->GetFilterWnd());
    EXPECT_EQ(period->CBMonths->currentText(), u"Czerwiec 2025"_s);
    // The query must have run with the period the filter shows; a matching caption alone would not
    // prove that.
    EXPECT_EQ(list.Query->Params().value(0), period->GetValue(0));
}

TEST_F(RecordWindows, AdvancedViewTakesThePeriodFromTheSideTree)
{
    LoadPolishTexts();
    StoreReceipt<TInternalReceipt>(Db, 1, u"DW/1"_s);
    TReceiptsListWnd list(InternalReceiptKind(), false, Ui, Printing, nullptr);
    list.SetOpenedByXDI(true);
    // The mode is kept in XDI() and not in the list, so the list takes it on only through
    // ApplyXDIMode. That holds for the way back below as well.
    XDI()->Mode = TXDI::kAdvancedView;
    list.ApplyXDIMode();
    EXPECT_FALSE(list.AdvancedFiltersPanel->isHidden());
    EXPECT_TRUE(list.PeriodFilterPanel->isHidden());
    // The period now comes from the side panel, so column 703 gets no header filter of its own.
    EXPECT_TRUE(list.SelectResultFrame->Grid().NoHeaderFilterColumns.Contains(703));
    list.Refresh();
    // Only the first eight characters are compared; the two values may differ after them.
    EXPECT_EQ(list.Query->Params().value(0).left(8),
              list.AdvancedPeriodFilter->GetFilterWnd()->GetValue(0).left(8));
    EXPECT_EQ(list.SelectResultFrame->Grid().RowCount(), 1); // dated today: the current month
    // Going back swaps the two panels again, and also leaves the shared mode simple when the test
    // ends.
    XDI()->Mode = TXDI::kSimpleView;
    list.ApplyXDIMode();
    EXPECT_TRUE(list.AdvancedFiltersPanel->isHidden());
    EXPECT_FALSE(list.PeriodFilterPanel->isHidden());
}
