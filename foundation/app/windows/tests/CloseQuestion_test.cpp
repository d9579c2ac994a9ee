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
#include <QTableWidget>
#include <QTest>
#include <QTimer>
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
        for (QWidget* control :
             std::initializer_list<QWidget*>{Name, Paid, Kind, Count, Grid, Cancel})
            layout->addWidget(control);
        Name->setText(u"Koparka"_s);
        Kind->addItems({u"liniowa"_s, u"degresywna"_s});
        Grid->setRowCount(2);
        Grid->setColumnCount(2);
        Grid->setItem(0, 1, new QTableWidgetItem(u"10,00"_s));
        connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    }

    QLineEdit* Name = new QLineEdit;
    QCheckBox* Paid = new QCheckBox(u"Zapłacone"_s);
    QComboBox* Kind = new QComboBox;
    QSpinBox* Count = new QSpinBox;
    QTableWidget* Grid = new QTableWidget;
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
