/*
 * Reads e-invoices into plain facts first and turns those facts into ledger entries only once the
 * whole source has been read. Convert chooses local files or an export package; both routes lead
 * to ReadDocument, which parses one XML, has the rules judge it, and either queues its facts in
 * FDocuments or counts it in FSkipped with a message. MakeTargetEntries then empties the target
 * list, sorts the queue and has MakeEntries create the rows. The reader's callbacks report to
 * ReadDocument through shared fields that it resets for each document. The collective methods sum
 * the finished rows by the kind codes recorded in FKindCodes, so they need a completed Convert
 * before them.
 */
#include "KsefConverter.h"

#include "BookItem.h"
#include "CollectiveEntries.h"
#include "Customer.h"
#include "EwBookItem.h"
#include "Exception.h"
#include "Ksef2Client.h"
#include "KsefExportPackage.h"
#include "KsefFa.h"
#include "LedgerValues.h"
#include "Stream.h"
#include "TextTrim.h"
#include "VatItem.h"
#include "WholeFile.h"
#include "XsdValue.h"
#include "Zip.h"

#include "DateUtils.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;
using namespace Ksef2client;

namespace Kseftolgconverter {

namespace {

QString Quoted(const QString& text)
{
    return u'"' + text + u'"';
}

// An offending value as a report line shows it: a long one by its start and its length, so that
// a name of megabytes does not become a line of megabytes.
QString QuotedValue(const QString& text)
{
    constexpr qsizetype kShown = 256;
    // A text of exactly 256 characters is still shown whole; one of 300 shows its first 256, an
    // ellipsis and the count 300.
    if (text.size() <= kShown)
        return Quoted(text);
    return Quoted(text.left(kShown) + u'…') + u", %1 znaków"_s.arg(text.size());
}

void EmptyList(TBasicObjectList& list)
{
    // The index is taken afresh from the count on each pass, so it stays valid while the list
    // shrinks; an empty list is left alone.
    while (list.GetCount() > 0)
        list.DeleteItemAt(list.GetCount() - 1);
}

// Whether the property would hold the text other than the invoice gives it (cut to its size).
template <typename Property> bool Cuts(Property& property, const QString& text)
{
    // The property's own limit is put to the test by writing into it, which overwrites what it
    // held: callers pass a throwaway record, not a real entry.
    property.SetAsString(text);
    return property.GetValue() != text;
}

void AddVatRow(TVatRecord& vat, double rate, Currency net, Currency tax)
{
    TVatItem* row = vat.Items->CreateItem();
    row->NetValue.SetValue(net);
    row->TaxAmount.SetValue(tax);
    row->GrossValue.SetValue(net + tax);
    row->TaxRate.SetValue(rate);
    row->LineCode.SetValue(1);
    row->SetInserted(true);
}

} // namespace

// Stops at the first text that would be cut, so the message names one field even when several are
// too long. A non-empty result makes ReadDocument leave the invoice out, whereas a long
// description or correction note is merely shortened with a message.
QString TKsefToLgConverter::TextBeyondField(const KsefInvoiceFacts& facts) const
{
    // The entry's number is a line field like the contractor's name.
    TCustomer probe;
    if (Cuts(probe.Name, facts.DocumentNumber))
        return u"Faktura::Fa::P_2"_s;
    // Without a contractor there is nothing more to measure; FillEntry will mark the entry's
    // customer as undefined.
    if (!facts.Contractor)
        return {};
    // The contractor is the other side of the invoice: the buyer, Podmiot2, on a sale and the
    // seller, Podmiot1, on a purchase.
    const QString party = IsSalesSource() ? u"Faktura::Podmiot2"_s : u"Faktura::Podmiot1"_s;
    if (Cuts(probe.Name, facts.Contractor->Name))
        return party + u"::DaneIdentyfikacyjne::Nazwa"_s;
    if (Cuts(probe.Address, facts.Contractor->Address))
        return party + u"::Adres"_s;
    if (Cuts(probe.VatId, facts.Contractor->TaxId))
        return party + u"::DaneIdentyfikacyjne"_s;
    return {};
}

qsizetype TKsefToLgConverter::DescriptionKept(const QString& description) const
{
    // Only a book entry carries the description; the lump-sum record has no field for it.
    if (!FBookItems)
        return description.size();
    TBookItem probe;
    probe.EventDescription.SetAsString(description);
    return probe.EventDescription.GetValue().size();
}

qsizetype TKsefToLgConverter::RemarksKept(const QString& remarks) const
{
    // A book entry's remarks and a lump-sum entry's hold as much.
    TBookItem probe;
    probe.Remarks.SetAsString(remarks);
    return probe.Remarks.GetValue().size();
}

TKsefToLgConverter::TKsefToLgConverter()
{
    Options.DateFrom = Options.DateTo = Today();
    Options.DefaultEwRate = 3.0;
    Options.BookIntoVat = Options.BookIntoPit = true;
    Options.SalesAccount = 1;
    Options.PurchaseAccount = 3;
}

TKsefToLgConverter::~TKsefToLgConverter() = default;

// On line, the subject type alone decides, so exactly one of the sales and purchase tests is true.
// For files the two answers come from separate flags, so code that asks about one side must not
// conclude the other from a false result.
bool TKsefToLgConverter::IsSalesSource() const
{
    return Options.Source == 2 ? Options.OwnInvoices : Options.SubjectType == 0;
}

bool TKsefToLgConverter::IsPurchaseSource() const
{
    return Options.Source == 2 ? Options.ForeignInvoices : Options.SubjectType != 0;
}

// Entries are looked up by address, and MakeTargetEntries starts the map anew, so the answer holds
// only for entries made by the latest run.
int TKsefToLgConverter::KindCode(const TBasicDataObject& entry) const
{
    const auto kind = FKindCodes.find(&entry);
    return kind == FKindCodes.end() ? kKindUnrecognised : kind->second;
}

void TKsefToLgConverter::AddMessage(const QString& line)
{
    // Without a message list the line is dropped, yet the skip counter still moves, because it is
    // kept apart from the messages.
    if (Messages)
        Messages->append(line);
}

// Clearing raise lets the reader carry on, so a single pass finds the other refused values too.
// Nothing is reported from here: ReadDocument builds one message from the first line kept and the
// number of fields in the set.
void TKsefToLgConverter::OnInvalidValue(TXsdValue* value, const QString& text, bool& raise)
{
    raise = false;
    // The reader leaves a default where the value was: the document is left out once read.
    const TXsdAtom* owner = value->Owner();
    // An attribute is described by its name and the path of the element that holds it, an element
    // by its own path.
    const QString line =
        !owner->IsElement() ? u"Nieprawidłowa lub niedopuszczalna wartość ("_s + QuotedValue(text) +
                                  u") atrybutu "_s + Quoted(owner->Name()) + u" pola "_s +
                                  Quoted(owner->Parent()->GetPath()) + u" struktury KSeF"_s
                            : u"Nieprawidłowa lub niedopuszczalna wartość ("_s + QuotedValue(text) +
                                  u") pola "_s + Quoted(owner->GetPath()) + u" struktury KSeF"_s;
    // A field counts once: the reader may refuse the stand-in it put in the value's place too.
    if (FInvalidValues.insert(owner).second && FFirstInvalidValue.isEmpty())
        FFirstInvalidValue = line;
}

// Unlike a refused value, a missing attribute is only reported: it does not enter FInvalidValues,
// so the document still goes on to the rules.
void TKsefToLgConverter::OnMissingAttribute(TXsdAttribute* attribute, bool& raise)
{
    raise = false;
    AddMessage(TrimmedText(FCurrentDocument + u" Niezdefiniowany wymagany atrybut "_s +
                           Quoted(attribute->Name()) + u" pola "_s +
                           Quoted(attribute->Parent()->GetPath()) + u" struktury KSeF."_s));
}

void TKsefToLgConverter::OnMissingElement(TXsdElement* element, bool& raise)
{
    raise = false;
    // The rules then see it as absent, not as the default its value was made with.
    element->Absent = true;
    AddMessage(TrimmedText(FCurrentDocument + u" Niezdefiniowany wymagany element "_s +
                           Quoted(element->GetPath()) + u" struktury KSeF."_s));
}

// The checks run from the coarsest to the finest: unreadable XML, refused values, the rules, then
// texts too long for their fields. A document ends either in FDocuments or in one call of skip,
// which is what makes the two totals in Convert's closing line add up. Its facts are queued last,
// after every check has passed.
void TKsefToLgConverter::ReadDocument(const QString& name, const QByteArray& xml)
{
    FCurrentDocument = name;
    const QString documentName = QFileInfo(name).fileName();
    const auto skip = [&](const QString& reason) {
        ++FSkipped;
        AddMessage(documentName + u": "_s + reason);
    };
    KsefFa_v3_0::TKsefFa invoice;
    invoice.Initialize();
    invoice.OnInvalidValue = [this](TXsdValue* value, const QString& t, bool& raise) {
        OnInvalidValue(value, t, raise);
    };
    invoice.OnNoRequiredAttribute = [this](TXsdAttribute* attribute, bool& raise) {
        OnMissingAttribute(attribute, raise);
    };
    invoice.OnNoRequiredElement = [this](TXsdElement* element, bool& raise) {
        OnMissingElement(element, raise);
    };
    // A repeated element is reported but does not by itself leave the document out.
    invoice.OnTooManyOccurrences = [this](TXsdElement* repeated, int, bool& raise) {
        raise = false;
        AddMessage(TrimmedText(FCurrentDocument + u" Zbyt wiele wystąpień elementu "_s +
                               Quoted(repeated->GetPath()) + u" struktury KSeF."_s));
    };
    // Both must be reset before reading: a refusal left from an earlier document would cause this
    // one to be skipped as well.
    FInvalidValues.clear();
    FFirstInvalidValue.clear();
    // The view borrows the bytes of xml without copying them, which is sound because xml outlives
    // the call.
    const QString unread =
        invoice.ReadInvoice(std::string_view(xml.constData(), std::size_t(xml.size())));
    if (!unread.isEmpty()) {
        skip(unread + u"; dokument został pominięty."_s);
        return;
    }
    if (!FInvalidValues.empty()) {
        // With three refused fields the message describes the first and adds that 2 others were
        // invalid; with one, the addition is left out.
        const QString more = FInvalidValues.size() > 1
                                 ? u" (oraz nieprawidłowych wartości innych pól: %1)"_s.arg(
                                       FInvalidValues.size() - 1)
                                 : QString();
        skip(FFirstInvalidValue + more + u"; dokument został pominięty."_s);
        // The set holds pointers to parts of the local invoice, so it is emptied before the
        // invoice is destroyed on return.
        FInvalidValues.clear();
        return;
    }

    KsefRuleOptions options;
    options.Sales = IsSalesSource();
    options.Purchase = IsPurchaseSource();
    options.BookIntoVat = Options.BookIntoVat;
    options.DefaultVatRate = DefaultVatRate;
    options.CompanyTaxId = CompanyTaxId;
    // On line as the buyer, the company is the buyer of Podmiot2.
    options.MainBuyer = Options.Source == 1 && Options.SubjectType == 1;
    // On line as a third party or an authorised one, the service has matched the company.
    options.CheckOwnSide = Options.Source == 2 || Options.SubjectType <= 1;
    KsefInvoiceVerdict verdict = AnalyseKsefInvoice(*invoice.GetFaktura(), options);
    // A verdict without facts carries the reason for skipping; one with facts may still carry a
    // note, which is reported further down.
    if (!verdict.Facts) {
        skip(verdict.SkipReason);
        return;
    }
    // This comes before the notes below, so a document left out here gets no remarks about an
    // entry that will not exist.
    if (const QString field = TextBeyondField(*verdict.Facts); !field.isEmpty()) {
        skip(u"Tekst pola %1 jest dłuższy, niż program może zapisać w tym polu; dokument "
             u"został pominięty."_s.arg(field));
        return;
    }
    if (!verdict.Note.isEmpty())
        AddMessage(documentName + u": "_s + verdict.Note);
    if (const qsizetype kept = RemarksKept(verdict.Facts->CorrectionNote);
        kept < verdict.Facts->CorrectionNote.size())
        AddMessage(documentName +
                   u": uwagi wpisu zawierają pierwsze %1 z %2 znaków opisu korekty; więcej "
                   u"pole uwag nie mieści."_s.arg(kept)
                       .arg(verdict.Facts->CorrectionNote.size()));
    if (const qsizetype kept = DescriptionKept(verdict.Facts->Description);
        kept < verdict.Facts->Description.size())
        AddMessage(documentName +
                   u": opis zdarzenia zawiera pierwsze %1 z %2 znaków nazw "
                   u"towarów i usług faktury; więcej pole opisu nie mieści."_s.arg(kept)
                       .arg(verdict.Facts->Description.size()));
    // The facts are moved out of the verdict, so whatever still reads them, such as the messages
    // above, has to come first. The KSeF number is derived from the file name, not from the XML;
    // when it comes out empty, FillVat gives the entry a different document type.
    FDocuments.push_back({documentName, KsefNumberOfName(documentName), std::move(*verdict.Facts)});
}

// One unreadable file ends the whole import by an exception. As entries are made only after this
// loop, the target list keeps its earlier content even if several files had been read by then.
bool TKsefToLgConverter::ReadFiles()
{
    for (const QString& path : Options.Files) {
        FCurrentDocument.clear();
        const TWholeFile file = TryReadWholeFile(path);
        if (!file.Opened)
            throw EFOpenError(WholeFileFailureText(path, file));
        if (file.Error != 0)
            throw EReadError(WholeFileFailureText(path, file));
        ReadDocument(TrimmedText(QFileInfo(path).fileName()), file.Bytes);
    }
    return true;
}

void TKsefToLgConverter::ReadPackage(const QByteArray& zip, const TKsefInvoiceMetadataList* chosen)
{
    const ZipReader package(zip, u"paczka eksportu KSeF"_s);
    for (qsizetype i = 0; i < package.Count(); ++i) {
        FCurrentDocument.clear();
        const ZipEntryInfo entry = package.Entry(i);
        if (entry.Name == QStringView(kKsefMetadataEntry))
            continue;
        // The name only names the document; it never reaches a path.
        const QString name = entry.Name.section(u'/', -1);
        if (chosen) {
            const QString number = KsefNumberOfName(name);
            // An invoice whose name yields no KSeF number cannot be picked, even if a listed row
            // has an empty number too. Invoices that were not picked are passed over without a
            // message and do not count as skipped.
            const bool picked = std::any_of(chosen->begin(), chosen->end(), [&](const auto& r) {
                return r.SelectedForImport && !number.isEmpty() &&
                       r.KsefNumber.compare(number, Qt::CaseInsensitive) == 0;
            });
            if (!picked)
                continue;
        }
        // The size the archive states is tested before the entry is unpacked. An entry of exactly
        // 16777216 bytes is still read; one byte more is counted as skipped and the loop goes on
        // with the next.
        if (entry.Size > kMaxDocumentSize) {
            ++FSkipped;
            AddMessage(name + u": Dokument przekracza 16 MiB; dokument został pominięty."_s);
            continue;
        }
        ReadDocument(name, package.Read(i, kMaxDocumentSize));
    }
}

// Works in strict stages: order the export, wait for it, refuse a truncated one, fetch all the
// parts, let the user choose, and only then read invoices. A failure in any stage before the
// reading therefore queues no document.
bool TKsefToLgConverter::ReadExport()
{
    TKsef2Client& client = GetKsef2Client();
    TInvoicesExportsCreateParams create;
    create.SubjectType = Options.SubjectType;
    create.DateType = 1;
    // The chosen dates are Polish local time while the request is in UTC: midnight on 1 January
    // becomes 23:00 on 31 December.
    create.From = PolishTimeToUtc(Options.DateFrom);
    create.To = PolishTimeToUtc(Options.DateTo);
    create.InvoiceTypes = std::uint8_t(Options.InvoiceKinds);
    create.OnlyMetadata = false;
    if (!client.CreateInvoicesExport(create) || !create.Export)
        return false;
    TInvoicesExportsStatusParams poll;
    poll.ReferenceNumber = create.Export->ReferenceNumber;
    poll.Wait = true;
    poll.Interval = 5000;
    poll.Tries = 6;
    if (!client.PollInvoicesExport(poll))
        return false;
    // A package cut at the service's limits is not the period asked for: nothing of it is
    // posted, and the user learns which invoices it lacks.
    if (poll.Package.IsTruncated)
        throw EKsef2InvalidRequest(
            u"KSeF ucięło eksport faktur (przekroczony limit liczby faktur lub wielkości paczki): "
            u"brakuje faktur przyjętych w KSeF od %1 do %2. Nic nie zostało zaimportowane."_s.arg(
                PolishTimeText(poll.Package.LastInvoicingDate), PolishTimeText(create.To)));
    std::vector<QByteArray> parts;
    TKsefInvoiceMetadataList invoices;
    bool listed = false;
    for (const TInvoicesExportsStatusPart& part : poll.Package.Parts) {
        TInvoicesExportsRetrievePartParams retrieve;
        retrieve.Export = create.Export;
        retrieve.Method = part.Method;
        retrieve.Url = part.Url;
        retrieve.EncryptedPartHash = part.EncryptedPartHash;
        retrieve.EncryptedPartSize = part.EncryptedPartSize;
        if (!client.RetrieveExportPart(retrieve) || !retrieve.Content)
            return false;
        QByteArray zip = retrieve.Content->Bytes();
        const ZipReader package(zip, u"paczka eksportu KSeF"_s);
        // The call that reads the metadata stands to the left of ||, so it runs for every part
        // that has a list. With the operands swapped, the first list found would keep the later
        // ones from being read, and their invoices would be missing from the choice.
        for (qsizetype i = 0; i < package.Count(); ++i)
            if (package.Entry(i).Name == QStringView(kKsefMetadataEntry))
                listed =
                    ReadKsefExportMetadata(package.Read(i, kMaxDocumentSize), invoices) || listed;
        parts.push_back(std::move(zip));
    }
    // The user picks among the invoices the package lists; without a list every one is read.
    if (listed && OnPickInvoices) {
        bool aborted = false;
        // The handler marks its choice in the rows' SelectedForImport, which ReadPackage then
        // tests. Aborting makes Convert return false with the target list untouched.
        OnPickInvoices(invoices, aborted);
        if (aborted)
            return false;
    }
    for (QByteArray& zip : parts) {
        ReadPackage(zip, listed && OnPickInvoices ? &invoices : nullptr);
        zip.clear(); // each part goes as soon as it is read
    }
    return true;
}

bool TKsefToLgConverter::Convert()
{
    // Only a negative rate is replaced; 0 is kept as a rate in its own right.
    if (DefaultVatRate < 0)
        DefaultVatRate = 23.0;
    // Documents queued by direct calls of ReadDocument or ReadPackage are discarded here; to turn
    // those into entries, MakeTargetEntries is called without Convert.
    FDocuments.clear();
    FSkipped = 0;
    if (Options.Source == 2) {
        ReadFiles();
    } else if (Options.Source == 1) {
        // Only the client's two kinds of failure are dealt with here. Other exceptions, including
        // those ReadFiles throws outside this block, pass to the caller.
        try {
            if (!ReadExport())
                return false;
        } catch (const EKsef2Exception& e) {
            if (!OnServiceError)
                throw;
            OnServiceError(e);
            return false;
        } catch (const EKsef2CryptoFailure& e) {
            if (!OnCryptoError)
                throw;
            OnCryptoError(e);
            return false;
        }
    } else {
        return false;
    }
    // Whenever the report shows, it ends with what became of the invoices as a whole.
    if (Messages && !Messages->isEmpty())
        AddMessage(
            u"Faktury przygotowane do zaksięgowania: %1, pominięte: %2."_s.arg(FDocuments.size())
                .arg(FSkipped));
    // This point is also reached when every document was skipped, and the target list then ends up
    // empty.
    MakeTargetEntries();
    return true;
}

void TKsefToLgConverter::MakeTargetEntries()
{
    if (FBookItems)
        EmptyList(*FBookItems);
    if (FEwBookItems)
        EmptyList(*FEwBookItems);
    // The codes and notes are keyed by the addresses of entries just deleted. A new entry may be
    // given the same address, so old keys must not survive.
    FKindCodes.clear();
    Notes.clear();
    // The month numbers its entries in list order: a correction follows the invoice it corrects
    // whatever order the files came in.
    std::stable_sort(FDocuments.begin(), FDocuments.end(),
                     [](const Document& a, const Document& b) {
                         // Rounding down drops the time of day: 46000.25 and 46000.75 both compare
                         // as 46000. Such equal days keep the order in which they were read,
                         // because the sort is stable.
                         return std::floor(a.Facts.SaleDate) < std::floor(b.Facts.SaleDate);
                     });
    for (const Document& document : FDocuments)
        MakeEntries(document);
    // ConvertedCount gives 0 from here on, so the closing line with the number of prepared
    // invoices has to be written before this method runs.
    FDocuments.clear();
}

// Fills whichever of the two record types it is given. The invisible flag is stored as Investment
// in a book entry and as SkipFromBook in a lump-sum one, and a lump-sum amount is placed whole at
// the default rate.
void TKsefToLgConverter::FillEntry(TBasicDataObject& entry, const Document& document,
                                   Currency amount, bool invisible)
{
    const KsefInvoiceFacts& facts = document.Facts;
    const bool sales = IsSalesSource();
    TCustomer* customer = nullptr;
    bool undefined = !facts.Contractor.has_value();
    if (auto* item = dynamic_cast<TBookItem*>(&entry)) {
        item->EventDate.SetValue(facts.SaleDate);
        item->EventDescription.SetAsString(facts.Description);
        item->Remarks.SetAsString(facts.CorrectionNote);
        item->DocumentSeqNo.SetAsString(facts.DocumentNumber);
        item->Amount.SetValue(amount);
        item->Account.SetValue(sales ? Options.SalesAccount : Options.PurchaseAccount);
        item->UndefinedCustomer.SetValue(undefined);
        item->Investment.SetValue(invisible);
        item->KsefNo.SetAsString(document.KsefNumber);
        customer = item->CustomerObject;
    } else if (auto* ewItem = dynamic_cast<TEwBookItem*>(&entry)) {
        ewItem->RevenueDate.SetValue(facts.SaleDate);
        ewItem->DocumentSeqNo.SetAsString(facts.DocumentNumber);
        ewItem->KsefNo.SetAsString(document.KsefNumber);
        ewItem->Remarks.SetAsString(facts.CorrectionNote);
        ewItem->UndefinedCustomer.SetValue(undefined);
        ewItem->SkipFromBook.SetValue(invisible);
        ewItem->Amounts->SetAmountAtRate(amount, Options.DefaultEwRate);
        customer = ewItem->CustomerObject;
    }
    if (customer && facts.Contractor) {
        customer->Name.SetAsString(facts.Contractor->Name);
        customer->Address.SetAsString(facts.Contractor->Address);
        customer->VatId.SetAsString(facts.Contractor->TaxId);
    }
    // Each entry of an invoice gets the invoice's kind code, including the extra rows of one split
    // into groups; the collective sums select by it.
    FKindCodes[&entry] = facts.KindCode;
    if (!facts.OtherParty.isEmpty())
        Notes[&entry].OtherParty = facts.OtherParty;
}

void TKsefToLgConverter::FillVat(TVatRecord& vat, const Document& document,
                                 std::uint32_t salesMarkers, std::uint32_t purchaseMarkers) const
{
    const KsefInvoiceFacts& facts = document.Facts;
    vat.SkipVatAccounting.SetValue(false);
    vat.VatDate.SetValue(facts.IssueDate);
    vat.InvoiceDate.SetValue(facts.IssueDate);
    vat.ReceptionDate.SetValue(facts.IssueDate);
    vat.DateOfSale.SetValue(facts.SaleDate);
    // The group's markers are joined bit by bit with those of the whole invoice, so 01 and 10 give
    // 11 and neither source erases the other.
    vat.SalesDocumentOptions.SetValue(salesMarkers | facts.SalesMarkers);
    vat.PurchaseDocumentOptions.SetValue(purchaseMarkers | facts.PurchaseMarkers);
    vat.Procedures.SetValue(facts.Procedures);
    vat.ProductGroups.SetValue(facts.ProductGroups);
    vat.VatDocumentType.SetValue(
        Stored(document.KsefNumber.isEmpty() ? VatDocumentKind::Off : VatDocumentKind::Ksef));
}

// Each VAT rate of the group becomes a row of its own, all under the group's single qualification.
void TKsefToLgConverter::FillGroupVat(TVatRecord& vat, const Document& document,
                                      const TVatQualificationItem& group) const
{
    FillVat(vat, document, group.SalesMarkers, group.PurchaseMarkers);
    vat.VatQualification.SetValue(group.Qualification);
    vat.SpecialVatQualifications.SetValue(group.LegalBases);
    for (const TVatRateItem& rate : group.RateItems)
        AddVatRow(vat, rate.Rate, rate.NetAmount, rate.VatAmount);
}

void TKsefToLgConverter::FillAdditionalVat(TVatRecord& vat, const Document& document) const
{
    const KsefInvoiceFacts& facts = document.Facts;
    // Without a margin part the record is excluded from VAT accounting and gets no rows; only its
    // document type is still set.
    if (!facts.MarginVat) {
        vat.VatDocumentType.SetValue(
            Stored(document.KsefNumber.isEmpty() ? VatDocumentKind::Off : VatDocumentKind::Ksef));
        vat.SkipVatAccounting.SetValue(true);
        return;
    }
    // The margin part is dated and marked as the invoice is, FP and the rows' GTU codes kept.
    const bool sales = IsSalesSource();
    // The purchase side is tested explicitly, since invoices from files may be declared as neither
    // side; they then get no margin marker.
    FillVat(vat, document, sales ? Stored(SalesDocumentMarker::Margin) : 0,
            !sales && IsPurchaseSource() ? Stored(PurchaseDocumentMarker::Margin) : 0);
    // Has to follow FillVat, which writes the procedures without the margin one; in the other
    // order the margin procedure would be lost.
    vat.Procedures.SetValue(facts.Procedures | facts.MarginProcedure);
    // The margin row has no tax and an undefined rate, so its gross equals its net: 500.00 gives
    // 500.00, 0.00 and 500.00.
    AddVatRow(vat, kVatRateUndefined, facts.AdditionalAmount, Currency());
    if (sales)
        vat.VatQualification.SetValue(Stored(VatQualificationCode::Kraj));
    else if (IsPurchaseSource())
        vat.VatQualification.SetValue(Stored(VatQualificationCode::NabyciePozostale));
}

// Makes one entry per VAT qualification group and, where needed, an additional one. Booked per
// document, an invoice with one group and no additional amount gives a single visible entry. One
// with two groups and no margin part gives two invisible entries, which carry the VAT, and a
// visible additional entry. When income is not booked per document, every entry is invisible.
void TKsefToLgConverter::MakeEntries(const Document& document)
{
    const KsefInvoiceFacts& facts = document.Facts;
    const auto& groups = facts.Groups.QualificationItems;
    const bool perDocument = Options.BookIntoPit && Options.PitBookingMethod == 1;
    // The book list takes precedence if both lists are attached. With neither, the null pair ends
    // MakeEntries without creating anything.
    const auto newEntry = [&]() -> std::pair<TBasicDataObject*, TVatRecord*> {
        if (FBookItems) {
            TBookItem* item = FBookItems->CreateItem();
            return {item, item->VatRecordObject};
        }
        if (FEwBookItems) {
            TEwBookItem* item = FEwBookItems->CreateItem();
            return {item, item->VatRecordObject};
        }
        return {nullptr, nullptr};
    };
    for (const TVatQualificationItem& group : groups) {
        const auto [entry, vat] = newEntry();
        if (!entry)
            return;
        // A margin invoice's additional entry is its margin part, not its total: the groups of
        // its taxed rows stay in the book beside it.
        FillEntry(*entry, document, group.GetNetTotal(),
                  !(perDocument && (groups.size() <= 1 || facts.MarginVat)));
        FillGroupVat(*vat, document, group);
    }
    // A single group with nothing additional is complete in itself. With no groups, or with
    // several, the additional entry follows even when its amount is zero.
    if (facts.AdditionalAmount == Currency() && groups.size() == 1)
        return;
    const auto [entry, vat] = newEntry();
    if (!entry)
        return;
    FillEntry(*entry, document, facts.AdditionalAmount, !perDocument);
    FillAdditionalVat(*vat, document);
}

// Collective entries take their label and their dates from the end of the period; DateFrom plays
// no part.
QString TKsefToLgConverter::PeriodLabel(const QString& word) const
{
    return Collectiveentries::PeriodLabel(word, Options.DateTo);
}

void TKsefToLgConverter::SetBookItemDates(TBookItem& item) const
{
    Collectiveentries::SetBookItemDates(item, Options.DateTo);
}

void TKsefToLgConverter::SetEwBookItemDates(TEwBookItem& item) const
{
    Collectiveentries::SetEwBookItemDates(item, Options.DateTo);
}

namespace {

// Margin sales stay out of a collective sum: their book amount is the margin, not the revenue.
bool CountsInCollective(int kind, bool purchase)
{
    // Purchases under the margin scheme do count. Entries this converter did not make come back
    // from KindCode as unrecognised, which is not among the kinds accepted here.
    return kind == kKindOrdinary || kind == kKindCashMethod || kind == kKindCorrection ||
           (kind == kKindMargin && purchase);
}

} // namespace

// Reads the entries Convert has left in the book list and writes one sum to a separate collective
// list, leaving the single entries as they are. Does nothing unless both lists are attached.
void TKsefToLgConverter::BookCollectiveItems()
{
    if (!FBookItems || !FCollectiveBookItems)
        return;
    const Currency sum = Collectiveentries::BookItemsSum(*FBookItems, [&](const TBookItem& item) {
        return CountsInCollective(KindCode(item), IsPurchaseSource());
    });
    // A sum of zero, such as an invoice of 100.00 with its correction of -100.00, produces no
    // collective entry.
    if (sum == Currency())
        return;
    TBookItem* collective = FCollectiveBookItems->CreateItem();
    SetBookItemDates(*collective);
    Collectiveentries::FillBookItem(
        *collective, PeriodLabel(IsSalesSource() ? u"Sprzedaż"_s : u"Zakupy"_s), sum,
        IsSalesSource() ? Options.SalesAccount : Options.PurchaseAccount);
}

void TKsefToLgConverter::BookCollectiveEwItems()
{
    if (!FEwBookItems || !FCollectiveEwBookItems)
        return;
    const Currency sum =
        Collectiveentries::EwBookItemsSum(*FEwBookItems, [&](const TEwBookItem& item) {
            return CountsInCollective(KindCode(item), IsPurchaseSource());
        });
    if (sum == Currency())
        return;
    TEwBookItem* collective = FCollectiveEwBookItems->CreateItem();
    SetEwBookItemDates(*collective);
    // The label is that of sales whatever the source, and the whole sum goes to the default rate,
    // the same one FillEntry uses for each single amount.
    Collectiveentries::FillEwBookItem(*collective, PeriodLabel(u"Sprzedaż"_s), sum,
                                      Options.DefaultEwRate);
}

} // namespace Kseftolgconverter
