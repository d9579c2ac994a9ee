/*
 * Collects a certificate path and three optional texts for a signature, and ends with 1 for BNext
 * or 2 for BCancel. The path can be typed, set by the caller or picked through SBFile; each way
 * ends in the same edit, whose textChanged signal runs UpdateControls. The edits hold the text as
 * entered and the getters trim it on reading. Nothing is cleared on showing, so the values last
 * from one showing to the next.
 */
#include "DigitalSignatureWnd.h"

#include "Ksef2Commons.h"
#include "Ksef2WindowSupport.h"
#include "NamedControls.h"
#include "UiServices.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kSection = "DIGITALSIGNATUREWND";

// The position counts from the parent, here a group box, and not from the window.
QLineEdit* NewEdit(const char* name, QWidget* parent, int x, int y, int w)
{
    auto* edit = NamedEdit(parent, QString::fromLatin1(name));
    edit->setGeometry(x, y, w, 24);
    return edit;
}

} // namespace

// Descriptions and patterns alternate, parted by "|"; several patterns of one entry are parted by
// ";".
const QString TDigitalSignatureWnd::kOpenDlgFilter =
    u"Certyfikaty PKCS#12 (*.p12;*.pfx)|*.p12;*.pfx|Wszystkie pliki (*.*)|*.*"_s;

// The window keeps only a reference to ui for its file dialog, so ui must outlive it.
TDigitalSignatureWnd::TDigitalSignatureWnd(UiServices& ui, QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui)
{
    setObjectName(u"DigitalSignatureWnd"_s);
    setWindowTitle(Ksef2Text(kSection, "DigitalSignatureWnd", u"Podpis cyfrowy"_s));
    setFixedSize(440, 250);
    GBCertificateFile =
        new QGroupBox(Ksef2Text(kSection, "GBCertificateFile", u"Plik certyfikatu:"_s), this);
    GBCertificateFile->setObjectName(u"GBCertificateFile"_s);
    GBCertificateFile->setGeometry(8, 8, 424, 60);
    ECertificateFile = NewEdit("ECertificateFile", GBCertificateFile, 10, 24, 370);
    SBFile = new QToolButton(GBCertificateFile);
    SBFile->setObjectName(u"SBFile"_s);
    SBFile->setText(u"..."_s);
    SBFile->setGeometry(386, 24, 28, 24);
    GBSignatureOptions =
        new QGroupBox(Ksef2Text(kSection, "GBSignatureOptions", u"Opcje podpisu:"_s), this);
    GBSignatureOptions->setObjectName(u"GBSignatureOptions"_s);
    GBSignatureOptions->setGeometry(8, 74, 424, 124);
    // The name serves as both the text key and the object name. A caption is 18 high beside an
    // edit of 24, so it is moved down by 3 to sit in the middle: for y = 24 it covers 27 to 45 and
    // the edit 24 to 48.
    const auto label = [this](const char* name, const QString& text, int y) {
        auto* l = new QLabel(Ksef2Text(kSection, name, text), GBSignatureOptions);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(10, y + 3, 110, 18);
        return l;
    };
    LSignatureReason = label("LSignatureReason", u"Powód:"_s, 24);
    LSignatureLocation = label("LSignatureLocation", u"Miejsce:"_s, 56);
    LSignatureContact = label("LSignatureContact", u"Dane kontaktowe:"_s, 88);
    ESignatureReason = NewEdit("ESignatureReason", GBSignatureOptions, 124, 24, 290);
    ESignatureLocation = NewEdit("ESignatureLocation", GBSignatureOptions, 124, 56, 290);
    ESignatureContact = NewEdit("ESignatureContact", GBSignatureOptions, 124, 88, 290);
    BCancel = new QPushButton(Ksef2Text(kSection, "BCancel", u"Anuluj"_s), this);
    BCancel->setObjectName(u"BCancel"_s);
    BCancel->setGeometry(357, 212, 75, 25);
    BCancel->setAutoDefault(false);
    BNext = new QPushButton(Ksef2Text(kSection, "BNext", u"Dalej"_s), this);
    BNext->setObjectName(u"BNext"_s);
    BNext->setGeometry(276, 212, 75, 25);
    BNext->setAutoDefault(false);
    connect(ECertificateFile, &QLineEdit::textChanged, this, &TDigitalSignatureWnd::UpdateControls);
    connect(SBFile, &QToolButton::clicked, this, &TDigitalSignatureWnd::SBFileClick);
    connect(BNext, &QPushButton::clicked, this, [this] { done(1); });
    connect(BCancel, &QPushButton::clicked, this, [this] { done(2); });
}

QString TDigitalSignatureWnd::GetCertificateFile() const
{
    return TrimKsef2Text(ECertificateFile->text());
}

QString TDigitalSignatureWnd::GetSignatureReason() const
{
    return TrimKsef2Text(ESignatureReason->text());
}

QString TDigitalSignatureWnd::GetSignatureLocation() const
{
    return TrimKsef2Text(ESignatureLocation->text());
}

QString TDigitalSignatureWnd::GetSignatureContact() const
{
    return TrimKsef2Text(ESignatureContact->text());
}

void TDigitalSignatureWnd::SetCertificateFile(const QString& value)
{
    ECertificateFile->setText(value);
}

void TDigitalSignatureWnd::SetSignatureReason(const QString& value)
{
    ESignatureReason->setText(value);
}

void TDigitalSignatureWnd::SetSignatureLocation(const QString& value)
{
    ESignatureLocation->setText(value);
}

void TDigitalSignatureWnd::SetSignatureContact(const QString& value)
{
    ESignatureContact->setText(value);
}

// A path of blanks alone trims to nothing and keeps BNext disabled. Whether the file exists or can
// be opened is not checked here.
void TDigitalSignatureWnd::UpdateControls()
{
    BNext->setEnabled(!GetCertificateFile().isEmpty());
}

void TDigitalSignatureWnd::SBFileClick()
{
    FileDialogRequest request;
    // The dialog is handed the current path, trimmed.
    request.FileName = GetCertificateFile();
    request.Filter = kOpenDlgFilter;
    // Cancelling, or a result without files, leaves the path as it was. Of several files the first
    // is taken.
    const std::optional<FileDialogResult> chosen = FUi.OpenFile(request);
    if (!chosen || chosen->Files.isEmpty())
        return;
    ECertificateFile->setText(chosen->Files.front());
    UpdateControls();
}

void TDigitalSignatureWnd::showEvent(QShowEvent* event)
{
    // An edit that has been empty since construction has sent no textChanged, so the state of
    // BNext is worked out here before the window appears.
    UpdateControls();
    TBaseForm::showEvent(event);
}
