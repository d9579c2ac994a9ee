// The settings window and its pages over a settings object of their own: what each page shows
// and writes back, what Cancel keeps, the page layout frame and the round trip through lg.ini.
#include "AmountFunctions.h"
#include "AppSettings.h"
#include "AppSettingsWnd.h"
#include "BookPickFrames.h"
#include "CloseCheck.h"
#include "CompanyFrame.h"
#include "CompanyRules.h"
#include "DataProtection.h"
#include "DocumentNumbering.h"
#include "PageLayoutFrame.h"
#include "ScriptedUi.h"
#include "SeqNoModeFrame.h"
#include "SeqNoTemplatesWnd.h"
#include "SettingsPageKsefFrm.h"
#include "SettingsPages.h"
#include "VatPickFrames.h"

#include "ShellTestSupport.h"
#include "TDateFrame.h"
#include "TempDir.h"
#include <QComboBox>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The templates window shows an example number; these tests look at no example.
class NoNumbering : public DocumentNumbering
{
public:
    // The number is 1 whatever is asked, so a prefix "WEW/" with an empty suffix gives "WEW/1" and
    // no document store has to stand behind the templates window.
    QString NextSeqNo(std::uint32_t, TDateTime, const QString& prefix, const QString& suffix,
                      std::uint32_t) override
    {
        return prefix + u'1' + suffix;
    }
    QString LastSeqNo(std::uint32_t) override { return {}; }
};

// Walks the window's pages and returns the first that dynamic_cast accepts as Page, so a test need
// not know a page's place in the order. With no such page it throws, which fails the running test
// instead of handing back a null reference. The page belongs to wnd, and the reference is good
// only while wnd lives.
template <typename Page> Page& PageIn(TAppSettingsWnd& wnd)
{
    for (int i = 0; i < wnd.GetPageCount(); ++i)
        if (auto* page = dynamic_cast<Page*>(wnd.GetPage(i)))
            return *page;
    throw std::logic_error("no such page");
}

// The fixture is built anew for each test, so settings changed by one test do not reach the next.
// The members are built from one another: Templates from Ui and Numbering, Wnd from Ui, Values and
// Templates. Their order of declaration is therefore also the order they need, and Wnd is
// destroyed before what it was given.
class SettingsPagesTest : public testing::Test
{
protected:
    // Runs before the first window of the suite is built. The tests compare Polish captions and
    // messages, which would not match without the language.
    static void SetUpTestSuite() { LoadProgramLanguage(); }

    template <typename Page> Page& PageOf() { return PageIn<Page>(Wnd); }
    // Wnd exists before a test body runs, so values a test sets in its body reach the controls
    // when the window is shown. A test that wants its own starting values sets them before calling
    // this.
    void Show() { Wnd.show(); }

    TMySettings Values;
    ScriptedUi Ui;
    NoNumbering Numbering;
    TSeqNoTemplatesWnd Templates{Ui, Numbering};
    TAppSettingsWnd Wnd{Ui, Values, Templates};
};

TEST_F(SettingsPagesTest, PagesInOrderWithTheirCaptions)
{
    QStringList captions;
    // The window has not been shown here: the captions, their order and the first current page are
    // in place once it is built.
    for (int i = 0; i < Wnd.GetPageCount(); ++i)
        captions << Wnd.GetPage(i)->windowTitle();
    EXPECT_EQ(captions, (QStringList{u"Firma"_s, u"Księga"_s, u"Ewidencja ryczałtu"_s,
                                     u"Dowody księgowe"_s, u"Deklaracje"_s, u"Wydruki"_s,
                                     u"Baza danych"_s, u"KSeF"_s, u"Billwise"_s, u"Stockroom"_s}));
    EXPECT_EQ(Wnd.GetCurrentPage(), Wnd.GetPage(0));
}

