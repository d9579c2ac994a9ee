// The object editing protocol against a recording data object and fake printing services.
#include "InputGuard.h"
#include "NamedControls.h"
#include "ObjectBaseWndEx.h"
#include "WindowsTestSupport.h"

#include "DataObject.h"
#include "ObjectFactory.h"
#include "PdfCertificate.h"
#include "Properties.h"
#include "ScriptedUi.h"
#include "StringList.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTestType = 16;
QStringList gStore; // what the objects asked of the store

// Holds no stored data: the store methods append a line to gStore, so a test can check which calls
// the window made, in what order and with what arguments.
class TRecordedObject : public TBasicDataObject
{
public:
    TRecordedObject() : TBasicDataObject(kTestType) {}
    TVarcharProperty Name{this, {}, 202};

    void Retrieve(std::uint32_t mode) override
    {
        gStore << u"retrieve %1 mode %2"_s.arg(Id()).arg(mode);
        // Mode 0 yields a read-only object and any other mode an editable one; the window's
        // read-only behaviour follows from this flag.
        SetReadOnly(mode == 0);
    }
    std::uint32_t Insert(const DuplicateCheckOptions*, const DictSaveOptions*) override
    {
        gStore << u"insert"_s;
        // The fixed id lets a test see that the window took over the number returned by the
        // insert.
        return 77;
    }
    void Update(bool dismiss, const DuplicateCheckOptions*) override
    {
        // The last argument prints 1 when column 0 is among the columns to update, so "update 5
        // dismiss 1 column0 1" means id 5, dismissed, with column 0 included.
        gStore << u"update %1 dismiss %2 column0 %3"_s.arg(Id()).arg(dismiss).arg(
            GetUpdateColumns().Contains(0));
    }
    void Discard() override { gStore << u"discard %1"_s.arg(Id()); }
};

class Factory : public TDataObjectFactory
{
public:
    std::unique_ptr<TBasicDataObject> CreateObject(int objectType, bool) override
    {
        // Any type other than kTestType gives null, so a window under test must set ObjectType to
        // 16 to get an object.
        return objectType == kTestType ? std::make_unique<TRecordedObject>() : nullptr;
    }
    bool CompareVersions(const QByteArray&, const QByteArray&) override { return true; }
    bool IsKnownVersion(const QByteArray&) override { return true; }
};

// A small concrete editing window with one name field. BSave and BCancel come from the base class
// and are only placed in the layout here, so clicking them in a test runs the base's own protocol.
class TContractorTestWnd : public TObjectBaseWndEx
{
public:
    TContractorTestWnd(UiServices& ui, PrintingServices& printing, SignaturePrompts& signature)
        : TObjectBaseWndEx(ui, printing, signature)
    {
        ObjectType = kTestType;
        CaptionText = u"Kontrahent"_s;
        EName = new QLineEdit(this);
        EName->setObjectName(u"EName"_s);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(EName);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(BSave);
        buttons->addWidget(BCancel);
        layout->addLayout(buttons);
    }
    bool WriteControls(bool) override
    {
        // A blank name is this window's one refusal of its own. Tests leave EName empty to see
        // that saving and printing stop, and fill it when they need to get past this point.
        if (EName->text().trimmed().isEmpty())
            return false;
        static_cast<TRecordedObject*>(Object)->Name.SetAsString(EName->text().trimmed());
        return true;
    }
    void ShowObject(bool) override
    {
        EName->setText(static_cast<TRecordedObject*>(Object)->Name.GetAsString());
    }
    void MakePrintScript(TStringList& script) override
    {
        // With EmptyScript set nothing is added, which lets a test reach the empty-script case
        // even though the controls are valid.
        if (!EmptyScript)
            script.Add(u"<text>"_s + EName->text() + u"</text>"_s);
    }
    void AfterSaveAsPDF() override { ++PdfWritten; }

    QLineEdit* EName;
    bool EmptyScript = false;
    int PdfWritten = 0;
};

