// The book windows driven as a user drives them, on a real ledger store: the book window over a
// month in both views, the month buttons, adding entries, the months and view frames, and the
// booking dialogs. Each scenario leaves a picture in the build's screenshot folder.
#include "BookDepreciationWnd.h"
#include "BookFrame.h"
#include "BookItemTemplateWnd.h"
#include "BookItemTemplatesListWnd.h"
#include "BookItemTemplatesPickWnd.h"
#include "BookItemWnd.h"
#include "BookItemsColumns.h"
#include "BookItemsFrame.h"
#include "BookItemsViewModeFrame.h"
#include "BookMonthsFrame.h"
#include "BookPayrollWnd.h"
#include "BookPickFrames.h"
#include "BookPropertiesWnd.h"
#include "BookTestSupport.h"
#include "BookWindowServices.h"
#include "BookWindowsTestSupport.h"
#include "BookWnd.h"
#include "BookWndLogic.h"
#include "BooksListWnd.h"
#include "CalendarWnd.h"
#include "CloseCheck.h"
#include "ColumnFit.h"
#include "CompanyFrame.h"
#include "CompanyRules.h"
#include "Customer.h"
#include "CustomerFrame.h"
#include "EquipmentRecordItemForm.h"
#include "InputGuard.h"
#include "ListMultifilterPickerWnd.h"
#include "ListsAtRest.h"
#include "MultiStorage.h"
#include "PartnerWnd.h"
#include "PrintingTestEnvironment.h"
#include "ProportionalTaxSettlementWnd.h"
#include "ReceiptWnd.h"
#include "SelectQuery.h"
#include "SelectResultFrame.h"
#include "SelectResultGrid.h"
#include "ShellBookServices.h"
#include "ShellServices.h"
#include "SpecialVatMarkings.h"
#include "SpecialVatQualificationsWnd.h"
#include "TDateFrame.h"
#include "TypedFieldsCheck.h"
#include "VatItemsFrame.h"
#include "VatPickFrames.h"
#include "VatRecordFrame.h"
#include "WindowsTestSupport.h"

#include "AppPrinter.h"
#include "AppSettings.h"
#include "Book.h"
#include "BookItemTemplate.h"
#include "EquipmentRecord.h"
#include "EwBook.h"
#include "LedgerClassIds.h"
#include "NumberUtils.h"
#include "Payroll.h"
#include "SmartListModel.h"
#include "SmartListView.h"
#include "UnreadableCells.h"
#include "XDI.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPageSize>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

class BookWindowScenarios : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        UseBookTestLanguage();
        SetUpPrintingEnvironment();
    }

    void SetUp() override
    {
        RecreateSettings();
        FUi.SetNow(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
        EquipmentRecord();
    }

    // A 2026 book with a filled March, opened by id as the books list opens it.
    std::unique_ptr<TBookWnd> OpenBook(std::uint32_t& id)
    {
        auto book = MakeStoredBook(2026, 1);
        TBookMonth& march = *book->Months->FindMonth(3);
        const char16_t* names[] = {u"Hurtownia Łódź", u"Usługi IT", u"Paliwo"};
        for (int i = 0; i < 6; ++i) {
            TBookItem& e = *march.Items->CreateItem();
            e.SetInserted(true);
            e.Account.SetValue(i % 2 ? 6u : 1u);
            e.Amount.SetValue(FloatToCurr(100.0 * (i + 1) + 0.25));
            e.EventDate.SetValue(EncodeDate(2026, 3, 2 + i));
            e.EventDescription.SetAsString(i % 2 ? u"Zakup materiałów"_s : u"Sprzedaż usług"_s);
            e.DocumentSeqNo.SetAsString(u"FV/%1/03/2026"_s.arg(i + 1));
            e.KsefNo.SetAsString(u"5260001234-20260302-%1"_s.arg(i));
            e.CustomerObject->Name.SetAsString(QString::fromUtf16(names[i % 3]));
            e.CustomerObject->Address.SetAsString(u"ul. Długa 1, 00-001 Warszawa"_s);
            e.CustomerObject->VatId.SetAsString(u"525-000-12-3%1"_s.arg(i));
            for (TDateProperty* d :
                 {&e.VatRecordObject->VatDate, &e.VatRecordObject->InvoiceDate,
                  &e.VatRecordObject->DateOfSale, &e.VatRecordObject->ReceptionDate})
                d->SetValue(e.EventDate.GetValue());
            TVatItem& line = *e.VatRecordObject->Items->CreateItem();
            line.SetInserted(true);
            line.NetValue.SetValue(e.Amount.GetValue());
            line.TaxAmount.SetValue(FloatToCurr(23.0 * (i + 1)));
            line.GrossValue.SetValue(e.Amount.GetValue() + line.TaxAmount.GetValue());
            e.VatRecordObject->VatQualification.SetValue(i % 2 ? 1024u : 1u);
        }
        book->Months->RenumberAll();
        StoreWholeBook(*book);
        id = book->Id();
        auto wnd = std::make_unique<TBookWnd>(FServices, FUi, FPrinting, FSignature);
        wnd->ObjectId = id;
        wnd->UpdateControls(TObjectBaseWnd::kOwnObject);
        wnd->resize(1280, 600);
        return wnd;
    }

    // The book stored in a single company of its own folder, for the program's book windows;
    // its id.
    std::uint32_t StoreBookInCompany(const QTemporaryDir& folder)
    {
        SetShellUi(&FUi);
        MultiStorage().SingleModeFolder = folder.path();
        MultiStorage().Mode = TMultiStorageMode::Single;
        std::uint32_t id = 0;
        OpenBook(id);
        return id;
    }

    // The program's book window showing the stored book.
    static TBookWnd& ShowBook(TestBookWindows& windows, std::uint32_t id)
    {
        TBookWnd& wnd = windows.BookWnd();
        wnd.ObjectId = id;
        wnd.UpdateControls(TObjectBaseWnd::kOwnObject);
        return wnd;
    }

    // A new internal receipt of the grid's month, its title and amount typed and the window left
    // by leave; the booked receipt's entry opens in the entry editor, which saves it as filled
    // once the user accepts today's date in March.
    void BookANewReceipt(TBookItemsFrame& grid, const std::function<void(TReceiptWnd&)>& leave)
    {
        FUi.AnswerModal([&leave](QDialog& dialog) {
            auto& receipt = static_cast<TReceiptWnd&>(dialog);
            receipt.ETitle->setText(u"Sprzedaż złomu"_s);
            receipt.EAmount->setText(u"250"_s);
            leave(receipt);
            return receipt.result();
        });
        FUi.AnswerMessage(kIdYes);
        FUi.AnswerModal([](QDialog& dialog) {
            auto& editor = static_cast<TBookItemWnd&>(dialog);
            editor.BSave->click();
            return editor.result();
        });
        grid.ANewInternalReceipt->trigger();
    }

    LedgerDatabase FDb;
    ScriptedUi FUi;
    ScriptedBookServices FServices;
    FakePrinting FPrinting;
    FakeSignaturePrompts FSignature;
};

TEST_F(BookWindowScenarios, OpensTheCurrentMonthInBothViews)
{
    std::uint32_t id = 0;
    auto wnd = OpenBook(id);
    EXPECT_EQ(wnd->windowTitle(),
              u"Podatkowa księga przychodów i rozchodów za miesiąc marzec 2026 r."_s);
    EXPECT_EQ(wnd->BookMonthsFrame->SelectedIndex(), 2);
    EXPECT_EQ(wnd->BookMonthsFrame->StatusText(2), u"[otwarty]"_s);
    EXPECT_TRUE(wnd->BCloseMonth->isVisibleTo(wnd.get()));
    EXPECT_FALSE(wnd->BAddMonth->isVisibleTo(wnd.get()));
    TBookItemsFrame& grid = *wnd->BookItemsFrame;
    ASSERT_EQ(grid.RowCount(), 6);
    EXPECT_EQ(grid.ListView->Columns().ColumnCount(), 21);
    EXPECT_EQ(grid.RowTexts(0)[1], u"1"_s);
    EXPECT_EQ(grid.RowTexts(0)[6], u"Hurtownia Łódź"_s);
    EXPECT_FALSE(grid.SumTexts()[9].isEmpty());
    EXPECT_TRUE(grid.AAddSales->isEnabled());
    EXPECT_TRUE(grid.BSort->isEnabled());
    wnd->show();
    QCoreApplication::processEvents();
    // The column shares are of the list's width on screen, not of the width it had unshown.
    const int listWidth = grid.ListView->viewport()->width();
    ASSERT_GT(listWidth, 1000);
    const auto layout = BookItemsColumnLayout(BookItemsView::Book, 2026);
    EXPECT_NEAR(grid.ListView->Columns().Columns(2).Width(), layout[2].Width * listWidth, 20);
    SaveScreenshot(*wnd, u"book-window-book-view"_s);

    wnd->BookItemsViewModeFrame->CBOptions->setCurrentIndex(1);
    wnd->ViewModeSelected();
    EXPECT_EQ(grid.ListView->Columns().ColumnCount(), 21);
    EXPECT_EQ(grid.RowTexts(0)[20], u"S"_s);
    EXPECT_EQ(grid.RowTexts(1)[20], u"Z"_s);
    EXPECT_TRUE(grid.SumTexts().isEmpty());
    EXPECT_FALSE(grid.BSort->isEnabled());
    SaveScreenshot(*wnd, u"book-window-vat-view"_s);
}

TEST_F(BookWindowScenarios, MonthButtonsAndAddingStoreAtOnce)
{
    std::uint32_t id = 0;
    auto wnd = OpenBook(id);
    TBookItemsFrame& grid = *wnd->BookItemsFrame;
    const int saves = FServices.Saves;
    grid.AAddSales->trigger();
    ASSERT_EQ(grid.RowCount(), 7);
    EXPECT_EQ(FServices.Saves, saves + 1);
    TBook stored;
    stored.SetId(id);
    stored.Retrieve(0);
    EXPECT_EQ(stored.Months->FindMonth(3)->Items->GetActiveCount(), 7);

    // Closing the month disables adding; the closed month offers re-opening.
    FUi.AnswerMessage(6);
    wnd->BCloseMonthClick();
    EXPECT_EQ(wnd->BookMonthsFrame->StatusText(2), u"[zakończony]"_s);
    EXPECT_TRUE(wnd->BOpenMonth->isVisibleTo(wnd.get()));
    EXPECT_FALSE(grid.AAddSales->isEnabled());
    EXPECT_FALSE(grid.BSort->isEnabled());
    EXPECT_EQ(FServices.Saves, saves + 2);

    // April, never booked: only "Otwórz..." for opening it.
    wnd->FBook->Months->FindMonth(4)->Status.SetValue(TBookMonth::NotOpened);
    wnd->BookMonthsFrame->CBMonths->setCurrentIndex(3);
    wnd->MonthSelected();
    EXPECT_TRUE(wnd->BAddMonth->isVisibleTo(wnd.get()));
    EXPECT_EQ(grid.RowCount(), 0);
    // Opening the month hides the button pressed; the focus goes to the entries, never to the
    // "Zamknij..." that takes its place.
    wnd->BAddMonth->setFocus();
    FUi.AnswerMessage(6);
    wnd->BAddMonthClick();
    EXPECT_TRUE(grid.AAddPurchase->isEnabled());
    EXPECT_EQ(wnd->focusWidget(), grid.ListView);
    wnd->BCloseMonth->setFocus();
    grid.AAddPurchase->trigger();
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(wnd->focusWidget(), grid.ListView); // also after the new entry was saved
    stored.Retrieve(0);
    EXPECT_EQ(stored.Months->FindMonth(4)->Status.GetValue(), 3u);
    EXPECT_EQ(stored.Months->FindMonth(4)->Items->GetActiveCount(), 1);
    EXPECT_EQ(stored.Months->FindMonth(3)->Status.GetValue(), 4u);
}

