// Every store the window framework makes, and a new book from the books list, reaches the
// company's journal before the window reports it saved: a process killed with SIGKILL right
// after the save leaves the change for the next start.
#include "BookPropertiesWnd.h"
#include "BookTestSupport.h"
#include "BookWindowsTestSupport.h"
#include "BooksListWnd.h"
#include "StorageTestSupport.h"
#include "WindowsTestSupport.h"

#include "AppSettings.h"
#include "BookFrame.h"
#include "Customer.h"
#include "CustomerWnd.h"
#include "CustomersListWnd.h"
#include "DictionaryComboFrm.h"
#include "DictionaryMemoFrame.h"
#include "EquipmentRecord.h"
#include "LedgerClassIds.h"
#include "ListMultifilterPickerWnd.h"
#include "ObjectBaseWndEx.h"
#include "PrintingTestEnvironment.h"
#include "ScriptedUi.h"
#include "SelectResultFrame.h"
#include "SelectResultGrid.h"
#include "TempDir.h"
#include "ValueWnd.h"

#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

// The framework's object window with nothing of its own: the contractor's name is its only
// control.
class ContractorNameWnd : public TObjectBaseWndEx
{
public:
    using TObjectBaseWndEx::TObjectBaseWndEx;

    bool WriteControls(bool) override
    {
        auto* customer = dynamic_cast<TCustomer*>(Object);
        if (!customer)
            return false;
        customer->Name.SetAsString(Name);
        return true;
    }

    QString Name;
};

// Runs save in a child process, which is killed with SIGKILL as soon as save reports the change
// saved (or by save itself); true when the child died so, false when save failed or threw.
bool KilledRightAfter(const std::function<bool()>& save)
{
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        bool saved = false;
        try {
            saved = save();
        } catch (...) {
        }
        if (saved)
            ::kill(::getpid(), SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// The non-empty values of column in the stored objects of the class, sorted (the entries of a
// book keep nameless contractors of their own).
QStringList StoredValues(Dbstorage::TLgDBStorage& store, int classId, std::uint32_t column)
{
    QStringList values;
    const Dbstorage::TGlobalContainer& container = *store.FindContainer(classId);
    for (int i = 0; i < container.GetCount(); ++i) {
        TBasicDataObject::TDBFields fields;
        container.GetObject(i)->GetDBFields(fields);
        for (const auto& field : fields)
            if (field.Column == column && !field.Value.isEmpty())
                values << field.Value;
    }
    values.sort();
    return values;
}

class WindowSaves : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        UseBookTestLanguage();
        SetUpPrintingEnvironment();
    }

    void SetUp() override
    {
        RecreateSettings();
        FUi.SetNow(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
        EquipmentRecord();
        TCustomer alfa;
        alfa.Name.SetAsString(u"Alfa"_s);
        FDb.Store.InsertObjectTree(alfa);
        const int contractors = 1; // the dictionary the contractors list shows
        FDb.Store.AddToDictionary(alfa, &contractors);
        FAlfa = alfa.Id();
        StoreBook(FDb.Store, 2025, {{1, 1, 100}});
        // Each outermost commit goes to the journal, as the program's durable step does; the
        // test database only counts them.
        FDb.Store.OnEditCommitted = nullptr;
    }

    // The company as the next start finds it after save ran and the process was killed.
    std::unique_ptr<Dbstorage::TLgDBStorage> ReopenedAfter(const std::function<bool()>& save)
    {
        TempDir dir;
        const QString path = dir.File(u"lg.dat"_s);
        FDb.Store.SaveToFile(path, false);
        FDb.Store.AttachJournal(path);
        const bool killed = KilledRightAfter(save);
        FDb.Store.DetachJournal();
        EXPECT_TRUE(killed) << "the save did not report success";
        auto reopened = std::make_unique<Dbstorage::TLgDBStorage>();
        reopened->LoadDataFile(path);
        reopened->ReplayJournal(path, true);
        return reopened;
    }

    // The object window over a new contractor (id 0) or a stored one.
    std::unique_ptr<ContractorNameWnd> OpenContractor(std::uint32_t id, const QString& name)
    {
        auto wnd = std::make_unique<ContractorNameWnd>(FUi, FPrinting, FSignature);
        wnd->ObjectType = TCustomer().ObjectType();
        wnd->ObjectId = id;
        wnd->UpdateControls(TObjectBaseWnd::kOwnObject);
        wnd->Name = name;
        return wnd;
    }

    LedgerDatabase FDb;
    ScriptedUi FUi;
    FakePrinting FPrinting;
    FakeSignaturePrompts FSignature;
    std::uint32_t FAlfa = 0;
};

} // namespace

