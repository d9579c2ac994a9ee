/*
 * Pins down how the settings object and its page layouts behave: starting values, the round trip
 * through ini text, the checks made on reading, and the rollback of a failed load. Most tests
 * change a few fields, write the object out with AsString or SaveToFile and read the text into a
 * second object. The reading checks get hand-written ini text with values on both sides of a
 * limit. State outside the test's own objects is touched in two places: the shared object behind
 * Settings(), and the key file path, which must be set before a token is stored.
 */
#include "AppSettings.h"
#include "DataProtection.h"
#include "Exception.h"
#include "Stream.h"
#include "TempDir.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TMySettings, NewCompanyDefaults)
{
    // Const, so the test also shows that IncludeHeader() and CashRegisterLayout() can be called on
    // a const object.
    const TMySettings s;
    EXPECT_EQ(s.View, 0);
    EXPECT_EQ(s.BookItemSalesAccount, 1u);
    EXPECT_EQ(s.BookItemPurchaseAccount, 6u);
    EXPECT_EQ(s.BookItemVatRate, 23.0);
    EXPECT_EQ(s.ReportFontName, u"Arial"_s);
    EXPECT_EQ(s.ReportFontSize, 9);
    EXPECT_EQ(s.ReportMarginBottom, 20u);
    EXPECT_EQ(s.VatRegisterFontName, u"Times New Roman"_s);
    EXPECT_EQ(s.VatRegisterFontSize, 7);
    EXPECT_TRUE(s.DoAutobackup);
    EXPECT_FALSE(s.CompressAutobackup);
    EXPECT_EQ(s.FvServerPath, u"localhost"_s);
    EXPECT_EQ(s.FvServerPort, 4501u);
    EXPECT_FALSE(s.FvServerUseSSL);
    EXPECT_EQ(s.FvApp, 15u);
    EXPECT_FALSE(s.KsefConfigure);
    EXPECT_EQ(s.KsefMode, 2);
    EXPECT_EQ(s.KsefCredentialType, 1);
    // The seven flags are joined, so a failure here says that one of them is off but not which.
    EXPECT_TRUE(s.ShowWelcomeScreen && s.ShowTRHint && s.ShowFVHint && s.ShowBackupHint &&
                s.ShowOnlineBackupHint && s.ShowAutonumberingHint && s.ShowGUIHint);
    EXPECT_EQ(s.SeqNoMode, 0u);
    EXPECT_FALSE(s.IncludeHeader());
    EXPECT_EQ(s.CashRegisterLayout().FontSize(), 8);
}

