// The JPK_V7 creation end to end through its real windows, answered as a user would: the
// parameters window, the picker, the declaration window and the save dialog, for every schema
// version, form and scope; each file written is checked against its official schema.
#include "Book.h"
#include "JpkCommands.h"
#include "JpkV7AmountsFrame.h"
#include "JpkV7DeclarationWnd.h"
#include "JpkV7Gui.h"
#include "JpkV7OthersFrame.h"
#include "JpkV7ScopeFrm.h"
#include "JpkV7SelectItemsWnd.h"
#include "JpkV7SelectVatRecordsWnd.h"
#include "JpkV7WindowsTestSupport.h"
#include "ListFrameTestSupport.h"
#include "NewJpkV7Wnd.h"
#include "SchemaValidation.h"
#include "TaxationPeriodFrame.h"
#include "XsdLines.h"

#include "AppSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// The first index is the schema version from 0, the second the form: 0 for a monthly file, 1 for a
// quarterly one.
const char* const kSchemas[3][2] = {
    {"jpk/Schemat_JPK_V7M(1)_v1-2E.xsd", "jpk/Schemat_JPK_V7K(1)_v1-2E.xsd"},
    {"jpk/Schemat_JPK_V7M(2)_v1-0E.xsd", "jpk/Schemat_JPK_V7K(2)_v1-0E.xsd"},
    {"jpk/Schemat_JPK_V7M(3)_v1-0E.xsd", "jpk/Schemat_JPK_V7K(3)_v1-0E.xsd"},
};
// One year for each version, in the order of the rows above. The tests choose no version in the
// window: the year they set decides it.
const int kYears[] = {2021, 2023, 2027};

// One set of windows serves all the creations of a test, so each creation also shows that nothing
// of the one before it gets in the way.
class JpkV7Creation : public RecordListTest
{
protected:
    void SetUp() override
    {
        RecordListTest::SetUp();
        ASSERT_TRUE(FFolder.isValid());
        FSettings.CompanyVatid = u"1111111111"_s;
        FSettings.CompanyFirstName = u"Jan"_s;
        FSettings.CompanyLastName = u"Kowalski"_s;
        FSettings.CompanyBirthDate = EncodeDate(1980, 5, 1);
        FSettings.JpkV7Email = u"biuro@example.com"_s;
        FSettings.JpkV7TaxOffice = u"1471"_s;
        // Reads FYear when it is called, so a test can change the year between creations. The book
        // has no entries yet; LoadBooks adds them after the choice.
        FParameters.ReadBooks = [this] {
            auto books = std::make_unique<TBooksList>();
            TBook& book = *books->CreateItem();
            book.SetId(7);
            book.Year.SetValue(FYear);
            book.Company->FullName.SetAsString(u"Jan Kowalski"_s);
            return books;
        };
        FParameters.ReadEwBooks = [] { return std::make_unique<TEwBooksList>(); };
    }

    // Built anew for each creation from the windows the fixture keeps. The declaration windows go
    // in by version, V1 first, and an empty report is what the tests take for success.
    JpkV7GuiParts Parts()
    {
        JpkV7GuiParts parts{FUi, FParameters, FItems, FVatRecords, {}, {}, {}, {}, {}};
        parts.Declarations = {&FDeclaration1, &FDeclaration2, &FDeclaration3};
        parts.Results.ShowReport = [this](const QStringList& report, QWidget*) {
            FReport = report;
            return kIdOk;
        };
        parts.Results.ConfirmXml = [](const XsdLines&, QWidget*) { return kIdOk; };
        parts.LoadBooks = [this](TBooksList& books) {
            ASSERT_EQ(books.GetCount(), 1);
            EXPECT_EQ(books.GetItem(0)->Id(), 7u);
            FillJpkV7Book(*books.GetItem(0), FYear);
        };
        parts.SystemName = u"Ledgerline 26.0"_s;
        return parts;
    }

    // The parameters a user picks: the first quarter or March of the year, the scope.
    void AnswerParameters(int scope)
    {
        // Runs when the window is shown and reads FYear then, so the year has to be set before
        // Execute.
        FUi.AnswerModal([this, scope](QDialog& dialog) {
            auto& w = static_cast<TNewJpkV7Wnd&>(dialog);
            w.JpkV7ScopeFrame->SetValue(scope);
            // Has to come before the period is filled in: the scope decides whether the month or
            // the quarter fields are the ones to set.
            w.OnScopeChanged();
            TTaxationPeriodFrame& period = *w.TaxationPeriodFrame;
            if (period.IsQuarterly()) {
                period.EYearQ->setValue(FYear);
                period.CBQuarter->setCurrentIndex(0);
            } else {
                period.EYearM->setValue(FYear);
                period.CBMonth->setCurrentIndex(2);
            }
            EXPECT_TRUE(w.BCreate->isEnabled());
            w.BCreate->click();
            return dialog.result();
        });
    }
    // Accepts the picker as it opens, without touching a row. The cast goes to the common base, so
    // one answer serves whichever picker comes.
    void AnswerPicker()
    {
        FUi.AnswerModal([](QDialog& dialog) {
            auto& picker = static_cast<JpkV7PickerWnd&>(dialog);
            picker.BNext->click();
            return dialog.result();
        });
    }
    // click() toggles the box, so this counts on finding it unticked each time, even though the
    // same window has served an earlier scope.
    void AnswerDeclaration()
    {
        FUi.AnswerModal([](QDialog& dialog) {
            auto& w = static_cast<JpkV7DeclarationWnd&>(dialog);
            w.OthersFrame->CBPouczenia->click();
            w.BCreate->click();
            return dialog.result();
        });
    }

