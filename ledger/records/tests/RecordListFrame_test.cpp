// The base of the record lists that open their objects in a window of their own: which list it
// takes, adding and editing through the window, and numbered rows.
#include "RecordListFrame.h"

#include "BaseForm.h"
#include "FixedAsset.h"
#include "ListFrameTestSupport.h"
#include "RecordLists.h"

#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// A numbered list of the assets' names.
class AssetNamesFrame : public RecordListFrame
{
public:
    AssetNamesFrame(UiServices& ui, Rows rows, TBaseForm& window, QWidget* parent)
        : RecordListFrame(ui, rows, parent), FWindow(window)
    {
        // Inside this constructor the virtual call runs this class's own SetupColumns, so the
        // columns exist before Open hands over a list.
        SetupColumns();
    }
    void SetupColumns() override
    {
        // Two captions go with three widths because column 0 holds the check box. Lp. is therefore
        // column 1 and Nazwa column 2, the numbers FillItem and the tests use; the widths are
        // shares that add up to 1.
        SetUpRecordColumns(*this, {{u"Lp."_s, Qt::AlignCenter}, {u"Nazwa"_s, Qt::AlignLeft}},
                           {0.1, 0.1, 0.8});
    }
    void FillItem(TSmartListItem& item) override
    {
        // Counted before the cast, so a call counts even when the item has no asset behind it.
        ++Fills;
        if (const auto* asset = dynamic_cast<const TFixedAsset*>(ObjectOf(item))) {
            // Items are indexed from 0 and numbered from 1, so the item at index 0 reads "1". The
            // number is written only here, so a row keeps its old one until it is filled again.
            item.SetValues(1, QString::number(item.GetIndex() + 1));
            item.SetValues(2, asset->Name.GetValue());
        }
    }
    // TakeList decides whether the list fits: a list of another kind leaves FAssets as it was, and
    // null clears it.
    void SetList(TBasicObjectList* list) override { TakeList(list, FAssets); }

    TFixedAssetsList* FAssets = nullptr;
    // Objects in the order a window was asked for them. The pointers are borrowed, and the entry
    // at the back is the one being edited while the window is up.
    std::vector<TDataObject*> Opened;
    bool Refuse = false;
    int Fills = 0;

protected:
    // Runs before the window is shown, which lets the scripted answer in AnswerWindow find its
    // object in Opened.
    TBaseForm* WindowFor(TDataObject& object) override
    {
        // A null window stands for an object that cannot be opened; nothing is recorded for it.
        if (Refuse)
            return nullptr;
        Opened.push_back(&object);
        return &FWindow;
    }

private:
    TBaseForm& FWindow;
};

class RecordListFrameTest : public RecordListTest
{
protected:
    void Open(RecordListFrame::Rows rows)
    {
        // The host is the frame's parent and deletes it, so FFrame is never deleted here.
        FFrame = new AssetNamesFrame(FUi, rows, FWindow, &FHost);
        // RefreshList builds the rows from the list set just before, so the tests add their assets
        // before calling Open.
        FFrame->SetList(FRecord.Assets);
        FFrame->RefreshList();
    }
    TFixedAsset& Add(const QString& name)
    {
        // The list takes ownership and hands back a plain pointer. The cast holds because the
        // object was created as a TFixedAsset on this very line.
        auto* asset =
            static_cast<TFixedAsset*>(FRecord.Assets->AddItem(std::make_unique<TFixedAsset>()));
        asset->Name.SetAsString(name);
        return *asset;
    }
    // Answers the window with result, checking that it is shown over the frame's form.
    void AnswerWindow(int result, const QString& name = {})
    {
        // The answer runs only when the frame opens its window, after this method has returned, so
        // result and name are captured by value.
        FUi.AnswerModal([this, result, name](QDialog& dialog) {
            EXPECT_EQ(&dialog, &FWindow);
            EXPECT_EQ(dialog.parentWidget(), &FHost);
            if (!name.isEmpty())
                static_cast<TFixedAsset*>(FFrame->Opened.back())->Name.SetAsString(name);
            return result;
        });
    }
    TSmartListView& View() { return *FFrame->ListView; }

    // The list outlives the frame, which its host owns.
    TFixedAssetsRecord FRecord;
    // Declared before FHost and so destroyed after it, since the frame that FHost deletes keeps a
    // reference to this window. It must not stay a child of FHost either, or the host would delete
    // a member.
    TBaseForm FWindow;
    QWidget FHost;
    AssetNamesFrame* FFrame = nullptr;
};

TEST_F(RecordListFrameTest, TakesOnlyItsKindOfList)
{
    Add(u"Koparka"_s);
    Open(RecordListFrame::Rows::Numbered);
    EXPECT_TRUE(FFrame->SBPick->isHidden());
    ASSERT_EQ(FFrame->GetCount(), 1);
    // A list of another kind: the frame must keep the assets it already has.
    TDepreciationYearsList other;
    FFrame->SetList(&other);
    EXPECT_EQ(FFrame->FAssets, FRecord.Assets);
    FFrame->SetList(nullptr);
    EXPECT_EQ(FFrame->FAssets, nullptr);
    FFrame->RefreshList();
    EXPECT_EQ(FFrame->GetCount(), 0);
}

