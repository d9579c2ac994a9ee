// The amount fields of the record windows, typed as a user types: a text with a digit too many or
// a stray comma stays red in the field with its reason beside it, nothing is stored from it and
// the save names the field; a whole amount is stored as typed.
#include "AppSettings.h"
#include "BasicDocument.h"
#include "CalendarWnd.h"
#include "CashRegister.h"
#include "CashRegisterItemWnd.h"
#include "CostUpdateReceipt.h"
#include "DocumentNumbering.h"
#include "EquipmentRecord.h"
#include "EquipmentRecordItemForm.h"
#include "FirstDepreciationYearForm.h"
#include "FixedAsset.h"
#include "FixedAssetForm.h"
#include "FixedAssetPrintSettingsForm.h"
#include "InputGuard.h"
#include "LedgerTestSupport.h"
#include "MonthBounds.h"
#include "NextDepreciationYearForm.h"
#include "RecalculateDepreciationForm.h"
#include "ReceiptWnd.h"
#include "ScriptedUi.h"
#include "StorageTestSupport.h"
#include "WindowsTestSupport.h"

#include "Currency.h"
#include "DateTime.h"
#include "NumberUtils.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// Keeps each window and the object it edits as members. Fields() describes four of the windows
// through member pointers, so that ExpectRefused can put them all through the same steps.
class AmountFields : public testing::Test
{
public:
    AmountFields()
    {
        // The members, windows included, are already constructed when this body runs, so the
        // texts, settings and locale set here apply from the first Open call on and not while the
        // windows are being built.
        LoadPolishTexts();
        RecreateSettings();
        Settings().SeqNoMode = 2; // a new receipt is numbered by itself
        // The typed amounts are in Polish form, such as 1 234,56, with a comma before the grosze.
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        UseLedgerFactory();
    }
    ~AmountFields() override
    {
        // The default locale belongs to the whole process, so later tests would inherit the Polish
        // one if it were left set.
        QLocale::setDefault(QLocale::c());
        RecreateSettings();
    }

    // One window with one amount field: how it opens on a stored 100,00, what it keeps and how
    // the user saves it.
    struct Field
    {
        // Also the key by which the test of negative amounts finds its texts, so the spelling has
        // to match there.
        const char* Window;
        // The field's name as the refusal message quotes it.
        QString Caption;
        // Pointers to members need no fixture object until they are called, which lets Fields() be
        // static; the call is (this->*field.Open)().
        QLineEdit& (AmountFields::*Open)();
        // Reads the edited object and not the window, so it shows what was really stored.
        Currency (AmountFields::*Stored)() const;
        // True when the window let the save through.
        bool (AmountFields::*Save)();
        QWidget& (AmountFields::*Shown)();
    };

    // The receipt is filled first, then handed to the window, then loaded into the controls. The
    // title alone is typed into the window, after the load.
    QLineEdit& OpenReceipt()
    {
        FReceipt.DocumentData->DocumentType.SetValue(1);
        FReceipt.DocumentData->IssueDate.SetValue(EncodeDate(2026, 4, 14));
        FReceipt.ReceiptData->Amount.SetValue(FloatToCurr(100));
        FReceiptWnd.ExternalObject = &FReceipt;
        FReceiptWnd.UpdateControls(TObjectBaseWnd::kStoredOnOK);
        FReceiptWnd.ETitle->setText(u"Zakup"_s);
        return *FReceiptWnd.EAmount;
    }
    Currency ReceiptAmount() const { return FReceipt.ReceiptData->Amount.GetValue(); }
    bool SaveReceipt() { return FReceiptWnd.ApplyControls(true); }
    QWidget& ReceiptWindow() { return FReceiptWnd; }