TEST_F(WindowSaves, EachFrameworkSaveIsInTheJournalBeforeTheWindowReportsIt)
{
    constexpr int kContractors = kCustomerClass;
    const std::uint32_t kName = TCustomer().Name.PropertyId();
    constexpr int kPhrases = TDictionaryMemoFrame::kPhraseClass;
    constexpr std::uint32_t kPhrase = TDictionaryMemoFrame::kTextColumn;
    struct SavePath
    {
        const char* Name;
        std::function<bool()> Save;
        int ClassId;
        std::uint32_t Column;
        QStringList Stored; // after the next start
    };
    const SavePath paths[] = {
        {"Zapisz in an object window over a new object",
         [this] {
             auto wnd = OpenContractor(0, u"Beta"_s);
             wnd->BSave->click();
             return wnd->result() == QDialog::Accepted;
         },
         kContractors,
         kName,
         {u"Alfa"_s, u"Beta"_s}},
        {"Zapisz in an object window over a stored object",
         [this] {
             auto wnd = OpenContractor(FAlfa, u"Alfa i Syn"_s);
             wnd->BSave->click();
             return wnd->result() == QDialog::Accepted;
         },
         kContractors,
         kName,
         {u"Alfa i Syn"_s}},
        {"printing that saves first",
         [this] {
             auto wnd = OpenContractor(FAlfa, u"Alfa Druk"_s);
             wnd->Print(true, false);
             return true;
         },
         kContractors,
         kName,
         {u"Alfa Druk"_s}},
        {"deleting in a list window",
         [this] {
             TCustomerWnd editor(FUi, FPrinting, FSignature);
             TListMultifilterPickerWnd picker;
             TCustomersListWnd list(FUi, FPrinting, editor, picker);
             list.RunQuery();
             list.ReloadResults();
             SelectResultGrid& grid = list.SelectResultFrame->Grid();
             if (grid.RowCount() != 1)
                 return false;
             grid.SelectRow(0);
             FUi.AnswerMessage(kIdYes);
             list.DeleteSelected();
             return grid.RowCount() == 0;
         },
         kContractors,
         kName,
         {}},
        {"a dictionary combo storing its list",
         [this] {
             TValueWnd valueWnd;
             TDictionaryComboFrm combo(FUi, valueWnd);
             combo.SetObjectType(kContractors);
             combo.AddEntry(0, u"Gamma"_s);
             combo.StoreList();
             return true;
         },
         kContractors,
         kName,
         {u"Alfa"_s, u"Gamma"_s}},
        {"a phrases memo storing a new phrase",
         [] {
             TDictionaryMemoFrame frame;
             frame.Kind = 3;
             frame.Reload();
             frame.SetText(u"Termin 14 dni"_s);
             frame.SBSave->click();
             frame.SavePhrases();
             return true;
         },
         kPhrases,
         kPhrase,
         {u"Termin 14 dni"_s}},
    };
    for (const SavePath& path : paths) {
        SCOPED_TRACE(path.Name);
        const auto reopened = ReopenedAfter(path.Save);
        EXPECT_EQ(StoredValues(*reopened, path.ClassId, path.Column), path.Stored);
    }
}

// The new book is stored before its window opens; a crash while that window is open keeps it.
TEST_F(WindowSaves, ANewBookFromTheBooksListIsInTheJournalBeforeItsWindowOpens)
{
    const auto reopened = ReopenedAfter([&] {
        TestBookWindows windows(FUi, FPrinting, FSignature);
        const std::unique_ptr<TBooksListWnd> list = windows.MakeBooksList(1);
        FUi.AnswerModal([](QDialog& dialog) {
            auto& properties = static_cast<TBookPropertiesWnd&>(dialog);
            properties.BookFrame->UDYear->setValue(2027);
            properties.BookFrame->SaveToBook();
            return 1;
        });
        FUi.AnswerModal([](QDialog&) {
            ::kill(::getpid(), SIGKILL);
            return 0;
        });
        list->popAddBookClick();
        return false;
    });
    EXPECT_EQ(StoredValues(*reopened, TBook().ObjectType(), TBook().Year.PropertyId()),
              (QStringList{u"2025"_s, u"2027"_s}));
}