// "Dodaj nowy wpis" (or Insert) in a month that is not open says that it must be opened and
// offers to, then shows the menu; nothing changes when the user declines.
TEST_F(BookWindowScenarios, NewEntryInAMonthNotOpenOffersToOpenIt)
{
    std::uint32_t id = 0;
    auto wnd = OpenBook(id);
    TBookItemsFrame& grid = *wnd->BookItemsFrame;
    wnd->show();
    const QString lead = u"Wpisy można dodawać tylko w otwartym miesiącu"_s;
    struct Case
    {
        int Month;
        std::uint32_t Status;
        int Answer;
        std::uint32_t After;
        const char16_t* Question;
    };
    const Case cases[] = {
        {4, TBookMonth::NotOpened, kIdNo, TBookMonth::NotOpened, u"zmieni status"},
        {4, TBookMonth::NotOpened, kIdYes, TBookMonth::Open, u"zmieni status"},
        {5, TBookMonth::Closed, kIdYes, TBookMonth::Open, u"ponownie otworzy"},
        // Before the book's first month there is nothing to open.
        {6, TBookMonth::OutsideBook, kIdOk, TBookMonth::OutsideBook, u"wcześniejszy niż"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Month);
        wnd->FBook->Months->FindMonth(c.Month)->Status.SetValue(c.Status);
        wnd->BookMonthsFrame->CBMonths->setCurrentIndex(c.Month - 1);
        wnd->MonthSelected();
        EXPECT_FALSE(grid.AAddSales->isEnabled());
        FUi.AnswerMessage(c.Answer);
        const auto asked = FUi.Questions().size();
        if (c.Month == 5)
            QTest::keyClick(grid.ListView, Qt::Key_Insert);
        else
            grid.BNewItem->click();
        ASSERT_EQ(FUi.Questions().size(), asked + 1);
        EXPECT_TRUE(FUi.Questions().back().Text.startsWith(lead));
        EXPECT_TRUE(FUi.Questions().back().Text.contains(QString::fromUtf16(c.Question)));
        EXPECT_EQ(wnd->FBook->Months->FindMonth(c.Month)->Status.GetValue(), c.After);
        const bool opened = c.After == TBookMonth::Open;
        if (opened) {
            TBook stored;
            stored.SetId(id);
            stored.Retrieve(0);
            EXPECT_EQ(stored.Months->FindMonth(c.Month)->Status.GetValue(), c.After);
        }
        EXPECT_EQ(grid.AAddSales->isEnabled(), opened);
        EXPECT_EQ(grid.NewBookItemMenu->isVisible(), opened);
        grid.NewBookItemMenu->close();
    }
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// Book services without the template and receipt windows, as a window may be shown without them.
class ServicesWithoutPickers : public ScriptedBookServices
{
public:
    bool HasTemplatePickers() const override { return false; }
    bool HasReceiptWindows() const override { return false; }
};

// The visible choices of menu and its submenus that are greyed, each with its hint; the submenus'
// own entries count as choices too.
void CollectGreyed(const QMenu& menu, std::vector<std::pair<QString, QString>>& greyed)
{
    for (QAction* action : menu.actions()) {
        if (action->isSeparator() || !action->isVisible() ||
            action->objectName() == u"ANewItemReason"_s)
            continue;
        const QString name = action->objectName().isEmpty() ? action->text() : action->objectName();
        // The status tip has no text of its own: one set is the hint.
        if (!action->isEnabled()) {
            EXPECT_EQ(action->toolTip(), action->statusTip()) << name.toStdString();
            greyed.emplace_back(name, action->statusTip());
        }
        if (action->menu())
            CollectGreyed(*action->menu(), greyed);
    }
}

// Every greyed choice of the "Dodaj nowy wpis" arrow says why it is greyed, in a book and in a
// lump-sum record: in a month not open the menu's top line says what keeps the entries out and
// what to do, and each choice's hint says the same; in an open month the menu has no such line
// and a choice greyed for a window it lacks names that.
TEST_F(BookWindowScenarios, EveryGreyedNewEntryChoiceSaysWhy)
{
    enum Kind
    {
        Book,
        LumpSum
    };
    const struct
    {
        Kind Record;
        std::uint32_t Status;
        bool Pickers;
        const char16_t* Reason; // what the caption holds; null: no caption
        int Greyed;             // the greyed choices at least
    } cases[] = {
        {Book, TBookMonth::NotOpened, true, u"nie jest jeszcze otwarty", 8},
        {Book, TBookMonth::Closed, true, u"ponownie otworzyć", 8},
        {Book, TBookMonth::OutsideBook, true, u"wcześniejszy niż miesiąc początkowy", 8},
        {Book, TBookMonth::Open, true, nullptr, 0},
        {Book, TBookMonth::Open, false, nullptr, 5},
        {LumpSum, TEwBookMonth::Empty, true, u"nie jest jeszcze otwarty", 5},
        {LumpSum, TEwBookMonth::Closed, true, u"ponownie otworzyć", 5},
        {LumpSum, TEwBookMonth::NotApplicable, true, u"wcześniejszy niż miesiąc początkowy", 5},
        {LumpSum, TEwBookMonth::Open, false, nullptr, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.Record == Book ? "book" : "lump-sum") << " status "
                                        << c.Status << (c.Pickers ? "" : " without pickers"));
        ServicesWithoutPickers without;
        BookWindowServices& services =
            c.Pickers ? static_cast<BookWindowServices&>(FServices) : without;
        BookItemsFrameLogic logic(services, FUi);
        TBookItemsFrame grid(logic, FUi);
        TBook book;
        TEwBook record;
        book.Year.SetValue(2026);
        record.Year.SetValue(2026);
        if (c.Record == Book) {
            book.Months->FindMonth(3)->Status.SetValue(c.Status);
            grid.SetBookItems(book.Months->FindMonth(3)->Items);
        } else {
            record.Months->FindMonth(3)->Status.SetValue(c.Status);
            grid.SetEwBookItems(record.Months->FindMonth(3)->Items);
        }
        grid.RefreshList();
        QMenu& menu = *grid.BNewItem->menu();
        EXPECT_EQ(&menu, c.Record == Book ? grid.NewBookItemMenu : grid.NewEwBookItemMenu);
        EXPECT_TRUE(menu.toolTipsVisible());
        auto* caption = grid.findChild<QAction*>(u"ANewItemReason"_s);
        if (c.Reason) {
            ASSERT_NE(caption, nullptr);
            EXPECT_TRUE(menu.actions().indexOf(caption) == 0);
            EXPECT_TRUE(caption->isVisible());
            EXPECT_FALSE(caption->isEnabled());
            EXPECT_TRUE(caption->text().contains(QString::fromUtf16(c.Reason)))
                << caption->text().toStdString();
        } else if (caption) {
            EXPECT_FALSE(caption->isVisible());
        }
        std::vector<std::pair<QString, QString>> greyed;
        CollectGreyed(menu, greyed);
        EXPECT_GE(int(greyed.size()), c.Greyed);
        for (const auto& [name, hint] : greyed) {
            SCOPED_TRACE(name.toStdString());
            EXPECT_FALSE(hint.isEmpty()) << "a greyed choice without a word";
            if (c.Reason)
                EXPECT_EQ(hint, caption ? caption->text() : QString());
            else
                EXPECT_TRUE(hint.contains(u"nie są dostępne w tym oknie"_s)) << hint.toStdString();
        }
        // The import arrow's greyed choices say why as well: the month's word, else that this
        // window has no such import.
        QMenu& imports = *grid.BImport->menu();
        EXPECT_TRUE(imports.toolTipsVisible());
        if (c.Reason) {
            EXPECT_EQ(imports.actions().indexOf(caption), 0);
        }
        greyed.clear();
        CollectGreyed(imports, greyed);
        EXPECT_GE(int(greyed.size()), c.Reason ? 2 : 0);
        for (const auto& [name, hint] : greyed) {
            SCOPED_TRACE(name.toStdString());
            if (c.Reason)
                EXPECT_EQ(hint, caption ? caption->text() : QString());
            else
                EXPECT_TRUE(hint.contains(u"nie jest dostępny w tym oknie"_s))
                    << hint.toStdString();
        }
    }
    // A book of a year before the cash register's settlements came into the books.
    BookItemsFrameLogic logic(FServices, FUi);
    TBookItemsFrame grid(logic, FUi);
    TBook book;
    book.Year.SetValue(2024);
    book.Months->FindMonth(3)->Status.SetValue(TBookMonth::Open);
    grid.SetBookItems(book.Months->FindMonth(3)->Items);
    grid.RefreshList();
    EXPECT_FALSE(grid.AImportCashRegister->isEnabled());
    EXPECT_TRUE(grid.AImportCashRegister->toolTip().contains(u"od 2025 roku"_s))
        << grid.AImportCashRegister->toolTip().toStdString();
}

