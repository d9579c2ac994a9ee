#pragma once

#include "StorageLibTypes.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

// What the sibling-document import calls of the two storage libraries, billvault.so (the
// invoicing program's database) and stockvault.so (the sales-and-warehouse server). Texts a
// library hands out are copied and given back to it at once.
class TStorageLibrary
{
public:
    virtual ~TStorageLibrary() = default;
    virtual bool ExecuteQuery(std::uint32_t queryId, const STORLIB_QUERYPARAMS& params,
                              QByteArray& xml) = 0;
    virtual bool RetrieveObject(std::uint32_t objectType, std::uint32_t id, QByteArray& xml,
                                std::uint32_t mode) = 0;
    virtual std::uint32_t GetLastError() = 0;
    // The last error message (UTF-8 from the library); empty when there is none.
    virtual QString GetLastErrorText() = 0;
};

class TBillvaultLibrary : public TStorageLibrary
{
public:
    virtual void SetStoragePath(const QByteArray& utf8Path) = 0;
    virtual bool LoadDatabase() = 0;
    virtual void ResetStorage() = 0;
};

class TStockvaultLibrary : public TStorageLibrary
{
public:
    // The address in the system code page.
    virtual void SetServerPath(const QByteArray& path) = 0;
    virtual void SetServerPort(std::uint32_t port) = 0;
    virtual void SetUseSSL(bool value) = 0;
    virtual bool Login(const QString& user, const QString& password) = 0;
    virtual bool Logout() = 0;
};

// Over the libraries the program bound at start (foundation's library units); each call throws
// EInvalidOperation while its library is not bound.
std::unique_ptr<TBillvaultLibrary> BoundBillvault();
std::unique_ptr<TStockvaultLibrary> BoundStockvault();
