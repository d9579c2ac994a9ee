// The CSV window's run: input checks, the required-columns question, the import question and the
// file both ways.
#include "CsvExchangeRun.h"

#include "ProtocolTestModel.h"

#include "CsvExchangeUtility.h"
#include "CsvFile.h"
#include "ScriptedUi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Dataexchange;
using Outcome = CsvExchangeRun::Outcome;
using Direction = CsvExchangeRun::Direction;

namespace {

// One client item wired to a run, a scripted user interface and a temporary folder. The
// constructor body runs after every member is built, so it can fill the utility and then let the
// run read it.
struct RunSetup
{
    RunSetup()
    {
        TCsvExchangeItem& item = Utility.AddItem(prototest::kClient);
        item.QueryId = prototest::kClientsQuery;
        // The possible order is notes, then name, and name alone is selected. After ChooseItem the
        // run therefore lists notes unchecked at index 0 and name checked at index 1, which the
        // tests rely on.
        item.PossibleColumns.Insert(prototest::kNotes).Insert(prototest::kName);
        item.SelectColumn(prototest::kName);
        Run.ReadFormat();
        Run.ChooseItem(0);
        // The padding is deliberate: the export test reads the file back through FileName after
        // Execute, which works only if the run stores the trimmed path there.
        Run.FileName = u"  "_s + Dir.filePath(u"klienci.csv"_s) + u" "_s;
    }
    QTemporaryDir Dir;
    prototest::Fixture Db;
    TCsvExchangeUtility Utility;
    ScriptedUi Ui;
    // Declared last because it is built from Utility and Ui; members are destroyed in reverse
    // order, so both outlive it.
    CsvExchangeRun Run{Utility, Ui};
};

} // namespace

TEST(CsvExchangeRun, InputErrorsChangeNothing)
{
    RunSetup s;
    // A value the run would not write itself. Finding it unchanged at the end shows that a refused
    // run does not copy its settings into the utility.
    s.Utility.FieldSeparator = ':';
    // Index 1 is the name, the one checked column, so no column is left and the column check fails
    // first.
    s.Run.Columns[1].Checked = false;
    // One answer for each of the four refused runs below; the count of questions at the end
    // confirms one message per refusal.
    for (int i = 0; i < 4; ++i)
        s.Ui.AnswerMessage(kIdOk);
    EXPECT_EQ(s.Run.Execute(), Outcome::InputError);
    EXPECT_EQ(s.Run.ErrorFocus, CsvExchangeRun::Focus::Columns);
    // Each step repairs the previous error and plants the next, so the focus moves from columns to
    // separator, file and import method.
    s.Run.Columns[0].Checked = true;
    s.Run.FieldSeparator = CsvExchangeRun::Separator::Other;
    s.Run.OtherSeparator.clear();
    EXPECT_EQ(s.Run.Execute(), Outcome::InputError);
    EXPECT_EQ(s.Run.ErrorFocus, CsvExchangeRun::Focus::OtherSeparator);
    s.Run.OtherSeparator = u";"_s;
    s.Run.FileName = u"   "_s;
    EXPECT_EQ(s.Run.Execute(), Outcome::InputError);
    EXPECT_EQ(s.Run.ErrorFocus, CsvExchangeRun::Focus::File);
    // Importing needs a method chosen by the user: nothing is preselected.
    s.Run.FileName = u"x.csv"_s;
    s.Run.OperationType = Direction::Import;
    EXPECT_EQ(s.Run.ImportModeIndex, -1);
    EXPECT_EQ(s.Run.Execute(), Outcome::InputError);
    EXPECT_EQ(s.Run.ErrorFocus, CsvExchangeRun::Focus::ImportMode);
    EXPECT_EQ(s.Ui.Questions().size(), 4u);
    EXPECT_EQ(s.Utility.FieldSeparator, ':');
    // Notes was checked in the run meanwhile, yet the item still has its original selection.
    EXPECT_EQ(s.Utility.GetItem(0)->SelectedColumns,
              (std::vector<std::uint32_t>{prototest::kName}));
}