class ObjectBaseWndTest : public testing::Test
{
protected:
    static Factory& TheFactory()
    {
        // A function-local static keeps the factory alive for the whole run, as the registration
        // holds its address after the suite has ended.
        static Factory factory;
        return factory;
    }
    static void SetUpTestSuite()
    {
        RegisterDataObjectFactory(&TheFactory());
        LoadPolishTexts();
    }
    void SetUp() override
    {
        // Other suites of this program make their own factory the default.
        SetDefaultDataObjectFactory(&TheFactory());
        // gStore and the certificate file and password are shared by the whole process. Without
        // clearing them, a password kept by one signing test would spare the next one its question
        // and change the PasswordAsked counts.
        gStore.clear();
        PDFCertificateFile().clear();
        PDFCertificatePassword() = SecretBytes();
    }

    // Wnd is declared last because it is built with the three services above it; members are
    // destroyed in reverse order, so the services also outlive it.
    ScriptedUi Ui;
    FakePrinting Printing;
    FakeSignaturePrompts Signature;
    TContractorTestWnd Wnd{Ui, Printing, Signature};
};

// Object id 0 means a new object: filling the controls asks nothing of the store, and accepting
// inserts it. The 77 returned by Insert must end up in ObjectId, and the wait cursor depth must be
// back at 0.
TEST_F(ObjectBaseWndTest, NewObjectIsInsertedOnAcceptance)
{
    Wnd.ObjectId = 0;
    Wnd.UpdateControls(1);
    EXPECT_TRUE(gStore.isEmpty());
    EXPECT_EQ(Wnd.windowTitle(), u"Kontrahent"_s);
    Wnd.EName->setText(u"Łódzka Spółka"_s);
    Wnd.BSave->click();
    EXPECT_EQ(gStore, QStringList{u"insert"_s});
    EXPECT_EQ(Wnd.ObjectId, 77u);
    EXPECT_EQ(Wnd.result(), 1);
    EXPECT_EQ(Ui.WaitCursorDepth(), 0);
}

// The name is left blank, so WriteControls returns false; the click must then neither close the
// window nor reach the store.
TEST_F(ObjectBaseWndTest, InvalidInputKeepsTheWindowOpen)
{
    Wnd.UpdateControls(1);
    Wnd.show();
    Wnd.BSave->click();
    EXPECT_TRUE(Wnd.isVisible());
    EXPECT_TRUE(gStore.isEmpty());
}

// A nonzero id is retrieved for editing with mode 2. Accepting through done(1) has to go the same
// way as the button, ending in one update that also dismisses the object.
TEST_F(ObjectBaseWndTest, StoredObjectIsUpdatedWithColumnZeroAndReleased)
{
    Wnd.ObjectId = 5;
    Wnd.UpdateControls(1);
    EXPECT_EQ(gStore, QStringList{u"retrieve 5 mode 2"_s});
    EXPECT_TRUE(Wnd.BSave->isEnabled());
    Wnd.EName->setText(u"Nowa"_s);
    Wnd.done(1);
    EXPECT_EQ(gStore.last(), u"update 5 dismiss 1 column0 1"_s);
}

// OpenReadOnly turns the retrieve mode from 2 to 0, and the object then reports itself read-only.
// Disabling BSave is not enough, as done(1) can be called without the button; it too must leave
// the window open.
TEST_F(ObjectBaseWndTest, ReadOnlyObjectCannotBeAccepted)
{
    Wnd.ObjectId = 5;
    Wnd.OpenReadOnly = true;
    Wnd.UpdateControls(1);
    EXPECT_EQ(gStore, QStringList{u"retrieve 5 mode 0"_s});
    EXPECT_EQ(Wnd.windowTitle(), u"Kontrahent [TYLKO ODCZYT]"_s);
    EXPECT_FALSE(Wnd.BSave->isEnabled());
    Wnd.show();
    Wnd.done(1);
    EXPECT_TRUE(Wnd.isVisible());
    // Cancelling a read-only object does not contact the store.
    Wnd.done(2);
    EXPECT_FALSE(Wnd.isVisible());
    // The single entry is the retrieve from the start: neither the refused acceptance nor the
    // cancel added a line.
    EXPECT_EQ(gStore.size(), 1);
}

