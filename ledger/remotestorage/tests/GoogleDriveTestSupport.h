#pragma once

#include "GoogleDriveStorageClient.h"
#include "HttpsTransport.h"
#include "TlsPeer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <memory>

// The fake cloud drive (tests/peers/cloud_drive_server.py) with the transport and the drive's
// addresses pointed at it for the life of the object, and the browser's part of a sign-in.
class FakeCloudDrive
{
public:
    FakeCloudDrive();
    ~FakeCloudDrive();

    // POST /_test/config with the JSON object's members.
    void Configure(const QJsonObject& config);
    // Puts items on the drive; each a JSON object as the files API gives it ("content" for
    // files).
    void AddFiles(const QJsonArray& items);
    // The requests since the last call and what the peer found wrong (which must be empty).
    QJsonArray TakeRequests();
    QJsonArray Violations();
    QByteArray FileContent(const QString& id);

    // The address the client asked the browser to open; empty when none.
    QString OpenedAddress;
    // Lets the client open its sign-in page (records it); returns the client's own hook.
    void Attach(Remotefilestorage::TGoogleDriveStorageClient& client);
    // Plays the browser: opens the sign-in page and returns the redirect the drive sends back.
    QByteArray FollowSignIn();
    // A GET to the client's loopback listener; the status and the body.
    static std::pair<int, QByteArray> LoopbackGet(std::uint16_t port, const QByteArray& target);
    // Any bytes to it; the status and the body. Status -1: no connection.
    static std::pair<int, QByteArray> LoopbackSend(std::uint16_t port, const QByteArray& request);
    // Connect, the browser, the redirect: the client is signed in.
    void SignIn(Remotefilestorage::TGoogleDriveStorageClient& client);

    TlsPeer Peer;

private:
    QByteArray Call(const QByteArray& method, const QString& path, const QByteArray& body);
    NetSettings FSavedNet;
};
