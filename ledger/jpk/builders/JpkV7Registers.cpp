/*
 * Turns one VAT record at a time into at most one sales row and one purchase row, and adds its
 * amounts to running totals. AddJpkV7Record tests each VAT line against the contribution table,
 * which decides the side, the field and the sign, then completes the rows with data from the
 * owning entry and its customer. All results gather in the caller's JpkV7Registers, so row numbers
 * follow the order of the calls. Declaration sums take in every record passed, while rows and
 * control totals take in just the reported ones.
 */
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
    // Borrowed from the entry; null when the entry has no customer.
    const TCustomer* Customer = nullptr;
    bool UndefinedCustomer = false;
    QString DocumentNo;
    QString KsefNo;
};

// A record belongs to a book entry or to a lump-sum entry. With neither, the empty Owner makes
// PartyOf fall back to BRAK throughout.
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

// BRAK is what a row shows when a text is missing, while a missing country stays empty so that its
// element can be left out.
struct Party
{
    QString Country;
    QString Id = QStringLiteral("BRAK");
    QString Name = QStringLiteral("BRAK");
    QString DocumentNo = QStringLiteral("BRAK");
};

// Without takeCustomer or a customer, Id and Name keep BRAK; the document number is filled in
// either way. Sales pass false for an undefined customer, purchases always pass true.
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

// The document type a row names: that of the first of its markers listed.
constexpr VatMarkerCode<SalesDocumentMarker> kSaleDocumentTypes[] = {
    {SalesDocumentMarker::Fp, "FP"},
    {SalesDocumentMarker::Ro, "RO"},
    {SalesDocumentMarker::Wew, "WEW"},
};
constexpr VatMarkerCode<PurchaseDocumentMarker> kPurchaseDocumentTypes[] = {
    {PurchaseDocumentMarker::Mk, "MK"},
    {PurchaseDocumentMarker::Wew, "WEW"},
    {PurchaseDocumentMarker::VatRr, "VAT_RR"},
};

template <VatBitEnum E, std::size_t N>
QString DocumentTypeOf(VatBits<E> markers, const VatMarkerCode<E> (&types)[N])
{
    // Table order decides when several markers are set: a sale marked both Ro and Fp is "FP". No
    // match gives an empty text, and the element is then left out.
    for (const VatMarkerCode<E>& type : types)
        if (markers.Has(type.Bit))
            return QString::fromLatin1(type.Code);
    return {};
}

// What a sales row and a purchase row take alike from the record and its entry.
template <typename Row>
void FillCommon(Row& row, std::size_t lp, const Party& party, const TVatRecord& record,
                const Owner& owner)
{
    row.Lp = std::uint32_t(lp);
    row.CountryCode = party.Country;
    row.ContractorId = party.Id;
    row.ContractorName = party.Name;
    row.DocumentNo = party.DocumentNo;
    // The kind comes from the VAT record but the number from its entry; ChooseKsef weighs the two
    // together.
    row.KsefDocumentKind = record.VatDocumentType.GetValue();
    row.KsefNo = owner.KsefNo;
}

} // namespace

// Halves move away from zero on both sides: 12.50 gives 13, -12.50 gives -13 and 12.49 gives 12.
std::int64_t JpkV7WholeZloty(Currency amount)
{
    return amount.Units(0, AmountRounding::HalfAwayFromZero);
}

QString TrimJpkV7Text(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Code 32 and below covers spaces, tabs and line breaks, but not the no-break space (160). For
    // a blank text, begin meets end and the result is empty.
    while (begin < end && text.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 32)
        --end;
    return text.mid(begin, end - begin);
}

