#pragma once

#include "DBStorageCore.h"
#include "DateTime.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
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
    // Older tables are brought up to date while they are still the fresh copies: an upgrade
    // that fails leaves the store as it was, like any other failed load.
    void ReplaceContainers(std::vector<std::unique_ptr<TGlobalContainer>>& list) override;
    // Error 22 while no query builder is installed.
    void BuildQueryResult(TQueryRequest& query) override;
    // A file of 0 bytes or a zip without content is damaged (ECorruptedStorage), and one of a
    // later invoicing program is refused (ENewerDataVersion), never loaded as an empty store.
    void LoadFromFile(const QString& fileName) override;

    QString GetObjectTypeAlias(int objectType) const override;
    QString GetQueryAlias(std::uint32_t queryId) const override;
    QString GetColumnAlias(std::uint32_t propertyId) const override;

    // Both bounds 0.0: every document. Otherwise the date of issue of the document's data,
    // both days inclusive and their time of day ignored; false without such data.
    virtual bool IsDocumentIssuedInPeriod(const TBasicDataObject& document, TDateTime from,
                                          TDateTime to) const;
    virtual QString GetDocumentTypeAlias(std::uint32_t documentType) const;
    virtual QString GetJpkInvoiceTypeAlias(std::uint32_t jpkType) const;
    virtual QString GetInvoiceScopeAlias(std::int32_t scope) const;
    virtual QString GetTransactionKindAlias(std::int32_t kind) const;
    virtual QString GetKsefStatusAlias(std::uint32_t status) const;

    // Document numbers are prefix + counter + suffix; prefix and suffix are templates whose date
    // tokens (#RRRR# #RR# #YYYY# #YY# #MM# #M# #DD# #D#, any case) are expanded for the
    // document's date, each token once, at its first occurrence.
    virtual QString ExpandSeqNoTemplate(const QString& templateText, TDateTime date) const;
    // The first occurrence of token, found without regard to case, becomes value.
    virtual void ReplaceSeqNoToken(QString& text, QStringView token, const QString& value) const;
    // Prefix and suffix match exactly (case matters) and the counter between them holds digits
    // only; an empty counter matches.
    virtual bool SeqNoMatchesTemplate(QStringView number, QStringView prefix,
                                      QStringView suffix) const;
    // The counter part's digits as a number (negative when a minus stands before the first
    // digit, 0 without digits); none when it has more than 18 significant digits, so that a
    // counter is never cut to fewer bits and the next number cannot wrap onto a used one.
    virtual std::optional<std::int64_t> GetSeqNoCounter(QStringView number, QStringView prefix,
                                                        QStringView suffix) const;

protected:
    int ReservedHeaderBytes() const override { return 8; }
    QByteArray NewerVersionSign(const QByteArray& archive) const override;
};

// The process-wide invoicing database, made with every table registered on the first call.
TDBStorage* DBStorage();
// Replaces it by a fresh one: every table empty, both version signs empty.
void ResetDBStorage();
// Fills the currencies, interest-rate periods and countries from the built-in resources, each
// only while its table is empty.
void LoadBuiltInDictionaries();
// Refills one table from its built-in resource, whatever it holds; false for a table without one
// or a store without the table.
bool ReloadBuiltInDictionary(int objectType);
void SetQueryResultBuilder(TQueryResultBuilder builder);

// The resource ids of the built-in dictionaries.
inline constexpr int kCurrenciesResource = 11003;
inline constexpr int kInterestRatesResource = 11004;
inline constexpr int kCountriesResource = 11005;

} // namespace Dbstorage
