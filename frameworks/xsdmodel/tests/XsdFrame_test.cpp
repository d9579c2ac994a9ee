// The tree of a typed document: which elements show, their texts, levels, popup and clipboard.
#include "WindowsTestSupport.h"
#include "XsdFrame.h"
#include "XsdPreviewWnd.h"
#include "XsdTestSupport.h"
#include "XsdViewerTexts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// A document with one of each kind of node the tree treats on its own.
struct Sample
{
    TestBinding Binding{u"Deklaracja"_s};
    TXsdElement* Purpose;
    TXsdElementsList* Rows;
    TXsdValuesList* Codes;

    Sample()
    {
        TXsdDocument& root = Binding.Root();
        root.AddAttribute(u"wersja"_s, 1)->Value()->SetText(u"1"_s);
        auto* header = new TXsdElement(&root, u"Naglowek"_s, 0);
        header->SetCaption(u"Nagłówek"_s, u"Dane nagłówka"_s);
        Purpose = new TXsdElement(header, u"CelZlozenia"_s, 6);
        Purpose->Value()->AddEnumeratedItem(TMultiVar(1), u"złożenie"_s, u"Z"_s);
        Purpose->Value()->AddEnumeratedItem(TMultiVar(2), u"korekta"_s, QString());
        Purpose->Value()->SetText(u"1"_s);
        auto* captionOnly = new TXsdElement(header, u"Kod"_s, 1);
        captionOnly->SetCaption(u"Kod formularza"_s, QString());
        captionOnly->Value()->SetText(u"JPK"_s);
        auto* skipped = new TXsdElement(header, u"Opcjonalny"_s, 1);
        skipped->Required = 0;
        skipped->Absent = true;
        auto* requiredAbsent = new TXsdElement(header, u"Wymagany"_s, 1);
        requiredAbsent->Absent = true;
        auto* taken = new TXsdElement(header, u"NIP"_s, 1);
        taken->Value()->SetText(u"1234567890"_s);
        auto* other = new TXsdElement(header, u"PESEL"_s, 1);
        header->AddChoice({taken, other});
        taken->Chosen = true;

        Rows = new TXsdElementsList(&root, u"Wiersz"_s);
        for (const char* amount : {"10", "20", "30"}) {
            auto* row = new TXsdElement(nullptr, u"Wiersz"_s, 0, &Binding);
            Rows->AddItem(row);
            (new TXsdElement(row, u"Kwota"_s, 3))->Value()->SetText(QString::fromLatin1(amount));
        }
        new TXsdElementsList(&root, u"Pusta"_s);
        Codes = new TXsdValuesList(&root, u"Kod"_s, 1);
        Codes->AddValue(TMultiVar(u"A1"_s));
        Codes->AddValue(TMultiVar(u"B2"_s));
        new TXsdValuesList(&root, u"Puste"_s, 1);
    }
};

QStringList Texts(const QTreeWidgetItem* node)
{
    QStringList texts;
    for (int i = 0; i < node->childCount(); ++i)
        texts << node->child(i)->text(0);
    return texts;
}

TEST(XsdFrameTest, ShowsTheWrittenElementsWithTheirTexts)
{
    Sample sample;
    TXsdFrame frame;
    frame.Structure = &sample.Binding;
    frame.RebuildTree();
    ASSERT_EQ(frame.TreeView->topLevelItemCount(), 1);
    const QTreeWidgetItem* root = frame.TreeView->topLevelItem(0);
    EXPECT_EQ(root->text(0), u"Deklaracja"_s);
    // No attribute, no empty list, the three rows under their list's node, the values bare.
    EXPECT_EQ(Texts(root), (QStringList{u"Naglowek (Nagłówek)"_s, u"Wiersz"_s, u"Kod"_s}));
    const QTreeWidgetItem* header = root->child(0);
    EXPECT_EQ(Texts(header), (QStringList{u"CelZlozenia: 1 (Z)"_s, u"Kod: JPK"_s, u"Wymagany: "_s,
                                          u"NIP: 1234567890"_s}));
    EXPECT_EQ(Texts(root->child(1)), (QStringList{u"Wiersz[1]"_s, u"Wiersz[2]"_s, u"Wiersz[3]"_s}));
    EXPECT_EQ(Texts(root->child(1)->child(2)), QStringList{u"Kwota: 30"_s});
    EXPECT_EQ(Texts(root->child(2)), (QStringList{u"A1"_s, u"B2"_s}));
    EXPECT_TRUE(frame.IsValueNode(root->child(2)->child(0)));
    EXPECT_TRUE(frame.IsElementNode(root->child(2)));
    EXPECT_FALSE(frame.IsElementNode(root->child(2)->child(0)));

    // The description stands in when the short one is blank, nothing when both are.
    sample.Purpose->Value()->SetText(u"2"_s);
    EXPECT_EQ(XsdNodeText(*sample.Purpose, 0), u"CelZlozenia: 2 (korekta)"_s);
    sample.Purpose->Value()->SetEnumeratedItemDescription(TMultiVar(2), u"  "_s);
    EXPECT_EQ(XsdNodeText(*sample.Purpose, 0), u"CelZlozenia: 2"_s);
    // The tree shows the document as it was at the rebuild.
    EXPECT_EQ(header->child(0)->text(0), u"CelZlozenia: 1 (Z)"_s);
}