// A click selects a row and opens nothing; Enter or a double click opens its entry; Insert in
// an open month shows the new-entry menu at once.
TEST_F(BookWindowScenarios, ClickSelectsEnterAndDoubleClickOpen)
{
    std::uint32_t id = 0;
    auto wnd = OpenBook(id);
    TBookItemsFrame& grid = *wnd->BookItemsFrame;
    wnd->show();
    grid.ListView->setFocus();
    const int column = 6; // the contractor's name
    const QRect cell = grid.ListView->visualRect(grid.ListView->model()->index(2, column));
    QTest::mouseClick(grid.ListView->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(FServices.Edits, 0);
    EXPECT_EQ(grid.ListView->currentIndex().row(), 2);
    QTest::keyClick(grid.ListView, Qt::Key_Return);
    EXPECT_EQ(FServices.Edits, 1);
    QTest::mouseDClick(grid.ListView->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(FServices.Edits, 2);
    EXPECT_TRUE(wnd->isVisible()); // Enter went to the row, not to the window's buttons
    QTest::keyClick(grid.ListView, Qt::Key_Insert);
    EXPECT_TRUE(grid.NewBookItemMenu->isVisible());
    grid.NewBookItemMenu->close();
    EXPECT_TRUE(FUi.Questions().empty());
}

// Maximised at 1600 pixels the book view shows its first amount columns and every caption whole.
TEST_F(BookWindowScenarios, AmountColumnsFitA1600PixelWindow)
{
    std::uint32_t id = 0;
    auto wnd = OpenBook(id);
    wnd->resize(1600, 900);
    wnd->show();
    QCoreApplication::processEvents();
    TBookItemsFrame& grid = *wnd->BookItemsFrame;
    const auto layout = BookItemsColumnLayout(BookItemsView::Book, 2026);
    const BookItemsColumnMap map = MapColumns(layout);
    const int visible = grid.ListView->viewport()->width();
    for (const ColumnRole role :
         {ColumnRole::Sales, ColumnRole::TotalRevenue, ColumnRole::Goods, ColumnRole::Salaries}) {
        const int c = map[role];
        SCOPED_TRACE(layout[std::size_t(c)].Caption.toStdString());
        EXPECT_LE(grid.ListView->columnViewportPosition(c) + grid.ListView->columnWidth(c),
                  visible);
    }
    // Each caption fits its section in the lines the header has, broken between words only.
    const QHeaderView& header = *grid.ListView->horizontalHeader();
    const QFontMetrics metrics = header.fontMetrics();
    for (int c = 0; c < int(layout.size()); ++c) {
        SCOPED_TRACE(layout[std::size_t(c)].Caption.toStdString());
        const QRect needed = metrics.boundingRect(QRect(0, 0, header.sectionSize(c) - 6, 1000),
                                                  Qt::TextWordWrap | Qt::AlignCenter,
                                                  layout[std::size_t(c)].Caption);
        EXPECT_LE(needed.height(), header.height() - 6);
        EXPECT_LE(needed.width(), header.sectionSize(c) - 6);
    }
    // The captions are drawn: a section of the wrapping header holds the dark of its text.
    const QImage shot = grid.ListView->horizontalHeader()->viewport()->grab().toImage();
    const int sales = map[ColumnRole::Sales];
    int dark = 0;
    for (int x = header.sectionViewportPosition(sales) + 3;
         x < header.sectionViewportPosition(sales) + header.sectionSize(sales) - 3; ++x)
        for (int y = 3; y < shot.height() - 3; ++y)
            dark += qGray(shot.pixel(x, y)) < 100;
    EXPECT_GT(dark, 20);
    // A sum fits its cell.
    for (const QLabel* sum : grid.SumPanel->findChildren<QLabel*>())
        EXPECT_LE(sum->fontMetrics().horizontalAdvance(sum->text()), sum->width());
    SaveScreenshot(*wnd, u"book-window-1600"_s);
}

TEST_F(BookWindowScenarios, PrintsTheMonthOnA4Only)
{
    std::uint32_t id = 0;
    auto wnd = OpenBook(id);
    ApplicationPrinter().setPageSize(QPageSize(QPageSize::A4));
    wnd->BPreview->click();
    ASSERT_EQ(FPrinting.Calls, QStringList{u"preview"_s});
    EXPECT_TRUE(FPrinting.LastPrecise);
    EXPECT_TRUE(FPrinting.LastScript.join(u'\n').contains(u"FV/3/03/2026"_s));

    // Paper smaller than A4: the message, nothing printed, the window goes on.
    ApplicationPrinter().setPageSize(QPageSize(QPageSize::A5));
    FUi.AnswerMessage(1);
    wnd->BPrint->click();
    ASSERT_EQ(FUi.Questions().size(), 1u);
    EXPECT_TRUE(FUi.Questions()[0].Text.contains(u"co najmniej A4"_s));
    EXPECT_EQ(FPrinting.Calls.size(), 1);
    ApplicationPrinter().setPageSize(QPageSize(QPageSize::A4));
}

TEST_F(BookWindowScenarios, DeletingCheckedRowsRenumbersAndSums)
{
    std::uint32_t id = 0;
    auto wnd = OpenBook(id);
    TBookItemsFrame& grid = *wnd->BookItemsFrame;
    const QString before = grid.SumTexts()[9];
    grid.SetChecked(0, true);
    EXPECT_TRUE(grid.BDelete->isEnabled());
    EXPECT_TRUE(grid.BDown->isEnabled());
    EXPECT_FALSE(grid.BUp->isEnabled());
    FUi.AnswerMessage(6);
    grid.BDelete->click();
    ASSERT_EQ(grid.RowCount(), 5);
    EXPECT_EQ(grid.RowTexts(0)[1], u"1"_s);
    EXPECT_NE(grid.SumTexts()[9], before);
    ASSERT_EQ(FServices.Unbooked.size(), 1u);
}

// A book window that is not maximised wraps the grid's captions between words and never cuts
// a word: each column is at least as wide as its caption's longest word, a date's as its date.
TEST_F(BookWindowScenarios, NoCaptionWordIsCutInANarrowWindow)
{
    std::uint32_t id = 0;
    auto wnd = OpenBook(id);
    wnd->resize(900, 600);
    wnd->show();
    TBookItemsFrame& grid = *wnd->BookItemsFrame;
    QHeaderView& header = *grid.ListView->horizontalHeader();
    const QFontMetrics captions(header.font());
    // The wrapped captions leave three pixels free on each side.
    const int margins = 6;
    SmartListModel& columns = grid.ListView->Columns();
    for (int c = 0; c < columns.ColumnCount(); ++c)
        for (const QString& word : columns.Columns(c).Caption().split(u' ', Qt::SkipEmptyParts))
            EXPECT_GE(header.sectionSize(c), captions.horizontalAdvance(word) + margins)
                << word.toStdString();
    // Nor a line of a wrapped caption cut off at the header's top or bottom.
    for (int c = 0; c < columns.ColumnCount(); ++c) {
        const QRect box(0, 0, header.sectionSize(c) - margins, 1 << 16);
        const QString caption = columns.Columns(c).Caption();
        EXPECT_GE(header.height(), captions.boundingRect(box, Qt::TextWordWrap, caption).height())
            << caption.toStdString();
    }
    // The rows start below the header.
    EXPECT_GE(grid.ListView->viewport()->geometry().top(), header.geometry().bottom());
    // A date shows whole, beside the cell's margin of a letter on either side.
    const QFontMetrics cells(grid.ListView->font());
    const QString date = grid.RowTexts(0)[2];
    ASSERT_EQ(date.size(), 10) << date.toStdString();
    EXPECT_GE(header.sectionSize(2),
              cells.horizontalAdvance(date) + 2 * cells.horizontalAdvance(u'i'))
        << "the event's date";
    SaveScreenshot(*wnd, u"book-window-900"_s);
}

// The Delete key does what "Usuń" does: with rows checked it deletes them, else the highlighted
// entry, after the same question; No keeps the entry.
TEST_F(BookWindowScenarios, DeleteKeyDeletesTheHighlightedEntry)
{
    std::uint32_t id = 0;
    auto wnd = OpenBook(id);
    wnd->show();
    TBookItemsFrame& grid = *wnd->BookItemsFrame;
    grid.ListView->setFocus();
    grid.ListView->setCurrentIndex(grid.ListView->model()->index(2, 2));
    const QString third = grid.RowTexts(2)[4];
    FUi.AnswerMessage(kIdNo);
    QTest::keyClick(grid.ListView, Qt::Key_Delete);
    ASSERT_EQ(FUi.Questions().size(), 1u);
    EXPECT_EQ(FUi.Questions()[0].Text, u"Na pewno usunąć zaznaczone elementy?"_s);
    EXPECT_EQ(grid.RowCount(), 6);
    FUi.AnswerMessage(kIdYes);
    QTest::keyClick(grid.ListView, Qt::Key_Delete);
    ASSERT_EQ(grid.RowCount(), 5);
    for (int row = 0; row < grid.RowCount(); ++row)
        EXPECT_NE(grid.RowTexts(row)[4], third);
    EXPECT_EQ(grid.RowTexts(2)[1], u"3"_s);

    grid.SetChecked(0, true);
    grid.SetChecked(1, true);
    FUi.AnswerMessage(kIdYes);
    QTest::keyClick(grid.ListView, Qt::Key_Delete);
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// "Usuń" follows the highlighted entry as the Delete key does: enabled once a row is highlighted
// by the keyboard or a click, and it deletes that entry after the question.
TEST_F(BookWindowScenarios, DeleteButtonFollowsTheHighlightedEntry)
{
    std::uint32_t id = 0;
    auto wnd = OpenBook(id);
    wnd->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(wnd.get()));
    TBookItemsFrame& grid = *wnd->BookItemsFrame;
    grid.ListView->setFocus();
    grid.ListView->setCurrentIndex({});
    EXPECT_FALSE(grid.BDelete->isEnabled());
    const QRect cell = grid.ListView->visualRect(grid.ListView->model()->index(1, 4));
    QTest::mouseClick(grid.ListView->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_TRUE(grid.BDelete->isEnabled());
    QTest::keyClick(grid.ListView, Qt::Key_Down);
    ASSERT_EQ(grid.ListView->currentIndex().row(), 2);
    EXPECT_TRUE(grid.BDelete->isEnabled());
    const QString third = grid.RowTexts(2)[4];
    FUi.AnswerMessage(kIdYes);
    grid.BDelete->click();
    EXPECT_TRUE(FUi.ScriptUsedUp());
    ASSERT_EQ(grid.RowCount(), 5);
    for (int row = 0; row < grid.RowCount(); ++row)
        EXPECT_NE(grid.RowTexts(row)[4], third);
}

// Each edit of the grid, as the first one after the window read the book, stores what it changed
// and nothing else: a January entry changed in the store behind the open window keeps that
// change through an edit of March.
TEST_F(BookWindowScenarios, AnEditStoresWhatItChangedAndNothingElse)
{
    std::uint32_t id = 0;
    std::uint32_t january = 0;
    {
        auto wnd = OpenBook(id);
        wnd->BookMonthsFrame->CBMonths->setCurrentIndex(0);
        wnd->MonthSelected();
        wnd->BookItemsFrame->AAddSales->trigger();
        ASSERT_EQ(wnd->BookItemsFrame->RowCount(), 1);
        january = wnd->BookItemsFrame->Logic().Rows().front()->Id();
    }
    ASSERT_NE(january, 0u);
    auto storedJanuary = [&]() -> TBookItem& {
        const Dbstorage::TGlobalContainer& entries = *FDb.Store.FindContainer(kBookItemClass);
        for (int i = 0; i < entries.GetCount(); ++i)
            if (entries.GetObject(i)->Id() == january)
                return dynamic_cast<TBookItem&>(*entries.GetObject(i));
        throw Exception(u"no January entry"_s);
    };
    const auto flipShown = [](TBookItem& entry) {
        entry.Investment.SetValue(!entry.Investment.GetValue());
        return true;
    };
    struct EditRow
    {
        const char* Name;
        std::function<void(TBookItemsFrame&)> Edit;
        int MarchRows;
    };
    const EditRow edits[] = {
        {"add", [](TBookItemsFrame& grid) { grid.AAddPurchase->trigger(); }, 7},
        {"change", [](TBookItemsFrame& grid) { grid.EditRow(2); }, 7},
        {"delete",
         [this](TBookItemsFrame& grid) {
             grid.SetChecked(grid.RowCount() - 1, true);
             FUi.AnswerMessage(6);
             grid.BDelete->click();
         },
         6},
        {"renumber",
         [&](TBookItemsFrame& grid) {
             FServices.EditBook = flipShown;
             grid.EditRow(1);
             FServices.EditBook = nullptr;
         },
         6},
        {"sort",
         [this](TBookItemsFrame& grid) {
             FUi.AnswerMessage(6);
             grid.BSort->click();
         },
         6},
    };
    for (const EditRow& row : edits) {
        SCOPED_TRACE(row.Name);
        TBookWnd wnd(FServices, FUi, FPrinting, FSignature);
        wnd.ObjectId = id;
        wnd.UpdateControls(TObjectBaseWnd::kOwnObject);
        wnd.BookMonthsFrame->CBMonths->setCurrentIndex(2);
        wnd.MonthSelected();
        const QString behind = u"zmienione poza oknem: "_s + QString::fromUtf8(row.Name);
        storedJanuary().Remarks.SetAsString(behind);
        const int saves = FServices.Saves;
        row.Edit(*wnd.BookItemsFrame);
        EXPECT_GT(FServices.Saves, saves);
        EXPECT_EQ(storedJanuary().Remarks.GetAsString(), behind);
        EXPECT_EQ(wnd.BookItemsFrame->RowCount(), row.MarchRows);
        wnd.BClose->click();
    }
}

// The open book follows what other windows commit to it, on the entry the user stands on; what
// it stores itself it never reads again.
TEST_F(BookWindowScenarios, EditsCommittedElsewhereShowInTheOpenBook)
{
    std::uint32_t id = 0;
    auto wnd = OpenBook(id);
    wnd->show();
    QCoreApplication::processEvents();
    TBookItemsFrame& grid = *wnd->BookItemsFrame;
    const auto standOn = [&](int row) {
        grid.ListView->setCurrentIndex(grid.ListView->model()->index(row, 1));
    };
    const auto currentEntry = [&] {
        const TBasicDataObject* entry = grid.RowObject(grid.ListView->currentIndex().row());
        return entry ? entry->Id() : 0u;
    };
    const auto texts = [&] {
        QStringList rows;
        for (int row = 0; row < grid.RowCount(); ++row)
            rows.append(grid.RowTexts(row).join(u'|'));
        return rows.join(u'\n');
    };

    const TBasicDataObject* held = grid.RowObject(0);
    grid.AAddSales->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(grid.RowCount(), 7);
    EXPECT_EQ(grid.RowObject(0), held) << "the window's own store is not read again";

    standOn(2);
    const std::uint32_t standing = currentEntry();
    // Another window's copy of the book, changed and stored in its own session.
    const auto elsewhere = [id](const std::function<void(TBookItemsList&)>& edit) {
        TBook book;
        book.SetId(id);
        book.Retrieve(0);
        edit(*book.Months->FindMonth(3)->Items);
        StoreWholeBook(book);
    };
    struct Case
    {
        const char* Name;
        std::function<void(TBookItemsList&)> Edit;
        int Rows;
        QString Shown;
    };
    const Case cases[] = {
        {"the entry stood on renamed",
         [&](TBookItemsList& entries) {
             for (int i = 0; i < entries.GetCount(); ++i)
                 if (TBookItem& entry = *entries.GetItem(i); entry.Id() == standing) {
                     entry.EventDescription.SetAsString(u"Opis z innego okna"_s);
                     entry.MarkChanged();
                 }
         },
         7, u"Opis z innego okna"_s},
        {"an entry added",
         [](TBookItemsList& entries) {
             TBookItem& entry = *entries.CreateItem();
             entry.SetInserted(true);
             entry.EventDate.SetValue(EncodeDate(2026, 3, 20));
             entry.EventDescription.SetAsString(u"Wpis z importu"_s);
         },
         8, u"Wpis z importu"_s},
        {"the first entry deleted",
         [](TBookItemsList& entries) { entries.GetItem(0)->SetDeleted(true); },
         7,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        elsewhere(c.Edit);
        QCoreApplication::processEvents();
        EXPECT_EQ(grid.RowCount(), c.Rows);
        EXPECT_TRUE(texts().contains(c.Shown)) << texts().toStdString();
        EXPECT_EQ(currentEntry(), standing);
    }
    EXPECT_EQ(wnd->BookMonthsFrame->SelectedIndex(), 2);
}

TEST_F(BookWindowScenarios, MonthsAndViewFrames)
{
    TBook book;
    book.Months->FindMonth(1)->Status.SetValue(1);
    TBookMonthsFrame months;
    int selected = 0;
    months.OnSelect = [&] { ++selected; };
    months.SetBookMonths(book.Months);
    for (const auto& [number, row] : {std::pair{13, 0}, {0, 0}, {-1, 0}, {12, 11}}) {
        months.Fill(number);
        EXPECT_EQ(months.SelectedIndex(), row) << number;
    }
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(months.StatusText(0), u"[n/d]"_s);
    EXPECT_EQ(months.CBMonths->itemText(0), u"styczeń"_s);
    EXPECT_NE(months.GetSelectedBookMonth(), nullptr);
    EXPECT_EQ(months.GetSelectedEwBookMonth(), nullptr);
    // Each row is its own month, with its own status, whatever the order of the list.
    book.Months->FindMonth(2)->Status.SetValue(TBookMonth::Open);
    book.Months->ExchangeItems(1, 11);
    book.Months->ExchangeItems(0, 5);
    months.Fill(2);
    EXPECT_EQ(months.GetSelectedBookMonth()->Month.GetValue(), 2);
    EXPECT_EQ(months.CBMonths->currentText(), u"luty"_s);
    EXPECT_EQ(months.StatusText(0), u"[n/d]"_s);
    EXPECT_EQ(months.StatusText(1), u"[otwarty]"_s);
    for (int row = 0; row < 12; ++row)
        EXPECT_EQ(months.GetBookMonth(row)->Month.GetValue(), row + 1);

    TBookItemsViewModeFrame view;
    view.FBook = &book;
    book.VatTaxable.SetValue(false);
    view.CBOptions->setCurrentIndex(1);
    view.Reset();
    EXPECT_FALSE(view.CBOptions->isEnabled());
    EXPECT_FALSE(view.IsVatView());
    book.VatTaxable.SetValue(true);
    view.Reset();
    EXPECT_TRUE(view.CBOptions->isEnabled());
}

TEST_F(BookWindowScenarios, BookingDialogs)
{
    Settings().SeqNoMode = 2;
    TBookDepreciationWnd depreciation(FUi);
    depreciation.FMonth = 2;
    depreciation.FYear = 2024;
    depreciation.FAmount = FloatToCurr(1234.56);
    depreciation.Prepare();
    EXPECT_EQ(depreciation.ETitle->text(), u"Amortyzacja 02.2024"_s);
    EXPECT_TRUE(depreciation.CBInternalReceipt->isChecked());
    depreciation.ETitle->setText(u"  Amortyzacja luty  "_s);
    EXPECT_EQ(depreciation.GetTitle(), u"Amortyzacja luty"_s);
    depreciation.show();
    SaveScreenshot(depreciation, u"book-depreciation-dialog"_s);
    Settings().SeqNoMode = 0;
    FUi.AnswerMessage(1);
    depreciation.BBook->click();
    ASSERT_EQ(FUi.Questions().size(), 1u);
    EXPECT_TRUE(depreciation.isVisible());

    TPayroll payroll;
    TBookPayrollWnd wnd(FUi);
    wnd.FPayroll = &payroll;
    wnd.FTargetMonth = 4;
    wnd.FTargetYear = 2024;
    wnd.SetSourceYear(2024);
    wnd.SetSourceMonth(3);
    wnd.RBEmployerContributions->click();
    EXPECT_EQ(wnd.ETitle->text(), u"Ubezp. społ. pracowników 03.2024"_s);
    EXPECT_EQ(wnd.GetBookingDay(), 15);
    wnd.RBIndividualSalaries->click();
    EXPECT_FALSE(wnd.ETitle->isEnabled());
    EXPECT_EQ(wnd.GetBookingDay(), 30);
    wnd.show();
    SaveScreenshot(wnd, u"book-payroll-dialog"_s);
    wnd.EBookingDay->setText(u"31"_s);
    FUi.AnswerMessage(1);
    wnd.BBook->click();
    EXPECT_EQ(FUi.Questions().size(), 2u);
    EXPECT_TRUE(wnd.isVisible());
}

// The payroll booking day and the dates of the markings window, typed as a user types them: a
// day or date is taken as typed; "1,5" or "2a" is no day (never day 15 or 2), "31.04.2026" no
// date, and the accepting button stops on it naming the field.
TEST_F(BookWindowScenarios, BookingDayAndMarkingDatesAreTakenAsTypedOrStopTheWindow)
{
    TPayroll payroll;
    TBookPayrollWnd payrollWnd(FUi);
    payrollWnd.FPayroll = &payroll;
    payrollWnd.FTargetMonth = 4;
    payrollWnd.FTargetYear = 2026;
    payrollWnd.SetSourceYear(2026);
    payrollWnd.SetSourceMonth(3);
    TCalendarWnd calendar;
    TSpecialVatQualifications_v21Wnd markings(FUi, calendar);
    TBook book;
    book.Year.SetValue(2026);
    TVatRecord& record = *book.Months->FindMonth(4)->Items->CreateItem()->VatRecordObject;
    record.VatQualification.SetValue(1);
    markings.FRecord = &record;
    markings.LoadFromRecord();
    markings.DocumentBoxes.at({1185, kCorrection89aUst1})->click();
    const struct
    {
        QDialog& Window;
        QLineEdit* Edit;
        QPushButton* Accept;
        const char16_t* Caption;
        std::function<double()> Taken;
    } fields[] = {
        {payrollWnd, payrollWnd.EBookingDay, payrollWnd.BBook, u"Dzień księgowania",
         [&] { return double(payrollWnd.GetBookingDay()); }},
        {markings, markings.Corr89A1MaturityDateFrame->EDate, markings.BOK, u"Termin płatności",
         [&] { return markings.Corr89A1MaturityDateFrame->TakenDate(); }},
    };
    const struct
    {
        int Field;
        const char16_t* Typed;
        double Taken; // 0: refused
    } cases[] = {
        {0, u"12", 12},
        {0, u"1,5", 0},
        {0, u"2a", 0},
        {1, u"31.04.2026", 0},
        {1, u"15.04.2026", EncodeDate(2026, 4, 15)},
    };
    for (const auto& c : cases) {
        const auto& field = fields[c.Field];
        SCOPED_TRACE(QString::fromUtf16(c.Typed).toStdString());
        field.Window.setResult(0);
        field.Window.show();
        const std::size_t asked = FUi.Questions().size();
        // The value in force, read as a view reads it (the last case may have left a refusal).
        const auto inForce = [&] {
            const TFollowingChanges following;
            return field.Taken();
        };
        const double before = inForce();
        TypeOver(*field.Edit, QString::fromUtf16(c.Typed));
        if (c.Taken == 0)
            FUi.AnswerMessage(kIdOk);
        field.Accept->click();
        if (c.Taken != 0) {
            EXPECT_EQ(field.Window.result(), 1);
            EXPECT_EQ(field.Taken(), c.Taken);
            EXPECT_EQ(FUi.Questions().size(), asked);
        } else {
            EXPECT_EQ(field.Window.result(), 0);
            ASSERT_EQ(FUi.Questions().size(), asked + 1);
            EXPECT_TRUE(FUi.Questions().back().Text.startsWith(
                u"Nie zapisano: pole „"_s + QString::fromUtf16(field.Caption) + u"”"_s))
                << FUi.Questions().back().Text.toStdString();
            EXPECT_EQ(inForce(), before); // the value in force stays, nothing new
        }
        field.Window.hide();
    }
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// The creation question names the settings that cannot change later, and only a created book
// takes the typed company into the program settings: declined and cancelled, nothing of it stays.
TEST_F(BookWindowScenarios, NewBookDialogCancelledKeepsNothingOfTheCompany)
{
    TCalendarWnd calendar;
    TPartnerWnd partnerWnd(FUi, calendar);
    TBookPropertiesWnd properties(FUi, calendar, partnerWnd);
    for (const bool create : {false, true}) {
        SCOPED_TRACE(create);
        RecreateSettings();
        TBook book;
        book.Company->FullName.SetAsString(u"Przed"_s);
        properties.FBook = &book;
        properties.Initialise();
        ASSERT_TRUE(properties.CBSaveCompanyData->isChecked());
        properties.CompanyFrame->Edit(kCompanyFullName)->setText(u"Usługi Żółw"_s);
        FUi.AnswerMessage(create ? kIdYes : kIdNo);
        FUi.AnswerModal([&](QDialog&) {
            properties.BOK->click();
            if (!create) // the question declined, the dialog stays; then Anuluj
                properties.BCancel->click();
            return properties.result();
        });
        FUi.RunModal(properties);
        const QString question = FUi.Questions().back().Text;
        EXPECT_TRUE(question.contains(u"miesiąc początkowy"_s)) << question.toStdString();
        EXPECT_TRUE(question.contains(u"„Księga”"_s) && question.contains(u"„Firma”"_s));
        EXPECT_FALSE(question.contains(u"okresu rozliczeniowego"_s));
        EXPECT_EQ(Settings().CompanyFullName, create ? u"Usługi Żółw"_s : QString());
        EXPECT_EQ(book.Company->FullName.GetAsString(), create ? u"Usługi Żółw"_s : u"Przed"_s);
        properties.FBook = nullptr;
    }
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// The new book's window, on each of its pages: a refused text in any of its fields moves nothing
// of the window, as the note comes and as it goes, and the note stands beside its field.
TEST_F(BookWindowScenarios, NewBookRefusalNotesMoveNothing)
{
    TCalendarWnd calendar;
    TPartnerWnd partnerWnd(FUi, calendar);
    TBookPropertiesWnd properties(FUi, calendar, partnerWnd);
    TBook book;
    properties.FBook = &book;
    properties.Initialise();
    properties.CompanyFrame->RBPartnership->click();
    properties.show();
    QApplication::processEvents();
    int fields = 0;
    const std::vector<TypedFieldFinding> findings =
        CheckRefusalNotes(properties, u"book-properties-note"_s, &fields);
    EXPECT_GE(fields, 1);
    EXPECT_TRUE(findings.empty()) << DescribeFindings(findings).toStdString();
    properties.hide();
    properties.FBook = nullptr;
}

// The entry editor as the book opens it for a new sale: a refused text in any of its typed fields
// (the book's free column among them) shows its note beside the field, inside the editor, and
// moves nothing of the window.
TEST_F(BookWindowScenarios, EntryEditorNotesStandBesideTheirFields)
{
    QTemporaryDir folder;
    const std::uint32_t id = StoreBookInCompany(folder);
    TestBookWindows windows(FUi, FPrinting, FSignature);
    TBookWnd& wnd = ShowBook(windows, id);
    int fields = 0;
    std::vector<TypedFieldFinding> findings;
    FUi.AnswerModal([&](QDialog& dialog) {
        auto& editor = static_cast<TBookItemWnd&>(dialog);
        editor.show();
        QApplication::processEvents();
        findings = CheckRefusalNotes(editor, u"entry-note"_s, &fields);
        editor.hide();
        return int(QDialog::Rejected);
    });
    wnd.BookItemsFrame->AAddSales->trigger();
    EXPECT_GE(fields, 3);
    EXPECT_TRUE(findings.empty()) << DescribeFindings(findings).toStdString();
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// The widget Tab moves to from w.
QWidget* NextTabStop(QWidget& w)
{
    QWidget* next = w.nextInFocusChain();
    while (next != &w && !((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() &&
                           next->isVisibleTo(w.window())))
        next = next->nextInFocusChain();
    return next;
}

// The date of birth is typed like any date and comes right after the PESEL in Tab order; the
// contractor's "..." pickers take no Tab stop and open from their field with F4.
TEST_F(BookWindowScenarios, TabReachesTheBirthDateAndPassesThePickers)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    TCalendarWnd calendar;
    TCompanyFrame company(FUi, calendar);
    TCompany data;
    company.FCompany = &data;
    company.LoadFromObject();
    EXPECT_FALSE(company.BirthDateFrame->EDate->isReadOnly());
    EXPECT_EQ(NextTabStop(*company.Edit(kCompanyPesel)), company.BirthDateFrame->EDate);
    company.BirthDateFrame->EDate->setText(u"14.08.1980"_s);
    company.SaveToObject();
    EXPECT_EQ(data.BirthDate.GetValue(), EncodeDate(1980, 8, 14));

    TCustomerFrame customer;
    TCustomer contractor;
    customer.FCustomer = &contractor;
    int picked = 0;
    customer.SetPicker([&](std::uint32_t column, QWidget*) {
        picked = int(column);
        return 0u;
    });
    customer.show();
    EXPECT_EQ(customer.SBName->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(NextTabStop(*customer.EName), customer.MAddress);
    EXPECT_EQ(NextTabStop(*customer.ENIP), customer.BRegisters);
    EXPECT_TRUE(customer.MAddress->tabChangesFocus());
    QTest::keyClick(customer.EName, Qt::Key_F4);
    EXPECT_EQ(picked, 202);
    QTest::keyClick(customer.ENIP, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(picked, 204);
}

TEST_F(BookWindowScenarios, PickFrames)
{
    TBookAccountFrame account;
    EXPECT_EQ(account.GetAccount(), 1u);
    account.SetAccount(9);
    EXPECT_EQ(account.GetAccount(), 9u);
    EXPECT_EQ(account.CBBookAccount->currentText(), u"działalność bad.-rozw. (16)"_s);
    account.SetAccount(7);
    EXPECT_EQ(account.GetAccount(), 9u);

    TBookTypeFrame type;
    type.SetValue(2);
    EXPECT_EQ(type.GetValue(), 2);
    type.SetValue(3);
    EXPECT_EQ(type.GetValue(), 0);

    TBooksList books;
    for (const auto& [year, vat] :
         {std::pair{2022, true}, {2023, false}, {2024, true}, {2025, true}}) {
        TBook& book = *books.CreateItem();
        book.SetId(std::uint32_t(year));
        book.Year.SetValue(year);
        book.VatTaxable.SetValue(vat);
        book.Company->FullName.SetAsString(u"Firma %1"_s.arg(year));
    }
    TBooksFrame frame(FUi);
    int changes = 0;
    frame.OnChange = [&] { ++changes; };
    frame.SetList(&books);
    frame.FMinYear = 2023;
    frame.FMaxYear = 2024;
    frame.RefreshList();
    EXPECT_EQ(frame.RowCount(), 2);
    frame.FVatTaxableOnly = true;
    frame.FMinYear = frame.FMaxYear = 0;
    frame.RefreshList();
    ASSERT_EQ(frame.RowCount(), 3);
    frame.CheckYear(2024);
    ASSERT_EQ(frame.CheckedBooks().size(), 1u);
    EXPECT_EQ(frame.CheckedBooks()[0]->Year.GetValue(), 2024);
    frame.CheckYear(1999);
    EXPECT_TRUE(frame.CheckedBooks().empty());
    frame.CheckYear(2025);
    frame.CheckBook(2022);
    ASSERT_EQ(frame.CheckedBooks().size(), 2u); // the rows after the match keep their marks
    EXPECT_EQ(changes, 0);
}

TEST_F(BookWindowScenarios, BooksListCreatesAndOpensBooks)
{
    std::uint32_t id = 0;
    auto bookWnd = OpenBook(id);
    TCalendarWnd calendar;
    TPartnerWnd partnerWnd(FUi, calendar);
    TBookPropertiesWnd properties(FUi, calendar, partnerWnd);
    TBooksListWnd list(*bookWnd, properties, FUi, FPrinting);
    list.resize(900, 400);
    list.RefreshList();
    SelectResultGrid& grid = list.SelectResultFrame->Grid();
    ASSERT_EQ(grid.RowCount(), 1);
    EXPECT_FALSE(list.ANextYear->isEnabled());
    grid.SelectRow(0);
    list.UpdateActionStates();
    EXPECT_TRUE(list.ANextYear->isEnabled());

    // A new book: the properties accepted, the book inserted and opened, the list reloaded.
    Settings().CompanyFullName = u"Usługi Żółw"_s;
    FUi.AnswerModal([](QDialog& dialog) {
        auto& wnd = static_cast<TBookPropertiesWnd&>(dialog);
        EXPECT_EQ(wnd.BOK->text(), u"Utwórz"_s);
        // The company of the settings; a person's book shows no partners page.
        EXPECT_EQ(wnd.CompanyFrame->Edit(332)->text(), u"Usługi Żółw"_s);
        EXPECT_FALSE(wnd.PGC->isTabVisible(wnd.PGC->indexOf(wnd.TSPartners)));
        wnd.CompanyFrame->RBPartnership->click();
        EXPECT_TRUE(wnd.PGC->isTabVisible(wnd.PGC->indexOf(wnd.TSPartners)));
        wnd.CompanyFrame->RBPerson->click();
        wnd.resize(447, 546);
        wnd.show();
        SaveScreenshot(wnd, u"book-properties-new"_s);
        wnd.BookFrame->UDYear->setValue(2027);
        wnd.BookFrame->SaveToBook();
        return 1;
    });
    FUi.AnswerModal([](QDialog& dialog) {
        auto& wnd = static_cast<TBookWnd&>(dialog);
        EXPECT_EQ(wnd.FBook->Year.GetValue(), 2027);
        EXPECT_NE(wnd.FBook->Id(), 0u);
        return 1;
    });
    list.popAddBookClick();
    EXPECT_EQ(grid.RowCount(), 2);
    list.show();
    SaveScreenshot(list, u"books-list"_s);

    // Enter without a selected row leaves the list open; it opens a selected row only.
    grid.UnselectAll();
    list.SelectResultFrame->List->setFocus();
    QTest::keyClick(list.SelectResultFrame->List, Qt::Key_Return);
    EXPECT_TRUE(list.isVisible());
    EXPECT_EQ(list.result(), 0);

    // Cancelling the properties creates nothing.
    FUi.AnswerModal(2);
    list.popAddBookClick();
    EXPECT_EQ(grid.RowCount(), 2);

    // The program's set: the book window reaches the properties dialog through its menu.
    TestBookWindows windows(FUi, FPrinting, FSignature);
    EXPECT_TRUE(windows.BookWnd().AProperties->isEnabled());
    EXPECT_TRUE(windows.BookWnd().AZUS->isEnabled());
    EXPECT_TRUE(windows.BookWnd().AAnnualReport->isEnabled());
    EXPECT_EQ(windows.MakeBooksList(1)->GetBookType(), 1);
}

// Opened at its own size, the list has the keyboard with a row selected, so Down and Enter work
// at once; every caption and figure shows whole, also once the window is made narrower.
TEST_F(BookWindowScenarios, BooksListTakesTheKeyboardAndShowsWholeFiguresAndCaptions)
{
    StoreBook(FDb.Store, 2025, {TestEntry(4, 1, 1234567890), TestEntry(4, 6, 7654321)});
    std::uint32_t id = 0;
    auto bookWnd = OpenBook(id);
    TCalendarWnd calendar;
    TPartnerWnd partnerWnd(FUi, calendar);
    TBookPropertiesWnd properties(FUi, calendar, partnerWnd);
    TBooksListWnd list(*bookWnd, properties, FUi, FPrinting);
    list.RefreshList();
    list.show();
    QApplication::setActiveWindow(&list);
    QTableView& view = *list.SelectResultFrame->List;
    SelectResultGrid& grid = list.SelectResultFrame->Grid();
    ASSERT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(QApplication::focusWidget(), &view);
    EXPECT_TRUE(grid.IsRowSelected(0));
    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_TRUE(grid.IsRowSelected(1));
    EXPECT_FALSE(grid.IsRowSelected(0));

    const auto expectWhole = [&](const char* when) {
        const TFilterHeader& header = list.SelectResultFrame->Header();
        const QFontMetrics figures(view.font());
        for (int c = 0; c < header.count(); ++c) {
            if (header.isSectionHidden(c))
                continue;
            EXPECT_GE(header.sectionSize(c), header.CaptionWidth(c)) << when << " column " << c;
            for (int row = 0; row < grid.RowCount(); ++row) {
                const QString text = grid.CellText(row, c).toString();
                EXPECT_GT(header.sectionSize(c), figures.horizontalAdvance(text))
                    << when << " " << text.toStdString();
            }
        }
    };
    expectWhole("opened");
    SaveScreenshot(list, u"books-list-default-size"_s);
    // The grid lays its columns out again once a burst of resizes has ended.
    QTimer& settled = *list.SelectResultFrame->ResizeTimer;
    settled.setInterval(0);
    list.resize(560, 384);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !settled.isActive(); }));
    expectWhole("narrowed");
    SaveScreenshot(list, u"books-list-narrowed"_s);

    // Enter opens the selected book.
    FUi.AnswerModal([](QDialog& dialog) {
        EXPECT_EQ(static_cast<TBookWnd&>(dialog).FBook->Year.GetValue(), 2026);
        return 2;
    });
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

TEST_F(BookWindowScenarios, NewInternalReceiptBookedIntoTheMonth)
{
    Settings().SeqNoMode = 2;
    QTemporaryDir folder;
    const std::uint32_t id = StoreBookInCompany(folder);
    TestBookWindows windows(FUi, FPrinting, FSignature);
    EXPECT_TRUE(windows.Services().HasReceiptWindows());
    TBookWnd& wnd = ShowBook(windows, id);
    TBookItemsFrame& grid = *wnd.BookItemsFrame;
    ASSERT_TRUE(grid.ANewInternalReceipt->isEnabled());
    // The new receipt is dated today, whatever year the book is of (a run may pass midnight).
    const QDate before = QDate::currentDate();
    BookANewReceipt(grid, [](TReceiptWnd& receipt) { receipt.BSave->click(); });
    ASSERT_EQ(grid.RowCount(), 7);
    const QStringList row = grid.RowTexts(6);
    EXPECT_TRUE(row[4].startsWith(u"DW/1/"_s)) << row[4].toStdString();
    EXPECT_EQ(row[8], u"Sprzedaż złomu"_s);
    const QStringList receipts =
        FDb.Rows(31, {before.toString(Qt::ISODate), QDate::currentDate().toString(Qt::ISODate)});
    ASSERT_EQ(receipts.size(), 1);
    EXPECT_TRUE(receipts[0].endsWith(u"|1"_s)); // booked
    TBook stored;
    stored.SetId(id);
    stored.Retrieve(0);
    EXPECT_EQ(stored.Months->FindMonth(3)->Items->GetActiveCount(), 7);
    SetShellUi(nullptr);
}

// A receipt printed (which stores it) and then left by Anuluj, Esc or the close box is left as
// Anuluj leaves a printed receipt, as stored: each way it is booked into the month.
TEST_F(BookWindowScenarios, APrintedReceiptLeftEveryWayIsBooked)
{
    Settings().SeqNoMode = 2;
    QTemporaryDir folder;
    const std::uint32_t id = StoreBookInCompany(folder);
    TestBookWindows windows(FUi, FPrinting, FSignature);
    TBookWnd& wnd = ShowBook(windows, id);
    TBookItemsFrame& grid = *wnd.BookItemsFrame;
    int rows = grid.RowCount();
    for (const UnsavedWay& way : UnsavedWays()) {
        SCOPED_TRACE(way.Name);
        BookANewReceipt(grid, [&way](TReceiptWnd& receipt) {
            receipt.show();
            receipt.BPrint->click();
            way.Leave(receipt);
            EXPECT_FALSE(receipt.isVisible());
        });
        EXPECT_EQ(grid.RowCount(), ++rows);
    }
    SetShellUi(nullptr);
}

// The user adds a sale, types it in the entry editor with its KSeF number, lets the VAT line be
// derived from the amount, corrects the line to a gross amount and saves: the book stores the
// entry with its VAT part.
TEST_F(BookWindowScenarios, EntryTypedWithVatIsStored)
{
    QTemporaryDir folder;
    const std::uint32_t id = StoreBookInCompany(folder);
    TestBookWindows windows(FUi, FPrinting, FSignature);
    EXPECT_TRUE(windows.Services().HasEntryEditor());
    TBookWnd& wnd = ShowBook(windows, id);
    TBookItemsFrame& grid = *wnd.BookItemsFrame;
    FUi.AnswerModal([](QDialog& dialog) {
        auto& editor = static_cast<TBookItemWnd&>(dialog);
        EXPECT_EQ(editor.windowTitle(), u"Wpis do księgi przychodów i rozchodów"_s);
        EXPECT_TRUE(editor.GBVat->isVisibleTo(&editor));
        editor.EventDateFrame->SetDate(EncodeDate(2026, 3, 20));
        editor.EDocumentSeqno->setText(u"FV/7/03/2026"_s);
        editor.EKsefNo->setText(u"5260250274-20260320-0A1B2C-3D"_s);
        editor.EEventDescription->setText(u"Sprzedaż towarów"_s);
        editor.EAmount->setText(u"1000,00"_s);
        editor.CustomerFrame->EName->setText(u"Odbiorca sp. z o.o."_s);
        editor.CustomerFrame->ENIP->setText(u"5260250274"_s);
        TVatRecordFrame& vat = *editor.VatRecordFrame;
        EXPECT_EQ(vat.VatDocumentTypeFrame->GetValue(), 1); // the KSeF number chose KSEF
        vat.VatItemsFrame->BAsInBook->click();
        TSmartListView& lines = *vat.VatItemsFrame->ListView;
        EXPECT_EQ(lines.Items().Count(), 1);
        TSmartListItem& line = lines.Items().Items(0);
        EXPECT_EQ(line.GetValues(3).toString(), u"1 230,00"_s.replace(u' ', QChar(0xA0)));
        line.SetValues(3, u"100,00"_s);
        vat.VatItemsFrame->ComputeFromGross(line);
        EXPECT_EQ(line.GetValues(0).toString(), u"81,30"_s);
        editor.BSave->click();
        return editor.result();
    });
    grid.AAddSales->trigger();

    TBook stored;
    stored.SetId(id);
    stored.Retrieve(0);
    TBookItemsList& items = *stored.Months->FindMonth(3)->Items;
    ASSERT_EQ(items.GetActiveCount(), 7);
    const TBookItem* entry = nullptr;
    for (int i = 0; i < items.GetCount(); ++i)
        if (items.GetItem(i)->DocumentSeqNo.GetAsString() == u"FV/7/03/2026"_s)
            entry = items.GetItem(i);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Amount.GetValue(), FloatToCurr(1000));
    EXPECT_EQ(entry->KsefNo.GetAsString(), u"5260250274-20260320-0A1B2C-3D"_s);
    EXPECT_EQ(entry->CustomerObject->VatId.GetAsString(), u"5260250274"_s);
    const TVatRecord& record = *entry->VatRecordObject;
    EXPECT_EQ(record.VatDocumentType.GetValue(), 1u);
    ASSERT_EQ(record.Items->GetActiveCount(), 1);
    const TVatItem& vatLine = *record.Items->GetItem(record.Items->GetCount() - 1);
    EXPECT_EQ(vatLine.NetValue.GetValue(), FloatToCurr(81.30));
    EXPECT_EQ(vatLine.TaxAmount.GetValue(), FloatToCurr(18.70));
    EXPECT_EQ(vatLine.GrossValue.GetValue(), FloatToCurr(100));
    EXPECT_DOUBLE_EQ(vatLine.TaxRate.GetValue(), 23);
    EXPECT_TRUE(FUi.ScriptUsedUp());
    SetShellUi(nullptr);
}

// The entry editor holding a VAT line, left alone: once its lists are fitted, none fits again
// or resizes a column while it stays open (the VAT lines' grid among them).
TEST_F(BookWindowScenarios, AnEntryEditorLeftAloneFitsNoMore)
{
    QTemporaryDir folder;
    const std::uint32_t id = StoreBookInCompany(folder);
    TestBookWindows windows(FUi, FPrinting, FSignature);
    TBookWnd& wnd = ShowBook(windows, id);
    ListsAtRest rest;
    int linesFitted = 0;
    FUi.AnswerModal([&](QDialog& dialog) {
        auto& editor = static_cast<TBookItemWnd&>(dialog);
        editor.EventDateFrame->SetDate(EncodeDate(2026, 3, 20));
        editor.EDocumentSeqno->setText(u"FV/8/03/2026"_s);
        editor.EEventDescription->setText(u"Sprzedaż towarów"_s);
        editor.EAmount->setText(u"1000,00"_s);
        editor.CustomerFrame->EName->setText(u"Odbiorca sp. z o.o."_s);
        editor.CustomerFrame->ENIP->setText(u"5260250274"_s);
        TVatItemsFrame& lines = *editor.VatRecordFrame->VatItemsFrame;
        lines.BAsInBook->click();
        EXPECT_EQ(lines.ListView->Items().Count(), 1);
        editor.resize(1280, 800);
        editor.show();
        rest = RestLists(editor);
        EXPECT_TRUE(lines.ListView->isVisible());
        if (const ColumnFit* fit = ColumnFit::Of(*lines.ListView))
            linesFitted = fit->Fits();
        editor.BSave->click();
        return editor.result();
    });
    wnd.BookItemsFrame->AAddSales->trigger();
    EXPECT_GT(linesFitted, 0) << "the VAT lines never fitted";
    EXPECT_EQ(rest.Fits, 0);
    EXPECT_EQ(rest.Resizes, 0);
    SetShellUi(nullptr);
}

// An import of services from a contractor with another member state's VAT number starts under
// art. 28b, and the VAT part says which fields it goes to; cleared under "Więcej...", it goes to
// the other pair. A Polish contractor's import of services starts outside art. 28b.
TEST_F(BookWindowScenarios, ImportOfServicesFollowsTheContractorsVatNumber)
{
    QTemporaryDir folder;
    const std::uint32_t id = StoreBookInCompany(folder);
    TestBookWindows windows(FUi, FPrinting, FSignature);
    TBookWnd& wnd = ShowBook(windows, id);
    const struct
    {
        const char* DocumentNo;
        const char16_t* VatId;
        bool ClearInMarkings;
        const char16_t* Caption;
        bool Art28b;
    } kCases[] = {
        {"IMP/1", u"SE556677889901", false, u"Usługa od podatnika VAT z UE, art. 28b: K_29/K_30",
         true},
        {"IMP/2", u"SE556677889901", true, u"Usługa spoza art. 28b: K_27/K_28", false},
        {"IMP/3", u"5260250274", false, u"Usługa spoza art. 28b: K_27/K_28", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.DocumentNo);
        FUi.AnswerModal([&](QDialog& dialog) {
            auto& editor = static_cast<TBookItemWnd&>(dialog);
            editor.EventDateFrame->SetDate(EncodeDate(2026, 3, 20));
            editor.EDocumentSeqno->setText(QString::fromUtf8(c.DocumentNo));
            editor.EEventDescription->setText(u"Licencja oprogramowania"_s);
            editor.EAmount->setText(u"1000,00"_s);
            editor.CustomerFrame->EName->setText(u"Leverantör AB"_s);
            QTest::keyClicks(editor.CustomerFrame->ENIP, QString::fromUtf16(c.VatId));
            TVatRecordFrame& vat = *editor.VatRecordFrame;
            EXPECT_FALSE(vat.LImportOfServices->isVisibleTo(&editor));
            QComboBox& kind = *vat.VatQualificationFrame->CBVatQualification;
            while (vat.VatQualificationFrame->GetValue() > 64)
                QTest::keyClick(&kind, Qt::Key_Up);
            EXPECT_EQ(kind.currentText(), u"import usług"_s);
            if (c.ClearInMarkings) {
                EXPECT_EQ(vat.LImportOfServices->text(),
                          u"Usługa od podatnika VAT z UE, art. 28b: K_29/K_30"_s);
                vat.BSpecialVatQualifications->click();
            }
            EXPECT_TRUE(vat.LImportOfServices->isVisibleTo(&editor));
            EXPECT_EQ(vat.LImportOfServices->text(), QString::fromUtf16(c.Caption));
            SaveScreenshot(editor,
                           u"import-of-services-"_s + QString::fromUtf8(c.DocumentNo).remove(u'/'));
            editor.BSave->click();
            return editor.result();
        });
        if (c.ClearInMarkings)
            FUi.AnswerModal([&](QDialog& dialog) {
                auto& markings = static_cast<TSpecialVatQualifications_v21Wnd&>(dialog);
                SpecialVatQualificationsFrame& kinds = *markings.SpecialVatQualifications_v21Frame;
                EXPECT_TRUE(kinds.Control(4)->isChecked());
                kinds.Control(4)->click();
                markings.BOK->click();
                return markings.result();
            });
        wnd.BookItemsFrame->AAddPurchase->trigger();
    }

    TBook stored;
    stored.SetId(id);
    stored.Retrieve(0);
    const TBookItemsList& items = *stored.Months->FindMonth(3)->Items;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.DocumentNo);
        const TBookItem* entry = nullptr;
        for (int i = 0; i < items.GetCount(); ++i)
            if (items.GetItem(i)->DocumentSeqNo.GetAsString() == QString::fromUtf8(c.DocumentNo))
                entry = items.GetItem(i);
        ASSERT_NE(entry, nullptr);
        const TVatRecord& record = *entry->VatRecordObject;
        EXPECT_EQ(record.VatQualification.GetValue(), 64u);
        EXPECT_EQ((record.SpecialVatQualifications.GetValue() & 4) != 0, c.Art28b);
    }
    EXPECT_TRUE(FUi.ScriptUsedUp());
    SetShellUi(nullptr);
}

// The art. 28b marking of an import of services follows a change of contractor, never the user's
// own choice: set once the typed NIP carries another member state's prefix, it stays cleared
// under "Więcej..." while more keys are typed, and is set again for another contractor picked.
TEST_F(BookWindowScenarios, Art28bFollowsAChangeOfContractorNotEveryKey)
{
    QTemporaryDir folder;
    const std::uint32_t id = StoreBookInCompany(folder);
    TCustomer vendor;
    vendor.Name.SetAsString(u"Vendeur SARL"_s);
    vendor.VatId.SetAsString(u"FR40303265045"_s);
    vendor.Insert();
    TestBookWindows windows(FUi, FPrinting, FSignature);
    TBookWnd& wnd = ShowBook(windows, id);
    FUi.AnswerModal([&](QDialog& dialog) {
        auto& editor = static_cast<TBookItemWnd&>(dialog);
        TVatRecordFrame& vat = *editor.VatRecordFrame;
        const auto art28b = [&] {
            return (vat.FRecord->SpecialVatQualifications.GetValue() & 4) != 0;
        };
        QComboBox& kind = *vat.VatQualificationFrame->CBVatQualification;
        while (vat.VatQualificationFrame->GetValue() > 64)
            QTest::keyClick(&kind, Qt::Key_Up);
        QLineEdit& nip = *editor.CustomerFrame->ENIP;
        nip.setFocus();
        QTest::keyClicks(&nip, u"DE12"_s);
        EXPECT_TRUE(art28b());
        vat.BSpecialVatQualifications->click();
        EXPECT_FALSE(art28b());
        QTest::keyClicks(&nip, u"3456789"_s);
        QTest::keyClick(&nip, Qt::Key_Backspace);
        QTest::keyClick(&nip, Qt::Key_9);
        EXPECT_EQ(nip.text(), u"DE123456789"_s);
        EXPECT_FALSE(art28b());
        EXPECT_EQ(vat.LImportOfServices->text(), u"Usługa spoza art. 28b: K_27/K_28"_s);
        editor.CustomerFrame->SetPicker([&](std::uint32_t, QWidget*) { return vendor.Id(); });
        editor.CustomerFrame->SBNIP->click();
        EXPECT_EQ(nip.text(), u"FR40303265045"_s);
        EXPECT_TRUE(art28b());
        EXPECT_EQ(vat.LImportOfServices->text(),
                  u"Usługa od podatnika VAT z UE, art. 28b: K_29/K_30"_s);
        return 2;
    });
    FUi.AnswerModal([](QDialog& dialog) {
        auto& markings = static_cast<TSpecialVatQualifications_v21Wnd&>(dialog);
        QAbstractButton& art28b = *markings.SpecialVatQualifications_v21Frame->Control(4);
        EXPECT_TRUE(art28b.isChecked());
        art28b.click();
        markings.BOK->click();
        return markings.result();
    });
    wnd.BookItemsFrame->AAddPurchase->trigger();
    EXPECT_TRUE(FUi.ScriptUsedUp());
    SetShellUi(nullptr);
}

// The markings windows: the 2017 form drops the deposit bit; the 2021 form keeps the exclusive
// boxes exclusive and asks for the correction's due date in a 2022 book only.
TEST_F(BookWindowScenarios, SpecialMarkingsWindows)
{
    TSpecialVatQualifications_v17Wnd v17;
    v17.SetValue(8232);
    EXPECT_EQ(v17.GetValue(), 40u);

    TCalendarWnd calendar;
    TSpecialVatQualifications_v21Wnd v21(FUi, calendar);
    for (const int year : {2022, 2021}) {
        TBook book;
        book.Year.SetValue(year);
        TVatRecord& record = *book.Months->FindMonth(2)->Items->CreateItem()->VatRecordObject;
        record.SpecialVatQualifications.SetValue(8232);
        record.ProductGroups.SetValue(512 | 256);
        record.SalesDocumentOptions.SetValue(1);
        v21.FRecord = &record;
        v21.LoadFromRecord();
        QCheckBox& ro = *v21.DocumentBoxes.at({1185, 2});
        ro.click();
        QCheckBox& first = *v21.DocumentBoxes.at({1185, 8});
        QCheckBox& fourth = *v21.DocumentBoxes.at({1185, 16});
        fourth.click();
        first.click();
        EXPECT_FALSE(fourth.isChecked());
        EXPECT_TRUE(v21.Corr89A1MaturityDateFrame->isEnabled());
        EXPECT_FALSE(v21.Corr89A4PaidDateFrame->isEnabled());
        if (year == 2022)
            FUi.AnswerMessage(kIdOk);
        v21.BOKClick();
        EXPECT_EQ(v21.result(), year == 2022 ? 0 : 1);
        if (year == 2022) {
            EXPECT_EQ(v21.PageControl->currentWidget(), v21.TSDocument);
            EXPECT_EQ(FUi.Questions().back().Text,
                      u"Jeśli wybrano ocję Korekta, o której mowa w art. 89a ust. 1 ustawy, należy "
                      u"wskazać również termin płatności."_s);
        }
        v21.StoreToRecord();
        EXPECT_EQ(record.SalesDocumentOptions.GetValue(), 2u | 8u);
        EXPECT_EQ(record.SpecialVatQualifications.GetValue(), 8232u);
        EXPECT_EQ(record.ProductGroups.GetValue(), 512u); // 256 names no group
        v21.setResult(0);
    }
}

// Both markings windows show the choices a record holds: its radio groups only where its
// qualification gives them effect, whatever was shown before; OK keeps the stored bits.
TEST_F(BookWindowScenarios, MarkingsWindowsPresetNothingTheRecordDoesNotHold)
{
    TCalendarWnd calendar;
    TSpecialVatQualifications_v17Wnd v17;
    TSpecialVatQualifications_v21Wnd v21(FUi, calendar);
    const struct
    {
        const char* Name;
        std::uint32_t Qualification;
        std::uint32_t Special;
        std::vector<std::uint32_t> Checked; // radios of groups A and B
    } kCases[] = {
        {"taxed at the buyer, pkt 7 or 8", 512, 16 | 64, {16}},
        {"plain purchase with the defaults", 1024, 40, {}},
        {"taxed at the buyer, defaults", 512, 40, {8}},
        {"other: the stock-taking tax", 2048, 40, {32}},
        {"import of services", 64, 40 | 4, {}},
    };
    constexpr std::uint32_t kRadios[] = {8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096};
    for (const int year : {2020, 2026}) {
        for (const auto& c : kCases) {
            SCOPED_TRACE(std::to_string(year) + ' ' + c.Name);
            TBook book;
            book.Year.SetValue(year);
            TVatRecord& record = *book.Months->FindMonth(2)->Items->CreateItem()->VatRecordObject;
            record.VatQualification.SetValue(c.Qualification);
            record.SpecialVatQualifications.SetValue(c.Special);
            const auto check = [&](const SpecialVatQualificationsFrame& frame) {
                for (const std::uint32_t bit : kRadios)
                    EXPECT_EQ(frame.Control(bit)->isChecked(),
                              std::find(c.Checked.begin(), c.Checked.end(), bit) != c.Checked.end())
                        << "bit " << bit;
                EXPECT_EQ(frame.Control(4)->isChecked(), (c.Special & 4) != 0);
            };
            if (year == 2020) {
                FUi.AnswerModal([&](QDialog&) {
                    check(*v17.SpecialVatQualifications_v17Frame);
                    return 1;
                });
                v17.Edit(FUi, record, nullptr);
            } else {
                v21.FRecord = &record;
                v21.LoadFromRecord();
                check(*v21.SpecialVatQualifications_v21Frame);
                if (c.Qualification == 1024) {
                    v21.show();
                    SaveScreenshot(v21, u"special-markings-plain-purchase"_s);
                    v21.hide();
                }
                v21.StoreToRecord();
            }
            EXPECT_EQ(record.SpecialVatQualifications.GetValue(), c.Special);
        }
    }
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// Both markings windows at their own size show every caption whole: none runs off the right
// edge behind the scroll bar, and they never scroll sideways.
TEST_F(BookWindowScenarios, MarkingsWindowsShowEveryCaptionWhole)
{
    TCalendarWnd calendar;
    TSpecialVatQualifications_v17Wnd v17;
    TSpecialVatQualifications_v21Wnd v21(FUi, calendar);
    const std::pair<QDialog*, SpecialVatQualificationsFrame*> windows[] = {
        {&v17, v17.SpecialVatQualifications_v17Frame},
        {&v21, v21.SpecialVatQualifications_v21Frame},
    };
    for (const auto& [window, frame] : windows) {
        SCOPED_TRACE(window->objectName().toStdString());
        window->show();
        QApplication::processEvents();
        const QWidget& viewport = *frame->viewport();
        for (const QAbstractButton* control : frame->widget()->findChildren<QAbstractButton*>()) {
            SCOPED_TRACE(control->objectName().toStdString());
            EXPECT_GE(control->width(), control->sizeHint().width());
            EXPECT_LE(control->mapTo(&viewport, QPoint(control->width(), 0)).x(), viewport.width());
        }
        EXPECT_FALSE(frame->horizontalScrollBar()->isVisible());
        SaveScreenshot(*window, window->objectName());
        window->hide();
    }
}

// A purchase settled in part: "Rozlicz" without lines is refused, a fraction above 100 % is
// refused with the focus on its edit, and 40 % of the VAT rewrites the entry's amount and line.
TEST_F(BookWindowScenarios, ProportionalSettlementRewritesTheEntry)
{
    auto book = MakeStoredBook(2026, 1);
    TBookItem& item = *book->Months->FindMonth(3)->Items->CreateItem();
    TProportionalTaxSettlementWnd wnd(FUi);
    wnd.FBookItem = &item;
    wnd.Prepare();
    EXPECT_EQ(wnd.EVatSettledFraction->text(), u"100"_s);
    FUi.AnswerMessage(kIdOk);
    wnd.Button1->click();
    EXPECT_EQ(FUi.Questions().back().Text, u"Należy wprowadzić wartości do rozliczenia."_s);

    wnd.VatItemsFrame->BAdd->click();
    TSmartListItem& line = wnd.VatItemsFrame->ListView->Items().Items(0);
    line.SetValues(0, u"1000,00"_s);
    wnd.VatItemsFrame->ComputeFromNet(line);
    // A refused text stops "Rozlicz", named by its part and its option: the two parts' options
    // read alike.
    wnd.show();
    const struct
    {
        QRadioButton* Option;
        QLineEdit* Edit;
        QString Caption;
    } refused[] = {
        {wnd.RBVatFractional, wnd.EVatSettledFraction, u"Rozliczenie VAT: proporcjonalne (%)"_s},
        {wnd.RBVatAmount, wnd.EVatSettledAmount, u"Rozliczenie VAT: do określonej kwoty"_s},
        {wnd.RBBookFractional, wnd.EBookSettledFraction,
         u"Rozliczenie do księgi: proporcjonalne (%)"_s},
        {wnd.RBBookAmount, wnd.EBookSettledAmount, u"Rozliczenie do księgi: do określonej kwoty"_s},
    };
    for (const auto& field : refused) {
        SCOPED_TRACE(field.Caption.toStdString());
        field.Option->click();
        ASSERT_TRUE(field.Edit->isEnabled());
        TypeOver(*field.Edit, u"12,345"_s);
        FUi.AnswerMessage(kIdOk);
        wnd.Button1->click();
        EXPECT_EQ(wnd.result(), 0);
        EXPECT_TRUE(FUi.Questions().back().Text.startsWith(
            u"Nie zapisano: pole „%1” zawiera tekst"_s.arg(field.Caption)))
            << FUi.Questions().back().Text.toStdString();
        QTest::keyClick(field.Edit, Qt::Key_Escape);
    }
    wnd.RBVatFull->click();
    wnd.RBBookFull->click();
    wnd.RBVatFractional->click();
    wnd.EVatSettledFraction->setText(u"150"_s);
    FUi.AnswerMessage(kIdOk);
    wnd.Button1->click();
    EXPECT_EQ(wnd.result(), 0);
    EXPECT_TRUE(FUi.Questions().back().Text.startsWith(
        u"Jeżeli wybrano procentowe rozliczenie kwoty VAT"_s));

    wnd.EVatSettledFraction->setText(u"40"_s);
    EXPECT_EQ(wnd.LUnaccountedVatTaxAmount->text(), u"138,00"_s);
    EXPECT_EQ(wnd.LAccountedBookAmountValue->text(), u"1 138,00"_s.replace(u' ', QChar(0xA0)));
    wnd.Button1->click();
    EXPECT_EQ(wnd.result(), 1);
    EXPECT_EQ(item.Amount.GetValue(), FloatToCurr(1138));
    ASSERT_EQ(item.VatRecordObject->Items->GetActiveCount(), 1);
    const TVatItem& settled = *item.VatRecordObject->Items->GetItem(0);
    EXPECT_EQ(settled.NetValue.GetValue(), FloatToCurr(400));
    EXPECT_EQ(settled.TaxAmount.GetValue(), FloatToCurr(92));
    EXPECT_EQ(settled.GrossValue.GetValue(), FloatToCurr(492));
}

// The preview of the settlement, all its figures; empty while a field is refused.
QStringList SettlementPreview(const TProportionalTaxSettlementWnd& settlement)
{
    return {settlement.LUnaccountedVatTaxAmount->text(), settlement.LBookBaseAmountValue->text(),
            settlement.LAccountedVatNetAmountValue->text(),
            settlement.LAccountedVatTaxAmountValue->text(),
            settlement.LAccountedBookAmountValue->text()};
}

const QStringList kNoPreview{QString(), QString(), QString(), QString(), QString()};

// A settlement window over one VAT line of 1 000,00 net at 23 %, shown.
struct ShownSettlement
{
    explicit ShownSettlement(UiServices& ui) : Book(MakeStoredBook(2026, 1)), Window(ui)
    {
        Window.FBookItem = Book->Months->FindMonth(3)->Items->CreateItem();
        Window.Prepare();
        Window.VatItemsFrame->BAdd->click();
        TSmartListItem& line = Window.VatItemsFrame->ListView->Items().Items(0);
        line.SetValues(0, u"1000,00"_s);
        Window.VatItemsFrame->ComputeFromNet(line);
        Window.RBVatFractional->click();
        Window.RBBookFractional->click();
        Window.show();
    }

    std::unique_ptr<TBook> Book;
    TProportionalTaxSettlementWnd Window;
};

// A part settled in per cent is of the whole: below 0 or above 100 % it is refused in its field
// with the reason; the preview, worked out from the part taken before, shows nothing meanwhile
// and comes back once the field holds a taken value again.
TEST_F(BookWindowScenarios, ASettledPartOutsideTheWholeIsRefusedAndNotPreviewed)
{
    ShownSettlement shown(FUi);
    TProportionalTaxSettlementWnd& settlement = shown.Window;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&settlement));
    const QStringList previewed = SettlementPreview(settlement);
    ASSERT_NE(previewed, kNoPreview);
    const QString minus = u"Ta wartość nie może być ujemna."_s;
    const QString over = u"to więcej, niż ta wartość może wynosić: najwyżej 100."_s;
    struct Case
    {
        QLineEdit* Edit;
        const char16_t* Typed;
        QString Reason; // part of the note
    };
    const Case cases[] = {
        {settlement.EVatSettledFraction, u"-50", minus},
        {settlement.EVatSettledFraction, u"150", over},
        {settlement.EVatSettledFraction, u"-1,234", minus},
        {settlement.EBookSettledFraction, u"-50", minus},
        {settlement.EBookSettledFraction, u"100,01", over},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Edit->objectName().toStdString() + ' ' +
                     QString::fromUtf16(c.Typed).toStdString());
        QLineEdit* edit = c.Edit;
        ASSERT_TRUE(edit->isEnabled());
        const TInputGuard& guard = GuardOf(*edit);
        const QString taken = TakenText(guard);
        TypeOver(*edit, QString::fromUtf16(c.Typed));
        QTest::keyClick(edit, Qt::Key_Tab);
        QApplication::processEvents();
        ASSERT_TRUE(guard.Note()) << "the reason shows beside the field";
        const QString note = guard.Note()->text();
        EXPECT_TRUE(note.contains(c.Reason)) << note.toStdString();
        EXPECT_EQ(guard.Value(), taken);
        EXPECT_EQ(SettlementPreview(settlement), kNoPreview);
        if (&c == &cases[0])
            SaveScreenshot(settlement, u"proportional-settlement-refused-percentage"_s);
        TInputGuard::Of(*edit)->Restore();
        EXPECT_EQ(SettlementPreview(settlement), previewed);
    }
    // A part typed and taken is previewed as typed.
    TypeOver(*settlement.EVatSettledFraction, u"40"_s);
    QTest::keyClick(settlement.EVatSettledFraction, Qt::Key_Tab);
    EXPECT_EQ(settlement.LUnaccountedVatTaxAmount->text(), u"138,00"_s);
}

// A VAT line's cell holding a refused text: the preview shows nothing, and the line's row
// buttons compute nothing from the value taken before – the user is told which cell stops them.
// The value typed next is previewed and computed from.
TEST_F(BookWindowScenarios, ARefusedVatCellStopsTheRowButtonsAndThePreview)
{
    ShownSettlement shown(FUi);
    TProportionalTaxSettlementWnd& settlement = shown.Window;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&settlement));
    TSmartListView& cells = *settlement.VatItemsFrame->ListView;
    TSmartListItem& line = cells.Items().Items(0);
    const QStringList previewed = SettlementPreview(settlement);
    const QString fromNet = u"Oblicz od wartości netto"_s;
    const QString fromGross = u"Oblicz od wartości brutto"_s;
    const struct
    {
        int Column;
        const char16_t* Refused;
        const char16_t* Caption;
        QString Button;
        const char16_t* Good; // the value held before, typed again
    } cases[] = {
        {0, u"1,234", u"Netto", fromNet, u"1000"},   {0, u"abc", u"Netto", fromGross, u"1000"},
        {1, u"1,234", u"%", fromNet, u"23"},         {3, u"1,234", u"Brutto", fromGross, u"1230"},
        {3, u"-1,234", u"Brutto", fromNet, u"1230"}, {2, u"abc", u"VAT", fromGross, u"230"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Refused).toStdString() + " in column " +
                     std::to_string(c.Column) + ", " + c.Button.toStdString());
        cells.FocusCell(0, c.Column);
        auto* cell = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(cell, nullptr);
        cell->selectAll();
        QTest::keyClicks(cell, QString::fromUtf16(c.Refused));
        EXPECT_EQ(SettlementPreview(settlement), kNoPreview);
        const std::size_t asked = FUi.Questions().size();
        FUi.AnswerMessage(kIdOk);
        ASSERT_TRUE(ClickRowButton(cells, 0, c.Button));
        ASSERT_EQ(FUi.Questions().size(), asked + 1) << "the button went on unstopped";
        const QString told = FUi.Questions().back().Text;
        EXPECT_TRUE(
            told.startsWith(u"Nie obliczono: pole „%1”"_s.arg(QString::fromUtf16(c.Caption))))
            << told.toStdString();
        EXPECT_EQ(cell->text(), QString::fromUtf16(c.Refused));
        EXPECT_EQ(QApplication::focusWidget(), cell);
        EXPECT_EQ(SettlementPreview(settlement), kNoPreview);
        cell->selectAll();
        QTest::keyClicks(cell, QString::fromUtf16(c.Good));
        QTest::keyClick(cell, Qt::Key_Tab);
        EXPECT_EQ(SettlementPreview(settlement), previewed);
        ASSERT_TRUE(ClickRowButton(cells, 0, c.Button));
        EXPECT_EQ(FUi.Questions().size(), asked + 1) << "stopped with every field taken";
        EXPECT_EQ(line.GetValues(2).toString(), u"230,00"_s);
    }
}

