#pragma once

#include "CommonContainer.h"
#include "Exception.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <vector>

class TLargeSet;

namespace Dataexchange {

// An export that the configuration does not allow.
class ECsvExchangeError : public Exception
{
public:
    using Exception::Exception;
};

// Unique ids in the order of their first insertion.
template <typename T> class TOrderedSet
{
public:
    TOrderedSet& Insert(T id)
    {
        if (!Contains(id))
            FItems.push_back(id);
        return *this;
    }
    bool Contains(T id) const
    {
        return std::find(FItems.begin(), FItems.end(), id) != FItems.end();
    }
    int Count() const { return int(FItems.size()); }
    T Get(int index) const { return FItems.at(std::size_t(index)); }
    void Clear() { FItems.clear(); }

private:
    std::vector<T> FItems;
};

class TCsvExchangeUtility;

// One exchangeable object class: which property ids may go into a file, which do and in what
// order, and the select query that lists its objects.
class TCsvExchangeItem
{
public:
    virtual ~TCsvExchangeItem() = default;

    virtual QString FormatFloatValue(double value, char decimalSeparator) const;
    // Appends the class's CSV lines, as bytes of the owner's charset. Nothing when no column is
    // selected; ECsvExchangeError when export is not allowed. Query errors pass through.
    virtual void Export(QByteArrayList& lines);
    virtual void ApplyDecimalSeparator(QString& text) const;
    // One import request with the lines (bytes of the owner's charset); the server's count.
    // The server checks whether the class may be imported.
    virtual int Import(const QByteArrayList& lines);
    virtual bool HasNoSelectedColumns() const { return SelectedColumns.empty(); }
    virtual void SelectColumn(std::uint32_t id);
    virtual void UnselectColumn(std::uint32_t id);
    virtual bool IsColumnSelected(std::uint32_t id) const;
    virtual void SelectAllPossibleColumns();
    virtual void ClearSelectedColumns() { SelectedColumns.clear(); }
    virtual void SelectColumns(const TLargeSet& set);
    virtual void SetQueryParams(const QStringList& list) { QueryParams = list; }

    TCsvExchangeUtility* Owner = nullptr; // not owned
    TOrderedSet<std::uint32_t> PossibleColumns;
    std::vector<std::uint32_t> SelectedColumns;
    std::uint32_t ObjectType = 0;
    bool CanImport = true;
    bool CanExport = true;
    std::uint32_t QueryId = 0;
    QStringList QueryParams;
};

// An exchange configuration: the exchangeable classes and the file format they share.
class TCsvExchangeUtility
{
public:
    virtual ~TCsvExchangeUtility() = default;

    virtual int GetItemCount() const { return Items.Count(); }
    virtual TCsvExchangeItem* GetItem(int index) const { return Items.Item(index); }
    virtual void ClearItems() { Items.Clear(); }
    // Replaces the lines by the <csvcapabilities> XML.
    virtual void WriteCapabilities(QByteArrayList& lines) const;
    // Rebuilds the items from that XML; false, items unchanged, when it is not such a document.
    virtual bool ReadCapabilities(const QByteArrayList& lines);
    virtual void LoadCapabilities();

    // The item is owned by the utility.
    TCsvExchangeItem& AddItem(std::uint32_t objectType);

    CommonContainer<TCsvExchangeItem> Items;
    char FieldSeparator = ',';
    char DecimalSeparator = '.';
    QString DateFormat = QStringLiteral("YYYYMMDD");
    QString TimeFormat;
    QString DateTimeFormat;
    std::uint8_t Charset = 12; // UTF-8
    bool IncludeHeaders = true;
    bool FlattenMultiLineText = true;
    std::uint32_t ImportMode = 1; // 1 replace completely, 2 add new, 3 update, 4 add and update
    bool CapabilitiesLoaded = false;
};

} // namespace Dataexchange
