// The VAT-7 creation dialog, the declaration window and its pages.
#include "JpkV7PeriodNotice.h"
#include "Vat7AmountsFrame.h"
#include "Vat7Command.h"
#include "Vat7CreateForm.h"
#include "Vat7Declarations.h"
#include "Vat7Form.h"
#include "Vat7OthersFrame.h"
#include "Vat7PageLogic.h"
#include "Vat7PrintScripts.h"

#include "AppPrinter.h"
#include "AppSettings.h"
#include "Book.h"
#include "BookItem.h"
#include "BookMonth.h"
#include "BookPickFrames.h"
#include "CompanyFrame.h"
#include "InputGuard.h"
#include "ListFrameTestSupport.h"
#include "StringList.h"
#include "TDateFrame.h"
#include "TaxationPeriodFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

constexpr int kYes = 6;
constexpr int kNo = 7;

class Vat7Windows : public RecordListTest
{
protected:
    void SetUp() override
    {
        RecordListTest::SetUp();
        for (const Vat7Form& form : kVat7Forms)
            SetVat7ScriptMaker(form.Version, [](const Vat7Declaration& d, TStringList& markup) {
                markup.AddStrings({u"VAT-7%1"_s.arg(QString::fromUtf8(d.Form().Name))});
            });
    }
    // Opens a declaration the way the VAT-7 command does, shown so that edits take the focus.
    Vat7Wnd& Open(Vat7Wnd& wnd, Vat7Declaration& declaration)
    {
        wnd.PaperIsA4 = [this] { return FA4; };
        wnd.ExternalObject = &declaration;
        wnd.UpdateControls(TObjectBaseWnd::kCallersObject);
        wnd.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&wnd));
        return wnd;
    }
    static void Type(QLineEdit& edit, const QString& text)
    {
        edit.setFocus();
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Delete);
        QTest::keyClicks(&edit, text);
    }

    TMySettings FSettings;
    bool FA4 = true;
};

QString Shown(const Vat7AmountsFrame& frame, int position)
{
    return frame.Edit(position)->text();
}

} // namespace

TEST_F(Vat7Windows, EveryKeystrokeStoresAndReshowsTheOtherPages)
{
    TVat7_v18Wnd wnd(FUi, FPrinting, FSignature, FCalendar, FSettings);
    TVat7_v18 declaration;
    declaration.Data()->Amount(46)->SetValue(FloatToCurr(300));
    declaration.Data()->Amount(19)->SetValue(FloatToCurr(99.5)); // from the books: shown rounded
    Open(wnd, declaration);
    EXPECT_EQ(wnd.windowTitle(), u"Deklaracja VAT-7 / VAT-7K"_s);
    EXPECT_EQ(wnd.PGC->currentIndex(), 0);
    EXPECT_EQ(wnd.PGC->count(), 5);
    EXPECT_EQ(Shown(*wnd.OutputTaxFrame, 19), u"100"_s);
    EXPECT_EQ(Shown(*wnd.PayableTaxFrame, 56), u"300"_s);

    wnd.PGC->setCurrentIndex(1);
    QLineEdit& field = *wnd.OutputTaxFrame->Edit(20);
    Type(field, u"1001"_s);
    EXPECT_EQ(declaration.Data()->AmountOf(20), Amount(1001));
    EXPECT_EQ(declaration.Data()->AmountOf(19), Amount(100)); // the page stored every field
    EXPECT_EQ(Shown(*wnd.OutputTaxFrame, 41), u"1\u00a0001"_s);
    EXPECT_EQ(Shown(*wnd.PayableTaxFrame, 54), u"701"_s);
    EXPECT_EQ(Shown(*wnd.PayableTaxFrame, 56), u"0"_s);

    // Whole złoty: a fraction, in either writing, is refused with the reason and never rounded
    // into the declaration; printing stops on it and names the field by its row.
    QTest::keyClick(&field, Qt::Key_Tab);
    for (const char16_t* typed : {u"1000,5", u"12.50"}) {
        SCOPED_TRACE(QString::fromUtf16(typed).toStdString());
        wnd.PGC->setCurrentIndex(1);
        Type(field, QString::fromUtf16(typed));
        QTest::keyClick(&field, Qt::Key_Tab);
        EXPECT_EQ(field.text(), QString::fromUtf16(typed)); // the edit keeps what is typed
        ASSERT_TRUE(TInputGuard::Of(field)->Note());
        EXPECT_EQ(declaration.Data()->AmountOf(20), Amount(1001));
        Type(*wnd.OutputTaxFrame->Edit(19), u"100"_s); // the other fields follow, it stays
        EXPECT_EQ(field.text(), QString::fromUtf16(typed));
        wnd.PGC->setCurrentIndex(3);
        const std::size_t asked = FUi.Questions().size();
        FUi.AnswerMessage(1);
        wnd.BPreview->click();
        ASSERT_EQ(FUi.Questions().size(), asked + 1);
        const QString told = FUi.Questions().back().Text;
        EXPECT_TRUE(told.startsWith(u"Nie wydrukowano: pole „"_s)) << told.toStdString();
        EXPECT_TRUE(told.contains(u" (poz. 20)” zawiera tekst, którego nie przyjęto"_s))
            << "named by its row and position: " << told.toStdString();
        EXPECT_TRUE(FPrinting.Calls.isEmpty());
        EXPECT_EQ(wnd.PGC->currentIndex(), 1);
        // Back from the message the window becomes active again: it stays at the field, with the
        // focus in it, instead of turning to "Podatnik".
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&wnd, &activate);
        EXPECT_EQ(wnd.PGC->currentIndex(), 1);
        EXPECT_EQ(QApplication::focusWidget(), &field);
    }

    // the refund terms follow at every keystroke on the payable page
    Type(*wnd.OutputTaxFrame->Edit(20), u"0"_s);
    wnd.PGC->setCurrentIndex(3);
    Type(*wnd.PayableTaxFrame->Edit(58), u"70"_s);
    EXPECT_EQ(Shown(*wnd.PayableTaxFrame, 57), u"70"_s);
    EXPECT_EQ(Shown(*wnd.PayableTaxFrame, 62), u"230"_s);
    EXPECT_EQ(wnd.PayableTaxFrame->Edit(58)->text(), u"70"_s);

    // returning to the window shows the taxpayer
    wnd.PGC->setCurrentIndex(2);
    QWidget other;
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    wnd.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&wnd));
    EXPECT_EQ(wnd.PGC->currentIndex(), 0);
}