// Gives false for a blank text and then leaves both outputs alone, so a caller can keep its
// defaults. Otherwise it drops all but ASCII letters and digits before splitting: "DE 123-456"
// gives "DE" and "123456".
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
    // Both leading characters must be letters: "X12345" keeps its X in the number and has no
    // country. Letter case is kept.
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
    using SD = SalesDocumentMarker;
    using PD = PurchaseDocumentMarker;
    const VatQualificationCode qualification = record.Qualification();
    const bool salesSide = record.IsInSalesSettlement();
    // Exempt related sales take away the input tax only; the output side of an acquisition or
    // import stays due.
    const bool purchaseSide =
        record.IsInPurchaseSettlement() && !(IsPurchaseVatQualification(qualification) &&
                                             record.RelatedSalesKind() == RelatedSales::Exempt);
    // A record in neither settlement, or without lines, adds nothing and uses up no row number.
    if ((!salesSide && !purchaseSide) || !record.Items)
        return;

    const VatBits<SD> saleMarkers = record.SalesMarkers();
    const VatBits<PD> purchaseMarkers = record.PurchaseMarkers();
    const bool fp = saleMarkers.Has(SD::Fp);
    const bool marginSale = saleMarkers.Has(SD::Margin);
    const bool marginPurchase = purchaseMarkers.Has(PD::Margin);
    const SpecialQualifications special = record.Specials();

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
        // Every matching contribution applies, not just the first: a Kraj line at rate 0 with
        // Art129Supply adds its net to both 13 and 14, and a Wnt line can feed both sides.
        for (const JpkV7Contribution& c : jpkv7::kContributions) {
            if ((c.Versions & versions) == 0 || !c.Condition.Holds(qualification, rate, special))
                continue;
            const Currency amount = c.Amount == JpkV7Amount::Net ? net : tax;
            if (c.Side == JpkV7Side::Sales) {
                if (!salesSide)
                    continue;
                // Set before the field is looked at, so a Kraj line at a rate without its own
                // field still gives a sales row.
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
                // A sale marked Fp shows its amounts in the row but stays out of both totals. For
                // net 100 and tax 23 at rate 23, K_19 and K_20 are filled while SalesTax, P_19 and
                // P_20 do not move; without the marker, SalesTax and P_20 grow by 23 and P_19 by
                // 100.
                sales.Amounts[field] += amount;
                // The sign acts on the control total only: a tax of 500 in field 35 is stored as
                // +500 and lowers SalesTax by 500.
                if (reported && !fp && c.Control != 0)
                    registers.SalesTax += c.Control > 0 ? amount : -amount;
                // For a margin sale, a line with negative net is kept out of the declaration sums,
                // its tax included; the test looks at net whichever amount is being added.
                if (!fp && !(marginSale && net < Currency()))
                    sums[sum] += amount;
            } else {
                if (!purchaseSide)
                    continue;
                hasPurchase = true;
                // Slots 0 to 7 are K_40 to K_47. A margin purchase still gets its row, but its
                // lines add to no field and no total.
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
    // Uses the totals of the whole record, and does not depend on reported.
    if (hasSales && saleMarkers.Has(SD::Corr89A1)) {
        // A correction of a bad debt belongs to the declaration of the quarter whatever month
        // of it the record is dated in.
        sums[std::size_t(JpkV7SumIndex(68))] += items.GetNetTotal();
        sums[std::size_t(JpkV7SumIndex(69))] += items.GetTaxTotal();
    }
    if (hasSales && reported) {
        // The number is the count before this row is added, plus one, so rows run from 1 without
        // gaps.
        FillCommon(sales, registers.Sales.size() + 1, PartyOf(owner, !owner.UndefinedCustomer),
                   record, owner);
        sales.IssueDate = record.InvoiceDate.GetValue();
        sales.SaleDate = record.DateOfSale.GetValue();
        sales.GtuCodes = record.ProductGroups.GetValue();
        sales.Procedures = record.Procedures.GetValue();
        sales.DocumentType = DocumentTypeOf(saleMarkers, kSaleDocumentTypes);
        if (saleMarkers.HasAny(SD::Corr89A1 | SD::Corr89A4)) {
            sales.BaseCorrection = true;
            // When both corrections are marked, Corr89A1 wins and the paid date is not taken.
            if (saleMarkers.Has(SD::Corr89A1))
                sales.PaymentDueDate = record.Corr89A1MaturityDate.GetValue();
            else
                sales.PaymentDate = record.Corr89A4PaidDate.GetValue();
        }
        // The gross total joins the K_ amounts already gathered; unlike a purchase, a margin sale
        // keeps those too.
        if (marginSale)
            sales.Amounts[kJpkV7SalesMargin] = items.GetGrossTotal();
        registers.Sales.push_back(std::move(sales));
    }
    if (hasPurchase && reported) {
        // Numbered on its own, so a record that gives both rows can have different numbers in the
        // two lists.
        FillCommon(purchase, registers.Purchases.size() + 1, PartyOf(owner, true), record, owner);
        purchase.DocumentDate = record.InvoiceDate.GetValue();
        purchase.ReceptionDate = record.ReceptionDate.GetValue();
        purchase.DocumentType = DocumentTypeOf(purchaseMarkers, kPurchaseDocumentTypes);
        purchase.Mpp = purchaseMarkers.Has(PD::Mpp);
        purchase.Imp = purchaseMarkers.Has(PD::Imp);
        if (marginPurchase)
            purchase.Amounts[kJpkV7PurchaseMargin] = items.GetGrossTotal();
        registers.Purchases.push_back(std::move(purchase));
    }
}
