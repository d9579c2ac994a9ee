#pragma once

#include "UnreadableCells.h"

#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// One invoice's metadata as read from a KSeF query or export; the e-invoice import owns the
// sequence the list shows.
struct TKsefInvoiceMetadata
{
    QString InvoiceNumber;
    QString IssueDate;      // "yyyy-mm-dd"
    QString AcceptanceDate; // ISO 8601, UTC
    QString SellerId;
    QString SellerName;
    QString BuyerId;
    QString BuyerName;
    double NetAmount = 0;
    double GrossAmount = 0;
    double VatAmount = 0;
    QString CurrencyCode;
    QString InvoicingMode;
    QString InvoiceType;
    QString KsefNumber;
    // Written by the invoice picker of an import: 1 chosen, 0 not.
    std::uint8_t SelectedForImport = 0;
};

// The rows of the invoice metadata list: the records of the caller's sequence that the filter
// accepts, each with a check box when shown. Refill rebuilds it in one reset.
class Ksef2InvoicesMetadataModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int kColumnCount = 13;

    using Filter = std::function<void(const TKsefInvoiceMetadata& record, bool& accept)>;

    explicit Ksef2InvoicesMetadataModel(QObject* parent = nullptr);

    // Not owned; null shows nothing.
    void SetSource(const std::vector<TKsefInvoiceMetadata>* source) { FSource = source; }
    void SetFilter(Filter filter) { FFilter = std::move(filter); }
    void Refill();
    void Clear();
    void SetCheckboxes(bool value);
    bool Checkboxes() const { return FCheckboxes; }
    void SetAllChecked(bool value);

    const TKsefInvoiceMetadata* Record(int row) const;
    bool IsChecked(int row) const;
    // Column captions from the language, ";"-separated.
    static QStringList Captions();
    // The column weights scaled to sum to 1.
    static const std::array<double, kColumnCount>& ColumnWeights();
    static Qt::Alignment ColumnAlignment(int column);
    // The text of a record in a column.
    static QString ColumnText(const TKsefInvoiceMetadata& record, int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVariant CellData(const QModelIndex& index, int role) const;
    const std::vector<TKsefInvoiceMetadata>* FSource = nullptr;
    Filter FFilter;
    std::vector<const TKsefInvoiceMetadata*> FRows;
    std::vector<bool> FChecked;
    bool FCheckboxes = false;
    TUnreadableCells FCells{*this};
};
