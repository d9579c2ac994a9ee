#include "BaseForm.h"
#include "CloseQuestion.h"

#include "QtUiServices.h"
#include "ScriptedUi.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A window of one control of each kind, with an Anuluj button that leaves as the window's own
// handler makes it.
class Form : public TBaseForm
{
public:
    explicit Form(UiServices& ui) : TBaseForm(ui)
    {
        auto* layout = new QVBoxLayout(this);
        for (QWidget* control : std::initializer_list<QWidget*>{Name, Paid, Kind, Count, Grid, Tree,
                                                                Pages, Shown, Cancel})
            layout->addWidget(control);
        for (const QString& page : {u"Ogólne"_s, u"Plan"_s}) {
            auto* field = new QLineEdit(page);
            Pages->addTab(field, page);
        }
        Shown->addItems({u"Nowak"_s, u"Kowalska"_s});
        TCloseQuestion::MarkViewOnly(*Shown);
        Name->setText(u"Koparka"_s);
        Kind->addItems({u"liniowa"_s, u"degresywna"_s});
        Grid->setRowCount(2);
        Grid->setColumnCount(2);
        Grid->setItem(0, 1, new QTableWidgetItem(u"10,00"_s));
        // Folded: its rows below the top are out of view.
        auto* group = new QTreeWidgetItem(Tree, {u"Środki trwałe"_s});
        new QTreeWidgetItem(group, {u"Koparka"_s, u"10,00"_s});
        Tree->setColumnCount(2);
        connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    }

    QLineEdit* Name = new QLineEdit;
    QCheckBox* Paid = new QCheckBox(u"Zapłacone"_s);
    QComboBox* Kind = new QComboBox;
    QSpinBox* Count = new QSpinBox;
    QTableWidget* Grid = new QTableWidget;
    QTreeWidget* Tree = new QTreeWidget;
    QTabWidget* Pages = new QTabWidget;
    // Whose figures are in view.
    QComboBox* Shown = new QComboBox;
    QPushButton* Cancel = new QPushButton(u"Anuluj"_s);
};

struct Way
{
    const char* Name;
    std::function<void(Form&)> Take;
};

const Way kWays[] = {
    {"Esc", [](Form& form) { QTest::keyClick(form.Name, Qt::Key_Escape); }},
    {"×", [](Form& form) { form.close(); }},
};

struct Edit
{
    const char* Name;
    std::function<void(Form&)> Make;
};

// What a user changes, each kind of control; a figure the window works out counts as well.
const Edit kEdits[] = {
    {"typed text", [](Form& f) { QTest::keyClicks(f.Name, u" CAT"_s); }},
    {"check box", [](Form& f) { QTest::mouseClick(f.Paid, Qt::LeftButton, {}, QPoint(6, 6)); }},
    {"combo box", [](Form& f) { f.Kind->setCurrentIndex(1 - f.Kind->currentIndex()); }},
    {"spin box", [](Form& f) { f.Count->stepBy(3); }},
    {"grid cell", [](Form& f) { f.Grid->item(0, 1)->setText(f.Grid->item(0, 1)->text() + u'0'); }},
    {"row added", [](Form& f) { f.Grid->setRowCount(f.Grid->rowCount() + 1); }},
    {"tree row below the top",
     [](Form& f) {
         QTreeWidgetItem* row = f.Tree->topLevelItem(0)->child(0);
         row->setText(1, row->text(1) + u'0');
     }},
    {"tree row added below the top",
     [](Form& f) { new QTreeWidgetItem(f.Tree->topLevelItem(0)->child(0), {u"Łyżka"_s}); }},
    {"cell in the typing",
     [](Form& f) {
         QTableWidgetItem* cell = f.Grid->item(0, 1);
         f.Grid->openPersistentEditor(cell);
         auto* editor = qobject_cast<QLineEdit*>(f.Grid->indexWidget(f.Grid->indexFromItem(cell)));
         ASSERT_NE(editor, nullptr);
         QTest::keyClicks(editor, u"1,234"_s);
     }},
    {"field on another page", [](Form& f) { QTest::keyClicks(f.Pages->widget(1), u"7"_s); }},
};

// What a user does that changes what the window shows, not what it holds.
const Edit kLooks[] = {
    {"page turned to and back",
     [](Form& f) {
         f.Pages->setCurrentIndex(1);
         f.Pages->setCurrentIndex(0);
     }},
    {"page left turned to", [](Form& f) { f.Pages->setCurrentIndex(1); }},
    {"check box put back",
     [](Form& f) {
         for (int twice = 0; twice < 2; ++twice)
             QTest::mouseClick(f.Paid, Qt::LeftButton, {}, QPoint(6, 6));
     }},
    {"another choice in view", [](Form& f) { f.Shown->setCurrentIndex(1); }},
};

class CloseQuestionTest : public testing::Test
{
protected:
    void Open()
    {
        FForm.show();
        QApplication::processEvents();
    }

    ScriptedUi FUi;
    Form FForm{FUi};
};

TEST_F(CloseQuestionTest, AnUnchangedWindowGoesAtOnce)
{
    for (const Way& way : kWays) {
        Open();
        way.Take(FForm);
        EXPECT_FALSE(FForm.isVisible()) << way.Name;
    }
    EXPECT_TRUE(FUi.Questions().empty());
}

