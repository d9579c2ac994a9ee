// Texts applied to a small Qt window through lingo.so, as a program's windows receive them.
#include "EditMenu.h"
#include "LingoLibrary.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The programs' window base as the library sees it: a class of this name with two hooks.
class TBaseForm : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    Q_INVOKABLE virtual void OnBeforeShellLoad() { Calls += u"before:"_s + FLabel->text() + u';'; }
    Q_INVOKABLE virtual void OnShellLoaded() { Calls += u"after:"_s + FLabel->text() + u';'; }
    QString Calls;
    QLabel* FLabel = nullptr;
};

class TAboutWnd : public TBaseForm
{
    Q_OBJECT
public:
    TAboutWnd()
    {
        setObjectName(u"AboutWnd"_s);
        FLabel = Make<QLabel>(u"lblVersion"_s, this);
        Make<QPushButton>(u"btnOK"_s, this)->setText(u"design"_s);
        Save = Make<QPushButton>(u"btnSave"_s, this);
        Save->setText(u"Save"_s);
        Kind = Make<QComboBox>(u"cbKind"_s, this);
        Kind->addItems({u"a"_s, u"b"_s, u"c"_s});
        Kind->setCurrentIndex(2);
        One = Make<QComboBox>(u"cbOne"_s, this);
        One->addItem(u"x"_s);
        Files = Make<QTreeWidget>(u"lvFiles"_s, this);
        Files->setHeaderLabels({u"c1"_s, u"c2"_s});
        Options = Make<QGroupBox>(u"gbOptions"_s, this);
        Tabs = Make<QTabWidget>(u"tabs"_s, this);
        General = Make<QWidget>(u"tsGeneral"_s, nullptr);
        Tabs->addTab(General, u"General"_s);
        Open = new QAction(this);
        Open->setObjectName(u"actOpen"_s);
        FileMenu = Make<QMenu>(u"mnuFile"_s, this);
        Name = Make<QLineEdit>(u"edName"_s, this);
        Agree = Make<QCheckBox>(u"chkAgree"_s, this);
        auto* frame = Make<QFrame>(u"frmInner"_s, this);
        Inner = Make<QLabel>(u"lblInner"_s, frame);
        Tagged = Make<QPushButton>(u"btnTagged"_s, this);
        Tagged->setProperty("Tag", 1203);
        Make<QPushButton>(u"btnUntagged"_s, this)->setText(u"as designed"_s);
    }

    template <class W> static W* Make(const QString& name, QWidget* parent)
    {
        auto* w = new W(parent);
        w->setObjectName(name);
        return w;
    }

    QPushButton* Save;
    QComboBox* Kind;
    QComboBox* One;
    QTreeWidget* Files;
    QGroupBox* Options;
    QTabWidget* Tabs;
    QWidget* General;
    QAction* Open;
    QMenu* FileMenu;
    QLineEdit* Name;
    QCheckBox* Agree;
    QLabel* Inner;
    QPushButton* Tagged;
};

namespace {

const QByteArray kLanguage =
    "\xEF\xBB\xBF[HEAD]\r\nSymbol=PL\r\nName=Polski\r\n"
    "[aboutwnd]\r\n$include=COMMONBTN;\r\nAboutWnd=O programie\r\n"
    "lblVersion=Wersja %s 50%\r\nbtnSave=@Press to save\r\n"
    "cbKind=One;Two;\r\ncbOne=Jeden;Dwa;\r\nlvFiles=Name;Size\r\n"
    "gbOptions=Opcje\r\ntsGeneral=Og\xC3\xB3lne\r\nactOpen=&Otw\xC3\xB3rz\r\n"
    "mnuFile=&Plik\r\nedName=Jan & <Ewa>\r\nchkAgree=Zgadzam si\xC4\x99\r\n"
    "lblInner=Wewn\xC4\x85trz\r\n"
    "[COMMONBTN]\r\nbtnOK=OK!\r\n"
    "[DATAMODULE]\r\nDataModule=Changed\r\n"
    "[EDITMENU]\r\nEditMenu=Edycja\r\n";

class LingoWindows : public testing::Test
{
protected:
    LingoLibrary Lib{QStringLiteral(LG_BINARY_DIR)};
    void SetUp() override
    {
        GTL(Lib, GTL_FreeAllShells)();
        GTL(Lib, GTL_SetAppObject)(nullptr);
        TMemoryStream text(kLanguage);
        ASSERT_TRUE(GTL(Lib, GTL_LoadShellMem)(&text));
    }
};

} // namespace