// The default entries of a book and of a lump-sum record: shown from the settings, written on
// OK, the special rates by their words (the list's "n.p." too, which the language spells "np.").
TEST_F(SettingsPagesTest, BookPagesShowAndWriteTheDefaultEntry)
{
    Values.BookItemVatRate = 8;
    // Rates below zero stand for the rates written in words: -1 shows as "zw.", and choosing
    // "n.p." further down stores -2. Plain rates are their own number, as 8 shows as "8".
    Values.EwBookItemVatRate = -1;
    Show();
    auto& book = PageOf<TSettingsPageBook>();
    EXPECT_EQ(book.SalesBookAccountFrame->GetAccount(), 1u);
    EXPECT_EQ(book.PurchaseBookAccountFrame->GetAccount(), 6u);
    EXPECT_EQ(book.SalesVatQualificationFrame->GetValue(), 1u);
    EXPECT_EQ(book.PurchaseVatQualificationFrame->GetValue(), 1024u);
    EXPECT_EQ(book.CBTaxRate->currentText(), u"8"_s);
    EXPECT_EQ(book.CBTaxRate->count(), 8);
    auto& ew = PageOf<TSettingsPageEwBook>();
    EXPECT_EQ(ew.CBEwTaxRate->currentText(), u"zw."_s);
    EXPECT_TRUE(ew.CBEwVatPurchaseSkipInBook->isChecked());

    book.PurchaseBookAccountFrame->SetAccount(3);
    book.VatSalesTypeFrame->SetValue(2);
    book.CBTaxRate->setCurrentText(u"12"_s);
    ew.CBEwTaxRate->setCurrentText(u"n.p."_s);
    ew.CBEwVatPurchaseSkipInBook->setChecked(false);
    ew.EwSalesVatQualificationFrame->SetValue(2);
    // The controls have changed by now and the settings have not. The same field is read again
    // after the OK click, so the write is pinned to that click.
    EXPECT_EQ(Values.BookItemPurchaseAccount, 6u) << "nothing written before OK";
    Wnd.BOK->click();
    EXPECT_EQ(Values.BookItemPurchaseAccount, 3u);
    EXPECT_EQ(Values.BookItemVatSalesType, 2u);
    EXPECT_DOUBLE_EQ(Values.BookItemVatRate, 12);
    EXPECT_DOUBLE_EQ(Values.EwBookItemVatRate, -2);
    EXPECT_FALSE(Values.EwVatPurchaseSkipInBook);
    EXPECT_EQ(Values.EwBookItemSalesVatQualification, 2u);
}

// The account choices number the columns as the book form of the current year does.
TEST_F(SettingsPagesTest, AccountChoicesNumberTheColumnsOfTheYearsForm)
{
    // The same two entries are looked up for both years: the sales column is (7) in 2025 and (9)
    // in 2026, the other expenses (13) and (15).
    for (const auto& [year, sales, other] :
         {std::tuple{2025, u"(7)"_s, u"(13)"_s}, std::tuple{2026, u"(9)"_s, u"(15)"_s}}) {
        SCOPED_TRACE(year);
        // The clock is set before the window is built, and a window of the loop's own is used
        // because the fixture's Wnd was built earlier. This one is not shown, so the column
        // numbers must already be in the texts after construction.
        Ui.SetNow(QDateTime(QDate(year, 2, 3), QTime(9, 0)));
        TAppSettingsWnd wnd{Ui, Values, Templates};
        TSettingsPageBook* book = nullptr;
        for (int i = 0; i < wnd.GetPageCount() && !book; ++i)
            book = dynamic_cast<TSettingsPageBook*>(wnd.GetPage(i));
        // ASSERT leaves the test here, as the next line would dereference a null page.
        ASSERT_NE(book, nullptr);
        const QComboBox& accounts = *book->SalesBookAccountFrame->CBBookAccount;
        EXPECT_EQ(accounts.itemText(0), u"sprzedane towary i usługi "_s + sales);
        EXPECT_EQ(accounts.itemText(5), u"pozostałe wydatki "_s + other);
    }
}

