/*
 * Drives the result frame, the list window and its batch document output through real widgets,
 * while a scripted UI answers the dialogs and stub printing services record what reaches them. The
 * data comes from one generator of invoice rows, in which row r has key r + 1, so expected keys,
 * amounts and positions can be worked out by hand. A test queues its answers first, triggers the
 * action, then compares the recorded questions, notices, files and grid state. Registered
 * extensions and the PDF certificate password outlive a single window, so the tests that set them
 * clear them at their end.
 */
#include "AtomicFile.h"
#include "CsvReportWnd.h"
#include "DBAppClientExtensions.h"
#include "DataObject.h"
#include "Exception.h"
#include "ListSearchFrame.h"
#include "ListViewEx.h"
#include "ListsTestSupport.h"
#include "ObjListSidePanelFrame.h"
#include "ObjectListBaseWndEx.h"
#include "PdfCertificate.h"
#include "PrintReportFormatWnd.h"
#include "PrintReportWnd.h"
#include "PrintingServices.h"
#include "PrintingTestEnvironment.h"
#include "ScriptedUi.h"
#include "SelectQuery.h"
#include "SelectResultFrame.h"
#include "SignaturePrompts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds rows with keys from 1. Names lag one behind the keys: key 4 is "Kontrahent 3". Amounts
// grow by 10 from 100.25, so sorting by amount gives the same order as sorting by key; with 40
// rows the last is 490.25.
std::unique_ptr<TSelectQuery> Invoices(int count)
{
    std::vector<QStringList> rows;
    // Row 0 carries markup, an ampersand and a quote, so that exports have something to escape.
    // The day is i % 28 + 1, a valid date for any count.
    for (int i = 0; i < count; ++i)
        rows.push_back({QString::number(i + 1), i == 0 ? u"<b>&\"x"_s : u"Kontrahent %1"_s.arg(i),
                        u"FA/%1/2025"_s.arg(i + 1), QString::number(100 + i * 10) + u".25"_s,
                        u"2025-01-%1"_s.arg(i % 28 + 1, 2, 10, QChar(u'0'))});
    return MakeQuery({{1, 2, u"Id"_s},
                      {2, 6, u"Kontrahent"_s},
                      {3, 6, u"Numer"_s},
                      {4, 5, u"Brutto"_s},
                      {5, 8, u"Data"_s}},
                     rows);
}

// Sends a press and a release straight to the widget. sendEvent returns after the handlers have
// run, so the result can be checked at once, without turning the event loop.
void Click(QWidget* widget, QPoint at)
{
    const QPointF global = widget->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton,
                      {});
    QApplication::sendEvent(widget, &press);
    // The release reports no buttons held, as Qt does once the last one is up.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton,
                        Qt::NoButton, {});
    QApplication::sendEvent(widget, &release);
}

// Printing without a device: printing is counted and returns 1, previewing returns 2, and saving a
// PDF reports failure. FilePrinting below overrides the PDF part.
class NoPrinting : public PrintingServices
{
public:
    int PrintDocument(const TStringList&, bool, int, int) override
    {
        ++Printed;
        return 1;
    }
    int PreviewDocument(const TStringList&, bool, TPrintPreviewWnd*, bool) override { return 2; }
    // Lets a test show that a rejected print window added nothing: the count stays where it was.
    int Printed = 0;
    bool SaveDocumentToPDF(const TStringList&, const QByteArray&, TPDFParams&, bool) override
    {
        return false;
    }
    void InitPDFParams(TPDFParams&) override {}
    void InitPDFParamsFromPrinter(TPDFParams&) override {}
    void SignPDF(TPDFSignatureParams&) override {}
    void PrinterSetup() override {}
};

// A result frame over 40 invoices. Loading is a separate call and not part of SetUp, so a test can
// still set grid options, such as CheckBoxes, before the rows come in.
struct FrameFixture : testing::Test
{
    ScriptedUi Ui;
    std::unique_ptr<TSelectQuery> Query = Invoices(40);
    TSelectResultFrame Frame{Ui};

