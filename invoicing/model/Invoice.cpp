/*
 * Holds what the invoice kinds share: access to the owned invoice data and its lists, the
 * document-wide VAT rate, the KSeF links and document kinds, the marker bits, and the filling of
 * duplicates and corrections. Nearly everything goes through InvoiceData, which may be null, so
 * the methods test it and answer with null, zero, false or an empty text. Amounts and tax rates
 * are only zero placeholders at this level, and the totals here are computed from them. Marker and
 * product group bits are derived from the lines and have to be refreshed by the Update methods
 * after the lines change.
 */
#include "Invoice.h"

#include "DocumentTables.h"
#include "DocumentTypes.h"
#include "FvDataObject.h"
#include "InvoiceLineLists.h"
#include "Product.h"

#include <QDate>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Document type numbers as kept in a header. Receipts of both directions share one list, so the
// type is what tells them apart there.
constexpr std::uint32_t kReceiptIn = 11;
constexpr std::uint32_t kReceiptOut = 12;
constexpr std::uint32_t kRemittance = 13;
constexpr std::uint32_t kMarginInvoice = 9;
constexpr std::uint32_t kCorrection = 5;
// An object class id, not a document type: IsCyclic compares it with the owner's class.
constexpr std::uint16_t kInvoiceCycleClass = 69;

KsefQrLinkBases& QrBases()
{
    // One changeable pair for the whole process. Links are put together on each call, so a new
    // pair set from outside applies to the next link asked for.
    static KsefQrLinkBases bases{u"https://qr-demo.ksef.mf.gov.pl"_s,
                                 u"https://qr.ksef.mf.gov.pl"_s};
    return bases;
}

bool OneOf(std::uint32_t value, std::initializer_list<std::uint32_t> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Accepts null, because the list getters return it for an invoice without data.
template <class TList> void DeleteAll(TList* list)
{
    if (list)
        list->MarkAllDeleted();
}

template <class TList> bool HasLive(const TList* list)
{
    return list && list->GetActiveCount() > 0;
}

// Keeps ASCII letters and digits only: "PL 123-45" becomes "PL12345". A country prefix therefore
// stays, and a text of nothing but punctuation comes out empty, which QrLinkStart treats as a
// missing tax id.
QString PlainTaxId(const QString& text)
{
    QString plain;
    for (const QChar c : text)
        if ((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))
            plain.append(c);
    return plain;
}

} // namespace

const KsefQrLinkBases& GetKsefQrLinkBases()
{
    return QrBases();
}

void SetKsefQrLinkBases(const KsefQrLinkBases& bases)
{
    QrBases() = bases;
}

// Makes the text fit for a link path, where a slash would start a new segment: "ab+/cQ==" becomes
// "ab-_cQ". The padding at the end is dropped.
QString Base64ToBase64Url(const QString& base64)
{
    QString text = base64;
    text.replace(u'+', u'-').replace(u'/', u'_');
    while (text.endsWith(u'='))
        text.chop(1);
    return text;
}