// The company page edits a copy: the settings change on OK only, and a person keeps a full name.
TEST_F(SettingsPagesTest, CompanyPageWritesTheCompanyOnOk)
{
    Values.CompanyLastName = u"Kowalski"_s;
    Show();
    auto& page = PageOf<TSettingsPageCompany>();
    TCompanyFrame& frame = *page.CompanyFrame;
    EXPECT_EQ(frame.Edit(kCompanyLastName)->text(), u"Kowalski"_s);
    // The settings say nothing of a partnership, so the person button is the one checked, and the
    // full name field must be open for typing all the same.
    EXPECT_TRUE(frame.RBPerson->isChecked());
    EXPECT_TRUE(frame.Edit(kCompanyFullName)->isEnabled());
    frame.Edit(kCompanyLastName)->setText(u"Nowak"_s);
    frame.Edit(kCompanyFullName)->setText(u"Usługi Remontowe Nowak"_s);
    EXPECT_EQ(Values.CompanyLastName, u"Kowalski"_s);
    Wnd.BOK->click();
    EXPECT_EQ(Values.CompanyLastName, u"Nowak"_s);
    EXPECT_EQ(Values.CompanyFullName, u"Usługi Remontowe Nowak"_s);
    // Giving a person a full name must not turn the company into a partnership.
    EXPECT_FALSE(Values.CompanyPartnership);
}

