/*
 * Keeps one certificate's stored form in FStored and shows it as text, with buttons to replace or
 * drop it. SetStored and the two click handlers change FStored together with FStoredUnreadable and
 * then call ShowStored, which rebuilds the label and the forget button from these two. A cancelled
 * or refused choice leaves both as they were. A change stays in the widget until the owner reads
 * Stored().
 */
#include "TrustedCertificateField.h"

#include "ChosenCertificate.h"
#include "ChosenFile.h"
#include "MessageBoxes.h"
#include "NamedControls.h"
#include "UiServices.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

namespace {

// The fingerprint in lines of eight bytes: whole, its 95 characters would run past the window's
// edge, and the label would break them anywhere.
QString FingerprintLines(const QString& fingerprint)
{
    constexpr qsizetype kLine = 8 * 3; // "AB:" per byte
    QStringList lines;
    // With 95 characters the lines start at 0, 24, 48 and 72; taking 23 of each 24 characters
    // drops the colon that would end the line.
    for (qsizetype at = 0; at < fingerprint.size(); at += kLine)
        lines << fingerprint.mid(at, kLine - 1);
    return lines.join(u'\n');
}

} // namespace

TrustedCertificateField::TrustedCertificateField(UiServices& ui, QWidget* parent)
    : QWidget(parent), FUi(ui)
{
    setObjectName(u"TrustedCertificateField"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    LTrustedCertificateValue = NamedLabel(this, u"LTrustedCertificateValue"_s, {});
    LTrustedCertificateValue->setWordWrap(true);
    LTrustedCertificateValue->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(LTrustedCertificateValue);
    auto* buttons = new QHBoxLayout;
    BChooseCertificate =
        NewNamed<QPushButton>(u"BChooseCertificate"_s, u"Wybierz z pliku…"_s, this);
    BForgetCertificate = NewNamed<QPushButton>(u"BForgetCertificate"_s, u"Nie ufaj"_s, this);
    buttons->addWidget(BChooseCertificate);
    buttons->addWidget(BForgetCertificate);
    buttons->addStretch();
    column->addLayout(buttons);
    connect(BChooseCertificate, &QPushButton::clicked, this,
            &TrustedCertificateField::BChooseCertificateClick);
    connect(BForgetCertificate, &QPushButton::clicked, this,
            &TrustedCertificateField::BForgetCertificateClick);
    // Comes last because it writes to the label and the forget button, which both have to exist by
    // now.
    ShowStored();
}

void TrustedCertificateField::SetStored(const QString& stored)
{
    const bool readable = ChosenCertificate::FromStored(stored).has_value();
    // An unreadable form is not kept: Stored() then returns empty text, and the flag alone
    // remembers that something was there. Blank input counts as no certificate, not as an
    // unreadable one.
    FStored = readable ? stored : QString();
    FStoredUnreadable = !readable && !stored.trimmed().isEmpty();
    ShowStored();
}

void TrustedCertificateField::ShowStored()
{
    const std::optional<ChosenCertificate> chosen = ChosenCertificate::FromStored(FStored);
    const QString none = u"(certyfikat serwera sprawdzany jest w systemowym magazynie zaufanych "
                         u"certyfikatów)"_s;
    // Both values go into one arg call, so a subject that itself contains %2 is not taken for a
    // placeholder.
    LTrustedCertificateValue->setText(
        chosen              ? u"%1\nSHA-256:\n%2"_s.arg(chosen->Subject(),
                                                        FingerprintLines(chosen->Sha256Fingerprint()))
        : FStoredUnreadable ? u"brak: zapisanego certyfikatu konta nie można odczytać, więc nie "
                              u"jest używany; wybierz go ponownie z pliku "_s +
                                  none
                            : u"brak "_s + none);
    // An unreadable form was already dropped by SetStored, so there is nothing left to forget in
    // that state either.
    BForgetCertificate->setEnabled(chosen.has_value());
}

void TrustedCertificateField::BChooseCertificateClick()
{
    FileDialogRequest request;
    request.Title = u"Certyfikat zaufany dla konta"_s;
    request.Filter = u"Certyfikaty (*.pem, *.crt, *.cer, *.der)|*.pem;*.crt;*.cer;*.der|"
                     u"Wszystkie pliki (*.*)|*.*"_s;
    const std::optional<QString> picked = ChooseFile(FUi, request, FileChoice::Open);
    if (!picked)
        return;
    QFile file(*picked);
    // A certificate is small: anything large is no certificate.
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.read(1024 * 1024) : QByteArray();
    QString refusal;
    const std::optional<ChosenCertificate> chosen = ChosenCertificate::FromFile(bytes, &refusal);
    // The old certificate stays in the field until the new one has been parsed, so a refused file
    // changes nothing.
    if (!chosen) {
        ErrorMsg(FUi, refusal);
        return;
    }
    FStored = chosen->Stored();
    FStoredUnreadable = false;
    ShowStored();
}

void TrustedCertificateField::BForgetCertificateClick()
{
    FStored.clear();
    FStoredUnreadable = false;
    ShowStored();
}

} // namespace Remotefilestorage