const FvClassDecl& TBasicInvoiceData::Decl()
{
    // The getters below fetch these by position, 0 to 7, so a new entry belongs at the end unless
    // their numbers are changed as well.
    static constexpr FvOwnedDecl kOwned[] = {
        FvSubObject<TKsefTransactionTerms>(TKsefTransactionTerms::kClassId, 1917),
        FvList<PaymentReceiptsList>(TPaymentReceipt::kClassId, 842),
        FvList<RemittanceFormsList>(TRemittanceForm::kClassId, 823),
        FvList<TInvoicePaymentsList>(TPayment::kClassId, 1192, 1193),
        FvList<TOrderSpecificationItemsList>(TOrderSpecificationItem::kClassId, 2462),
        FvList<TInvoiceChainItemsList>(TInvoiceChainItem::kClassId, 2484),
        FvList<TKsefAdditionalDescriptionsList>(TKsefAdditionalDescription::kClassId, 2647),
        FvList<TSettlementsList>(TSettlement::kClassId, 2684, 2685),
    };
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TBasicInvoiceData::TBasicInvoiceData(TBasicDataObject* owner, int linkColumn, bool bare,
                                     bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    // The handler gets the value by reference and corrects it in place: 1.5 becomes 1 and -0.2
    // becomes 0, so the discount stays a fraction between them.
    Discount().OnChange = [](double& value) { value = std::clamp(value, 0.0, 1.0); };
}

TKsefTransactionTerms* TBasicInvoiceData::KsefTransactionTerms() const
{
    return Owned<TKsefTransactionTerms>(0);
}

PaymentReceiptsList* TBasicInvoiceData::PaymentReceipts() const
{
    return Owned<PaymentReceiptsList>(1);
}

RemittanceFormsList* TBasicInvoiceData::RemittanceForms() const
{
    return Owned<RemittanceFormsList>(2);
}

TInvoicePaymentsList* TBasicInvoiceData::Payments() const
{
    return Owned<TInvoicePaymentsList>(3);
}

TOrderSpecificationItemsList* TBasicInvoiceData::OrderSpecification() const
{
    return Owned<TOrderSpecificationItemsList>(4);
}

TInvoiceChainItemsList* TBasicInvoiceData::InvoiceChain() const
{
    return Owned<TInvoiceChainItemsList>(5);
}

TKsefAdditionalDescriptionsList* TBasicInvoiceData::KsefAdditionalDescriptions() const
{
    return Owned<TKsefAdditionalDescriptionsList>(6);
}

TSettlementsList* TBasicInvoiceData::Settlements() const
{
    return Owned<TSettlementsList>(7);
}

TBasicInvoice::TBasicInvoice(const FvClassDecl& decl, TBasicDataObject* owner, int linkColumn,
                             bool bare, bool referential)
    : FvClass(decl, owner, linkColumn, bare, referential)
{
    // The members point straight at properties owned by the invoice data and are good only as long
    // as that object lives. Without data they are left untouched here.
    if (TBasicInvoiceData* data = InvoiceData()) {
        FStockSetting1 = &data->FirstStockSetting();
        FStockSetting2 = &data->SecondStockSetting();
        FDiscountType = &data->DiscountType();
        FDiscount = &data->Discount();
        FCalculationMode = &data->CalculationMode();
    }
}

TBasicInvoiceData* TBasicInvoice::InvoiceData() const
{
    return Owned<TBasicInvoiceData>(1);
}

// Without a header the type is 0, which is in none of the type lists tested below, so such a
// document is refused wherever a type is required.
std::uint32_t TBasicInvoice::DocumentType() const
{
    return Header() ? Header()->DocumentType().GetValue() : 0;
}

// Null also when the document has lines of another kind. Code that must cover every kind of line,
// such as UpdateProcedures, uses GetLines instead.
TRegularInvoiceRecordsListBase* TBasicInvoice::InvoiceLines() const
{
    return dynamic_cast<TRegularInvoiceRecordsListBase*>(GetLines());
}

// No amounts are known at this level: this and the next five getters return zero. Where nothing
// replaces them, the totals with settlements consist of the settlements alone.
Currency TBasicInvoice::GetNetValue() const
{
    return {};
}

Currency TBasicInvoice::GetTaxAmount() const
{
    return {};
}

Currency TBasicInvoice::GetGrossValue() const
{
    return {};
}

Currency TBasicInvoice::GetRecalcNetValue() const
{
    return {};
}

Currency TBasicInvoice::GetRecalcTaxAmount() const
{
    return {};
}

Currency TBasicInvoice::GetRecalcGrossValue() const
{
    return {};
}

TCustomer* TBasicInvoice::GetInvoiceRecipient() const
{
    return GetRecipient();
}

TCustomer* TBasicInvoice::GetInvoiceIssuer() const
{
    return GetIssuer();
}

// A missing settlements list counts as zero. With a gross value of 100 and settlements totalling
// 15 the result is 115.
Currency TBasicInvoice::GetGrossWithSettlements() const
{
    const TSettlementsList* settlements = GetSettlements();
    return (settlements ? settlements->GetTotal() : Currency()) + GetGrossValue();
}

// Pairs the converted settlements total with the recalculated gross value, so that both parts of
// the sum are recalculated figures.
Currency TBasicInvoice::GetRecalcGrossWithSettlements() const
{
    const TSettlementsList* settlements = GetSettlements();
    return (settlements ? settlements->GetConvertedTotal() : Currency()) + GetRecalcGrossValue();
}

Currency TBasicInvoice::GetRecalcBalanceBase() const
{
    return GetRecalcGrossWithSettlements();
}

Currency TBasicInvoice::GetBalanceBase() const
{
    return GetGrossWithSettlements();
}

int TBasicInvoice::GetTaxRateCount() const
{
    return 0;
}

double TBasicInvoice::GetTaxRate(int) const
{
    return 0;
}

// Compares plain signed numbers, whatever their currency: 100 net, 23 tax and 123 gross give 123,
// and a recalculated gross value of 525 raises that to 525. The recalculated amounts take part
// only when the invoice is recalculated.
Currency TBasicInvoice::GetLargestAmount() const
{
    Currency largest = std::max({GetNetValue(), GetTaxAmount(), GetGrossValue()});
    if (IsRecalculated())
        largest =
            std::max({largest, GetRecalcNetValue(), GetRecalcTaxAmount(), GetRecalcGrossValue()});
    return largest;
}

// 0 stands for no payment date; the interest note lines then fall back on the issue date.
TDateTime TBasicInvoice::GetPaymentDate() const
{
    return 0;
}

TKsefTransactionTerms* TBasicInvoice::GetKsefTransactionTerms() const
{
    return InvoiceData() ? InvoiceData()->KsefTransactionTerms() : nullptr;
}

PaymentReceiptsList* TBasicInvoice::GetPaymentReceipts() const
{
    return InvoiceData() ? InvoiceData()->PaymentReceipts() : nullptr;
}

RemittanceFormsList* TBasicInvoice::GetRemittanceForms() const
{
    return InvoiceData() ? InvoiceData()->RemittanceForms() : nullptr;
}

TRemittanceForm* TBasicInvoice::GetFirstRemittanceForm() const
{
    const RemittanceFormsList* forms = GetRemittanceForms();
    return forms ? forms->GetActiveItem(0) : nullptr;
}

// The first match in list order, passing over deleted receipts and those without a header. A
// missing list ends the loop at once and gives null.
TPaymentReceipt* TBasicInvoice::FirstReceipt(std::uint32_t type) const
{
    const PaymentReceiptsList* receipts = GetPaymentReceipts();
    for (int i = 0; receipts && i < receipts->GetCount(); ++i) {
        TPaymentReceipt* r = receipts->GetItem(i);
        if (r && r->IsNotDeleted() && r->Header() && r->Header()->DocumentType() == type)
            return r;
    }
    return nullptr;
}

TPaymentReceipt* TBasicInvoice::GetFirstReceiptIn() const
{
    return FirstReceipt(kReceiptIn);
}

TPaymentReceipt* TBasicInvoice::GetFirstReceiptOut() const
{
    return FirstReceipt(kReceiptOut);
}

TInvoicePaymentsList* TBasicInvoice::GetInvoicePayments() const
{
    return InvoiceData() ? InvoiceData()->Payments() : nullptr;
}

TOrderSpecificationItemsList* TBasicInvoice::GetOrderSpecification() const
{
    return InvoiceData() ? InvoiceData()->OrderSpecification() : nullptr;
}

TInvoiceChainItemsList* TBasicInvoice::GetInvoiceChain() const
{
    return InvoiceData() ? InvoiceData()->InvoiceChain() : nullptr;
}

TKsefAdditionalDescriptionsList* TBasicInvoice::GetKsefAdditionalDescriptions() const
{
    return InvoiceData() ? InvoiceData()->KsefAdditionalDescriptions() : nullptr;
}

TSettlementsList* TBasicInvoice::GetSettlements() const
{
    return InvoiceData() ? InvoiceData()->Settlements() : nullptr;
}

// The order of the tests decides when several flags are set: exempt wins over reverse charge, and
// both win over territoriality. Negative results are codes, not rates: -1 for exempt, -2 for VAT
// not applicable, -3 for reverse charge. As -3 is also the answer when no document-wide rate
// applies, ask HasDocumentVatRate first to tell the two apart.
double TBasicInvoice::GetDocumentVatRate() const
{
    const TBasicInvoiceData* d = InvoiceData();
    if (!d)
        return -3;
    const std::uint32_t territoriality = d->Territoriality().GetValue();
    if (d->Exempt().GetValue())
        return -1;
    if (d->ReverseCharge().GetValue())
        return -3;
    if (territoriality == 1 && d->IntraCommunityZeroRate().GetValue())
        return 0;
    if (territoriality == 1 && d->IntraCommunityVatNotApplicable().GetValue())
        return -2;
    // With territoriality 1 and the no-document-rate flag set, nothing from here on matches and
    // the result is the closing -3.
    if (territoriality == 1 && !d->IntraCommunityNoDocumentRate().GetValue())
        return d->IntraCommunityRate().GetValue();
    if (territoriality == 2)
        return d->ExportRate().GetValue();
    return -3;
}

// True for exactly those cases in which GetDocumentVatRate returns from one of its tests rather
// than from its last line. A condition changed in one has to be changed in the other.
bool TBasicInvoice::HasDocumentVatRate() const
{
    const TBasicInvoiceData* d = InvoiceData();
    if (!d)
        return false;
    const std::uint32_t territoriality = d->Territoriality().GetValue();
    return d->Exempt().GetValue() || d->ReverseCharge().GetValue() ||
           (territoriality == 1 && (d->IntraCommunityZeroRate().GetValue() ||
                                    d->IntraCommunityVatNotApplicable().GetValue() ||
                                    !d->IntraCommunityNoDocumentRate().GetValue())) ||
           territoriality == 2;
}

bool TBasicInvoice::HasLineWithOtherRate() const
{
    const TRegularInvoiceRecordsListBase* lines = InvoiceLines();
    if (!HasDocumentVatRate() || !lines)
        return false;
    const double rate = GetDocumentVatRate();
    const auto records = lines->LiveRecords();
    // The codes for exempt and the like are compared as rates too, so on an exempt document any
    // live line whose rate is not -1 counts. The comparison is exact, and without live lines the
    // answer is false.
    return std::any_of(records.begin(), records.end(),
                       [rate](const TRegInvoiceRecordBase* r) { return r->VatRate() != rate; });
}

bool TBasicInvoice::HasTaxRate(double rate) const
{
    // Exact comparison of doubles, so the rate asked for must be the very value stored. The count
    // is 0 at this level, which makes the answer false.
    for (int i = 0; i < GetTaxRateCount(); ++i)
        if (GetTaxRate(i) == rate)
            return true;
    return false;
}

QString TBasicInvoice::QrLinkStart() const
{
    const TBasicInvoiceData* d = InvoiceData();
    if (!d)
        return {};
    const std::uint32_t environment = d->KsefEnvironment().GetValue();
    // Environment 2 takes the demo base and 3 the production one. Any other number leaves the base
    // empty, and so gives no link.
    const QString base = environment == 2   ? GetKsefQrLinkBases().Demo
                         : environment == 3 ? GetKsefQrLinkBases().Production
                                            : QString();
    const QString taxId = PlainTaxId(d->QrSellerTaxId().GetAsString());
    const TDateTime issued = d->QrIssueDate().GetValue();
    if (base.isEmpty() || taxId.isEmpty() || issued == 0)
        return {};
    const DateParts day = DecodeDate(issued);
    // Ends in a slash, ready for the hash. The day is written with two digits, then the month,
    // then the year, so the fifth of March begins with 05-03.
    return base + u"/invoice/"_s + taxId + u'/' +
           QDate(day.Year, day.Month, day.Day).toString(u"dd-MM-yyyy"_s) + u'/';
}

// Needs state 4 and a stored hash of the accepted invoice. The offline link needs other states, so
// at most one of the two invoice links is ever filled.
QString TBasicInvoice::GetKsefInvoiceQrLink() const
{
    const TBasicInvoiceData* d = InvoiceData();
    if (!d || d->KsefState() != 4 || d->AcceptedInvoiceHash().IsEmpty())
        return {};
    const QString start = QrLinkStart();
    return start.isEmpty() ? QString()
                           : start + Base64ToBase64Url(d->AcceptedInvoiceHash().GetAsString());
}

static bool HasOfflineState(const TBasicInvoiceData& d)
{
    const std::uint32_t state = d.KsefState().GetValue();
    // State 5 counts only while the flag to keep the links is set; 2 and 3 count without it.
    return state == 2 || state == 3 || (state == 5 && d.RejectedKeepsOfflineLinks().GetValue());
}

// Same path as the link of an accepted invoice, but ending in the hash of the offline one.
QString TBasicInvoice::GetKsefOfflineInvoiceQrLink() const
{
    const TBasicInvoiceData* d = InvoiceData();
    if (!d || !HasOfflineState(*d) || d->OfflineInvoiceHash().IsEmpty())
        return {};
    const QString start = QrLinkStart();
    return start.isEmpty() ? QString()
                           : start + Base64ToBase64Url(d->OfflineInvoiceHash().GetAsString());
}

QString TBasicInvoice::GetKsefCertificateQrLink() const
{
    const TBasicInvoiceData* d = InvoiceData();
    if (!d || !HasOfflineState(*d) || d->OfflineInvoiceHash().IsEmpty() ||
        d->CertificateSerialNumber().IsEmpty() || d->CertificateLinkSignature().IsEmpty() ||
        d->ContextIdValue().IsEmpty())
        return {};
    static const QString kTypes[] = {u"Nip"_s, u"NipVatUe"_s, u"InternalId"_s};
    const std::uint32_t type = d->ContextIdType().GetValue();
    // The range check guards the table index below, where type 1 takes entry 0. QrLinkStart is
    // called only as a test: if it gives a text, the environment is 2 or 3 and the tax id and
    // issue date are there.
    if (type < 1 || type > 3 || QrLinkStart().isEmpty())
        return {};
    const std::uint32_t environment = d->KsefEnvironment().GetValue();
    // Two choices are enough, since the test above has already turned away environments other than
    // 2 and 3.
    const QString base =
        environment == 2 ? GetKsefQrLinkBases().Demo : GetKsefQrLinkBases().Production;
    // The hash and the signature are both converted, or a slash in their Base64 text would add
    // segments to the path.
    return base + u"/certificate/"_s + kTypes[type - 1] + u'/' + d->ContextIdValue().GetAsString() +
           u'/' + PlainTaxId(d->QrSellerTaxId().GetAsString()) + u'/' +
           d->CertificateSerialNumber().GetAsString() + u'/' +
           Base64ToBase64Url(d->OfflineInvoiceHash().GetAsString()) + u'/' +
           Base64ToBase64Url(d->CertificateLinkSignature().GetAsString());
}

void TBasicInvoice::GetNames(QStringList&, bool) const
{}

QByteArrayList TBasicInvoice::GetNamesUtf8() const
{
    // Keeps the order in which GetNames adds the names. At this level it adds none, so the list is
    // empty.
    QStringList names;
    GetNames(names, false);
    QByteArrayList texts;
    texts.reserve(names.size());
    for (const QString& name : names)
        texts.append(name.toUtf8());
    return texts;
}

// Does nothing when either object lacks the property, so an id can be tried on objects of
// different classes.
void CopyPropertyValue(TBasicDataObject& target, const TBasicDataObject& source, unsigned id)
{
    TObjectProperty* to = target.FindProperty(id);
    const TObjectProperty* from = source.FindProperty(id);
    if (to && from)
        to->Assign(*from);
}

// Walks both trees side by side and pairs children by position. A pair of different classes is
// skipped with everything below it, while its siblings are still copied. With two children in the
// target and three in the source, the third is left out; none are created here.
void CopyValuesDeep(TBasicDataObject& target, const TBasicDataObject& source, bool restricted)
{
    if (target.ObjectType() != source.ObjectType())
        return;
    const int pairs = std::min(target.GetChildCount(), source.GetChildCount());
    for (int i = 0; i < pairs; ++i)
        CopyValuesDeep(*target.GetChild(i), *source.GetChild(i), restricted);
    target.CopyValues(source, restricted, false);
}

// Takes the items out of the list, unlike MarkAllDeleted. The first one is deleted each time
// because the rest move up, and null is accepted.
void RemoveAllItems(TBasicObjectList* list)
{
    while (list && list->GetCount() > 0)
        list->DeleteItemAt(0);
}

void TBasicInvoice::MakeDuplicateOf(const TBasicInvoice& other)
{
    if (other.ObjectType() != ObjectType())
        return;
    // The copy has to come first: it brings in the other invoice's header, payment setting and
    // payments, and the steps after it put the duplicate's own values over them.
    CopyValuesDeep(*this, other, false);
    if (Header()) {
        Header()->Duplicate().SetValue(true);
        Header()->DuplicateDate().SetValue(FvToday());
    }
    // A duplicate keeps no payment information, so the copied payments are marked deleted below as
    // well.
    if (InvoiceData())
        InvoiceData()->StorePaymentInformation().SetValue(false);
    if (TInvoicePaymentsList* payments = GetInvoicePayments())
        payments->MarkAllDeleted();
}

// Fills the correction from this invoice in three independent parts: the corrected number and
// date, the invoice settings, and the other party. A part is skipped when either side lacks the
// object for it.
void TBasicInvoice::FillCorrectionData(TCrtDocument& correction, bool fromRecipient) const
{
    TCrtDocumentData* crt = correction.CorrectionData();
    if (crt && Header()) {
        crt->CorrectedNumber().SetAsString(Header()->Number().GetAsString());
        crt->CorrectedIssueDate().SetValue(Header()->IssueDate().GetValue());
    }
    TBasicInvoiceData* data = correction.InvoiceData();
    if (data && InvoiceData()) {
        data->ReverseCharge().SetValue(false);
        data->SplitPayment().SetValue(false);
        data->Scope().SetValue(0);
        // Taken over from this invoice, whereas the three settings above are reset whatever this
        // invoice says.
        for (const unsigned id : {1866u, 1914u, 1867u})
            CopyPropertyValue(*data, *InvoiceData(), id);
    }
    // Whichever party is chosen, its values go into the correction's recipient.
    const TCustomer* party = fromRecipient ? GetRecipient() : GetIssuer();
    if (party && correction.GetRecipient())
        CopyValuesDeep(*correction.GetRecipient(), *party, false);
}

void TBasicInvoice::FillCorrectionReference(TCrtDocument& correction, bool fromRecipient) const
{
    FillCorrectionData(correction, fromRecipient);
}

void TBasicInvoice::InitCorrection(TCrtDocument&, bool) const
{}

Currency TBasicInvoice::GetNetValueForRate(double) const
{
    return {};
}

Currency TBasicInvoice::GetTaxAmountForRate(double) const
{
    return {};
}

Currency TBasicInvoice::GetGrossValueForRate(double) const
{
    return {};
}

Currency TBasicInvoice::GetRecalcNetValueForRate(double) const
{
    return {};
}

Currency TBasicInvoice::GetRecalcTaxAmountForRate(double) const
{
    return {};
}

Currency TBasicInvoice::GetRecalcGrossValueForRate(double) const
{
    return {};
}

// The list keeps ownership of the new form. Null means that the invoice has no data and nothing
// was added.
TRemittanceForm* TBasicInvoice::AddRemittanceForm()
{
    RemittanceFormsList* forms = GetRemittanceForms();
    TRemittanceForm* form = forms ? forms->CreateItem() : nullptr;
    if (form)
        form->SetInserted(true);
    return form;
}

TPaymentReceipt* TBasicInvoice::AddReceipt(std::uint32_t type)
{
    PaymentReceiptsList* receipts = GetPaymentReceipts();
    TPaymentReceipt* receipt = receipts ? receipts->CreateItem() : nullptr;
    if (!receipt)
        return nullptr;
    // The type is what FirstReceipt searches by; a receipt without it would not be found as one in
    // or out.
    if (receipt->Header())
        receipt->Header()->DocumentType().SetValue(type);
    receipt->SetInserted(true);
    return receipt;
}

TPaymentReceipt* TBasicInvoice::AddReceiptIn()
{
    return AddReceipt(kReceiptIn);
}

TPaymentReceipt* TBasicInvoice::AddReceiptOut()
{
    return AddReceipt(kReceiptOut);
}

// The document's type picks the list: 11 and 12 the receipts, 13 the remittance forms. Other types
// are ignored.
void TBasicInvoice::DeletePaymentDocument(const TPaymentDocument& document)
{
    const std::uint32_t type = document.Header() ? document.Header()->DocumentType().GetValue() : 0;
    TBasicObjectList* list = nullptr;
    if (type == kReceiptIn || type == kReceiptOut)
        list = GetPaymentReceipts();
    else if (type == kRemittance)
        list = GetRemittanceForms();
    // The search makes sure the document belongs to this invoice, so one from elsewhere is left
    // alone. The document comes in as const but is marked deleted all the same.
    if (list && list->IndexOf(&document) >= 0)
        list->MarkDeleted(const_cast<TPaymentDocument*>(&document));
}

bool TBasicInvoice::IsCyclic() const
{
    return Owner() && Owner()->ObjectType() == kInvoiceCycleClass;
}

// False means the flag was not touched, either for lack of data or because the document type does
// not allow it. Clearing has no such condition and reports true even without data.
bool TBasicInvoice::MakeSimplified()
{
    if (!InvoiceData() || !OneOf(DocumentType(), {1, 2, 5, 6}))
        return false;
    InvoiceData()->Simplified().SetValue(true);
    return true;
}

bool TBasicInvoice::ClearSimplified()
{
    if (InvoiceData())
        InvoiceData()->Simplified().SetValue(false);
    return true;
}

bool TBasicInvoice::SetExempt()
{
    // Type 23 can be exempt although MakeSimplified refuses it. Once set, the flag makes
    // GetDocumentVatRate answer -1 whatever the other settings are.
    if (!InvoiceData() || !OneOf(DocumentType(), {1, 2, 5, 6, 23}))
        return false;
    InvoiceData()->Exempt().SetValue(true);
    return true;
}

bool TBasicInvoice::ClearExempt()
{
    if (InvoiceData())
        InvoiceData()->Exempt().SetValue(false);
    return true;
}

// Scope 2 or 3 is required, and mode 3 switches the specification off. A correction, type 5, may
// have one but may not have an invoice chain.
bool TBasicInvoice::CanHaveOrderSpecification() const
{
    const TBasicInvoiceData* d = InvoiceData();
    return d && OneOf(d->Scope().GetValue(), {2, 3}) && d->OrderSpecificationMode() != 3 &&
           OneOf(DocumentType(), {1, 2, 5, 6, 9});
}

bool TBasicInvoice::CanHaveInvoiceChain() const
{
    const TBasicInvoiceData* d = InvoiceData();
    return d && OneOf(d->Scope().GetValue(), {2, 3}) && d->InvoiceChainMode() != 3 &&
           OneOf(DocumentType(), {1, 2, 6, 9});
}

// Acts only when a specification is not allowed; otherwise the items stay. The mode is set to 3
// here, so going back to scope 2 or 3 does not allow it again until the mode changes too.
void TBasicInvoice::ResetOrderSpecification()
{
    if (CanHaveOrderSpecification() || !InvoiceData())
        return;
    DeleteAll(GetOrderSpecification());
    InvoiceData()->OrderSpecificationMode().SetValue(3);
    InvoiceData()->HasOrderSpecification().SetValue(false);
}

// The same for the invoice chain, whose rule also shuts out corrections.
void TBasicInvoice::ResetInvoiceChain()
{
    if (CanHaveInvoiceChain() || !InvoiceData())
        return;
    DeleteAll(GetInvoiceChain());
    InvoiceData()->InvoiceChainMode().SetValue(3);
    InvoiceData()->HasInvoiceChain().SetValue(false);
}

// Items left over from a time when the specification was allowed do not count.
bool TBasicInvoice::HasOrderSpecification() const
{
    return CanHaveOrderSpecification() && HasLive(GetOrderSpecification());
}

bool TBasicInvoice::HasInvoiceChain() const
{
    return CanHaveInvoiceChain() && HasLive(GetInvoiceChain());
}

int TBasicInvoice::GetJpkInvoiceType(int variant) const
{
    const std::uint32_t type = DocumentType();
    const std::uint32_t scope = InvoiceData() ? InvoiceData()->Scope().GetValue() : 0;
    // The whole condition before the question mark picks 3 or 1. An invoice of type 1 with scope 3
    // gives 3 for variant 2 but 1 for other variants, while scope 2 gives 3 for every variant.
    if (OneOf(type, {1, 2, 9}))
        return scope == 2 || (variant == 2 && scope == 3) ? 3 : 1;
    return type == kCorrection ? 2 : 0;
}

// Only variant 3 has kinds; 0 means none. A correction is decided by scope alone: 5, 6 or 2. For
// the other types the simplified flag comes before the scope, so a simplified invoice with scope 2
// gives 7 and not 3.
int TBasicInvoice::GetKsefInvoiceKind(int variant) const
{
    const TBasicInvoiceData* d = InvoiceData();
    if (variant != 3 || !d)
        return 0;
    const std::uint32_t type = DocumentType();
    const std::uint32_t scope = d->Scope().GetValue();
    if (type == kCorrection)
        return scope == 2 ? 5 : scope == 3 ? 6 : 2;
    if (OneOf(type, {1, 2, 6, 9})) {
        if (d->Simplified().GetValue())
            return 7;
        return scope == 2 ? 3 : scope == 3 ? 4 : 1;
    }
    return 0;
}

// The parts keep a fixed order and are joined with bars: reverse charge together with exempt gives
// "OO | ZW".
QString TBasicInvoice::GetMarkersText() const
{
    const TBasicInvoiceData* d = InvoiceData();
    if (!d)
        return {};
    constexpr std::uint32_t kMppBit = 8192;
    QStringList markers;
    if (d->ReverseCharge().GetValue())
        markers.append(u"OO"_s);
    // Left out when the procedure bits already hold 8192; that bit is up to ProcedureMarkersText
    // further down.
    if (d->SplitPayment().GetValue() && !(d->Procedures().GetValue() & kMppBit))
        markers.append(u"MPP"_s);
    if (d->Simplified().GetValue())
        markers.append(u"UPR"_s);
    if (d->Exempt().GetValue())
        markers.append(u"ZW"_s);
    if (DocumentType() == kMarginInvoice)
        markers.append(u"MARŻA"_s);
    const QString procedures = ProcedureMarkersText(d->Procedures().GetValue());
    if (!procedures.isEmpty())
        markers.append(procedures);
    return markers.join(u" | "_s);
}

// Builds the bits anew from the live lines, so a marker goes away with the last line that had it.
// Bits set by hand are not overwritten, and document types without JPK markers are left as they
// are.
void TBasicInvoice::UpdateProcedures()
{
    TBasicInvoiceData* d = InvoiceData();
    if (!d || d->ProceduresByHand().GetValue() || !IsJpkMarkedDocumentType(DocumentType()))
        return;
    std::uint32_t bits = 0;
    // Every document's lines, invoice lines or not (margin lines have options too).
    if (const TStockManagingRecordsListBase* lines = GetLines())
        for (const TStockManagingRecordBase* r : lines->LiveLines())
            if (r->ItemOptions())
                bits |= r->ItemOptions()->ProcedureMarkers().GetValue();
    // Bit 4 comes from the document's own setting: lines with 1 and 8 and this flag on give 13.
    if (d->TpProcedure().GetValue())
        bits |= 4;
    d->Procedures().SetValue(bits);
}

// Works like the procedures but gathers the groups from the lines' products; a line without a
// product adds nothing.
void TBasicInvoice::UpdateProductGroups()
{
    TBasicInvoiceData* d = InvoiceData();
    if (!d || d->ProductGroupsByHand().GetValue() || !IsJpkMarkedDocumentType(DocumentType()))
        return;
    std::uint32_t bits = 0;
    if (const TStockManagingRecordsListBase* lines = GetLines())
        for (const TStockManagingRecordBase* r : lines->LiveLines())
            if (r->Product())
                bits |= r->Product()->ProductGroups().GetValue();
    d->ProductGroups().SetValue(bits);
}

void TBasicInvoice::UpdateProceduresAndGroups()
{
    UpdateProcedures();
    UpdateProductGroups();
}

// Ends manual control and drops the bits entered under it; bits that were derived from the lines
// stay. Call UpdateProceduresAndGroups afterwards to fill the emptied ones, which it would refuse
// while the flags were still set.
void TBasicInvoice::ResetManualProceduresAndGroups()
{
    TBasicInvoiceData* d = InvoiceData();
    if (!d)
        return;
    if (d->ProceduresByHand().GetValue()) {
        d->ProceduresByHand().SetValue(false);
        d->Procedures().SetValue(0);
    }
    if (d->ProductGroupsByHand().GetValue()) {
        d->ProductGroupsByHand().SetValue(false);
        d->ProductGroups().SetValue(0);
    }
}

void TBasicInvoice::ClearOfflineKsefData()
{
    TBasicInvoiceData* d = InvoiceData();
    // Works in state 2 only, so data of an invoice in any other state is kept. The state has to be
    // tested here, before it is reset.
    if (!d || d->KsefState() != 2)
        return;
    d->KsefState().SetValue(0);
    d->KsefEnvironment().SetValue(0);
    d->ContextIdType().SetValue(0);
    d->RejectedKeepsOfflineLinks().SetValue(false);
    // The result of FindProperty is used directly, so every id listed must be a property of the
    // invoice data.
    for (unsigned id : {1901u, 1902u, 1904u, 1905u, 1897u, 1909u, 1911u, 1908u, 1910u, 1913u})
        d->FindProperty(id)->Clear();
}

// Clears in any state, and more than the offline variant: its ids are all in the list below, along
// with 1894, 1895, 1896, 1898 and 1899. With the state at 0 none of the three links is given any
// more.
void TBasicInvoice::ClearKsefData()
{
    TBasicInvoiceData* d = InvoiceData();
    if (!d)
        return;
    d->KsefState().SetValue(0);
    d->P<1900>().SetValue(0);
    d->KsefEnvironment().SetValue(0);
    d->ContextIdType().SetValue(0);
    // Goes back to true, not to an empty value, and so must stay out of the loop below.
    d->P<1903>().SetValue(true);
    d->RejectedKeepsOfflineLinks().SetValue(false);
    for (unsigned id : {1894u, 1895u, 1896u, 1897u, 1898u, 1899u, 1901u, 1902u, 1904u, 1905u, 1908u,
                        1909u, 1910u, 1911u, 1913u})
        d->FindProperty(id)->Clear();
}