    void Load()
    {
        SelectResultGrid& grid = Frame.Grid();
        grid.Query = Query.get();
        // The key column gets no section in the list: five query columns show as four, so section
        // 2 is Brutto.
        grid.KeyColumnId = 1;
        grid.LocalSort = true;
        grid.SumsVisible = true;
        grid.HeaderFiltersEnabled = true;
        grid.AlignByType = true;
        // One share for each visible column, together 1.
        grid.ColumnProportions = {0.35, 0.25, 0.2, 0.2};
        Frame.resize(560, 300);
        Frame.show();
        Frame.LoadResult();
        // Comes last: the shares are applied to the columns just loaded, in a frame that already
        // has its size.
        Frame.ApplyColumnProportions();
    }
};

TEST_F(FrameFixture, FilterButtonsSitInTheirSectionsAndSumsUnderTheirColumns)
{
    Load();
    QHeaderView* header = Frame.List->horizontalHeader();
    ASSERT_EQ(header->count(), 4);
    const auto& buttons = Frame.Header().Buttons();
    ASSERT_EQ(buttons.size(), 4u);
    for (int c = 0; c < 4; ++c) {
        ASSERT_NE(buttons[std::size_t(c)], nullptr);
        // Each button starts one pixel inside its section, measured in viewport coordinates, so
        // the check also holds for a scrolled header.
        EXPECT_EQ(buttons[std::size_t(c)]->x(), header->sectionViewportPosition(c) + 1);
    }
    // The caption makes room for the button.
    EXPECT_TRUE(Frame.List->model()->headerData(0, Qt::Horizontal).toString().startsWith(u"  "_s));

    // The sums are those of the selected rows. Brutto is the only column of type 5, hence a single
    // sum cell.
    Frame.Grid().SelectAll();
    const auto labels = Frame.SumPanel->findChildren<QLabel*>(u"SumCell"_s);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_TRUE(labels[0]->text().endsWith(u' ')); // right-aligned currency
    // Sections are measured from the viewport, which need not start at the frame's left edge; this
    // origin converts between the two.
    const int origin = Frame.List->viewport()->mapTo(&Frame, QPoint(0, 0)).x();
    EXPECT_EQ(labels[0]->x(), origin + header->sectionViewportPosition(2));

    // Painting the frame must give a picture. The saved file is for looking at and is not compared
    // with anything.
    const QImage shot = Frame.grab().toImage();
    const QString path = QDir::temp().filePath(u"lg-result-grid.png"_s);
    shot.save(path);
    EXPECT_FALSE(shot.isNull());

    // Scrolled to the right, the sum cell moves with its column.
    Frame.resize(260, 300);
    // Four sections of 150 need 600 pixels in a frame 260 wide, so there is something to scroll.
    for (int c = 0; c < 4; ++c)
        header->resizeSection(c, 150);
    Frame.List->horizontalScrollBar()->setValue(100);
    // Places the cells for the new widths and scroll position. The label found earlier is still
    // used, so the cell has to be moved, not replaced by another.
    Frame.PlaceSumCells();
    EXPECT_EQ(labels[0]->x(), origin + header->sectionViewportPosition(2));
    Frame.grab().toImage().save(QDir::temp().filePath(u"lg-result-grid-scrolled.png"_s));
}

// However small its share, an amount column shows its longest figure and the sum of every row
// whole: the list scrolls instead.
TEST_F(FrameFixture, AmountColumnsKeepTheirFiguresAndSumsWhole)
{
    Load();
    Frame.resize(300, 300);
    // One hundredth of 300 pixels is 3, far too little for a figure such as 490.25, so here the
    // content and not the share must decide the width.
    Frame.Grid().ColumnProportions = {0.8, 0.18, 0.01, 0.01};
    Frame.ApplyColumnProportions();
    // Selecting all 40 rows gives the widest sum: 40 * 100.25 + 10 * 780 = 11810, longer than any
    // single amount.
    Frame.Grid().SelectAll();
    Frame.PlaceSumCells();
    QHeaderView& header = *Frame.List->horizontalHeader();
    const QFontMetrics figures(Frame.List->font());
    for (int row = 0; row < Frame.Grid().RowCount(); ++row)
        EXPECT_LT(figures.horizontalAdvance(Frame.Grid().CellText(row, 2).toString() + u' '),
                  header.sectionSize(2));
    // The sum is measured with the label's own font and against its contents rectangle, because
    // margins take room from the text as well.
    const auto labels = Frame.SumPanel->findChildren<QLabel*>(u"SumCell"_s);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_LE(labels[0]->fontMetrics().horizontalAdvance(labels[0]->text()),
              labels[0]->contentsRect().width());
    // The widened columns no longer fit in the frame, so the list has to offer scrolling.
    EXPECT_GT(Frame.List->horizontalScrollBar()->maximum(), 0);
}