// A field holding a text its rule refused stops OK on its own page, named, and nothing of any
// page is written: the birth date is neither emptied nor kept silently, the port not read by
// its digits.
TEST_F(SettingsPagesTest, ARefusedFieldStopsOkOnItsPage)
{
    // The 31st of June is no date, as June has 30 days, and "45a01" has a letter among its digits.
    // Read by its digits alone it would become 4501, which is also the stored value, so the checks
    // on the message and the page are what tell a refusal from a quiet save.
    const struct
    {
        const char16_t* Caption;
        const char16_t* Typed;
    } kCases[] = {{u"Data urodzenia", u"31.06.1979"}, {u"Port serwera", u"45a01"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(QString::fromUtf16(c.Caption).toStdString());
        // The settings are set again and a new window is built for each case, so a refused text of
        // the first case cannot stop OK in the second.
        Values.CompanyBirthDate = EncodeDate(1979, 6, 1);
        Values.FvServerPort = 4501;
        Values.CompanyLastName = u"Kowalski"_s;
        TAppSettingsWnd wnd{Ui, Values, Templates};
        wnd.show();
        auto& company = PageIn<TSettingsPageCompany>(wnd);
        auto& server = PageIn<TSettingsPageWm>(wnd);
        const bool date = QString::fromUtf16(c.Caption) == u"Data urodzenia"_s;
        TAppSettingsFrame* own = date ? static_cast<TAppSettingsFrame*>(&company) : &server;
        QLineEdit& edit = date ? *company.CompanyFrame->BirthDateFrame->EDate : *server.EServerPort;
        // The field's page is brought to the front first, because a field on a hidden page cannot
        // take the focus.
        wnd.SelectPage(own);
        edit.setFocus();
        edit.selectAll();
        // Typed key by key and not put in with setText, as Qt reports textEdited for the user's
        // typing only. The port test further down uses setText with "45a02" and gets it stored by
        // its digits.
        QTest::keyClicks(&edit, QString::fromUtf16(c.Typed));
        // A good change waits on the company page as well. It must stay unwritten in both cases,
        // even when the refused field is on the server page.
        company.CompanyFrame->Edit(kCompanyLastName)->setText(u"Nowak"_s);
        wnd.SelectPage(&PageIn<TSettingsPageDeclarations>(wnd)); // OK from another page
        // The answer is queued before the click, because the message comes up while the click is
        // still being handled.
        Ui.AnswerMessage(1);
        wnd.BOK->click();
        // 1 is QDialog::Accepted, so the window must not have closed as saved.
        EXPECT_NE(wnd.result(), 1);
        ASSERT_FALSE(Ui.Questions().empty());
        EXPECT_TRUE(Ui.Questions().back().Text.contains(u"„"_s + QString::fromUtf16(c.Caption)))
            << Ui.Questions().back().Text.toStdString();
        // OK was pressed with the declarations page in front, so the window itself must have gone
        // back to the page that holds the refused field.
        EXPECT_EQ(wnd.GetCurrentPage(), own);
        EXPECT_EQ(edit.text(), QString::fromUtf16(c.Typed));
        EXPECT_EQ(Values.CompanyBirthDate, EncodeDate(1979, 6, 1));
        EXPECT_EQ(Values.FvServerPort, 4501u);
        EXPECT_EQ(Values.CompanyLastName, u"Kowalski"_s);
        wnd.hide();
    }
}

// The templates button serves automatic numbering only; the templates' edits and the mode reach
// the settings on OK.
TEST_F(SettingsPagesTest, DocumentsPageNumberingModeAndTemplates)
{
    Values.SeqNoMode = 1;
    // Kept as a copy before any editing, to compare with once the templates window has been
    // closed.
    const QString prefix = Values.SeqNoTemplates().First()->Prefix();
    Show();
    auto& page = PageOf<TSettingsPageDocuments>();
    EXPECT_EQ(page.SeqNoModeFrame->GetMode(), 1u);
    EXPECT_FALSE(page.BSerialNoTemplates->isEnabled());
    // setCurrentIndex does not emit activated, which Qt sends for a user's choice, so the next
    // line emits it by hand. Without it the button's state would not be brought up to the new
    // mode.
    page.SeqNoModeFrame->CBSeqNoMode->setCurrentIndex(2);
    emit page.SeqNoModeFrame->CBSeqNoMode->activated(2);
    EXPECT_TRUE(page.BSerialNoTemplates->isEnabled());
    // The lambda plays the user in the modal templates window and its return value is the dialog's
    // result. It has to be queued before the button is clicked, as the click opens the window.
    Ui.AnswerModal([](QDialog& dialog) {
        auto& templates = dynamic_cast<TSeqNoTemplatesWnd&>(dialog);
        templates.CBDocumentType->setCurrentIndex(0);
        // The handlers are called directly after the change to their control, in the order a user
        // would cause them: the document type is chosen first, and the prefix then belongs to that
        // type.
        templates.CBDocumentTypeSelect();
        templates.EPrefix->setText(u"WEW/"_s);
        templates.EPrefixChange();
        return int(QDialog::Accepted);
    });
    page.BSerialNoTemplates->click();
    // Accepting the templates window is not yet a save. Both the prefix and the mode stay as they
    // were in the settings until the settings window's own OK.
    EXPECT_EQ(Values.SeqNoTemplates().First()->Prefix(), prefix);
    EXPECT_EQ(Values.SeqNoMode, 1u);
    Wnd.BOK->click();
    EXPECT_EQ(Values.SeqNoMode, 2u);
    EXPECT_EQ(Values.SeqNoTemplates().First()->Prefix(), u"WEW/"_s);
}

// A prefix typed into the numbering templates and left by Esc or the close box with "Tak" is put
// back as Anuluj puts it back: the settings' OK then stores the templates as they were.
TEST_F(SettingsPagesTest, TemplatesLeftWithoutSavingGiveOkNoTypedPrefix)
{
    Values.SeqNoMode = 2;
    const QString prefix = Values.SeqNoTemplates().First()->Prefix();
    Show();
    auto& page = PageOf<TSettingsPageDocuments>();
    // The ways of leaving run one after another on the same templates window, and the prefix is
    // compared once after the loop. A way that let "WEW/" through would show there.
    for (const UnsavedWay& way : UnsavedWays()) {
        SCOPED_TRACE(way.Name);
        Ui.AnswerModal([&](QDialog& dialog) {
            auto& templates = dynamic_cast<TSeqNoTemplatesWnd&>(dialog);
            // The dialog is shown so that the prefix field can take the focus and the check that
            // leaving hides it has something to tell.
            templates.show();
            templates.CBDocumentType->setCurrentIndex(0);
            templates.CBDocumentTypeSelect();
            templates.EPrefix->setFocus();
            templates.EPrefix->selectAll();
            QTest::keyClicks(templates.EPrefix, u"WEW/"_s);
            // Only a way that asks gets an answer queued. A spare one would remain in the script
            // and fail the ScriptUsedUp check at the end.
            if (way.Asks)
                Ui.AnswerMessage(kIdYes);
            way.Leave(templates);
            EXPECT_FALSE(templates.isVisible());
            return templates.result();
        });
        page.BSerialNoTemplates->click();
    }
    Wnd.BOK->click();
    EXPECT_EQ(Values.SeqNoTemplates().First()->Prefix(), prefix);
    EXPECT_TRUE(Ui.ScriptUsedUp());
}

// Blanks around texts are not stored; a port counts only its digits.
TEST_F(SettingsPagesTest, OkWritesTrimmedTextsAndThePortsDigits)
{
    Show();
    auto& declarations = PageOf<TSettingsPageDeclarations>();
    // A tab counts as a blank at the ends just as a space does, while blanks inside a text stay: "
    // 12 345 67 89 " is stored as "12 345 67 89".
    declarations.EVat7TaxOffice->setText(u"  Urząd Skarbowy Kraków\t"_s);
    declarations.EVat7Phone->setText(u" 12 345 67 89 "_s);
    auto& server = PageOf<TSettingsPageWm>();
    EXPECT_EQ(server.EServerPort->text(), u"4501"_s);
    server.EServerPath->setText(u" serwer.lan "_s);
    // The letter is dropped and the remaining digits are joined, so 45a02 is stored as 4502.
    server.EServerPort->setText(u"45a02"_s);
    EXPECT_FALSE(server.CBServerUseSSL->isChecked());
    server.CBServerUseSSL->setChecked(true);
    PageOf<TSettingsPageFv>().EFvDirectory->setText(u" /opt/billwise "_s);
    Wnd.BOK->click();
    EXPECT_EQ(Wnd.result(), 1);
    EXPECT_EQ(Values.Vat7TaxOffice, u"Urząd Skarbowy Kraków"_s);
    EXPECT_EQ(Values.Vat7Phone, u"12 345 67 89"_s);
    EXPECT_EQ(Values.FvServerPath, u"serwer.lan"_s);
    EXPECT_EQ(Values.FvServerPort, 4502u);
    EXPECT_TRUE(Values.FvServerUseSSL);
    EXPECT_EQ(Values.FvDirectory, u"/opt/billwise"_s);

    // A text without a digit gives port 0, as an empty one does. So does a row of nines too long
    // for 32 bits, which is neither wrapped nor cut to the largest value.
    const std::pair<const char16_t*, std::uint32_t> ports[] = {
        {u"", 0}, {u"abc", 0}, {u"-", 0}, {u"4501", 4501}, {u"99999999999999999999999", 0}};
    for (const auto& [text, port] : ports) {
        server.EServerPort->setText(QString::fromUtf16(text));
        // The page is saved directly here, since the window was already closed by OK. SaveSettings
        // on one page writes that page's values without going through the window.
        server.SaveSettings();
        EXPECT_EQ(Values.FvServerPort, port) << QString::fromUtf16(text).toStdString();
    }
}

TEST_F(SettingsPagesTest, CancelAfterDefaultsKeepsTheSettings)
{
    Values.FvServerPath = u"serwer"_s;
    Values.FvServerPort = 7000;
    Values.FvServerUseSSL = true;
    Values.BookLayout().SetMarginLeft(30);
    Show();
    EXPECT_TRUE(PageOf<TSettingsPageWm>().CBServerUseSSL->isChecked());
    // The defaults button changes the controls alone: the path becomes "localhost" and the SSL box
    // is cleared, while the settings still hold "serwer" and true for Cancel to keep.
    PageOf<TSettingsPageWm>().BDefaultServer->click();
    EXPECT_EQ(PageOf<TSettingsPageWm>().EServerPath->text(), u"localhost"_s);
    EXPECT_FALSE(PageOf<TSettingsPageWm>().CBServerUseSSL->isChecked());
    PageOf<TSettingsPageRecords>().FixedAssetsPageLayoutFrame->BReset->click();
    Wnd.BCancel->click();
    EXPECT_EQ(Values.FvServerPath, u"serwer"_s);
    EXPECT_EQ(Values.FvServerPort, 7000u);
    EXPECT_TRUE(Values.FvServerUseSSL);
    EXPECT_EQ(Values.BookLayout().MarginLeft(), 30);
}

// Switched-off backup disables the compress box but keeps and stores its state.
TEST_F(SettingsPagesTest, CompressionFollowsTheBackupSwitch)
{
    Values.DoAutobackup = false;
    Values.CompressAutobackup = true;
    Show();
    auto& page = PageOf<TSettingsPageDatabase>();
    EXPECT_FALSE(page.CBCompressAutobackup->isEnabled());
    EXPECT_TRUE(page.CBCompressAutobackup->isChecked());
    page.CBDoAutobackup->click();
    EXPECT_TRUE(page.CBCompressAutobackup->isEnabled());
    // The second click switches the backup off again, so OK is pressed with the compress box
    // disabled but still checked. A save that took a disabled box as unchecked would store false.
    page.CBDoAutobackup->click();
    page.CBCustomersAutoSave->setChecked(false);
    Wnd.BOK->click();
    EXPECT_FALSE(Values.DoAutobackup);
    EXPECT_TRUE(Values.CompressAutobackup);
    EXPECT_FALSE(Values.CustomersAutoSave);
}

TEST_F(SettingsPagesTest, VerifyingTheInvoicingFolderLooksForItsProgram)
{
    TempDir dir;
    // One letter is enough as content, as the check passes on a file of this name being in the
    // folder.
    dir.Write(u"bw.exe"_s, "x");
    Show();
    auto& page = PageOf<TSettingsPageFv>();
    // The blanks around the path must be dropped before the folder is looked into, or the program
    // would not be found there.
    page.EFvDirectory->setText(u" "_s + dir.Path() + u" "_s);
    Ui.AnswerMessage(kIdOk);
    page.BVerifyFvDirectory->click();
    // Nothing was created under this name, so the second check has to end with the message that
    // the folder lacks the program.
    page.EFvDirectory->setText(dir.File(u"elsewhere"_s));
    Ui.AnswerMessage(kIdOk);
    page.BVerifyFvDirectory->click();
    ASSERT_EQ(Ui.Questions().size(), 2u);
    // The flags carry more than the icon, so the mask picks out the icon's bits before the
    // comparison.
    EXPECT_EQ(Ui.Questions()[0].Flags & MessageFlags::kIconMask, MessageFlags::kIconInformation);
    EXPECT_EQ(Ui.Questions()[1].Text,
              u"Wydaje się, że podany katalog nie zawiera programu Billwise!"_s);
    // Verifying reads the text of the field and leaves the settings alone; OK was not pressed.
    EXPECT_TRUE(Values.FvDirectory.isEmpty());
}

// This system keeps no list of installed programs: the search asks, then finds nothing.
TEST_F(SettingsPagesTest, AutomaticSearchForTheInvoicingFolderFindsNothingHere)
{
    Show();
    auto& page = PageOf<TSettingsPageFv>();
    // A "no" ends the search after its one question. The second run asks again and then reports,
    // which makes three messages in all, the report being the one at index 2.
    Ui.AnswerMessage(kIdNo);
    page.BAutoSearchFvDirectory->click();
    Ui.AnswerMessage(kIdYes);
    Ui.AnswerMessage(kIdOk);
    page.BAutoSearchFvDirectory->click();
    ASSERT_EQ(Ui.Questions().size(), 3u);
    EXPECT_EQ(Ui.Questions()[2].Flags & MessageFlags::kIconMask, MessageFlags::kIconWarning);
    EXPECT_TRUE(page.EFvDirectory->text().isEmpty());
}

TEST_F(SettingsPagesTest, PageLayoutFrameLimitsDefaultsAndUnknownFonts)
{
    TPageLayoutFrame frame;
    TBookLayoutParams book;
    // A font this machine does not have selects nothing in the list, and saving must then keep the
    // stored name instead of overwriting it with an empty one.
    book.SetFontName(u"No Such Font 123"_s);
    // The frame works on whatever object Params points to and the test keeps that object.
    // LoadParams has to follow a change of Params, as it brings both the values and the limits of
    // the new object into the controls.
    frame.Params = &book;
    frame.LoadParams();
    // The limit depends on the kind of layout: 10 for the book here, 20 for the plain page layout
    // below.
    EXPECT_EQ(frame.UDFontSize->maximum(), 10);
    EXPECT_EQ(frame.CBFontName->currentIndex(), -1);
    // The spin box cuts 99 down to its maximum of 50, and 50 is what SaveParams writes.
    frame.UDMarginLeft->setValue(99); // beyond the range
    frame.SaveParams();
    EXPECT_EQ(book.FontName(), u"No Such Font 123"_s);
    EXPECT_EQ(book.MarginLeft(), 50);

    frame.BResetClick();
    EXPECT_EQ(frame.UDFontSize->value(), 7);
    EXPECT_EQ(frame.UDMarginLeft->value(), 10);
    EXPECT_EQ(frame.UDMarginTop->value(), 15);
    EXPECT_EQ(book.MarginLeft(), 50); // the defaults reach it only on save

    TPageLayoutParams plain;
    frame.Params = &plain;
    frame.LoadParams();
    EXPECT_EQ(frame.UDFontSize->maximum(), 20);
    TCashRegisterLayoutParams cash;
    cash.SetMarginTop(40);
    frame.Params = &cash;
    // Reset is pressed without a LoadParams first. The defaults follow the kind of layout Params
    // points to and not the value it holds: the margin shows 10, though the object has 40.
    frame.BResetClick();
    EXPECT_EQ(frame.UDFontSize->value(), 8);
    EXPECT_EQ(frame.UDMarginTop->value(), 10);
}

// What the pages write reaches lg.ini and comes back.
TEST_F(SettingsPagesTest, RoundTripThroughTheSettingsFile)
{
    TempDir dir;
    // The key file is placed in the test's own folder before anything is saved, since saving the
    // token needs a key to seal it with.
    SetDataProtectionKeyFile(dir.File(u"keys/data-protection.key"_s));
    Show();
    PageOf<TSettingsPageDeclarations>().EVat7LastName->setText(u"Żółkiewska"_s);
    PageOf<TSettingsPageRecords>().EquipmentPageLayoutFrame->UDMarginBottom->setValue(22);
    TSettingsPageKsef& ksef = PageOf<TSettingsPageKsef>();
    ksef.CBConfigure->click();
    ksef.ECredentialToken->setText(u"token-produkcyjny"_s);
    Wnd.BOK->click();
    Values.SaveToFile(dir.File(u"lg.ini"_s));
    // A second settings object reads the file, so a value that stayed in Values without reaching
    // the file cannot pass for a stored one.
    TMySettings again;
    again.LoadFromFile(dir.File(u"lg.ini"_s));
    EXPECT_EQ(again.Vat7LastName, u"Żółkiewska"_s);
    EXPECT_EQ(again.EquipmentLayout().MarginBottom(), 22);
    // The token reaches the file only sealed.
    EXPECT_TRUE(again.KsefConfigure);
    EXPECT_EQ(again.KsefSecret(&MySettingsValues::KsefCredentialToken), u"token-produkcyjny"_s);
    // The read-back above shows that the token can be opened again; this shows that its plain text
    // is nowhere in the file.
    EXPECT_FALSE(dir.Read(u"lg.ini"_s).contains("token-produkcyjny"));
    // The checks above are EXPECTs, which let the test run on to this line. A failed ASSERT would
    // return before it and leave the key path pointing into this test's folder.
    SetDataProtectionKeyFile({});
}

} // namespace
