// The cash-basis register windows, the print options and the book export options over the
// ledger store in process; the register and item windows write screenshots for a look by eye.
#include "StorageTestSupport.h"
#include "WindowsTestSupport.h"

#include "AppSettings.h"
#include "CalendarWnd.h"
#include "CashRegister.h"
#include "CashRegisterItemTypeFrame.h"
#include "CashRegisterItemWnd.h"
#include "CashRegisterItemsFrame.h"
#include "CashRegisterPaymentsFrame.h"
#include "CashRegisterPeriodFilterFrame.h"
#include "CashRegisterPeriodFrame.h"
#include "CashRegisterWnd.h"
#include "CharsetFrame.h"
#include "Customer.h"
#include "CustomerFrame.h"
#include "InputGuard.h"
#include "LibraryUnits.h"
#include "PrintCashRegisterWnd.h"
#include "SaveBookWnds.h"
#include "ScriptedUi.h"
#include "SmartListDateFrame.h"
#include "SmartListModel.h"
#include "SmartListView.h"
#include "StringList.h"
#include "TDateFrame.h"
#include "TextcodecUnit.h"

#include "Currency.h"
#include "DateTime.h"
#include "NumberUtils.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

struct RegisterWindows : ::testing::Test
{
    LedgerDatabase Db;
    ScriptedUi Ui;
    FakePrinting Printing;
    FakeSignaturePrompts Signature;
    TCalendarWnd Calendar;
    TCashRegisterItemWnd ItemWnd{Ui, Printing, Signature, Calendar};
    TPrintCashRegisterWnd PrintWnd{Ui};
    TCashRegisterWnd Wnd{Ui, Printing, Signature, ItemWnd, PrintWnd};

    RegisterWindows()
    {
        LoadPolishTexts();
        RecreateSettings();
        // Row colours and the printout's escaped texts come from the maker's libraries.
        static const bool bound = [] {
            InitPixkit(QStringLiteral(LG_BINARY_DIR "/pixkit.so"));
            InitTextcodec(QStringLiteral(LG_BINARY_DIR "/textcodec.so"));
            return true;
        }();
        (void)bound;
    }
    ~RegisterWindows() override { RecreateSettings(); }

    static TCashRegisterItem& Invoice(TCashRegister& record, const QString& seqNo, TDateTime issued,
                                      double due, const QString& customer)
    {
        TCashRegisterItem& item = *record.Items->CreateItem();
        item.SeqNo = seqNo;
        item.IssueDate.SetValue(issued);
        item.PaymentMaturity.SetValue(issued + 14);
        item.ItemType.SetValue(1);
        item.TotalNetAmount.SetValue(FloatToCurr(due));
        item.Customer->Name = customer;
        item.Customer->VatId = u"PL 526-000-12-46"_s;
        item.SetInserted(true);
        return item;
    }
    static TCashRegisterPayment& Pay(TCashRegisterItem& item, double amount, TDateTime date,
                                     bool booked = false, std::uint32_t entry = 0)
    {
        TCashRegisterPayment& p = *item.Payments->CreateItem();
        p.Amount.SetValue(FloatToCurr(amount));
        p.PaymentDate.SetValue(date);
        p.Booked.SetValue(booked);
        p.BookItemId.SetValue(entry);
        p.SetInserted(true);
        return p;
    }
    void Open(TCashRegister& record, int period)
    {
        Wnd.ExternalObject = &record;
        Wnd.UpdateControls(TObjectBaseWnd::kStoredOnOK);
        Wnd.PeriodFrame->SetPeriod(period);
        Wnd.PeriodChanged();
    }
    QStringList Column(const TObjectsFrame& frame, int column) const
    {
        QStringList texts;
        const SmartListModel& rows = frame.ListView->Items();
        for (int i = 0; i < rows.Count(); ++i)
            texts << rows.data(rows.index(i, column), Qt::DisplayRole).toString();
        return texts;
    }
    void OpenItem(TCashRegisterItem& item)
    {
        ItemWnd.ExternalObject = &item;
        ItemWnd.UpdateControls(TObjectBaseWnd::kCallersObject);
    }
    // The item window shown over item, with the editor of its first payment's amount, open as the
    // grid keeps it; null when there is none.
    QLineEdit* ShowFirstPaymentAmount(TCashRegisterItem& item)
    {
        OpenItem(item);
        ItemWnd.show();
        if (!QTest::qWaitForWindowExposed(&ItemWnd))
            return nullptr;
        TSmartListView& view = *ItemWnd.PaymentsFrame->ListView;
        view.OpenEditorsInView();
        return qobject_cast<QLineEdit*>(view.indexWidget(view.model()->index(0, 2)));
    }
    // An invoice of 12 March of the record's year, open in the item window.
    TCashRegisterItem& OpenInvoice(TCashRegister& record, int year, const QString& seqNo)
    {
        record.Year.SetValue(year);
        TCashRegisterItem& item =
            Invoice(record, seqNo, EncodeDate(year, 3, 12), 1000, u"Hurtownia Łada"_s);
        OpenItem(item);
        return item;
    }
};