TEST_F(FrameFixture, HeaderClickSortsAndSelectionTravels)
{
    Load();
    Frame.List->selectRow(3); // key 4
    EXPECT_EQ(Frame.Grid().SelectedKey(0), 4);
    // Emits the header's signal as a click on Brutto would. The first click sorts ascending, the
    // second turns the order round.
    Frame.Header().sectionClicked(2);
    Frame.Header().sectionClicked(2); // descending by amount
    // Key 40 has the highest amount, 490.25. Value(0) reads the record's key field, though the
    // list does not show it.
    EXPECT_EQ(Frame.Grid().RowRecord(0)->Value(0), u"40");
    EXPECT_EQ(Frame.Grid().SelectedKey(0), 4);
    const QModelIndexList rows = Frame.List->selectionModel()->selectedRows();
    ASSERT_EQ(rows.size(), 1);
    // The selection follows the key, not the row number. Key 4 is fourth from the lowest amount,
    // so in descending order it lands on row 40 - 4 = 36.
    EXPECT_EQ(rows[0].row(), 36);
}

TEST_F(FrameFixture, CheckBoxClickInsideTheSquareOnly)
{
    // Has to be set before Load, which builds the list with this option.
    Frame.Grid().CheckBoxes = true;
    Load();
    const QRect item = Frame.List->visualRect(Frame.List->model()->index(1, 0));
    const int h = item.height();
    // The check box square is as wide as the row is high, so half the height in both directions
    // hits its middle.
    Click(Frame.List->viewport(), item.topLeft() + QPoint(h / 2, h / 2));
    EXPECT_TRUE(Frame.Grid().IsRowChecked(1));
    // This click lands 20 pixels past the square. Had it counted, the row would be unchecked
    // again.
    Click(Frame.List->viewport(), item.topLeft() + QPoint(h + 20, h / 2));
    EXPECT_TRUE(Frame.Grid().IsRowChecked(1));
    // The border itself does not count: in a square starting at 10, 10 misses and 11 hits, on
    // either axis.
    EXPECT_FALSE(InCheckBoxSquare(QRect(10, 10, 18, 18), QPoint(10, 15))); // on the left border
    EXPECT_FALSE(InCheckBoxSquare(QRect(10, 10, 18, 18), QPoint(15, 10))); // on the top border
    EXPECT_TRUE(InCheckBoxSquare(QRect(10, 10, 18, 18), QPoint(11, 11)));
    // The top byte is dropped, leaving the 24 bits of colour.
    EXPECT_EQ(TextColor(0xFF800000u), 0x800000u);
}

TEST(ListViewEx, FixedRowHeight)
{
    TListViewEx list;
    list.setColumnCount(1);
    auto* item = new QTreeWidgetItem(&list, QStringList{u"a"_s});
    list.show();
    // Measured before any height is set, since zero must later bring back exactly this value.
    const int natural = list.visualItemRect(item).height();
    list.SetItemHeight(40);
    EXPECT_EQ(list.visualItemRect(item).height(), 40);
    list.SetItemHeight(0);
    EXPECT_EQ(list.visualItemRect(item).height(), natural);
}

