// The CSV import action of the request handler.
#include "DBServerCore.h"

#include "DatabaseClientConst.h"
#include "StringUtils.h"
#include "DBStorageCore.h"
#include "ObjectFactory.h"
#include "Properties.h"
#include "TextcodecCore.h"

#include <string_view>
#include <unordered_map>

using namespace Qt::StringLiterals;
using namespace Databaseclientconst;
using Dbstorage::EStorageError;

namespace {

constexpr int kTypeUnsigned = 3;
constexpr int kTypeDouble = 4;
constexpr int kTypeCurrency = 5;
constexpr int kTypeDate = 8;

enum TCsvImportMode { cimReplace = 1, cimInsertNew = 2, cimOverwrite = 3, cimInsertOrOverwrite = 4 };

char FirstCharOr(const QByteArray& value, char fallback)
{
    return value.isEmpty() ? fallback : value.at(0);
}

QString DateFromFormat(const QString& value, const TCsvFormat& format)
{
    return value.mid(format.YearPos - 1, format.YearLength) + u'-' + value.mid(format.MonthPos - 1, 2)
           + u'-' + value.mid(format.DayPos - 1, 2);
}

// Whether the store has a container for the object and every sub-object it would store.
bool CanStoreTree(const Dbstorage::TDBStorageCore& store, const TBasicDataObject& object)
{
    if (!store.FindContainer(object.ObjectType()))
        return false;
    for (int i = 0; i < object.GetChildCount(); ++i) {
        const TBasicDataObject* child = object.GetChild(i);
        if (!child->AsList() && !child->Referential() && !CanStoreTree(store, *child))
            return false;
    }
    return true;
}

} // namespace