// An editable stored object has to be discarded when the window is cancelled, whichever way that
// happens. A new one, with id 0, has nothing in the store to release, so its cancel leaves gStore
// empty.
TEST_F(ObjectBaseWndTest, CancellingReleasesOnlyAStoredEditableObject)
{
    Wnd.ObjectId = 9;
    Wnd.UpdateControls(1);
    Wnd.reject(); // Escape or the title bar
    EXPECT_EQ(gStore.last(), u"discard 9"_s);
    // reject() has to end with the window's own cancel code 2, not with the 0 that QDialog uses
    // for a rejection.
    EXPECT_EQ(Wnd.result(), 2);
    gStore.clear();
    Wnd.ObjectId = 0;
    Wnd.UpdateControls(1);
    Wnd.BCancel->click();
    EXPECT_TRUE(gStore.isEmpty());
}

// With ExternalObject set the window edits the caller's object instead of creating one. Mode 2
// only writes the controls into that object and SaveObject succeeds without the store; mode 3
// stores it as well.
TEST_F(ObjectBaseWndTest, CallersObjectsAreStoredOnlyInModeThree)
{
    TRecordedObject external;
    external.SetId(12);
    Wnd.ExternalObject = &external;
    Wnd.ObjectId = 0;
    Wnd.UpdateControls(2);
    EXPECT_EQ(Wnd.Object, &external);
    Wnd.EName->setText(u"X"_s);
    EXPECT_TRUE(Wnd.SaveObject(true));
    EXPECT_TRUE(gStore.isEmpty());
    Wnd.UpdateControls(3);
    EXPECT_TRUE(Wnd.SaveObject(true));
    EXPECT_EQ(gStore, QStringList{u"insert"_s});
    // After the insert the same object counts as stored, so a second save in mode 3 updates it.
    // The line shows 12 because the recorder prints the object's own Id, set above, not the 77
    // returned by Insert.
    Wnd.UpdateControls(3);
    EXPECT_TRUE(Wnd.SaveObject(true));
    EXPECT_EQ(gStore.last(), u"update 12 dismiss 1 column0 1"_s);
}

// A preview result of 1 means the user chose to print from the preview, so one Preview call gives
// two service calls: the preview, then the print. The script must carry the text typed in the
// field, and PrecisePreview has to reach the service.
TEST_F(ObjectBaseWndTest, PreviewClosedWithPrintPrintsAgain)
{
    Wnd.UpdateControls(1);
    Wnd.EName->setText(u"Firma"_s);
    Wnd.PrecisePreview = true;
    Printing.PreviewResult = 1;
    Wnd.Preview(false, false);
    EXPECT_EQ(Printing.Calls, (QStringList{u"preview"_s, u"print 0-0"_s}));
    EXPECT_TRUE(Printing.LastPrecise);
    EXPECT_EQ(Printing.LastScript, QStringList{u"<text>Firma</text>"_s});
    EXPECT_TRUE(Wnd.Printed);
}

// Three ways to print nothing come first: a blank name that WriteControls refuses, then an empty
// script for both Print and Preview. No service may be called and Printed must stay false.
TEST_F(ObjectBaseWndTest, PrintingStopsSilentlyOnRefusalOrEmptyScript)
{
    Wnd.UpdateControls(1);
    Wnd.Print(false, false); // the controls refuse
    Wnd.EName->setText(u"Firma"_s);
    Wnd.EmptyScript = true;
    Wnd.Print(false, false);
    Wnd.Preview(false, false);
    EXPECT_TRUE(Printing.Calls.isEmpty());
    EXPECT_FALSE(Wnd.Printed);
    Wnd.EmptyScript = false;
    // The first argument asks for a save before printing, hence the insert in the store ahead of
    // the single print call.
    Wnd.Print(true, false); // saves first
    EXPECT_EQ(gStore, QStringList{u"insert"_s});
    EXPECT_EQ(Printing.Calls, QStringList{u"print 0-0"_s});
}