TEST(TMySettings, SaveAndLoadGiveBackEveryValue)
{
    TempDir dir;
    const QString path = dir.File(u"lg.ini"_s);
    TMySettings a;
    a.View = 1;
    // Quotes, an ampersand, angle brackets and Polish letters are the characters most easily
    // damaged on the way through a text file.
    a.CompanyFullName = u"Zakład \"Ćma\" & syn <sp. j.>"_s;
    a.CompanyBirthDate = 30000;
    // Reading checks these codes, so the round trip needs accepted ones: a purchase code of 64
    // comes back as 64, while the 5 used in ChecksOnReading turns into 1.
    a.BookItemSalesVatQualification = 4;
    a.BookItemPurchaseVatQualification = 64;
    a.BookItemVatSalesType = 2;
    a.BookItemVatRate = 8;
    a.EwBookItemSalesVatQualification = 4;
    a.EwBookItemPurchaseVatQualification = 64;
    a.EwBookItemVatSalesType = 2;
    a.EwBookItemVatRate = 8;
    a.FvServerPort = 4999;
    a.FvServerUseSSL = true;
    a.KsefStoredAccessTokenValidity = 46000.5;
    a.KsefStoredMode = 1;
    a.KsefStoredContextType = 3;
    a.ShowGUIHint = false;
    a.SeqNoMode = 2;
    // The getter gives access to the layout inside the object, so this change is saved along with
    // the plain fields.
    a.BookLayout().SetMarginLeft(33);
    a.SeqNoTemplates().First()->SetPrefix(u"FV Ż/#YYYY#/\"x\"/"_s);
    a.SaveToFile(path);
    // Reads the file past the settings class to pin the stored form. The space is written as
    // U+00F7 and each double quote as U+016F, while slashes, # marks and Polish letters stay as
    // they are. Existing files depend on this mapping, and reading has to undo it.
    EXPECT_EQ(TMemIniFile(path).ReadString(u"SEQNOS"_s, u"Template0Prefix"_s, {}),
              u"FV\u00F7Ż/#YYYY#/\u016Fx\u016F/"_s);

    TMySettings b;
    b.LoadFromFile(path);
    // Comparing the written forms compares every key, layouts included.
    EXPECT_EQ(b.AsString(), a.AsString());
    EXPECT_EQ(b.KsefStoredMode, 1); // the test environment survives a save and a load
    // Checked on b directly as well: a field that AsString left out would be missing from both
    // texts, and they would still be equal.
    EXPECT_EQ(b.BookItemPurchaseVatQualification, 64u);
    EXPECT_EQ(b.BookLayout().MarginLeft(), 33);
    EXPECT_EQ(b.SeqNoTemplates().First()->Prefix(), u"FV Ż/#YYYY#/\"x\"/"_s);
}

// A load that fails part-way (here its hook) puts back every value in force before it, the
// numbering templates and the layouts included, as they were and not as read back from a file.
TEST(TMySettings, FailedLoadPutsBackEveryValue)
{
    TMySettings s;
    s.View = 1;
    s.CompanyFullName = u"Zakład \"Ćma\""_s;
    // With this many decimals, a rollback that went through a rounded text form would show up as a
    // different number.
    s.KsefStoredAccessTokenValidity = 46000.123456789;
    s.BookLayout().SetFontName(u"Times \"New\" Roman"_s);
    s.CashRegisterLayout().SetMarginLeft(33);
    s.SeqNoTemplates().First()->SetPrefix(u"FV/#YYYY#/"_s);
    const QString before = s.AsString();
    // The hook's exception stands for any failure in the middle of a load.
    s.SetOnExtSettingsIniLoadProc(
        [](TAppSettingsBase*, TCustomIniFile&) { throw EReadError(u"hook"_s); });
    // The values differ from those set above, so whatever the load had already overwritten and did
    // not restore would show: the margin would be 5 instead of 33, the prefix X instead of
    // FV/#YYYY#/.
    TMemoryStream stream(QByteArray("[GENERAL]\r\nView=0\r\n[COMPANY]\r\nFullName=Inna\r\n"
                                    "[BOOKLAYOUT]\r\nFontName=Arial\r\n[CASHREGISTERLAYOUT]\r\n"
                                    "MarginLeft=5\r\n[SEQNOS]\r\nTemplate0Prefix=X\r\n"
                                    "Template0Suffix=\r\nTemplate0LPadding=0\r\n"));
    // The rollback must not swallow the exception: the caller still gets the hook's own type.
    EXPECT_THROW(s.LoadFromStream(stream), EReadError);
    EXPECT_EQ(s.AsString(), before);
    // The direct comparisons cover what equal texts cannot prove, such as digits lost in writing.
    EXPECT_EQ(s.KsefStoredAccessTokenValidity, 46000.123456789);
    EXPECT_EQ(s.BookLayout().FontName(), u"Times \"New\" Roman"_s);
    EXPECT_EQ(s.CashRegisterLayout().MarginLeft(), 33);
    EXPECT_EQ(s.SeqNoTemplates().First()->Prefix(), u"FV/#YYYY#/"_s);
}