    // The register owns the new item; FRegisterItem only points at it, and both the window and
    // RegisterItemAmount work through that pointer.
    QLineEdit& OpenRegisterItem()
    {
        FRegister.Year.SetValue(2026);
        FRegisterItem = static_cast<TCashRegisterItem*>(
            FRegister.Items->AddItem(std::make_unique<TCashRegisterItem>()));
        FRegisterItem->SeqNo.SetAsString(u"FV/1"_s);
        FRegisterItem->IssueDate.SetValue(EncodeDate(2026, 4, 14));
        FRegisterItem->TotalNetAmount.SetValue(FloatToCurr(100));
        FRegisterItem->UndefinedCustomer.SetValue(true);
        FRegisterItemWnd.ExternalObject = FRegisterItem;
        FRegisterItemWnd.UpdateControls(TObjectBaseWnd::kStoredOnOK);
        return *FRegisterItemWnd.ETotalNetAmount;
    }
    Currency RegisterItemAmount() const { return FRegisterItem->TotalNetAmount.GetValue(); }
    bool SaveRegisterItem() { return FRegisterItemWnd.ApplyControls(true); }
    QWidget& RegisterItemWindow() { return FRegisterItemWnd; }

    QLineEdit& OpenEquipment()
    {
        FEquipment.DocumentSeqNo.SetAsString(u"FV 9"_s);
        FEquipment.Name.SetAsString(u"Szafa"_s);
        FEquipment.Price.SetValue(FloatToCurr(100));
        FEquipmentWnd.FItem = &FEquipment;
        FEquipmentWnd.LoadControls();
        return *FEquipmentWnd.EPrice;
    }
    Currency EquipmentPrice() const { return FEquipment.Price.GetValue(); }
    // A refused save leaves result() at Rejected, its starting value. ExpectRefused makes its one
    // successful save last, so an earlier Accepted can't be mistaken for the outcome of a refused
    // one.
    bool SaveEquipment()
    {
        FEquipmentWnd.done(QDialog::Accepted);
        return FEquipmentWnd.result() == QDialog::Accepted;
    }
    QWidget& EquipmentWindow() { return FEquipmentWnd; }

    // Each call adds another asset to FAssets, which owns it, and points FAsset at the newest. The
    // test of negative amounts calls it twice and goes on with the second asset.
    QLineEdit& OpenAsset()
    {
        FAsset =
            static_cast<TFixedAsset*>(FAssets.Assets->AddItem(std::make_unique<TFixedAsset>()));
        FAsset->Name.SetAsString(u"Koparka"_s);
        FAsset->Symbol.SetAsString(u"491"_s);
        FAsset->AcquisitionDocument.SetAsString(u"FV 1"_s);
        FAsset->InitialValue.SetValue(FloatToCurr(100));
        FAsset->DepreciationRate.SetValue(0.2);
        FAsset->UseDate.SetValue(LastDayOf(2024, 6));
        FAsset->DepreciationStart.SetValue(LastDayOf(2024, 7));
        FAssetWnd.Object = FAsset;
        FAssetWnd.BeginEdit(true);
        return *FAssetWnd.EInitialValue;
    }
    Currency AssetValue() const { return FAsset->InitialValue.GetValue(); }
    // Success is judged by the window closing, so it has to be shown beforehand: a window never
    // shown would count as saved.
    bool SaveAsset()
    {
        FAssetWnd.done(QDialog::Accepted);
        return !FAssetWnd.isVisible();
    }
    QWidget& AssetWindow() { return FAssetWnd; }

    // Every Open function here puts 100,00 into the stored amount, the value ExpectRefused
    // compares with after each refusal.
    static std::vector<Field> Fields()
    {
        return {
            {"internal receipt", u"Kwota"_s, &AmountFields::OpenReceipt,
             &AmountFields::ReceiptAmount, &AmountFields::SaveReceipt,
             &AmountFields::ReceiptWindow},
            {"cash register item", u"Należność netto"_s, &AmountFields::OpenRegisterItem,
             &AmountFields::RegisterItemAmount, &AmountFields::SaveRegisterItem,
             &AmountFields::RegisterItemWindow},
            {"equipment item", u"Koszt nabycia"_s, &AmountFields::OpenEquipment,
             &AmountFields::EquipmentPrice, &AmountFields::SaveEquipment,
             &AmountFields::EquipmentWindow},
            {"fixed asset", u"Wartość początkowa / wartość zaktualizowana"_s,
             &AmountFields::OpenAsset, &AmountFields::AssetValue, &AmountFields::SaveAsset,
             &AmountFields::AssetWindow},
        };
    }

