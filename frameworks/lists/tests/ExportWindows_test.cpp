// The export option windows: column check boxes kept or rebuilt, buttons, CSV options, and the
// report format and PDF parameter windows.
#include "CsvReportWnd.h"
#include "ListOutputSettings.h"
#include "PdfExportParamsWnd.h"
#include "PdfReportWnd.h"
#include "PrintReportFormatWnd.h"
#include "PrintReportWnd.h"

#include "ScriptedUi.h"
#include "SelectQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds a result without records whose columns have the given ids, in that order; the windows
// under test need just the headings.
TSelectResult Columns(std::initializer_list<int> ids)
{
    TSelectResult result;
    int i = 0;
    for (const int id : ids)
        result.InsertColumn(i++, std::uint32_t(id), 6, u"Kolumna %1"_s.arg(id));
    return result;
}

} // namespace

TEST(ExportWindows, ColumnChecksAreKeptForTheSameColumns)
{
    ScriptedUi ui;
    TCsvReportWnd window(ui);
    TSelectResult first = Columns({1, 2, 3});
    // Source is a plain pointer, so each result here is a local variable that outlives its use by
    // the window.
    window.Source = &first;
    window.HiddenColumns.Include(2);
    window.BuildColumnChecks(*window.GBColumns);
    // Three columns less the hidden one leave boxes for 1 and 3, both ticked at first.
    ASSERT_EQ(window.ColumnChecks.size(), 2u);
    EXPECT_EQ(window.GetCheckedCount(), 2);
    window.ColumnChecks[0]->setChecked(false);
    // The index counts ticked boxes only: with 1 unticked, position 0 is column 3. A position past
    // the end gives 0.
    EXPECT_EQ(window.GetCheckedColumnId(0), 3);
    EXPECT_EQ(window.GetCheckedColumnId(1), 0);

    // A different object with the same columns: the boxes are kept, so column 1 stays unticked.
    // What matters is the columns, not the address of the result.
    TSelectResult same = Columns({1, 2, 3});
    window.Source = &same;
    window.BuildColumnChecks(*window.GBColumns);
    EXPECT_FALSE(window.IsColumnChecked(1));
    // A changed set of columns rebuilds the boxes, all ticked: 1, 3 and 4 make three, and the
    // earlier unticking of 1 is gone.
    TSelectResult other = Columns({1, 3, 4});
    window.Source = &other;
    window.BuildColumnChecks(*window.GBColumns);
    EXPECT_EQ(window.GetCheckedCount(), 3);
    TLargeSet only;
    only.Include(4);
    // The set replaces the whole choice, so columns missing from it are unticked.
    window.SetCheckedColumns(only);
    EXPECT_TRUE(window.GetCheckedColumns().Contains(4));
    EXPECT_FALSE(window.GetCheckedColumns().Contains(1));
}

TEST(ExportWindows, SaveNeedsAColumnAndAFileName)
{
    ScriptedUi ui;
    TCsvReportWnd window(ui);
    TSelectResult result = Columns({1});
    window.Source = &result;
    window.BuildColumnChecks(*window.GBColumns);
    // Blanks alone do not count as a file name, so a ticked column is not enough to enable saving.
    window.EFile->setText(u"   "_s);
    EXPECT_FALSE(window.BSave->isEnabled());
    // The scripted answer has to be queued before the click that opens the dialog.
    ui.AnswerSaveFile(FileDialogResult{{u"/tmp/lista.csv"_s}, 1});
    window.SBFileClick();
    EXPECT_TRUE(window.BSave->isEnabled());
    EXPECT_EQ(window.GetFileName(), u"/tmp/lista.csv"_s);
    // The dialog asks before it lets a file be replaced.
    EXPECT_TRUE(ui.Questions().back().File.OverwritePrompt);
    EXPECT_EQ(ui.Questions().back().File.DefaultExt, u"csv"_s);
    // click() toggles the box and runs its handlers as a user's click would, so the button's state
    // is refreshed without an explicit call.
    window.ColumnChecks[0]->click();
    EXPECT_FALSE(window.BSave->isEnabled());
    EXPECT_TRUE(window.GetTitle().isEmpty());
}

TEST(ExportWindows, CsvOptions)
{
    ScriptedUi ui;
    TCsvReportWnd window(ui);
    EXPECT_EQ(window.GetFieldSeparator(), ',');
    window.RBOther->setChecked(true);
    // Choosing "other" and leaving it empty still yields a usable separator, the comma.
    window.EOther->clear();
    EXPECT_EQ(window.GetFieldSeparator(), ',');
    window.EOther->setText(u"|"_s);
    EXPECT_EQ(window.GetFieldSeparator(), '|');
    window.RBTabulator->setChecked(true);
    EXPECT_EQ(window.GetFieldSeparator(), '\t');
    EXPECT_EQ(window.GetDecimalSeparator(), ',');
    // The decimal sign defaults to the comma even when the field separator is one too; the second
    // entry is the point.
    window.CBDecimalSeparator->setCurrentIndex(1);
    EXPECT_EQ(window.GetDecimalSeparator(), '.');
}