TEST_F(RegisterWindows, RegisterShowsItsItemsByPeriodAndStores)
{
    TCashRegister record;
    record.Year.SetValue(2025);
    record.Name = u"Ewidencja kasowa 2025"_s;
    TCashRegisterItem& march = Invoice(record, u"FV/3/2025"_s, EncodeDate(2025, 3, 12), 1000,
                                       u"Hurtownia Łada sp. z o.o."_s);
    Pay(march, 400, EncodeDate(2025, 3, 20), true, 0);
    Pay(march, 250, EncodeDate(2025, 4, 2));
    Invoice(record, u"FV/1/2025"_s, EncodeDate(2025, 3, 2), 200, u"Jan Nowak"_s);
    TCashRegisterItem& december =
        Invoice(record, u"FV/12/2025"_s, EncodeDate(2025, 12, 31), 300, u"Kowalski"_s);
    Pay(december, 300, EncodeDate(2026, 1, 5));

    Open(record, 3);
    EXPECT_EQ(Wnd.windowTitle(), u"Ewidencja kasowa PIT"_s);
    EXPECT_EQ(Wnd.LYear->text(), u"2025"_s);
    EXPECT_EQ(Wnd.PeriodFrame->CBPeriods->count(), 13);
    EXPECT_EQ(Wnd.PeriodFrame->CBPeriods->itemText(12), u"(późniejsze)"_s);
    EXPECT_EQ(Column(*Wnd.ItemsFrame, 2), (QStringList{u"FV/3/2025"_s, u"FV/1/2025"_s}));
    EXPECT_EQ(Column(*Wnd.ItemsFrame, 4)[0], u"PL5260001246"_s);
    EXPECT_EQ(Column(*Wnd.ItemsFrame, 5)[0], u"przychód"_s);
    EXPECT_EQ(Column(*Wnd.ItemsFrame, 9)[0], FloatToText(650, 2, true, false));
    EXPECT_TRUE(Wnd.ItemsFrame->BSort->isEnabled());
    Wnd.resize(1100, 480);
    SaveScreenshot(Wnd, u"CashRegisterWnd"_s);

    // The payment of the next year shows the December invoice among the later years only.
    Wnd.PeriodFilterFrame->SetPeriodKind(2);
    Wnd.PeriodKindChanged();
    EXPECT_EQ(Column(*Wnd.ItemsFrame, 2), QStringList());
    Wnd.PeriodFrame->SetPeriod(4);
    Wnd.PeriodChanged();
    EXPECT_EQ(Column(*Wnd.ItemsFrame, 2), (QStringList{u"FV/3/2025"_s}));
    EXPECT_FALSE(Wnd.ItemsFrame->BSort->isEnabled());
    Wnd.PeriodFrame->SetPeriod(13);
    Wnd.PeriodChanged();
    EXPECT_EQ(Column(*Wnd.ItemsFrame, 2), (QStringList{u"FV/12/2025"_s}));

    // Sorting reorders the period's items by issue date, in the register itself.
    Wnd.PeriodFilterFrame->SetPeriodKind(0);
    Wnd.PeriodKindChanged();
    Wnd.PeriodFrame->SetPeriod(3);
    Wnd.PeriodChanged();
    // The new order is stored at once, which makes the new register.
    Ui.AnswerMessage(kIdYes);
    Wnd.ItemsFrame->BSortClick();
    EXPECT_EQ(Column(*Wnd.ItemsFrame, 2), (QStringList{u"FV/1/2025"_s, u"FV/3/2025"_s}));
    EXPECT_EQ(record.Items->GetItem(0)->SeqNo.GetValue(), u"FV/1/2025"_s);
    EXPECT_EQ(Db.Commits, 1);

    Wnd.EName->setText(u"   "_s);
    Ui.AnswerMessage(kIdOk);
    Wnd.BSave->click();
    EXPECT_EQ(Ui.Questions().back().Text,
              u"Należy podać nazwę krótko opisującą tę ewidencję kasową."_s);
    EXPECT_EQ(Db.Commits, 1);

    Wnd.EName->setText(u" Ewidencja główna "_s);
    Wnd.BSave->click();
    EXPECT_EQ(Wnd.result(), 1);
    EXPECT_EQ(Db.Commits, 2);
    EXPECT_NE(Wnd.ObjectId, 0u);
    EXPECT_EQ(record.Name.GetValue(), u"Ewidencja główna"_s);
    const QStringList rows = Db.Rows(48);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0].contains(u"Ewidencja główna"_s)) << rows[0].toStdString();
}

// The register as a user drives it with keys and clicks: what the invoice window saved is stored
// at once and outlives "Anuluj", Enter opens the highlighted invoice and presses no button of the
// register, and the question before closing comes only for an edit that would be lost, naming it
// and keeping it unless told otherwise.
struct RegisterClosing : RegisterWindows
{
    RegisterClosing() { QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); }
    ~RegisterClosing() override { QLocale::setDefault(QLocale::c()); }

    std::uint32_t Stored()
    {
        TCashRegister record;
        record.Year.SetValue(2025);
        record.Name = u"Sklep"_s;
        Invoice(record, u"FV/1"_s, EncodeDate(2025, 3, 5), 100, u"Jan Nowak"_s);
        return record.Insert();
    }
    void Show()
    {
        Wnd.PeriodFrame->SetPeriod(3);
        Wnd.PeriodChanged();
        Wnd.show();
        QApplication::setActiveWindow(&Wnd);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Wnd));
        TSmartListView& list = *Wnd.ItemsFrame->ListView;
        list.setFocus();
        if (list.Count() > 0)
            list.setCurrentIndex(list.model()->index(0, 1));
    }
    void OpenStored(std::uint32_t id)
    {
        Wnd.ObjectId = id;
        Wnd.UpdateControls(TObjectBaseWnd::kOwnObject);
        Show();
    }
    static QStringList StoredSeqNos(std::uint32_t id)
    {
        TCashRegister record;
        record.SetId(id);
        record.Retrieve(0);
        QStringList seqNos;
        for (int i = 0; i < record.Items->GetCount(); ++i)
            if (record.Items->GetItem(i)->IsNotDeleted())
                seqNos << record.Items->GetItem(i)->SeqNo.GetValue();
        return seqNos;
    }
    // The invoice window as a user fills it: the number typed, "Zapisz" clicked.
    void AnswerSaved(const QString& seqNo)
    {
        Ui.AnswerModal([seqNo](QDialog& dialog) {
            auto& wnd = dynamic_cast<TCashRegisterItemWnd&>(dialog);
            wnd.ESeqNo->setText(seqNo);
            wnd.BSave->click();
            return wnd.result();
        });
    }
    static void Key(Qt::Key key)
    {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused);
        QTest::keyClick(focused, key);
    }
    int CloseQuestions() const
    {
        int count = 0;
        for (const ScriptedUi::Asked& asked : Ui.Questions())
            count += asked.Kind == ScriptedUi::AskKind::Message &&
                     asked.Text.contains(u"odrzucić zmiany"_s);
        return count;
    }
};