// A fuel purchase settled in part (half the VAT, three quarters of the cost) and saved keeps only
// the settled line; the entry opened again and settled from that line asks before anything
// changes, and No leaves the entry as it was stored.
TEST_F(BookWindowScenarios, ASettledEntrySettledAgainChangesNothingUnasked)
{
    QTemporaryDir folder;
    const std::uint32_t id = StoreBookInCompany(folder);
    TestBookWindows windows(FUi, FPrinting, FSignature);
    TBookWnd& wnd = ShowBook(windows, id);
    TBookItemsFrame& grid = *wnd.BookItemsFrame;
    FUi.AnswerModal([](QDialog& dialog) {
        auto& editor = static_cast<TBookItemWnd&>(dialog);
        editor.EventDateFrame->SetDate(EncodeDate(2026, 3, 20));
        editor.EDocumentSeqno->setText(u"PAL/7/2026"_s);
        editor.EEventDescription->setText(u"Paliwo do samochodu"_s);
        editor.CustomerFrame->EName->setText(u"Stacja Paliw Orlik"_s);
        editor.CustomerFrame->ENIP->setText(u"5260250274"_s);
        editor.BProportionalTaxSettlement->click();
        EXPECT_EQ(editor.EAmount->text(), u"297,79"_s);
        editor.BSave->click();
        return editor.result();
    });
    FUi.AnswerModal([](QDialog& dialog) {
        auto& settlement = static_cast<TProportionalTaxSettlementWnd&>(dialog);
        settlement.VatItemsFrame->BAdd->click();
        TSmartListItem& line = settlement.VatItemsFrame->ListView->Items().Items(0);
        line.SetValues(0, u"356,10"_s);
        settlement.VatItemsFrame->ComputeFromNet(line);
        settlement.RBVatFractional->click();
        TypeOver(*settlement.EVatSettledFraction, u"50"_s);
        settlement.RBBookFractional->click();
        TypeOver(*settlement.EBookSettledFraction, u"75"_s);
        settlement.Button1->click();
        return settlement.result();
    });
    grid.AAddPurchase->trigger();
    ASSERT_TRUE(FUi.ScriptUsedUp());

    const auto storedFuel = [&] {
        auto book = std::make_unique<TBook>();
        book->SetId(id);
        book->Retrieve(0);
        const TBookItemsList& items = *book->Months->FindMonth(3)->Items;
        for (int i = 0; i < items.GetCount(); ++i)
            if (items.GetItem(i)->DocumentSeqNo.GetAsString() == u"PAL/7/2026"_s) {
                const TBookItem& fuel = *items.GetItem(i);
                const TVatItem& line = *fuel.VatRecordObject->Items->GetItem(0);
                EXPECT_EQ(fuel.VatRecordObject->Items->GetActiveCount(), 1);
                return std::vector<Currency>{fuel.Amount.GetValue(), line.NetValue.GetValue(),
                                             line.TaxAmount.GetValue(), line.GrossValue.GetValue()};
            }
        ADD_FAILURE() << "the fuel entry is not stored";
        return std::vector<Currency>{};
    };
    const std::vector<Currency> settled{FloatToCurr(297.79), FloatToCurr(178.05),
                                        FloatToCurr(40.95), FloatToCurr(219)};
    ASSERT_EQ(storedFuel(), settled);

    int row = 0;
    const auto documentNo = [&](int r) {
        return static_cast<TBookItem*>(grid.RowObject(r))->DocumentSeqNo.GetAsString();
    };
    while (row < grid.RowCount() && documentNo(row) != u"PAL/7/2026"_s)
        ++row;
    ASSERT_LT(row, grid.RowCount());
    FUi.AnswerModal([](QDialog& dialog) {
        auto& editor = static_cast<TBookItemWnd&>(dialog);
        EXPECT_EQ(editor.EDocumentSeqno->text(), u"PAL/7/2026"_s);
        editor.BProportionalTaxSettlement->click();
        EXPECT_EQ(editor.EAmount->text(), u"297,79"_s);
        editor.BSave->click();
        return editor.result();
    });
    FUi.AnswerModal([&](QDialog& dialog) {
        auto& settlement = static_cast<TProportionalTaxSettlementWnd&>(dialog);
        EXPECT_EQ(settlement.LAccountedBookAmountValue->text(), u"178,05"_s);
        const std::size_t asked = FUi.Questions().size();
        settlement.setResult(0); // the program's one window: what its first showing answered
        FUi.AnswerMessage(kIdNo);
        settlement.Button1->click();
        EXPECT_EQ(settlement.result(), 0);
        EXPECT_EQ(FUi.Questions().size(), asked + 1);
        const ScriptedUi::Asked& question = FUi.Questions().back();
        EXPECT_TRUE(question.Text.contains(u"z 297,79 na 178,05"_s)) << question.Text.toStdString();
        EXPECT_EQ(question.Flags & MessageFlags::kDefaultMask, MessageFlags::kDefaultButton2);
        settlement.Button2->click();
        return settlement.result();
    });
    grid.EditRow(row);
    EXPECT_TRUE(FUi.ScriptUsedUp());
    EXPECT_EQ(storedFuel(), settled);
    SetShellUi(nullptr);
}