// Printing, the preview and the PDF go on only from what the fields took, as saving does: a
// typed text the amount field refuses stops each of them, and the user is told that nothing was
// printed and which field.
TEST_F(ObjectBaseWndTest, PrintingStopsAtARefusedField)
{
    Wnd.UpdateControls(1);
    Wnd.EName->setText(u"Firma"_s);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(u"Kwota:"_s, &Wnd));
    QLineEdit* amount = NamedAmountEdit(&Wnd, u"EAmount"_s);
    row->addWidget(amount);
    // Index 1 puts the amount row between the name field and the buttons.
    static_cast<QBoxLayout*>(Wnd.layout())->insertLayout(1, row);
    Wnd.show();
    // The letter makes the text unreadable as an amount, so the field's input guard refuses it
    // while the name alone would pass WriteControls.
    TypeOver(*amount, u"12a"_s);
    // The last action is the print that saves first; it makes the empty gStore at the end
    // meaningful, since a refused field has to stop the save as well as the printing.
    const std::function<void()> actions[] = {
        [&] { Wnd.Print(false, false); },
        [&] { Wnd.Preview(false, false); },
        [&] { Wnd.SaveAsPDF(false, false, true, false, false); },
        [&] { Wnd.Print(true, false); },
    };
    for (const auto& action : actions) {
        // Each action shows one message, so one answer is queued per turn.
        Ui.AnswerMessage(kIdOk);
        action();
        EXPECT_TRUE(Printing.Calls.isEmpty()) << Printing.Calls.join(u' ').toStdString();
        ASSERT_FALSE(Ui.Questions().empty());
        EXPECT_TRUE(Ui.Questions().back().Text.startsWith(u"Nie wydrukowano: pole „Kwota”"_s))
            << Ui.Questions().back().Text.toStdString();
        // The field itself must carry a note too, so the user can find it after closing the
        // message.
        EXPECT_NE(TInputGuard::Of(*amount)->Note(), nullptr);
    }
    EXPECT_TRUE(gStore.isEmpty());
    EXPECT_FALSE(Wnd.Printed);
}

// An empty save path is what the printing service gives when the user cancels the file dialog:
// nothing is marked as printed and nothing is opened. With a path, the file is written,
// AfterSaveAsPDF runs once and the file is handed to the desktop.
TEST_F(ObjectBaseWndTest, PdfIsOpenedAfterWritingAndNotAfterCancel)
{
    Wnd.UpdateControls(1);
    Wnd.EName->setText(u"Firma"_s);
    Printing.SavePaths = {QByteArray()};
    Wnd.SaveAsPDF(false, false, true, false, false);
    EXPECT_FALSE(Wnd.Printed);
    EXPECT_TRUE(Ui.Questions().empty());

    Printing.SavePaths = {"/tmp/firma.pdf"};
    Wnd.SaveAsPDF(false, false, true, false, false);
    EXPECT_TRUE(Wnd.Printed);
    EXPECT_EQ(Wnd.PdfWritten, 1);
    EXPECT_TRUE(Printing.LastParams.AsGraphics);
    EXPECT_TRUE(Printing.LastParams.AskForPath);
    EXPECT_EQ(Printing.LastParams.Orientation, poLandscape); // the printer's
    // Opening a file is recorded among the questions with the ShellOpen kind, while the notice
    // about the path is kept in a separate list, so the two counts are checked apart.
    ASSERT_EQ(Ui.Questions().size(), 1u);
    EXPECT_EQ(Ui.Questions()[0].Kind, ScriptedUi::AskKind::ShellOpen);
    EXPECT_EQ(Ui.Questions()[0].Text, u"/tmp/firma.pdf"_s);
    // Opened or not by the desktop, the user is told where the file went.
    ASSERT_EQ(Ui.Notices().size(), 1);
    EXPECT_TRUE(Ui.Notices()[0].contains(u"/tmp/firma.pdf"_s));
    EXPECT_EQ(Ui.WaitCursorDepth(), 0);
}

