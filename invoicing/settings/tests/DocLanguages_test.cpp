// The document languages of the printouts over the real lingo.so: the embedded languages, the
// check of their values, and the two libraries' loaders with their messages and write-back.
#include "DocLanguages.h"
#include "FileSystemFaults.h"
#include "GuiLingo.h"
#include "InvoicingSettings.h"
#include "LibraryUnits.h"
#include "LingoExports.h"
#include "ScriptedUi.h"
#include "SettingsTestSupport.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

#define GTL(name) LG_ENTRY(Guilingo(), name)

namespace {

class DocLanguagesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        InitGUILingo(QStringLiteral(LG_BINARY_DIR "/lingo.so"));
        ResetLanguages();
        GTL(GTL_FreeAllShells)();
        InstallInvoicingLanguageResources();
        // The GUI language on shell 0 holds the loader's Polish messages.
        LoadEmbeddedGUILang(0, std::vector<int>{kDocLangMessagesPolish});
        GTL(GTL_ActivateShell)(0);
        ASSERT_TRUE(GUILanguages().FindByCode(0)->Load());
    }
    void TearDown() override { ResetLanguages(); }

    static TLanguageRecord& Reference()
    {
        if (!GetReferentialRes())
            LoadEmbeddedDocLang(0, 20111);
        return *GetReferentialRes();
    }

    // The Polish resource with "key\t=value" lines replaced (a null value drops the line).
    static QByteArray PolishWith(const std::vector<std::pair<QString, QString>>& changes)
    {
        QString text = QString::fromUtf8(InvoicingLanguageData(20111));
        for (const auto& [key, value] : changes) {
            const QRegularExpression line(u"(^|\\n)"_s + QRegularExpression::escape(key) +
                                          u"\\t=[^\\r\\n]*\\r\\n"_s);
            EXPECT_TRUE(text.contains(line)) << key.toStdString();
            text.replace(line,
                         value.isNull() ? u"\\1"_s : u"\\1"_s + key + u"\t="_s + value + u"\r\n"_s);
        }
        return text.toUtf8();
    }

    // A language of code 7 in a shell of its own, from text.
    static TLanguageRecord& Register(const QByteArray& text)
    {
        auto owned = std::make_unique<TLanguageRecord>(QByteArray(), 0, 7);
        TLanguageRecord& record = *owned;
        DocLanguages().Add(std::move(owned));
        record.SetDLLIndex(int(GTL(GTL_CreateNewShell)()));
        record.Activate();
        TMemoryStream stream(text);
        EXPECT_TRUE(GTL(GTL_LoadShellMem)(&stream));
        return record;
    }

    static QString Value(TLanguageRecord& language, const char* section, const char* key)
    {
        language.Activate();
        return GTL_LngStrW(section, key);
    }

    static QByteArray Saved(TLanguageRecord& language)
    {
        language.Activate();
        TMemoryStream stream;
        GTL(GTL_SaveShellMem)(&stream);
        return stream.Bytes();
    }
};

TEST_F(DocLanguagesTest, SymbolsOfTheCodes)
{
    struct Case
    {
        int Code;
        QString Symbol;
    };
    for (const Case& c : {Case{0, u"PL"_s}, Case{5, u"NL"_s}, Case{8, u"FR"_s}, Case{9, u""_s},
                          Case{30, u""_s}, Case{31, u"U1"_s}, Case{32, u"U2"_s}, Case{33, u"U3"_s},
                          Case{34, u""_s}, Case{-1, u""_s}})
        EXPECT_EQ(LanguageCodeToStringEx(c.Code), c.Symbol) << c.Code;
    EXPECT_EQ(GetReferentialRes(), nullptr);
    EXPECT_EQ(GetReferentialDocLangRes(), nullptr);
}

