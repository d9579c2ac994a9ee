// The CSV window over its run: what it shows from the configuration and what "Wykonaj" reads.
#include "CsvWnd.h"

#include "ProtocolTestModel.h"

#include "CsvExchangeUtility.h"
#include "ScriptedUi.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Dataexchange;

TEST(CsvWnd, ShowsTheConfigurationAndExports)
{
    QTemporaryDir dir;
    prototest::Fixture db;
    db.InsertClient(u"Alfa"_s, u"1"_s);
    TCsvExchangeUtility utility;
    // None of the window's named separators, so it has to select "other" and show the character in
    // the edit field.
    utility.FieldSeparator = '|';
    TCsvExchangeItem& item = utility.AddItem(prototest::kClient);
    item.QueryId = prototest::kClientsQuery;
    item.PossibleColumns.Insert(prototest::kNotes).Insert(prototest::kName);
    item.SelectColumn(prototest::kName);
    ScriptedUi ui;
    TCsvWnd window(ui);
    window.SetUtility(&utility);
    // Names the name column and leaves notes without a caption, so the list falls back to showing
    // the notes column's number. Both caption callbacks are set before FormShow, which fills the
    // controls from them.
    window.ColumnCaption = [](std::uint32_t id) {
        return id == prototest::kName ? u"Nazwa"_s : QString();
    };
    window.QueryCaption = [](std::uint32_t) { return u"Klienci"_s; };
    window.FormShow();
    EXPECT_EQ(window.CBDatabase->currentText(), u"Klienci"_s);
    EXPECT_TRUE(window.RBOther->isChecked());
    EXPECT_EQ(window.EOther->text(), u"|"_s);
    ASSERT_EQ(window.ColumnsList->count(), 2);
    EXPECT_EQ(window.ColumnsList->item(0)->text(), QString::number(prototest::kNotes));
    EXPECT_EQ(window.ColumnsList->item(1)->checkState(), Qt::Checked);
    EXPECT_FALSE(window.SBItemUp->isEnabled());
    EXPECT_EQ(window.CBImportMode->currentIndex(), -1);

    window.ColumnsList->setCurrentRow(1);
    // Calls the button's handler directly. Name goes from row 1 to row 0 and takes its check mark
    // with it, as the exported selection shows.
    window.SBItemUpClick();
    EXPECT_EQ(window.ColumnsList->item(0)->text(), u"Nazwa"_s);
    EXPECT_EQ(window.ColumnsList->currentRow(), 0); // the selection follows the column
    window.EFile->setText(dir.filePath(u"k.csv"_s));
    // Queued before the click because the export ends with a message that needs an answer.
    ui.AnswerMessage(kIdOk);
    window.BExecuteClick();
    // Notes is listed but unchecked, so it stays out of the selection.
    EXPECT_EQ(item.SelectedColumns, (std::vector<std::uint32_t>{prototest::kName}));
    EXPECT_TRUE(QFile::exists(dir.filePath(u"k.csv"_s)));

    // Importing without a chosen method is refused; nothing is preselected.
    window.CBOperationType->setCurrentIndex(1);
    // Changing the index from code is not a user's choice, for which Qt reserves the activated
    // signal, so the test runs the selection handler itself.
    window.CBOperationTypeSelect();
    EXPECT_EQ(window.CBImportMode->currentIndex(), -1);
    EXPECT_TRUE(window.CBImportMode->isEnabled());
    ui.AnswerMessage(kIdOk);
    window.BExecuteClick();
    EXPECT_EQ(ui.Questions().back().Text, u"Nie wybrano metody importu."_s);
    // The one client inserted at the start is still the only one: the refusal came before any
    // import.
    EXPECT_EQ(db.Store.GetObjectCount(prototest::kClient), 1);
}