    TMySettings FSettings;
    int FYear = 2027;
    TNewJpkV7Wnd FParameters{FUi, FCalendar, FSettings};
    TJpkV7SelectItemsWnd FItems{FUi, FPrinting};
    TJpkV7SelectVatRecordsWnd FVatRecords{FUi, FPrinting};
    TJpkV7_v1_0_DeclarationWnd FDeclaration1{FUi};
    TJpkV7_v2_0_DeclarationWnd FDeclaration2{FUi};
    TJpkV7_v3_0_DeclarationWnd FDeclaration3{FUi};
    QTemporaryDir FFolder;
    QStringList FReport;
};

TEST_F(JpkV7Creation, EveryVersionFormAndScopeWritesAValidFile)
{
    // Twenty-four creations. The version is also used as an index from 0, so V1 has to stay 0.
    for (JpkV7Schema schema : {JpkV7Schema::V1, JpkV7Schema::V2, JpkV7Schema::V3})
        for (int scope = 1; scope <= 8; ++scope) {
            SCOPED_TRACE("version " + std::to_string(int(schema) + 1) + ", scope " +
                         std::to_string(scope));
            FYear = kYears[int(schema)];
            // Scopes 1 to 3 are monthly and 4 to 8 quarterly. Scope 5 of V2, for example, is
            // checked against kSchemas[1][1] and named for quarter 1 of 2023.
            const bool quarterly = scope >= 4;
            const QString name = JpkV7DefaultFileName(scope, quarterly ? 1 : 3, FYear);
            const QString path = FFolder.filePath(name);
            AnswerParameters(scope);
            AnswerPicker();
            // Only these scopes contain a declaration, so only they open its window; for the
            // others the queued answer would meet the wrong dialog.
            if (scope == 2 || scope == 3 || scope == 7 || scope == 8)
                AnswerDeclaration();
            FUi.AnswerSaveFile(FileDialogResult{{path}});
            FReport.clear();
            TJpkV7Gui gui(Parts());
            ASSERT_TRUE(gui.Execute(nullptr));
            EXPECT_TRUE(FReport.isEmpty()) << FReport.join(u'\n').toStdString();
            EXPECT_EQ(FUi.Questions().back().File.FileName, name);
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            EXPECT_TRUE(ValidatesAgainstSchema(
                bytes, QLatin1String(kSchemas[int(schema)][quarterly ? 1 : 0])));
            EXPECT_EQ(bytes.contains("<Deklaracja>"),
                      scope == 2 || scope == 3 || scope == 7 || scope == 8);
            // Both present or both absent: the confirmation goes only with a declaration.
            EXPECT_TRUE(bytes.contains("<Pouczenia>1</Pouczenia>") ==
                        bytes.contains("<Deklaracja>"));
            // The picker took everything: the March sale of the monthly file.
            if (scope == 1) {
                EXPECT_EQ(bytes.count("<SprzedazWiersz>"), 1);
            }
        }
    // The entries made in the settings stay for the next creation.
    EXPECT_EQ(FSettings.JpkV7TaxOffice, u"1471"_s);
    EXPECT_EQ(FSettings.JpkV7Email, u"biuro@example.com"_s);
}

// A whole-złoty position holds exactly what is typed: "12,5" is refused and "Dalej >>" stays on
// the declaration; "13" goes into the file, which its schema takes.
TEST_F(JpkV7Creation, TheDeclarationsFigureReachesTheFileAsTyped)
{
    // The year 2027 makes it V3, and scope 3 is a monthly file with a declaration, hence
    // kSchemas[2][0] below.
    FYear = kYears[2];
    const QString path = FFolder.filePath(u"JPK.xml"_s);
    AnswerParameters(3);
    AnswerPicker();
    FUi.AnswerModal([this](QDialog& dialog) {
        auto& w = static_cast<JpkV7DeclarationWnd&>(dialog);
        w.OthersFrame->CBPouczenia->click();
        QLineEdit& p39 = *w.InputTaxFrame->Edit("P_39");
        for (const char16_t* typed : {u"12,5", u"13"}) {
            TypeOver(p39, QString::fromUtf16(typed));
            FUi.AnswerMessage(kIdOk);
            w.BCreate->click();
            // The window stays open after "12,5", so the second pass types over the same field and
            // only then ends with result 1.
            EXPECT_EQ(w.result() == 1, QString::fromUtf16(typed) == u"13"_s)
                << QString::fromUtf16(typed).toStdString();
        }
        return dialog.result();
    });
    FUi.AnswerSaveFile(FileDialogResult{{path}});
    TJpkV7Gui gui(Parts());
    ASSERT_TRUE(gui.Execute(nullptr));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The exact element shows that the figure was neither rounded nor put together from the
    // refused text, which by its digits would read 125.
    EXPECT_TRUE(bytes.contains("<P_39>13</P_39>")) << bytes.toStdString();
    EXPECT_TRUE(ValidatesAgainstSchema(bytes, QLatin1String(kSchemas[2][0])));
}

} // namespace