TEST_F(RegisterClosing, WhatTheInvoiceWindowSavedOutlivesEnterAndCancel)
{
    const std::uint32_t id = Stored();
    OpenStored(id);
    ASSERT_EQ(Wnd.ItemsFrame->GetCount(), 1);

    // Enter opens the highlighted invoice; its "Anuluj" leaves the register open and unchanged.
    Ui.AnswerModal(int(QDialog::Rejected));
    Key(Qt::Key_Return);
    EXPECT_TRUE(Wnd.isVisible());
    ASSERT_EQ(Ui.Questions().size(), 1u);
    EXPECT_EQ(Ui.Questions()[0].Text, u"CashRegisterItemWnd"_s);

    // Saved in its window, the invoice is stored at once; "Anuluj" on the register asks nothing.
    AnswerSaved(u"FV/1/popr"_s);
    Key(Qt::Key_Enter);
    EXPECT_EQ(StoredSeqNos(id), QStringList{u"FV/1/popr"_s});
    AnswerSaved(u"FV/2"_s);
    QTest::mouseClick(Wnd.ItemsFrame->BAddNew, Qt::LeftButton);
    EXPECT_EQ(StoredSeqNos(id), (QStringList{u"FV/1/popr"_s, u"FV/2"_s}));
    QTest::mouseClick(Wnd.BCancel, Qt::LeftButton);
    EXPECT_FALSE(Wnd.isVisible());
    EXPECT_EQ(CloseQuestions(), 0);
    EXPECT_EQ(StoredSeqNos(id), (QStringList{u"FV/1/popr"_s, u"FV/2"_s}));
    EXPECT_TRUE(Ui.ScriptUsedUp());
}

TEST_F(RegisterClosing, ANewRegisterIsMadeByItsFirstChangeOnly)
{
    TCashRegister record;
    record.Year.SetValue(2025);
    record.Name = u"Nowa"_s;
    Wnd.ExternalObject = &record;
    Wnd.ObjectId = 0;
    Wnd.UpdateControls(TObjectBaseWnd::kStoredOnOK);
    Show();

    // Looked at and closed: nothing is asked and no register is made.
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Wnd.isVisible());
    EXPECT_EQ(CloseQuestions(), 0);
    EXPECT_EQ(Db.Rows(48).size(), 0);

    // An invoice saved in its window makes the register with it, whatever closes it then.
    Wnd.UpdateControls(TObjectBaseWnd::kStoredOnOK);
    Show();
    AnswerSaved(u"FV/7"_s);
    QTest::mouseClick(Wnd.ItemsFrame->BAddNew, Qt::LeftButton);
    ASSERT_NE(Wnd.ObjectId, 0u);
    QTest::mouseClick(Wnd.BCancel, Qt::LeftButton);
    EXPECT_FALSE(Wnd.isVisible());
    EXPECT_EQ(CloseQuestions(), 0);
    EXPECT_EQ(Db.Rows(48).size(), 1);
    EXPECT_EQ(StoredSeqNos(Wnd.ObjectId), QStringList{u"FV/7"_s});
    EXPECT_TRUE(Ui.ScriptUsedUp());
}

TEST_F(RegisterClosing, AnEditedNameIsNamedAndKeptByDefault)
{
    const std::uint32_t id = Stored();
    OpenStored(id);
    for (const QPushButton* button : Wnd.findChildren<QPushButton*>())
        EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();

    // Enter in the name presses no button: the register stays open, no invoice is added.
    Wnd.EName->setFocus();
    Wnd.EName->selectAll();
    QTest::keyClicks(Wnd.EName, u"Sklep przy rynku"_s);
    Key(Qt::Key_Return);
    EXPECT_TRUE(Wnd.isVisible());
    EXPECT_EQ(Wnd.ItemsFrame->GetCount(), 1);

    // Escape asks, naming the name; its default keeps the window open.
    Ui.AnswerMessage(kIdNo);
    Key(Qt::Key_Escape);
    ASSERT_EQ(CloseQuestions(), 1);
    const ScriptedUi::Asked& asked = Ui.Questions().back();
    EXPECT_TRUE(asked.Text.contains(u"nazwa ewidencji"_s)) << asked.Text.toStdString();
    EXPECT_EQ(LayoutOfMessageBox(asked.Flags).Default, kIdNo);
    EXPECT_TRUE(Wnd.isVisible());

    // Told to drop it, the window closes and the stored name stays.
    Ui.AnswerMessage(kIdYes);
    QTest::mouseClick(Wnd.BCancel, Qt::LeftButton);
    EXPECT_EQ(CloseQuestions(), 2);
    EXPECT_FALSE(Wnd.isVisible());
    TCashRegister stored;
    stored.SetId(id);
    stored.Retrieve(0);
    EXPECT_EQ(stored.Name.GetValue(), u"Sklep"_s);
    EXPECT_TRUE(Ui.ScriptUsedUp());
}