// Deletes objects itself, so no request goes to a store.
class DeletingExtension : public TDBAppClientExtension
{
public:
    // The hooks that do nothing still have to say yes where a value is returned: a false from
    // ConfirmDelete or ValidateObject would mean refusal.
    void RefreshControls(TObjectBaseWnd*, TBasicDataObject*, bool) override {}
    void ControlsUpdated(TObjectBaseWnd*, TBasicDataObject*) override {}
    bool ValidateObject(TObjectBaseWnd*, TBasicDataObject*, bool) override { return true; }
    void ObjectSaved(TObjectBaseWnd*, TBasicDataObject*) override {}
    bool BuildPrintScript(TObjectBaseWnd*, TBasicDataObject*, TStringList&) override
    {
        return false;
    }
    bool ConfirmDelete(TObjectListBaseWnd*, bool&) override { return true; }
    // Copies the ids, so the test can read them after the call has returned. Returning true
    // reports the deletion as done, and the window goes on to take out the rows.
    bool DeleteObjects(TObjectListBaseWnd*, std::int32_t, const std::int32_t* ids,
                       std::int32_t count) override
    {
        Deleted.assign(ids, ids + count);
        return true;
    }
    void ObjectsDeleted(TObjectListBaseWnd*, std::int32_t, const std::int32_t*,
                        std::int32_t) override
    {}
    // The ids of the latest call only, as assign replaces what was there.
    std::vector<std::int32_t> Deleted;
};

// A list window with five loaded invoices, keys 1 to 5, and nothing selected. Ui and Printing are
// declared before Window, which is constructed from them and must not outlive them.
struct WindowFixture : testing::Test
{
    ScriptedUi Ui;
    NoPrinting Printing;
    TObjectListBaseWndEx Window{Ui, Printing};

    void SetUp() override
    {
        // The window owns the query and the grid only points to it, so both must be set, in this
        // order, before the reload.
        Window.Query = Invoices(5);
        Window.SelectResultFrame->Grid().Query = Window.Query.get();
        Window.SelectResultFrame->Grid().KeyColumnId = 1;
        Window.ReloadResults();
    }
};