    // Each of typedTexts is refused in field's window (with reason, when given) and stops its
    // save naming the field; nothing is stored from it, and a whole amount is stored after.
    void ExpectRefused(const Field& field, const std::vector<QString>& typedTexts,
                       const QString& reason, const QString& shotSuffix = {})
    {
        SCOPED_TRACE(field.Window);
        QLineEdit& edit = (this->*field.Open)();
        QWidget& window = (this->*field.Shown)();
        // The keys and the place of the note are tested on a visible window with the field's page
        // in front; pending events are run so that the layout is settled.
        window.show();
        window.activateWindow();
        ShowPageOf(edit);
        QApplication::processEvents();
        for (const QString& typed : typedTexts) {
            SCOPED_TRACE(typed.toStdString());
            TypeOver(edit, typed);
            // Return ends the entry, and the text is judged without the field having to lose
            // focus.
            QTest::keyClick(&edit, Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_EQ(edit.text(), typed) << "the refused text stays for mending";
            // A failed ASSERT leaves only this function, before the note is dereferenced below;
            // the calling test goes on with its next field.
            const TInputGuard* guard = TInputGuard::Of(edit);
            ASSERT_TRUE(guard && guard->Note()) << "the reason shows beside the field";
            EXPECT_FALSE(guard->Note()->text().isEmpty());
            // An empty reason means that some explanation has to show, whatever its words.
            if (!reason.isEmpty()) {
                EXPECT_TRUE(guard->Note()->text().endsWith(reason))
                    << guard->Note()->text().toStdString();
            }
            // The check describes what is wrong with the note's place as text, so an empty string
            // passes and a failure prints the description.
            EXPECT_EQ(NotePlaceFault(*guard->Note(), edit).toStdString(), "");
            EXPECT_EQ((this->*field.Stored)(), FloatToCurr(100));
            // FUi collects questions over the whole test, so the save is checked by the
            // difference: exactly one more message than before.
            const std::size_t asked = FUi.Questions().size();
            // The answer has to be queued before the save, because the message is asked during
            // that call.
            FUi.AnswerMessage(kIdOk);
            EXPECT_FALSE((this->*field.Save)());
            // Stops here when nothing was asked, as back() needs at least one question.
            ASSERT_EQ(FUi.Questions().size(), asked + 1);
            // For the receipt the message has to start with: Nie zapisano: pole „Kwota”.
            EXPECT_TRUE(FUi.Questions().back().Text.startsWith(
                u"Nie zapisano: pole „%1”"_s.arg(field.Caption)))
                << FUi.Questions().back().Text.toStdString();
            EXPECT_EQ((this->*field.Stored)(), FloatToCurr(100)) << "nothing is stored from it";
            EXPECT_EQ(edit.text(), typed);
        }
        SaveScreenshot(window, u"amount-refused-%1%2"_s.arg(edit.objectName(), shotSuffix));
        // The field still holds the last refused text. Typing a whole amount over it has to be
        // enough for the save to go through, with 1 234,56 stored as 1234.56.
        TypeOver(edit, u"1 234,56"_s);
        EXPECT_TRUE((this->*field.Save)());
        EXPECT_EQ((this->*field.Stored)(), FloatToCurr(1234.56));
        window.hide();
    }

    // Declaration order matters: the windows are built from the scripted interfaces, the calendar
    // and the numbering, so those come first. Destruction runs backwards, so each window also goes
    // before the object it points at.
    LedgerDatabase FDb;
    ScriptedUi FUi;
    FakePrinting FPrinting;
    FakeSignaturePrompts FSignature;
    TCalendarWnd FCalendar;
    LedgerDocumentNumbering FNumbering;

    TInternalReceipt FReceipt;
    TInternalReceiptWnd FReceiptWnd{FUi, FPrinting, FSignature, FCalendar, FNumbering};
    TCashRegister FRegister;
    // Null until OpenRegisterItem has run; owned by FRegister.
    TCashRegisterItem* FRegisterItem = nullptr;
    TCashRegisterItemWnd FRegisterItemWnd{FUi, FPrinting, FSignature, FCalendar};
    TEquipmentRecordItem FEquipment;
    TEquipmentRecordItemWnd FEquipmentWnd{FUi, FCalendar};
    TFirstDepreciationYearWnd FFirst;
    TNextDepreciationYearWnd FNext;
    TRecalculateDepreciationWnd FRecalc;
    TFixedAssetPrintSettingsWnd FPrint;
    TFixedAssetsRecord FAssets;
    // Null until OpenAsset has run; owned by FAssets.
    TFixedAsset* FAsset = nullptr;
    // The four dialogs handed over here are the members above, so they outlive the asset window.
    TFixedAssetWnd FAssetWnd{FUi, FPrinting, FCalendar, {FFirst, FNext, FRecalc, FPrint}};
};

TEST_F(AmountFields, ADigitTooManyIsRefusedBesideTheFieldAndAWholeAmountIsStored)
{
    for (const Field& field : Fields()) {
        SCOPED_TRACE(field.Window);
        // The first text has three digits after the comma and the second has two commas. No reason
        // is given, so only the presence of one is checked.
        ExpectRefused(field, {u"1,234"_s, u"12,3,4"_s}, {});
    }
}

// A price or a value below zero makes no sense: the minus is refused as a digit too many is.
TEST_F(AmountFields, AnAmountThatCannotBeNegativeRefusesAMinus)
{
    // The keys are Field::Window names. The text -1,234 breaks two rules, the sign and the third
    // decimal, and the reason expected below is the one about the sign.
    const std::map<std::string, std::vector<QString>> typed = {
        {"equipment item", {u"-2 480,00"_s, u"-1,234"_s}},
        {"fixed asset", {u"-38 655,00"_s}},
    };
    for (const Field& field : Fields()) {
        SCOPED_TRACE(field.Window);
        // Windows without an entry in the map, the receipt and the register item, are passed over.
        if (const auto found = typed.find(field.Window); found != typed.end())
            ExpectRefused(field, found->second, u"Ta wartość nie może być ujemna."_s, u"-minus"_s);
    }
    // The asset's other entered amounts add to or take from its value: neither is below zero.
    OpenAsset();
    FAssetWnd.show();
    // No save is tried for these two fields; the refusal is read straight from the guard.
    for (QLineEdit* edit : {FAssetWnd.EImprovementValue, FAssetWnd.EPreviousDepreciation}) {
        SCOPED_TRACE(edit->objectName().toStdString());
        ShowPageOf(*edit);
        QApplication::processEvents();
        TypeOver(*edit, u"-1 200,00"_s);
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(TInputGuard::Of(*edit)->Refusal(), u"Ta wartość nie może być ujemna."_s);
        // Takes the refused text back before the next field is tried, so that only one field at a
        // time is in a refused state.
        TInputGuard::Of(*edit)->Restore();
    }
}

} // namespace

namespace {

// Enter in a field of an object window presses no button that is not focused: the window neither
// closes with what was typed nor opens something else.
TEST_F(AmountFields, EnterInAFieldPressesNoButton)
{
    QLineEdit& edit = OpenReceipt();
    QWidget& window = ReceiptWindow();
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    edit.setFocus();
    // A valid amount, so no refusal would keep the window open if Return did reach a button.
    TypeOver(edit, u"250,00"_s);
    // Counted before the key, so that a message opened by it shows up as a difference.
    const std::size_t asked = FUi.Questions().size();
    QTest::keyClick(&edit, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(FUi.Questions().size(), asked);
    EXPECT_EQ(edit.text(), u"250,00"_s);
    window.hide();
}

} // namespace