// An Enter meant for a field of the invoice window presses no button: neither the payments'
// "Dodaj" nor "Anuluj", which would drop what was typed.
TEST_F(RegisterClosing, EnterInTheInvoiceWindowAddsNoPayment)
{
    TCashRegister record;
    record.Year.SetValue(2025);
    TCashRegisterItem& item =
        Invoice(record, u"FV/3"_s, EncodeDate(2025, 3, 12), 1000, u"Hurtownia Łada"_s);
    Pay(item, 400, EncodeDate(2025, 3, 20));
    OpenItem(item);
    ItemWnd.show();
    QApplication::setActiveWindow(&ItemWnd);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ItemWnd));
    for (QPushButton* button : ItemWnd.findChildren<QPushButton*>())
        EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
    ItemWnd.ESeqNo->setFocus();
    QTest::keyClicks(ItemWnd.ESeqNo, u"/a"_s);
    QTest::keyClick(ItemWnd.ESeqNo, Qt::Key_Return);
    EXPECT_TRUE(ItemWnd.isVisible());
    EXPECT_EQ(ItemWnd.ESeqNo->text(), u"FV/3/a"_s);
    EXPECT_EQ(item.Payments->GetCount(), 1);
    EXPECT_EQ(ItemWnd.PaymentsFrame->GetCount(), 1);

    // Focused, "Zapisz" takes Enter as a press.
    ItemWnd.BSave->setFocus();
    QTest::keyClick(ItemWnd.BSave, Qt::Key_Return);
    EXPECT_FALSE(ItemWnd.isVisible());
    EXPECT_EQ(item.SeqNo.GetValue(), u"FV/3/a"_s);
}

TEST_F(RegisterWindows, PrintingTakesTheChosenOptions)
{
    TCashRegister record;
    record.Year.SetValue(2025);
    record.Name = u"E"_s;
    Invoice(record, u"FV/3/2025"_s, EncodeDate(2025, 3, 12), 100, u"A & B"_s);
    Open(record, 3);
    Ui.AnswerModal([](QDialog& dialog) {
        auto& options = dynamic_cast<TPrintCashRegisterWnd&>(dialog);
        options.FormShow();
        EXPECT_EQ(options.GetTitle(), u"Ewidencja kasowa przychodów 03.2025"_s);
        return 1;
    });
    TStringList script;
    Wnd.MakePrintScript(script);
    const QString markup = script.Lines().join(u'\n');
    EXPECT_TRUE(markup.contains(u"Ewidencja kasowa przychodów 03.2025"_s));
    EXPECT_TRUE(markup.contains(u"A &amp; B"_s));

    Ui.AnswerModal(2);
    Wnd.MakePrintScript(script);
    EXPECT_TRUE(script.Lines().isEmpty());
}

TEST_F(RegisterWindows, ItemWindowChecksTheDocumentAndAddsPayments)
{
    TCashRegister record;
    record.Year.SetValue(2025);
    TCashRegisterItem& item =
        Invoice(record, u"FV/3/2025"_s, EncodeDate(2025, 12, 31), 1000, u"Hurtownia Łada"_s);
    Pay(item, 400, EncodeDate(2026, 1, 5));
    Pay(item, 250, EncodeDate(2026, 1, 20));
    OpenItem(item);
    EXPECT_EQ(ItemWnd.windowTitle(), u"Rozliczenie kasowe PIT"_s);
    EXPECT_EQ(ItemWnd.ItemTypeFrame->CBDictionary->currentText(), u"przychód"_s);
    EXPECT_EQ(ItemWnd.PaymentsFrame->GetCount(), 2);

    // "Dodaj pełną" adds what is still due of the amount just typed.
    ItemWnd.ETotalNetAmount->setText(u"1200"_s);
    ItemWnd.PaymentsFrame->BAddFull->click();
    ASSERT_EQ(item.Payments->GetCount(), 3);
    EXPECT_EQ(item.Payments->GetItem(2)->Amount.GetValue(), FloatToCurr(550));
    Ui.AnswerMessage(kIdOk);
    ItemWnd.PaymentsFrame->BAddFull->click();
    EXPECT_EQ(Ui.Questions().back().Text,
              u"Kwota dotychczasowych wpłat pokrywa już całą należność."_s);
    ItemWnd.PaymentsFrame->BAddNew->click();
    ASSERT_EQ(item.Payments->GetCount(), 4);
    EXPECT_EQ(item.Payments->GetItem(3)->Amount.GetValue(), Currency());
    ItemWnd.resize(900, 540);
    // Shown, so that the payment cells' editors are open again in the picture.
    ItemWnd.show();
    QApplication::processEvents();
    SaveScreenshot(ItemWnd, u"CashRegisterItemWnd"_s);

    // An invoice of the next year does not belong to the register.
    ItemWnd.IssueDateFrame->SetDate(EncodeDate(2026, 1, 1));
    Ui.AnswerMessage(kIdOk);
    EXPECT_FALSE(ItemWnd.ApplyControls(true));
    EXPECT_TRUE(Ui.Questions().back().Text.startsWith(
        u"W tej ewidencji powinny znajdować się wyłącznie dowody księgowe (faktury) wystawione w "
        u"roku 2025."_s));
    ItemWnd.IssueDateFrame->SetDate(EncodeDate(2025, 12, 31));
    EXPECT_TRUE(ItemWnd.ApplyControls(true));
    EXPECT_EQ(item.TotalNetAmount.GetValue(), FloatToCurr(1200));

    // The undefined contractor disables the contractor frame.
    ItemWnd.CBUndefinedCustomer->click();
    EXPECT_FALSE(ItemWnd.CustomerFrame->isEnabled());
}

