#pragma once

#include "StorageLibTypes.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <exception>

class EDatabaseError;

namespace Dbstorage {

// The storage libraries' API object: the storage path, the last error, the result buffers, and
// the reads of objects, templates and query results through the in-process data path. The
// library only reads: its write operations answer 0.
class TStorageLibCore
{
public:
    TStorageLibCore() = default;
    virtual ~TStorageLibCore();
    TStorageLibCore(const TStorageLibCore&) = delete;
    TStorageLibCore& operator=(const TStorageLibCore&) = delete;

    // Size 0 and a null pointer, then for a non-empty text a buffer of its length + 1 bytes
    // holding the text and a zero byte; the caller frees it with FreeMem.
    virtual void ReturnText(const QByteArray& text, char** buffer, std::uint32_t* size) const;
    virtual bool WindowClassExists(const QByteArray& className) const;
    // The "type" attribute of an "object" root: its digits, negative after a leading minus; 0 for
    // anything else.
    virtual std::uint32_t GetObjectTypeFromXml(const QByteArray& xml) const;
    virtual void SetLastError(const EDatabaseError& error);
    virtual void ClearLastError();

    virtual void Initialize() = 0;
    virtual void SetStoragePath(const char* path);
    virtual bool LoadDatabase();
    virtual bool StoreDatabase();
    virtual void ResetStorage();
    virtual void LoadLanguages() = 0;
    virtual bool IsApplicationRunning() = 0;
    virtual bool RetrieveObject(std::uint32_t type, std::uint32_t id, char** buffer,
                                std::uint32_t* size, std::uint32_t mode);
    virtual bool DiscardObject(std::uint32_t type, std::uint32_t id);
    virtual std::uint32_t InsertObject(const char* xml, const STORLIB_DUPLICATIONINFO* duplicates,
                                       const STORLIB_DICTSAVEINFO* dictionary);
    virtual bool UpdateObject(const char* xml, bool dismiss,
                              const STORLIB_DUPLICATIONINFO* duplicates);
    virtual bool DeleteObject(std::uint32_t type, std::uint32_t id);
    virtual bool ObjectExists(std::uint32_t type, std::uint32_t id);
    virtual bool GetObjectTemplate(std::uint32_t type, char** buffer, std::uint32_t* size);
    virtual bool ExecuteQuery(std::uint32_t queryId, const STORLIB_QUERYPARAMS* params,
                              char** buffer, std::uint32_t* size);
    virtual std::uint32_t GetLastError() const { return FLastErrorCode; }
    virtual bool GetLastErrorMsg(char** buffer, std::uint32_t* size) const;
    virtual void FreeMem(void* buffer) const;

    const QByteArray& StoragePath() const { return FStoragePath; }
    const QByteArray& LastErrorMessage() const { return FLastErrorMessage; }
    bool LanguagesLoaded() const { return FLanguagesLoaded; }

protected:
    // The guarded step: the last error cleared, then the work; an EDatabaseError becomes the last
    // error, any failure the failure value.
    template <typename R, typename Work> R Guarded(R failure, Work&& work)
    {
        ClearLastError();
        try {
            return work();
        } catch (const EDatabaseError& e) {
            SetLastError(e);
        } catch (const std::exception&) {
        }
        return failure;
    }
    void SetLanguagesLoaded() { FLanguagesLoaded = true; }

private:
    QByteArray FStoragePath;
    std::uint32_t FLastErrorCode = 0;
    QByteArray FLastErrorMessage;
    bool FLanguagesLoaded = false;
};

} // namespace Dbstorage