// "Wg szablonu...": the picker lists the stored templates; the picked one fills the new entry,
// which the editor then saves.
TEST_F(BookWindowScenarios, EntryFromPickedTemplate)
{
    QTemporaryDir folder;
    const std::uint32_t id = StoreBookInCompany(folder);
    TBookItemTemplate stored;
    stored.TemplateName.SetAsString(u"Abonament"_s);
    stored.BookItem->EventDescription.SetAsString(u"Abonament telefoniczny"_s);
    stored.BookItem->Account.SetValue(6);
    stored.BookItem->Amount.SetValue(FloatToCurr(99));
    stored.Insert();
    TestBookWindows windows(FUi, FPrinting, FSignature);
    TBookWnd& wnd = ShowBook(windows, id);
    TBookItemsFrame& grid = *wnd.BookItemsFrame;
    ASSERT_TRUE(grid.AAddFromTemplate->isEnabled());
    FUi.AnswerModal([](QDialog& dialog) {
        auto& picker = static_cast<TBookItemTemplatesPickWnd&>(dialog);
        EXPECT_EQ(picker.SelectResultFrame->Grid().RowCount(), 1);
        picker.SelectResultFrame->Grid().SelectRow(0);
        picker.BPick->click();
        return picker.result();
    });
    FUi.AnswerModal([](QDialog& dialog) {
        auto& editor = static_cast<TBookItemWnd&>(dialog);
        EXPECT_EQ(editor.EEventDescription->text(), u"Abonament telefoniczny"_s);
        EXPECT_EQ(editor.EAmount->text(), u"99,00"_s);
        return 2; // cancelled: nothing is kept
    });
    const int before = grid.RowCount();
    grid.AAddFromTemplate->trigger();
    EXPECT_EQ(grid.RowCount(), before);
    EXPECT_TRUE(FUi.ScriptUsedUp());
    SetShellUi(nullptr);
}

