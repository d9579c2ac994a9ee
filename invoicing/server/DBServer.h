#pragma once

#include "DBServerCore.h"

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

class TBasicDataObject;

namespace Dbstorage {
class TDBStorage;
}

// The invoicing library's in-process request handler: the core's generic actions on the
// invoicing store, and action 51, whose sub-actions ("exaction") are rows of one table: document
// numbers, document statistics, stock look-ups, dictionary merges, product, customer, stock and
// payment actions, and the look-ups of the outside registers and the central bank's rates. Every
// request ends in exactly one reply; a failure inside a sub-action becomes the error reply of its
// code.
class TDBServer : public TDBServerCore
{
public:
    // The store is not owned and must outlive the handler.
    explicit TDBServer(Dbstorage::TDBStorage& store);
    Dbstorage::TDBStorage& InvoicingStore() const { return FInvoicingStore; }

    using TSubAction = void (TDBServer::*)();
    struct TSubActionRow
    {
        int ExAction;
        TSubAction Run;
    };
    // The sub-actions this handler serves, one row each.
    static const std::vector<TSubActionRow>& SubActions();

protected:
    QString GetCustomErrorText(std::uint32_t code) const override;
    void DoExtendedAction() override;
    void AfterCsvValue(TBasicDataObject& object, std::uint32_t column) override;
    void AfterCsvRecord(TBasicDataObject& object,
                        const std::vector<std::uint32_t>& columns) override;

    // Document numbers.
    virtual void DoGetNextSeqNo();
    virtual void DoGetLastSeqNo();
    virtual void DoResetCurrencies();
    virtual void DoHasDocumentsWithSeqNo();
    virtual void DoDeleteDocumentsWithSeqNo();
    // The document statistics: one row of their table each.
    virtual void DoDocumentStatistics();
    virtual void DoFindInvoiceByData();
    virtual void DoFindStockItem();
    virtual void DoGetStockEventDates();
    // The dictionary of the request object's class.
    virtual void DoCheckDictionaryDuplicate();
    virtual void DoMergeIntoDictionary();

    // Products, customers and stock.
    virtual void DoGetStockAvailability();
    virtual void DoGetFiscalData();
    virtual void DoIsFiscalNameUsed();
    virtual void DoCustomerWithTaxIdExists();
    virtual void DoTrimStockHistory();

    // Links between documents and payments.
    virtual void DoInvoiceDataRefersTo();
    virtual void DoHasFiscalReceipt();
    virtual void DoUnlinkFiscalReceipts();
    virtual void DoDetachPaymentDocuments();
    virtual void DoMarkDocumentsPaid();

    // The register and exchange-rate look-ups: their own reply kinds, "OK" for the currency
    // update, or the numbered error of a malformed request.
    virtual void DoRegisterLookup();

    using TObjectRef = std::pair<int, std::uint32_t>; // class id, object id
    // The document (of the document classes, in search order) whose header is the data object;
    // {0, 0} when none.
    TObjectRef FindDocumentByData(std::uint32_t dataId) const;
    // The invoice whose invoice data is the object; {0, 0} when none.
    TObjectRef FindInvoiceByData(std::uint32_t dataId) const;
    // The headers, other than the referenced document's own, that carry the number; false after
    // an error reply.
    bool CollectDocumentsWithSeqNo(std::uint32_t documentId, int classId, const QString& number,
                                   std::vector<TObjectRef>& found);

private:
    // Runs a query of the builder and replies its first value, or "NULL" when it gave none.
    void ReplyFirstValue(std::uint32_t queryId, std::initializer_list<const char*> names);
    void ReplyDateRange(TDateTime first, TDateTime last);
    // The request's object of "objecttype" read from "objectxml": error 12 for a type without a
    // class, error 7 for a text that does not read; null after the error reply.
    std::unique_ptr<TBasicDataObject> ReadRequestObject();
    // The product (of the products directory, by position) whose trimmed lower-cased name is the
    // name; null for an empty name or none.
    const TBasicDataObject* FindProductByName(const QString& name) const;
    // The decoded, lower-cased and trimmed names of "productnames", empty items kept.
    QStringList RequestedProductNames() const;

    Dbstorage::TDBStorage& FInvoicingStore;
};

// The handler on the process-wide invoicing store; made afresh when the store was replaced
// (ResetDBStorage), so it never works on a freed one.
TDBServer& DBServer();
// Installs this copy of the core's in-process data path on DBServer(): the local database
// client and the direct handler. Call again after the store was replaced.
void InstallInvoicingDataPath();