TEST_F(WindowFixture, ActionsFollowTheSelection)
{
    SelectResultGrid& grid = Window.SelectResultFrame->Grid();
    // Opening needs exactly one selected row: it is off with none, on with one and off again with
    // five.
    EXPECT_FALSE(Window.AOpen->isEnabled());
    grid.SelectRow(0);
    EXPECT_TRUE(Window.AOpen->isEnabled());
    EXPECT_TRUE(Window.ADelete->isEnabled());
    grid.SelectAll();
    EXPECT_FALSE(Window.AOpen->isEnabled());
    EXPECT_TRUE(Window.APick->isEnabled()); // multiple selection allowed
    Window.SelectResultFrame->SetMultiSelect(false);
    // Changing the selection mode is followed by an explicit update, which works out the actions
    // again; picking five rows is then refused.
    Window.UpdateActionStates();
    EXPECT_FALSE(Window.APick->isEnabled());
    EXPECT_EQ(Window.ASelectAll->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
}

// A question that destroys defaults to keeping: Enter on it, or a hurried key, answers "Nie".
TEST_F(WindowFixture, DeleteQuestionDefaultsToNo)
{
    SelectResultGrid& grid = Window.SelectResultFrame->Grid();
    grid.SelectByKey(2);
    Ui.AnswerMessage(kIdNo);
    Window.ADelete->trigger();
    ASSERT_EQ(Ui.Questions().size(), 1u);
    EXPECT_EQ(Ui.Questions()[0].Text, u"Na pewno chcesz usunąć zaznaczone obiekty?"_s);
    // Turns the flags of the recorded question into its buttons, in order, and the one that Enter
    // would press.
    const MessageBoxLayout box = LayoutOfMessageBox(Ui.Questions()[0].Flags);
    EXPECT_EQ(box.Buttons, (std::vector<int>{kIdYes, kIdNo}));
    EXPECT_EQ(box.Default, kIdNo);
    EXPECT_EQ(grid.RowCount(), 5);
}

TEST_F(WindowFixture, DeleteWithoutReloadRemovesTheRows)
{
    auto& extensions = DBAppClientExtensions();
    auto owned = std::make_unique<DeletingExtension>();
    // Taken before the pointer is moved away: the registry owns the extension from then on, and
    // this reference holds until Clear.
    DeletingExtension& extension = *owned;
    extensions.RegisterExtension(std::move(owned));
    // The deleted rows are then taken out of the grid itself, without running the query again.
    Window.ReloadAfterDelete = false;
    SelectResultGrid& grid = Window.SelectResultFrame->Grid();
    grid.SelectByKey(2);
    grid.AddKeyToSelection(4);
    // The first attempt is refused, so all five rows stay and the selection of keys 2 and 4 is
    // still there for the second.
    Ui.AnswerMessage(kIdNo);
    Window.ADelete->trigger();
    EXPECT_EQ(grid.RowCount(), 5);
    Ui.AnswerMessage(kIdYes);
    Window.ADelete->trigger();
    EXPECT_EQ(extension.Deleted, (std::vector<std::int32_t>{2, 4}));
    EXPECT_EQ(grid.RowCount(), 3);
    Window.AskBeforeDelete = false;
    grid.SelectByKey(1);
    // Key 1 goes without a question: 3 - 1 = 2 rows, and the count of questions stays at the two
    // asked before.
    Window.ADelete->trigger(); // asks nothing
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(Ui.Questions().size(), 2u);
    // Destroys the extension, so that tests running later do not find it registered.
    extensions.Clear();
}

TEST_F(WindowFixture, CsvExportThroughTheExportWindow)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"lista.csv"_s);
    TCsvReportWnd csv(Ui);
    Window.CsvReportWnd = &csv;
    Window.setWindowTitle(u"Faktury"_s);
    // Rejecting the options window must end the export before any file is created.
    Ui.AnswerModal([](QDialog&) { return int(QDialog::Rejected); });
    Window.ACsv->trigger();
    EXPECT_FALSE(QFile::exists(path));
    Ui.AnswerModal([&](QDialog& dialog) {
        // A cast to a reference throws if some other dialog was opened, so the wrong window cannot
        // pass unnoticed.
        auto& w = dynamic_cast<TCsvReportWnd&>(dialog);
        EXPECT_EQ(w.Source, &Window.Query->Result());
        w.BuildColumnChecks(*w.GBColumns);
        // Ticks columns 2 and 3 and unticks the others. The boxes are told apart by their ColumnId
        // property, not by their position.
        for (QCheckBox* check : w.ColumnChecks)
            check->setChecked(check->property("ColumnId").toInt() == 2 ||
                              check->property("ColumnId").toInt() == 3);
        w.SetFileName(path);
        w.RBSemicolon->setChecked(true);
        w.CBIncludeHeadingRow->setChecked(true);
        return int(QDialog::Accepted);
    });
    Window.ACsv->trigger();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray written = f.readAll();
    // The field with a quote is enclosed in quotes and its inner quote doubled, while the markup
    // passes unchanged. Rows end in CR LF.
    EXPECT_TRUE(written.startsWith("Kontrahent;Numer\r\n\"<b>&\"\"x\";FA/1/2025\r\n"))
        << written.constData();
    EXPECT_EQ(Ui.Questions().size(), 2u); // the window twice
    ASSERT_EQ(Ui.Notices().size(), 1);    // then where the file went
    // The notice shows the path with the platform's own separators, so the expected path is
    // converted in the same way.
    EXPECT_TRUE(Ui.Notices().back().contains(QDir::toNativeSeparators(path)));
}

// A list whose owner set no options windows still asks for each file export's options.
TEST_F(WindowFixture, FileExportsWithoutSetWindowsUseTheirOwn)
{
    const std::pair<QAction*, QString> cases[] = {{Window.ACsv, u"CsvReportWnd"_s},
                                                  {Window.AXls, u"XlsReportWnd"_s},
                                                  {Window.AHtml, u"HtmlReportWnd"_s}};
    for (const auto& [action, name] : cases) {
        QString shown;
        Ui.AnswerModal([&](QDialog& dialog) {
            // Read while the dialog is open: the window is made for this one export, and only its
            // name is needed afterwards.
            shown = dialog.objectName();
            return int(QDialog::Rejected);
        });
        action->trigger();
        EXPECT_EQ(shown, name);
    }
    // The windows made for the exports are not kept in the fields, which still mean "none set by
    // the owner".
    EXPECT_EQ(Window.CsvReportWnd, nullptr);
    EXPECT_EQ(Window.XlsReportWnd, nullptr);
    EXPECT_EQ(Window.HtmlReportWnd, nullptr);
}

