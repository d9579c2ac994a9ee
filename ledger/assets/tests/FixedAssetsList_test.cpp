// The fixed-assets record list: its rows, search, adding and closing.
#include "DateTime.h"
#include "FirstDepreciationYearForm.h"
#include "FixedAsset.h"
#include "FixedAssetForm.h"
#include "FixedAssetPrintSettingsForm.h"
#include "FixedAssetsFrm.h"
#include "FixedAssetsRecordForm.h"
#include "FixedAssetsRecordPrintSettingsForm.h"
#include "LedgerTestSupport.h"
#include "ListFrameTestSupport.h"
#include "MonthBounds.h"
#include "NextDepreciationYearForm.h"
#include "RecalculateDepreciationForm.h"
#include "StorageTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// Runs the fixed-asset list window through one scenario: two assets are put into a record, shown
// as rows, searched, added to, and the window is closed. Message boxes and modal forms are
// answered from a script held by FUi, so an answer has to be queued before the call that opens the
// dialog. The steps share one window and record, so later counts build on what earlier steps left
// behind.
class FixedAssetsRecord : public RecordListTest
{
protected:
    LedgerDatabase FDb;
    // The list takes ownership of the new asset; the returned reference is to that stored object,
    // so a test can go on changing it after the call.
    TFixedAsset& Add(const QString& name, std::uint32_t mode, double rate, double multiplier)
    {
        auto* asset =
            static_cast<TFixedAsset*>(FRecord.Assets->AddItem(std::make_unique<TFixedAsset>()));
        asset->Name.SetAsString(name);
        asset->Symbol.SetAsString(u"491"_s);
        asset->InitialValue.SetValue(FloatToCurr(10000));
        asset->DepreciationMode.SetValue(mode);
        asset->DepreciationRate.SetValue(rate);
        asset->DepreciationMultiplier.SetValue(multiplier);
        // The two dates differ, so the 01.02.2024 expected in the row can only be the use date.
        asset->UseDate.SetValue(EncodeDate(2024, 2, 1));
        asset->RegistrationDate.SetValue(EncodeDate(2024, 3, 1));
        return *asset;
    }
    TFirstDepreciationYearWnd FFirst;
    TNextDepreciationYearWnd FNext;
    TRecalculateDepreciationWnd FRecalc;
    TFixedAssetPrintSettingsWnd FCardSettings;
    // Members are built in declaration order and destroyed in reverse, so the forms handed to a
    // window must stay declared above it.
    TFixedAssetWnd FAssetWnd{FUi, FPrinting, FCalendar, {FFirst, FNext, FRecalc, FCardSettings}};
    TFixedAssetsRecordPrintSettingsWnd FSettings;
    TFixedAssetsRecordWnd FWnd{FUi, FPrinting, FSignature, FAssetWnd, FSettings};
    TFixedAssetsRecord FRecord;
};

TEST_F(FixedAssetsRecord, RowsSearchAndAdding)
{
    Add(u"Biurko ABC"_s, TFixedAsset::dmOneOff, 0, 1);
    TFixedAsset& car = Add(u"Samochód"_s, TFixedAsset::dmLinear, 0.2, 1.5);
    car.Liquidated.SetValue(true);
    car.LiquidationDate.SetValue(EncodeDate(2024, 9, 30));
    FWnd.ExternalObject = &FRecord;
    FWnd.UpdateControls(2);
    TSmartListView& view = *FWnd.FixedAssetsFrame->ListView;
    ASSERT_EQ(view.Count(), 2);
    EXPECT_EQ(Row(view, 0),
              (QStringList{u"1"_s, u"Biurko ABC"_s, u"491"_s, u"01.02.2024"_s,
                           u"10 000,00"_s.replace(u' ', QLocale().groupSeparator()),
                           u"jednorazowa"_s, u"n/d"_s, u"0,00"_s,
                           u"10 000,00"_s.replace(u' ', QLocale().groupSeparator()), u"n/d"_s}));
    EXPECT_EQ(Cell(view, 1, 6), u"liniowa / miesięcznie"_s);
    // The rate shown already includes the multiplier: 0.2 * 1.5 = 0.30. Cell's column numbers run
    // one above the positions in the Row list, where the rate is at 6.
    EXPECT_EQ(Cell(view, 1, 7), u"30,0000%"_s);
    EXPECT_EQ(Cell(view, 1, 9), u"0,00"_s);
    EXPECT_EQ(Cell(view, 1, 10), u"30.09.2024"_s);

    TFixedAssetsFrame& frame = *FWnd.FixedAssetsFrame;
    frame.ESearchPhrase->setText(u"abc"_s);
    frame.SBSearchItemClick();
    // The phrase "abc" finds "Biurko ABC", so the search ignores case.
    EXPECT_TRUE(frame.IsObjectChecked(*FRecord.Assets->GetItem(0)));
    frame.CBSearchField->setCurrentIndex(1);
    FUi.AnswerMessage(kIdOk);
    frame.SBSearchItemClick();
    // The failed search also clears the check left by the first one.
    EXPECT_EQ(frame.GetCheckedCount(), 0);

    // A rejected form must leave the list at two rows; only the accepted one adds a third and
    // accounts for the single commit.
    FUi.AnswerModal(QDialog::Rejected);
    frame.AddNew();
    EXPECT_EQ(frame.GetCount(), 2);
    FUi.AnswerModal(QDialog::Accepted);
    frame.AddNew();
    EXPECT_EQ(frame.GetCount(), 3);
    EXPECT_EQ(frame.GetCheckedCount(), 0);
    SaveScreenshot(FWnd, u"FixedAssetsRecordWnd"_s);

    // What the asset's window saved was stored at once: closing has nothing to ask.
    EXPECT_EQ(FDb.Commits, 1);
    const std::size_t asked = FUi.Questions().size();
    FWnd.BCancelClick();
    EXPECT_EQ(FUi.Questions().size(), asked);
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

} // namespace
