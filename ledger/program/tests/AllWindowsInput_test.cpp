// Every window the program opens, reached as a user reaches it (the main window's commands, then
// each window's buttons and commands that lead on, the first row of its lists, its step on to the
// next window, and the windows it shows without waiting for them), in a company with a book, a
// lump-sum record and their open months with an entry each: each number and date field refuses what
// it cannot hold, with the reason beside it, and no accepting action goes on past such a text. No
// window is named, so a window added later is walked too.
#include "ApplicationWindows.h"
#include "FeatureActions.h"
#include "LG1260VR26.h"
#include "MainActions.h"
#include "ShellTestSupport.h"
#include "TypedFieldsCheck.h"

#include "AppSettings.h"
#include "BookWndLogic.h"
#include "EwBook.h"
#include "EwBookItem.h"
#include "ProgramServices.h"
#include "ScriptedUi.h"
#include "ShellServices.h"
#include "StorageTestSupport.h"
#include "XDI.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QHeaderView>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSet>
#include <QTest>

#include <functional>
#include <iostream>

using namespace Qt::StringLiterals;

namespace {

// A user who answers every question with its Escape answer (No, Cancel), but the questions of a
// step he takes on with its first (Yes, OK), cancels every file dialog and opens nothing outside;
// each modal window is handed to the walk.
class WalkingUi : public ScriptedUi
{
public:
    std::function<int(QDialog&)> Modal;
    bool GoingOn = false;
    int RunModal(QDialog& dialog) override { return Modal ? Modal(dialog) : QDialog::Rejected; }
    int MessageBox(const QString& text, unsigned flags, const QString& = {}) override
    {
        Messages << text;
        const MessageBoxLayout layout = LayoutOfMessageBox(flags);
        return GoingOn ? layout.Buttons.front() : layout.Escape;
    }
    std::optional<FileDialogResult> OpenFile(const FileDialogRequest&) override { return {}; }
    std::optional<FileDialogResult> SaveFile(const FileDialogRequest&) override { return {}; }
    std::optional<QString> SelectFolder(const QString&, const QString&) override { return {}; }
    bool InformWithAction(const QString&, const QString&, const QString& = {}) override
    {
        return false;
    }
    bool ShellOpen(const QString&) override { return false; }
    QStringList Messages;
};

// The main window's commands that open no window of the program: the calculators are programs
// of their own (their test walks them), the rest leave, switch the view or open the help.
bool OpensAWindow(const MainActionDef& def)
{
    static const QSet<QString> others{u"AExit"_s, u"ASimpleView"_s, u"AAdvancedView"_s, u"AHelp"_s};
    return QStringView(def.Category) != u"Calcs" && !others.contains(QString::fromUtf16(def.Name));
}

// The commands and buttons of a window that may lead to further windows: all but those that
// destroy, accept or leave, print or export, or reach outside the program.
bool LeadsOn(const QString& name)
{
    static const QRegularExpression command(u"^(A|B|pop)[A-Z]"_s);
    static const QRegularExpression other(
        u"Delete|Remove|Clear|Print|Pdf|PDF|Preview|Export|Csv|CSV|Xls|XLS|Html|HTML|Close|Cancel|"
        u"Exit|Help|Send|Import|Download|Upload|Restore|Backup|OK|Ok|Save|Next|Create|Calc|Settle|"
        u"Accept|Refresh|Select|Pick|Filter|Search|Up$|Down$|Connect|Login|Verify|Check|Online|"
        u"Fetch|Mail|OpenFile|Folder|Browse|Shell|Www|Link"_s);
    return command.match(name).hasMatch() && !other.match(name).hasMatch();
}

constexpr int kDepth = 4;

class AllWindowsInput : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        LoadProgramLanguage();
        UseLedgerFactory();
        RegisterFeatureActions();
    }

    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        SetShellUi(&Ui);
        RecreateSettings();
        Settings().ShowWelcomeScreen = Settings().ShowFVHint = Settings().ShowTRHint = false;
        // A company whose declarations and files can be made: the steps that lead on go on.
        TMySettings& company = Settings();
        company.CompanyFirstName = u"Jan"_s;
        company.CompanyLastName = u"Kowalski"_s;
        company.CompanyFullName = u"Firma"_s;
        company.CompanyVatid = u"5260250274"_s;
        company.CompanyEmail = company.JpkV7Email = u"jan@example.com"_s;
        company.Vat7TaxOffice = company.JpkV7TaxOffice = company.JpkPkpirTaxOffice = u"1471"_s;
        // Early in July: June, the month with the entries, is the one to declare.
        Ui.SetNow(QDateTime(QDate(2026, 7, 10), QTime(10, 0)));
        XDI()->SetHost(&Windows);
        XDI()->Mode = TXDI::kSimpleView;
        XDI()->Initialized = false;
        Window = std::make_unique<TLG1260VR26>(Ui);
        Windows.AddWindow(Window.get());
        Windows.SetMdiArea(Window->MdiArea());
        XDI()->SetMode(TXDI::kSimpleView);
        Ui.Modal = [this](QDialog& dialog) { return Walk(dialog); };
    }
    void TearDown() override
    {
        Ui.Modal = {};
        XDI()->Initialized = false;
        XDI()->SetMode(TXDI::kSimpleView);
        ReleaseProgramWindows();
        Window.reset();
        XDI()->SetHost(nullptr);
        XDI()->Forms.Clear();
        SetShellUi(nullptr);
        QLocale::setDefault(QLocale::c());
    }

    // Checks a window the first time it opens with its caption (one list window serves the books
    // and the lump-sum records: what a command of the main window opens is walked for each
    // command), then goes on to the windows it leads to. A step that leads on ("Dalej >>") is
    // taken last, and its result handed back, so the windows after it are walked too.
    int Walk(QWidget& window)
    {
        const QString kind = (FDepth == 0 ? Command + u' ' : QString()) +
                             QString::fromLatin1(window.metaObject()->className()) + u' ' +
                             window.windowTitle();
        if (FDepth >= kDepth || Walked.contains(kind))
            return QDialog::Rejected;
        Walked << kind;
        // Only the step itself goes on: the windows it opens are walked as any other.
        const QScopedValueRollback going(Ui.GoingOn, false);
        ++FDepth;
        const auto leave = qScopeGuard([this] { --FDepth; });
        Show(window);
        int fields = 0;
        for (TypedFieldFinding& finding : CheckTypedFields(window, {}, &fields))
            Findings.push_back(std::move(finding));
        Fields += fields;
        const QPointer<QWidget> alive(&window);
        const auto open = [&] { return alive && window.isVisible(); };
        for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>())
            if (open() && view->window() == &window)
                OpenFirstRow(*view);
        // A command that ends the window to go elsewhere (JPK-V7 instead of VAT-7) leaves it for
        // the walk to come back to.
        const auto pressIn = [&](const QString& what, const std::function<void()>& press) {
            Press(kind, what, press);
            if (alive && !window.isVisible())
                Show(window);
        };
        for (QAction* action : window.findChildren<QAction*>())
            if (open() && LeadsOn(action->objectName()) && action->isEnabled())
                pressIn(action->objectName(), [action] { action->trigger(); });
        for (QPushButton* button : window.findChildren<QPushButton*>())
            if (open() && button->window() == &window && LeadsOn(button->objectName()) &&
                button->isEnabled() && button->isVisible() && !button->menu())
                pressIn(button->objectName(), [button] { button->click(); });
        if (QPushButton* step = open() ? StepOn(window) : nullptr) {
            Press(kind, step->objectName(), [this, step] {
                const QScopedValueRollback leading(Ui.GoingOn, true);
                step->click();
            });
            if (alive && !window.isVisible()) {
                auto* dialog = qobject_cast<QDialog*>(&window);
                return dialog ? dialog->result() : QDialog::Rejected;
            }
        }
        if (alive)
            window.hide();
        return QDialog::Rejected;
    }

    // Shown again at once after it was hidden, a window is not made active by itself.
    static void Show(QWidget& window)
    {
        window.show();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    }

    // A list leads on from its first row, opened as a user opens it: a click on it, then Enter.
    void OpenFirstRow(QAbstractItemView& view)
    {
        QAbstractItemModel* model = view.model();
        if (qobject_cast<QHeaderView*>(&view) || !view.isVisible() || !model ||
            model->rowCount() == 0)
            return;
        const QRect first = view.visualRect(model->index(0, 0));
        const QPoint at(view.viewport()->width() / 2, first.center().y());
        const QPointer<QAbstractItemView> alive(&view);
        Press(view.window()->windowTitle(), view.objectName(), [&] {
            QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
            if (alive && view.isVisible())
                QTest::keyClick(&view, Qt::Key_Return);
        });
    }

    // Runs a press; the windows it leaves open beside the walked ones (shown without waiting for
    // them) are walked too, then closed as a user closes them.
    void Press(const QString& window, const QString& what, const std::function<void()>& press)
    {
        const QList<QWidget*> before = OpenWindows();
        try {
            press();
        } catch (const std::exception& e) {
            Failures << u"%1 / %2: %3"_s.arg(window, what, QString::fromUtf8(e.what()));
        }
        for (QWidget* opened : OpenWindows())
            if (!before.contains(opened)) {
                const QPointer<QWidget> alive(opened);
                Walk(*opened);
                if (alive)
                    opened->close();
            }
    }

    // The program's windows on the screen, menus and tips aside.
    static QList<QWidget*> OpenWindows()
    {
        QList<QWidget*> open;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            const Qt::WindowType type = widget->windowType();
            if (widget->isVisible() && (type == Qt::Window || type == Qt::Dialog))
                open << widget;
        }
        return open;
    }

    // The button that takes a window's step on to the next one: its caption points on (">>").
    static QPushButton* StepOn(QWidget& window)
    {
        for (QPushButton* button : window.findChildren<QPushButton*>())
            if (button->window() == &window && button->isVisible() && button->isEnabled() &&
                button->text().trimmed().endsWith(u">>"_s))
                return button;
        return nullptr;
    }

    LedgerDatabase Db;
    WalkingUi Ui;
    TApplicationWindows Windows{Ui};
    std::unique_ptr<TLG1260VR26> Window;
    QSet<QString> Walked;
    std::vector<TypedFieldFinding> Findings;
    QStringList Failures;
    int Fields = 0;
    QString Command; // the main window's command being followed