// The password is remembered together with the certificate file it was given for. A second signing
// with the same file reuses it, a different file asks again, and the count goes 1, 1, 2 over the
// three calls.
TEST_F(ObjectBaseWndTest, SigningAsksThePasswordOncePerCertificate)
{
    Wnd.UpdateControls(1);
    Wnd.EName->setText(u"Firma"_s);
    Signature.Passwords = {u"tajne hasło"_s};
    Printing.SavePaths = {"/tmp/a.pdf", "/tmp/b.pdf", "/tmp/c.pdf"};
    Wnd.SaveAsPDF(false, false, true, true, false);
    EXPECT_EQ(Signature.PasswordAsked, 1);
    // Input and output are the same path: the written PDF is signed in place.
    EXPECT_EQ(Printing.LastSignature.InputFileName, u"/tmp/a.pdf"_s);
    EXPECT_EQ(Printing.LastSignature.OutputFileName, u"/tmp/a.pdf"_s);
    EXPECT_EQ(Printing.LastSignature.PFXFileName, u"/certs/Firma.p12"_s);
    EXPECT_EQ(Printing.LastSignature.PFXPassword, "tajne hasło");
    EXPECT_EQ(Printing.LastSignature.SignatureFieldName, u"Digital signature"_s);
    EXPECT_EQ(Printing.LastSignature.Location, u"Kraków"_s);

    Signature.Given.CertificateFile = u"/CERTS/firma.P12"_s; // differs only in case
    Wnd.SaveAsPDF(false, false, true, true, false);
    EXPECT_EQ(Signature.PasswordAsked, 1);

    Signature.Given.CertificateFile = u"/certs/inny.p12"_s;
    Signature.Passwords = {QString()}; // cancelled
    // Earlier successful calls have already left entries, so the cancelled signing is checked by
    // the count not growing.
    const auto opened = Ui.Questions().size();
    Wnd.SaveAsPDF(false, false, true, true, false);
    EXPECT_EQ(Signature.PasswordAsked, 2);
    EXPECT_EQ(Ui.Questions().size(), opened); // the unsigned file is not opened
}

// When signing fails, the error text is the only question recorded, so no ShellOpen followed it.
// The password must be forgotten as well, or the next signing would silently reuse one that does
// not work.
TEST_F(ObjectBaseWndTest, SigningErrorIsShownAndNothingOpened)
{
    Wnd.UpdateControls(1);
    Wnd.EName->setText(u"Firma"_s);
    Signature.Passwords = {u"x"_s};
    Printing.SavePaths = {"/tmp/a.pdf"};
    Printing.SignError = u"Nieprawidłowe hasło certyfikatu."_s;
    Ui.AnswerMessage(kIdOk);
    Wnd.SaveAsPDF(false, false, true, true, false);
    ASSERT_EQ(Ui.Questions().size(), 1u);
    EXPECT_EQ(Ui.Questions()[0].Text, u"Nieprawidłowe hasło certyfikatu."_s);
    EXPECT_EQ(PDFCertificatePassword().Size(), 0);
}

// In e-mail mode the path is given in PdfFileName, so no dialog is asked for and an empty result
// means a failed write. The fourth scripted result would succeed, but exactly three attempts are
// made, which shows that the retries are bounded and end without a message.
TEST_F(ObjectBaseWndTest, EmailModeRetriesAFailedWriteAFewTimesOnly)
{
    Wnd.UpdateControls(1);
    Wnd.EName->setText(u"Firma"_s);
    Wnd.PdfFileName = "/tmp/mail.pdf";
    Printing.SavePaths = {QByteArray(), QByteArray(), QByteArray(), "/tmp/mail.pdf"};
    Wnd.SaveAsPDF(false, false, true, false, true);
    EXPECT_EQ(Printing.Calls.count(u"pdf /tmp/mail.pdf"_s), 3);
    EXPECT_FALSE(Printing.LastParams.AskForPath);
    EXPECT_FALSE(Wnd.Printed);
    EXPECT_TRUE(Ui.Questions().empty());
}

// In Qt a disabled parent disables its children whatever their own state. EnableControls therefore
// has to step into the group box and switch the fields inside it, leaving the box itself enabled
// so that single fields can be turned on again later.
TEST_F(ObjectBaseWndTest, EnableControlsWalksContainersButKeepsThemEnabled)
{
    QWidget panel;
    auto* group = new QGroupBox(&panel);
    auto* inner = new QLineEdit(group);
    auto* direct = new QLineEdit(&panel);
    Wnd.EnableControls(&panel, false);
    EXPECT_TRUE(group->isEnabled());
    EXPECT_FALSE(inner->isEnabled());
    EXPECT_FALSE(direct->isEnabled());
}

TEST_F(ObjectBaseWndTest, Screenshot)
{
    Wnd.UpdateControls(1);
    Wnd.EName->setText(u"Zażółć gęślą jaźń Sp. z o.o."_s);
    Wnd.resize(360, 100);
    Wnd.show();
    // An empty result means the picture was not saved.
    EXPECT_FALSE(SaveScreenshot(Wnd, u"ObjectBaseWndEx"_s).isEmpty());
}

} // namespace
