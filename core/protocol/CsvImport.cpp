// The CSV import action of the request handler.
#include "DBServerCore.h"

#include "DBStorageCore.h"
#include "DatabaseClientConst.h"
#include "GlobalContainer.h"
#include "ObjectFactory.h"
#include "Properties.h"
#include "StringUtils.h"
#include "TextcodecCore.h"

#include <string_view>
#include <unordered_map>

using namespace Qt::StringLiterals;
using namespace Databaseclientconst;
using Dbstorage::EStorageError;
using Dbstorage::TGlobalContainer;

namespace {

// Values of GetTypeCode that need special treatment here: the unsigned code marks a usable
// dictionary entry, the other three choose how a CSV value is converted.
constexpr int kTypeUnsigned = 3;
constexpr int kTypeDouble = 4;
constexpr int kTypeCurrency = 5;
constexpr int kTypeDate = 8;

// What becomes of a record with and without a stored duplicate. Replace clears the old objects
// first and compares nothing; insert-new skips records that have a duplicate; overwrite skips
// those that have none; the last mode inserts or overwrites as needed.
enum TCsvImportMode
{
    cimReplace = 1,
    cimInsertNew = 2,
    cimOverwrite = 3,
    cimInsertOrOverwrite = 4
};

// Refuses the import: the dispatcher replies with the code.
[[noreturn]] void Refuse(std::uint32_t code)
{
    // Thrown rather than replied, so it also ends the nested helpers; Dispatch turns it into the
    // error reply. Being noreturn, it lets callers go on without a return after the check.
    throw EStorageError(code);
}

char FirstCharOr(const QByteArray& value, char fallback)
{
    return value.isEmpty() ? fallback : value.at(0);
}

TCsvFormat CsvFormatOf(const TPostArray& request)
{
    TCsvFormat format;
    // Only the first byte of a separator counts, and a missing or empty one means a comma.
    format.FieldSeparator = FirstCharOr(request.GetRaw(kCsvFieldSeparator), ',');
    format.DecimalSeparator = FirstCharOr(request.GetRaw(kCsvDecimalSeparator), ',');
    // The presence of the parameter switches headers on, whatever its value.
    format.HasHeaders = request.Exists(kCsvIncludesHeaders);
    QString dateFormat = request.GetText(kCsvDateFormat).toUpper();
    if (dateFormat.isEmpty())
        dateFormat = u"YYYY-MM-DD"_s;
    // Positions are counted from 1. For DD.MM.YYYY the day is at 1, the month at 4 and the year at
    // 7 with a length of 4.
    format.YearPos = int(dateFormat.indexOf(u"YY"_s)) + 1;
    format.MonthPos = int(dateFormat.indexOf(u"MM"_s)) + 1;
    format.DayPos = int(dateFormat.indexOf(u"DD"_s)) + 1;
    format.YearLength = dateFormat.contains(u"YYYY"_s) ? 4 : 2;
    return format;
}

QString DateFromFormat(const QString& value, const TCsvFormat& format)
{
    // Cuts by position and does not look at the separators: 31.03.2024 in the format DD.MM.YYYY
    // becomes 2024-03-31.
    return value.mid(format.YearPos - 1, format.YearLength) + u'-' +
           value.mid(format.MonthPos - 1, 2) + u'-' + value.mid(format.DayPos - 1, 2);
}

// Lines end only at CR LF: a lone CR or LF stays inside its line.
std::vector<std::string_view> SplitCsvLines(const QByteArray& csv)
{
    // The views point into csv, which must stay alive and unchanged while they are used.
    std::vector<std::string_view> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < csv.size(); ++i)
        if (csv[i] == '\n' && i > 0 && csv[i - 1] == '\r') {
            // The CR before the LF is left out of the line: in "ab", CR, LF the LF is at 3, so the
            // line has 3 - 1 - 0 = 2 characters.
            lines.emplace_back(csv.constData() + start, std::size_t(i - 1 - start));
            start = i + 1;
        }
    // What follows the last CR LF is a line too, even when empty, so one more line than line ends
    // is counted against the limit.
    lines.emplace_back(csv.constData() + start, std::size_t(csv.size() - start));
    return lines;
}

bool LacksRequiredColumn(const TGlobalContainer& container, const UIntList& columns)
{
    // Column ids start at 1; a single required id missing from the list is enough.
    for (unsigned id = 1; id <= TLargeSet::kHigh; ++id)
        if (container.GetRequiredColumns().Contains(id) &&
            std::find(columns.begin(), columns.end(), id) == columns.end())
            return true;
    return false;
}

// Whether the store has a container for the object and every sub-object it would store.
bool CanStoreTree(const Dbstorage::TDBStorageCore& store, const TBasicDataObject& object)
{
    if (!store.FindContainer(object.ObjectType()))
        return false;
    for (int i = 0; i < object.GetChildCount(); ++i) {
        const TBasicDataObject* child = object.GetChild(i);
        // Lists and referential children are passed over; every other child needs a container as
        // well, and so do its own children.
        if (!child->AsList() && !child->Referential() && !CanStoreTree(store, *child))
            return false;
    }
    return true;
}

