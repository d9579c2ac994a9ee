#include "CsvExchangeUtility.h"

#include "ColumnRanges.h"
#include "DatabaseClient.h"
#include "DateTime.h"
#include "ExportValueText.h"
#include "IntegerText.h"
#include "SelectQuery.h"
#include "StringUtils.h"
#include "TextcodecCore.h"
#include "XML.h"

#include <memory>
#include <string>
#include <string_view>

using namespace Qt::StringLiterals;

namespace Dataexchange {

namespace {

constexpr std::uint32_t kMaxColumnId = 4096;

// The utility's separators, character set and date patterns as the export rule takes them; an
// empty pattern is the rule's default.
ExportValueText CsvWriter(const TCsvExchangeUtility& format)
{
    CsvExportOptions options;
    options.FieldSeparator = QChar::fromLatin1(format.FieldSeparator);
    options.DecimalSeparator = QChar::fromLatin1(format.DecimalSeparator);
    options.Charset = format.Charset;
    if (!format.DateFormat.isEmpty())
        options.DateFormat = format.DateFormat;
    if (!format.TimeFormat.isEmpty())
        options.TimeFormat = format.TimeFormat;
    options.DateTimeFormat = format.DateTimeFormat;
    return ExportValueText(ExportForm::Csv, options);
}

// The text of a field as the file holds it, by the column's type code. Empty dates and times
// stay empty instead of becoming day zero.
QString FieldText(const TSelectField& field, std::uint32_t type, const TCsvExchangeUtility& format,
                  const TCsvExchangeItem& item, const ExportValueText& csv)
{
    QString text = field.Value();
    switch (type) {
    case 4:
    case 5:
        item.ApplyDecimalSeparator(text);
        return text;
    case 7: {
        const TDateTime value = field.GetAsDateTime();
        return value == 0 ? QString() : csv.DateTime(value);
    }
    case 8:
        return field.GetAsDate() == 0 ? QString() : csv.Date(field.GetAsDateTime());
    case 9: {
        // A time text has no date part, so it is formatted from its own value.
        const TDateTime value = field.GetAsTime();
        return value == 0 ? QString() : csv.Time(value);
    }
    case 10:
        return format.FlattenMultiLineText ? LineBreaksToSpaces(text) : text;
    default:
        return text;
    }
}

std::int32_t LenientCount(QStringView reply)
{
    try {
        return TextToInt(reply);
    } catch (const Exception&) {
        return 0;
    }
}

QString ElementText(const XMLElement* element)
{
    return element ? QString::fromUtf8(element->GetContentText(0)) : QString();
}

std::int64_t ElementInteger(const XMLElement* element)
{
    try {
        return TextToInt64(ElementText(element));
    } catch (const Exception&) {
        return 0;
    }
}

UIntList ElementIds(const XMLElement* element)
{
    UIntList ids;
    try {
        SplitUInts(u';', ElementText(element), ids);
    } catch (const Exception&) {
        ids.clear();
    }
    return ids;
}

// The child of exactly that name.
const XMLElement* Child(const XMLElement& parent, std::string_view name)
{
    for (const auto& child : parent.GetChildren())
        if (child->GetElementName() == name)
            return child.get();
    return nullptr;
}

QByteArray JoinIds(const std::vector<std::uint32_t>& ids)
{
    QByteArray text;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i)
            text += ';';
        text += QByteArray::number(ids[i]);
    }
    return text;
}

} // namespace

QString TCsvExchangeItem::FormatFloatValue(double value, char decimalSeparator) const
{
    return QString::fromLatin1(FloatToCsvText(value, QChar::fromLatin1(decimalSeparator)));
}

void TCsvExchangeItem::ApplyDecimalSeparator(QString& text) const
{
    const char separator = Owner ? Owner->DecimalSeparator : '.';
    if (separator != '.')
        text.replace(u'.', QChar(char16_t(uchar(separator))));
}

void TCsvExchangeItem::Export(QByteArrayList& lines)
{
    if (!CanExport)
        throw ECsvExchangeError(u"Eksport tych danych nie jest dozwolony."_s);
    if (SelectedColumns.empty() || !Owner)
        return;
    const TCsvExchangeUtility& format = *Owner;
    const ExportValueText csv = CsvWriter(format);
    TSelectQuery query;
    query.SetQueryId(QueryId);
    query.SetParams(&QueryParams);
    query.Execute();
    const TSelectResult& result = query.Result();

    if (format.IncludeHeaders) {
        QStringList captions;
        for (const std::uint32_t id : SelectedColumns) {
            const int index = result.FindColumn(id);
            if (index < 0)
                continue;
            QString caption = result.GetColumnAlias(index);
            if (format.FlattenMultiLineText)
                caption = LineBreaksToSpaces(caption);
            captions.append(caption);
        }
        lines.append(csv.Line(captions));
    }
    QStringList values;
    for (int r = 0; r < result.GetRecordCount(); ++r) {
        const TSelectRecord& record = *result.GetRecord(r);
        values.clear();
        for (const std::uint32_t id : SelectedColumns) {
            const TSelectField field = record.FindField(id);
            if (!field)
                continue;
            const std::uint32_t type = result.GetColumnType(field.Index());
            values.append(FieldText(field, type, format, *this, csv));
        }
        lines.append(csv.Line(values));
    }
}

