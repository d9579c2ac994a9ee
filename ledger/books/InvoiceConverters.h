#pragma once

#include "DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <unordered_map>

class TBasicDataObject;

namespace Lgdataspace {
class TBookItemsList;
class TEwBookItemsList;
} // namespace Lgdataspace

// What the documents-to-post window tells of an imported entry beside its fields, and asks
// about before a ticked one is posted.
struct ImportedEntryNote
{
    // Who the invoice names where the company should stand ("sprzedawcą jest NIP 9999999999,
    // nie firma").
    QString OtherParty;
    // Where the book holds the invoice already ("m-c 12, poz. 4: ten sam nr KSeF").
    QString Posted;

    bool IsEmpty() const { return OtherParty.isEmpty() && Posted.isEmpty(); }
};
using ImportedEntryNotes = std::unordered_map<const TBasicDataObject*, ImportedEntryNote>;

// Invoices found in the e-invoicing service, offered to the user before they are fetched.
class TKsefInvoiceMetadataList;

// The lists a converter fills: the converted entries and the collective ones, each for the book
// or for the lump-sum record. Setting a list of one kind clears the other kind's list of the
// same role. The lists are not owned.
class ImportTargetLists
{
public:
    void SetBookItemsList(Lgdataspace::TBookItemsList* list);
    void SetCollectiveBookItemsList(Lgdataspace::TBookItemsList* list);
    void SetEwBookItemsList(Lgdataspace::TEwBookItemsList* list);
    void SetCollectiveEwBookItemsList(Lgdataspace::TEwBookItemsList* list);

protected:
    Lgdataspace::TBookItemsList* FBookItems = nullptr;
    Lgdataspace::TBookItemsList* FCollectiveBookItems = nullptr;
    Lgdataspace::TEwBookItemsList* FEwBookItems = nullptr;
    Lgdataspace::TEwBookItemsList* FCollectiveEwBookItems = nullptr;
};

// The special VAT qualifications given to the documents of each kind.
struct SpecialVatQualifications
{
    std::uint32_t Domestic = 0;
    std::uint32_t IntraCommunity = 0;
    std::uint32_t Export = 0;
    std::uint32_t Internal = 0;
    std::uint32_t Rr = 0;
};

// The options of a sales-document import, as its settings window gives them.
struct FvConversionOptions
{
    int Source = 15;  // 15 the invoicing program's database, 19 the sales-and-warehouse server
    int BookKind = 1; // 1 book, 2 lump-sum record
    TDateTime DateFrom = 0;
    TDateTime DateTo = 0;
    std::uint32_t DocumentKinds = 0; // one bit per document kind
    double DefaultEwRate = 0;
    std::uint32_t SalesAccount = 1;
    std::uint32_t DomesticQualification = 0;
    std::uint32_t IntraCommunityQualification = 0;
    std::uint32_t ExportQualification = 0;
    std::uint32_t InternalAccount = 0;
    std::uint32_t InternalQualification = 0;
    std::uint32_t RrAccount = 0;
    std::uint32_t RrQualification = 0;
    std::uint32_t Company = 0;
    // The invoicing program's data folder of the company to read (source 15).
    QString CompanyPath;
    bool BookIntoVat = false;
    int VatBookingMethod = 2;
    bool BookIntoPit = false;
    int PitBookingMethod = 1; // 1 each document as its own entry, 2 one collective entry
    SpecialVatQualifications SpecialQualifications;
    bool SkipDuplicates = false;
    bool MarkFp = false;
    bool MarkInternalWew = false;
    bool MarkDailyWew = false;
    bool TransferProcedures = false;
    bool TransferGtu = false;
};

// Turns sales documents of the invoicing program or of the sales-and-warehouse server into
// entries of the target list (not marked inserted).
class TFvToLgConverter : public ImportTargetLists
{
public:
    virtual ~TFvToLgConverter() = default;

    // False when nothing was converted (the login was cancelled, the retrieval aborted); may
    // throw.
    virtual bool Convert() = 0;
    virtual void MakeCollectiveBookItems() = 0;
    virtual void MakeCollectiveEwBookItems() = 0;

    FvConversionOptions Options;
    // The server import's handlers (source 19): login (out user name, out aborted, out
    // password), query, retrieval (current, out aborted, total; total >= 1), disconnection.
    std::function<void(QString& userName, bool& aborted, QString& password)> OnLogin;
    std::function<void()> OnQuery;
    std::function<void(int current, bool& aborted, int total)> OnRetrieve;
    std::function<void()> OnDisconnect;
    // One line naming the documents that were found but could not be read (not owned).
    QStringList* Messages = nullptr;
};

// The options of an e-invoice import, as its settings window gives them.
struct KsefConversionOptions
{
    int Source = 1;     // 1 the e-invoicing service, 2 XML files
    int TargetKind = 1; // 1 book, 2 lump-sum record, 0 neither
    TDateTime DateFrom = 0;
    TDateTime DateTo = 0;
    int SubjectType = 0;
    QStringList Files;
    std::uint32_t SalesAccount = 1;
    std::uint32_t PurchaseAccount = 3;
    double DefaultEwRate = 0;
    bool BookIntoVat = false;
    int VatBookingMethod = 2;
    bool BookIntoPit = false;
    int PitBookingMethod = 1;
    bool OwnInvoices = false;
    bool ForeignInvoices = false;
    std::uint32_t InvoiceKinds = 0; // 1 VAT, 2 ZAL, 4 ROZ, 8 UPR, 16 KOR, 32 KOR_ZAL, 64 KOR_ROZ
};

// Turns national e-invoices, fetched from the service or read from files, into entries.
class TKsefToLgConverter : public ImportTargetLists
{
public:
    virtual ~TKsefToLgConverter() = default;

    // Own and foreign invoices exclude each other: setting one true clears the other.
    void SetOwnInvoices(bool value);
    void SetForeignInvoices(bool value);

    // False when nothing was converted; one line per rejected document goes to Messages.
    virtual bool Convert() = 0;
    virtual void MakeCollectiveBookItems() = 0;
    virtual void MakeCollectiveEwBookItems() = 0;

    KsefConversionOptions Options;
    double DefaultVatRate = 0;
    // The company's tax number: its share of a purchase shared with other buyers, and whether an
    // invoice names the company on the side imported.
    QString CompanyTaxId;
    QStringList* Messages = nullptr; // not owned
    // Filled with the entries made: those of invoices that name another party where the company
    // should stand.
    ImportedEntryNotes Notes;
    // Lets the user choose among the invoices found (out aborted).
    std::function<void(TKsefInvoiceMetadataList& invoices, bool& aborted)> OnPickInvoices;
};
