/*
 * Reads documents from one of two invoicing sources and turns the accepted ones into ledger
 * entries with VAT records. Convert opens the source, queries it, fetches each document as XML and
 * passes it to ConvertDocument, which takes the account and qualification from BookingOf and
 * leaves the VAT part to FillVatRecord. FDocumentTypes remembers the document type behind each
 * entry; the collective methods sum by it, so they must run after Convert, while the entries still
 * exist. The default object factory is shared state, switched to the invoicing one only while an
 * object is created and read.
 */
#include "FvToLgConverter.h"

#include "BookItem.h"
#include "CodeLists.h"
#include "DailyReport.h"
#include "DateTime.h"
#include "DocumentTables.h" // the invoicing customer (the ledger has a Customer.h too)
#include "DocumentTypes.h"
#include "Documents.h"
#include "EwBookItem.h"
#include "Exception.h"
#include "FvDataObjectFactory.h"
#include "Invoice.h"
#include "LgDataObjectFactory.h"
#include "ObjectFactory.h"
#include "PostArray.h"
#include "SaleDocuments.h"
#include "SelectQuery.h"
#include "SiblingLibraries.h"
#include "StoredValues.h"
#include "StringUtils.h"
#include "VatItem.h"
#include "VatRecord.h"

#include "Codepage.h"
#include "CollectiveEntries.h"

#include <QDir>

#include <array>

using namespace Qt::StringLiterals;
using Lgdataspace::Stored;
using Lgdataspace::TBookItem;
using Lgdataspace::TEwBookItem;
using Lgdataspace::TVatItem;
using Lgdataspace::TVatRecord;
using Q = Lgdataspace::VatQualificationCode;
using SD = Lgdataspace::SalesDocumentMarker;
using PD = Lgdataspace::PurchaseDocumentMarker;
using DK = Lgdataspace::VatDocumentKind;