// "Zapisz jako szablon..." from the entry editor: cancelling stores nothing, a nameless template
// is refused, OK inserts it; the list shows it, edits it and clones it, and a new entry is made
// from it.
TEST_F(BookWindowScenarios, EntrySavedAsTemplateIsListedEditedAndUsed)
{
    QTemporaryDir folder;
    const std::uint32_t id = StoreBookInCompany(folder);
    TestBookWindows windows(FUi, FPrinting, FSignature);
    TBookWnd& wnd = ShowBook(windows, id);
    auto& book = dynamic_cast<TBook&>(*wnd.Object);
    TBookItem& entry = *book.Months->FindMonth(3)->Items->GetItem(0);
    entry.EventDescription.SetAsString(u"Abonament telefoniczny"_s);
    entry.Amount.SetValue(FloatToCurr(99));
    entry.CustomerObject->Name.SetAsString(u"Telekom"_s);

    const auto saveAsTemplate = [this](const std::function<int(TBookItemTemplateWnd&)>& fill) {
        FUi.AnswerModal([fill](QDialog& dialog) {
            auto& editor = static_cast<TBookItemWnd&>(dialog);
            EXPECT_TRUE(editor.BSaveAsTemplate->isEnabled());
            editor.BSaveAsTemplate->click();
            return 2;
        });
        FUi.AnswerModal(
            [fill](QDialog& dialog) { return fill(static_cast<TBookItemTemplateWnd&>(dialog)); });
    };
    saveAsTemplate([this](TBookItemTemplateWnd& editor) {
        EXPECT_EQ(editor.EEventDescription->text(), u"Abonament telefoniczny"_s);
        // Esc on a changed template asks: No keeps it open, Yes drops it. So does the title
        // bar's close.
        editor.EEventDescription->setText(u"Abonament"_s);
        FUi.AnswerMessage(7);
        QTest::keyClick(&editor, Qt::Key_Escape);
        EXPECT_NE(editor.result(), 2);
        editor.show();
        QApplication::processEvents();
        FUi.AnswerMessage(7);
        editor.windowHandle()->close();
        QApplication::processEvents();
        EXPECT_TRUE(editor.isVisible()) << "No keeps the typed template";
        EXPECT_EQ(editor.EEventDescription->text(), u"Abonament"_s);
        FUi.AnswerMessage(6);
        QTest::keyClick(&editor, Qt::Key_Escape);
        return editor.result();
    });
    windows.BookItemWnd().Edit(entry, nullptr);
    saveAsTemplate([this](TBookItemTemplateWnd& editor) {
        EXPECT_EQ(editor.CustomerFrame->EName->text(), u"Telekom"_s);
        FUi.AnswerMessage(1);
        editor.PageControl->setCurrentIndex(1);
        editor.BSave->click(); // refused without a name: the name's page is shown
        EXPECT_EQ(editor.PageControl->currentWidget(), editor.TSTemplate);
        // A refused amount shows red, as in every window.
        editor.show();
        ShowPageOf(*editor.EAmount);
        editor.resize(editor.width() + 10, editor.height());
        QApplication::processEvents();
        TypeOver(*editor.EAmount, u"12,345"_s);
        const QImage shown = editor.EAmount->grab().toImage();
        bool red = false;
        for (int y = 0; y < shown.height() && !red; ++y)
            for (int x = 0; x < shown.width() && !red; ++x) {
                const QColor pixel = shown.pixelColor(x, y);
                red = pixel.red() > 180 && pixel.green() < 90 && pixel.blue() < 90;
            }
        EXPECT_TRUE(red) << "the refused text is painted red";
        QTest::keyClick(editor.EAmount, Qt::Key_Escape);
        editor.ETemplateName->setText(u"Abonament"_s);
        editor.EAmount->setText(u"99,1234"_s);
        for (int page = 0; page < editor.PageControl->count(); ++page) {
            editor.PageControl->setCurrentIndex(page);
            editor.grab().save(QDir::temp().filePath(u"lg-book-item-template-%1.png"_s.arg(page)));
        }
        editor.BSave->click();
        return editor.result();
    });
    windows.BookItemWnd().Edit(entry, nullptr);
    EXPECT_EQ(FUi.Questions().back().Text, u"Należy podać nazwę/opis szablonu."_s);

    TListMultifilterPickerWnd values;
    TBookItemTemplatesListWnd list(FUi, FPrinting, windows.TemplateWnd(), values);
    list.RunQuery();
    list.ReloadResults();
    SelectResultGrid& rows = list.SelectResultFrame->Grid();
    ASSERT_EQ(rows.RowCount(), 1);
    list.UpdateCaption();
    EXPECT_TRUE(list.windowTitle().contains(u"(łącznie: 1 / widoczne: 1)"_s))
        << list.windowTitle().toStdString();
    EXPECT_FALSE(list.AClone->isEnabled());
    rows.SelectRow(0);
    list.SelectionChanged(); // as the view reports a click
    EXPECT_TRUE(list.AClone->isEnabled());
    const auto templateId = std::uint32_t(rows.SelectedKey(0));
    TBookItemTemplate stored;
    stored.SetId(templateId);
    stored.Retrieve(0);
    EXPECT_EQ(stored.TemplateName.GetAsString(), u"Abonament"_s);
    EXPECT_EQ(stored.BookItem->Amount.GetValue().Raw(), 991234);
    EXPECT_EQ(stored.BookItem->CustomerObject->Name.GetAsString(), u"Telekom"_s);

    FUi.AnswerModal([](QDialog& dialog) {
        auto& editor = static_cast<TBookItemTemplateWnd&>(dialog);
        EXPECT_EQ(editor.ETemplateName->text(), u"Abonament"_s);
        editor.ETemplateName->setText(u"Abonament GSM"_s);
        editor.BSave->click();
        return editor.result();
    });
    list.OpenSelected();
    TBookItemTemplate edited;
    edited.SetId(templateId);
    edited.Retrieve(0);
    EXPECT_EQ(edited.TemplateName.GetAsString(), u"Abonament GSM"_s);

    FUi.AnswerModal([](QDialog& dialog) {
        auto& editor = static_cast<TBookItemTemplateWnd&>(dialog);
        EXPECT_EQ(editor.ETemplateName->text(), u"Abonament GSM"_s);
        editor.ETemplateName->setText(u"Abonament stacjonarny"_s);
        editor.BSave->click();
        return editor.result();
    });
    rows.SelectByKey(int(templateId));
    list.SelectionChanged();
    list.AClone->trigger();
    EXPECT_EQ(rows.RowCount(), 2);
    TBookItemTemplate source;
    source.SetId(templateId);
    source.Retrieve(0);
    EXPECT_EQ(source.TemplateName.GetAsString(), u"Abonament GSM"_s);

    FUi.AnswerModal([templateId](QDialog& dialog) {
        auto& picker = static_cast<TBookItemTemplatesPickWnd&>(dialog);
        SelectResultGrid& grid = picker.SelectResultFrame->Grid();
        EXPECT_EQ(grid.RowCount(), 2);
        grid.SelectByKey(int(templateId));
        picker.BPick->click();
        return picker.result();
    });
    FUi.AnswerModal([](QDialog& dialog) {
        auto& editor = static_cast<TBookItemWnd&>(dialog);
        EXPECT_EQ(editor.EEventDescription->text(), u"Abonament telefoniczny"_s);
        EXPECT_EQ(editor.EAmount->text(), u"99,12"_s);
        return 2;
    });
    wnd.BookItemsFrame->AAddFromTemplate->trigger();
    EXPECT_TRUE(FUi.ScriptUsedUp());
    SetShellUi(nullptr);
}