// Stored trees loaded once for the whole import; an overwritten one is changed in place to what
// was written, so later records compare against the stored state.
class StoredTrees
{
public:
    StoredTrees(Dbstorage::TDBStorageCore& store, int classId) : FStore(store), FClassId(classId) {}

    TBasicDataObject& Get(std::uint32_t id)
    {
        // The map holds pointers, so a reference given out by Get stays valid when later ids make
        // the map grow.
        auto& tree = FTrees[id];
        if (!tree) {
            // A full object, not a bare one, is created so that its children are loaded and can be
            // overwritten too.
            tree = CreateDataObject(FClassId, false);
            tree->SetId(id);
            FStore.RetrieveObjectTree(*tree);
        }
        return *tree;
    }

private:
    Dbstorage::TDBStorageCore& FStore;
    int FClassId;
    std::unordered_map<std::uint32_t, std::unique_ptr<TBasicDataObject>> FTrees;
};

// The ids of the dictionary's stored objects that object duplicates. The dictionary is read up
// to its first entry without an unsigned id.
std::vector<std::uint32_t> StoredDuplicates(const TGlobalContainer* dictionary,
                                            const TGlobalContainer& container,
                                            const TBasicDataObject& object, StoredTrees& trees)
{
    std::vector<std::uint32_t> duplicates;
    // Without a dictionary the loop never runs, and every record then counts as new.
    for (int i = 0; dictionary && i < dictionary->GetCount(); ++i) {
        const TBasicDataObject* entry = dictionary->GetObject(i);
        if (entry->GetPropertyCount() == 0 || entry->GetProperty(0)->GetTypeCode() != kTypeUnsigned)
            break;
        const std::uint32_t id =
            std::uint32_t(LenientTextToInt(entry->GetProperty(0)->GetAsString()));
        // A dictionary entry may name an object that is no longer stored; the container is asked
        // first, so that no tree is loaded for it.
        if (container.FindObject(id) && object.IsDuplicate(trees.Get(id)))
            duplicates.push_back(id);
    }
    return duplicates;
}

// Stores the staged objects as the mode says; the number of objects inserted or overwritten.
int StoreCsvObjects(Dbstorage::TDBStorageCore& store, const TGlobalContainer& container, int mode,
                    const std::vector<std::unique_ptr<TBasicDataObject>>& staged)
{
    int count = 0;
    // The object is inserted before its dictionary entry is made, because entries refer to objects
    // by id.
    const auto insert = [&](TBasicDataObject& object) {
        store.InsertObjectTree(object);
        const int dictionaryParam = 0;
        store.AddToDictionary(object, &dictionaryParam);
        ++count;
    };
    // The old objects go once, before the loop; inside it they would take the records just
    // inserted with them.
    if (mode == cimReplace)
        store.DeleteDictionaryObjects(container.GetClassId());
    const int dictionaryClass = container.GetDictionaryClassId();
    const auto* dictionary = dictionaryClass ? store.FindContainer(dictionaryClass) : nullptr;
    StoredTrees trees(store, container.GetClassId());
    for (const auto& object : staged) {
        if (mode == cimReplace) {
            insert(*object);
            continue;
        }
        const std::vector<std::uint32_t> duplicates =
            StoredDuplicates(dictionary, container, *object, trees);
        // No duplicate: the overwrite mode passes the record by without counting it.
        if (duplicates.empty()) {
            if (mode == cimInsertNew || mode == cimInsertOrOverwrite)
                insert(*object);
        } else if (mode == cimOverwrite || mode == cimInsertOrOverwrite) {
            // One record may match several stored objects. Each is overwritten and counted, so the
            // result can exceed the number of records.
            for (const std::uint32_t id : duplicates) {
                TBasicDataObject& stored = trees.Get(id);
                stored.CopyValues(*object, false, false);
                TSmartColsRange all;
                // Column 0 stands for all columns, so the update is not limited to a few of them.
                all.Include(0);
                stored.SetUpdateColumns(all);
                store.UpdateObjectTree(stored);
                ++count;
            }
        }
    }
    return count;
}

} // namespace

