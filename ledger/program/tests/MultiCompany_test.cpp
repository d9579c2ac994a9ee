// The multi-company dialogue over a company store in a temporary folder: conversions between
// the modes, opening another company, the companies window's own changes and the copies of
// the data set.
#include "AppTexts.h"
#include "CompanyWindows.h"
#include "MultiCompanyGUI.h"
#include "MultiStorage.h"
#include "ScriptedUi.h"
#include "ShellTestSupport.h"
#include "TempDir.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

// Expected texts are looked up by key in the loaded language, so the assertions compare against
// the program's own wording. The lookup needs the language loaded in SetUpTestSuite.
QString Gui(const char16_t* key)
{
    return LanguageText(u"MULTICOMPANYGUI", QStringView(key));
}

QString CompaniesText(const char16_t* key)
{
    return LanguageText(u"MULTIPLECOMPANIESWND", QStringView(key));
}

// Fixture for tests that queue the user's answers first and then run the controller once. Each
// hook appends a word and a space to Events, so one string comparison checks which hooks ran and
// in what order. Windows and messages share one list in Ui.Questions(), so an index there counts
// both.
class MultiCompanyTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { LoadProgramLanguage(); }

    MultiCompanyTest()
    {
        Store.InfoFilePath = Dir.File(u"multistorage.info"_s);
        Store.SingleModeFolder = Dir.Path() + u"/single"_s;
        Store.CompaniesFolder = Dir.Path() + u"/companies"_s;
        // This file stands for the single-mode data. A company created with import must have a
        // copy of it, and an empty one must not.
        Dir.Write(u"single/lg.ini"_s, "[GENERAL]\r\nView=0\r\n");
        // Writing a file here makes the companies folder exist before any company is saved into
        // it.
        Dir.Write(u"companies/keep"_s, "");
        RegisterLedgerDataSet(Store);
        Store.Mode = TMultiStorageMode::Single;
        Controller.OnBeforeModeSwitch = [this](bool&) { Events += u"before-mode "_s; };
        // FailAfter is read when the hook runs, not when it is installed, so a test can set it any
        // time before it calls the controller.
        Controller.OnAfterModeSwitch = [this](bool& failed) {
            Events += u"after-mode "_s;
            failed = FailAfter;
        };
        Controller.OnBeforeCompanySwitch = [this](bool&) { Events += u"before-company "_s; };
        Controller.OnAfterCompanySwitch = [this](bool& failed) {
            Events += u"after-company "_s;
            failed = FailAfter;
        };
        Controller.OnCompaniesChanged = [this] { Events += u"changed "_s; };
        Controller.OnModeSwitchUndone = [this] { Events += u"mode-undone "_s; };
        Controller.OnCompanySwitchUndone = [this] { Events += u"company-undone "_s; };
    }

    // The user presses a button of a shown window; the window's modal result answers.
    template <typename Window> void Press(std::function<void(Window&)> act)
    {
        // The callback runs later, when the window comes up, so act is captured by copy; a
        // reference to the parameter would dangle by then.
        Ui.AnswerModal([act](QDialog& dialog) {
            // The dialog has to be visible before act runs: QDialog turns close() into a rejection
            // only for a visible window.
            dialog.show();
            // The cast is to a reference, so a window of another type than the script expects
            // throws std::bad_cast instead of being driven wrongly.
            act(dynamic_cast<Window&>(dialog));
            const int result = dialog.result();
            dialog.hide();
            return result;
        });
    }
    void Cancel() { Ui.AnswerModal(int(QDialog::Rejected)); }

    // Saving a company's own information does not create Store.InfoFilePath. The tests that expect
    // that file to be absent after a failed switch rely on this. The check is EXPECT because
    // ASSERT cannot be used in a function that returns a value.
    TMultiStorageItem* AddCompany(const QString& description)
    {
        TMultiStorageItem* item = Store.NewItem();
        item->Description = description;
        EXPECT_TRUE(item->SaveInfo());
        return item;
    }
    // A missing file reads as an empty string, so a negative contains() check also holds when
    // nothing was written.
    QString InfoFile() const
    {
        QFile file(Store.InfoFilePath);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // Queues answers for two windows in the order they open: the single-company window, then the
    // choice of how to switch. The member pointer names the radio button to check, for example
    // RBSwitchOnly.
    void ChooseSwitchToMultiple(QRadioButton* TSingleToMultipleCompaniesWnd::*choice)
    {
        Press<TSingleCompanyWnd>([](auto& w) { w.BSwitch->click(); });
        Press<TSingleToMultipleCompaniesWnd>([choice](auto& w) {
            (w.*choice)->setChecked(true);
            w.BNext->click();
        });
    }
    void NameCompany(const QString& name)
    {
        Press<TNewCompanyParamsWnd>([name](auto& w) {
            // The field must start empty each time, so a name refused as a duplicate is not
            // carried into the window that asks again.
            EXPECT_TRUE(w.EName->text().isEmpty());
            w.EName->setText(name);
            w.BOK->click();
        });
    }

    TempDir Dir;
    TMultiStorage Store;
    ScriptedUi Ui;
    // Controller is declared after Ui and Store because it is built from them; members are
    // initialised in declaration order and destroyed in reverse.
    TMultiCompanyGUI Controller{Ui, Store};
    QString Events;
    bool FailAfter = false;
};