// A box takes at most what the form's box holds, and a box that would carry a total past what the
// total's box holds is refused beside it: nothing reaches the last resort, the declaration keeps
// the last taken amounts and the window stays on its page.
TEST_F(Vat7Windows, ATotalPastWhatItsBoxHoldsIsRefusedBesideTheField)
{
    TVat7_v18Wnd wnd(FUi, FPrinting, FSignature, FCalendar, FSettings);
    TVat7_v18 declaration;
    Open(wnd, declaration);
    const Vat7Form& form = declaration.Form();
    const int first = form.OutputNetTerms[0].Position;
    const int second = form.OutputNetTerms[1].Position;
    const QString most = u"99999999999999"_s;
    const QString shownMost = u"99\u00a0999\u00a0999\u00a0999\u00a0999"_s;
    wnd.PGC->setCurrentIndex(1);
    const auto typeAndLeave = [](QLineEdit& edit, const QString& text) {
        Type(edit, text);
        QTest::keyClick(&edit, Qt::Key_Tab);
    };
    for (const int position : {first, second}) {
        SCOPED_TRACE(position);
        QLineEdit& box = *wnd.OutputTaxFrame->Edit(position);
        // The top of the amounts, which the box named before, is past the form's box.
        typeAndLeave(box, u"922337203685477"_s);
        EXPECT_EQ(box.text(), u"922337203685477"_s);
        ASSERT_TRUE(TInputGuard::Of(box)->Note());
        EXPECT_TRUE(TInputGuard::Of(box)->Refusal().contains(u"najwyżej "_s + shownMost))
            << TInputGuard::Of(box)->Refusal().toStdString();
        EXPECT_EQ(declaration.Data()->AmountOf(position), Currency());
    }
    QLineEdit& firstBox = *wnd.OutputTaxFrame->Edit(first);
    QLineEdit& secondBox = *wnd.OutputTaxFrame->Edit(second);
    typeAndLeave(firstBox, most);
    EXPECT_EQ(TInputGuard::Of(firstBox)->Refusal(), QString());
    EXPECT_EQ(declaration.Data()->AmountOf(first), Currency::FromUnits(99'999'999'999'999, 0));
    EXPECT_EQ(Shown(*wnd.OutputTaxFrame, form.OutputNetTotalPosition), shownMost);

    typeAndLeave(secondBox, most);
    const QString refusal = TInputGuard::Of(secondBox)->Refusal();
    EXPECT_TRUE(refusal.contains(u"poz. %1 "_s.arg(form.OutputNetTotalPosition)))
        << refusal.toStdString();
    ASSERT_TRUE(TInputGuard::Of(secondBox)->Note());
    EXPECT_EQ(declaration.Data()->AmountOf(second), Currency());
    EXPECT_EQ(Shown(*wnd.OutputTaxFrame, form.OutputNetTotalPosition), shownMost);
    EXPECT_EQ(wnd.PGC->currentIndex(), 1);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&wnd, &activate);
    EXPECT_EQ(wnd.PGC->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), &secondBox);

    // One złoty less fits.
    typeAndLeave(secondBox, u"-1"_s);
    EXPECT_EQ(TInputGuard::Of(secondBox)->Refusal(), QString());
    EXPECT_EQ(Shown(*wnd.OutputTaxFrame, form.OutputNetTotalPosition),
              u"99\u00a0999\u00a0999\u00a0999\u00a0998"_s);
}