void TDBServerCore::DoImportCsv()
{
    if (!Require({kCsvData, kColumns, kObjectType}))
        return;
    TCsvFormat format;
    format.FieldSeparator = FirstCharOr(FRequest.GetRaw(kCsvFieldSeparator), ',');
    format.DecimalSeparator = FirstCharOr(FRequest.GetRaw(kCsvDecimalSeparator), ',');
    format.HasHeaders = FRequest.Exists(kCsvIncludesHeaders);
    QString dateFormat = FRequest.GetText(kCsvDateFormat).toUpper();
    if (dateFormat.isEmpty())
        dateFormat = u"YYYY-MM-DD"_s;
    format.YearPos = int(dateFormat.indexOf(u"YY"_s)) + 1;
    format.MonthPos = int(dateFormat.indexOf(u"MM"_s)) + 1;
    format.DayPos = int(dateFormat.indexOf(u"DD"_s)) + 1;
    format.YearLength = dateFormat.contains(u"YYYY"_s) ? 4 : 2;
    const int mode = FRequest.Exists(kCsvImportMode) ? FRequest.GetInteger(kCsvImportMode)
                                                     : cimReplace;

    const int classId = FRequest.GetInteger(kObjectType);
    const auto* container = FStore.FindContainer(classId);
    if (!container) {
        ReplyError(decDbQueryFailed);
        return;
    }
    if (!container->GetImportFlag()) {
        ReplyError(decForbidden);
        return;
    }
    UIntList columns;
    try {
        SplitUInts(u';', FRequest.GetText(kColumns), columns);
    } catch (const EConvertError&) {
        ReplyError(decInvalidRequest);
        return;
    }
    for (unsigned id = 1; id <= TLargeSet::kHigh; ++id)
        if (container->GetRequiredColumns().Contains(id)
            && std::find(columns.begin(), columns.end(), id) == columns.end()) {
            ReplyError(decLacksRequiredColumns);
            return;
        }
    // Lines end only at CR LF: a lone CR or LF stays inside its line.
    const QByteArray csv = FRequest.GetRaw(kCsvData);
    std::vector<std::string_view> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < csv.size(); ++i)
        if (csv[i] == '\n' && i > 0 && csv[i - 1] == '\r') {
            lines.emplace_back(csv.constData() + start, std::size_t(i - 1 - start));
            start = i + 1;
        }
    lines.emplace_back(csv.constData() + start, std::size_t(csv.size() - start));
    if (lines.size() > std::size_t(kMaxCsvLines)) {
        ReplyError(decTooManyLines);
        return;
    }

    const auto prototype = CreateDataObject(classId, true);
    if (!prototype) {
        ReplyError(decDbQueryFailed);
        return;
    }
    std::vector<int> propertyIndex;
    for (const std::uint32_t id : columns)
        propertyIndex.push_back(prototype->IndexOfProperty(id));

    // Every record is parsed, converted and checked before the store is touched.
    std::vector<std::unique_ptr<TBasicDataObject>> staged;
    bool first = true;
    for (std::size_t line = 0; line < lines.size();) {
        QStringList values;
        for (const std::string& value : textcodec::CsvDecodeValues(lines, line, format.FieldSeparator))
            values.append(QString::fromUtf8(value.data(), qsizetype(value.size())));
        if (std::exchange(first, false) && format.HasHeaders)
            continue;
        if (values.isEmpty())
            continue;
        if (values.size() != qsizetype(columns.size())) {
            ReplyError(decInvalidColumnCount);
            return;
        }
        auto object = CreateDataObject(classId, false);
        BeforeCsvRecord(*object, columns, values, format);
        for (std::size_t c = 0; c < columns.size(); ++c) {
            QString value = values[qsizetype(c)];
            bool handled = false;
            ConvertCsvValue(*object, columns[c], value, format, handled);
            if (handled || propertyIndex[c] < 0)
                continue;
            TObjectProperty* property = object->GetProperty(propertyIndex[c]);
            const int type = property->GetTypeCode();
            if (type == kTypeDate)
                value = DateFromFormat(value, format);
            else if (type == kTypeDouble || type == kTypeCurrency)
                value.replace(QChar::fromLatin1(format.DecimalSeparator), u'.');
            try {
                property->SetAsString(value);
            } catch (const Exception&) {
                ReplyError(decInvalidParam);
                return;
            }
            AfterCsvValue(*object, columns[c]);
        }
        AfterCsvRecord(*object, columns);
        const bool duplicate = std::any_of(staged.begin(), staged.end(), [&](const auto& earlier) {
            return earlier->IsDuplicate(*object);
        });
        if (!duplicate)
            staged.push_back(std::move(object));
    }
    for (const auto& object : staged)
        if (!CanStoreTree(FStore, *object)) {
            ReplyError(decDbQueryFailed);
            return;
        }

    int count = 0;
    const auto store = [&](TBasicDataObject& object) {
        FStore.InsertObjectTree(object);
        const int dictionaryParam = 0;
        FStore.AddToDictionary(object, &dictionaryParam);
        ++count;
    };
    if (mode == cimReplace)
        FStore.DeleteDictionaryObjects(classId);
    const int dictionaryClass = container->GetDictionaryClassId();
    const auto* dictionary = dictionaryClass ? FStore.FindContainer(dictionaryClass) : nullptr;
    // Stored trees loaded once for the whole import; an overwritten one is replaced by what was
    // written, so later records compare against the stored state.
    std::unordered_map<std::uint32_t, std::unique_ptr<TBasicDataObject>> loaded;
    const auto storedTree = [&](std::uint32_t id) -> TBasicDataObject& {
        auto& tree = loaded[id];
        if (!tree) {
            tree = CreateDataObject(classId, false);
            tree->SetId(id);
            FStore.RetrieveObjectTree(*tree);
        }
        return *tree;
    };
    for (const auto& object : staged) {
        if (mode == cimReplace) {
            store(*object);
            continue;
        }
        std::vector<std::uint32_t> duplicates;
        for (int i = 0; dictionary && i < dictionary->GetCount(); ++i) {
            const TBasicDataObject* entry = dictionary->GetObject(i);
            if (entry->GetPropertyCount() == 0 || entry->GetProperty(0)->GetTypeCode() != kTypeUnsigned)
                break;
            const std::uint32_t id = std::uint32_t(LenientTextToInt(entry->GetProperty(0)->GetAsString()));
            if (container->FindObject(id) && object->IsDuplicate(storedTree(id)))
                duplicates.push_back(id);
        }
        if (duplicates.empty()) {
            if (mode == cimInsertNew || mode == cimInsertOrOverwrite)
                store(*object);
        } else if (mode == cimOverwrite || mode == cimInsertOrOverwrite) {
            for (const std::uint32_t id : duplicates) {
                TBasicDataObject& stored = storedTree(id);
                stored.CopyValues(*object, false, false);
                TSmartColsRange all;
                all.Include(0);
                stored.SetUpdateColumns(all);
                FStore.UpdateObjectTree(stored);
                ++count;
            }
        }
    }
    ReplyText(QString::number(count), true);
}