TEST_F(RegisterWindows, UnbookingABookedPaymentAsksFirst)
{
    TCashRegister record;
    record.Year.SetValue(2025);
    TCashRegisterItem& item = Invoice(record, u"FV/1"_s, EncodeDate(2025, 5, 5), 100, u"X"_s);
    TCashRegisterPayment& booked = Pay(item, 100, EncodeDate(2025, 5, 6), true, 77);
    TCashRegisterPayment& flagged = Pay(item, 10, EncodeDate(2025, 5, 7), true, 0);
    OpenItem(item);
    TSmartListItem& row = ItemWnd.PaymentsFrame->ListView->Items().Items(0);
    row.SetValues(3, false);
    Ui.AnswerMessage(kIdNo);
    EXPECT_FALSE(ItemWnd.ApplyControls(true));
    EXPECT_TRUE(Ui.Questions().back().Text.startsWith(u"Jeśli płatność była oznaczona"_s));
    // Its "Tak" loses the links: "Nie" is the default.
    EXPECT_EQ(LayoutOfMessageBox(Ui.Questions().back().Flags).Default, kIdNo);
    EXPECT_TRUE(booked.IsBooked());
    Ui.AnswerMessage(kIdYes);
    EXPECT_TRUE(ItemWnd.ApplyControls(true));
    EXPECT_FALSE(booked.Booked.GetValue());
    EXPECT_EQ(booked.BookItemId.GetValue(), 0u);

    // Flagged without a linked entry counts as not booked: deleting asks the plain question.
    const std::size_t asked = Ui.Questions().size();
    TSmartListItem& second = ItemWnd.PaymentsFrame->ListView->Items().Items(1);
    second.SetValues(2, 20.0);
    EXPECT_TRUE(ItemWnd.ApplyControls(true));
    EXPECT_EQ(Ui.Questions().size(), asked);
    EXPECT_EQ(flagged.Amount.GetValue(), FloatToCurr(20));
    second.SetChecked(true);
    Ui.AnswerMessage(kIdNo);
    EXPECT_FALSE(ItemWnd.PaymentsFrame->ConfirmDeleteCheckedRows());
    EXPECT_EQ(Ui.Questions().back().Text, u"Na pewno usunąć wybrane płatności?"_s);
}

// An invoice of 1 000,00 paid 400,00, edited in the item window in Polish.
struct RegisterPayment : RegisterWindows
{
    RegisterPayment()
    {
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        record.Year.SetValue(2025);
    }
    ~RegisterPayment() override { QLocale::setDefault(previous); }

    const QLocale previous;
    TCashRegister record;
    TCashRegisterItem& item = OpenInvoice(record, 2025, u"FV/4"_s);
    TCashRegisterPayment& paid = Pay(item, 400, EncodeDate(2025, 3, 20));
};

// A payment amount typed with a digit too many or a minus is told and stops adding a payment (a
// full one would take the rest over the old amount) as it stops the save; the payment keeps its
// amount.
TEST_F(RegisterPayment, ARefusedPaymentAmountStopsAddingAndSaving)
{
    QLineEdit* amount = ShowFirstPaymentAmount(item);
    ASSERT_NE(amount, nullptr);
    for (const auto& [typed, reason] :
         {std::pair{u"400,505"_s, u"„400,505” ma 3 cyfry"_s},
          std::pair{u"-400,00"_s, u"Ta wartość nie może być ujemna."_s},
          std::pair{u"-0,01"_s, u"Ta wartość nie może być ujemna."_s}}) {
        SCOPED_TRACE(typed.toStdString());
        amount->setFocus();
        amount->selectAll();
        QTest::keyClicks(amount, typed);
        const TInputGuard* guard = TInputGuard::Of(*amount);
        ASSERT_TRUE(guard);
        EXPECT_TRUE(guard->Refusal().startsWith(reason)) << guard->Refusal().toStdString();
        for (QPushButton* add : {ItemWnd.PaymentsFrame->BAddFull, ItemWnd.PaymentsFrame->BAddNew}) {
            SCOPED_TRACE(add->objectName().toStdString());
            Ui.AnswerMessage(kIdOk);
            add->click();
            EXPECT_TRUE(Ui.ScriptUsedUp());
            EXPECT_EQ(item.Payments->GetCount(), 1);
        }
        Ui.AnswerMessage(kIdOk);
        EXPECT_FALSE(ItemWnd.ApplyControls(true));
        EXPECT_TRUE(Ui.ScriptUsedUp());
        EXPECT_EQ(paid.Amount.GetValue(), FloatToCurr(400));
    }

    amount->selectAll();
    QTest::keyClicks(amount, u"400,50"_s);
    EXPECT_TRUE(ItemWnd.ApplyControls(true));
    EXPECT_EQ(paid.Amount.GetValue(), Currency::FromRaw(4005000));
}