TEST(ExportWindows, PdfParameters)
{
    TPdfExportParamsWnd window;
    window.PageWidth = 216;
    window.PageHeight = 297;
    window.Resolution = 1200;
    window.Landscape = true;
    // The public fields and the controls are separate: ShowValues copies fields to controls, and
    // BOKClick copies them back.
    window.ShowValues();
    // 216 × 297 matches no paper, so A4 is shown. 1200 is not offered, so no resolution is
    // selected, and OK then stores 600: confirming an untouched window can change the values.
    EXPECT_EQ(window.CBFormat->currentText(), u"A4"_s);
    EXPECT_EQ(window.CBResolution->currentIndex(), -1);
    EXPECT_TRUE(window.RBLandscape->isChecked());
    window.BOKClick();
    EXPECT_EQ(window.PageWidth, 210);
    EXPECT_EQ(window.PageHeight, 297);
    EXPECT_EQ(window.Resolution, 600);
    EXPECT_TRUE(window.Landscape);
    // Entry 6 is 216 × 279 and resolution entry 0 is 150, as read back below.
    window.CBFormat->setCurrentIndex(6);
    window.CBResolution->setCurrentIndex(0);
    window.RBPortrait->setChecked(true);
    window.BOKClick();
    EXPECT_EQ(window.PageWidth, 216);
    EXPECT_EQ(window.PageHeight, 279);
    EXPECT_EQ(window.Resolution, 150);
    EXPECT_FALSE(window.Landscape);
}

TEST(ExportWindows, ReportFormatThroughThePrintWindow)
{
    // The report settings are shared by the whole process, so the test resets them at both ends to
    // stay independent of the others.
    ResetListOutputSettings();
    ScriptedUi ui;
    TPrintReportFormatWnd format;
    TPrintReportWnd window(ui, format);
    // Sizes above the limit are cut to 20 rather than refused.
    format.SetFontSize(24);
    EXPECT_EQ(format.GetFontSize(), 20);
    format.SetFontName(u"No Such Font Anywhere"_s);
    EXPECT_TRUE(format.GetFontName().isEmpty());
    // "Domyślne" then "Anuluj": the settings stay as they were.
    SetReportMarginLeft(5);
    // The callback runs when BFormatClick opens the dialog, standing in for the user; its return
    // value is the dialog's result.
    ui.AnswerModal([](QDialog& dialog) {
        auto& f = dynamic_cast<TPrintReportFormatWnd&>(dialog);
        f.LoadDefaults();
        // The defaults went into the dialog's fields only, so rejecting it leaves the stored
        // margin at 5.
        EXPECT_EQ(f.GetMarginLeft(), 20);
        return int(QDialog::Rejected);
    });
    window.BFormatClick();
    EXPECT_EQ(GetReportMarginLeft(), 5);
    // Accepting stores all fields. The left margin is still 5 and not the 20 of the cancelled
    // dialog, so the format window must be refilled from the settings each time it opens.
    ui.AnswerModal([](QDialog& dialog) {
        dynamic_cast<TPrintReportFormatWnd&>(dialog).SetMarginTop(33);
        return int(QDialog::Accepted);
    });
    window.BFormatClick();
    EXPECT_EQ(GetReportMarginTop(), 33);
    EXPECT_EQ(GetReportMarginLeft(), 5);
    ResetListOutputSettings();

    // With no columns there is nothing to tick, so printing is disabled. A printout has no file,
    // hence the empty name.
    TSelectResult none = Columns({});
    window.Source = &none;
    window.BuildColumnChecks(*window.GBColumns);
    window.UpdateButtons();
    EXPECT_FALSE(window.BPrint->isEnabled());
    EXPECT_TRUE(window.GetFileName().isEmpty());
    EXPECT_FALSE(window.GetShowSaved());
}

// The designs' fonts can be chosen whether or not the machine has them under their own names:
// fontconfig prints them with their substitutes.
TEST(ExportWindows, ReportFormatOffersTheDesignFonts)
{
    TPrintReportFormatWnd format;
    for (const QString& name : {u"Arial"_s, u"Times New Roman"_s}) {
        format.SetFontName(name);
        EXPECT_EQ(format.GetFontName(), name);
    }
}

TEST(ExportWindows, PdfWindowActions)
{
    ResetListOutputSettings();
    ScriptedUi ui;
    TPrintReportFormatWnd format;
    TPdfExportParamsWnd params;
    TPdfReportWnd window(ui, format, params);
    // Preview is told apart from the window's other outcomes by the action number it leaves for
    // the caller.
    window.BPreview->click();
    EXPECT_EQ(window.PdfAction, 1);
    ui.AnswerModal([](QDialog& dialog) {
        auto& p = dynamic_cast<TPdfExportParamsWnd&>(dialog);
        // The reset settings reach the dialog before it opens, giving 600; accepting it writes the
        // orientation back to the shared settings.
        EXPECT_EQ(p.Resolution, 600);
        p.Landscape = true;
        return int(QDialog::Accepted);
    });
    window.BParamsClick();
    EXPECT_TRUE(GetPdfLandscape());
    ResetListOutputSettings();
}