TEST_F(MultiCompanyTest, SingleToMultipleWithTheSingleModeData)
{
    ChooseSwitchToMultiple(&TSingleToMultipleCompaniesWnd::RBCreateWithImport);
    // The surrounding spaces are deliberate input: the stored description is expected without
    // them.
    NameCompany(u"  Kowalski Sp. z o.o. "_s);
    Ui.AnswerMessage(kIdYes);
    Controller.Execute();
    EXPECT_EQ(Ui.Questions().back().Text, Gui(u"StmCreateWithImportPrompt"));
    EXPECT_EQ(Events, u"before-mode after-mode "_s);
    EXPECT_EQ(Store.Mode, TMultiStorageMode::Multiple);
    ASSERT_NE(Store.SelectedItem, nullptr);
    EXPECT_EQ(Store.SelectedItem->Description, u"Kowalski Sp. z o.o."_s);
    EXPECT_TRUE(QFile::exists(Store.SelectedItem->Folder() + u"/lg.ini"_s));
    // The mode is saved as a number: 2 after a switch to multiple companies, 1 after the switch
    // back to single mode.
    EXPECT_TRUE(InfoFile().contains(u"Mode=2"_s));
    EXPECT_TRUE(InfoFile().contains(u"SelectedItem="_s + Store.SelectedItem->Name));
    EXPECT_TRUE(Ui.ScriptUsedUp());
}

TEST_F(MultiCompanyTest, ExistingDescriptionInAnyCaseAsksForTheNameAgain)
{
    AddCompany(u"Alfa"_s);
    ChooseSwitchToMultiple(&TSingleToMultipleCompaniesWnd::RBCreateEmpty);
    NameCompany(u"ALFA"_s);
    Ui.AnswerMessage(kIdOk);
    NameCompany(u"Beta"_s);
    Ui.AnswerMessage(kIdYes);
    Controller.Execute();
    // Questions 0 to 2 are the two switch windows and the first name window, so the duplicate-name
    // message is number 3.
    EXPECT_EQ(Ui.Questions()[3].Text, Gui(u"ErrorCompanyAlreadyExists"));
    EXPECT_EQ(Store.SelectedItem->Description, u"Beta"_s);
    // An empty company: its folder holds only the information file.
    EXPECT_FALSE(QFile::exists(Store.SelectedItem->Folder() + u"/lg.ini"_s));
}

TEST_F(MultiCompanyTest, AnAfterEventThatFailsUndoesTheModeAndWritesNothing)
{
    AddCompany(u"Alfa"_s);
    ChooseSwitchToMultiple(&TSingleToMultipleCompaniesWnd::RBSwitchOnly);
    Ui.AnswerMessage(kIdYes);
    FailAfter = true;
    Controller.Execute();
    EXPECT_EQ(Events, u"before-mode after-mode mode-undone "_s);
    EXPECT_EQ(Store.Mode, TMultiStorageMode::Single);
    // Nothing in the setup creates this file, so its absence shows that the failed switch left no
    // saved mode or selection.
    EXPECT_FALSE(QFile::exists(Store.InfoFilePath));
}