TEST_F(LingoWindows, UpdateMeSetsEachKindOfControl)
{
    TAboutWnd w;
    ASSERT_TRUE(GTL(Lib, GTL_UpdateMe)(&w));
    EXPECT_EQ(w.windowTitle(), u"O programie"_s);
    EXPECT_EQ(w.FLabel->text(), u"Wersja %s 50%"_s);
    EXPECT_EQ(w.findChild<QPushButton*>(u"btnOK"_s)->text(), u"OK!"_s) << "through $include";
    EXPECT_EQ(w.Save->text(), u"Save"_s);
    EXPECT_EQ(w.Save->toolTip(), u"Press to save"_s);
    EXPECT_EQ(w.Kind->count(), 3);
    EXPECT_EQ(w.Kind->itemText(0), u"One"_s);
    EXPECT_EQ(w.Kind->itemText(1), u"Two"_s);
    EXPECT_EQ(w.Kind->itemText(2), u"c"_s);
    EXPECT_EQ(w.Kind->currentIndex(), 2);
    EXPECT_EQ(w.One->count(), 1);
    EXPECT_EQ(w.One->itemText(0), u"Jeden"_s);
    EXPECT_EQ(w.Files->headerItem()->text(0), u"Name"_s);
    EXPECT_EQ(w.Files->headerItem()->text(1), u"c2"_s) << "a last piece without ';' is dropped";
    EXPECT_EQ(w.Options->title(), u"Opcje"_s);
    EXPECT_EQ(w.Tabs->tabText(0), u"Ogólne"_s);
    EXPECT_EQ(w.Open->text(), u"&Otwórz"_s);
    EXPECT_EQ(w.FileMenu->title(), u"&Plik"_s);
    EXPECT_EQ(w.Name->text(), u"Jan & <Ewa>"_s);
    EXPECT_EQ(w.Agree->text(), u"Zgadzam się"_s);
    EXPECT_EQ(w.Inner->text(), u"Wewnątrz"_s) << "controls a frame owns are found too";
    EXPECT_EQ(w.Calls, u"before:;after:Wersja %s 50%;"_s) << "hooks once each, around the texts";
}

TEST_F(LingoWindows, OnlyFormsWithASection)
{
    QWidget plain;
    plain.setObjectName(u"AboutWnd"_s);
    EXPECT_FALSE(GTL(Lib, GTL_UpdateMe)(&plain));
    EXPECT_EQ(plain.windowTitle(), u""_s);
    TAboutWnd unnamed;
    unnamed.setObjectName(u"OtherWnd"_s);
    EXPECT_FALSE(GTL(Lib, GTL_UpdateMe)(&unnamed));
    EXPECT_EQ(unnamed.Calls, u""_s);
}

TEST_F(LingoWindows, LoadUpdatesTheApplicationsWindows)
{
    TAboutWnd form;
    QWidget dataModule;
    dataModule.setObjectName(u"DataModule"_s);
    GTL(Lib, GTL_SetAppObject)(qApp);
    TMemoryStream text(kLanguage);
    ASSERT_TRUE(GTL(Lib, GTL_LoadShellMem)(&text));
    EXPECT_EQ(form.windowTitle(), u"O programie"_s);
    EXPECT_EQ(form.Calls.count(u"before:"_s), 1);
    EXPECT_EQ(dataModule.windowTitle(), u""_s) << "only forms get their texts";

    TMemoryStream broken(QByteArray("[HEAD]\r\nSymbol=EN\r\n"));
    form.setWindowTitle(u"kept"_s);
    EXPECT_FALSE(GTL(Lib, GTL_LoadShellMem)(&broken));
    EXPECT_EQ(form.windowTitle(), u"kept"_s);
    GTL(Lib, GTL_UpdateAll)();
    EXPECT_EQ(form.windowTitle(), u"O programie"_s);
}

TEST_F(LingoWindows, UpdateMeResUsesTags)
{
    static const LingoResourceModule module{nullptr, nullptr, [](void*, int id, QString* out) {
                                                if (id != 1203)
                                                    return false;
                                                *out = u"Zapisz||teraz 100%% # note"_s;
                                                return true;
                                            }};
    GTL(Lib, GTL_SetResourceModule)(&module);
    TAboutWnd w;
    GTL(Lib, GTL_UpdateMeRes)(&w);
    EXPECT_EQ(w.Tagged->text(), u"Zapisz\r\nteraz 100% "_s);
    EXPECT_EQ(w.findChild<QPushButton*>(u"btnUntagged"_s)->text(), u"as designed"_s);
    EXPECT_EQ(w.Calls, u""_s);
    GTL(Lib, GTL_SetResourceModule)(nullptr);
}

TEST_F(LingoWindows, EditMenuStaysEmptyAndTakesItsTexts)
{
    TEditMenu* menu = GetEditMenu();
    ASSERT_EQ(menu, GetEditMenu());
    EXPECT_TRUE(menu->actions().isEmpty());
    EXPECT_FALSE(menu->AutoEnable());
    QWidget form;
    auto* edit = new QLineEdit(&form);
    TEditMenu::AttachToControls(&form);
    EXPECT_EQ(edit->contextMenuPolicy(), Qt::DefaultContextMenu);

    // The update of all windows gives the application's edit menu its texts, without hooks.
    GTL(Lib, GTL_SetAppObject)(qApp);
    GTL(Lib, GTL_UpdateAll)();
    EXPECT_EQ(menu->title(), u"Edycja"_s);
}

#include "LingoWindows_test.moc"
