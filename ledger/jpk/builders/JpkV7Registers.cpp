#include "JpkV7Registers.h"

#include "BookItem.h"
#include "CodeLists.h"
#include "Customer.h"
#include "EwBookItem.h"
#include "VatRecord.h"

using namespace Lgdataspace;

namespace {

// The entry that owns a VAT record, with what the rows take from it.
struct Owner
{
    const TCustomer* Customer = nullptr;
    bool UndefinedCustomer = false;
    QString DocumentNo;
    QString KsefNo;
};

Owner OwnerOf(const TVatRecord& record)
{
    if (const TBookItem* entry = record.GetBookItem())
        return {entry->CustomerObject, entry->UndefinedCustomer.GetValue(),
                entry->DocumentSeqNo.GetAsString(), entry->KsefNo.GetAsString()};
    if (const TEwBookItem* entry = record.GetEwBookItem())
        return {entry->CustomerObject, entry->UndefinedCustomer.GetValue(),
                entry->DocumentSeqNo.GetAsString(), entry->KsefNo.GetAsString()};
    return {};
}

struct Party
{
    QString Country;
    QString Id = QStringLiteral("BRAK");
    QString Name = QStringLiteral("BRAK");
    QString DocumentNo = QStringLiteral("BRAK");
};

Party PartyOf(const Owner& owner, bool takeCustomer)
{
    Party party;
    if (takeCustomer && owner.Customer) {
        QString country;
        QString number;
        if (SplitJpkV7VatId(owner.Customer->VatId.GetAsString(), country, number)) {
            party.Country = country;
            party.Id = number;
        }
        const QString name = TrimJpkV7Text(owner.Customer->Name.GetAsString());
        if (!name.isEmpty())
            party.Name = name;
    }
    const QString document = TrimJpkV7Text(owner.DocumentNo);
    if (!document.isEmpty())
        party.DocumentNo = document;
    return party;
}

std::uint32_t FirstOtherBit(std::uint32_t special)
{
    for (std::uint32_t bit : kJpkV7OtherBits)
        if (special & bit)
            return bit;
    return 0;
}

bool Applies(const JpkV7Contribution& c, std::uint32_t qualification, unsigned versions,
             double rate, std::uint32_t special, std::uint32_t firstOther)
{
    if (c.Qualification != qualification || (c.Versions & versions) == 0)
        return false;
    if (c.RateCount > 0 && rate != c.Rates[0] && (c.RateCount < 2 || rate != c.Rates[1]))
        return false;
    if ((special & c.Required) != c.Required || (special & c.Forbidden) != 0)
        return false;
    return c.First == 0 || c.First == firstOther;
}

} // namespace

std::int64_t JpkV7WholeZloty(Currency amount)
{
    const std::int64_t raw = amount.Raw();
    const std::int64_t magnitude = raw < 0 ? -raw : raw;
    const std::int64_t whole =
        magnitude / Currency::kScale + (magnitude % Currency::kScale >= Currency::kScale / 2);
    return raw < 0 ? -whole : whole;
}

QString TrimJpkV7Text(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 32)
        --end;
    return text.mid(begin, end - begin);
}

bool SplitJpkV7VatId(const QString& vatId, QString& country, QString& number)
{
    if (TrimJpkV7Text(vatId).isEmpty())
        return false;
    QString kept;
    for (QChar c : vatId)
        if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
            kept += c;
    const auto letter = [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    };
    country.clear();
    if (kept.size() >= 2 && letter(kept.at(0)) && letter(kept.at(1))) {
        country = kept.left(2);
        kept = kept.mid(2);
    }
    number = kept;
    return true;
}