namespace Fvtolgconverter {

namespace {

// Base and recalculation currencies are compared with this value; a document based in any other
// needs recalculated amounts to be converted.
constexpr std::uint32_t kHomeCurrency = 1;
constexpr std::uint32_t kQueryDocuments = 35;
constexpr int kMaxDescription = 64;

bool IsOneOf(std::uint32_t type, std::initializer_list<std::uint32_t> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

// The ledger's factory is the default on every path out.
class InvoicingFactoryScope
{
public:
    // The destructor installs the ledger's factory outright instead of the one found on entry, so
    // a nested scope would end the outer one's effect early.
    InvoicingFactoryScope() { SetDefaultDataObjectFactory(FvDataObjectFactory()); }
    ~InvoicingFactoryScope() { SetDefaultDataObjectFactory(Lgdataspace::LgDataObjectFactory()); }
    InvoicingFactoryScope(const InvoicingFactoryScope&) = delete;
    InvoicingFactoryScope& operator=(const InvoicingFactoryScope&) = delete;
};

// Runs the closing step when the conversion leaves, whichever way.
class Closing
{
public:
    explicit Closing(std::function<void()> close) : FClose(std::move(close)) {}
    // Destructors are noexcept by default, so an exception leaving this one would terminate the
    // program.
    ~Closing()
    {
        try {
            FClose();
        } catch (...) {
            // A failed logout or reset must not hide what ended the conversion.
        }
    }
    Closing(const Closing&) = delete;
    Closing& operator=(const Closing&) = delete;

private:
    std::function<void()> FClose;
};

// Expects text without a final full stop, as both forms add one. Code 0 drops the message and
// returns the bare sentence; code 5 gives the sentence, then "Kod błędu: 5" and the library's
// message.
QString LibraryFailure(const QString& text, std::uint32_t code, const QString& message)
{
    if (code == 0)
        return text + u'.';
    return u"%1. Kod błędu: %2. Komunikat błędu: %3"_s.arg(text).arg(code).arg(message);
}

// With a code the server refused, and its message says why. Without one the exchange itself
// failed: its message then is the network layer's sentence of what failed (no connection, a
// certificate not trusted, ...), told as it stands rather than as a refusal.
QString ServerFailure(const QString& text, std::uint32_t code, const QString& message)
{
    // Code 0 with an empty message falls through to the bare sentence. Convert gets that when a
    // reply arrived but could not be loaded.
    return code == 0 && !message.isEmpty() ? message : LibraryFailure(text, code, message);
}

QString ProgramName(int source)
{
    return source == kBillwise ? u"Billwise"_s : u"Varsona Stockroom"_s;
}

// Both amounts are ordinary arguments, so both getters have already run when one result is chosen.
Currency Pick(bool recalculated, Currency plain, Currency recalc)
{
    return recalculated ? recalc : plain;
}

} // namespace

// Either the flag or the prefix is enough. Outer spaces and letter case in the path make no
// difference.
bool ServerLoginEncrypted(const QString& serverPath, bool useSsl)
{
    return useSsl || serverPath.trimmed().startsWith(u"https://"_s, Qt::CaseInsensitive);
}

// Bit n of the mask stands for document type n, so bit 0 is never read and bits above 25 are
// dropped. A mask of 38 (2 + 4 + 32) gives "1;2;5".
QByteArray DocumentTypesLine(std::uint32_t documentTypes)
{
    QByteArrayList types;
    for (std::uint32_t n = 1; n <= 25; ++n)
        if (documentTypes & (1u << n))
            types.append(QByteArray::number(n));
    return types.join(';');
}

// Works from the options and three facts about the document. Types outside the three branches come
// back as DocumentBooking was constructed, which is why the callers test HasAccount and
// HasQualification before using the values.
DocumentBooking BookingOf(const FvConversionOptions& o, std::uint32_t type, bool reverseCharge,
                          std::uint32_t territoriality)
{
    DocumentBooking b;
    if (IsOneOf(type, {1, 2, 5, 7, 9, 10})) {
        b.HasAccount = true;
        b.Account = o.SalesAccount;
        // The qualification by territoriality: domestic, intra-community, export.
        struct Territory
        {
            std::uint32_t Chosen, Special, Fixed;
        };
        // The index is the territoriality number: 0 domestic, 1 intra-community, 2 export.
        // Reordering the rows would book documents under another territory's qualification.
        const std::array<Territory, 3> territories = {
            Territory{o.DomesticQualification, o.SpecialQualifications.Domestic, Stored(Q::Kraj)},
            Territory{o.IntraCommunityQualification, o.SpecialQualifications.IntraCommunity,
                      Stored(Q::Wdt)},
            Territory{o.ExportQualification, o.SpecialQualifications.Export, Stored(Q::Eksport)}};
        // Reverse charge is tested first and overrides the territory. Without it, a territoriality
        // of 3 or more sets no qualification at all.
        if (reverseCharge) {
            b.HasQualification = true;
            b.Qualification = Stored(Q::SprzedazPodatnikNabywca);
        } else if (territoriality < territories.size()) {
            const Territory& t = territories[territoriality];
            b.HasQualification = true;
            // The user's choice counts only when booking into VAT. Type 1 with territoriality 1
            // and BookIntoVat off gets the fixed Wdt code and special qualifications 0, whatever
            // was picked.
            b.Qualification = o.BookIntoVat ? t.Chosen : t.Fixed;
            b.SpecialQualifications = o.BookIntoVat ? t.Special : 0;
        }
    } else if (type == 8) {
        // The values are positional: account flag, account, qualification flag, qualification,
        // special qualifications. Changing the field order in DocumentBooking changes what this
        // list and the next one set.
        b = {true, o.InternalAccount, true,
             o.BookIntoVat ? o.InternalQualification : Stored(Q::ImportUslug),
             o.BookIntoVat ? o.SpecialQualifications.Internal : 0};
    } else if (type == 3) {
        b = {true, o.RrAccount, true,
             o.BookIntoVat ? o.RrQualification : Stored(Q::NabyciePozostale),
             o.BookIntoVat ? o.SpecialQualifications.Rr : 0};
    }
    return b;
}

// Either library may be null: Convert throws when the one it needs is missing, and the error text
// getters return an empty string.
TFvToLgConverter::TFvToLgConverter(TBillvaultLibrary* billvault, TStockvaultLibrary* stockvault)
    : FBillvault(billvault), FStockvault(stockvault)
{
    Options.Source = kBillwise;
    Options.BookKind = 1;
    Options.BookIntoVat = true;
    // Together with PitBookingMethod 1 this keeps Investment and SkipFromBook false on the
    // entries, unless the caller changes either option.
    Options.BookIntoPit = true;
    Options.VatBookingMethod = 1;
    Options.PitBookingMethod = 1;
    Options.SkipDuplicates = true;
    Options.MarkFp = true;
    Options.MarkInternalWew = true;
    Options.MarkDailyWew = true;
    Options.TransferProcedures = true;
    Options.TransferGtu = true;
    Options.DefaultEwRate = 3.0;
    Options.SalesAccount = 0;
    // The invoicing classes are made by their own factory; the ledger's stays the default.
    RegisterDataObjectFactory(FvDataObjectFactory());
}

TFvToLgConverter::~TFvToLgConverter() = default;

QString TFvToLgConverter::GetBillvaultErrorText()
{
    return FBillvault ? FBillvault->GetLastErrorText() : QString();
}

QString TFvToLgConverter::GetStockvaultErrorText()
{
    return FStockvault ? FStockvault->GetLastErrorText() : QString();
}

// Looks the entry up by address. An entry that ConvertDocument did not record gives 0, a type no
// collective group lists, so it stays out of the sums.
std::uint32_t TFvToLgConverter::DocumentTypeOf(const TBasicDataObject& entry) const
{
    const auto found = FDocumentTypes.find(&entry);
    return found == FDocumentTypes.end() ? 0 : found->second;
}

// Returns false only when a callback cancels, at login or during retrieval. Failures to open or
// query the source throw, while skipped documents still end in true. With a Source that is neither
// constant nothing is opened, and the entry lists are just emptied.
bool TFvToLgConverter::Convert()
{
    const int source = Options.Source;
    TStorageLibrary* library = nullptr;
    std::function<void()> close;
    if (source == kBillwise) {
        if (!FBillvault)
            throw Exception(u"Nie można odczytać bazy danych programu Billwise."_s);
        const QString path = QDir(Options.CompanyPath).filePath(u"bw.dat"_s);
        FBillvault->SetStoragePath(path.toUtf8());
        if (!FBillvault->LoadDatabase())
            throw Exception(LibraryFailure(u"Nie można odczytać bazy danych programu Billwise"_s,
                                           FBillvault->GetLastError(), GetBillvaultErrorText()));
        library = FBillvault;
        // Only stored here; the Closing object below runs it when the conversion ends.
        close = [this] { FBillvault->ResetStorage(); };
    } else if (source == kStockroom) {
        if (!FStockvault)
            throw Exception(u"Nie można zalogować się do serwera programu Varsona Stockroom."_s);
        FStockvault->SetServerPath(UnicodeToCp1250(ServerPath));
        FStockvault->SetServerPort(ServerPort);
        FStockvault->SetUseSSL(UseSSL);
        QString user, password;
        // OnLogin fills the user and password by reference. Cancelling returns before close is
        // set, so no logout follows a login that never took place.
        if (OnLogin) {
            bool cancel = false;
            OnLogin(user, cancel, password);
            if (cancel)
                return false;
        }
        const bool loggedIn = FStockvault->Login(user, password);
        // The password served the login only.
        password.fill(QChar(0));
        if (!loggedIn)
            throw Exception(
                ServerFailure(u"Nie można zalogować się do serwera programu Varsona Stockroom"_s,
                              FStockvault->GetLastError(), GetStockvaultErrorText()));
        library = FStockvault;
        close = [this] {
            if (OnDisconnect)
                OnDisconnect();
            FStockvault->Logout();
        };
    }
    FSkipped.clear();
    // Created once the source is open, so from here on each return or throw runs it. The factory
    // is reset before close, so it is back in place even if close throws.
    const Closing closing([this, close] {
        SetDefaultDataObjectFactory(Lgdataspace::LgDataObjectFactory());
        if (close)
            close();
    });

    TSelectResult result;
    if (library) {
        // The query expects the types, the first date and the last date in this order. params only
        // points into these byte arrays, so they must stay alive until ExecuteQuery returns.
        const std::array<QByteArray, 3> lines = {DocumentTypesLine(Options.DocumentKinds),
                                                 DateToDBText(Options.DateFrom),
                                                 DateToDBText(Options.DateTo)};
        const std::array<const char*, 3> options = {lines[0].constData(), lines[1].constData(),
                                                    lines[2].constData()};
        const STORLIB_QUERYPARAMS params{options.data(), 3};
        if (source == kStockroom && OnQuery)
            OnQuery();
        QByteArray xml;
        const bool queried = library->ExecuteQuery(kQueryDocuments, params, xml);
        if (!queried || !result.LoadFromText(xml)) {
            // When the query succeeded but its result could not be loaded, the library has no
            // error to quote, so the code is 0 and the message stays empty.
            const std::uint32_t code = queried ? 0 : library->GetLastError();
            const QString text =
                u"Nie można poprawnie wykonać zapytania do bazy danych programu %1"_s.arg(
                    ProgramName(source));
            if (source == kStockroom)
                throw Exception(
                    ServerFailure(text, code, queried ? QString() : GetStockvaultErrorText()));
            throw Exception(
                LibraryFailure(text, code, code ? library->GetLastErrorText() : QString()));
        }
    }

    // Earlier entries are dropped only after the query has succeeded, so a failed login or query
    // leaves the previous result in place. FDocumentTypes must be emptied with them, because a new
    // entry could reuse an old address.
    if (FBookItems)
        FBookItems->ClearItems();
    if (FEwBookItems)
        FEwBookItems->ClearItems();
    FDocumentTypes.clear();

    // A negative index means the column is absent. Without the type or id column the loop passes
    // over every record; the fiscal column is optional.
    const int columnType = result.FindColumn(1792);
    const int columnId = result.FindColumn(2701);
    const int columnFiscal = result.FindColumn(2711);
    const int count = result.GetRecordCount();
    for (int i = 0; i < count; ++i) {
        const TSelectRecord* record = result.GetRecord(i);
        if (columnType < 0 || columnId < 0 || record->ValueView(columnType).isEmpty() ||
            record->ValueView(columnId).isEmpty())
            continue;
        const auto documentType = std::uint32_t(LenientTextToInt(record->ValueView(columnType)));
        const auto objectId = std::uint32_t(LenientTextToInt(record->ValueView(columnId)));
        const QStringView fiscal = columnFiscal >= 0 ? record->ValueView(columnFiscal) : u"";
        // Accepts the word in any letter case or a non-zero number: "TRUE" and "1" count, "0" does
        // not.
        const bool fiscalReceipt =
            fiscal.compare(u"true", Qt::CaseInsensitive) == 0 || LenientTextToInt(fiscal) != 0;

        std::unique_ptr<TBasicDataObject> object;
        {
            // Covers creating and parsing the object and ends before ConvertDocument, which then
            // runs with the ledger's factory as the default again. The object is declared outside
            // so that it outlives this scope.
            const InvoicingFactoryScope invoicing;
            const std::uint16_t objectType = DocumentTypeToObjectType(documentType);
            object = objectType ? CreateDataObject(objectType) : nullptr;
            // A type without an object class, or with one that is not an invoice, is passed over
            // and not listed as skipped. The static_cast below relies on this check.
            if (!dynamic_cast<TBasicInvoice*>(object.get()))
                continue;
            if (source == kStockroom && OnRetrieve) {
                bool cancel = false;
                // The position is one-based and counts query records, including those passed over:
                // the third of ten reports 3 and 10. Cancelling leaves the entries made so far in
                // the list.
                OnRetrieve(i + 1, cancel, count);
                if (cancel)
                    return false;
            }
            QByteArray xml;
            // A failed fetch ends the whole conversion for kStockroom, but for kBillwise it only
            // notes the id and goes on. A document that was fetched but cannot be parsed is
            // skipped for either source.
            if (!library->RetrieveObject(objectType, objectId, xml, 0)) {
                if (source == kStockroom)
                    throw Exception(ServerFailure(u"Nie można pobrać informacji o obiekcie"_s,
                                                  library->GetLastError(),
                                                  GetStockvaultErrorText()));
                FSkipped.append(QString::number(objectId));
                continue;
            }
            if (!object->ReadFromXMLText(xml)) {
                FSkipped.append(QString::number(objectId));
                continue;
            }
        }
        ConvertDocument(static_cast<const TBasicInvoice&>(*object), documentType, fiscalReceipt);
    }
    AddSkipNotice();
    return true;
}

// Writes one message for the whole run, with the ids in query order, such as "12, 15". Without
// skipped ids or a Messages list it does nothing.
void TFvToLgConverter::AddSkipNotice()
{
    if (FSkipped.isEmpty() || !Messages)
        return;
    Messages->append(
        u"Pominięto dokumenty programu %1, których nie udało się pobrać lub odczytać "
        "(identyfikatory: %2)."_s.arg(ProgramName(Options.Source), FSkipped.join(u", "_s)));
}

// Returns false and adds nothing when a rule leaves the document out or neither list is set. The
// checks come before CreateItem, so a rejected document leaves no half-filled entry. Convert does
// not use the result, so these documents are not in the skip notice. If both lists are set,
// FBookItems gets the entry.
bool TFvToLgConverter::ConvertDocument(const TBasicInvoice& document, std::uint32_t type,
                                       bool fiscalReceipt)
{
    const TBasicDocumentData& header = *document.Header();
    const TBasicInvoiceData* data = document.InvoiceData();
    if (!data)
        return false;
    const std::uint32_t base = header.BaseCurrency().GetValue();
    const bool recalculated = base != kHomeCurrency;
    // Type 3 is converted only when its PrintedBy value is 0.
    if (type == 3 && header.PrintedBy().GetValue() != 0)
        return false;
    // A document in another currency passes only with home-currency amounts. Base 3 recalculated
    // into 1 passes, and the recalculated values are used from here on; base 3 recalculated into
    // 2, or not at all, is left out.
    if (recalculated &&
        !(header.Recalculate().GetValue() && header.RecalcCurrency().GetValue() == kHomeCurrency))
        return false;
    if (header.Duplicate().GetValue() && Options.SkipDuplicates)
        return false;

    // The event date.
    double eventDate = header.IssueDate().GetValue();
    // Both flags are needed for the issue date to stand. Otherwise a sale date, or a daily
    // report's date of sale, replaces it where the document carries one; type 7 does not take the
    // sale date.
    const bool issueDateRules = data->Exempt().GetValue() && data->SaleDateIsIssueDate().GetValue();
    if (!issueDateRules) {
        if (const auto* sale = dynamic_cast<const TSaleDocument*>(&document);
            sale && type != 7 && sale->SaleData())
            eventDate = sale->SaleData()->SaleDate().GetValue();
        else if (const auto* report = dynamic_cast<const TDailyReport*>(&document);
                 report && report->DateOfSale())
            eventDate = report->DateOfSale()->GetValue();
    }
    QStringList names;
    document.GetNames(names, false);
    // Line breaks are replaced before the cut, so the limit applies to the text as it is stored.
    const QString description = LineBreaksToSpaces(names.join(u"\r\n"_s)).left(kMaxDescription);
    // Type 7 skips VAT accounting even when BookIntoVat is on.
    const bool noVat = !Options.BookIntoVat || type == 7;
    const Currency amount =
        Pick(recalculated, document.GetNetValue(), document.GetRecalcNetValue());
    const QString number = header.Number().GetValue();
    const QString ksefNumber = data->KsefNumber().GetValue();
    const DocumentBooking booking = BookingOf(Options, type, data->ReverseCharge().GetValue(),
                                              data->Territoriality().GetValue());

    TVatRecord* vat = nullptr;
    Lgdataspace::TCustomer* contractor = nullptr;
    if (FBookItems) {
        TBookItem& item = *FBookItems->CreateItem();
        // The key is this entry's address, so a copy of the entry would have no type.
        FDocumentTypes[&item] = type;
        item.DocumentSeqNo.SetAsString(number);
        item.KsefNo.SetAsString(ksefNumber);
        item.EventDate.SetValue(eventDate);
        item.EventDescription.SetAsString(description);
        item.Amount.SetValue(amount);
        if (booking.HasAccount)
            item.Account.SetValue(booking.Account);
        // False only when BookIntoPit is on and the method is 1; on with method 2 gives true.
        // SkipFromBook below follows the same rule.
        item.Investment.SetValue(!(Options.BookIntoPit && Options.PitBookingMethod == 1));
        vat = item.VatRecordObject;
        contractor = item.CustomerObject;
        if (!document.GetRecipient() || header.UndefinedRecipient().GetValue())
            item.UndefinedCustomer.SetValue(true);
    } else if (FEwBookItems) {
        TEwBookItem& item = *FEwBookItems->CreateItem();
        FDocumentTypes[&item] = type;
        item.DocumentSeqNo.SetAsString(number);
        item.KsefNo.SetAsString(ksefNumber);
        item.RevenueDate.SetValue(eventDate);
        // The whole amount goes under the one rate from the options, whatever the document's type.
        item.Amounts->SetAmountAtRate(amount, Options.DefaultEwRate);
        item.SkipFromBook.SetValue(!(Options.BookIntoPit && Options.PitBookingMethod == 1));
        vat = item.VatRecordObject;
        contractor = item.CustomerObject;
        if (!document.GetRecipient() || header.UndefinedRecipient().GetValue())
            item.UndefinedCustomer.SetValue(true);
    } else {
        return false;
    }
    // The recipient is the invoicing TCustomer and the contractor the ledger's class of the same
    // name, so the fields are copied one by one. A recipient marked undefined is not copied, even
    // if the document holds one.
    if (const TCustomer* recipient = document.GetRecipient();
        recipient && !header.UndefinedRecipient().GetValue() && contractor) {
        contractor->Name.SetAsString(recipient->Name().GetValue());
        contractor->Address.SetAsString(recipient->Address().GetValue());
        contractor->VatId.SetAsString(recipient->TaxId().GetValue());
    }
    FillVatRecord(*vat, document, type, fiscalReceipt, booking, noVat, eventDate);
    return true;
}

// The order matters: the qualification is written first, because sales and purchase are worked out
// from what the record then holds, and the markers further down depend on them.
void TFvToLgConverter::FillVatRecord(TVatRecord& vat, const TBasicInvoice& document,
                                     std::uint32_t type, bool fiscalReceipt,
                                     const DocumentBooking& booking, bool noVat,
                                     double eventDate) const
{
    const TBasicDocumentData& header = *document.Header();
    const TBasicInvoiceData& data = *document.InvoiceData();
    const bool recalculated = header.BaseCurrency().GetValue() != kHomeCurrency;
    vat.SkipVatAccounting.SetValue(noVat);
    // The first match wins. Types 7 and 10 become Di even with a KSeF number, and a number takes
    // precedence over the KSeF state.
    if (IsOneOf(type, {7, 10}))
        vat.VatDocumentType.SetValue(Stored(DK::Di));
    else if (!data.KsefNumber().GetValue().isEmpty())
        vat.VatDocumentType.SetValue(Stored(DK::Ksef));
    else if (data.KsefState().GetValue() == 2)
        vat.VatDocumentType.SetValue(Stored(DK::Off));
    else
        vat.VatDocumentType.SetValue(Stored(DK::Bfk));
    if (booking.HasQualification) {
        vat.VatQualification.SetValue(booking.Qualification);
        vat.SpecialVatQualifications.SetValue(booking.SpecialQualifications);
    }
    // Read back from the record, not from booking, so a document without a qualification is judged
    // by the value the record started with.
    const std::uint32_t qualification = vat.VatQualification.GetValue();
    const bool sales = Lgdataspace::IsSalesVatQualification(std::int32_t(qualification));
    const bool purchase = Lgdataspace::IsPurchaseVatQualification(std::int32_t(qualification));

    const double issueDate = header.IssueDate().GetValue();
    // Only the listed types use the document's own VAT date; type 3, for example, gets the issue
    // date.
    vat.VatDate.SetValue(IsOneOf(type, {1, 2, 5, 8, 9, 10}) ? data.VatDate().GetValue()
                                                            : issueDate);
    vat.InvoiceDate.SetValue(issueDate);
    vat.DateOfSale.SetValue(eventDate);
    vat.ReceptionDate.SetValue(issueDate);

    if (Options.BookIntoVat) {
        if (IsOneOf(type, {1, 2, 3, 5, 8, 10})) {
            // Makes one row per tax rate. Net, tax and gross are each asked of the document, and
            // none is computed from the others here.
            for (int i = 0; i < document.GetTaxRateCount(); ++i) {
                const double rate = document.GetTaxRate(i);
                TVatItem& row = *vat.Items->CreateItem();
                row.TaxRate.SetValue(rate);
                row.NetValue.SetValue(Pick(recalculated, document.GetNetValueForRate(rate),
                                           document.GetRecalcNetValueForRate(rate)));
                row.TaxAmount.SetValue(Pick(recalculated, document.GetTaxAmountForRate(rate),
                                            document.GetRecalcTaxAmountForRate(rate)));
                row.GrossValue.SetValue(Pick(recalculated, document.GetGrossValueForRate(rate),
                                             document.GetRecalcGrossValueForRate(rate)));
            }
            if (type == 3 && purchase)
                vat.AddPurchaseMarkers(PD::VatRr);
        } else if (type == 9) {
            // Type 9 gets a single row with the gross value only: a gross of 123.00 is stored with
            // net 0 and tax 0. The qualification decides whether the sales or the purchase marker
            // is added.
            TVatItem& row = *vat.Items->CreateItem();
            row.TaxRate.SetValue(Lgdataspace::kVatRateNotApplicable);
            row.NetValue.SetValue(Currency());
            row.TaxAmount.SetValue(Currency());
            row.GrossValue.SetValue(
                Pick(recalculated, document.GetGrossValue(), document.GetRecalcGrossValue()));
            if (sales)
                vat.AddSalesMarkers(SD::Margin);
            if (purchase)
                vat.AddPurchaseMarkers(PD::Margin);
        }
    }

    // Types 3 and 7 are not listed, so their procedures and product groups are left alone whatever
    // the options say.
    if (IsOneOf(type, {1, 2, 5, 6, 8, 9, 10, 23})) {
        if (Options.TransferProcedures) {
            std::uint32_t procedures = data.Procedures().GetValue();
            // Procedures are bits, so split payment adds Mpp to those the document already has.
            if (data.SplitPayment().GetValue())
                procedures |= Stored(Lgdataspace::ProcedureMarker::Mpp);
            vat.Procedures.SetValue(procedures);
        }
        if (Options.TransferGtu)
            vat.ProductGroups.SetValue(data.ProductGroups().GetValue());
    }
    // The receipt flag comes from the query's record, not from the document, and the marker is
    // added only under a sales qualification.
    if (fiscalReceipt && Options.MarkFp && sales)
        vat.AddSalesMarkers(SD::Fp);
    // Each type answers to its own option: 8 to MarkInternalWew, 10 to MarkDailyWew.
    if ((type == 8 && Options.MarkInternalWew) || (type == 10 && Options.MarkDailyWew)) {
        if (sales)
            vat.AddSalesMarkers(SD::Wew);
        if (purchase)
            vat.AddPurchaseMarkers(PD::Wew);
    }
}

// This label and the dates set by the two methods below are based on DateTo alone; DateFrom plays
// no part.
QString TFvToLgConverter::PeriodLabel(const QString& word) const
{
    return Collectiveentries::PeriodLabel(word, Options.DateTo);
}

void TFvToLgConverter::PrepareBookItem(TBookItem& item) const
{
    Collectiveentries::SetBookItemDates(item, Options.DateTo);
}

void TFvToLgConverter::PrepareEwBookItem(TEwBookItem& item) const
{
    Collectiveentries::SetEwBookItemDates(item, Options.DateTo);
}

// Sums the entries by document type and adds one collective entry per group. The accounts are read
// from Options now, not from the entries, so Options should still be as they were for Convert. The
// target list is not cleared, so a second call adds further entries.
void TFvToLgConverter::MakeCollectiveBookItems()
{
    if (!FBookItems || !FCollectiveBookItems)
        return;
    struct Group
    {
        std::initializer_list<std::uint32_t> Types;
        std::uint32_t Account;
        Currency Sum;
    };
    std::array<Group, 3> groups = {Group{{1, 2, 5, 7, 9, 10}, Options.SalesAccount, {}},
                                   Group{{3}, Options.RrAccount, {}},
                                   Group{{8}, Options.InternalAccount, {}}};
    for (Group& group : groups)
        group.Sum = Collectiveentries::BookItemsSum(*FBookItems, [&](const TBookItem& item) {
            return IsOneOf(DocumentTypeOf(item), group.Types);
        });
    for (const Group& group : groups) {
        // A zero sum gives no entry, whether the group is empty or its amounts cancel out, as
        // 100.00 and -100.00 do.
        if (group.Sum == Currency())
            continue;
        TBookItem& collective = *FCollectiveBookItems->CreateItem();
        PrepareBookItem(collective);
        // The wording follows the account, not the document types: a revenue account gives
        // "Sprzedaż", any other "Zakupy".
        Collectiveentries::FillBookItem(
            collective,
            PeriodLabel(Lgdataspace::IsRevenueBookAccount(std::int32_t(group.Account))
                            ? u"Sprzedaż"_s
                            : u"Zakupy"_s),
            group.Sum, group.Account);
    }
}

// Only the sales types are summed, so entries made from types 3 and 8 do not reach the collective
// one. It uses DefaultEwRate, as the single entries do, and like the method above it adds to the
// list without clearing it.
void TFvToLgConverter::MakeCollectiveEwBookItems()
{
    if (!FEwBookItems || !FCollectiveEwBookItems)
        return;
    const Currency sum =
        Collectiveentries::EwBookItemsSum(*FEwBookItems, [this](const TEwBookItem& item) {
            return IsOneOf(DocumentTypeOf(item), {1, 2, 5, 7, 9, 10});
        });
    if (sum == Currency())
        return;
    TEwBookItem& collective = *FCollectiveEwBookItems->CreateItem();
    PrepareEwBookItem(collective);
    Collectiveentries::FillEwBookItem(collective, PeriodLabel(u"Sprzedaż"_s), sum,
                                      Options.DefaultEwRate);
}

} // namespace Fvtolgconverter