TEST(TMySettings, SectionsOfANewFileInOrder)
{
    TMySettings s;
    TDBSafeMemIniFile ini;
    ini.SetText(s.AsString());
    // Comparing whole lists pins the order and also fails on an added section, so a new section
    // has to be entered here at its place.
    EXPECT_EQ(ini.ReadSections(), (QStringList{u"GENERAL"_s,
                                               u"COMPANY"_s,
                                               u"DECLARATIONS"_s,
                                               u"JPK_PKPIR"_s,
                                               u"JPK_V7"_s,
                                               u"BOOKS"_s,
                                               u"EWBOOKS"_s,
                                               u"REPORTS"_s,
                                               u"SEQNOS"_s,
                                               u"BILLWISE"_s,
                                               u"KSEF"_s,
                                               u"HINTS"_s,
                                               u"INTERNALRECEIPTLAYOUT"_s,
                                               u"BOOKLAYOUT"_s,
                                               u"EWBOOKLAYOUT"_s,
                                               u"FIXEDASSETSLAYOUT"_s,
                                               u"EQUIPMENTLAYOUT"_s,
                                               u"BOOKSUMMARYLAYOUT"_s,
                                               u"CASHREGISTERLAYOUT"_s,
                                               u"WINDOWS"_s,
                                               u"BOOKVIEWS"_s}));
    EXPECT_EQ(ini.ReadSection(u"GENERAL"_s),
              (QStringList{u"SettingsForm"_s, u"View"_s, u"DoAutobackup"_s, u"CompressAutobackup"_s,
                           u"CustomersAutoSave"_s}));
    // The sections of one key per item are written empty too, ending with their count.
    EXPECT_EQ(ini.ReadSectionValues(u"WINDOWS"_s), QStringList{u"Count=0"_s});
    // The header is off in a new object, which is why HEAD is missing from the list above; once
    // switched on, it comes before GENERAL.
    s.SetIncludeHeader(true);
    ini.SetText(s.AsString());
    EXPECT_EQ(ini.ReadSections().first(), u"HEAD"_s);
}

// The month the period dialogs were last confirmed on and the JPK_V7 source go into the file
// and come back; a source that is none of the two reads as the books.
TEST(TMySettings, RemembersThePeriodAndTheJpkV7Source)
{
    TMySettings s;
    s.ChosenReportMonth = 202603;
    s.EntriesAtChosenReportMonth = 202604;
    s.JpkV7BooksKind = 1;
    TMySettings read;
    read.FromString(s.AsString());
    EXPECT_EQ(read.ChosenReportMonth, 202603);
    EXPECT_EQ(read.EntriesAtChosenReportMonth, 202604);
    EXPECT_EQ(read.JpkV7BooksKind, 1);
    // The object held 1 from the first text, so the 0 shows that a bad source does not leave the
    // earlier one standing.
    read.FromString(u"[JPK_V7]\r\nJpkV7BooksKind=5\r\n"_s);
    EXPECT_EQ(read.JpkV7BooksKind, 0);
}

