// Every window the program opens, reached as a user reaches it (the main window's commands, then
// each window's buttons and commands that lead on), in a company with a book, a
// lump-sum record and their months: each number and date field refuses what it cannot hold, with
// the reason beside it, and no accepting action goes on past such a text. No window is named, so
// a window added later is walked too.
#include "ApplicationWindows.h"
#include "JpkActions.h"
#include "LG1260VR26.h"
#include "MainActions.h"
#include "PayrollActions.h"
#include "ProgramActions.h"
#include "RecordsActions.h"
#include "RemoteStorageActions.h"
#include "ShellTestSupport.h"
#include "TypedFieldsCheck.h"
#include "Vat7Actions.h"

#include "AppSettings.h"
#include "EwBook.h"
#include "ProgramServices.h"
#include "ScriptedUi.h"
#include "ShellServices.h"
#include "StorageTestSupport.h"
#include "XDI.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>

#include <functional>
#include <iostream>

using namespace Qt::StringLiterals;

namespace {

// A user who answers every question with its Escape answer (No, Cancel), cancels every file
// dialog and opens nothing outside; each modal window is handed to the walk.
class WalkingUi : public ScriptedUi
{
public:
    std::function<int(QDialog&)> Modal;
    int RunModal(QDialog& dialog) override { return Modal ? Modal(dialog) : QDialog::Rejected; }
    int MessageBox(const QString& text, unsigned flags, const QString& = {}) override
    {
        Messages << text;
        return LayoutOfMessageBox(flags).Escape;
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
        RegisterRecordsActions();
        RegisterPayrollActions();
        RegisterProgramActions();
        RegisterVat7Actions();
        RegisterRemoteStorageActions();
        RegisterJpkActions();
    }

    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        SetShellUi(&Ui);
        RecreateSettings();
        Settings().ShowWelcomeScreen = Settings().ShowFVHint = Settings().ShowTRHint = false;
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

    // Checks a window the first time it opens with its caption (one window serves the books and
    // the lump-sum records), then goes on to the windows it leads to.
    int Walk(QDialog& dialog)
    {
        const QString kind =
            QString::fromLatin1(dialog.metaObject()->className()) + u' ' + dialog.windowTitle();
        if (FDepth >= kDepth || Walked.contains(kind))
            return QDialog::Rejected;
        Walked << kind;
        ++FDepth;
        dialog.show();
        QApplication::processEvents();
        int fields = 0;
        for (TypedFieldFinding& finding : CheckTypedFields(dialog, {}, &fields))
            Findings.push_back(std::move(finding));
        Fields += fields;
        // Lists lead on from their first row.
        for (QAbstractItemView* view : dialog.findChildren<QAbstractItemView*>())
            if (view->window() == &dialog && view->model() && view->model()->rowCount() > 0)
                view->setCurrentIndex(view->model()->index(0, 0));
        const QPointer<QDialog> alive(&dialog);
        for (QAction* action : dialog.findChildren<QAction*>())
            if (alive && LeadsOn(action->objectName()) && action->isEnabled())
                Press(kind, action->objectName(), [action] { action->trigger(); });
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (alive && button->window() == &dialog && LeadsOn(button->objectName()) &&
                button->isEnabled() && button->isVisible() && !button->menu())
                Press(kind, button->objectName(), [button] { button->click(); });
        --FDepth;
        if (alive)
            dialog.hide();
        return QDialog::Rejected;
    }

    void Press(const QString& window, const QString& what, const std::function<void()>& press)
    {
        try {
            press();
        } catch (const std::exception& e) {
            Failures << u"%1 / %2: %3"_s.arg(window, what, QString::fromUtf8(e.what()));
        }
    }

    LedgerDatabase Db;
    WalkingUi Ui;
    TApplicationWindows Windows{Ui};
    std::unique_ptr<TLG1260VR26> Window;
    QSet<QString> Walked;
    std::vector<TypedFieldFinding> Findings;
    QStringList Failures;
    int Fields = 0;

private:
    int FDepth = 0;
};

TEST_F(AllWindowsInput, EveryNumberAndDateFieldRefusesWhatItCannotHold)
{
    StoreBook(Db.Store, 2026, {TestEntry(6, 7, 1234500, 15, 1, 1, u"Odbiorca"_s)});
    Lgdataspace::TEwBook record;
    record.Year.SetValue(2026);
    record.Insert();
    for (const MainActionDef& def : MainActionDefs()) {
        QAction* action = Window->Action(QString::fromUtf16(def.Name));
        if (OpensAWindow(def) && action && action->isEnabled())
            Press(u"LG1260VR26"_s, action->objectName(), [action] { action->trigger(); });
    }
    // The walk reached the windows with fields at all.
    QStringList walked = Walked.values();
    walked.sort();
    std::cout << "Walked: " << walked.join(u", "_s).toStdString() << '\n';
    EXPECT_GE(Walked.size(), 20);
    EXPECT_GT(Fields, 20);
    EXPECT_TRUE(Failures.isEmpty()) << Failures.join(u'\n').toStdString();
    EXPECT_TRUE(Findings.empty()) << DescribeFindings(Findings).toStdString();
}

} // namespace
