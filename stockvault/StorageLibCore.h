#pragma once

#include "StorageLibBase.h"
#include "StorageLibTypes.h"

#include <QByteArray>
#include <QByteArrayList>

#include <cstdint>

class EDatabaseError;
class TBasicDataObject;

// The behaviour behind the WmStorage_ entry points: the server settings, the last error, the
// result buffers, and the read-only object, template and query calls through the process-wide
// client. Failures never leave as exceptions: a call answers false; a FAIL reply of the server
// (EDatabaseError) leaves a last error behind, a failed exchange no code but the network
// layer's message (what failed: no connection, a certificate not trusted, ...).
class TStorageLibCore : public TStorageLibBase
{
public:
    ~TStorageLibCore() override;

    // A program whose main window has this class runs; no export asks it.
    virtual bool WindowClassExists(const QByteArray& className) const;
    // The type attribute of a document whose root is "object"; 0 otherwise.
    virtual std::uint32_t GetObjectTypeFromXml(const QByteArray& xml);
    // The message of the error, the code the server's FAIL reply gave the client.
    void SetLastError(const EDatabaseError& error) override;
    void ClearLastError() override;
    // Also true with code 0 after a failed exchange, handing out its message.
    bool GetLastErrorMsg(char** buffer, std::uint32_t* size) const override;

    virtual void Initialize() = 0;
    virtual void SetServerPath(const QByteArray& path) { FServerPath = path; }
    virtual void SetServerPort(std::uint32_t port) { FServerPort = port; }
    virtual void SetUseSSL(bool value) { FUseSSL = value; }
    virtual bool Login(const QString& user, QString password);
    virtual bool Logout();
    virtual bool RetrieveObject(std::uint32_t type, std::uint32_t id, char** buffer,
                                std::uint32_t* length, std::uint32_t mode);
    virtual bool DiscardObject(std::uint32_t type, std::uint32_t id);
    virtual std::uint32_t InsertObject() { return 0; }
    virtual bool UpdateObject() { return false; }
    virtual bool DeleteObject() { return false; }
    virtual bool ObjectExists(std::uint32_t type, std::uint32_t id);
    virtual bool GetObjectTemplate(std::uint32_t type, char** buffer, std::uint32_t* length);
    virtual bool ExecuteQuery(std::uint32_t queryId, const STORLIB_QUERYPARAMS* params,
                              char** buffer, std::uint32_t* length);

    const QByteArray& ServerPath() const { return FServerPath; }
    std::uint32_t ServerPort() const { return FServerPort; }
    bool UseSSL() const { return FUseSSL; }

protected:
    // Runs a call that reaches the server: the last error cleared, then false for any failure,
    // the last error set from a FAIL reply only.
    template <typename Work> bool ServerCall(Work&& work);
    // A server call on a new object of the type with the id; false for an unknown type.
    template <typename Work> bool ObjectCall(std::uint32_t type, std::uint32_t id, Work&& work);

private:
    QByteArray FServerPath;
    std::uint32_t FServerPort = 0;
    bool FUseSSL = false;
    QByteArray FExchangeFailure;
};
