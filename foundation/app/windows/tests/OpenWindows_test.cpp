#include "BaseForm.h"
#include "OpenWindows.h"

#include "ScriptedUi.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A window that edits a text it was lent: typing writes into it at once, and the window's own
// cancel puts back what it held at the opening. Anuluj leaves by that cancel, as its handler
// makes it.
class LentTextForm : public TBaseForm
{
public:
    LentTextForm(UiServices& ui, QString& lent, QWidget* parent = nullptr)
        : TBaseForm(ui, parent), FLent(lent)
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(Name);
        layout->addWidget(Cancel);
        Cancel->setObjectName(u"BCancel"_s);
        connect(Name, &QLineEdit::textEdited, this, [this](const QString& text) { FLent = text; });
        connect(Cancel, &QPushButton::clicked, this, [this] { done(2); });
    }

    void Open()
    {
        FAtOpening = FLent;
        Name->setText(FLent);
        show();
        QApplication::processEvents();
    }

    QLineEdit* Name = new QLineEdit;
    QPushButton* Cancel = new QPushButton(u"Anuluj"_s);

protected:
    void CancelEdits() override { FLent = FAtOpening; }

private:
    QString& FLent;
    QString FAtOpening;
};

struct Way
{
    const char* Name;
    int Asked; // the questions the way asks
    std::function<void(LentTextForm&)> Take;
};

// Anuluj asks nothing; Esc, the close box and the program's close ask once.
const Way kWays[] = {
    {"Anuluj", 0, [](LentTextForm& f) { QTest::mouseClick(f.Cancel, Qt::LeftButton); }},
    {"Esc", 1, [](LentTextForm& f) { QTest::keyClick(f.Name, Qt::Key_Escape); }},
    {"×", 1, [](LentTextForm& f) { f.close(); }},
    {"the program's close", 1, [](LentTextForm&) { LeaveOpenWindows(); }},
};

// Every way out leaves the lent text as Anuluj leaves it: "Tak" runs the window's own cancel,
// "Nie" keeps the window and what was typed, the text still written through.
TEST(LeavingAWindow, EveryWayOutPutsBackWhatAnulujPutsBack)
{
    ScriptedUi ui;
    QString lent = u"Koparka"_s;
    LentTextForm form(ui, lent);
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.Name);
        form.Open();
        QTest::keyClicks(form.Name, u" CAT"_s);
        ASSERT_EQ(lent, u"Koparka CAT"_s);
        if (way.Asked) {
            ui.AnswerMessage(kIdNo);
            way.Take(form);
            EXPECT_TRUE(form.isVisible());
            EXPECT_EQ(form.Name->text(), u"Koparka CAT"_s);
            EXPECT_EQ(lent, u"Koparka CAT"_s);
            ui.AnswerMessage(kIdYes);
        }
        const std::size_t before = ui.Questions().size();
        way.Take(form);
        EXPECT_EQ(ui.Questions().size(), before + (way.Asked ? 1 : 0));
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(lent, u"Koparka"_s);
    }
    // Accepted, the window keeps what was typed.
    form.Open();
    QTest::keyClicks(form.Name, u"!"_s);
    form.accept();
    EXPECT_EQ(lent, u"Koparka!"_s);
    EXPECT_TRUE(ui.ScriptUsedUp());
}

// The program's close reaches every open window, wherever it is: one opened over another (owned
// by it), one in the main window's area, one on its own. A window opened over another is asked
// before the one it was opened from; "Nie" in any stops the close there, with that window, its
// typed work and every window not yet left still open.
TEST(LeavingAWindow, TheProgramsCloseAsksEveryOpenWindowOwnedOnesFirst)
{
    ScriptedUi ui;
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    main.show();
    QString listText = u"lista"_s, itemText = u"pozycja"_s, ownText = u"osobne"_s,
            areaText = u"w obszarze"_s;
    auto* list = new LentTextForm(ui, listText, &main);
    auto* item = new LentTextForm(ui, itemText, list);
    LentTextForm own(ui, ownText);
    auto* inArea = new LentTextForm(ui, areaText);
    area->addSubWindow(inArea)->show();
    for (LentTextForm* form : {list, item, &own, inArea})
        form->Open();
    QTest::keyClicks(item->Name, u"2"_s);
    QTest::keyClicks(own.Name, u"3"_s);

    const QList<TBaseForm*> order = OpenWindowsTopFirst();
    ASSERT_EQ(order.size(), 4);
    EXPECT_LT(order.indexOf(item), order.indexOf(list));

    // "Nie" over the window owned by the list: nothing is left.
    ui.AnswerMessage(kIdNo);
    EXPECT_FALSE(LeaveOpenWindows());
    EXPECT_EQ(ui.Questions().size(), 1u);
    for (LentTextForm* form : {list, item, &own})
        EXPECT_TRUE(form->isVisible()) << form->Name->text().toStdString();
    EXPECT_TRUE(inArea->parentWidget()->isVisible());
    EXPECT_EQ(item->Name->text(), u"pozycja2"_s);
    EXPECT_EQ(itemText, u"pozycja2"_s);

    // "Tak" to both windows with typed work: every window goes, each by its own cancel.
    ui.AnswerMessage(kIdYes);
    ui.AnswerMessage(kIdYes);
    EXPECT_TRUE(LeaveOpenWindows());
    EXPECT_EQ(ui.Questions().size(), 3u);
    EXPECT_TRUE(OpenWindowsTopFirst().isEmpty());
    EXPECT_EQ(itemText, u"pozycja"_s);
    EXPECT_EQ(ownText, u"osobne"_s);
    EXPECT_TRUE(ui.ScriptUsedUp());
}

} // namespace
