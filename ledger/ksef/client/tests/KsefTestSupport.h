#pragma once

#include "TlsPeer.h"

#include <QByteArray>
#include <QJsonArray>
#include <QString>

#include <array>
#include <memory>

// The fake KSeF service (tests/peers/ksef_server.py) for the life of a test suite: the client's
// three base addresses point at it and the transport trusts the CA it made. Every request to the
// API is checked by it against the official description; Log() shows what it found.
class FakeKsef
{
public:
    FakeKsef();
    ~FakeKsef();
    FakeKsef(const FakeKsef&) = delete;
    FakeKsef& operator=(const FakeKsef&) = delete;

    // Resets the service's state and installs a script (JSON object, see the peer's notes).
    void Script(const QByteArray& json);
    // The requests received since the last script, with what the checks found.
    QJsonArray Log();
    // The problems the service's checks found since the last script, one line each.
    QStringList Problems();
    QString File(const QString& name) const { return FPeer.File(name); }
    QString BaseUrl() const { return FPeer.BaseUrl(); }

private:
    TlsPeer FPeer;
    QString FSavedCaBundle;
    std::array<QString, 3> FSavedBaseUrls;
};

// The official schemas folder.
QString SchemasDir();
// The FA(3) invoice of the official client's templates, filled in: valid against the schema.
QByteArray SampleInvoice(const QString& number = QStringLiteral("1"));
// Validates XML bytes against an XSD of the schemas folder with xmllint; empty when valid.
QString XmllintErrors(const QByteArray& xml, const QString& xsd);
// Binds lingo.so and activates the program's embedded Polish texts (once per process).
void UseKsefTestLanguage();