int TCsvExchangeItem::Import(const QByteArrayList& lines)
{
    const TCsvExchangeUtility defaults;
    const TCsvExchangeUtility& format = Owner ? *Owner : defaults;
    const QByteArray data = JoinExportLines(lines);
    const std::u16string text = textcodec::ToUnicode(
        std::string_view(data.constData(), std::size_t(data.size())), format.Charset);

    TDatabaseClient& client = GetDatabaseClient();
    TRequest& request = client.Request();
    request.Clear();
    request.Add("action", u"15"_s);
    request.Add("objecttype", QString::number(ObjectType));
    request.Add("columns", JoinDistinctUInts(SelectedColumns, u';'));
    request.Add("csvfieldseparator", QString(QChar(char16_t(uchar(format.FieldSeparator)))));
    request.Add("csvdecimalseparator", QString(QChar(char16_t(uchar(format.DecimalSeparator)))));
    request.Add("csvdateformat", format.DateFormat);
    request.Add("csvimportmode", QString::number(format.ImportMode));
    if (format.IncludeHeaders)
        request.Add("csvincludesheaders", QString());
    request.Add("csvdata", QString::fromUtf16(text.data(), qsizetype(text.size())));
    return LenientCount(QString::fromUtf8(client.ExecuteText()));
}

void TCsvExchangeItem::SelectColumn(std::uint32_t id)
{
    if (!IsColumnSelected(id))
        SelectedColumns.push_back(id);
}

void TCsvExchangeItem::UnselectColumn(std::uint32_t id)
{
    std::erase(SelectedColumns, id);
}

bool TCsvExchangeItem::IsColumnSelected(std::uint32_t id) const
{
    return std::find(SelectedColumns.begin(), SelectedColumns.end(), id) != SelectedColumns.end();
}

void TCsvExchangeItem::SelectAllPossibleColumns()
{
    SelectedColumns.clear();
    for (std::uint32_t id = 1; id <= kMaxColumnId; ++id)
        if (PossibleColumns.Contains(id))
            SelectedColumns.push_back(id);
}

void TCsvExchangeItem::SelectColumns(const TLargeSet& set)
{
    for (std::uint32_t id = 1; id <= kMaxColumnId; ++id)
        if (set.Contains(id))
            SelectColumn(id);
}

TCsvExchangeItem& TCsvExchangeUtility::AddItem(std::uint32_t objectType)
{
    auto item = std::make_unique<TCsvExchangeItem>();
    item->ObjectType = objectType;
    item->Owner = this;
    return *Items.Item(Items.Add(std::move(item)));
}

void TCsvExchangeUtility::WriteCapabilities(QByteArrayList& lines) const
{
    lines.clear();
    lines.append(R"(<?xml version="1.0" encoding="UTF-8"?>)"_ba);
    lines.append("<csvcapabilities>"_ba);
    for (int i = 0; i < GetItemCount(); ++i) {
        const TCsvExchangeItem& item = *GetItem(i);
        std::vector<std::uint32_t> possible;
        for (int p = 0; p < item.PossibleColumns.Count(); ++p)
            possible.push_back(item.PossibleColumns.Get(p));
        lines.append("\t<object>"_ba);
        lines.append("\t\t<type>" + QByteArray::number(item.ObjectType) + "</type>");
        lines.append("\t\t<import>"_ba + (item.CanImport ? "1" : "0") + "</import>");
        lines.append("\t\t<export>"_ba + (item.CanExport ? "1" : "0") + "</export>");
        lines.append("\t\t<query>" + QByteArray::number(item.QueryId) + "</query>");
        lines.append("\t\t<possiblecolumns>" + JoinIds(possible) + "</possiblecolumns>");
        lines.append("\t\t<selectedcolumns>" + JoinIds(item.SelectedColumns) +
                     "</selectedcolumns>");
        lines.append("\t</object>"_ba);
    }
    lines.append("</csvcapabilities>"_ba);
}

bool TCsvExchangeUtility::ReadCapabilities(const QByteArrayList& lines)
{
    const QByteArray text = lines.join('\n');
    XML document;
    if (!document.Parse(std::string_view(text.constData(), std::size_t(text.size()))).Ok())
        return false;
    const XMLElement* root = document.GetRootElement();
    if (!root || root->GetElementName() != "csvcapabilities")
        return false;
    ClearItems();
    for (const auto& object : root->GetChildren()) {
        if (object->GetElementName() != "object")
            continue;
        const auto type = std::uint32_t(ElementInteger(Child(*object, "type")));
        const auto query = std::uint32_t(ElementInteger(Child(*object, "query")));
        const UIntList possible = ElementIds(Child(*object, "possiblecolumns"));
        if (type == 0 || query == 0 || possible.empty())
            continue;
        TCsvExchangeItem& item = AddItem(type);
        item.CanImport = ElementInteger(Child(*object, "import")) != 0;
        item.CanExport = ElementInteger(Child(*object, "export")) != 0;
        item.QueryId = query;
        for (const std::uint32_t id : possible)
            item.PossibleColumns.Insert(id);
        for (const std::uint32_t id : ElementIds(Child(*object, "selectedcolumns")))
            item.SelectColumn(id);
    }
    CapabilitiesLoaded = true;
    return true;
}

void TCsvExchangeUtility::LoadCapabilities()
{
    if (CapabilitiesLoaded)
        return;
    TDatabaseClient& client = GetDatabaseClient();
    client.Request().Clear();
    client.Request().Add("action", u"21"_s);
    QByteArrayList lines;
    client.ExecuteLines(lines);
    ReadCapabilities(lines);
}

} // namespace Dataexchange
