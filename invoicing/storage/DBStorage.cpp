/*
 * Turns the general storage core into the invoicing database by registering its tables, ranking
 * archive signs, upgrading older tables during a load and recognising archives of later programs.
 * One instance serves the whole process: DBStorage() makes it on first use and ResetDBStorage()
 * replaces it. Query results come from a builder installed from outside, which has to be set
 * before the first query. Captions go through two steps, from a code to a language key and from
 * there to the text. The built-in dictionaries are read from resources into tables of the shared
 * instance.
 */
#include "DBStorage.h"

#include "ArchiveBuffer.h"
#include "Captions.h"
#include "DataUpgrade.h"
#include "FvDataVersions.h"
#include "GuiLingo.h"
#include "IntegerText.h"
#include "Properties.h"
#include "Stream.h"
#include "TableRegistry.h"
#include "TextcodecCore.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace Dbstorage {

namespace {

inline constexpr std::uint32_t kQueryDoesntExist = 22;

// Kept outside the storage object, so an installed builder stays in force across ResetDBStorage().
TQueryResultBuilder gQueryResultBuilder = nullptr;
std::unique_ptr<TDBStorage> gStorage;

QString FileNameOf(const FvTableRegistration& row)
{
    return row.FileName ? QString::fromUtf16(row.FileName) : QString();
}

// One record of a dictionary resource: quoted values may span lines. The core's loader wants
// the position left on the record's last line.
QList<QByteArray> ReadResourceRecord(const QList<QByteArray>& lines, qsizetype& position)
{
    // The views point into the byte arrays of lines, which must stay unchanged until the values
    // are decoded.
    std::vector<std::string_view> views;
    views.reserve(std::size_t(lines.size()));
    for (const QByteArray& line : lines)
        views.emplace_back(line.constData(), std::size_t(line.size()));
    std::size_t next = std::size_t(position);
    const std::vector<std::string> values = textcodec::CsvDecodeValues(views, next, ',');
    position = qsizetype(next) - 1;
    QList<QByteArray> out;
    out.reserve(qsizetype(values.size()));
    for (const std::string& value : values)
        out.append(QByteArray(value.data(), qsizetype(value.size())));
    return out;
}

// A code without a language key gives an empty caption and no look-up.
QString Caption(const char* section, const char* key)
{
    return key ? GTL_LngStrW(section, key) : QString();
}

QString Caption(const char* key)
{
    return Caption("DBALIASES", key);
}

} // namespace

TDBStorage::TDBStorage()
{
    for (const FvTableRegistration& row : kFvTables) {
        TLargeSet required;
        // A 0 marks an unused slot in the row, for the required columns here as for the indexes
        // below.
        for (const std::uint16_t column : {row.Required1, row.Required2})
            if (column != 0)
                required.Include(column);
        TGlobalContainer& table =
            RegisterClass(row.ObjectType, QByteArray(row.Since), FileNameOf(row),
                          row.DictionaryEntryType != 0, row.DictionaryEntryType, &required);
        for (const std::uint16_t property : {row.Index1, row.Index2})
            if (property != 0)
                table.AddMultiIndex(property);
    }
}

// Ranks follow the order of kFvArchiveVersionSigns, so a new sign belongs at its place in age; put
// elsewhere, it would shift the comparisons in IsContainerInArchive.
int TDBStorage::ArchiveVersionRank(const QByteArray& sign)
{
    const auto* begin = std::begin(kFvArchiveVersionSigns);
    const auto* end = std::end(kFvArchiveVersionSigns);
    const auto* found = std::find_if(begin, end, [&sign](const char* s) { return sign == s; });
    return found == end ? 0 : int(found - begin) + 1;
}

bool TDBStorage::IsKnownArchiveVersion(const QByteArray& archiveSign) const
{
    return ArchiveVersionRank(archiveSign) > 0;
}

bool TDBStorage::IsContainerInArchive(const QByteArray& containerSign,
                                      const QByteArray& archiveSign) const
{
    // Has to come before the ranks are compared: an empty container sign ranks 0, and no archive
    // rank is below that.
    if (archiveSign == "TMP")
        return false;
    return ArchiveVersionRank(archiveSign) >= ArchiveVersionRank(containerSign);
}

void TDBStorage::ReplaceContainers(std::vector<std::unique_ptr<TGlobalContainer>>& list)
{
    // The look-up searches the incoming list, not the store, and gives null for a table the
    // archive did not bring. It must run before the core's ReplaceContainers takes the list over.
    UpgradeOlderData([&list](int objectType) -> TGlobalContainer* {
        for (const auto& table : list)
            if (table->GetClassId() == objectType)
                return table.get();
        return nullptr;
    });
    TDBStorageCore::ReplaceContainers(list);
}

void TDBStorage::LoadFromFile(const QString& fileName)
{
    TArchiveBuffer file(fileName);
    PrepareDataFile(file.Stream());
    LoadArchiveBuffer(file);
}