// What is written into an entry as its editor is left (as a field writes what it holds when it is
// left) goes with the rest: every way out but "Zapisz" leaves the entry as it was loaded.
TEST_F(BookWindowScenarios, LeavingTheEntryEditorPutsBackWhatItsLeavingWrote)
{
    QTemporaryDir folder;
    const std::uint32_t id = StoreBookInCompany(folder);
    TestBookWindows windows(FUi, FPrinting, FSignature);
    TBookWnd& wnd = ShowBook(windows, id);
    auto& book = dynamic_cast<TBook&>(*wnd.Object);
    TBookItem& entry = *book.Months->FindMonth(3)->Items->GetItem(1);
    const QString remarks = entry.Remarks.GetValue();
    const struct
    {
        const char* Name;
        std::function<void(TBookItemWnd&)> Leave;
    } ways[] = {
        {"Anuluj", [](TBookItemWnd& editor) { editor.BCancelClick(); }},
        {"Esc", [](TBookItemWnd& editor) { QTest::keyClick(&editor, Qt::Key_Escape); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Name);
        FUi.AnswerModal([&](QDialog& dialog) {
            auto& editor = static_cast<TBookItemWnd&>(dialog);
            const QObject leaving;
            QObject::connect(&editor, &QDialog::finished, &leaving,
                             [&entry] { entry.Remarks.SetAsString(u"zapisane przy wyjściu"_s); });
            way.Leave(editor);
            return editor.result();
        });
        EXPECT_FALSE(windows.BookItemWnd().Edit(entry, nullptr));
        EXPECT_EQ(entry.Remarks.GetValue(), remarks);
    }
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// The template editor numbers the book's columns as the form of the book it serves: the entry's
// book when saved from an entry (as the entry editor beside it shows them), else the book of the
// year at hand.
TEST_F(BookWindowScenarios, TemplateEditorNumbersTheColumnsOfTheBookItServes)
{
    QTemporaryDir folder;
    const std::uint32_t id = StoreBookInCompany(folder);
    TestBookWindows windows(FUi, FPrinting, FSignature);
    TBookWnd& wnd = ShowBook(windows, id);
    auto& book = dynamic_cast<TBook&>(*wnd.Object);
    TBookItem& entry = *book.Months->FindMonth(3)->Items->GetItem(1);
    entry.Account.SetValue(6);

    struct Captions
    {
        QString Research;
        QString Remarks;
        QString Account;
    };
    const auto shownBy = [](QLabel* research, QLabel* remarks, TBookAccountFrame* account) {
        return Captions{research->text(), remarks->text(), account->CBBookAccount->currentText()};
    };
    const auto expectCaptions = [](const Captions& shown, const Captions& wanted) {
        EXPECT_EQ(shown.Research, wanted.Research);
        EXPECT_EQ(shown.Remarks, wanted.Remarks);
        EXPECT_EQ(shown.Account, wanted.Account);
    };
    const Captions form2026{u"Działalność badawczo rozwojowa - opis (kolumna 18):"_s,
                            u"Uwagi (kolumna 19):"_s, u"pozostałe wydatki (15)"_s};
    const Captions formBefore{u"Działalność badawczo rozwojowa - opis (kolumna 16):"_s,
                              u"Uwagi (kolumna 17):"_s, u"pozostałe wydatki (13)"_s};

    // Saved from an entry of the 2026 book while the clock says 2025: the entry's book counts.
    FUi.SetNow(QDateTime(QDate(2025, 11, 3), QTime(9, 0)));
    Captions entryEditor;
    FUi.AnswerModal([&](QDialog& dialog) {
        auto& editor = static_cast<TBookItemWnd&>(dialog);
        entryEditor = shownBy(editor.LResearchAndDevelopmentDescription, editor.LRemarks,
                              editor.BookAccountFrame);
        editor.BSaveAsTemplate->click();
        return 2;
    });
    FUi.AnswerModal([&](QDialog& dialog) {
        auto& editor = static_cast<TBookItemTemplateWnd&>(dialog);
        expectCaptions(shownBy(editor.LResearchAndDevelopmentDescription, editor.LRemarks,
                               editor.BookAccountFrame),
                       entryEditor);
        editor.ETemplateName->setText(u"Materiały"_s);
        editor.BSave->click();
        return editor.result();
    });
    windows.BookItemWnd().Edit(entry, nullptr);
    ASSERT_TRUE(FUi.ScriptUsedUp());
    expectCaptions(entryEditor, form2026);

    // Opened from the list: the year at hand's form.
    struct Case
    {
        int Year;
        const Captions& Wanted;
    };
    for (const Case& c : {Case{2026, form2026}, Case{2025, formBefore}, Case{2027, form2026}}) {
        SCOPED_TRACE(c.Year);
        FUi.SetNow(QDateTime(QDate(c.Year, 2, 1), QTime(9, 0)));
        TListMultifilterPickerWnd values;
        TBookItemTemplatesListWnd list(FUi, FPrinting, windows.TemplateWnd(), values);
        list.RunQuery();
        list.ReloadResults();
        ASSERT_EQ(list.SelectResultFrame->Grid().RowCount(), 1);
        list.SelectResultFrame->Grid().SelectRow(0);
        FUi.AnswerModal([&](QDialog& dialog) {
            auto& editor = static_cast<TBookItemTemplateWnd&>(dialog);
            expectCaptions(shownBy(editor.LResearchAndDevelopmentDescription, editor.LRemarks,
                                   editor.BookAccountFrame),
                           c.Wanted);
            return 2;
        });
        list.OpenSelected();
        EXPECT_TRUE(FUi.ScriptUsedUp());
    }
    SetShellUi(nullptr);
}

// In the advanced view the templates list sums the amounts of the chosen rows, and its sum strip
// says so, as every list that sums its selection does.
TEST_F(BookWindowScenarios, TemplatesListSaysItsSumIsOfTheChosenRows)
{
    QTemporaryDir folder;
    StoreBookInCompany(folder);
    TBookItemTemplate stored;
    stored.TemplateName.SetAsString(u"Czynsz"_s);
    stored.BookItem->Account.SetValue(6);
    stored.BookItem->Amount.SetValue(Currency::FromRaw(12500000));
    stored.Insert();
    TestBookWindows windows(FUi, FPrinting, FSignature);
    TListMultifilterPickerWnd values;
    XDI()->Mode = TXDI::kAdvancedView;
    TBookItemTemplatesListWnd list(FUi, FPrinting, windows.TemplateWnd(), values);
    XDI()->Mode = TXDI::kSimpleView;
    list.RunQuery();
    list.ReloadResults();
    list.resize(800, 300);
    list.show();
    QApplication::processEvents();
    ASSERT_EQ(list.SelectResultFrame->Grid().SumCells.size(), 1u);
    const auto* caption = list.SelectResultFrame->SumPanel->findChild<QLabel*>(u"SumsCaption"_s);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), u"Suma zaznaczonych:"_s);
    EXPECT_TRUE(caption->isVisible());
    SaveScreenshot(list, u"BookItemTemplatesListWnd-advanced"_s);
}