// A refused value may become a fixed fallback that is not the starting value: purchase account 7
// reads as 1 although a new object holds 6, and font size 12 reads as 1 although a new object
// holds 7.
TEST(TMySettings, ChecksOnReading)
{
    TMySettings s;
    s.FromString(
        u"[GENERAL]\r\nView=2\r\n[BOOKS]\r\nBookItemPurchaseAccount=7\r\n"
        "BookItemSalesVatQualification=6\r\nBookItemPurchaseVatQualification=5\r\n"
        "BookItemSalesAccount=-1\r\n[REPORTS]\r\nVatRegisterFontSize=12\r\n"
        "[KSEF]\r\nKsefMode=1\r\nKsefStoredContextType=0\r\nKsefStoredMode=7\r\n"
        "KsefStoredAccessTokenValidity=soon\r\nKsefCredentialToken=  abc  \r\n"
        "KsefDemoCredentialType=3\r\n[SEQNOS]\r\nMode=3\r\n[BILLWISE]\r\nServerPort=x\r\n"_s);
    EXPECT_EQ(s.View, 0);
    EXPECT_EQ(s.BookItemPurchaseAccount, 1u);
    EXPECT_EQ(s.BookItemSalesVatQualification, 6u);
    EXPECT_EQ(s.BookItemPurchaseVatQualification, 1u);
    EXPECT_EQ(s.BookItemSalesAccount, 1u);
    EXPECT_EQ(s.VatRegisterFontSize, 1);
    // The two modes are checked differently: 1 is refused here, while KsefStoredMode keeps a 1, as
    // SaveAndLoadGiveBackEveryValue shows.
    EXPECT_EQ(s.KsefMode, 2);
    EXPECT_EQ(s.KsefStoredContextType, 1);
    EXPECT_EQ(s.KsefStoredMode, 2);
    EXPECT_EQ(s.KsefStoredAccessTokenValidity, 0);
    EXPECT_EQ(s.KsefCredentialToken, u"abc"_s);
    EXPECT_EQ(s.KsefDemoCredentialType, 1);
    EXPECT_EQ(s.SeqNoMode, 0u);
    EXPECT_EQ(s.FvServerPort, 4501u); // not a number: the value stays
}

TEST(TMySettings, CompanyNames)
{
    TMySettings s;
    s.CompanyVatid = u"5250001009"_s;
    // A tax number alone does not count as filled-in company data; the last name added below does.
    EXPECT_FALSE(s.CompanyDataFilled());
    EXPECT_EQ(s.KsefDefaultContextId(), u"5250001009"_s);
    s.CompanyLastName = u"Kowalski"_s;
    EXPECT_TRUE(s.CompanyDataFilled());
    // With no first name, the result has no leading space.
    EXPECT_EQ(s.CompanyDescriptiveName(), u"Kowalski"_s);
    s.CompanyFirstName = u"Jan"_s;
    // A full name of spaces counts as missing, so the name is put together from first and last
    // name.
    s.CompanyFullName = u"   "_s;
    EXPECT_EQ(s.CompanyDescriptiveName(), u"Jan Kowalski"_s);
    s.CompanyFullName = u"Jan Kowalski Usługi"_s;
    EXPECT_EQ(s.CompanyDescriptiveName(), u"Jan Kowalski Usługi"_s);
    // A partnership does not fall back on a person's name: Jan and Kowalski are still set, yet the
    // result is empty.
    s.CompanyPartnership = true;
    s.CompanyFullName.clear();
    EXPECT_EQ(s.CompanyDescriptiveName(), QString());
}

// Each call of Settings() reaches the same object, so the 1 written by one call is seen by the
// next. Recreating it also undoes the change for tests that run later in this process.
TEST(TMySettings, ProcessObject)
{
    Settings().View = 1;
    EXPECT_EQ(Settings().View, 1);
    RecreateSettings();
    EXPECT_EQ(Settings().View, 0);
}

