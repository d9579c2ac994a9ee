#pragma once

#include "DBStorageCore.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace Dbstorage {

class TDBStorage;

// The query builder sits a floor above the store; the deliverable installs it at start-up.
using TQueryResultBuilder = void (*)(TDBStorage& storage, TQueryRequest& query);

// The invoicing database: the 105 tables of the invoicing data model in archive order, the
// archive's version signs and reserved header bytes, the upgrade of older tables on load, and
// the captions of properties, tables, query lists and codes.
class TDBStorage : public TDBStorageCore
{
public:
    TDBStorage();

    // 1 to 19 by position among the archive signs; 0 for any other text.
    static int ArchiveVersionRank(const QByteArray& sign);

    bool IsKnownArchiveVersion(const QByteArray& archiveSign) const override;
    // "TMP" is never recent enough; an empty required sign is in every other archive.
    bool IsContainerInArchive(const QByteArray& containerSign,
                              const QByteArray& archiveSign) const override;
    // Error 22 while no query builder is installed.
    void BuildQueryResult(TQueryRequest& query) override;

protected:
    int ReservedHeaderBytes() const override { return 8; }
};

// The process-wide invoicing database, made with every table registered on the first call.
TDBStorage* DBStorage();
// Replaces it by a fresh one: every table empty, both version signs empty.
void ResetDBStorage();
// Fills the currencies, interest-rate periods and countries from the built-in resources, each
// only while its table is empty.
void LoadBuiltInDictionaries();
void SetQueryResultBuilder(TQueryResultBuilder builder);

// The resource ids of the built-in dictionaries.
inline constexpr int kCurrenciesResource = 11003;
inline constexpr int kInterestRatesResource = 11004;
inline constexpr int kCountriesResource = 11005;

} // namespace Dbstorage
