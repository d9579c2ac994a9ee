#pragma once

#include "BillvaultExports.h"
#include "StorageLibBase.h"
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
class TStorageLibCore : public TStorageLibBase
{
public:
    ~TStorageLibCore() override;

    virtual bool WindowClassExists(const QByteArray& className) const;
    // The "type" attribute of an "object" root: its digits, negative after a leading minus; 0 for
    // anything else.
    virtual std::uint32_t GetObjectTypeFromXml(const QByteArray& xml) const;

    virtual void Initialize() = 0;
    virtual void SetStoragePath(const char* path);
    // A failure records why: kLoadFailureUnreadable (missing or unreadable), kLoadFailureDamaged
    // (empty or damaged) or kLoadFailureNewer, with a message naming the file.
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

    const QByteArray& StoragePath() const { return FStoragePath; }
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
    void KeepLoadFailure(std::uint32_t code, const QString& path, const QString& detail);

    QByteArray FStoragePath;
    bool FLanguagesLoaded = false;
};

} // namespace Dbstorage
