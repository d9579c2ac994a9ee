// The program's embedded Polish language data through lingo.so, and a check that it holds every
// section and key that the code looks up.
#include "DBServerCore.h"
#include "GuiLingo.h"
#include "LanguageTexts.h"
#include "Languages.h"
#include "LibraryUnits.h"
#include "LingoExports.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class EmbeddedLanguages : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        InitGUILingo(QStringLiteral(LG_BINARY_DIR "/lingo.so"));
        ResetLanguages();
        LG_ENTRY(Guilingo(), GTL_FreeAllShells)();
        InstallProgramLanguageResources();
        LoadEmbeddedGUILang(kMainProgramLanguageCode, kMainProgramLanguageParts);
        TLanguageRecord* polish = GUILanguages().FindByCode(kMainProgramLanguageCode);
        ASSERT_NE(polish, nullptr);
        ASSERT_TRUE(polish->Activate());
        ASSERT_TRUE(polish->Load());
    }

    static bool Holds(const QString& section, const QString& key)
    {
        const int s = LG_ENTRY(Guilingo(), GTL_GetSectionIndex)(section.toLatin1().constData());
        return s >= 0 && LG_ENTRY(Guilingo(), GTL_GetValueIndex)(unsigned(s),
                                                                 key.toLatin1().constData()) >= 0;
    }
};

TEST_F(EmbeddedLanguages, PolishIsRegisteredAndLoaded)
{
    const TLanguageRecord* polish = GUILanguages().FindByCode(kMainProgramLanguageCode);
    EXPECT_EQ(polish->ISOCode(), "PL");
    EXPECT_EQ(polish->Name(), u"Polski"_s);
    EXPECT_EQ(polish->DLLIndex(), 0);
    EXPECT_EQ(GUILanguages().GetActive(), polish);
    EXPECT_EQ(GTL_LngStrW("Calculators", "ErrorCannotRun", {u"/x"_s}).left(30),
              u"Nie można uruchomić pliku /x. "_s);
    EXPECT_EQ(GTL_GetListItemW2("NUMBERS", "Months", 11), u"grudzień"_s);
}

// Every text the code asks for by section and key, found in the sources. A look-up whose key is
// not written out must draw its keys from a table that a test of its own checks below.
TEST_F(EmbeddedLanguages, HoldsEveryLookedUpKey)
{
    const QRegularExpression call(
        uR"re((?:Text|ListItem|GTL_LngStrW|GTL_LngStr)\(u?"(\w+)",\s*([^,;)]*))re"_s);
    const QRegularExpression literal(uR"re(u?"(\w+)")re"_s);
    // DBALIASES: the ledger's code-list captions, checked by the ledger model's tests; PRINTING:
    // the signing errors, checked by the printing tests; LG1260VR26: the main window's action
    // captions and button hints, checked by the shell's main window tests.
    const QSet<QString> tableSections{u"DBSERVER"_s,   u"DBALIASES"_s,      u"PRINTING"_s,
                                      u"LG1260VR26"_s, u"KSEF2DBALIASES"_s, u"PAYMENTS"_s};
    // PAYMENTS: the payment modes' keys, looked up from a table in the document languages, which
    // come with those languages.
    // KSEF2DBALIASES: the KSeF dictionary frames look their rows' keys up from tables; every key
    // of that form in the sources must be in the section.
    const QRegularExpression ksefAlias(uR"re("(KSEF(?:CONTEXT|CREDENTIAL)TYPE_\w+)")re"_s);
    QSet<QString> missing;
    QSet<QString> unchecked;
    int found = 0;
    for (const char* folder :
         {"/core", "/foundation", "/ledger", "/invoicing", "/stockvault", "/calculators"}) {
        QDirIterator it(QStringLiteral(LG_SOURCE_DIR) + QLatin1String(folder), {u"*.cpp"_s},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.contains(u"/tests/"_s))
                continue;
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            const QString source = QString::fromUtf8(file.readAll());
            for (auto k = ksefAlias.globalMatch(source); k.hasNext();) {
                const QString key = k.next().captured(1);
                ++found;
                if (!Holds(u"KSEF2DBALIASES"_s, key))
                    missing.insert(u"KSEF2DBALIASES/"_s + key);
            }
            for (auto m = call.globalMatch(source); m.hasNext();) {
                const auto match = m.next();
                if (!literal.match(match.captured(2)).hasMatch() &&
                    !tableSections.contains(match.captured(1)))
                    unchecked.insert(path.mid(int(qstrlen(LG_SOURCE_DIR))) + u": "_s +
                                     match.captured(0));
                for (auto k = literal.globalMatch(match.captured(2)); k.hasNext();) {
                    const QString key = k.next().captured(1);
                    ++found;
                    if (!Holds(match.captured(1), key))
                        missing.insert(match.captured(1) + u'/' + key);
                }
            }
        }
    }
    EXPECT_GE(found, 10); // the scan still sees the look-ups it was written against
    EXPECT_TRUE(missing.isEmpty()) << QStringList(missing.values()).join(u", "_s).toStdString();
    EXPECT_TRUE(unchecked.isEmpty()) << QStringList(unchecked.values()).join(u"\n"_s).toStdString();
}

// The request handler looks its error texts up by the keys of its error table; the embedded
// texts are the table's Polish ones.
TEST_F(EmbeddedLanguages, HoldsTheRequestHandlerErrorTexts)
{
    InstallLingoLanguageTexts();
    for (const DBErrorEntry& entry : DBErrorTable()) {
        SCOPED_TRACE(entry.Key);
        EXPECT_EQ(CurrentLanguageTexts().Text(u"DBSERVER", QString::fromLatin1(entry.Key)),
                  QString::fromUtf16(entry.Polish));
    }
    InstallLanguageTexts(nullptr);
}

// The shared windows take their texts by their controls' names.
TEST_F(EmbeddedLanguages, HoldsTheSharedWindowsTexts)
{
    const std::pair<const char16_t*, QStringList> windows[] = {
        {u"ABOUTWND",
         {u"AboutWnd"_s, u"LVersion"_s, u"LWWW"_s, u"LInfo"_s, u"BHelp"_s, u"BLicence"_s,
          u"BClose"_s}},
        {u"HTMLTIPWND", {u"CBDontShow"_s, u"BClose"_s}},
        {u"LICENCEWND", {u"LicenceWnd"_s, u"BClose"_s}},
        {u"CALENDARWND", {u"CalendarWnd"_s, u"BOK"_s, u"BCancel"_s}},
        {u"SPLASHWND", {u"VersionInfo"_s}},
        {u"UNPRIVILEGEDUPDATEWND", {u"MessageFile"_s, u"BContinue"_s, u"BAbort"_s}},
    };
    for (const auto& [section, keys] : windows)
        for (const QString& key : keys)
            EXPECT_TRUE(Holds(QString::fromUtf16(section), key))
                << QString::fromUtf16(section).toStdString() << '/' << key.toStdString();
}

} // namespace