// Checks run from cheap to costly: parameters, class, permission and columns come before the CSV
// is split. Up to the last line nothing is stored, so a refusal leaves the store as it was.
void TDBServerCore::DoImportCsv()
{
    if (!Require({kCsvData, kColumns, kObjectType}))
        return;
    const TCsvFormat format = CsvFormatOf(FRequest);
    // Without a mode the import replaces: the old objects are deleted.
    const int mode =
        FRequest.Exists(kCsvImportMode) ? FRequest.GetInteger(kCsvImportMode) : cimReplace;
    const int classId = FRequest.GetInteger(kObjectType);
    const auto* container = FStore.FindContainer(classId);
    if (!container)
        Refuse(decDbQueryFailed);
    if (!container->GetImportFlag())
        Refuse(decForbidden);
    UIntList columns;
    try {
        SplitUInts(u';', FRequest.GetText(kColumns), columns);
    } catch (const EConvertError&) {
        // Caught here because Dispatch would answer a conversion error with decInvalidParam
        // instead.
        Refuse(decInvalidRequest);
    }
    if (LacksRequiredColumn(*container, columns))
        Refuse(decLacksRequiredColumns);
    // This local copy backs the views in lines, so it must live until the records are read.
    const QByteArray csv = FRequest.GetRaw(kCsvData);
    const std::vector<std::string_view> lines = SplitCsvLines(csv);
    if (lines.size() > std::size_t(kMaxCsvLines))
        Refuse(decTooManyLines);

    // Every record is parsed, converted and checked before the store is touched.
    const auto staged = ReadCsvRecords(classId, columns, lines, format);
    for (const auto& object : staged)
        if (!CanStoreTree(FStore, *object))
            Refuse(decDbQueryFailed);
    // Replies with the number of objects inserted or overwritten.
    ReplyText(QString::number(StoreCsvObjects(FStore, *container, mode, staged)), true);
}

std::vector<std::unique_ptr<TBasicDataObject>>
TDBServerCore::ReadCsvRecords(int classId, const UIntList& columns,
                              const std::vector<std::string_view>& lines, const TCsvFormat& format)
{
    // A bare object is enough to look up where each column's property sits. CsvRecordObject uses
    // these positions on full objects, so both kinds must have their properties in the same order.
    const auto prototype = CreateDataObject(classId, true);
    if (!prototype)
        Refuse(decDbQueryFailed);
    std::vector<int> propertyIndex;
    // A column the class does not have gets a negative index; it still needs a value in each
    // record.
    for (const std::uint32_t id : columns)
        propertyIndex.push_back(prototype->IndexOfProperty(id));

    std::vector<std::unique_ptr<TBasicDataObject>> staged;
    bool first = true;
    // The loop does not advance line itself: the decoder does, since a quoted value can make one
    // record span several lines.
    for (std::size_t line = 0; line < lines.size();) {
        QStringList values;
        for (const std::string& value :
             textcodec::CsvDecodeValues(lines, line, format.FieldSeparator))
            values.append(QString::fromUtf8(value.data(), qsizetype(value.size())));
        // Tested after decoding, so a header that spans several lines is skipped whole.
        if (std::exchange(first, false) && format.HasHeaders)
            continue;
        if (values.isEmpty())
            continue;
        // One short or long record refuses the entire import.
        if (values.size() != qsizetype(columns.size()))
            Refuse(decInvalidColumnCount);
        auto object = CsvRecordObject(classId, columns, propertyIndex, values, format);
        // Of duplicates within the CSV the first is kept and later ones are dropped without an
        // error, in every mode.
        const bool duplicate = std::any_of(staged.begin(), staged.end(), [&](const auto& earlier) {
            return earlier->IsDuplicate(*object);
        });
        if (!duplicate)
            staged.push_back(std::move(object));
    }
    return staged;
}

std::unique_ptr<TBasicDataObject>
TDBServerCore::CsvRecordObject(int classId, const UIntList& columns,
                               const std::vector<int>& propertyIndex, const QStringList& values,
                               const TCsvFormat& format)
{
    // Not tested for null, because ReadCsvRecords has already created an object of this class.
    auto object = CreateDataObject(classId, false);
    BeforeCsvRecord(*object, columns, values, format);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        QString value = values[qsizetype(c)];
        bool handled = false;
        // The hook runs before the column lookup, so it can handle columns that are no property at
        // all. It may change value in place, or set handled to take the column over.
        ConvertCsvValue(*object, columns[c], value, format, handled);
        // Columns skipped here do not reach AfterCsvValue either.
        if (handled || propertyIndex[c] < 0)
            continue;
        TObjectProperty* property = object->GetProperty(propertyIndex[c]);
        const int type = property->GetTypeCode();
        // Dates are brought to year-month-day and the decimal separator becomes a point: 12,50 is
        // set as 12.50.
        if (type == kTypeDate)
            value = DateFromFormat(value, format);
        else if (type == kTypeDouble || type == kTypeCurrency)
            value.replace(QChar::fromLatin1(format.DecimalSeparator), u'.');
        try {
            property->SetAsString(value);
        } catch (const Exception&) {
            // A value the property does not accept refuses the import, not just the record.
            Refuse(decInvalidParam);
        }
        AfterCsvValue(*object, columns[c]);
    }
    AfterCsvRecord(*object, columns);
    return object;
}
