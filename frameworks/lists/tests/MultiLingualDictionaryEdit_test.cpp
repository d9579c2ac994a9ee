// The multilingual dictionary editor: a row per language over the owned-objects frame, texts
// written into the entry only on OK, opened by the dictionary combo frame for its entries.
#include "MultiLingualDictionaryEditFrame.h"
#include "MultiLingualDictionaryEditWnd.h"

#include "Dictionaries.h"
#include "DictionaryComboFrm.h"
#include "LibraryUnits.h"
#include "ObjectFactory.h"
#include "ScriptedUi.h"
#include "SmartListModel.h"
#include "SmartListView.h"
#include "ValueWnd.h"

#include <QApplication>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The entry's constructor and the factory share this number, so asking for an object of type 77
// leads to a TEntry.
constexpr std::uint16_t kEntryType = 77;

// A dictionary entry: its default text first, then two language texts.
class TEntry : public TBasicDataObject
{
public:
    TEntry() : TBasicDataObject(kEntryType) {}
    TVarcharProperty Name{this, u"Usługa"_s, 901};
    TVarcharProperty English{this, u"Service"_s, 902};
    TVarcharProperty German{this, u"Dienstleistung"_s, 903};
};

class EntryFactory : public TDataObjectFactory
{
public:
    std::unique_ptr<TBasicDataObject> CreateObject(int objectType, bool) override
    {
        // Any type other than 77 gives null; the flag argument plays no part.
        return objectType == kEntryType ? std::make_unique<TEntry>() : nullptr;
    }
    bool CompareVersions(const QByteArray&, const QByteArray&) override { return true; }
    bool IsKnownVersion(const QByteArray&) override { return true; }
};

struct EditorSetup : testing::Test
{
    EditorSetup()
    {
        // The library is bound once per process, so a later fixture finds it bound and skips this.
        if (!Pixkit().IsBound())
            InitPixkit(QStringLiteral(LG_BINARY_DIR "/pixkit.so"));
        // The languages are process-wide. Clearing them here and again in the destructor lets each
        // test start from the default text alone and leaves nothing for the next one.
        ResetPublicDictionaryLanguages();
    }
    ~EditorSetup() override { ResetPublicDictionaryLanguages(); }
    QStringList Cells(int column) const
    {
        QStringList out;
        TSmartListView& list = *Wnd.MultiLingualDictionaryEditFrame->ListView;
        for (int i = 0; i < list.Items().Count(); ++i)
            out.append(list.Items().Items(i).GetValues(column).toString());
        return out;
    }
    TSmartListItem& Row(int i) const
    {
        return Wnd.MultiLingualDictionaryEditFrame->ListView->Items().Items(i);
    }

    ScriptedUi Ui;
    // Built on Ui, so Ui has to stay declared above it: members are constructed in declaration
    // order.
    TMultiLingualDictionaryEditWnd Wnd{Ui};
    TEntry Entry;
};

TEST_F(EditorSetup, RowsPerLanguageAndTextsWrittenOnlyOnOk)
{
    Wnd.Entry = &Entry;
    Wnd.LoadEntry();
    EXPECT_EQ(Cells(0), QStringList{u"(domyślny)"_s}); // no languages: the default text only
    EXPECT_TRUE(Wnd.MultiLingualDictionaryEditFrame->BAdd->isHidden());
    EXPECT_TRUE(Wnd.MultiLingualDictionaryEditFrame->SBPick->isHidden());

    AddLanguage({1, 2});
    AddLanguage({2, 3});
    // The answer is scripted before EditEntry, because the lambda runs while the dialog is modal
    // and its return value becomes the dialog's result. The checks inside it therefore see the
    // rows as a user would.
    Ui.AnswerModal([&](QDialog&) {
        EXPECT_EQ(Cells(0), (QStringList{u"(domyślny)"_s, u"EN"_s, u"DE"_s}));
        EXPECT_EQ(Cells(1), (QStringList{u"Usługa"_s, u"Service"_s, u"Dienstleistung"_s}));
        Row(2).SetValues(1, u"Wartungsdienst"_s);
        return int(kIdCancel);
    });
    // Cancel drops the text typed into row 2, so the entry keeps its old German text.
    EXPECT_FALSE(Wnd.EditEntry(Entry));
    EXPECT_EQ(Entry.German.GetAsString(), u"Dienstleistung"_s);

    Ui.AnswerModal([&](QDialog&) {
        // Only rows 0 and 2 are edited; the English row is left alone to show that OK writes it
        // back unchanged.
        Row(0).SetValues(1, u"Usługa serwisowa"_s);
        Row(2).SetValues(1, u"Wartungsdienst"_s);
        return int(kIdOk);
    });
    EXPECT_TRUE(Wnd.EditEntry(Entry));
    EXPECT_EQ(Entry.Name.GetAsString(), u"Usługa serwisowa"_s);
    EXPECT_EQ(Entry.English.GetAsString(), u"Service"_s);
    EXPECT_EQ(Entry.German.GetAsString(), u"Wartungsdienst"_s);

    // The columns are made once; the language cells stay read-only.
    const SmartListModel& columns = Wnd.MultiLingualDictionaryEditFrame->ListView->Columns();
    ASSERT_EQ(columns.ColumnCount(), 2);
    EXPECT_FALSE(columns.Columns(0).Editable());
    EXPECT_EQ(columns.Columns(1).Caption(), u"Wartość"_s);
    // The second argument is the column: in the same row, cell 0 is refused and cell 1 accepted.
    EXPECT_FALSE(columns.IsEditableCell(1, 0));
    EXPECT_TRUE(columns.IsEditableCell(1, 1));

    // The widths are compared only after the window is shown and its pending events have run,
    // since showing and resizing are carried out through events.
    Wnd.show();
    QApplication::processEvents();
    EXPECT_GT(columns.Columns(1).Width(), 2 * columns.Columns(0).Width());
}

TEST_F(EditorSetup, TheDictionaryComboEditsItsEntriesThroughTheEditor)
{
    EntryFactory factory;
    RegisterDataObjectFactory(&factory);
    SetDefaultDataObjectFactory(&factory);
    // One language makes two rows: row 0 is the default text and row 1 the English one.
    AddLanguage({1, 2});
    TValueWnd valueWnd;
    TDictionaryComboFrm combo(Ui, valueWnd);
    combo.EntryEditor = &Wnd;
    combo.SetObjectType(kEntryType);
    ASSERT_TRUE(combo.IsMultilingual());
    Ui.AnswerModal([&](QDialog& dialog) {
        EXPECT_EQ(&dialog, &Wnd);
        Row(0).SetValues(1, u"Przelew"_s);
        Row(1).SetValues(1, u"Transfer"_s);
        return int(kIdOk);
    });
    TBasicDataObject* added = nullptr;
    QString text;
    ASSERT_TRUE(combo.AskNewValue(added, text));
    // The combo gets the default text from row 0, not the translation from row 1.
    EXPECT_EQ(text, u"Przelew"_s);
    ASSERT_NE(added, nullptr);
    // The cast holds because the factory makes a TEntry for this type.
    EXPECT_EQ(static_cast<TEntry*>(added)->English.GetAsString(), u"Transfer"_s);
    // Called while the factory still lives, as the registrations above were given the address of a
    // local.
    ResetDataObjectFactoriesForTest();
}

} // namespace