TEST(CsvExchangeRun, ExportThenImportInTheChosenOrder)
{
    RunSetup s;
    // The name holds the separator and quotes, and the notes hold a line break, so one row
    // exercises quoting, quote doubling and flattening.
    s.Db.InsertClient(u"Łuk; \"Pierwszy\""_s, u"1"_s, u"uwaga\r\ndruga"_s);
    s.Db.InsertClient(u"Drugi"_s, u"2"_s);
    // Columns follow the possible order; the selected one is checked.
    ASSERT_EQ(s.Run.Columns.size(), 2u);
    EXPECT_EQ(s.Run.Columns[0].Id, prototest::kNotes);
    EXPECT_FALSE(s.Run.Columns[0].Checked);
    s.Run.Columns[0].Checked = true;
    // Name moves ahead of notes, and the export below has to follow that order. The next swap
    // names index 2 of a two-element list and is refused.
    ASSERT_TRUE(s.Run.SwapColumns(0, 1));
    EXPECT_FALSE(s.Run.SwapColumns(1, 2));
    s.Run.FieldSeparator = CsvExchangeRun::Separator::Other;
    s.Run.OtherSeparator = u";"_s; // behaves like the semicolon
    ASSERT_EQ(s.Run.Execute(), Outcome::Done);
    EXPECT_EQ(s.Utility.FieldSeparator, ';');
    EXPECT_EQ(s.Utility.GetItem(0)->SelectedColumns,
              (std::vector<std::uint32_t>{prototest::kName, prototest::kNotes}));
    const QString path = s.Run.FileName;
    // The file ends with a line break, which the loader reports as a last empty line. "Drugi;" is
    // the second client with empty notes.
    EXPECT_EQ(
        LoadCsvLines(path),
        (QByteArrayList{"Nazwa;Uwagi", "\"Łuk; \"\"Pierwszy\"\"\";uwaga druga", "Drugi;", ""}));
    // Where the file went.
    ASSERT_EQ(s.Ui.Notices().size(), 1);
    EXPECT_TRUE(s.Ui.Notices().back().contains(QDir::toNativeSeparators(path)));

    // Back in, replacing everything: asked first, then reported.
    int refreshed = 0;
    s.Run.OnImported = [&] { ++refreshed; };
    s.Run.OperationType = Direction::Import;
    s.Run.ImportModeIndex = 0;
    // Declining the replace question stops the run before anything is deleted: both clients are
    // still stored.
    s.Ui.AnswerMessage(kIdNo);
    EXPECT_EQ(s.Run.Execute(), Outcome::Stopped);
    EXPECT_EQ(s.Db.Store.GetObjectCount(prototest::kClient), 2);
    // Yes accepts replacing the data, and OK closes the report that follows the import.
    s.Ui.AnswerMessage(kIdYes);
    s.Ui.AnswerMessage(kIdOk);
    EXPECT_EQ(s.Run.Execute(), Outcome::Done);
    // The declined run did not call OnImported; the count comes from the completed one alone.
    EXPECT_EQ(refreshed, 1);
    // The list index counts from zero and the utility's mode from one, so index 0 arrives as mode
    // 1.
    EXPECT_EQ(s.Utility.ImportMode, 1u);
    // Both rows lack a NIP, so the server takes them for one client.
    EXPECT_TRUE(s.Ui.Questions().back().Text.contains(u'1'));
}

TEST(CsvExchangeRun, RequiredColumnsAreCheckedBeforeAnyImport)
{
    RunSetup s;
    s.Run.OperationType = Direction::Import;
    s.Run.ImportModeIndex = 1;
    // Replaces the list so that name, which the import requires, is present but unchecked. That
    // raises the required-columns question.
    s.Run.Columns = {{prototest::kNotes, true}, {prototest::kName, false}};
    s.Ui.AnswerMessage(kIdNo);
    EXPECT_EQ(s.Run.Execute(), Outcome::Stopped);
    EXPECT_FALSE(s.Run.Columns[1].Checked);
    // Accepting ticks the missing column and ends the run with ColumnsCorrected. Nothing is
    // imported until Execute is called again, which gives the user a look at the new choice.
    s.Ui.AnswerMessage(kIdYes);
    EXPECT_EQ(s.Run.Execute(), Outcome::ColumnsCorrected);
    EXPECT_TRUE(s.Run.Columns[1].Checked);
    EXPECT_EQ(s.Db.Store.GetObjectCount(prototest::kClient), 0);

    // A file that cannot be read is reported and nothing is sent.
    s.Ui.AnswerMessage(kIdYes);
    s.Ui.AnswerMessage(kIdOk);
    EXPECT_EQ(s.Run.Execute(), Outcome::Stopped);
    EXPECT_EQ(s.Ui.Questions().back().Flags & MessageFlags::kIconMask, MessageFlags::kIconError);
}

TEST(CsvExchangeRun, ItemsThatGoOneWayForceTheDirection)
{
    RunSetup s;
    s.Utility.GetItem(0)->CanExport = false;
    // The direction is settled when an item is chosen, so the same item is chosen again after each
    // change of its flags.
    s.Run.ChooseItem(0);
    EXPECT_EQ(s.Run.OperationType, Direction::Import);
    EXPECT_FALSE(s.Run.CanChooseDirection());
    s.Utility.GetItem(0)->CanExport = true;
    s.Utility.GetItem(0)->CanImport = false;
    s.Run.ChooseItem(0);
    EXPECT_EQ(s.Run.OperationType, Direction::Export);
}

TEST(CsvFile, LinesAndByteOrderMark)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"a.csv"_s);
    struct Case
    {
        QByteArray bytes;
        QByteArrayList lines;
    };
    // CR LF counts as one break, and a lone CR or LF also ends a line. A break at the end adds an
    // empty last line, and an empty file yields one empty line. The byte order mark is dropped
    // when text follows, but a file holding nothing else keeps it.
    const Case cases[] = {
        {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"a\r\n", {"a", ""}},
        {"\xEF\xBB\xBF", {"\xEF\xBB\xBF"}},
        {"\xEF\xBB\xBFx", {"x"}},
        {"", {""}},
    };
    for (const Case& c : cases) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        // Closing flushes the buffered bytes; otherwise the loader could open the file before they
        // reach it.
        file.close();
        EXPECT_EQ(LoadCsvLines(path), c.lines);
    }
    EXPECT_THROW(LoadCsvLines(dir.filePath(u"missing.csv"_s)), EFOpenError);
}