QByteArray TDBStorage::NewerVersionSign(const QByteArray& archive) const
{
    // A short archive yields fewer bytes here, which the size test below turns away. A sign counts
    // as newer only if it is unknown, ends in _BCK and is later than the current one.
    const QByteArray archiveSign = archive.left(kArchiveSignSize);
    if (archiveSign.size() == kArchiveSignSize && !IsFvArchiveVersion(archiveSign) &&
        archiveSign.endsWith("_BCK") && IsLaterReleaseSign(archiveSign, CurrentFvArchiveVersion()))
        return archiveSign;
    // A later program may keep the archive's sign and write its tables under a newer one.
    constexpr int kFirstSection = kArchiveHeaderSize + 8;
    // The 8 added to the header size matches ReservedHeaderBytes(), so the two must change
    // together.
    const QByteArray dataSign = archive.mid(kFirstSection, CurrentFvDataVersion().size());
    if (archive.size() >= kFirstSection + dataSign.size() && FvDataVersionOrdinal(dataSign) == 0 &&
        IsLaterReleaseSign(dataSign, CurrentFvDataVersion()))
        return dataSign;
    return {};
}

void TDBStorage::BuildQueryResult(TQueryRequest& query)
{
    if (!gQueryResultBuilder)
        throw EStorageError(kQueryDoesntExist);
    gQueryResultBuilder(*this, query);
}

QString TDBStorage::GetObjectTypeAlias(int objectType) const
{
    return Caption(FvCaptionKeys::Table(objectType));
}

QString TDBStorage::GetQueryAlias(std::uint32_t queryId) const
{
    return Caption("QUERYALIASES", FvCaptionKeys::QueryCsvList(queryId));
}

QString TDBStorage::GetColumnAlias(std::uint32_t propertyId) const
{
    return Caption(FvCaptionKeys::Property(propertyId));
}

bool TDBStorage::IsDocumentIssuedInPeriod(const TBasicDataObject& document, TDateTime from,
                                          TDateTime to) const
{
    // Only both bounds at 0.0 lift the filter. A single 0.0 is taken as a date: from 45000.0 to
    // 0.0 admits no document.
    if (from == 0.0 && to == 0.0)
        return true;
    // The date is reached in steps: property 2762 of the document holds the id of an object in
    // table 20, whose property 1795 is the date of issue. A break at any step, or an id of 0,
    // gives false.
    const TObjectProperty* link = document.FindProperty(2762);
    if (!link)
        return false;
    const auto id = std::uint32_t(TextToInt(link->GetAsString()));
    const TGlobalContainer* documentData = FindContainer(20);
    const TBasicDataObject* data = id != 0 && documentData ? documentData->FindObject(id) : nullptr;
    const auto* issued = data ? PropertyAs<TDateProperty>(data->FindProperty(1795)) : nullptr;
    if (!issued)
        return false;
    // Whole days are compared: a document issued at 45000.75 is still within a period that ends at
    // 45000.25.
    const TDateTime day = DateOf(issued->GetValue());
    return day >= DateOf(from) && day <= DateOf(to);
}

QString TDBStorage::GetDocumentTypeAlias(std::uint32_t documentType) const
{
    return Caption(FvCaptionKeys::DocumentType(documentType));
}

QString TDBStorage::GetJpkInvoiceTypeAlias(std::uint32_t jpkType) const
{
    return Caption(FvCaptionKeys::JpkInvoiceType(jpkType));
}

QString TDBStorage::GetInvoiceScopeAlias(std::int32_t scope) const
{
    return Caption(FvCaptionKeys::InvoiceScope(scope));
}

QString TDBStorage::GetTransactionKindAlias(std::int32_t kind) const
{
    return Caption(FvCaptionKeys::TransactionKind(kind));
}

QString TDBStorage::GetKsefStatusAlias(std::uint32_t status) const
{
    return Caption("KSEF2DBALIASES", FvCaptionKeys::KsefStatus(status));
}

TDBStorage* DBStorage()
{
    if (!gStorage)
        gStorage = std::make_unique<TDBStorage>();
    return gStorage.get();
}

void ResetDBStorage()
{
    // The old store is destroyed before the new one is built, so the two never exist together.
    // Pointers obtained earlier from DBStorage(), or to its tables, are invalid afterwards.
    gStorage.reset();
    gStorage = std::make_unique<TDBStorage>();
}

namespace {

constexpr std::pair<int, int> kBuiltInDictionaries[] = {
    {31, kCurrenciesResource}, {90, kInterestRatesResource}, {115, kCountriesResource}};

} // namespace

void LoadBuiltInDictionaries()
{
    const TDBStorage& storage = *DBStorage();
    for (const auto& [objectType, resource] : kBuiltInDictionaries) {
        TGlobalContainer* table = storage.FindContainer(objectType);
        // The count guards entries already loaded or edited; ReloadBuiltInDictionary leaves this
        // test out on purpose of a refill.
        if (table && table->GetCount() == 0)
            table->LoadFromResource(resource, true, ReadResourceRecord);
    }
}

bool ReloadBuiltInDictionary(int objectType)
{
    for (const auto& [type, resource] : kBuiltInDictionaries) {
        if (type != objectType)
            continue;
        TGlobalContainer* table = DBStorage()->FindContainer(objectType);
        if (!table)
            return false;
        table->LoadFromResource(resource, true, ReadResourceRecord);
        return true;
    }
    return false;
}

// Passing null removes the builder, after which BuildQueryResult throws again.
void SetQueryResultBuilder(TQueryResultBuilder builder)
{
    gQueryResultBuilder = builder;
}

} // namespace Dbstorage
