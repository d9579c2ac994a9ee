#pragma once

#include "StorageLibTypes.h"

#include <QByteArray>
#include <QByteArrayList>

#include <cstdint>

class EDatabaseError;

// The behaviour behind the WmStorage_ entry points: the server settings, the last error, the
// result buffers, and the read-only object, template and query calls through the process-wide
// client. Failures never leave as exceptions: a call answers false, and only a FAIL reply of the
// server (EDatabaseError) leaves a last error behind.
class TStorageLibCore
{
public:
    virtual ~TStorageLibCore();

    // Hands a text out in a new zero-filled buffer of its length + 1; an empty text gives a null
    // pointer and length 0.
    virtual void ReturnText(const QByteArray& text, char** buffer, std::uint32_t* length);
    // The type attribute of a document whose root is "object"; 0 otherwise.
    virtual std::uint32_t GetObjectTypeFromXml(const QByteArray& xml);
    virtual void SetLastError(const EDatabaseError& error);
    virtual void ClearLastError();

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
    virtual std::uint32_t GetLastError() const { return FLastErrorCode; }
    virtual bool GetLastErrorMsg(char** buffer, std::uint32_t* length);
    virtual void FreeMem(void* buffer);

    const QByteArray& ServerPath() const { return FServerPath; }
    std::uint32_t ServerPort() const { return FServerPort; }
    bool UseSSL() const { return FUseSSL; }

protected:
    // Runs a call that reaches the server: false for any failure, the last error set from a
    // FAIL reply only.
    template <typename Work> bool ServerCall(Work&& work);

private:
    QByteArray FServerPath;
    std::uint32_t FServerPort = 0;
    bool FUseSSL = false;
    std::uint32_t FLastErrorCode = 0;
    QByteArray FLastErrorMessage;
};

// The XML lines of the object form joined as the interface hands them out (CR LF after each).
QByteArray JoinXmlLines(const QByteArrayList& lines);
