#pragma once

#include "InvoiceConverters.h"
#include "KsefImportItems.h"
#include "KsefInvoiceRules.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class TBasicDataObject;
class TXsdAtom;
class TXsdAttribute;
class TXsdElement;
class TXsdValue;

namespace Ksef2client {
class EKsef2Exception;
class EKsef2CryptoFailure;
} // namespace Ksef2client

namespace Lgdataspace {
class TBookItem;
class TEwBookItem;
class TVatRecord;
} // namespace Lgdataspace

namespace Kseftolgconverter {

// Turns FA(3) e-invoices, from local files or from an export of the e-invoicing service, into
// book or lump-sum entries with their contractors and VAT parts. Each document is analysed as
// soon as it is read and its binding freed; the entries reach the target list after the last
// document, so a failed download leaves the list as it was.
class TKsefToLgConverter : public ::TKsefToLgConverter
{
public:
    using TVatRateItem = Kseftolgconverter::TVatRateItem;
    using TVatQualificationItem = Kseftolgconverter::TVatQualificationItem;
    using TVatQualificationsMap = Kseftolgconverter::TVatQualificationsMap;

    // A package entry above this size is skipped: no invoice comes near it.
    static constexpr qint64 kMaxDocumentSize = qint64(16) << 20;

    TKsefToLgConverter();
    ~TKsefToLgConverter() override;

    // True when the source was read and every document processed (some may have been skipped
    // with a message); false when the export failed or the source is unknown. A local file that
    // cannot be read throws.
    bool Convert() override;
    void MakeCollectiveBookItems() override { BookCollectiveItems(); }
    void MakeCollectiveEwBookItems() override { BookCollectiveEwItems(); }

    virtual void BookCollectiveItems();
    virtual void BookCollectiveEwItems();
    virtual void SetBookItemDates(Lgdataspace::TBookItem& item) const;
    virtual void SetEwBookItemDates(Lgdataspace::TEwBookItem& item) const;
    virtual bool IsSalesSource() const;
    virtual bool IsPurchaseSource() const;

    // The steps of Convert, public for the fuzz target and the benchmark: one document (UTF-8
    // FA(3) XML) read under its name and analysed; every invoice of an export package (those
    // chosen, when a list is given); the entries of the documents read, which empties the target
    // list first.
    void ReadDocument(const QString& name, const QByteArray& xml);
    void ReadPackage(const QByteArray& zip, const TKsefInvoiceMetadataList* chosen);
    void MakeTargetEntries();
    // The documents read so far that were not skipped.
    std::size_t ConvertedCount() const { return FDocuments.size(); }

    // The kind code of an entry this converter made (0 for any other).
    int KindCode(const TBasicDataObject& entry) const;

    // The e-invoicing client's failures, shown over the import's window; a converter without
    // them lets the exceptions pass.
    std::function<void(const Ksef2client::EKsef2Exception&)> OnServiceError;
    std::function<void(const Ksef2client::EKsef2CryptoFailure&)> OnCryptoError;

protected:
    void OnInvalidValue(TXsdValue* value, const QString& text, bool& raise);
    void OnMissingAttribute(TXsdAttribute* attribute, bool& raise);
    void OnMissingElement(TXsdElement* element, bool& raise);

private:
    struct Document
    {
        QString Name;
        QString KsefNumber;
        KsefInvoiceFacts Facts;
    };

    void AddMessage(const QString& line);
    // The path of the first text of the invoice that its field in the books would cut; empty
    // when every one fits.
    QString TextBeyondField(const KsefInvoiceFacts& facts) const;
    // How many characters of the invoice's description a book entry keeps.
    qsizetype DescriptionKept(const QString& description) const;
    // How many characters of a correction's note an entry's remarks keep.
    qsizetype RemarksKept(const QString& remarks) const;
    bool ReadFiles();
    bool ReadExport();
    void MakeEntries(const Document& document);
    void FillEntry(TBasicDataObject& entry, const Document& document, Currency amount,
                   bool invisible);
    // The invoice's dates, markers and document type, with the group's document markers.
    void FillVat(Lgdataspace::TVatRecord& vat, const Document& document, std::uint32_t salesMarkers,
                 std::uint32_t purchaseMarkers) const;
    void FillGroupVat(Lgdataspace::TVatRecord& vat, const Document& document,
                      const TVatQualificationItem& group) const;
    void FillAdditionalVat(Lgdataspace::TVatRecord& vat, const Document& document) const;
    QString PeriodLabel(const QString& word) const;

    QString FCurrentDocument;
    // What the reader refused of the document being read, and the first of it.
    std::unordered_set<const TXsdAtom*> FInvalidValues;
    QString FFirstInvalidValue;
    std::vector<Document> FDocuments;
    int FSkipped = 0; // documents left out since Convert began
    std::unordered_map<const TBasicDataObject*, int> FKindCodes;
};

} // namespace Kseftolgconverter