TEST_F(RecordListFrameTest, NewObjectsJoinOnlyOnOk)
{
    Add(u"Koparka"_s);
    Open(RecordListFrame::Rows::Numbered);
    // The tick shows the difference between the two outcomes: a cancelled window leaves it in
    // place, an accepted one clears it.
    FFrame->ListView->Items().Items(0).SetChecked(true);
    AnswerWindow(QDialog::Rejected);
    FFrame->AddNew();
    EXPECT_EQ(FRecord.Assets->GetCount(), 1);
    EXPECT_EQ(FFrame->GetCheckedCount(), 1);

    AnswerWindow(QDialog::Accepted, u"Dźwig"_s);
    FFrame->AddNew();
    ASSERT_EQ(FRecord.Assets->GetCount(), 2);
    EXPECT_TRUE(FRecord.Assets->GetItem(1)->Inserted());
    EXPECT_EQ(Row(View(), 1), (QStringList{u"2"_s, u"Dźwig"_s}));
    EXPECT_EQ(FFrame->GetCheckedCount(), 0);
    // The window is the frame's own again.
    EXPECT_EQ(FWindow.parentWidget(), nullptr);
    EXPECT_TRUE(FUi.ScriptUsedUp());

    // No answer is queued here, because AddNew has to stop at the null window before anything is
    // shown or added.
    FFrame->Refuse = true;
    FFrame->AddNew();
    EXPECT_EQ(FRecord.Assets->GetCount(), 2);
}

TEST_F(RecordListFrameTest, ADoubleClickOpensTheRowsObject)
{
    TFixedAsset& first = Add(u"Koparka"_s);
    Add(u"Dźwig"_s);
    Open(RecordListFrame::Rows::Numbered);
    TSmartListItem& row = FFrame->ListView->Items().Items(0);

    // The name is changed while the window is up and then the window is cancelled, so the row must
    // still read Koparka.
    AnswerWindow(QDialog::Rejected, u"Spycharka"_s);
    FFrame->ListView->OnItemDoubleClick(*FFrame->ListView, row);
    EXPECT_EQ(FFrame->Opened, std::vector<TBasicDataObject*>{&first});
    EXPECT_EQ(Cell(View(), 0, 2), u"Koparka"_s);

    // The same change again, now accepted and through EditItem directly, reaches the row.
    AnswerWindow(QDialog::Accepted, u"Spycharka"_s);
    FFrame->EditItem(row);
    EXPECT_EQ(Cell(View(), 0, 2), u"Spycharka"_s);
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// A row opens by intent: one click only chooses it, so Delete is then the row's; a double click
// opens it.
TEST_F(RecordListFrameTest, AClickOnTheCheckBoxTicksTheRowAndADoubleClickElsewhereOpensIt)
{
    TFixedAsset& first = Add(u"Koparka"_s);
    Add(u"Dźwig"_s);
    Open(RecordListFrame::Rows::Numbered);
    // The cells need a real size on screen, as the clicks below are aimed at their centres.
    FHost.resize(600, 300);
    FFrame->setGeometry(0, 0, 600, 300);
    FHost.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&FHost));
    TSmartListView& view = View();
    const auto click = [&view](int row, int column) {
        const QRect cell = view.visualRect(view.model()->index(row, column));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell.center());
    };

    click(1, 0);
    EXPECT_TRUE(view.Items().Items(1).GetChecked());
    click(1, 0);
    EXPECT_FALSE(view.Items().Items(1).GetChecked());
    click(0, 0);
    EXPECT_TRUE(view.Items().Items(0).GetChecked());
    EXPECT_TRUE(FFrame->Opened.empty());

    click(0, 2);
    EXPECT_TRUE(FFrame->Opened.empty()) << "one click opens nothing";
    EXPECT_EQ(view.currentIndex().row(), 0);
    // Queued only now, after the single clicks have been shown to open nothing.
    AnswerWindow(QDialog::Rejected);
    const QPoint name = view.visualRect(view.model()->index(0, 2)).center();
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, name);
    EXPECT_EQ(FFrame->Opened, std::vector<TBasicDataObject*>{&first});
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

class RecordListFrameRows : public RecordListFrameTest,
                            public testing::WithParamInterface<RecordListFrame::Rows>
{
};

TEST_P(RecordListFrameRows, DeletingRenumbersOnlyNumberedRows)
{
    const bool numbered = GetParam() == RecordListFrame::Rows::Numbered;
    Add(u"Koparka"_s);
    Add(u"Dźwig"_s);
    Open(GetParam());
    // Koparka is ticked and so is the row deleted, leaving Dźwig, which was filled as number 2.
    FFrame->ListView->Items().Items(0).SetChecked(true);
    FUi.AnswerMessage(kIdYes);
    // Taken after Open, so the first filling of both rows is left out of the comparison.
    const int fills = FFrame->Fills;
    FFrame->BDeleteClick();
    ASSERT_EQ(FFrame->GetCount(), 1);
    // Numbered rows are filled again, and Dźwig at index 0 becomes "1". Plain rows are not
    // touched, so its cell keeps the "2" it was given at index 1.
    EXPECT_EQ(Cell(View(), 0, 1), numbered ? u"1"_s : u"2"_s);
    EXPECT_EQ(FFrame->Fills > fills, numbered);
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// The prefix is empty, so the cases are told apart by the suffix the lambda returns, Numbered or
// Plain.
INSTANTIATE_TEST_SUITE_P(, RecordListFrameRows,
                         testing::Values(RecordListFrame::Rows::Numbered,
                                         RecordListFrame::Rows::Plain),
                         [](const testing::TestParamInfo<RecordListFrame::Rows>& rows) {
                             return rows.param == RecordListFrame::Rows::Numbered ? "Numbered"
                                                                                  : "Plain";
                         });

} // namespace