TEST_F(DocLanguagesTest, EmbeddedLanguagesMatchTheReferenceAndPassTheirChecks)
{
    struct Header
    {
        int ResId;
        const char* Symbol;
        QString Name;
    };
    TLanguageRecord& reference = Reference();
    for (const Header& h : {Header{20111, "PL", u"Polish"_s}, Header{20112, "EN", u"English"_s},
                            Header{20113, "DE", u"German"_s}, Header{20114, "NL", u"Dutch"_s},
                            Header{20121, "PL", u"User1"_s}, Header{20122, "PL", u"User2"_s},
                            Header{20123, "PL", u"User3"_s}}) {
        SCOPED_TRACE(h.ResId);
        TLanguageRecord& language = Register(InvoicingLanguageData(h.ResId));
        language.Activate();
        LangHeader header;
        GTL(GTL_GetLangHeader)(&header);
        EXPECT_EQ(header.Symbol, QByteArray(h.Symbol));
        EXPECT_EQ(header.Name, h.Name);
        EXPECT_FALSE(VerifyResource(reference, language));
        EXPECT_FALSE(VerifyStrictValues(language, reference));
        // What the invoicing model reads, through the sections' includes.
        for (const auto& [section, key] :
             {std::pair{"VAT", "DrawerVatID"}, std::pair{"INVOICE", "PreviouslyIssuedItem"},
              std::pair{"PAYMENTS", "Transfer"}, std::pair{"NUMBERS", "TimeFormat"},
              std::pair{"Head", "Symbol"}})
            EXPECT_FALSE(Value(language, section, key).isEmpty()) << section << "/" << key;
    }
    EXPECT_EQ(Value(reference, "NUMBERS", "DateFormat"), u"dd-mm-yyyy"_s);
}

TEST_F(DocLanguagesTest, BothGuiPartsHoldEveryMessage)
{
    for (const int part : {kDocLangMessagesPolish, kDocLangMessagesEnglish}) {
        TLanguageRecord& texts = Register(InvoicingLanguageData(part));
        for (const char* key : DocLangMessageKeys()) {
            const QString text = Value(texts, "INIT", key);
            EXPECT_EQ(text.count(u"%s"_s), 1) << part << " " << key;
            EXPECT_EQ(text.count(u'%'), 1) << part << " " << key;
        }
    }
    EXPECT_EQ(DocLangMessageKeys().size(), 6u);
}

struct ValueCase
{
    const char* Name;
    std::vector<std::pair<QString, QString>> Changes;
    bool Changed;
    std::vector<std::pair<QString, QString>> Expected; // "SECTION/Key" -> value afterwards
    bool StockvaultChanged;
};

class StrictValues : public DocLanguagesTest, public testing::WithParamInterface<ValueCase>
{
};