private:
    int FDepth = 0;
};

TEST_F(AllWindowsInput, EveryNumberAndDateFieldRefusesWhatItCannotHold)
{
    StoreBook(Db.Store, 2026, {TestEntry(6, 7, 1234500, 15, 1, 1, u"Odbiorca"_s)});
    Lgdataspace::TEwBook record;
    record.Year.SetValue(2026);
    record.Months->FindMonth(6)->Status.SetValue(Lgdataspace::TEwBookMonth::Open);
    record.Insert();
    Lgdataspace::TEwBookItem& revenue = *record.Months->FindMonth(6)->Items->CreateItem();
    revenue.SetInserted(true);
    revenue.RevenueDate.SetValue(EncodeDate(2026, 6, 15));
    revenue.BookingDate.SetValue(EncodeDate(2026, 6, 15));
    revenue.Amounts->SetAmountAtRate(Currency::FromRaw(2500000), 8.5);
    record.Months->RenumberItems();
    StoreWholeEwBook(record);
    for (const MainActionDef& def : MainActionDefs()) {
        QAction* action = Window->Action(QString::fromUtf16(def.Name));
        if (OpensAWindow(def) && action && action->isEnabled()) {
            Command = action->objectName();
            Press(u"LG1260VR26"_s, Command, [action] { action->trigger(); });
        }
    }
    // The walk reached the windows with fields at all.
    QStringList walked = Walked.values();
    walked.sort();
    std::cout << "Walked " << walked.size() << ", fields " << Fields << ": "
              << walked.join(u", "_s).toStdString() << '\n';
    EXPECT_GE(Walked.size(), 60);
    EXPECT_GT(Fields, 120);
    EXPECT_TRUE(Failures.isEmpty()) << Failures.join(u'\n').toStdString();
    EXPECT_TRUE(Findings.empty()) << DescribeFindings(Findings).toStdString();
}

} // namespace