TEST_F(MultiCompanyTest, ConfirmationAnsweredNoChangesNothing)
{
    ChooseSwitchToMultiple(&TSingleToMultipleCompaniesWnd::RBCreateEmpty);
    NameCompany(u"Gamma"_s);
    Ui.AnswerMessage(kIdNo);
    Controller.Execute();
    EXPECT_TRUE(Events.isEmpty());
    // Giving a name is not enough to make a company: after No the store still holds none.
    EXPECT_EQ(Store.GetCount(), 0);
    EXPECT_EQ(Store.Mode, TMultiStorageMode::Single);
}

TEST_F(MultiCompanyTest, SwitchOnlyIsOfferedOnlyWithCompanies)
{
    Press<TSingleCompanyWnd>([](auto& w) { w.BSwitch->click(); });
    Press<TSingleToMultipleCompaniesWnd>([](auto& w) {
        EXPECT_FALSE(w.RBSwitchOnly->isEnabled());
        EXPECT_TRUE(w.RBCreateWithImport->isChecked());
        w.BCancel->click();
    });
    Controller.Execute();
    EXPECT_TRUE(Events.isEmpty());
}

// Starts in multiple mode with two companies and Alfa open. The base constructor has already
// installed the hooks, but setting Mode and calling Select() directly fires none of them and
// writes no store information file, so each test begins with empty Events.
class MultipleModeTest : public MultiCompanyTest
{
protected:
    MultipleModeTest()
    {
        Alfa = AddCompany(u"Alfa"_s);
        Beta = AddCompany(u"Beta"_s);
        Store.Mode = TMultiStorageMode::Multiple;
        Alfa->Select();
    }
    void SelectInList(TMultipleCompaniesWnd& w, const QString& description)
    {
        // findText returns -1 for an unknown description, which would clear the selection. With
        // equal descriptions it finds the first.
        w.CompaniesFrame->CBCompanies->setCurrentIndex(
            w.CompaniesFrame->CBCompanies->findText(description));
    }
    TMultiStorageItem* Alfa;
    TMultiStorageItem* Beta;
};

TEST_F(MultipleModeTest, OpeningAnotherCompanyRunsTheSwitchHooks)
{
    Press<TMultipleCompaniesWnd>([this](auto& w) {
        EXPECT_EQ(w.CompaniesFrame->GetSelectedItem(), Alfa); // the open one preselected
        SelectInList(w, u"Beta"_s);
        w.BOpen->click();
    });
    Ui.AnswerMessage(kIdYes);
    Controller.Execute();
    EXPECT_EQ(Events, u"before-company after-company "_s);
    EXPECT_EQ(Store.SelectedItem, Beta);
    EXPECT_TRUE(InfoFile().contains(u"SelectedItem="_s + Beta->Name));
}

TEST_F(MultipleModeTest, AFailedReloadSelectsThePreviousCompanyAgain)
{
    Press<TMultipleCompaniesWnd>([this](auto& w) {
        SelectInList(w, u"Beta"_s);
        w.BOpen->click();
    });
    Ui.AnswerMessage(kIdYes);
    FailAfter = true;
    Controller.Execute();
    EXPECT_EQ(Events, u"before-company after-company company-undone "_s);
    EXPECT_EQ(Store.SelectedItem, Alfa);
    EXPECT_FALSE(QFile::exists(Store.InfoFilePath));
}