TEST_P(StrictValues, FailingValuesTakeTheReferences)
{
    const ValueCase& c = GetParam();
    TLanguageRecord& reference = Reference();
    for (const bool invoicing : {true, false}) {
        SCOPED_TRACE(invoicing ? "invoicing" : "stockvault");
        TLanguageRecord& language = Register(PolishWith(c.Changes));
        const unsigned active = GTL(GTL_GetActiveShell)();
        const bool changed = invoicing ? VerifyStrictValues(language, reference)
                                       : VerifyDocLangStrictValues(language, reference);
        EXPECT_EQ(GTL(GTL_GetActiveShell)(), active);
        EXPECT_EQ(changed, invoicing ? c.Changed : c.StockvaultChanged);
        if (!invoicing)
            continue;
        for (const auto& [path, value] : c.Expected) {
            const QByteArray section = path.section(u'/', 0, 0).toLatin1();
            const QByteArray key = path.section(u'/', 1).toLatin1();
            EXPECT_EQ(Value(language, section.constData(), key.constData()), value)
                << path.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StrictValues,
    testing::Values(
        ValueCase{"Passing", {}, false, {}, false},
        ValueCase{
            "EqualSeparators",
            {{u"ThousandSeparator"_s, u","_s}},
            true,
            {{u"NUMBERS/DecimalSeparator"_s, u","_s}, {u"NUMBERS/ThousandSeparator"_s, u""_s}},
            true},
        ValueCase{
            "LongDecimalSeparator",
            {{u"DecimalSeparator"_s, u",x"_s}, {u"ThousandSeparator"_s, u"."_s}},
            true,
            {{u"NUMBERS/DecimalSeparator"_s, u","_s}, {u"NUMBERS/ThousandSeparator"_s, u"."_s}},
            true},
        ValueCase{"CapitalPosition",
                  {{u"CurrencySignPos"_s, u"AFTER"_s}},
                  false,
                  {{u"NUMBERS/CurrencySignPos"_s, u"AFTER"_s}},
                  false},
        ValueCase{"BadPositionTakesTheGroup",
                  {{u"CurrencySignPos"_s, u"left"_s},
                   {u"NumbersToWords"_s, u"generic"_s},
                   {u"Digits"_s, u"0;1;2;3;4;5;6;7;8;9;"_s}},
                  true,
                  {{u"NUMBERS/CurrencySignPos"_s, u"after"_s},
                   {u"NUMBERS/NumbersToWords"_s, u"PL"_s},
                   {u"NUMBERS/Digits"_s,
                    u"zero;jeden;dwa;trzy;cztery;pięć;sześć;siedem;osiem;dziewięć;"_s}},
                  true},
        ValueCase{"ElevenMonths",
                  {{u"Months"_s, u"1;2;3;4;5;6;7;8;9;10;11;12"_s},
                   {u"CurrencyISOCodePos"_s, u"before"_s}},
                  true,
                  {{u"NUMBERS/CurrencyISOCodePos"_s, u"after"_s}},
                  true},
        ValueCase{"DateFormatWithHours",
                  {{u"DateFormat"_s, u"dd.mm.yyyy hh"_s}},
                  true,
                  {{u"NUMBERS/DateFormat"_s, u"dd-mm-yyyy"_s}},
                  true},
        ValueCase{
            "Placeholders",
            {{u"DrawerName"_s, u"%s %s"_s}, {u"DrawerVatID"_s, u"Numer NIP: %s"_s}},
            true,
            {{u"COMMONS/DrawerName"_s, u"%s"_s}, {u"COMMONS/DrawerVatID"_s, u"Numer NIP: %s"_s}},
            false},
        ValueCase{"PercentBesidesThePlaceholder",
                  {{u"DrawerVatID"_s, u"%s (100%)"_s}, {u"DrawerAddress"_s, u"adres"_s}},
                  true,
                  {{u"COMMONS/DrawerVatID"_s, u"NIP: %s"_s}, {u"COMMONS/DrawerAddress"_s, u"%s"_s}},
                  true},
        ValueCase{"WordLanguages",
                  {{u"Dictionary"_s, u"ISO"_s}, {u"PaymentDateToWords"_s, u"Generic"_s}},
                  true,
                  {{u"COUNTRIES/Dictionary"_s, u"PL"_s},
                   {u"PAYMENTS/PaymentDateToWords"_s, u"Generic"_s}},
                  false}),
    [](const auto& c) { return std::string(c.param.Name); });

class DocLangLoading : public DocLanguagesTest
{
protected:
    QString Texts() const
    {
        QStringList texts;
        for (const ScriptedUi::Asked& a : FUi.Questions())
            texts << a.Text;
        return texts.join(u'\n');
    }
    TLanguageRecord& Loaded(int code) { return *DocLanguages().FindByCode(code); }

    TempDir FDir;
    ScriptedUi FUi;
};

TEST_F(DocLangLoading, AMissingFileIsCreatedFromTheReference)
{
    Reference();
    const QString path = FDir.File(u"dokumenty_EN.lng"_s);
    Fvlanguagesex::LoadDocLang(FUi, 0, 1, path);
    EXPECT_TRUE(FUi.Questions().empty());
    TLanguageRecord& language = Loaded(1);
    EXPECT_EQ(unsigned(language.DLLIndex()), GTL(GTL_GetActiveShell)());
    EXPECT_EQ(Value(language, "COMMONS", "DrawerVatID"), u"NIP: %s"_s);
    EXPECT_EQ(language.GetResID(), 0);
    EXPECT_EQ(language.GetFileName(), path.toUtf8());
    EXPECT_EQ(FDir.Read(u"dokumenty_EN.lng"_s), Saved(language));

    const QString nowhere = FDir.File(u"brak/dokumenty_DE.lng"_s);
    FUi.AnswerMessage(kIdOk);
    Invoicing::RecreateSettings().GUILanguage = 0; // messages in the settings' GUI language
    Fvlanguagesex::LoadDocLang(FUi, 2, nowhere);
    ASSERT_EQ(FUi.Questions().size(), 1u);
    EXPECT_TRUE(Texts().contains(nowhere));
    EXPECT_TRUE(Texts().startsWith(u"Plik "_s));
    EXPECT_EQ(FUi.Questions()[0].Flags, MessageFlags::kIconWarning);
    EXPECT_EQ(Value(Loaded(2), "NUMBERS", "NumbersToWords"), u"PL"_s);
}

// A folder in the file's place, and a file whose read fails midway (a disk's bad sector), which
// is never taken for a shorter, damaged one to be replaced.
TEST_F(DocLangLoading, AnUnreadableFileIsToldAndLeftAlone)
{
    Reference();
    const QByteArray file = PolishWith({});
    const QString folder = FDir.File(u"katalog.lng"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString failing = FDir.Write(u"dokumenty.lng"_s, file);
    const struct
    {
        const char* What;
        QString Path;
        std::optional<QByteArray> Fault;
    } cases[] = {
        {"a folder", folder, std::nullopt},
        {"a read failing midway", failing,
         QByteArray::number(file.size() / 2) + ':' +
             QFile::encodeName(QFileInfo(failing).canonicalFilePath())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        FUi.AnswerMessage(kIdOk);
        {
            const ScopedEnv fault(kReadFaultVariable, c.Fault);
            Fvlanguagesex::LoadDocLang(FUi, 0, 1, c.Path);
        }
        ASSERT_FALSE(FUi.Questions().empty());
        const QString told = FUi.Questions().back().Text;
        EXPECT_TRUE(
            told.startsWith(u"Nie można odczytać pliku tłumaczenia dokumentów ("_s + c.Path))
            << told.toStdString();
        EXPECT_EQ(Value(Loaded(1), "COMMONS", "DrawerVatID"), u"NIP: %s"_s);
    }
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(FDir.Read(u"dokumenty.lng"_s), file);
}

TEST_F(DocLangLoading, ADamagedFileIsReplacedOnlyWhenTheUserAgrees)
{
    Reference();
    const QByteArray damaged = "to nie jest plik jezyka\xff\xfe";
    for (const int answer : {kIdNo, kIdYes}) {
        SCOPED_TRACE(answer);
        const QString path = FDir.Write(u"zly%1.lng"_s.arg(answer), damaged);
        FUi.AnswerMessage(answer);
        Fvlanguagesex::LoadDocLang(FUi, 0, 30 + answer, path);
        EXPECT_EQ(FUi.Questions().back().Flags, MessageFlags::kYesNo | MessageFlags::kIconQuestion);
        EXPECT_EQ(Value(Loaded(30 + answer), "NUMBERS", "DecimalSeparator"), u","_s);
        const QByteArray now = FDir.Read(u"zly%1.lng"_s.arg(answer));
        if (answer == kIdNo)
            EXPECT_EQ(now, damaged);
        else
            EXPECT_EQ(now, Saved(Loaded(30 + answer)));
    }
}

TEST_F(DocLangLoading, StructureFirstThenValuesOnTheNextLoad)
{
    Reference();
    const QString path = FDir.Write(
        u"dokumenty.lng"_s, PolishWith({{u"IssuePlace"_s, {}}, {u"CurrencySignPos"_s, u"left"_s}}));
    FUi.AnswerMessage(kIdOk);
    Fvlanguagesex::LoadDocLang(FUi, 0, 1, path);
    ASSERT_EQ(FUi.Questions().size(), 1u);
    EXPECT_EQ(FUi.Questions()[0].Flags, MessageFlags::kIconInformation);
    EXPECT_TRUE(Texts().contains(u"wymagał poprawienia budowy i został poprawiony"_s));
    EXPECT_EQ(Value(Loaded(1), "COMMONS", "IssuePlace"), u"Miejsce wystawienia: %s"_s);
    EXPECT_EQ(Value(Loaded(1), "NUMBERS", "CurrencySignPos"), u"left"_s);

    FUi.AnswerMessage(kIdOk);
    Fvlanguagesex::LoadDocLang(FUi, 0, 2, path);
    EXPECT_EQ(FUi.Questions().size(), 2u);
    EXPECT_EQ(Value(Loaded(2), "NUMBERS", "CurrencySignPos"), u"after"_s);

    // A file that passes every check is neither written nor reported.
    const QByteArray bytes = FDir.Read(u"dokumenty.lng"_s);
    Fvlanguagesex::LoadDocLang(FUi, 0, 3, path);
    EXPECT_EQ(FUi.Questions().size(), 2u);
    EXPECT_EQ(FDir.Read(u"dokumenty.lng"_s), bytes);
}

TEST_F(DocLangLoading, TheWarehouseLibraryRepairsInMemoryOnly)
{
    Reference();
    const QByteArray text =
        PolishWith({{u"ThousandSeparator"_s, u","_s}, {u"Dictionary"_s, u"ISO"_s}});
    const QString path = FDir.Write(u"wm.lng"_s, text);
    Wmlanguagesex::LoadDocLang(1, path);
    EXPECT_EQ(Value(Loaded(1), "NUMBERS", "ThousandSeparator"), u""_s);
    EXPECT_EQ(Value(Loaded(1), "COUNTRIES", "Dictionary"), u"ISO"_s);
    EXPECT_EQ(FDir.Read(u"wm.lng"_s), text);

    Wmlanguagesex::LoadDocLang(2, FDir.File(u"brak.lng"_s));
    EXPECT_FALSE(QFileInfo::exists(FDir.File(u"brak.lng"_s)));
    EXPECT_EQ(Value(Loaded(2), "COMMONS", "DrawerVatID"), u"NIP: %s"_s);
}

} // namespace
