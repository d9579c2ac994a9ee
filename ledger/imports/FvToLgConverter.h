#pragma once

#include "InvoiceConverters.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <unordered_map>

class TBasicDataObject;
class TBasicInvoice;
class TBillvaultLibrary;
class TSelectRecord;
class TSelectResult;
class TStockvaultLibrary;

namespace Lgdataspace {
class TBookItem;
class TEwBookItem;
class TVatRecord;
} // namespace Lgdataspace

namespace Fvtolgconverter {

// Source programs.
inline constexpr int kBillwise = 15;
inline constexpr int kStockroom = 19;

// The VAT qualification, its special set and the book column a document type gets.
struct DocumentBooking
{
    bool HasAccount = false;
    std::uint32_t Account = 0;
    bool HasQualification = false;
    std::uint32_t Qualification = 0;
    std::uint32_t SpecialQualifications = 0;
};
// reverseCharge and territoriality are the invoice's (1864, 1855).
DocumentBooking BookingOf(const FvConversionOptions& options, std::uint32_t documentType,
                          bool reverseCharge, std::uint32_t territoriality);

// The query's first option line: the chosen document types 1..25, ascending, joined by ";".
QByteArray DocumentTypesLine(std::uint32_t documentTypes);
// The login to the sales-and-warehouse server goes over TLS: the setting asks for it, or the
// address names https.
bool ServerLoginEncrypted(const QString& serverPath, bool useSsl);

// Turns the sales documents of one month kept by the invoicing program (through billvault) or
// the sales-and-warehouse server (through stockvault) into book or lump-sum entries with their
// VAT parts. The documents are read into the invoicing classes; while one is made and read the
// default data-object factory is the invoicing one, at every other moment the ledger's.
class TFvToLgConverter : public ::TFvToLgConverter
{
public:
    // The libraries are not owned; a source whose library is null cannot be read.
    TFvToLgConverter(TBillvaultLibrary* billvault, TStockvaultLibrary* stockvault);
    ~TFvToLgConverter() override;

    bool Convert() override;
    void MakeCollectiveBookItems() override;
    void MakeCollectiveEwBookItems() override;

    virtual void PrepareBookItem(Lgdataspace::TBookItem& item) const;
    virtual void PrepareEwBookItem(Lgdataspace::TEwBookItem& item) const;
    QString GetBillvaultErrorText();
    QString GetStockvaultErrorText();

    // The document type an entry of this converter came from (0 for any other entry).
    std::uint32_t DocumentTypeOf(const TBasicDataObject& entry) const;

    // The sales-and-warehouse server's address, port and TLS choice (the program's settings).
    QString ServerPath;
    std::uint32_t ServerPort = 4501;
    bool UseSSL = false;

    // The entries of one document read from its XML; false when it was skipped.
    bool ConvertDocument(const TBasicInvoice& document, std::uint32_t documentType,
                         bool fiscalReceipt);

private:
    void ReadRecords(const TSelectResult& result);
    void AddSkipNotice();
    void FillVatRecord(Lgdataspace::TVatRecord& vat, const TBasicInvoice& document,
                       std::uint32_t documentType, bool fiscalReceipt,
                       const DocumentBooking& booking, bool noVat, double eventDate) const;
    QString PeriodLabel(const QString& word) const;

    TBillvaultLibrary* FBillvault;
    TStockvaultLibrary* FStockvault;
    std::unordered_map<const TBasicDataObject*, std::uint32_t> FDocumentTypes;
    QStringList FSkipped;
};

} // namespace Fvtolgconverter