TEST_F(WindowFixture, PrintWindowChoosesPrintOrPreview)
{
    SetUpPrintingEnvironment(); // the table scripts escape through textcodec.so
    TPrintReportFormatWnd format;
    // Built on the format window, so it is declared after it and destroyed first.
    TPrintReportWnd print(Ui, format);
    Window.PrintReportWnd = &print;
    Ui.AnswerModal([](QDialog& dialog) {
        auto& w = dynamic_cast<TPrintReportWnd&>(dialog);
        w.BuildColumnChecks(*w.GBColumns);
        // With the dialog accepted, action 1 leads to printing, seen as one call of PrintDocument.
        w.Action = 1;
        return int(QDialog::Accepted);
    });
    Window.APrint->trigger();
    EXPECT_EQ(Printing.Printed, 1);
    Ui.AnswerModal([](QDialog&) { return int(QDialog::Rejected); });
    Window.APrint->trigger();
    EXPECT_EQ(Printing.Printed, 1);
}

// The search strip and the side panel, set as fields by a derived window, are bound to the grid
// and to the window's areas.
TEST_F(WindowFixture, SearchStripAndSidePanelFollowTheWindow)
{
    // The window is the Qt parent of all three and deletes them; the fields set below only point
    // to them.
    auto* strip = new TListSearchFrame(Ui, &Window);
    auto* side = new TObjListSidePanelFrame(&Window);
    auto* filters = new QWidget(&Window);
    Window.SearchPanel = strip;
    Window.SidePanel = side;
    Window.FiltersPanel = filters;
    Window.SetOpenedByXDI(true);
    // This call does the binding, so the panels have to be in their fields before it.
    Window.ApplyXDIMode();
    EXPECT_EQ(Window.SelectResultFrame->SearchFrame(), strip);
    EXPECT_EQ(side->ResultPanel, Window.SelectResultFrame);
    EXPECT_EQ(side->SearchPanel, strip);
    EXPECT_EQ(side->FilterPanel, filters);

    Window.ReloadResults();
    ASSERT_TRUE(strip->HasColumn(2)); // the text columns are offered after the load
    strip->CBColumn->setCurrentIndex(0);
    // Found in spite of the lower-case k. "Kontrahent 3" is in row 3, whose key is 4.
    strip->EPhrase->setText(u"kontrahent 3"_s);
    strip->Find();
    SelectResultGrid& grid = Window.SelectResultFrame->Grid();
    ASSERT_EQ(grid.SelectedCount(), 1);
    EXPECT_EQ(grid.SelectedKey(0), 4);

    // Hiding the strip and maximising lays the side panel out again.
    Window.show();
    side->show();
    strip->hide();
    Window.showMaximized();
    EXPECT_FALSE(side->SearchBar->isVisibleTo(side));
    EXPECT_TRUE(side->ResultBar->isVisibleTo(side));
}

TEST_F(WindowFixture, CancelOnlySetsTheModalResult)
{
    Window.show();
    // The action stores the result and leaves the window open, so closing it is left to whoever
    // showed it.
    Window.ACancel->trigger();
    EXPECT_EQ(Window.result(), kIdCancel);
    EXPECT_TRUE(Window.isVisible());
}

// Writes "new" as the PDF, or fails before touching anything.
class FilePrinting : public NoPrinting
{
public:
    bool SaveDocumentToPDF(const TStringList&, const QByteArray& fileName, TPDFParams&,
                           bool) override
    {
        if (Fail)
            return false;
        // Writes a real file, because the batch looks on disk for names already taken. The name
        // arrives as UTF-8 bytes.
        AtomicWriteFile(QString::fromUtf8(fileName), "new");
        Written.append(QString::fromUtf8(fileName));
        return true;
    }
    void SignPDF(TPDFSignatureParams& params) override
    {
        // Counts down on each call: with 1, the first attempt throws and the second goes through.
        // Signed therefore lists only successful signatures.
        if (SignFailures-- > 0)
            throw Exception(u"Nie można podpisać"_s);
        Signed.append(params.OutputFileName);
    }
    bool Fail = false;
    int SignFailures = 0;
    QStringList Written;
    QStringList Signed;
};

class Prompts : public SignaturePrompts
{
public:
    bool AskSignature(Signature& signature) override
    {
        // The blanks around the name are deliberate: the test expects the stored name without
        // them.
        signature.CertificateFile = u" cert.p12 "_s;
        return true;
    }
    bool AskCertificatePassword(QString& password) override
    {
        // Counts how often the password was asked for, which shows whether a retry asks again.
        ++Asked;
        password = u"tajne"_s;
        return true;
    }
    int Asked = 0;
};

