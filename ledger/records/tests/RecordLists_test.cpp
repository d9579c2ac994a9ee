// The contractor list and picker over the ledger store in process.
#include "StorageTestSupport.h"
#include "WindowsTestSupport.h"

#include "Customer.h"
#include "CustomerWnd.h"
#include "CustomersListWnd.h"
#include "CustomersPickWnd.h"
#include "ListAutoSearchFilterWnd.h"
#include "ListFilterWnd.h"
#include "ListMultifilterPickerWnd.h"
#include "ScriptedUi.h"
#include "SelectResultFrame.h"
#include "SelectResultGrid.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

struct RecordWindows : ::testing::Test
{
    LedgerDatabase Db;
    ScriptedUi Ui;
    FakePrinting Printing;
    FakeSignaturePrompts Signature;
};

} // namespace

namespace {

std::uint32_t StoreContractor(LedgerDatabase& db, const QString& name, const QString& vatId)
{
    TCustomer c;
    c.Name.SetAsString(name);
    c.Address.SetAsString(u"Adres "_s + name);
    c.VatId.SetAsString(vatId);
    db.Store.InsertObjectTree(c);
    const int dictionary = 1;
    db.Store.AddToDictionary(c, &dictionary);
    return c.Id();
}

} // namespace

TEST_F(RecordWindows, ContractorListCountsAllAndShownRows)
{
    LoadPolishTexts();
    StoreContractor(Db, u"Alfa"_s, u"111"_s);
    StoreContractor(Db, u"Beta"_s, u"222"_s);
    TCustomerWnd editor(Ui, Printing, Signature, {});
    TListMultifilterPickerWnd picker;
    TCustomersListWnd list(Ui, Printing, editor, picker);
    list.RunQuery();
    list.ReloadResults();
    EXPECT_EQ(list.windowTitle(), u"Kontrahenci (łącznie: 2 / widoczni: 2)"_s);
    // A typed text filters the address column.
    auto* address = static_cast<TListFilterWnd*>(list.AddressFilter->GetFilterWnd());
    address->SBCheck->setChecked(true);
    address->CBDictionary->setEditText(u"Adres Beta"_s);
    EXPECT_EQ(list.windowTitle(), u"Kontrahenci (łącznie: 2 / widoczni: 1)"_s);
    address->SBCheck->click();
    EXPECT_EQ(list.windowTitle(), u"Kontrahenci (łącznie: 2 / widoczni: 2)"_s);
    list.SelectResultFrame->Grid().SelectAll();
    list.UpdateActionStates();
    EXPECT_FALSE(list.AOpen->isEnabled());
    SaveScreenshot(list, u"CustomersListWnd"_s);
}

TEST_F(RecordWindows, ContractorPickerSearchesByTheAskedColumn)
{
    StoreContractor(Db, u"Alfa"_s, u"111"_s);
    const std::uint32_t beta = StoreContractor(Db, u"Beta"_s, u"222"_s);
    TCustomersPickWnd picker(Ui, Printing);
    picker.FPickColumn = 204;
    picker.RunQuery();
    picker.ReloadResults();
    EXPECT_TRUE(picker.NameFilter->isHidden());
    EXPECT_FALSE(picker.NIPFilter->isHidden());
    EXPECT_EQ(picker.SelectResultFrame->Grid().RowCount(), 2);
    static_cast<TListAutoSearchFilterWnd*>(picker.NIPFilter->GetFilterWnd())
        ->EValue->setText(u"22"_s);
    ASSERT_EQ(picker.SelectResultFrame->Grid().RowCount(), 1);
    picker.SelectResultFrame->Grid().SelectRow(0);
    EXPECT_EQ(picker.PickedId(), beta);
    SaveScreenshot(picker, u"CustomersPickWnd"_s);

    picker.FPickColumn = 0;
    picker.RunQuery();
    picker.ReloadResults();
    EXPECT_TRUE(picker.NameFilter->isHidden());
    EXPECT_TRUE(picker.NIPFilter->isHidden());
    EXPECT_EQ(picker.SelectResultFrame->Grid().RowCount(), 2);
}