// The company the store chose could not be opened: it is told by name and why, and nothing is
// opened but what the user chooses in the companies window; No, or the window closed without a
// choice, ends the start.
TEST_F(MultipleModeTest, ARefusedChoiceIsToldAndOnlyTheUsersChoiceIsOpened)
{
    const QString refused = Dir.File(u"003"_s);
    const struct
    {
        const char* Name;
        int Answer;
        bool Choose;
    } cases[] = {{"No", kIdNo, false}, {"window closed", kIdYes, false}, {"Beta", kIdYes, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts from the same state: no information file, no open company and a refused
        // folder. Without the reset, a result of one case could satisfy the checks of the next.
        QFile::remove(Store.InfoFilePath);
        Store.SelectedItem = nullptr;
        Store.RefusedSelection = {refused, u"folder nie istnieje"_s};
        // Questions pile up over the cases, so the count before the call is the index of this
        // case's first message.
        const std::size_t asked = Ui.Questions().size();
        Ui.AnswerMessage(c.Answer);
        // Only Yes brings up the companies window. Queuing a Cancel for the No case would leave an
        // unused answer and fail the ScriptUsedUp check.
        if (c.Answer == kIdYes && !c.Choose)
            Cancel();
        if (c.Choose) {
            Press<TMultipleCompaniesWnd>([this](auto& w) {
                EXPECT_EQ(w.CompaniesFrame->GetSelectedItem(), nullptr) << "none preselected";
                SelectInList(w, u"Beta"_s);
                w.BOpen->click();
            });
            // This second Yes confirms opening Beta; the first one only agreed to choose a
            // company.
            Ui.AnswerMessage(kIdYes);
        }
        EXPECT_EQ(Controller.ReplaceRefusedCompany(), c.Choose);
        ASSERT_GT(Ui.Questions().size(), asked);
        const QString told = Ui.Questions()[asked].Text;
        EXPECT_TRUE(told.contains(u"(folder "_s + refused +
                                  u") nie można otworzyć: folder nie istnieje."_s))
            << told.toStdString();
        EXPECT_EQ(Ui.Questions()[asked].Flags & MessageFlags::kDefaultMask,
                  MessageFlags::kDefaultButton2)
            << "No by default";
        EXPECT_EQ(Store.SelectedItem, c.Choose ? Beta : nullptr);
        EXPECT_EQ(InfoFile().contains(u"SelectedItem="_s + Beta->Name), c.Choose);
        // The refusal is cleared only when a company has been opened; after No or a closed window
        // it stays recorded.
        EXPECT_EQ(Store.RefusedSelection.Folder.isEmpty(), c.Choose);
        EXPECT_TRUE(Ui.ScriptUsedUp());
    }
    Store.RefusedSelection = {};
    EXPECT_TRUE(Controller.ReplaceRefusedCompany()) << "nothing refused: nothing asked";
}

// The open company can be neither opened nor deleted; the last one cannot be deleted.
TEST_F(MultipleModeTest, RefusalsOfTheCompaniesWindow)
{
    Press<TMultipleCompaniesWnd>([this](auto& w) {
        w.BOpen->click();
        w.BDelete->click();
        Beta->Delete();
        // The list was filled while Beta existed, so it is rebuilt after Beta is deleted behind
        // the window's back.
        w.CompaniesFrame->FillList();
        // With no company open, Alfa no longer counts as the active one, so the delete reaches the
        // last-company refusal instead of the active-company one.
        Alfa->Storage->SelectedItem = nullptr;
        SelectInList(w, u"Alfa"_s);
        w.BDelete->click();
        w.reject();
    });
    Ui.AnswerMessage(kIdOk);
    Ui.AnswerMessage(kIdOk);
    Ui.AnswerMessage(kIdOk);
    Controller.Execute();
    // One companies window plus three refusal messages.
    ASSERT_EQ(Ui.Questions().size(), 4u);
    EXPECT_EQ(Ui.Questions()[1].Text, CompaniesText(u"ErrorOpeningActiveCompany"));
    EXPECT_EQ(Ui.Questions()[2].Text, CompaniesText(u"ErrorDeletingActiveCompany"));
    EXPECT_EQ(Ui.Questions()[3].Text, CompaniesText(u"ErrorDeletingLastCompany"));
    EXPECT_EQ(Store.GetCount(), 1);
    EXPECT_TRUE(Events.isEmpty());
}

// A company made in the companies window is copied from a folder; closing the window by its
// close box still reports the change, once.
TEST_F(MultipleModeTest, NewCompanyFromAFolderThenClosedByTheCloseBox)
{
    Dir.Write(u"source/lg.dat"_s, "data");
    const QString source = Dir.File(u"source"_s);
    Press<TMultipleCompaniesWnd>([](auto& w) {
        // The new-company window and its success message are handled inside this click, so their
        // queued answers are used up before close() runs.
        w.BNew->click();
        w.close();
    });
    Press<TNewCompanyWnd>([source](auto& w) {
        w.EName->setText(u"Gamma"_s);
        w.RBImportFromDirectory->click();
        EXPECT_FALSE(w.BOK->isEnabled()); // no folder yet
        w.EImportDirectory->setText(source);
        // The option is clicked again once the path is filled in, and only then is OK expected to
        // be enabled.
        w.RBImportFromDirectory->click();
        EXPECT_TRUE(w.BOK->isEnabled());
        w.BOK->click();
    });
    Ui.AnswerMessage(kIdOk);
    Controller.Execute();
    EXPECT_EQ(Ui.Questions().back().Text, CompaniesText(u"CompanySuccessfullyCreated"));
    EXPECT_EQ(Events, u"changed "_s);
    // The lookup ignores case: "gamma" finds the company named "Gamma".
    TMultiStorageItem* gamma = Store.FindItemByDescription(u"gamma"_s);
    ASSERT_NE(gamma, nullptr);
    QFile copied(gamma->Folder() + u"/lg.dat"_s);
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), "data");
    EXPECT_EQ(Store.SelectedItem, Alfa); // the new company is not opened
}