TEST(XsdFrameTest, ExpandsToTheLevelAsked)
{
    Sample sample;
    TXsdFrame frame;
    frame.Structure = &sample.Binding;
    for (const int level : {1, 3}) {
        SCOPED_TRACE(level);
        frame.ExpandLevel = level;
        frame.RebuildTree();
        const QTreeWidgetItem* root = frame.TreeView->topLevelItem(0);
        EXPECT_TRUE(root->isExpanded());
        EXPECT_EQ(root->child(1)->isExpanded(), level >= 2);
        EXPECT_EQ(root->child(1)->child(0)->isExpanded(), level >= 3);
    }
}

TEST(XsdFrameTest, PopupFitsTheSelectedNodeAndCopiesTheXmlText)
{
    Sample sample;
    TXsdFrame frame;
    frame.Structure = &sample.Binding;
    frame.RebuildTree();
    const QTreeWidgetItem* root = frame.TreeView->topLevelItem(0);
    struct Case
    {
        const QTreeWidgetItem* Node;
        bool Branch;
        bool Copy;
        QString Copied;
    };
    const Case cases[] = {
        {root, true, false, {}},
        {root->child(0)->child(0), false, true, u"1"_s}, // no enumeration text
        {root->child(2)->child(1), false, true, u"B2"_s},
        {root->child(1), true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Node->text(0).toStdString());
        frame.TreeView->setCurrentItem(const_cast<QTreeWidgetItem*>(c.Node));
        frame.UpdatePopupMenu();
        EXPECT_EQ(frame.popExpandWholeBranch->isEnabled(), c.Branch);
        EXPECT_EQ(frame.popCollapseWholeBranch->isEnabled(), c.Branch);
        EXPECT_EQ(frame.popCopyValue->isEnabled(), c.Copy);
        QApplication::clipboard()->setText(u"before"_s);
        frame.popCopyValueClick();
        EXPECT_EQ(QApplication::clipboard()->text(), c.Copy ? c.Copied : u"before"_s);
    }
    frame.TreeView->setCurrentItem(root->child(1));
    frame.popCollapseWholeBranchClick();
    EXPECT_FALSE(root->child(1)->isExpanded());
    frame.popExpandWholeBranchClick();
    EXPECT_TRUE(root->child(1)->child(2)->isExpanded());
}

TEST(XsdFrameTest, PreviewWindowShowsTheBindingsDocument)
{
    LoadPolishTexts();
    Sample sample;
    TXsdPreviewWnd window;
    window.Structure = &sample.Binding;
    window.XsdFrame->ExpandLevel = 3;
    window.ShowStructure();
    EXPECT_EQ(window.XsdFrame->Structure, &sample.Binding);
    EXPECT_EQ(window.XsdFrame->TreeView->topLevelItem(0)->child(0)->text(0),
              u"Naglowek (Nagłówek)"_s);
    window.XsdFrame->TreeView->setCurrentItem(window.XsdFrame->TreeView->topLevelItem(0)->child(0));
    window.XsdFrame->UpdatePopupMenu();
    EXPECT_EQ(window.XsdFrame->popCopyValue->text(), u"Kopiuj wartość"_s);
    window.show();
    SaveScreenshot(window, u"XsdPreviewWnd"_s);
    window.BClose->click();
    EXPECT_FALSE(window.isVisible());
}

} // namespace
