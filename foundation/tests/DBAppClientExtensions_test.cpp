/*
 * Checks how an extension list passes a call to its extensions in the order of registration, and
 * where it stops. Questions end at the first answer that decides them, while notices reach every
 * extension. The scripted extensions write "name:call" into one shared log, so both the order and
 * the stopping point can be read from it.
 */
#include "DBAppClientExtensions.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Answers from its settings and writes each call into a shared log.
class Scripted final : public TDBAppClientExtension
{
public:
    // The log is kept by reference, so it must be declared before the list that owns the
    // extension.
    Scripted(std::string name, std::vector<std::string>& log) : FName(std::move(name)), FLog(log) {}
    bool Validate = true, Print = false, Confirm = true, SetHandled = false, Deletes = false;
    std::vector<std::int32_t> DeletedIds;

    void RefreshControls(TObjectBaseWnd*, TBasicDataObject*, bool) override { Log("refresh"); }
    void ControlsUpdated(TObjectBaseWnd*, TBasicDataObject*) override { Log("updated"); }
    bool ValidateObject(TObjectBaseWnd*, TBasicDataObject*, bool) override
    {
        Log("validate");
        return Validate;
    }
    void ObjectSaved(TObjectBaseWnd*, TBasicDataObject*) override { Log("saved"); }
    bool BuildPrintScript(TObjectBaseWnd*, TBasicDataObject*, TStringList& script) override
    {
        Log("print");
        if (Print)
            script.Add(QString::fromStdString(FName));
        return Print;
    }
    bool ConfirmDelete(TObjectListBaseWnd*, bool& handled) override
    {
        Log("confirm");
        // Written on each call, so an extension that did not handle the question also sets the
        // flag to false.
        handled = SetHandled;
        return Confirm;
    }
    bool DeleteObjects(TObjectListBaseWnd*, std::int32_t, const std::int32_t*,
                       std::int32_t) override
    {
        Log("delete");
        return Deletes;
    }
    void ObjectsDeleted(TObjectListBaseWnd*, std::int32_t, const std::int32_t* ids,
                        std::int32_t count) override
    {
        Log("deleted");
        // Copies the ids, because the pointer belongs to the caller and need not last beyond this
        // call.
        DeletedIds.assign(ids, ids + count);
    }

private:
    void Log(const char* what) { FLog.push_back(FName + ":" + what); }
    std::string FName;
    std::vector<std::string>& FLog;
};

TEST(ClientExtensions, EmptyListLetsTheWindowDecide)
{
    TDBAppClientExtensionsList list;
    TStringList script;
    // Starts as true to show that the list itself resets the flag when there is nobody to ask.
    bool handled = true;
    EXPECT_TRUE(list.ValidateObject(nullptr, nullptr, true));
    EXPECT_FALSE(list.BuildPrintScript(nullptr, nullptr, script));
    EXPECT_TRUE(list.ConfirmDelete(nullptr, handled));
    EXPECT_FALSE(handled);
    EXPECT_FALSE(list.DeleteObjects(nullptr, 1, nullptr, 0));
    list.RefreshControls(nullptr, nullptr, true);
    EXPECT_EQ(DBAppClientExtensions().GetExtensionCount(), 0);
}

TEST(ClientExtensions, BroadcastsStopWhereTheTableSays)
{
    std::vector<std::string> log;
    TDBAppClientExtensionsList list;
    // The list takes ownership below, but these pointers stay usable while it lives, which lets
    // the test change the answers between calls.
    auto* a = new Scripted("a", log);
    auto* b = new Scripted("b", log);
    EXPECT_EQ(list.RegisterExtension(std::unique_ptr<TDBAppClientExtension>(a)), 0);
    EXPECT_EQ(list.RegisterExtension(std::unique_ptr<TDBAppClientExtension>(b)), 1);
    EXPECT_EQ(list.GetExtension(1), b);

    // The first refusal settles the validation, so b is not asked.
    a->Validate = false;
    EXPECT_FALSE(list.ValidateObject(nullptr, nullptr, true));
    EXPECT_EQ(log, (std::vector<std::string>{"a:validate"}));

    log.clear();
    // Both are ready to print, yet the first script wins and holds a's line alone.
    a->Print = b->Print = true;
    TStringList script;
    EXPECT_TRUE(list.BuildPrintScript(nullptr, nullptr, script));
    EXPECT_EQ(script.Lines(), QStringList{u"a"_s});
    EXPECT_EQ(log, (std::vector<std::string>{"a:print"}));

    log.clear();
    // A handled question ends the round with a's own answer, true, before b is reached.
    a->SetHandled = true;
    bool handled = false;
    EXPECT_TRUE(list.ConfirmDelete(nullptr, handled));
    EXPECT_TRUE(handled);
    EXPECT_EQ(log, (std::vector<std::string>{"a:confirm"}));

    log.clear();
    // Without the flag a's consent passes the question on, and b's refusal becomes the result.
    a->SetHandled = false;
    b->Confirm = false;
    EXPECT_FALSE(list.ConfirmDelete(nullptr, handled));
    EXPECT_EQ(log, (std::vector<std::string>{"a:confirm", "b:confirm"}));

    log.clear();
    b->Deletes = true;
    const std::int32_t ids[] = {7, 9};
    // The false from a means "not mine" and moves on to b, which deletes. The notice that follows
    // goes to both, including a.
    EXPECT_TRUE(list.DeleteObjects(nullptr, 3, ids, 2));
    list.ObjectsDeleted(nullptr, 3, ids, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"a:delete", "b:delete", "a:deleted", "b:deleted"}));
    EXPECT_EQ(b->DeletedIds, (std::vector<std::int32_t>{7, 9}));

    log.clear();
    list.RefreshControls(nullptr, nullptr, true);
    list.ControlsUpdated(nullptr, nullptr);
    list.ObjectSaved(nullptr, nullptr);
    // Three notices to two extensions make six entries.
    EXPECT_EQ(log.size(), 6u);
}

} // namespace