class InvoiceListWnd : public TObjectListBaseWndEx
{
public:
    InvoiceListWnd(UiServices& ui, PrintingServices& printing, QString folder)
        : TObjectListBaseWndEx(ui, printing), FFolder(std::move(folder))
    {}
    // Makes an object of type 1 with the id taken from the record's first field, the key.
    std::unique_ptr<TBasicDataObject> GetRecordObject(TSelectRecord& record) override
    {
        auto object = std::make_unique<TBasicDataObject>(std::uint16_t(1));
        object->SetId(record.ValueView(0).toUInt());
        return object;
    }
    void MakeObjectDocument(TBasicDataObject&, TScriptLines& lines) override
    {
        lines.append("<document/>");
    }
    void GetObjectPdfPath(TBasicDataObject&, QString& folder, QString& name) override
    {
        folder = FFolder;
        name = u"FA/1/2025"_s; // every row the same number: the batch numbers its own files
    }

private:
    QString FFolder;
};

TEST(BatchDocuments, SafeNamesNumberedRepeatsAndConsent)
{
    QTemporaryDir dir;
    ScriptedUi ui;
    FilePrinting printing;
    InvoiceListWnd window(ui, printing, dir.path());
    window.Query = Invoices(3);
    window.SelectResultFrame->Grid().Query = window.Query.get();
    window.SelectResultFrame->Grid().KeyColumnId = 1;
    window.ReloadResults();
    // The slashes of "FA/1/2025" would name folders, so the batch puts underscores in their place.
    // This is the file it will want to write.
    const QString old = dir.filePath(u"FA_1_2025.pdf"_s);
    AtomicWriteFile(old, "old");

    // A failed write keeps the file left from before; each row asks again, as none was written.
    printing.Fail = true;
    // One Yes for each of the three rows: nothing gets written, so each finds the same old file in
    // its way.
    for (int i = 0; i < 3; ++i)
        ui.AnswerMessage(kIdYes);
    window.OutputObjectDocuments(false, true, false);
    QFile kept(old);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "old");
    // Closed before the next batch replaces this file; on Windows an open handle can block that.
    kept.close();

    // The earlier file is asked about once; this batch's own name gets numbers.
    printing.Fail = false;
    ui.AnswerMessage(kIdYes);
    window.OutputObjectDocuments(false, true, false);
    EXPECT_EQ(printing.Written, (QStringList{old, dir.filePath(u"FA_1_2025 (1).pdf"_s),
                                             dir.filePath(u"FA_1_2025 (2).pdf"_s)}));
    // Three questions from the failed batch and one from this one.
    EXPECT_EQ(ui.Questions().size(), 4u);
    // The end of a batch must clear the busy mark and enable the window again.
    EXPECT_FALSE(window.BatchBusy);
    EXPECT_TRUE(window.isEnabled());

    // Signing: a failure offers retry.
    Prompts prompts;
    window.SignatureWnd = &prompts;
    // These values are shared by the whole process. They are emptied so that the batch has to go
    // to the prompts for them.
    PDFCertificateFile().clear();
    PDFCertificatePassword() = SecretBytes();
    printing.SignFailures = 1;
    // Answers are used in the order they are queued: the file is written before it is signed, so
    // the question about replacing it comes first.
    ui.AnswerMessage(kIdYes);   // replace the first file
    ui.AnswerMessage(kIdRetry); // the failed signature
    window.SelectResultFrame->Grid().SelectByKey(1);
    window.OutputObjectDocuments(true, true, true);
    EXPECT_EQ(printing.Signed, (QStringList{old}));
    EXPECT_EQ(prompts.Asked, 2); // a retry asks again: the password may have been the fault
    EXPECT_EQ(PDFCertificateFile(), u"cert.p12");
    PDFCertificatePassword() = SecretBytes();

    // No to the question ends the batch without writing.
    printing.Written.clear();
    ui.AnswerMessage(kIdNo);
    window.OutputObjectDocuments(false, true, false);
    EXPECT_TRUE(printing.Written.isEmpty());
}

} // namespace