// A payment's amount still in the typing, refused or not yet left, is a change: the close box
// asks, "Nie" keeps the window and the typed text, "Tak" drops it and the payment keeps its
// amount.
TEST_F(RegisterPayment, AnAmountStillInItsCellAsksBeforeTheWindowGoes)
{
    for (const QString& typed : {u"1,234"_s, u"450"_s}) {
        SCOPED_TRACE(typed.toStdString());
        QLineEdit* amount = ShowFirstPaymentAmount(item);
        ASSERT_NE(amount, nullptr);
        amount->setFocus();
        amount->selectAll();
        QTest::keyClicks(amount, typed);
        const std::size_t asked = Ui.Questions().size();
        Ui.AnswerMessage(kIdNo);
        ItemWnd.close();
        ASSERT_EQ(Ui.Questions().size(), asked + 1);
        EXPECT_EQ(Ui.Questions().back().Text, ItemWnd.CloseQuestion().Text());
        EXPECT_TRUE(ItemWnd.isVisible());
        EXPECT_EQ(amount->text(), typed);
        Ui.AnswerMessage(kIdYes);
        ItemWnd.close();
        EXPECT_FALSE(ItemWnd.isVisible());
        EXPECT_EQ(paid.Amount.GetValue(), FloatToCurr(400));
    }
    EXPECT_TRUE(Ui.ScriptUsedUp());
}

// Every date of the register item is typed as well as picked.
TEST_F(RegisterWindows, ItemDatesTakeATypedDate)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    const QList<TTDateFrame*> frames = ItemWnd.findChildren<TTDateFrame*>();
    ASSERT_EQ(frames.size(), 4);
    for (TTDateFrame* frame : frames) {
        SCOPED_TRACE(frame->objectName().toStdString());
        frame->SetDate(EncodeDate(2026, 12, 28));
        frame->EDate->selectAll();
        QTest::keyClicks(frame->EDate, u"15.06.2026"_s);
        EXPECT_EQ(frame->TakenDate(), EncodeDate(2026, 6, 15));
    }
    QLocale::setDefault(previous);
}

// The register's columns, shown at the window's size and maximised, are as wide as their
// captions and figures.
TEST_F(RegisterWindows, RegisterColumnsShowTheirCaptionsAndFigures)
{
    TCashRegister record;
    record.Year.SetValue(2025);
    Invoice(record, u"FV/2025/03/000123"_s, EncodeDate(2025, 3, 12), 1234567.89,
            u"Hurtownia Łada"_s);
    Open(record, 3);
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "as made");
        if (maximised)
            Wnd.showMaximized();
        else
            Wnd.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Wnd));
        QApplication::processEvents();
        const TSmartListView& view = *Wnd.ItemsFrame->ListView;
        const QFontMetrics header = view.horizontalHeader()->fontMetrics();
        for (int c = 1; c < view.model()->columnCount(); ++c) {
            const QString caption = view.model()->headerData(c, Qt::Horizontal).toString();
            const QString cell = view.model()->index(0, c).data().toString();
            SCOPED_TRACE(caption.toStdString());
            EXPECT_GE(view.columnWidth(c), header.horizontalAdvance(caption));
            EXPECT_GE(view.columnWidth(c), view.fontMetrics().horizontalAdvance(cell));
        }
        SaveScreenshot(Wnd, maximised ? u"CashRegisterWndMaximised"_s : u"CashRegisterWnd"_s);
        Wnd.hide();
    }
}

TEST_F(RegisterWindows, ItemsFrameAddsAndRestoresItems)
{
    TCashRegister record;
    record.Year.SetValue(2025);
    record.Name = u"E"_s;
    TCashRegisterItem& item = Invoice(record, u"FV/1"_s, EncodeDate(2025, 5, 5), 100, u"X"_s);
    Pay(item, 100, EncodeDate(2025, 5, 6), true, 12);
    Open(record, 5);

    // Cancelling the item window restores the item.
    Ui.AnswerModal([](QDialog& dialog) {
        auto& wnd = dynamic_cast<TCashRegisterItemWnd&>(dialog);
        wnd.ESeqNo->setText(u"zmieniony"_s);
        wnd.PaymentsFrame->BAddNew->click();
        EXPECT_EQ(wnd.Item()->Payments->GetCount(), 2);
        return 2;
    });
    Wnd.ItemsFrame->EditItem(Wnd.ItemsFrame->ListView->Items().Items(0));
    EXPECT_EQ(item.SeqNo.GetValue(), u"FV/1"_s);
    ASSERT_EQ(item.Payments->GetCount(), 1);
    EXPECT_EQ(item.Payments->GetItem(0)->BookItemId.GetValue(), 12u);

    // A new item starts on the first day of the period's month; cancelled, it is gone.
    Ui.AnswerModal([](QDialog& dialog) {
        auto& wnd = dynamic_cast<TCashRegisterItemWnd&>(dialog);
        EXPECT_EQ(wnd.IssueDateFrame->TakenDate(), EncodeDate(2025, 5, 1));
        return 2;
    });
    Wnd.ItemsFrame->BAddNew->click();
    EXPECT_EQ(record.Items->GetCount(), 1);
    Ui.AnswerModal([](QDialog& dialog) {
        auto& wnd = dynamic_cast<TCashRegisterItemWnd&>(dialog);
        wnd.ESeqNo->setText(u"FV/2"_s);
        wnd.ApplyControls(true);
        return 1;
    });
    Wnd.ItemsFrame->BAddNew->click();
    EXPECT_EQ(record.Items->GetCount(), 2);
    EXPECT_EQ(Column(*Wnd.ItemsFrame, 2), (QStringList{u"FV/1"_s, u"FV/2"_s}));

    // A booked payment with its entry makes deleting ask the long question.
    Wnd.ItemsFrame->ListView->Items().Items(0).SetChecked(true);
    Ui.AnswerMessage(kIdNo);
    EXPECT_FALSE(Wnd.ItemsFrame->ConfirmDeleteCheckedRows());
    EXPECT_TRUE(Ui.Questions().back().Text.startsWith(u"Do zaznaczonych dowodów"_s));
}