// A stored declaration whose boxes pass the amounts' reach together (boxes of the amounts' top,
// as an older box took them) opens as stored: every box shows what it holds, the total it cannot
// be worked out, and a box that leaves it so is refused beside it, never through the last resort.
TEST_F(Vat7Windows, AStoredDeclarationPastTheReachOpensAsStored)
{
    TVat7_v18Wnd wnd(FUi, FPrinting, FSignature, FCalendar, FSettings);
    TVat7_v18 declaration;
    const Vat7Form& form = declaration.Form();
    const Currency reach = Currency::FromUnits(922'337'203'685'477, 0);
    const int first = form.OutputNetTerms[0].Position;
    const int second = form.OutputNetTerms[1].Position;
    const int third = form.OutputNetTerms[2].Position;
    for (const int position : {first, second})
        declaration.Data()->Amount(position)->SetValue(reach);
    Open(wnd, declaration);
    wnd.PGC->setCurrentIndex(1);
    const QString shownReach = u"922\u00a0337\u00a0203\u00a0685\u00a0477"_s;
    EXPECT_EQ(Shown(*wnd.OutputTaxFrame, first), shownReach);
    EXPECT_EQ(Shown(*wnd.OutputTaxFrame, second), shownReach);
    EXPECT_EQ(Shown(*wnd.OutputTaxFrame, form.OutputNetTotalPosition),
              QString::fromUtf16(kVat7PastTheReach));
    QLineEdit& box = *wnd.OutputTaxFrame->Edit(third);
    Type(box, u"1"_s);
    QTest::keyClick(&box, Qt::Key_Tab);
    const QString refusal = TInputGuard::Of(box)->Refusal();
    EXPECT_TRUE(refusal.contains(u"poz. %1 "_s.arg(form.OutputNetTotalPosition)))
        << refusal.toStdString();
    EXPECT_EQ(declaration.Data()->AmountOf(third), Currency());
    EXPECT_EQ(declaration.Data()->AmountOf(first), reach);
    EXPECT_EQ(wnd.PGC->currentIndex(), 1);

    // Printed as it stands, the first box past what it holds is told, and nothing printed.
    QTest::keyClick(&box, Qt::Key_Escape);
    FUi.AnswerMessage(kIdOk);
    wnd.BPrint->click();
    EXPECT_TRUE(FPrinting.Calls.isEmpty());
    ASSERT_FALSE(FUi.Questions().empty());
    EXPECT_EQ(FUi.Questions().back().Text,
              u"Pozycja %1 deklaracji wynosi więcej, niż mieści deklaracja: najwyżej "
              u"99\u00a0999\u00a0999\u00a0999\u00a0999 zł. Popraw ją albo kwoty, z których "
              u"wynika."_s.arg(first));
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

TEST_F(Vat7Windows, OthersPageStoresAtOnceAndReshowsTheAmountPages)
{
    TVat7_v17Wnd wnd(FUi, FPrinting, FSignature, FCalendar, FSettings);
    TVat7_v17 declaration;
    Open(wnd, declaration);
    Vat7OthersFrame& others = *wnd.OthersFrame;
    EXPECT_FALSE(others.UDCount->isEnabled());
    declaration.Data()->Amount(20)->SetValue(FloatToCurr(5)); // changed behind the pages' back
    others.CheckBox(68)->click();                             // VAT-ZD
    EXPECT_TRUE(declaration.Data()->Flag(68)->GetValue());
    EXPECT_TRUE(others.UDCount->isEnabled());
    EXPECT_EQ(Shown(*wnd.OutputTaxFrame, 20), u"5"_s);
    others.UDCount->stepUp();
    EXPECT_EQ(static_cast<TUnsignedIntegerProperty*>(
                  declaration.Data()->FieldOfKind(Vat7FieldKind::Count))
                  ->GetValue(),
              2u);
    // a click on the caption beside the box toggles it as well
    auto* caption = others.findChild<QLabel*>(u"LCBFld68"_s);
    ASSERT_NE(caption, nullptr);
    QTest::mouseClick(caption, Qt::LeftButton);
    EXPECT_FALSE(others.CheckBox(68)->isChecked());
    EXPECT_FALSE(others.UDCount->isEnabled());
    EXPECT_EQ(static_cast<TUnsignedIntegerProperty*>(
                  declaration.Data()->FieldOfKind(Vat7FieldKind::Count))
                  ->GetValue(),
              2u);
    // version 17 stores the texts only with the next store of the page
    others.TextEdit(Vat7FieldKind::FirstName)->setText(u"  Anna "_s);
    EXPECT_TRUE(declaration.Data()->FieldOfKind(Vat7FieldKind::FirstName)->GetAsString().isEmpty());
    others.CheckBox(62)->click();
    EXPECT_EQ(declaration.Data()->FieldOfKind(Vat7FieldKind::FirstName)->GetAsString(), u"Anna"_s);
}

TEST_F(Vat7Windows, VersionSixteenStoresTheSignatoryOnEveryChange)
{
    TVat7_v16Wnd wnd(FUi, FPrinting, FSignature, FCalendar, FSettings);
    TVat7_v16 declaration;
    Open(wnd, declaration);
    wnd.PGC->setCurrentIndex(4);
    QLineEdit& last = *wnd.OthersFrame->TextEdit(Vat7FieldKind::LastName);
    Type(last, u"Nowak Jan"_s);
    EXPECT_EQ(last.text(), u"Nowak Jan"_s); // the space typed in between survives
    EXPECT_EQ(declaration.Data()->FieldOfKind(Vat7FieldKind::LastName)->GetAsString(),
              u"Nowak Jan"_s);
}

// With a fill date the check refuses, the signatory typed in version 16 is stored key by key
// without a word: what follows the typing reads the date last taken, and the refused date stays
// to be mended.
TEST_F(Vat7Windows, VersionSixteenSignatoryFollowsTheTypingPastARefusedDate)
{
    TVat7_v16Wnd wnd(FUi, FPrinting, FSignature, FCalendar, FSettings);
    TVat7_v16 declaration;
    Open(wnd, declaration);
    wnd.PGC->setCurrentIndex(4);
    const auto& fillDate =
        *static_cast<TDateProperty*>(declaration.Data()->FieldOfKind(Vat7FieldKind::FillDate));
    const TDateTime before = fillDate.GetValue();
    QLineEdit& date = *wnd.OthersFrame->DateFrame->EDate;
    Type(date, u"31.02.2026"_s);
    QTest::keyClick(&date, Qt::Key_Tab);
    ASSERT_FALSE(TInputGuard::Of(date)->Refusal().isEmpty());
    const std::size_t asked = FUi.Questions().size();
    QLineEdit& last = *wnd.OthersFrame->TextEdit(Vat7FieldKind::LastName);
    Type(last, u"Nowak"_s);
    EXPECT_EQ(FUi.Questions().size(), asked) << "no key typed is stopped";
    EXPECT_EQ(declaration.Data()->FieldOfKind(Vat7FieldKind::LastName)->GetAsString(), u"Nowak"_s);
    EXPECT_EQ(fillDate.GetValue(), before);
    EXPECT_EQ(date.text(), u"31.02.2026"_s);
}

// Which user actions store the signatory texts of the others page at once.
TEST_F(Vat7Windows, SignatoryTextsStoreOnEachFormsTriggers)
{
    const struct
    {
        Vat7Version Version;
        bool OnTyping, OnClickInto;
    } kCases[] = {
        {Vat7Version::Oldest, false, true}, {Vat7Version::V15, false, false},
        {Vat7Version::V16, true, false},    {Vat7Version::V17, false, false},
        {Vat7Version::V18, false, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(int(c.Version));
        const Vat7Form& form = Vat7FormOf(c.Version);
        Vat7Wnd wnd(form, FUi, FPrinting, FSignature, FCalendar, FSettings);
        const auto declaration = MakeVat7Declaration(form);
        Open(wnd, *declaration);
        wnd.PGC->setCurrentIndex(4);
        QLineEdit& phone = *wnd.OthersFrame->TextEdit(Vat7FieldKind::Phone);
        TObjectProperty& stored = *declaration->Data()->FieldOfKind(Vat7FieldKind::Phone);
        phone.setText(u" 601 000 000 "_s);
        EXPECT_EQ(stored.GetAsString() == u"601 000 000"_s, c.OnTyping);
        QLineEdit& first = *wnd.OthersFrame->TextEdit(Vat7FieldKind::FirstName);
        QTest::mouseClick(&first, Qt::LeftButton);
        EXPECT_EQ(stored.GetAsString() == u"601 000 000"_s, c.OnTyping || c.OnClickInto);
        // the window's store before printing takes them in every form
        EXPECT_TRUE(wnd.ApplyControls(false));
        EXPECT_EQ(stored.GetAsString(), u"601 000 000"_s);
        // the e-mail only in version 18
        EXPECT_EQ(wnd.OthersFrame->TextEdit(Vat7FieldKind::Email) != nullptr,
                  c.Version == Vat7Version::V18);
        wnd.hide();
        wnd.ReleaseDeclaration();
    }
}

TEST_F(Vat7Windows, PrintsUprightAndLeavesThePrinterAsItWas)
{
    QPageLayout::Orientation whileMade = QPageLayout::Landscape;
    SetVat7ScriptMaker(Vat7Version::V18, [&](const Vat7Declaration&, TStringList& markup) {
        whileMade = ApplicationPrinter().pageLayout().orientation();
        markup.AddStrings({u"VAT-7"_s});
    });
    ApplicationPrinter().setPageOrientation(QPageLayout::Landscape);
    TVat7_v18Wnd wnd(FUi, FPrinting, FSignature, FCalendar, FSettings);
    TVat7_v18 declaration;
    Open(wnd, declaration);
    FPrinting.PreviewResult = 2;
    wnd.BPreview->click();
    EXPECT_EQ(FPrinting.Calls, QStringList{u"preview"_s});
    EXPECT_EQ(whileMade, QPageLayout::Portrait);
    EXPECT_EQ(ApplicationPrinter().pageLayout().orientation(), QPageLayout::Landscape);
    ApplicationPrinter().setPageOrientation(QPageLayout::Portrait);
}

TEST_F(Vat7Windows, ChecksPrintingAndTheSignatory)
{
    TVat7_v18Wnd wnd(FUi, FPrinting, FSignature, FCalendar, FSettings);
    TVat7_v18 declaration;
    Vat7Data& data = *declaration.Data();
    data.Amount(20)->SetValue(FloatToCurr(1000));
    data.Amount(46)->SetValue(FloatToCurr(400));
    data.Amount(52)->SetValue(FloatToCurr(700)); // above out - in: question 1
    data.FieldOfKind(Vat7FieldKind::FirstName)->SetAsString(u"Anna"_s);
    data.FieldOfKind(Vat7FieldKind::Email)->SetAsString(u"anna@example.com"_s);
    FSettings.Vat7FirstName = u"Ewa"_s;
    Open(wnd, declaration);
    wnd.OthersFrame->TextEdit(Vat7FieldKind::LastName)->setText(u" Kowalska\t"_s);

    FUi.AnswerMessage(kNo);
    wnd.BPrint->click();
    EXPECT_TRUE(FPrinting.Calls.isEmpty());
    // Its "Tak" goes on with a figure that should not be so: a hurried Enter answers "Nie".
    EXPECT_EQ(LayoutOfMessageBox(FUi.Questions().back().Flags).Default, kIdNo);
    EXPECT_EQ(FSettings.Vat7FirstName, u"Ewa"_s);
    EXPECT_EQ(data.FieldOfKind(Vat7FieldKind::LastName)->GetAsString(), u"Kowalska"_s);

    // a preview only looked at keeps the settings; it asks nothing
    FPrinting.PreviewResult = 2;
    wnd.BPreview->click();
    EXPECT_EQ(FPrinting.Calls, QStringList{u"preview"_s});
    EXPECT_EQ(FPrinting.LastScript, QStringList{u"VAT-7_v18"_s});
    EXPECT_TRUE(FPrinting.LastPrecise);
    EXPECT_EQ(FSettings.Vat7FirstName, u"Ewa"_s);

    // printed from the preview: the checks, then the print, then the signatory
    FPrinting.PreviewResult = 1;
    FUi.AnswerMessage(kYes);
    wnd.BPreview->click();
    EXPECT_EQ(FPrinting.Calls.last(), u"print 0-0"_s);
    EXPECT_EQ(FSettings.Vat7FirstName, u"Anna"_s);
    EXPECT_EQ(FSettings.Vat7LastName, u"Kowalska"_s);
    EXPECT_EQ(FSettings.Vat7Email, u"anna@example.com"_s);
    EXPECT_TRUE(FUi.ScriptUsedUp());

    // paper smaller than A4: the error, nothing printed, nothing remembered
    FA4 = false;
    FPrinting.Calls.clear();
    wnd.OthersFrame->TextEdit(Vat7FieldKind::FirstName)->setText(u"Ola"_s);
    FUi.AnswerMessage(kYes); // question 1
    FUi.AnswerMessage(1);    // the error box
    wnd.BPrint->click();
    EXPECT_TRUE(FPrinting.Calls.isEmpty());
    EXPECT_EQ(FUi.Questions().back().Text,
              u"Aby wydrukować lub zapisać do PDF deklarację podatkową, należy wybrać w "
              "ustawieniach drukarki papier o rozmiarze co najmniej A4."_s);
    EXPECT_EQ(FSettings.Vat7FirstName, u"Anna"_s);

    // a PDF saved: the signatory is remembered
    FA4 = true;
    FPrinting.SavePaths.push_back("/tmp/vat7.pdf");
    FUi.AnswerMessage(kYes);
    wnd.BPDF->click();
    ASSERT_EQ(FUi.Notices().size(), 1); // where it was saved
    EXPECT_TRUE(FUi.Notices().back().contains(u"/tmp/vat7.pdf"_s));
    EXPECT_EQ(FSettings.Vat7FirstName, u"Ola"_s);
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

TEST_F(Vat7Windows, CommandMakesTheFormOfThePeriodFromTheChosenBooks)
{
    // The company's books: two keep the VAT settlement in 2016, one does not, one is of 2015.
    TBooksList stored;
    auto addBook = [&](std::uint32_t id, int year, bool vat) {
        TBook& book = *stored.CreateItem();
        book.SetId(id);
        book.Year.SetValue(year);
        book.VatTaxable.SetValue(vat);
        return &book;
    };
    TBook* main = addBook(1, 2016, true);
    addBook(2, 2016, false);
    addBook(3, 2015, true);
    TBook* second = addBook(4, 2016, true);
    auto sale = [](TBook& book, int month, double net, double tax) {
        TBookMonth& m = *book.Months->FindMonth(month);
        m.Status.SetValue(TBookMonth::Open);
        TVatRecord& record = *m.Items->CreateItem()->VatRecordObject;
        record.VatDate.SetValue(EncodeDate(2016, month, 10));
        record.SpecialVatQualifications.SetValue(0);
        TVatItem& row = *record.Items->CreateItem();
        row.NetValue.SetValue(FloatToCurr(net));
        row.TaxAmount.SetValue(FloatToCurr(tax));
    };
    sale(*main, 5, 1000, 230);
    sale(*second, 5, 500, 115);
    sale(*main, 8, 7, 1); // another period

    TVat7CreateWnd dialog(FUi, FCalendar, FSettings);
    dialog.ReadBooks = [&] {
        auto books = std::make_unique<TBooksList>();
        for (int i = 0; i < stored.GetCount(); ++i)
            books->CreateItem()->SetId(stored.GetItem(i)->Id()),
                books->GetItem(i)->Year.Assign(stored.GetItem(i)->Year),
                books->GetItem(i)->VatTaxable.Assign(stored.GetItem(i)->VatTaxable);
        return books;
    };
    TVat7_v15Wnd v15(FUi, FPrinting, FSignature, FCalendar, FSettings);
    TVat7_v16Wnd v16(FUi, FPrinting, FSignature, FCalendar, FSettings);
    FSettings.Vat7TaxOffice = u"Urząd Skarbowy w Gdyni"_s;
    FSettings.Vat7FirstName = u"Jan"_s;
    FSettings.Vat7Phone = u"58 123 45 67"_s;
    FSettings.CompanyFullName = u"Bursztyn sp.j."_s;

    FUi.AnswerModal([&](QDialog&) {
        dialog.show();
        EXPECT_EQ(dialog.ETaxOffice->text(), u"Urząd Skarbowy w Gdyni"_s);
        dialog.TaxationPeriodFrame->EYearM->setValue(2015);
        EXPECT_EQ(dialog.BooksFrame->CheckedBooks().size(), 1u);
        dialog.TaxationPeriodFrame->EYearM->setValue(2016);
        dialog.TaxationPeriodFrame->CBMonth->setCurrentIndex(4); // May
        EXPECT_EQ(dialog.BooksFrame->RowCount(), 3);             // the book without VAT is left out
        EXPECT_EQ(dialog.BooksFrame->CheckedBooks().size(), 2u);
        EXPECT_TRUE(dialog.BCreate->isEnabled());
        dialog.ETaxOffice->setText(u"  Urząd Skarbowy Gdańsk  "_s);
        dialog.RBCorrection->setChecked(true);
        SaveScreenshot(dialog, u"Vat7CreateWnd"_s);
        dialog.BCreate->click();
        dialog.hide();
        return dialog.result();
    });
    FUi.AnswerModal([&](QDialog& shown) {
        EXPECT_EQ(&shown, &v15);
        const Vat7Declaration& d = *v15.FDeclaration;
        EXPECT_EQ(d.Data()->TaxOffice.GetAsString(), u"Urząd Skarbowy Gdańsk"_s);
        EXPECT_TRUE(d.Data()->Correction.GetValue());
        EXPECT_EQ(d.Data()->Month.GetValue(), 5u);
        EXPECT_EQ(d.Data()->Year.GetValue(), 2016u);
        EXPECT_EQ(d.Data()->AmountOf(19), Amount(1500));
        EXPECT_EQ(d.Data()->AmountOf(20), Amount(345));
        EXPECT_EQ(d.Data()->FieldOfKind(Vat7FieldKind::FirstName)->GetAsString(), u"Jan"_s);
        EXPECT_EQ(d.Data()->FieldOfKind(Vat7FieldKind::Phone)->GetAsString(), u"58 123 45 67"_s);
        EXPECT_EQ(d.GetDeclarationData()->FullName.GetAsString(), u"Bursztyn sp.j."_s);
        EXPECT_EQ(Shown(*v15.OutputTaxFrame, 39), u"345"_s);
        return int(QDialog::Rejected);
    });
    const Vat7CommandParts parts{FUi, dialog,
                                 [&](const Vat7Form& form) -> Vat7Wnd& {
                                     EXPECT_EQ(form.Version, Vat7Version::V15);
                                     return form.Version == Vat7Version::V15
                                                ? static_cast<Vat7Wnd&>(v15)
                                                : static_cast<Vat7Wnd&>(v16);
                                 },
                                 FSettings,
                                 [&](TBook& book) {
                                     // the whole book of that id, as the store reads it
                                     book.Assign(*stored.FindById(book.Id()));
                                 }};
    ExecuteVat7(parts, nullptr);
    EXPECT_TRUE(FUi.ScriptUsedUp());
    EXPECT_EQ(v15.FDeclaration, nullptr);
    EXPECT_EQ(v15.OutputTaxFrame->FDeclaration, nullptr);
    EXPECT_EQ(v15.OthersFrame->FDeclaration, nullptr);
}

// In December the dialog opens on April, the books' last month with entries, addressed to the
// office the JPK_V7 files go to when the declarations have none of their own; after a
// declaration of March a new dialog (as after a restart) opens on March.
TEST_F(Vat7Windows, CreateDialogOpensOnTheLastMonthWithEntriesAndTheJpkOffice)
{
    FUi.SetNow(QDateTime(QDate(2026, 12, 28), QTime(9, 0)));
    const auto readBooks = [] {
        auto books = std::make_unique<TBooksList>();
        TBook& book = *books->CreateItem();
        book.SetId(1);
        book.Year.SetValue(2026);
        book.VatTaxable.SetValue(true);
        for (const int month : {1, 4})
            book.Months->FindMonth(month)->Items->CreateItem();
        return books;
    };
    FSettings.Vat7TaxOffice.clear();
    FSettings.JpkV7TaxOffice = u"0202"_s;
    TBooksList chosen;
    {
        TVat7CreateWnd dialog(FUi, FCalendar, FSettings);
        dialog.ReadBooks = readBooks;
        dialog.FResultBooks = &chosen;
        dialog.show();
        EXPECT_EQ(dialog.GetDateFrom(), EncodeDate(2026, 4, 1));
        EXPECT_EQ(dialog.GetDateTo(), EncodeDate(2026, 4, 30));
        EXPECT_EQ(dialog.BooksFrame->CheckedBooks().size(), 1u);
        EXPECT_EQ(dialog.ETaxOffice->text(), u"URZĄD SKARBOWY W BOLESŁAWCU"_s);
        SaveScreenshot(dialog, u"Vat7CreateWnd_LastMonth"_s);
        dialog.TaxationPeriodFrame->CBMonth->setCurrentIndex(2);
        dialog.BCreate->click();
        dialog.hide();
    }
    ASSERT_EQ(chosen.GetCount(), 1);
    TVat7CreateWnd next(FUi, FCalendar, FSettings);
    next.ReadBooks = readBooks;
    next.show();
    EXPECT_EQ(next.GetDateFrom(), EncodeDate(2026, 3, 1));
    next.hide();
    // The declarations' own office stays theirs.
    FSettings.Vat7TaxOffice = u"Urząd Skarbowy w Gdyni"_s;
    next.show();
    EXPECT_EQ(next.ETaxOffice->text(), u"Urząd Skarbowy w Gdyni"_s);
    EXPECT_EQ(next.GetDateFrom(), EncodeDate(2026, 3, 1));
    next.hide();
}

// From October 2020 the declaration is the declaration part of JPK_V7: the dialog says so for
// such a period and offers the JPK_V7 window; an earlier period keeps the VAT-7 as it was.
TEST_F(Vat7Windows, PeriodsFiledThroughJpkV7OfferItsWindow)
{
    TVat7CreateWnd dialog(FUi, FCalendar, FSettings);
    dialog.ReadBooks = [] { return std::make_unique<TBooksList>(); };
    dialog.show();
    struct Case
    {
        int Year;
        int Month;
        bool Quarterly;
        bool Notice;
    };
    const Case cases[] = {
        {2020, 9, false, false}, {2020, 10, false, true}, {2026, 2, false, true},
        {2020, 7, true, false},  {2020, 10, true, true},  {2016, 5, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Year * 100 + c.Month);
        TTaxationPeriodFrame& period = *dialog.TaxationPeriodFrame;
        if (c.Quarterly) {
            period.SetQuarterly(true);
            period.EYearQ->setValue(c.Year);
            period.CBQuarter->setCurrentIndex((c.Month - 1) / 3);
        } else {
            period.SetMonthly(true);
            period.EYearM->setValue(c.Year);
            period.CBMonth->setCurrentIndex(c.Month - 1);
        }
        EXPECT_EQ(dialog.JpkV7PeriodNotice->isVisible(), c.Notice);
    }
    dialog.hide();

    bool opened = false;
    FUi.AnswerModal([&](QDialog&) {
        dialog.show();
        dialog.JpkV7PeriodNotice->BOpenJpkV7->click();
        dialog.hide();
        return dialog.result();
    });
    const Vat7CommandParts parts{FUi,
                                 dialog,
                                 [&](const Vat7Form&) -> Vat7Wnd& {
                                     ADD_FAILURE() << "no declaration for the JPK_V7 window";
                                     throw std::logic_error("unexpected");
                                 },
                                 FSettings,
                                 [](TBook&) {},
                                 [&] { opened = true; }};
    ExecuteVat7(parts, nullptr);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

TEST_F(Vat7Windows, PicturesOfTheFiveWindows)
{
    TVat7Wnd oldest(FUi, FPrinting, FSignature, FCalendar, FSettings);
    TVat7_v15Wnd v15(FUi, FPrinting, FSignature, FCalendar, FSettings);
    TVat7_v16Wnd v16(FUi, FPrinting, FSignature, FCalendar, FSettings);
    TVat7_v17Wnd v17(FUi, FPrinting, FSignature, FCalendar, FSettings);
    TVat7_v18Wnd v18(FUi, FPrinting, FSignature, FCalendar, FSettings);
    Vat7Wnd* windows[] = {&oldest, &v15, &v16, &v17, &v18};
    for (Vat7Wnd* wnd : windows) {
        const auto declaration = MakeVat7Declaration(wnd->Form());
        const Vat7Form& form = wnd->Form();
        declaration->Data()
            ->Amount(form.OutputTaxTerms.front().Position)
            ->SetValue(FloatToCurr(2300));
        declaration->Data()->Amount(form.InputTaxTerms.back().Position)->SetValue(FloatToCurr(150));
        Open(*wnd, *declaration);
        EXPECT_EQ(wnd->objectName(), u"Vat7%1Wnd"_s.arg(QString::fromUtf8(form.Name)));
        const QString name = wnd->objectName();
        for (int page = 0; page < wnd->PGC->count(); ++page) {
            wnd->PGC->setCurrentIndex(page);
            QApplication::processEvents();
            // Long captions wrap: no page is wider than the window.
            if (const auto* area = qobject_cast<const QScrollArea*>(wnd->PGC->currentWidget())) {
                EXPECT_FALSE(area->horizontalScrollBar()->isVisible())
                    << name.toStdString() << " page " << page;
            }
            SaveScreenshot(*wnd, u"%1_%2"_s.arg(name).arg(page));
        }
        wnd->hide();
        wnd->ReleaseDeclaration();
    }
}