// The templates list and the picker show an amount as the book does, in the user's separators;
// the picker takes the row highlighted by the keyboard on Enter.
TEST_F(BookWindowScenarios, TemplatesShowAmountsAsTheBookAndPickByKeyboard)
{
    QTemporaryDir folder;
    const std::uint32_t id = StoreBookInCompany(folder);
    for (const auto& [name, amount] :
         {std::pair{u"Abonament"_s, 8900000}, {u"Czynsz"_s, 12345678}, {u"Paliwo"_s, 150000}}) {
        TBookItemTemplate stored;
        stored.TemplateName.SetAsString(name);
        stored.BookItem->EventDescription.SetAsString(name + u" miesięczny"_s);
        stored.BookItem->Account.SetValue(6);
        stored.BookItem->Amount.SetValue(Currency::FromRaw(amount));
        stored.Insert();
    }
    const NumberSeparators separators = LocaleNumberSeparators();
    const auto amount = [&](const char16_t* whole, const char16_t* cents) {
        return QString::fromUtf16(whole).replace(u' ', separators.Thousand) + separators.Decimal +
               QString::fromUtf16(cents);
    };
    const QStringList wanted{amount(u"890", u"00"), amount(u"1 234", u"57"), amount(u"15", u"00")};
    const auto shownAmounts = [](const SelectResultGrid& grid) {
        QStringList texts;
        const int c = grid.Result()->FindColumn(237);
        for (int i = 0; i < grid.RowCount(); ++i)
            texts << grid.Row(i).DisplayText(c).toString();
        texts.sort();
        return texts;
    };
    QStringList sortedWanted = wanted;
    sortedWanted.sort();

    TestBookWindows windows(FUi, FPrinting, FSignature);
    TListMultifilterPickerWnd values;
    TBookItemTemplatesListWnd list(FUi, FPrinting, windows.TemplateWnd(), values);
    list.RunQuery();
    list.ReloadResults();
    EXPECT_EQ(shownAmounts(list.SelectResultFrame->Grid()), sortedWanted);
    list.resize(800, 300);
    list.show();
    SaveScreenshot(list, u"BookItemTemplatesListWnd"_s);
    list.hide();

    TBookWnd& wnd = ShowBook(windows, id);
    QString highlighted;
    FUi.AnswerModal([&](QDialog& dialog) {
        auto& picker = static_cast<TBookItemTemplatesPickWnd&>(dialog);
        SelectResultGrid& grid = picker.SelectResultFrame->Grid();
        EXPECT_EQ(shownAmounts(grid), sortedWanted);
        QTableView* view = picker.SelectResultFrame->List;
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Down);
        const QModelIndex current = view->currentIndex();
        EXPECT_TRUE(current.isValid());
        highlighted = grid.Row(current.row()).Text(grid.Result()->FindColumn(742)).toString();
        QTest::keyClick(view, Qt::Key_Return);
        return picker.result();
    });
    QString description;
    FUi.AnswerModal([&](QDialog& dialog) {
        description = static_cast<TBookItemWnd&>(dialog).EEventDescription->text();
        return 2;
    });
    wnd.BookItemsFrame->AAddFromTemplate->trigger();
    EXPECT_TRUE(FUi.ScriptUsedUp());
    EXPECT_FALSE(highlighted.isEmpty());
    EXPECT_EQ(description, highlighted + u" miesięczny"_s);
    SetShellUi(nullptr);
}

} // namespace

// "Dodaj do wyposażenia..." on a new purchase: the entry is stored first (and stays, even when
// its editor is then cancelled), the item dialog shows what the item takes over, and the item
// is stored with the entry's id.
TEST_F(BookWindowScenarios, NewEntryAddedToEquipment)
{
    QTemporaryDir folder;
    const std::uint32_t id = StoreBookInCompany(folder);
    TestBookWindows windows(FUi, FPrinting, FSignature);
    TBookWnd& wnd = ShowBook(windows, id);
    TBookItemsFrame& grid = *wnd.BookItemsFrame;
    std::uint32_t entryId = 0;
    FUi.AnswerModal([&](QDialog& dialog) {
        auto& editor = static_cast<TBookItemWnd&>(dialog);
        EXPECT_TRUE(editor.BAddToEquipment->isEnabled());
        editor.EDocumentSeqno->setText(u"F/55/2026"_s);
        editor.EEventDescription->setText(u"Drukarka laserowa"_s);
        editor.EAmount->setText(u"899,00"_s);
        FUi.AnswerMessage(6); // store the entry now
        FUi.AnswerModal([](QDialog& itemDialog) {
            auto& item = static_cast<TEquipmentRecordItemWnd&>(itemDialog);
            EXPECT_EQ(item.EName->text(), u"Drukarka laserowa"_s);
            EXPECT_EQ(item.EDocumentSeqNo->text(), u"F/55/2026"_s);
            EXPECT_EQ(item.EBookItemPos->text(), u"7"_s);
            item.BOK->click();
            return item.result();
        });
        editor.BAddToEquipment->click();
        entryId = editor.FItem->Id();
        EXPECT_NE(entryId, 0u);
        EXPECT_EQ(editor.EItemPos->text(), u"7"_s);
        editor.BCancel->click();
        return editor.result();
    });
    grid.AAddPurchase->trigger();
    EXPECT_TRUE(FUi.ScriptUsedUp());
    EXPECT_EQ(grid.RowCount(), 7);

    TBook stored;
    stored.SetId(id);
    stored.Retrieve(0);
    EXPECT_EQ(stored.Months->FindMonth(3)->Items->GetActiveCount(), 7);
    TEquipmentRecord record;
    record.Retrieve(1);
    ASSERT_EQ(record.Items->GetActiveCount(), 1);
    EXPECT_EQ(record.Items->GetItem(0)->BookItemId.GetValue(), entryId);
    EXPECT_EQ(record.Items->GetItem(0)->Price.GetValue(), FloatToCurr(899));
    // Another test's database has no such item.
    TEquipmentRecordItemsList& items = *EquipmentRecord().Items;
    while (items.GetCount() > 0)
        items.DeleteItemAt(items.GetCount() - 1);
    SetShellUi(nullptr);
}

// A book reopens on the month and view it was left on, also after the settings went through
// lg.ini; a book never shown opens on its working month.
// February typed out of date order, sorted, the book closed and opened again: February shows
// under its own name with its own status and its five entries in Lp order, and every other month
// keeps its status.
TEST_F(BookWindowScenarios, ASortedMonthReopensUnderItsOwnName)
{
    auto book = MakeStoredBook(2026, 2);
    book->Months->FindMonth(1)->Status.SetValue(TBookMonth::Closed);
    StoreWholeBook(*book);
    const std::uint32_t id = book->Id();
    const int days[] = {20, 3, 11, 7, 25};
    {
        TBookWnd wnd(FServices, FUi, FPrinting, FSignature);
        wnd.ObjectId = id;
        wnd.UpdateControls(TObjectBaseWnd::kOwnObject);
        wnd.BookMonthsFrame->CBMonths->setCurrentIndex(1);
        wnd.MonthSelected();
        TBookMonth& february = *wnd.BookMonthsFrame->GetSelectedBookMonth();
        for (const int day : days) {
            TBookItem& e = *february.Items->CreateItem();
            e.SetInserted(true);
            e.EventDate.SetValue(EncodeDate(2026, 2, day));
            e.DocumentSeqNo.SetAsString(u"FV/%1/02/2026"_s.arg(day));
            e.Amount.SetValue(FloatToCurr(100 + day));
            e.VatRecordObject->VatDate.SetValue(e.EventDate.GetValue());
            TVatItem& line = *e.VatRecordObject->Items->CreateItem();
            line.SetInserted(true);
            line.NetValue.SetValue(e.Amount.GetValue());
        }
        february.Items->Renumber();
        wnd.StoreBook();
        wnd.MonthSelected();
        ASSERT_EQ(wnd.BookItemsFrame->RowCount(), 5);
        FUi.AnswerMessage(6);
        wnd.BookItemsFrame->BSort->click();
        wnd.BClose->click();
    }
    TBookWnd again(FServices, FUi, FPrinting, FSignature);
    again.ObjectId = id;
    again.UpdateControls(TObjectBaseWnd::kOwnObject);
    const TBookMonth* shown = again.BookMonthsFrame->GetSelectedBookMonth();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Month.GetValue(), 2);
    EXPECT_EQ(again.BookMonthsFrame->CBMonths->currentText(), u"luty"_s);
    EXPECT_EQ(again.BOpenMonth->isVisibleTo(&again), false);
    EXPECT_EQ(again.BCloseMonth->isVisibleTo(&again), true);
    const QString statuses[] = {u"[zakończony]"_s, u"[otwarty]"_s, u"[otwarty]"_s};
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(again.BookMonthsFrame->StatusText(row), statuses[row]) << row;
    TBookItemsFrame& grid = *again.BookItemsFrame;
    ASSERT_EQ(grid.RowCount(), 5);
    std::vector<int> sorted(std::begin(days), std::end(days));
    std::sort(sorted.begin(), sorted.end());
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(grid.RowTexts(row)[1], QString::number(row + 1));
        EXPECT_EQ(shown->Items->GetItem(row)->ItemPos.GetValue(), row + 1);
        EXPECT_EQ(shown->Items->GetItem(row)->EventDate.GetValue(),
                  EncodeDate(2026, 2, sorted[std::size_t(row)]));
        ASSERT_EQ(shown->Items->GetItem(row)->VatRecordObject->Items->GetCount(), 1);
    }
    SaveScreenshot(again, u"book-sorted-month-reopened"_s);
}

TEST_F(BookWindowScenarios, ReopensOnTheMonthAndViewLeft)
{
    std::uint32_t id = 0;
    {
        auto wnd = OpenBook(id);
        EXPECT_EQ(wnd->BookMonthsFrame->SelectedIndex(), 2);
        wnd->BookMonthsFrame->CBMonths->setCurrentIndex(5);
        wnd->MonthSelected();
        wnd->BookItemsViewModeFrame->CBOptions->setCurrentIndex(1);
        wnd->ViewModeSelected();
    }
    TMemIniFile ini;
    Settings().BookViews.SaveToIni(ini, u"BOOKVIEWS"_s);
    RecreateSettings();
    Settings().BookViews.LoadFromIni(ini, u"BOOKVIEWS"_s);
    TBookWnd again(FServices, FUi, FPrinting, FSignature);
    again.ObjectId = id;
    again.UpdateControls(TObjectBaseWnd::kOwnObject);
    EXPECT_EQ(again.BookMonthsFrame->SelectedIndex(), 5);
    EXPECT_TRUE(again.BookItemsViewModeFrame->IsVatView());
    EXPECT_EQ(again.BookItemsFrame->ListView->Columns().ColumnCount(), 21);
    EXPECT_EQ(again.BookItemsFrame->RowCount(), 0); // June has no entries
}

// The book window opening straight on a month with values it cannot read shows the month, tells
// once which records it could not read, and opens each entry in its editor, which shows the
// amount as stored and closes unchanged by Esc without a word.
TEST_F(BookWindowScenarios, AMonthWithUnreadableValuesOpensShownAndTold)
{
    FUi.SetNow(QDateTime(QDate(2026, 10, 15), QTime(10, 0)));
    QTemporaryDir folder;
    SetShellUi(&FUi);
    MultiStorage().SingleModeFolder = folder.path();
    MultiStorage().Mode = TMultiStorageMode::Single;
    const UnreadableBook stored = StoreUnreadableBook();
    TestBookWindows windows(FUi, FPrinting, FSignature);
    TBookWnd& wnd = ShowBook(windows, stored.Id);
    EXPECT_EQ(wnd.windowTitle(),
              u"Podatkowa księga przychodów i rozchodów za miesiąc październik 2026 r."_s);
    TBookItemsFrame& grid = *wnd.BookItemsFrame;
    ASSERT_EQ(grid.RowCount(), 5);
    const QString unreadable = QString::fromUtf16(kUnreadableCell);
    const int sales = grid.Logic().Columns()[ColumnRole::Sales];
    const int expenses = grid.Logic().Columns()[ColumnRole::OtherExpenses];
    const int date = grid.Logic().Columns()[ColumnRole::EventDate];
    EXPECT_EQ(grid.RowTexts(UnreadableBook::kTop)[sales], InLocale(u"922 337 203 685 477,58"));
    EXPECT_EQ(grid.RowTexts(UnreadableBook::kReal)[expenses], InLocale(u"1 234,56"));
    EXPECT_EQ(grid.RowTexts(UnreadableBook::kFarDate)[date], unreadable);
    EXPECT_EQ(grid.RowTexts(UnreadableBook::kUnknownColumn)[sales], unreadable);
    EXPECT_EQ(grid.SumTexts()[sales], unreadable);
    EXPECT_EQ(grid.SumTexts()[expenses], InLocale(u"1 234,56 "));
    EXPECT_TRUE(wnd.BCloseMonth->isVisibleTo(&wnd)) << "the month's controls were set";

    // Told after the opening, once, naming the entries.
    EXPECT_TRUE(FUi.Questions().empty());
    FUi.AnswerMessage(kIdOk);
    QCoreApplication::processEvents();
    ASSERT_EQ(FUi.Questions().size(), 1u);
    const QString told = FUi.Questions().back().Text;
    EXPECT_TRUE(told.contains(u"wpis Lp. 4 (dowód „FV/4/10/2026”)"_s)) << told.toStdString();
    EXPECT_TRUE(told.contains(u"wpis Lp. 5 (dowód „FV/5/10/2026”)"_s)) << told.toStdString();
    grid.RefreshList();
    QCoreApplication::processEvents();
    EXPECT_EQ(FUi.Questions().size(), 1u) << "the same records are told once";

    auto& book = dynamic_cast<TBook&>(*wnd.Object);
    const TDateTime farDate = book.Months->FindMonth(UnreadableBook::kMonth)
                                  ->Items->GetItem(UnreadableBook::kFarDate)
                                  ->EventDate.GetValue();
    EXPECT_FALSE(IsCalendarDate(farDate));
    struct EditorCase
    {
        int Entry;
        QString Amount;
        QString Date;
    };
    const EditorCase editors[] = {
        {UnreadableBook::kTop, InLocale(u"922 337 203 685 477,58"), u"01.10.2026"_s},
        {UnreadableBook::kReal, InLocale(u"1 234,56"), u"03.10.2026"_s},
        {UnreadableBook::kFarDate, InLocale(u"1,00"), unreadable},
        {UnreadableBook::kUnknownColumn, InLocale(u"5,00"), u"05.10.2026"_s},
    };
    for (const EditorCase& c : editors) {
        SCOPED_TRACE(c.Entry);
        TBookItem& entry = *book.Months->FindMonth(UnreadableBook::kMonth)->Items->GetItem(c.Entry);
        QString shown;
        QString shownDate;
        FUi.AnswerModal([&](QDialog& dialog) {
            auto& editor = static_cast<TBookItemWnd&>(dialog);
            shown = editor.EAmount->text();
            shownDate = editor.EventDateFrame->EDate->text();
            QTest::keyClick(&editor, Qt::Key_Escape);
            return editor.result();
        });
        const auto asked = FUi.Questions().size();
        EXPECT_FALSE(windows.BookItemWnd().Edit(entry, nullptr));
        EXPECT_EQ(shown, c.Amount);
        EXPECT_EQ(shownDate, c.Date);
        EXPECT_EQ(FUi.Questions().size(), asked + 1) << "only the editor itself was shown";
    }
    TBook after;
    after.SetId(stored.Id);
    after.Retrieve(0);
    EXPECT_EQ(after.Months->FindMonth(UnreadableBook::kMonth)
                  ->Items->GetItem(UnreadableBook::kFarDate)
                  ->EventDate.GetValue(),
              farDate)
        << "the date no calendar holds is kept as stored";
    EXPECT_TRUE(FUi.ScriptUsedUp());
}