TEST_F(RegisterWindows, PrintOptionsTitleAndPeriod)
{
    struct Case
    {
        const char* Name;
        int Month;
        bool PeriodEnabled;
        QString Title;
    };
    const Case cases[] = {
        {"no month", 0, false, u"Ewidencja kasowa przychodów 2025"_s},
        {"March", 3, true, u"Ewidencja kasowa przychodów 03.2025"_s},
        {"later years", 13, false, u"Ewidencja kasowa przychodów 2025"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TPrintCashRegisterWnd wnd(Ui);
        wnd.Year = 2025;
        wnd.Month = c.Month;
        wnd.FormShow();
        EXPECT_EQ(wnd.RBSelectedPeriod->isEnabled(), c.PeriodEnabled);
        EXPECT_EQ(wnd.RBAll->isChecked(), !c.PeriodEnabled);
        EXPECT_EQ(wnd.ETitle->text(), c.Title);
    }
    TPrintCashRegisterWnd wnd(Ui);
    wnd.Year = 2025;
    wnd.Month = 3;
    wnd.FormShow();
    wnd.CBRevenues->click();
    EXPECT_TRUE(wnd.CBRevenues->isChecked());
    EXPECT_EQ(wnd.ETitle->text(), u"Ewidencja kasowa przychodów 03.2025"_s);
    wnd.CBCosts->click();
    EXPECT_EQ(wnd.GetKindMask(), 3);
    EXPECT_EQ(wnd.ETitle->text(), u"Ewidencja kasowa przychodów i kosztów 03.2025"_s);
    wnd.RBAll->click();
    EXPECT_EQ(wnd.ETitle->text(), u"Ewidencja kasowa przychodów i kosztów 2025"_s);
    wnd.ETitle->setText(u"   "_s);
    Ui.AnswerMessage(kIdOk);
    wnd.BOK->click();
    EXPECT_EQ(Ui.Questions().back().Text, u"Należy podać tytuł wydruku."_s);
    EXPECT_NE(wnd.result(), QDialog::Accepted);
}

TEST_F(RegisterWindows, CsvExportOptions)
{
    TSaveCsvBookWnd wnd(Ui);
    EXPECT_EQ(wnd.windowTitle(), u"Zapisz jako CSV"_s);
    EXPECT_EQ(wnd.DefaultExt, u"csv"_s);
    EXPECT_EQ(wnd.GetFieldSeparator(), ',');
    EXPECT_EQ(wnd.GetDecimalSeparator(), ',');
    EXPECT_FALSE(wnd.GetIncludeHeadingRow());
    EXPECT_EQ(wnd.GetCharset(), wnd.CharsetFrame->GetCharset());
    EXPECT_FALSE(wnd.GetDateFormat().isEmpty());

    struct Case
    {
        QRadioButton* Button;
        QString Other;
        char Separator;
    };
    const Case cases[] = {
        {wnd.RBTabulator, u""_s, '\t'},
        {wnd.RBSemicolon, u"|"_s, ';'},
        {wnd.RBOther, u"|"_s, '|'},
        {wnd.RBOther, u""_s, ','},
        {wnd.RBOther, QString(QChar(0x0141)), char(0x41)}, // "Ł": its low 8 bits
    };
    for (const Case& c : cases) {
        wnd.EOther->setText(c.Other);
        c.Button->click();
        EXPECT_EQ(wnd.GetFieldSeparator(), c.Separator) << c.Other.toStdString();
    }
    // Typing into the edit does not choose "Inny:".
    wnd.RBComma->click();
    wnd.EOther->setText(u";"_s);
    EXPECT_EQ(wnd.GetFieldSeparator(), ',');
    wnd.CBDecimalSeparator->setCurrentIndex(1);
    EXPECT_EQ(wnd.GetDecimalSeparator(), '.');
    wnd.SetPath(u"   "_s);
    wnd.UpdateSaveButton();
    EXPECT_FALSE(wnd.BSave->isEnabled());
    wnd.SetPath(u"/tmp/ksiega.csv"_s);
    wnd.UpdateSaveButton();
    EXPECT_TRUE(wnd.BSave->isEnabled());
    SaveScreenshot(wnd, u"SaveCsvBookWnd"_s);

    const TSaveHtmlBookWnd html(Ui);
    EXPECT_EQ(html.windowTitle(), u"Zapisz jako HTML"_s);
    EXPECT_EQ(html.Filter, u"Dokumenty HTML (*.html)|*.html|Wszystkie pliki (*.*)|*.*"_s);
    const TSaveXlsBookWnd xls(Ui);
    EXPECT_EQ(xls.DefaultExt, u"xls"_s);
    EXPECT_EQ(xls.Filter, u"Excel 2003 XML (*.xls)|*.xls|Wszystkie pliki (*.*)|*.*"_s);
}

} // namespace