// Each change, left by each key: "Nie" (the default) keeps the window with the change, "Tak"
// drops it; the next opening starts from what it then shows.
TEST_F(CloseQuestionTest, EveryChangeAsksWithNieByDefault)
{
    for (const Edit& edit : kEdits)
        for (const Way& way : kWays) {
            const std::string what = std::string(edit.Name) + " / " + way.Name;
            const std::size_t before = FUi.Questions().size();
            Open();
            edit.Make(FForm);
            const QStringList shown = TCloseQuestion::FieldValues(FForm);
            FUi.AnswerMessage(kIdNo);
            way.Take(FForm);
            ASSERT_EQ(FUi.Questions().size(), before + 1) << what;
            const ScriptedUi::Asked asked = FUi.Questions().back();
            EXPECT_EQ(asked.Text, TCloseQuestion::kWindowQuestion) << what;
            EXPECT_EQ(LayoutOfMessageBox(asked.Flags).Default, kIdNo) << what;
            EXPECT_TRUE(FForm.isVisible()) << what;
            EXPECT_EQ(TCloseQuestion::FieldValues(FForm), shown) << what;
            FUi.AnswerMessage(kIdYes);
            way.Take(FForm);
            EXPECT_FALSE(FForm.isVisible()) << what;
            Open();
            way.Take(FForm);
            EXPECT_FALSE(FForm.isVisible()) << what << ": reopened unchanged";
            EXPECT_EQ(FUi.Questions().size(), before + 2) << what;
        }
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

TEST_F(CloseQuestionTest, WhatOnlyShowsOtherwiseAsksNothing)
{
    for (const Edit& look : kLooks)
        for (const Way& way : kWays) {
            Open();
            look.Make(FForm);
            way.Take(FForm);
            EXPECT_FALSE(FForm.isVisible()) << look.Name << " / " << way.Name;
            FForm.Pages->setCurrentIndex(0);
            FForm.Shown->setCurrentIndex(0);
        }
    EXPECT_TRUE(FUi.Questions().empty());
}

// Where the window tells what it would store, that decides: a text it stores nothing of asks
// nothing, a change to what it stores asks, shown or not; a text in the typing asks whatever it
// stores.
TEST_F(CloseQuestionTest, WhatWouldBeStoredDecides)
{
    QByteArray stored = "Koparka";
    FForm.CloseQuestion().SetStoredForm([&stored] { return stored; });
    Open();
    QTest::keyClicks(FForm.Name, u" CAT"_s);
    FForm.close();
    EXPECT_FALSE(FForm.isVisible()) << "shown only";
    EXPECT_TRUE(FUi.Questions().empty());

    Open();
    stored = "Koparka CAT";
    FUi.AnswerMessage(kIdNo);
    FForm.close();
    EXPECT_TRUE(FForm.isVisible()) << "stored otherwise";
    EXPECT_EQ(FUi.Questions().size(), 1u);
    FForm.CloseQuestion().TakeSnapshot();

    QTableWidgetItem* cell = FForm.Grid->item(0, 1);
    FForm.Grid->openPersistentEditor(cell);
    auto* editor =
        qobject_cast<QLineEdit*>(FForm.Grid->indexWidget(FForm.Grid->indexFromItem(cell)));
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, u"5"_s);
    FUi.AnswerMessage(kIdYes);
    FForm.close();
    EXPECT_FALSE(FForm.isVisible()) << "in the typing";
    EXPECT_EQ(FUi.Questions().size(), 2u);
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// Anuluj does what the window makes of it; a change stored without closing, a change put back
// and a window that stores each change as made leave nothing to ask about; a window's own
// wording is asked instead of the window question.
TEST_F(CloseQuestionTest, WhatLeavesNothingToAsk)
{
    Open();
    QTest::keyClicks(FForm.Name, u"x"_s);
    QTest::mouseClick(FForm.Cancel, Qt::LeftButton);
    EXPECT_FALSE(FForm.isVisible());

    Open();
    QTest::keyClicks(FForm.Name, u"y"_s);
    FForm.CloseQuestion().TakeSnapshot();
    QTest::keyClick(FForm.Name, Qt::Key_Escape);
    EXPECT_FALSE(FForm.isVisible()) << "stored";

    Open();
    const QString before = FForm.Name->text();
    QTest::keyClicks(FForm.Name, u"z"_s);
    QTest::keyClick(FForm.Name, Qt::Key_Backspace);
    ASSERT_EQ(FForm.Name->text(), before);
    FForm.close();
    EXPECT_FALSE(FForm.isVisible()) << "typed and taken back";
    EXPECT_TRUE(FUi.Questions().empty());

    Open();
    FForm.CloseQuestion().SetText(u"Na pewno zamknąć wpis bez zapisywania?"_s);
    FForm.Paid->setChecked(!FForm.Paid->isChecked());
    FUi.AnswerMessage(kIdYes);
    FForm.close();
    ASSERT_EQ(FUi.Questions().size(), 1u);
    EXPECT_EQ(FUi.Questions().back().Text, u"Na pewno zamknąć wpis bez zapisywania?"_s);

    Open();
    FForm.CloseQuestion().SetDropsNothing();
    FForm.Paid->setChecked(!FForm.Paid->isChecked());
    FForm.close();
    EXPECT_FALSE(FForm.isVisible());
    EXPECT_EQ(FUi.Questions().size(), 1u);
}

// The box a user meets: Enter, hurried, answers its default "Nie" and the typed work stays.
TEST(CloseQuestionBox, EnterKeepsTheTypedWork)
{
    QtUiServices ui(u"Test"_s);
    Form form(ui);
    form.show();
    QApplication::processEvents();
    QTest::keyClicks(form.Name, u" CAT"_s);
    bool met = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        met = true;
        EXPECT_EQ(box->text(), TCloseQuestion::kWindowQuestion);
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
        box->grab().save(QDir::temp().filePath(u"lg-close-question.png"_s));
        QTest::keyClick(box, Qt::Key_Return);
    });
    QTest::keyClick(form.Name, Qt::Key_Escape);
    EXPECT_TRUE(met);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.Name->text(), u"Koparka CAT"_s);
}

} // namespace
