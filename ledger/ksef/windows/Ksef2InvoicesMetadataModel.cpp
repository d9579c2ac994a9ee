#include "Ksef2InvoicesMetadataModel.h"

#include "Currency.h"
#include "DateTime.h"
#include "DateTimeFormat.h"
#include "DateUtils.h"
#include "GuiLingo.h"
#include "NumberUtils.h"

#include <cmath>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

constexpr double kWeights[Ksef2InvoicesMetadataModel::kColumnCount] = {
    0.13, 0.10, 0.18, 0.15, 0.11, 0.15, 0.11, 0.09, 0.09, 0.09, 0.08, 0.08, 0.08};

enum class Align
{
    Left,
    Centre,
    Right
};
constexpr Align kAlignments[Ksef2InvoicesMetadataModel::kColumnCount] = {
    Align::Left,   Align::Centre, Align::Centre, Align::Left,  Align::Left,
    Align::Left,   Align::Left,   Align::Right,  Align::Right, Align::Right,
    Align::Centre, Align::Centre, Align::Centre};

const char16_t* const kCaptions =
    u"Nr faktury;Data wystawienia;Data KSeF;Sprzedawca;Id sprzedawcy;Nabywca;Id nabywcy;Netto;"
    u"VAT;Brutto;Waluta;Typ;Tryb;";

// The date of a "yyyy-mm-dd" text; day 0 for anything else.
TDateTime IsoTextToDate(const QString& text)
{
    const QString day = text.trimmed().left(10);
    TDateTime value = 0;
    if (day.size() != 10 || day[4] != u'-' || day[7] != u'-')
        return 0;
    bool y = false, m = false, d = false;
    if (!TryEncodeDate(day.left(4).toInt(&y), day.mid(5, 2).toInt(&m), day.mid(8, 2).toInt(&d),
                       value) ||
        !y || !m || !d)
        return 0;
    return value;
}

QString Amount(double value)
{
    return FloatToText(value, 2, true, false);
}

} // namespace

Ksef2InvoicesMetadataModel::Ksef2InvoicesMetadataModel(QObject* parent)
    : QAbstractTableModel(parent)
{}

const std::array<double, Ksef2InvoicesMetadataModel::kColumnCount>&
Ksef2InvoicesMetadataModel::ColumnWeights()
{
    static const std::array<double, kColumnCount> weights = [] {
        std::array<double, kColumnCount> w{};
        const double total = std::accumulate(std::begin(kWeights), std::end(kWeights), 0.0);
        for (int i = 0; i < kColumnCount; ++i)
            w[i] = kWeights[i] / total;
        return w;
    }();
    return weights;
}

Qt::Alignment Ksef2InvoicesMetadataModel::ColumnAlignment(int column)
{
    switch (kAlignments[column]) {
    case Align::Centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case Align::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

QStringList Ksef2InvoicesMetadataModel::Captions()
{
    QString list = GTL_LngStrW("KSEF2INVOICESMETADATAFRAME", "InvoicesMetadataListView");
    if (list.isEmpty())
        list = QString::fromUtf16(kCaptions);
    QStringList captions = list.split(u';');
    captions.resize(kColumnCount);
    for (QString& c : captions)
        c = c.trimmed();
    return captions;
}

QString Ksef2InvoicesMetadataModel::ColumnText(const TKsefInvoiceMetadata& r, int column)
{
    switch (column) {
    case 0:
        return r.InvoiceNumber;
    case 1:
        return DateToStr(IsoTextToDate(r.IssueDate), FormatSettingsFromLocale());
    case 2: {
        TDateTime accepted = 0;
        if (!TryIsoTextToDateTime(r.AcceptanceDate, accepted))
            accepted = 0;
        return DateTimeToStr(accepted, FormatSettingsFromLocale()) + u" UTC"_s;
    }
    case 3:
        return r.SellerName;
    case 4:
        return r.SellerId;
    case 5:
        return r.BuyerName;
    case 6:
        return r.BuyerId;
    case 7:
        return Amount(r.NetAmount);
    case 8:
        return Amount(r.VatAmount);
    case 9:
        return Amount(r.GrossAmount);
    case 10:
        return r.CurrencyCode;
    case 11:
        return r.InvoiceType;
    case 12:
        return r.InvoicingMode;
    default:
        return {};
    }
}

void Ksef2InvoicesMetadataModel::Refill()
{
    if (!FSource)
        return;
    beginResetModel();
    FRows.clear();
    for (const TKsefInvoiceMetadata& record : *FSource) {
        bool accept = true;
        if (FFilter)
            FFilter(record, accept);
        if (accept)
            FRows.push_back(&record);
    }
    FChecked.assign(FRows.size(), false);
    endResetModel();
}

void Ksef2InvoicesMetadataModel::Clear()
{
    beginResetModel();
    FRows.clear();
    FChecked.clear();
    endResetModel();
}

void Ksef2InvoicesMetadataModel::SetCheckboxes(bool value)
{
    beginResetModel();
    FCheckboxes = value;
    endResetModel();
}

void Ksef2InvoicesMetadataModel::SetAllChecked(bool value)
{
    FChecked.assign(FRows.size(), value);
    if (!FRows.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::CheckStateRole});
}

const TKsefInvoiceMetadata* Ksef2InvoicesMetadataModel::Record(int row) const
{
    return row >= 0 && row < rowCount() ? FRows[row] : nullptr;
}

bool Ksef2InvoicesMetadataModel::IsChecked(int row) const
{
    return row >= 0 && row < rowCount() && FChecked[row];
}

int Ksef2InvoicesMetadataModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(FRows.size());
}

int Ksef2InvoicesMetadataModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant Ksef2InvoicesMetadataModel::data(const QModelIndex& index, int role) const
{
    return FCells.Read(role, [&] { return CellData(index, role); });
}

QVariant Ksef2InvoicesMetadataModel::CellData(const QModelIndex& index, int role) const
{
    const TKsefInvoiceMetadata* record = Record(index.row());
    if (!record || index.column() < 0 || index.column() >= kColumnCount)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return ColumnText(*record, index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(ColumnAlignment(index.column()));
    case Qt::CheckStateRole:
        if (FCheckboxes && index.column() == 0)
            return FChecked[index.row()] ? Qt::Checked : Qt::Unchecked;
        return {};
    default:
        return {};
    }
}

bool Ksef2InvoicesMetadataModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole || !FCheckboxes || index.column() != 0 || !Record(index.row()))
        return false;
    FChecked[index.row()] = value.value<Qt::CheckState>() == Qt::Checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags Ksef2InvoicesMetadataModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (FCheckboxes && index.column() == 0)
        result |= Qt::ItemIsUserCheckable;
    return result;
}

QVariant Ksef2InvoicesMetadataModel::headerData(int section, Qt::Orientation orientation,
                                                int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return Captions().value(section);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(ColumnAlignment(section));
    return {};
}