// An edit may take another company's description; it is written to the company's info file.
TEST_F(MultipleModeTest, EditingADescriptionReportsAChange)
{
    Press<TMultipleCompaniesWnd>([this](auto& w) {
        SelectInList(w, u"Beta"_s);
        w.BEdit->click();
        EXPECT_EQ(w.CompaniesFrame->CBCompanies->currentText(), u"Alfa"_s);
        w.reject();
    });
    Press<TEditCompanyWnd>([](auto& w) {
        EXPECT_EQ(w.EName->text(), u"Beta"_s);
        w.EName->setText(u" Alfa "_s);
        w.BOK->click();
    });
    Controller.Execute();
    EXPECT_EQ(Events, u"changed "_s);
    EXPECT_EQ(Beta->Description, u"Alfa"_s);
    // Reloading from disk makes the next check prove that the trimmed description was saved, not
    // just changed in memory.
    EXPECT_TRUE(Beta->LoadInfo());
    EXPECT_EQ(Beta->Description, u"Alfa"_s);
}

TEST_F(MultipleModeTest, BackToSingleModeWithTheChosenCompanysData)
{
    // Dir.Write takes a path relative to the temporary folder, so the folder's path and one slash
    // are cut off: with "/tmp/x", "/tmp/x/companies/b" becomes "companies/b".
    Dir.Write(Beta->Folder().mid(Dir.Path().size() + 1) + u"/lg.dat"_s, "beta");
    Press<TMultipleCompaniesWnd>([](auto& w) { w.BSwitch->click(); });
    Press<TMultipleToSingleCompanyWnd>([this](auto& w) {
        EXPECT_EQ(w.GetSelectedItem(), Alfa);
        w.CompaniesFrame->CBCompanies->setCurrentIndex(
            w.CompaniesFrame->CBCompanies->findText(u"Beta"_s));
        w.BOK->click();
    });
    Ui.AnswerMessage(kIdYes);
    Controller.Execute();
    EXPECT_EQ(Ui.Questions().back().Text, Gui(u"MtsImportFromSelectedPrompt"));
    EXPECT_EQ(Events, u"before-mode after-mode "_s);
    EXPECT_EQ(Store.Mode, TMultiStorageMode::Single);
    // Beta was picked although Alfa was open, so this content proves that the data comes from the
    // chosen company.
    EXPECT_EQ(Dir.Read(u"single/lg.dat"_s), "beta");
    EXPECT_TRUE(InfoFile().contains(u"Mode=1"_s));
}

} // namespace