void AddJpkV7Record(const TVatRecord& record, bool reported, unsigned versions,
                    JpkV7Registers& registers)
{
    using jpkv7::kContributions, jpkv7::kSaleFp, jpkv7::kSaleMargin, jpkv7::kPurchaseMargin,
        jpkv7::kSaleBadDebt, jpkv7::kSaleBadDebtPaid, jpkv7::kSaleRo, jpkv7::kSaleInternal,
        jpkv7::kPurchaseMk, jpkv7::kPurchaseInternal, jpkv7::kPurchaseVatRr, jpkv7::kPurchaseMpp,
        jpkv7::kPurchaseImport;
    const std::uint32_t qualification = record.VatQualification.GetValue();
    const bool salesSide = record.IsInSalesSettlement();
    // Exempt related sales take away the input tax only; the output side of an acquisition or
    // import stays due.
    const bool purchaseSide = record.IsInPurchaseSettlement() &&
                              !(IsPurchaseVatQualification(std::int32_t(qualification)) &&
                                record.VatSalesType.GetValue() == 2);
    if ((!salesSide && !purchaseSide) || !record.Items)
        return;

    const std::uint32_t saleMarkers = record.SalesDocumentOptions.GetValue();
    const std::uint32_t purchaseMarkers = record.PurchaseDocumentOptions.GetValue();
    const bool fp = saleMarkers & kSaleFp;
    const bool marginSale = saleMarkers & kSaleMargin;
    const bool marginPurchase = purchaseMarkers & kPurchaseMargin;
    const std::uint32_t special = record.SpecialVatQualifications.GetValue();
    const std::uint32_t firstOther = FirstOtherBit(special);

    JpkV7SalesRecord sales;
    JpkV7PurchaseRecord purchase;
    bool hasSales = false;
    bool hasPurchase = false;
    auto& sums = registers.Sums;
    const TVatItemsList& items = *record.Items;
    for (int i = 0; i < items.GetCount(); ++i) {
        const TVatItem* item = items.GetItem(i);
        if (!item || item->Deleted())
            continue;
        const Currency net = item->NetValue.GetValue();
        const Currency tax = item->TaxAmount.GetValue();
        const double rate = item->TaxRate.GetValue();
        for (const JpkV7Contribution& c : kContributions) {
            if (!Applies(c, qualification, versions, rate, special, firstOther))
                continue;
            const Currency amount = c.Amount == JpkV7Amount::Net ? net : tax;
            if (c.Side == JpkV7Side::Sales) {
                if (!salesSide)
                    continue;
                hasSales = true;
                if (c.Field == 0)
                    continue;
                const std::size_t sum = std::size_t(JpkV7SumIndex(c.Field));
                const std::size_t field = std::size_t(JpkV7AmountIndex(c.Field));
                if (c.Field == 360) {
                    // The reduction follows the invoice kind only, not the margin.
                    if (fp)
                        continue;
                    sums[sum] += amount;
                    if (reported) {
                        sales.Amounts[field] += amount;
                        registers.SalesTax -= amount;
                    }
                    continue;
                }
                sales.Amounts[field] += amount;
                if (reported && !fp && c.Control != 0)
                    registers.SalesTax += c.Control > 0 ? amount : -amount;
                if (!fp && !(marginSale && net < Currency()))
                    sums[sum] += amount;
            } else {
                if (!purchaseSide)
                    continue;
                hasPurchase = true;
                const int field = c.Field - 40;
                if (marginPurchase || field < 0 || field >= kJpkV7PurchaseMargin)
                    continue;
                purchase.Amounts[std::size_t(field)] += amount;
                if (reported && c.Control > 0)
                    registers.PurchaseTax += amount;
                sums[std::size_t(JpkV7SumIndex(c.Field))] += amount;
            }
        }
    }

    const Owner owner = OwnerOf(record);
    if (hasSales && (saleMarkers & kSaleBadDebt)) {
        // A correction of a bad debt belongs to the declaration of the quarter whatever month
        // of it the record is dated in.
        sums[std::size_t(JpkV7SumIndex(68))] += items.GetNetTotal();
        sums[std::size_t(JpkV7SumIndex(69))] += items.GetTaxTotal();
    }
    if (hasSales && reported) {
        const Party party = PartyOf(owner, !owner.UndefinedCustomer);
        sales.Lp = std::uint32_t(registers.Sales.size() + 1);
        sales.CountryCode = party.Country;
        sales.ContractorId = party.Id;
        sales.ContractorName = party.Name;
        sales.DocumentNo = party.DocumentNo;
        sales.IssueDate = record.InvoiceDate.GetValue();
        sales.SaleDate = record.DateOfSale.GetValue();
        sales.GtuCodes = record.ProductGroups.GetValue();
        sales.Procedures = record.Procedures.GetValue();
        if (saleMarkers & kSaleFp)
            sales.DocumentType = QStringLiteral("FP");
        else if (saleMarkers & kSaleRo)
            sales.DocumentType = QStringLiteral("RO");
        else if (saleMarkers & kSaleInternal)
            sales.DocumentType = QStringLiteral("WEW");
        if (saleMarkers & (kSaleBadDebt | kSaleBadDebtPaid)) {
            sales.BaseCorrection = true;
            if (saleMarkers & kSaleBadDebt)
                sales.PaymentDueDate = record.Corr89A1MaturityDate.GetValue();
            else
                sales.PaymentDate = record.Corr89A4PaidDate.GetValue();
        }
        if (marginSale)
            sales.Amounts[kJpkV7SalesMargin] = items.GetGrossTotal();
        sales.KsefDocumentKind = record.VatDocumentType.GetValue();
        sales.KsefNo = owner.KsefNo;
        registers.Sales.push_back(std::move(sales));
    }
    if (hasPurchase && reported) {
        const Party party = PartyOf(owner, true);
        purchase.Lp = std::uint32_t(registers.Purchases.size() + 1);
        purchase.CountryCode = party.Country;
        purchase.ContractorId = party.Id;
        purchase.ContractorName = party.Name;
        purchase.DocumentNo = party.DocumentNo;
        purchase.DocumentDate = record.InvoiceDate.GetValue();
        purchase.ReceptionDate = record.ReceptionDate.GetValue();
        if (purchaseMarkers & kPurchaseMk)
            purchase.DocumentType = QStringLiteral("MK");
        else if (purchaseMarkers & kPurchaseInternal)
            purchase.DocumentType = QStringLiteral("WEW");
        else if (purchaseMarkers & kPurchaseVatRr)
            purchase.DocumentType = QStringLiteral("VAT_RR");
        purchase.Mpp = purchaseMarkers & kPurchaseMpp;
        purchase.Imp = purchaseMarkers & kPurchaseImport;
        if (marginPurchase)
            purchase.Amounts[kJpkV7PurchaseMargin] = items.GetGrossTotal();
        purchase.KsefDocumentKind = record.VatDocumentType.GetValue();
        purchase.KsefNo = owner.KsefNo;
        registers.Purchases.push_back(std::move(purchase));
    }
}