// A payment just added, by either button, starts at its date: a date typed at once, key by key
// to whatever has the focus, is the payment's date, and its amount stays as the button made it.
TEST_F(RegisterWindows, ADateTypedIntoANewPaymentAtOnceIsItsDate)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    TCashRegister record;
    TCashRegisterItem& item = OpenInvoice(record, 2026, u"FV/9"_s);
    ItemWnd.show();
    ItemWnd.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ItemWnd));
    TSmartListView& view = *ItemWnd.PaymentsFrame->ListView;
    constexpr int kDateColumn = 1;
    constexpr int kAmountColumn = 2;
    const struct
    {
        const char* Name;
        QPushButton* Button;
        const char16_t* Typed;
        TDateTime Date;
    } cases[] = {
        {"Dodaj", ItemWnd.PaymentsFrame->BAddNew, u"25.11.2026", EncodeDate(2026, 11, 25)},
        {"Dodaj pełną", ItemWnd.PaymentsFrame->BAddFull, u"03.12.2026", EncodeDate(2026, 12, 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QTest::mouseClick(c.Button, Qt::LeftButton);
        const int row = view.Count() - 1;
        ASSERT_EQ(row + 1, item.Payments->GetCount());
        const QVariant amount = view.Items().Items(row).GetValues(kAmountColumn);
        for (const QChar key : QString::fromUtf16(c.Typed))
            QTest::keyClicks(QApplication::focusWidget(), QString(key));
        auto* date = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(date, nullptr);
        EXPECT_EQ(date->objectName(), u"EDate"_s);
        EXPECT_EQ(date->text(), QString::fromUtf16(c.Typed));
        QTest::keyClick(date, Qt::Key_Tab);
        EXPECT_EQ(view.Items().Items(row).GetValues(kDateColumn).toDouble(), c.Date);
        EXPECT_EQ(view.Items().Items(row).GetValues(kAmountColumn), amount);
    }
    EXPECT_TRUE(Ui.ScriptUsedUp());
    QLocale::setDefault(previous);
}

// A payment's date typed key by key is the date kept, however its cell is entered; a date the
// calendar has no such day of is refused beside the cell and the payment keeps its date.
TEST_F(RegisterWindows, APaymentDateTypedIntoItsCellIsTheDateKept)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    TCashRegister record;
    TCashRegisterItem& item = OpenInvoice(record, 2026, u"FV/9"_s);
    ItemWnd.show();
    ItemWnd.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ItemWnd));
    TSmartListView& view = *ItemWnd.PaymentsFrame->ListView;
    constexpr int kDateColumn = 1;
    for (const auto& [way, name] :
         {std::pair{CellEntry::DoubleClick, "double click"}, std::pair{CellEntry::F2, "F2"},
          std::pair{CellEntry::Typing, "typing"}}) {
        SCOPED_TRACE(name);
        ItemWnd.PaymentsFrame->BAddNew->click();
        const int row = view.Count() - 1;
        const TDateTime added = item.Payments->GetItem(row)->PaymentDate.GetValue();

        // The new row starts in its date (ADateTypedIntoANewPaymentAtOnceIsItsDate): the cell is
        // entered here from another field.
        ItemWnd.ESeqNo->setFocus();
        TypeIntoCell(view, row, kDateColumn, way, u"31.06.2026"_s);
        auto* date = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(date, nullptr);
        EXPECT_EQ(date->objectName(), u"EDate"_s);
        QTest::keyClick(date, Qt::Key_Tab);
        const TInputGuard* guard = TInputGuard::Of(*date);
        ASSERT_NE(guard, nullptr);
        EXPECT_TRUE(guard->Refusal().startsWith(u"„31.06.2026” nie jest datą"_s))
            << guard->Refusal().toStdString();
        EXPECT_EQ(QApplication::focusWidget(), date);
        ASSERT_NE(guard->Note(), nullptr);
        EXPECT_EQ(NoteOutOfPlace(*guard->Note(), *date), QString());
        EXPECT_EQ(view.Items().Items(row).GetValues(kDateColumn).toDouble(), added);
        QTest::keyClick(date, Qt::Key_Escape);

        // The cell entered again, from another field.
        ItemWnd.ESeqNo->setFocus();
        TypeIntoCell(view, row, kDateColumn, way, u"25.11.2026"_s);
        EXPECT_EQ(QApplication::focusWidget(), date);
        QTest::keyClick(date, Qt::Key_Tab);
        EXPECT_EQ(date->text(), u"25.11.2026"_s);
        EXPECT_EQ(view.Items().Items(row).GetValues(kDateColumn).toDouble(),
                  EncodeDate(2026, 11, 25));
    }
    // Past the calendar, picked from or not, the keys go to the date whose button opened it.
    ItemWnd.ESeqNo->setFocus();
    auto& frame =
        *qobject_cast<TSmartListDateFrame*>(view.indexWidget(view.model()->index(0, kDateColumn)));
    Ui.AnswerModal([](QDialog&) { return int(QDialog::Rejected); });
    QTest::mouseClick(frame.SBDateOfSale, Qt::LeftButton);
    for (const QChar c : u"25.11.2026"_s)
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
    EXPECT_EQ(QApplication::focusWidget(), frame.EDate);
    EXPECT_EQ(frame.EDate->text(), u"25.11.2026"_s);
    ASSERT_TRUE(ItemWnd.ApplyControls(true));
    for (int i = 0; i < item.Payments->GetCount(); ++i) {
        EXPECT_EQ(item.Payments->GetItem(i)->PaymentDate.GetValue(), EncodeDate(2026, 11, 25));
        EXPECT_EQ(item.Payments->GetItem(i)->Amount.GetValue(), Currency());
    }
    QLocale::setDefault(previous);
}