TEST(TPageLayoutParams, ChecksAndClasses)
{
    TDBSafeMemIniFile ini;
    // The margins sit right at the limits: 51 and -1 are refused, 50 and 0 accepted. Font size 12
    // is too large for the book layout, whose largest is 10, but fits the base class.
    ini.SetText(u"[L]\r\nFontSize=12\r\nMarginTop=51\r\nMarginLeft=-1\r\nMarginBottom=50\r\n"
                "MarginRight=0\r\n[BIG]\r\nFontSize=21\r\n"_s);
    // Out of range (above the class's largest font, a margin beyond 50 or below 0) keeps the
    // value in force, as a missing key does.
    TBookLayoutParams book;
    book.LoadFromIni(ini, u"L"_s);
    EXPECT_EQ(book.FontSize(), 7);
    EXPECT_EQ(book.MarginTop(), 15);
    EXPECT_EQ(book.MarginLeft(), 10);
    EXPECT_EQ(book.MarginBottom(), 50);
    EXPECT_EQ(book.MarginRight(), 0);
    TPageLayoutParams equipment;
    equipment.LoadFromIni(ini, u"L"_s);
    EXPECT_EQ(equipment.FontSize(), 12);
    // Size 21 is above the base class's limit too, so the 12 from the previous load stays.
    equipment.LoadFromIni(ini, u"BIG"_s);
    EXPECT_EQ(equipment.FontSize(), 12);
    ini.SetText(u"[Z]\r\nFontSize=0\r\nMarginTop=80\r\n"_s);
    equipment.LoadFromIni(ini, u"Z"_s);
    EXPECT_EQ(equipment.FontSize(), 12);
    EXPECT_EQ(equipment.MarginTop(), 15);
    // A font other than the starting Arial, so that a reset to defaults on a missing section would
    // be noticed.
    equipment.SetFontName(u"Courier New"_s);
    equipment.LoadFromIni(ini, u"MISSING"_s);
    EXPECT_EQ(equipment.FontName(), u"Courier New"_s);

    TEwBookLayoutParams ew;
    ew.SetFontSize(9);
    const auto copy = ew.Prolifer();
    // The copy must keep the class of its source, since the class decides the font limit and the
    // defaults.
    EXPECT_NE(dynamic_cast<TEwBookLayoutParams*>(copy.get()), nullptr);
    EXPECT_EQ(copy->FontSize(), 9);
    TCashRegisterLayoutParams cash;
    cash.SetMarginTop(3);
    EXPECT_NE(dynamic_cast<TCashRegisterLayoutParams*>(cash.Prolifer().get()), nullptr);
    // Reset goes back to the class's own defaults: the top margin changes from 3 to 10.
    cash.Reset();
    EXPECT_EQ(cash.FontName(), u"Arial"_s);
    EXPECT_EQ(cash.FontSize(), 8);
    EXPECT_EQ(cash.MarginTop(), 10);

    TBookLayoutParams target;
    // Assign takes over the values but not the limit, which belongs to the target's class and
    // stays 10.
    target.Assign(TPageLayoutParams());
    EXPECT_EQ(target.MaxFontSize(), 10);
    EXPECT_EQ(target.FontName(), u"Arial"_s);
}

} // namespace

namespace {

TEST(TMySettings, KsefTokensAreKeptProtected)
{
    TempDir dir;
    // Has to come before the first token is stored, so that the test works with a key file in its
    // own folder.
    SetDataProtectionKeyFile(dir.File(u"keys/data.key"_s));
    TMySettings s;
    // The member pointer names the field to fill. The field itself holds the protected form, and
    // the clear text is had only through KsefSecret.
    s.SetKsefSecret(&MySettingsValues::KsefStoredAccessToken, u"token-123"_s);
    EXPECT_FALSE(s.KsefStoredAccessToken.isEmpty());
    EXPECT_FALSE(s.AsString().contains(u"token-123"_s));
    TMySettings loaded;
    loaded.FromString(s.AsString());
    EXPECT_EQ(loaded.KsefSecret(&MySettingsValues::KsefStoredAccessToken), u"token-123"_s);
    EXPECT_EQ(s.KsefSecret(&MySettingsValues::KsefStoredAccessToken), u"token-123"_s);
    // An empty token is stored as an empty field, not as a protected empty text.
    s.SetKsefSecret(&MySettingsValues::KsefCredentialToken, {});
    EXPECT_EQ(s.KsefCredentialToken, QString());
    // Fields that hold no token are refused rather than decoded.
    EXPECT_THROW(s.KsefSecret(&MySettingsValues::CompanyVatid), EArgumentException);
    // The path is kept outside the settings object, so it is replaced before the test's folder
    // object goes out of scope.
    SetDataProtectionKeyFile({});
}

} // namespace
